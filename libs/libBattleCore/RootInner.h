#pragma once
#include <vector>

#include "comm/ObjectPool.h"
#include "engine/Node.h"

namespace fightNS {

class GFrame;

// Sprite items of every entity's images, shared by the whole process and never destroyed (its
// sprites hold engine textures that must not be let go during exit).
extern ObjectPool<GFrame>& gFrameItemPool;

// The entity's height node: its Y is the height above the ground, its scale the model size.
// Children back to front: back, overlay (never mirrored), body (the images) and front.
class RootInner : public cocos2d::Node {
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
    cocos2d::Node* m_body;
    cocos2d::Node* m_front;
    std::vector<GFrame*> m_items;
};

// The entity's root: X is the pixel X, Y the pixel Z, the z-order the drawing order on the map.
class EntityHolder : public cocos2d::Node {
public:
    EntityHolder();
    ~EntityHolder() override;
    RootInner* m_root;
};

}  // namespace fightNS
