/*
 * Keeps the pools in the order they were added; removing one that is not listed changes nothing,
 * and the rest keep their order.
 */
#include "comm/ObjectPoolMemManager.h"

#include <algorithm>

#include "comm/SingletonHolder.h"

ObjectPoolMemManager* ObjectPoolMemManager::GetInstance() {
    return SingletonHolder<ObjectPoolMemManager>::Instance();
}

void ObjectPoolMemManager::addPool(IObjectPool* pool) {
    pools_.push_back(pool);
}

void ObjectPoolMemManager::removePool(IObjectPool* pool) {
    auto it = std::find(pools_.begin(), pools_.end(), pool);
    if (it != pools_.end()) pools_.erase(it);
}
