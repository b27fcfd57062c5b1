#pragma once
#include <sys/types.h>

#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace cocos2d {

// An ordered list of objects, each retained while it is held.
class __Array : public Ref {
public:
    static __Array* create();
    __Array() = default;
    ~__Array() override;
    __Array(const __Array&) = delete;
    __Array& operator=(const __Array&) = delete;

    void addObject(Ref* object);
    void removeObject(Ref* object);
    void removeAllObjects();
    bool containsObject(Ref* object) const;
    // Null past the end.
    Ref* getObjectAtIndex(size_t index) const { return index < objects_.size() ? objects_[index] : nullptr; }
    ssize_t count() const { return static_cast<ssize_t>(objects_.size()); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace cocos2d
