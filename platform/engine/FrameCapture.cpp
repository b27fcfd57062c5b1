/*
 * Copies the framebuffer into an image and, on request, saves it to a file while adding up the
 * time this takes. A frame that thinning skipped is drawn first, as the buffer would otherwise
 * still show an older one.
 */
#include "engine/FrameCapture.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "engine/FramePacing.h"
#include "engine/GLContext.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace cocos2d {

namespace {
std::atomic<double> g_secondsSaving{0};
}

Image* FrameCapture::captureFrame() {
    drawSkippedFrame();
    GLContext* context = GLContext::getInstance();
    const int w = context->getFrameWidth();
    const int h = context->getFrameHeight();
    // The size is 0 until a framebuffer exists, which covers the case of no frame yet. Passing the
    // current size makes the bind reuse the buffer; another size would remake it and lose the
    // picture.
    if (!context->isAvailable() || w <= 0 || h <= 0 || !context->bindFrameBuffer(w, h)) return nullptr;
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; images start at the top.
    std::vector<unsigned char> flipped(pixels.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // Row y goes to row h - 1 - y: with h 3, row 0 lands at 2 and row 1 stays.
    for (int y = 0; y < h; ++y)
        std::copy(pixels.begin() + static_cast<long>(y * row), pixels.begin() + static_cast<long>((y + 1) * row),
                  flipped.begin() + static_cast<long>((h - 1 - y) * row));
    auto* image = new Image();
    if (!image->initWithRawData(flipped.data(), static_cast<ssize_t>(flipped.size()), w, h, 8, true)) {
        image->release();
        return nullptr;
    }
    image->autorelease();
    return image;
}

bool FrameCapture::saveFrameToFile(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    Image* image = captureFrame();
    bool saved = false;
    if (!image)
        log("FrameCapture: no rendered frame to save to \"%s\"", path.c_str());
    else
        saved = image->saveToFile(path, false);
    // Failed saves are counted too.
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_secondsSaving.store(g_secondsSaving.load() + took);
    return saved;
}

double FrameCapture::secondsSaving() { return g_secondsSaving.load(); }

}  // namespace cocos2d
