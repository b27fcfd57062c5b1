#pragma once
#include <functional>
#include <string>
#include <vector>

#include "AnimationGroup.h"
#include "EntityController.h"
#include "EntityDataCache.h"
#include "EntityEffect.h"
#include "EntityMonster.h"
#include "FramePlayer.h"
#include "JudgeFixture.h"
#include "ToolDataWriter.h"
#include "engine/FileUtils.h"

// An entity manager in its slot, with the combat tables of JudgeTest and role files and
// action sets written by the tool-data writer into the same search path.
class BattleLoopTest : public JudgeTest {
protected:
    void SetUp() override {
        JudgeTest::SetUp();
        cocos2d::FileUtils::getInstance()->createDirectory(path("role"));
        cocos2d::FileUtils::getInstance()->createDirectory(path("map"));
        installManager();
    }
    void TearDown() override {
        manager_->clear();
        JudgeTest::TearDown();
    }

    void writeRole(const std::string& name, const toolData::ERoleSetD& role) {
        std::string error;
        ASSERT_TRUE(tooldata_writer::writeToolData(path(tooldata_writer::roleFilePath(name)), role, error)) << error;
    }
    void writeAct(const std::string& relative, const toolData::actionDataSet::ActSetD& act) {
        std::string error;
        ASSERT_TRUE(tooldata_writer::writeToolData(path(relative), act, error)) << error;
    }

    // A role with "stand" (act 1, common, 12 frames, a defend box 0..40 x 0..80), "walk" (act
    // 2, not common) and "attack" (act 3, 12 frames, defend box and a hit box 0..60 x 0..80 of
    // property 0 in group 1), one hit property that lands up to `maxHits` times.
    static toolData::ERoleSetD fighterRole(const std::string& name, int maxHits = 100) {
        namespace tw = tooldata_writer;
        toolData::ERoleSetD role = tw::role(1, name);
        auto& stand = tw::addAct(role, 1, "stand");
        stand.set_iscommonact(true);
        tw::addImage(stand, 1, "", 1, 12, {});
        tw::addDefendRect(stand, 1, 12, {0, 80, 40, 80});
        auto& walk = tw::addAct(role, 2, "walk");
        tw::addImage(walk, 1, "", 1, 12, {});
        auto& attack = tw::addAct(role, 3, "attack");
        attack.set_iscommonact(true);
        tw::addImage(attack, 1, "", 1, 12, {});
        tw::addDefendRect(attack, 1, 12, {0, 80, 40, 80});
        tw::addHitRect(attack, 1, 12, 0, {0, 80, 60, 80}).set_manageridx(1);
        auto& property = tw::addHitProperty(role, "hit", 100);
        property.set_maxhit(maxHits);
        property.set_hitdepthin(100);
        property.set_hitdepthout(100);
        return role;
    }

    // An effect action set of `frames` frames.
    static toolData::actionDataSet::ActSetD effectAct(int idx, const std::string& name, int frames = 12) {
        toolData::actionDataSet::ActSetD act = tooldata_writer::act(idx, name);
        tooldata_writer::addImage(act, 1, "", 1, frames, {});
        return act;
    }

    std::string rolePath(const std::string& name) const { return tooldata_writer::roleFilePath(name); }
};

// An entity that writes every pass it takes part in into a shared log ("a:" advance, "b:" hit
// taken, "c:" controller update) and can run a hook in its advance.
template <class Base>
class RecordingOf : public Base {
public:
    RecordingOf(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void nextFrameLogic() override {
        log_.push_back("a:" + name_);
        Base::nextFrameLogic();
        if (onAdvance) onAdvance();
    }
    void onEnterFrame() override {
        log_.push_back("c:" + name_);
        Base::onEnterFrame();
    }
    int hurtBy(fightNS::Entity*, const toolData::actionDataSet::HitRectProperSetD*, const cocos2d::Vec2& point) override {
        log_.push_back("b:" + name_);
        lastPoint = point;
        if (onHurt) onHurt();
        return 1;
    }
    std::function<void()> onAdvance;
    std::function<void()> onHurt;
    cocos2d::Vec2 lastPoint;

private:
    std::vector<std::string>& log_;
    std::string name_;
};
using RecordingEntity = RecordingOf<fightNS::Entity>;
using RecordingMonster = RecordingOf<fightNS::EntityMonster>;
