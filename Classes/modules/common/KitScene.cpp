#include "modules/common/KitScene.h"

#include <cstring>

#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"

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

std::string formatTableText(const char* text, const std::vector<std::string>& values) {
    const std::string in = text ? text : "";
    std::string out;
    size_t next = 0;
    for (size_t at = 0; at < in.size(); ++at) {
        if (in[at] == '%' && at + 1 < in.size() && (in[at + 1] == 's' || in[at + 1] == 'd') && next < values.size()) {
            out += values[next++];
            ++at;
        } else {
            out += in[at];
        }
    }
    return out;
}

std::string tableText(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row ? std::string(row->text, strnlen(row->text, sizeof(row->text))) : std::string();
}

}  // namespace fightNS
