#pragma once
#include <string>

#include "engine/Types.h"

namespace cocos2d {

// The phone's GL surface as the shell creates it: its bounds in points and the surface
// format asked for. The engine's GL view is made from it (GLViewImpl::createWithEAGLView).
class CCEAGLView {
public:
    static constexpr unsigned kDepth24Stencil8 = 35056;  // GL_DEPTH24_STENCIL8_OES

    CCEAGLView(const Rect& bounds, const std::string& pixelFormat, unsigned depthFormat, bool preserveBackbuffer,
               void* sharegroup, bool multiSampling, int numberOfSamples)
        : bounds_(bounds), pixelFormat_(pixelFormat), depthFormat_(depthFormat),
          preserveBackbuffer_(preserveBackbuffer), sharegroup_(sharegroup), multiSampling_(multiSampling),
          numberOfSamples_(numberOfSamples) {}

    const Rect& getBounds() const { return bounds_; }
    const std::string& getPixelFormat() const { return pixelFormat_; }
    unsigned getDepthFormat() const { return depthFormat_; }
    bool isPreserveBackbuffer() const { return preserveBackbuffer_; }
    void* getSharegroup() const { return sharegroup_; }
    bool isMultiSampling() const { return multiSampling_; }
    int getNumberOfSamples() const { return numberOfSamples_; }
    void setMultipleTouchEnabled(bool on) { multipleTouch_ = on; }
    bool isMultipleTouchEnabled() const { return multipleTouch_; }

private:
    Rect bounds_;
    std::string pixelFormat_;
    unsigned depthFormat_;
    bool preserveBackbuffer_;
    void* sharegroup_;
    bool multiSampling_;
    int numberOfSamples_;
    bool multipleTouch_ = false;
};

}  // namespace cocos2d
