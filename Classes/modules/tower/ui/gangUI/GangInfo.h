#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/tower/ui/gangUI/GangMemberInfo.h"

class GuildCommonInfo;
struct tagGuildIconSet;
class GuildExtra;

namespace fightNS {

// How players join a guild: at once, by application, or not at all.
enum JoinGangCondEnum : int {
    kJoinFree = 1,
    kJoinByApply = 2,
    kJoinClosed = 3,
};

// The text of a join condition (210, 211, 212; any other value 210).
std::string getDescByJoinCond(JoinGangCondEnum cond);

// One guild: an entry of the guild list or the player's current guild. It owns its member and
// applicant records; only the hub builds and frees it.
struct GangInfo {
    uint32_t GangId = 0;
    std::string GangName;
    std::string PresidentName;
    std::string IconName;
    uint32_t IconId = 0;
    uint32_t GangLevel = 0;
    uint32_t CurNum = 0;
    JoinGangCondEnum JoinCond = kJoinFree;
    uint32_t LevelLimit = 0;
    std::string Summary;
    uint32_t MaxNum = 0;
    uint32_t FightCapacity = 0;
    uint32_t TotalContribute = 0;
    uint32_t SkillShopLevel = 0;
    uint32_t PersonalContribute = 0;
    uint32_t ZhuizhaiNum = 0;
    uint32_t PresidentVip = 0;
    uint64_t PresidentPlayerId = 0;
    uint32_t PresidentJob = 0;
    uint32_t PresidentAvatarId = 0;
    uint32_t PresidentWing = 0;
    std::vector<std::unique_ptr<GangMemberInfo>> MembersList;
    std::vector<std::unique_ptr<GangMemberInfo>> ApplyList;
    std::map<uint32_t, uint32_t> WorkshopLvMap;
    uint32_t SchoolLevel = 0;
    std::map<uint32_t, uint32_t> SchoolLvMap;
    uint32_t StoreLevel = 0;
    uint32_t TerritoryLevel = 0;
    bool IsSystemGang = false;

    // A listed guild, from its guild-list entry.
    static std::unique_ptr<GangInfo> fromList(const GuildCommonInfo& info);
    // The current guild's own figures (no members yet); its level limit is never below `minLevelLimit`.
    static std::unique_ptr<GangInfo> fromCurrent(const GuildExtra& extra, uint32_t minLevelLimit);

    void ReleaseMemberList() { MembersList.clear(); }
    void ReleaseApplyList() { ApplyList.clear(); }
    void ReleaseWorkshopLvMap() { WorkshopLvMap.clear(); }
    void ReleaseAll() {
        ReleaseMemberList();
        ReleaseApplyList();
        ReleaseWorkshopLvMap();
    }
};

// The sprite frame name of guild icon `iconId` (a GuildIconSet row); empty without the row.
std::string guildIconName(uint32_t iconId);
// The row of the icon the picker reports by its number (table position plus 1); null outside.
const tagGuildIconSet* guildIconAtNumber(int number);

}  // namespace fightNS
