/*
 * Supplies the stage scripts with the actions they can run and with a way to report to the newbie
 * guide. The table pairs each action's number and name with a function that creates it, and one
 * setup call passes the table and its length to MapBehaviorManager and fills in its finish hook.
 * From then on control comes back here through function pointers: a creator from the table, or the
 * hook, which passes the call on to NewBieManager. No action is created by the setup itself.
 */
#include "modules/battle/mapAI/MapScriptSetup.h"

#include "modules/battle/mapAI/mapAction/GroupMonsterActions.h"
#include "modules/battle/mapAI/mapAction/GuideDialogActions.h"
#include "modules/battle/mapAI/mapAction/GuideGestureActions.h"
#include "modules/battle/mapAI/mapAction/GuideHighlightActions.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/PlayerConditionActions.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/mapAI/mapAction/StageCameraActions.h"
#include "modules/battle/mapAI/mapAction/StageFlowActions.h"
#include "modules/battle/mapAI/mapAction/StageHudActions.h"
#include "modules/battle/mapAI/mapAction/StageMonsterWaits.h"
#include "modules/battle/mapAI/mapAction/StageSpawnActions.h"
#include "modules/battle/mapAI/mapAction/TagMonsterActions.h"
#include "modules/battle/mapAI/mapAction/TagMonsterBuffActions.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

// One row per action: its number, its name as text, and the function that creates it. The creators
// are named without being called, so filling the table makes no action. Some classes bring their
// own static create, while the others go through the createMapAction template; both forms end up
// as the same kind of pointer in the row. The rows stand in strictly rising order of number, which
// makes a number used twice easy to spot: a new 100003 would go between 100002 and 100004. A new
// action also needs its header included above.
const MapActionRow kMapActionRows[] = {
    {100001, "CheckMonsterClearAction", CheckMonsterClearAction::create},
    {100002, "CreateMonsterAction", CreateMonsterAction::create},
    {100004, "LockStageAction", LockStageAction::create},
    {100006, "LeadToPosByGOGOGO", LeadToPosByGOGOGO::create},
    {100007, "FinishMap", FinishMap::create},
    {100008, "CheckBossKill", CheckBossKill::create},
    {100009, "MapAIWaitTime", MapAIWaitTime::create},
    {100014, "StartMonsterAiAction", createMapAction<StartMonsterAiAction>},
    {100019, "MapLostAction", MapLostAction::create},
    {100038, "CreateMonsterTag", CreateMonsterTag::create},
    {100044, "TagMonsterMove", createMapAction<TagMonsterMove>},
    {100048, "TagMonsterTalk", createMapAction<TagMonsterTalk>},
    {100051, "ShowGuide5", createMapAction<ShowGuide5>},
    {100054, "ShowGuide4", createMapAction<ShowGuide4>},
    {100055, "ShowGuide3", createMapAction<ShowGuide3>},
    {100058, "MoveCamera", MoveCamera::create},
    {100061, "ResetCamera", ResetCamera::create},
    {100062, "GuideMove", createMapAction<GuideMove>},
    {100063, "GuideSkill", createMapAction<GuideSkill>},
    {100066, "TagMonsterDoCmd", createMapAction<TagMonsterDoCmd>},
    {100507, "GroupMonsterMove", createMapAction<GroupMonsterMove>},
    {100513, "IsJobEqual", createMapAction<IsJobEqual>},
    {100515, "GuideCircleAction", createMapAction<GuideCircleAction>},
    {100519, "SaveGuideAction", createMapAction<SaveGuideAction>},
    {100554, "StopMonsterAiAction", createMapAction<StopMonsterAiAction>},
    {100559, "UnLockStageAction", UnLockStageAction::create},
    {100625, "HideOperUi", HideOperUi::create},
    {100626, "ShowOperUi", ShowOperUi::create},
    {100669, "TagMonsterPlayActAtLast", createMapAction<TagMonsterPlayActAtLast>},
    {100693, "TagMonsterStopAi", createMapAction<TagMonsterStopAi>},
    {100876, "ShowScreenMask", createMapAction<ShowScreenMask>},
    {100884, "ShowHandAction", createMapAction<ShowHandAction>},
    {100885, "HideHandAction", createMapAction<HideHandAction>},
    {100888, "GuideRectAction", createMapAction<GuideRectAction>},
    {100986, "TagMonsterSetDir", createMapAction<TagMonsterSetDir>},
    {101079, "ShowBagCircleGuide", createMapAction<ShowBagCircleGuide>},
    {101104, "IsInQuest", createMapAction<IsInQuest>},
    {101713, "CreateMonsterByExcelId", CreateMonsterByExcelId::create},
    {102475, "ShowBossWarn", ShowBossWarn::create},
    {102476, "StopBossWarn", StopBossWarn::create},
    {103085, "TagMonsterPerfrom", createMapAction<TagMonsterPerfrom>},
    {103412, "ShowBGMAction", ShowBGMAction::create},
    {103413, "StopBGMAction", StopBGMAction::create},
    {103683, "TagMonsterKill", createMapAction<TagMonsterKill>},
    {103912, "WaitNpcDialogClose", WaitNpcDialogClose::create},
    {104004, "WaitMonsterDeadEnoughAction", WaitMonsterDeadEnoughAction::create},
    {104089, "GroupMonsterMoveToStage", createMapAction<GroupMonsterMoveToStage>},
    {104956, "CheckMonsterKill", CheckMonsterKill::create},
    {105158, "TagMonsterWaitHpInPercent", TagMonsterWaitHpInPercent::create},
    {105922, "TagMonsterSetAvatar", createMapAction<TagMonsterSetAvatar>},
    {105961, "ShowFightBeginAni", ShowFightBeginAni::create},
    {105989, "SyncCamera", SyncCamera::create},
    {106000, "SetTimeCountDownAction", SetTimeCountDownAction::create},
    {106040, "MonsterWaitHpInPercent", MonsterWaitHpInPercent::create},
    {106049, "MonsterSetAvatar", createMapAction<MonsterSetAvatar>},
    {107921, "TagMonsterFreeMove", createMapAction<TagMonsterFreeMove>},
    {107925, "PauseAction", PauseAction::create},
    {107926, "ResumeAction", ResumeAction::create},
    {108141, "LockForGuide", createMapAction<LockForGuide>},
    {108142, "UnLockForGuide", createMapAction<UnLockForGuide>},
    {108521, "CheckAllMonsterDie", CheckAllMonsterDie::create},
    {108621, "WaitOneTouchAction", createMapAction<WaitOneTouchAction>},
    {109377, "IsFinishGuide", createMapAction<IsFinishGuide>},
    {110427, "IsHaveGold", createMapAction<IsHaveGold>},
    {110428, "IsHaveDiamond", createMapAction<IsHaveDiamond>},
    {110429, "IsHaveDragonSoul", createMapAction<IsHaveDragonSoul>},
    {110430, "IsHaveItem", createMapAction<IsHaveItem>},
    {111123, "IsHaveEquip", createMapAction<IsHaveEquip>},
    {111565, "TagMonsterAddBuff", createMapAction<TagMonsterAddBuff>},
    {111777, "IsCanCallMachai", createMapAction<IsCanCallMachai>},
    {112077, "IsSetMachai", createMapAction<IsSetMachai>},
    {112152, "IsCanUseSkill", createMapAction<IsCanUseSkill>},
    {112878, "TagMonsterSetSpeed", createMapAction<TagMonsterSetSpeed>},
    {115420, "GroupMonsterPerfrom", createMapAction<GroupMonsterPerfrom>},
    {115424, "ShowRedFrameGuide", createMapAction<ShowRedFrameGuide>},
    {115425, "StopRedFrameGuide", createMapAction<StopRedFrameGuide>},
    {115589, "ShowBattleRedTipsAction", createMapAction<ShowBattleRedTipsAction>},
    {115644, "TagMonsterIsHaveBuff", TagMonsterIsHaveBuff::create},
    {115650, "ShowBattlePauseTipsAction", createMapAction<ShowBattlePauseTipsAction>},
    {115651, "TagMonsterIsHaveMaxHitState", TagMonsterIsHaveMaxHitState::create},
    {115654, "SetTopMidText", SetTopMidText::create},
    {115655, "ChangeTopMidText", ChangeTopMidText::create},
    {115656, "ClearTopMidText", ClearTopMidText::create},
    {115661, "WaitReachHits", WaitReachHits::create},
    {115663, "WaitMachaiAttackBuffMonster", WaitMachaiAttackBuffMonster::create},
    {115665, "FinishAchievement", createMapAction<FinishAchievement>},
    {115667, "CheckAchievementFinished", createMapAction<CheckAchievementFinished>},
    {115669, "WaitGetAchievementList", createMapAction<WaitGetAchievementList>},
    {115671, "WaitOneTouch2Action", createMapAction<WaitOneTouch2Action>},
    {115677, "TagMonsterWaitBuff", TagMonsterWaitBuff::create},
    {115680, "AniRunFast", AniRunFast::create},
    {115728, "ShowZhandouliEffect", ShowZhandouliEffect::create},
    {115729, "HideZhandouliEffect", HideZhandouliEffect::create},
    {115732, "ShowBattleImage", ShowBattleImage::create},
    {115735, "LeaveTalk", LeaveTalk::create},
    {115739, "HideBattleImage", HideBattleImage::create},
    {115740, "SetAutoFight", SetAutoFight::create},
    {115748, "WaittimeOrTouch", WaittimeOrTouch::create},
    {115750, "CheckMonsterNum", CheckMonsterNum::create},
    {115752, "GroupMonsterDir", createMapAction<GroupMonsterDir>},
    {115755, "WaitMonsterNum", WaitMonsterNum::create},
    {115762, "HideAutoFight", HideAutoFight::create},
    {115763, "GroupMonsterAddBuff", createMapAction<GroupMonsterAddBuff>},
    {115772, "IsSetAppointMachai", createMapAction<IsSetAppointMachai>},
    {115775, "WaitMachaiInfo", createMapAction<WaitMachaiInfo>},
    {115776, "IsSetAppointMachai2", createMapAction<IsSetAppointMachai2>},
    {115778, "NewCheckMonsterClearAction", NewCheckMonsterClearAction::create},
    {115779, "ShowBossDieEffect", ShowBossDieEffect::create},
    {115818, "CameraAcceleration", CameraAcceleration::create},
    {115861, "NewCheckBossKill", NewCheckBossKill::create},
    {115876, "StartPlayerAiAction", createMapAction<StartPlayerAiAction>},
    {115900, "ShowGuide6", createMapAction<ShowGuide6>},
    {115902, "CreatePetBossAction", CreatePetBossAction::create},
    {115915, "NewTagMonsterAddBuff", createMapAction<NewTagMonsterAddBuff>},
    {115969, "CheckTagMonsterAtPos", CheckTagMonsterAtPos::create},
    {115975, "TagMonsterAddAttack", createMapAction<TagMonsterAddAttack>},
};

// The row count is worked out while compiling, so it follows the table when rows are added or
// removed: three rows of 24 bytes each would give 72 / 24 = 3. This works only where the array
// itself is in view. On a pointer to the first row the same division would use the size of the
// pointer and give a wrong count, so code elsewhere has to use this constant.
const size_t kMapActionRowCount = sizeof(kMapActionRows) / sizeof(kMapActionRows[0]);

namespace {
// A free function with no arguments and no state, so it can be stored in the hook and stays valid
// for the whole run of the program. It fetches the NewBieManager instance at each call, not when
// the hook is set, so setting up the scripts does not by itself touch the guide.
void tellTheGuide() {
    NewBieManager::getInstance()->onAIFinish();
}
}  // namespace

// Has to run before a stage script needs an action from the table or reports its end through the
// hook, because merely linking this code in installs nothing. It keeps no state of its own: a
// second call passes the same table and stores the same function again.
void installMapScriptServices() {
    // The table and its length go together, since the pointer alone does not say where the rows
    // end. Both are constants of the program, so the rows stay valid however long the pointer is
    // kept.
    MapBehaviorManager::installActionTable(kMapActionRows, kMapActionRowCount);
    // The hook is a static member, so one function serves every stage script, not just the one
    // under way. The assignment replaces whatever was stored before; a second listener set the
    // same way would cut the guide off, so it would have to be called from tellTheGuide instead.
    MapBehaviorManager::newBieAIFinish = tellTheGuide;
}

}  // namespace fightNS
