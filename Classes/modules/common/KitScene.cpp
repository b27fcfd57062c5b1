/*
 * Helpers that screens share for placing nodes and for reading the config tables. The geometry
 * ones work in world space and convert to a parent's space only at the end. The table ones look a
 * row up by id and turn a missing row into an empty text or 0, so callers need no check of their
 * own.
 */
#include "modules/common/KitScene.h"

#include <cstring>

#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "ServerTextFormat.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

cocos2d::Rect worldBox(cocos2d::Node* node) {
    if (node == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 at = worldPositionOf(node);
    const cocos2d::Size& size = node->getContentSize();
    const cocos2d::Vec2& anchor = node->getAnchorPoint();
    // Steps back from the anchor point to the lower left corner: a 40 by 20 node at (100, 100)
    // with anchor (0.5, 0.5) gives a box from (80, 90).
    return cocos2d::Rect(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width, size.height);
}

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
    // Half is taken off after the conversion, since the position set is the view's corner, not its
    // centre.
    view->setPosition((parent ? parent->convertToNodeSpace(world) : world) - half);
}

std::string formatTableText(const char* text, const std::string& value) {
    return formatTableText(text, std::vector<std::string>{value});
}

std::string formatTableText(const char* text, const std::vector<std::string>& values) {
    return fillPattern(text ? text : "", values, kUnboundedText, UnfilledConversion::Kept);
}

std::string tableText(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row ? fieldText(row->text) : std::string();
}

int formulaWhole(int id) {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(id);
    const float value = row ? row->floatValue(2) : 0.0f;
    // The range is tested before the cast because casting a float no int can hold is undefined;
    // NaN fails both tests and gives 0. The cast drops the fraction, so 2.9 gives 2 and -2.9 gives
    // -2.
    return value > -2.0e9f && value < 2.0e9f ? static_cast<int>(value) : 0;
}

}  // namespace fightNS
