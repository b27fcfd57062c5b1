#pragma once

namespace cocosbuilder {

// Told when a timeline of a layout has played to its end (after a chained timeline, if any,
// has been started).
class CCBAnimationManagerDelegate {
public:
    virtual ~CCBAnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

}  // namespace cocosbuilder
