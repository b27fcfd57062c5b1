/*
 * Moves the hand sprite through a five-phase loop, advanced once a frame by a call the constructor
 * registers: rise, set a deadline, wait, fall, wait, and back to the rise. The waits compare
 * server time in milliseconds with the deadline, while the movement counts frames.
 */
#include "modules/battle/ui/HandNode.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace fightNS {
namespace {

constexpr double kStep = 0.8;
constexpr const char* kGuideSheet = "ui/allplist/Guide.plist";

uint64_t nowMs() { return ServerTimeManager::getInstance()->getNowTimeDUsec(); }

}  // namespace

HandNode::HandNode() {
    ShowFingerMove();
    m_phase = 0;
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
    m_call->start();
}

HandNode* HandNode::create() {
    auto* node = new HandNode();
    node->autorelease();
    return node;
}

HandNode::~HandNode() {
    // The callback holds a bare pointer to this node, so it is cleared before the call is
    // released.
    m_call->callBack = nullptr;
    EnterFrameManager::releaseCall(m_call);
}

void HandNode::ShowFingerMove() {
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(kGuideSheet);
    cocos2d::SpriteFrame* sf = cache->getSpriteFrameByName("Hand.png");
    if (sf == nullptr) {
        // The guide goes on without its pointing hand.
        cocos2d::log("guide hand: no frame Hand.png in %s", kGuideSheet);
        return;
    }
    m_hand = cocos2d::Sprite::createWithSpriteFrame(sf);
    m_lift = 0;
    m_hand->setPosition(cocos2d::Vec2::ZERO);
    addChild(m_hand, 1);
}

void HandNode::onEnterFrame(float) {
    if (m_hand == nullptr) return;
    switch (m_phase) {
        case 0:
            // From 0 the thirteenth step brings the lift to about 10.4, the first value past 10.
            m_lift = static_cast<float>(m_lift + kStep);
            m_hand->setPosition(cocos2d::Vec2(0, m_lift));
            if (m_lift > 10) m_phase = 1;
            break;
        case 1:
            m_deadline = nowMs() + 200;
            m_phase = 2;
            break;
        case 2:
            if (nowMs() > m_deadline) m_phase = 3;
            break;
        case 3:
            m_lift = static_cast<float>(m_lift - kStep);
            m_hand->setPosition(cocos2d::Vec2(0, m_lift));
            // The lift is not reset to 0, so the next rise starts from the slightly negative value
            // reached here.
            if (m_lift < 0) {
                m_deadline = nowMs() + 400;
                m_phase = 4;
            }
            break;
        default:
            if (nowMs() > m_deadline) m_phase = 0;
            break;
    }
}

}  // namespace fightNS
