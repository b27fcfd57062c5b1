#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace cocos2d {

enum class ResolutionPolicy {
    EXACT_FIT = 0,     // design area stretched to the frame, axes scaled apart
    NO_BORDER = 1,     // frame filled, one scale, the overflow cropped
    SHOW_ALL = 2,      // design area whole, one scale, borders left
    FIXED_HEIGHT = 3,  // height kept, design width follows the frame
    FIXED_WIDTH = 4,   // width kept, design height follows the frame
    UNKNOWN = 5,
};

// The headless window: a frame size in pixels (the offscreen framebuffer's size) and a design
// resolution in points mapped onto it by a policy. The visible size and origin are the part
// of the design area that the frame shows.
class GLView : public Ref {
public:
    // A 960x640 frame.
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    const std::string& getViewName() const { return viewName_; }
    // Drawing is possible: the offscreen context exists.
    bool isOpenGLReady() const;
    void end() {}
    void swapBuffers() {}

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    // Also the director's window size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The design area's rectangle in frame pixels (may reach outside the frame).
    const Rect& getViewPortRect() const { return viewPortRect_; }

    // Binds the frame's framebuffer and sets the viewport; false when nothing can be drawn.
    bool beginFrame();

private:
    GLView(const std::string& name, const Size& frame);
    void updateDesignResolution();

    std::string viewName_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
    float scaleX_ = 1;
    float scaleY_ = 1;
    Rect viewPortRect_;
};

}  // namespace cocos2d
