#include "modules/battle/mapAI/MapScriptSetup.h"

#include "modules/battle/mapAI/mapAction/GroupMonsterActions.h"
#include "modules/battle/mapAI/mapAction/GuideDialogActions.h"
#include "modules/battle/mapAI/mapAction/GuideGestureActions.h"
#include "modules/battle/mapAI/mapAction/GuideHighlightActions.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/PlayerConditionActions.h"
#include "modules/battle/mapAI/mapAction/TagMonsterActions.h"
#include "modules/battle/mapAI/mapAction/TagMonsterBuffActions.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

const MapActionRow kMapActionRows[] = {
    {100001, "CheckMonsterClearAction", nullptr},
    {100002, "CreateMonsterAction", nullptr},
    {100004, "LockStageAction", nullptr},
    {100006, "LeadToPosByGOGOGO", nullptr},
    {100007, "FinishMap", nullptr},
    {100008, "CheckBossKill", nullptr},
    {100009, "MapAIWaitTime", nullptr},
    {100014, "StartMonsterAiAction", createMapAction<StartMonsterAiAction>},
    {100019, "MapLostAction", nullptr},
    {100038, "CreateMonsterTag", nullptr},
    {100044, "TagMonsterMove", createMapAction<TagMonsterMove>},
    {100048, "TagMonsterTalk", createMapAction<TagMonsterTalk>},
    {100051, "ShowGuide5", createMapAction<ShowGuide5>},
    {100054, "ShowGuide4", createMapAction<ShowGuide4>},
    {100055, "ShowGuide3", createMapAction<ShowGuide3>},
    {100058, "MoveCamera", nullptr},
    {100061, "ResetCamera", nullptr},
    {100062, "GuideMove", createMapAction<GuideMove>},
    {100063, "GuideSkill", createMapAction<GuideSkill>},
    {100066, "TagMonsterDoCmd", createMapAction<TagMonsterDoCmd>},
    {100507, "GroupMonsterMove", createMapAction<GroupMonsterMove>},
    {100513, "IsJobEqual", createMapAction<IsJobEqual>},
    {100515, "GuideCircleAction", createMapAction<GuideCircleAction>},
    {100519, "SaveGuideAction", createMapAction<SaveGuideAction>},
    {100554, "StopMonsterAiAction", createMapAction<StopMonsterAiAction>},
    {100559, "UnLockStageAction", nullptr},
    {100625, "HideOperUi", nullptr},
    {100626, "ShowOperUi", nullptr},
    {100669, "TagMonsterPlayActAtLast", createMapAction<TagMonsterPlayActAtLast>},
    {100693, "TagMonsterStopAi", createMapAction<TagMonsterStopAi>},
    {100876, "ShowScreenMask", createMapAction<ShowScreenMask>},
    {100884, "ShowHandAction", createMapAction<ShowHandAction>},
    {100885, "HideHandAction", createMapAction<HideHandAction>},
    {100888, "GuideRectAction", createMapAction<GuideRectAction>},
    {100986, "TagMonsterSetDir", createMapAction<TagMonsterSetDir>},
    {101079, "ShowBagCircleGuide", createMapAction<ShowBagCircleGuide>},
    {101104, "IsInQuest", createMapAction<IsInQuest>},
    {101713, "CreateMonsterByExcelId", nullptr},
    {102475, "ShowBossWarn", nullptr},
    {102476, "StopBossWarn", nullptr},
    {103085, "TagMonsterPerfrom", createMapAction<TagMonsterPerfrom>},
    {103412, "ShowBGMAction", nullptr},
    {103413, "StopBGMAction", nullptr},
    {103683, "TagMonsterKill", createMapAction<TagMonsterKill>},
    {103912, "WaitNpcDialogClose", nullptr},
    {104004, "WaitMonsterDeadEnoughAction", nullptr},
    {104089, "GroupMonsterMoveToStage", createMapAction<GroupMonsterMoveToStage>},
    {104956, "CheckMonsterKill", nullptr},
    {105158, "TagMonsterWaitHpInPercent", nullptr},
    {105922, "TagMonsterSetAvatar", createMapAction<TagMonsterSetAvatar>},
    {105961, "ShowFightBeginAni", nullptr},
    {105989, "SyncCamera", nullptr},
    {106000, "SetTimeCountDownAction", nullptr},
    {106040, "MonsterWaitHpInPercent", nullptr},
    {106049, "MonsterSetAvatar", createMapAction<MonsterSetAvatar>},
    {107921, "TagMonsterFreeMove", createMapAction<TagMonsterFreeMove>},
    {107925, "PauseAction", nullptr},
    {107926, "ResumeAction", nullptr},
    {108141, "LockForGuide", createMapAction<LockForGuide>},
    {108142, "UnLockForGuide", createMapAction<UnLockForGuide>},
    {108521, "CheckAllMonsterDie", nullptr},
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
    {115644, "TagMonsterIsHaveBuff", nullptr},
    {115650, "ShowBattlePauseTipsAction", createMapAction<ShowBattlePauseTipsAction>},
    {115651, "TagMonsterIsHaveMaxHitState", nullptr},
    {115654, "SetTopMidText", nullptr},
    {115655, "ChangeTopMidText", nullptr},
    {115656, "ClearTopMidText", nullptr},
    {115661, "WaitReachHits", nullptr},
    {115663, "WaitMachaiAttackBuffMonster", nullptr},
    {115665, "FinishAchievement", createMapAction<FinishAchievement>},
    {115667, "CheckAchievementFinished", createMapAction<CheckAchievementFinished>},
    {115669, "WaitGetAchievementList", createMapAction<WaitGetAchievementList>},
    {115671, "WaitOneTouch2Action", createMapAction<WaitOneTouch2Action>},
    {115677, "TagMonsterWaitBuff", nullptr},
    {115680, "AniRunFast", nullptr},
    {115728, "ShowZhandouliEffect", nullptr},
    {115729, "HideZhandouliEffect", nullptr},
    {115732, "ShowBattleImage", nullptr},
    {115735, "LeaveTalk", nullptr},
    {115739, "HideBattleImage", nullptr},
    {115740, "SetAutoFight", nullptr},
    {115748, "WaittimeOrTouch", nullptr},
    {115750, "CheckMonsterNum", nullptr},
    {115752, "GroupMonsterDir", createMapAction<GroupMonsterDir>},
    {115755, "WaitMonsterNum", nullptr},
    {115762, "HideAutoFight", nullptr},
    {115763, "GroupMonsterAddBuff", createMapAction<GroupMonsterAddBuff>},
    {115772, "IsSetAppointMachai", createMapAction<IsSetAppointMachai>},
    {115775, "WaitMachaiInfo", createMapAction<WaitMachaiInfo>},
    {115776, "IsSetAppointMachai2", createMapAction<IsSetAppointMachai2>},
    {115778, "NewCheckMonsterClearAction", nullptr},
    {115779, "ShowBossDieEffect", nullptr},
    {115818, "CameraAcceleration", nullptr},
    {115861, "NewCheckBossKill", nullptr},
    {115876, "StartPlayerAiAction", createMapAction<StartPlayerAiAction>},
    {115900, "ShowGuide6", createMapAction<ShowGuide6>},
    {115902, "CreatePetBossAction", nullptr},
    {115915, "NewTagMonsterAddBuff", createMapAction<NewTagMonsterAddBuff>},
    {115969, "CheckTagMonsterAtPos", nullptr},
    {115975, "TagMonsterAddAttack", createMapAction<TagMonsterAddAttack>},
};

const size_t kMapActionRowCount = sizeof(kMapActionRows) / sizeof(kMapActionRows[0]);

namespace {
void tellTheGuide() {
    NewBieManager::getInstance()->onAIFinish();
}
}  // namespace

void installMapScriptServices() {
    MapBehaviorManager::installActionTable(kMapActionRows, kMapActionRowCount);
    MapBehaviorManager::newBieAIFinish = tellTheGuide;
}

}  // namespace fightNS
