/*
 * Maps strings to reference-counted objects, holding one reference per entry: setObject takes it,
 * and replacement, removal or destruction gives it back.
 */
#include "engine/Dictionary.h"

namespace cocos2d {

__Dictionary* __Dictionary::create() {
    auto* d = new __Dictionary();
    d->autorelease();
    return d;
}

__Dictionary::~__Dictionary() {
    removeAllObjects();
}

void __Dictionary::setObject(Ref* object, const std::string& key) {
    if (object == nullptr) {
        removeObjectForKey(key);
        return;
    }
    object->retain();  // before the release: the same object may be set again
    auto it = objects_.find(key);
    if (it != objects_.end()) {
        it->second->release();
        it->second = object;
    } else {
        objects_.emplace(key, object);
    }
}

// The caller gets no reference of its own and must retain the object to keep it past its removal.
Ref* __Dictionary::objectForKey(const std::string& key) const {
    auto it = objects_.find(key);
    return it == objects_.end() ? nullptr : it->second;
}

void __Dictionary::removeObjectForKey(const std::string& key) {
    auto it = objects_.find(key);
    if (it == objects_.end()) return;
    Ref* object = it->second;
    // Erased before the release, which may destroy the object and run code that looks here.
    objects_.erase(it);
    object->release();
}

void __Dictionary::removeAllObjects() {
    std::map<std::string, Ref*> held;
    // Emptied first, so a destructor calling back in cannot disturb the loop.
    held.swap(objects_);
    for (auto& entry : held) entry.second->release();
}

std::vector<std::string> __Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(objects_.size());
    // Map order makes the keys ascending.
    for (const auto& entry : objects_) keys.push_back(entry.first);
    return keys;
}

}  // namespace cocos2d
