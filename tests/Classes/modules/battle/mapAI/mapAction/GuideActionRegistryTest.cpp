/*
 * Checks that each action id used by the tutorial and the scripted fighters leads to the right
 * class. Every row of kCases is looked up in the production table, its creator is called, and the
 * object is tested by its real type and not just by the name stored beside it. The same id must
 * then be known to a behaviour manager built after the map script services were installed. A
 * separate test pins the number of rows, so the list cannot shrink unnoticed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "modules/battle/mapAI/MapScriptSetup.h"
#include "modules/battle/mapAI/mapAction/GroupMonsterActions.h"
#include "modules/battle/mapAI/mapAction/GuideDialogActions.h"
#include "modules/battle/mapAI/mapAction/GuideGestureActions.h"
#include "modules/battle/mapAI/mapAction/GuideHighlightActions.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/battle/mapAI/mapAction/PlayerConditionActions.h"
#include "modules/battle/mapAI/mapAction/TagMonsterActions.h"
#include "modules/battle/mapAI/mapAction/TagMonsterBuffActions.h"

namespace {

// One expected pairing of an action id with its class. The class is held twice, as text for the
// table's name column and as a check on a created object, so a row with the right name but the
// wrong creator still fails.
struct RegistryCase {
    int id;
    const char* className;
    // Hides the class behind one common function type, which lets rows for different classes share
    // a single array.
    std::function<bool(BehaviorAction*)> isItsClass;
};

// Makes the type check for class T, so that a row needs only the class name.
template <class T>
std::function<bool(BehaviorAction*)> is() {
    // dynamic_cast gives null for an object of another class and also for a null pointer, so a
    // creator that returns nothing fails the check. An object of a class derived from T would
    // pass, which leaves that difference to the comparison of names.
    return [](BehaviorAction* a) { return dynamic_cast<T*>(a) != nullptr; };
}

// The action ids of the tagged fighters, the fighter switches, the groups, the player conditions
// and the guide steps, each with the class a tree file gets for it.
const RegistryCase kCases[] = {
    {100044, "TagMonsterMove", is<fightNS::TagMonsterMove>()},
    {107921, "TagMonsterFreeMove", is<fightNS::TagMonsterFreeMove>()},
    {100986, "TagMonsterSetDir", is<fightNS::TagMonsterSetDir>()},
    {112878, "TagMonsterSetSpeed", is<fightNS::TagMonsterSetSpeed>()},
    {105922, "TagMonsterSetAvatar", is<fightNS::TagMonsterSetAvatar>()},
    {106049, "MonsterSetAvatar", is<fightNS::MonsterSetAvatar>()},
    {100048, "TagMonsterTalk", is<fightNS::TagMonsterTalk>()},
    {103085, "TagMonsterPerfrom", is<fightNS::TagMonsterPerfrom>()},
    {100669, "TagMonsterPlayActAtLast", is<fightNS::TagMonsterPlayActAtLast>()},
    {100066, "TagMonsterDoCmd", is<fightNS::TagMonsterDoCmd>()},
    {111565, "TagMonsterAddBuff", is<fightNS::TagMonsterAddBuff>()},
    {115915, "NewTagMonsterAddBuff", is<fightNS::NewTagMonsterAddBuff>()},
    {115975, "TagMonsterAddAttack", is<fightNS::TagMonsterAddAttack>()},
    {103683, "TagMonsterKill", is<fightNS::TagMonsterKill>()},
    {100693, "TagMonsterStopAi", is<fightNS::TagMonsterStopAi>()},
    {100014, "StartMonsterAiAction", is<fightNS::StartMonsterAiAction>()},
    {100554, "StopMonsterAiAction", is<fightNS::StopMonsterAiAction>()},
    {115876, "StartPlayerAiAction", is<fightNS::StartPlayerAiAction>()},
    {100507, "GroupMonsterMove", is<fightNS::GroupMonsterMove>()},
    {104089, "GroupMonsterMoveToStage", is<fightNS::GroupMonsterMoveToStage>()},
    {115752, "GroupMonsterDir", is<fightNS::GroupMonsterDir>()},
    {115420, "GroupMonsterPerfrom", is<fightNS::GroupMonsterPerfrom>()},
    {115763, "GroupMonsterAddBuff", is<fightNS::GroupMonsterAddBuff>()},
    {115772, "IsSetAppointMachai", is<fightNS::IsSetAppointMachai>()},
    {115776, "IsSetAppointMachai2", is<fightNS::IsSetAppointMachai2>()},
    {112077, "IsSetMachai", is<fightNS::IsSetMachai>()},
    {111777, "IsCanCallMachai", is<fightNS::IsCanCallMachai>()},
    {112152, "IsCanUseSkill", is<fightNS::IsCanUseSkill>()},
    {110428, "IsHaveDiamond", is<fightNS::IsHaveDiamond>()},
    {110429, "IsHaveDragonSoul", is<fightNS::IsHaveDragonSoul>()},
    {110427, "IsHaveGold", is<fightNS::IsHaveGold>()},
    {110430, "IsHaveItem", is<fightNS::IsHaveItem>()},
    {111123, "IsHaveEquip", is<fightNS::IsHaveEquip>()},
    {101104, "IsInQuest", is<fightNS::IsInQuest>()},
    {100513, "IsJobEqual", is<fightNS::IsJobEqual>()},
    {109377, "IsFinishGuide", is<fightNS::IsFinishGuide>()},
    {115667, "CheckAchievementFinished", is<fightNS::CheckAchievementFinished>()},
    {115669, "WaitGetAchievementList", is<fightNS::WaitGetAchievementList>()},
    {115665, "FinishAchievement", is<fightNS::FinishAchievement>()},
    {115775, "WaitMachaiInfo", is<fightNS::WaitMachaiInfo>()},
    {100055, "ShowGuide3", is<fightNS::ShowGuide3>()},
    {100054, "ShowGuide4", is<fightNS::ShowGuide4>()},
    {100051, "ShowGuide5", is<fightNS::ShowGuide5>()},
    {115900, "ShowGuide6", is<fightNS::ShowGuide6>()},
    {100876, "ShowScreenMask", is<fightNS::ShowScreenMask>()},
    {115589, "ShowBattleRedTipsAction", is<fightNS::ShowBattleRedTipsAction>()},
    {115650, "ShowBattlePauseTipsAction", is<fightNS::ShowBattlePauseTipsAction>()},
    {108621, "WaitOneTouchAction", is<fightNS::WaitOneTouchAction>()},
    {115671, "WaitOneTouch2Action", is<fightNS::WaitOneTouch2Action>()},
    {100884, "ShowHandAction", is<fightNS::ShowHandAction>()},
    {100885, "HideHandAction", is<fightNS::HideHandAction>()},
    {100888, "GuideRectAction", is<fightNS::GuideRectAction>()},
    {100515, "GuideCircleAction", is<fightNS::GuideCircleAction>()},
    {101079, "ShowBagCircleGuide", is<fightNS::ShowBagCircleGuide>()},
    {115424, "ShowRedFrameGuide", is<fightNS::ShowRedFrameGuide>()},
    {115425, "StopRedFrameGuide", is<fightNS::StopRedFrameGuide>()},
    {100062, "GuideMove", is<fightNS::GuideMove>()},
    {100063, "GuideSkill", is<fightNS::GuideSkill>()},
    {108141, "LockForGuide", is<fightNS::LockForGuide>()},
    {108142, "UnLockForGuide", is<fightNS::UnLockForGuide>()},
    {100519, "SaveGuideAction", is<fightNS::SaveGuideAction>()},
};

class GuideActionIds : public ::testing::TestWithParam<RegistryCase> {};

// The parameterized suite runs once for each row, so a deleted row would only mean fewer tests and
// no failure. This count catches that; when an action is added to or removed from kCases, the
// number changes with it.
TEST(GuideActionTable, CoversEveryActionOfTheTutorialAndScriptedFighterSteps) {
    EXPECT_EQ(sizeof(kCases) / sizeof(kCases[0]), 61u);
}

TEST_P(GuideActionIds, MakeTheirOwnClass) {
    const RegistryCase& c = GetParam();
    const fightNS::MapActionRow* row = nullptr;
    // Searches the whole table without stopping at a match, so if an id occurred twice, the later
    // row would be the one tested.
    for (size_t i = 0; i < fightNS::kMapActionRowCount; ++i)
        if (fightNS::kMapActionRows[i].id == c.id) row = &fightNS::kMapActionRows[i];
    // Has to be an ASSERT: an id without a row must end the test here, before the null pointer is
    // used below.
    ASSERT_NE(row, nullptr);
    // Compares the characters, because the two names are separate strings and their addresses need
    // not be equal.
    EXPECT_STREQ(row->className, c.className);
    // A row may name a class and still have no creator; calling through the null pointer would
    // crash the whole test run instead of failing this one case.
    ASSERT_NE(row->create, nullptr);
    // Calls the creator straight from the table, without the manager, so a wrong creator and a
    // missing registration show up as two different failures.
    BehaviorAction* made = row->create();
    EXPECT_TRUE(c.isItsClass(made));
    // The services go in before the manager is built, and the manager is then asked for the id,
    // which shows that the row is also registered and does not merely stand in the table.
    fightNS::installMapScriptServices();
    fightNS::MapBehaviorManager manager;
    EXPECT_TRUE(manager.isActionRegistered(c.id));
    // Drops the references held by the autorelease pool, so objects of one row do not pile up over
    // the following ones. The created action may be freed here and must not be used afterwards.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

// The class name becomes the test's suffix, so a failure names its action. It must be unique among
// the rows, which means that a class registered under two ids would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Rows, GuideActionIds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
