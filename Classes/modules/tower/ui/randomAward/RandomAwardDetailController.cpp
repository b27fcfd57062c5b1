/*
 * An answer arrives in onShow, which stores its result code in the shared fullType and hands it to
 * initData. That fills the screen down one of two paths: a single prize is drawn at once and gets
 * its effects when its timeline ends, while several prizes go to RewardManager and return as a
 * list of icons in playFinishAnimation. Both paths feed m_icons, which the touch handlers search,
 * and m_itemCount, which a repeat draw reuses together with the shared buyType. A paused per-frame
 * call waits for the delayed notice. Showing a henchman or closing can release the screen, so the
 * steps after them are ordered around that.
 */
#include "modules/tower/ui/randomAward/RandomAwardDetailController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "TenContinuousActiveBuyAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"
#include "modules/tower/ui/randomAward/HuntPrices.h"
#include "modules/tower/ui/randomAward/PrizeEffects.h"
#include "modules/tower/ui/randomAward/PrizeTips.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailModel.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"
#include "modules/tower/ui/randomAward/RewardManager.h"

namespace fightNS {
namespace {

constexpr int kMsgShow = 344, kMsgRevealed = 346, kMsgHenchman = 348, kMsgStopNewbie = 369, kMsgObtain = 1221;
constexpr unsigned kLottery = 70, kObtainScreen = 89, kDialog = 42;
constexpr int kTapSound = 25, kCloseSound = 7;
constexpr int kDiamondShortText = 19, kTokenShortText = 295, kFullText = 23, kTooManyText = 81, kFreeText = 80;
constexpr int kFullLucky = 100;
constexpr int kIconZ = 100, kGreyFrame = 10;
constexpr float kTouchBox = 42.5f;
constexpr int64_t kNoticeDelay = 2;
constexpr const char* kShineSheet = "ui/allplist/CopySweepWord.plist";


bool within(cocos2d::Node* node, const cocos2d::Vec2& p) { return nearCentre(node, p, kTouchBox, kTouchBox); }

// Server time cut to whole seconds, the unit in which the notice delay is compared.
int64_t now() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec()); }

// Gives null when the lottery screen is absent or has another type, so each caller tests the
// result. With create false the lookup does not open the screen as a side effect.
RandomAwardMediator* lottery(bool create) { return dynamic_cast<RandomAwardMediator*>(town()->getMediator(kLottery, create)); }

}  // namespace

// The per-frame callback captures this, so the call has to be released before the object goes; the
// listeners hold handles that are members here and are taken off first for the same reason.
RandomAwardDetailController::~RandomAwardDetailController() {
    bind(false);
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
}

void RandomAwardDetailController::initModle() { m_modle = new RandomAwardDetailModel(); }

RandomAwardDetailMediator* RandomAwardDetailController::getMediator() const {
    return static_cast<RandomAwardDetailMediator*>(m_mediator);
}
RandomAwardDetailModel* RandomAwardDetailController::model() const { return static_cast<RandomAwardDetailModel*>(m_modle); }

// Adds or removes all the listeners as one set. The m_bound flag makes a repeated call with the
// same value do nothing, so nothing is registered twice and the destructor may call it even if
// inited never ran.
void RandomAwardDetailController::bind(bool on) {
    if (on == m_bound) return;
    m_bound = on;
    TMessage* local = TMessage::getInstance();
    GUILayer* view = getMediator() != nullptr ? getMediator()->getView() : nullptr;
    TEventDispathcher* d = view != nullptr ? view->getDispatcher() : nullptr;
    if (on) {
        local->listenMsg(kMsgShow, m_show);
        local->listenMsg(kMsgRevealed, m_revealed);
        local->listenMsg(kMsgHenchman, m_henchman);
        local->listenMsg(kMsgStopNewbie, m_stop);
        // Without a view only the four local messages are connected; the button, touch and
        // timeline events need its dispatcher.
        if (d == nullptr) return;
        d->addEventListener("onCertainClick", m_certain);
        d->addEventListener("onBuy1Click", m_buy);
        d->addEventListener(kGUITouchBegan, m_down);
        d->addEventListener(kGUITouchEnded, m_up);
        d->addEventListener(kGUIAnimationCompleted, m_timeline);
    } else {
        local->removeMsg(kMsgShow, m_show);
        local->removeMsg(kMsgRevealed, m_revealed);
        local->removeMsg(kMsgHenchman, m_henchman);
        local->removeMsg(kMsgStopNewbie, m_stop);
        if (d == nullptr) return;
        view->setTouchEnabled(false);
        d->removeEventListener("onCertainClick", m_certain);
        d->removeEventListener("onBuy1Click", m_buy);
        d->removeEventListener(kGUITouchBegan, m_down);
        d->removeEventListener(kGUITouchEnded, m_up);
        d->removeEventListener(kGUIAnimationCompleted, m_timeline);
    }
}

void RandomAwardDetailController::inited() {
    if (GUILayer* view = getMediator()->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
    }
    bind(true);
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("ui/allplist/8001.plist");
    // Loads twenty sheets: four families with five sheets each, so 8100 gives 8110, 8120 and so on
    // to 8150, and the last family ends at 8450.
    for (int family = 8100; family <= 8400; family += 100)
        for (int sheet = family + 10; sheet <= family + 50; sheet += 10)
            cache->addSpriteFramesWithFile("ui/allplist/" + std::to_string(sheet) + ".plist");
    cache->addSpriteFramesWithFile(kShineSheet);
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { playTips(dt); };
    // Kept paused so that playTips runs only after initData has seen code 9 or 13 and set the time
    // it counts from.
    m_call->pause();
    m_tips = nullptr;
    m_tokens = 0;
    m_guideReady = false;
    m_againEnabled = true;
    m_lucky = 0;
}

// The event carries a pointer to the answer; an event without one leaves the screen as it was. The
// result code goes to fullType because playTips needs it after the answer itself is out of reach.
void RandomAwardDetailController::onShow(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<TenContinuousActiveBuyAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    getMediator()->setVisible(true);
    fullType = static_cast<int>(answer->result());
    initData(answer);
}

// Rebuilds the whole screen for one answer, so a repeat draw can reuse the open screen. Old
// prizes, prices and labels are cleared first, since each branch only turns on what it needs.
void RandomAwardDetailController::initData(void* data) {
    const auto& answer = *static_cast<const TenContinuousActiveBuyAnswer*>(data);
    RandomAwardDetailMediator* s = getMediator();
    resetAllReward();
    m_itemCount = answer.items_size();
    m_tokens = static_cast<int32_t>(answer.propnum());
    for (const char* name : {"pricePic1", "pricePic10", "goldPic10", "goldPic1", "dia_num1", "dia_num2"})
        setShown(s->node(name), false);
    // The type comes from the shared buyType and not from the answer, so it must still hold the
    // type of this draw when the answer is shown.
    const bool gold = buyType == 1;
    if (m_itemCount == 1) {
        setShown(s->node("coinNode1"), true);
        setShown(s->node("coinNode10"), false);
        setShown(s->node("dia_num1"), true);
        setText(s->node("dia_num1"), std::to_string(gold ? huntPrice(kHuntGold1Row) : huntDiamondPrice(kHuntDiamond1Row)));
        setShown(s->node(gold ? "goldPic1" : "pricePic1"), true);
        setShown(s->node(gold ? "label1_1" : "label1_2"), true);
        VAzoChannel::instance()->eventEnd(gold ? "XUNBAO_GOLD" : "XUNBAO_DIAMOND");
        initRandom1Data(data);
    } else {
        // Any count other than one takes this path. The price of the next draw stays hidden here
        // and appears in playFinishAnimation, once the reveal is over.
        setShown(s->node("coinNode1"), false);
        setShown(s->node("coinNode10"), true);
        setShown(s->node(gold ? "label2_1" : "label2_2"), true);
        VAzoChannel::instance()->eventEnd(gold ? "XUNBAO_GOLD" : "XUNBAO_DIAMOND");
        initRandom10Data(data);
    }
    // The henchman display may have ended this screen meanwhile.
    if (town()->getMediator(RandomAwardDetailMediator::kTownScreen, false) != s) return;
    // The lottery is updated only if it already exists and has a target to draw on; it is not
    // created for this.
    if (RandomAwardMediator* hunt = lottery(false); hunt != nullptr && hunt->getTarget() != nullptr) {
        hunt->refreshInfo(m_tokens);
        hunt->showLuckyValue(static_cast<int>(answer.luckyval()));
    }
    // Capped so that the value never exceeds 100: an answer with 130 is kept as 100, while the
    // lottery above receives the uncapped number.
    m_lucky = std::min(static_cast<int32_t>(answer.luckyval()), kFullLucky);
    // These two codes still come with prizes to show, so the dialog is put off and playTips opens
    // it later.
    if (answer.result() == 9 || answer.result() == 13) {
        m_noticeTime = now();
        if (m_call != nullptr) m_call->start();
    }
}

// Emptying m_icons also stops touches from finding prizes of the previous draw. It fills again at
// once for a single prize, but for several only when the reveal reports its icons.
void RandomAwardDetailController::resetAllReward() {
    RandomAwardDetailMediator* s = getMediator();
    m_icons.clear();
    if (cocos2d::Node* icon = s->node("icon1")) icon->setScale(1.0f);
    if (auto* frame = dynamic_cast<cocos2d::Sprite*>(s->node("frame1")))
        if (cocos2d::SpriteFrame* grey = IconManager::getInstance()->getEquipColorByType(kGreyFrame)) frame->setSpriteFrame(grey);
    for (const char* name : {"label1_1", "label1_2", "label2_1", "label2_2", "effect2"}) setShown(s->node(name), false);
}

// Draws the first item of the answer and starts its timeline; the effects wait for
// playBuy1FinishAnimation. An answer without items leaves the cleared screen as it is.
void RandomAwardDetailController::initRandom1Data(void* data) {
    const auto& answer = *static_cast<const TenContinuousActiveBuyAnswer*>(data);
    RandomAwardDetailMediator* s = getMediator();
    m_guideReady = false;
    if (answer.items_size() < 1) return;
    const int id = static_cast<int>(answer.items(0).id());
    const int count = static_cast<int>(answer.items(0).count());
    auto* icon = dynamic_cast<cocos2d::Sprite*>(s->node("icon1"));
    if (icon != nullptr) {
        icon->removeAllChildren();
        icon->setLocalZOrder(kIconZ);
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(id)));
        // The tag carries the item id to checkTouchUp, which has only the sprite to tell which
        // prize was pressed.
        icon->setTag(id);
        m_icons.push_back(icon);
        if (id >= 8000 && id <= 9999) playMinggeAnimation(icon);
    }
    if (auto* frame = dynamic_cast<cocos2d::Sprite*>(s->node("frame1"))) {
        frame->removeAllChildren();
        // The frame gets order 99, the icon 100 and the count 101, which stacks them in that order
        // as siblings.
        frame->setLocalZOrder(kIconZ - 1);
        if (icon != nullptr) IconManager::getInstance()->setItemFrame(static_cast<unsigned>(id), frame, icon, -1);
    }
    if (cocos2d::Node* num = s->node("num")) {
        setText(num, "x" + std::to_string(count));
        num->setLocalZOrder(kIconZ + 1);
    }
    // Remembered because the timeline ends later, when the answer can no longer be read; set
    // before the animation starts so the end handler finds the right id.
    m_prizeId = id;
    if (GUILayer* view = s->getView()) view->playAnimation("Coin Timeline1");
    // Set before the henchman display, after which this object may no longer exist.
    m_againEnabled = true;
    if (id >= 101000 && id <= 101999) {
        // The display sends a message whose receivers may release this screen. The weak pointer
        // lives on the stack, so it can still be checked when the controller is gone, and an
        // expired one means that no member may be touched.
        const std::weak_ptr<const void> alive = s->lifetime();
        henchmanDisplay(id);
        if (alive.expired()) return;
        MercenaryManager::getInstance()->initDatas();
    }
}

// Receives the name of each finished timeline and reacts only to the single prize's one. The guide
// becomes ready even for a plain prize, because that is set before the effect check.
void RandomAwardDetailController::playBuy1FinishAnimation(TEvent* event) {
    const char* name = event != nullptr ? static_cast<const char*>(event->data) : nullptr;
    if (name == nullptr || std::strcmp(name, "Coin Timeline1") != 0) return;
    m_guideReady = true;
    if (!checkEffect(m_prizeId)) return;
    RandomAwardDetailMediator* s = getMediator();
    if (cocos2d::Node* halo = s->node("effect2")) {
        halo->setVisible(true);
        halo->stopAllActions();
        turnForever(halo);
    }
    if (cocos2d::Node* icon = s->node("icon1")) {
        const cocos2d::Size size = icon->getContentSize();
        addShine(icon, cocos2d::Vec2(size.width / 2, size.height / 2), shineFrames());
    }
}

// Hands the answer and the slot container to RewardManager, which reveals the prizes. The guide
// stays blocked until message 346 brings control to playFinishAnimation.
void RandomAwardDetailController::initRandom10Data(void* data) {
    m_guideReady = false;
    RewardManager::getInstance()->setData(data, getMediator()->node("coinNode10"));
    if (GUILayer* view = getMediator()->getView()) view->playAnimation("Coin Timeline2");
}

// Ends the reveal of several prizes: takes over their icons for touches, shows the price of
// another draw and gives the again button back. A single prize has done all this already, so the
// message is ignored for it.
void RandomAwardDetailController::playFinishAnimation(TEvent* event) {
    if (m_itemCount == 1) return;
    RandomAwardDetailMediator* s = getMediator();
    m_guideReady = true;
    m_againEnabled = true;
    if (auto* icons = event != nullptr ? static_cast<std::vector<cocos2d::Sprite*>*>(event->data) : nullptr) m_icons = *icons;
    cocos2d::Node* label = s->node("dia_num2");
    setShown(label, true);
    if (buyType == 1) {
        setText(label, std::to_string(huntPrice(kHuntGold5Row)));
        setShown(s->node("goldPic10"), true);
    } else {
        // Below 100 lucky points the label shows the diamond price; at 100 it shows the free text,
        // matching the rule by which onBuyClick skips the diamond check.
        setText(label, m_lucky < kFullLucky ? std::to_string(huntDiamondPrice(kHuntDiamond5Row)) : tableText(kFreeText));
        setShown(s->node("pricePic10"), true);
    }
    if (GUILayer* view = s->getView()) view->playAnimation("Coin Timeline3");
}

// The obtain screen is given this screen's target before the message goes out, so that it has a
// parent when told what to show. The message is a local variable, so its address is valid only
// during this call.
void RandomAwardDetailController::henchmanDisplay(int id) {
    CMediator* obtain = town()->getMediator(kObtainScreen, true);
    if (obtain != nullptr) obtain->registerTarget(getMediator()->getTarget());
    _ObtainEffectMsg msg;
    msg.id = id;
    // An id without a table row is still sent, with only the id filled in.
    if (const tagMachaiExSet* row = GameConfigData::getInstance()->m_MachaiExSet.getDataById(id)) {
        msg.avatarId = row->avatarId;
        msg.name = fieldText(row->name);
    }
    TMessage::getInstance()->sendMsg(kMsgObtain, &msg);
}

void RandomAwardDetailController::playMazaiAnimation(TEvent* event) {
    const int* id = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (id != nullptr) henchmanDisplay(*id);
}

void RandomAwardDetailController::playMinggeAnimation(cocos2d::Sprite* icon) { playStoneAnimation(icon); }

// Decides whether a prize earns the halo and shine. Henchmen always do; the listed id ranges need
// a grade above 1, and other ids get none. For example, 8500 with grade 1 gives false, and 60000
// lies in no range, so its grade is not even looked up.
bool RandomAwardDetailController::checkEffect(int id) {
    if (id >= 101000 && id <= 101999) return true;  // henchmen count as purple
    if ((id >= 70000 && id <= 89999) || (id >= 91000 && id <= 91999) || (id >= 10000 && id <= 56999) ||
        (id >= 8000 && id <= 9999) || (id >= 92000 && id <= 98999))
        return prizeGradeById(id) > 1;
    return false;
}

void RandomAwardDetailController::onStopCurNewbie(TEvent*) { getMediator()->forgetGuide(); }

void RandomAwardDetailController::onTouchDown(TEvent* event) {
    m_armed = false;
    if (cocos2d::Touch* touch = touchOfEvent(event); touch != nullptr && checkTouchDown(touch)) m_armed = true;
}

bool RandomAwardDetailController::checkTouchDown(cocos2d::Touch* touch) {
    m_armed = true;
    const cocos2d::Vec2 p = touch->getLocation();
    for (size_t i = 0; i < m_icons.size(); ++i) {
        if (within(m_icons[i], p)) {
            // Stored one higher than the index, leaving 0 for no icon: the third icon is kept as 3
            // and read back as index 2. The first icon that contains the point wins.
            m_pressed = static_cast<int32_t>(i + 1);
            return true;
        }
    }
    return false;
}

void RandomAwardDetailController::onTouchEnd(TEvent* event) {
    if (!m_armed) return;
    m_armed = false;
    if (cocos2d::Touch* touch = touchOfEvent(event)) checkTouchUp(touch);
}

// Shows tips only when the release falls on the icon that was pressed. The range check matters
// because a new answer can shorten the list in between: a stored 4 with one icon left is dropped.
void RandomAwardDetailController::checkTouchUp(cocos2d::Touch* touch) {
    if (m_pressed < 1 || static_cast<size_t>(m_pressed) > m_icons.size()) return;
    cocos2d::Sprite* icon = m_icons[static_cast<size_t>(m_pressed - 1)];
    if (within(icon, touch->getLocation())) showRewardTips(icon->getTag(), icon);
}

void RandomAwardDetailController::showRewardTips(int id, cocos2d::Sprite* icon) {
    RandomAwardDetailMediator* s = getMediator();
    if (TipsNode* tips = showPrizeTips(id, icon, s->node("tips"), s->getTarget(), kTipsFirstFour)) m_tips = tips;
}

// Repeats the draw just shown, with the same count and type. The button is locked before any
// check, so a second press cannot send another request.
void RandomAwardDetailController::onBuyClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTapSound);
    if (!m_againEnabled) return;
    m_againEnabled = false;
    // Moves the start time of a notice that is still waiting, so it does not pop up right over
    // this press.
    m_noticeTime = now();
    const int count = m_itemCount;
    const int type = buyType;
    bool paid = false;
    int shortage = kTokenShortText;
    if (count == 1 && type == 1) {
        paid = m_tokens >= huntPrice(kHuntGold1Row);
    } else if (count == 1) {
        paid = huntDiamonds() >= static_cast<uint32_t>(huntDiamondPrice(kHuntDiamond1Row));
        shortage = kDiamondShortText;
    } else if (type == 1) {
        paid = m_tokens >= huntPrice(kHuntGold5Row);
    } else {
        // A full lucky value pays for the draw by itself, so with 100 points the diamonds are not
        // looked at.
        paid = m_lucky > 99 || huntDiamonds() >= static_cast<uint32_t>(huntDiamondPrice(kHuntDiamond5Row));
        shortage = kDiamondShortText;
    }
    if (!paid) {
        showWarningDialog(shortage);
        return;
    }
    // When the request is not taken, no answer will come to unlock the button, so it is unlocked
    // here.
    if (!model()->onRandomAwardCall(count, type)) enableAgain();
}

// Waits until more than two whole seconds have passed: with a start at 100 it still returns at 102
// and acts at 103. The call is paused before the dialog opens, so the notice shows once per answer
// and not on every frame.
void RandomAwardDetailController::playTips(float) {
    if (now() - m_noticeTime <= kNoticeDelay) return;
    if (m_call != nullptr) m_call->pause();
    if (fullType == 13) showWarningDialog(kFullText);
    else if (fullType == 9) showWarningDialog(kTooManyText);
}

void RandomAwardDetailController::showWarningDialog(int textId) {
    RandomAwardDetailMediator* s = getMediator();
    if (textId == kDiamondShortText || textId == kTokenShortText) m_againEnabled = true;  // a shortage gives the button back
    if (textId == kDiamondShortText) {
        DiamondRechargeMediator::showShortage(tableText(textId).c_str(), static_cast<cocos2d::Node*>(s->getTarget()));
    } else if (textId == kTokenShortText) {
        CommonTipsManage::getInstance()->playAnimTipsText(textId);
    } else if (textId == kFullText || textId == kTooManyText) {
        auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true));
        if (dialog == nullptr) return;
        // A dialog that already has a target keeps it.
        if (dialog->getTarget() == nullptr) dialog->registerTarget(s->getTarget());
        // The dialog receives the address of a member handle, so its cancel press comes back to
        // onCancelClick here.
        dialog->bindData2(tableText(textId).c_str(), &m_cancel);
    }
}

void RandomAwardDetailController::onCancelClick(TEvent*) {
    // Looks the dialog up without creating it, so a cancel with no dialog open does nothing.
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, false))) dialog->setVisible(false);
}

void RandomAwardDetailController::onCertainClick(TEvent*) {
    // The guide belongs to the mediator, which close gives up, so it has to be finished first.
    getMediator()->closeGuide();
    close();
}

// Empties the reveal and its slots while the view still exists, then marks the lottery as pending,
// opening it if needed. The release comes last because it may destroy this controller.
void RandomAwardDetailController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    if (m_itemCount == 5) {
        RewardManager::getInstance()->clear();
        if (cocos2d::Node* slots = getMediator()->node("coinNode10")) slots->removeAllChildren();
    }
    if (RandomAwardMediator* hunt = lottery(true)) hunt->setPending(true);
    town()->releaseMediator(RandomAwardDetailMediator::kTownScreen);
}

}  // namespace fightNS
