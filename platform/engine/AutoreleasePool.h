#pragma once
#include <string>
#include <vector>

namespace cocos2d {

class Ref;

// Holds one reference of each object added to it and gives them all up in clear().
class AutoreleasePool {
public:
    explicit AutoreleasePool(const std::string& name = "");
    // Drains what is left.
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases every object once. Objects autoreleased while draining stay for the next clear.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }
    const std::string& getName() const { return name_; }

private:
    std::string name_;
    std::vector<Ref*> objects_;
};

}  // namespace cocos2d
