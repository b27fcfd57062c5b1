#include <gtest/gtest.h>

#include <functional>

#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "modules/battle/mapAI/MapScriptSetup.h"
#include "modules/battle/mapAI/mapAction/GroupMonsterActions.h"
#include "modules/battle/mapAI/mapAction/TagMonsterActions.h"
#include "modules/battle/mapAI/mapAction/TagMonsterBuffActions.h"

namespace {

struct RegistryCase {
    int id;
    const char* className;
    std::function<bool(BehaviorAction*)> isItsClass;
};

template <class T>
std::function<bool(BehaviorAction*)> is() {
    return [](BehaviorAction* a) { return dynamic_cast<T*>(a) != nullptr; };
}

// The action ids of the tagged fighters, the fighter switches and the groups, each with the
// class a tree file gets for it.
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
};

class GuideActionIds : public ::testing::TestWithParam<RegistryCase> {};

TEST_P(GuideActionIds, MakeTheirOwnClass) {
    const RegistryCase& c = GetParam();
    const fightNS::MapActionRow* row = nullptr;
    for (size_t i = 0; i < fightNS::kMapActionRowCount; ++i)
        if (fightNS::kMapActionRows[i].id == c.id) row = &fightNS::kMapActionRows[i];
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->className, c.className);
    ASSERT_NE(row->create, nullptr);
    BehaviorAction* made = row->create();
    EXPECT_TRUE(c.isItsClass(made));
    fightNS::installMapScriptServices();
    fightNS::MapBehaviorManager manager;
    EXPECT_TRUE(manager.isActionRegistered(c.id));
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

INSTANTIATE_TEST_SUITE_P(Rows, GuideActionIds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
