#pragma once
#include <cstdint>
#include <map>
#include <string>

// A member's office in the guild, as the wire carries it; any other value reads as a member.
enum GuildOfficeDefine : uint32_t {
    kGuildOfficeMember = 0,
    kGuildOfficePresident = 1,
    kGuildOfficeVicePresident = 2,
    kGuildOfficeFourth = 3,
};

namespace fightNS {

// One member of the current guild, or one applicant to it (an applicant fills only the name,
// id, capacity, job and level). The own record alone carries the used skill, the free skill
// switches and the donation chances.
struct GangMemberInfo {
    std::string playerName;
    uint64_t playerId = 0;
    uint32_t job = 0;
    uint32_t level = 0;
    uint32_t fightCap = 0;
    uint32_t office = kGuildOfficeMember;
    uint32_t contribute = 0;
    uint32_t usedSkill = 0;
    uint32_t freeSetSkillTimes = 0;
    uint32_t vip = 0;
    uint32_t role = 0;
    std::map<int32_t, uint32_t> donateChances;
    uint32_t lastLogoutTime = 0;

    void setRole(uint32_t bits) { role |= bits; }
};

}  // namespace fightNS
