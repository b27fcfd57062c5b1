#include <cmath>
#include <limits>
#include <memory>

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "BattleBufManager.h"
#include "BattleLoopFixture.h"
#include "HitTestManager.h"
#include "RootInner.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::HitTestManager;

struct WorldRectCase {
    const char* name;
    float scale;
    bool faceRight;
    cocos2d::Rect expected;
};

class WorldRects : public ::testing::TestWithParam<WorldRectCase> {};

// The box {x 10, y 40, w 20, h 30} is the local box (10s, 10s, 20s, 30s) of scale s, then goes
// through the body node, which the root's model scale and the holder's place at (100, 50) move.
TEST_P(WorldRects, ScaledThenMappedThroughTheBodyNode) {
    fightNS::Entity e;
    e.init();
    e.m_checkWalk = 0;
    e.setPixPosXZ(100, 50);
    e.setModeSize(GetParam().scale);
    e.turnFaceRight(GetParam().faceRight);
    EXPECT_EQ(HitTestManager::worldRect(e, 10, 40, 20, 30), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldRects, ::testing::Values(
    WorldRectCase{"scaleOne", 1, true, {110, 60, 20, 30}},
    WorldRectCase{"scaleTwo", 2, true, {140, 90, 80, 120}},
    WorldRectCase{"scaleTwoFacingLeft", 2, false, {-20, 90, 80, 120}}),
    [](const auto& info) { return std::string(info.param.name); });

// A holder at +infinity: its matrix times the body's puts infinity times zero into the x scale,
// so x and the width have no number (and such a box meets every other); y and the height stay
// those of the fighter at (100, 50) of scale one above.
TEST(WorldRectsOffTheMap, AHolderAtInfinityGivesAnXWithoutANumber) {
    fightNS::Entity e;
    e.init();
    e.m_checkWalk = 0;
    e.setPixPosXZ(std::numeric_limits<float>::infinity(), 50);
    const cocos2d::Rect r = HitTestManager::worldRect(e, 10, 40, 20, 30);
    EXPECT_TRUE(std::isnan(r.origin.x)) << r.origin.x;
    EXPECT_TRUE(std::isnan(r.size.width)) << r.size.width;
    EXPECT_EQ(r.origin.y, 60);
    EXPECT_EQ(r.size.height, 30);
}

// An attacker "A" (camp 1) and targets (camp 2) standing on one spot.
class HitPass : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        toolData::ERoleSetD role = fighterRole("hitter");
        auto& twice = tw::addAct(role, 5, "twice");
        tw::addImage(twice, 1, "", 1, 12, {});
        tw::addHitRect(twice, 1, 12, 0, {0, 80, 60, 80}).set_manageridx(1);
        tw::addHitRect(twice, 1, 12, 0, {10, 80, 60, 80}).set_manageridx(1);
        auto& groups = tw::addAct(role, 6, "groups");
        tw::addImage(groups, 1, "", 1, 12, {});
        tw::addHitRect(groups, 1, 12, 1, {0, 80, 60, 80}).set_manageridx(1);
        tw::addHitRect(groups, 1, 12, 1, {0, 80, 60, 80}).set_manageridx(2);
        auto& three = tw::addHitProperty(role, "three", 100);
        three.set_maxhit(3);
        three.set_hitdepthin(100);
        three.set_hitdepthout(100);
        writeRole("hitter", role);
        group_ = manager_->getDataCache()->GetRoleAnimation(rolePath("hitter"), false, true);
        ASSERT_NE(group_, nullptr);
    }
    void TearDown() override {
        manager_->clear();
        entities_.clear();
        BattleLoopTest::TearDown();
    }

    template <class T = RecordingEntity>
    T& listed(const std::string& name, int camp, int act) {
        auto owned = std::make_unique<T>(log, name);
        T& e = *owned;
        entities_.push_back(std::move(owned));
        e.init();
        e.m_checkWalk = 0;
        e.setData(group_);
        e.m_controller->setActId(act, 1);
        e.m_camp = camp;
        e.m_entityId = entities_.size();
        manager_->addEntityToList(&e);
        return e;
    }
    int hits(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), "b:" + name)); }
    // The names of the targets hit since the log was last cleared, in the order hit.
    std::vector<std::string> hitsInOrder() const {
        std::vector<std::string> taken;
        for (const std::string& line : log)
            if (line.rfind("b:", 0) == 0) taken.push_back(line.substr(2));
        return taken;
    }
    void steps(int n) { manager_->onEnterFrame(n / 60.0f + 0.001f); }

    fightNS::AnimationGroup* group_ = nullptr;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<fightNS::Entity>> entities_;
};

TEST_F(HitPass, AnAttackerWithoutHitBoxesHitsNobody) {
    listed("A", 1, 1);  // standing: defend boxes only
    listed("B", 2, 1);
    steps(3);
    EXPECT_EQ(hits("B"), 0);
    EXPECT_EQ(hits("A"), 0);
}

TEST_F(HitPass, TargetsOutOfReachOfTheRulesAreSkipped) {
    listed("A", 1, 3);
    listed("open", 2, 1);
    listed("ownCamp", 1, 1);
    listed("neutral", 0, 1);
    listed("paused", 2, 1).m_safeFrame = 5;
    RecordingMonster& invincible = listed<RecordingMonster>("invincible", 2, 1);
    invincible.getBufManager()->addInvincibility(100000, 1);
    RecordingMonster& vulnerable = listed<RecordingMonster>("vulnerable", 2, 1);
    steps(1);
    EXPECT_EQ(hits("open"), 1);
    EXPECT_EQ(hits("vulnerable"), 1);
    for (const char* skipped : {"ownCamp", "neutral", "paused", "invincible"}) EXPECT_EQ(hits(skipped), 0) << skipped;
    (void)vulnerable;
}

TEST_F(HitPass, HitPauseRunsOutAndTheTargetIsHitAgain) {
    listed("A", 1, 3);
    listed("B", 2, 1).m_safeFrame = 2;
    steps(1);  // the advance pass counts it down to 1: still paused
    EXPECT_EQ(hits("B"), 0);
    steps(1);  // 0 now
    EXPECT_EQ(hits("B"), 1);
}

TEST_F(HitPass, TwoTouchingBoxesOfOneAttackerGiveOneHitPerStep) {
    fightNS::Entity& a = listed("A", 1, 5);
    fightNS::Entity& b = listed("B", 2, 1);
    steps(2);
    EXPECT_EQ(hits("B"), 2);
    EXPECT_EQ(a.getFramePlayer()->getHitTimes(1, &b), 2);
}

TEST_F(HitPass, AGroupAtItsLimitLeavesTheTargetToTheNextGroup) {
    fightNS::Entity& a = listed("A", 1, 6);
    fightNS::Entity& b = listed("B", 2, 1);
    steps(3);
    EXPECT_EQ(a.getFramePlayer()->getHitTimes(1, &b), 3);
    EXPECT_EQ(a.getFramePlayer()->getHitTimes(2, &b), 0);
    steps(1);
    EXPECT_EQ(a.getFramePlayer()->getHitTimes(1, &b), 3);
    EXPECT_EQ(a.getFramePlayer()->getHitTimes(2, &b), 1);
    steps(3);
    EXPECT_EQ(a.getFramePlayer()->getHitTimes(2, &b), 3);
    EXPECT_EQ(hits("B"), 6);  // the seventh step finds both groups spent
}

TEST_F(HitPass, AnAttackerHitsSeveralTargetsInOneStepAndAFarOneNot) {
    listed("A", 1, 3);
    listed("B", 2, 1);
    listed("C", 2, 1);
    listed("far", 2, 1).setPixPosXZ(500, 0);
    steps(1);
    EXPECT_EQ(hits("B"), 1);
    EXPECT_EQ(hits("C"), 1);
    EXPECT_EQ(hits("far"), 0);
}

// Hits come in list order of attackers and, for each, of targets, wherever they stand: the
// attack box spans 0..60 from the attacker's x, a stand box 0..40 from the target's.
struct OrderCase {
    const char* name;
    std::vector<float> targetXs;  // B, C, D in list order
    std::vector<std::string> expected;
};

class HitOrder : public HitPass, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(HitOrder, TargetsAreTakenInListOrderNotByPlace) {
    listed("A", 1, 3).setPixPosXZ(100, 0);
    const char* names[] = {"B", "C", "D"};
    for (size_t i = 0; i < GetParam().targetXs.size(); ++i) listed(names[i], 2, 1).setPixPosXZ(GetParam().targetXs[i], 0);
    log.clear();
    steps(1);
    const std::vector<std::string> taken = hitsInOrder();
    EXPECT_EQ(taken, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitOrder, ::testing::Values(
    OrderCase{"leftToRight", {60, 100, 150}, {"B", "C", "D"}},
    OrderCase{"rightToLeft", {150, 100, 60}, {"B", "C", "D"}},
    OrderCase{"middleFirst", {100, 150, 60}, {"B", "C", "D"}},
    // Boxes that only touch still meet: A's box ends at 160, D's starts there; B's ends at
    // 100 where A's starts.
    OrderCase{"touchingEdges", {60, 161, 160}, {"B", "D"}},
    OrderCase{"outOfReach", {59, 300, -200}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A crowd in reach, listed in no order of place, among others out of reach: A's box spans
// 100..160 and a stand box x..x+40, so the targets at 60..160 are hit, in list order.
TEST_F(HitPass, ACrowdInReachIsTakenInListOrder) {
    listed("A", 1, 3).setPixPosXZ(100, 0);
    std::vector<std::string> expected;
    for (int i = 0; i < 120; ++i) {
        const std::string name = "T" + std::to_string(i);
        const int x = i % 3 == 2 ? 400 + i : 60 + (i * 37) % 101;  // 60..160, or far to the right
        listed(name, 2, 1).setPixPosXZ(static_cast<float>(x), 0);
        if (x <= 160) expected.push_back(name);
    }
    log.clear();
    steps(1);
    EXPECT_EQ(hitsInOrder(), expected);
}

TEST_F(HitPass, TwoAttackersTakeTheirTurnsInListOrder) {
    listed("A2", 1, 3).setPixPosXZ(300, 0);
    listed("B", 2, 1).setPixPosXZ(330, 0);
    listed("A1", 1, 3).setPixPosXZ(0, 0);
    listed("C", 2, 1).setPixPosXZ(20, 0);
    log.clear();
    steps(1);
    const std::vector<std::string> taken = hitsInOrder();
    EXPECT_EQ(taken, (std::vector<std::string>{"B", "C"}));
}

// Targets that change places between steps are looked for where they stand in the second:
// A's box spans 100..160, a stand box x..x+40, so those at 60..160 are in reach.
struct ReplaceCase {
    const char* name;
    std::vector<float> firstXs, secondXs;  // T0, T1, ... in list order
    std::vector<std::string> secondHits;
};

class TargetsReplaced : public HitPass, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(TargetsReplaced, AreFoundWhereTheyStandInTheNextStep) {
    listed("A", 1, 3).setPixPosXZ(100, 0);
    std::vector<fightNS::Entity*> targets;
    for (size_t i = 0; i < GetParam().firstXs.size(); ++i) {
        targets.push_back(&listed("T" + std::to_string(i), 2, 1));
        targets.back()->setPixPosXZ(GetParam().firstXs[i], 0);
    }
    steps(1);
    for (size_t i = 0; i < targets.size(); ++i) targets[i]->setPixPosXZ(GetParam().secondXs[i], 0);
    log.clear();
    steps(1);
    const std::vector<std::string> taken = hitsInOrder();
    EXPECT_EQ(taken, GetParam().secondHits);
}

// Thirty in a row, 0, 10, ... 290, that turn round: 290 - 10 i is in reach for i 13 to 23.
std::vector<float> row(bool reversed) {
    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) xs.push_back(static_cast<float>(reversed ? 290 - 10 * i : 10 * i));
    return xs;
}

// Thirty out of reach at 200, 210, ... 490 that turn round to 500, 490, ... 220, but for the
// last, which walks in to 60: the one hit.
std::vector<float> farRow() {
    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) xs.push_back(static_cast<float>(200 + 10 * i));
    return xs;
}
std::vector<float> farRowTurnedLastIn() {
    std::vector<float> xs;
    for (int i = 0; i < 29; ++i) xs.push_back(static_cast<float>(500 - 10 * i));
    xs.push_back(60);
    return xs;
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetsReplaced, ::testing::Values(
    ReplaceCase{"twoSwap", {100, 500}, {500, 100}, {"T1"}},
    ReplaceCase{"oneWalksIn", {-300, 120, 700}, {-300, 120, 130}, {"T1", "T2"}},
    ReplaceCase{"rowTurnsRound", row(false), row(true),
                {"T13", "T14", "T15", "T16", "T17", "T18", "T19", "T20", "T21", "T22", "T23"}},
    ReplaceCase{"rowTurnsRoundLastWalksIn", farRow(), farRowTurnedLastIn(), {"T29"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A hit's reaction may move fighters: those later in the list are looked for where they stand
// after it, by the same attacker and by the ones after it.
TEST_F(HitPass, AFighterMovedByAHitIsFoundWhereItNowStands) {
    RecordingEntity& b = listed("B", 2, 1);
    listed("A", 1, 3);
    RecordingEntity& c = listed("C", 2, 1);
    c.setPixPosXZ(900, 0);
    RecordingEntity& d = listed("D", 2, 1);
    listed("A2", 1, 3).setPixPosXZ(900, 0);
    b.onHurt = [&] {
        c.setPixPosXZ(10, 0);   // into A's reach, out of A2's
        d.setPixPosXZ(950, 0);  // out of A's reach, into A2's
    };
    log.clear();
    steps(1);
    const std::vector<std::string> taken = hitsInOrder();
    EXPECT_EQ(taken, (std::vector<std::string>{"B", "C", "D"}));
}

// Advancing a fighter reaches others in two ways: its act's end, which its listeners hear, and
// the players linked to its own. A fighter changed so, earlier in the list, is found as it now
// is in the hit pass of the same step.
TEST_F(HitPass, AFighterMovedWhenAnotherFightersActEndsIsFoundInThatStep) {
    RecordingEntity& target = listed("T", 2, 1);
    target.setPixPosXZ(900, 0);
    RecordingEntity& attacker = listed("A", 1, 3);
    struct Mover {
        fightNS::Entity* target;
        int ends;
        void on(TEvent*) {
            if (++ends == 1) target->setPixPosXZ(10, 0);  // into the attacker's reach
        }
    } mover{&target, 0};
    TEventHandle<Mover> handle(&mover, &Mover::on);
    attacker.getEventDispathcher()->addEventListener(10, handle);
    for (int step = 0; step < 40 && mover.ends == 0; ++step) steps(1);
    attacker.getEventDispathcher()->removeEventListener(10, handle);
    ASSERT_EQ(mover.ends, 1);
    EXPECT_EQ(hitsInOrder(), std::vector<std::string>{"T"});
}

TEST_F(HitPass, AFighterWhoseLinkedPlayerEntersAGuardedKeyFrameIsHitInThatStep) {
    toolData::ERoleSetD role = fighterRole("late");
    auto& lateGuard = tw::addAct(role, 8, "lateGuard");
    tw::addImage(lateGuard, 1, "", 1, 3, {});
    tw::addImage(lateGuard, 2, "", 4, 9, {});
    tw::addDefendRect(lateGuard, 4, 9, {0, 80, 40, 80});  // guarded from the fourth frame on
    writeRole("late", role);
    group_ = manager_->getDataCache()->GetRoleAnimation(rolePath("late"), false, true);
    ASSERT_NE(group_, nullptr);
    RecordingEntity& guarded = listed("G", 2, 8);
    listed("A", 1, 3);
    RecordingEntity& driver = listed("D", 1, 1);
    driver.m_controller->m_framePlayer->addFramePlayer(guarded.m_controller->m_framePlayer, fightNS::LINK_TYPE_FRAME);
    int firstHit = 0;
    for (int step = 1; step <= 6 && firstHit == 0; ++step) {
        steps(1);
        if (hits("G") > 0) firstHit = step;
    }
    // Its play head reaches the fourth frame in the third step, where the driver moves it.
    EXPECT_EQ(firstHit, 3);
}

// Only fighters whose boxes can meet are compared: three within reach of the one attacker,
// the rest spread far along the line.
TEST_F(HitPass, OnlyFightersThatCanMeetArePaired) {
    listed("A", 1, 3).setPixPosXZ(1000, 0);
    for (float x : {990.0f, 1020.0f, 1050.0f}) listed("near", 2, 1).setPixPosXZ(x, 0);
    for (int i = 0; i < 20; ++i) listed("far", 2, 1).setPixPosXZ(static_cast<float>(i) * 100 - 3000, 0);
    listed("farRight", 2, 1).setPixPosXZ(1200, 0);
    steps(1);
    EXPECT_EQ(hits("near"), 3);
    EXPECT_EQ(hits("far"), 0);
    EXPECT_EQ(manager_->getHitTestManager()->pairsTested(), 3);
}

// A damaged role file whose event and sound entries carry the hit and defend rectangle codes:
// the act's load names them, they land among the rectangles and are not read as such, and the
// act's own hit box still hits once.
TEST_F(HitPass, SetsOfOtherKindsCarryingRectangleCodesAreNotReadAsRectangles) {
    toolData::ERoleSetD role = fighterRole("misfiled");
    auto& act = tw::addAct(role, 7, "misfiled");
    tw::addImage(act, 1, "", 1, 12, {});
    tw::addDefendRect(act, 1, 12, {0, 80, 40, 80});
    tw::addHitRect(act, 1, 12, 0, {0, 80, 60, 80}).set_manageridx(1);
    auto* event = act.add_eventset();
    event->set_idx(40);
    event->set_type(3);
    event->set_fromframe(1);
    event->set_framecount(12);
    auto* sound = act.add_soundframeset();
    sound->set_idx(41);
    sound->set_type(4);
    sound->set_fromframe(1);
    sound->set_framecount(12);
    writeRole("misfiled", role);
    ::testing::internal::CaptureStderr();
    group_ = manager_->getDataCache()->GetRoleAnimation(rolePath("misfiled"), false, true);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(group_, nullptr);
    EXPECT_NE(log.find("act 7: entry 40 of kind 26 carries the rectangle code 3"), std::string::npos) << log;
    EXPECT_NE(log.find("act 7: entry 41 of kind 18 carries the rectangle code 4"), std::string::npos) << log;

    listed("A", 1, 7);
    listed("B", 2, 1);
    steps(1);
    EXPECT_EQ(hits("B"), 1);
}

}  // namespace
