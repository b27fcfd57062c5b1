/*
 * Puts guide overlays on the current scene, one of each kind at most, and posts 918 when they are
 * closed. The closing calls take an overlay off the scene before dropping its reference.
 */
#include "modules/common/GuideOverlays.h"

#include "comm/TMessage.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/KitScene.h"
#include "modules/newbie/GuideLayer.h"

namespace fightNS {
namespace {
constexpr int kGuideFinished = 918;
constexpr int kOverlayZ = 20;
}  // namespace

GuideOverlays::GuideOverlays() = default;
GuideOverlays::~GuideOverlays() = default;

// Drops the references only: nothing is taken off the scene and 918 is not posted.
void GuideOverlays::forget() {
    layer = nullptr;
    rectLayer = nullptr;
}

// False means an overlay of the wanted kind is already up, or the rectangle one could not be made;
// a null guide counts as done.
bool GuideOverlays::frame(const GuiPareStruct* guide, cocos2d::Rect target) {
    if (!guide) return true;
    cocos2d::Node* scene = currentSceneNode();
    target.origin += guide->offset;
    const int x = static_cast<int>(guide->textPos.x), y = static_cast<int>(guide->textPos.y);
    if (guide->circle) {
        if (layer) return false;
        layer.hold(GuideLayer::create());
        if (scene) scene->addChild(layer, kOverlayZ);
        layer->setObRect(target, true, true);
        if (guide->textId != 0) layer->setContentText(guide->textId, x, y);
    } else {
        if (rectLayer) return false;
        rectLayer.hold(GuideRectLayer::create());
        if (!rectLayer) return false;
        if (scene) scene->addChild(rectLayer, kOverlayZ);
        rectLayer->setObRect(target, true, true);
        if (guide->textId != 0) rectLayer->setContentText(guide->textId, x, y);
    }
    return true;
}

void GuideOverlays::clearAndSendMsg() {
    const bool had = layer || rectLayer;
    if (layer) layer->removeFromParentAndCleanup(true);
    if (rectLayer) rectLayer->removeFromParentAndCleanup(true);
    // Cleared before the message, so a handler running during the send finds both places free. Two
    // open overlays still post 918 once.
    forget();
    if (had) TMessage::getInstance()->sendMsg(kGuideFinished, nullptr);
}

// Closes one overlay a call, the circle before the rectangle, and posts nothing when neither is
// up.
void GuideOverlays::closeOneAndSendMsg() {
    if (layer) {
        layer->removeFromParentAndCleanup(true);
        layer = nullptr;
    } else if (rectLayer) {
        rectLayer->removeFromParentAndCleanup(true);
        rectLayer = nullptr;
    } else {
        return;
    }
    TMessage::getInstance()->sendMsg(kGuideFinished, nullptr, true);
}

}  // namespace fightNS
