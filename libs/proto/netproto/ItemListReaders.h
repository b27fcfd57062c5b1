#pragma once
#include <cstdint>
#include <vector>

#include <google/protobuf/repeated_field.h>

class AchievementListAnswer;
class ClickGoldCountAnswer;
class GetDailyRewardAnswer;
class JewelryHoleData;
class JewelryProp;
class MaChaiListAnswer;

// Readers of the parallel lists that many answers carry: entry i of one list belongs to entry i
// of the others. The server is expected to send lists of equal length; when it does not, a
// reader yields only the indexes that every list it needs has, unless its comment names the
// list that decides the count. No reader ever indexes past the end of a list.

using U32List = google::protobuf::RepeatedField<uint32_t>;

struct ItemCount {
    uint32_t itemid;
    uint32_t itemnum;
    bool operator==(const ItemCount& o) const { return itemid == o.itemid && itemnum == o.itemnum; }
};

struct AttrPair {
    uint32_t id;
    uint32_t value;
    bool operator==(const AttrPair& o) const { return id == o.id && value == o.value; }
};

// (ids[i], nums[i]) for every index both lists have, in order.
std::vector<ItemCount> pairItems(const U32List& ids, const U32List& nums);

// The same pairs with equal item ids merged into one, in order of first appearance (how a
// reward popup sums what several uses yielded).
std::vector<ItemCount> sumItemsById(const std::vector<ItemCount>& items);

// A jewel's base and added attributes: the pairs whose id is not 0; an id 0 marks an empty
// pair, whose value is skipped with it.
std::vector<AttrPair> jewelryBaseAttrs(const JewelryProp& jewel);
std::vector<AttrPair> jewelryAddedAttrs(const JewelryProp& jewel);

// One gem hole of a jewel position: entry i of `pos`, `lv` and `state`.
struct JewelryHole {
    uint32_t hole;
    uint32_t level;
    uint32_t state;
};
std::vector<JewelryHole> jewelryHoles(const JewelryHoleData& data);

// Per dan: the henchman-bag capacity and the purchases made (entry i of the three section lists).
struct DanSection {
    uint32_t dan;
    uint32_t slots;
    uint32_t buyCount;
};
std::vector<DanSection> danSections(const MaChaiListAnswer& answer);

// One reported achievement: entry i of `data`, `state` and `process`.
struct AchievementEntry {
    uint32_t id;
    uint32_t state;
    uint32_t progress;
};
std::vector<AchievementEntry> achievementEntries(const AchievementListAnswer& answer);

// One day slot of the sign-in calendar. `itemid` decides the number of slots; a slot whose count
// or VIP level is missing from the shorter lists reads 0 there.
struct SignInDay {
    uint32_t itemid;
    uint32_t itemnum;
    uint32_t viplevel;
};
std::vector<SignInDay> signInDays(const GetDailyRewardAnswer& answer);

// One result row of a currency exchange. `gold` decides the number of rows (none for a state
// answer); a row whose multiplier is missing reads 1 (no multiplier), a missing price 0.
struct ExchangeRow {
    uint32_t multiple;
    uint32_t diamonds;
    uint32_t gained;
};
std::vector<ExchangeRow> exchangeRows(const ClickGoldCountAnswer& answer);
