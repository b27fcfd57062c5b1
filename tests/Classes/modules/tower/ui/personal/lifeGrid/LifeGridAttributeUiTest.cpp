// The life grid's attribute tip (town 163): whole values, ratios over the formula's divisors,
// nothing worn, no divisor row, and its release by a touch ending outside its background.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "engine/Label.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridAttributeUiMediator.h"
#include "support/HolderRows.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::LifeGridAttributeUiMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Row 7's divisors: 1000 for attribute 10 (byte 16), 500 for 24 (byte 32), 2000 for 25 (byte 36).
tagFormulaConstantSet divisors() {
    // The divisors are written by byte offset, not by field name, so 16, 32 and 36 have to follow
    // tagFormulaConstantSet whenever its layout changes.
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(7);
    const float d10 = 1000, d24 = 500, d25 = 2000;
    std::memcpy(reinterpret_cast<char*>(&r) + 16, &d10, 4);
    std::memcpy(reinterpret_cast<char*>(&r) + 32, &d24, 4);
    std::memcpy(reinterpret_cast<char*>(&r) + 36, &d25, 4);
    return r;
}

class LifeGridAttributeUiTest : public ScreenTest {
protected:
    // The town's screens go before the divisor rows, so a tip still open at the end of a test is
    // released while the table is still in place.
    void TearDown() override {
        town()->releaseAll();
        formula_.reset();
        ScreenTest::TearDown();
    }
    void withDivisors(bool present) {
        // The earlier rows go back first: replaced in one step, the old scope's end would put
        // the table's rows from before the test over the new ones.
        formula_.reset();
        formula_ = std::make_unique<Rows>(fightNS::GameConfigData::getInstance()->m_FormulaConstant,
                                          present ? std::vector<tagFormulaConstantSet>{divisors()}
                                                  : std::vector<tagFormulaConstantSet>{});
    }
    // Fetches the tip, creating it when there is none (the second argument), binds it to the scene
    // and hands it the totals by attribute. Call withDivisors first, since the texts are read
    // straight after this. A null result has already been recorded as a failure.
    LifeGridAttributeUiMediator* open(std::map<int, double> totals) {
        auto* tip = dynamic_cast<LifeGridAttributeUiMediator*>(town()->getMediator(163, true));
        EXPECT_NE(tip, nullptr);
        if (tip == nullptr) return nullptr;
        tip->registerTarget(scene_);
        tip->setDate(totals);
        return tip;
    }
    static std::string text(LifeGridAttributeUiMediator* tip, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(tip->node(name));
        return l ? l->getString() : "<none>";
    }
    using Rows = HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>;
    std::unique_ptr<Rows> formula_;
};

// 12.9 must read 12, not 13. The ratios are 150 / 1000 = 15.0%, 1 / 500 = 0.2% and 50 / 2000 =
// 2.5%. The whole values differ from one another, so two swapped labels would show.
TEST_F(LifeGridAttributeUiTest, WholeValuesAreCutAndRatiosShownOverTheirDivisors) {
    withDivisors(true);
    LifeGridAttributeUiMediator* tip = open({{1, 12.9}, {2, 7}, {3, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 8},
                                             {10, 150}, {24, 1}, {25, 50}});
    ASSERT_NE(tip, nullptr);
    const std::map<std::string, std::string> expected = {
        {"SM", "12"}, {"GJ", "7"}, {"FY", "3"}, {"MZ", "4"}, {"SB", "5"}, {"BJ", "6"}, {"RX", "8"},
        {"BJBL", "15.0%"}, {"JS", "0.2%"}, {"ZSBFB", "2.5%"}};
    for (const auto& [label, value] : expected) EXPECT_EQ(text(tip, label.c_str()), value) << label;
    if (render()) savePicture("life_grid_attributes");
}

TEST_F(LifeGridAttributeUiTest, NothingWornReadsZeroAndNoDivisorRowReadsWholeValues) {
    withDivisors(true);
    LifeGridAttributeUiMediator* tip = open({});
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(text(tip, "SM"), "0");
    EXPECT_EQ(text(tip, "BJBL"), "0.0%");
    EXPECT_EQ(text(tip, "ZSBFB"), "0.0%");
    EXPECT_EQ(text(tip, "JS"), "0.0%");
    // Released first, so that the next open builds a new tip against the emptied table. With no
    // divisor, 150 is shown as it is, without a percent sign.
    town()->releaseMediator(163);
    withDivisors(false);
    tip = open({{10, 150}});
    EXPECT_EQ(text(tip, "BJBL"), "150");
}

TEST_F(LifeGridAttributeUiTest, ATouchEndingOnTheBackgroundsEdgeKeepsItOutsideReleasesIt) {
    withDivisors(true);
    LifeGridAttributeUiMediator* tip = open({});
    ASSERT_NE(tip, nullptr);
    // The layout's 240 x 280 background centred at (480, 320).
    const cocos2d::Rect box(360, 180, 240, 280);
    // The box spans x 360 to 600 and y 180 to 460. A tap at x = 600 still counts as inside; 602 is
    // outside, and the pointer tip must not be used after that release.
    tap(box.getMaxX(), 320);
    EXPECT_NE(town()->getMediator(163, false), nullptr);
    EXPECT_TRUE(tip->isInRect(cocos2d::Vec2(box.getMinX(), box.getMinY())));
    tap(box.getMaxX() + 2, 320);
    EXPECT_EQ(town()->getMediator(163, false), nullptr);
}

}  // namespace
