/*
 * Fills one column of the world boss table and handles its look and enter buttons. inited picks a
 * table row by index, loads the layout into the cell and registers a frame handler, which swaps
 * the enter button for a countdown while the re-entry wait runs. Enter ends in a tip, a move to
 * the waiting scene or a fight request, depending on the time left to the start. The fight request
 * goes through the owning screen, which also supplies the leave time and marks open bosses. Both
 * buttons leave the boss's kind and id in GameServerData.
 */
#include "modules/tower/ui/ChallengeBoss/WorldBossLayer.h"

#include <cstdio>
#include <string>

#include "BossRaidRules.h"
#include "TransferSceneRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/ChallengeBoss/BossInfo.h"
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "WorldBossLayer";
constexpr const char* kLayout = "ui/ChallengeBoss/WorldBossLayer.ccbi";
constexpr int kFrameTick = 904;
constexpr int kTransferScene = 13;
constexpr int kLevelText = 541, kNotOpenText = 561;
// Both in seconds.
constexpr int kWaitLead = 300, kReentryWait = 60;
constexpr int kWorldBoss = 1;

GameConfigData* config() { return GameConfigData::getInstance(); }

// The figure resource of a world boss: its boss map's boss monster's; -1, -10, -20 for the
// missing world boss, map and monster rows.
int getAvataIdByBossId(int bossId) {
    const tagWorldBossSet* row = config()->m_WorldBossSet.getDataById(bossId);
    return row == nullptr ? -1 : bossFigureOfScene(row->bossSceneId);
}

}  // namespace

WorldBossLayerMediator::~WorldBossLayerMediator() {
    // The tick goes first, so no frame reaches a half-dismantled entry. The figure is taken down
    // before the view is purged, because its holder is found through m_view.
    if (m_listening) TMessage::getInstance()->removeMsg(kFrameTick, m_frame);
    if (cocos2d::Node* holder = node("figure_node1")) holder->removeAllChildrenWithCleanup(true);
    m_figure.free();
    if (m_view) m_view->purge();
    m_view = nullptr;
}

cocos2d::Node* WorldBossLayerMediator::node(const char* name) const {
    // Null before the layout is loaded as well as for an unknown name, so callers check the
    // result.
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool WorldBossLayerMediator::inited(void* cell, int index) {
    const int rows = config()->m_WorldBossSet.getCount();
    // Checked here because the row is then taken by plain indexing.
    if (index < 0 || index >= rows) {
        GameDebugger::sendLog(kTag, 0, "no world boss row %d of %d", index, rows);
        return false;
    }
    const tagWorldBossSet& row = config()->m_WorldBossSet.getData()[index];
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/ChallengeBoss.plist");
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", static_cast<cocos2d::Node*>(cell),
                     cocos2d::Director::getInstance()->getVisibleSize());
    if (node("figure_node1") == nullptr || node("time1_1") == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s lacks its figure or countdown node", kLayout);
        // Returns before anything is registered, so an entry with a broken layout gets no ticks or
        // taps and m_listening stays false.
        return false;
    }
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    setLabelText(labelNamed(m_view, "lv"), formatTableText(tableText(kLevelText).c_str(), std::to_string(row.level)));
    if (cocos2d::Label* name = labelNamed(m_view, "name")) {
        name->setString(fieldText(row.name));
        // Red marks a boss above the player's level: for a row of level 30, a player at 29 sees
        // red and one at 30 does not.
        if (me->getLevel() < static_cast<uint32_t>(row.level)) name->setTextColor(cocos2d::Color4B(255, 0, 0, 255));
    }
    // Any other kind keeps the picture that the layout came with.
    if (row.awardKind == 1) setFrameIfAny(node("award1"), "BossGoldText.png");
    else if (row.awardKind == 2) setFrameIfAny(node("award1"), "BossDiaText.png");
    // Hidden until setTimeNodeColor shows it for an open boss.
    if (cocos2d::Node* effect = node("effect")) effect->setVisible(false);
    setLabelText(labelNamed(m_view, "time1"), fieldText(row.startTime));
    m_events.on(m_view, "onLook1Click", this, &WorldBossLayerMediator::onLook1Click);
    m_events.on(m_view, "onEnter1Click", this, &WorldBossLayerMediator::onEnter1Click);
    TMessage::getInstance()->listenMsg(kFrameTick, m_frame);
    m_listening = true;
    m_bossId = row.id;
    // Needs m_bossId, set just above. A column built after the info answer gets its real leave
    // time here; an earlier one gets 0 and is updated by the screen when the answer arrives.
    m_leaveTime = m_screen ? m_screen->getLeaveTime(m_bossId) : 0;
    m_figure.show(node("figure_node1"), getAvataIdByBossId(m_bossId), 0);
    return true;
}

void WorldBossLayerMediator::setTimeNodeColor(const cocos2d::Color4B& color) {
    if (cocos2d::Label* time = labelNamed(m_view, "time1")) time->setTextColor(color);
    // More than a colour change: the call also turns on the effect, and so marks the boss as open.
    if (cocos2d::Node* effect = node("effect")) effect->setVisible(true);
}

void WorldBossLayerMediator::onLook1Click(TEvent*) {
    auto* town = TowerMediatorManager::getInstance();
    auto* rank = dynamic_cast<WorldBossRankListMediator*>(town->getMediator(kRankScreen, true));
    if (rank == nullptr) return;
    GameServerData* hub = GameServerData::getInstance();
    // Written only once the ranking screen exists, and before it is built.
    hub->bossKind = kWorldBoss;
    hub->bossId = m_bossId;
    CMediator* city = town->getMediator(0, false);
    // Parent of the ranking: the target of mediator 0 if there is one, otherwise the parent of the
    // boss screen, otherwise null.
    rank->inited(city != nullptr ? city->getTarget() : (m_screen ? m_screen->getParentNode() : nullptr), m_bossId,
                 kWorldBoss);
}

void WorldBossLayerMediator::onEnter1Click(TEvent*) {
    // Comes before any shared state is written, so a tap on another column cannot replace the boss
    // whose fight has been asked for.
    if (m_screen != nullptr && m_screen->entering()) return;
    const tagWorldBossSet* row = config()->m_WorldBossSet.getDataById(m_bossId);
    if (row == nullptr) return;
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
    const std::optional<int64_t> start =
        worldBossStartTime(fieldText(row->startTime), now);
    if (!start) {
        GameDebugger::sendLog(kTag, 0, "world boss %d: start time \"%.10s\" unreadable", m_bossId, row->startTime);
        return;
    }
    GameServerData* hub = GameServerData::getInstance();
    PlayerMyself* me = hub->getPlayerMyself();
    const tagMapSet* here = config()->m_MapSet.getDataById(static_cast<int>(me->getSceneId()));
    // Only a map of type 0 is remembered as the place to return to; from other maps the earlier
    // value stays. It must be read before setSceneId below overwrites the player's scene.
    if (here != nullptr && here->type == 0) hub->bossReturnSceneId = static_cast<int32_t>(me->getSceneId());
    hub->bossKind = kWorldBoss;
    hub->bossId = m_bossId;
    // For a start at 20:00:00, a tap at 19:50:00 is 600 seconds early and brings the tip, and one
    // at 19:56:00 is 240 early and leads to the waiting scene. Exactly 300 still counts as near
    // enough. From 20:00:00 on the fight is requested, and the server decides whether the boss is
    // still open.
    if (*start > now) {
        if (*start - now > kWaitLead) {
            CommonTipsManage::getInstance()->playAnimTipsText(kNotOpenText);
            return;
        }
        TransferSceneRequest request;
        request.set_sceneid(static_cast<uint32_t>(row->waitSceneId));
        ServerTool::getInstance()->send(kTransferScene, request);
        return;
    }
    // Only the fight needs the owning screen, for its request lock; the waiting scene is reached
    // without it.
    if (m_screen == nullptr) return;
    me->setSceneId(static_cast<uint32_t>(row->bossSceneId));
    m_screen->sendCreate(m_bossId);
}

void WorldBossLayerMediator::onFrame(TEvent*) {
    cocos2d::Node* countdown = node("time1_1");
    if (countdown == nullptr) return;
    // Plain server time, unlike the display clock in onEnter1Click, because it is compared with a
    // timestamp and not a time of day.
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    const std::string wait = bossEntryDelayText(static_cast<uint32_t>(m_leaveTime), now);
    auto* enter = dynamic_cast<cocos2d::extension::ControlButton*>(node("enter_btn"));
    cocos2d::Node* enterText = node("enter1");
    // An empty text means that no wait is left.
    if (!wait.empty()) {
        setLabelText(dynamic_cast<cocos2d::Label*>(countdown), wait);
        countdown->setVisible(true);
        if (enterText) enterText->setVisible(false);
        if (enter) enter->setEnabled(false);
        return;
    }
    // The countdown's visibility doubles as the record that entry is blocked, so the button is
    // restored once when the wait ends and not on every frame.
    if (!countdown->isVisible()) return;
    countdown->setVisible(false);
    if (enterText) enterText->setVisible(true);
    if (enter) enter->setEnabled(true);
}

}  // namespace fightNS
