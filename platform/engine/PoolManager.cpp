/*
 * Keeps a lazily created stack of autorelease pools whose top is the current one. The constructor
 * pushes a bottom pool that pop refuses to remove, so getCurrentPool can use back() without a
 * check.
 */
#include "engine/PoolManager.h"

#include <string>

#include "engine/AutoreleasePool.h"

namespace cocos2d {
namespace {
PoolManager* g_poolManager = nullptr;
}

PoolManager* PoolManager::getInstance() {
    if (!g_poolManager) g_poolManager = new PoolManager();
    return g_poolManager;
}

void PoolManager::destroyInstance() {
    PoolManager* manager = g_poolManager;
    if (!manager) return;
    // Drain top-down while the manager still exists: destructors may autorelease.
    while (manager->pools_.size() > 1) manager->pop();
    // pop leaves the bottom pool in place, so it is emptied here.
    manager->pools_.back()->clear();
    g_poolManager = nullptr;
    delete manager;
}

PoolManager::PoolManager() {
    pools_.push_back(std::make_unique<AutoreleasePool>("cocos2d autorelease pool"));
}

AutoreleasePool* PoolManager::getCurrentPool() const {
    return pools_.back().get();
}

void PoolManager::push(const std::string& name) {
    pools_.push_back(std::make_unique<AutoreleasePool>(name));
}

void PoolManager::pop() {
    if (pools_.size() <= 1) return;
    // Cleared while still on the stack, so getCurrentPool keeps returning this pool to destructors
    // that run meanwhile.
    pools_.back()->clear();
    pools_.pop_back();
}

bool PoolManager::isObjectInPools(const Ref* object) const {
    for (const auto& pool : pools_)
        if (pool->contains(object)) return true;
    return false;
}

}  // namespace cocos2d
