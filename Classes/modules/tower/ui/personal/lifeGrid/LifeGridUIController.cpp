/*
 * Turns the touches and button events of the life grid's view into calls on its mediator, or into
 * opening other town screens. inited does all the binding, and the handlers keep no state of their
 * own: drags, the page and pending merges live in the mediator. Screens opened from here are
 * attached to this controller's target unless they already have one.
 */
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIController.h"

#include "CommonRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"

namespace fightNS {
namespace {

constexpr unsigned int kHunting = 25, kVip = 43, kHuntPurchase = 99;
constexpr int kMsgHuntPurchase = 354, kHelpLifeGrid = 3, kSortBag = 401;


// Registers the parent only on a screen without a target, so one that is already attached stays
// where it is. The result can be null, and callers that use it must check.
CMediator* openOn(unsigned int id, void* parent) {
    CMediator* screen = town()->getMediator(id, true);
    if (screen != nullptr && screen->getTarget() == nullptr && parent != nullptr) screen->registerTarget(parent);
    return screen;
}

}  // namespace

void LifeGridUIController::initModle() { m_modle = new LifeGridUIModle(); }

// The static cast holds because LifeGridUIMediator::initContorler is what creates this controller.
LifeGridUIMediator* LifeGridUIController::screen() const { return static_cast<LifeGridUIMediator*>(m_mediator); }

void LifeGridUIController::inited() {
    GUILayer* view = screen()->getView();
    // The strings must match the callback names in the layout. Two of them, onHuntingButton and
    // onHuntingClick, lead to the same handler.
    m_events.bindTouches(view, this, &LifeGridUIController::onTouchDown, &LifeGridUIController::onTouchEnd,
                         {{"onCloseButtonClick", &LifeGridUIController::onCloseButtonClick},
                          {"onHuntingButton", &LifeGridUIController::onHuntingButton},
                          {"onHuntingClick", &LifeGridUIController::onHuntingButton},
                          {"onSynthesisButton", &LifeGridUIController::onSynthesisButton},
                          {"onRightClick", &LifeGridUIController::onRightClick},
                          {"onLeftClick", &LifeGridUIController::onLeftClick},
                          {"onPlus02Click", &LifeGridUIController::onPlus02Click},
                          {"onPlus01Click", &LifeGridUIController::onPlus01Click},
                          {"onQuesClick", &LifeGridUIController::onQuesClick},
                          {"onSortBag", &LifeGridUIController::onSortBag}});
    // Bound separately, since the call above takes handlers for the start and the end of a touch
    // but none for its moves.
    m_events.on(view, kGUITouchMoved, this, &LifeGridUIController::onTouchMove);
}

void LifeGridUIController::onTouchDown(TEvent* event) {
    cocos2d::Vec2 at;
    // An event without a usable touch is dropped here, so the mediator sees real positions only.
    if (touchLocation(event, at)) screen()->touchDown(at);
}

void LifeGridUIController::onTouchMove(TEvent* event) {
    cocos2d::Vec2 at;
    if (touchLocation(event, at)) screen()->touchMove(at);
}

void LifeGridUIController::onTouchEnd(TEvent* event) {
    cocos2d::Vec2 at;
    if (touchLocation(event, at)) screen()->touchEnd(at);
}

void LifeGridUIController::onCloseButtonClick(TEvent*) { screen()->onCloseButtonClick(); }

void LifeGridUIController::onHuntingButton(TEvent*) {
    // The cast also turns a null screen into null, which skips the call.
    if (auto* hunting = dynamic_cast<GetLifeGridUIMediator*>(openOn(kHunting, getTarget()))) hunting->setVisible(true);
    screen()->setVisiable(false);
}

void LifeGridUIController::onSynthesisButton(TEvent*) { screen()->RequestOneTimeCreate(); }
// The two page buttons differ in sign only; turnPage itself ignores a step past the first or last
// page.
void LifeGridUIController::onRightClick(TEvent*) { screen()->turnPage(1); }
void LifeGridUIController::onLeftClick(TEvent*) { screen()->turnPage(-1); }

void LifeGridUIController::onPlus02Click(TEvent*) {
    openOn(kHuntPurchase, getTarget());
    // Sent after openOn, so the purchase screen has its target by the time the message goes out.
    TMessage::getInstance()->sendMsg(kMsgHuntPurchase, nullptr);
}

void LifeGridUIController::onPlus01Click(TEvent*) {
    VIPUIMediator::openRecharge(town()->getMediator(kVip, true), getTarget());
}

void LifeGridUIController::onQuesClick(TEvent*) {
    CommonHelpMediator::openHelp(kHelpLifeGrid, static_cast<cocos2d::Node*>(getTarget()));
}

void LifeGridUIController::onSortBag(TEvent*) {
    CommonRequest request;
    ServerTool::getInstance()->send(kSortBag, request);
}

}  // namespace fightNS
