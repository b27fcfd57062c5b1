/*
 * Turns clicks on the hunting screen into requests and passes the answers on to its mediator. Each
 * click handler checks locally first, such as room in the field or bag, VIP rights, gold or
 * diamonds, and stops at the first failure with a notice or prompt. Answers are unpacked from
 * their messages into plain numbers, so the mediator does the drawing without knowing the message
 * types. The listeners registered in inited are removed in the destructor. Other screens and the
 * shared dialog are opened through one helper.
 */
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIController.h"

#include <string>

#include "CommonAnswer.pb.h"
#include "LieMingAnswer.pb.h"
#include "LieMingLevelAnswer.pb.h"
#include "MinggeAnswer.pb.h"
#include "MinggeLockBuyRequest.pb.h"
#include "MinggeSellAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/ResetManager.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"

namespace fightNS {
namespace {

constexpr int kBagAnswer = 27, kHuntAnswer = 114, kPickUpAnswer = 116, kSellAnswer = 126, kLevelAnswer = 128,
              kUnlockAnswer = 132;
constexpr int kUnlock = 131;
constexpr int kMsgPlayerChanged = 900, kMsgStopGuide = 369, kMsgHuntPurchase = 354;
constexpr int kFieldFullText = 21, kBagFullText = 23, kNothingToPickText = 376, kNothingToSellText = 377,
              kDiamondText = 19;
constexpr int kVipHunt = 13, kVipSell = 14, kVipPickUp = 15;
constexpr unsigned int kDialog = 42, kVip = 43, kVipInfo = 44, kHuntPurchase = 99,
                       kLifeGrid = 24;
constexpr int kHelpHunting = 3, kSoundClose = 7, kLastLevel = 5;

// The cast is unchecked, so it holds just for the mediator this controller belongs to.
GetLifeGridUIMediator* screenOf(CMediator* m) { return static_cast<GetLifeGridUIMediator*>(m); }
BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }
// Full means no free slot is left: a count equal to the number of slots already stops a hunt.
bool fieldFull() { return bag()->getHuntedMingges().size() >= GetLifeGridUIMediator::kFieldSlots; }
bool bagFull() { return static_cast<int>(bag()->getMingges().size()) >= BagItems::kFateStoneSlots; }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

// The screen, made when absent and bound to `parent` when it has no target yet.
CMediator* openOn(unsigned int id, void* parent) {
    CMediator* screen = town()->getMediator(id, true);
    // A screen that already has a target keeps it; registering again would move it to another
    // parent.
    if (screen != nullptr && screen->getTarget() == nullptr) screen->registerTarget(parent);
    return screen;
}

CommonTipsWindowMediator* dialog(bool create) {
    // With create false this asks for the dialog without making one, so hiding it has no side
    // effect when it was never opened.
    return dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, create));
}

void hideDialog() {
    if (CommonTipsWindowMediator* d = dialog(false)) d->setVisible(false);
}

const tagVIPSet* vipRow(unsigned int level) { return GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(level)); }

// The lowest VIP level whose rows open the fifth hunting level; 0 when none does.
int vipForLastLevel() {
    int found = 0;
    bool seen = false;
    forEachRecord(GameConfigData::getInstance()->m_VIPSet, [&](const tagVIPSet& row) {
        // The first matching row is kept, and `seen` stops later rows from replacing it. That is
        // the lowest level as long as the rows come in ascending order. Rows with 3, 4 and 5 hunt
        // spots give the id of the third, as 5 is the first above 4.
        if (!seen && row.huntSpots > kLastLevel - 1) {
            found = row.id;
            seen = true;
        }
        return true;
    });
    return found;
}

template <class Answer>
const Answer* answerOf(TEvent* event) {
    // The type is taken on trust from the message number, so each handler must name the answer
    // class that belongs to its message. A missing event or payload gives null.
    return event ? static_cast<const Answer*>(event->data) : nullptr;
}

}  // namespace

GetLifeGridUIController::~GetLifeGridUIController() {
    // Mirrors the registrations in inited one for one. The handles are members, so an entry left
    // behind would point into a destroyed object.
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kHuntAnswer, m_hunt);
    tool->removeMsg(kBagAnswer, m_bag);
    tool->removeMsg(kPickUpAnswer, m_pickUp);
    tool->removeMsg(kLevelAnswer, m_level);
    tool->removeMsg(kSellAnswer, m_sell);
    tool->removeMsg(kUnlockAnswer, m_unlock);
    TMessage::getInstance()->removeMsg(kMsgPlayerChanged, m_player);
    TMessage::getInstance()->removeMsg(kMsgStopGuide, m_stopGuide);
}

void GetLifeGridUIController::initModle() { m_modle = new GetLifeGridUIModle(); }

void GetLifeGridUIController::inited() {
    GUILayer* view = screenOf(m_mediator)->getView();
    // Several buttons share a handler: onCall1Click, onCall2Click and onCall3Click act like the
    // hunts of levels 3, 4 and 5.
    m_events.bindTouches(view, this, &GetLifeGridUIController::onTouchDown,
                         &GetLifeGridUIController::onTouchEnd,
                         {{"onHunting01Click", &GetLifeGridUIController::onHunting01Click},
                          {"onHunting02Click", &GetLifeGridUIController::onHunting02Click},
                          {"onHunting03Click", &GetLifeGridUIController::onHunting03Click},
                          {"onCall1Click", &GetLifeGridUIController::onHunting03Click},
                          {"onHunting04Click", &GetLifeGridUIController::onHunting04Click},
                          {"onCall2Click", &GetLifeGridUIController::onHunting04Click},
                          {"onHunting05Click", &GetLifeGridUIController::onHunting05Click},
                          {"onCall3Click", &GetLifeGridUIController::onHunting05Click},
                          {"onAHuntingButton", &GetLifeGridUIController::onAHuntingButton},
                          {"onPicUpButton", &GetLifeGridUIController::onPicUpButton},
                          {"onSellButton", &GetLifeGridUIController::onSellButton},
                          {"onUnLockLevel3", &GetLifeGridUIController::onUnLockLevel3},
                          {"onUnLockLevel4", &GetLifeGridUIController::onUnLockLevel4},
                          {"onUnLockLevel5", &GetLifeGridUIController::onUnLockLevel5},
                          {"onEquipButton", &GetLifeGridUIController::onEquipButton},
                          {"onMingGeClick", &GetLifeGridUIController::onMingGeClick},
                          {"onCloseButtonClick", &GetLifeGridUIController::onCloseButtonClick},
                          {"onPlus02Click", &GetLifeGridUIController::onPlus02Click},
                          {"onPlus01Click", &GetLifeGridUIController::onPlus01Click},
                          {"onQuesClick", &GetLifeGridUIController::onQuesClick}});
    m_events.on(view, kGUIAnimationCompleted, this, &GetLifeGridUIController::onPlayEnd);
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kHuntAnswer, m_hunt);
    tool->listenMsg(kBagAnswer, m_bag);
    tool->listenMsg(kPickUpAnswer, m_pickUp);
    tool->listenMsg(kLevelAnswer, m_level);
    tool->listenMsg(kSellAnswer, m_sell);
    tool->listenMsg(kUnlockAnswer, m_unlock);
    TMessage::getInstance()->listenMsg(kMsgPlayerChanged, m_player);
    TMessage::getInstance()->listenMsg(kMsgStopGuide, m_stopGuide);
    neededVipLevel = 0;
}

void GetLifeGridUIController::openGoldPrompt() { openGoldExchange(static_cast<cocos2d::Node*>(getTarget())); }

void GetLifeGridUIController::huntAt(int level) {
    // Room is checked before gold, so a player with a full field is not sent to buy gold that
    // could not be used yet.
    if (fieldFull()) {
        notice(kFieldFullText);
        return;
    }
    const int price = GetLifeGridUIMediator::huntPrice(level);
    // A negative price means the level has no row. It has to be caught before the unsigned cast
    // below, where -1 would become 4294967295 and every player would seem too poor.
    if (price < 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "hunting: no row for level %d, hunt refused", level);
        return;
    }
    if (me()->getGold() < static_cast<uint32_t>(price)) {
        openGoldPrompt();
        return;
    }
    screenOf(m_mediator)->lieMingRequst(0, 0, level);
}

// The very first level-1 hunt of a run goes out whatever the gold.
void GetLifeGridUIController::onHunting01Click(TEvent*) {
    GetLifeGridUIMediator* screen = screenOf(m_mediator);
    if (fieldFull()) {
        notice(kFieldFullText);
        return;
    }
    // A reference into the player's own values, so the mark outlives this screen and is still set
    // when it is opened again.
    int32_t& firstHuntMarker = me()->m_screenValues[0];
    const int price = GetLifeGridUIMediator::huntPrice(1);
    if (price < 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "hunting: no row for level 1, hunt refused");
        return;
    }
    // With no gold and the marker at 0 the hunt still goes out; with the marker at 1 the same
    // click opens the gold prompt. A full field or a missing price row stops even the first hunt.
    if (me()->getGold() < static_cast<uint32_t>(price) && firstHuntMarker != 0) {
        openGoldPrompt();
        return;
    }
    // Set before the request is sent, so the exemption is used up whatever the answer says.
    if (firstHuntMarker == 0) firstHuntMarker = 1;
    screen->lieMingRequst(0, 0, 1);
    screen->clearGuideLayerrAndSendMsg();
}

void GetLifeGridUIController::onHunting02Click(TEvent*) { huntAt(2); }

void GetLifeGridUIController::onHunting03Click(TEvent*) {
    // levelLit counts from 0, so level 3 is entry 2. A click on an unlit level does nothing.
    if (screenOf(m_mediator)->levelLit[2]) huntAt(3);
}

void GetLifeGridUIController::onHunting04Click(TEvent*) {
    if (screenOf(m_mediator)->levelLit[3]) huntAt(4);
}

void GetLifeGridUIController::onHunting05Click(TEvent*) {
    // Three outcomes follow. If v is 6, a level 4 player without the level lit gets the VIP
    // dialog, anyone with it lit hunts at once, and a level 6 player without it lit is offered the
    // unlock for diamonds. When no row opens the level, v is 0 and the VIP dialog is never chosen.
    const int v = vipForLastLevel();
    const bool lit = screenOf(m_mediator)->levelLit[kLastLevel - 1];
    if (static_cast<int>(me()->getVipLevel()) < v && !lit) {
        openLevel5Dialog(v);
        return;
    }
    if (lit) {
        huntAt(kLastLevel);
        return;
    }
    CommonTipsWindowMediator* d = dynamic_cast<CommonTipsWindowMediator*>(openOn(kDialog, getTarget()));
    if (d == nullptr) return;
    const std::string offer = tableText(120) + "5" + tableText(36) + tableText(121);
    const std::string price = tableText(43) + std::to_string(GetLifeGridUIMediator::unlockPrice(kLastLevel));
    // The two handles are passed by address, which works because they are members and outlive this
    // call.
    d->bindData9(offer.c_str(), price.c_str(), "", &m_unlock5, &m_cancel);
    cocos2d::Node* label3 = d->getView() ? d->getView()->getRegisterNodeByName("label3") : nullptr;
    if (auto* l = dynamic_cast<cocos2d::Label*>(label3)) l->setColor(cocos2d::Color3B(255, 0, 0));
    // The hint is a new label beside label3, not a child of it, so it needs that label's parent.
    // It hangs from its bottom centre, 15 below label3's position.
    if (label3 && label3->getParent()) {
        cocos2d::Label* hint = cocos2d::Label::createWithSystemFont(tableText(645), "DroidSansFallback.ttf", 26);
        // Longer text wraps at a width of 500 instead of running out of the dialog.
        hint->setMaxLineWidth(500);
        hint->setAlignment(cocos2d::TextHAlignment::CENTER);
        hint->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
        hint->setColor(cocos2d::Color3B(25, 255, 0));
        hint->setPosition(label3->getPosition() - cocos2d::Vec2(0, 15));
        label3->getParent()->addChild(hint);
    }
}

void GetLifeGridUIController::openLevel5Dialog(int vip) {
    CommonTipsWindowMediator* d = dynamic_cast<CommonTipsWindowMediator*>(openOn(kDialog, getTarget()));
    if (d == nullptr) return;
    const std::string v = std::to_string(vip);
    const std::string t1 = formatTableText(tableText(296).c_str(), "5");
    const std::string t2 = formatTableText(tableText(297).c_str(), v);
    const std::string t3 = formatTableText(tableText(298).c_str(), v);
    // Remembered for onGotoVIPinFo, whose event brings no level along.
    neededVipLevel = vip;
    d->bindData9(t1.c_str(), t2.c_str(), t3.c_str(), &m_vipInfo, &m_cancel);
}

void GetLifeGridUIController::onGotoVIPinFo(TEvent*) {
    // The dialog is hidden before the VIP screens open, so that it does not stay up with them.
    hideDialog();
    if (auto* vip = dynamic_cast<VIPUIMediator*>(openOn(kVip, getTarget()))) {
        vip->setViewType(0);
        vip->setVisible(true);
    }
    // Shows the level that openLevel5Dialog stored; it is 0 until that dialog has been opened.
    if (auto* info = dynamic_cast<VIPInfoMediator*>(openOn(kVipInfo, getTarget()))) info->updateInfo(neededVipLevel);
}

void GetLifeGridUIController::onCancelClick(TEvent*) { hideDialog(); }

void GetLifeGridUIController::unlock(int level) {
    // Does nothing when no dialog exists, so the unlock buttons on the screen and those in a
    // dialog can share this path.
    hideDialog();
    // Having exactly the price is enough. On a shortage the recharge prompt opens and no request
    // is sent.
    if (me()->getDiamond() < static_cast<uint32_t>(GetLifeGridUIMediator::unlockPrice(level))) {
        DiamondRechargeMediator::showShortage(tableText(kDiamondText).c_str(), static_cast<cocos2d::Node*>(getTarget()));
        return;
    }
    MinggeLockBuyRequest request;
    request.set_level(static_cast<uint32_t>(level));
    // onUnlockAnswer releases this again when the answer arrives.
    m_unlockOut.send(kUnlock, request);
}

void GetLifeGridUIController::onUnLockLevel3(TEvent*) { unlock(3); }
void GetLifeGridUIController::onUnLockLevel4(TEvent*) { unlock(4); }
void GetLifeGridUIController::onUnLockLevel5(TEvent*) { unlock(5); }

void GetLifeGridUIController::onAHuntingButton(TEvent*) {
    const tagVIPSet* row = vipRow(me()->getMyselfVipLevel());
    // The right to hunt automatically comes from the player's VIP row; a level without a row is
    // treated as having no right.
    if (row == nullptr || row->autoHunt == 0) {
        ResetManager::getInstance()->initVipTips(kVipHunt, getTarget());
        return;
    }
    if (fieldFull()) {
        notice(kFieldFullText);
        return;
    }
    const int level = screenOf(m_mediator)->currentLevel;
    const int price = GetLifeGridUIMediator::huntPrice(level);
    // The sign is tested first, because a negative price turned unsigned would be huge. The
    // leading 1 in the request marks the automatic hunt, where single hunts send 0.
    if (price >= 0 && me()->getGold() >= static_cast<uint32_t>(price))
        screenOf(m_mediator)->lieMingRequst(1, 0, level);
    else
        openGoldPrompt();
}

void GetLifeGridUIController::onPicUpButton(TEvent*) {
    const tagVIPSet* row = vipRow(me()->getMyselfVipLevel());
    if (row == nullptr || row->autoPickUp == 0) {
        ResetManager::getInstance()->initVipTips(kVipPickUp, getTarget());
        return;
    }
    // A full bag is reported before an empty field, so a player with both sees the bag notice.
    if (bagFull()) {
        notice(kBagFullText);
        return;
    }
    if (bag()->getHuntedMingges().empty()) {
        notice(kNothingToPickText);
        return;
    }
    // What the bag has no room for is sold with the junk.
    screenOf(m_mediator)->requestPickUp(GetLifeGridUIMediator::kWholeField);
    // The sale has to come second: sent first, it would ask for the whole field before anything
    // had been picked up.
    screenOf(m_mediator)->requestSale(GetLifeGridUIMediator::kWholeField);
}

void GetLifeGridUIController::onSellButton(TEvent*) {
    const tagVIPSet* row = vipRow(me()->getMyselfVipLevel());
    if (row == nullptr || row->autoSell == 0) {
        ResetManager::getInstance()->initVipTips(kVipSell, getTarget());
        return;
    }
    // Unlike picking up, selling needs no room in the bag, so an empty field is the one thing left
    // to check.
    if (bag()->getHuntedMingges().empty()) {
        notice(kNothingToSellText);
        return;
    }
    screenOf(m_mediator)->requestSale(GetLifeGridUIMediator::kWholeField);
}

void GetLifeGridUIController::onEquipButton(TEvent*) {
    if (auto* grid = dynamic_cast<LifeGridUIMediator*>(openOn(kLifeGrid, getTarget()))) grid->setVisiable(true);
    // The hunting screen is hidden, not released, so this controller goes on receiving answers
    // behind the grid.
    screenOf(m_mediator)->setVisible(false);
}

void GetLifeGridUIController::onMingGeClick(TEvent* event) {
    // Does the same as the equip button and then also clears the guide overlay.
    onEquipButton(event);
    screenOf(m_mediator)->clearGuideLayerrAndSendMsg();
}

void GetLifeGridUIController::onCloseButtonClick(TEvent*) {
    // Closing hides the screen and keeps it, so its state is still there when it is shown again.
    screenOf(m_mediator)->setVisible(false);
    GameMusicTool::playEventByEnum(kSoundClose);
}

void GetLifeGridUIController::onPlus02Click(TEvent*) {
    hideDialog();
    // Opened before the message is sent, so that the purchase screen exists by then.
    openOn(kHuntPurchase, getTarget());
    TMessage::getInstance()->sendMsg(kMsgHuntPurchase, nullptr);
}

void GetLifeGridUIController::onPlus01Click(TEvent*) {
    VIPUIMediator::openRecharge(town()->getMediator(kVip, true), getTarget());
}

void GetLifeGridUIController::onQuesClick(TEvent*) {
    CommonHelpMediator::openHelp(kHelpHunting, static_cast<cocos2d::Node*>(getTarget()));
}

void GetLifeGridUIController::onTouchDown(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    // The slots are asked in order and the first that takes the point ends the search, so one
    // touch reaches one slot at most. The first flag is false for a press and true for a release.
    for (Slot* slot : screenOf(m_mediator)->getFieldSlots())
        if (slot->m_mediator->isinTheSlot(at, false, false)) break;
}

void GetLifeGridUIController::onTouchEnd(TEvent* event) {
    GetLifeGridUIMediator* screen = screenOf(m_mediator);
    const cocos2d::Vec2 at = touchPointOf(event);
    // The close button is tested before the slots, so it wins where they overlap. The release
    // alone decides; where the press began does not matter.
    if (cocos2d::Node* close = screen->node("close"); close && worldBox(close).containsPoint(at)) {
        onCloseButtonClick(event);
        return;
    }
    for (Slot* slot : screen->getFieldSlots())
        if (slot->m_mediator->isinTheSlot(at, true, false)) break;
}

void GetLifeGridUIController::onPlayEnd(TEvent*) { screenOf(m_mediator)->onOpeningEnded(); }

void GetLifeGridUIController::onHuntAnswer(TEvent* event) {
    if (const auto* a = answerOf<LieMingAnswer>(event))
        screenOf(m_mediator)->onHuntAnswer(static_cast<int>(a->result()), static_cast<int>(a->level()));
}

void GetLifeGridUIController::onPickUpAnswer(TEvent* event) {
    const auto* a = answerOf<MinggeAnswer>(event);
    if (a == nullptr) return;
    // Each entry is position, id and level in that order, and the mediator has to read them the
    // same way.
    std::vector<std::array<int, 3>> stones;
    for (const MinggeData& d : a->data())
        stones.push_back({static_cast<int>(d.pos()), static_cast<int>(d.id()), static_cast<int>(d.lv())});
    screenOf(m_mediator)->onPickUpAnswer(static_cast<int>(a->result()), stones);
}

void GetLifeGridUIController::onSellAnswer(TEvent* event) {
    const auto* a = answerOf<MinggeSellAnswer>(event);
    if (a == nullptr) return;
    // The position alone identifies a sold stone, so id and level are not passed on.
    std::vector<int> positions;
    for (const MinggeData& d : a->data()) positions.push_back(static_cast<int>(d.pos()));
    screenOf(m_mediator)->onSellAnswer(static_cast<int>(a->result()), static_cast<int>(a->gold()), positions);
}

void GetLifeGridUIController::onLevelAnswer(TEvent* event) {
    if (const auto* a = answerOf<LieMingLevelAnswer>(event))
        screenOf(m_mediator)->onLevelAnswer(static_cast<int>(a->result()), static_cast<int>(a->level()));
}

void GetLifeGridUIController::onUnlockAnswer(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    if (a == nullptr) return;
    // Released before the result is looked at, so a refused unlock does not block the next one.
    m_unlockOut.release();
    screenOf(m_mediator)->onUnlockAnswer(static_cast<int>(a->result()));
}

// This handler and the two after it take nothing from the event; the message just tells the
// mediator to act.
void GetLifeGridUIController::onBagAnswer(TEvent*) { screenOf(m_mediator)->onBagAnswer(); }
void GetLifeGridUIController::onPlayerChanged(TEvent*) { screenOf(m_mediator)->resetMyselInfo(); }
void GetLifeGridUIController::onStopGuide(TEvent*) { screenOf(m_mediator)->forgetGuideOverlays(); }

}  // namespace fightNS
