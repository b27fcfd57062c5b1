#pragma once
#include <cstdint>

#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/activitiesUI/TeamScoreData.h"

class GUINode;

namespace fightNS {

// One open room in the copy screen's list: the owner's job, name and level and the seats
// taken of the seats open (three less the locked ones).
class RoomNode : public cocos2d::Node {
public:
    static RoomNode* create();
    ~RoomNode() override;
    bool init() override;

    void bindData(const RoomData& room);
    void clear();
    void selected();
    void unselected();
    void setPlayer(uint64_t id) { m_playerId = id; }
    void setRoom(uint64_t id) { m_roomId = id; }
    uint64_t getRoom() const { return m_roomId; }
    int getMemberNum() const { return m_members; }
    int getMaxNum() const { return m_capacity; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    uint64_t m_playerId = 0;
    uint64_t m_roomId = 0;
    int m_members = 0;
    int m_capacity = 0;
};

}  // namespace fightNS
