/*
 * Fills the layout's scroll view with one tall container and a fixed column of cells, laid out
 * from the top down.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalEquipInfoUIMediator.h"

#include "comm/GameDebugger.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "modules/common/Slot.h"

namespace fightNS {
namespace {
constexpr float kColumnHeight = 2250, kFirstDrop = 30, kStep = 75, kLeft = 40;
}  // namespace

PersonalEquipInfoUIMediator::PersonalEquipInfoUIMediator()
    : ItemDetailPopup("ui/townUI/personalUI/ItemDetalsInfo/EquipDetals.ccbi", "PersonalEquipInfo", true) {}

void PersonalEquipInfoUIMediator::build() {
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_EquipScroll"));
    if (scroll == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "EquipDetals: no \"m_EquipScroll\"");
        return;
    }
    m_container = cocos2d::Layer::create();
    m_container->setContentSize(cocos2d::Size(scroll->getViewSize().width, kColumnHeight));
    // Set before the cells are added, because the scroll view passes added children on to its
    // container.
    scroll->setContainer(m_container);
    for (int i = 0; i < kSlots; ++i) {
        auto* slot = new Slot();
        slot->m_mediator->m_slotType = kSlotType;
        scroll->addChild(slot);
        slot->release();  // the scroll view holds it
        // The first cell lies at 2250 - 30 = 2220 and the thirtieth at 2220 - 75 * 29 = 45, so
        // more cells or a larger step need a taller column.
        slot->reSetRectPosition(kLeft, kColumnHeight - kFirstDrop - kStep * i);
        m_slots.push_back(slot);
    }
}

}  // namespace fightNS
