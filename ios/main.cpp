// The client's main program: the headless engine loop.
// Usage: game_client [--seconds N] [--realtime]
//   --seconds N  how long to run, in game seconds (default 3)
//   --realtime   sleep out each frame's interval instead of stepping as fast as possible
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/cocos2d.h"

namespace {

// Counts the frames it is updated in.
class FrameCounter : public cocos2d::Node {
public:
    static FrameCounter* create() {
        auto* node = new FrameCounter();
        node->autorelease();
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        scheduleUpdate();
    }
    void update(float) override { ++frames_; }
    long frames() const { return frames_; }

private:
    long frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    bool realtime = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--realtime") == 0) {
            realtime = true;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(seconds >= 0) || seconds > 3600) {
                std::fprintf(stderr, "game_client: --seconds wants a number from 0 to 3600\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: game_client [--seconds N] [--realtime]\n");
            return 2;
        }
    }

    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    cocos2d::Scene* scene = cocos2d::Scene::create();
    FrameCounter* counter = FrameCounter::create();
    counter->retain();
    scene->addChild(counter);
    director->runWithScene(scene);

    const double interval = director->getAnimationInterval();
    const long total = static_cast<long>(seconds / interval + 0.5);
    for (long i = 0; i < total; ++i) {
        director->mainLoop();
        if (realtime) std::this_thread::sleep_for(std::chrono::duration<double>(interval));
    }

    std::printf("game_client: ran %u frames (%.2f s of game time at %.0f fps), scene updated %ld times\n",
                director->getTotalFrames(), director->getTotalTime(), 1.0 / interval, counter->frames());
    counter->release();
    cocos2d::Director::destroyInstance();
    cocos2d::PoolManager::destroyInstance();
    return 0;
}
