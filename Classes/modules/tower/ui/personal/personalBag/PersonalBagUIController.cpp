/*
 * Turns presses on the three tab buttons into tab switches of the bag mediator, and keeps the
 * buttons and their check markers in step with the open tab. The view reports a press by event
 * name, the handler calls switchTab, and switchTab calls back into markTab before it changes the
 * list.
 */
#include "modules/tower/ui/personal/personalBag/PersonalBagUIController.h"

#include "comm/TEventDispathcher.h"
#include "engine/MenuItem.h"
#include "inc/GUINode.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"

namespace fightNS {

// Unbinding comes first because bind reaches the dispatcher through m_view and does nothing once
// that is empty.
PersonalBagUIController::~PersonalBagUIController() {
    bind(false);
    m_view = nullptr;
}

void PersonalBagUIController::initModle() { m_modle = new PersonalBagUIModle(); }

PersonalBagUIMediator* PersonalBagUIController::bag() const { return static_cast<PersonalBagUIMediator*>(m_mediator); }

// The first marking takes the mediator's current tab directly, so opening the bag requests no list
// from here.
void PersonalBagUIController::inited() {
    m_view.hold(bag()->getView());
    bind(true);
    markTab(bag()->tab());
}

// One table serves both directions, so what is removed is exactly what was added.
void PersonalBagUIController::bind(bool on) {
    TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr;
    if (d == nullptr) return;
    const struct {
        const char* name;
        TEventHandle<PersonalBagUIController>* handle;
    } named[] = {{"onEquipBtn", &m_equip}, {"onItemBtn", &m_item}, {"onShipinBtn", &m_jewel}};
    for (const auto& n : named) {
        if (on)
            d->addEventListener(n.name, *n.handle);
        else
            d->removeEventListener(n.name, *n.handle);
    }
}

void PersonalBagUIController::onEquipBtn(TEvent*) { bag()->switchTab(PersonalBagUIMediator::kTabEquip); }
void PersonalBagUIController::onItemBtn(TEvent*) { bag()->switchTab(PersonalBagUIMediator::kTabItems); }
void PersonalBagUIController::onShipinBtn(TEvent*) { bag()->switchTab(PersonalBagUIMediator::kTabJewels); }

void PersonalBagUIController::unselectAllBtnIcon() {
    for (const char* name : {"m_EquipBtn", "m_ItemBtn", "m_shipin"})
        if (auto* b = dynamic_cast<cocos2d::MenuItem*>(bag()->node(name))) b->unselected();
}

// All buttons are reset first so that one stays selected. An unknown tab number falls back to the
// equipment button. On the jewel tab both grey markers show, as neither flag is set.
void PersonalBagUIController::markTab(int tab) {
    unselectAllBtnIcon();
    const char* button = tab == PersonalBagUIMediator::kTabItems    ? "m_ItemBtn"
                         : tab == PersonalBagUIMediator::kTabJewels ? "m_shipin"
                                                                    : "m_EquipBtn";
    if (auto* b = dynamic_cast<cocos2d::MenuItem*>(bag()->node(button))) b->selected();
    const bool equip = tab == PersonalBagUIMediator::kTabEquip, items = tab == PersonalBagUIMediator::kTabItems;
    const struct {
        const char* name;
        bool visible;
    } markers[] = {{"m_equipCheckHigh", equip}, {"m_EquipCheckGrey", !equip}, {"m_ItemCheckGrey", !items},
                   {"m_ItemCheckHigh", items}};
    for (const auto& m : markers)
        if (cocos2d::Node* n = bag()->node(m.name)) n->setVisible(m.visible);
}

}  // namespace fightNS
