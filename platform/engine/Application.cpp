/*
 * Keeps a process-wide pointer to the application constructed last, passes usable screen sizes to
 * the director's view and starts the game once.
 */
#include "engine/Application.h"

#include "engine/Director.h"
#include "engine/GLView.h"

namespace cocos2d {
namespace {
Application* g_application = nullptr;
GLContextAttrs g_contextAttrs;
}  // namespace

Application::Application() { g_application = this; }

Application::~Application() {
    // A later instance may have taken the pointer over, and it must then stay.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::applicationScreenSizeChanged(int width, int height) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (view != nullptr && width > 0 && height > 0)
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

int Application::run() {
    if (running_) return 0;
    // Set before the game's hooks, so a nested call returns at once; it stays set even when
    // launching fails.
    running_ = true;
    initGLContextAttrs();
    return applicationDidFinishLaunching() ? 0 : 1;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }
const GLContextAttrs& Application::getGLContextAttrs() { return g_contextAttrs; }

}  // namespace cocos2d
