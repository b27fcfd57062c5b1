/*
 * Checks how an EntityJudge learns skills, holds back their cool-downs and reports them as
 * messages 611, 633 and 634. The fake clock decides when a running cool-down has elapsed, while
 * frame() drives the per-frame callback that starts a pending one, so the tests move time and
 * frames separately. A delayed cool-down waits while the hero reached through the entity manager
 * still has wait frames; using another skill or calling makeDelaySkillCoolDown starts it early.
 * Judges that do not carry the own id keep track of cool-downs but post nothing.
 */
#include "JudgeFixture.h"
#include "SkillItem.h"
#include "comm/EnterFrameManager.h"

using fightNS::EntityJudge;

namespace {

// Skills 2001 (cool-down 500), 3001 and 3005 (800), on an injected clock; the own player's
// judge carries the own id and the own hero is in the entity manager.
class SkillCoolDowns : public JudgeTest {
protected:
    void SetUp() override {
        JudgeTest::SetUp();
        // The fifth value is the cool-down and the last is what getMaxHitTime returns. The rows
        // must be filled in before loadTables().
        skills_ = {{2001, 100, 0, 0, 500, 0}, {3001, 100, 0, 0, 800, 3}, {3005, 100, 0, 0, 900, 5}};
        loadTables();
        installManager();
        hero_.m_judge = &own;
        hero_.m_active = 1;
        // The judge finds the hero through the manager's player, so hero_.m_waitFrame can hold
        // back a cool-down of own.
        manager_->m_player = &hero_;
        own.m_ownerId = kOwnId;
    }
    void frame() { EnterFrameManager::getInstance()->update(1.0f / 60.0f); }
    // Payloads of the 611 messages in posting order, each a bind id and a length, such as {3000,
    // 800}.
    std::vector<std::vector<int32_t>> coolDownsPosted() const {
        std::vector<std::vector<int32_t>> out;
        for (const Posted& p : postedOf(611)) out.push_back(p.ints);
        return out;
    }

    // Time stands still until a test advances it, so the last tick of a cool-down can be checked
    // exactly.
    FakeClock clock_{1000000};
    fightNS::Entity hero_;
    EntityJudge own;
};

TEST_F(SkillCoolDowns, VariantsShareTheirBindIdAndTheFirstStays) {
    EXPECT_EQ(fightNS::getSkillBindId(3005), 3000);
    EXPECT_EQ(fightNS::getSkillBindId(999), 0);
    own.initSkill(3001);
    own.initSkill(3005);
    EXPECT_EQ(own.m_learnedSkills, (std::map<int, int>{{3000, 3001}}));
    ASSERT_EQ(own.m_skillItems.size(), 1u);
    EXPECT_EQ(own.m_skillItems.at(3000)->m_ownerId, kOwnId);
    // The 3 comes from the row of 3001; had 3005 replaced it, this would be 5.
    EXPECT_EQ(own.getMaxHitTime(3000), 3);
    EXPECT_EQ(own.getMaxHitTime(4000), 0);
    own.initSkill(0);
    own.initSkill(8001);  // no row: nothing learned
    EXPECT_EQ(own.m_learnedSkills.size(), 1u);
    EXPECT_EQ(own.m_skillItems.size(), 1u);
}

TEST_F(SkillCoolDowns, PlainAttacksAreAlwaysReadyAndLearned) {
    for (int id : {0, 1}) {
        EXPECT_TRUE(own.checkSkillCD(id));
        EXPECT_TRUE(own.checkSkillLearned(id));
        EXPECT_EQ(own.getMaxHitTime(id), 0);
    }
    EXPECT_TRUE(own.checkSkillCD(7001));  // no item: ready
    EXPECT_FALSE(own.checkSkillLearned(7000));
}

TEST_F(SkillCoolDowns, ADelayedCoolDownWaitsForTheHitStopThenRunsItsFullLength) {
    own.initSkill(3001);
    hero_.m_waitFrame = 2;
    own.makeSkillCoolDownDelay(3001, true);
    // A pending cool-down already blocks the skill, although its length has not begun to run.
    EXPECT_FALSE(own.checkSkillCD(3001));
    frame();
    // 5000 is far more than the length of 800, so a count begun at the request would have ended
    // here.
    clock_.advance(5000);
    EXPECT_FALSE(own.checkSkillCD(3001));  // still pending
    EXPECT_TRUE(coolDownsPosted().empty());
    hero_.m_waitFrame = 0;
    frame();
    EXPECT_EQ(coolDownsPosted(), (std::vector<std::vector<int32_t>>{{3000, 800}}));
    // The 800 count from the frame that found no wait frames left: blocked at 799, ready at 800.
    clock_.advance(799);
    EXPECT_FALSE(own.checkSkillCD(3001));
    clock_.advance(1);
    EXPECT_TRUE(own.checkSkillCD(3001));
    frame();
    EXPECT_EQ(coolDownsPosted().size(), 1u);  // the callback stopped
}

TEST_F(SkillCoolDowns, WithoutAManagerNoHeroHoldsThePendingCoolDown) {
    own.initSkill(3001);
    fightNS::IBattleInterface::entityManager = nullptr;
    own.makeSkillCoolDownDelay(3001, true);
    frame();
    EXPECT_EQ(coolDownsPosted(), (std::vector<std::vector<int32_t>>{{3000, 800}}));
}

TEST_F(SkillCoolDowns, UsingAnotherSkillOrBeingHurtStartsWhatIsPending) {
    own.initSkill(2001);
    own.initSkill(3001);
    hero_.m_waitFrame = 5;
    own.makeSkillCoolDownDelay(3001, true);
    // The skill used now is posted first, then the pending 3001 is started although five wait
    // frames remain.
    own.makeSkillCoolDownDelay(2001, false);
    EXPECT_EQ(coolDownsPosted(), (std::vector<std::vector<int32_t>>{{2000, 500}, {3000, 800}}));
    clock_.advance(800);
    EXPECT_TRUE(own.checkSkillCD(3001));

    posted.clear();
    own.makeSkillCoolDownDelay(2001, true);
    // Only one cool-down can be pending, so asking for 3001 pushes out 2001 and takes its place.
    own.makeSkillCoolDownDelay(3001, true);  // 2001 pending: started now
    EXPECT_EQ(coolDownsPosted(), (std::vector<std::vector<int32_t>>{{2000, 500}}));
    own.makeDelaySkillCoolDown();
    EXPECT_EQ(coolDownsPosted(), (std::vector<std::vector<int32_t>>{{2000, 500}, {3000, 800}}));
    // Nothing is pending any more, so the frame must not post 3000 a second time.
    frame();
    EXPECT_EQ(coolDownsPosted().size(), 2u);
}

TEST_F(SkillCoolDowns, TheOwnPlayerAnnouncesTheChainedSkills) {
    own.initSkill(2001);
    own.initSkill(3001);
    // Each call on its own: 633 names the skill learned under the id + 100, 634 the one
    // learned under the id itself.
    own.makeSkillCoolDownDelay(2900, false);  // learned under 2900 + 100
    ASSERT_EQ(postedOf(633).size(), 1u);
    EXPECT_EQ(postedOf(633)[0].ints, std::vector<int32_t>{3001});
    EXPECT_TRUE(postedOf(634).empty()) << "nothing is learned under 2900 itself";
    posted.clear();
    own.makeSkillCoolDownDelay(3000, false);  // learned under 3000 itself
    EXPECT_TRUE(postedOf(633).empty()) << "nothing is learned under 3100";
    ASSERT_EQ(postedOf(634).size(), 1u);
    EXPECT_EQ(postedOf(634)[0].ints, std::vector<int32_t>{3001});
}

TEST_F(SkillCoolDowns, OtherFightersPostNothing) {
    EntityJudge monster, other;
    monster.m_ownerId = 0;
    other.m_ownerId = 12345;
    // For the own player these calls would post 611, 633 and 634; the judge still blocks 3001
    // afterwards.
    for (EntityJudge* judge : {&monster, &other}) {
        judge->initSkill(2001);
        judge->initSkill(3001);
        judge->makeSkillCoolDownDelay(3001, true);
        judge->makeSkillCoolDownDelay(3000, false);
        judge->makeSkillCoolDownDelay(2900, false);
        frame();
        EXPECT_FALSE(judge->checkSkillCD(3001));
    }
    EXPECT_TRUE(posted.empty());
}

TEST_F(SkillCoolDowns, TheHenchmanCallTakesRecordFourteenOrSixSeconds) {
    // Without record 14 the length falls back to 6000. The record counts only after the tables are
    // loaded again, and -1 stands where a skill's bind id would be.
    own.makeMercenaryCoolDownDelay(0);
    formula(14, {4500});
    loadTables();
    own.makeMercenaryCoolDownDelay(0);
    EXPECT_EQ(coolDownsPosted(), (std::vector<std::vector<int32_t>>{{-1, 6000}, {-1, 4500}}));
}

TEST_F(SkillCoolDowns, ClearingMakesEverythingReady) {
    own.initSkill(2001);
    own.initSkill(3001);
    // One cool-down is running and one is pending, so a single clearSkillCD() has to deal with
    // both states.
    own.makeSkillCoolDownDelay(2001, false);
    own.makeSkillCoolDownDelay(3001, true);
    EXPECT_EQ(own.clearSkillCD(), 1);
    EXPECT_TRUE(own.checkSkillCD(2001));
    EXPECT_TRUE(own.checkSkillCD(3001));
    posted.clear();
    frame();
    EXPECT_TRUE(posted.empty());  // the pending one was dropped, not started

    own.clearSkill();
    EXPECT_TRUE(own.m_skillItems.empty());
    EXPECT_FALSE(own.checkSkillLearned(2000));
}

}  // namespace
