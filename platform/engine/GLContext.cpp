/*
 * Sets up an OpenGL ES 2 context without a window, and the framebuffer that takes the place of a
 * screen. The first getInstance runs init; a failure that ends it is logged and leaves the object
 * unavailable, after which bindFrameBuffer returns false. The framebuffer is made by the first
 * successful bind and remade when the size changes, and width_ and height_ are 0 while there is
 * none.
 */
#include "engine/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdlib>
#include <cstring>

#include "engine/Log.h"

namespace cocos2d {

GLContext* GLContext::getInstance() {
    // The object is not deleted, so code that runs at process exit can still reach it.
    static GLContext* instance = new GLContext();
    return instance;
}

GLContext::GLContext() {
    available_ = init();
}

bool GLContext::init() {
    const char* off = std::getenv("GAME_NO_DRAWING");
    // Unset, empty and "0" leave drawing on; any other value turns it off.
    if (off && std::strcmp(off, "0") != 0 && *off) {
        log("GLContext: drawing switched off (GAME_NO_DRAWING); running headless");
        return false;
    }
    // This is an extension function, so it is looked up at run time. A null pointer and a refused
    // display both lead to the fallback below.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay) display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        // Older loaders without the platform extension still pick the platform by name.
        setenv("EGL_PLATFORM", "surfaceless", 0);
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
    if (display == EGL_NO_DISPLAY) {
        log("GLContext: no surfaceless EGL display; running headless without drawing");
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        log("GLContext: eglInitialize failed (0x%x); running headless without drawing", eglGetError());
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        log("GLContext: no OpenGL ES API; running headless without drawing");
        return false;
    }
    // The frame lives in a framebuffer object, so the context needs no config of its own.
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    // configCount stays 0 when nothing matches, and the context is then asked for with a null
    // config.
    eglChooseConfig(display, configAttribs, &config, 1, &configCount);
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context =
        eglCreateContext(display, configCount > 0 ? config : EGLConfig(nullptr), EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        log("GLContext: no OpenGL ES 2 context (0x%x); running headless without drawing", eglGetError());
        return false;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        log("GLContext: surfaceless context cannot be made current (0x%x); running headless", eglGetError());
        eglDestroyContext(display, context);
        return false;
    }
    // Stored only once the context is current, so both stay null after any failure.
    display_ = display;
    context_ = context;
    return true;
}

void GLContext::deleteFrameBuffer() {
    if (frameBuffer_) glDeleteFramebuffers(1, &frameBuffer_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthStencilBuffer_) glDeleteRenderbuffers(1, &depthStencilBuffer_);
    // Zeroing the names makes a second call harmless and tells bindFrameBuffer that there is
    // nothing to reuse.
    frameBuffer_ = colorBuffer_ = depthStencilBuffer_ = 0;
    width_ = height_ = 0;
}

bool GLContext::bindFrameBuffer(int width, int height) {
    if (!available_ || width <= 0 || height <= 0) return false;
    // The same size keeps the buffer and its contents, which lets a finished frame be bound again
    // and read.
    if (frameBuffer_ && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
        return true;
    }
    deleteFrameBuffer();
    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    // One renderbuffer holds 24 bits of depth and 8 of stencil. Core ES 2 has no combined
    // attachment point, so it is attached twice.
    glGenRenderbuffers(1, &depthStencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("GLContext: framebuffer %dx%d is incomplete; nothing is drawn", width, height);
        deleteFrameBuffer();
        return false;
    }
    // Recorded only after the completeness check; after a failure the size stays 0 and the next
    // call builds the buffer anew.
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace cocos2d
