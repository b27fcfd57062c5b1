// Every group's record types; a group whose header is not written yet is left out.
#pragma once
#if __has_include("inc/tables/TextConstantRecords.h")
#include "inc/tables/TextConstantRecords.h"
#endif
#if __has_include("inc/tables/RoleSkillRecords.h")
#include "inc/tables/RoleSkillRecords.h"
#endif
#if __has_include("inc/tables/QuestTalkRecords.h")
#include "inc/tables/QuestTalkRecords.h"
#endif
#if __has_include("inc/tables/ItemEquipRecords.h")
#include "inc/tables/ItemEquipRecords.h"
#endif
#if __has_include("inc/tables/GemLifeGridRecords.h")
#include "inc/tables/GemLifeGridRecords.h"
#endif
#if __has_include("inc/tables/FashionWingRecords.h")
#include "inc/tables/FashionWingRecords.h"
#endif
#if __has_include("inc/tables/HenchmanRecords.h")
#include "inc/tables/HenchmanRecords.h"
#endif
#if __has_include("inc/tables/HenchmanExRecords.h")
#include "inc/tables/HenchmanExRecords.h"
#endif
#if __has_include("inc/tables/PetRecords.h")
#include "inc/tables/PetRecords.h"
#endif
#if __has_include("inc/tables/RaidBossRecords.h")
#include "inc/tables/RaidBossRecords.h"
#endif
#if __has_include("inc/tables/ArenaRankRecords.h")
#include "inc/tables/ArenaRankRecords.h"
#endif
#if __has_include("inc/tables/GuildDebtRecords.h")
#include "inc/tables/GuildDebtRecords.h"
#endif
#if __has_include("inc/tables/ActivityRewardRecords.h")
#include "inc/tables/ActivityRewardRecords.h"
#endif
#if __has_include("inc/tables/ShopVipRecords.h")
#include "inc/tables/ShopVipRecords.h"
#endif
#if __has_include("inc/tables/OtherRecords.h")
#include "inc/tables/OtherRecords.h"
#endif
