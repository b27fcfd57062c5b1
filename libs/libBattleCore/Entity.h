#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ChunkAllocator.h"
#include "comm/PoolItem.h"
#include "engine/Ref.h"
#include "engine/Types.h"

class TEventDispathcher;

namespace cocos2d {
class Node;
}
namespace toolData::actionDataSet {
class HitRectProperSetD;
}

namespace fightNS {

class AbstractKeyFrame;
class AnimationGroup;
class BattleBufManager;
class EntityController;
class EntityDoAction;
class EntityHolder;
class RootInner;
class EntityJudge;
class FramePlayer;
class GravitySystem;
class MonsterAiPolicy;

enum EntityMoveDIR { DIR_UP = 0, DIR_UP_RIGHT, DIR_UP_LEFT, DIR_DOWN, DIR_DOWN_RIGHT, DIR_DOWN_LEFT, DIR_RIGHT,
                     DIR_LEFT, DIR_NONE };

constexpr int ENTITY_EFFECT = 0;

// One thing on the battle map that plays acts: a fighter or an effect. Pixel X runs to the
// right, pixel Z is the depth on the ground (larger is farther and drawn higher), pixel Y the
// height. Pooled: reset() makes it ready for its next life.
class Entity : public cocos2d::Ref, public PoolItem, public ChunkedNew<Entity> {
public:
    Entity();
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    void reset() override;
    virtual int hurtBy(Entity* attacker, const toolData::actionDataSet::HitRectProperSetD* property,
                       const cocos2d::Vec2& point);
    virtual void hurtById(Entity* attacker, int hitIndex, int flags, const cocos2d::Vec2& point, int damage);
    virtual void nextFrameLogic();
    virtual void onEnterFrame();
    virtual bool isPerfromLoop() const;
    // 1 when the request (or a pending one of a higher number) may be entered.
    virtual int changeState(int toState);
    virtual void setData(AnimationGroup* group);
    virtual void setPixPosXZ(float x, float z);
    virtual void setPixPosXY(float x, float y);
    virtual void setPixPosXYZ(float x, float y, float z);
    virtual void turnFaceByDir(int dir);
    virtual void init();
    virtual void initAI() {}
    virtual void startAI() {}
    virtual void stopAI() {}
    virtual void setAIActive(bool) {}
    virtual bool isAIActive() const { return false; }
    virtual BattleBufManager* getBufManager() const { return nullptr; }

    void initWithController(EntityController* controller);
    uint64_t getEntityId() const { return m_entityId; }
    void setEntityId(uint64_t id) { m_entityId = id; }
    TEventDispathcher* getEventDispathcher() const;
    AnimationGroup* getAnimationGroup() const;
    FramePlayer* getFramePlayer() const;
    int getStateName() const;

    void setActId(int actId, int startFrame);
    void setActName(const std::string& name, int startFrame);
    // Empty without a controller; valid until the next act starts.
    const std::string& getActName() const;
    int getActId() const;
    AbstractKeyFrame* getCurAbstractKeyFrame() const;
    void setToFrame(int frame);
    void perfrom(int actId, bool loop);
    int perfrom(const std::string& name, bool loop);

    float getPixPosX() const;
    float getPixPosZ() const;
    float getPixPosY() const;
    cocos2d::Vec2 getPixPosXZ() const;
    float getPosX() const { return getPixPosX() / 20; }
    float getPosZ() const { return getPixPosZ() / 20; }
    cocos2d::Vec2 getPosXZ() const { return cocos2d::Vec2(getPosX(), getPosZ()); }
    void setSpeedX(float v);
    void setSpeedZ(float v);
    // An upward force on the role's weight.
    void setSpeedY(float v);
    float getSpeedX() const;
    float getSpeedY() const;
    float getSpeedZ() const;
    void moveByDir(int dir);
    void skillMove(int dir);
    // Steps the entity is still held in a hit stop.
    int getWaitFrame() const { return m_waitFrame; }
    void setWiatFrame(int n);
    void setModeSize(float scale);
    float getModeSize() const;
    float getRoleHpHeight() const;

    bool isFaceRight() const { return m_faceRight != 0; }
    void setFaceRight(bool right) { m_faceRight = right ? 1 : 0; }
    void turnFaceRight(bool right);

    void changeWing(int wingId);
    // The look of the avatar row: its role file through the battle's cache, starting from
    // standing. An unknown avatar, a row without a model or a role file that gives nothing
    // keeps the present look (with a log line).
    void changeAvata(int avatarId, bool commonOnly);

    // 1 when this entity's hit (property index, hit group) lands on the target; both
    // rectangles are in world space.
    int hitToEntity(int hitIndex, int hitGroup, Entity* target, const cocos2d::Rect& hitRect,
                    const cocos2d::Rect& defendRect);

    EntityHolder* getHolder() const { return m_holder; }

    // While a hit pass runs, the entities whose world rectangles may have changed since its
    // last build (place, facing, scale, act or key frame, activity), so that after a landed
    // hit only those are built again; null outside a pass.
    static std::vector<Entity*>* s_rectChanges;
    // A change of place, facing, scale, act, activity or parent also outdates the reach below.
    void rectsChanged() {
        m_hitReach.stale = true;
        if (s_rectChanges != nullptr) s_rectChanges->push_back(this);
    }
    // The holder alone stands elsewhere: the reach moves with it.
    void rectsShifted() {
        m_hitReach.shifted = true;
        if (s_rectChanges != nullptr) s_rectChanges->push_back(this);
    }
    // A new key frame of the same act: its rectangles stay within the act's reach.
    void keyFrameChanged() {
        if (s_rectChanges != nullptr) s_rectChanges->push_back(this);
    }
    // The span along x that every rectangle of the entity's present act can reach in world
    // space, as the hit pass last worked it out; it holds across steps until the entity is told
    // of a change or its holder's parent stands elsewhere in the world, so a fighter standing
    // or playing on costs the pass no look at its nodes or key frame.
    struct HitReach {
        float minX = 0, maxX = 0;
        bool unbounded = false, hits = false, defends = false;
        bool stale = true;
        bool shifted = false;                   // only the holder's place changed since
        const cocos2d::Node* anchor = nullptr;  // the holder's parent it was worked out under
        float anchorWorld[6] = {};              // and that parent's node-to-world place then
        // The body's world x, the half width about it and the holder's place, as worked out.
        double bodyX = 0, halfWidth = 0;
        float placeX = 0, placeY = 0;
    };

    // What a battle step reads of every entity comes first, right after the bases, so a large
    // battle walking all of them each step reads as few cache lines of each as it can.
    EntityController* m_controller = nullptr;
    int m_safeFrame = 0;
    int m_waitFrame = 0;
    EntityHolder* m_holder;
    // The holder's height node and its image node, made with the holder and never replaced;
    // kept beside it so the battle step reaches them without reading the holder's own fields.
    RootInner* m_heightNode;
    GravitySystem* m_gravity;
    int m_numbFrame = 0;
    int m_camp = 0;
    unsigned char m_active = 0;
    unsigned char m_checkWalk = 1;
    unsigned char m_faceRight = 1;
    // Where the hit pass's last build put the entity, and which build that was.
    uint32_t m_rectSlot = 0;
    uint64_t m_rectBuild = 0;
    EntityJudge* m_judge = nullptr;
    cocos2d::Node* m_bodyNode;
    HitReach m_hitReach;

    int objectType = ENTITY_EFFECT;
    int m_dir = DIR_RIGHT;
    EntityDoAction* m_doAction;
    unsigned char m_inAir = 0;
    cocos2d::Node* m_layer = nullptr;
    uint64_t m_entityId = 0;
    int m_groundNumbType = 0;
    int m_airNumbType = 0;
    unsigned char m_controllerCreated = 0;
    int m_numbType = 0;
    MonsterAiPolicy* m_aiPolicy = nullptr;

protected:
    // Whether the map lets the entity go from its place to (x, z); raises 12 when it does not.
    bool moveAllowed(float x, float z);
};

}  // namespace fightNS
