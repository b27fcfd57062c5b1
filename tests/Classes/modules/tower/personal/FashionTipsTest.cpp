// The fashions' attribute tip (town 192): each known type in its own label, the percentages by
// formula row 7's divisors (a whole number without them), other types left alone, and the close
// button's press and release.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/fashionDress/FashionTipsMVC.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::FashionTipsMediator;
using Attrs = FashionTipsMediator::AttrList;

// Feeds attribute lists to the tip and compares its ten labels as one string, then tries the close
// button with separate presses and releases. The formula table is replaced before the tip is
// opened, because the percentages depend on row 7. Each test goes through town() to create the
// tip, to ask whether it is still there and to release it at the end.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Row 7 with A = 1000 (bytes 16), B = 200 (bytes 32) and C = 1000 (bytes 36).
tagFormulaConstantSet divisors() {
    // The divisors are written by byte offset, not by field name, so the row must keep its layout
    // and be at least 40 bytes long. A change to the struct's fields moves them without a compile
    // error.
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(7);
    const float a = 1000.0f, b = 200.0f, c = 1000.0f;
    std::memcpy(reinterpret_cast<char*>(&r) + 16, &a, sizeof a);
    std::memcpy(reinterpret_cast<char*>(&r) + 32, &b, sizeof b);
    std::memcpy(reinterpret_cast<char*>(&r) + 36, &c, sizeof c);
    return r;
}

class FashionTips : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        parent_ = cocos2d::Node::create();
        scene_->addChild(parent_);
    }
    void TearDown() override {
        // The tip is released while the replaced formula table still stands; only then is the
        // table given back.
        town()->releaseAll();
        formula_.reset();
        ScreenTest::TearDown();
    }
    // With false the table is left empty, so the lookup of row 7 finds nothing. The tests here
    // call this once, before opening the tip.
    void withDivisors(bool on) {
        formula_ = std::make_unique<TableRows<tagFormulaConstantSet>>(
            fightNS::GameConfigData::getInstance()->m_FormulaConstant,
            on ? std::vector<tagFormulaConstantSet>{divisors()} : std::vector<tagFormulaConstantSet>{});
    }
    FashionTipsMediator* open(const Attrs& attrs) {
        auto* tip = dynamic_cast<FashionTipsMediator*>(town()->getMediator(FashionTipsMediator::kTownScreen, true));
        EXPECT_NE(tip, nullptr);
        if (tip == nullptr) return nullptr;
        tip->registerTarget(parent_);
        tip->setAttrs(&attrs);
        tip_ = tip;
        return tip;
    }
    std::string label(const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(tip_->getView()->getRegisterNodeByName(name));
        return l ? l->getString() : "<none>";
    }
    // Each label is followed by a space, the last one too, so the expected strings end in a space.
    std::string all() {
        std::string out;
        for (const char* n : {"SM", "GJ", "FY", "MZ", "SB", "BJ", "RX", "BJBL", "JS", "ZSBFB"}) out += label(n) + " ";
        return out;
    }
    // Passing false looks the tip up without creating it; true would open it again and hide that
    // it had closed.
    bool open() const { return town()->getMediator(FashionTipsMediator::kTownScreen, false) != nullptr; }

    cocos2d::Node* parent_ = nullptr;
    FashionTipsMediator* tip_ = nullptr;
    std::unique_ptr<TableRows<tagFormulaConstantSet>> formula_;
};

struct TipCase {
    const char* name;
    bool divisors;
    Attrs attrs;
    const char* labels;  // SM GJ FY MZ SB BJ RX BJBL JS ZSBFB; the layout says "0"
};

class FashionTipLabels : public FashionTips, public ::testing::WithParamInterface<TipCase> {};

TEST_P(FashionTipLabels, EachKnownTypeGoesToItsLabel) {
    const TipCase& c = GetParam();
    withDivisors(c.divisors);
    ASSERT_NE(open(c.attrs), nullptr);
    EXPECT_EQ(all(), c.labels);
}

// The base of 200 belongs to type 10 being listed, not to its value: {10, 0} gives 200.0%, while a
// list without type 10 leaves "0". A type listed twice is overwritten, not summed, so 5 then 6
// gives 6. The names become parts of test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lists, FashionTipLabels,
    ::testing::Values(
        TipCase{"Empty", true, {}, "0 0 0 0 0 0 0 0 0 0 "},
        TipCase{"Whole", true, {{1, 50}, {2, 7}, {3, 8}, {6, 9}, {7, 10}, {8, 11}, {9, 12}},
                "50 7 8 9 10 11 12 0 0 0 "},
        // 250 / 1000 x 100 + 200; 30 x 100 / 200; 7 x 100 / 1000.
        TipCase{"Percentages", true, {{10, 250}, {24, 30}, {25, 7}}, "0 0 0 0 0 0 0 225.0% 15.0% 0.7% "},
        TipCase{"CriticalOfZero", true, {{10, 0}}, "0 0 0 0 0 0 0 200.0% 0 0 "},
        TipCase{"OthersLeftAlone", true, {{4, 5}, {5, 6}, {11, 7}, {23, 8}, {66, 9}}, "0 0 0 0 0 0 0 0 0 0 "},
        TipCase{"WithoutDivisors", false, {{10, 250}, {24, 30}}, "0 0 0 0 0 0 0 250 30 0 "},
        TipCase{"ListOrderTheLastWins", true, {{1, 5}, {1, 6}}, "6 0 0 0 0 0 0 0 0 0 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FashionTips, APressAndReleaseOnCloseClosesIt) {
    withDivisors(true);
    ASSERT_NE(open(Attrs{}), nullptr);
    cocos2d::Node* close = tip_->closeButton();
    ASSERT_NE(close, nullptr);
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    // Pressed, then released far away: it stays, the button back to its size.
    began(at.x, at.y);
    // The press alone enlarges the button; the release decides whether the tip closes.
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    ended(at.x - 300, at.y - 200);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    EXPECT_TRUE(open());
    // Released on it without a press there: nothing.
    began(at.x - 300, at.y - 200);
    ended(at.x, at.y);
    EXPECT_TRUE(open());
    began(at.x + 100, at.y - 40);  // within the reach of 130 and 45
    // The press was 100 and 40 off the centre, so this proves that the reach is wider than the
    // centre point.
    ended(at.x, at.y);
    EXPECT_FALSE(open());
}

}  // namespace
