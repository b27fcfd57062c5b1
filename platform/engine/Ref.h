#pragma once
#include <memory>

namespace cocos2d {

// Reference-counted base of engine objects. A new object holds one reference; release() of the
// last one deletes it. autorelease() hands that reference to the current pool, which gives it
// up when the pool is drained at the end of the frame.
class Ref {
public:
    Ref() = default;
    // A copy is a new object with its own single reference.
    Ref(const Ref&) : referenceCount_(1) {}  // and a lifetime of its own
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

    // Expires when this object starts to go: one that keeps a pointer to the object without a
    // reference (a screen to the node it was registered on) checks it before using the pointer.
    std::weak_ptr<const void> lifetime() const;

protected:
    // Ends the lifetime early, at the start of a subclass's destructor, so nothing its end sets
    // off sees the object as living.
    void endLifetime() { life_.reset(); }

private:
    unsigned int referenceCount_ = 1;
    mutable std::shared_ptr<const void> life_;  // made on first ask
};

}  // namespace cocos2d
