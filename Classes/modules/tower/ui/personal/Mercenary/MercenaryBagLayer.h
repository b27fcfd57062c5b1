#pragma once
#include <vector>

#include "engine/Macros.h"
#include "engine/Node.h"

class GUILayer;
namespace cocos2d {
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class MercenaryEntryBagSlot;

// The bag tab of the henchmen main screen: a grid of the henchman bag (time-limited items
// still valid, potions, chips by quality, equipment by quality and level), topped up with empty
// slots so the visible rows are full. Slots are pooled by index; unused ones are hidden. It has
// no touch handling: the main screen asks it what lies under a touch.
class MercenaryBagLayer : public cocos2d::Node {
public:
    static constexpr float kViewWidth = 860.0f;
    static constexpr float kViewHeight = 360.0f;

    CREATE_FUNC(MercenaryBagLayer);
    ~MercenaryBagLayer() override;
    bool init() override;

    void reloadData();
    const std::vector<MercenaryEntryBagSlot*>& getSlotList() const { return m_slots; }
    MercenaryEntryBagSlot* getSlot(int index);
    bool checkTouchSV(cocos2d::Touch* touch) const;

    cocos2d::extension::ScrollView* scrollView() const { return m_scroll; }
    cocos2d::Node* slotHolder() const { return m_holder; }

private:
    GUILayer* m_view = nullptr;
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    std::vector<MercenaryEntryBagSlot*> m_slots;  // children of the holder
    cocos2d::Node* m_holder = nullptr;
    float m_margin = 5.0f;
    float m_gap = 5.0f;
};

}  // namespace fightNS
