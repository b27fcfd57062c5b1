#pragma once
#include <cstddef>

template <class T>
class ObjectPool;

// Base of every object that lives in an ObjectPool. The pool marks it free and calls reset()
// when it is given back; a subclass clears its own state in reset() and then calls the base.
// The pool is the only writer of the free mark.
class PoolItem {
public:
    PoolItem() = default;
    // A copy is a new object that belongs to no pool yet.
    PoolItem(const PoolItem&) {}
    PoolItem& operator=(const PoolItem&) { return *this; }
    virtual ~PoolItem() = default;

    virtual void reset() {}
    // Deletes the object; called by its pool when the pool is destroyed.
    virtual void dispose() { delete this; }

private:
    template <class T>
    friend class ObjectPool;

    // Where the object stands in the list of the pool that created it; the pool tells its own
    // objects by finding them at that place.
    unsigned poolIndex_ = 0;

public:
    // True while the object sits idle in its pool.
    bool isFreeState = true;
};
