/*
 * Runs the life of the battle's entities: they are made through m_dataCache, put on m_entityList,
 * and leave in two stages, first marked inactive and later unlisted and given back by the clean.
 * Each frame turns elapsed time into whole steps, and a frame with at least one step runs the hit
 * test and then that clean. Look-ups, camp counts and target searches walk or index the same list.
 * Deaths heard on an entity's own dispatcher are passed on as global messages, and revive messages
 * lead back to reliveEntity.
 */
#include "EntityManager.h"

#include <algorithm>
#include <cmath>

#include "BattleBufManager.h"
#include "BattleConfig.h"
#include "CombatFormula.h"
#include "BattleSyncRules.h"
#include "BossRaidPlayerReliveNotify.pb.h"
#include "BrainGroup.h"
#include "Entity.h"
#include "EntityContainer.h"
#include "EntityController.h"
#include "EntityDataCache.h"
#include "EntityEffect.h"
#include "EntityJudge.h"
#include "EntityMonster.h"
#include "HitTestManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapItem.h"
#include "MapManager.h"
#include "MonsterAiPolicy.h"
#include "RootInner.h"
#include "ShakeEffectRunTime.h"
#include "ViewPortManager.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/DataFiles.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {

constexpr int kFighter = 1;
constexpr int kStateStand = 1;
constexpr int kStateDie = 6;
// Heard on the dispatcher of a single entity, unlike the message numbers around it, which go
// through TMessage or ServerTool to whoever listens.
constexpr int kEventDied = 11;
constexpr int kFrameMessage = 904;
constexpr int kReliveMessage = 631;
constexpr int kOtherReliveMessage = 653;
constexpr int kPlayerAttached = 635;
constexpr int kPlayerDied = 617;
constexpr int kPlayerRevived = 632;
constexpr int kMonsterDied = 636;
constexpr int kReliveInvincibleMs = 2500;
constexpr int kInvincibility = 1;

// Who may hit whom: row the attacker's camp, column the target's.
constexpr bool kCampTable[5][5] = {
    {false, false, false, false, false},
    {false, false, true, false, false},
    {false, true, false, false, false},
    {false, true, true, false, false},
    {false, true, false, false, false},
};

const tagMonsterSet* monsterRowOf(const Entity* entity) {
    if (entity->m_judge == nullptr) return nullptr;
    return GameConfigData::getInstance()->m_MonsterSet.getDataById(entity->m_judge->m_tableId);
}

bool isLivingFighter(const Entity* entity) {
    return entity->objectType == kFighter && entity->m_judge != nullptr && !entity->m_judge->isDie();
}

}  // namespace

EntityManager::EntityManager()
    : m_entityHolder(new EntityContainer()), m_zhuizhaiEntityHolder(new EntityContainer()),
      m_dataCache(new EntityDataCache()), m_clsHitTestManager(new HitTestManager(*this)),
      m_frameHandle(this, &EntityManager::onEnterFrame), m_movieHandle(this, &EntityManager::onCreateMapMovie),
      m_reliveHandle(this, &EntityManager::onRelive), m_otherReliveHandle(this, &EntityManager::onOtherRelive),
      m_playerDieHandle(this, &EntityManager::onPlayerDie), m_monsterDieHandle(this, &EntityManager::onMonsterDie) {
    BattleConfig::initConfig();
    TMessage::getInstance()->listenMsg(kFrameMessage, m_frameHandle);
    TMessage::getInstance()->listenMsg(MapItem::kMovieMessage, m_movieHandle);
    TMessage::getInstance()->listenMsg(kReliveMessage, m_reliveHandle);
    // This one is registered with ServerTool, not TMessage, so the destructor has to remove it
    // there too. The two death handles are not registered here but on each entity, by
    // attachPlayer, onRelive and listenMonsterDie.
    ServerTool::getInstance()->listenMsg(kOtherReliveMessage, m_otherReliveHandle);
}

// The process keeps its manager; one that goes (in tests) lets go of everything it made.
EntityManager::~EntityManager() {
    TMessage::getInstance()->removeMsg(kFrameMessage, m_frameHandle);
    TMessage::getInstance()->removeMsg(MapItem::kMovieMessage, m_movieHandle);
    TMessage::getInstance()->removeMsg(kReliveMessage, m_reliveHandle);
    ServerTool::getInstance()->removeMsg(kOtherReliveMessage, m_otherReliveHandle);
    EntityManager* installed = IBattleInterface::entityManager;
    IBattleInterface::entityManager = this;  // entities freed now still find their manager
    clear();
    // If this manager was the installed one, null is left behind, not a pointer to a dead object;
    // another manager that was installed is put back.
    IBattleInterface::entityManager = installed == this ? nullptr : installed;
    // Only after clear(), which still gives entities back to m_dataCache.
    delete m_clsHitTestManager;
    delete m_dataCache;
    m_entityHolder->release();
    m_zhuizhaiEntityHolder->release();
}

// Returns null when the id is held by an active entity or the cache makes nothing. Id 0 skips the
// id check, and a null parent puts the entity on the map's entityHolder layer.
Entity* EntityManager::CreateMonster(int job, const std::string& roleName, int camp, uint64_t id, bool commonOnly,
                                     cocos2d::Node* parent) {
    // A second fighter under a living id could never join the list, so it would stay taken
    // from the pool and drawn for ever: the id is refused instead.
    if (id != 0 && getEntityById(id) != nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "entity %llu: id taken, %s not created",
                              static_cast<unsigned long long>(id), roleName.c_str());
        return nullptr;
    }
    Entity* entity = m_dataCache->CreateMonster(roleName, camp, commonOnly, id);
    if (entity == nullptr) return nullptr;
    if (entity->m_aiPolicy != nullptr) entity->m_aiPolicy->setJob(job);
    addEntityToList(entity);
    entity->m_layer = parent != nullptr ? parent : IMapInterFace::entityHolder;
    return entity;
}

EntityEffect* EntityManager::CreateEffect(AnimationGroup* group, int camp, int actId) {
    EntityEffect* effect = m_dataCache->CreateEffect(group, camp, actId);
    if (effect != nullptr) addEntityToList(effect);
    return effect;
}

EntityEffect* EntityManager::CreateEffect(const std::string& name, int camp) {
    EntityEffect* effect = m_dataCache->CreateEffect(name, camp);
    if (effect != nullptr) addEntityToList(effect);
    return effect;
}

EntityEffect* EntityManager::CreateEffectForOthers(const std::string& name, int camp) {
    EntityEffect* effect = CreateEffect(name, camp);
    // The effect gets one onEnterFrame before the caller sees it, so it has been stepped once by
    // the time it is attached to a node.
    if (effect != nullptr) effect->onEnterFrame();
    return effect;
}

void EntityManager::addEntityToList(Entity* entity) {
    if (entity == nullptr) return;
    m_entityList.reindex(entity);  // a pooled entity back under a new id while still listed
    // An inactive entity with the same id does not block the new one. The match may be the entity
    // itself: if it is active again while its old listing remains, reindex has just moved that
    // listing to the new id, and returning here keeps it from being listed twice.
    for (Entity* listed : m_entityList) {
        if (listed->m_active != 0 && listed->m_entityId == entity->m_entityId) return;
    }
    m_entityList.push_back(entity);
}

// Has two outcomes. An unlisted entity goes back to m_dataCache at once; a listed one is only made
// inactive, and reset if pooled, until checkEntityClean erases its last listing and calls this
// again. Until that second call m_player may still point to it.
void EntityManager::freeEnity(Entity* entity) {
    if (entity == nullptr) return;
    if (entity->m_holder->getParent() != nullptr) entity->m_holder->removeFromParentAndCleanup(true);
    entity->m_active = 0;
    entity->rectsChanged();
    // A listed entity goes back to its pool only once the clean takes it off the list: given
    // back now, the pool would lend it to the next entity made while the list still holds it.
    // It leaves the battle now all the same (its tree, timers and nodes), as its pool resets it.
    if (!m_entityList.holds(entity)) {
        if (entity == m_player) m_player = nullptr;  // given back: nothing steps it any more
        m_dataCache->FreeEnity(entity);
    } else if (m_dataCache->isPooled(entity)) entity->reset();
}

void EntityManager::checkEntityClean() {
    for (auto it = m_entityList.begin(); it != m_entityList.end();) {
        Entity* entity = *it;
        if (entity->m_active != 0) {
            ++it;
            continue;
        }
        // The listing must go before freeEnity runs: with the entity still held by the list,
        // freeEnity would take its listed branch and never give it back to the cache.
        it = m_entityList.erase(it);
        // An entity listed twice is freed only when its second listing goes, so it is not given
        // back twice. One with isFreeState set just loses its listing.
        if (!entity->isFreeState && !m_entityList.holds(entity)) freeEnity(entity);
    }
}

void EntityManager::clear() {
    m_autoEntityId.reset();
    // The next battle's map may stand elsewhere: its first shake takes the rest position again.
    ShakeEffectRunTime::forgetRestPosition();
    m_player = nullptr;
    for (Entity* entity : m_entityList) {
        entity->m_active = 0;
        entity->rectsChanged();
    }
    // Every listing is inactive by now, so the clean takes all of them off and gives the entities
    // back through freeEnity. The cache is cleared last because it must still be there to receive
    // them.
    checkEntityClean();
    m_entityList.clear();
    m_dataCache->clear();
}

int EntityManager::getAutoEntityId() { return m_autoEntityId.next(); }

uint64_t EntityManager::takeFreeAutoEntityId() {
    // Each id skipped is a listed entity's, so the walk ends within the list's length.
    uint64_t id = 0;
    // Id 0 is passed over because CreateMonster does no id check for it. If the next two ids
    // belong to active listed entities, the third is returned; an inactive entity does not hold
    // its id back.
    do {
        id = EntityIdCounter::widen(getAutoEntityId());
    } while (id == 0 || getEntityById(id) != nullptr);
    return id;
}

// Null only detaches the player: no ring is made and no message is sent.
void EntityManager::attachPlayer(Entity* entity) {
    m_player = entity;
    if (entity == nullptr) return;
    if (EntityEffect* ring = CreateEffectForOthers("role/xuanren.anm", 0)) {
        ring->m_layer = entity->m_layer;
        ring->setPlayType(1);
        // A negative z order makes cocos2d draw the ring before the holder's own content, so it
        // lies under the fighter.
        entity->m_holder->addChild(ring->m_holder, -1);
    }
    if (TEventDispathcher* dispatcher = entity->getEventDispathcher())
        dispatcher->addEventListener(kEventDied, m_playerDieHandle);
    TMessage::getInstance()->sendMsg(kPlayerAttached);
}

// Compares owner ids, not judge pointers, so a different judge carrying the player's owner id
// counts as the player as well.
bool EntityManager::isPlayer(const EntityJudge* judge) const {
    return judge != nullptr && m_player != nullptr && m_player->m_judge != nullptr &&
           judge->m_ownerId == m_player->m_judge->m_ownerId;
}

void EntityManager::onPlayerDie(TEvent*) {
    if (m_player != nullptr) {
        // The listener comes off with the death, so one life gives one kPlayerDied; onRelive puts
        // it back for the next life.
        if (TEventDispathcher* dispatcher = m_player->getEventDispathcher())
            dispatcher->removeEventListener(kEventDied, m_playerDieHandle);
    }
    TMessage::getInstance()->sendMsg(kPlayerDied);
}

void EntityManager::listenMonsterDie(Entity* monster) {
    if (monster == nullptr) return;
    if (TEventDispathcher* dispatcher = monster->getEventDispathcher())
        dispatcher->addEventListener(kEventDied, m_monsterDieHandle);
}

// The event carries the controller, and the monster is reached through it. The listener is removed
// here, so a monster that is revived reports its next death only after another listenMonsterDie.
void EntityManager::onMonsterDie(TEvent* event) {
    auto* controller = static_cast<EntityController*>(event->data);
    Entity* monster = controller != nullptr ? controller->m_entity : nullptr;
    if (monster == nullptr) return;
    if (TEventDispathcher* dispatcher = monster->getEventDispathcher())
        dispatcher->removeEventListener(kEventDied, m_monsterDieHandle);
    TMessage::getInstance()->sendMsg(kMonsterDied, monster);
}

Entity* EntityManager::getEntityById(uint64_t id) const { return m_entityList.findActive(id); }

bool EntityManager::isStillListed(const Entity* kept, uint64_t id) const {
    // The order of the tests matters: holds() looks up the address without reading through it, so
    // a kept pointer whose entity is gone stops there. The id test then catches a pooled entity
    // that now lives at the same address under another id.
    return kept != nullptr && m_entityList.holds(kept) && kept->m_active != 0 && kept->m_entityId == id;
}

bool EntityManager::isListedInBattle(const Entity* kept, uint64_t id) {
    const EntityManager* entities = IBattleInterface::entityManager;
    return entities != nullptr && entities->isStillListed(kept, id);
}

Entity* EntityManager::getEntityByMonsterId(int tableId) const {
    for (Entity* entity : m_entityList) {
        if (entity->m_active != 0 && entity->m_judge != nullptr && entity->m_judge->m_tableId == tableId) return entity;
    }
    return nullptr;
}

Entity* EntityManager::getEntityByMonsterType(int type) const {
    for (Entity* entity : m_entityList) {
        if (entity->m_active == 0) continue;
        const tagMonsterSet* row = monsterRowOf(entity);
        if (row != nullptr && row->kind == type) return entity;
    }
    return nullptr;
}

int EntityManager::getEntityCountFromCamp(int camp) const {
    int count = 0;
    for (Entity* entity : m_entityList) {
        // Camp 3 here means all camps, and effects are counted along with fighters, unlike in
        // isCampFighter.
        if (entity->m_active != 0 && (camp == 3 || entity->m_camp == camp)) ++count;
    }
    return count;
}

bool EntityManager::isCampFighter(const Entity* entity, int camp, bool livingOnly) const {
    return entity->m_active != 0 && entity->objectType == kFighter && entity->m_judge != nullptr &&
           entity->m_camp == camp && (!livingOnly || !entity->m_judge->isDie());
}

bool EntityManager::checkCampEntity(int camp, bool livingOnly) const { return checkCampEntityNum(1, camp, livingOnly); }

// True when at least `count` fighters match, so a count of 0 or less is true even on an empty
// list.
bool EntityManager::checkCampEntityNum(int count, int camp, bool livingOnly) const {
    int found = 0;
    for (Entity* entity : m_entityList) {
        if (isCampFighter(entity, camp, livingOnly)) ++found;
    }
    return found >= count;
}

bool EntityManager::checkCanAttack(int a, int b) {
    if (a < 0 || a > 4 || b < 0 || b > 4) return false;
    // The relation is one-way: checkCanAttack(3, 1) is true but checkCanAttack(1, 3) is false.
    // Only camps 1 and 2 can be targets, and no camp may hit itself.
    return kCampTable[a][b];
}

// `distance` is both input and output: the caller sets the search radius, and it shrinks to the
// distance of the enemy found. Called with 300 and enemies at 350 and 120, it returns the second
// and leaves 120. With nobody closer it returns null and the radius is unchanged. The entity
// cannot find itself, as no camp may attack its own.
Entity* EntityManager::getNearEnemy(Entity* entity, float& distance) const {
    if (entity == nullptr) return nullptr;
    Entity* nearest = nullptr;
    const cocos2d::Vec2 from = entity->getPosXZ();
    for (Entity* other : m_entityList) {
        if (!isLivingFighter(other) || other->m_active == 0 || !checkCanAttack(entity->m_camp, other->m_camp)) continue;
        const float d = from.distance(other->getPosXZ());
        if (d < distance) {
            distance = d;
            nearest = other;
        }
    }
    return nearest;
}

// Picks the target with the highest hate, a value looked up from its distance, and returns null
// when nobody qualifies. The mode names a preferred kind of fighter; the others serve as fallback.
Entity* EntityManager::getAiEnemy(EntityMonster* monster, int mode) const {
    if (monster == nullptr) return nullptr;
    const ResMapTempete<tagHateSet>& hates = GameConfigData::getInstance()->m_HateSet;
    int bestHate = 0;
    float bestDx = 0;
    Entity* preferred = nullptr;
    Entity* fallback = nullptr;
    const cocos2d::Vec2 from = monster->getPixPosXZ();
    for (Entity* other : m_entityList) {
        if (other == monster || !isLivingFighter(other) || !checkCanAttack(monster->m_camp, other->m_camp)) continue;
        auto* candidate = dynamic_cast<EntityMonster*>(other);
        if (candidate == nullptr) continue;
        const float d = from.distance(candidate->getPixPosXZ());
        const int hate = hateValueForDistance(hates, combatTruncate(d));
        bool isPreferred = false;
        const int type = candidate->getMonsterType();
        // Modes 1 and 2 go by the monster type alone; mode 3 wants type 0 with a table row of kind
        // 3. Under another mode nobody is preferred, so the choice rests on hate and x distance.
        if (mode == 1) isPreferred = type == 1;
        else if (mode == 2) isPreferred = type == 2;
        else if (mode == 3) {
            const tagMonsterSet* row = monsterRowOf(candidate);
            isPreferred = type == 0 && row != nullptr && row->kind == 3;
        }
        // Once a preferred target is found, the others are out. Before that, both kinds compete on
        // one bestHate: after a fallback with hate 80, a preferred candidate with 50 is passed
        // over.
        if (hate < bestHate || (preferred != nullptr && !isPreferred)) continue;
        const float dx = std::fabs(monster->getPixPosX() - candidate->getPixPosX());
        // On equal hate the greater x distance wins: with hate 50 at dx 100 and then at dx 200,
        // the second replaces the first.
        if (hate == bestHate && dx <= bestDx) continue;
        if (isPreferred) preferred = candidate;
        else fallback = candidate;
        bestHate = hate;
        bestDx = dx;
    }
    return preferred != nullptr ? preferred : fallback;
}

int EntityManager::getUsedEffectNum() const { return m_dataCache != nullptr ? m_dataCache->getUsedEffectNum() : 0; }

// Needs a non-null entity and changes only its state, not its HP. Since isDie() goes by HP,
// killEntityInOneCamp sets that to 0 first.
int EntityManager::killEntity(Entity* monster) {
    monster->m_inAir = 1;
    monster->changeState(kStateDie);
    return 1;
}

void EntityManager::killEntityInOneCamp(int camp) {
    for (Entity* entity : m_entityList) {
        // Fighters already at 0 HP are skipped, so they do not enter the death state a second
        // time.
        if (entity->m_active == 0 || entity->m_camp != camp || !isLivingFighter(entity)) continue;
        entity->m_judge->m_hp = 0;
        if (auto* fighter = dynamic_cast<EntityMonster*>(entity)) fighter->setHP(0, entity->m_judge->m_maxHp);
        killEntity(entity);
    }
}

void EntityManager::reliveEntity(uint64_t id) {
    Entity* entity = getEntityById(id);
    if (entity == nullptr) return;
    entity->m_inAir = 0;
    // HP is refilled before the state changes, so the judge no longer counts as dead when the
    // stand state begins.
    if (entity->m_judge != nullptr) entity->m_judge->m_hp = entity->m_judge->m_maxHp;
    entity->changeState(kStateStand);
    auto* fighter = dynamic_cast<EntityMonster*>(entity);
    if (fighter != nullptr && entity->m_judge != nullptr) fighter->setHP(entity->m_judge->m_hp, entity->m_judge->m_maxHp);
    if (BattleBufManager* buffs = entity->getBufManager()) buffs->addInvincibility(kReliveInvincibleMs, kInvincibility);
}

void EntityManager::pauseEntityExcept(Entity* entity, int frames) {
    // A null `entity` excludes nobody, so all active entities wait.
    for (Entity* other : m_entityList) {
        if (other != entity && other->m_active != 0) other->setWiatFrame(frames);
    }
}

void EntityManager::onEnterFrame(TEvent* event) {
    const float* dt = static_cast<const float*>(event->data);
    // An event without data counts as a frame of 0 seconds: it adds no time, but commands,
    // viewport and map are still handled.
    onEnterFrame(dt != nullptr ? *dt : 0.0f);
}

void EntityManager::onEnterFrame(float dt) {
    // The brains, viewport and map are shared: only the installed manager steps them, or a
    // second manager listening beside it would move the camera twice a frame.
    const bool stepsShared = IBattleInterface::entityManager == nullptr || IBattleInterface::entityManager == this;
    if (auto* player = dynamic_cast<EntityMonster*>(m_player)) player->excuseCommand();
    if (BrainGroup* brains = IBattleInterface::brainGroup; brains != nullptr && stepsShared) brains->excuseCommandData();
    // Counted as total x 60: dividing by the rounded step constant would lose the last step of
    // every whole multiple (0.5 s gave 29 steps, a 30 fps frame 1 step instead of 2).
    const float total = m_leftTime + (std::isfinite(dt) && dt > 0 ? dt : 0.0f);
    // Whole steps are taken and the rest is carried over. At 60 steps a second, frames of 1/144 s
    // reach 0.42, 0.83 and 1.25 steps, so the third frame gives one step and keeps 0.25. A
    // negative or non-finite dt adds nothing, which also keeps NaN out of this cast.
    const int steps = static_cast<int>(total * kStepsPerSecond);
    m_stepCount = steps;
    // Rounding can put the product slightly above the total; the floor of 0 keeps negative time
    // from being carried into the next frame.
    m_leftTime = std::max(0.0f, total - static_cast<float>(steps) * kStepSeconds);
    if (steps != 0) {
        GAME_ASSERT(m_clsHitTestManager);
        m_clsHitTestManager->updateHitTest(m_entityList, dt);
        // Comes after the hit test, which is handed the list itself: entities freed during it are
        // only marked inactive, and their listings go here.
        checkEntityClean();
    }
    if (!stepsShared) return;
    if (m_player != nullptr && IBattleInterface::viewport != nullptr) IBattleInterface::viewport->updateRolePos();
    if (MapManager* map = IMapInterFace::mapManager) map->onEnterFrame(dt);
}

void EntityManager::onCreateMapMovie(TEvent* event) {
    const auto* message = static_cast<const MapItem::MovieMessage*>(event->data);
    if (message == nullptr || message->record == nullptr) return;
    const auto& record = *message->record;
    if (!cocos2d::acceptDataName("map data", record.resurl())) return;
    // The record's name lacks the last letter of the file name: "tree.an" becomes "map/tree.anm".
    EntityEffect* movie = CreateEffectForOthers("map/" + record.resurl() + "m", 0);
    if (movie == nullptr) return;
    if (record.isautoplay()) movie->setPlayType(1);
    else movie->stop();
    if (message->item != nullptr) message->item->addChild(movie->m_holder);
}

void EntityManager::onRelive(TEvent*) {
    if (m_player == nullptr) return;
    reliveEntity(m_player->m_entityId);
    // onPlayerDie took this listener off; without it the player's next death would send no
    // kPlayerDied.
    if (TEventDispathcher* dispatcher = m_player->getEventDispathcher())
        dispatcher->addEventListener(kEventDied, m_playerDieHandle);
    TMessage::getInstance()->sendMsg(kPlayerRevived);
}

void EntityManager::onOtherRelive(TEvent* event) {
    const auto* notice = static_cast<const BossRaidPlayerReliveNotify*>(event->data);
    if (notice == nullptr) return;
    const int specialMapType = GameServerData::getInstance()->getPlayerMyself()->getSpecialMapType();
    // The map type decides whether the notice revives anyone, and an id with no active entity is
    // ignored by reliveEntity.
    if (revivesOnNotice({0, specialMapType})) reliveEntity(notice->player_id());
}

}  // namespace fightNS
