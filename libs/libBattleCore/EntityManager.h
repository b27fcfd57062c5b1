#pragma once
#include <cstdint>
#include <list>
#include <string>

#include "EntityIdCounter.h"
#include "EntityList.h"
#include "comm/TEventHandle.h"

class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

class AnimationGroup;
class Entity;
class EntityContainer;
class EntityDataCache;
class EntityEffect;
class EntityJudge;
class EntityMonster;
class HitTestManager;

// All entities of the battle map (and of the figures of the main city and feature screens) in
// the order they were added, their ids, lookups and the battle tick. On every 904 the frame
// time becomes whole logic steps of 1/60 s, each three passes over the active entities (advance,
// hit test, controller update); there is no cap on steps per frame. Freed entities stay listed,
// inactive, until the frame's steps are over. One instance for the process, reached through
// IBattleInterface::entityManager. Main thread only.
class EntityManager {
public:
    static constexpr float kStepSeconds = 0.016666668f;
    static constexpr float kStepsPerSecond = 60.0f;

    // Sets the battle constants, creates the cache, the two containers and the hit-test runner
    // and starts listening to 904, 608, 631 and the server's 653.
    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // A fighter of the role file, listed, with the AI job set, on `parent` or the battle's
    // container; null when the role cannot be loaded.
    Entity* CreateMonster(int job, const std::string& roleName, int camp, uint64_t id, bool commonOnly,
                          cocos2d::Node* parent);
    EntityEffect* CreateEffect(AnimationGroup* group, int camp, int actId);
    EntityEffect* CreateEffect(const std::string& name, int camp);
    // As CreateEffect, then one controller update at once.
    EntityEffect* CreateEffectForOthers(const std::string& name, int camp);
    // Refused when an active listed entity already has the id.
    void addEntityToList(Entity* entity);
    // Takes the entity out of the map; it leaves the list at the next clean and goes back to its
    // pool then (at once when it is not listed).
    void freeEnity(Entity* entity);
    void checkEntityClean();
    // Ends an entity set: every entity freed, the list and the cache emptied, ids from 10000.
    void clear();
    int getAutoEntityId();
    // The next automatic id no active listed entity holds (a player id the server counted past
    // 10000, say): an entity made under a held id would be refused. Never 0.
    uint64_t takeFreeAutoEntityId();

    void attachPlayer(Entity* entity);
    void deathPlayer() { m_player = nullptr; }
    // Whether the judge carries the attached player's owner id.
    bool isPlayer(const EntityJudge* judge) const;
    Entity* getPlayer() const { return m_player; }

    Entity* getEntityById(uint64_t id) const;
    // Whether `kept` is still listed, active and carrying `id`. It is read only once found in
    // the list: a pointer kept past the entity's free may be asked about.
    bool isStillListed(const Entity* kept, uint64_t id) const;
    // The same asked of the battle's list (IBattleInterface::entityManager); false without one.
    static bool isListedInBattle(const Entity* kept, uint64_t id);
    Entity* getEntityByMonsterId(int tableId) const;
    Entity* getEntityByMonsterType(int type) const;
    EntityList& getEntityList() { return m_entityList; }
    int getEntityCountFromCamp(int camp) const;
    bool checkCampEntity(int camp, bool livingOnly) const;
    bool checkCampEntityNum(int count, int camp, bool livingOnly) const;
    // Whether camp a may hit camp b.
    static bool checkCanAttack(int a, int b);
    // The nearest living fighter `entity` may hit closer than `distance` (logical units);
    // `distance` becomes its distance.
    Entity* getNearEnemy(Entity* entity, float& distance) const;
    // The AI's target by hate and mode (1 henchmen, 2 player roles, 3 boss monsters first).
    Entity* getAiEnemy(EntityMonster* monster, int mode) const;
    int getUsedEffectNum() const;

    int killEntity(Entity* monster);
    void killEntityInOneCamp(int camp);
    void reliveEntity(uint64_t id);
    void pauseEntityExcept(Entity* entity, int frames);
    // Posts 636 when a fighter the brain group registered dies.
    void listenMonsterDie(Entity* monster);

    void onEnterFrame(TEvent* event);
    // One frame of the battle with its time in seconds.
    void onEnterFrame(float dt);
    void onCreateMapMovie(TEvent* event);
    void onRelive(TEvent* event);
    void onOtherRelive(TEvent* event);
    void onPlayerDie(TEvent* event);
    void onMonsterDie(TEvent* event);

    EntityDataCache* getDataCache() const { return m_dataCache; }
    EntityContainer* getEntityHolder() const { return m_entityHolder; }
    EntityContainer* getZhuizhaiEntityHolder() const { return m_zhuizhaiEntityHolder; }
    HitTestManager* getHitTestManager() const { return m_clsHitTestManager; }

    Entity* m_player = nullptr;
    EntityContainer* m_entityHolder;
    EntityContainer* m_zhuizhaiEntityHolder;
    int m_stepCount = 0;
    EntityDataCache* m_dataCache;
    HitTestManager* m_clsHitTestManager;
    float m_leftTime = 0;
    EntityList m_entityList;

private:
    bool isCampFighter(const Entity* entity, int camp, bool livingOnly) const;

    EntityIdCounter m_autoEntityId;
    TEventHandle<EntityManager> m_frameHandle;
    TEventHandle<EntityManager> m_movieHandle;
    TEventHandle<EntityManager> m_reliveHandle;
    TEventHandle<EntityManager> m_otherReliveHandle;
    TEventHandle<EntityManager> m_playerDieHandle;
    TEventHandle<EntityManager> m_monsterDieHandle;
};

}  // namespace fightNS
