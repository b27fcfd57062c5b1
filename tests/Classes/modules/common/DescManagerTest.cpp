// Position and item-type texts of the item tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/common/DescManager.h"
#include "support/TableRows.h"

namespace {

// Row n reads "t<n>".
std::vector<tagChinese> rows(std::initializer_list<int> ids) {
    std::vector<tagChinese> out;
    for (int id : ids) {
        tagChinese r = tableRow<tagChinese>(id);
        const std::string text = "t" + std::to_string(id);
        // string::copy adds no terminator; the text ends properly only because the row's remaining
        // bytes are zero.
        text.copy(r.text, sizeof(r.text) - 1);
        out.push_back(r);
    }
    return out;
}

// Equipment position n reads row 69 + n for 0 to 7, and jewellery position n reads row 572 + n for
// 0 to 5. A position outside its range gives an empty text, not a neighbouring row.
TEST(DescManager, PositionAndItemTypeTexts) {
    TableRows<tagChinese> texts(fightNS::GameConfigData::getInstance()->m_Chinese,
                                rows({69, 72, 76, 572, 577, 101, 102, 103, 104, 105, 106, 107, 108, 581}));
    fightNS::DescManager* d = fightNS::DescManager::getInstance();
    EXPECT_EQ(d->getDescByEquipPos(0), "t69");
    EXPECT_EQ(d->getDescByEquipPos(3), "t72");
    EXPECT_EQ(d->getDescByEquipPos(7), "t76");
    EXPECT_EQ(d->getDescByEquipPos(8), "");
    EXPECT_EQ(d->getDescByEquipPos(-1), "");
    EXPECT_EQ(d->getDescByJewerlyPos(0), "t572");
    EXPECT_EQ(d->getDescByJewerlyPos(5), "t577");
    EXPECT_EQ(d->getDescByJewerlyPos(6), "");
    // Item types follow no formula, so they are listed one by one. Row 103 also serves types such
    // as -1 and 32, and type 23 shares row 76 with equipment position 7.
    const struct {
        int type;
        const char* text;
    } types[] = {{0, "t101"},  {1, "t102"},  {2, "t103"},  {3, "t104"},  {4, "t105"}, {5, "t103"},
                 {7, "t106"},  {8, "t107"},  {11, "t108"}, {21, "t581"}, {23, "t76"}, {30, "t103"},
                 {31, "t101"}, {32, "t103"}, {-1, "t103"}};
    // The type is added to the message because a failed EXPECT lets the loop go on.
    for (const auto& c : types) EXPECT_EQ(d->getDescByItemPos(c.type), c.text) << c.type;
}

// Both arguments are valid here, but their rows, 70 and 108, are not in the table.
TEST(DescManager, AMissingRowGivesAnEmptyText) {
    TableRows<tagChinese> texts(fightNS::GameConfigData::getInstance()->m_Chinese, rows({69}));
    EXPECT_EQ(fightNS::DescManager::getInstance()->getDescByEquipPos(1), "");
    EXPECT_EQ(fightNS::DescManager::getInstance()->getDescByItemPos(11), "");
}

}  // namespace
