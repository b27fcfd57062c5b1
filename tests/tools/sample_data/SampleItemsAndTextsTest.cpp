// The built sample data's items and texts the sample world's answers lead to: the gold a reward
// names (item 83300) is gold, with the gold picture, and the strengthening stone an item of its
// own that the strengthening rules take; the friend list's stamina notices are there, each a
// format of the figures it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "inc/ResMapTempete.h"
#include "inc/tables/ItemEquipRecords.h"
#include "inc/tables/TextConstantRecords.h"
#include "support/TestPaths.h"

namespace {

std::string table(const char* name) { return std::string(gameTestBinaryDir()) + "/sample_data/excelData/" + name + ".bin"; }

// How many "%d" the text holds, and nothing else of a format.
int intFields(const std::string& text) {
    int n = 0;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
        if (at + 1 >= text.size() || text[at + 1] != 'd') return -1;
        ++n;
    }
    return n;
}

TEST(SampleItems, RewardGoldIsGoldAndTheStrengtheningStoneAnItemOfItsOwn) {
    ResMapTempete<tagItemAttrSet> items;
    ASSERT_EQ(items.loadData(table("ItemAttrSet").c_str()), 0);
    const tagItemAttrSet* gold = items.getDataById(83300);
    ASSERT_NE(gold, nullptr);
    EXPECT_STREQ(gold->name, "金币");
    EXPECT_STREQ(gold->icon, "83300.png");
    ResMapTempete<tagEquipStrengthenSet> rules;
    ASSERT_EQ(rules.loadData(table("EquipStrengthenSet").c_str()), 0);
    ASSERT_GT(rules.getCount(), 0);
    for (int i = 0; i < rules.getCount(); ++i) {
        const int stoneId = rules.getData()[i].stoneItem;
        EXPECT_NE(stoneId, 83300) << "rule " << rules.getData()[i].id;
        const tagItemAttrSet* stone = items.getDataById(stoneId);
        ASSERT_NE(stone, nullptr) << "rule " << rules.getData()[i].id;
        EXPECT_STREQ(stone->name, "强化石");
        EXPECT_STRNE(stone->icon, gold->icon);
    }
}

TEST(SampleTexts, TheStaminaNoticesOfTheFriendListAreFormatsOfTheirFigures) {
    ResMapTempete<tagChinese> texts;
    ASSERT_EQ(texts.loadData(table("Chinese").c_str()), 0);
    // Text: the figures it is given (neither card: the stamina and the times; one card alike;
    // both: the stamina).
    const std::pair<int, int> notices[] = {{647, 2}, {648, 2}, {649, 2}, {650, 1}};
    for (const auto& [id, figures] : notices) {
        const tagChinese* row = texts.getDataById(id);
        ASSERT_NE(row, nullptr) << "text " << id;
        EXPECT_EQ(intFields(row->text), figures) << "text " << id << ": " << row->text;
        EXPECT_NE(std::string(row->text).find("体力"), std::string::npos) << "text " << id << " names the stamina";
    }
}

}  // namespace
