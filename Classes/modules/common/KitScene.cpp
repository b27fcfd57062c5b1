#include "modules/common/KitScene.h"

#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "inc/GUILayer.h"

namespace fightNS {

// Asking the manager for its scene would build the login scene as a side effect.
cocos2d::Node* currentSceneNode() {
    if (cocos2d::Scene* scene = GameSceneManage::getInstance()->getCurrentScene()) return scene;
    return cocos2d::Director::getInstance()->getRunningScene();
}

}  // namespace fightNS

namespace fightNS {

void centreView(GUILayer* view, cocos2d::Node* parent) {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const cocos2d::Size visible = director->getVisibleSize();
    const cocos2d::Vec2 half(visible.width / 2, visible.height / 2);
    const cocos2d::Vec2 world = director->getVisibleOrigin() + half;
    view->setPosition((parent ? parent->convertToNodeSpace(world) : world) - half);
}

std::string formatTableText(const char* text, const std::string& value) {
    std::string out = text ? text : "";
    for (size_t at = out.find('%'); at != std::string::npos && at + 1 < out.size(); at = out.find('%', at + 2)) {
        if (out[at + 1] == 's' || out[at + 1] == 'd') return out.replace(at, 2, value);
    }
    return out;
}

}  // namespace fightNS
