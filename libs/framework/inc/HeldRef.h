#pragma once
#include <cstddef>

#include "engine/Ref.h"

// A screen's own reference to an engine object (a view, a node, a scene) that another owner,
// usually a parent node, holds as well: the object lives until both have let go, so whichever
// owner goes first, the other never touches freed memory. A node whose parent goes first is
// left without a parent, and removing it from that parent afterwards does nothing.
//     m_view.adopt(new GUILayer());   // takes over the reference `new` made
//     m_view->loadCCBI(..., parent, ...);
// T derives from cocos2d::Ref; it may be only declared where the holder is declared, copied,
// reset to null or destroyed (hold and adopt need it whole). Main thread only.
template <class T>
class HeldRef {
public:
    HeldRef() = default;
    HeldRef(std::nullptr_t) {}
    HeldRef(const HeldRef& other) : object_(other.object_), ref_(other.ref_) {
        if (ref_) ref_->retain();
    }
    HeldRef& operator=(const HeldRef& other) {
        if (other.ref_) other.ref_->retain();
        letGo();
        object_ = other.object_;
        ref_ = other.ref_;
        return *this;
    }
    HeldRef& operator=(std::nullptr_t) {
        letGo();
        return *this;
    }
    ~HeldRef() { letGo(); }

    // Takes a reference of its own to `object` and gives up the one held before; the same object
    // again changes nothing.
    void hold(T* object) {
        cocos2d::Ref* ref = object;
        if (ref) ref->retain();
        letGo();
        object_ = object;
        ref_ = ref;
    }
    // Takes over a reference the caller already owns (a fresh `new`), giving up the one held.
    void adopt(T* object) {
        cocos2d::Ref* ref = object;
        letGo();
        object_ = object;
        ref_ = ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    void letGo() {
        cocos2d::Ref* old = ref_;
        object_ = nullptr;
        ref_ = nullptr;
        if (old) old->release();
    }

    T* object_ = nullptr;
    cocos2d::Ref* ref_ = nullptr;  // the same object, reachable while T is only declared
};
