/*
 * Rebuilds records from the parallel lists of item, jewel, henchman, achievement, sign-in and
 * exchange messages. Most readers stop at the shortest list they need, while signInDays and
 * exchangeRows let one list set the count and fill gaps through at. The results are copies, so
 * they stay valid after the message is gone. Apart from sumItemsById, which merges equal ids, and
 * the jewel attribute readers, which drop id 0, entries map one to one in list order.
 */
#include "ItemListReaders.h"

#include <algorithm>

#include "AchievementListAnswer.pb.h"
#include "ClickGoldCountAnswer.pb.h"
#include "GetDailyRewardAnswer.pb.h"
#include "JewelryHoleData.pb.h"
#include "JewelryProp.pb.h"
#include "MaChaiListAnswer.pb.h"

namespace {

// Only the upper end is checked, so i must not be negative; `missing` is the value a row gets when
// this list is too short.
uint32_t at(const U32List& list, int i, uint32_t missing) { return i < list.size() ? list.Get(i) : missing; }

std::vector<AttrPair> nonEmptyPairs(const U32List& ids, const U32List& values) {
    std::vector<AttrPair> out;
    const int n = std::min(ids.size(), values.size());
    for (int i = 0; i < n; ++i) {
        // Dropping empty pairs closes the gaps, so an index in the result need not match the index
        // in the message.
        if (ids.Get(i) != 0) out.push_back({ids.Get(i), values.Get(i)});
    }
    return out;
}

}  // namespace

std::vector<ItemCount> pairItems(const U32List& ids, const U32List& nums) {
    std::vector<ItemCount> out;
    const int n = std::min(ids.size(), nums.size());
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.push_back({ids.Get(i), nums.Get(i)});
    return out;
}

std::vector<ItemCount> sumItemsById(const std::vector<ItemCount>& items) {
    std::vector<ItemCount> out;
    for (const ItemCount& item : items) {
        // A linear search over the results keeps the order of first appearance: (7, 2), (9, 1),
        // (7, 3) becomes (7, 5), (9, 1). The sum is 32-bit and wraps beyond that range.
        auto same = std::find_if(out.begin(), out.end(), [&](const ItemCount& o) { return o.itemid == item.itemid; });
        if (same == out.end()) {
            out.push_back(item);
        } else {
            same->itemnum += item.itemnum;
        }
    }
    return out;
}

std::vector<AttrPair> jewelryBaseAttrs(const JewelryProp& jewel) { return nonEmptyPairs(jewel.attrid(), jewel.attrval()); }

std::vector<AttrPair> jewelryAddedAttrs(const JewelryProp& jewel) {
    return nonEmptyPairs(jewel.addattrid(), jewel.addattrval());
}

std::vector<JewelryHole> jewelryHoles(const JewelryHoleData& data) {
    std::vector<JewelryHole> out;
    const int n = std::min({data.pos_size(), data.lv_size(), data.state_size()});
    for (int i = 0; i < n; ++i) out.push_back({data.pos(i), data.lv(i), data.state(i)});
    return out;
}

std::vector<DanSection> danSections(const MaChaiListAnswer& answer) {
    std::vector<DanSection> out;
    const int n = std::min({answer.section_id_size(), answer.section_slot_size(), answer.section_buy_count_size()});
    for (int i = 0; i < n; ++i) out.push_back({answer.section_id(i), answer.section_slot(i), answer.section_buy_count(i)});
    return out;
}

std::vector<AchievementEntry> achievementEntries(const AchievementListAnswer& answer) {
    std::vector<AchievementEntry> out;
    const int n = std::min({answer.data_size(), answer.state_size(), answer.process_size()});
    for (int i = 0; i < n; ++i) out.push_back({answer.data(i), answer.state(i), answer.process(i)});
    return out;
}

std::vector<SignInDay> signInDays(const GetDailyRewardAnswer& answer) {
    std::vector<SignInDay> out;
    for (int i = 0; i < answer.itemid_size(); ++i) {
        out.push_back({answer.itemid(i), at(answer.itemnum(), i, 0), at(answer.viplist(), i, 0)});
    }
    return out;
}

std::vector<ExchangeRow> exchangeRows(const ClickGoldCountAnswer& answer) {
    std::vector<ExchangeRow> out;
    for (int i = 0; i < answer.gold_size(); ++i) {
        // The multiplier falls back to 1 and not 0, so a row without one reads as a plain
        // exchange; two gold entries with one multiplier of 3 give multipliers 3 and 1.
        out.push_back({at(answer.multiple(), i, 1), at(answer.diamonds(), i, 0), answer.gold(i)});
    }
    return out;
}
