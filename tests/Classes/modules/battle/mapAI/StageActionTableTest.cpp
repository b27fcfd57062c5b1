// Each stage-script action id of the battle's own actions builds its class.
#include <gtest/gtest.h>

#include <string>

#include "MapBehaviorManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "modules/battle/mapAI/MapScriptSetup.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/mapAI/mapAction/StageCameraActions.h"
#include "modules/battle/mapAI/mapAction/StageFlowActions.h"
#include "modules/battle/mapAI/mapAction/StageHudActions.h"
#include "modules/battle/mapAI/mapAction/StageMonsterWaits.h"
#include "modules/battle/mapAI/mapAction/StageSpawnActions.h"

namespace {

using namespace fightNS;

// One case: an action id, the class name expected in the table, and a type check. The check is a
// plain function pointer, so cases for different classes share one parameter type.
struct IdCase {
    int id;
    const char* className;
    bool (*is)(BehaviorAction*);
};

template <class T>
bool isA(BehaviorAction* a) {
    // True for T and for classes derived from it, which is why the test also compares the table's
    // class name.
    return dynamic_cast<T*>(a) != nullptr;
}

// Takes the name and the type from one token, so they cannot disagree: ROW(100007, FinishMap)
// gives IdCase{100007, "FinishMap", &isA<FinishMap>}.
#define ROW(id, T) IdCase{id, #T, &isA<T>}

class StageActionIds : public ::testing::TestWithParam<IdCase> {};

// Goes from id to registration to built object, then back to the table. The asserts stop a case
// early, so an unregistered id is not built and a null action is not checked for its type.
TEST_P(StageActionIds, BuildTheirClass) {
    const IdCase& c = GetParam();
    installMapScriptServices();
    MapBehaviorManager manager;
    ASSERT_TRUE(manager.isActionRegistered(c.id));
    BehaviorAction* action = manager.getAction(c.id);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(c.is(action)) << c.className;
    // Becomes true only if one row holds both this id and this name; an id listed under another
    // class leaves it false.
    bool named = false;
    for (size_t i = 0; i < kMapActionRowCount; ++i)
        named = named || (kMapActionRows[i].id == c.id && std::string(kMapActionRows[i].className) == c.className);
    EXPECT_TRUE(named);
    // The action is not deleted here; clearing the pool releases what the case left autoreleased.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

// The class name becomes the case's suffix, as in Battle/StageActionIds.BuildTheirClass/FinishMap.
// GoogleTest needs these suffixes to be unique, so a class can appear only once. List an id here
// only when its table row has a create function, since the first assert fails for an unregistered
// one.
INSTANTIATE_TEST_SUITE_P(Battle, StageActionIds, ::testing::Values(
    ROW(100001, CheckMonsterClearAction), ROW(100002, CreateMonsterAction), ROW(100004, LockStageAction),
    ROW(100006, LeadToPosByGOGOGO), ROW(100007, FinishMap), ROW(100008, CheckBossKill), ROW(100009, MapAIWaitTime),
    ROW(100019, MapLostAction), ROW(100038, CreateMonsterTag), ROW(100058, MoveCamera), ROW(100061, ResetCamera),
    ROW(100559, UnLockStageAction), ROW(100625, HideOperUi), ROW(100626, ShowOperUi),
    ROW(101713, CreateMonsterByExcelId), ROW(102475, ShowBossWarn), ROW(102476, StopBossWarn),
    ROW(103412, ShowBGMAction), ROW(103413, StopBGMAction), ROW(103912, WaitNpcDialogClose),
    ROW(104004, WaitMonsterDeadEnoughAction), ROW(104956, CheckMonsterKill), ROW(105158, TagMonsterWaitHpInPercent),
    ROW(105961, ShowFightBeginAni), ROW(105989, SyncCamera), ROW(106000, SetTimeCountDownAction),
    ROW(106040, MonsterWaitHpInPercent), ROW(107925, PauseAction), ROW(107926, ResumeAction),
    ROW(108521, CheckAllMonsterDie), ROW(115644, TagMonsterIsHaveBuff), ROW(115651, TagMonsterIsHaveMaxHitState),
    ROW(115654, SetTopMidText), ROW(115655, ChangeTopMidText), ROW(115656, ClearTopMidText),
    ROW(115661, WaitReachHits), ROW(115663, WaitMachaiAttackBuffMonster), ROW(115677, TagMonsterWaitBuff),
    ROW(115680, AniRunFast), ROW(115728, ShowZhandouliEffect), ROW(115729, HideZhandouliEffect),
    ROW(115732, ShowBattleImage), ROW(115735, LeaveTalk), ROW(115739, HideBattleImage), ROW(115740, SetAutoFight),
    ROW(115748, WaittimeOrTouch), ROW(115750, CheckMonsterNum), ROW(115755, WaitMonsterNum),
    ROW(115762, HideAutoFight), ROW(115778, NewCheckMonsterClearAction), ROW(115779, ShowBossDieEffect),
    ROW(115818, CameraAcceleration), ROW(115861, NewCheckBossKill), ROW(115902, CreatePetBossAction),
    ROW(115969, CheckTagMonsterAtPos)),
    [](const auto& info) { return std::string(info.param.className); });

#undef ROW

}  // namespace
