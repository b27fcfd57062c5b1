#pragma once
#include <string>

#include "engine/GLView.h"

namespace cocos2d {

// Makers of the engine's GL view on the phone: from the shell's CCEAGLView (passed as void*,
// as the shell holds it) with a frame of the view's bounds, or a default one by name.
class GLViewImpl {
public:
    // Null when `eaglView` is null.
    static GLView* createWithEAGLView(void* eaglView);
    static GLView* create(const std::string& viewName);
};

}  // namespace cocos2d
