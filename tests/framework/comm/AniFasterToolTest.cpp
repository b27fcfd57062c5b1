/*
 * Checks that fasterCurrentAni advances a running action by the seconds it is given, with no frame
 * of the director's loop run here.
 */
#include <gtest/gtest.h>

#include "comm/AniFasterTool.h"
#include "engine/Director.h"
#include "engine/MoveActions.h"
#include "engine/Node.h"

namespace {

TEST(AniFasterTool, AdvancesRunningActionsByTheGivenTime) {
    cocos2d::Node* node = cocos2d::Node::create();
    node->retain();
    node->onEnter();  // actions of a node outside the running scene start paused
    node->runAction(cocos2d::MoveBy::create(2.0f, cocos2d::Vec2(100, 0)));
    fightNS::AniFasterTool::fasterCurrentAni(1.0f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 0.01f);
    // Only 1 s of the move is left, so x ends at 100 instead of overshooting to 300.
    fightNS::AniFasterTool::fasterCurrentAni(5.0f);
    EXPECT_NEAR(node->getPositionX(), 100.0f, 0.01f);
    node->stopAllActions();
    node->onExit();
    node->release();
}

}  // namespace
