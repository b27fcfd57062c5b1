/*
 * Fills a pop-up with one day's reward, answers taps on its icons with item tips, and passes the
 * sign-in to the calendar's model. The mediator writes the layout's nodes and pushes each filled
 * icon into spVec, which the controller then hit-tests on touch down and touch end. Confirming
 * either signs at once or, for a player below the day's VIP level, goes through a prompt whose two
 * buttons come back to this controller. Each path that ends the window calls close() last, since
 * that releases the window the controller belongs to.
 */
#include "modules/tower/ui/SignIn/SignInRewardMVC.h"

#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/SignIn/SignInMVC.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {

// Holds borrowed node pointers that the mediator writes and the controller reads, so it must be
// emptied before the nodes it names go away.
std::vector<cocos2d::Sprite*> spVec;

namespace {

constexpr const char* kTag = "SignInReward";
constexpr const char* kLayout = "ui/SignIn/SignInLayer.ccbi";
constexpr const char* kPromptLayout = "ui/PromptInterface/GUILayer1.ccbi";
constexpr unsigned kDialog = 42, kRechargeScreen = 43;
constexpr int kVipWords = 214, kDoubleWords = 52, kPromptText = 316, kCancelCaption = 267, kSureCaption = 352;
constexpr int kIconZ = 100;
constexpr float kIconBox = 85;
constexpr unsigned kTipsRanges = kTipsItems | kTipsEquipment | kTipsHenchmanEquipment;

int playerVip() {
    return static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getMyselfVipLevel());
}

// Through the calendar that opened the window: it holds the sign-in out until the answer.
void sendSignIn() {
    auto* calendar = dynamic_cast<SignInMediator*>(town()->getMediator(SignInMediator::kScreen, false));
    auto* model = calendar != nullptr ? dynamic_cast<SignInModel*>(calendar->getModle()) : nullptr;
    if (model == nullptr) {
        GameDebugger::sendLog(kTag, 0, "no calendar to sign in through");
        return;
    }
    model->onSignInCall();
}

}  // namespace

// ---- the mediator ----

SignInRewardMediator::SignInRewardMediator() : LayoutMediator(Leave::Purge) {}

// The vector outlives the window, so it is cleared here to keep no pointers to the view's icons.
SignInRewardMediator::~SignInRewardMediator() {
    spVec.clear();
}

void SignInRewardMediator::initContorler() { m_controller = new SignInRewardController(); }

void SignInRewardMediator::inited() {
    if (m_view) m_view->purge();
    loadLayout(kLayout, "SignInRewardUI");
    for (const char* name : {"reward_node", "vip_node", "tipsNode"})
        if (node(name) == nullptr) GameDebugger::sendLog(kTag, 0, "%s has no %s", kLayout, name);
}

// Touch follows visibility, so a hidden window takes no taps; without a view nothing happens.
void SignInRewardMediator::setVisible(bool shown) {
    if (!m_view) return;
    m_view->setVisible(shown);
    m_view->setTouchEnabled(shown);
}

// Chooses one of three looks. With a day level of 3, a VIP 2 player sees slot 1 and the level hint
// in label5, while a VIP 3 player gets slot 2 filled and vip_node in place of reward_node. A level
// below 1 only hides label5 and leaves both nodes as they stand.
void SignInRewardMediator::setSignReward(int item, int count, int vipLevel) {
    // Emptied first because initData appends; a second filling would otherwise keep the old icons
    // in the list.
    spVec.clear();
    m_item = item;
    m_count = count;
    m_vip = vipLevel;
    initData(item, count, 1);
    const int own = playerVip();
    if (vipLevel < 1) {
        setShown(node("label5"), false);
    } else if (own < vipLevel) {
        setText(node("label5"), "VIP" + std::to_string(vipLevel) + tableText(kVipWords));
        setShown(node("label5"), true);
        setShown(node("reward_node"), true);
        setShown(node("vip_node"), false);
    } else {
        setShown(node("label5"), false);
        initData(item, count, 2);
        setShown(node("reward_node"), false);
        setShown(node("vip_node"), true);
        setText(node("label1"), std::to_string(vipLevel) + tableText(kVipWords));
        setText(node("label3"), "VIP" + std::to_string(vipLevel) + tableText(kDoubleWords));
    }
    setVisible(true);
}

// Fills one numbered set of nodes: slot 2 means icon2, frame2, num2 and name2. The icon is
// required; without it the method logs and returns before adding to spVec, so later icons would
// move up a position there.
void SignInRewardMediator::initData(int item, int count, int slot) {
    const std::string k = std::to_string(slot);
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node(("icon" + k).c_str()));
    auto* frame = dynamic_cast<cocos2d::Sprite*>(node(("frame" + k).c_str()));
    if (icon == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s has no icon%d", kLayout, slot);
        return;
    }
    icon->setLocalZOrder(kIconZ);
    icon->setVisible(true);
    icon->setScale(1.0f);
    icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(item)));
    // The tag carries the item id to checkTouchEnd, which reads it back to choose the tips.
    icon->setTag(item);
    if (frame != nullptr) frame->setLocalZOrder(kIconZ - 1);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned>(item), frame, icon, -1);
    if (cocos2d::Node* num = node(("num" + k).c_str())) {
        num->setVisible(true);
        setText(num, countText("x%d", count));
        num->setLocalZOrder(kIconZ + 1);
    }
    const char* name = IconManager::getInstance()->getItemNameById(static_cast<uint64_t>(item));
    setText(node(("name" + k).c_str()), name != nullptr ? name : "");
    spVec.push_back(icon);
}

// ---- the controller ----

void SignInRewardController::initModle() { m_modle = new SignInRewardModel(); }

SignInRewardMediator* SignInRewardController::screen() const {
    return dynamic_cast<SignInRewardMediator*>(getMediator());
}

void SignInRewardController::inited() {
    m_events.bindTouches(screen()->getView(), this, &SignInRewardController::onTouchDown,
                         &SignInRewardController::onTouchEnd,
                         {{"onCertainClick", &SignInRewardController::onCertainClick}});
}

// Takes full sizes and halves them for the box test: 85 by 85 reaches 42.5 to each side of the
// node's position. A null touch or node counts as a miss.
bool SignInRewardController::touchButton(cocos2d::Touch* touch, cocos2d::Sprite* node, float width, float height) {
    if (touch == nullptr || node == nullptr) return false;
    return withinBox(touch->getLocation(), worldPositionOf(node), width / 2, height / 2);
}

// Positions count from 1 so that 0 can mean no hit; callers subtract 1 to index spVec.
int SignInRewardController::iconUnder(cocos2d::Touch* touch) {
    for (size_t k = 0; k < spVec.size(); ++k)
        if (touchButton(touch, spVec[k], kIconBox, kIconBox)) return static_cast<int>(k) + 1;
    return 0;
}

// Enlarges the icon under the finger and remembers its position, or -1 when the touch lands on
// none.
void SignInRewardController::checkTouchDown(cocos2d::Touch* touch) {
    m_touching = false;
    const int hit = iconUnder(touch);
    if (hit != 0) spVec[static_cast<size_t>(hit - 1)]->setScale(1.1f);
    m_pressed = hit != 0 ? hit : -1;
    m_touching = true;
}

// Shows tips only when the release is on the icon that was pressed: down on 1 and up on 2 gives
// none. Every icon is scaled back first, wherever the finger lifts. A release before the first
// press is ignored.
void SignInRewardController::checkTouchEnd(cocos2d::Touch* touch) {
    if (!m_touching) return;
    m_touching = false;
    for (cocos2d::Sprite* icon : spVec) icon->setScale(1.0f);
    const int hit = iconUnder(touch);
    if (hit != 0 && hit == m_pressed) {
        cocos2d::Sprite* icon = spVec[static_cast<size_t>(hit - 1)];
        showRewardTips(icon->getTag(), icon);
    }
    m_touching = true;
}

void SignInRewardController::onTouchDown(TEvent* event) { checkTouchDown(touchOfEvent(event)); }

void SignInRewardController::onTouchEnd(TEvent* event) { checkTouchEnd(touchOfEvent(event)); }

void SignInRewardController::showRewardTips(int item, cocos2d::Sprite* icon) {
    cocos2d::Node* tipsParent = screen()->node("tipsNode");
    if (tipsParent == nullptr || icon == nullptr) return;
    const cocos2d::Size& size = icon->getContentSize();
    // Half the width right and half the height down from the icon's position: a 90 by 80 icon puts
    // the point at +45, -40.
    const cocos2d::Vec2 point = worldPositionOf(icon) + cocos2d::Vec2(size.width / 2, -size.height / 2);
    showItemTips(item, point, tipsParent, kTipsRanges);
}

// A day without a VIP level, or one the player has reached, signs directly. Otherwise the prompt
// opens and this window stays, because the prompt's buttons call handlers held by this controller.
void SignInRewardController::onCertainClick(TEvent*) {
    const int vip = screen()->vipLevel();
    if (vip > 0 && playerVip() < vip) {
        showWarningDialog(vip);
        return;
    }
    sendSignIn();
    close();
}

void SignInRewardController::showWarningDialog(int vipLevel) {
    const std::string text = formatTableText(tableText(kPromptText).c_str(), std::to_string(vipLevel));
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true));
    if (dialog == nullptr) return;
    // A target already registered on the dialog is kept.
    if (dialog->getTarget() == nullptr) dialog->registerTarget(getTarget());
    dialog->bindData(kPromptLayout, "desc", text.c_str(), nullptr, nullptr, "onCancelClick", &m_promptCancel,
                     "onCertainClick", &m_promptRecharge);
    if (GUILayer* box = dialog->getView()) {
        setText(box->getRegisterNodeByName("cancel"), tableText(kCancelCaption));
        setText(box->getRegisterNodeByName("sure"), tableText(kSureCaption));
    }
    dialog->changeBtnLabel("node", "sure");
}

// The prompt goes first, while the handlers it is bound to still exist, and close() comes last.
void SignInRewardController::onCancelClick(TEvent*) {
    town()->releaseMediator(kDialog);
    sendSignIn();
    close();
}

void SignInRewardController::onCertainRechargeClick(TEvent*) {
    town()->releaseMediator(kDialog);
    // The target is read from this controller, so this must run before close().
    VIPUIMediator::openRecharge(town()->getMediator(kRechargeScreen, true), getTarget());
    close();
}

void SignInRewardController::close() { town()->releaseMediator(SignInRewardMediator::kScreen); }

// ---- the model ----

void SignInRewardModel::onSignInRewardCall() { sendSignIn(); }

}  // namespace fightNS
