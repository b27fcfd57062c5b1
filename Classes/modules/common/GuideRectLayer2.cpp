/*
 * Builds a highlight from the shared mask, finger and talk helpers and adds two stacked red frames
 * that blink. setObRect sets the centre first, then makes the mask and finger, and starts a
 * per-frame callback only when a finger is wanted. That callback counts down in runRedFrameAni and
 * toggles the upper frame, so without a finger the frames stand still. Unlike GuideRectLayer it
 * leaves the touch lock in place.
 */
#include "modules/common/GuideRectLayer2.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "engine/ClippingNode.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/Created.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr float kBlink = 0.1f;

cocos2d::ui::Scale9Sprite* redFrame(const char* file) {
    cocos2d::ui::Scale9Sprite* frame = cocos2d::ui::Scale9Sprite::create(file);
    if (!frame) return nullptr;
    // The outer 7 units on each side keep their size when the frame is stretched to the target, so
    // the border does not thicken with it.
    frame->setInsetLeft(7);
    frame->setInsetRight(7);
    frame->setInsetTop(7);
    frame->setInsetBottom(7);
    return frame;
}

}  // namespace

GuideRectLayer_v2* GuideRectLayer_v2::create() { return createInited<GuideRectLayer_v2>(); }

bool GuideRectLayer_v2::init() { return cocos2d::Layer::init(); }

GuideRectLayer_v2::~GuideRectLayer_v2() {
    // The callback captures this layer, so it must be released here or it would run on a destroyed
    // object.
    if (m_call) EnterFrameManager::releaseCall(m_call);
    TowerMediatorManager::getInstance()->releaseMediator(63);
}

void GuideRectLayer_v2::setObRect(const cocos2d::Rect& rect, bool withMask, bool withFinger) {
    m_centre = cocos2d::Vec2(rect.origin.x + 0.5f * rect.size.width, rect.origin.y + 0.5f * rect.size.height);
    if (withMask) {
        m_mask = addGuideMask(this, rect);
        m_mask->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    }
    m_rect = rect;
    if (withFinger) {
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/KickEffect.plist");
        PlayAni();
        m_call = EnterFrameManager::createCall();
        m_call->callBack = [this](float dt) { onEnterFrameUpdate(dt); };
        m_call->start();
    }
    // The rectangle passed on has the centre as its origin, because the frames are anchored at
    // their middle. Passing m_rect itself would shift them by half the target's size.
    showRedFrame(cocos2d::Rect(m_centre, m_rect.size));
}

void GuideRectLayer_v2::PlayAni() { m_finger = addGuideFinger(this, m_centre, &m_fingerAni); }

void GuideRectLayer_v2::setContentText(int talkId, int dx, int dy) { showGuideTalk(this, talkId, m_centre, dx, dy); }

void GuideRectLayer_v2::showRedFrame(const cocos2d::Rect& rect) {
    cocos2d::ui::Scale9Sprite* first = redFrame("ui/CombatInterface/red_frame1.png");
    cocos2d::ui::Scale9Sprite* second = redFrame("ui/CombatInterface/red_frame2.png");
    if (first) {
        first->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        first->setPosition(rect.origin);
        first->setPreferredSize(rect.size);
        addChild(first);
    }
    // The second frame lies under the first, on the same place: the blink shows one, then the other.
    if (second) {
        second->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        second->setPosition(rect.origin);
        second->setPreferredSize(rect.size);
        addChild(second, -1);
    }
    redFrameSprite1 = first;
    redFrameSprite2 = second;
    redFrameTime = kBlink;
}

void GuideRectLayer_v2::runRedFrameAni(float dt) {
    redFrameTime -= dt;
    if (redFrameTime > 0) return;
    // The overshoot is dropped and one update toggles at most once. With steps of 0.04 s the count
    // runs 0.06, 0.02, -0.02, so the toggle comes after 0.12 s.
    redFrameTime = kBlink;
    // Only the upper frame changes; the lower one stays visible and shows through while the upper
    // is hidden.
    if (redFrameSprite1) redFrameSprite1->setVisible(!redFrameSprite1->isVisible());
}

void GuideRectLayer_v2::onEnterFrameUpdate(float dt) { runRedFrameAni(dt); }

}  // namespace fightNS
