/*
 * Draws a sprite as a flat shape by pairing a separate program state with the sprite's node
 * colour.
 */
#include "GFrameConfigPureColor.h"

#include "comm/GLProgramCreator.h"
#include "engine/Sprite.h"

namespace fightNS {

cocos2d::GLProgramState* GFrameConfigPureColor::getProgramState() {
    return newStateOf(GLProgramCreator::PURE_COLOR_SPRITE);
}

void GFrameConfigPureColor::config() {
    // The base installs the state through the overridden getProgramState().
    GFrameConfigNomal::config();
    if (m_target != nullptr) m_target->setColor(m_color);
}

void GFrameConfigPureColor::setPureColor(cocos2d::Color3B& color) {
    m_color = color;
    if (m_target != nullptr) m_target->setColor(m_color);
}

}  // namespace fightNS
