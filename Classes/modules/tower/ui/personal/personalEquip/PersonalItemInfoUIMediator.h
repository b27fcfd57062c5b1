#pragma once
#include "modules/tower/ui/personal/personalEquip/ItemDetailPopup.h"

namespace cocos2d {
class Label;
}

namespace fightNS {

class Slot;

// Town screen 7, item details: one cell over "m_itemSlot" of "m_itemLayer", its name label,
// and the text under "m_scroll" (its container's child with tag 1).
class PersonalItemInfoUIMediator : public ItemDetailPopup {
public:
    PersonalItemInfoUIMediator();

    Slot* getSlot() const { return m_slot.get(); }
    cocos2d::Label* getName() const;
    cocos2d::Node* getText() const;

private:
    void build() override;

    HeldRef<Slot> m_slot;
};

}  // namespace fightNS
