/*
 * Builds and runs the layered node under an entity's holder that carries its sprite items. Items
 * are taken from the shared pool with createSpriteItem, hung under the body by addSpriteItem and
 * tracked in m_items until clearChildrens or the destructor hands them back. An image update marks
 * items unused, lets the caller flag the ones it needs, then hides the rest, so sprites are reused
 * instead of rebuilt.
 */
#include "RootInner.h"

#include "Entity.h"
#include "GFrame.h"

namespace fightNS {

ObjectPool<GFrame>& gFrameItemPool = *new ObjectPool<GFrame>();

void nodeOfRectsChanged(Entity* owner) { owner->rectsChanged(); }

void nodeOfRectsPlaced(Entity* owner, const cocos2d::Node* node) {
    // The holder's place only moves everything below it; the others' turn with the holder.
    if (node == owner->m_holder) {
        owner->rectsShifted();
    } else {
        owner->rectsChanged();
    }
}

RootInner::RootInner()
    : m_back(new cocos2d::Node()), m_overlay(new cocos2d::Node()), m_body(new RectChainNode<cocos2d::Node>()),
      m_front(new cocos2d::Node()) {
    // addChild keeps its own reference, so the one from new is released and the parent alone owns
    // the four nodes.
    for (cocos2d::Node* node : {m_back, m_overlay, static_cast<cocos2d::Node*>(m_body), m_front}) {
        addChild(node);
        node->release();
    }
    m_body->setCascadeOpacityEnabled(true);
    m_body->setOpacityModifyRGB(true);
}

RootInner::~RootInner() {
    for (GFrame* item : m_items) gFrameItemPool.freeObject(item);
    m_items.clear();
}

GFrame* RootInner::createSpriteItem() { return gFrameItemPool.getObject(); }

void RootInner::addSpriteItem(GFrame* item, int layer) {
    // The layer is both z-order and tag; getSpriteItem finds the item by that tag.
    m_body->addChild(item, layer, layer);
    item->setVisible(true);
    m_items.push_back(item);
}

GFrame* RootInner::getSpriteItem(int layer) const {
    for (GFrame* item : m_items)
        if (item->getTag() == layer) return item;
    return nullptr;
}

void RootInner::resetUsing() {
    for (GFrame* item : m_items) item->m_isUsed = false;
}

void RootInner::setDisableChild() {
    for (GFrame* item : m_items)
        if (!item->m_isUsed) item->setVisible(false);
}

void RootInner::clearChildrens() {
    for (GFrame* item : m_items) gFrameItemPool.freeObject(item);
    m_items.clear();
    m_body->removeAllChildrenWithCleanup(true);
    m_body->setRotation(0);
    // Brings the X scale back to exactly 1 or -1 while keeping the facing: a body at -1.5 ends at
    // -1, and front and back follow.
    setFaceRight(m_body->getScaleX() > 0);
    m_body->setScaleY(1);
}

void RootInner::setFaceRight(bool right) {
    const float x = right ? 1.0f : -1.0f;
    m_body->setScaleX(x);
    m_front->setScaleX(x);
    m_back->setScaleX(x);
}

void RootInner::reset() {
    clearChildrens();
    m_back->removeAllChildrenWithCleanup(true);
    m_front->removeAllChildrenWithCleanup(true);
}

EntityHolder::EntityHolder() : m_root(new RootInner()) {
    addChild(m_root, 1);
    m_root->release();
}

EntityHolder::~EntityHolder() = default;

void EntityHolder::setRectOwner(Entity* owner) {
    m_rectOwner = owner;
    m_root->m_rectOwner = owner;
    m_root->m_body->m_rectOwner = owner;
}

}  // namespace fightNS
