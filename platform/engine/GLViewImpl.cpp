/*
 * Forwards both makers to GLView; the void pointer must really hold a CCEAGLView, since the cast
 * cannot check it.
 */
#include "engine/GLViewImpl.h"

#include "engine/CCEAGLView.h"

namespace cocos2d {

GLView* GLViewImpl::createWithEAGLView(void* eaglView) {
    if (eaglView == nullptr) return nullptr;
    const auto* view = static_cast<const CCEAGLView*>(eaglView);
    return GLView::createWithRect("eagl", view->getBounds());
}

GLView* GLViewImpl::create(const std::string& viewName) { return GLView::create(viewName); }

}  // namespace cocos2d
