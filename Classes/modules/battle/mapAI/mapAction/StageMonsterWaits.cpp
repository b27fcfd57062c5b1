/*
 * Holds the stage script back until something about the monsters, one fighter or the hit count
 * comes true. Some waits ask again on each frame, while others listen for a death event or a
 * broadcast message. The count waits share one frame loop and differ in their test; the boss waits
 * share a chain that leads from the death event through killing the camp and playing an effect to
 * Success. Entities can leave the battle during a wait, so fighters are mostly looked up again by
 * id or checked against the entity list. Listeners and callbacks point back at the wait and have
 * to be withdrawn before it is freed.
 */
#include "modules/battle/mapAI/mapAction/StageMonsterWaits.h"

#include "BattleBufManager.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "MonsterAiPolicy.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/mapAI/mapAction/BossDieEffect.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "sound/SoundTypes.h"

namespace fightNS {

namespace {

constexpr int kMonsterCamp = 2;
constexpr int kEventDied = 11;
constexpr int kBossKind = 3;
constexpr float kDumpEvery = 60.0f;
constexpr const char* kTag = "cocos2d-x debug info";


void dumpMonsters(const char* name, bool withKind) {
    EntityManager* entities = stageEntities();
    if (entities == nullptr) return;
    for (Entity* e : entities->getEntityList()) {
        // Entities without a judge are left out because the hit points logged below are read
        // through it.
        if (e->m_active == 0 || e->m_camp != kMonsterCamp || e->m_judge == nullptr) continue;
        if (withKind)
            GameDebugger::sendLog(kTag, 0, "%s %d: %f %f %f hp[%f] type[%d]", name, __LINE__, e->getPixPosX(),
                                  e->getPixPosY(), e->getPixPosZ(), e->m_judge->m_hp, e->objectType);
        else
            GameDebugger::sendLog(kTag, 0, "%s %d: %f %f %f hp[%f]", name, __LINE__, e->getPixPosX(), e->getPixPosY(),
                                  e->getPixPosZ(), e->m_judge->m_hp);
    }
}

// The boss id a kill wait takes when its parameter is 0.
int mapBossId() {
    const tagMapSet* row = stageMapRow();
    return row != nullptr ? row->bossId : 0;
}

// Tag 0 stands for the player here; other tags are turned into entity ids first.
Entity* taggedOrPlayer(int tag) {
    EntityManager* entities = stageEntities();
    if (entities == nullptr) return nullptr;
    return tag == 0 ? entities->getPlayer() : entities->getEntityById(tagEntityId(tag));
}

// Here tag 0 has no special meaning and is looked up like any other tag, so the buff checks do not
// fall back on the player.
Entity* tagged(int tag) {
    EntityManager* entities = stageEntities();
    return entities != nullptr ? entities->getEntityById(tagEntityId(tag)) : nullptr;
}

bool carriesBuff(Entity* monster, int kind) {
    BattleBufManager* buffs = monster->getBufManager();
    return buffs != nullptr && buffs->getBattleBuf(kind) != nullptr;
}

// The sound may finish after the wait that started it is gone, so this is a plain function that
// uses no pointer to the wait. Callbacks of other types are ignored, which keeps the music low
// until the sound has finished.
sound::Result restoreMusic(sound::Event*, sound::CallbackType type, void*) {
    if (type != sound::CallbackType::Finished) return sound::Result::Ok;
    GameDebugger::sendLog(kTag, 0, "%s: setbgmvolume to 1.0", "BossKillWait");
    GameMusicTool::setBGMVolume(1.0f);
    return sound::Result::Ok;
}

}  // namespace

void StageMonsterCountWait::onEnterFrame(float dt) {
    float& countdown = dumpCountdown();
    // The countdown begins at 0, so the first frame with a positive dt logs at once and sets it to
    // 60. After a 0.016 s frame it stands at 59.984, and the next log comes about a minute later.
    if (dt > countdown) {
        dumpMonsters("StageMonsterCountWait", dumpsKind());
        countdown = kDumpEvery;
    }
    countdown -= dt;
    // The test runs on each frame, whether or not this frame logged anything.
    if (reached()) endWith(BNodeState::Success);
}

// The static inside the function gives each class one countdown shared by all its instances, so a
// script that enters the same kind of wait repeatedly does not log the monsters afresh each time.
#define FIGHTNS_COUNTDOWN(Name)          \
    float& Name::dumpCountdown() {       \
        static float countdown = 0;      \
        return countdown;                \
    }                                    \
    BehaviorAction* Name::create() { return createMapAction<Name>(); }

FIGHTNS_COUNTDOWN(CheckMonsterClearAction)
FIGHTNS_COUNTDOWN(NewCheckMonsterClearAction)
FIGHTNS_COUNTDOWN(CheckAllMonsterDie)
FIGHTNS_COUNTDOWN(CheckMonsterNum)
FIGHTNS_COUNTDOWN(WaitMonsterNum)
#undef FIGHTNS_COUNTDOWN

void CheckMonsterClearAction::onEnter() {}
bool CheckMonsterClearAction::reached() const {
    EntityManager* e = stageEntities();
    // Without an entity manager the test counts as met, as in the other count waits here, so the
    // script does not hang on a battle that is gone.
    return e == nullptr || !e->checkCampEntity(kMonsterCamp, false);
}
void NewCheckMonsterClearAction::onEnter() {}
bool NewCheckMonsterClearAction::reached() const {
    EntityManager* e = stageEntities();
    // Differs from CheckMonsterClearAction only in the flag passed to checkCampEntity.
    return e == nullptr || !e->checkCampEntity(kMonsterCamp, true);
}
bool CheckAllMonsterDie::reached() const {
    EntityManager* e = stageEntities();
    return e == nullptr || !e->checkCampEntity(kMonsterCamp, true);
}
void CheckMonsterNum::onEnter() { m_num = optionalInt(*this, "num"); }
bool CheckMonsterNum::reached() const {
    EntityManager* e = stageEntities();
    return e == nullptr || !e->checkCampEntityNum(m_num, kMonsterCamp, false);
}
void WaitMonsterNum::onEnter() { m_num = optionalInt(*this, "num"); }
bool WaitMonsterNum::reached() const {
    EntityManager* e = stageEntities();
    // Being at the number is enough: with "num" 3 the wait ends as soon as three monsters are
    // left.
    return e == nullptr || e->getEntityCountFromCamp(kMonsterCamp) <= m_num;
}

BehaviorAction* WaitMonsterDeadEnoughAction::create() { return createMapAction<WaitMonsterDeadEnoughAction>(); }
void WaitMonsterDeadEnoughAction::onEnter() {
    m_num = optionalInt(*this, "num");
    // Kills are counted by the battle manager, not from the start of this step, so the target may
    // be met already; in that case no target or progress message is sent.
    if (BattleManager::getInstance()->getDeadMonsterNum() >= m_num) {
        endWith(BNodeState::Success);
        return;
    }
    // No kill count equals -1, so the first frame reports progress even when it is 0.
    m_shown = -1;
    TMessage::getInstance()->sendMsg(kKillTarget, &m_num);
}
void WaitMonsterDeadEnoughAction::onEnterFrame(float) {
    int dead = BattleManager::getInstance()->getDeadMonsterNum();
    if (dead < m_num) {
        // Progress is sent only when the count has changed, not on each frame.
        if (dead != m_shown) {
            m_shown = dead;
            TMessage::getInstance()->sendMsg(kKillsSoFar, &m_shown);
        }
        return;
    }
    // The final report is held at the target: 12 kills against a target of 10 are shown as 10.
    m_shown = m_num;
    TMessage::getInstance()->sendMsg(kKillsSoFar, &m_shown);
    endWith(BNodeState::Success);
}

BossKillWait::~BossKillWait() {
    // A tree stopped mid-wait leaves without onExit; the boss must not call the freed wait.
    stopListening();
    // The effect is a shared singleton, so the destructor clears its callback only while this
    // wait's own is still due; otherwise it could remove one set by another wait.
    if (m_effectWaiting) BossDieEffect::getInstance()->clearFinishCallback();
}

void BossKillWait::killSequence(Entity* boss) {
    // Listening stops before the camp is killed, so deaths caused by the next line do not start
    // the sequence a second time.
    stopListening();
    if (EntityManager* entities = stageEntities()) entities->killEntityInOneCamp(kMonsterCamp);
    GameDebugger::sendLog(kTag, 0, "%s: boss = %p, setbgmvolume to 0.2", "BossKillWait", static_cast<void*>(boss));
    // The music is lowered under the kill sound; restoreMusic raises it again when that sound
    // finishes.
    GameMusicTool::setBGMVolume(0.2f);
    GameMusicTool::playEventWithCallback(kKillSound, &restoreMusic, nullptr);
    // The flag and the callback are in place before the effect starts, so even an effect that
    // finished immediately would still end the wait.
    m_effectWaiting = true;
    BossDieEffect::getInstance()->setFinishCallback([this] { onBossDieEffectFinished(); });
    BossDieEffect::getInstance()->play(true);
    // This reports the kill while the step is still running; Success comes only from the effect's
    // finish callback.
    TMessage::getInstance()->sendMsg(kBossKilled);
}

void BossKillWait::onBossDieEffectFinished() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "BossKillWait", __LINE__);
    // Once the flag is down, the destructor leaves the shared effect's callback alone.
    m_effectWaiting = false;
    BossDieEffect::getInstance()->clearFinishCallback();
    endWith(BNodeState::Success);
}

void BossKillWait::listenTo(Entity* boss) {
    // A wait listens to one boss at a time, so any earlier registration is dropped first.
    stopListening();
    stageListen(boss->getEventDispathcher(), kEventDied, this, &BossKillWait::onBossDie);
    m_listened = boss;
    // The id is kept beside the pointer so that stopListening can tell this boss from another
    // entity that later occupies the same object.
    m_listenedId = boss->getEntityId();
}

void BossKillWait::stopListening() {
    Entity* boss = m_listened;
    // Clearing the pointer first makes repeated calls harmless, which matters because the kill
    // sequence, onExit and the destructor all come through here.
    m_listened = nullptr;
    if (boss == nullptr) return;
    EntityManager* entities = stageEntities();
    // The kept pointer is only compared, not read, until the list confirms that this id still
    // belongs to the same object. A boss that has left the battle is therefore never touched.
    if (entities == nullptr || entities->getEntityById(m_listenedId) != boss) return;
    stageUnlisten(boss->getEventDispathcher(), kEventDied, this, &BossKillWait::onBossDie);
}

BehaviorAction* CheckBossKill::create() { return createMapAction<CheckBossKill>(); }
void CheckBossKill::onEnter() {
    m_bossId = optionalInt(*this, "bossId");
    if (m_bossId == 0) m_bossId = mapBossId();
    EntityManager* entities = stageEntities();
    Entity* boss = entities != nullptr ? entities->getEntityByMonsterId(m_bossId) : nullptr;
    // A boss that is not in the battle counts as beaten; the step succeeds at once without the
    // effect or the kill message.
    if (boss == nullptr) {
        endWith(BNodeState::Success);
        return;
    }
    listenTo(boss);
}
void CheckBossKill::onBossDie(TEvent*) {
    EntityManager* entities = stageEntities();
    Entity* boss = entities != nullptr ? entities->getEntityByMonsterId(m_bossId) : nullptr;
    if (boss == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s %d: boss[%d] die two times, maybe a bug", "CheckBossKill", __LINE__, m_bossId);
        return;
    }
    killSequence(boss);
}
void CheckBossKill::onExit() {
    stopListening();
    // Lowering the flag here keeps a later destructor from clearing the callback again, when it
    // may belong to another wait.
    m_effectWaiting = false;
    BossDieEffect::getInstance()->clearFinishCallback();
}

BehaviorAction* NewCheckBossKill::create() { return createMapAction<NewCheckBossKill>(); }
void NewCheckBossKill::onEnter() {
    EntityManager* entities = stageEntities();
    // The boss is found by its kind, so this version needs no id from the script or the map row.
    m_boss = entities != nullptr ? entities->getEntityByMonsterType(kBossKind) : nullptr;
    if (m_boss == nullptr) {
        endWith(BNodeState::Success);
        return;
    }
    listenTo(m_boss);
}
void NewCheckBossKill::onBossDie(TEvent*) {
    // The pointer is null after onExit, so an event arriving later starts nothing.
    if (m_boss == nullptr) return;
    killSequence(m_boss);
}
void NewCheckBossKill::onExit() {
    stopListening();
    m_boss = nullptr;
    m_effectWaiting = false;
    BossDieEffect::getInstance()->clearFinishCallback();
}

BehaviorAction* CheckMonsterKill::create() { return createMapAction<CheckMonsterKill>(); }
CheckMonsterKill::~CheckMonsterKill() { stopListening(); }
void CheckMonsterKill::onEnter() {
    m_monsterId = optionalInt(*this, "monsterId");
    if (m_monsterId == 0) m_monsterId = mapBossId();
    EntityManager* entities = stageEntities();
    Entity* monster = entities != nullptr ? entities->getEntityByMonsterId(m_monsterId) : nullptr;
    // A monster that is absent, or that has no dispatcher to listen on, could never report its
    // death, so the step ends in Success instead of waiting for it.
    if (monster == nullptr || monster->getEventDispathcher() == nullptr) {
        endWith(BNodeState::Success);
        return;
    }
    stageListen(monster->getEventDispathcher(), kEventDied, this, &CheckMonsterKill::onMonsterDie);
    m_listening = true;
}
void CheckMonsterKill::stopListening() {
    // The flag lets the death handler, onExit and the destructor all call this while the listener
    // is removed only once.
    if (!m_listening) return;
    m_listening = false;
    EntityManager* entities = stageEntities();
    Entity* monster = entities != nullptr ? entities->getEntityByMonsterId(m_monsterId) : nullptr;
    if (monster != nullptr) stageUnlisten(monster->getEventDispathcher(), kEventDied, this, &CheckMonsterKill::onMonsterDie);
}
void CheckMonsterKill::onMonsterDie(TEvent*) {
    // This death ends the step directly: unlike a boss kill, it plays no effect and leaves the
    // rest of the camp alive.
    stopListening();
    endWith(BNodeState::Success);
}
void CheckMonsterKill::onExit() { stopListening(); }

void StageHpWait::start(Entity* fighter, const char* actionName) {
    m_percent = optionalInt(*this, "percent");
    m_entity = fighter;
    // The judge holds the hit points, so a fighter without one cannot be waited on and is reported
    // as bad data.
    if (fighter == nullptr || fighter->m_judge == nullptr) {
        refuseBadData(*this, actionName, "m_entity");
        return;
    }
    m_entityId = fighter->getEntityId();
    // Testing on entry lets a fighter that is already low enough pass without waiting for a frame.
    if (reached()) endWith(BNodeState::Success);
}
bool StageHpWait::reached() const {
    // A fighter that left the battle is back in its pool, perhaps another's by now: it is
    // asked after by the list, never read through the kept pointer.
    EntityManager* entities = stageEntities();
    // A fighter that has gone counts as having reached any percentage, so the wait ends in
    // Success.
    if (entities == nullptr || !entities->isStillListed(m_entity, m_entityId)) return true;
    const EntityJudge* judge = m_entity->m_judge;
    if (judge == nullptr || judge->isDie()) return true;
    // Equality is enough: 300 of 1200 hit points gives 25, which meets a "percent" of 25 or 30 but
    // not 20.
    return judge->m_hp / judge->m_maxHp * 100.0f <= static_cast<float>(m_percent);
}
void StageHpWait::onEnterFrame(float) {
    // The pointer is null when no fighter was found on entry, and then there is nothing to test.
    if (m_entity != nullptr && reached()) endWith(BNodeState::Success);
}

BehaviorAction* MonsterWaitHpInPercent::create() { return createMapAction<MonsterWaitHpInPercent>(); }
void MonsterWaitHpInPercent::onEnter() {
    const int id = optionalInt(*this, "monsterId");
    EntityManager* entities = stageEntities();
    // Id 0 means the player; any other value is a monster id, not a tag as in the variant below.
    Entity* fighter = entities == nullptr ? nullptr : (id == 0 ? entities->getPlayer() : entities->getEntityByMonsterId(id));
    start(fighter, "MonsterWaitHpInPercent");
}

BehaviorAction* TagMonsterWaitHpInPercent::create() { return createMapAction<TagMonsterWaitHpInPercent>(); }
void TagMonsterWaitHpInPercent::onEnter() { start(taggedOrPlayer(optionalInt(*this, "tag")), "TagMonsterWaitHpInPercent"); }

BehaviorAction* CheckTagMonsterAtPos::create() { return createMapAction<CheckTagMonsterAtPos>(); }
void CheckTagMonsterAtPos::onEnter() {
    const int tag = optionalInt(*this, "tag");
    m_xMin = optionalInt(*this, "posXmin");
    m_yMin = optionalInt(*this, "posYmin");
    m_xMax = optionalInt(*this, "posXmax");
    m_yMax = optionalInt(*this, "posYmax");
    Entity* fighter = taggedOrPlayer(tag);
    if (fighter == nullptr) return refuseBadData(*this, "CheckTagMonsterAtPos", "m_monster");
    // Only the id is kept, and the fighter is looked up anew on each frame, so no pointer can go
    // stale between frames.
    m_entityId = fighter->getEntityId();
}
void CheckTagMonsterAtPos::onEnterFrame(float) {
    EntityManager* entities = stageEntities();
    // The player is matched by its own id first; anyone else is searched for in the entity
    // manager.
    Entity* fighter = entities == nullptr ? nullptr
                      : (entities->getPlayer() != nullptr && entities->getPlayer()->getEntityId() == m_entityId)
                          ? entities->getPlayer()
                          : entities->getEntityById(m_entityId);
    // Losing the fighter here is reported as bad data, whereas the hit-point waits treat it as
    // Success.
    if (fighter == nullptr) return refuseBadData(*this, "CheckTagMonsterAtPos", "m_monster");
    // The "posY" bounds are compared with the Z position. Casting drops the fraction and both ends
    // are inclusive: with an x range of 100 to 200, 200.9 becomes 200 and is inside, while 99.9
    // becomes 99 and is outside.
    const int x = static_cast<int>(fighter->getPixPosX()), z = static_cast<int>(fighter->getPixPosZ());
    if (m_xMin <= x && x <= m_xMax && m_yMin <= z && z <= m_yMax) endWith(BNodeState::Success);
}

BehaviorAction* TagMonsterWaitBuff::create() { return createMapAction<TagMonsterWaitBuff>(); }
bool TagMonsterWaitBuff::check() {
    Entity* monster = tagged(optionalInt(*this, "tag"));
    // A monster that is gone can no longer gain the buff, so its absence ends the wait in Success
    // instead of blocking the script.
    if (monster != nullptr && !carriesBuff(monster, optionalInt(*this, "buffId"))) return false;
    endWith(BNodeState::Success);
    return true;
}
// Checking on entry too ends the step straight away when the buff is already there.
void TagMonsterWaitBuff::onEnter() { check(); }
void TagMonsterWaitBuff::onEnterFrame(float) { check(); }

BehaviorAction* TagMonsterIsHaveBuff::create() { return createMapAction<TagMonsterIsHaveBuff>(); }
void TagMonsterIsHaveBuff::onEnter() {
    Entity* monster = tagged(optionalInt(*this, "tag"));
    if (monster == nullptr) return refuseBadData(*this, "TagMonsterIsHaveBuff", "monster");
    // This one answers instead of waiting: the script gets Success or Failure within the same call
    // and can branch on it.
    endWith(carriesBuff(monster, optionalInt(*this, "buffId")) ? BNodeState::Success : BNodeState::Failure);
}

BehaviorAction* TagMonsterIsHaveMaxHitState::create() { return createMapAction<TagMonsterIsHaveMaxHitState>(); }
bool TagMonsterIsHaveMaxHitState::check() {
    EntityManager* entities = stageEntities();
    Entity* monster = entities != nullptr ? entities->getEntityById(m_entityId) : nullptr;
    // The entity is searched for on each check, so a monster that leaves in mid-wait is reported
    // as bad data on the next frame.
    if (monster == nullptr) {
        refuseBadData(*this, "TagMonsterIsHaveMaxHitState", "monster");
        return true;
    }
    // A monster without an AI policy is treated as not being in the state yet, and the wait goes
    // on.
    if (monster->m_aiPolicy == nullptr || !monster->m_aiPolicy->getMaxHitState()) return false;
    endWith(BNodeState::Success);
    return true;
}
void TagMonsterIsHaveMaxHitState::onEnter() {
    // The tag is turned into an entity id once, and later frames reuse that id.
    m_entityId = tagEntityId(optionalInt(*this, "tag"));
    check();
}
void TagMonsterIsHaveMaxHitState::onEnterFrame(float) { check(); }

BehaviorAction* WaitReachHits::create() { return createMapAction<WaitReachHits>(); }
void WaitReachHits::onEnter() {
    m_num = optionalInt(*this, "num");
    // Without a HUD there is no hit count to read, so the step fails on entry instead of starting
    // to wait.
    if (stageHud() == nullptr) endWith(BNodeState::Failure);
}
void WaitReachHits::onEnterFrame(float) {
    BattleSceneMediator* hud = stageHud();
    if (hud == nullptr) return refuseBadData(*this, "WaitReachHits", "no battle interface");
    // The number itself is enough: with "num" 20 a value of 20 ends the wait.
    if (hud->getMaxCombo() >= m_num) endWith(BNodeState::Success);
}

BehaviorAction* WaitMachaiAttackBuffMonster::create() { return createMapAction<WaitMachaiAttackBuffMonster>(); }
WaitMachaiAttackBuffMonster::~WaitMachaiAttackBuffMonster() { stopListening(); }
void WaitMachaiAttackBuffMonster::onEnter() {
    // This listens to a broadcast message, not to one entity, so no monster has to be found or
    // tracked.
    stageListenMsg(kArmourBroken, this, &WaitMachaiAttackBuffMonster::onBreakSuperArrow);
    m_listening = true;
}
void WaitMachaiAttackBuffMonster::stopListening() {
    // Both onExit and the destructor call this; the flag keeps the second call from removing a
    // listener that is already gone.
    if (!m_listening) return;
    m_listening = false;
    stageUnlistenMsg(kArmourBroken, this, &WaitMachaiAttackBuffMonster::onBreakSuperArrow);
}
// The event's content is not examined, so the first such message ends the wait whichever monster
// it concerns. The listener itself is removed later, by onExit or the destructor.
void WaitMachaiAttackBuffMonster::onBreakSuperArrow(TEvent*) { endWith(BNodeState::Success); }
void WaitMachaiAttackBuffMonster::onExit() { stopListening(); }

}  // namespace fightNS
