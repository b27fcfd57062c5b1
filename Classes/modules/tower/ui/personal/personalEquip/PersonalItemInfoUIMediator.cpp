/*
 * Supplies the shared item popup with its layout and a single cell, and looks up the name label
 * and the text node anew on each call.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalItemInfoUIMediator.h"

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "modules/common/Slot.h"

namespace fightNS {

PersonalItemInfoUIMediator::PersonalItemInfoUIMediator()
    : ItemDetailPopup("ui/townUI/personalUI/ItemDetalsInfo/ItemDetals.ccbi", "m_ItemDetals", true) {}

void PersonalItemInfoUIMediator::build() {
    // If the layout has no such sprite, no cell is made and m_slot stays empty.
    if (auto* picture = dynamic_cast<cocos2d::Sprite*>(node("m_itemSlot"))) m_slot.adopt(new Slot(picture));
}

cocos2d::Label* PersonalItemInfoUIMediator::getName() const {
    return dynamic_cast<cocos2d::Label*>(node("m_name"));
}

cocos2d::Node* PersonalItemInfoUIMediator::getText() const {
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_scroll"));
    return scroll != nullptr && scroll->getContainer() != nullptr ? scroll->getContainer()->getChildByTag(1) : nullptr;
}

}  // namespace fightNS
