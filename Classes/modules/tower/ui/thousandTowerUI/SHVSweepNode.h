#pragma once
#include <string>

#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepData.h"

class GUINode;

namespace fightNS {

// One row of the sweep result: floor, score, and the items line when the floor gave items.
class SHVSweepNode : public cocos2d::Node {
public:
    static SHVSweepNode* create();
    ~SHVSweepNode() override;
    bool init() override;

    void bindData(const SHVSweepData& record);
    // Each item slot in order as "<name>x<count> ", the name only for ids of the item ranges
    // that have a row.
    static std::string itemsText(const SHVSweepData& record);
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
};

}  // namespace fightNS
