/*
 * Shows tutorial talk, pictures, hints and a pointing hand over the battle or tower screens as
 * steps of a behaviour tree. Dialog steps open their screen in onEnter and either succeed at once
 * or check on each frame whether the screen is still shown. Touch waits open a screen, put up a
 * touch catcher and succeed on a touch that counts; their common onExit releases the screen and
 * the catcher. The hand is one static node shared by its show and hide steps, so a second show is
 * refused until the hand has been hidden.
 */
#include "modules/battle/mapAI/mapAction/GuideDialogActions.h"

#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/ui/HandNode.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/newbie/GuideScreens.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

namespace {
constexpr unsigned int kHud = 0;
constexpr unsigned int kSlideScreen = 4;
constexpr unsigned int kPortrait = 5;
constexpr unsigned int kPortraitRight = 6;
constexpr unsigned int kPicture = 8;
constexpr unsigned int kRedTips = 44;
constexpr unsigned int kPauseTips = 46;
constexpr unsigned int kTalk2 = 47;
constexpr unsigned int kTownTalk = 63;
const char* const kLogTag = "cocos2d-x debug info";

BattleMediatorManager* battleScreens() { return BattleMediatorManager::getInstance(); }

cocos2d::Node* battleRoot() {
    MapManager* map = IMapInterFace::mapManager;
    cocos2d::Node* holder = map != nullptr ? map->getBattleHolder() : nullptr;
    // The holder's parent is preferred, so guide screens become siblings of the battle holder;
    // without a map, holder or parent the general guide node is used.
    if (holder != nullptr && holder->getParent() != nullptr) return holder->getParent();
    return guideParent();
}

void postLimitPause(bool pause) {
    // The flag lives only for this call, so receivers must copy its value and not the pointer.
    unsigned char flag = pause ? 1 : 0;
    TMessage::getInstance()->sendMsg(ShowGuide5::kPauseLimit, &flag);
}

// A hint screen, on the node the battle interface is registered on when it has no target yet.
template <class Screen>
Screen* hintScreen(unsigned int number) {
    auto* screen = dynamic_cast<Screen*>(battleScreens()->getMediator(number, true));
    // A screen that already has a target stays where it is; registering happens only for one
    // without.
    if (screen != nullptr && screen->getTarget() == nullptr) {
        CMediator* hud = battleScreens()->getMediator(kHud, false);
        void* target = hud != nullptr ? hud->getTarget() : guideParent();
        if (target != nullptr) screen->registerTarget(target);
    }
    return screen;
}

// The talk text of a touch wait placed at the screen centre moved by the offsets.
template <class Screen, class Manager>
void showTalkAt(Manager* screens, unsigned int number, const BehaviorAction& action, const char* name) {
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    // The offset counts from the middle of the view: with a width of 960, offsetX -100 gives 480 -
    // 100 = 380.
    const int x = static_cast<int>(visible.width * 0.5f + static_cast<float>(needInt(action, name, "offsetX")));
    const int y = static_cast<int>(visible.height * 0.5f + static_cast<float>(needInt(action, name, "offsetY")));
    std::string text;
    // Without a text no screen is opened, but the calling steps still put up their catcher
    // afterwards, so a touch can end them.
    if (!drawTalkText(needInt(action, name, "textId"), name, text)) return;
    // The lookup with false finds a screen that is already there and keeps its target; only one
    // fetched with true is registered on the scene.
    auto* screen = dynamic_cast<Screen*>(screens->getMediator(number, false));
    if (screen == nullptr) {
        screen = dynamic_cast<Screen*>(screens->getMediator(number, true));
        if (screen == nullptr) return;
        if (cocos2d::Node* scene = guideParent()) screen->registerTarget(scene);
    }
    screen->changeText(text);
    if (screen->getView() != nullptr) screen->getView()->setPosition(static_cast<float>(x), static_cast<float>(y));
}
}  // namespace

// Dialogs that end by themselves

void ShowGuide3::onEnter() { (void)optionalText(*this, "content"); }

void ShowGuide4::onEnter() {
    CMediator* screen = battleScreens()->getMediator(kSlideScreen, true);
    if (screen != nullptr && battleRoot() != nullptr) screen->registerTarget(battleRoot());
    NewBieManager::getInstance()->setNewGuideID(1);
    // The step does not wait for the slide screen, which stays up after the success.
    endWith(BNodeState::Success);
}

void ShowGuide5::onEnter() {
    const int talkId = needInt(*this, "ShowGuide5", "talkID");
    GameDebugger::sendLog(kLogTag, 0, "%s %d", "onEnter", talkId);
    postLimitPause(true);
    // Remembers that a resume is still owed, for onUnistall().
    m_paused = true;
    auto* dialog = dynamic_cast<Guide5Mediator*>(battleScreens()->getMediator(kPortrait, true));
    // The pause has already been sent here. With neither portrait shown, the next frame check ends
    // the step.
    if (dialog == nullptr) return;
    // The guide's lock swallows every touch below it, and the talk ends on a touch: under the
    // lock it sits on the lock's layer, as the lock's own leave dialog does.
    cocos2d::Node* target = LockForGuide::m_layer != nullptr ? LockForGuide::m_layer : battleRoot();
    if (dialog->getTarget() == nullptr && target != nullptr) dialog->registerTarget(target);
    std::string text;
    if (drawTalkText(talkId, "ShowGuide5", text)) dialog->changeText(text);
    else if (GameConfigData::getInstance()->m_TalkList.getDataById(talkId) == nullptr) dialog->changeText("");
    // The side is read for the scripts' sake; the portrait always shows on the left.
    (void)optionalInt(*this, "headInRight");
    dialog->changeIcon(optionalText(*this, "headIcon"), 0);
}

void ShowGuide5::onEnterFrame(float) {
    // Either portrait holds the step, so a talk on the right-hand screen has to close as well.
    if (!battleScreens()->isMediatorShow(kPortrait) && !battleScreens()->isMediatorShow(kPortraitRight))
        endWith(BNodeState::Success);
}

void ShowGuide5::onExit() {
    m_paused = false;
    postLimitPause(false);
}

void ShowGuide5::onUnistall() {
    // Covers a step that is taken away while its pause still stands. After onExit() the flag is
    // false, so the resume is not sent a second time.
    if (!m_paused) return;
    m_paused = false;
    postLimitPause(false);
}

void ShowGuide6::onEnter() {
    CommonTipsManage::getInstance()->playAnimTipsText(needInt(*this, "ShowGuide6", "talkID"));
    endWith(BNodeState::Success);
}

void ShowScreenMask::onEnter() {
    cocos2d::Node* scene = guideParent();
    if (scene == nullptr) {
        refuseBadData(*this, "ShowScreenMask", "parent");
        return;
    }
    auto* picture = dynamic_cast<Guide7Mediator*>(battleScreens()->getMediator(kPicture, true));
    if (picture == nullptr) return;
    // Text and picture name are set before the screen gets its node, so both are in place by the
    // time it is registered.
    picture->changeText(optionalText(*this, "text"));
    picture->picName = optionalText(*this, "maskPic");
    picture->registerTarget(scene);
}

void ShowScreenMask::onEnterFrame(float) {
    // When the picture screen could not be had, this check also ends the step instead of leaving
    // it waiting.
    if (!battleScreens()->isMediatorShow(kPicture)) endWith(BNodeState::Success);
}

// Touch waits

void GuideTouchWait::putUpCatcher() {
    // Any earlier catcher goes first, so a step entered again never holds two catchers or two
    // listeners.
    removeCatcher();
    m_catcher = putUpTouchCatcher();
    if (m_catcher == nullptr) return;
    TEventHandle<GuideTouchWait> touched(this, &GuideTouchWait::onTouchEnded);
    m_catcher->getDispatcher()->addEventListener(kGUITouchEnded, touched);
}

void GuideTouchWait::removeCatcher() {
    if (m_catcher == nullptr) return;
    TEventHandle<GuideTouchWait> touched(this, &GuideTouchWait::onTouchEnded);
    // The listener is removed while the catcher is still up, since its dispatcher can be reached
    // only through m_catcher.
    m_catcher->getDispatcher()->removeEventListener(kGUITouchEnded, touched);
    takeDownTouchCatcher(m_catcher);
}

void GuideTouchWait::onTouchEnded(TEvent*) {
    // A touch that does not count leaves the catcher and the screen in place, and the step goes on
    // waiting.
    if (touchCounts()) endWith(BNodeState::Success);
}

void GuideTouchWait::onExit() {
    // Each touch wait supplies its own releaseScreen(), which must name the same manager and
    // screen number that its onEnter used.
    releaseScreen();
    removeCatcher();
}

void ShowBattleRedTipsAction::onEnter() {
    auto* hint = hintScreen<RedTipsMediator>(kRedTips);
    std::string text;
    drawTalkText(needInt(*this, "ShowBattleRedTipsAction", "textId"), "ShowBattleRedTipsAction", text);
    // The hint receives the text even when drawTalkText() reported no success; the string starts
    // out empty.
    if (hint != nullptr) hint->changeText(text);
    // The catcher goes up even when no hint screen was found, so a touch can still end the step.
    putUpCatcher();
}

void ShowBattleRedTipsAction::releaseScreen() { battleScreens()->releaseMediator(kRedTips); }

void ShowBattlePauseTipsAction::onEnter() {
    auto* hint = hintScreen<PauseTipsMediator>(kPauseTips);
    std::string text;
    drawTalkText(needInt(*this, "ShowBattlePauseTipsAction", "textId"), "ShowBattlePauseTipsAction", text);
    if (hint != nullptr) hint->changeText(text);
    putUpCatcher();
}

void ShowBattlePauseTipsAction::releaseScreen() { battleScreens()->releaseMediator(kPauseTips); }

void WaitOneTouchAction::onEnter() {
    showTalkAt<Guide8Mediator>(TowerMediatorManager::getInstance(), kTownTalk, *this, "WaitOneTouchAction");
    putUpCatcher();
}

void WaitOneTouchAction::releaseScreen() { TowerMediatorManager::getInstance()->releaseMediator(kTownTalk); }

void WaitOneTouch2Action::onEnter() {
    // The count starts anew on each entry, or a repeated step would begin with its old waiting
    // time.
    m_elapsed = 0;
    m_waitTime = needInt(*this, "WaitOneTouch2Action", "waitTime");
    showTalkAt<Guide10Mediator>(battleScreens(), kTalk2, *this, "WaitOneTouch2Action");
    putUpCatcher();
}

void WaitOneTouch2Action::onEnterFrame(float dt) {
    // Each frame is cut to whole milliseconds, so the wait runs slightly long: frames of 0.0167 s
    // add 16 each, and a waitTime of 1000 takes 63 frames, about 1.05 s.
    m_elapsed += static_cast<int>(dt * 1000);
    if (m_elapsed < m_waitTime) return;
    // Reaching waitTime only sets the talk's loop animation going; the step itself still ends by
    // touch.
    if (auto* talk = dynamic_cast<Guide10Mediator*>(battleScreens()->getMediator(kTalk2, false))) talk->playLoopAni();
}

void WaitOneTouch2Action::releaseScreen() { battleScreens()->releaseMediator(kTalk2); }

// The pointing hand

HandNode* ShowHandAction::m_node = nullptr;

void ShowHandAction::onEnter() {
    cocos2d::Node* scene = guideParent();
    if (m_node != nullptr || scene == nullptr) {
        refuseBadData(*this, "ShowHandAction", m_node != nullptr ? "ShowHandAction::m_node == NULL" : "parent");
        return;
    }
    m_node = HandNode::create();
    // This extra reference keeps the static pointer valid even if the scene drops its children;
    // HideHandAction gives it back.
    m_node->retain();
    scene->addChild(m_node, kGuideZOrder);
    m_node->setPosition(optionalFloat(*this, "posX"), optionalFloat(*this, "posY"));
    endWith(BNodeState::Success);
}

void HideHandAction::onEnter() {
    HandNode* hand = ShowHandAction::m_node;
    if (hand == nullptr) {
        refuseBadData(*this, "HideHandAction", "ShowHandAction::m_node != NULL");
        return;
    }
    // The shared pointer is cleared first, which allows the next show. Leaving the parent then
    // drops the parent's reference, and release() drops the one taken by ShowHandAction, so it
    // must come last.
    ShowHandAction::m_node = nullptr;
    hand->removeFromParentAndCleanup(true);
    hand->release();
    endWith(BNodeState::Success);
}

}  // namespace fightNS
