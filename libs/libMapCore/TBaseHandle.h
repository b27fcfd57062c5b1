#pragma once

namespace cocos2d {
class SpriteFrame;
}

namespace fightNS {

// A callback waiting for a sprite frame. Two handles are equal when they would make the same
// call, so a second request of one target for one frame is not registered twice.
class TBaseHandle {
public:
    virtual ~TBaseHandle() = default;
    virtual bool equal(TBaseHandle*) { return false; }
    virtual void callBack(cocos2d::SpriteFrame* frame) = 0;
};

// Calls one member function of one target with the frame.
template <class T>
class TSpriteFrameHandle : public TBaseHandle {
public:
    using Function = void (T::*)(cocos2d::SpriteFrame*);

    TSpriteFrameHandle(T* target, Function function) : m_target(target), m_function(function) {}

    bool equal(TBaseHandle* other) override {
        auto* same = dynamic_cast<TSpriteFrameHandle<T>*>(other);
        return same != nullptr && same->m_target == m_target && same->m_function == m_function;
    }
    void callBack(cocos2d::SpriteFrame* frame) override { (m_target->*m_function)(frame); }

    T* m_target;
    Function m_function;
};

}  // namespace fightNS
