#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class MaChaiData;
class PetAttr;
class PetDealerData;
class SkillConfig;
class SkillListAnswer;
class RedGiftNotify;
class TitleData;

// How the growth, bag and VIP messages are read, where a field means more than its value.

// Henchman support slots are numbered across the dans: (dan - 1) x 5 + place, place 0 to 4.
uint32_t supportSlot(uint32_t dan, uint32_t place);
// The place within its dan of a fielded henchman (state 1, statepos 1 to 15); none otherwise.
std::optional<uint32_t> supportPlace(const MaChaiData& henchman);

// Position 255 in a life-grid request names every stone of the area.
constexpr uint32_t kAllStones = 255;
// Lit hunt levels arrive as bits 0 to 4 (levels 1 to 5); the highest lit level becomes current,
// and no lit level keeps `current`.
uint32_t currentHuntLevel(uint32_t levelBits, uint32_t current);

// A pet attribute as used and shown: base + addition, truncated to a whole number.
int32_t petAttrShown(const PetAttr& attr);
// A pet dealer's hit points in per cent as its place shows them: 0 when killed, else
// cur x 100 / max truncated, at least 1, and 100 from 99 on. A maximum below 1 counts as 1.
uint32_t dealerHpPercent(uint32_t curHp, float maxHp);
// A dealer's maximum hit points: the value of its first attribute 1, or 1 when it has none.
float dealerMaxHp(const PetDealerData& dealer);

// The skills a player record keeps: the first 50 non-zero ids of the list, in order.
constexpr size_t kMaxKeptSkills = 50;
std::vector<uint32_t> keptSkills(const SkillListAnswer& answer);
// The skill bar of a received 271: value i (from 0) goes to slot i + 1, only the first four
// count, and a value of 0 leaves its slot at `defaults`.
std::array<uint32_t, 4> skillBarOf(const SkillConfig& bar, const std::array<uint32_t, 4>& defaults);
// The bar to save under 272: result 0 and the values of the filled slots in slot order.
SkillConfig skillBarRequest(const std::array<uint32_t, 4>& slots);

// A worn title with `ts` 4294967295 never expires; any other expires once `ts` lies before now.
bool titleExpired(const TitleData& title, int64_t now);

// The lucky value of the ten-draw as shown, at most 100.
uint32_t luckyShown(uint32_t luckyValue);

// Price rows picked by how often something was done: min(count + 1, lastRow).
uint32_t nextPriceRow(uint32_t count, uint32_t lastRow);
// Hunting-coin prices move up a tier every ten exchanges, tier 10 at most (exchange from 1).
uint32_t huntingCoinTier(uint32_t exchangeNumber);

// VIP gift masks: bit n - 1 stands for VIP level n (1 to 32).
bool vipGiftTaken(uint32_t mask, uint32_t level);
// The lowest level from 1 to `vipLevel` whose gift is not taken, or -1.
int32_t firstUntakenVipGift(uint32_t mask, uint32_t vipLevel);
// Seconds until the next VIP data refresh, 600 - ts in unsigned 32-bit arithmetic as the server
// expects (a ts above 600 wraps to a period no session reaches).
uint32_t vipRefreshPeriod(uint32_t ts);
// Days of the monthly card left on the activity tab (deadline - now, whole days, plus one), and
// on the VIP screen (rounded up); 0 once the card has run out.
uint32_t monthCardDaysLeft(int64_t deadline, int64_t now);
uint32_t vipScreenCardDaysLeft(int64_t deadline, int64_t now);

// The 64-bit id of a grab request: the notice's 32-bit id widened with zeros.
uint64_t redGiftGrabId(const RedGiftNotify& notice);
