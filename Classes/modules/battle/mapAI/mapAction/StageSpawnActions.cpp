/*
 * Turns stage-script nodes into monsters on the map. Single spawns call makeMonster directly;
 * group spawns run createGroup, which walks the group's appearances and takes the camp, the
 * monster id and any follow-up work as callables. Each onEnter checks its map row or boss data
 * first, so bad data is refused before anything is made. A failure after that takes nothing back:
 * monsters already created stay on the map. Health, skills and building flags are applied after
 * creation, because they need the fighter the sender made.
 */
#include "modules/battle/mapAI/mapAction/StageSpawnActions.h"

#include <cstring>

#include "BattleSender.h"
#include "BossNotice.h"
#include "BrainGroup.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapSetD.pb.h"
#include "MonsterDataSet.h"
#include "ProtoBufDataCache.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/GangDataManage.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleDegreeManager.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"
#include "modules/common/TownAccess.h"
#include "st_MapBehaviorData.h"

namespace fightNS {

namespace {

constexpr int kDefaultGroup = 11;
constexpr int kMonsterCamp = 2;
constexpr int kHurtNotice = 613;
constexpr int kBossKind = 3;
constexpr int kMapGuildBoss = 14;
constexpr int kMapTower = 10;
constexpr int kFirstJobMirror = 111116;
constexpr int kLastJobMirror = 111118;


// A script naming a group the map lacks would wait for ever: it fails instead.
void failUnknownGroup(BehaviorAction& action) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s,createMonster fail", "onEnter");
    action.endWith(BNodeState::Failure);
}

// The result points into the loaded map data, so it is valid only as long as that data is. Null
// covers three cases alike: no target data, no map file, no group with this id. If two groups
// share an id, the first one is used.
const toolData::mapData::monster::MonsterGroupSetD* findGroup(const BehaviorAction& action, int groupId) {
    st_MapBehaviorData* data = nullptr;
    action.getTarget(data);
    if (data == nullptr || data->m_mapData == nullptr) return nullptr;
    for (const auto& group : data->m_mapData->monstergroups())
        if (group.groupid() == groupId) return &group;
    return nullptr;
}

// Null while the data cache or the catalogue is not there; createGroup treats that like an unknown
// id and stops.
const toolData::mapData::monster::MonsterSetD* catalogueEntry(int id) {
    if (IMapInterFace::loadDataCache == nullptr) return nullptr;
    MonsterDataSet* catalogue = IMapInterFace::loadDataCache->getProtoBufDataCache()->getMonsterDataSet();
    return catalogue != nullptr ? catalogue->getMonsterSet(id) : nullptr;
}

// Creation takes two steps: the sender returns the id of the new entity, then the entity manager
// is asked for it. Callers must use the returned fighter and not assume that the entityId they
// passed in is the final one. The cast gives null when the lookup yields no EntityMonster.
EntityMonster* makeMonster(int monsterId, int camp, int x, int y, int showType, uint64_t entityId,
                           const StageDifficulty& d) {
    BrainGroup* brains = IBattleInterface::brainGroup;
    EntityManager* entities = stageEntities();
    if (brains == nullptr || entities == nullptr) return nullptr;
    const uint64_t id =
        brains->getSender().sendCreateEntity(monsterId, camp, x, y, showType, entityId, d.hp, d.attack, d.defence, d.level);
    return dynamic_cast<EntityMonster*>(entities->getEntityById(id));
}

void postHurt(int damage, EntityJudge* judge) {
    // The notice lives on this stack frame, so its address is good only during the send; a
    // receiver that needs it later has to copy it.
    HitPointsChange notice{damage, judge, 0};
    TMessage::getInstance()->sendMsg(kHurtNotice, &notice);
}

void postBossBar(uint64_t entityId) {
    TMessage::getInstance()->sendMsg(kBossNotice, bossNoticeData(entityId));
}

// Job j's ten skills 9j11101 ... 9j24401, then the same plus 10,000,000.
void teachJobSkills(EntityJudge* judge, int job) {
    // Job 2 with tail 11101 gives 9000000 + 200000 + 11101 = 9211101 in the first round and
    // 19211101 in the second.
    static const int kSkillTails[] = {11101, 13101, 22101, 22201, 22301, 22401, 24101, 24201, 24301, 24401};
    for (int plus : {0, 10000000})
        for (int tail : kSkillTails) judge->initSkill(plus + 9000000 + job * 100000 + tail);
}

// Makes every appearance of a group; false when one could not be made.
template <class Camp, class Id, class After>
bool createGroup(const toolData::mapData::monster::MonsterGroupSetD& group, const StageDifficulty& difficulty,
                 Camp campOf, Id idOf, After after, const char* actionName) {
    // Stops at the first appearance that fails, so the later ones are not tried. A group without
    // appearances counts as made and the node succeeds.
    for (const auto& appear : group.monsterappears()) {
        const auto* entry = catalogueEntry(appear.monstersetid());
        if (entry == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no catalogue entry %d", actionName, appear.monstersetid());
            return false;
        }
        // monstersetid only finds the catalogue entry; the id of the monster to make is the
        // entry's monstername, passed through idOf.
        EntityMonster* monster = CreateMonsterAction::createMonster(appear, idOf(entry->monstername()), campOf(*entry),
                                                                    difficulty);
        if (monster == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: monster", actionName);
            return false;
        }
        after(*monster, *entry);
    }
    return true;
}

}  // namespace

StageDifficulty stageDifficulty() {
    StageDifficulty d;
    const tagMapSet* row = stageMapRow();
    PlayerMyself* player = me();
    // Without a map row or player the defaults come back: factors of 1 and level -1. The caller
    // cannot tell this from an ordinary map, which is why the nodes check the row themselves.
    if (row == nullptr || player == nullptr) return d;
    const int level = static_cast<int>(player->getLevel());
    switch (row->type) {
        case 3: BattleDegreeManager::getBossPassDiff(row->id, level, d.hp, d.attack, d.defence, d.level); break;
        case 7: BattleDegreeManager::getAnabasisPassDiffi(1, row->chapter, level, d.hp, d.attack, d.defence, d.level); break;
        // Shares the calculation of type 7, but with the hero mission index in place of the fixed
        // 1 and the stored hero challenge level in place of the player's own level.
        case 6:
            BattleDegreeManager::getAnabasisPassDiffi(player->getHeroMissionIdx(), row->chapter,
                                                      player->m_heroChallengeLevel, d.hp, d.attack, d.defence, d.level);
            break;
        default: break;
    }
    return d;
}

BehaviorAction* CreateMonsterAction::create() { return createMapAction<CreateMonsterAction>(); }

EntityMonster* CreateMonsterAction::createMonster(const toolData::mapData::monster::MonsterAppearSetD& appear,
                                                  int monsterId, int camp, const StageDifficulty& difficulty) {
    // The appearance's own id goes along as the entity id. It is widened through a signed type, so
    // a negative id keeps its sign bits: -1 becomes the largest 64-bit value.
    EntityMonster* monster =
        makeMonster(monsterId, camp, appear.posx(), appear.posy(), appear.showouttype(),
                    static_cast<uint64_t>(static_cast<int64_t>(appear.id())), difficulty);
    // Both group nodes spawn through here, so both get monsters that face left. CreateMonsterTag
    // calls makeMonster itself and does not turn its monster.
    if (monster != nullptr) monster->turnFaceRight(false);
    return monster;
}

void CreateMonsterAction::onEnter() {
    const int groupId = optionalInt(*this, "groupId", kDefaultGroup);
    // Checked before stageDifficulty, which would hide a missing row behind its defaults.
    if (stageMapRow() == nullptr) return refuseBadData(*this, "CreateMonsterAction", "mapSet");
    const StageDifficulty difficulty = stageDifficulty();
    const auto* group = findGroup(*this, groupId);
    if (group == nullptr) return failUnknownGroup(*this);
    const bool made = createGroup(
        *group, difficulty, [](const toolData::mapData::monster::MonsterSetD&) { return kMonsterCamp; },
        [](int id) { return id; }, [](EntityMonster&, const toolData::mapData::monster::MonsterSetD&) {},
        "CreateMonsterAction");
    endWith(made ? BNodeState::Success : BNodeState::Failure);
}

BehaviorAction* CreateMonsterTag::create() { return createMapAction<CreateMonsterTag>(); }

void CreateMonsterTag::onEnter() {
    const int tag = optionalInt(*this, "tag"), id = optionalInt(*this, "id"), x = optionalInt(*this, "posX"),
              y = optionalInt(*this, "posY"), camp = optionalInt(*this, "camp");
    const tagMapSet* row = stageMapRow();
    if (row == nullptr) return refuseBadData(*this, "CreateMonsterTag", "mapSet");
    EntityMonster* monster = makeMonster(id, camp, x, y, 0, tagEntityId(tag), stageDifficulty());
    // The judge holds the health and skills that the steps below change, so a monster without one
    // is refused too.
    if (monster == nullptr || monster->m_judge == nullptr) return refuseBadData(*this, "CreateMonsterTag", "monster");
    const tagMonsterSet* monsterRow = GameConfigData::getInstance()->m_MonsterSet.getDataById(id);
    // Both tests must hold: other monsters spawned on a guild boss map keep their own health, and
    // so does an id without a monster row.
    if (row->type == kMapGuildBoss && monsterRow != nullptr && monsterRow->kind == kBossKind) {
        GangDataManage* guild = GameServerData::getInstance()->getGangDataManage();
        // The current place counts from 1: with 5 domains, 1 to 5 are accepted, while 0 and 6 are
        // refused.
        if (guild == nullptr || guild->m_curPlace < 1 || static_cast<size_t>(guild->m_curPlace) > guild->getDomains().size())
            return refuseBadData(*this, "CreateMonsterTag", "no guild boss place");
        float shared = static_cast<float>(guild->getCurPlaceOfBossHP());
        // Shared health above the maximum is none the boss can have: it comes whole.
        if (!(shared <= monster->m_judge->m_maxHp)) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "784 place %d openedbosscurhp %u is above the boss's %g",
                                  guild->m_curPlace, guild->getCurPlaceOfBossHP(), static_cast<double>(monster->m_judge->m_maxHp));
            shared = monster->m_judge->m_maxHp;
        }
        // The health already lost is reported as one hit: a maximum of 10000 with 7500 left posts
        // 2500. The value was capped above, so the damage cannot be negative. The notice goes out
        // before m_hp is written, and the boss bar is posted only after it.
        postHurt(static_cast<int>(monster->m_judge->m_maxHp - shared), monster->m_judge);
        monster->m_judge->m_hp = shared;
        postBossBar(monster->getEntityId());
    }
    // The offset from the first mirror gives the job: 111116 is job 1, 111117 job 2 and 111118 job
    // 3.
    if (id >= kFirstJobMirror && id <= kLastJobMirror) teachJobSkills(monster->m_judge, id - kFirstJobMirror + 1);
    endWith(BNodeState::Success);
}

BehaviorAction* CreateMonsterByExcelId::create() { return createMapAction<CreateMonsterByExcelId>(); }

// An id comes back unchanged when there is no tower row or no pair for it. The first matching pair
// decides and its result is not looked up again: with pairs 1 to 2 and 2 to 3, monster 1 becomes
// 2.
int CreateMonsterByExcelId::GetMonsterIdInHarnvelt(int monsterId) {
    const tagThousandTowerSet* tower = GameConfigData::getInstance()->m_ThousandTowerSet.getDataById(me()->getSHVCurrentSerial());
    if (tower == nullptr) return monsterId;
    // The count from the table is held to 0 to 3 before it bounds the loop over swaps: -1 gives 0
    // and 5 gives 3.
    const int pairs = tower->swapCount < 0 ? 0 : (tower->swapCount > 3 ? 3 : tower->swapCount);
    for (int i = 0; i < pairs; ++i)
        if (tower->swaps[i].from == monsterId) return tower->swaps[i].to;
    return monsterId;
}

void CreateMonsterByExcelId::onEnter() {
    const int index = optionalInt(*this, "index");
    const tagMapSet* row = stageMapRow();
    if (row == nullptr) return refuseBadData(*this, "CreateMonsterByExcelId", "mapSet");
    // The row's count is capped at 10 so that the index stays within the entries read from
    // mountGroups: a count of 12 allows 0 to 9, a count of 3 allows 0 to 2.
    const int groups = row->iMountGroupNum < 10 ? row->iMountGroupNum : 10;
    if (index < 0 || index >= groups)
        return refuseBadData(*this, "CreateMonsterByExcelId", "index >= 0 && index < mapSet->iMountGroupNum");
    const StageDifficulty difficulty = stageDifficulty();
    const auto* group = findGroup(*this, row->mountGroups[index]);
    if (group == nullptr) return failUnknownGroup(*this);
    const bool tower = row->type == kMapTower;
    // The tower swap changes only the monster id. Camp and building flag still come from the
    // catalogue entry of the original monster, so a replacement takes over its role.
    const bool made = createGroup(
        *group, difficulty, [](const toolData::mapData::monster::MonsterSetD& e) { return e.camptype(); },
        [tower](int id) { return tower ? GetMonsterIdInHarnvelt(id) : id; },
        [](EntityMonster& monster, const toolData::mapData::monster::MonsterSetD& e) {
            // TagMonsterDoCmd reads this flag and does not turn a building. It is set after
            // createMonster has already faced the monster left.
            monster.m_isBuilding = e.isbuilding() ? 1 : 0;
            if (e.isbuilding()) monster.hpEnable(false);
        },
        "CreateMonsterByExcelId");
    endWith(made ? BNodeState::Success : BNodeState::Failure);
}

BehaviorAction* CreatePetBossAction::create() { return createMapAction<CreatePetBossAction>(); }

void CreatePetBossAction::onEnter() {
    const int x = optionalInt(*this, "posX"), y = optionalInt(*this, "posY");
    PetManage* pets = GameServerData::getInstance()->getPetManage();
    PetBossData* boss = pets != nullptr ? pets->getBattleBossData() : nullptr;
    if (boss == nullptr) return refuseBadData(*this, "CreatePetBossAction", "t");
    const int monsterId = pets->getMonsterIdFromMapId(static_cast<unsigned>(boss->configId));
    // The id is derived from the boss's configId, so it is checked against the monster table
    // before anything is created.
    if (GameConfigData::getInstance()->m_MonsterSet.getDataById(monsterId) == nullptr)
        return refuseBadData(*this, "CreatePetBossAction", "monsterSet");
    // Plain default difficulty: the boss's own attributes and current health are handed over by
    // initPetBoss below, not scaled by the map type.
    EntityMonster* monster = makeMonster(monsterId, kMonsterCamp, x, y, 0, 0, StageDifficulty());
    if (monster == nullptr || monster->m_judge == nullptr) return refuseBadData(*this, "CreatePetBossAction", "monster");
    monster->m_judge->initPetBoss(static_cast<unsigned>(monsterId), &boss->attrs, static_cast<unsigned>(boss->curHp));
    monster->turnFaceRight(false);
    // Posted last, once the judge has the boss's attributes and health.
    postBossBar(monster->getEntityId());
    endWith(BNodeState::Success);
}

}  // namespace fightNS
