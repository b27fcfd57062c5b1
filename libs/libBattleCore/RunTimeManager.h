#pragma once
#include <list>

#include "ChunkAllocator.h"
#include "comm/ObjectPool.h"

namespace fightNS {

class AlphaRunTime;
class CameraRuntime;
class ColorBlendMode;
class EntityAction;
class EntityController;
class EntityRunTime;
class ObjectAngleRunTime;
class PauseRuntime;
class RemainShadowRunTime;
class ShakeEffectRunTime;
class SizeRunTime;

// Run-times of every entity, one pool per kind, made by the first manager and never destroyed.
extern ObjectPool<ShakeEffectRunTime>* ShakeEffect_ObjectPool;
extern ObjectPool<SizeRunTime>* Size_ObjectPool;
extern ObjectPool<AlphaRunTime>* Alpha_ObjectPool;
extern ObjectPool<ObjectAngleRunTime>* Angle_ObjectPool;
extern ObjectPool<ColorBlendMode>* Color_ObjectPool;
extern ObjectPool<CameraRuntime>* Camera_ObjectPool;
extern ObjectPool<PauseRuntime>* Pause_ObjectPool;
extern ObjectPool<RemainShadowRunTime>* RemainShaow_ObjectPool;

// The timed effects of one entity's current act: each entry handed over starts a run-time of
// its kind, and every logic step runs them in start order until each reports that it is done.
// An act change (reset) ends them all. At most one screen shake at a time. Main thread only.
class RunTimeManager : public ChunkedNew<RunTimeManager> {
public:
    // Acts start and end run-times all through a fight: the list's nodes come from chunks shared
    // by every entity's manager.
    struct NodeTag {};
    using RunTimeList = std::list<EntityRunTime*, SharedChunkAllocator<EntityRunTime*, NodeTag>>;

    explicit RunTimeManager(EntityController* controller);
    ~RunTimeManager();
    RunTimeManager(const RunTimeManager&) = delete;
    RunTimeManager& operator=(const RunTimeManager&) = delete;

    void addObjectAlpha(EntityAction* set, float rate);
    void addObjectAngle(EntityAction* set, float rate);
    void addObjectSize(EntityAction* set, float rate);
    void addPauseFrame(EntityAction* set, float rate);
    void addColorBlend(EntityAction* set, float rate);
    void addRemainShadow(EntityAction* set, float rate);
    // 1 (and nothing started) while a shake of this manager runs.
    int addScreenShake(EntityAction* set, float rate);
    void addCameraFrame(EntityAction* set, float rate);

    void excuse();
    void reset();
    void freeRunTime(EntityRunTime* runTime);

    EntityController* m_controller;
    bool m_shakeRunning = false;
    RunTimeList m_runTimes;
};

}  // namespace fightNS
