#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Ref.h"

namespace cocos2d {

AutoreleasePool::AutoreleasePool(const std::string& name) : name_(name) {}

AutoreleasePool::~AutoreleasePool() {
    clear();
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
    // Swap first: a destructor run by release() may autorelease further objects.
    std::vector<Ref*> draining;
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace cocos2d
