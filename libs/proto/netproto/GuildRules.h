#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/repeated_field.h>

class GuildBossDomainData;
class GuildBoxingListAnswer;
class GuildBoxingSkillListAnswer;
class GuildCommonInfo;
class GuildListAnswer;
class GuildPlayer;
class GuildPlayerList;
class GuildShopListAnswer;
class GuildStoreListAnswer;

// Join conditions: 1 anyone joins at once, 2 by application, 3 closed. A wire value n below 3
// is condition n + 1, any other value condition 1; settings send condition - 1 (0 outside 1..3).
int guildJoinCondition(uint32_t needapply);
uint32_t guildNeedapplyFor(int condition);

// The president id that marks a system guild.
constexpr uint64_t kSystemGuildPresident = 10086;
inline bool isSystemGuild(uint64_t presidentId) { return presidentId == kSystemGuildPresident; }

// The three offices a president's buttons offer for a member: the first always hands the
// presidency over (1).
std::array<uint32_t, 3> officeChoices(uint32_t memberOffice);

// A new guild's name: none of the 29 forbidden characters, and a width of 4 to 12 where a
// one-byte character counts 1 and a multi-byte character 2. (The dirty-word list is checked
// by the caller.)
bool guildNameHasForbiddenChar(const std::string& name);
int guildNameWidth(const std::string& name);
bool guildNameWidthOk(const std::string& name);

// After a join or create answer 22 the screens refuse to send until more than 120 whole seconds
// of the local clock have gone by (120 still refuse); the first attempt after that clears the block.
class GuildJoinBlock {
public:
    void start(int64_t nowSec) { since_ = nowSec; active_ = true; }
    // True while the attempt is refused.
    bool refuses(int64_t nowSec);

private:
    int64_t since_ = 0;
    bool active_ = false;
};

// Donations left of kind `kindId`: the row's allowed number minus element `kindId` of `times`
// (a list too short counts that kind as not yet made), never below 0.
int64_t donationsLeft(uint32_t allowed, uint32_t kindId, const google::protobuf::RepeatedField<uint32_t>& times);

// The guild shop's six places: place k shows entry k when the list has it and it is not 0
// (the caller also needs its table row); 0 means hidden. Sold out when its times are 0.
uint32_t guildShopEntry(const GuildShopListAnswer& shop, int place);
bool guildShopSoldOut(const GuildShopListAnswer& shop, int place);

// Row of a price table for the next purchase: count + 1, at most the last row.
uint32_t guildNextPriceRow(uint32_t count, uint32_t lastRow);

// The guild store: seconds an item has left (not below 0) and its bar's filled width of 245.
uint32_t storeTimeLeft(uint32_t expiretime, uint64_t now);
float storeBarWidth(uint32_t starttime, uint32_t expiretime, uint64_t now);
// Red point: for the president any item; for a member an item not yet asked for while demands
// are left.
bool guildStoreRedPoint(const GuildStoreListAnswer& store, bool isPresident);

// A guild-boss place is open on weekdays first..last (0 Sunday), both included.
bool placeOpenOnWeekday(int firstDay, int lastDay, int weekday);
// The guild-boss red point for one place record.
bool guildBossPlaceLit(const GuildBossDomainData& place, int firstDay, int lastDay, int weekday,
                       uint32_t guildAttackLimit);
// The open boss's remaining hit points as the chapter screen prints them ("50.0%").
std::string guildBossHpText(float fraction);

// The guild list's order: system guilds first, then by level, highest first (ties keep the
// answer's order).
std::vector<const GuildCommonInfo*> orderedGuildList(const GuildListAnswer& answer);

// The member list's order: the player's own record first; then the president, unless that is
// the player, and never in a system guild (whose president is not listed); then the other
// members of office 2; then the rest by fighting capacity, largest first.
std::vector<const GuildPlayer*> orderedGuildMembers(const GuildPlayerList& members, uint64_t ownId,
                                                    bool systemGuild);

// The boxing hall's schools with their levels, in answer order, at most four.
std::vector<std::pair<uint32_t, uint32_t>> boxingSchools(const GuildBoxingListAnswer& answer);
// A school's skill levels by skill id; a skill listed twice keeps its last level.
std::map<uint32_t, uint32_t> boxingSkillLevels(const GuildBoxingSkillListAnswer& answer);
