// Readers of the parallel lists: pairs by index, never past the shorter list unless a named list
// decides the count; empty attribute pairs skipped.
#include <gtest/gtest.h>

#include <vector>

#include "AchievementListAnswer.pb.h"
#include "ClickGoldCountAnswer.pb.h"
#include "GetDailyRewardAnswer.pb.h"
#include "ItemListReaders.h"
#include "JewelryHoleData.pb.h"
#include "JewelryProp.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "PropUseAnswer.pb.h"

namespace {

// Clears the list before adding, so it ends up holding exactly the given values in their order. An
// empty vector leaves an empty list, which is how the cases below produce a list with no entries.
void fill(U32List* list, const std::vector<uint32_t>& values) {
    list->Clear();
    for (uint32_t v : values) list->Add(v);
}

// One row of the pairing table. The two input lists may differ in length, since that difference is
// what the rows vary.
struct PairCase {
    // Becomes the suffix of the generated test name, so it must be unique among the rows and hold
    // only characters that googletest accepts there: letters, digits and underscores, no spaces.
    const char* name;
    std::vector<uint32_t> ids;
    std::vector<uint32_t> nums;
    // The pairs in index order. An id without a count at its index does not appear here at all,
    // not even with a count of zero.
    std::vector<ItemCount> expected;
};

class ItemPairs : public ::testing::TestWithParam<PairCase> {};

// Both lists go through a real PropUseAnswer, so pairItems is called with the field type that the
// generated accessors return. The comparison covers length and order as well as the values.
TEST_P(ItemPairs, PairOnlyTheIndexesBothListsHave) {
    PropUseAnswer answer;
    fill(answer.mutable_itemid(), GetParam().ids);
    fill(answer.mutable_itemnum(), GetParam().nums);
    EXPECT_EQ(pairItems(answer.itemid(), answer.itemnum()), GetParam().expected);
}

// The surplus is cut on either side. Ids {70001, 70002, 70003} with counts {3, 1} give two pairs
// and 70003 is dropped; id {70001} with counts {3, 1} gives one pair and the count 1 is dropped.
// With no counts the result is empty although an id is present.
INSTANTIATE_TEST_SUITE_P(
    Lists, ItemPairs,
    ::testing::Values(PairCase{"Equal", {70001, 70002}, {3, 1}, {{70001, 3}, {70002, 1}}},
                      PairCase{"MoreIdsThanCounts", {70001, 70002, 70003}, {3, 1}, {{70001, 3}, {70002, 1}}},
                      PairCase{"MoreCountsThanIds", {70001}, {3, 1}, {{70001, 3}}},
                      PairCase{"NoCounts", {70001}, {}, {}}, PairCase{"Empty", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// 70005 appears at the first and third place, so its counts add up to 2 + 3 = 5 and it stays ahead
// of 70001. Neither sorting by id nor placing an item where it was last seen would give this
// order.
TEST(ItemListReaders, SumsTheCountsOfRepeatedIdsInOrderOfFirstSight) {
    EXPECT_EQ(sumItemsById({{70005, 2}, {70001, 1}, {70005, 3}}), (std::vector<ItemCount>{{70005, 5}, {70001, 1}}));
}

// Pairing has to come before filtering. In the base lists id 0 at index 1 drops its own value 999,
// and id 3 still gets 30 from index 2; removing the zero id first would shift 3 onto 999. In the
// added lists index 0 is dropped with its value 5, index 1 gives {8, 6}, and id 9 has no value at
// its index.
TEST(ItemListReaders, JewelAttributesSkipEmptyPairsWithTheirValues) {
    JewelryProp jewel;
    fill(jewel.mutable_attrid(), {1, 0, 3});
    fill(jewel.mutable_attrval(), {100, 999, 30});
    fill(jewel.mutable_addattrid(), {0, 8, 9});
    fill(jewel.mutable_addattrval(), {5, 6});  // one value short: the third pair is not read
    EXPECT_EQ(jewelryBaseAttrs(jewel), (std::vector<AttrPair>{{1, 100}, {3, 30}}));
    EXPECT_EQ(jewelryAddedAttrs(jewel), (std::vector<AttrPair>{{8, 6}}));
}

// Each of the three readers joins three lists, and in each block one list is shorter than the
// other two. The last row that all three lists can fill is the last one returned.
TEST(ItemListReaders, HolesSectionsAndAchievementsStopAtTheShortestList) {
    JewelryHoleData holes;
    fill(holes.mutable_pos(), {0, 1, 2});
    // The short list here: two levels against three positions and states, so position 2 gets no
    // hole. The second level is a real zero and must survive as a row, unlike a zero attribute id,
    // which drops its pair.
    fill(holes.mutable_lv(), {3, 0});
    fill(holes.mutable_state(), {1, 1, 1});
    const auto h = jewelryHoles(holes);
    // ASSERT rather than EXPECT, because a wrong size must end the test before the indexing below
    // reads past the vector.
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].hole, 1u);
    EXPECT_EQ(h[1].level, 0u);

    MaChaiListAnswer list;
    fill(list.mutable_section_id(), {1, 2, 3});
    fill(list.mutable_section_slot(), {20, 25, 30});
    // Two buy counts limit three sections to two rows; section 3 with its 30 slots is left out.
    fill(list.mutable_section_buy_count(), {0, 2});
    const auto s = danSections(list);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].dan, 2u);
    EXPECT_EQ(s[1].slots, 25u);
    EXPECT_EQ(s[1].buyCount, 2u);

    AchievementListAnswer achievements;
    fill(achievements.mutable_data(), {11, 12});
    fill(achievements.mutable_state(), {1, 3});
    // A single progress value limits the result to achievement 11; achievement 12 is dropped
    // although its state is present.
    fill(achievements.mutable_process(), {4});
    const auto a = achievementEntries(achievements);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].id, 11u);
    EXPECT_EQ(a[0].state, 1u);
    EXPECT_EQ(a[0].progress, 4u);
}

// Here the item list alone decides the count. Three items give three days although there are only
// two counts and four VIP levels: the third day is kept with a count of 0, and the fourth VIP
// level is ignored. Cutting at the shortest list, as the readers above do, would lose the third
// day.
TEST(ItemListReaders, SignInSlotsFollowTheItemList) {
    GetDailyRewardAnswer answer;
    fill(answer.mutable_itemid(), {70001, 70002, 70003});
    fill(answer.mutable_itemnum(), {1, 5});
    fill(answer.mutable_viplist(), {0, 2, 3, 4});
    const auto days = signInDays(answer);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[1].itemnum, 5u);
    EXPECT_EQ(days[1].viplevel, 2u);
    EXPECT_EQ(days[2].itemnum, 0u);  // missing from the shorter list
    EXPECT_EQ(days[2].viplevel, 3u);
}

// An answer with only a result and a count yields no rows, so count does not set the number of
// rows. In the second answer the yields in gold have three entries and multiple has two, and the
// third row is still produced.
TEST(ItemListReaders, ExchangeRowsFollowTheYieldList) {
    ClickGoldCountAnswer state;
    state.set_result(0);
    state.set_count(3);
    EXPECT_TRUE(exchangeRows(state).empty());

    ClickGoldCountAnswer order;
    // One entry shorter than the other two lists, so that row 2 has to fall back to a multiplier
    // of 1. A fallback of 0 would stand for a row that yields nothing.
    fill(order.mutable_multiple(), {1, 2});
    fill(order.mutable_diamonds(), {10, 10, 20});
    fill(order.mutable_gold(), {1000, 2000, 1500});
    const auto rows = exchangeRows(order);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].multiple, 2u);
    EXPECT_EQ(rows[2].multiple, 1u);  // a missing multiplier reads as none
    EXPECT_EQ(rows[2].diamonds, 20u);
    EXPECT_EQ(rows[2].gained, 1500u);
}

}  // namespace
