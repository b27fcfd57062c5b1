/*
 * Turns touches and button events on the workshop's layer into calls on the workshop and its
 * panels. A touch runs through down, move and end: down decides whether it is ignored and notes
 * where it began, move marks it as a drag, and end acts only if neither happened. Cells are
 * hit-tested on both down and end, told apart by the released flag. Panels are looked up again at
 * each use, so one that is not open is passed over.
 */
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIController.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/UpStarEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipUpLevelMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIModle.h"

namespace fightNS {
namespace {

constexpr unsigned kStrengthenPanel = 19, kPicker = 20, kStarUpPanel = 21, kLevelUpPanel = 149, kMaterialOrigin = 61;

// Null when the screen is not open or is of another type; the false asks the manager not to make
// it.
template <class T>
T* held(unsigned id) {
    return dynamic_cast<T*>(TowerMediatorManager::getInstance()->getMediator(id, false));
}

}  // namespace

void EquipStrengthenUIController::initModle() { m_modle = new EquipStrengthenUIModle(); }

// The cast is unchecked: this controller may only be attached to the workshop's mediator.
EquipStrengthenUIMediator* EquipStrengthenUIController::workshop() const {
    return static_cast<EquipStrengthenUIMediator*>(m_mediator);
}

void EquipStrengthenUIController::inited() {
    using C = EquipStrengthenUIController;
    GUILayer* view = workshop()->getView();
    m_events.bindTouches(view, this, &C::onTouchDown, &C::onTouchEnd,
                         {{"onCloseClick", &C::onCloseClick},
                            {"onRoleClick", &C::onRoleClick},
                            {"onBagClick", &C::onBagClick},
                            {"onStrengthenClick", &C::onStrengthenClick},
                            {"onUpStar", &C::onUpStar},
                            {"onHeCheng", &C::onHeCheng},
                            {"onInheritanceClick", &C::onInheritanceClick},
                            {"onPlus01Click", &C::onPlus01Click},
                            {"onPlus02Click", &C::onPlus02Click},
                            {"onQuesClick", &C::onQuesClick},
                            {"onSynClick", &C::onSynClick}});
    // Moves are bound apart, as the call above takes handlers for touch down and end only.
    m_events.on(view, kGUITouchMoved, this, &C::onTouchMove);
}

bool EquipStrengthenUIController::busy() const {
    auto* panel = held<StrengthenEquipUIMediator>(kStrengthenPanel);
    return panel != nullptr && panel->isRepeating();
}

void EquipStrengthenUIController::onTouchDown(TEvent* event) {
    // Decided afresh for each touch. An ignored one leaves m_moved and m_downAt as they were,
    // which does no harm because onTouchEnd tests m_ignored first.
    m_ignored = busy();
    if (m_ignored) return;
    m_moved = false;
    m_downAt = touchPointOf(event);
    EquipStrengthenUIMediator* w = workshop();
    if (w->isMaterialTipOpen()) {
        auto* origin = held<MaterialOriginUIMediator>(kMaterialOrigin);
        if (origin == nullptr || !origin->isInRect(m_downAt)) w->closeTip();
        // Set for a touch inside the popup too: the popup stays open, but the workshop beneath
        // must not react when the finger lifts.
        m_ignored = true;
        return;
    }
    if (w->isBagTabSelected()) {
        // A hit on a bag cell ends the touch here, so the tool panels do not see it. A hit in the
        // picker below does not stop them.
        for (Slot* c : w->bagCells())
            if (c->m_mediator->isinTheSlot(m_downAt, false, false)) return;
    } else if (auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker)) {
        picker->IsInSlot(m_downAt, false);
    }
    if (auto* p = held<StrengthenEquipUIMediator>(kStrengthenPanel)) p->onTouchDown(m_downAt);
    if (auto* p = held<UpStarEquipUIMediator>(kStarUpPanel)) p->onTouchDown(m_downAt);
    if (auto* p = held<EquipUpLevelMediator>(kLevelUpPanel); p != nullptr && p->getView() != nullptr &&
                                                             p->getView()->isVisible())
        p->onTouchDown(m_downAt);
    if (w->isComposeShown()) composeCellsHit(m_downAt, false);
}

// Each break leaves only its own loop, so the product cells are tried even after a material cell
// was hit. k is the row in the workshop's recipe list, and a row without a cell is skipped.
void EquipStrengthenUIController::composeCellsHit(cocos2d::Vec2 at, bool released) {
    EquipStrengthenUIMediator* w = workshop();
    const int rows = static_cast<int>(w->m_composeList.size());
    for (int k = 0; k < rows; ++k)
        if (Slot* c = w->composeMaterialCell(k); c != nullptr && c->m_mediator->isinTheSlot(at, released, false)) break;
    // A tip a cell opens leaves the cells in place: the same workshop is asked again.
    w = workshop();
    for (int k = 0; k < rows; ++k)
        if (Slot* c = w->composeProductCell(k); c != nullptr && c->m_mediator->isinTheSlot(at, released, false)) break;
}

void EquipStrengthenUIController::onTouchMove(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    // The drift is cut to a whole number first and each axis is judged alone: 15.9 points count as
    // 15 and stay a tap, and so does a drift of 15 on both axes. Once set, the mark stays even if
    // the finger comes back.
    if (std::abs(static_cast<int>(at.x - m_downAt.x)) >= kMoveSlop ||
        std::abs(static_cast<int>(at.y - m_downAt.y)) >= kMoveSlop)
        m_moved = true;
}

void EquipStrengthenUIController::onTouchEnd(TEvent* event) {
    if (m_ignored || m_moved) return;
    const cocos2d::Vec2 at = touchPointOf(event);
    EquipStrengthenUIMediator* w = workshop();
    // Tested before any cell, since closing releases the objects that the rest of this method
    // uses.
    if (worldBox(w->node("close")).containsPoint(at)) {
        w->onCloseClick();  // the workshop and this controller are gone now
        return;
    }
    if (w->isBagTabSelected()) {
        // A tip the cell opens may redraw the cells: the list is copied first.
        const std::vector<Slot*> cells = w->bagCells();
        for (Slot* c : cells)
            if (c->m_mediator->isinTheSlot(at, true, false)) return;
    } else if (auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker)) {
        picker->IsInSlot(at, true);
    }
    if (w->isComposeShown()) composeCellsHit(at, true);
}

void EquipStrengthenUIController::onCloseClick(TEvent*) { workshop()->onCloseClick(); }
void EquipStrengthenUIController::onRoleClick(TEvent*) { workshop()->onRoleClick(); }
void EquipStrengthenUIController::onBagClick(TEvent*) { workshop()->onBagClick(); }
void EquipStrengthenUIController::onStrengthenClick(TEvent*) { workshop()->onStrengthenClick(); }
void EquipStrengthenUIController::onUpStar(TEvent*) { workshop()->onUpStar(); }
void EquipStrengthenUIController::onHeCheng(TEvent*) { workshop()->onHeCheng(); }

// The one handler that needs its sender: the workshop reads the recipe row from the button's tag.
void EquipStrengthenUIController::onSynClick(TEvent* event) {
    workshop()->onSynClick(menuSenderOf(event));
}
void EquipStrengthenUIController::onInheritanceClick(TEvent*) { workshop()->onInheritanceClick(); }
void EquipStrengthenUIController::onPlus01Click(TEvent*) { workshop()->onPlus01Click(); }
void EquipStrengthenUIController::onPlus02Click(TEvent*) { workshop()->onPlus02Click(); }
void EquipStrengthenUIController::onQuesClick(TEvent*) { workshop()->onQuesClick(); }

}  // namespace fightNS
