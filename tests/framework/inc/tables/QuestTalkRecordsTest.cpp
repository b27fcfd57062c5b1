/*
 * Writes NPC, talk, guide, quest, daily quest and robot tables as raw records, loads them into the
 * GameConfigData singleton and checks both the fields and the rules that work on them. The
 * QuestTalkTables fixture does the loading, and the parameter suites derived from it add their own
 * kind of case: plain fields, talk draws, guide starts and quest chains. Rules that depend on the
 * player get that state as numbers and callbacks, so no running game is needed. Most rules here
 * turn on row order or on a boundary value, and the rows are chosen to sit on those edges.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "inc/GameConfigData.h"
#include "inc/tables/QuestTalkRecords.h"
#include "framework/inc/tables/RecordFixture.h"

using namespace records_test;

namespace {

fightNS::GameConfigData& cfg() { return *fightNS::GameConfigData::getInstance(); }

// Makes a quest with its predecessor at offset 44, the link that the chain tests follow. A
// predecessor of 0 marks the start of a chain.
RawRecord quest(int id, int pre) { return RawRecord(1884).i32(0, id).i32(24, 1).i32(44, pre); }

// Arguments follow the record's column order, from offset 0 to the script text at 20. A pre of 0
// means that no earlier guide is required, and the meaning of value depends on trigger.
RawRecord guide(int id, int minLevel, int pre, int trigger, int value, const char* script) {
    return RawRecord(52).i32(0, id).i32(4, minLevel).i32(8, pre).i32(12, trigger).i32(16, value).text(20, 32, script);
}

// Row order matters in several of these tables: NPC listings keep it, and the first guide whose
// conditions hold wins. New rows can therefore change expected results even when their ids are
// unused.
void writeQuestTalkTables(const FixtureDir& dir) {
    dir.write("NPCSet", 232, {RawRecord(232)
                                  .i32(0, 1)
                                  .text(4, 100, "Elder")
                                  .i32(104, 1000)
                                  .i32(120, 480)
                                  .i32(124, 260)
                                  .i32(128, 1001)
                                  .text(132, 100, "portrait_elder"),
                              RawRecord(232).i32(0, 2).text(4, 100, "Smith").i32(104, 2000),
                              RawRecord(232).i32(0, 3).text(4, 100, "Guard").i32(104, 1000)});
    // Three lines of talk, each 120 bytes of text followed by its weight. The weights add up to
    // 9000, so a draw above that selects nothing.
    dir.write("TalkList", 376, {RawRecord(376)
                                    .i32(0, 7)
                                    .text(4, 120, "Hello")
                                    .i32(124, 3000)
                                    .text(128, 120, "Welcome")
                                    .i32(248, 3000)
                                    .text(252, 120, "Farewell")
                                    .i32(372, 3000)});
    // A bubble record is an 8-byte head followed by ten entries of 128 bytes, 1288 in all. Inside
    // an entry the weight is at +120 and the show flag at +124.
    RawRecord bubbles = RawRecord(1288).i32(0, 9).i32(4, 2);
    bubbles.text(8, 120, "Grr").i32(8 + 120, 5000).i32(8 + 124, 1);
    bubbles.text(136, 120, "Hiss").i32(136 + 120, 5000).i32(136 + 124, 1);
    // This entry lies past the count of 2. Its weight of 10000 would catch a draw of 10000 if the
    // walk went on, so the -1 expected below proves that it stops at the count.
    bubbles.text(264, 120, "never walked").i32(264 + 120, 10000).i32(264 + 124, 1);
    // The one entry takes any draw below 10000, but its show flag at offset 132 is 0, which
    // separates choosing an entry from showing it.
    RawRecord silent = RawRecord(1288).i32(0, 10).i32(4, 1).text(8, 120, "muted").i32(128, 10000).i32(132, 0);
    dir.write("TalkList2", 1288, {bubbles, silent});
    // Guide A (level 10) before B (level 5): at level 12 both hold and A starts.
    dir.write("NewBieSet", 52, {guide(100, 0, 0, 2, 10, "guide_a"), guide(101, 0, 0, 2, 5, "guide_b"),
                                guide(102, 0, 100, 3, 2, "guide_c"), guide(103, 20, 0, 4, 1, "guide_d")});
    // The links form three shapes: 3 leads to 2 and 2 to 1, which is a complete chain; 5 leads to
    // 4, which has no row; 8 and 9 name each other and form a loop.
    dir.write("QuestSet", 1884, {quest(1, 0)
                                     .text(4, 20, "First steps")
                                     .i32(28, 4)
                                     .i32(32, 32)
                                     .i32(36, 1)
                                     .i32(40, 2)
                                     .i32(48, 10)
                                     .i32(52, 101)
                                     .text(60, 600, "Clear the forest")
                                     .text(660, 300, "Go now")
                                     .text(960, 300, "Hurry")
                                     .text(1260, 300, "Done?")
                                     .text(1560, 300, "Well done")
                                     .i32(1860, 1860)
                                     .i32(1864, 100)
                                     .i32(1868, 200)
                                     .i32(1872, 300)
                                     .i32(1876, 400)
                                     .i32(1880, 500),
                                 quest(2, 1), quest(3, 2), quest(5, 4), quest(8, 9), quest(9, 8)});
    // Quest 1 is open from hour 12 to 14 at level 15 once main quest 2 is accepted. Quest 2 has an
    // opening level of -1 and writes no hours.
    dir.write("DailyQuestSet", 378, {RawRecord(378)
                                         .i32(0, 1)
                                         .text(4, 34, "Daily hunt")
                                         .i32(38, 2)
                                         .i32(42, 8)
                                         .i32(46, 15)
                                         .i32(50, 12)
                                         .i32(54, 14)
                                         .text(58, 300, "Hunt at noon")
                                         .i32(358, 100)
                                         .i32(362, 1000)
                                         .i32(366, 1)
                                         .i32(370, 2)
                                         .i32(374, 3),
                                     RawRecord(378).i32(0, 2).i32(38, 1).i32(42, 1).i32(46, -1).i32(358, 7)});
    // Each row holds one factor for experience and one for gold. Key 21 is left out between 20 and
    // 22 to give a lookup that finds no factor.
    dir.write("DailyQuestTimesSet", 12,
              {RawRecord(12).i32(0, 20).f32(4, 1.5f).f32(8, 2.25f), RawRecord(12).i32(0, 22).f32(4, 0.7f).f32(8, 0.7f)});
    dir.write("MaincityRobotSet", 40, {RawRecord(40).i32(0, 1), RawRecord(40).i32(0, 2)});
    dir.write("HelperCountSet", 8, {RawRecord(8).i32(0, 1).i32(4, 10), RawRecord(8).i32(0, 2).i32(4, 20),
                                    RawRecord(8).i32(0, 3).i32(4, 30)});
    // The robot ids 501 and 502 sit at offset 222, apart from the row ids 1 and 2, so a search by
    // the wrong column gives a different answer.
    dir.write("RobotHelperSet", 278, {RawRecord(278).i32(0, 1).text(4, 58, "Bot A").i32(62, 30).i32(218, 9000).i32(222, 501),
                                      RawRecord(278).i32(0, 2).text(4, 58, "Bot B").i32(62, 40).i32(218, 12000).i32(222, 502)});
}

class QuestTalkTables : public ::testing::Test {
protected:
    // Runs again for each suite derived from this fixture, because GoogleTest sets up suites one
    // by one. A repeated load must leave the same rows as a single one: RobotsHeld expects 2
    // whichever suite ran before.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<FixtureDir>();
        writeQuestTalkTables(*dir_);
        auto& c = cfg();
        // The returned string is a temporary that lives through the comparison around loadData, so
        // the pointer taken from it must not be stored.
        const auto name = [](const char* t) { return FixtureDir::tableName(t); };
        ASSERT_EQ(c.m_NPCSet.loadData(name("NPCSet").c_str()), 0);
        ASSERT_EQ(c.m_TalkList.loadData(name("TalkList").c_str()), 0);
        ASSERT_EQ(c.m_TalkList2.loadData(name("TalkList2").c_str()), 0);
        ASSERT_EQ(c.m_NewBieSet.loadData(name("NewBieSet").c_str()), 0);
        ASSERT_EQ(c.m_QuestSet.loadData(name("QuestSet").c_str()), 0);
        ASSERT_EQ(c.m_DailyQuestSet.loadData(name("DailyQuestSet").c_str()), 0);
        ASSERT_EQ(c.m_DailyQuestTimesSet.loadData(name("DailyQuestTimesSet").c_str()), 0);
        ASSERT_EQ(c.m_MaincityRobotSet.loadData(name("MaincityRobotSet").c_str()), 0);
        ASSERT_EQ(c.m_HelperCountSet.loadData(name("HelperCountSet").c_str()), 0);
        ASSERT_EQ(c.m_RobotHelperSet.loadData(name("RobotHelperSet").c_str()), 0);
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static std::unique_ptr<FixtureDir> dir_;
};
std::unique_ptr<FixtureDir> QuestTalkTables::dir_;

// Further suites below combine QuestTalkTables with another parameter type in the same way,
// because a test suite can have just one type of parameter.
class QuestTalkFields : public QuestTalkTables, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(QuestTalkFields, ReadBackThroughTheStore) {
    EXPECT_EQ(GetParam().actual(), GetParam().expected);
}

// Like hunt() after it, this needs the tables loaded and a row with id 1, since the lookup result
// is dereferenced unchecked.
const tagQuestSet& firstQuest() { return *cfg().m_QuestSet.getDataById(1); }
const tagDailyQuestSet& hunt() { return *cfg().m_DailyQuestSet.getDataById(1); }

// Joins names in the order npcsOfScene returns them. Map 1000 gives Elder and Guard with Smith of
// map 2000 skipped between them, and a map without NPCs gives an empty text.
std::string sceneNpcs(int mapId) {
    std::string out;
    for (const tagNPCSet* npc : fightNS::npcsOfScene(cfg().m_NPCSet, mapId))
        out += (out.empty() ? "" : ",") + fightNS::recordText(npc->name);
    return out;
}

// Values are read inside lambdas, as this list is evaluated before the fixture has loaded any
// table. Factor row 20 gives 100 x 1.5 = 150 experience and 1000 x 2.25 = 2250 gold; without a
// factor row the base of 100 is returned unchanged. For helper counts, 0 earlier helps select the
// first row, and 7 select the third and last.
INSTANTIATE_TEST_SUITE_P(
    Tables, QuestTalkFields,
    ::testing::Values(
        FieldCase{"NpcPlacement",
                  [] {
                      const tagNPCSet& n = *cfg().m_NPCSet.getDataById(1);
                      return fightNS::recordText(n.name) + "@" + str(n.mapId) + ":" + str(n.x) + "," + str(n.y) + "/" +
                             str(n.avatarId) + "/" + fightNS::recordText(n.portrait);
                  },
                  "Elder@1000:480,260/1001/portrait_elder"},
        FieldCase{"NpcsOfSceneInFileOrder", [] { return sceneNpcs(1000); }, "Elder,Guard"},
        FieldCase{"NpcsOfEmptyScene", [] { return sceneNpcs(3000); }, ""},
        FieldCase{"TalkTexts",
                  [] {
                      const tagTalkList& t = *cfg().m_TalkList.getDataById(7);
                      return fightNS::recordText(t.text1) + "/" + str(t.weight1) + "|" + fightNS::recordText(t.text2) +
                             "/" + str(t.weight2) + "|" + fightNS::recordText(t.text3) + "/" + str(t.weight3);
                  },
                  "Hello/3000|Welcome/3000|Farewell/3000"},
        FieldCase{"BubbleEntries",
                  [] {
                      // Reading entry 1 instead of entry 0 also checks the 128-byte step from one
                      // entry to the next.
                      const tagTalkList2& t = *cfg().m_TalkList2.getDataById(9);
                      return str(t.count) + ":" + fightNS::recordText(t.entries[1].text) + "/" +
                             str(t.entries[1].weight) + "/" + str(t.entries[1].show);
                  },
                  "2:Hiss/5000/1"},
        FieldCase{"GuideFields",
                  [] {
                      const tagNewBieSet& g = *cfg().m_NewBieSet.getDataById(102);
                      return str(g.minLevel) + "/" + str(g.preGuide) + "/" + str(g.trigger) + "/" +
                             str(g.triggerValue) + "/" + fightNS::recordText(g.script);
                  },
                  "0/100/3/2/guide_c"},
        FieldCase{"QuestHeader",
                  [] {
                      const tagQuestSet& q = firstQuest();
                      return fightNS::recordText(q.name) + "/" + str(q.questType) + "/" + str(q.kind) + "/" +
                             str(q.param32) + "/" + str(q.acceptNpc) + "/" + str(q.finishNpc) + "/" +
                             str(q.preQuest) + "/" + str(q.targetCount) + "/" + str(q.targetId);
                  },
                  "First steps/1/4/32/1/2/0/10/101"},
        FieldCase{"QuestTexts",
                  [] {
                      const tagQuestSet& q = firstQuest();
                      return fightNS::recordText(q.desc) + "|" + fightNS::recordText(q.acceptText1) + "|" +
                             fightNS::recordText(q.acceptText2) + "|" + fightNS::recordText(q.finishText1) + "|" +
                             fightNS::recordText(q.finishText2);
                  },
                  "Clear the forest|Go now|Hurry|Done?|Well done"},
        FieldCase{"QuestRewards",
                  [] {
                      const tagQuestSet& q = firstQuest();
                      return str(q.param1860) + "/" + str(q.coins[0]) + "," + str(q.coins[1]) + "," +
                             str(q.coins[2]) + "," + str(q.coins[3]) + "/" + str(q.rewardId);
                  },
                  "1860/100,200,300,400/500"},
        FieldCase{"DailyQuestFields",
                  [] {
                      const tagDailyQuestSet& d = hunt();
                      return fightNS::recordText(d.name) + "/" + str(d.openQuest) + "/" + str(d.kind) + "/" +
                             str(d.openLevel) + "/" + str(d.startHour) + "-" + str(d.endHour) + "/" +
                             fightNS::recordText(d.desc) + "/" + str(d.exp) + "/" + str(d.gold) + "/" +
                             str(d.otherRewards[0]) + str(d.otherRewards[1]) + str(d.otherRewards[2]);
                  },
                  "Daily hunt/2/8/15/12-14/Hunt at noon/100/1000/123"},
        FieldCase{"DailyExpTimesFactor",
                  [] { return str(fightNS::dailyQuestExpReward(hunt(), cfg().m_DailyQuestTimesSet, 20)); }, "150"},
        FieldCase{"DailyGoldTimesFactor",
                  [] { return str(fightNS::dailyQuestGoldReward(hunt(), cfg().m_DailyQuestTimesSet, 20)); }, "2250"},
        // 100 x 0.7f and 1000 x 0.7f in single precision; double would cut to 69 and 699.
        FieldCase{"DailyRewardsInSinglePrecision",
                  [] {
                      return str(fightNS::dailyQuestExpReward(hunt(), cfg().m_DailyQuestTimesSet, 22)) + "," +
                             str(fightNS::dailyQuestGoldReward(hunt(), cfg().m_DailyQuestTimesSet, 22));
                  },
                  "70,700"},
        FieldCase{"DailyRewardWithoutFactorRow",
                  [] { return str(fightNS::dailyQuestExpReward(hunt(), cfg().m_DailyQuestTimesSet, 21)); }, "100"},
        FieldCase{"RobotsHeld", [] { return str(cfg().m_MaincityRobotSet.getCount()); }, "2"},
        FieldCase{"RobotHelperByRobotId",
                  [] {
                      // 502 is the robot id and not the row id. The next case passes 2, which is a
                      // valid row id, and still expects null.
                      const tagRobotHelperSet* r = fightNS::findRobotHelper(cfg().m_RobotHelperSet, 502);
                      return fightNS::recordText(r->name) + "/" + str(r->level) + "/" + str(r->power);
                  },
                  "Bot B/40/12000"},
        FieldCase{"RobotHelperUnknown",
                  [] { return str(fightNS::findRobotHelper(cfg().m_RobotHelperSet, 2) == nullptr); }, "1"},
        FieldCase{"HelperCountFirstHelp",
                  [] { return str(fightNS::helperCountRow(cfg().m_HelperCountSet, 0)->amount); }, "10"},
        FieldCase{"HelperCountCappedAtThree",
                  [] { return str(fightNS::helperCountRow(cfg().m_HelperCountSet, 7)->amount); }, "30"}),
    caseName);

// One draw against the talk weights, with the line that must come out; an empty text means that no
// line was selected.
struct TalkDrawCase {
    const char* name;
    int draw;
    std::string text;
};
// GoogleTest finds this overload through the argument's namespace and uses it to describe the
// parameter. Without it the struct would be printed as raw bytes.
void PrintTo(const TalkDrawCase& c, std::ostream* os) { *os << c.name; }

class TalkLineDraw : public QuestTalkTables, public ::testing::WithParamInterface<TalkDrawCase> {};

TEST_P(TalkLineDraw, PicksByCumulativeWeight) {
    EXPECT_EQ(fightNS::talkLineText(cfg().m_TalkList, 7, GetParam().draw), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Weights3000Each, TalkLineDraw,
                         ::testing::Values(TalkDrawCase{"zero", 0, "Hello"}, TalkDrawCase{"atFirstWeight", 3000, "Hello"},
                                           TalkDrawCase{"justAbove", 3001, "Welcome"},
                                           TalkDrawCase{"atSecondSum", 6000, "Welcome"},
                                           TalkDrawCase{"third", 9000, "Farewell"},
                                           TalkDrawCase{"aboveAll", 9500, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The draw of 0 would select the first line of an existing row, so the empty result here comes
// from the unknown number 8 alone.
TEST_F(QuestTalkTables, TalkOfUnknownNumberIsEmpty) {
    EXPECT_EQ(fightNS::talkLineText(cfg().m_TalkList, 8, 0), "");
}

TEST_F(QuestTalkTables, BubbleWalkSubtractsWeights) {
    const tagTalkList2& t = *cfg().m_TalkList2.getDataById(9);
    // Unlike the talk lines, a draw equal to the weight moves on to the next entry: 4999 is below
    // 5000 and takes entry 0, while 5000 leaves 0 after the subtraction and takes entry 1.
    const int cases[][2] = {{0, 0}, {4999, 0}, {5000, 1}, {9999, 1}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::chooseTalkBubble(t, c[0]), c[1]) << c[0];
    // The third entry lies beyond `count`: a draw past both weights says nothing.
    EXPECT_EQ(fightNS::chooseTalkBubble(t, 10000), -1);
    EXPECT_EQ(fightNS::talkBubbleText(t, 5000), "Hiss");
    EXPECT_EQ(fightNS::talkBubbleText(t, 10000), "");
    // A taken entry whose show flag is 0 shows nothing.
    const tagTalkList2& silent = *cfg().m_TalkList2.getDataById(10);
    EXPECT_EQ(fightNS::chooseTalkBubble(silent, 0), 0);
    EXPECT_EQ(fightNS::talkBubbleText(silent, 0), "");
}

// The array has ten entries, so the walk must be limited by that size as well as by the stored
// count; following a count of 1000 would read far outside the object.
TEST(TalkBubble, CountBeyondTenStaysInsideTheRecord) {
    tagTalkList2 t{};
    t.count = 1000;
    EXPECT_EQ(fightNS::chooseTalkBubble(t, 0), -1);  // all ten weights 0: nothing taken
}

// A player's level and finished guides, with the id of the guide that must start.
struct GuideCase {
    const char* name;
    int level;
    std::set<int> finished;
    int started;  // 0 = none
};
void PrintTo(const GuideCase& c, std::ostream* os) { *os << c.name; }

class GuideStart : public QuestTalkTables, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideStart, FirstEligibleRowInFileOrder) {
    const GuideCase& c = GetParam();
    fightNS::GuideFacts facts;
    facts.roleLevel = c.level;
    // The capture by reference is enough because facts and the test case are both used only within
    // this test body.
    facts.guideFinished = [&](int id) { return c.finished.count(id) > 0; };
    // Quests up to 3 count as accepted and quests up to 2 as finished, which satisfies guide 102
    // (quest 2 accepted) and guide 103 (quest 1 finished) in all cases. What varies is the level
    // and the finished guides.
    facts.mainQuestAccepted = [](int quest) { return quest <= 3; };
    facts.mainQuestFinished = [](int quest) { return quest <= 2; };
    const tagNewBieSet* g = fightNS::findGuideToStart(cfg().m_NewBieSet, facts);
    EXPECT_EQ(g ? g->id : 0, c.started);
}

// At level 4 guides 100 and 101 fail on level, so 102 starts if its predecessor 100 is finished;
// with only 101 finished nothing starts. Guide 103 has its quest done in all cases and waits for
// its minimum level alone: 19 gives nothing and 20 starts it.
INSTANTIATE_TEST_SUITE_P(
    Rows, GuideStart,
    ::testing::Values(GuideCase{"levelTwelveStartsAFirst", 12, {}, 100},
                      GuideCase{"levelSixOnlyB", 6, {}, 101},
                      GuideCase{"afterABWaitsNoMore", 12, {100}, 101},
                      GuideCase{"prerequisiteDoneThenAcceptedQuest", 4, {100, 101}, 102},
                      GuideCase{"prerequisiteMissing", 4, {101}, 0},
                      GuideCase{"minLevelGatesFinishedQuestTrigger", 19, {100, 101, 102}, 0},
                      GuideCase{"minLevelReached", 20, {100, 101, 102}, 103}),
    [](const auto& info) { return std::string(info.param.name); });

// Trigger 2 compares the role level, 3 asks whether a quest is accepted, 4 whether it is finished,
// 5 whether it is the current quest in state 0, and 6 compares keptCount. A level of 10 satisfies
// 10 but not 11. The numbers just outside, 1 and 7, never hold.
TEST(GuideTrigger, EveryTriggerKind) {
    fightNS::GuideFacts facts;
    facts.roleLevel = 10;
    facts.currentMainQuest = 7;
    facts.currentMainQuestState = 0;
    facts.keptCount = 4;
    // Each callback accepts a single quest, 7 as accepted and 6 as finished, so mixing up triggers
    // 3 and 4 would give the wrong answer.
    facts.mainQuestAccepted = [](int q) { return q == 7; };
    facts.mainQuestFinished = [](int q) { return q == 6; };
    const struct {
        int trigger, value;
        bool holds;
    } cases[] = {{2, 10, true}, {2, 11, false}, {3, 7, true},  {3, 8, false}, {4, 6, true}, {4, 7, false},
                 {5, 7, true},  {5, 6, false},  {6, 4, true},  {6, 5, false}, {1, 0, false}, {7, 0, false}};
    for (const auto& c : cases) {
        tagNewBieSet g{};
        g.trigger = c.trigger;
        g.triggerValue = c.value;
        EXPECT_EQ(fightNS::guideTriggerHolds(g, facts), c.holds) << c.trigger << "/" << c.value;
    }
    // The quest still matches, but its state is no longer 0, so the trigger 5 case that held in
    // the loop must now fail.
    facts.currentMainQuestState = 1;
    tagNewBieSet g{};
    g.trigger = 5;
    g.triggerValue = 7;
    EXPECT_FALSE(fightNS::guideTriggerHolds(g, facts));
}

// Asks about one quest while current and state describe where the player stands; the two flags are
// the expected answer.
struct ChainCase {
    const char* name;
    int quest, current, state;
    bool accepted, finished;
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class QuestChain : public QuestTalkTables, public ::testing::WithParamInterface<ChainCase> {};

// The player's progress is given only by the current quest and its state, so the status of another
// quest is worked out by following predecessors from the current one. A quest met on the way is
// both accepted and finished.
TEST_P(QuestChain, WalksBackThroughPreQuest) {
    const ChainCase& c = GetParam();
    const fightNS::MainQuestProgress p = fightNS::mainQuestProgress(cfg().m_QuestSet, c.quest, c.current, c.state);
    EXPECT_EQ(p.accepted, c.accepted);
    EXPECT_EQ(p.finished, c.finished);
}

// From quest 3 the walk meets 2 and then 1, so both are finished. Quest 3 itself is accepted, and
// finished only in state 2. From quest 2 the walk goes back to 1 and ends, so 3 is not accepted.
// Starting at 9 it would alternate between 8 and 9 without end, and the number of rows limits the
// steps.
INSTANTIATE_TEST_SUITE_P(
    Chain123, QuestChain,
    ::testing::Values(ChainCase{"earlierIsFinished", 2, 3, 0, true, true},
                      ChainCase{"firstIsFinished", 1, 3, 0, true, true},
                      ChainCase{"currentAcceptedNotFinished", 3, 3, 0, true, false},
                      ChainCase{"currentInFinishedState", 3, 3, 2, true, true},
                      ChainCase{"laterNotAccepted", 3, 2, 0, false, false},
                      // Quest 4 has no row, but row 5 names it: the walk reached it.
                      ChainCase{"missingQuestNamedByTheChain", 4, 5, 0, true, true},
                      // 5 <- 4 breaks before quest 1 is reached.
                      ChainCase{"brokenChainNeither", 1, 5, 0, false, false},
                      ChainCase{"missingCurrentQuestNeither", 2, 4, 0, false, false},
                      ChainCase{"loopEndsWithinRowCount", 1, 9, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestTalkTables, DailyQuestListingAndWindow) {
    // Accepts quests 1 and 2, the opening quests of both daily rows, so a false result with this
    // callback comes from the level. The hunt is listed at 15 and not at 14.
    const auto accepted = [](int quest) { return quest <= 2; };
    EXPECT_TRUE(fightNS::isDailyQuestListed(hunt(), 15, accepted));
    EXPECT_FALSE(fightNS::isDailyQuestListed(hunt(), 14, accepted));
    // Level 30 is high enough, so the refusal comes from the opening quest not being accepted.
    EXPECT_FALSE(fightNS::isDailyQuestListed(hunt(), 30, [](int) { return false; }));
    // openLevel -1 is the largest unsigned level: never listed.
    EXPECT_FALSE(fightNS::isDailyQuestListed(*cfg().m_DailyQuestSet.getDataById(2), 100, accepted));
    // The start hour belongs to the window and the end hour does not: 12 and 13 are open, 11 and
    // 14 are closed.
    const int hours[][2] = {{11, 0}, {12, 1}, {13, 1}, {14, 0}};
    for (const auto& h : hours) EXPECT_EQ(fightNS::isDailyQuestAvailableAt(hunt(), h[0]), h[1] == 1) << h[0];
    // This row leaves both hours unset and is still available at hour 3, so an unset window does
    // not close the quest.
    EXPECT_TRUE(fightNS::isDailyQuestAvailableAt(*cfg().m_DailyQuestSet.getDataById(2), 3));
}

}  // namespace
