#pragma once
#include <cstdint>

#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/activitiesUI/TeamScoreData.h"

class GUINode;

namespace fightNS {

// One team copy's card on the copy screen: boss icon, stage name and tries left, or, below the
// stage's level, a grey icon and the level it needs. It keeps the copy's map, its id and the
// tries bought for the screen's purchase dialog.
class TeamCopyNode : public cocos2d::Node {
public:
    static TeamCopyNode* create();
    ~TeamCopyNode() override;
    bool init() override;

    void bindData(const TeamScoreData& record);
    void clear();
    void selected();
    void unselected();
    void setRaid(int mapId) { m_mapId = mapId; }
    int getRaid() const { return m_mapId; }
    void setSerialNum(int id) { m_serialNum = id; }
    int getSerialNum() const { return m_serialNum; }
    int getBuyTimes() const { return m_buyTimes; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    int m_mapId = 0;
    int m_serialNum = 1;
    int m_buyTimes = 0;
};

}  // namespace fightNS
