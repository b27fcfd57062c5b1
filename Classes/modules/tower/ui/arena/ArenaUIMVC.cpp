/*
 * Runs the main arena screen: the player's place, the opponents to choose from, the tries left
 * with their cooldown, and the ways to the history, store, ranking and rules. Showing it sends two
 * requests whose answers arrive separately: one fills the opponents through initData, the other
 * sets the state of the tries through initRestTimes. That state decides whether the one exchange
 * button renews the opponents, ends the cooldown or buys tries, and a frame tick counts the
 * cooldown down between answers. A challenge sets the player's scene id before it is sent, so each
 * way it can fail must put the old id back. The model guards the requests that spend something
 * with locks and hands the results to the controller.
 */
#include "modules/tower/ui/arena/ArenaUIMVC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ActivDataInfo.pb.h"
#include "ArenaRules.h"
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "CompetitiveNumberListAnswer.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "ServerTextFormat.h"
#include "UserInfo.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/common/CloseBox.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/ResetManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/IconManager.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/arena/ArenaHistoryMVC.h"
#include "modules/tower/ui/arena/ArenaRuleMVC.h"
#include "modules/tower/ui/rankUI/RankMVC.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace fightNS {
namespace {

constexpr int kMsgHistory = 339, kMsgStore = 340, kMsgRank = 330, kMsgShowPlayer = 355, kMsgPurse = 900, kMsgRedPoint = 911;
constexpr int kRequestTries = 64, kAnswerTries = 65, kRequestReset = 66, kAnswerReset = 67;
constexpr int kRequestList = 220, kAnswerList = 221, kRequestChallenge = 222, kAnswerChallenge = 223;
constexpr int kRequestBuy = 226, kAnswerBuy = 227, kRequestCity = 78;
// Marks the arena in the requests for tries and reset, and picks its answers out of those that
// other activities receive under the same message number.
constexpr uint32_t kArenaFlag = 4;
constexpr int kArenaMapType = 4, kMaxArenaMaps = 10, kFreeTries = 5, kTriesPerPurchase = 5;
constexpr int kResetCostRow = 43, kVipArenaTips = 4, kRankedUpTo = 5000;
// These text ids also serve as the cases of showWarningDialog, so two of them must not share a
// number.
constexpr int kTextShortage = 19, kTextLeft = 42, kTextNextPrice = 43, kTextCooling = 51, kTextReset = 132;
constexpr int kTextNoTries = 135, kTextBuy = 136, kTextBattleShortage = 183, kTextBestPlace = 372, kTextNoPurchase = 126;
constexpr unsigned kDialogTown = 42, kDialogBattle = 10, kHistoryTown = 57, kHistoryBattle = 31, kStoreTown = 58,
                   kStoreBattle = 32, kRuleTown = 59, kRuleBattle = 33, kVipTown = 43, kVipBattle = 20, kPlayerTown = 97,
                   kPlayerBattle = 35;
constexpr int kPlayerZ = 25, kLeaderboardKind = 1, kHistoryRedPoint = 2;
constexpr int kCloseSound = 7, kRankSound = 25;
// The touch area of a figure spans 65 to each side of its holder and 250 upwards.
constexpr float kFigureHalfWidth = 65, kFigureHeight = 250;
constexpr CloseBox kCloseBox;
constexpr size_t kBestPlaceCapacity = 255;
constexpr const char* kWordSheet = "ui/allplist/ArenaWord.plist";
constexpr const char* kCaptionChange = "TextChange.png";
constexpr const char* kCaptionReset = "TextReset.png";
constexpr const char* kCaptionBuy = "TextBuaOne.png";
// Two groups of nodes that showPrice switches as wholes.
const char* const kPriceNodes[] = {"resetDiamond", "diamondBg", "diamondPic"};
const char* const kCountdownNodes[] = {"labelTxt", "RestTime"};

bool inCity() { return GameServerData::getInstance()->inTown; }
GameConfigData* tables() { return GameConfigData::getInstance(); }

// The cast is unchecked: each handler must name the type that belongs to the message number it
// listens to. Null comes back for a null event or one without data.
template <class T>
const T* answerOf(TEvent* event) {
    return event != nullptr ? static_cast<const T*>(event->data) : nullptr;
}

// The holder's position is the bottom middle of the area. With a holder at (300, 100), a touch at
// (360, 340) is 60 aside and 240 up and hits; one at (300, 90) lies below it and misses.
bool onFigure(cocos2d::Node* holder, const cocos2d::Vec2& at) {
    if (holder == nullptr) return false;
    const cocos2d::Vec2 o = worldPositionOf(holder);
    const float dy = at.y - o.y;
    return std::fabs(at.x - o.x) <= kFigureHalfWidth && dy >= 0 && dy <= kFigureHeight;
}

std::string numbered(const char* name, int i) { return std::string(name) + std::to_string(i); }

// Null when the table has no row for the player's VIP level; callers then count no purchases and
// no cooldown waiver.
const tagVIPSet* vipRow() { return tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel())); }

// The ordinal counts from 1, so 1 is the price of the first purchase. A missing row gives 0.
int purchasePrice(int ordinal) {
    const tagVIPResetSet* row = tables()->m_VIPResetSet.getDataById(ordinal);
    return row != nullptr ? row->arenaBuyPrice : 0;
}

CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, create));
}

}  // namespace

// One purchase and seven used tries give 1 * 5 + 5 - 7 = 3. Both counts become int before the
// subtraction, so more used than granted gives a negative number and not a huge unsigned one.
int arenaTriesLeft(uint32_t purchases, uint32_t used) {
    return static_cast<int>(purchases) * kTriesPerPurchase + kFreeTries - static_cast<int>(used);
}

// Fractions are cut off and minutes do not roll over into hours: 125.9 gives "02:05" and 3725
// gives "62:05".
std::string arenaCooldownText(float seconds) {
    const int s = static_cast<int>(seconds);
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

// Takes the first ten arena maps in the order mapsOfType returns them; empty when the table has
// none.
std::vector<int> arenaMapIds() {
    std::vector<int> ids;
    for (const tagMapSet* map : mapsOfType(tables()->m_MapSet, kArenaMapType)) {
        if (static_cast<int>(ids.size()) >= kMaxArenaMaps) break;
        ids.push_back(map->id);
    }
    return ids;
}

// ---------------------------------------------------------------- the screen

ArenaUIMediator::ArenaUIMediator() : LayoutMediator(Leave::Purge) {}

void ArenaUIMediator::initContorler() { m_controller = new ArenaUIController(); }

// The screen starts hidden and deaf to touches until the show message reaches the controller.
void ArenaUIMediator::inited() {
    loadLayout("ui/Arena/ArenaInterface.ccbi", "ArenaUI");
    if (!inCity()) setShown(node("addDiamondBtn"), false);
    m_view->setVisible(false);
    m_view->setTouchEnabled(false);
}

void ArenaUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    if (visible) {
        // Showing plays no opening effect, so the first child is put to full size here, whatever
        // scale it was left with.
        if (!m_view->getChildren().empty()) m_view->getChildren().front()->setScale(1.0f);
        m_view->setVisible(true);
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
}

// Tells the player of a best place. The value of highest only decides whether the dialog appears;
// the text carries rank.
void ArenaUIMediator::setHighestRankNotify(int highest, int rank) {
    if (highest < 1) return;
    auto* box = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, true));
    if (box == nullptr) return;
    if (box->getTarget() == nullptr) box->registerTarget(getTarget());
    const std::string text = fillPattern(tableText(kTextBestPlace), {std::to_string(rank)}, kBestPlaceCapacity);
    box->bindData2(text.c_str(), &m_certain);
}

// Hides the dialog and keeps it, unlike the controller's onCancelClick, which releases it.
void ArenaUIMediator::onCertainClick(TEvent*) {
    if (CommonTipsWindowMediator* box = dialog(false)) box->setVisible(false);
}

// ---------------------------------------------------------------- the controller

ArenaUIController::~ArenaUIController() {
    // Both handles are members and must leave the hub before they die.
    TMessage::getInstance()->removeMsg(ArenaUIMediator::kShow, m_show);
    TMessage::getInstance()->removeMsg(kMsgPurse, m_purse);
    if (m_tick != nullptr) {
        // The callback holds this controller's pointer, so it is cleared before the call is given
        // back; no later frame can then run it.
        m_tick->callBack = nullptr;
        EnterFrameManager::releaseCall(m_tick);
        m_tick = nullptr;
    }
    for (InterfaceFigure& f : m_figures) f.free();
    m_roleNodes.clear();
}

void ArenaUIController::initModle() { m_modle = new ArenaUIModel(); }

ArenaUIMediator* ArenaUIController::screen() const { return static_cast<ArenaUIMediator*>(m_mediator); }

ArenaUIModel* ArenaUIController::model() const { return static_cast<ArenaUIModel*>(m_modle); }

// True only while the countdown runs; a paused tick still exists and is kept for the next start.
bool ArenaUIController::isTicking() const { return m_tick != nullptr && !m_tick->m_isPause; }

void ArenaUIController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_events.on(view, "onChallenge1Click", this, &ArenaUIController::onChallenge1Click);
    m_events.on(view, "onChallenge2Click", this, &ArenaUIController::onChallenge2Click);
    m_events.on(view, "onChallenge3Click", this, &ArenaUIController::onChallenge3Click);
    m_events.on(view, "onExchange1Click", this, &ArenaUIController::onExchange1Click);
    m_events.on(view, "onExchangeClick", this, &ArenaUIController::onArenaStoreClick);
    m_events.on(view, "onPlus01Click", this, &ArenaUIController::onPlus01Click);
    m_events.on(view, "onFightClick", this, &ArenaUIController::onFightHistoryClick);
    m_events.on(view, "onRankClick", this, &ArenaUIController::onRankClick);
    m_events.on(view, "onRuleClick", this, &ArenaUIController::onRuleClick);
    m_events.on(view, kGUITouchBegan, this, &ArenaUIController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &ArenaUIController::onTouchEnd);
    TMessage::getInstance()->listenMsg(ArenaUIMediator::kShow, m_show);
    TMessage::getInstance()->listenMsg(kMsgPurse, m_purse);
    // The cooldown length comes from the first arena map and applies whichever map a challenge
    // later draws. Without an arena map it is 0.
    const std::vector<const tagMapSet*> arenas = mapsOfType(tables()->m_MapSet, kArenaMapType);
    m_coolDownSeconds = arenas.empty() ? 0 : arenas.front()->arenaCooldown;
    m_resetCost = formulaWhole(kResetCostRow);
    // Until the server has answered, no cooldown counts as running and a challenge may be sent.
    m_coolDownOver = true;
    m_challengeArmed = true;
    m_opponentCount = 0;
    m_arenaSceneId = static_cast<int>(me()->getSceneId());
    // Created once and then only started and paused: initRestTimes starts it when a cooldown is
    // running.
    m_tick = EnterFrameManager::createCall();
    m_tick->callBack = [this](float dt) { playOpeningAnimation(dt); };
    // Loads the word pictures by which setCaption later finds its frames by name; without the
    // sheet loaded here they might not be in the cache.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kWordSheet);
}

// The purse, level and portrait come from local data at once; the opponents and tries follow when
// the answers to onArenaInfoCall arrive.
void ArenaUIController::onShow(TEvent*) {
    screen()->setVisible(true);
    setShown(screen()->node("recordRedPoint"), me()->getArenaRecordNotify());
    resetPlayerInfo();
    if (model() != nullptr) model()->onArenaInfoCall();
    m_touchIndex = 0;
}

void ArenaUIController::freeOpponents() {
    // m_opponentCount is the size the server sent and may exceed the figures there are, hence the
    // limit.
    const int shown = std::min(m_opponentCount, kOpponents);
    for (int i = 0; i < shown; ++i) {
        m_figures[static_cast<size_t>(i)].free();  // while it still hangs where it was put
        if (cocos2d::Node* holder = screen()->node(numbered("roleNode", i + 1).c_str())) holder->removeAllChildren();
    }
    m_roleNodes.clear();
}

// Replaces the opponents and the player's place with those of the answer.
void ArenaUIController::initData(const CompetitiveNumberListAnswer& answer) {
    ArenaUIMediator* s = screen();
    GUILayer* view = s->getView();
    // Must come before m_opponentCount is overwritten, because it frees as many figures as the old
    // answer counted.
    freeOpponents();
    const uint32_t place = storedArenaPlace(answer.rank());
    // Stored in the player's data, where the rules screen reads it to find the reward band. A
    // place of 0 shows the "not" node in place of a number.
    me()->setRankNum(static_cast<int>(place));
    setShown(s->node("not"), place == 0);
    setShown(s->node("ranking"), place != 0);
    if (place != 0) setLabelText(labelNamed(view, "ranking"), std::to_string(place));
    // Without a best place the two nodes are left as they are.
    if (answer.highest() >= 1) {
        setShown(s->node("highestLabel"), true);
        setShown(s->node("highest"), true);
        setLabelText(labelNamed(view, "highest"), std::to_string(answer.highest()));
    }
    m_opponentCount = answer.playerinfo_size();
    GameDebugger::sendLog("cocos2d-x debug info", 0, "initData player size = %d", m_opponentCount);
    const std::vector<ArenaOpponent> opponents = arenaOpponents(answer);
    // Slots the new answer does not fill hold 0 and not the id of an earlier opponent.
    m_opponentIds.fill(0);
    // Bounded by both the list and the figures on the screen; k counts from 0 and the node names
    // from 1.
    for (size_t k = 0; k < opponents.size() && k < static_cast<size_t>(kOpponents); ++k) {
        const int i = static_cast<int>(k) + 1;
        const UserInfo& who = *opponents[k].info;
        m_opponentIds[k] = who.playerid();
        setLabelText(labelNamed(view, numbered("figure_name", i).c_str()), who.name());
        setLabelText(labelNamed(view, numbered("lv", i).c_str()), "Lv " + std::to_string(who.level()));
        setLabelText(labelNamed(view, numbered("figure_fighting", i).c_str()), std::to_string(who.score()));
        setLabelText(labelNamed(view, numbered("figure_ranking", i).c_str()), std::to_string(opponents[k].place));
        cocos2d::Node* holder = s->node(numbered("roleNode", i).c_str());
        if (holder == nullptr) continue;
        InterfaceFigure::Look look;
        look.faceRight = false;
        m_figures[k].show(holder, static_cast<int>(who.avataid()), 0, look);
        // Only holders that carry a figure are listed here, and the touch tests walk this list.
        m_roleNodes.push_back(holder);
    }
    resetPlayerInfo();
}

// Three combinations are used: price alone when tries must be bought, price with countdown during
// a cooldown, and neither when the opponents can be changed freely.
void ArenaUIController::showPrice(bool price, bool countdown) {
    for (const char* name : kPriceNodes) setShown(screen()->node(name), price);
    for (const char* name : kCountdownNodes) setShown(screen()->node(name), countdown);
}

void ArenaUIController::setCaption(const char* frame) { setFrameIfAny(screen()->node("btnPic"), frame); }

// Sorts the server's figures into one of three states: no tries left, free to play, or cooling
// down. Each sets m_coolDownOver, the visible nodes and the button caption together, so that
// onExchange1Click does what the button says.
void ArenaUIController::initRestTimes(const ActivDataInfo& tries) {
    GUILayer* view = screen()->getView();
    m_restTimes = arenaTriesLeft(tries.reset_count(), tries.activ_count());
    // The end is the server's moment plus the configured length, added in 64 bits.
    m_coolDownEnd = static_cast<int64_t>(tries.cooling_time()) + m_coolDownSeconds;
    const tagVIPSet* vip = vipRow();
    // Purchases still allowed today: a VIP level that grants 3 with 1 already made leaves 2.
    m_buyTimesLeft = (vip != nullptr ? vip->arenaBuyTimes : 0) - static_cast<int>(tries.reset_count());
    setLabelText(labelNamed(view, "today_rest_times"), std::to_string(m_restTimes));
    const auto now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    if (m_restTimes <= 0) {
        // With no tries left the cooldown is of no interest, and the price on show is that of the
        // next purchase: after 2 purchases it is number 3.
        m_coolDownOver = true;
        setLabelText(labelNamed(view, "resetDiamond"), std::to_string(purchasePrice(static_cast<int>(tries.reset_count()) + 1)));
        showPrice(true, false);
        setCaption(kCaptionBuy);
        // A running tick would go on to hide the purchase price just shown.
        if (m_tick != nullptr) m_tick->pause();
    } else if (m_coolDownEnd <= now || m_restTimes == kFreeTries || (vip != nullptr && vip->noArenaCooldown > 0)) {
        // No waiting when the end has passed, when exactly five tries are left, or when the VIP
        // level waives it. Five may also follow a purchase: one bought and five used give 5 + 5 -
        // 5. A tick still running finds the flag set and pauses itself at its next call.
        m_coolDownOver = true;
        showPrice(false, false);
        setCaption(kCaptionChange);
    } else {
        // A cooldown from 1000 with a length of 600 ends at 1600; at 1200 this leaves 400 seconds,
        // shown as "06:40".
        m_coolDownLeft = static_cast<float>(m_coolDownEnd - now);
        m_coolDownOver = false;
        setLabelText(labelNamed(view, "resetDiamond"), std::to_string(m_resetCost));
        setLabelText(labelNamed(view, "RestTime"), arenaCooldownText(m_coolDownLeft));
        showPrice(true, true);
        setCaption(kCaptionReset);
        if (m_tick != nullptr) m_tick->start();
    }
    resetPlayerInfo();
}

// Called by the tick with the time since the last frame. It counts down locally and asks the
// server nothing; once the time is up or the flag is set from elsewhere, it repaints the button
// one last time and pauses itself.
void ArenaUIController::playOpeningAnimation(float dt) {
    m_coolDownLeft -= dt;
    if (m_coolDownLeft <= 0) m_coolDownOver = true;
    if (!m_coolDownOver && m_restTimes != 0) {
        showPrice(true, true);
        setLabelText(labelNamed(screen()->getView(), "RestTime"), arenaCooldownText(m_coolDownLeft));
        return;
    }
    showPrice(false, false);
    setCaption(m_restTimes == 0 ? kCaptionBuy : kCaptionChange);
    if (m_tick != nullptr) m_tick->pause();
}

// One button with three meanings, chosen by the same state that initRestTimes painted: ask for new
// opponents, offer to end the cooldown, or offer more tries.
void ArenaUIController::onExchange1Click(TEvent*) {
    const auto diamonds = static_cast<int>(me()->getDiamond());
    if (m_restTimes > 0 && m_coolDownOver) {
        if (model() != nullptr) model()->onArenaInfoCall();
    } else if (m_restTimes > 0) {
        // The diamonds are compared here, before the reset question is asked; onResetCertainClick
        // does not compare them again.
        showWarningDialog(diamonds < m_resetCost ? kTextShortage : kTextReset);
    } else {
        showWarningDialog(m_buyTimesLeft > 0 ? kTextBuy : kTextNoPurchase);
    }
}

// Derives the number of the next purchase from those left: 3 allowed with 2 left gives 3 - 2 + 1,
// the second purchase.
int ArenaUIController::nextPurchasePrice() const {
    const tagVIPSet* vip = vipRow();
    return purchasePrice((vip != nullptr ? vip->arenaBuyTimes : 0) - m_buyTimesLeft + 1);
}

// Chooses the form of a message by its text id. Plain notices become an animated text, shortages
// and used-up purchases go to their own windows, and the reset and buy questions share the common
// dialog.
void ArenaUIController::showWarningDialog(int text) {
    cocos2d::Node* target = static_cast<cocos2d::Node*>(screen()->getTarget());
    if (text == kTextNoTries || text == kTextCooling) {
        CommonTipsManage::getInstance()->playAnimTipsText(text);
        return;
    }
    if (text == kTextShortage) {
        // The recharge window opens only in town; a battle gets an animated text with wording of
        // its own.
        if (inCity())
            DiamondRechargeMediator::showShortage(tableText(kTextShortage).c_str(), target);
        else
            CommonTipsManage::getInstance()->playAnimTipsText(kTextBattleShortage);
        return;
    }
    if (text == kTextNoPurchase) {
        ResetManager::getInstance()->initVipTips(kVipArenaTips, target);
        return;
    }
    // Only questions that need a confirmation come this far, so the notices above never create a
    // dialog.
    CommonTipsWindowMediator* box = dialog(true);
    if (box == nullptr) return;
    if (box->getTarget() == nullptr) box->registerTarget(target);
    if (text == kTextReset) {
        const std::string desc = tableText(kTextReset);
        // The two callback names must match the buttons in that layout file.
        box->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", desc.c_str(), nullptr, nullptr, "onCertainClick",
                      &m_resetCertain, "onCancelClick", &m_cancel);
    } else if (text == kTextBuy) {
        const std::string title = tableText(kTextBuy);
        const std::string left = tableText(kTextLeft) + " " + std::to_string(m_buyTimesLeft);
        const std::string price = tableText(kTextNextPrice) + " " + std::to_string(nextPurchasePrice());
        box->bindData9(title.c_str(), left.c_str(), price.c_str(), &m_buyCertain, &m_cancel);
    }
}

void ArenaUIController::onCancelClick(TEvent*) {
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
}

// Hides the dialog and sends the request; the cooldown ends only when the answer reaches
// onArenaReset.
void ArenaUIController::onResetCertainClick(TEvent*) {
    if (CommonTipsWindowMediator* box = dialog(false)) box->setVisible(false);
    if (model() != nullptr) model()->onArenaResetCall();
}

// Sets the flag alone and leaves button and price to the tick, which is running during a cooldown:
// its next call sees the flag, hides price and countdown and pauses.
void ArenaUIController::onArenaReset() {
    m_coolDownOver = true;
    resetPlayerInfo();
}

void ArenaUIController::onBuyTimesClick(TEvent*) {
    // Released before the checks, because a failed one opens a message of its own.
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
    const int price = nextPurchasePrice();
    // Diamonds are checked before the purchases left, so a player short of both sees the shortage.
    if (me()->getDiamond() < static_cast<uint32_t>(price))
        showWarningDialog(kTextShortage);
    else if (m_buyTimesLeft <= 0)
        showWarningDialog(kTextNoPurchase);
    else if (model() != nullptr)
        model()->onBuyTimesCall();
}

// Applies a successful purchase locally, without asking for the tries again. Purchases are offered
// when no tries are left, so the new number is simply one purchase's worth.
void ArenaUIController::initResetData() {
    m_restTimes = kTriesPerPurchase;
    setLabelText(labelNamed(screen()->getView(), "today_rest_times"), std::to_string(m_restTimes));
    setCaption(kCaptionChange);
    // Keeps nextPurchasePrice in step: with 3 allowed, going from 3 left to 2 moves the price from
    // the first purchase to the second.
    --m_buyTimesLeft;
    showPrice(false, false);
    resetPlayerInfo();
}

// Starts a fight if tries, cooldown and the armed flag allow it. The flag drops once a request is
// prepared, so further taps do nothing until an answer, a refusal or a loss raises it again.
void ArenaUIController::challengePlayer(uint64_t playerId) {
    if (m_restTimes < 1) {
        showWarningDialog(kTextNoTries);
        return;
    }
    if (!m_coolDownOver) {
        showWarningDialog(kTextCooling);
        return;
    }
    if (!m_challengeArmed) return;
    const std::vector<int> maps = arenaMapIds();
    // Tested before the flag drops, so an empty table does not leave the player unable to
    // challenge.
    if (maps.empty()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "no arena map: no challenge");
        return;
    }
    m_challengeArmed = false;
    // Kept so that a refused or lost challenge can put the player's scene back.
    m_sceneBeforeChallenge = static_cast<int>(me()->getSceneId());
    // The remainder keeps the index within the list; with 3 maps it is 0, 1 or 2. An empty list
    // was ruled out above, which also avoids a division by zero.
    m_arenaSceneId = maps[static_cast<size_t>(std::rand()) % maps.size()];
    me()->setSceneId(static_cast<uint32_t>(m_arenaSceneId));
    // A request that did not go out gets no answer, so its changes are undone right here.
    if (model() == nullptr || !model()->onChallengeCall(playerId, m_arenaSceneId)) onChallengeLost();
}

// Undoes a challenge that will get no answer, either because it was not sent or because the lock
// reported it lost.
void ArenaUIController::onChallengeLost() {
    m_challengeArmed = true;
    me()->setSceneId(static_cast<uint32_t>(m_sceneBeforeChallenge));
}

// On success the new scene id stays, since the battle about to start uses the drawn arena. On an
// error the old id returns and the screen stays open.
void ArenaUIController::onChallengeAnswer(uint32_t result) {
    m_challengeArmed = true;
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        me()->setSceneId(static_cast<uint32_t>(m_sceneBeforeChallenge));
        return;
    }
    // From the town the scene changes to battle; a player already in the battle scene restarts the
    // battle there.
    if (inCity())
        TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
    else
        BattleManager::getInstance()->restartBattle();
}

// Repaints purse, level, fighting power and portrait from the player's data. It listens to the
// purse message and is also called directly, and it does not read the event.
void ArenaUIController::resetPlayerInfo(TEvent*) {
    GUILayer* view = screen()->getView();
    PlayerMyself* self = me();
    char number[24];
    setLabelText(labelNamed(view, "diamondNum"), convert(number, static_cast<int>(self->getDiamond())));
    setLabelText(labelNamed(view, "goldNum"), convert(number, static_cast<int>(self->getArenaGold())));
    setLabelText(labelNamed(view, "level"), std::to_string(self->getLevel()));
    setLabelText(labelNamed(view, "fighting"), std::to_string(self->getFightingCapacity()));
    if (auto* head = dynamic_cast<cocos2d::Sprite*>(screen()->node("rolePic"))) {
        head->setSpriteFrame(IconManager::getInstance()->getHeadIconSpriteFrameByJob(static_cast<int>(self->getJob())));
        head->setVisible(true);
    }
}

void ArenaUIController::onFightHistoryClick(TEvent*) {
    // Opening the history counts as having seen it, so the stored notice and its red point go at
    // once.
    me()->setArenaRecordNotify(false);
    setShown(screen()->node("recordRedPoint"), false);
    CMediator* history = getSceneMediator(kHistoryTown, kHistoryBattle, false);
    if (history == nullptr) {
        history = getSceneMediator(kHistoryTown, kHistoryBattle, true);
        if (history == nullptr) return;
        // Only when the history is newly created in town and its red point type does not test as
        // set.
        if (inCity() && !me()->checkRedPointType(kHistoryRedPoint)) {
            int bit = kHistoryRedPoint;
            // Sends the address of a local, so a listener may read it only during the call.
            TMessage::getInstance()->sendMsg(kMsgRedPoint, &bit);
        }
        history->registerTarget(screen()->getTarget());
    } else if (auto* shown = dynamic_cast<ArenaHistoryMediator*>(history)) {
        shown->setVisible(true);
    }
    // Sent for a new and an existing history alike, after the screen exists and can hear it.
    TMessage::getInstance()->sendMsg(kMsgHistory);
}

void ArenaUIController::onArenaStoreClick(TEvent*) {
    // The store must exist before the message goes out, since its controller starts listening when
    // it is set up.
    CMediator* store = getSceneMediator(kStoreTown, kStoreBattle, true);
    if (store == nullptr) return;
    store->registerTarget(screen()->getTarget());
    TMessage::getInstance()->sendMsg(kMsgStore);
}

void ArenaUIController::onPlus01Click(TEvent*) {
    VIPUIMediator::openRecharge(getSceneMediator(kVipTown, kVipBattle, true), screen()->getTarget());
}

void ArenaUIController::onRankClick(TEvent*) {
    GameMusicTool::playEventByEnum(kRankSound);
    CMediator* board = getSceneMediator(RankMediator::kTownScreen, RankMediator::kBattleScreen, true);
    if (board == nullptr) return;
    board->registerTarget(screen()->getTarget());
    // The kind of ranking travels as a pointer to this local and is valid only during the send.
    int kind = kLeaderboardKind;
    TMessage::getInstance()->sendMsg(kMsgRank, &kind);
}

void ArenaUIController::onRuleClick(TEvent*) {
    // An existing rules screen is used again and keeps its target. Showing it rebuilds its rows,
    // so it needs no refresh from here.
    CMediator* rules = getSceneMediator(kRuleTown, kRuleBattle, false);
    if (rules == nullptr) {
        rules = getSceneMediator(kRuleTown, kRuleBattle, true);
        if (rules == nullptr) return;
        rules->registerTarget(screen()->getTarget());
    }
    if (auto* shown = dynamic_cast<ArenaRuleMediator*>(rules)) shown->setVisible(true);
}

// Notes what a press began on: kCloseTouch or the 0-based index of a figure. The close button wins
// over a figure behind it. False means the press hit nothing.
bool ArenaUIController::checkTouchDown(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    if (kCloseBox.press(screen()->node("close"), touch)) {
        m_touchIndex = kCloseTouch;
        return true;
    }
    for (size_t i = 0; i < m_roleNodes.size(); ++i)
        if (onFigure(m_roleNodes[i], at)) {
            m_touchIndex = static_cast<int>(i);
            return true;
        }
    return false;
}

bool ArenaUIController::checkTouchUp(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    // The release call stands first so that the close box hears of it whatever was pressed; the
    // index then makes sure the press began there too.
    if (kCloseBox.release(screen()->node("close"), touch) && m_touchIndex == kCloseTouch) {
        this->close();
        return true;
    }
    for (size_t i = 0; i < m_roleNodes.size(); ++i)
        if (onFigure(m_roleNodes[i], at)) {
            // Sliding from one figure to another selects neither.
            if (static_cast<int>(i) != m_touchIndex) return false;
            selectPlayer(m_opponentIds[i]);
            return true;
        }
    return false;
}

void ArenaUIController::onTouchDown(TEvent* event) {
    m_touchPending = false;
    // Only a press that hit something becomes pending, so onTouchEnd ignores the release of any
    // other.
    if (cocos2d::Touch* touch = touchOfEvent(event)) m_touchPending = checkTouchDown(touch);
}

void ArenaUIController::onTouchEnd(TEvent* event) {
    if (!m_touchPending) return;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchUp(touch)) m_touchPending = false;
}

// Opens the player view for one opponent, without its buttons and at a fixed height in the drawing
// order. The id goes as a pointer to the parameter, so listeners must read it during the send.
void ArenaUIController::selectPlayer(uint64_t playerId) {
    auto* view = dynamic_cast<ViewPlayerMediator*>(getSceneMediator(kPlayerTown, kPlayerBattle, true));
    if (view == nullptr) return;
    if (view->getTarget() == nullptr) view->registerTarget(screen()->getTarget());
    if (view->getView() != nullptr) view->getView()->setLocalZOrder(kPlayerZ);
    view->setShowBtn(false);
    TMessage::getInstance()->sendMsg(kMsgShowPlayer, &playerId);
}

void ArenaUIController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    GameDebugger::sendLog("cocos2d-x debug info", 0, "close  player size = %d", m_opponentCount);
    // Runs while m_opponentCount still holds its value; with the count zeroed first, no figure
    // would be freed.
    freeOpponents();
    m_opponentCount = 0;
    // In town the screen is hidden and can be shown again. In battle it asks the server for the
    // way back to the city and does not hide itself.
    if (inCity())
        screen()->setVisible(false);
    else if (model() != nullptr)
        model()->onMainCityCall();
}

// ---------------------------------------------------------------- the model

ArenaUIModel::ArenaUIModel() = default;

ArenaUIModel::~ArenaUIModel() {
    ServerTool* server = ServerTool::getInstance();
    // The handles are members, so they leave the dispatcher before the model is gone.
    server->removeMsg(kAnswerTries, m_tries);
    server->removeMsg(kAnswerList, m_list);
    server->removeMsg(kAnswerChallenge, m_challenge);
    server->removeMsg(kAnswerBuy, m_buyBack);
    server->removeMsg(kAnswerReset, m_resetBack);
}

void ArenaUIModel::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kAnswerTries, m_tries);
    server->listenMsg(kAnswerList, m_list);
    server->listenMsg(kAnswerChallenge, m_challenge);
    server->listenMsg(kAnswerBuy, m_buyBack);
    server->listenMsg(kAnswerReset, m_resetBack);
    // A challenge lost with the link may or may not have spent its try: the player is told and
    // may challenge again from the city.
    m_challengeLock.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        // The text appears only for the Failed fate, but each report rearms the challenge and
        // restores the scene id, so the player is not left locked out.
        if (report.fate == HeldRequests::Fate::Failed) CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
        if (getController() != nullptr) getController()->onChallengeLost();
    });
}

// The two answers are handled apart and may come in either order: neither initRestTimes nor
// initData waits for the other.
void ArenaUIModel::onArenaInfoCall() {
    RaidRoomSurpluRequest tries;
    tries.set_flag(kArenaFlag);
    tries.set_id(0);
    ServerTool::getInstance()->send(kRequestTries, tries);
    CommonRequest list;
    ServerTool::getInstance()->send(kRequestList, list);
}

// Passes on the lock's verdict; on false the controller must undo its scene change itself.
bool ArenaUIModel::onChallengeCall(unsigned long long playerId, int mapId) {
    CompetitiveStartRequest request;
    request.set_playerid(playerId);
    request.set_raid(static_cast<uint32_t>(mapId));
    return m_challengeLock.send(kRequestChallenge, request);
}

void ArenaUIModel::onBuyTimesCall() {
    CommonRequest request;
    m_buy.send(kRequestBuy, request);
}

// The reset and the purchase each have their own lock, so one waiting for its answer does not hold
// up the other.
void ArenaUIModel::onArenaResetCall() {
    RaidActivitResetRequest request;
    request.set_activittype(kArenaFlag);
    request.set_flagid(0);
    m_reset.send(kRequestReset, request);
}

void ArenaUIModel::onMainCityCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRequestCity, request);
}

void ArenaUIModel::onRestTimesBack(TEvent* event) {
    const auto* a = answerOf<RaidRoomSurpluAnswer>(event);
    // Answers about other activities carry another flag and are dropped before their result is
    // read.
    if (a == nullptr || a->flag() != kArenaFlag || getController() == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    getController()->initRestTimes(a->activ_raid());
}

void ArenaUIModel::onArenaInfoBack(TEvent* event) {
    const auto* a = answerOf<CompetitiveNumberListAnswer>(event);
    if (a == nullptr || getController() == nullptr) return;
    // An error is reported and the opponents on the screen stay.
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    getController()->initData(*a);
}

void ArenaUIModel::onChallengeBack(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    // An answer that no open request expects is dropped; otherwise a stray one could start a
    // battle.
    if (a == nullptr || !m_challengeLock.locked()) return;
    // Released before the result is read, so that a refusal by the server also allows the next
    // challenge.
    m_challengeLock.release();
    if (getController() != nullptr) getController()->onChallengeAnswer(a->result());
}

void ArenaUIModel::onBuyTimesBack(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    if (a == nullptr || !m_buy.locked()) return;
    // Opened before the checks below, so neither a missing controller nor an error keeps later
    // purchases from going out.
    m_buy.release();
    if (getController() == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    getController()->initResetData();
}

void ArenaUIModel::onArenaResetBack(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    if (a == nullptr || !m_reset.locked()) return;
    m_reset.release();
    if (getController() == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    // Reached only by a reset that was asked for and accepted.
    getController()->onArenaReset();
}

}  // namespace fightNS
