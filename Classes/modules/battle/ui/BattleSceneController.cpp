/*
 * Binds the battle interface's view events, local messages and server messages to handlers, and
 * runs the automatic fight and its delayed start on team copies. inited() registers the handles
 * and the destructor takes them off again, so a listener added in one needs its counterpart in the
 * other. Touches go first to the outcome object for the ranking panel and then onto the message
 * bus. The global BattleScene_autoFlag tells the click handler whether to start or stop the
 * automatic fight, and tells the frame callback whether to act at all.
 */
#include "modules/battle/ui/BattleSceneController.h"

#include <cstdio>

#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "game/GameServerData.h"
#include "game/HongBaoDataManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/active/HongBaoMVC.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/BattleOutcome.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/battle/ui/BattleSkillMediator.h"
#include "modules/battle/ui/HudMap.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/common/VirtualControlMediator.h"

namespace fightNS {
namespace {
constexpr int kBackToTown = 308;
constexpr int kHideControls = 606;
constexpr int kManual = 639;
constexpr int kBackground = 915;
constexpr int kConnectResult = 906;
constexpr int kBuffAdded = 647;
constexpr int kBuffEnded = 648;
constexpr int kCoolDown = 611;
constexpr int kChainHint = 634;
constexpr int kRedPacketNotice = 925;
// This and kNotice are listened for on ServerTool; the other message numbers here travel over
// TMessage.
constexpr int kLoginElsewhere = 410;
constexpr int kNotice = 348;
constexpr int kTouchBegan = 301;
constexpr int kTouchMoved = 302;
constexpr int kTouchEnded = 303;
constexpr int kAutoOn = 652;
constexpr int kRedPacketLevel = 12;
constexpr int kAutoLevelRow = 41;
// A row id in m_Chinese, not a message; it shares 606 with kHideControls by number alone.
constexpr int kAutoLevelText = 606;
constexpr int kActivityArena = 1;

cocos2d::Node* node(BattleSceneMediator* hud, const char* name) { return hud != nullptr ? hud->getNamedNode(name) : nullptr; }

// A skill hint's node the layout lacks: said, and the part it would show is left out.
cocos2d::Node* hintNode(BattleSceneMediator* hud, const char* name) {
    cocos2d::Node* found = node(hud, name);
    if (found == nullptr) cocos2d::log("battle screen: the layout has no node \"%s\"", name);
    return found;
}

// Null before the entity manager exists, without a player, or when the player is not an
// EntityMonster, so callers test the result.
EntityMonster* playerMonster() {
    EntityManager* entities = IBattleInterface::entityManager;
    return entities != nullptr ? dynamic_cast<EntityMonster*>(entities->getPlayer()) : nullptr;
}

// The sender must pass a pointer to a 32-bit integer. Missing data also reads as 0, so handlers
// that must tell the two apart test event->data first.
int intOf(TEvent* event) { return event != nullptr && event->data != nullptr ? *static_cast<const int32_t*>(event->data) : 0; }
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// BattleOutcome, and the unique_ptr member needs the complete type to delete it.
BattleSceneController::BattleSceneController() = default;

// Runs through getMediator() when the view was bound, so the mediator must still be alive at this
// point.
BattleSceneController::~BattleSceneController() {
    if (m_viewBound)
        if (GUILayer* view = getMediator()->getView()) {
            TEventDispathcher* d = view->getDispatcher();
            d->removeEventListener(kGUITouchesBegan, m_downHandle);
            d->removeEventListener(kGUITouchesMoved, m_moveHandle);
            d->removeEventListener(kGUITouchesEnded, m_endHandle);
            // The end handle was added under two event names and has to be removed under both.
            d->removeEventListener(kGUITouchesCancelled, m_endHandle);
            d->removeEventListener("onPauseClick", m_pauseClickHandle);
            d->removeEventListener("onAutomClick", m_autoClickHandle);
        }
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kBackToTown, m_backToTownHandle);
    bus->removeMsg(kHideControls, m_hideHandle);
    bus->removeMsg(kManual, m_manualHandle);
    bus->removeMsg(kBackground, m_backgroundHandle);
    bus->removeMsg(kConnectResult, m_reconnectHandle);
    bus->removeMsg(kBuffAdded, m_buffHandle);
    bus->removeMsg(kBuffEnded, m_unbuffHandle);
    bus->removeMsg(kCoolDown, m_cdHandle);
    bus->removeMsg(kChainHint, m_chainHandle);
    bus->removeMsg(kRedPacketNotice, m_hongBaoHandle);
    ServerTool::getInstance()->removeMsg(kLoginElsewhere, m_loginAgainHandle);
    ServerTool::getInstance()->removeMsg(kNotice, m_noticeHandle);
    if (m_teamIdleCall != nullptr) {
        // The callback captures this, so it is cleared before the call is released; the call
        // exists only if the battle began on a team copy.
        m_teamIdleCall->callBack = nullptr;
        EnterFrameManager::releaseCall(m_teamIdleCall);
    }
}

void BattleSceneController::initModle() { m_modle = new BattleSceneModel(); }

// The cast is unchecked: the mediator attached to this controller must be a BattleSceneMediator.
BattleSceneMediator* BattleSceneController::getMediator() const { return static_cast<BattleSceneMediator*>(m_mediator); }

BattleSceneModel* BattleSceneController::getModel() const { return static_cast<BattleSceneModel*>(m_modle); }

void BattleSceneController::inited() {
    m_reconnectShown = false;
    m_rankOpen = false;
    if (GUILayer* view = getMediator()->getView()) {
        view->setTouchMode(0);
        view->setTouchEnabled(true);
        TEventDispathcher* d = view->getDispatcher();
        d->addEventListener(kGUITouchesBegan, m_downHandle);
        d->addEventListener(kGUITouchesMoved, m_moveHandle);
        d->addEventListener(kGUITouchesEnded, m_endHandle);
        // A cancelled touch is relayed as an ended one (303), so whoever follows a touch from 301
        // also hears of its end when the system interrupts it.
        d->addEventListener(kGUITouchesCancelled, m_endHandle);
        d->addEventListener("onPauseClick", m_pauseClickHandle);
        d->addEventListener("onAutomClick", m_autoClickHandle);
        m_viewBound = true;
        // Without a view there is no outcome object, which is why getOutcome() can return null and
        // onTouchDown() tests for it.
        m_outcome = std::make_unique<BattleOutcome>(view);
        m_outcome->start();
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kBackToTown, m_backToTownHandle);
    bus->listenMsg(kHideControls, m_hideHandle);
    bus->listenMsg(kManual, m_manualHandle);
    bus->listenMsg(kBackground, m_backgroundHandle);
    bus->listenMsg(kConnectResult, m_reconnectHandle);
    bus->listenMsg(kBuffAdded, m_buffHandle);
    bus->listenMsg(kBuffEnded, m_unbuffHandle);
    bus->listenMsg(kCoolDown, m_cdHandle);
    bus->listenMsg(kChainHint, m_chainHandle);
    bus->listenMsg(kRedPacketNotice, m_hongBaoHandle);
    ServerTool::getInstance()->listenMsg(kLoginElsewhere, m_loginAgainHandle);
    ServerTool::getInstance()->listenMsg(kNotice, m_noticeHandle);
    // Checks once at opening for red packets that were already waiting, since message 925 only
    // reports later ones.
    CheckIsHaveHongBao(nullptr);
    // The flag is global and outlives this controller, so each battle has to start it at 0 or the
    // first click could switch off a fight that was never automatic.
    BattleScene_autoFlag = 0;
    m_hintSlot = -1;
    m_teamIdleTime = 0;
    m_shvScore = 0;
    for (unsigned char& flag : m_shvFlags) flag = 0;
    // Only a team copy gets the frame call; elsewhere m_teamIdleCall stays null and the automatic
    // fight starts by click alone.
    if (HudMap::current().kind == HudMap::kTeamCopy) {
        m_teamIdleCall = EnterFrameManager::createCall();
        m_teamIdleCall->callBack = [this](float dt) { onEnterFrame3(dt); };
        m_teamIdleCall->start();
    }
}

void BattleSceneController::onTouchDown(TEvent* event) {
    if (event == nullptr) return;
    const std::vector<cocos2d::Touch*>* touches = touchesOfEvent(event);
    if (m_outcome && touches != nullptr) m_outcome->onRankTouches(*touches);
    TMessage::getInstance()->sendMsg(kTouchBegan, event->data);
}

void BattleSceneController::onTouchMove(TEvent* event) {
    if (event == nullptr) return;
    TMessage::getInstance()->sendMsg(kTouchMoved, event->data);
}

void BattleSceneController::onTouchEnd(TEvent* event) {
    if (event == nullptr) return;
    TMessage::getInstance()->sendMsg(kTouchEnded, event->data);
}

void BattleSceneController::onShowMachaiBuff(TEvent* event) {
    if (event != nullptr && event->data != nullptr) getMediator()->addMachaiBuffIcon(intOf(event));
}

void BattleSceneController::onHideMachaiBuff(TEvent* event) {
    if (event != nullptr && event->data != nullptr) getMediator()->delMachaiBuffIcon(intOf(event));
}

// Shows the chain hint for the skill whose id the event carries and remembers its slot, so that a
// later cooldown can hide it. An unknown id leaves the present hint as it is.
void BattleSceneController::setSkillSprite(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    const tagSkillSet* row = GameConfigData::getInstance()->m_SkillSet.getDataById(intOf(event));
    if (row == nullptr) return;
    BattleSceneMediator* hud = getMediator();
    m_hintSlot = row->bindSlot;
    if (cocos2d::Node* orange = hintNode(hud, "orange")) orange->setVisible(true);
    const int classes = GameConfigData::getInstance()->findSkillClassCountById(row->id, static_cast<int>(me()->getLevel()));
    char name[48];
    // Frames show how many classes the skill has at the player's level, spots the rank reached.
    // With 3 classes and rank 2, nodeFrame1 to nodeFrame3 and spot1 to spot2 are visible and the
    // rest hidden. Both branches are set each time, so nothing remains from the previous hint.
    for (int i = 1; i <= 4; ++i) {
        std::snprintf(name, sizeof(name), "nodeFrame%d", i);
        cocos2d::Node* frame = hintNode(hud, name);
        std::snprintf(name, sizeof(name), "spot%d", i);
        cocos2d::Node* spot = hintNode(hud, name);
        if (frame != nullptr) frame->setVisible(classes >= i);
        if (spot != nullptr) spot->setVisible(row->rank >= i);
    }
}

void BattleSceneController::setSkillCoolDownTime(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    const tagSkillSet* row = GameConfigData::getInstance()->m_SkillSet.getDataById(intOf(event));
    // Only a cooldown in the hinted slot hides the hint; skills in other slots leave it up.
    if (row == nullptr || row->bindSlot != m_hintSlot) return;
    if (cocos2d::Node* orange = hintNode(getMediator(), "orange")) orange->setVisible(false);
}

void BattleSceneController::hideVCAndSkills(TEvent*) {
    BattleSceneMediator* hud = getMediator();
    if (hud->getVirtualControl() != nullptr) hud->getVirtualControl()->setVisible(false);
    if (hud->getSkills() != nullptr) hud->getSkills()->setVisible(false);
}

void BattleSceneController::CheckIsHaveHongBao(TEvent*) {
    HongBaoDataManage* packets = GameServerData::getInstance()->getHongBaoDataManage();
    if (packets == nullptr) return;
    // Level 12 itself is enough. Below it, or with no packets, PopFirst() is called and no screen
    // opens.
    if (packets->getPackets().empty() || me()->getLevel() < kRedPacketLevel) {
        packets->PopFirst();
        return;
    }
    BattleMediatorManager* screens = BattleMediatorManager::getInstance();
    // Passing false looks the screen up without creating it, so a notice arriving while it is open
    // updates that screen and opens no second one.
    if (auto* shown = dynamic_cast<HongBaoMediator*>(screens->getMediator(kRedPacket, false))) {
        shown->IsCanUpdate();
        return;
    }
    if (CMediator* screen = screens->getMediator(kRedPacket, true))
        if (cocos2d::Node* anchor = getMediator()->getHongbaoNode()) screen->registerTarget(anchor);
}

void BattleSceneController::closeGuide() { getMediator()->m_guides.closeOneAndSendMsg(); }

// The automatic fight.

bool BattleSceneController::isTeamIdleRunning() const { return m_teamIdleCall != nullptr && !m_teamIdleCall->m_isPause; }

// Works as a toggle and is also called by the team copy's timer. The level test comes before the
// toggle, and the flag changes only after the AI has started, so a refused click leaves the fight
// manual.
void BattleSceneController::onAutoFightClick(TEvent*) {
    closeGuide();
    addCombatSheet();
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kAutoLevelRow);
    // Without the row the threshold is 0 and no level is refused. With 20, level 19 gets the
    // notice and level 20 passes.
    const unsigned threshold = row != nullptr ? static_cast<unsigned>(row->floatValue(2)) : 0;
    if (me()->getLevel() < threshold) {
        const tagChinese* text = GameConfigData::getInstance()->m_Chinese.getDataById(kAutoLevelText);
        char notice[50];
        std::snprintf(notice, sizeof(notice), text != nullptr ? text->text : "%d", threshold);
        CommonTipsManage::getInstance()->playAnimTipsTextByString(notice);
        return;
    }
    if (BattleScene_autoFlag != 0) {
        setManualFight(nullptr);
        return;
    }
    const HudMap map = HudMap::current();
    EntityMonster* player = playerMonster();
    if (map.row == nullptr || player == nullptr || player->m_judge == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "automatic fight: no map row or no player fighter");
        return;
    }
    const int job = static_cast<int>(me()->getJob());
    // Two kinds of map take the arena AI: the arena kind itself, and kind 3 when its activity is
    // 1. The judge gets its AI before initAI() and startAI() run.
    if (map.kind == HudMap::kArena || (map.kind == 3 && map.activity == kActivityArena))
        player->m_judge->setAreaPlayerAi(job);
    else
        player->m_judge->setPlayerAi(job);
    player->initAI();
    setButtonFrame(getMediator()->getAutoBtn(), "Cancelcombat.png");
    player->startAI();
    BattleScene_autoFlag = 1;
    TMessage::getInstance()->sendMsg(kAutoOn);
    if (cocos2d::Node* marker = node(getMediator(), "Automaticbattle")) marker->setVisible(true);
}

// Serves both the second click and message 639; the event is not read, so null is fine.
void BattleSceneController::setManualFight(TEvent*) {
    m_teamIdleTime = 0;
    // Otherwise the running timer would switch the automatic fight back on about five seconds
    // after the player chose manual.
    if (m_teamIdleCall != nullptr && HudMap::current().kind == HudMap::kTeamCopy) m_teamIdleCall->pause();
    if (EntityMonster* player = playerMonster()) player->resetAI();
    BattleScene_autoFlag = 0;
    // The sheet has to be in the frame cache before setButtonFrame() looks up the button's picture
    // in it.
    addCombatSheet();
    setButtonFrame(getMediator()->getAutoBtn(), "AutomaticBattle.png");
    if (cocos2d::Node* marker = node(getMediator(), "Automaticbattle")) marker->setVisible(false);
}

// Time adds up from inited(), and the touch handlers here do not reset it. The limit must be
// exceeded: with steps of 0.5 s, the tenth gives exactly 5 and does nothing, the eleventh starts
// the fight.
void BattleSceneController::onEnterFrame3(float dt) {
    m_teamIdleTime += dt;
    if (m_teamIdleTime > kTeamIdleSeconds && BattleScene_autoFlag == 0) {
        // Paused before the attempt, so it is made once: if the level is too low, the notice does
        // not come back every five seconds.
        m_teamIdleCall->pause();
        m_teamIdleTime = 0;
        onAutoFightClick(nullptr);
    }
}

void BattleSceneController::checkSendRankRequest(float) {}

// The data pointer is cast unchecked, so this handler may only be bound to a message that carries
// a NoticeTextNotify.
void BattleSceneController::onShowTextNotify(TEvent* event) {
    if (event != nullptr && event->data != nullptr) getMediator()->ShowScrollAd(static_cast<NoticeTextNotify*>(event->data));
}

}  // namespace fightNS
