#include "game/UtilTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "inc/GameConfigData.h"

namespace {

struct PointCase {
    float x;
    float y;
    bool inside;
};

class SpriteRect : public ::testing::TestWithParam<PointCase> {};

// A 100 x 50 node with anchor (0.5, 0.5) whose parent puts it at world (200, 100): its
// rectangle runs from (150, 75) to (250, 125), edges included.
TEST_P(SpriteRect, TestsThePointAgainstTheAnchoredContentRectangle) {
    cocos2d::Node* parent = cocos2d::Node::create();
    parent->retain();
    parent->setPosition(cocos2d::Vec2(50, 40));
    cocos2d::Node* node = cocos2d::Node::create();
    node->setContentSize(cocos2d::Size(100, 50));
    node->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    node->setPosition(cocos2d::Vec2(150, 60));
    parent->addChild(node);
    EXPECT_EQ(fightNS::UtilTool::isInTheSpriteRectGfunction(node, cocos2d::Vec2(GetParam().x, GetParam().y)),
              GetParam().inside);
    parent->release();
}

INSTANTIATE_TEST_SUITE_P(Points, SpriteRect, ::testing::Values(
    PointCase{150, 75, true}, PointCase{250, 125, true}, PointCase{200, 100, true},
    PointCase{251, 100, false}, PointCase{149, 100, false}, PointCase{200, 126, false}));

TEST(SpriteRectNull, ANullNodeHoldsNothing) {
    EXPECT_FALSE(fightNS::UtilTool::isInTheSpriteRectGfunction(nullptr, cocos2d::Vec2(0, 0)));
}

}  // namespace

namespace {

// In a fresh process, so that no other test has loaded the tables yet: exits with 0 when a
// failed answer's code left the store as it found it, unloaded and empty.
[[noreturn]] void reportAnErrorBeforeAnyLoad() {
    cocos2d::FileUtils::getInstance()->setSearchPaths({std::string(std::getenv("GAME_BINARY_DIR")) + "/sample_data/"});
    fightNS::GameConfigData* store = fightNS::GameConfigData::getInstance();
    if (store->hasLoaded() || store->m_MusicResSet.getCount() != 0) std::_Exit(2);
    fightNS::UtilTool::logOutError(36);
    std::_Exit(!store->hasLoaded() && store->m_MusicResSet.getCount() == 0 ? 0 : 1);
}

// A test program's own rows, or a screen's, stay in the store after an error is reported.
TEST(LogOutError, NeverLoadsTheTables) {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_EXIT(reportAnErrorBeforeAnyLoad(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
