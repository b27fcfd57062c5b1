/*
 * Routes the character panel's buttons and touches to its mediator and to the cells under the
 * finger. A touch start stores its point and clears the moved flag, a move past the slop sets the
 * flag, and the touch end acts only while it is clear, so dragging the list opens nothing. The
 * bag's cells take part only while the bag is the right page and the point lies in its list.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIController.h"

#include <cmath>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIModle.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr unsigned kBagScreen = 4;

// The bag when it is the panel's page and the point lies in its list.
PersonalBagUIMediator* bagUnder(PersonalEuipUIMediator* panel, cocos2d::Vec2 at) {
    if (panel->rightPage() != PersonalEuipUIMediator::kBagPage) return nullptr;
    auto* bag = dynamic_cast<PersonalBagUIMediator*>(TowerMediatorManager::getInstance()->getMediator(kBagScreen, false));
    return bag != nullptr && bag->isInTheScrollView(at) ? bag : nullptr;
}

}  // namespace

void PersonalEuipUIController::initModle() { m_modle = new PersonalEuipUIModle(); }

PersonalEuipUIMediator* PersonalEuipUIController::panel() const {
    return static_cast<PersonalEuipUIMediator*>(m_mediator);
}

void PersonalEuipUIController::inited() {
    using C = PersonalEuipUIController;
    GUILayer* view = panel()->getView();
    if (view == nullptr) return;
    view->setTouchMode(1);
    const ViewEvents<C>::Selector selectors[] = {
        {"onCloseClick", &C::onReturn},           {"onOpenBag", &C::onNothing},
        {"onNobilityClick", &C::onNobilityClick}, {"onViewNameClick", &C::onViewNameClick},
        {"onPlus02Click", &C::onPlus02Click},     {"onPlus01Click", &C::onPlus01Click},
        {"onOpenFightUp", &C::onNothing}};
    for (const auto& s : selectors) m_events.on(view, s.name, this, s.handler);
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchMoved, this, &C::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchEnd);
    m_events.on(view, kGUIAnimationCompleted, this, &C::onEndAnim);
}

void PersonalEuipUIController::onTouchDown(TEvent* event) {
    // Reset at each start, or one drag would block the touches that follow it.
    m_moved = false;
    m_downAt = touchPointOf(event);
    PersonalEuipUIMediator* p = panel();
    for (int i = 0; i < PersonalEuipUIMediator::kCells; ++i)
        if (Slot* c = p->cell(i)) c->m_mediator->isinTheSlot(m_downAt, false, false);
    if (PersonalBagUIMediator* bag = bagUnder(p, m_downAt))
        for (Slot* c : bag->currentCells()) c->m_mediator->isinTheSlot(m_downAt, false, false);
}

void PersonalEuipUIController::onTouchMove(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    // The distance is truncated before the comparison: with a slop of 10, a shift of 10.9 is still
    // a tap and 11 is a move. Each axis counts alone, and moving back does not clear the flag.
    if (std::fabs(std::trunc(at.x - m_downAt.x)) > kMoveSlop || std::fabs(std::trunc(at.y - m_downAt.y)) > kMoveSlop)
        m_moved = true;
}

void PersonalEuipUIController::onTouchEnd(TEvent* event) {
    if (m_moved) return;
    const cocos2d::Vec2 at = touchPointOf(event);
    PersonalEuipUIMediator* p = panel();
    // The close control is tested before the cells, and a hit returns at once, so the same touch
    // cannot also reach a cell.
    if (cocos2d::Node* close = p->node("close"); close != nullptr && close->getParent() != nullptr) {
        const cocos2d::Size s = close->getContentSize();
        const cocos2d::Vec2 a = close->getAnchorPoint();
        const cocos2d::Vec2 w = worldPositionOf(close);
        // The reach widens the area only to the right and upwards. A 40 x 40 control anchored at
        // its middle in (100, 100) with a reach of 20 covers 80 to 140 on both axes.
        const cocos2d::Rect area(w.x - a.x * s.width, w.y - a.y * s.height, s.width + kCloseReach, s.height + kCloseReach);
        if (area.containsPoint(at)) {
            p->onReturn();
            return;
        }
    }
    for (int i = 0; i < PersonalEuipUIMediator::kCells; ++i)
        if (Slot* c = p->cell(i)) c->m_mediator->isinTheSlot(at, true, false);
    PersonalBagUIMediator* bag = bagUnder(p, at);
    if (bag == nullptr) return;
    // Read before the loop, as a touch on a cell can change the list.
    const bool jewels = bag->tab() == PersonalBagUIMediator::kTabJewels;
    // Cells of the list may go with the tip a touch opens: the list is copied first.
    const std::vector<Slot*> cells = bag->currentCells();
    for (Slot* c : cells) {
        // isinTheSlot() stands first so that it runs on the jewels tab too. There each cell is
        // offered the touch and the guide is left alone; on the other tabs the first cell hit
        // clears the guide and ends the loop.
        if (!c->m_mediator->isinTheSlot(at, true, false) || jewels) continue;
        p->clearGuideLayerrAndSendMsg();
        break;
    }
}

void PersonalEuipUIController::onEndAnim(TEvent* event) {
    // The event's data is read as the C string naming the finished animation; an event without a
    // name is dropped.
    const char* name = event ? static_cast<const char*>(event->data) : nullptr;
    if (name != nullptr) panel()->onEndAnim(name);
}

void PersonalEuipUIController::onReturn(TEvent*) { panel()->onReturn(); }
void PersonalEuipUIController::onNobilityClick(TEvent*) { panel()->onNobilityClick(); }
void PersonalEuipUIController::onViewNameClick(TEvent*) { panel()->onViewNameClick(); }
void PersonalEuipUIController::onPlus01Click(TEvent*) { panel()->onPlus01Click(); }
void PersonalEuipUIController::onPlus02Click(TEvent*) { panel()->onPlus02Click(); }

}  // namespace fightNS
