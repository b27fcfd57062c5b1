// Entities playing the sample data set's roles, written at build time by its writer, and
// walking on its stage map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "BattleConfig.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityMonster.h"
#include "FramePlayer.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "RootInner.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/FileUtils.h"
#include "libMapCore/MapFixture.h"

namespace {

using fightNS::Entity;

std::string sampleDir() {
    const char* binary = std::getenv("GAME_BINARY_DIR");
    return binary != nullptr ? std::string(binary) + "/sample_data/" : std::string();
}

// Gives every entity's act a step of the logic and of the controller, as one tick does.
void step(Entity& e, int times = 1) {
    for (int i = 0; i < times; ++i) {
        e.nextFrameLogic();
        e.onEnterFrame();
    }
}

// A target that takes every hit and counts them.
class CountingTarget : public Entity {
public:
    int hurtBy(Entity*, const toolData::actionDataSet::HitRectProperSetD*, const cocos2d::Vec2&) override {
        ++calls;
        return 1;
    }
    int calls = 0;
};

class SampleRoles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(sampleDir().empty());
        fightNS::BattleConfig::initConfig();
        fightNS::IBattleInterface::entityManager = nullptr;
        auto* fu = cocos2d::FileUtils::getInstance();
        saved_ = fu->getSearchPaths();
        fu->addSearchPath(sampleDir(), true);
    }
    void TearDown() override {
        for (auto& e : entities_) {
            e->m_judge = nullptr;
            e->reset();
        }
        for (fightNS::AnimationGroup* g : groups_) g->release();
        cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
    }

    fightNS::AnimationGroup* load(const std::string& role) {
        auto* group = new fightNS::AnimationGroup();
        groups_.push_back(group);
        EXPECT_NE(group->initRoleAnimation("role/" + role + ".mobile", true), nullptr) << role;
        return group;
    }
    // A fighter that plays the group's acts; the fixture owns it.
    template <class T = Entity>
    T& play(fightNS::AnimationGroup* group) {
        auto* e = new T();
        entities_.emplace_back(e);
        e->objectType = 1;
        e->init();
        e->m_checkWalk = 0;
        e->setData(group);
        e->m_judge = &judge_;
        return *e;
    }

    std::vector<std::string> saved_;
    std::vector<fightNS::AnimationGroup*> groups_;
    std::vector<std::unique_ptr<Entity>> entities_;
    fightNS::EntityJudge judge_;
};

struct SampleRoleCase {
    const char* name;
    int roleId, jobType, roleType;
};

class SampleRoleFiles : public SampleRoles, public ::testing::WithParamInterface<SampleRoleCase> {};

// What the writer puts into both roles: nine acts (idx 0 to 8), hit property 0, the command
// "attack" (act 8) under the attack key 0x10000, 32 x 48 pixels and attack distance 60.
TEST_P(SampleRoleFiles, LoadWithTheirActsAndCommand) {
    const SampleRoleCase& k = GetParam();
    fightNS::AnimationGroup* group = load(k.name);
    EXPECT_EQ(group->m_config.roleid, k.roleId);
    EXPECT_EQ(group->m_config.jobtype, k.jobType);
    EXPECT_EQ(group->m_config.roletype, k.roleType);
    EXPECT_EQ(group->m_config.attackdis, 60);
    const char* acts[] = {"stand",  "run", "breaking", "hurt_head", "hurt_body", "air_hurt",
                          "get_up", "die", "attack",   "fly_stand", "fly_run"};
    const int frames[] = {30, 20, 12, 12, 12, 20, 16, 30, 20, 30, 20};
    for (int i = 0; i < 11; ++i) {
        fightNS::AnimationAct* act = group->getAnimationDataByName(acts[i]);
        ASSERT_NE(act, nullptr) << acts[i];
        EXPECT_EQ(act->m_actId, i) << acts[i];
        EXPECT_EQ(act->m_totalFrames, frames[i]) << acts[i];
        ASSERT_EQ(act->getKeyFrameCount(), 1) << acts[i];
        EXPECT_EQ(act->getKeyFrame(0)->m_defendRects->count(), 1u) << acts[i];
        EXPECT_EQ(act->getKeyFrame(0)->hitRects->count(), i == 8 ? 1u : 0u) << acts[i];
    }
    EXPECT_EQ(group->getAnimationDataByActId(11), nullptr);
    ASSERT_NE(group->getHitProperSetD(0), nullptr);
    EXPECT_EQ(group->getHitProperSetD(0)->maxhit(), 1);
    EXPECT_EQ(group->getHitProperSetD(1), nullptr);
    ASSERT_EQ(group->m_commands.count(0x10000), 1u);
    EXPECT_EQ(group->m_commands.at(0x10000)->name, "attack");
    EXPECT_EQ(group->m_commands.at(0x10000)->actidx, 8);
    EXPECT_EQ(group->m_commands.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleRoleFiles,
                         ::testing::Values(SampleRoleCase{"hero1", 1, 1, 1}, SampleRoleCase{"monster1", 2, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stand state starts "stand" (30 frames) before its first frame and plays it over and
// over: 30 steps reach its last frame, the next one frame 1 of the second pass.
TEST_F(SampleRoles, HeroStandsAndLoopsItsStandAct) {
    Entity& hero = play(load("hero1"));
    ASSERT_EQ(hero.changeState(fightNS::STATE_STAND), 1);
    hero.onEnterFrame();
    EXPECT_EQ(hero.getStateName(), fightNS::STATE_STAND);
    EXPECT_EQ(hero.getActName(), "stand");
    EXPECT_EQ(hero.getFramePlayer()->m_curFrame, 0);
    step(hero, 30);
    EXPECT_EQ(hero.getFramePlayer()->m_curFrame, 30);
    EXPECT_EQ(hero.getFramePlayer()->m_loopCount, 0);
    step(hero);
    EXPECT_EQ(hero.getFramePlayer()->m_curFrame, 1);
    EXPECT_EQ(hero.getFramePlayer()->m_loopCount, 1);
    EXPECT_EQ(hero.getActName(), "stand");
}

// The hero's "attack" hits through hit property 0 (one hit a target per act), the monster
// plays its own acts from its own file.
TEST_F(SampleRoles, HeroAttackLandsOnceOnTheMonster) {
    Entity& hero = play(load("hero1"));
    auto& monster = play<CountingTarget>(load("monster1"));
    monster.changeState(fightNS::STATE_STAND);
    monster.onEnterFrame();
    EXPECT_EQ(monster.getActName(), "stand");
    EXPECT_EQ(monster.getAnimationGroup()->m_config.roleid, 2);

    hero.m_controller->m_skillActId = 8;
    ASSERT_EQ(hero.changeState(fightNS::STATE_SKILL), 1);
    hero.onEnterFrame();
    ASSERT_EQ(hero.getActName(), "attack");
    const cocos2d::Rect hitRect(0, 0, 60, 40), defendRect(20, 0, 32, 48);
    EXPECT_EQ(hero.hitToEntity(0, 0, &monster, hitRect, defendRect), 1);
    EXPECT_EQ(hero.hitToEntity(0, 0, &monster, hitRect, defendRect), 0);  // maxhit 1
    EXPECT_EQ(monster.calls, 1);
}

// The sample stage (1200 x 640, all cells walkable) loaded into the map manager.
class SampleStageWalk : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_FALSE(sampleDir().empty());
        fightNS::BattleConfig::initConfig();
        fightNS::IBattleInterface::entityManager = nullptr;
        cocos2d::FileUtils::getInstance()->addSearchPath(sampleDir(), false);
        build("stage1");
        ASSERT_NE(map_->getMapData(), nullptr);
        savedMap_ = fightNS::IMapInterFace::mapManager;
        fightNS::IMapInterFace::mapManager = map_;
        group_ = new fightNS::AnimationGroup();
        ASSERT_NE(group_->initRoleAnimation("role/hero1.mobile", true), nullptr);
        hero_.objectType = 1;
        hero_.init();
        hero_.setData(group_);
        TEventHandle<SampleStageWalk> handle(this, &SampleStageWalk::onEvent);
        hero_.getEventDispathcher()->addEventListener(12, handle);
    }
    void TearDown() override {
        if (group_ != nullptr) {
            hero_.reset();
            group_->release();
            fightNS::IMapInterFace::mapManager = savedMap_;
        }
        MapTest::TearDown();
    }
public:
    void onEvent(TEvent*) { ++refusals_; }

protected:

    Entity hero_;
    fightNS::AnimationGroup* group_ = nullptr;
    fightNS::MapManager* savedMap_ = nullptr;
    int refusals_ = 0;
};

// An allowed step sets the place and the drawing order trunc(1000 - z); a step the map refuses
// (across the stage lock, off the map) raises 12 and keeps both.
TEST_F(SampleStageWalk, AllowedMovesSetTheZOrderRefusedOnesKeepIt) {
    hero_.m_checkWalk = 0;
    hero_.setPixPosXZ(600, 100);
    hero_.m_checkWalk = 1;
    hero_.setPixPosXZ(610.5f, 120.5f);
    EXPECT_EQ(refusals_, 0);
    EXPECT_FLOAT_EQ(hero_.getPixPosX(), 610.5f);
    EXPECT_FLOAT_EQ(hero_.getPixPosZ(), 120.5f);
    EXPECT_EQ(hero_.getHolder()->getLocalZOrder(), 879);

    hero_.setPixPosXZ(610, 700);  // beyond the map's 640 rows of pixels
    EXPECT_EQ(refusals_, 1);
    map_->setStageLock(0, 700, 0, 0);
    hero_.setPixPosXZ(750, 130);  // out of the lock
    EXPECT_EQ(refusals_, 2);
    EXPECT_FLOAT_EQ(hero_.getPixPosX(), 610.5f);
    EXPECT_FLOAT_EQ(hero_.getPixPosZ(), 120.5f);
    EXPECT_EQ(hero_.getHolder()->getLocalZOrder(), 879);

    hero_.setPixPosXZ(690, 639);  // the last row, inside the lock
    EXPECT_EQ(refusals_, 2);
    EXPECT_EQ(hero_.getHolder()->getLocalZOrder(), 361);
}

struct SlideCase {
    const char* name;
    float speedX, speedZ, toX, toZ;
    float x, z;
};

class FighterSlides : public SampleStageWalk, public ::testing::WithParamInterface<SlideCase> {};

// A fighter at (690, 300) under the stage lock 0 ... 700: where the whole move is refused it
// keeps the axis the map allows, if it moves along it, and raises no 12.
TEST_P(FighterSlides, AlongTheAxisTheMapAllows) {
    const SlideCase& c = GetParam();
    fightNS::EntityMonster fighter;
    fighter.init();
    fighter.setData(group_);
    TEventHandle<FighterSlides> handle(this, &FighterSlides::onEvent);
    fighter.getEventDispathcher()->addEventListener(12, handle);
    fighter.m_checkWalk = 0;
    fighter.setPixPosXZ(690, 300);
    fighter.m_checkWalk = 1;
    map_->setStageLock(0, 700, 0, 0);
    fighter.setSpeedX(c.speedX);
    fighter.setSpeedZ(c.speedZ);
    fighter.setPixPosXZ(c.toX, c.toZ);
    EXPECT_FLOAT_EQ(fighter.getPixPosX(), c.x);
    EXPECT_FLOAT_EQ(fighter.getPixPosZ(), c.z);
    EXPECT_EQ(fighter.getHolder()->getLocalZOrder(), static_cast<int>(1000 - c.z));
    EXPECT_EQ(refusals_, 0);
    fighter.reset();
}

INSTANTIATE_TEST_SUITE_P(Sample, FighterSlides, ::testing::Values(
    SlideCase{"allowed", 1, 1, 695, 310, 695, 310},
    SlideCase{"outOfTheLockKeepsZ", 1, 1, 710, 310, 690, 310},
    SlideCase{"outOfTheLockStandingInZ", 1, 0, 710, 310, 690, 300},
    SlideCase{"offTheMapKeepsX", 1, 1, 695, 700, 695, 300},
    SlideCase{"offTheMapStandingInX", 0, 1, 695, 700, 690, 300}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
