#include "HitTestManager.h"

#include <algorithm>

#include "AbstractKeyFrame.h"
#include "BattleBufManager.h"
#include "Entity.h"
#include "EntityAction.h"
#include "EntityManager.h"
#include "RootInner.h"
#include "ToolDataRules.h"
#include "comm/GameAssert.h"
#include "engine/Mat4.h"

namespace fightNS {

namespace {

template <class Set>
const Set* setAt(cocos2d::__Array* list, size_t i) {
    return static_cast<const Set*>(list->getObjectAtIndex(i));
}

// The bounding box of the rectangle's four corners after the transform.
cocos2d::Rect transformRect(const cocos2d::Rect& r, const cocos2d::Mat4& m) {
    const cocos2d::Vec2 corners[4] = {
        m.transformPoint(cocos2d::Vec2(r.getMinX(), r.getMinY())), m.transformPoint(cocos2d::Vec2(r.getMaxX(), r.getMinY())),
        m.transformPoint(cocos2d::Vec2(r.getMinX(), r.getMaxY())), m.transformPoint(cocos2d::Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const cocos2d::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return cocos2d::Rect(minX, minY, maxX - minX, maxY - minY);
}

constexpr int kInvincibility = 1;

// An entity without buffs is open to hits.
bool isInvincible(const Entity& entity) {
    const BattleBufManager* buffs = entity.getBufManager();
    return buffs != nullptr && buffs->getBattleBuf(kInvincibility) != nullptr;
}

}  // namespace

cocos2d::Rect HitTestManager::worldRect(const Entity& entity, float x, float y, float width, float height) {
    flash::geom::RectangleD rect;
    rect.set_x(x);
    rect.set_y(y);
    rect.set_width(width);
    rect.set_height(height);
    const toolData::ScaledRect local = toolData::scaledRect(rect, entity.getModeSize());
    return transformRect(cocos2d::Rect(local.x, local.y, local.width, local.height),
                         entity.getHolder()->m_root->m_body->getNodeToWorldTransform());
}

void HitTestManager::updateHitTest(std::list<Entity*>& entities, float) {
    for (int step = 0; step < m_manager.m_stepCount; ++step) {
        for (auto it = entities.begin(); it != entities.end(); ++it) {
            if ((*it)->m_active != 0) (*it)->nextFrameLogic();
        }
        for (auto it = entities.begin(); it != entities.end(); ++it) {
            if ((*it)->m_active != 0) hitTest(&entities, *it);
        }
        for (auto it = entities.begin(); it != entities.end(); ++it) {
            if ((*it)->m_active != 0) (*it)->onEnterFrame();
        }
    }
}

void HitTestManager::hitTest(std::list<Entity*>* entities, Entity* attacker) {
    GAME_ASSERT(entities);
    GAME_ASSERT(attacker);
    AbstractKeyFrame* frame = attacker->getCurAbstractKeyFrame();
    if (frame == nullptr || frame->hitRects->count() == 0) return;
    for (auto it = entities->begin(); it != entities->end(); ++it) {
        Entity* target = *it;
        GAME_ASSERT(target);
        if (target == attacker || attacker->m_active == 0 || target->m_active == 0) continue;
        if (isInvincible(*target) || !EntityManager::checkCanAttack(attacker->m_camp, target->m_camp)) continue;
        if (target->m_safeFrame > 0) continue;
        hitTestCompare(attacker, target);
    }
}

bool HitTestManager::hitTestCompare(Entity* attacker, Entity* target) {
    if (attacker->m_active == 0 || target->m_active == 0) return false;
    AbstractKeyFrame* attackFrame = attacker->getCurAbstractKeyFrame();
    GAME_ASSERT(attackFrame && attackFrame->hitRects);
    AbstractKeyFrame* defendFrame = target->getCurAbstractKeyFrame();
    if (defendFrame == nullptr || defendFrame->m_defendRects->count() == 0) return false;
    cocos2d::__Array* hitSets = attackFrame->hitRects;
    cocos2d::__Array* defendSets = defendFrame->m_defendRects;
    for (size_t h = 0; h < static_cast<size_t>(hitSets->count()); ++h) {
        const FrameHitRectSet* hitSet = setAt<FrameHitRectSet>(hitSets, h);
        if (hitSet == nullptr) break;
        const kfs::FrameHitRectSetD* fhr = hitSet->getData();
        GAME_ASSERT(fhr);
        for (const auto& r : fhr->rects()) {
            const cocos2d::Rect hitRect = worldRect(*attacker, r.x(), r.y(), r.width(), r.height());
            for (size_t d = 0; d < static_cast<size_t>(defendSets->count()); ++d) {
                const FrameDefendRectSet* defendSet = setAt<FrameDefendRectSet>(defendSets, d);
                if (defendSet == nullptr) break;
                const kfs::FrameDefendRectSetD* fdr = defendSet->getData();
                if (fdr == nullptr) continue;
                for (const auto& dr : fdr->rects()) {
                    const cocos2d::Rect defendRect = worldRect(*target, dr.x(), dr.y(), dr.width(), dr.height());
                    if (!hitRect.intersectsRect(defendRect)) continue;
                    if (attacker->hitToEntity(fhr->hitrectproperidex(), fhr->manageridx(), target, hitRect,
                                              defendRect) == 1)
                        return true;
                }
            }
        }
    }
    return false;
}

}  // namespace fightNS
