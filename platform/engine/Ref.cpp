/*
 * Counts references and deletes the object when the last one goes, so it must live on the heap.
 */
#include "engine/Ref.h"

#include <cassert>

#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"

namespace cocos2d {

Ref::~Ref() = default;

std::weak_ptr<const void> Ref::lifetime() const {
    // Callers get only weak pointers, so resetting life_ expires them all.
    if (!life_) life_ = std::make_shared<char>(0);
    return life_;
}

void Ref::retain() {
    assert(referenceCount_ > 0 && "retain of a released object");
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a released object");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

}  // namespace cocos2d
