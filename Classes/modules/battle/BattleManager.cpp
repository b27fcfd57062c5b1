/*
 * Drives a battle from the request for its data to its teardown. initBattle() sets the host and
 * map mode, asks the server and creates the loading screen; the answer starts the resource load,
 * and onResLoaded() then sets up the map, screens and script and starts the frames. A boss notice
 * creates the boss, and the frame handler counts down until it may act. exitBattle() takes all
 * this down, while onLayerGone() covers a layer that disappears first. The loading screen, root,
 * boss and script pointers carry the state between these steps.
 */
#include "modules/battle/BattleManager.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "BattleBufManager.h"
#include "BattleSender.h"
#include "DamageNode.h"
#include "BrainGroup.h"
#include "CombatFormula.h"
#include "CommandManager.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "RootInner.h"
#include "FightCompressData.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapBehaviorManager.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "MonsterDataSet.h"
#include "ProtoBufDataCache.h"
#include "StageCommand.h"
#include "ViewPortManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "game/GameSceneLoaderMediator.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/mapAI/mapAction/StageCameraActions.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/TownAccess.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"

#include "BossRaidRankAnswer.pb.h"
#include "BossRaidRefreshMonsterNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "MapSetD.pb.h"
#include "RaidAiCommandNotify.pb.h"

namespace fightNS {
namespace {

constexpr const char* kLogTag = "BattleManager";
constexpr int kMapShared = 11;
constexpr int kMapBossRaid = 5;
constexpr int kMapNoInput = 4;
constexpr int kBossCountDownSeconds = 60;
constexpr int kInvincibleKind = 1;
constexpr int kBossInvincibleMs = 999000;
constexpr int kBossArmourValue = 100;
constexpr int kBossArmourMs = 3600000;
constexpr int kBossArmourKind = 21;
// Equals 4294967296. Entities with ids from this value upwards are left alone when
// restartMonsterAi() is asked for a full restart.
constexpr uint64_t kServerNumberedIds = uint64_t{1} << 32;

const tagMapSet* ownMapRow() {
    // Null when the scene id has no row; the callers then go on with map type 0 or skip what
    // depends on the row.
    return GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me()->getSceneId()));
}

void sendEmpty(int id) {
    CommonRequest request;
    ServerTool::getInstance()->send(id, request);
}

template <class M>
const M* messageOf(TEvent* event) {
    // The cast is unchecked: M has to be the type the sender put into the event. A missing event
    // and an event without data both give null.
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

// Every monster's AI from the start again.
void restartMonsterAi(bool resetOnly) {
    // With resetOnly the monsters are reset and left there; without it their AI is also
    // initialised and started again, in that order.
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return;
    for (Entity* entity : manager->getEntityList()) {
        if (entity == nullptr || entity->m_active == 0 || entity->objectType != 1) continue;
        if (!resetOnly && entity->getEntityId() >= kServerNumberedIds) continue;
        if (auto* monster = dynamic_cast<EntityMonster*>(entity)) monster->resetAI();
        if (!resetOnly) {
            entity->initAI();
            entity->startAI();
        }
    }
}

}  // namespace

BattleManager::BattleManager() {
    // These subscriptions are made once for the manager, unlike the frame and loaded messages,
    // which are added and removed around each battle.
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(85, m_commonHandle);
    tool->listenMsg(kBattleDataBack, m_dataHandle);
    tool->listenMsg(kBossRaidDataBack, m_bossDataHandle);
    tool->listenMsg(kSetHost, m_hostHandle);
    tool->listenMsg(kCreateBoss, m_bossHandle);
    tool->listenMsg(kBossRaidFinished, m_finishedHandle);
    tool->listenMsg(kRaidAiCommand, m_aiCommandHandle);
}

// Here, where the script's type is whole.
BattleManager::~BattleManager() = default;

// Call it after initBattle(), which drops the current script, and before onResLoaded(), which
// makes a default script only if none is set.
void BattleManager::setMapScript(std::unique_ptr<MapBehaviorManager> script) { m_mapScript = std::move(script); }

void BattleManager::initBattle(cocos2d::Node* root) {
    const tagMapSet* map = ownMapRow();
    m_root = root;
    // A map without a row counts as type 0 and so takes the last branch below, with host type 0.
    const int type = map != nullptr ? map->type : 0;
    PlayerMyself* player = me();
    // Revives count per battle: one lost after a paid revive left by the failure screen, where
    // no result screen reads and clears the count.
    player->setReliveTimes(0);
    if (type == kMapShared) {
        // With host type 2 this client does not start the boss AI on a shared map;
        // onBattleSetHost() changes the type to 1 when the server's message comes.
        player->setHostType(2);
        player->setSpecialMapType(SPECIAL_MAP_TEAM);
        sendEmpty(kBattleData);
    } else if (type == kMapBossRaid) {
        player->setHostType(2);
        player->setSpecialMapType(SPECIAL_MAP_WORLD_BOSS);
        sendEmpty(kBossRaidData);
    } else {
        player->setHostType(0);
        player->setSpecialMapType(SPECIAL_MAP_NONE);
        sendEmpty(kBattleData);
    }
    // A loading screen left from an earlier start has to go before the pointer to it is
    // overwritten below.
    deleteLoadingScreen();
    // A battle that went without its exit left its script: this one runs its own.
    m_mapScript.reset();
    m_loading = new GameSceneLoaderMediator();
    m_loading->registerTarget(root);
    // Old records are dropped and recording is ended here; onResLoaded() starts it again, so the
    // loading time is not part of it.
    if (FightCompressData* record = IBattleInterface::fightCompressData) {
        record->clear();
        record->endRecord();
    }
    // A boss from an earlier battle must be forgotten before frame messages arrive, since
    // onEnterFrame() works on any boss it finds.
    m_boss = nullptr;
    combatFormulaNewBattle();
    // Removing first keeps a single registration when a battle begins without the previous one
    // having been left.
    TMessage::getInstance()->removeMsg(GameFrameManager::kFrameMessage, m_frameHandle);
    TMessage::getInstance()->listenMsg(GameFrameManager::kFrameMessage, m_frameHandle);
    if (BrainGroup* brains = IBattleInterface::brainGroup) brains->getSender().clearLastActions();
}

void BattleManager::onBattleDataBack(TEvent* event) { startLoading(event); }
void BattleManager::onBossRaidBattleDataBack(TEvent* event) { startLoading(event); }

void BattleManager::startLoading(TEvent* event) {
    // A refused battle would leave the loading screen up for ever: say why and go back.
    const CommonAnswer* answer = messageOf<CommonAnswer>(event);
    // Only a result other than 0 counts as a refusal; an event without a message goes on to load.
    if (answer != nullptr && answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        exitBattle();
        GameSceneManage::getInstance()->goToScene(SCENE_TOWER);
        return;
    }
    // An answer that comes after exitBattle() or after the loading layer has gone ends here,
    // because both clear m_loading.
    if (m_loading == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "battle data without a battle being started");
        return;
    }
    me()->m_campType = 1;
    st_GameLoaderStruct list;
    buildLoaderList(list);
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    // Subscribed before loadData() is called, so that a load that finishes at once is still
    // noticed.
    TMessage::getInstance()->listenMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    m_loading->loadData(list);
}

void BattleManager::buildLoaderList(st_GameLoaderStruct& list) {
    PlayerMyself* player = me();
    const tagMapSet* map = ownMapRow();
    // Kept for onResLoaded(), which runs the default script under this name; it is empty when the
    // map has no row.
    m_mapScriptName = map != nullptr ? fieldText(map->sceneName) : "";
    list.mapId = static_cast<int>(player->getSceneId());
    if (GameMusicTool::bgmOpen) {
        list.soundFev = "zhandouMusic.fev";
        list.soundFsb = "zhandouMusic.fsb";
    }
    // Each source adds its avatars once, in this order.
    for (const auto& other : GameServerData::getInstance()->getPlayerOthers()->getAllPlayers()) {
        if (other.second != nullptr) list.addLAvatarIdToLoad(static_cast<int>(other.second->getAvatarId()));
    }
    GameConfigData* tables = GameConfigData::getInstance();
    LoadDataCache* cache = IMapInterFace::loadDataCache;
    if (map != nullptr && cache != nullptr) {
        const std::string folder = fieldText(map->mapFolder);
        const std::string path = "map/" + folder + "/mobileData.md";
        ProtoBufDataCache* data = cache->getProtoBufDataCache();
        toolData::mapData::MapSetD* file =
            data != nullptr && !folder.empty() ? data->getMapSetProtoBufData(path.c_str()) : nullptr;
        MonsterDataSet* catalogue = data != nullptr ? data->getMonsterDataSet() : nullptr;
        // At most ten groups are compared: a row that counts 12 has only its first ten looked at,
        // and a count of zero lists none.
        const int groups = std::min<int>(map->iMountGroupNum, 10);
        if (file != nullptr) {
            for (const auto& group : file->monstergroups()) {
                bool listed = false;
                for (int i = 0; i < groups; ++i) listed = listed || map->mountGroups[i] == group.groupid();
                // The map file may describe groups the map's row does not use; their monsters'
                // avatars are not loaded.
                if (!listed) continue;
                for (const auto& appear : group.monsterappears()) {
                    // The avatar is found through a chain: the appearance names a monster set, the
                    // set names a monster row, and the row holds the avatar id. A broken link is
                    // logged and costs only this one monster.
                    const auto* set = catalogue != nullptr ? catalogue->getMonsterSet(appear.monstersetid()) : nullptr;
                    if (set == nullptr) {
                        GameDebugger::sendLog(kLogTag, 0, "ms: no monster set %d", appear.monstersetid());
                        continue;
                    }
                    const tagMonsterSet* row = tables->m_MonsterSet.getDataById(set->monstername());
                    if (row == nullptr) {
                        GameDebugger::sendLog(kLogTag, 0, "monsterSet: no monster row %d", set->monstername());
                        continue;
                    }
                    list.addLAvatarIdToLoad(row->avatarId);
                }
            }
        }
    }
    if (map != nullptr && map->bossId != 0) {
        if (const tagMonsterSet* boss = tables->m_MonsterSet.getDataById(map->bossId)) {
            list.addLAvatarIdToLoad(boss->avatarId);
        } else {
            GameDebugger::sendLog(kLogTag, 0, "monsterSet: no boss row %d", map->bossId);
        }
    }
    list.addLAvatarIdToLoad(static_cast<int>(player->getAvatarId()));
    MercenaryManager* henchmen = MercenaryManager::getInstance();
    for (int slot = 0; slot < MercenaryManager::kSupportSlots; ++slot) {
        const int id = henchmen->m_support[slot];
        // An id of 0 marks an empty support slot; a henchman the manager has no information for is
        // passed over as well.
        if (id == 0 || henchmen->getMercenaryInfoInAll(id) == nullptr) continue;
        if (const tagMachaiExSet* row = tables->m_MachaiExSet.getDataById(id)) list.addLAvatarIdToLoad(row->avatarId);
    }
    list.addLeffectToLoad("role/BossDieEffect.anm");
}

void BattleManager::deleteLoadingScreen() {
    if (m_loading == nullptr) return;
    GameSceneLoaderMediator* loading = m_loading;
    // Cleared before dispose(), so a call that comes back here during the disposal finds nothing
    // left to delete.
    m_loading = nullptr;
    loading->dispose();
}

void BattleManager::onResLoaded(TEvent*) {
    // The loaded message is wanted once per load; startLoading() subscribes again for the next
    // one.
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    // The target has to be read while the loading screen exists, as it is deleted two lines
    // further down.
    if (m_loading != nullptr) m_root = static_cast<cocos2d::Node*>(m_loading->getTarget());
    if (FightCompressData* record = IBattleInterface::fightCompressData) record->startRecord();
    deleteLoadingScreen();

    MapManager* map = IMapInterFace::mapManager;
    EntityManager* entities = IBattleInterface::entityManager;
    if (map != nullptr) map->initMap();
    if (IBattleInterface::viewport != nullptr && entities != nullptr)
        IBattleInterface::viewport->bindPlayer(entities->getPlayer());
    GameMusicTool::playDefaultBGM();
    if (BrainGroup* brains = IBattleInterface::brainGroup)
        brains->getSender().updateMapHost(static_cast<int>(me()->getHostType()));

    if (m_root != nullptr && map != nullptr && map->getBattleHolder() != nullptr) {
        // A node can have only one parent, so a holder that is already attached stays where it is.
        if (map->getBattleHolder()->getParent() == nullptr) m_root->addChild(map->getBattleHolder());
    }
    if (CMediator* hud = BattleMediatorManager::getInstance()->getMediator(0, true)) hud->registerTarget(m_root);

    // A script handed in through setMapScript() is kept and is not started here; only the default
    // one is run with the stored name.
    if (m_mapScript == nullptr) {
        m_mapScript = std::make_unique<MapBehaviorManager>();
        m_mapScript->runMapAI(m_mapScriptName);
    }
    const tagMapSet* row = ownMapRow();
    const int type = row != nullptr ? row->type : 0;
    // The boss raid is left out because its remaining time is sent by onEnterFrame() once the
    // countdown is over.
    if (row != nullptr && row->timeLimit >= 1 && type != kMapBossRaid) {
        int seconds = row->timeLimit;
        // The message carries the address of a local, so it is good only until this block ends.
        TMessage::getInstance()->sendMsg(kShowTimeLimit, &seconds);
    }
    if (type != kMapNoInput) CommandManager::getInstance()->setEnable(true);
    // Frames start after the map, the screens and the script are in place, so the first frame
    // already finds them.
    if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->start();
    GameServerData::getInstance()->sceneLoaded = true;
    // Sent last, when this side has finished its own setup.
    sendEmpty(kBattleStarted);
}

void BattleManager::onEnterFrame(TEvent*) {
    // The handler stays subscribed while there is no boss, since the notice that creates one may
    // come at any later frame.
    if (m_boss == nullptr) return;
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    const int64_t t0 = GameServerData::getInstance()->bossCreateTime;
    // With a creation time of 1000, second 1000 sends 60 and second 1060 sends 0; the boss is
    // released from second 1061 on.
    if (now <= t0 + kBossCountDownSeconds) {
        int left = static_cast<int>(t0 + kBossCountDownSeconds - now);
        TMessage::getInstance()->sendMsg(kBossCountDown, &left);
        return;
    }
    // Uses the same kind as the invincibility given in onCreateBoss(), which is how that one is
    // found and ended early.
    if (BattleBufManager* buffs = m_boss->getBufManager()) buffs->delInvincibility(kInvincibleKind);
    const tagMapSet* row = ownMapRow();
    // The limit runs from the boss's creation, so the countdown is part of it: a limit of 600
    // seconds leaves 539 when second 61 is reached.
    int left = static_cast<int>(t0 + (row != nullptr ? row->timeLimit : 0) - now);
    TMessage::getInstance()->sendMsg(kShowTimeLimit, &left);
    if (m_boss->getHolder() != nullptr) m_boss->getHolder()->setVisible(true);
    // Host type 2 normally keeps the AI off, but on a world boss map each client starts it
    // whatever its host type.
    if (me()->getHostType() < 2 || me()->getSpecialMapType() == SPECIAL_MAP_WORLD_BOSS) {
        m_boss->initAI();
        m_boss->startAI();
    }
    // Makes the release above happen once; without it the AI would be started again on each frame.
    // initBattle() subscribes anew.
    TMessage::getInstance()->removeMsg(GameFrameManager::kFrameMessage, m_frameHandle);
}

void BattleManager::onCreateBoss(TEvent* event) {
    const auto* notice = messageOf<BossRaidRefreshMonsterNotify>(event);
    EntityManager* entities = IBattleInterface::entityManager;
    BrainGroup* brains = IBattleInterface::brainGroup;
    if (notice == nullptr || entities == nullptr || brains == nullptr) return;
    // Checked before anything is created, so a notice with an unknown monster leaves the battle
    // and m_boss as they were.
    if (GameConfigData::getInstance()->m_MonsterSet.getDataById(static_cast<int>(notice->id())) == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "boss notice names monster %u without a row", notice->id());
        return;
    }
    brains->getSender().sendCreateEntity(static_cast<int>(notice->id()), 2, static_cast<int>(notice->pointx()),
                                         static_cast<int>(notice->pointy()), 0, notice->uuid(), 1.0f, 1.0f, 1.0f, -1);
    // The uuid passed to the sender above is the entity's id, which is how the new boss is found
    // again.
    m_boss = entities->getEntityById(notice->uuid());
    if (m_boss == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "m_boss: boss %u not created", notice->id());
        return;
    }
    m_boss->turnFaceRight(true);
    if (m_boss->m_judge != nullptr) {
        // The server's numbers replace the created ones, so a boss that has already lost HP
        // appears with what is left.
        m_boss->m_judge->m_hp = static_cast<float>(notice->hp());
        m_boss->m_judge->m_maxHp = static_cast<float>(notice->maxhp());
    }
    const tagMapSet* row = ownMapRow();
    if (row != nullptr && row->type == kMapShared) {
        // Shared maps have no countdown: the boss acts at once, but only on the client that is
        // host, so that one client drives it.
        if (me()->getHostType() == 1) {
            m_boss->initAI();
            m_boss->setAIActive(true);
            m_boss->startAI();
        }
        // Dropping the pointer keeps onEnterFrame() away from this boss; getBossHp() then answers
        // -1 for it.
        m_boss = nullptr;
        return;
    }
    BattleBufManager* buffs = m_boss->getBufManager();
    const int kind = GameServerData::getInstance()->bossKind;
    // Lasts 999 seconds, far beyond the 60-second countdown, so it is onEnterFrame() that ends it
    // and not the timer.
    if (buffs != nullptr && (kind == 1 || kind == 2)) buffs->addInvincibility(kBossInvincibleMs, kInvincibleKind);
    if (kind == 1 || kind == 2) scaleBoss(kind, static_cast<float>(notice->maxhp()));
    if (buffs != nullptr) buffs->addSuperArromNocolor(kBossArmourValue, kBossArmourMs, kBossArmourKind);
    // Both the countdown and the time limit in onEnterFrame() are measured from this moment.
    GameServerData::getInstance()->bossCreateTime = notice->timestamp();
    // The boss stays hidden during the countdown; onEnterFrame() shows it again when the time is
    // up.
    if (m_boss->getHolder() != nullptr) m_boss->getHolder()->setVisible(false);
}

void BattleManager::scaleBoss(int kind, float maxHp) {
    GameConfigData* tables = GameConfigData::getInstance();
    const int bossId = GameServerData::getInstance()->bossId;
    // The kind decides the table, so at most one of the two rows is found and the choices below
    // can test world alone.
    const tagWorldBossSet* world = kind == 1 ? tables->m_WorldBossSet.getDataById(bossId) : nullptr;
    const tagSummonBossSet* summoned = kind == 2 ? tables->m_SummonBossSet.getDataById(bossId) : nullptr;
    if (world == nullptr && summoned == nullptr) return;  // the boss keeps its created values
    const float baseHp = world != nullptr ? world->hpPerLevel : summoned->hpPerLevel;
    const tagBossRates& rates = world != nullptr ? world->rates : summoned->rates;
    EntityJudge* judge = m_boss->m_judge;
    // A row without a base HP would scale by infinity: the row is at fault, the boss stays as made.
    if (judge == nullptr || !(baseHp > 0.0f) || !std::isfinite(baseHp)) {
        GameDebugger::sendLog(kLogTag, 0, "boss row %d has no base HP", bossId);
        return;
    }
    // One ratio scales all six values. A maximum of 50000 over a base of 1000 gives 50, so an
    // attack rate of 2 makes an attack of 100. The HP itself is not changed here.
    const float s = maxHp / baseHp;
    judge->m_attack = s * rates.attackRate;
    judge->m_defence = s * rates.defenceRate;
    judge->m_crit = s * rates.critRate;
    judge->m_dodge = s * rates.dodgeRate;
    judge->m_hit = s * rates.hitRate;
    judge->m_critResist = s * rates.critResistRate;
}

void BattleManager::onBattleSetHost(TEvent*) {
    PlayerMyself* player = me();
    const tagMapSet* row = ownMapRow();
    const int type = row != nullptr ? row->type : 0;
    // Holds for the two shared kinds of map; the last branch below sets the type back to 0 and
    // returns without restarting any AI.
    player->setHostType(1);
    if (type == kMapBossRaid) {
        player->setSpecialMapType(SPECIAL_MAP_WORLD_BOSS);
    } else if (type == kMapShared) {
        player->setSpecialMapType(SPECIAL_MAP_TEAM);
    } else {
        player->setSpecialMapType(SPECIAL_MAP_NONE);
        player->setHostType(0);
        return;
    }
    // As host, this client now runs the monsters, so their AI begins afresh, apart from entities
    // with ids from kServerNumberedIds upwards.
    restartMonsterAi(false);
}

void BattleManager::onBossRaidFinished(TEvent* event) {
    // Resets without starting again, and with no exception for high ids, so that the monsters' AI
    // does not go on from its old state behind the ranking.
    restartMonsterAi(true);
    EntityManager* entities = IBattleInterface::entityManager;
    Entity* own = entities != nullptr ? entities->getPlayer() : nullptr;
    // The player's entity is reset only if it is of the monster class; otherwise the cast gives
    // null and it is left alone.
    if (auto* monster = dynamic_cast<EntityMonster*>(own)) monster->resetAI();
    BattleMediatorManager* screens = BattleMediatorManager::getInstance();
    auto* ranking = dynamic_cast<WorldBossRankListMediator*>(screens->getMediator(WorldBossRankListMediator::kBattleScreen, true));
    auto* hud = dynamic_cast<BattleSceneMediator*>(screens->getMediator(0, false));
    // The ranking is opened over the battle screen's view, so without that view there is nothing
    // to show it on.
    if (ranking == nullptr || hud == nullptr || hud->getView() == nullptr) return;
    // The ranking's parameter is not const while messageOf() gives a const pointer, hence the
    // cast. An event without data passes null on.
    ranking->initedWhenFinished(hud->getView(), const_cast<BossRaidRankAnswer*>(messageOf<BossRaidRankAnswer>(event)));
}

void BattleManager::onRaidAiCommandNotify(TEvent* event) {
    const auto* notice = messageOf<RaidAiCommandNotify>(event);
    if (notice == nullptr) return;
    const StageCommand command = readStageCommand(*notice);
    // The cases are listed without a default, so a compiler that checks enum switches can point
    // out a new kind left unhandled here.
    switch (command.kind) {
    case StageCommandKind::Lock: LockStageAction::impl(command.areaId, command.marginStart, command.marginEnd); return;
    case StageCommandKind::Unlock: UnLockStageAction::impl(); return;
    case StageCommandKind::ShowBossWarning: ShowBossWarn::impl(); return;
    case StageCommandKind::StopBossWarning: StopBossWarn::impl(); return;
    case StageCommandKind::Ignored:
        // A lock that names no area is the server's fault; other ids mean nothing to a client.
        if (notice->id() == 1) GameDebugger::sendLog(kLogTag, 0, "stage command 1 without its area");
        return;
    }
}

void BattleManager::clear() {
    // Empties the shared managers, each only if present, but does not touch this object's own
    // pointers; exitBattle() resets those around the call.
    GameMusicTool::stopDefaultBGM();
    GameMusicTool::clearBattleBGM();
    if (IBattleInterface::entityManager != nullptr) IBattleInterface::entityManager->clear();
    if (IBattleInterface::viewport != nullptr) IBattleInterface::viewport->clear();
    if (IMapInterFace::mapManager != nullptr) IMapInterFace::mapManager->clear();
    if (IMapInterFace::loadDataCache != nullptr) IMapInterFace::loadDataCache->clear();
    if (IBattleInterface::brainGroup != nullptr) IBattleInterface::brainGroup->clear();
    GameServerData::getInstance()->getPlayerOthers()->clear();
}

void BattleManager::exitBattle() {
    // Each step copes with a part that was never set up, so this also serves a battle refused
    // before its load began.
    deleteLoadingScreen();
    // Without this, a load that finishes late would set up the map and screens for a battle
    // already left.
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    // The layer outlives the battle only as long as its scene does: nothing may reach it later.
    m_root = nullptr;
    if (IBattleInterface::fightCompressData != nullptr) IBattleInterface::fightCompressData->endRecord();
    EntityManager* entities = IBattleInterface::entityManager;
    if (entities != nullptr && entities->getPlayer() != nullptr) {
        // The buffs are removed while the player's entity still exists; clear() below empties the
        // entity manager.
        if (BattleBufManager* buffs = entities->getPlayer()->getBufManager()) buffs->clearBuf();
    }
    // The script ends while the map and entities are still there, before clear() empties them.
    m_mapScript.reset();
    MapManager* map = IMapInterFace::mapManager;
    // The holder leaves the scene before clear() empties the map manager that gives access to it.
    if (map != nullptr && map->getBattleHolder() != nullptr) map->getBattleHolder()->removeFromParent();
    clear();
    // The entities are gone with clear(): a boss kept past it would be read after its end.
    m_boss = nullptr;
    if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->pause();
    BattleMediatorManager::getInstance()->releaseAll();
    DamageManager::freeAllDamage();
    GameServerData::getInstance()->getPlayerOthers()->clear();
    CommonTipsManage::getInstance()->setRootNodeVisibleFalse();
    // Ends the frame messages also for a battle left during the countdown, where onEnterFrame()
    // had not yet unsubscribed itself.
    TMessage::getInstance()->removeMsg(GameFrameManager::kFrameMessage, m_frameHandle);
}

void BattleManager::onLayerGone(cocos2d::Node* layer) {
    if (layer == nullptr) return;
    // Worked out first, because deleteLoadingScreen() below clears the pointer this test reads.
    const bool loadingHere = m_loading != nullptr && m_loading->getTarget() == layer;
    // Other layers are ignored. After a regular exit both the loading screen and m_root are
    // already cleared, so the layer's end passes here without effect.
    if (!loadingHere && layer != m_root) return;
    GameDebugger::sendLog(kLogTag, 0, "the battle's layer went without leaving the battle: its load is called off");
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    if (loadingHere) deleteLoadingScreen();
    // Only the script, the load and the root are given up here; the shared managers are not
    // emptied as exitBattle() does.
    m_mapScript.reset();
    m_root = nullptr;
}

void BattleManager::restartBattle() {
    exitBattle();
    if (IMapInterFace::mapManager != nullptr) IMapInterFace::mapManager->clear();
    // exitBattle() has forgotten m_root, so the layer is looked up again as the first Layer among
    // the running scene's children.
    cocos2d::Node* layer = nullptr;
    if (cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene()) {
        for (cocos2d::Node* child : scene->getChildren()) {
            if (dynamic_cast<cocos2d::Layer*>(child) != nullptr) {
                layer = child;
                break;
            }
        }
    }
    initBattle(layer);
}

void BattleManager::exitBattleBackToLogin() {
    // The battle is taken down before the scene changes, while the layer it was attached to still
    // exists.
    exitBattle();
    GameSceneManage::getInstance()->goToScene(SCENE_LOGIN);
}

// Answers 0 between battles, when there is no script to count.
int BattleManager::getDeadMonsterNum() { return m_mapScript != nullptr ? m_mapScript->getDeadMonsterNum() : 0; }

int BattleManager::getBossHp(int* maxHp, int* hp) {
    // Without a boss the outputs are left unwritten, so check for -1 before reading them. Either
    // pointer may be null if only one value is wanted.
    if (m_boss == nullptr || m_boss->m_judge == nullptr) return -1;
    // Boss HP comes from the server (uint32 on the wire): held within the int range.
    if (maxHp != nullptr) *maxHp = combatTruncate(m_boss->m_judge->m_maxHp);
    if (hp != nullptr) *hp = combatTruncate(m_boss->m_judge->m_hp);
    return 0;
}

}  // namespace fightNS
