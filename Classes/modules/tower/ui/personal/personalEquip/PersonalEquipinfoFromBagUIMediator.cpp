/*
 * Puts a cell over the equipment picture of the bag's detail popup and swaps the popup with the
 * character panel as it is shown and hidden.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalEquipinfoFromBagUIMediator.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/Slot.h"
#include "modules/tower/ui/personal/personalEquip/PanelHost.h"

namespace fightNS {

PersonalEquipinfoFromBagUIMediator::PersonalEquipinfoFromBagUIMediator()
    : ItemDetailPopup("ui/townUI/personalUI/ItemDetalsInfo/BagToEquipDetals.ccbi", "BagToEquipDetals", false) {}

void PersonalEquipinfoFromBagUIMediator::build() {
    if (cocos2d::Node* self = node("m_selfEquip")) self->setVisible(false);
    // Without such a sprite in the layout no slot is made and getSlot() stays null.
    if (auto* picture = dynamic_cast<cocos2d::Sprite*>(node("m_Equip"))) m_slot.adopt(new Slot(picture));
}

cocos2d::Label* PersonalEquipinfoFromBagUIMediator::getName() const {
    return dynamic_cast<cocos2d::Label*>(node("m_name"));
}

void PersonalEquipinfoFromBagUIMediator::setVisible(bool visible) {
    ItemDetailPopup::setVisible(visible);
    // The panel gets the opposite state; when it is not registered, only the popup changes.
    if (GUILayer* panel = panelView()) panel->setVisible(!visible);
}

}  // namespace fightNS
