/*
 * Turns the shared shortage prompt into one with a purchase side and a hero challenge side.
 * inited() swaps the captions and listens for the end of a touch. certain() and cancel() each
 * prepare another screen, post its message and end in closeSelf(), while a touch ending outside
 * the background goes straight to closeSelf().
 */
#include "modules/tower/ui/shop/DragonSoulRechargeMediator.h"

#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/heroChallengeUI/HeroChallengeMVC.h"

namespace fightNS {
namespace {

constexpr unsigned kSoulExchange = 171;
constexpr int kShowSoulExchange = 372;

void show(GUILayer* view, const char* name, bool shown) {
    if (cocos2d::Node* node = view->getRegisterNodeByName(name)) node->setVisible(shown);
}

}  // namespace

DragonSoulRechargeMediator::~DragonSoulRechargeMediator() {
    // m_touchEnd is a member, so it has to leave the dispatcher before it is destroyed with the
    // prompt.
    if (GUILayer* view = getView()) view->getDispatcher()->removeEventListener(kGUITouchEnded, m_touchEnd);
}

void DragonSoulRechargeMediator::inited() {
    // Removed before it is added again below, so a repeated inited() does not leave two
    // registrations.
    if (GUILayer* view = getView()) view->getDispatcher()->removeEventListener(kGUITouchEnded, m_touchEnd);
    ShortagePromptMediator::inited();
    GUILayer* view = getView();
    if (view == nullptr) return;
    // Its own pair of captions on the same box.
    show(view, "cancel", false);
    show(view, "sure", false);
    show(view, "copy", true);
    show(view, "buy", true);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_touchEnd);
}

void DragonSoulRechargeMediator::certain() {
    if (CMediator* exchange = town()->getMediator(kSoulExchange, true)) {
        auto* place = dynamic_cast<cocos2d::Node*>(getHeld());
        if (exchange->getTarget() == nullptr && place != nullptr) exchange->registerTarget(place);
    }
    TMessage::getInstance()->sendMsg(kShowSoulExchange);
    closeSelf();  // `this` goes with the prompt
}

void DragonSoulRechargeMediator::cancel() {
    if (auto* challenge = dynamic_cast<HeroChallengeUIMediator*>(town()->getMediator(HeroChallengeUIMediator::kTownScreen, true))) {
        // getTarget() is read while the prompt still exists, so closeSelf() has to stay last.
        challenge->registerTarget(getTarget());
        challenge->setVisible(true);
    }
    TMessage::getInstance()->sendMsg(HeroChallengeUIMediator::kLoadRecord);
    closeSelf();
}

void DragonSoulRechargeMediator::onTouchEnd(TEvent* event) {
    GUILayer* view = getView();
    cocos2d::Node* bg = view != nullptr ? view->getRegisterNodeByName("bg") : nullptr;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (bg == nullptr || touch == nullptr) return;
    // The bounding box is in the parent's coordinates, so the touch is brought into that space
    // first; without a parent its location is used as it is.
    const cocos2d::Vec2 at = bg->getParent() != nullptr ? bg->getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!bg->getBoundingBox().containsPoint(at)) closeSelf();
}

}  // namespace fightNS
