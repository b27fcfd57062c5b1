#pragma once

namespace cocos2d {

// The process's one offscreen OpenGL ES 2 context: an EGL context on Mesa's surfaceless
// platform, drawing into a framebuffer object of the window's frame size. When no EGL display
// can be had (no GPU stack, or GAME_NO_DRAWING=1 in the environment) it says so once in the log
// and the engine runs headless: nodes, textures and programs keep their logic, nothing is drawn.
// Created on first use and kept for the life of the process. Main thread only.
class GLContext {
public:
    static GLContext* getInstance();

    // True once the context is current and the framebuffer can be drawn into.
    bool isAvailable() const { return available_; }

    // Binds the frame's framebuffer, (re)made at this size when it differs.
    bool bindFrameBuffer(int width, int height);
    int getFrameWidth() const { return width_; }
    int getFrameHeight() const { return height_; }

private:
    GLContext();
    bool init();
    void deleteFrameBuffer();

    bool available_ = false;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned int frameBuffer_ = 0;
    unsigned int colorBuffer_ = 0;
    unsigned int depthStencilBuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace cocos2d
