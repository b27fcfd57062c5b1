/*
 * Allows the two landscape orientations and, after a rotation, reports the GL view's bounds to the
 * engine, cut to whole numbers.
 */
#include "RootViewController.h"

#include "engine/Application.h"
#include "engine/CCEAGLView.h"

bool RootViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation o) {
    return o == UIInterfaceOrientationLandscapeLeft || o == UIInterfaceOrientationLandscapeRight;
}

void RootViewController::didRotateFromInterfaceOrientation(UIInterfaceOrientation) {
    cocos2d::Application* app = cocos2d::Application::getInstance();
    // A rotation before the engine or the view's content exists is ignored.
    if (app == nullptr || view() == nullptr || view()->content() == nullptr) return;
    // The cast is unchecked, so the content must be a CCEAGLView.
    const auto* gl = static_cast<const cocos2d::CCEAGLView*>(view()->content());
    app->applicationScreenSizeChanged(static_cast<int>(gl->getBounds().size.width),
                                      static_cast<int>(gl->getBounds().size.height));
}
