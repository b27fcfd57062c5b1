/*
 * Times the client's frames one step behind: add() stores a frame and judges the one stored before
 * it, because a scene change in the following frame also makes a frame count as loading. finish()
 * judges the frame still stored, so it belongs before summary(), which reports judged frames only.
 * The helpers at the top turn the running scene into the short text that clientActivity() supplies
 * for the log lines.
 */
#include "FrameWatch.h"

#include <cxxabi.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "modules/login/SideTransfers.h"
#include "shell/DispatchQueue.h"

namespace {

std::string typeName(const cocos2d::Node& node) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter; if it fails,
    // the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(node).name();
}

// The shown child drawn last: the screen over the others.
const cocos2d::Node* topChild(const cocos2d::Node* node) {
    const cocos2d::Node* top = nullptr;
    // The >= lets the later child win a tie: with visible children at z-orders 1, 5 and 5 the
    // third is taken. Null when no child is visible.
    for (const cocos2d::Node* child : node->getChildren())
        if (child->isVisible() && (top == nullptr || child->getLocalZOrder() >= top->getLocalZOrder())) top = child;
    return top;
}

// The screens stacked at the top of the running scene, outermost first: the game's own layers
// by class, the engine's plain ones by name where they have one.
std::string topScreens(const cocos2d::Scene* scene) {
    std::string text;
    const cocos2d::Node* node = scene;
    // Goes down four levels at most. An unnamed engine node adds no text but still uses up a
    // level, and the walk continues through it.
    for (int depth = 0; depth < 4 && (node = topChild(node)) != nullptr; ++depth) {
        std::string name = typeName(*node);
        if (name.rfind("cocos2d::", 0) == 0) {
            if (node->getName().empty()) continue;
            name = "\"" + node->getName() + "\"";
        }
        text += (text.empty() ? "" : " > ") + name;
    }
    return text.empty() ? "none" : text;
}

}  // namespace

FrameWatch::FrameWatch(double limitSeconds, std::function<std::string()> describe)
    : limit_(limitSeconds), describe_(describe ? std::move(describe) : clientActivity) {}

void FrameWatch::add(long frame, double seconds, const void* scene, bool loadingScreen) {
    // Judging comes first so that longest_ and longestPlain_ are up to date when the new frame is
    // tested against them for a description.
    if (pending_) {
        judge(last_, scene != last_.scene);
        sceneBefore_ = last_.scene;
    } else {
        // With no frame before it, the frame is compared with its own scene and so does not count
        // as a scene change.
        sceneBefore_ = scene;
    }
    last_.number = frame;
    last_.seconds = seconds;
    last_.scene = scene;
    last_.loadingScreen = loadingScreen;
    // Described now, while the client is still doing it.
    last_.what = seconds > limit_ || seconds > longest_ || seconds > longestPlain_ ? describe_() : std::string();
    pending_ = true;
}

void FrameWatch::finish() {
    if (!pending_) return;
    judge(last_, false);
    sceneBefore_ = last_.scene;
    pending_ = false;
}

void FrameWatch::judge(const Frame& frame, bool sceneChangedAfter) {
    // If frame 5 ends on scene A and frame 6 on scene B, both are loading: frame 5 through
    // sceneChangedAfter, frame 6 because sceneBefore_ is still A.
    const bool loading = frame.loadingScreen || frame.scene != sceneBefore_ || sceneChangedAfter;
    if (frame.seconds > longest_) {
        longest_ = frame.seconds;
        longestFrame_ = frame.number;
        longestWhat_ = frame.what;
    }
    if (!loading && frame.seconds > longestPlain_) {
        longestPlain_ = frame.seconds;
        longestPlainFrame_ = frame.number;
        longestPlainWhat_ = frame.what;
    }
    if (frame.seconds <= limit_) return;
    ++overLimit_;
    if (loading) ++overLimitLoading_;
    std::fprintf(stderr, "game_client: frame %ld took %.0f ms%s (%s)\n", frame.number, frame.seconds * 1000,
                 loading ? " while loading" : "", frame.what.c_str());
}

std::string FrameWatch::summary() const {
    char text[1024];
    int n = std::snprintf(text, sizeof text, "longest frame %.0f ms (frame %ld, %s), %ld frames over %.0f ms",
                          longest_ * 1000, longestFrame_, longestWhat_.c_str(), overLimit_, limit_ * 1000);
    // snprintf returns the length it wanted, so a cut text can give n beyond the buffer; the size
    // left would then wrap around.
    if (overLimit_ > 0 && n > 0 && static_cast<std::size_t>(n) < sizeof text) {
        if (longestPlainFrame_ < 0) {
            std::snprintf(text + n, sizeof text - n, ", all of them loading");
        } else {
            std::snprintf(text + n, sizeof text - n, ", %ld of them loading; outside loading the longest %.0f ms (frame %ld, %s)",
                          overLimitLoading_, longestPlain_ * 1000, longestPlainFrame_, longestPlainWhat_.c_str());
        }
    }
    return text;
}

std::string FrameWatch::clientActivity() {
    std::string text = "scene " + std::to_string(GameSceneManage::getInstance()->getCurrentSceneId());
    const cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
    if (running != nullptr) text += ", screens " + topScreens(running);
    text += ", transfers " + std::to_string(fightNS::SideTransfers::pending() + DispatchQueue::pending());
    return text;
}

long peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}
