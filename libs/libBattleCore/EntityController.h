#pragma once
#include <string>

#include "ChunkAllocator.h"
#include "engine/Ref.h"

class TEventDispathcher;
class TEvent;

namespace fightNS {

class AbstractKeyFrame;
class AnimationGroup;
class EnityState;
class Entity;
class FramePlayer;
class RunTimeManager;

enum EntityStateEnum { STATE_NONE = 0, STATE_STAND = 1, STATE_RUN = 2, STATE_PERFROM = 3, STATE_SKILL = 4,
                       STATE_HURT = 5, STATE_DIE = 6 };

// An entity's act player and its place in the state machine. The states are shared objects;
// all per-entity data lives here.
class EntityController : public cocos2d::Ref, public ChunkedNew<EntityController> {
public:
    EntityController();
    ~EntityController() override;
    EntityController(const EntityController&) = delete;
    EntityController& operator=(const EntityController&) = delete;

    virtual void reset();
    // The third pass of a logic step.
    virtual void onEnterFrame();
    virtual void excuseImage(AbstractKeyFrame* frame);
    virtual void excuseAction(AbstractKeyFrame*) {}

    void setAnimationGroup(AnimationGroup* group);
    EnityState* getState(int number) const;
    EnityState* getCurrentState() const;
    int getCurrentStateName() const { return m_nextState != 0 ? m_nextState : m_curState; }
    // Starts the act at once; an unknown or empty act is logged and changes nothing.
    void setActId(int actId, int startFrame);
    void setActName(const std::string& name, int startFrame);
    // Starts the act on the next update and ends a hit stop; ids 0 and -1 are ignored.
    void setNextFrameActId(int actId, int startFrame, bool turn);
    AbstractKeyFrame* getCurAbstractFrame() const;
    // The playing act's name, held by the frame player until the next act starts.
    const std::string& getActName() const;
    int getMainLayer() const;
    bool hasActName(const std::string& name) const;

    int m_skillActId = -1;
    int m_perfromActId = -1;
    unsigned char m_perfromLoop = 0;
    unsigned char m_holdLastFrame = 0;
    Entity* m_entity = nullptr;
    AnimationGroup* m_animationGroup = nullptr;
    int m_prevState = 0;
    int m_curState = 0;
    int m_nextState = 0;
    FramePlayer* m_framePlayer;
    TEventDispathcher* m_dispatcher;
    int m_nextActId = -1;
    int m_nextActFrame = 0;
    unsigned char m_nextActTurn = 0;
    AbstractKeyFrame* m_lastImageFrame = nullptr;
    RunTimeManager* m_runTimeManager;
};

}  // namespace fightNS
