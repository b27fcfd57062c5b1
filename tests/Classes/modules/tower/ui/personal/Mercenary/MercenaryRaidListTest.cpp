// Where a chip drops (town 84) from its sample layout, told by 1206: the chip's name and counts,
// source rows by stage kind (entries left, a name without its prefix), missing stage rows, locked
// stages, the empty list's text, row taps by item kind, the swipe limit, the copy shown again
// after a sweep, and closing by a touch outside the panel.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OldHenchmenFixture.h"
#include "engine/ScrollView.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryRaidListMediator.h"

namespace {

using fightNS::MercenaryChipSource;
using fightNS::MercenaryRaidListMediator;
using namespace oldhenchmen;

// Opens the chip source screen (town 84) with message 1206 and reads its rows, then taps them and
// listens for the stage message that follows. The content of a row is joined from several tables:
// the item's row names the stages and perhaps a text, the stage table gives kind, name, limit and
// unlock level, and the text table the words around them. The entries left come from the player's
// own record, which outlives a test and is therefore cleared in the fixture.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

constexpr int kChip = 78299, kOre = 78300;
// The panel is centred: its lower left corner at (270, 60); row n's tap point.
cocos2d::Vec2 rowAt(int index) { return cocos2d::Vec2(400, 410 - 80 * index); }
// Left of the panel, whose edge is at x = 270.
const cocos2d::Vec2 kOutside(100, 300);

// At most 16 stages are copied, the room taken for them here, while the count is the length of the
// list; the lists below have three at most.
tagGetEquipWay wayRow(int item, std::vector<int> stages, int textId = 0) {
    tagGetEquipWay r = tableRow<tagGetEquipWay>(item);
    r.textId = textId;
    r.stageCount = static_cast<int32_t>(stages.size());
    for (size_t i = 0; i < stages.size() && i < 16; ++i) r.stages[i] = stages[i];
    return r;
}
// A needLevel of 0 adds no unlock condition. Otherwise the stage has a single one with that level,
// as 5006 has with 30.
tagMapSet stage(int id, int kind, int chapter, const char* name, int limit, int needLevel = 0) {
    tagMapSet r = tableRow<tagMapSet>(id);
    r.type = kind;
    r.chapter = chapter;
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.dailyLimit = limit;
    if (needLevel > 0) {
        r.unlockCount = 1;
        r.unlock[0] = {1, needLevel};
    }
    return r;
}

// The stage ids 326 and 310 carry, read while they are dispatched.
struct StagesOpened {
    StagesOpened() {
        TMessage::getInstance()->listenMsg(326, handle);
        TMessage::getInstance()->listenMsg(310, handle);
    }
    // The handle points at this object, so both messages have to be dropped before it goes out of
    // scope.
    ~StagesOpened() {
        TMessage::getInstance()->removeMsg(326, handle);
        TMessage::getInstance()->removeMsg(310, handle);
    }
    void on(TEvent* e) {
        int id = 0;
        e->getType(id);
        heard.push_back({id, *static_cast<int*>(e->data)});
    }
    std::vector<std::pair<int, int>> heard;  // message, stage
    TEventHandle<StagesOpened> handle{this, &StagesOpened::on};
};

class ChipSourcesTest : public OldHenchmenTest {
protected:
    // A stage without an entry in the map counts as not entered today and shows its full limit, so
    // entries left over from another test would change the rows.
    void SetUp() override {
        OldHenchmenTest::SetUp();
        me()->m_raidEntriesLeft.clear();
        me()->m_raidRecords.clear();
    }
    void TearDown() override {
        // Besides 84 itself, taps on rows open 29 and 13, which would otherwise stay in the town
        // for the next test.
        for (unsigned id : {84u, 29u, 13u, 78u}) town()->releaseMediator(id);
        me()->m_raidEntriesLeft.clear();
        OldHenchmenTest::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    // The record lives on this function's stack and is gone when it returns, so a later redraw can
    // use only what the screen has copied.
    MercenaryRaidListMediator* open(int item, int owned = 3, int needed = 10) {
        auto* s = dynamic_cast<MercenaryRaidListMediator*>(town()->getMediator(84, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        MercenaryChipSource chips;
        chips.itemId = item;
        chips.owned = owned;
        chips.needed = needed;
        chips.countsKnown = true;
        TMessage::getInstance()->sendMsg(1206, &chips);
        frame();
        return s;
    }
    // A plain tap sends no move at all; a move is sent only when the two points differ.
    void touch(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        if (from != to) moved(to.x, to.y);
        ended(to.x, to.y);
        frame();
    }
    // The second value is the item's kind, and it decides where a tap on a row leads: kChip goes
    // to the boss challenge, kOre to the stage detail.
    TableRows<tagItemAttrSet> items_{store().m_ItemAttrSet, {itemRow(kChip, 2), itemRow(kOre, 1)}};
    TableRows<tagChinese> sourceTexts_{store().m_Chinese,
                                       {textRow(94, "Chapter 2"), textRow(177, "Elite"), textRow(199, "Locked"),
                                        textRow(200, "No sources"), textRow(201, "Shop only"), textRow(204, "Boss")}};
    TableRows<tagMapSet> stages_{store().m_MapSet,
                                 {stage(5001, 2, 2, "Pass", 5), stage(5003, 2, 2, "Ridge", 5),
                                  stage(5004, 3, 0, "Boss Dragon", 0), stage(5005, 3, 0, "Bo", 0),
                                  stage(5006, 2, 1, "Peak", 3, 30)}};
    // Stage 9999 has no row in the stage table, and 78105 has no row here at all; both are cases
    // under test.
    TableRows<tagGetEquipWay> ways_{store().m_GetEquipWay,
                                    {wayRow(kChip, {5001, 9999, 5003}), wayRow(kOre, {5001}),
                                     wayRow(78101, {5004, 5005}), wayRow(78102, {5006}), wayRow(78103, {}),
                                     wayRow(78104, {}, 201)}};
};

TEST_F(ChipSourcesTest, RowsFollowTheSourcesAndAMissingStageTakesNoRow) {
    // Zero entries left is not the same as no entry: this stage shows 0/5 in red, while 5001,
    // which has none, shows 5/5.
    me()->m_raidEntriesLeft[5003] = 0;
    MercenaryRaidListMediator* s = open(kChip);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shown(s->row(0).row));
    EXPECT_FALSE(shown(s->row(1).row));
    // The rows keep the index of their source, so the stage after the missing one is row 2 and row
    // 1 stays hidden.
    EXPECT_TRUE(shown(s->row(2).row));
    EXPECT_FALSE(shown(s->row(3).row));
    EXPECT_EQ(s->row(0).row->getTag(), 5001);
    EXPECT_EQ(s->row(2).row->getTag(), 5003);
    // 160 of rows fit the 330 of the view.
    EXPECT_EQ(s->sourceList()->getContentSize(), cocos2d::Size(380, 330));
    EXPECT_EQ(text(s->row(0).chapterLabel), "Chapter 2");
    EXPECT_EQ(text(s->row(0).nameLabel), "Pass");
    EXPECT_EQ(text(s->row(0).typeLabel), "(Elite)");
    EXPECT_EQ(text(s->row(0).entriesLabel), "5/5");  // not entered today
    EXPECT_EQ(s->row(0).entriesLabel->getColor(), s->row(0).typeLabel->getColor());
    EXPECT_EQ(text(s->row(2).entriesLabel), "0/5");
    EXPECT_EQ(s->row(2).entriesLabel->getColor(), cocos2d::Color3B(255, 0, 0));
    EXPECT_FALSE(shown(s->emptyLabel()));
}

// "Boss Dragon" loses five characters, the blank included. "Bo" has only two and must come through
// whole. These stages have no daily limit, so the entries label is hidden.
TEST_F(ChipSourcesTest, NameOnlyStagesLoseTheirPrefix) {
    MercenaryRaidListMediator* s = open(78101);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->row(0).chapterLabel), "Boss");
    EXPECT_EQ(text(s->row(0).nameLabel), "Dragon");
    EXPECT_EQ(text(s->row(1).nameLabel), "Bo");  // shorter than the prefix: whole
    EXPECT_FALSE(shown(s->row(0).entriesLabel));
}

struct CountCase {
    const char* name;
    int owned, needed;
    const char* text;
    bool red;
};

class ChipCounts : public ChipSourcesTest, public ::testing::WithParamInterface<CountCase> {};

// Enough includes equal: 10/10 is black and only a count below the need turns red.
TEST_P(ChipCounts, AreBlackWhenEnough) {
    const CountCase& c = GetParam();
    MercenaryRaidListMediator* s = open(kChip, c.owned, c.needed);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->node("chipCount")), c.text);
    EXPECT_EQ(s->node("chipCount")->getColor(), c.red ? cocos2d::Color3B(255, 0, 0) : cocos2d::Color3B::BLACK);
}

INSTANTIATE_TEST_SUITE_P(Sources, ChipCounts,
                         ::testing::Values(CountCase{"above", 12, 10, "12/10", false}, CountCase{"equal", 10, 10, "10/10", false},
                                           CountCase{"below", 3, 10, "3/10", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChipSourcesTest, ALockedStageShowsItsMarkAndATapOnlyTellsSo) {
    // One level below the 30 that stage 5006 asks for; the second half of the test uses exactly
    // 30, which opens it.
    setLevel(29);
    MercenaryRaidListMediator* s = open(78102);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->row(0).isOpen);
    EXPECT_TRUE(shown(s->row(0).openParen));
    EXPECT_TRUE(shown(s->row(0).closeParen));
    EXPECT_EQ(text(s->row(0).lockLabel), "Locked");
    EXPECT_GT(s->row(0).lockLabel->getPositionX(), s->row(0).openParen->getPositionX());
    // Listening begins after the screen is open, so only what the tap sends is counted.
    StagesOpened opened;
    touch(rowAt(0), rowAt(0));
    EXPECT_EQ(opened.heard.size(), 0u);
    EXPECT_TRUE(s->isVisiable());
    // Released rather than kept, so that the second open() builds the row from nothing at the new
    // level.
    town()->releaseMediator(84);
    setLevel(30);
    s = open(78102);
    EXPECT_TRUE(s->row(0).isOpen);
    EXPECT_FALSE(shown(s->row(0).lockLabel));
}

struct EmptyCase {
    const char* name;
    int item;
    const char* text;
};

class EmptySources : public ChipSourcesTest, public ::testing::WithParamInterface<EmptyCase> {};

// The default text serves two cases: a row with no stages and a text id of 0, and an item without
// any row.
TEST_P(EmptySources, ShowTheRowsTextOrTheDefault) {
    MercenaryRaidListMediator* s = open(GetParam().item);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(shown(s->emptyLabel()));
    EXPECT_EQ(s->emptyLabel()->getString(), GetParam().text);
    EXPECT_FALSE(shown(s->row(0).row));
}

INSTANTIATE_TEST_SUITE_P(Sources, EmptySources,
                         ::testing::Values(EmptyCase{"noSources", 78103, "No sources"}, EmptyCase{"ownText", 78104, "Shop only"},
                                           EmptyCase{"noRow", 78105, "No sources"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChipSourcesTest, AChipRowOpensTheBossChallengeAndCloses) {
    MercenaryRaidListMediator* s = open(kChip);
    ASSERT_NE(s, nullptr);
    StagesOpened opened;
    // Moving 25 down makes it a swipe that opens nothing.
    touch(rowAt(0), rowAt(0) + cocos2d::Vec2(0, -25));  // a swipe
    EXPECT_EQ(opened.heard.size(), 0u);
    // 24 down is still a tap, and the 30 sideways don't count against it.
    touch(rowAt(0), rowAt(0) + cocos2d::Vec2(30, -24));
    EXPECT_EQ(opened.heard, (std::vector<std::pair<int, int>>{{326, 5001}}));
    EXPECT_NE(town()->getMediator(29, false), nullptr);
    EXPECT_FALSE(s->isVisiable());
}

// The same stage 5001 as for the chip, so only the item's kind makes the difference: 310 instead
// of 326, and the source screen stays open beneath.
TEST_F(ChipSourcesTest, AnotherItemsRowOpensTheStageDetailAndStays) {
    MercenaryRaidListMediator* s = open(kOre);
    ASSERT_NE(s, nullptr);
    StagesOpened opened;
    touch(rowAt(0), rowAt(0));
    EXPECT_EQ(opened.heard, (std::vector<std::pair<int, int>>{{310, 5001}}));
    EXPECT_NE(town()->getMediator(13, false), nullptr);
    EXPECT_TRUE(s->isVisiable());
}

TEST_F(ChipSourcesTest, ASweepShowsTheCopyAgainAndAnOutsideTouchCloses) {
    MercenaryRaidListMediator* s = open(kChip, 3, 10);
    ASSERT_NE(s, nullptr);
    me()->m_raidEntriesLeft[5001] = 2;
    // Message 315 carries no data here. The counts have to come from the copy kept since 1206,
    // while the entries are read afresh from the player, hence 2/5.
    TMessage::getInstance()->sendMsg(315, nullptr);  // the opener's record is long gone
    EXPECT_EQ(text(s->node("chipCount")), "3/10");
    EXPECT_EQ(text(s->row(0).entriesLabel), "2/5");
    touch(kOutside, kOutside);
    EXPECT_FALSE(s->isVisiable());
    EXPECT_NE(town()->getMediator(84, false), nullptr);  // hidden, still registered
}

}  // namespace

namespace {

TEST_F(ChipSourcesTest, DrawsThePanelCentred) {
    ASSERT_NE(open(kChip), nullptr);
    if (!render()) GTEST_SKIP() << "drawing is off";
    savePicture("henchmen_old_sources");
    // The panel begins at x = 270, so the two samples lie ten to each side of its edge and show a
    // panel that is shifted or too wide.
    EXPECT_TRUE(near(pixel(280, 70), 50, 46, 38));    // the panel's lower left corner
    EXPECT_FALSE(near(pixel(260, 70), 50, 46, 38));   // left of it
}

}  // namespace
