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
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(node).name();
}

// The shown child drawn last: the screen over the others.
const cocos2d::Node* topChild(const cocos2d::Node* node) {
    const cocos2d::Node* top = nullptr;
    for (const cocos2d::Node* child : node->getChildren())
        if (child->isVisible() && (top == nullptr || child->getLocalZOrder() >= top->getLocalZOrder())) top = child;
    return top;
}

// The screens stacked at the top of the running scene, outermost first: the game's own layers
// by class, the engine's plain ones by name where they have one.
std::string topScreens(const cocos2d::Scene* scene) {
    std::string text;
    const cocos2d::Node* node = scene;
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

void FrameWatch::add(long frame, double seconds) {
    const bool over = seconds > limit_;
    const bool longest = seconds > longest_;
    if (!over && !longest) return;
    const std::string what = describe_();
    if (longest) {
        longest_ = seconds;
        longestFrame_ = frame;
        longestWhat_ = what;
    }
    if (over) {
        ++overLimit_;
        std::fprintf(stderr, "game_client: frame %ld took %.0f ms (%s)\n", frame, seconds * 1000, what.c_str());
    }
}

std::string FrameWatch::summary() const {
    char text[512];
    std::snprintf(text, sizeof text, "longest frame %.0f ms (frame %ld, %s), %ld frames over %.0f ms", longest_ * 1000,
                  longestFrame_, longestWhat_.c_str(), overLimit_, limit_ * 1000);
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
