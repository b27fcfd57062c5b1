/*
 * Brings a pooled battle sprite back to one blank state and lets configurations and named blend
 * modes dress it again. The constructor ends in the same reset(), so a new sprite and a reused one
 * start alike.
 */
#include "GFrame.h"

#include <map>

#include "GFrameConfigNomal.h"
#include "engine/SpriteFrameCache.h"

namespace fightNS {
namespace {

// GL_ZERO 0, GL_ONE 1, GL_ONE_MINUS_SRC_COLOR 769, GL_SRC_ALPHA 770, GL_ONE_MINUS_SRC_ALPHA 771,
// GL_DST_COLOR 774.
const std::map<std::string, cocos2d::BlendFunc>& namedBlends() {
    // With "subtract", a source channel of 0.25 over 0.8 leaves 0.8 * (1 - 0.25) = 0.6.
    static const std::map<std::string, cocos2d::BlendFunc> kBlends = {
        {"add", {770, 1}},   {"subtract", {0, 769}}, {"screen", {1, 769}},
        {"multiply", {774, 771}}, {"erase", {0, 771}},
    };
    return kBlends;
}

}  // namespace

GFrame::GFrame() {
    init();
    reset();
}

void GFrame::updateGLProgram() {}

void GFrame::reset() {
    m_isUsed = false;
    if (getParent() != nullptr) removeFromParentAndCleanup(true);
    static const std::string blankName = kBlankFrame;  // made once: frames are reset every frame
    // If the blank frame is not cached, the sprite keeps its last picture.
    if (cocos2d::SpriteFrame* blank = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(blankName))
        setSpriteFrame(blank);
    GFrameConfigNomal normal;
    setFrameConfig(normal);
    setColor(cocos2d::Color3B(255, 255, 255));
    setAnchorPoint(cocos2d::Vec2(0, 0));
    setScaleX(1);
    setScaleY(1);
    setRotation(0);
    setTag(0);
    setVisible(true);
    setOpacity(255);
    // Follows setSpriteFrame, since "normal" takes its blend from the current texture.
    setBlendMode("normal");
}

void GFrame::dispose() {
    removeFromParent();
    release();
}

void GFrame::setFrameConfig(GFrameConfigNomal& config) {
    config.m_target = this;
    config.config();
}

void GFrame::setBlendMode(const std::string& mode) {
    if (mode == "normal") {
        updateBlendFunc();
        return;
    }
    auto it = namedBlends().find(mode);
    if (it != namedBlends().end()) setBlendFunc(it->second);
}

}  // namespace fightNS
