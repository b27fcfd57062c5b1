/*
 * Makes a fighter glow by laying additive copies of its current images over it and moving their
 * opacity up and down. onEnter() starts the pulse, onRun() advances it and either changes only the
 * opacity or calls rebuild(), and onExit() gives the sprites back. The sprites come from the pool
 * shared through BattleBufManager, and m_sprites records which ones this buff holds. An image and
 * its copy are matched by layer index, stored as the sprite's tag.
 */
#include "BattleBufSuperArrom.h"

#include "AbstractKeyFrame.h"
#include "BattleBufManager.h"
#include "Entity.h"
#include "EntityController.h"
#include "GFrame.h"
#include "GFrameConfigPureColor.h"
#include "ImageFrameInfo.h"
#include "RootInner.h"

namespace fightNS {
namespace {

constexpr int kPulseTop = 50;

bool isBlack(const cocos2d::Color3B& c) { return c.r == 0 && c.g == 0 && c.b == 0; }

}  // namespace

// Sprites go back to the pool before the base class is reset, so a buff that is reused starts with
// an empty m_sprites.
void BattleBufSuperArrom::reset() {
    onExit();
    m_counter = 0;
    m_rising = true;
    m_tint = cocos2d::Color3B(255, 215, 0);
    BattleBuf::reset();
}

void BattleBufSuperArrom::onEnter() {
    m_counter = 0;
    m_rising = true;
    m_tint = cocos2d::Color3B(255, 215, 0);
    m_lastFrame = nullptr;
}

void BattleBufSuperArrom::onExit() {
    for (GFrame* sprite : m_sprites) BattleBufManager::overlayPool().freeObject(sprite);
    m_sprites.clear();
    m_lastFrame = nullptr;
}

// The counter climbs to 50 and falls back to 0, one per step; at 25 the opacity is 25 / 50 * 255 =
// 127 after truncation.
void BattleBufSuperArrom::onRun() {
    if (m_rising) {
        if (++m_counter >= kPulseTop) m_rising = false;
    } else if (--m_counter <= 0) {
        m_rising = true;
    }
    const int opacity = static_cast<int>(static_cast<float>(m_counter) / kPulseTop * 255);
    AbstractKeyFrame* frame = m_owner != nullptr ? m_owner->getCurAbstractFrame() : nullptr;
    // The same key frame needs only a new opacity. A null frame goes on to rebuild(), which hides
    // the copies left over.
    if (frame != nullptr && frame == m_lastFrame) {
        for (ImageFrameInfo* image : frame->m_images) {
            if (GFrame* sprite = spriteWithTag(image->m_layerIndex)) sprite->setOpacity(static_cast<uint8_t>(opacity));
        }
        return;
    }
    rebuild(frame, opacity);
}

void BattleBufSuperArrom::rebuild(AbstractKeyFrame* frame, int opacity) {
    Entity* entity = getEntity();
    if (entity == nullptr) return;
    cocos2d::Node* front = entity->getHolder()->m_root->m_front;
    // Mark and sweep: images of the new frame claim sprites by tag, and those unclaimed are hidden
    // but kept for later frames.
    for (GFrame* sprite : m_sprites) sprite->m_isUsed = false;
    if (frame != nullptr) {
        for (ImageFrameInfo* image : frame->m_images) {
            const int tag = image->m_layerIndex;
            GFrame* sprite = spriteWithTag(tag);
            if (sprite == nullptr) {
                sprite = BattleBufManager::overlayPool().getObject();
                m_sprites.push_back(sprite);
                front->addChild(sprite, tag, tag);
            }
            if (image->m_spriteFrame != nullptr) {
                sprite->setSpriteFrame(image->m_spriteFrame);
                sprite->setOpacityModifyRGB(true);
                if (!isBlack(m_tint)) {
                    GFrameConfigPureColor tint;
                    tint.setPureColor(m_tint);
                    sprite->setFrameConfig(tint);
                }
                sprite->setOpacity(static_cast<uint8_t>(opacity));
                sprite->setBlendMode("add");
            }
            sprite->m_isUsed = true;
            sprite->setAnchorPoint(cocos2d::Vec2(image->m_anchorX, image->m_anchorY));
            sprite->setTag(tag);
            sprite->setPosition(image->m_x, image->m_y);
            sprite->setVisible(true);
        }
    }
    for (GFrame* sprite : m_sprites)
        if (!sprite->m_isUsed) sprite->setVisible(false);
    m_lastFrame = frame;
}

GFrame* BattleBufSuperArrom::spriteWithTag(int tag) const {
    for (GFrame* sprite : m_sprites)
        if (sprite->getTag() == tag) return sprite;
    return nullptr;
}

void BattleBufSuperArromNoColor::onEnter() {
    BattleBufSuperArrom::onEnter();
    m_tint = cocos2d::Color3B(0, 0, 0);
}

}  // namespace fightNS
