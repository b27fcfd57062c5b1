#pragma once
#include <cstring>
#include <vector>

#include "ChunkAllocator.h"
#include "comm/ObjectPool.h"
#include "engine/Node.h"

namespace fightNS {

class Entity;
class GFrame;

// Tells the owner that a node its hit and defend rectangles are placed through changed.
void nodeOfRectsChanged(Entity* owner);
// Tells the owner that such a node stands elsewhere and nothing else of it changed.
void nodeOfRectsPlaced(Entity* owner, const cocos2d::Node* node);

// A node of an entity's rectangle chain (holder, height node, body): every change of what its
// transform is made of is told to the entity, wherever it is made.
template <class Base>
class RectChainNode : public Base {
public:
    using Base::setPosition;
    using Base::setScale;
    void setPosition(const cocos2d::Vec2& position) override {
        // The same place every step is no change (the node keeps its transform for the same bits).
        if (std::memcmp(&position, &Base::getPosition(), sizeof(position)) != 0 && m_rectOwner != nullptr)
            nodeOfRectsPlaced(m_rectOwner, this);
        Base::setPosition(position);
    }
    void setAnchorPoint(const cocos2d::Vec2& anchor) override {
        changed();
        Base::setAnchorPoint(anchor);
    }
    void ignoreAnchorPointForPosition(bool ignore) override {
        changed();
        Base::ignoreAnchorPointForPosition(ignore);
    }
    void setContentSize(const cocos2d::Size& size) override {
        changed();
        Base::setContentSize(size);
    }
    void setScale(float scale) override {
        changed();
        Base::setScale(scale);
    }
    void setScaleX(float scale) override {
        changed();
        Base::setScaleX(scale);
    }
    void setScaleY(float scale) override {
        changed();
        Base::setScaleY(scale);
    }
    void setRotation(float degrees) override {
        changed();
        Base::setRotation(degrees);
    }
    void removeFromParent() override {
        changed();
        Base::removeFromParent();
    }
    void removeFromParentAndCleanup(bool cleanup) override {
        changed();
        Base::removeFromParentAndCleanup(cleanup);
    }
    void onEnter() override {
        changed();
        Base::onEnter();
    }
    void onExit() override {
        changed();
        Base::onExit();
    }

    Entity* m_rectOwner = nullptr;

private:
    void changed() {
        if (m_rectOwner != nullptr) nodeOfRectsChanged(m_rectOwner);
    }
};

// Sprite items of every entity's images, shared by the whole process and never destroyed (its
// sprites hold engine textures that must not be let go during exit).
extern ObjectPool<GFrame>& gFrameItemPool;

// The entity's height node: its Y is the height above the ground, its scale the model size.
// Children back to front: back, overlay (never mirrored), body (the images) and front.
class RootInner : public RectChainNode<cocos2d::Node>, public ChunkedNew<RootInner> {
public:
    RootInner();
    ~RootInner() override;

    GFrame* createSpriteItem();
    void addSpriteItem(GFrame* item, int layer);
    GFrame* getSpriteItem(int layer) const;
    void resetUsing();
    void setDisableChild();
    void clearChildrens();
    void setFaceRight(bool right);
    void reset();

    cocos2d::Node* m_back;
    cocos2d::Node* m_overlay;
    RectChainNode<cocos2d::Node>* m_body;
    cocos2d::Node* m_front;
    std::vector<GFrame*> m_items;
};

// The entity's root: X is the pixel X, Y the pixel Z, the z-order the drawing order on the map.
class EntityHolder : public RectChainNode<cocos2d::Node>, public ChunkedNew<EntityHolder> {
public:
    EntityHolder();
    ~EntityHolder() override;
    // The entity the chain's changes are told to.
    void setRectOwner(Entity* owner);
    RootInner* m_root;
};

}  // namespace fightNS
