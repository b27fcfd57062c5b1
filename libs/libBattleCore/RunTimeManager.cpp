/*
 * Starts, steps and ends the timed effects of one entity. Each add method takes a run-time from
 * the pool of its kind, initialises it and appends it to m_runTimes; excuse then runs the list,
 * and a negative result from onRun sends the run-time back to its pool. The pools are globals
 * shared by the managers, while the list and the shake flag belong to one manager. Whatever leaves
 * the list goes through freeRunTime, which picks the pool by m_kind and keeps the shake flag true
 * to the list.
 */
#include "RunTimeManager.h"

#include "AlphaRunTime.h"
#include "CameraRuntime.h"
#include "ColorBlendMode.h"
#include "ObjectAngleRunTime.h"
#include "PauseRuntime.h"
#include "RemainShadowRunTime.h"
#include "ShakeEffectRunTime.h"
#include "SizeRunTime.h"

namespace fightNS {

ObjectPool<ShakeEffectRunTime>* ShakeEffect_ObjectPool = nullptr;
ObjectPool<SizeRunTime>* Size_ObjectPool = nullptr;
ObjectPool<AlphaRunTime>* Alpha_ObjectPool = nullptr;
ObjectPool<ObjectAngleRunTime>* Angle_ObjectPool = nullptr;
ObjectPool<ColorBlendMode>* Color_ObjectPool = nullptr;
ObjectPool<CameraRuntime>* Camera_ObjectPool = nullptr;
ObjectPool<PauseRuntime>* Pause_ObjectPool = nullptr;
ObjectPool<RemainShadowRunTime>* RemainShaow_ObjectPool = nullptr;

namespace {

// A template because each pool hands out its own type and onInit is called on that type. The owner
// is set before onInit so that initialisation can already reach the entity. The run-time joins the
// end of the list, which keeps start order, and first runs when excuse gets to it.
template <class T>
void start(RunTimeManager::RunTimeList& list, ObjectPool<T>* pool, EntityController* owner, EntityAction* set,
           float rate) {
    T* runTime = pool->getObject();
    runTime->m_owner = owner;
    runTime->onInit(set, rate);
    list.push_back(runTime);
}

}  // namespace

RunTimeManager::RunTimeManager(EntityController* controller) : m_controller(controller) {
    // The shake pool stands for the whole set: the eight pools are created together, so one null
    // check is enough. A new kind needs its pool created below this line as well.
    if (ShakeEffect_ObjectPool != nullptr) return;
    ShakeEffect_ObjectPool = new ObjectPool<ShakeEffectRunTime>();
    Size_ObjectPool = new ObjectPool<SizeRunTime>();
    Alpha_ObjectPool = new ObjectPool<AlphaRunTime>();
    Angle_ObjectPool = new ObjectPool<ObjectAngleRunTime>();
    Color_ObjectPool = new ObjectPool<ColorBlendMode>();
    Camera_ObjectPool = new ObjectPool<CameraRuntime>();
    Pause_ObjectPool = new ObjectPool<PauseRuntime>();
    RemainShaow_ObjectPool = new ObjectPool<RemainShadowRunTime>();
}

// Running effects go back to the shared pools, which outlive this manager.
RunTimeManager::~RunTimeManager() { reset(); }

void RunTimeManager::addObjectAlpha(EntityAction* set, float rate) {
    start(m_runTimes, Alpha_ObjectPool, m_controller, set, rate);
}
void RunTimeManager::addObjectAngle(EntityAction* set, float rate) {
    start(m_runTimes, Angle_ObjectPool, m_controller, set, rate);
}
void RunTimeManager::addObjectSize(EntityAction* set, float rate) {
    start(m_runTimes, Size_ObjectPool, m_controller, set, rate);
}
void RunTimeManager::addPauseFrame(EntityAction* set, float rate) {
    start(m_runTimes, Pause_ObjectPool, m_controller, set, rate);
}
void RunTimeManager::addColorBlend(EntityAction* set, float rate) {
    start(m_runTimes, Color_ObjectPool, m_controller, set, rate);
}
void RunTimeManager::addRemainShadow(EntityAction* set, float rate) {
    start(m_runTimes, RemainShaow_ObjectPool, m_controller, set, rate);
}
void RunTimeManager::addCameraFrame(EntityAction* set, float rate) {
    start(m_runTimes, Camera_ObjectPool, m_controller, set, rate);
}

int RunTimeManager::addScreenShake(EntityAction* set, float rate) {
    // The flag is set before the start and cleared only in freeRunTime, so a second request during
    // a shake is dropped, not queued.
    if (m_shakeRunning) return 1;
    m_shakeRunning = true;
    start(m_runTimes, ShakeEffect_ObjectPool, m_controller, set, rate);
    return 0;
}

void RunTimeManager::excuse() {
    for (auto it = m_runTimes.begin(); it != m_runTimes.end();) {
        // The successor is taken first because erasing a list node invalidates the iterator to it,
        // but not those to other nodes.
        auto next = std::next(it);
        if ((*it)->onRun() < 0) {
            freeRunTime(*it);
            m_runTimes.erase(it);
        }
        it = next;
    }
}

void RunTimeManager::reset() {
    // The list is emptied before anything is freed, so code reached from freeObject sees a manager
    // without run-times and no entry can be freed twice.
    RunTimeList running;
    running.swap(m_runTimes);
    for (EntityRunTime* runTime : running) freeRunTime(runTime);
}

void RunTimeManager::freeRunTime(EntityRunTime* runTime) {
    // The casts rely on m_kind matching the real type, which the run-time's constructor sets. A
    // kind without a case here would leave the list without returning to a pool.
    switch (runTime->m_kind) {
    case EntityRunTime::kShake:
        m_shakeRunning = false;
        ShakeEffect_ObjectPool->freeObject(static_cast<ShakeEffectRunTime*>(runTime));
        return;
    case EntityRunTime::kSize: Size_ObjectPool->freeObject(static_cast<SizeRunTime*>(runTime)); return;
    case EntityRunTime::kAlpha: Alpha_ObjectPool->freeObject(static_cast<AlphaRunTime*>(runTime)); return;
    case EntityRunTime::kAngle: Angle_ObjectPool->freeObject(static_cast<ObjectAngleRunTime*>(runTime)); return;
    case EntityRunTime::kColor: Color_ObjectPool->freeObject(static_cast<ColorBlendMode*>(runTime)); return;
    case EntityRunTime::kCamera: Camera_ObjectPool->freeObject(static_cast<CameraRuntime*>(runTime)); return;
    case EntityRunTime::kRemainShadow:
        RemainShaow_ObjectPool->freeObject(static_cast<RemainShadowRunTime*>(runTime));
        return;
    case EntityRunTime::kPause: Pause_ObjectPool->freeObject(static_cast<PauseRuntime*>(runTime)); return;
    default: return;
    }
}

}  // namespace fightNS
