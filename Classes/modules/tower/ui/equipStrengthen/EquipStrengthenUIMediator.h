#pragma once
#include <vector>

#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

struct tagEquipComposeSet;

namespace fightNS {

typedef int StrengthenType;

// The equipment workshop (town screen 18) in its least form: the setters the tips buttons and
// item cells call, recorded.
class EquipStrengthenUIMediator : public RecordingLayerMediator {
public:
    void addSelfEquipSlotNode() { record("addSelfEquipSlotNode"); }
    void addBagNode() { record("addBagNode"); }
    void addStrengthenNode() { record("addStrengthenNode"); }
    void addUpstarNode() { record("addUpstarNode"); }
    void addUpLevelNode() { record("addUpLevelNode"); }
    void enableUpstarBtn() { record("enableUpstarBtn"); }
    void enableTheLevelUpBtn() { record("enableTheLevelUpBtn"); }
    void setStrengthenType(StrengthenType type) { record("setStrengthenType", type); }
    void setIndex(int index) { record("setIndex", index); }
    void setCurSelectBagOrSelf(int which) { record("setCurSelectBagOrSelf", which); }
    void setHighLightByIndexAndType(int index, int kind) { record("setHighLightByIndexAndType", index, kind); }
    void setAllSlotLightDown() { record("setAllSlotLightDown"); }
    void creatItemTip(int itemId, cocos2d::Vec2 point) { record("creatItemTip", itemId, point); }

    // The compose recipes the workshop lists, by index.
    std::vector<const tagEquipComposeSet*> m_composeList;
};

}  // namespace fightNS
