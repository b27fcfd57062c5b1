#pragma once
#include <utility>

namespace fightNS {

// A new autoreleased T set up by init(args...), or null (and nothing leaked) when init fails:
// the body of every plain create().
template <class T, class... Args>
T* createInited(Args&&... args) {
    auto* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace fightNS
