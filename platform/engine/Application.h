#pragma once

namespace cocos2d {

// What the game asks of its GL context.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The engine application: the game derives one and constructs a single instance, which the
// shell reaches through getInstance(). run() asks for the context attributes, then calls
// applicationDidFinishLaunching; after that the shell's run loop drives the director.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The one constructed application, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initGLContextAttrs() {}
    virtual void applicationScreenSizeChanged(int width, int height);

    // Starts the game once; a second call returns 0 without doing anything.
    int run();
    bool isRunning() const { return running_; }

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

private:
    bool running_ = false;
};

}  // namespace cocos2d
