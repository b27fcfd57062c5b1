#pragma once
#include <vector>

#include "modules/tower/ui/personal/personalEquip/ItemDetailPopup.h"

namespace cocos2d {
class Layer;
}

namespace fightNS {

class Slot;

// Town screen 5, equipment details: a column of 30 empty cells (a type a tap does nothing on)
// in "m_EquipScroll".
class PersonalEquipInfoUIMediator : public ItemDetailPopup {
public:
    static constexpr int kSlots = 30;
    static constexpr int kSlotType = 12;

    PersonalEquipInfoUIMediator();
    const std::vector<Slot*>& getSlots() const { return m_slots; }
    cocos2d::Layer* getContainer() const { return m_container; }

private:
    void build() override;

    cocos2d::Layer* m_container = nullptr;  // in the view's scroll view
    std::vector<Slot*> m_slots;             // children of the scroll view
};

}  // namespace fightNS
