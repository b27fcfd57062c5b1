// The hero driven through the controls: buttons, the per-frame step, combos and the joystick.
// The hero's actions land in the brain group's queue (a solo map), where the tests read them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AnimationGroup.h"
#include "BattleSyncFixture.h"
#include "CommandManager.h"
#include "EntityDoAction.h"
#include "FramePlayer.h"
#include "JudgeFixture.h"
#include "ToolDataWriter.h"
#include "comm/TMessage.h"

namespace {

using fightNS::CommandManager;
using fightNS::STATE_HURT;
using fightNS::STATE_RUN;
using fightNS::STATE_SKILL;
using fightNS::STATE_STAND;

// Button 0 gives this mask without any binding; the other slots need an entry in the player's
// bound commands.
constexpr int kAttackMask = 0x10000;
constexpr int kSlot1Mask = 0x40000;   // table entry 1: the binding of skill slot 1
constexpr int kComboMask = 0x50000;   // table entry 5
constexpr int kAttackAct = 30, kComboAct = 31, kWalkAct = 32, kCoolingAct = 33, kStillAct = 34;
constexpr int kCoolingSkill = 2001;

// Feeds buttons and stick into the one CommandManager, runs its frame step on the hero's
// controller and reads the outcome from the brain group's queue. No test here runs the queue pass,
// so the hero's state changes only through setState.
class Commands : public JudgeTest {
protected:
    void SetUp() override {
        JudgeTest::SetUp();
        skills_ = {{kCoolingSkill, 100, 0, 0, 5000, 0}};
        loadTables();
        sync_ = std::make_unique<BattleSync>();
        hero_ = sync_->hero_;
        group_ = new fightNS::AnimationGroup();
        addAct(kAttackAct, 0, false, 1);
        addAct(kComboAct, 0, false, 5);
        addAct(kWalkAct, 0, true, 1);
        addAct(kCoolingAct, kCoolingSkill, false, 1);
        addAct(kStillAct, 0, false, 1);
        addCommand(kAttackMask, kAttackAct, 6);
        addCommand(kComboMask, kComboAct, 6);
        // Set directly rather than through setAnimationGroup, which takes a reference; the fixture
        // remains the only owner, and TearDown must take the pointer out again.
        hero_->m_controller->m_animationGroup = group_;
        heroJudge().initSkill(kCoolingSkill);
        me()->m_boundCommands.clear();
        manager().setEnable(true);
        // Direction 8 is the released stick, so each test starts without a direction held.
        manager().inputDirCommand(8);
    }
    // The manager and the player's bindings are singletons that outlive the test, so history, held
    // buttons, stick, enable flag and bindings are all put back. The hero's pointers to the group
    // and the running act are cleared before the fighters go, and the group is released only after
    // them.
    void TearDown() override {
        manager().resetCommand();
        for (int i = 0; i < 5; ++i) manager().inputKeyCommand(i, false);
        manager().inputDirCommand(8);
        manager().setEnable(true);
        me()->m_boundCommands.clear();
        hero_->m_controller->m_animationGroup = nullptr;
        hero_->m_controller->m_framePlayer->m_act = nullptr;
        sync_.reset();
        group_->release();
        JudgeTest::TearDown();
    }

    static CommandManager& manager() { return *CommandManager::getInstance(); }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    fightNS::EntityJudge& heroJudge() { return sync_->heroJudge_; }
    fightNS::EntityController* hero() { return hero_->m_controller; }

    // The group reads an act's data where it lies, so each act is held by its own unique_ptr: its
    // address stays the same when acts_ grows, and it lives until after the group's release in
    // TearDown.
    void addAct(int idx, int skill, bool walks, int level) {
        acts_.push_back(std::make_unique<toolData::actionDataSet::ActSetD>(tooldata_writer::act(idx, "act")));
        acts_.back()->set_bindskillid(skill);
        acts_.back()->set_walkenable(walks);
        acts_.back()->set_level(level);
        group_->createAnimationDataByData(*acts_.back());
    }
    // Files the act under the mask in the role's own command list. This is separate from the
    // player's bindings, which tie a slot's mask to an act.
    void addCommand(int mask, int act, int acceptFrames) {
        toolData::actionDataSet::CommandSetD command;
        command.set_actidx(act);
        command.set_commandaccepttime(acceptFrames);
        command.add_commandlist()->set_commandvalue(mask);
        group_->createCommandKeys(command);
    }
    // The hero stands in `state` with the act `act` running (0: none).
    void setState(int state, int act = 0) {
        hero()->m_curState = state;
        hero()->m_framePlayer->m_act = act != 0 ? group_->getAnimationDataByActId(act) : nullptr;
    }
    // One frame of the controls: samples the held buttons and the stick into the history, then
    // acts on them as the hero's state allows.
    void step() { manager().excuseCommand(hero()); }
    void press(int button) {
        manager().inputKeyCommand(button, true);
    }
    // Press and release with no step between them; whether a later step still sees the button is
    // what some of the tests ask.
    void tap(int button) {
        press(button);
        manager().inputKeyCommand(button, false);
    }

    struct Issued {
        int act;
        int toState;
        int dir;
        bool operator==(const Issued& o) const { return act == o.act && toState == o.toState && dir == o.dir; }
    };
    // Reads the queue without emptying it, so a test with several phases clears the brain group
    // between them, or earlier records would be counted again.
    std::vector<Issued> issued() const {
        std::vector<Issued> out;
        for (const fightNS::SyncActionData* r : sync_->brains_.getActionQueue()) out.push_back({r->actid, r->tostate, r->dir});
        return out;
    }

    std::unique_ptr<BattleSync> sync_;
    fightNS::Entity* hero_ = nullptr;
    fightNS::AnimationGroup* group_ = nullptr;
    std::vector<std::unique_ptr<toolData::actionDataSet::ActSetD>> acts_;
};


// Slot 1 is resolved in two steps: its mask 0x40000 finds the binding, whose act 31 is then looked
// up in the role's commands and gives 0x50000. If either step finds nothing, the result is -1.
TEST_F(Commands, ButtonsGiveTheMaskUnderWhichTheRoleKeepsTheBoundSkill) {
    EXPECT_EQ(manager().getUserConfigCommandId(0), kAttackMask);
    // Slot 1 holds the skill of act 31, which the role file keeps under 0x50000.
    me()->m_boundCommands[kSlot1Mask] = {4000, kComboAct, static_cast<uint32_t>(kSlot1Mask)};
    EXPECT_EQ(manager().getUserConfigCommandId(1), kComboMask);
    EXPECT_EQ(manager().getUserConfigCommandId(2), -1);  // nothing bound
    me()->m_boundCommands[kSlot1Mask].actionId = 77;     // an act the role file lists no command for
    EXPECT_EQ(manager().getUserConfigCommandId(1), -1);
}

TEST_F(Commands, OnePressGivesOneEntryHoweverLongItIsHeldAndAQuickTapNone) {
    setState(STATE_SKILL, kStillAct);  // the history is kept while the act runs
    press(0);
    step();
    EXPECT_EQ(manager().commandLen(), 2);  // the direction and the key
    step();
    EXPECT_EQ(manager().commandLen(), 3);  // still held: only the direction
    manager().inputKeyCommand(0, false);
    manager().resetCommand();
    tap(0);
    step();
    // The one entry is the direction; the button was up again before the step sampled it.
    EXPECT_EQ(manager().commandLen(), 1);
    EXPECT_EQ(manager().getCommandInTime(-1, 1000), nullptr);
}

TEST_F(Commands, HurtClearsTheHistoryAndAWalkingSkillMovesAndClears) {
    setState(STATE_SKILL, kStillAct);
    step();
    step();
    EXPECT_EQ(manager().commandLen(), 2);
    setState(STATE_HURT);
    press(0);
    step();
    EXPECT_EQ(manager().commandLen(), 0);
    EXPECT_TRUE(issued().empty());
    setState(STATE_SKILL, kWalkAct);
    manager().inputDirCommand(6);
    step();
    EXPECT_EQ(manager().commandLen(), 0);
    // The walking skill sends only the move, although button 0 has been held since the hurt phase.
    EXPECT_EQ(issued(), (std::vector<Issued>{{-1, STATE_RUN, 6}}));
}

// The command's accept time of 6 amounts to 100 ms here: a key sampled 100 ms ago still chains,
// one sampled 101 ms ago does not. A chained key also empties the history.
TEST_F(Commands, ACancelChainsAKeyWithinTheAcceptWindowAndNotOneMillisecondLater) {
    for (int late : {0, 1}) {
        setState(STATE_SKILL, kStillAct);
        // Without this the record queued in the first pass would still be there when the second
        // expects none.
        sync_->brains_.clear();
        manager().resetCommand();
        press(0);
        step();  // sampled now
        sync_->clock_.advance(100 + late);
        manager().excuseCommandByCancel(hero(), 0, 10);
        if (late == 0) {
            EXPECT_EQ(issued(), (std::vector<Issued>{{kAttackAct, STATE_SKILL, 6}}));
            EXPECT_EQ(manager().commandLen(), 0);
        } else {
            EXPECT_TRUE(issued().empty());
        }
    }
}

TEST_F(Commands, TheCancelActsOnlyForTheOwnHeroAndWithinTheLevelRange) {
    setState(STATE_SKILL, kStillAct);
    me()->m_boundCommands[kSlot1Mask] = {4000, kComboAct, static_cast<uint32_t>(kSlot1Mask)};
    press(1);  // 0x50000, act level 5
    step();
    // The act has level 5, so 0 to 4 and 6 to 10 both miss it. The key stays in the history, and
    // the range 5 to 5 further down takes it, which shows that both ends are included.
    manager().excuseCommandByCancel(hero(), 0, 4);
    manager().excuseCommandByCancel(hero(), 6, 10);
    // Another fighter with the same commands, in the same act.
    fightNS::EntityJudge otherJudge;
    otherJudge.m_ownerId = kOwnId + 1;
    fightNS::Entity& other = sync_->add(300, &otherJudge);
    other.m_controller->m_animationGroup = group_;
    other.m_controller->m_curState = STATE_SKILL;
    manager().excuseCommandByCancel(other.m_controller, 0, 10);
    // This fighter holds no reference to the group either, so the pointer is taken out before the
    // fixture tears the fighters down.
    other.m_controller->m_animationGroup = nullptr;
    EXPECT_TRUE(issued().empty());
    EXPECT_EQ(other.m_controller->m_skillActId, -1);  // another fighter's skill would apply at once
    manager().excuseCommandByCancel(hero(), 5, 5);
    EXPECT_EQ(issued(), (std::vector<Issued>{{kComboAct, STATE_SKILL, 6}}));
}

TEST_F(Commands, TableOrderDecidesBetweenTwoPressedCommands) {
    me()->m_boundCommands[kSlot1Mask] = {4000, kComboAct, static_cast<uint32_t>(kSlot1Mask)};
    setState(STATE_STAND);
    tap(1);
    press(1);
    step();
    EXPECT_EQ(issued(), (std::vector<Issued>{{kComboAct, STATE_SKILL, 6}}));
    sync_->brains_.clear();
    // Slot 1 is pressed first, yet the attack is the one sent: the place in the command table
    // counts, not the order of the presses.
    press(1);
    press(0);
    step();
    EXPECT_EQ(issued(), (std::vector<Issued>{{kAttackAct, STATE_SKILL, 6}}));
}

// The role lists the cooling act under slot 1's own mask, so the button does resolve to a command,
// and only the cool-down keeps it from being sent. The history is empty after the step, so the
// press cannot fire later when the skill is ready.
TEST_F(Commands, ASkillInCoolDownIsSkippedAndItsPressDroppedAtTheEndOfTheFrame) {
    addCommand(kSlot1Mask, kCoolingAct, 6);
    me()->m_boundCommands[kSlot1Mask] = {kCoolingSkill, kCoolingAct, static_cast<uint32_t>(kSlot1Mask)};
    heroJudge().makeSkillCoolDownDelay(kCoolingSkill, false);
    setState(STATE_STAND);
    press(1);
    step();
    EXPECT_TRUE(issued().empty());
    EXPECT_EQ(manager().commandLen(), 0);
}

// The joystick's direction in a state: what goes out.
struct StickCase {
    const char* name;
    int state;
    int act;      // running act (0: none)
    int facing;   // the hero's current direction
    int stick;
    std::vector<int> sent;  // to state and direction of the one action, or nothing
};

class Stick : public Commands, public ::testing::WithParamInterface<StickCase> {};

TEST_P(Stick, SendsWhatTheStateCallsFor) {
    const StickCase& c = GetParam();
    setState(c.state, c.act);
    hero_->m_dir = c.facing;
    manager().inputDirCommand(c.stick);
    step();
    std::vector<int> got;
    // Each action overwrites the one before, so the size check below is what rules out a second
    // one.
    for (const Issued& i : issued()) got = {i.toState, i.dir};
    EXPECT_EQ(got, c.sent);
    EXPECT_LE(issued().size(), 1u);
}

// A stand sent on release carries the hero's facing, 6, while a move carries the stick's value,
// even the released 8. In a run only a direction other than the facing is sent.
INSTANTIATE_TEST_SUITE_P(States, Stick, ::testing::Values(
    StickCase{"releaseInStandSendsNothing", STATE_STAND, 0, 6, 8, {}},
    StickCase{"releaseInRunSendsAStand", STATE_RUN, 0, 6, 8, {STATE_STAND, 6}},
    StickCase{"releaseInAWalkingSkillSendsMove8", STATE_SKILL, kWalkAct, 6, 8, {STATE_RUN, 8}},
    StickCase{"holdingRightWhileRunningRightSendsNothing", STATE_RUN, 0, 6, 6, {}},
    StickCase{"turningLeftSendsOneMove7", STATE_RUN, 0, 6, 7, {STATE_RUN, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, WithInputOffADirectionTurnsItOnInTheSameFrameAnd652And639SwitchAndClear) {
    setState(STATE_STAND);
    manager().setEnable(false);
    tap(0);  // ignored while off
    step();
    EXPECT_TRUE(issued().empty());
    manager().inputDirCommand(6);
    step();
    EXPECT_TRUE(manager().getEnable());
    EXPECT_EQ(issued(), (std::vector<Issued>{{-1, STATE_RUN, 6}}));

    setState(STATE_SKILL, kStillAct);
    step();
    // The history must hold something here, or the zero after message 652 would not show that the
    // message clears it.
    ASSERT_GT(manager().commandLen(), 0);
    TMessage::getInstance()->sendMsg(652, nullptr, false);
    EXPECT_FALSE(manager().getEnable());
    EXPECT_EQ(manager().commandLen(), 0);
    // Unlike direction 6 above, the released stick does not turn input back on, so the step
    // records nothing; message 639 is needed for that.
    manager().inputDirCommand(8);
    step();
    EXPECT_EQ(manager().commandLen(), 0);
    TMessage::getInstance()->sendMsg(639, nullptr, false);
    EXPECT_TRUE(manager().getEnable());
}

}  // namespace
