#pragma once
#include <cstdint>
#include <list>

#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"
#include "engine/Types.h"

class EnterFrameCallSystem;

namespace fightNS {

class Entity;

// One walk of a town entity to a point: a path of map cells (pixels / 20) searched through the
// map, steered cell by cell with the eight walking directions. A plain walk comes from a pool
// and goes back to it when it ends (arrival, the joystick, six frames out of the run state, or
// stopMove), which posts local 919 with the walker. The own player's arrival opens the
// character dialogue (town screen 17) on the main-city interface and posts 319. A walk whose
// walker has left the entity manager's list (given back to its pool, perhaps lent again to
// another figure) ends on its next frame without touching it, and stopAll ends every walk when
// the town is torn down.
class EntityMove : public PoolItem {
public:
    ~EntityMove() override;

    // A pooled walk of `walker` to `target` (pixels: x, depth); null without a walker.
    static EntityMove* create(Entity* walker, cocos2d::Vec2 target);
    // The walking direction (0 to 8) of an angle in radians, measured with growing depth
    // negative; exact bounds and NaN give 8.
    static int moveByAngle(float radians);
    static int directionOfDegrees(float degrees);

    void reset() override;
    virtual bool init(Entity* walker, cocos2d::Vec2 target);
    virtual void onEnterFrame(float dt);
    virtual void onReachPlace();
    virtual void finishMove();

    // Ends the walk where the walker stands, without arrival actions or a change of state.
    void stopMove();
    // Ends every walk still going, the pooled ones and the two portal walks, each posting 919.
    static void stopAll();

    Entity* getWalker() const { return m_walker; }
    const std::list<cocos2d::Vec2>& getPath() const { return m_path; }
    cocos2d::Vec2 getEndPoint() const { return m_endPoint; }
    bool isWalking() const { return m_enterFrameCall != nullptr; }

    static ObjectPool<EntityMove> moveObjPool;

protected:
    bool isOwnPlayer() const;
    void setNextCell(const cocos2d::Vec2& cell);
    void startFrameCall();
    // Searches from the walker's cell to `cells`; true when a path was found.
    void searchTo(cocos2d::Vec2 cells);
    void setWalker(Entity* walker);
    // Whether the walker is still the listed, active entity it was when the walk began.
    bool walkerIsHere() const;

    Entity* m_walker = nullptr;
    uint64_t m_walkerId = 0;
    cocos2d::Vec2 m_endPoint;
    std::list<cocos2d::Vec2> m_path;
    EnterFrameCallSystem* m_enterFrameCall = nullptr;
    unsigned char m_stall = 0;
};

// The walk to the raid portal: no stop short of the target, nothing opened on arrival (the
// city's right border opens the raid map). One instance, restarted by create.
class RoleMoveToRaid : public EntityMove {
public:
    static RoleMoveToRaid* create(Entity* walker, cocos2d::Vec2 target);
    bool init(Entity* walker, cocos2d::Vec2 target) override;
    void onReachPlace() override;
    void finishMove() override;
};

// The walk to another town's portal: on arrival asks for the transfer (13) to the character's
// town, pauses the frame clock and queues RoleMoveToNpc 30 frames after that town is built.
class RoleMoveToTown : public EntityMove {
public:
    // Null without a walker.
    static RoleMoveToTown* create(Entity* walker, cocos2d::Vec2 target, int npcId);
    void onReachPlace() override;
    void finishMove() override;

    int m_npcId = 0;
};

// Enter-city callback: walks the own player to character `npcId` of the current town, then
// hands the queue on (also when the character has no row, so later callbacks still run).
void RoleMoveToNpc(unsigned long long npcId, int tag);

}  // namespace fightNS
