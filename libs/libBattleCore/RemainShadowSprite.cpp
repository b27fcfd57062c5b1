/*
 * Shows a pooled after-image that fades by itself. getRemainShadow supplies a sprite, excuse loads
 * its colours and starts a frame callback, and onEnterFrame updates it until its life is over and
 * it returns to the pool. reset must undo whatever a use changed, since the next user gets the
 * same object.
 */
#include "RemainShadowSprite.h"

#include <algorithm>

#include "RemainShadowSetD.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"

namespace fightNS {

ObjectPool<RemainShadowSprite>* remainShadowPool = nullptr;

RemainShadowSprite::RemainShadowSprite() {
    m_tint.setColorPercent(0);
    setFrameConfig(m_tint);
}

// The callback captures this sprite, so a call still held must be given back before the sprite
// goes.
RemainShadowSprite::~RemainShadowSprite() {
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);
}

RemainShadowSprite* RemainShadowSprite::getRemainShadow() {
    if (remainShadowPool == nullptr) remainShadowPool = new ObjectPool<RemainShadowSprite>();
    return remainShadowPool->getObject();
}

// Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 gives 255, 128, 0. Higher
// bits are ignored.
cocos2d::Color3B RemainShadowSprite::getColor(int32_t packed) {
    return cocos2d::Color3B(static_cast<uint8_t>((packed >> 16) & 0xff), static_cast<uint8_t>((packed >> 8) & 0xff),
                            static_cast<uint8_t>(packed & 0xff));
}

void RemainShadowSprite::excuse(const toolData::actionDataSet::actions::RemainShadowSetD& entry) {
    m_changeColor = entry.ischangecolortransform();
    m_blendMode = entry.blendmode();
    // The entry gives milliseconds, while the frame callback adds up seconds.
    m_life = static_cast<float>(entry.timelife()) / 1000;
    m_elapsed = 0;
    const auto& from = entry.startcolortransform();
    const auto& to = entry.endcolortransform();
    m_start.color = static_cast<int32_t>(from.color());
    m_start.colorPercent = from.colorpercent();
    m_start.alphaMultiplier = from.alphamultiplier();
    // A life of 0 or less has no change per second: it is shown once as it starts.
    if (m_life > 0) {
        m_change.color = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(to.color()) - m_start.color) / m_life);
        m_change.colorPercent = (to.colorpercent() - m_start.colorPercent) / m_life;
        // Changes are stored per second: alpha from 1 to 0 over 0.5 seconds is -2, so 0.25 seconds
        // in it is 0.5 and the opacity 127.
        m_change.alphaMultiplier = (to.alphamultiplier() - m_start.alphaMultiplier) / m_life;
    } else {
        m_change.reset();
    }
    setColor(getColor(m_start.color));
    setOpacity(static_cast<uint8_t>(static_cast<int>(m_start.alphaMultiplier * 255) & 0xff));
    m_tint.setColorPercent(m_start.colorPercent);
    if (m_call == nullptr) {
        m_call = EnterFrameManager::createCall();
        m_call->callBack = [this](float dt) { onEnterFrame(dt); };
    }
    m_call->start();
}

void RemainShadowSprite::onEnterFrame(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_life) {
        remainShadowPool->freeObject(this);
        // The sprite belongs to the pool again, so nothing below may touch it.
        return;
    }
    if (m_changeColor) {
        setColor(getColor(static_cast<int32_t>(static_cast<float>(m_start.color) +
                                               static_cast<float>(m_change.color) * m_elapsed)));
        m_tint.setColorPercent(m_start.colorPercent + m_elapsed * m_change.colorPercent);
    }
    // Without the lower bound a slightly negative alpha would flash bright, as -2 masked to a byte
    // is 254.
    const int opacity = std::max(0, static_cast<int>((m_start.alphaMultiplier + m_elapsed * m_change.alphaMultiplier) * 255));
    setOpacity(static_cast<uint8_t>(opacity & 0xff));
}

void RemainShadowSprite::reset() {
    if (m_call != nullptr) {
        m_call->pause();
        EnterFrameManager::releaseCall(m_call);
        m_call = nullptr;
    }
    if (getParent() != nullptr) removeFromParentAndCleanup(true);
    m_elapsed = 0;
    m_life = 0;
    m_changeColor = false;
    m_start.reset();
    m_change.reset();
    // Also removes the mirroring given to shadows of left-facing entities.
    setScale(1);
    setOpacity(255);
}

}  // namespace fightNS
