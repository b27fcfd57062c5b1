/*
 * Shows one line of talk for about five seconds. Both table lookups draw a line and hand its text
 * to show, which fits the bubble, notes the time and starts the frame callback; onEnterFrame later
 * hides the node and pauses the callback, so a bubble that has timed out costs no frame work.
 */
#include "EntityTalkNode.h"

#include <string>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

cocos2d::ui::Scale9Sprite* sliced(const char* frame) {
    // A missing frame gives an empty sprite, so the constructor can size and place the result
    // without a null check.
    if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) != nullptr)
        return cocos2d::ui::Scale9Sprite::createWithSpriteFrameName(frame);
    return cocos2d::ui::Scale9Sprite::create();
}

uint64_t nowMs() { return ServerTimeManager::getInstance()->getNowTimeDUsec(); }

}  // namespace

EntityTalkNode::EntityTalkNode() {
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    const char* sheet = "ui/allplist/CommonRes.plist";
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    m_bubble = sliced("entityiTalkBg.png");
    m_bubble->setInsetLeft(8);
    m_bubble->setInsetRight(8);
    m_bubble->setInsetTop(8);
    m_bubble->setInsetBottom(8);
    m_bubble->setAnchorPoint(cocos2d::Vec2::ZERO);
    m_bubble->setPosition(cocos2d::Vec2::ZERO);
    m_tail = sliced("entityiTalkBg2.png");
    m_tail->setAnchorPoint(cocos2d::Vec2::ZERO);
    m_tail->setPosition(cocos2d::Vec2(12, 1 - m_tail->getContentSize().height));
    m_label = cocos2d::Label::createWithTTF("", "DroidSansFallback.ttf", 20);
    m_label->setMaxLineWidth(150);
    m_label->setAnchorPoint(cocos2d::Vec2::ZERO);
    addChild(m_bubble);
    m_bubble->addChild(m_label);
    addChild(m_tail);
    m_bubble->setContentSize(cocos2d::Size(200, 200));
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
}

EntityTalkNode::~EntityTalkNode() {
    // The callback captures this node, so it is cleared before the call is handed back.
    m_call->callBack = nullptr;
    EnterFrameManager::releaseCall(m_call);
}

void EntityTalkNode::show(const std::string& text) {
    setVisible(true);
    m_label->setString(text);
    // Measured after setString; then 20 is added on each side and fractions are cut: a text of
    // 100.5 by 24 gives a bubble of 140 by 64.
    const cocos2d::Size& size = m_label->getContentSize();
    m_bubble->setContentSize(cocos2d::Size(static_cast<float>(static_cast<int>(size.width + 40)),
                                           static_cast<float>(static_cast<int>(size.height + 40))));
    m_label->setPosition(cocos2d::Vec2(20, 20));
    m_showTime = nowMs();
    m_call->start();
}

void EntityTalkNode::setContentText(int talkId) {
    const std::string text = talkLineText(GameConfigData::getInstance()->m_TalkList, talkId, drawTalk());
    if (!text.empty()) show(text);
}

int EntityTalkNode::setContentText2(int talkId) {
    const tagTalkList2* row = GameConfigData::getInstance()->m_TalkList2.getDataById(talkId);
    if (row == nullptr) return 0;
    const int index = chooseTalkBubble(*row, drawTalk());
    if (index < 0 || row->entries[index].show == 0) return 0;
    const std::string text = recordText(row->entries[index].text);
    if (text.empty()) return 0;
    // Reached only when all checks pass, so a return of 0 leaves a line already showing as it was.
    show(text);
    return row->entries[index].show;
}

void EntityTalkNode::setbgSize(int width, int height) {
    m_bubbleWidth = width;
    m_bubble->setContentSize(cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
}

void EntityTalkNode::start() { m_call->start(); }

void EntityTalkNode::pause() { m_call->pause(); }

void EntityTalkNode::onEnterFrame(float) {
    // The difference is unsigned: a clock set back before the show time wraps to a huge value and
    // hides the bubble at once.
    if (nowMs() - m_showTime < kShowMs) return;
    setVisible(false);
    m_call->pause();
}

void EntityTalkNode::reset() {
    // This drops the parent's reference, so the caller must hold one of its own for the lines
    // below.
    if (getParent() != nullptr) removeFromParentAndCleanup(true);
    m_call->pause();
    setVisible(false);
}

}  // namespace fightNS
