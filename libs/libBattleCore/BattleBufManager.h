#pragma once
#include <map>

#include "ChunkAllocator.h"
#include "comm/ObjectPool.h"

namespace fightNS {

class BattleBuf;
class Entity;
class EntityController;
class GFrame;

// The buffs of one fighter, at most one per type, in type order. Adding a type already held
// refreshes it: the old effect is undone, the new value applied and the time restarts. run()
// ends the buffs whose time is up (server clock). The own player's fighter announces adds
// (647) and ends (648) with the type. The enemy operations act on every fighter of the entity
// list that is not the own player's, not an effect and of a camp other than 0, 3 and the
// owner's. Main thread only.
class BattleBufManager : public ChunkedNew<BattleBufManager> {
public:
    explicit BattleBufManager(EntityController* owner);
    ~BattleBufManager();
    BattleBufManager(const BattleBufManager&) = delete;
    BattleBufManager& operator=(const BattleBufManager&) = delete;

    void addInvincibility(int duration, int type);
    void addSuperArrom(int level, int duration, int type);
    void addSuperArromNocolor(int level, int duration, int type);
    void addHPAddValue(int value, int duration, int type);
    void addAttackAddValue(int value, int duration, int type);
    void addDefenceAddValue(int value, int duration, int type);
    void addCirtMul(int value, int duration, int type);
    void addCirt(int value, int duration, int type);
    void addDamageAddValue(int value, int duration, int type);
    void addDamageSubValue(int value, int duration, int type);
    // Announces nothing on the add, only on the end.
    void addHitValue(int value, int duration, int type);
    // A type already held is ended first, as every other kind is refreshed.
    void addModleSize(float fraction, int duration, int type);

    // Registers the buff unless its type is held; false then.
    bool __addBattleBuf(int type, BattleBuf* buf);
    BattleBuf* getBattleBuf(int type) const;
    void delInvincibility(int type);

    // Heals a fraction of max HP, no more than is missing; posts 613 with minus the heal.
    void hpRecover(float fraction);
    void delEnemyAttack(float fraction, int duration, int type);
    void delEnemyDefence(float fraction, int duration, int type);
    void delEnemyHit(float fraction, int duration, int type);
    void delEnemyModleSize(float fraction, int duration, int type);
    void clearEnemyBuf();
    void clearBuf();
    // Posts 612: the skill buttons end the own player's cool-downs.
    static void clearCD();

    // Every logic step.
    void run();

    // The sprites of the super-armour glow, kept for the whole process.
    static ObjectPool<GFrame>& overlayPool();

    EntityController* m_owner;
    std::map<int, BattleBuf*> m_bufs;

private:
    template <class Kind>
    void addOrRefresh(int value, int duration, int type, bool announce);
    // Exit, announcement and back to the pool; the caller drops it from the map.
    void endBuf(BattleBuf* buf);
    bool ownerIsPlayer() const;
    template <class Apply>
    void forEachEnemy(Apply apply);
};

}  // namespace fightNS
