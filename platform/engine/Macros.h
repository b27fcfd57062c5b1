/*
 * Shorthands for logging, assertions, reference counting and the usual create() function, for use
 * in engine-side classes.
 */
#pragma once
#include <cassert>

#include "engine/Log.h"

// Logging and the helpers engine-side classes are written with.
#define CCLOG(...) ::cocos2d::log(__VA_ARGS__)
#define CCLOGERROR(...) ::cocos2d::log(__VA_ARGS__)

// With NDEBUG defined the condition is not evaluated, so it must have no side effects.
#define CCASSERT(cond, msg) assert((cond) && (msg))

// The do-while makes the macro one statement that works in an unbraced if. The argument is
// expanded twice and must be assignable.
#define CC_SAFE_DELETE(p) \
    do {                  \
        delete (p);       \
        (p) = nullptr;    \
    } while (0)
// Leaves the pointer's value as it was; the _NULL form below also clears it, so repeating that one
// does nothing.
#define CC_SAFE_RELEASE(p)     \
    do {                       \
        if (p) (p)->release(); \
    } while (0)
#define CC_SAFE_RELEASE_NULL(p) \
    do {                        \
        if (p) {                \
            (p)->release();     \
            (p) = nullptr;      \
        }                       \
    } while (0)
#define CC_SAFE_RETAIN(p)     \
    do {                      \
        if (p) (p)->retain(); \
    } while (0)

// static T* create(): new, init, autorelease; nullptr when init fails.
#define CREATE_FUNC(T)             \
    static T* create() {           \
        T* object = new T();       \
        if (object->init()) {      \
            object->autorelease(); \
            return object;         \
        }                          \
        delete object;             \
        return nullptr;            \
    }

#define USING_NS_CC using namespace cocos2d
#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
