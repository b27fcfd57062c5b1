#pragma once

#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/tower/ui/thousandTowerUI/SHVScoreData.h"

class GUINode;

namespace fightNS {

// One floor of the floor screen's strip: its boss standing in "roleNode", the caption, the
// three marks ("pic1" ten seconds, "pic2" unharmed, "pic3" combo), the lock, the reward box and
// the selection highlight "effect". It frees the figure it made when cleared or gone.
class SHVMonsterNode : public cocos2d::Node {
public:
    static SHVMonsterNode* create();
    ~SHVMonsterNode() override;
    bool init() override;

    // Unlit marks, no figure, empty caption, lock and box hidden, highlight off.
    void clear();
    // The record's raid (figure, caption, scale, box) and its marks.
    void bindData(const SHVScoreData& record);
    // The raid's boss, caption and box; stops at the first missing map row, builds no figure
    // without the monster or avatar row.
    void initUnlockData(int raid);
    void setRaid(int raid) { m_raid = raid; }
    int getRaid() const { return m_raid; }
    void setSerialNum(int floor) { m_serialNum = floor; }
    int getSerialNum() const { return m_serialNum; }

    cocos2d::Node* node(const char* name) const;
    const InterfaceFigure& figure() const { return m_figure; }

    // A mark shown unlit carries a grey copy of itself as its only child; lit, it has none.
    static void setMarkLit(cocos2d::Node* mark, bool lit);

private:
    HeldRef<GUINode> m_view;
    int m_raid = 0;
    int m_serialNum = 1;
    InterfaceFigure m_figure;
};

}  // namespace fightNS
