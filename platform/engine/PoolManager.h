#pragma once
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {

class AutoreleasePool;
class Ref;

// The stack of autorelease pools; the top one receives autoreleased objects. The bottom pool
// exists from first use and is drained by the director once per frame.
class PoolManager {
public:
    static PoolManager* getInstance();
    // Drains and frees every pool (tests, shutdown).
    static void destroyInstance();

    AutoreleasePool* getCurrentPool() const;
    // A nested pool, drained and freed by pop().
    void push(const std::string& name = "");
    // Leaves the bottom pool in place.
    void pop();
    bool isObjectInPools(const Ref* object) const;

private:
    PoolManager();
    std::vector<std::unique_ptr<AutoreleasePool>> pools_;
};

}  // namespace cocos2d
