#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "comm/HeapChecked.h"
#include "comm/IObjectPool.h"
#include "comm/ObjectPoolMemManager.h"
#include "comm/PoolItem.h"

// Recycles objects of one class. getObject() hands out the oldest free object (or a new one
// when none is free); freeObject() marks it free and resets it. Objects keep their address for
// the pool's whole life and are deleted only with the pool. Main thread only.
// After warm-up, taking and giving back allocates nothing: the free list is a heap of list
// positions whose capacity grows only when the pool creates an object.
// Under the address checker (GAME_CHUNKS_POISON) every object handed out is a new one and one
// given back is reset and disposed at once, so a read through a pointer kept past its give-back
// is reported even once the next object is out; the counts stay those of the recycling pool.
// holds() tells whether an object is one the pool handed out and has not taken back, without
// reading a pointer kept past its give-back.
template <class T>
class ObjectPool : public IObjectPool {
    static_assert(std::is_base_of<PoolItem, T>::value, "pooled classes derive from PoolItem");

public:
    ObjectPool() { ObjectPoolMemManager::GetInstance()->addPool(this); }

#ifdef GAME_CHUNKS_POISON
    ~ObjectPool() override {
        for (T* object : live_)
            if (object != nullptr) object->dispose();
        live_.clear();
        ObjectPoolMemManager::GetInstance()->removePool(this);
    }

    int getCount() override { return used_ + idle_; }
    int getUsedCount() override { return used_; }
    std::string getTypeName() override { return typeid(T).name(); }

    // Counts `n` more free objects when n >= 1; each is made when it is handed out.
    virtual void setPoolSize(int n) {
        poolSize_ = n;
        if (n > 0) idle_ += n;
    }

    virtual T* getObject() {
        if (idle_ > 0) --idle_;
        T* object = createObject();
        if (!walking_ && live_.size() > 64 && static_cast<std::size_t>(used_) * 2 < live_.size()) compact();
        index_[object] = live_.size();
        object->isFreeState = false;
        live_.push_back(object);
        ++used_;
        return object;
    }

    virtual void freeAll() {
        walking_ = true;
        for (std::size_t i = 0; i < live_.size(); ++i)
            if (live_[i] != nullptr) giveBack(live_[i]);
        walking_ = false;
    }

    // Reads the object as the recycling pool does, so one already given back is reported.
    virtual void freeObject(T* object) {
        if (object == nullptr || object->isFreeState || !owns(object)) return;
        giveBack(object);
    }

    virtual T* createObject() { return new T(); }

    int getPoolSize() const { return poolSize_; }

    bool holds(const T* object) const { return owns(object); }

private:
    bool owns(const T* object) const { return index_.count(object) != 0; }

    void giveBack(T* object) {
        auto found = index_.find(object);
        live_[found->second] = nullptr;
        index_.erase(found);
        --used_;
        ++idle_;
        object->isFreeState = true;
        object->reset();
        object->dispose();
    }

    void compact() {
        std::size_t kept = 0;
        for (T* object : live_) {
            if (object == nullptr) continue;
            index_[object] = kept;
            live_[kept++] = object;
        }
        live_.resize(kept);
    }

    std::vector<T*> live_;  // handed out, in the order made; null where one was given back
    std::unordered_map<const T*, std::size_t> index_;  // positions in live_, found without reading
    bool walking_ = false;
    int used_ = 0;
    int idle_ = 0;  // the free objects a recycling pool would hold
    int poolSize_ = 0;
#else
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

    bool holds(const T* object) const { return object != nullptr && owns(object) && !object->isFreeState; }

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
#endif
};
