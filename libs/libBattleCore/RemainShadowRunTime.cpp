/*
 * Spawns after-images at even intervals. Each onRun works out how many should exist by now, and
 * makeOne copies the current image for each one still owed.
 */
#include "RemainShadowRunTime.h"

#include <algorithm>
#include <cmath>

#include "Entity.h"
#include "EntityAction.h"
#include "EntityController.h"
#include "RemainShadowSprite.h"
#include "RootInner.h"

namespace fightNS {

void RemainShadowRunTime::onInit(EntityAction* entry, float) {
    m_entry = static_cast<RemainShadowSet*>(entry);
    const auto& d = *m_entry->getData();
    m_total = d.totalcount();
    m_made = 0;
    m_count = 0;
    // No shadows to make: the run ends on its first step and the interval is never read.
    m_interval = m_total > 0 ? static_cast<float>(d.framecount()) / static_cast<float>(m_total) : 0.0f;
}

int RemainShadowRunTime::onRun() {
    // An interval of 0 (no frames) would make the due count unbounded: all that remain are due.
    const float due = m_interval > 0 ? std::floor(static_cast<float>(m_count) / m_interval)
                                     : static_cast<float>(m_total);
    // Four shadows over 10 frames give an interval of 2.5, so they fall due at counts 3, 5, 8 and
    // 10. Six over 3 frames give 0.5, so two are made on each of counts 1, 2 and 3.
    const int dueCount = static_cast<int>(std::min(due, static_cast<float>(std::max(m_total, 0))));
    while (m_made < dueCount) {
        makeOne();
        ++m_made;
    }
    if (m_made >= m_total) return -1;
    if (!waiting()) ++m_count;
    return 0;
}

// When the image or layer is absent nothing is drawn, yet onRun still counts the shadow as made,
// so the run ends on time.
void RemainShadowRunTime::makeOne() {
    Entity* e = entity();
    if (e == nullptr || m_owner == nullptr) return;
    auto* item = dynamic_cast<GFrame*>(e->getHolder()->m_root->m_body->getChildByTag(m_owner->getMainLayer()));
    cocos2d::Node* layer = e->m_layer != nullptr ? e->m_layer : e->getHolder()->getParent();
    if (item == nullptr || layer == nullptr || item->getParent() == nullptr) return;
    RemainShadowSprite* shadow = RemainShadowSprite::getRemainShadow();
    shadow->setSpriteFrame(item->getSpriteFrame());
    shadow->setAnchorPoint(item->getAnchorPoint());
    // The image sits inside the body, so its position goes through world space to reach the layer,
    // where the shadow stays behind as the entity moves on.
    const cocos2d::Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition());
    shadow->setPosition(layer->convertToNodeSpace(world));
    if (!e->isFaceRight()) shadow->setScaleX(-1);
    layer->addChild(shadow, e->getHolder()->getLocalZOrder() - 1);
    shadow->excuse(*m_entry->getData());
}

}  // namespace fightNS
