/*
 * Feeds lists of lit point ids to a DragonDesignUIModle and checks the totals, map progress and
 * bonus look it derives from them. The fixture replaces three config tables with small rows before
 * the model is created, since the model takes its maps and main point counts from those rows. The
 * parameterised cases call rebuild() directly and compare both the returned Progress and the
 * fields left on the model. The last test instead goes through message 178, so it also covers the
 * result code and the notice.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DragonListAnswer.pb.h"
#include "../../common/PopupServerFixture.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIModle.h"

using fightNS::DragonDesignUIModle;

namespace {

// Map 1000: main points 1 (type 1 +100, type 2 +10) and 2 (type 21: +5% of type 1),
// side point 3 (type 3 +7). Map 1001: main points 11 (type 1 +50) and 13, side point 12 (type 6
// +4). Map 1002: main point 21 (type 7 +3) and 22 (type 2 +2,000,000 then type 22 +50%).
// Bonuses: map 1000 types 8, 9, 10 (+1, +2, +3: the third pair too), 1001 type 1 +1000, 1002
// type 2 +5.
class DragonProgress : public PopupServer {
protected:
    // The rows must be in place before inited(), which is where the map ids and main point counts
    // come from. The early return is needed because a fatal failure in the base SetUp only leaves
    // that function, not this one.
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        auto point = [](int id, int map, int kind, std::vector<tagAttrEntry> pairs) {
            tagDragonSet p = tableRow<tagDragonSet>(id);
            p.mapId = map;
            p.kind = kind;
            p.attrCount = static_cast<int>(pairs.size());
            // attrCount keeps the full number of pairs, while at most four are copied into the
            // row.
            for (size_t i = 0; i < pairs.size() && i < 4; ++i) p.attrs[i] = pairs[i];
            return p;
        };
        auto& t = *fightNS::GameConfigData::getInstance();
        // Point 21 has a {0, 0} pair before {1, 999}, and the "everything" case expects no trace
        // of the 999, so a zero pair ends the reading. Types 4 and 44 on point 22 must leave no
        // entry in the totals either.
        setRows(t.m_DragonSet, {point(1, 1000, 1, {{1, 100}, {2, 10}}), point(2, 1000, 1, {{21, 500}}),
                                point(3, 1000, 2, {{3, 7}}), point(11, 1001, 1, {{1, 50}}), point(12, 1001, 2, {{6, 4}}),
                                point(13, 1001, 1, {}), point(21, 1002, 1, {{7, 3}, {0, 0}, {1, 999}}),
                                point(22, 1002, 1, {{2, 2000000}, {22, 5000}, {4, 9}, {44, 9}})});
        auto map = [](int id, std::vector<tagAttrEntry> pairs) {
            tagDragonDesignMapSet m = tableRow<tagDragonDesignMapSet>(id);
            m.attrCount = static_cast<int>(pairs.size());
            for (size_t i = 0; i < pairs.size() && i < 3; ++i) m.attrs[i] = pairs[i];
            return m;
        };
        setRows(t.m_DragonDesignMapSet, {map(1000, {{8, 1}, {9, 2}, {10, 3}}), map(1001, {{1, 1000}}), map(1002, {{2, 5}})});
        setRows(t.m_Chinese, {textRow(361, "not enough dragon soul")});
        model_ = std::make_unique<DragonDesignUIModle>();
        model_->inited();
    }
    void TearDown() override {
        // The model goes first, while the base fixture it was built on still stands.
        model_.reset();
        PopupServer::TearDown();
    }
    std::unique_ptr<DragonDesignUIModle> model_;
};

TEST_F(DragonProgress, ItReadsTheMapsAndTheirMainPoints) {
    ASSERT_EQ(model_->m_mapCount, 3);
    EXPECT_EQ(model_->m_mapIds[0], 1000);
    EXPECT_EQ(model_->m_mapIds[2], 1002);
    EXPECT_EQ(model_->m_mainPointCounts[0], 2);
    EXPECT_EQ(model_->m_mainPointCounts[1], 2);
    EXPECT_EQ(model_->m_mainPointCounts[2], 2);
}

using Totals = std::map<int32_t, int32_t>;
using Look = DragonDesignUIModle::BonusLook;

// One list with the three flags passed to rebuild() and what must come out. target is a map id
// such as 1001, whereas completed is a number of maps.
struct ListCase {
    const char* name;
    std::vector<uint32_t> lit;
    bool follow, side, animation;
    int target, completed;
    bool allComplete, animate;
    Look look;
    Totals totals;  // the keys that are not 0
    size_t litCount;
};

class DragonLists : public DragonProgress, public ::testing::WithParamInterface<ListCase> {};

// The returned Progress says where the display should go; the totals, the lit set and the
// completion state stay on the model.
TEST_P(DragonLists, RebuildTotalsAndProgressFromTheList) {
    const ListCase& c = GetParam();
    const DragonDesignUIModle::Progress p = model_->rebuild(c.lit, c.follow, c.side, c.animation);
    EXPECT_EQ(p.targetMap, c.target);
    EXPECT_EQ(model_->m_completedMaps, c.completed);
    EXPECT_EQ(model_->m_allComplete, c.allComplete);
    EXPECT_EQ(p.animate, c.animate);
    EXPECT_EQ(p.look, c.look);
    Totals expected;
    // These eight types have an entry even at zero. Comparing whole maps means that an extra key
    // fails the case just as a wrong value does.
    for (int type : {1, 2, 3, 6, 8, 10, 9, 7}) expected[type] = 0;
    for (const auto& [type, value] : c.totals) expected[type] = value;
    EXPECT_EQ(model_->m_attrTotals, expected);
    EXPECT_EQ(model_->m_litPoints.size(), c.litCount);
}

// For type 2 in "everything": 10 + 2,000,000 = 2,000,010, the 50% rise adds 1,000,005, and map
// 1002's bonus of 5 comes last, giving 3,000,020. Bonuses count only where maps are counted as
// completed, so the two cases with completed 0 despite {1, 2} being lit show bare point totals.
INSTANTIATE_TEST_SUITE_P(Answers, DragonLists, ::testing::Values(
    ListCase{"empty", {}, true, false, false, 1000, 0, false, false, Look::Unchanged, {}, 0},
    ListCase{"halfOfTheFirstMap", {1}, true, false, false, 1000, 0, false, false, Look::Disabled, {{1, 100}, {2, 10}}, 1},
    // The rise applies to the total reached so far: 100 + 5%.
    ListCase{"firstMapDone", {1, 2}, true, false, true, 1001, 1, false, true, Look::Disabled,
             {{1, 105}, {2, 10}, {8, 1}, {9, 2}, {10, 3}}, 2},
    ListCase{"riseBeforeItsBase", {2, 1}, true, false, false, 1001, 1, false, false, Look::Disabled,
             {{1, 100}, {2, 10}, {8, 1}, {9, 2}, {10, 3}}, 2},
    ListCase{"sidePointFirstOnTheNextMap", {1, 2, 3, 12}, true, false, false, 1001, 1, false, false, Look::Disabled,
             {{1, 105}, {2, 10}, {3, 7}, {6, 4}, {8, 1}, {9, 2}, {10, 3}}, 4},
    ListCase{"sidePointThenBothMains", {1, 2, 12, 11, 13}, true, false, false, 1002, 2, false, false, Look::Disabled,
             {{1, 1155}, {2, 10}, {6, 4}, {8, 1}, {9, 2}, {10, 3}}, 5},
    // The last map done: every bonus counts and the last map stays; 2,000,000 + 50% in 64 bits.
    ListCase{"everything", {1, 2, 11, 13, 21, 22}, true, false, true, 1002, 3, true, true, Look::Enabled,
             {{1, 1155}, {2, 3000020}, {7, 3}, {8, 1}, {9, 2}, {10, 3}}, 6},
    ListCase{"notFollowingKeepsTheShownMap", {1, 2}, false, false, true, 1000, 0, false, false, Look::Unchanged,
             {{1, 105}, {2, 10}}, 2},
    ListCase{"aSelectedSidePointShowsTheHighestMap", {1, 2, 12}, true, true, true, 1001, 0, false, false,
             Look::Unchanged, {{1, 105}, {2, 10}, {6, 4}}, 3},
    ListCase{"repeatedAndUnknownIdsAreSkipped", {1, 1, 999, 2}, true, false, false, 1001, 1, false, false,
             Look::Disabled, {{1, 105}, {2, 10}, {8, 1}, {9, 2}, {10, 3}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The second list is shorter than the first, so anything carried over would show: type 1 must fall
// from 1155 to 100, and map 1000's type 8 bonus must vanish because point 2 is no longer lit.
TEST_F(DragonProgress, EachListStartsTheTotalsAfresh) {
    model_->rebuild({1, 2, 11, 13, 21, 22}, true, false, false);
    model_->rebuild({1}, true, false, false);
    EXPECT_EQ(model_->m_attrTotals[1], 100);
    EXPECT_EQ(model_->m_attrTotals[2], 10);
    EXPECT_EQ(model_->m_attrTotals[8], 0);
    EXPECT_FALSE(model_->m_allComplete);
    EXPECT_EQ(model_->m_litPoints, (std::set<int32_t>{1}));
}

TEST_F(DragonProgress, AnswersMoveTheShownMapAndARefusalChangesNothing) {
    DragonListAnswer ok;
    ok.set_result(0);
    for (uint32_t id : {1u, 2u}) ok.add_dragon(id);
    ServerTool::getInstance()->sendMsg(178, &ok);
    // m_currentMap is an index into m_mapIds, so 1 stands for map 1001.
    EXPECT_EQ(model_->m_currentMap, 1);
    EXPECT_EQ(model_->m_litPoints.size(), 2u);
    // Both refusals carry point 11, which would raise type 1 by 50 if the list were read. 7 runs
    // first, so its empty notice is checked before 35 has raised one.
    for (uint32_t result : {7u, 35u}) {
        DragonListAnswer refused;
        refused.set_result(result);
        refused.add_dragon(11);
        ServerTool::getInstance()->sendMsg(178, &refused);
        EXPECT_EQ(model_->m_litPoints.size(), 2u) << result;
        EXPECT_EQ(model_->m_attrTotals[1], 105) << result;
        EXPECT_EQ(noticeText(), result == 35 ? "not enough dragon soul" : "") << result;
    }
}

}  // namespace
