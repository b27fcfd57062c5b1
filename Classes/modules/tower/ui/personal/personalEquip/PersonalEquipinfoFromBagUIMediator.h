#pragma once
#include "modules/tower/ui/personal/personalEquip/ItemDetailPopup.h"

namespace cocos2d {
class Label;
}

namespace fightNS {

class Slot;

// Town screen 6, equipment from the bag: one cell over "m_Equip" of "m_curEquip" and its name
// label; the worn piece's half ("m_selfEquip") stays hidden. It takes the character panel's
// place while it shows.
class PersonalEquipinfoFromBagUIMediator : public ItemDetailPopup {
public:
    PersonalEquipinfoFromBagUIMediator();
    void setVisible(bool visible) override;

    Slot* getSlot() const { return m_slot.get(); }
    cocos2d::Label* getName() const;

private:
    void build() override;

    HeldRef<Slot> m_slot;
};

}  // namespace fightNS
