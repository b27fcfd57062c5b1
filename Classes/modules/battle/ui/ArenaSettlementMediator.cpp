/*
 * Reports the end of an arena fight, shows its outcome and hands over to the arena screen. The
 * mediator's setResult stores the outcome and sends 224; the model then hears 225, which settles
 * the held request, and 238, which it gives to the controller to fill the labels and play the
 * animation. Touches pass two gates in the controller, m_aniFinished and then m_touchDelay. A
 * failed request or an error notice opens both gates at once, so the player is not stuck on the
 * screen. The outcome has to be stored before the notice comes, because initData reads it back to
 * choose the win or the fail side.
 */
#include "modules/battle/ui/ArenaSettlementMediator.h"

#include <cstdio>
#include <string>

#include "BattleBufManager.h"
#include "CommandManager.h"
#include "Entity.h"
#include "comm/AniFasterTool.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/FighterFigures.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/arena/ArenaUIMVC.h"

#include "CompetitiveCompleteRequest.pb.h"
#include "CompetitiveRankNotify.pb.h"

namespace fightNS {
namespace {

constexpr int kComplete = 224;
constexpr int kCompleteBack = 225;
constexpr int kRankNotice = 238;
constexpr int kLost = 617;
constexpr int kHideControls = 606;
constexpr int kStanding = 1;
constexpr int kNoDirection = 8;
constexpr float kSkipAhead = 10.0f;
constexpr int kLostLinkText = 65;

// A null label is skipped, so a layout may lack one. The longest 64-bit value takes 20 characters
// with its sign, which fits the buffer.
void writeNumber(cocos2d::Label* label, long long value) {
    if (label == nullptr) return;
    char text[32];
    std::snprintf(text, sizeof(text), "%lld", value);
    label->setString(text);
}

// Gives 0 for a scene without a map row, which does not match the arena's 4, so fail() then does
// nothing.
int currentMapKind() {
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(
        static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getSceneId()));
    return map ? map->type : 0;
}

}  // namespace

// ---------------------------------------------------------------- model

ArenaSettlementModel::~ArenaSettlementModel() {
    // Takes back the two handles that inited registered, as they point into this object.
    ServerTool::getInstance()->removeMsg(kCompleteBack, m_rewardHandle);
    ServerTool::getInstance()->removeMsg(kRankNotice, m_rankHandle);
}

void ArenaSettlementModel::inited() {
    ServerTool::getInstance()->listenMsg(kCompleteBack, m_rewardHandle);
    ServerTool::getInstance()->listenMsg(kRankNotice, m_rankHandle);
}

// Only the arrival matters here: the payload must be there but is not read. The mediator is told
// because it holds the record of the open request.
void ArenaSettlementModel::onRewardBack(TEvent* event) {
    auto* controller = static_cast<ArenaSettlementController*>(m_controller);
    if (event == nullptr || event->data == nullptr || controller == nullptr) return;
    if (auto* screen = static_cast<ArenaSettlementMediator*>(controller->getMediator())) screen->completeAnswered();
}

void ArenaSettlementModel::onRankInfoBack(TEvent* event) {
    auto* notify = event ? static_cast<CompetitiveRankNotify*>(event->data) : nullptr;
    auto* controller = static_cast<ArenaSettlementController*>(m_controller);
    if (notify == nullptr || controller == nullptr) return;
    // An error result skips initData, so the labels and animation stay untouched while the touch
    // gates open.
    if (notify->result() != 0) {
        UtilTool::logOutError(static_cast<int>(notify->result()));
        controller->onRankError();
        return;
    }
    controller->initData(notify);
}

// ---------------------------------------------------------------- controller

ArenaSettlementController::~ArenaSettlementController() {
    TMessage::getInstance()->removeMsg(kLost, m_failHandle);
    // The frame callback captures this, so it must be released together with the controller.
    if (m_enterFrame) EnterFrameManager::releaseCall(m_enterFrame);
}

void ArenaSettlementController::initModle() { m_modle = new ArenaSettlementModel(); }

void ArenaSettlementController::inited() {
    auto* screen = static_cast<ArenaSettlementMediator*>(m_mediator);
    m_events.on(screen->getView(), kGUITouchBegan, this, &ArenaSettlementController::onTouchDown);
    m_events.on(screen->getView(), kGUIAnimationCompleted, this, &ArenaSettlementController::onAniFinished);
    TMessage::getInstance()->listenMsg(kLost, m_failHandle);
    TMessage::getInstance()->sendMsg(kHideControls);
    // Without an own fighter the input is left alone. Otherwise the fighter is stood still, the
    // controls are switched off and the direction is set to none, so that it does not walk on
    // behind the screen.
    if (Entity* fighter = ownFighter()) {
        fighter->changeState(kStanding);
        CommandManager::getInstance()->setEnable(false);
        CommandManager::getInstance()->inputDirCommand(kNoDirection);
    }
    // The call is only created here; initData or onAniFinished starts it.
    m_enterFrame = EnterFrameManager::createCall();
    m_enterFrame->callBack = [this](float dt) { onEnterFrame(dt); };
    m_aniFinished = false;
    m_highest = 0;
}

// The loss message matters only on an arena map. After a reported win it cannot turn the result,
// since setResult keeps the first outcome.
void ArenaSettlementController::fail(TEvent*) {
    if (currentMapKind() == ArenaSettlementMediator::kArenaMap)
        static_cast<ArenaSettlementMediator*>(m_mediator)->setResult(0);
}

// The value may run far below zero, which onTouchDown treats like zero.
void ArenaSettlementController::onEnterFrame(float dt) { m_touchDelay -= dt; }

void ArenaSettlementController::onAniFinished(TEvent*) {
    if (m_enterFrame) m_enterFrame->start();
    // Assigned, not added: frames counted during the animation may have left the delay at -2.5,
    // and the wait must still be the full second.
    m_touchDelay = kTouchDelay;
    m_aniFinished = true;
}

void ArenaSettlementController::onRankError() {
    m_aniFinished = true;
    m_touchDelay = 0;
}

// Shows the win or fail node from the stored outcome alone. Rank and coin labels are not written,
// and no animation is started whose end could open the touches, so onRankError opens them.
void ArenaSettlementController::showWithoutRank() {
    auto* screen = static_cast<ArenaSettlementMediator*>(m_mediator);
    screen->setVisible(true);
    const bool won = screen->getResult() == 1;
    setShown(screen->winNode, won);
    setShown(screen->failNode, !won);
    onRankError();
}

void ArenaSettlementController::onTouchDown(TEvent*) {
    if (!m_aniFinished) {
        AniFasterTool::fasterCurrentAni(kSkipAhead);
        return;
    }
    if (m_touchDelay > 0) return;
    EnterTowerCallback::getInstance()->addEnterTowerCallback(&onCompetitionFightCapOpen, 0, 0);
    CMediator* arena = BattleMediatorManager::getInstance()->getMediator(ArenaUIMediator::kBattleScreen, true);
    if (arena == nullptr) return;
    // The arena screen gets its target first, then the show message, and last the ranks from the
    // latest notice. If no good notice came, both ranks are still 0.
    arena->registerTarget(m_mediator->getTarget());
    TMessage::getInstance()->sendMsg(ArenaUIMediator::kShow);
    if (auto* screen = dynamic_cast<ArenaUIMediator*>(arena)) screen->setHighestRankNotify(m_highest, m_rank);
}

void ArenaSettlementController::initData(void* data) {
    auto* notify = static_cast<CompetitiveRankNotify*>(data);
    auto* screen = static_cast<ArenaSettlementMediator*>(m_mediator);
    if (notify == nullptr || screen == nullptr) return;
    screen->setVisible(true);
    m_outcome = screen->getResult();
    m_highest = static_cast<int>(notify->highest());
    m_rank = static_cast<int>(notify->rank());
    // A rank above 2147483647 turns negative in the cast: 3000000000 becomes -1294967296 and is
    // kept as 0.
    if (m_rank < 0) {
        // A rank past the signed range is none the player can hold.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "arena rank %u out of range", notify->rank());
        m_rank = 0;
    }
    // The reward row is chosen by player level. Without a row the coins show as 0 and the rest of
    // the screen still works.
    const tagArenaRewardSet* reward = GameConfigData::getInstance()->m_ArenaRewardSet.getDataById(
        static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getLevel()));
    const long long coins = reward ? reward->winReward : 0;
    const long long percent = reward ? reward->losePercent : 0;
    if (reward == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "no arena reward for this level");
    GUILayer* view = screen->getView();
    // The side comes from the outcome the fight reported, not from the notice.
    if (m_outcome == 1) {
        setShown(screen->failNode, false);
        writeNumber(screen->rank, m_rank);
        setShown(screen->winNode, true);
        writeNumber(screen->coin_num2, coins);
        if (view) view->playAnimation("Win");
    } else {
        // On a lost fight rank 0 means no rank, so the not1 node takes the place of the number.
        if (m_rank != 0) {
            setShown(screen->not1, false);
            setShown(screen->rank1, true);
            writeNumber(screen->rank1, m_rank);
        } else {
            setShown(screen->rank1, false);
            setShown(screen->not1, true);
        }
        setShown(screen->winNode, false);
        setShown(screen->failNode, true);
        // A loss pays a percentage of the win reward, rounded down: 150 coins at 25 percent give
        // 3750 / 100 = 37.
        writeNumber(screen->coin_num1, coins * percent / 100);
        if (view) view->playAnimation("Fail");
    }
    // Frames count from here on, but touches stay shut until the animation's end sets
    // m_aniFinished.
    if (m_enterFrame) m_enterFrame->start();
}

// ---------------------------------------------------------------- mediator

ArenaSettlementMediator::ArenaSettlementMediator() : LayoutMediator(Leave::Purge) {
    // Reports with a fate other than Failed are passed over and leave the screen as it is.
    m_completeOut.onNoAnswer([this](const RequestsOut::NoAnswer& report, int) {
        if (report.fate != HeldRequests::Fate::Failed) return;
        // The server may or may not have counted the fight: the player is told, and the
        // screen shows what the fight decided.
        CommonTipsManage::getInstance()->playAnimTipsText(kLostLinkText);
        if (auto* controller = static_cast<ArenaSettlementController*>(m_controller)) controller->showWithoutRank();
    });
}

// Closes the record that setResult opened, so the answered request is no longer waiting. The value
// handed back is the 0 filed with it and is not needed.
void ArenaSettlementMediator::completeAnswered() {
    int value = 0;
    m_completeOut.takeAnswered(value);
}

void ArenaSettlementMediator::initContorler() { m_controller = new ArenaSettlementController(); }

void ArenaSettlementMediator::inited() {
    loadLayout("ui/Arena/Fail.ccbi", "ArenaSettlementUI");
    failNode = node("failNode");
    winNode = node("winNode");
    // A node that is missing or is no label leaves a null member, which writeNumber tolerates.
    rank = dynamic_cast<cocos2d::Label*>(node("rank"));
    rank1 = dynamic_cast<cocos2d::Label*>(node("rank1"));
    coin_num2 = dynamic_cast<cocos2d::Label*>(node("coin_num2"));
    coin_num1 = dynamic_cast<cocos2d::Label*>(node("coin_num1"));
    not1 = node("not1");
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    setVisible(false);
}

void ArenaSettlementMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void ArenaSettlementMediator::setResult(int outcome) {
    Entity* fighter = ownFighter();
    // Buffs are cleared on each call, even a repeated one, because this stands before the guard.
    if (fighter && fighter->getBufManager()) fighter->getBufManager()->clearBuf();
    if (m_reported) return;
    // The mark and the outcome are set before sending, so the first call wins: setResult(1)
    // followed by setResult(0) still shows and reports a win.
    m_reported = true;
    m_outcome = outcome;
    setVisible(true);
    CompetitiveCompleteRequest request;
    request.set_state(static_cast<uint32_t>(outcome));
    addFighterFigures(request);
    m_completeOut.sent(ServerTool::getInstance()->send(kComplete, request), 0);
}

}  // namespace fightNS
