/*
 * Checks how an AnimationGroup loads a role or a single effect act from file and makes its acts,
 * hit properties and commands available for lookup. A role load fills the config and then builds
 * either everything at once or one index per initNextRoleAnimation() call. When a file repeats an
 * act id, a hit index or a command mask, the first entry stays, while addAnimation() replaces.
 * Groups and acts are reference counted, so the tests create them with new and end them with
 * release().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "EntityDataCache.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RoleFiles.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::AnimationGroup;

// Adds one group, made on first use, to the role file fixture. The group is released before the
// base teardown runs, so it is gone by the time the files' own setup is undone.
class RoleGroup : public RoleFilesTest {
protected:
    void TearDown() override {
        if (group_ != nullptr) group_->release();
        RoleFilesTest::TearDown();
    }
    AnimationGroup& group() {
        if (group_ == nullptr) group_ = new AnimationGroup();
        return *group_;
    }
    AnimationGroup* group_ = nullptr;
};

struct MaskCase {
    int32_t value;
    int expectedMask;  // 0: no command
};

class CommandMasks : public ::testing::TestWithParam<MaskCase> {};

// A key value is reduced to a mask of the profile table, which becomes the key in m_commands.
// 0x50000 contains 0x10000 and 0x40000 too, but the combined mask wins; 0x10001 drops its low bit
// and becomes 0x10000. 0x4000000 is no entry on its own, only together with 0x10000, so it yields
// no command, and neither does 0, although the table has zeros in it.
TEST_P(CommandMasks, FirstKeyPicksTheWidestMask) {
    toolData::actionDataSet::CommandSetD command;
    command.set_name("skill");
    command.set_actidx(8);
    command.set_commandaccepttime(12);
    command.add_commandlist()->set_commandvalue(GetParam().value);
    command.add_commandlist()->set_commandvalue(0x10000);  // later keys are not read
    auto* group = new AnimationGroup();
    group->createCommandKeys(command);
    if (GetParam().expectedMask == 0) {
        EXPECT_TRUE(group->m_commands.empty());
    } else {
        ASSERT_EQ(group->m_commands.size(), 1u);
        auto it = group->m_commands.find(GetParam().expectedMask);
        ASSERT_NE(it, group->m_commands.end());
        EXPECT_EQ(it->second->name, "skill");
        EXPECT_EQ(it->second->actidx, 8);
        EXPECT_EQ(it->second->acceptTime, 12);
    }
    group->release();
}

INSTANTIATE_TEST_SUITE_P(Values, CommandMasks,
                         ::testing::Values(MaskCase{0x50000, 0x50000}, MaskCase{0x10001, 0x10000},
                                           MaskCase{0x4000000, 0}, MaskCase{0x4010000, 0x4010000},
                                           MaskCase{0x1000000, 0x1000000}, MaskCase{0, 0}));

// An empty key list is accepted and ignored. 0x40000 | 0x1 reduces to the same mask as the first
// command, so the second finds its place taken and act 1 stays.
TEST(CommandKeys, NoKeyAndASecondCommandOfAMaskAddNothing) {
    auto* group = new AnimationGroup();
    toolData::actionDataSet::CommandSetD none;
    group->createCommandKeys(none);
    EXPECT_TRUE(group->m_commands.empty());
    toolData::actionDataSet::CommandSetD a, b;
    a.set_actidx(1);
    a.add_commandlist()->set_commandvalue(0x40000);
    b.set_actidx(2);
    b.add_commandlist()->set_commandvalue(0x40000 | 0x1);
    group->createCommandKeys(a);
    group->createCommandKeys(b);
    ASSERT_EQ(group->m_commands.size(), 1u);
    EXPECT_EQ(group->m_commands[0x40000]->actidx, 1);
    group->release();
}

TEST(CommandKeys, TheProfileTableHasTwelveEntries) {
    const int expected[12] = {0x10000, 0x40000, 0x100000, 0x400000, 0x1000000, 0x50000,
                              0x110000, 0x410000, 0x1010000, 0x4010000, 0, 0};
    // The element count comes from sizeof, which works only while the table is declared as an
    // array with a known size, not as a pointer.
    EXPECT_EQ(sizeof(fightNS::static_keyCheck_Profile_Defines) / sizeof(int), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(fightNS::static_keyCheck_Profile_Defines[i], expected[i]) << i;
}

// Fills the fields that are copied into the config. The jump force has a fraction, so a copy
// through an integer would show up.
toolData::ERoleSetD sampleRole() {
    toolData::ERoleSetD role = tw::role(7, "hero7");
    role.set_roletype(2);
    role.set_jobtype(3);
    role.set_weight(40);
    role.set_movespeed(6);
    role.set_jumpforce(1.5f);
    role.set_hpy(120);
    role.set_bodytype(2);
    role.set_version(9);
    role.set_roleheight(100);
    role.set_rolewidth(86);
    role.set_attackdis(60);
    return role;
}

TEST_F(RoleGroup, ConfigComesFromTheRoleFile) {
    writeRole("hero7", sampleRole());
    toolData::ERoleSetD* parsed = group().initRoleAnimation("role/hero7.mobile", true);
    ASSERT_NE(parsed, nullptr);
    // The group remembers the very message it returns, not a second parse.
    EXPECT_EQ(group().m_roleData, parsed);
    const fightNS::st_RoleDataConfig& c = group().m_config;
    EXPECT_EQ(c.roleid, 7);
    EXPECT_EQ(c.roletype, 2);
    EXPECT_EQ(c.jobtype, 3);
    EXPECT_EQ(c.weight, 40);
    EXPECT_FLOAT_EQ(c.movespeed, 6);
    EXPECT_FLOAT_EQ(c.jumpforce, 1.5f);
    EXPECT_FLOAT_EQ(c.hpy, 120);
    EXPECT_FLOAT_EQ(c.bodytype, 2);
    EXPECT_FLOAT_EQ(c.version, 9);
    EXPECT_EQ(c.roleheight, 100);
    EXPECT_EQ(c.rolewidth, 86);
    EXPECT_EQ(c.attackdis, 60);
    // The config's name is the path given to the loader, not the role's own name "hero7".
    EXPECT_EQ(c.name, "role/hero7.mobile");
}

// Loads the same group twice, first with only the common acts and then with all of them. The
// second load may only add: "stand" must stay the same object, so that pointers taken after the
// first load remain good.
TEST_F(RoleGroup, CommonOnlyThenWidenedKeepsTheFirstActs) {
    toolData::ERoleSetD role = sampleRole();
    tw::addImage(tw::addAct(role, 0, "stand"), 1, "", 1, 10, {10, 10, 5, 5});
    // Only "stand" is flagged as common, so "attack" has to be absent after the first load.
    role.mutable_acts(0)->set_iscommonact(true);
    tw::addImage(tw::addAct(role, 1, "attack"), 2, "", 1, 10, {10, 10, 5, 5});
    writeRole("hero7", role);

    group().m_commonActsOnly = true;
    ASSERT_NE(group().initRoleAnimation("role/hero7.mobile", true), nullptr);
    fightNS::AnimationAct* stand = group().getAnimationDataByName("stand");
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(group().getAnimationDataByActId(1), nullptr);

    group().m_commonActsOnly = false;
    ASSERT_NE(group().initRoleAnimation("role/hero7.mobile", true), nullptr);
    EXPECT_EQ(group().getAnimationDataByActId(0), stand);
    EXPECT_EQ(group().getAnimationDataByName("stand"), stand);
    ASSERT_NE(group().getAnimationDataByActId(1), nullptr);
    EXPECT_EQ(group().getAnimationDataByName("attack"), group().getAnimationDataByActId(1));
}

// With 5 acts, 12 hit properties and 3 commands, the step count is the longest list, 12. Step i
// builds item i of each list that still has one, so the shorter lists simply run out while the
// others go on.
TEST_F(RoleGroup, StepwiseLoadTakesTheLargestCount) {
    toolData::ERoleSetD role = sampleRole();
    for (int i = 0; i < 5; ++i) tw::addImage(tw::addAct(role, i, "act" + std::to_string(i)), i, "", 1, 5, {});
    for (int i = 0; i < 12; ++i) tw::addHitProperty(role, "hit", 1.0f).set_hitidx(i);
    // Takes the first three table masks, which differ, so that no command is dropped as a
    // duplicate.
    for (int i = 0; i < 3; ++i) tw::addCommand(role, "c", i, fightNS::static_keyCheck_Profile_Defines[i]);
    writeRole("hero7", role);
    toolData::ERoleSetD* parsed = group().initRoleAnimation("role/hero7.mobile", false);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(group().m_loadStepCount, 12);
    // Passing false parses the file and sets the step count, but builds no act yet.
    EXPECT_EQ(group().getAnimationDataByActId(0), nullptr);
    // Steps 0 to 3 give acts 0 to 3 and all three commands; act 4 has to wait for the next step.
    for (int i = 0; i < 4; ++i) group().initNextRoleAnimation(parsed, i);
    EXPECT_NE(group().getAnimationDataByActId(3), nullptr);
    EXPECT_EQ(group().getAnimationDataByActId(4), nullptr);
    EXPECT_EQ(group().m_commands.size(), 3u);
    for (int i = 4; i < 12; ++i) group().initNextRoleAnimation(parsed, i);
    EXPECT_NE(group().getAnimationDataByActId(4), nullptr);
    EXPECT_NE(group().getHitProperSetD(11), nullptr);
    EXPECT_EQ(group().getHitProperSetD(12), nullptr);
    group().initNextRoleAnimation(parsed, 12);  // past the end: nothing
    EXPECT_EQ(group().m_hitPropers.size(), 12u);
}

// Each kind of entry is given twice under one key. The loser must leave no trace, so the second
// act cannot be found by its name either, although that name is unique.
TEST_F(RoleGroup, FirstActHitPropertyAndCommandOfAnIdWin) {
    toolData::ERoleSetD role = sampleRole();
    tw::addImage(tw::addAct(role, 4, "first"), 1, "", 1, 5, {});
    tw::addImage(tw::addAct(role, 4, "second"), 2, "", 1, 5, {});
    tw::addHitProperty(role, "one", 1.0f).set_hitidx(3);
    tw::addHitProperty(role, "two", 2.0f).set_hitidx(3);
    tw::addCommand(role, "a", 4, 0x10000);
    tw::addCommand(role, "b", 5, 0x10000);
    writeRole("hero7", role);
    ASSERT_NE(group().initRoleAnimation("role/hero7.mobile", true), nullptr);
    ASSERT_NE(group().getAnimationDataByActId(4), nullptr);
    EXPECT_EQ(group().getAnimationDataByActId(4)->m_name, "first");
    EXPECT_EQ(group().getAnimationDataByName("second"), nullptr);
    ASSERT_NE(group().getHitProperSetD(3), nullptr);
    EXPECT_EQ(group().getHitProperSetD(3)->name(), "one");
    EXPECT_EQ(group().m_commands[0x10000]->name, "a");
}

// Unlike loading from a file, adding by hand lets the newer act win. The old one must vanish from
// the lookup by name as well as by id, or the two would disagree.
TEST_F(RoleGroup, AddAnimationReplacesAnActOfTheSameId) {
    toolData::actionDataSet::ActSetD one = tw::act(2, "old"), two = tw::act(2, "new");
    auto* a = new fightNS::AnimationAct();
    a->init(one);
    auto* b = new fightNS::AnimationAct();
    b->init(two);
    group().addAnimation(a);
    group().addAnimation(b);
    EXPECT_EQ(group().getAnimationDataByActId(2), b);
    EXPECT_EQ(group().getAnimationDataByName("old"), nullptr);
    // The group has given up its reference to the replaced act, which leaves only the one from
    // new.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    a->release();
    b->release();
}

// The file does not mark the act as common, yet it is built under m_commonActsOnly, because the
// loader sets that flag on the parsed message itself. Without that, the filter for common acts
// would leave an effect empty.
TEST_F(RoleGroup, EffectIsBuiltWhileCommonOnly) {
    toolData::actionDataSet::ActSetD act = tw::act(900, "spark");
    tw::addImage(act, 1, "", 1, 20, {});
    writeAct("spark", act);
    group().m_commonActsOnly = true;
    toolData::actionDataSet::ActSetD* parsed = group().initActAnimation("role/spark.anm");
    ASSERT_NE(parsed, nullptr);
    EXPECT_TRUE(parsed->iscommonact());
    ASSERT_NE(group().getAnimationDataByActId(900), nullptr);
    EXPECT_EQ(group().getAnimationDataByActId(900)->m_data, parsed);
}

// An absent role still yields a message, empty and with zeros in the config, so callers cannot
// take a non-null result as proof that the file exists. A role that fails to parse yields null.
// Effect acts are stricter: damaged, empty and absent files all give null.
TEST_F(RoleGroup, MissingRoleIsEmptyButDamagedFilesGiveNothing) {
    ASSERT_NE(group().initRoleAnimation("role/nobody.mobile", true), nullptr);
    EXPECT_EQ(group().m_config.roleid, 0);
    EXPECT_EQ(group().m_loadStepCount, 0);

    writeBytes("role/broken.mobile", std::string("\x0a\x05\x01", 3));
    writeBytes("role/broken.anm", std::string("\xff\xff\xff", 3));
    writeBytes("role/empty.anm", "");
    // A fresh group, since the first one already holds the empty role and could not show that a
    // failed load leaves m_roleData null.
    auto* other = new AnimationGroup();
    EXPECT_EQ(other->initRoleAnimation("role/broken.mobile", true), nullptr);
    EXPECT_EQ(other->m_roleData, nullptr);
    EXPECT_EQ(other->initActAnimation("role/broken.anm"), nullptr);
    EXPECT_EQ(other->initActAnimation("role/empty.anm"), nullptr);
    EXPECT_EQ(other->initActAnimation("role/absent.anm"), nullptr);
    EXPECT_EQ(other->m_anDataForActId->count(), 0u);
    other->release();

    // The cache passes the failure on as null instead of handing out a group without acts.
    fightNS::EntityDataCache cache;
    EXPECT_EQ(cache.GetEffectAnimation("role/broken.anm"), nullptr);
}

// Hit and suffer effects named by a hit property are loaded ahead once an entity manager exists.
TEST_F(RoleGroup, HitPropertyEffectsAreLoadedAhead) {
    toolData::actionDataSet::ActSetD act = tw::act(902, "hitEffect1");
    tw::addImage(act, 1, "", 1, 20, {});
    writeAct("hitEffect1", act);
    toolData::ERoleSetD role = sampleRole();
    tw::addHitProperty(role, "hit", 1.0f).set_hiteffectcls("hitEffect1");
    writeRole("hero7", role);

    ASSERT_NE(group().initRoleAnimation("role/hero7.mobile", true), nullptr);  // no manager: skipped
    // The loader reaches the effect cache through the global manager, so the manager has to be in
    // place before the second group loads the same role.
    auto manager = std::make_unique<fightNS::EntityManager>();
    fightNS::IBattleInterface::entityManager = manager.get();
    auto* loaded = new AnimationGroup();
    ASSERT_NE(loaded->initRoleAnimation("role/hero7.mobile", true), nullptr);
    // The bare class name "hitEffect1" in the hit property stands for the file
    // role/hitEffect1.anm.
    AnimationGroup* effect = manager->getDataCache()->GetEffectAnimation("role/hitEffect1.anm");
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(effect->getAnimationDataByActId(902), nullptr);
    loaded->release();
    // The global does not own the manager, which is destroyed at the end of this scope, so the
    // pointer is cleared first.
    fightNS::IBattleInterface::entityManager = nullptr;
}

}  // namespace
