#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "comm/IObjectPool.h"
#include "comm/ObjectPoolMemManager.h"
#include "comm/PoolItem.h"

// Recycles objects of one class. getObject() hands out the oldest free object (or a new one
// when none is free); freeObject() marks it free and resets it. Objects keep their address for
// the pool's whole life and are deleted only with the pool. Main thread only.
// After warm-up, taking and giving back allocates nothing: the free list is a heap of list
// positions whose capacity grows only when the pool creates an object.
template <class T>
class ObjectPool : public IObjectPool {
    static_assert(std::is_base_of<PoolItem, T>::value, "pooled classes derive from PoolItem");

public:
    ObjectPool() { ObjectPoolMemManager::GetInstance()->addPool(this); }

    ~ObjectPool() override {
        for (T* object : objects_) object->dispose();
        objects_.clear();
        free_.clear();
        ObjectPoolMemManager::GetInstance()->removePool(this);
    }

    int getCount() override { return static_cast<int>(objects_.size()); }
    int getUsedCount() override { return static_cast<int>(objects_.size() - free_.size()); }
    std::string getTypeName() override { return typeid(T).name(); }

    // Creates `n` more objects at once when n >= 1; they start free.
    virtual void setPoolSize(int n) {
        poolSize_ = n;
        for (int i = 0; i < n; ++i) append(createObject());
    }

    virtual T* getObject() {
        if (free_.empty()) append(createObject());
        std::pop_heap(free_.begin(), free_.end(), std::greater<std::size_t>());
        T* object = objects_[free_.back()];
        free_.pop_back();
        object->isFreeState = false;
        return object;
    }

    // Every object in use is set free and reset, in list order.
    virtual void freeAll() {
        for (T* object : objects_) {
            if (!object->isFreeState) giveBack(object);
        }
    }

    // Ignores null, an object already free and an object this pool did not create.
    virtual void freeObject(T* object) {
        if (object == nullptr || object->isFreeState || !owns(object)) return;
        giveBack(object);
    }

    virtual T* createObject() { return new T(); }

    int getPoolSize() const { return poolSize_; }

private:
    bool owns(const T* object) const {
        return object->poolIndex_ < objects_.size() && objects_[object->poolIndex_] == object;
    }

    void append(T* object) {
        object->poolIndex_ = static_cast<unsigned>(objects_.size());
        object->isFreeState = true;
        objects_.push_back(object);
        free_.reserve(objects_.size());
        pushFree(object->poolIndex_);
    }

    void giveBack(T* object) {
        object->isFreeState = true;
        object->reset();
        pushFree(object->poolIndex_);
    }

    void pushFree(std::size_t index) {
        free_.push_back(index);
        std::push_heap(free_.begin(), free_.end(), std::greater<std::size_t>());
    }

    std::vector<T*> objects_;         // creation order
    std::vector<std::size_t> free_;   // min-heap of positions in objects_ of the free ones
    int poolSize_ = 0;
};
