// The kit's name of the fighting-capacity rule, over formula rows of the tests' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "modules/common/CalculateFightNum.h"
#include "support/TableRows.h"

namespace {

// The row holds thirteen weights, value2 to value14.
constexpr size_t kRowWeights = 13;

// Row 1 with count n and weights c[0], c[1], ... (floats from offset 8).
tagFormulaConstantSet weights(int n, const std::vector<float>& c) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(1);
    r.value1 = n;
    if (c.size() > kRowWeights) ADD_FAILURE() << c.size() << " weights do not fit the row";
    for (size_t i = 0; i < std::min(c.size(), kRowWeights); ++i)
        std::memcpy(reinterpret_cast<char*>(&r) + 8 + 4 * i, &c[i], 4);
    return r;
}

int capacity(const std::vector<std::pair<int, float>>& values) {
    float attrs[66] = {};
    for (const auto& [type, v] : values) attrs[type] = v;
    return fightNS::g_calculate_fighting_capacity(attrs);
}

auto& formula() { return fightNS::GameConfigData::getInstance()->m_FormulaConstant; }

TEST(FightingCapacity, ACountOfZeroGivesZero) {
    TableRows<tagFormulaConstantSet> rows(formula(), {weights(0, {5, 5, 5})});
    EXPECT_EQ(capacity({{1, 100}, {2, 100}}), 0);
}

TEST(FightingCapacity, TheSumIsTruncated) {
    TableRows<tagFormulaConstantSet> rows(formula(), {weights(1, {1.5f})});
    EXPECT_EQ(capacity({{1, 7}}), 10);  // 10.5
}

TEST(FightingCapacity, ANegativeSumGivesZero) {
    TableRows<tagFormulaConstantSet> rows(formula(), {weights(1, {-2.0f})});
    EXPECT_EQ(capacity({{1, 7}}), 0);  // -14
}

TEST(FightingCapacity, TypesFourAndFiveWeighNothing) {
    TableRows<tagFormulaConstantSet> rows(formula(), {weights(13, std::vector<float>(13, 1.0f))});
    EXPECT_EQ(capacity({{4, 50}, {5, 70}}), 0);
}

// Inputs 3 and 4 are types 7 and 6; inputs 6 and 7 are types 10 and 9.
TEST(FightingCapacity, TheInputOrderMapsTypesOntoWeights) {
    std::vector<float> c(13, 0.0f);
    c[3] = 2;
    c[4] = 3;
    c[6] = 5;
    c[7] = 7;
    TableRows<tagFormulaConstantSet> rows(formula(), {weights(13, c)});
    EXPECT_EQ(capacity({{7, 1}}), 2);
    EXPECT_EQ(capacity({{6, 1}}), 3);
    EXPECT_EQ(capacity({{10, 1}}), 5);
    EXPECT_EQ(capacity({{9, 1}}), 7);
    EXPECT_EQ(capacity({{7, 1}, {6, 1}, {10, 1}, {9, 1}}), 17);
}

// Weights the row cannot hold (more than twenty, or fewer than none) or no weights row at all:
// the capacity is none, said with a line naming the row, and the client goes on.
TEST(FightingCapacity, WeightsTheRowCannotHoldGiveZeroWithALine) {
    struct Case { const char* name; std::vector<tagFormulaConstantSet> rows; };
    const Case cases[] = {{"twentyOne", {weights(21, {1})}},
                          {"negative", {weights(-1, {1})}},
                          {"noRow", {tableRow<tagFormulaConstantSet>(2)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableRows<tagFormulaConstantSet> rows(formula(), c.rows);
        ::testing::internal::CaptureStderr();
        const int got = capacity({{1, 1}});
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, 0);
        EXPECT_NE(log.find("FormulaConstant row 1"), std::string::npos) << log;
    }
    // A count of twenty is still read: the weights past the row's thirteen weigh nothing.
    TableRows<tagFormulaConstantSet> rows(formula(), {weights(20, std::vector<float>(kRowWeights, 1.0f))});
    EXPECT_EQ(capacity({{1, 1}, {25, 1}, {23, 1}}), 3);
}

}  // namespace
