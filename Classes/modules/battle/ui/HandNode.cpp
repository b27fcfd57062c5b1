#include "modules/battle/ui/HandNode.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace fightNS {

HandNode* HandNode::create() {
    auto* node = new HandNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool HandNode::init() {
    if (!cocos2d::Node::init()) return false;
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Guide.plist");
    if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Hand.png"))
        addChild(cocos2d::Sprite::createWithSpriteFrame(frame));
    return true;
}

}  // namespace fightNS
