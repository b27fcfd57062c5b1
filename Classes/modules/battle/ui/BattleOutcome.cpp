/*
 * Turns the messages that end a battle into the result screen for the current map kind. start()
 * hooks the handlers to the message bus and the server; a win, a loss, a time-out or a test pass
 * then goes through decide(), which records the first decision, and opens a screen anchored to a
 * named HUD node. A revival clears that record so that the fight can be decided again. Two side
 * jobs share the class: the boss ranking, polled while its list is open, and the tower history,
 * requested at the start so that the win screen can be given the earlier score and marks.
 */
#include "modules/battle/ui/BattleOutcome.h"

#include <cstdio>
#include <string>

#include "BossRaidRankAnswer.pb.h"
#include "BossRaidRankRequest.pb.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "RaidGetRewardAnswer.pb.h"
#include "ThousandTowerHistoryRecordRequest.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "game/AutoLoginManager.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/ui/ArenaSettlementMediator.h"
#include "modules/battle/ui/ExitBattleMediator.h"
#include "modules/battle/ui/FailureMediator.h"
#include "modules/battle/ui/SHVSettlementMediator.h"
#include "modules/battle/ui/SettlementMediator.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {

namespace {

constexpr const char* kSettle = "settle";
constexpr const char* kRelive = "resurect";
constexpr int kTeamCopyFailed = 56;

enum MapKind { kActivityStage = 3, kArena = 4, kWorldBoss = 5, kAnabasis = 6, kTower = 10, kTeamCopy = 11,
               kPetBoss = 13, kGuildBoss = 14 };

BattleMediatorManager* screens() { return BattleMediatorManager::getInstance(); }

// The current map's kind; a map without a row is logged and taken as any other kind.
int mapKind() {
    const tagMapSet* row = GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me()->getSceneId()));
    if (row) return row->type;
    GameDebugger::sendLog("cocos2d-x debug info", 0, "no map row for scene %u", me()->getSceneId());
    return 0;
}

void post(int id, void* data = nullptr) { TMessage::getInstance()->sendMsg(id, data); }

// The byte lives on this call's stack, so a receiver must read it during sendMsg and not keep the
// pointer.
void postByte(int id, unsigned char value) { post(id, &value); }

// Works in double so that small shares survive: 250 hurt of 2000 HP gives "(12.50%)". Zero HP is
// caught first, as it cannot be divided by.
std::string share(uint32_t hurt, uint32_t bossHp) {
    char buffer[48];
    if (bossHp == 0)
        std::snprintf(buffer, sizeof(buffer), "(0.00%%)");
    else
        std::snprintf(buffer, sizeof(buffer), "(%.2f%%)", static_cast<double>(hurt) / bossHp * 100.0);
    return buffer;
}

}  // namespace

BattleOutcome::BattleOutcome(GUILayer* hudView) : m_hud(hudView) {}

BattleOutcome::~BattleOutcome() {
    // The frame callback captures this, so it is released even before the listeners are looked at.
    EnterFrameManager::releaseCall(m_rankCall);
    m_rankCall = nullptr;
    // Handlers were registered only if start() ran. This list has to mirror the one there: a
    // handle left behind would point into a freed object.
    if (!m_listening) return;
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kWon, m_win);
    bus->removeMsg(kLost, m_lose);
    bus->removeMsg(kTimeOut, m_timeOut);
    bus->removeMsg(kPassForTest, m_pass);
    bus->removeMsg(kRelived, m_relived);
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kRewardBack, m_reward);
    server->removeMsg(kRankBack, m_rankBack);
    server->removeMsg(kTowerHistoryBack, m_history640);
}

void BattleOutcome::start() {
    // A second call would register each handler twice, so it returns here.
    if (m_listening) return;
    m_listening = true;
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kWon, m_win);
    bus->listenMsg(kLost, m_lose);
    bus->listenMsg(kTimeOut, m_timeOut);
    bus->listenMsg(kPassForTest, m_pass);
    bus->listenMsg(kRelived, m_relived);
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kRewardBack, m_reward);
    server->listenMsg(kRankBack, m_rankBack);
    server->listenMsg(kTowerHistoryBack, m_history640);
    m_rankCall = EnterFrameManager::createCall();
    m_rankCall->callBack = [this](float dt) { checkSendRankRequest(dt); };
    m_rankCall->start();
    // Sent last, when the listener for its answer is already in place.
    if (mapKind() == kTower) onSHVRecordCall(me()->getSHVCurrentSerial());
}

GUILayer* BattleOutcome::hudView() const { return m_hud; }

// Gives null without a HUD or when the name is unknown there; callers that touch the node check
// for it.
cocos2d::Node* BattleOutcome::hudNode(const char* name) const { return m_hud ? m_hud->getRegisterNodeByName(name) : nullptr; }

CMediator* BattleOutcome::openOn(unsigned int screen, const char* anchor) {
    CMediator* mediator = screens()->getMediator(screen, true);
    if (mediator) mediator->registerTarget(hudNode(anchor));
    return mediator;
}

void BattleOutcome::hideBanners() {
    for (const char* name : {"Zhanling", "Huode"})
        if (cocos2d::Node* node = hudNode(name)) node->setVisible(false);
}

// The two modes use different tests: with monstersOnly an entity must be an EntityMonster,
// whatever its objectType; without it objectType must be 1, whatever its class. Neither test asks
// whose fighter it is, so the player's own may be stopped as well.
void BattleOutcome::stopFighters(bool monstersOnly) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (!manager) return;
    for (Entity* entity : manager->getEntityList()) {
        if (!entity) continue;
        if (monstersOnly ? dynamic_cast<EntityMonster*>(entity) == nullptr : entity->objectType != 1) continue;
        entity->stopAI();
        entity->setAIActive(false);
    }
}

// Keeps the scene of the first decision and clears the restore raid id. It guards only this
// record: a handler that calls it a second time still goes on to open its screen.
void BattleOutcome::decide() {
    if (m_decided) return;
    m_decided = true;
    m_decidedMap = me()->getSceneId();
    AutoLoginManager::getInstance()->setRestoreRaidId(0);
}

// After a revival the next win or loss is recorded afresh. The restore raid id that decide()
// cleared stays 0.
void BattleOutcome::onRelived(TEvent*) {
    m_decided = false;
    m_decidedMap = 0;
}

void BattleOutcome::onBattleWin(TEvent*) {
    decide();
    hideBanners();
    me()->m_heroReturnPoint = -1;
    // Activity stages, the world boss and team copies have no case of their own here, so a win
    // there opens the ordinary settlement.
    switch (mapKind()) {
        case kArena:
            static_cast<ArenaSettlementMediator*>(openOn(2, kSettle))->setResult(1);
            break;
        case kAnabasis:
            // The screen is opened before the outcome is posted, so that it exists when the
            // message goes out.
            openOn(29, kSettle);
            postByte(kAnabasisOutcome, 1);
            break;
        case kTower:
            // The history values are those last set by initSHVHistScore, and they are handed over
            // before the message that shows the settlement.
            static_cast<SHVSettlementMediator*>(openOn(51, kSettle))
                ->setHistScore(m_histScore, m_unharmed, m_tenSecond, m_continuous);
            postByte(kShowSettle, 1);
            break;
        case kPetBoss: openOn(58, kSettle); break;
        case kGuildBoss: openOn(59, kRelive); break;
        default:
            openOn(SettlementMediator::kScreen, kSettle);
            post(kShowSettle);
            GameDebugger::sendLog("cocos2d-x debug info", 0, "Raid settlement is created");
            break;
    }
}

void BattleOutcome::onBattleLose(TEvent* event) {
    decide();
    hideBanners();
    switch (mapKind()) {
        case kActivityStage:
        // An activity stage shares the screen of kind 6 for a loss, though not for a win.
        case kAnabasis:
            openOn(29, kSettle);
            postByte(kAnabasisOutcome, 0);
            break;
        case kArena:
            for (const char* name : {"autoBtn", "pauseBtn"})
                if (cocos2d::Node* node = hudNode(name)) node->setVisible(false);
            static_cast<ArenaSettlementMediator*>(openOn(2, kSettle))->setResult(0);
            break;
        case kWorldBoss: {
            auto* fail = static_cast<WorldBossFailUIMediator*>(screens()->getMediator(50, true));
            // A null event marks a loss by time-out, as passed by onLimitTimerFinish; the screen
            // is then told that reviving is not possible. A loss that comes with an event leaves
            // reviving open.
            fail->setCannotRelive(event == nullptr);
            fail->registerTarget(hudNode(kRelive));
            break;
        }
        case kTower: openOn(53, kRelive); break;
        case kPetBoss: openOn(58, kRelive); break;
        case kGuildBoss: openOn(59, kRelive); break;
        default:
            // A settlement or failure screen that is already there stays, and kFailureShown is not
            // posted again.
            if (screens()->getMediator(SettlementMediator::kScreen, false) ||
                screens()->getMediator(FailureMediator::kScreen, false))
                return;
            openOn(FailureMediator::kScreen, kRelive);
            post(kFailureShown);
            break;
    }
}

// The fighters and the boss warning are stopped and the end of the battle is announced before the
// loss screen opens. The null event passed on tells onBattleLose that time ran out.
void BattleOutcome::onLimitTimerFinish(TEvent*) {
    stopFighters(true);
    ShowBossWarn::stopBossWarn();
    post(kBattleOver);
    onBattleLose(nullptr);
}

// Goes straight to showSettle and not through onBattleWin, so the tower screen is not given the
// history values here.
void BattleOutcome::passRaidForTest(TEvent*) {
    decide();
    stopFighters(false);
    showSettle();
}

void BattleOutcome::showSettle() {
    switch (mapKind()) {
        case kTower:
            openOn(51, kSettle);
            postByte(kShowSettle, 1);
            break;
        case kArena: static_cast<ArenaSettlementMediator*>(openOn(2, kSettle))->setResult(1); break;
        default: {
            openOn(SettlementMediator::kScreen, kSettle);
            // On these maps kShowSettle carries a pointer to an int, on the tower a byte, and
            // after an ordinary win null; a receiver has to know which to expect. The int is a
            // local, valid only during the call.
            int three = 3;
            post(kShowSettle, &three);
            break;
        }
    }
}

void BattleOutcome::onRewardBack(TEvent* event) {
    // Comes before the checks, so an empty answer or one on another kind of map stops the fighters
    // too.
    stopFighters(false);
    const auto* answer = event ? static_cast<const RaidGetRewardAnswer*>(event->data) : nullptr;
    if (!answer || mapKind() != kTeamCopy) return;
    // The bag is requested before the result is looked at, so a failed answer refreshes it as
    // well.
    GameServerData::getInstance()->getBagItems()->RequestBagData(10);
    if (answer->result() == kTeamCopyFailed) {
        // The team copy can no longer be won: the failure screen offers only the way out.
        auto* failure = static_cast<FailureMediator*>(screens()->getMediator(FailureMediator::kScreen, false));
        // A failure screen left by an earlier loss is reused; either way its revival is then
        // switched off.
        if (!failure) failure = static_cast<FailureMediator*>(openOn(FailureMediator::kScreen, kRelive));
        failure->setReliveDataDisable();
        failure->setLeaveDirect(true);
        return;
    }
    if (answer->result() != 0) return;
    // The order matters: the screen is opened, told to show itself, and only then given the same
    // event to read the rewards from.
    auto* settle = static_cast<SettlementMediator*>(openOn(SettlementMediator::kScreen, kSettle));
    int three = 3;
    post(kShowSettle, &three);
    settle->onRewardBack(event);
}

void BattleOutcome::onRankTouches(const std::vector<cocos2d::Touch*>& touches) {
    if (mapKind() != kWorldBoss) return;
    cocos2d::Node* list = hudNode("List");
    if (!list) return;
    // Touches are tested in world coordinates, so the list's corner is converted before the box is
    // built.
    const cocos2d::Vec2 origin = list->convertToWorldSpace(cocos2d::Vec2(0, 0));
    const cocos2d::Size size = list->getContentSize();
    const cocos2d::Rect box(origin.x, origin.y, size.width, size.height);
    for (cocos2d::Touch* touch : touches) {
        if (!touch || !box.containsPoint(touch->getLocation())) continue;
        GUILayer* view = hudView();
        // Despite its name, the "In" animation closes the list and the "Out" one opens it. Each
        // touch inside the box flips the state, so two in one call end where they began.
        if (m_rankOpen) {
            if (view) view->playAnimation("BossRankingIn Timeline");
        } else {
            // With the countdown at zero the next frame asks for the ranking at once and does not
            // wait out the rest of an old 5 seconds.
            m_rankCountDown = 0;
            if (view) view->playAnimation("BossRankingOut Timeline");
        }
        m_rankOpen = !m_rankOpen;
    }
}

// Called each frame. While the list is open it sends a request every 5 seconds; while it is closed
// the countdown stands still.
void BattleOutcome::checkSendRankRequest(float dt) {
    if (!m_rankOpen) return;
    m_rankCountDown -= dt;
    if (m_rankCountDown > 0) return;
    m_rankCountDown = 5;
    const GameServerData* data = GameServerData::getInstance();
    BossRaidRankRequest request;
    request.set_type(static_cast<uint32_t>(data->bossKind));
    request.set_id(static_cast<uint32_t>(data->bossId));
    ServerTool::getInstance()->send(kRank, request);
}

void BattleOutcome::onRankInfoAnswer(TEvent* event) {
    const auto* answer = event ? static_cast<const BossRaidRankAnswer*>(event->data) : nullptr;
    if (!answer) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    auto label = [this](const std::string& name) {
        auto* found = dynamic_cast<cocos2d::Label*>(hudNode(name.c_str()));
        if (!found) GameDebugger::sendLog("cocos2d-x debug info", 0, "lb: no ranking label %s", name.c_str());
        return found;
    };
    const BossRankData& own = answer->myrank();
    const uint32_t bossHp = answer->bosshp();
    if (cocos2d::Label* rank = label("my_ranking_num")) {
        // The server counts ranks from 0, so rank 0 is shown as 1. A player who has done no damage
        // has no rank to show, and the label is hidden.
        rank->setString(std::to_string(own.rank() + 1));
        rank->setVisible(own.hurt() != 0);
    }
    if (cocos2d::Label* hurt = label("hurt_num")) hurt->setString(std::to_string(own.hurt()));
    if (cocos2d::Label* rate = label("hurt_rate")) rate->setString(share(own.hurt(), bossHp));
    int row = 0;
    for (const BossRankData& record : answer->data()) {
        // The first record without damage ends the list: hurts of 900, 400, 0 and 50 fill two
        // rows. Records with damage therefore have to come first.
        if (record.hurt() == 0 || row >= 5) break;
        ++row;
        cocos2d::Label* name = label("name" + std::to_string(row));
        cocos2d::Label* hurt = label("hurt" + std::to_string(row));
        cocos2d::Label* rate = label("hurt_rate" + std::to_string(row));
        // The row is already counted, so one with a missing label leaves a gap and later records
        // keep their own numbers.
        if (!name || !hurt || !rate) continue;
        name->setString(std::to_string(row) + "." + record.name());
        hurt->setString(std::to_string(record.hurt()));
        rate->setString(share(record.hurt(), bossHp));
        for (cocos2d::Label* l : {name, hurt, rate}) {
            l->setVisible(true);
            // White wipes the green that an earlier answer may have left on this row.
            l->setTextColor(cocos2d::Color4B(255, 255, 255, 255));
        }
    }
    // Widened before adding, so that the largest 32-bit rank becomes 4294967296 and not 0, which
    // would pass the test below.
    const uint64_t ownRow = static_cast<uint64_t>(own.rank()) + 1;
    if (ownRow <= 5) {
        const std::string n = std::to_string(ownRow);
        // Must follow the loop above, which paints its rows white, or the player's own row would
        // lose its green.
        for (const char* prefix : {"name", "hurt", "hurt_rate"})
            if (cocos2d::Label* l = label(prefix + n)) l->setTextColor(cocos2d::Color4B(0, 255, 0, 255));
    }
    // Rows left over from a longer earlier list are hidden: with two records filled, rows 3 to 5
    // go.
    for (int hidden = row + 1; hidden <= 5; ++hidden) {
        const std::string n = std::to_string(hidden);
        for (const char* prefix : {"name", "hurt", "hurt_rate"})
            if (cocos2d::Label* l = label(prefix + n)) l->setVisible(false);
    }
}

void BattleOutcome::onSHVRecordCall(int serial) {
    ThousandTowerHistoryRecordRequest request;
    request.set_serial_num(static_cast<uint32_t>(serial));
    ServerTool::getInstance()->send(kTowerHistory, request);
}

void BattleOutcome::onSHVRecordBack(TEvent* event) {
    const auto* answer = event ? static_cast<const ThousandTowerHistoryRecordAnswer*>(event->data) : nullptr;
    if (!answer) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Copied because the answer belongs to the event, while the history is kept in this object.
    m_history = *answer;
    initSHVHistScore();
}

// Only entry 0 of each list is used. An empty list gives score 0 or an unset mark, and a mark
// counts as set when its number is above zero: a first entry of 3 gives true. onBattleWin passes
// these values to the tower screen.
void BattleOutcome::initSHVHistScore() {
    m_histScore = m_history.raid_score_size() > 0 ? static_cast<int>(m_history.raid_score(0)) : 0;
    m_tenSecond = m_history.ten_sencond_size() > 0 && m_history.ten_sencond(0) > 0;
    m_continuous = m_history.continuous_size() > 0 && m_history.continuous(0) > 0;
    m_unharmed = m_history.unharmed_size() > 0 && m_history.unharmed(0) > 0;
}

}  // namespace fightNS
