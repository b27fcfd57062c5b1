/*
 * Keeps an ordered object list in which each entry owns one reference, so an object added twice is
 * retained twice.
 */
#include "engine/Array.h"

#include <algorithm>

namespace cocos2d {

__Array* __Array::create() {
    auto* a = new __Array();
    a->autorelease();
    return a;
}

__Array::~__Array() {
    removeAllObjects();
}

void __Array::addObject(Ref* object) {
    if (object == nullptr) return;
    object->retain();
    objects_.push_back(object);
}

void __Array::removeObject(Ref* object) {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it == objects_.end()) return;
    // Only the first match goes. The entry is erased before the release, which may destroy the
    // object.
    objects_.erase(it);
    object->release();
}

void __Array::removeAllObjects() {
    // Emptied before any release, so a destructor that reaches this list finds it empty.
    std::vector<Ref*> held;
    held.swap(objects_);
    for (Ref* object : held) object->release();
}

bool __Array::containsObject(Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace cocos2d
