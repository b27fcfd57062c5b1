// The arena rules (town 59): the bands' rows and captions, the player's own band for the stored
// place, the items of a band's reward, and the close button's touches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/arena/ArenaRuleMVC.h"
#include "support/HolderRows.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::ArenaRuleMediator;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// The upper place also serves as the row's id, so the bands of one table need different upper
// ends, and it must not be zero because diamonds divide by it. The numbers follow from it by
// integer arithmetic: 2 gives 500 diamonds, 14 points and 7 coins, while 100 gives 10, 700 and
// 301.
tagCompetitiveRewardDaySet band(int from, int to, int reward = 0) {
    tagCompetitiveRewardDaySet b = tableRow<tagCompetitiveRewardDaySet>(to);
    b.rankFrom = from;
    b.diamonds = 1000 / to;
    b.points = 7 * to;
    b.coins = 3 * to + 1;
    b.rewardId = reward;
    return b;
}

// 1, 2, 3, 4-50, 51-100, then ranges of a hundred up to `last`.
std::vector<tagCompetitiveRewardDaySet> bands(int count, int reward = 0) {
    std::vector<tagCompetitiveRewardDaySet> out = {band(1, 1), band(2, 2), band(3, 3), band(4, 50), band(51, 100, reward)};
    // Fifteen bands add ten ranges here, 101-200 up to 1001-1100. For a count of five or less the
    // loop adds nothing.
    for (int to = 200; static_cast<int>(out.size()) < count; to += 100) out.push_back(band(to - 99, to));
    // Only trims: a count of 4 drops the 51-100 band and its reward. The fill value is there to
    // satisfy resize and is not used, as the list already holds at least `count` rows.
    out.resize(static_cast<size_t>(count), band(1, 1));
    return out;
}

// Holds the three tables the screen needs for one test. Tests change the bands through setBands()
// and the place through open(), then read the live nodes with text() and shown().
class ArenaRules : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the check keeps the
        // rest from running on a half-built fixture.
        if (HasFatalFailure()) return;
        fightNS::GameServerData::getInstance()->inTown = true;
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese, std::vector<tagChinese>{towntest::text(273, "from %d to %d")});
        tagCommonRewardSet reward = tableRow<tagCommonRewardSet>(77);
        // Three items, 70010 to 70012, with amounts 2, 3 and 4: one more than the screen has
        // places for.
        reward.count = reward.showCount = 3;
        for (int i = 0; i < 3; ++i) {
            reward.entries[i].itemId = 70010 + i;
            reward.entries[i].amount = i + 2;
        }
        rewards_ = std::make_unique<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>>(
            fightNS::GameConfigData::getInstance()->m_CommonRewardSet, std::vector<tagCommonRewardSet>{reward});
        // Five bands, of which only 51-100 carries reward 77. Row 5 therefore has icons and row 4
        // has none.
        setBands(bands(5, 77));
    }
    void TearDown() override {
        // The screens go first, while the table rows they were filled from are still in place; the
        // rows are taken away afterwards.
        town()->releaseAll();
        frame(0);
        me()->setRankNum(0);
        bands_.reset();
        rewards_.reset();
        texts_.reset();
        ScreenTest::TearDown();
    }
    void setBands(std::vector<tagCompetitiveRewardDaySet> rows) {
        // Without this reset the new holder would be built while the old one still lives, and the
        // old one's destructor would run last, after the new rows went in.
        bands_.reset();
        bands_ = std::make_unique<HolderRows<ResMapTempete<tagCompetitiveRewardDaySet>, tagCompetitiveRewardDaySet>>(
            fightNS::GameConfigData::getInstance()->m_CompetitiveRewardDaySet, rows);
    }
    // As the arena's rules button does: fetched, registered when new, shown.
    ArenaRuleMediator* open(int place) {
        // The place has to be stored before the screen is shown, because showing is what picks the
        // player's own band.
        me()->setRankNum(place);
        auto* s = dynamic_cast<ArenaRuleMediator*>(town()->getMediator(59, true));
        // An ASSERT can't be used in a function that returns a value, hence the EXPECT followed by
        // a return of null; callers assert on the result.
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        // A second open() in the same test finds the screen already on its target and only shows
        // it again.
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        s->setVisible(true);
        frames(20);
        return s;
    }
    // Asks without creating, so the result is null until open() has run. text() and shown() use it
    // unchecked and need an open screen.
    static ArenaRuleMediator* screen() { return dynamic_cast<ArenaRuleMediator*>(town()->getMediator(59, false)); }
    static std::string text(const std::string& name) { return textOf(screen()->node(name)); }
    // A missing node counts as hidden, so a false result alone doesn't prove that the node exists.
    static bool shown(const std::string& name) { return screen()->node(name) != nullptr && screen()->node(name)->isVisible(); }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>> rewards_;
    std::unique_ptr<HolderRows<ResMapTempete<tagCompetitiveRewardDaySet>, tagCompetitiveRewardDaySet>> bands_;
};

TEST_F(ArenaRules, TheOwnBandFollowsTheStoredPlace) {
    const struct {
        int place;
        bool ranked;
        const char* band;
        const char* diamonds;
        const char* points;
        const char* coins;
    } cases[] = {{0, false, "", "0", "0", "0"},
                 {2, true, "(2),", "500", "14", "7"},
                 {57, true, "(51--100),", "10", "700", "301"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        ASSERT_NE(open(c.place), nullptr);
        EXPECT_EQ(shown("not"), !c.ranked);
        EXPECT_EQ(shown("ranking"), c.ranked);
        EXPECT_EQ(shown("label3"), c.ranked);
        if (c.ranked) {
            EXPECT_EQ(text("ranking"), std::to_string(c.place));
            EXPECT_EQ(text("label3"), c.band);
        }
        EXPECT_EQ(text("dia_num1"), c.diamonds);
        EXPECT_EQ(text("comp_num1"), c.points);
        EXPECT_EQ(text("coin_num1"), c.coins);
    }
}

TEST_F(ArenaRules, RangedBandsGetTheirCaptionAndTheTopThreeKeepTheirs) {
    ASSERT_NE(open(0), nullptr);
    const std::string laidOut = text("rank2");
    EXPECT_NE(laidOut, "");
    EXPECT_EQ(text("rank4"), "from 4 to 50");
    EXPECT_EQ(text("rank5"), "from 51 to 100");
    EXPECT_EQ(text("dia_num5_1"), "10");
    EXPECT_EQ(text("comp_num5_1"), "700");
    EXPECT_EQ(text("coin_num5_1"), "301");
    EXPECT_EQ(text("rank2"), laidOut);  // a single place: no caption of the table
    if (render()) savePicture("arena_rules");
}

// The first showing fills up to node13, so node5 being hidden afterwards proves that a shorter
// table also hides rows shown earlier.
TEST_F(ArenaRules, FifteenBandsShowThirteenRowsAndFewerHideTheRest) {
    setBands(bands(15));
    ASSERT_NE(open(0), nullptr);
    for (int r = 1; r <= 13; ++r) EXPECT_TRUE(shown("node" + std::to_string(r))) << r;
    setBands(bands(4));
    ASSERT_NE(open(0), nullptr);  // every showing rebuilds
    EXPECT_TRUE(shown("node4"));
    EXPECT_FALSE(shown("node5"));
}

TEST_F(ArenaRules, AThreeItemRewardShowsTheFirstTwo) {
    ASSERT_NE(open(0), nullptr);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        // The suffix is row, then item: "5_1" is the first item of the fifth band. Its amount is
        // entry 0's 2, shown as "x2", and "5_2" shows "x3".
        const std::string at = "5_" + std::to_string(k);
        EXPECT_TRUE(shown("icon" + at));
        EXPECT_TRUE(shown("icon_frame" + at));
        EXPECT_TRUE(shown("Diicon_frame" + at));
        EXPECT_EQ(text("eq_num" + at), "x" + std::to_string(k + 1));
        EXPECT_EQ(screen()->node("icon" + at)->getLocalZOrder(), 100);
    }
    EXPECT_FALSE(shown("icon4_1"));  // a band without a reward
}

// 9999 lies above the last band's 100, so no band matches. Both labels stay as they were, and the
// ranking still reads 57 although 9999 is stored.
TEST_F(ArenaRules, APlaceBeyondEveryBandKeepsTheOwnBandShownBefore) {
    ASSERT_NE(open(57), nullptr);
    ASSERT_NE(open(9999), nullptr);
    EXPECT_EQ(text("label3"), "(51--100),");
    EXPECT_EQ(text("ranking"), "57");
}

TEST_F(ArenaRules, OnlyATouchBegunAndEndedOnCloseCloses) {
    ArenaRuleMediator* s = open(0);
    ASSERT_NE(s, nullptr);
    cocos2d::Node* close = s->node("close");
    // World point of the node's origin. The touch box is measured from there: 65 to the side and
    // 35 down still hits, 66 to the side misses.
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    began(at.x, at.y);
    ended(at.x + 66, at.y);
    frames(30);
    EXPECT_TRUE(s->isVisiable());
    // The reverse of the first try: begun 200 to the left and ended right on the button. Both ends
    // of a touch must lie in the box.
    began(at.x - 200, at.y);
    ended(at.x, at.y);
    frames(30);
    EXPECT_TRUE(s->isVisiable());
    tap(at.x + 65, at.y - 35);
    frames(30);
    EXPECT_FALSE(s->isVisiable());
}

}  // namespace
