// The henchman quality frame on an icon, from the sample CityPic sheet.
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/MercenaryManager.h"
#include "support/ScreenFixture.h"

namespace {
using HenchmanFrame = ScreenTest;
}

TEST_F(HenchmanFrame, TheQualitysFrameReplacesTheChildOfTag100) {
    cocos2d::Sprite* icon = cocos2d::Sprite::create();
    // create() hands out an autoreleased sprite and this one has no parent, so the test holds its
    // own reference until the release at the end.
    icon->retain();
    cocos2d::Node* old = cocos2d::Node::create();
    icon->addChild(old, 0, 100);
    fightNS::MercenaryManager::addEquipmentColorFrame(icon, 2);
    // The old child is a plain Node, so had it stayed under tag 100 the cast would give null and
    // the assert would stop here.
    cocos2d::Sprite* frame = dynamic_cast<cocos2d::Sprite*>(icon->getChildByTag(100));
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(static_cast<cocos2d::Node*>(frame), old);
    cocos2d::SpriteFrame* purple = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("FramePurple.png");
    ASSERT_NE(purple, nullptr);
    // The picture is compared by texture and rectangle origin, which holds even if the sprite
    // hands back another SpriteFrame object for it.
    EXPECT_EQ(frame->getSpriteFrame()->getTexture(), purple->getTexture());
    EXPECT_EQ(frame->getSpriteFrame()->getRect().origin.x, purple->getRect().origin.x);
    EXPECT_EQ(frame->getSpriteFrame()->getRect().origin.y, purple->getRect().origin.y);
    EXPECT_EQ(frame->getLocalZOrder(), 10);
    EXPECT_EQ(frame->getAnchorPoint(), cocos2d::Vec2(0, 0));
    EXPECT_EQ(icon->getChildrenCount(), 1u);
    fightNS::MercenaryManager::addEquipmentColorFrame(icon, 5);  // no frame of its own: the old one stays
    EXPECT_EQ(icon->getChildByTag(100), frame);
    icon->release();
}
