/*
 * Checks how the after-images of an entity are spawned, placed, faded and recycled. A
 * RemainShadowSet entry is queued on the entity's RunTimeManager, excuse() advances it by one step
 * per call, and the sprites it spawns become children of the entity's layer, where the tests look
 * for them. From then on the sprites follow EnterFrameManager::update(), which takes seconds, so
 * the tests move steps and time separately. Finished sprites go back to remainShadowPool, a global
 * that outlives a single test, so teardown returns whatever is still standing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleConfig.h"
#include "Entity.h"
#include "EntityAction.h"
#include "EntityController.h"
#include "EntityRunTime.h"
#include "GFrame.h"
#include "IBattleInterface.h"
#include "RemainShadowSprite.h"
#include "RootInner.h"
#include "RunTimeManager.h"
#include "comm/EnterFrameManager.h"

namespace {

namespace kfs = toolData::actionDataSet::actions;

// An entity at (100, 40) on a layer node at (10, 0), z-order 500, its main-layer (0) sprite item
// at (3, 4) in the body with anchor (0.5, 0).
class AfterImages : public ::testing::Test {
protected:
    void SetUp() override {
        fightNS::BattleConfig::initConfig();
        fightNS::IBattleInterface::entityManager = nullptr;
        entity_.init();
        entity_.m_checkWalk = 0;
        layer_ = std::make_unique<cocos2d::Node>();
        layer_->setPosition(10, 0);
        layer_->addChild(entity_.getHolder());
        entity_.m_layer = layer_.get();
        entity_.setPixPosXZ(100, 40);
        entity_.getHolder()->setLocalZOrder(500);
        // An item of its own, not of the shared pool: an item made before any GL program exists
        // would go on to a drawing test without one.
        item_ = new fightNS::GFrame();
        entity_.getHolder()->m_root->m_body->addChild(item_, 0, 0);
        item_->setPosition(3, 4);
        item_->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    }
    // Clears the run-times first, then gives the standing shadows back to the pool. The loop walks
    // a copy of the child list, because a shadow that leaves the layer while being freed would
    // invalidate iteration over the live list.
    void TearDown() override {
        manager().reset();
        for (cocos2d::Node* child : std::vector<cocos2d::Node*>(layer_->getChildren().begin(), layer_->getChildren().end()))
            if (auto* shadow = dynamic_cast<fightNS::RemainShadowSprite*>(child)) fightNS::remainShadowPool->freeObject(shadow);
        // Two references end here: the one the body took in addChild and the one from new in
        // SetUp.
        item_->removeFromParent();
        item_->release();
        entity_.reset();
    }
    fightNS::RunTimeManager& manager() { return *entity_.m_controller->m_runTimeManager; }
    // Picks the after-images out by type, since the entity's holder is a child of the same layer.
    // The pointers are not owned and the list is a snapshot, so it has to be taken again after
    // each step.
    std::vector<fightNS::RemainShadowSprite*> shadows() const {
        std::vector<fightNS::RemainShadowSprite*> out;
        for (cocos2d::Node* child : layer_->getChildren())
            if (auto* s = dynamic_cast<fightNS::RemainShadowSprite*>(child)) out.push_back(s);
        return out;
    }
    // Builds one entry whose alpha runs from 1 to 0; life is in milliseconds. The fixture owns
    // both the message and the wrapper made from it, so the returned pointer is good until the
    // fixture dies. sets_ is declared after datas_, so the wrappers are destroyed before their
    // messages.
    fightNS::RemainShadowSet* entry(int frames, int total, int life = 500, bool changeColour = false) {
        auto d = std::make_unique<kfs::RemainShadowSetD>();
        d->set_framecount(frames);
        d->set_totalcount(total);
        d->set_timelife(life);
        d->set_ischangecolortransform(changeColour);
        d->mutable_startcolortransform()->set_alphamultiplier(1);
        d->mutable_startcolortransform()->set_color(0x102030);
        d->mutable_endcolortransform()->set_alphamultiplier(0);
        d->mutable_endcolortransform()->set_color(0xffffff);
        sets_.push_back(std::make_unique<fightNS::RemainShadowSet>(*d));
        datas_.push_back(std::move(d));
        return sets_.back().get();
    }

    fightNS::Entity entity_;
    fightNS::GFrame* item_ = nullptr;
    std::unique_ptr<cocos2d::Node> layer_;
    std::vector<std::unique_ptr<kfs::RemainShadowSetD>> datas_;
    std::vector<std::unique_ptr<fightNS::RemainShadowSet>> sets_;
};

struct CountCase {
    const char* name;
    int frames, total;
    std::vector<size_t> afterStep;  // after-images standing after each step
    size_t finishedAfter;           // steps until the run-time is gone
};

class AfterImageCounts : public AfterImages, public ::testing::WithParamInterface<CountCase> {};

// The first step runs with counter 0, so counter n is seen at step n + 1. Six frames for three
// images makes one due every 2 counters, which shows at steps 3, 5 and 7. Time never advances
// here, so no image fades away and the counts can only grow.
TEST_P(AfterImageCounts, AppearWhenTheirCounterComes) {
    manager().addRemainShadow(entry(GetParam().frames, GetParam().total), 1.0f);
    for (size_t i = 0; i < GetParam().afterStep.size(); ++i) {
        manager().excuse();
        EXPECT_EQ(shadows().size(), GetParam().afterStep[i]) << "step " << i + 1;
        EXPECT_EQ(manager().m_runTimes.empty(), i + 1 >= GetParam().finishedAfter) << "step " << i + 1;
    }
}

// Two frames for four images means two per counter, hence 0, 2, 4. With no images the run-time
// ends at the first step despite its 6 frames; with no frames there is nothing to spread the three
// images over.
INSTANTIATE_TEST_SUITE_P(Cases, AfterImageCounts, ::testing::Values(
    CountCase{"sixFramesThree", 6, 3, {0, 0, 1, 1, 2, 2, 3}, 7},   // counters 2, 4, 6
    CountCase{"twoFramesFour", 2, 4, {0, 2, 4}, 3},                // two at counters 1 and 2
    CountCase{"noneAtAll", 6, 0, {0}, 1},
    CountCase{"noFramesAllRemainingAtOnce", 0, 3, {3}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AfterImages, CopyTheMainImageBehindTheEntityMirroredWhenFacingLeft) {
    entity_.turnFaceRight(false);
    // One image over one frame is due at counter 1, so it takes the second excuse() to bring it
    // out.
    manager().addRemainShadow(entry(1, 1), 1.0f);
    manager().excuse();
    manager().excuse();
    ASSERT_EQ(shadows().size(), 1u);
    fightNS::RemainShadowSprite* s = shadows()[0];
    fightNS::GFrame* item = item_;
    EXPECT_EQ(s->getTexture(), item->getTexture());
    EXPECT_TRUE(s->isFrameDisplayed(item->getSpriteFrame()));
    EXPECT_EQ(s->getAnchorPoint(), cocos2d::Vec2(0.5f, 0));
    // Body mirrored: the item at (3, 4) stands at holder (100, 40) + (-3, 4) in the layer.
    EXPECT_EQ(s->getPosition(), cocos2d::Vec2(97, 44));
    EXPECT_FLOAT_EQ(s->getScaleX(), -1);
    // One below the holder's z-order of 500, so the copy is drawn behind the entity.
    EXPECT_EQ(s->getLocalZOrder(), 499);
}

TEST_F(AfterImages, FadeInRealFrameTimeAndGoBackToTheirPoolEvenAfterTheActChanged) {
    manager().addRemainShadow(entry(1, 1), 1.0f);
    manager().excuse();
    manager().excuse();
    ASSERT_EQ(shadows().size(), 1u);
    fightNS::RemainShadowSprite* s = shadows()[0];
    EXPECT_EQ(s->getOpacity(), 255);
    // Dropping the run-times must not touch a sprite that is already standing; only time ends it.
    manager().reset();  // another act
    EnterFrameManager::getInstance()->update(0.25f);
    // 0.25 s is half of the 500 ms life, so the alpha is 0.5 and 255 x 0.5 = 127.5 is cut to 127.
    EXPECT_EQ(s->getOpacity(), 127);
    EXPECT_EQ(s->getColor(), cocos2d::Color3B(0x10, 0x20, 0x30));  // no colour change asked for
    // holds() is true while the sprite is in use and turns false once it has gone back.
    EXPECT_TRUE(fightNS::remainShadowPool->holds(s));
    EnterFrameManager::getInstance()->update(0.25f);
    EXPECT_FALSE(fightNS::remainShadowPool->holds(s));
    EXPECT_TRUE(shadows().empty());
}

TEST_F(AfterImages, AChangingColourMovesTowardsTheEndColour) {
    manager().addRemainShadow(entry(1, 1, 1000, true), 1.0f);
    manager().excuse();
    manager().excuse();
    ASSERT_EQ(shadows().size(), 1u);
    fightNS::RemainShadowSprite* s = shadows()[0];
    // Half of the 1000 ms life. Because the packed value moves as one number, the green byte lands
    // on 0x10; blending each channel by itself would give about 0x8f.
    EnterFrameManager::getInstance()->update(0.5f);
    // 0x102030 + (0xffffff - 0x102030) x 0.5 = 0x881017.8, stepped as one integer in single
    // precision, which rounds it to 0x881018.
    EXPECT_EQ(s->getColor(), cocos2d::Color3B(0x88, 0x10, 0x18));
    EXPECT_NE(s->getColor(), cocos2d::Color3B(0x10, 0x20, 0x30));
}

TEST_F(AfterImages, ALifeOfZeroOrLessIsShownForOneFrame) {
    // Both lives share one fixture, so the first shadow must be gone before the second round,
    // which again expects exactly one.
    for (int life : {0, -200}) {
        manager().addRemainShadow(entry(1, 1, life), 1.0f);
        manager().excuse();
        manager().excuse();
        ASSERT_EQ(shadows().size(), 1u) << life;
        fightNS::RemainShadowSprite* s = shadows()[0];
        EnterFrameManager::getInstance()->update(1.0f / 60);
        EXPECT_FALSE(fightNS::remainShadowPool->holds(s)) << life;
    }
}

TEST(AfterImageColours, PackedColoursUnpackByteWise) {
    EXPECT_EQ(fightNS::RemainShadowSprite::getColor(0x123456), cocos2d::Color3B(0x12, 0x34, 0x56));
    EXPECT_EQ(fightNS::RemainShadowSprite::getColor(0xff), cocos2d::Color3B(0, 0, 0xff));
}

}  // namespace
