/*
 * Connects the window's header buttons and touches to their handlers. inited adds five listeners
 * to the view's dispatcher and the destructor takes the same five off, with m_bound telling
 * whether there are any to remove. A close needs two events: the touch's start is recorded in
 * m_closePress, and its end is judged against that record.
 */
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerControllor.h"

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerModel.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {
namespace {

constexpr int kTouchBegan = 1000001, kTouchEnded = 1000003;
constexpr unsigned kVipScreen = 43;

// The cast is unchecked, so this controller must only be paired with that mediator class.
ActivityAnnouncementContainerMediator* window(CMediator* m) { return static_cast<ActivityAnnouncementContainerMediator*>(m); }

}  // namespace

ActivityAnnouncementContainerControllor::~ActivityAnnouncementContainerControllor() {
    GUILayer* view = m_mediator != nullptr ? window(m_mediator)->getView() : nullptr;
    // Without a view, inited added nothing and left m_bound false, so there is nothing to undo.
    if (view == nullptr || !m_bound) return;
    TEventDispathcher* d = view->getDispatcher();
    // The handles are members of this object, so they have to leave the dispatcher before they are
    // destroyed; otherwise a later event could reach a dead handler. An added listener needs its
    // removal here too.
    d->removeEventListener("onGold", m_gold);
    d->removeEventListener("onDiamond", m_diamond);
    d->removeEventListener("onStrength", m_strength);
    d->removeEventListener(kTouchBegan, m_down);
    d->removeEventListener(kTouchEnded, m_up);
}

void ActivityAnnouncementContainerControllor::initModle() { m_modle = new ActivityAnnouncementContainerModel(); }

void ActivityAnnouncementContainerControllor::inited() {
    GUILayer* view = window(m_mediator)->getView();
    if (view == nullptr) return;
    TEventDispathcher* d = view->getDispatcher();
    d->addEventListener("onGold", m_gold);
    d->addEventListener("onDiamond", m_diamond);
    d->addEventListener("onStrength", m_strength);
    d->addEventListener(kTouchBegan, m_down);
    d->addEventListener(kTouchEnded, m_up);
    m_bound = true;
}

void ActivityAnnouncementContainerControllor::onGoldClicked(TEvent*) {
    openGoldExchange(static_cast<cocos2d::Node*>(getTarget()));
}

void ActivityAnnouncementContainerControllor::onDiamondClicked(TEvent*) {
    VIPUIMediator::openRecharge(TowerMediatorManager::getInstance()->getMediator(kVipScreen, true), getTarget());
}

bool ActivityAnnouncementContainerControllor::checkTouchClose(cocos2d::Touch* touch) const {
    // Tests a single touch against the close area and leaves m_closePress unchanged, so calling it
    // doesn't affect a press in progress.
    return kBoundingCloseBox.holds(window(m_mediator)->node("close"), touch);
}

void ActivityAnnouncementContainerControllor::onTouchBegin(TEvent* event) {
    m_closePress.began(window(m_mediator)->node("close"), touchOfEvent(event));
}

void ActivityAnnouncementContainerControllor::onTouchEnd(TEvent* event) {
    ActivityAnnouncementContainerMediator* w = window(m_mediator);
    // Closing goes through the mediator's setVisible, with no release through the manager here.
    if (m_closePress.ended(w->node("close"), touchOfEvent(event))) w->setVisible(false);
}

}  // namespace fightNS
