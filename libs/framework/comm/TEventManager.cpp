#include "comm/TEventManager.h"

#include <climits>

#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
// Made during static initialisation, so it outlives every object built after it.
TEventManager* const startupInstance = TEventManager::getInstance();
}  // namespace

TEventManager::TEventManager()
    : handlePool_(new ObjectPool<Handles>()), excuserPool_(new ObjectPool<TEventExcuser>()) {}

TEventManager::~TEventManager() {
    // Released dispatchers whose purge never came (the engine went first) go with the manager,
    // before the pools their handles came from.
    for (TEventDispathcher* dispatcher : dispatchers_) {
        if (dispatcher->_dispose) delete dispatcher;
    }
    dispatchers_.clear();
    // Dispatchers still held by their owners keep pointing at pooled objects; the pools go only
    // at process exit, after which nothing dispatches.
    delete handlePool_;
    delete excuserPool_;
    handlePool_ = nullptr;
    excuserPool_ = nullptr;
}

TEventManager* TEventManager::getInstance() {
    static TEventManager instance;
    return &instance;
}

TEventDispathcher* TEventManager::createEventDsipathcer() {
    TEventManager* manager = getInstance();
    if (!manager->scheduled_) manager->init();
    auto* dispatcher = new TEventDispathcher();
    manager->dispatchers_.push_back(dispatcher);
    return dispatcher;
}

void TEventManager::releaseEventDsipathcer(TEventDispathcher* dispatcher) {
    if (dispatcher != nullptr && !dispatcher->_dispose) dispatcher->dispose();
}

bool TEventManager::init() {
    cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(this, INT_MIN, false);
    if (!scheduled_) {
        // A test may rebuild the director; the purge follows it.
        cocos2d::Director::addRebuildListener([] {
            TEventManager* manager = getInstance();
            if (!manager->scheduled_) return;
            cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
            if (!scheduler->isUpdateScheduled(manager)) scheduler->scheduleUpdate(manager, INT_MIN, false);
        });
    }
    scheduled_ = true;
    return true;
}

void TEventManager::update(float) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < dispatchers_.size(); ++i) {
        TEventDispathcher* dispatcher = dispatchers_[i];
        if (dispatcher->_dispose) {
            delete dispatcher;
        } else {
            dispatcher->handleDispose();
            dispatchers_[kept++] = dispatcher;
        }
    }
    dispatchers_.resize(kept);
}

ObjectPool<Handles>* getHandlePool() {
    return TEventManager::getInstance()->handlePool();
}

ObjectPool<TEventExcuser>* getExcuserPool() {
    return TEventManager::getInstance()->excuserPool();
}
