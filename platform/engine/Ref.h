#pragma once

namespace cocos2d {

// Reference-counted base of engine objects. A new object holds one reference; release() of the
// last one deletes it. autorelease() hands that reference to the current pool, which gives it
// up when the pool is drained at the end of the frame.
class Ref {
public:
    Ref() = default;
    // A copy is a new object with its own single reference.
    Ref(const Ref&) : referenceCount_(1) {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

private:
    unsigned int referenceCount_ = 1;
};

}  // namespace cocos2d
