/*
 * Keeps one provider callback and asks it for the overlay node each time one is wanted. The
 * standalone draw sets an orthographic projection of the window's size, visits that node, renders,
 * and drains the current autorelease pool.
 */
#include "engine/PlatformOverlay.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FramePacing.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/Mat4.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Renderer.h"

namespace cocos2d {
namespace {
Node* (*g_provider)() = nullptr;
}  // namespace

void setPlatformOverlay(Node* (*provider)()) { g_provider = provider; }

Node* platformOverlayNode() { return g_provider != nullptr ? g_provider() : nullptr; }

void drawPlatformOverlayAlone() {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    Renderer* renderer = director->getRenderer();
    const Size& win = director->getWinSize();
    director->setProjectionMatrix(Mat4::orthographic(0, win.width, 0, win.height, -1024, 1024));
    // beginFrame comes last, so it is called only when the other conditions already hold.
    const bool drawing = director->isDrawingEnabled() && view && GL::isDrawing() && view->beginFrame();
    if (drawing) renderer->clear();
    if (Node* overlay = platformOverlayNode()) overlay->visit(renderer, Mat4::IDENTITY, 0);
    if (drawing) {
        renderer->render();
        endDrawnFrame();
    } else
        renderer->countWithoutDrawing();
    // Cleared after rendering, because the provider's node is autoreleased and must outlive the
    // commands its visit queued.
    PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace cocos2d
