/*
 * Dims the window around one target rectangle, taps a finger at its centre, shows a talk line and
 * holds back touches that miss the target. setObRect has to come first: it stores the centre that
 * PlayAni and setContentText place things by, and takes the stage script's lock out of the scene.
 * onTouchBegan then sorts touches by the stored rectangle, and a quick second touch opens the exit
 * dialog. The mask, finger, talk and lock steps are free functions that work on any layer passed
 * in. The destructor closes the dialog, releases the talk and gives the lock back.
 */
#include "modules/common/GuideRectLayer.h"

#include <cstdio>
#include <vector>

#include "comm/GameDebugger.h"
#include "comm/RandomNumbers.h"
#include "comm/ServerTimeManager.h"
#include "engine/Animation.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/Created.h"
#include "modules/common/EnableTouch.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr unsigned int kTalkScreen = 63;
constexpr int kExitText = 348;

}  // namespace

cocos2d::ClippingNode* addGuideMask(cocos2d::Layer* layer, const cocos2d::Rect& rect) {
    // The corners run round the rectangle in order, since the polygon joins neighbours; two
    // swapped corners would give a crossed shape. They carry the full position, so the hole node
    // stays at (0, 0).
    const cocos2d::Vec2 corners[4] = {rect.origin, {rect.getMaxX(), rect.origin.y}, {rect.getMaxX(), rect.getMaxY()},
                                      {rect.origin.x, rect.getMaxY()}};
    return addGuideHole(layer, corners, 4, cocos2d::Vec2(0, 0));
}

cocos2d::ClippingNode* addGuideHole(cocos2d::Layer* layer, const cocos2d::Vec2* points, int count,
                                    const cocos2d::Vec2& at) {
    cocos2d::DrawNode* hole = cocos2d::DrawNode::create();
    // The polygon is only a stencil: its shape cuts the hole, and its transparent colour is not
    // meant to be seen.
    hole->drawPolygon(points, count, cocos2d::Color4F(0, 0, 0, 0), 0, cocos2d::Color4F(0, 0, 0, 0));
    hole->setPosition(at);
    cocos2d::ClippingNode* clip = cocos2d::ClippingNode::create(hole);
    // Inverted, the clip draws its child where the stencil is not; without this the dimming would
    // cover the target alone.
    clip->setInverted(true);
    layer->addChild(clip);
    const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
    clip->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 80), window.width, window.height), 1);
    return clip;
}

void takeGuideLock(cocos2d::Node*& lockParent) {
    // A lock without a parent is held by another mask, and a set lockParent means this caller
    // holds it already. Taking it again would add a second retain that giveGuideLockBack does not
    // match.
    if (!LockForGuide::m_layer || lockParent || !LockForGuide::m_layer->getParent()) return;
    lockParent = LockForGuide::m_layer->getParent();
    // Kept alive while it is out of the scene; giveGuideLockBack puts it back.
    LockForGuide::m_layer->retain();
    LockForGuide::m_layer->removeFromParentAndCleanup(true);
}

void giveGuideLockBack(cocos2d::Node*& lockParent) {
    if (!LockForGuide::m_layer || !lockParent) return;
    // addChild takes the parent's reference before the one from takeGuideLock is dropped, so the
    // lock cannot be freed in between. Clearing lockParent makes a second call do nothing.
    lockParent->addChild(LockForGuide::m_layer);
    LockForGuide::m_layer->release();
    lockParent = nullptr;
}

cocos2d::Sprite* addGuideFinger(cocos2d::Layer* layer, const cocos2d::Vec2& centre, cocos2d::Animate** animate) {
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("ui/allplist/KickEffect.plist");
    std::vector<cocos2d::SpriteFrame*> frames;
    char name[48];
    for (int i = 2; i <= 9; ++i) {
        std::snprintf(name, sizeof(name), "dj_%02d.png", i);
        cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(name);
        // A sheet without one of its frames would tap with a gap; the mask stays without a finger.
        if (frame == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "guide finger: assertion spriteFrame (%s)", name);
            if (animate) *animate = nullptr;
            return nullptr;
        }
        frames.push_back(frame);
    }
    // Eight frames of 0.1 s make a loop of 0.8 s, so 1,000 loops keep the finger tapping for 800
    // s.
    cocos2d::Animation* animation = cocos2d::Animation::createWithSpriteFrames(frames, 0.1f, 1000);
    animation->setRestoreOriginalFrame(true);
    cocos2d::Sprite* finger = cocos2d::Sprite::create();
    layer->addChild(finger);
    finger->setPosition(centre);
    cocos2d::Animate* run = cocos2d::Animate::create(animation);
    finger->runAction(run);
    if (animate) *animate = run;
    return finger;
}

void showGuideTalk(cocos2d::Layer* layer, int talkId, const cocos2d::Vec2& centre, int dx, int dy) {
    const tagTalkList* row = GameConfigData::getInstance()->m_TalkList.getDataById(talkId);
    if (!row) return;
    const int r = getRandomForInt(10000, -1);
    const char* text = nullptr;
    // The weights are added up as thresholds. With weights 3000, 2000 and 1000, a draw of 4500 is
    // above 3000 but within 5000 and takes text2, while 8000 is above 6000 and takes nothing.
    if (r <= row->weight1)
        text = row->text1;
    else if (r <= row->weight1 + row->weight2)
        text = row->text2;
    else if (r <= row->weight1 + row->weight2 + row->weight3)
        text = row->text3;
    // This is settled before the dialog is looked up, so a draw without a text leaves an open
    // dialog with its old line and place.
    if (!text) return;
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    // The first lookup does not create, so an open dialog is reused and registerTarget runs for a
    // new one alone.
    auto* talk = dynamic_cast<Guide8Mediator*>(town->getMediator(kTalkScreen, false));
    if (!talk) {
        talk = dynamic_cast<Guide8Mediator*>(town->getMediator(kTalkScreen, true));
        if (!talk) return;
        talk->registerTarget(layer);
    }
    talk->changeText(text);
    if (talk->getView())
        talk->getView()->setPosition(static_cast<float>(static_cast<int>(centre.x + static_cast<float>(dx))),
                                     static_cast<float>(static_cast<int>(centre.y + static_cast<float>(dy))));
}

GuideRectLayer* GuideRectLayer::create() { return createInited<GuideRectLayer>(); }

bool GuideRectLayer::init() {
    if (!cocos2d::Layer::init() || isTouchEnabled()) return false;
    setTouchMode(1);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

GuideRectLayer::~GuideRectLayer() {
    // The dialog has this layer as target and click handler, so it is closed while the layer still
    // exists.
    closeExitDialog();
    TowerMediatorManager::getInstance()->releaseMediator(kTalkScreen);
    giveGuideLockBack(m_lockParent);
}

void GuideRectLayer::setObRect(const cocos2d::Rect& rect, bool withMask, bool withFinger) {
    m_lastTouch = 0;
    // Set before PlayAni, which puts the finger here. A rectangle at (100, 50) of 80 by 40 has its
    // centre at (140, 70).
    m_centre = cocos2d::Vec2(rect.origin.x + 0.5f * rect.size.width, rect.origin.y + 0.5f * rect.size.height);
    if (withMask) m_mask = addGuideMask(this, rect);
    m_rect = rect;
    if (withFinger) PlayAni();
    takeGuideLock(m_lockParent);
}

void GuideRectLayer::PlayAni() { m_finger = addGuideFinger(this, m_centre, &m_fingerAni); }

void GuideRectLayer::setContentText(int talkId, int dx, int dy) { showGuideTalk(this, talkId, m_centre, dx, dy); }

bool GuideRectLayer::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event*) {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    const uint64_t d = now - m_lastTouch;
    // Zero means no earlier touch. The whole division accepts gaps up to 299: 299 / 4 is 74, 300 /
    // 4 is 75. If the clock steps back, the unsigned difference wraps to a huge value and does not
    // count as a quick touch.
    if (m_lastTouch != 0 && d / 4 <= 74) {
        // Starting afresh keeps a third quick touch from pairing with the second. The second touch
        // is claimed even inside the hole, so it does not also press the control.
        m_lastTouch = 0;
        checkExitGuide();
        return true;
    }
    m_lastTouch = now;
    // Claiming the touch is what swallows it; false inside the rectangle lets it travel on to the
    // control below.
    return !m_rect.containsPoint(touch->getLocation());
}

void GuideRectLayer::checkExitGuide() {
    if (m_exitDialog) return;
    m_exitDialog = new CommonTipsWindowMediator();
    m_exitDialog->registerTarget(this);
    const tagChinese* text = GameConfigData::getInstance()->m_Chinese.getDataById(kExitText);
    TEventHandle<GuideRectLayer> cancel(this, &GuideRectLayer::onCancelClick);
    TEventHandle<GuideRectLayer> confirm(this, &GuideRectLayer::onConfirmClick);
    m_exitDialog->bindData("ui/PromptInterface/GUILayer1.ccbi", nullptr, nullptr, "desc", text ? text->text : "",
                           "onCancelClick", &cancel, "onCertainClick", &confirm);
    m_exitDialog->changeBtnLabel("node", "sure");
}

void GuideRectLayer::closeExitDialog() {
    // The member is cleared before dispose, so anything that comes back to this layer meanwhile
    // finds no dialog and cannot dispose it twice.
    CommonTipsWindowMediator* dialog = m_exitDialog;
    m_exitDialog = nullptr;
    if (dialog) dialog->dispose();
}

void GuideRectLayer::onCancelClick(TEvent*) { closeExitDialog(); }

void GuideRectLayer::onConfirmClick(TEvent*) {
    // The dialog goes first, and nothing here touches the layer after exitCurGuide, which ends the
    // guide this layer belongs to.
    closeExitDialog();
    NewBieManager::getInstance()->exitCurGuide();
}

}  // namespace fightNS
