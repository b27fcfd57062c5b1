// The collection prepare screen (town 118) from its sample layout: the client's rewards and the
// bonus reckoning, the refresh and the prayer over the local server, the recharge prompt, the
// way on to the henchman selection, and which touches close it or open a tip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AttrIdDefine.h"
#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "GuildListNumberAnswer.pb.h"
#include "ZhuizhaiRefreshAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCPrepareMVC_V2.h"

namespace {

using fightNS::MCprepareMVC_V2Mediator;

// Row 18 with the floats at the given bytes.
tagFormulaConstantSet constants(std::vector<std::pair<size_t, float>> values) {
    // The pairs are byte offset and value, so a test fills just the constants it names, for
    // example {16, 50.0f} for the price of a prayer.
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(18);
    for (auto [byte, value] : values) {
        // The float goes in as its bit pattern, copied into an int32_t of the same size. A plain
        // conversion to int would store the number 50 where the reader of the field expects the
        // bits of 50.0f.
        int32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        putField(r, byte, bits);
    }
    return r;
}

// Builds a client's row for a level. The two pairs are item id and count, and the quality is set
// equal to the level, so client(2, ...) is of quality 2.
tagZhuizhaiSet client(int level, const char* name, int gold, int exp, std::pair<int, int> first, std::pair<int, int> second) {
    tagZhuizhaiSet r = tableRow<tagZhuizhaiSet>(level);
    // Copies at most one byte less than the field holds, so a long name is cut and the last byte
    // stays as the row had it.
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.quality = level;
    r.baseReward1 = gold;
    r.baseReward2 = exp;
    r.item1 = first.first;
    r.item1Count = first.second;
    r.item2 = second.first;
    r.item2Count = second.second;
    return r;
}

// Counts a local message and keeps the int it carried.
struct Heard {
    // The value is that of the last message that carried one. A message without data still raises
    // the count and leaves the value as it was.
    int count = 0, value = 0;
    void on(TEvent* e) {
        ++count;
        // The data is read as an int, so this handler may listen only to messages that carry the
        // address of an int, such as 1541, 1542 or 1548.
        if (e != nullptr && e->data != nullptr) value = *static_cast<int*>(e->data);
    }
};

// Puts the texts, prices, clients, player and guild in place before a test opens the screen. With
// these values the bonuses are 60 % for the player and 10 % for the guild.
class MCPrepareTest : public MCScreen {
protected:
    // The base sets up first, and the rows below then replace whole tables, so a test that needs
    // other rows calls setRows again before open().
    void SetUp() override {
        MCScreen::SetUp();
        fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_Chinese, {textRow(19, "too few diamonds"), textRow(80, "free"), textRow(323, "top client"),
                              textRow(330, "prayed")});
        // Pray 50, refresh 20 diamonds; 2 % a player level, 5 % a guild level.
        setRows(t.m_FormulaConstant, {constants({{16, 50.0f}, {20, 20.0f}, {36, 2.0f}, {40, 5.0f}})});
        // Levels 3 and 4 have no row. One test sets level 4 to see what a missing row does, and
        // level 5, the highest here, acts as the top client.
        setRows(t.m_ZhuizhaiSet, {client(1, "Widow Wu", 10000, 500, {70001, 3}, {0, 7}),
                                  client(2, "Butcher Li", 20000, 800, {70002, 1}, {70003, 2}),
                                  client(5, "Old Zhao", 50000, 900, {70004, 1}, {70005, 1})});
        // Level 31 is 30 levels above one, which at 2 % each gives the 1600 per mille of the
        // worked sums. Guild level 3 is two above one and gives 1100.
        setAttr(fightNS::ATTR_LEVEL, 31);
        // Without diamonds nothing can be paid for, so a test that pays sets the amount itself,
        // often one below the price and then exactly the price.
        setAttr(fightNS::ATTR_DIAMOND, 0);
        guildOfLevel(3);
    }
    // Hands a successful gang answer straight to the client's own listeners instead of asking the
    // server, so the guild's level can be changed at will before the screen reckons its bonus.
    static void guildOfLevel(uint32_t level) {
        GuildListNumberAnswer a;
        a.set_result(0);
        a.mutable_extra()->set_id(kOwnGuild);
        a.mutable_extra()->set_name("Oak");
        a.mutable_extra()->set_level(level);
        ServerTool::getInstance()->sendMsg(fightNS::GangManager::kAnswerCurrentGang, &a);
    }
    // As the main screen's collect button opens it.
    MCprepareMVC_V2Mediator* open(int level, int freeRefreshes = 0, bool prayed = false) {
        // With true the manager makes the screen if there is none. The lookups with false, as in
        // live(), return null when it is not open.
        auto* p = dynamic_cast<MCprepareMVC_V2Mediator*>(townScreens()->getMediator(118, true));
        // An ASSERT macro can't be used in a function that returns a value, so a failure is
        // recorded here and null goes back to the caller, which asserts on it.
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return nullptr;
        p->registerTarget(parent_);
        // The prayed flag and the free refreshes are set before the screen is shown and before
        // message 1541 tells it the client's level.
        p->setPrayed(prayed);
        p->setRemainFreeTime(freeRefreshes);
        p->setVisible(true);
        // The message carries the address of the parameter, which is valid only until open()
        // returns.
        TMessage::getInstance()->sendMsg(1541, &level);
        frames(30);
        return p;
    }
    static MCprepareMVC_V2Mediator* live() {
        return dynamic_cast<MCprepareMVC_V2Mediator*>(townScreens()->getMediator(118, false));
    }
    // Reads a label by its node name in the layout, as the player would see it.
    static std::string shownText(MCprepareMVC_V2Mediator* p, const char* name) { return text(p->node(name)); }
    // Gives a copy of the server's state. A change to it has no effect until it is handed back
    // with setWorld().
    DebtWorld world() { return server_.debt().world(); }
};

// The floats c36 and c40 are named after their byte offsets in the constants row: percent per
// player level and percent per guild level. The expected values are the label texts, not numbers.
struct RewardCase {
    const char* what;
    float c36, c40;
    int playerLevel, guildLevel;
    const char *gold, *exp, *factor;
};

class MCPrepareRewards : public MCPrepareTest, public ::testing::WithParamInterface<RewardCase> {};

// The reward is base x (1000 + player part) x (1000 + guild part) / 10^6, with both parts cut to
// whole per mille. For the first case the experience is 500 x 1600 x 1100 / 10^6 = 880, and for
// the truncated one 500 x 1099 / 1000 = 549.5, shown as 549.
TEST_P(MCPrepareRewards, GoldAndExperienceGrowByWholePerMillePerLevelAboveOne) {
    const RewardCase& c = GetParam();
    // These constants replace those of SetUp. They go in before open(), as do the level and the
    // guild, because the labels are checked without another change after it.
    setRows(fightNS::GameConfigData::getInstance()->m_FormulaConstant,
            {constants({{16, 50.0f}, {20, 20.0f}, {36, c.c36}, {40, c.c40}})});
    setAttr(fightNS::ATTR_LEVEL, c.playerLevel);
    guildOfLevel(static_cast<uint32_t>(c.guildLevel));
    MCprepareMVC_V2Mediator* p = open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shownText(p, "coinNum"), c.gold);
    EXPECT_EQ(shownText(p, "MazaiExp"), c.exp);
    // The factor label shows the guild's part alone: 10 % for guild level 3, and 0 % when the rate
    // is zero or the guild is at level 1.
    EXPECT_EQ(shownText(p, "factor"), c.factor);
    // The price of a prayer comes from byte 16 and is the same in all the cases, whatever the
    // bonuses.
    EXPECT_EQ(shownText(p, "dia_num2"), "50");
}

// Base gold 10000 and experience 500 at client level 1, worked by hand.
INSTANTIATE_TEST_SUITE_P(Bonuses, MCPrepareRewards, ::testing::Values(
    // 1000 + 600 and 1000 + 100: 1600 x 1100 x 10000 / 10^6.
    RewardCase{"bothBonuses", 2.0f, 5.0f, 31, 3, "17600", "880", "10%"},
    // 0.333 -> 333 per mille a level, 333 x 30 / 100 = 99 (not 99.9): 1099 x 1000.
    RewardCase{"truncatedPlayerTerm", 0.333f, 0.0f, 31, 3, "10990", "549", "0%"},
    RewardCase{"levelOneAndGuildOne", 2.0f, 5.0f, 1, 1, "10000", "500", "0%"}),
    [](const auto& info) { return std::string(info.param.what); });

// Client 1 has the second reward {0, 7}: an id of 0 hides the icon and its frames, but the count
// is written all the same.
TEST_F(MCPrepareTest, TheClientShowsItsNameRewardsAndASecondRewardOfNoIdKeepsOnlyItsCount) {
    MCprepareMVC_V2Mediator* p = open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shownText(p, "boxName"), "Widow Wu");
    EXPECT_FALSE(shown(p->node("effectNode")));
    EXPECT_TRUE(shown(p->node("node1")));
    EXPECT_FALSE(shown(p->node("node2")));
    EXPECT_TRUE(shown(p->node("icon1")));
    EXPECT_TRUE(shown(p->node("iconFrame1")));
    EXPECT_EQ(shownText(p, "num1"), "x3");
    EXPECT_FALSE(shown(p->node("icon2")));
    EXPECT_FALSE(shown(p->node("iconFrame2")));
    // The cell's own quality frame is checked apart from the layout's iconFrame2, since either one
    // left visible would draw an empty cell.
    EXPECT_FALSE(shown(p->items()[1]->qualityFrame()));
    EXPECT_TRUE(shown(p->node("num2")));
    EXPECT_EQ(shownText(p, "num2"), "x7");
    // A level without its row hides the cells and keeps the name.
    p->setBoxLevel(4);
    EXPECT_EQ(shownText(p, "boxName"), "Widow Wu");
    EXPECT_FALSE(shown(p->node("icon1")));
    EXPECT_FALSE(shown(p->node("num1")));
}

TEST_F(MCPrepareTest, FreeRefreshesGoWithoutDiamondsThenTheyCostAndTheEffectPlays) {
    // The server's world and the screen are told the same level and number of free refreshes. The
    // server moves its own level on, and the screen counts its free ones down.
    DebtWorld w = world();
    w.level = 1;
    w.freeRefreshes = 1;
    server_.debt().setWorld(w);
    Heard refreshed;
    TEventHandle<Heard> handle(&refreshed, &Heard::on);
    // The handle is taken off again at the end of the test, since it points at a local object that
    // is gone once the test returns.
    TMessage::getInstance()->listenMsg(1548, handle);
    MCprepareMVC_V2Mediator* p = open(1, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shownText(p, "dia_num1"), "free");
    // Requests are counted from here on, so whatever opening the screen sent does not matter.
    const size_t refreshes = sentCount(382);
    press(p->getView(), "onRefreshClick");
    // The answer comes back over the local server, so the test runs on until message 1548 reports
    // the new client.
    EXPECT_TRUE(pump([&] { return refreshed.count == 1; }));
    EXPECT_EQ(sentCount(382), refreshes + 1);
    // The message carries the level the server answered with, one above the level 1 it was given.
    EXPECT_EQ(refreshed.value, 2);
    EXPECT_EQ(shownText(p, "boxName"), "Butcher Li");
    EXPECT_EQ(shownText(p, "coinNum"), "35200");  // 1600 x 1100 x 20000 / 10^6
    EXPECT_TRUE(shown(p->node("effectNode")));
    EXPECT_EQ(p->remainFreeTime(), 0);
    // With the last free refresh gone, the label turns from the word for free to the price at byte
    // 20.
    EXPECT_EQ(shownText(p, "dia_num1"), "20");
    // No free one left and 19 diamonds: the recharge prompt, nothing sent.
    setAttr(fightNS::ATTR_DIAMOND, 19);
    press(p->getView(), "onRefreshClick");
    flushed();
    // The count is read after flushed(), because a request still under way would not show in it
    // yet.
    EXPECT_EQ(sentCount(382), refreshes + 1);
    EXPECT_NE(townScreens()->getMediator(94, false), nullptr);
    // The prompt is released so that it does not lie over the screen for the next press.
    townScreens()->releaseMediator(94);
    // Exactly the price sends.
    setAttr(fightNS::ATTR_DIAMOND, 20);
    press(p->getView(), "onRefreshClick");
    EXPECT_TRUE(pump([&] { return refreshed.count == 2; }));
    EXPECT_EQ(sentCount(382), refreshes + 2);
    TMessage::getInstance()->removeMsg(1548, handle);
}

// A refresh answer that comes again (repeated, or late after another) uses no second free refresh.
TEST_F(MCPrepareTest, ARepeatedRefreshAnswerUsesOneFreeRefresh) {
    DebtWorld w = world();
    w.level = 1;
    w.freeRefreshes = 2;
    server_.debt().setWorld(w);
    Heard refreshed;
    TEventHandle<Heard> handle(&refreshed, &Heard::on);
    TMessage::getInstance()->listenMsg(1548, handle);
    // Counts every answer 383 that arrives, whether the screen acts on it or not, while message
    // 1548 tells only of those it took.
    struct Answers {
        int count = 0;
        void on(TEvent*) { ++count; }
    } answers;
    TEventHandle<Answers> heard(&answers, &Answers::on);
    tool_->listenMsg(383, heard);
    MCprepareMVC_V2Mediator* p = open(1, 2);
    ASSERT_NE(p, nullptr);
    press(p->getView(), "onRefreshClick");
    EXPECT_TRUE(pump([&] { return refreshed.count == 1; }));
    EXPECT_EQ(p->remainFreeTime(), 1);
    // No request is waiting for this answer, and it names a level other than the shown one, so
    // taking it would show up in both the free refreshes and the 1548 count.
    ZhuizhaiRefreshAnswer again;
    again.set_result(0);
    again.set_level(3);
    ASSERT_TRUE(server_.sendMessage(383, again));
    // Waits for the second answer to arrive before looking. Without this the checks below would
    // pass simply because nothing had come yet.
    EXPECT_TRUE(pump([&] { return answers.count == 2; }));
    EXPECT_EQ(p->remainFreeTime(), 1);
    EXPECT_EQ(refreshed.count, 1);
    tool_->removeMsg(383, heard);
    TMessage::getInstance()->removeMsg(1548, handle);
}

// There are 1000 diamonds and three free refreshes, so neither a price nor a used-up count can be
// the reason that nothing is sent: it is the client's level alone.
TEST_F(MCPrepareTest, TheTopClientRefreshesNothing) {
    setAttr(fightNS::ATTR_DIAMOND, 1000);
    MCprepareMVC_V2Mediator* p = open(5, 3);
    ASSERT_NE(p, nullptr);
    const size_t refreshes = sentCount(382);
    press(p->getView(), "onRefreshClick");
    EXPECT_EQ(noticeText(), "top client");
    flushed();
    EXPECT_EQ(sentCount(382), refreshes);
}

TEST_F(MCPrepareTest, APrayerNeedsItsPriceAndItsAnswerShowsThePrayedGroup) {
    Heard prayed;
    TEventHandle<Heard> handle(&prayed, &Heard::on);
    TMessage::getInstance()->listenMsg(1551, handle);
    // One diamond short of the price of 50, so the first press opens the recharge prompt and sends
    // nothing.
    setAttr(fightNS::ATTR_DIAMOND, 49);
    MCprepareMVC_V2Mediator* p = open(1);
    ASSERT_NE(p, nullptr);
    const size_t prayers = sentCount(380);
    press(p->getView(), "onGodClick");
    EXPECT_NE(townScreens()->getMediator(94, false), nullptr);
    townScreens()->releaseMediator(94);
    setAttr(fightNS::ATTR_DIAMOND, 50);
    press(p->getView(), "onGodClick");
    EXPECT_TRUE(pump([&] { return prayed.count == 1; }));
    // Two presses, less the one that only brought up the prompt, leave a single request.
    EXPECT_EQ(sentCount(380), prayers + 2 - 1);
    EXPECT_EQ(noticeText(), "prayed");
    EXPECT_TRUE(p->prayed());
    // The groups node1 and node2 take turns: the first is shown before the prayer, the second once
    // it has been answered.
    EXPECT_FALSE(shown(p->node("node1")));
    EXPECT_TRUE(shown(p->node("node2")));
    TMessage::getInstance()->removeMsg(1551, handle);
}

TEST_F(MCPrepareTest, ARefusedRefreshChangesNothing) {
    DebtWorld w = world();
    // Any result other than 0 is a refusal. The screen has a free refresh, so the request does go
    // out and it is the answer that turns it down.
    w.refreshResult = 7;
    server_.debt().setWorld(w);
    MCprepareMVC_V2Mediator* p = open(1, 1);
    ASSERT_NE(p, nullptr);
    const size_t refreshes = sentCount(382);
    press(p->getView(), "onRefreshClick");
    // The request is known to have left before the answer is given time to arrive, so the
    // unchanged name and count are the effect of the refusal and not of a press that did nothing.
    ASSERT_TRUE(pump([&] { return sentCount(382) == refreshes + 1; }));
    flushed();
    frames(5);
    EXPECT_EQ(shownText(p, "boxName"), "Widow Wu");
    EXPECT_FALSE(shown(p->node("effectNode")));
    EXPECT_EQ(p->remainFreeTime(), 1);
}

TEST_F(MCPrepareTest, GoOpensTheSelectionForACollectionOverIt) {
    Heard opened;
    TEventHandle<Heard> handle(&opened, &Heard::on);
    TMessage::getInstance()->listenMsg(1542, handle);
    MCprepareMVC_V2Mediator* p = open(2);
    ASSERT_NE(p, nullptr);
    press(p->getView(), "onGoClick");
    EXPECT_EQ(opened.count, 1);
    // Message 1542 hands the client's level on to the selection, the same 2 the screen was opened
    // with.
    EXPECT_EQ(opened.value, 2);
    CMediator* selection = townScreens()->getMediator(120, false);
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->isVisiable());
    // The prepare screen stays open under the selection.
    EXPECT_NE(live(), nullptr);
    TMessage::getInstance()->removeMsg(1542, handle);
}

TEST_F(MCPrepareTest, TheMainScreensCollectButtonOpensItPrayedAndWithTheFreeRefreshesOfTheState) {
    DebtWorld w = world();
    // A caishen of 1 in the server's state is what makes the screen open as prayed.
    w.caishen = 1;
    w.freeRefreshes = 2;
    w.level = 2;
    server_.debt().setWorld(w);
    fightNS::MCMainMediator* main = openMain();
    ASSERT_NE(main, nullptr);
    // The state must have reached the main screen's model before the click, since the button
    // passes on what the model holds at that moment.
    ASSERT_TRUE(pump([&] { return main->model()->state().freerefreash == 2 && main->model()->clientLevel() == 2; }));
    press(main->getView(), "onZhuizhaiClick");
    frames(30);
    MCprepareMVC_V2Mediator* p = live();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisiable());
    EXPECT_TRUE(p->prayed());
    EXPECT_TRUE(shown(p->node("node2")));
    EXPECT_EQ(p->remainFreeTime(), 2);
    EXPECT_EQ(shownText(p, "dia_num1"), "free");
    EXPECT_EQ(shownText(p, "boxName"), "Butcher Li");
}

// The touch begins on one named place and ends on another. It may close the screen, open a tip, or
// do neither.
struct PrepareTouch {
    const char* what;
    const char *beganOn, *endedOn;  // "close", "inside", "outside", "cell1", "cell2"
    bool closes, tip;
};

class MCPrepareTouches : public MCPrepareTest, public ::testing::WithParamInterface<PrepareTouch> {};

TEST_P(MCPrepareTouches, OnlyATouchBegunAndEndedOnCloseOrOutsideCloses) {
    const PrepareTouch& c = GetParam();
    setRows(fightNS::GameConfigData::getInstance()->m_ZhuizhaiSet,
            {client(2, "Butcher Li", 20000, 800, {101001, 1}, {101002, 2})});
    MCprepareMVC_V2Mediator* p = open(2);
    ASSERT_NE(p, nullptr);
    // Turns a place's name into a point on the screen. Inside is 40 below the centre of the frame,
    // and a name not listed, outside among them, gives the corner point (20, 20).
    auto at = [&](const std::string& where) {
        if (where == "close") return centreOf(p->node("close"));
        if (where == "inside") return centreOf(p->node("rootFrame")) + cocos2d::Vec2(0, -40);
        if (where == "cell1") return centreOf(p->node("iconFrame1"));
        if (where == "cell2") return centreOf(p->node("iconFrame2"));
        return cocos2d::Vec2(20, 20);
    };
    // Both points are worked out before the touch, while the nodes are sure to exist.
    const cocos2d::Vec2 from = at(c.beganOn), to = at(c.endedOn);
    began(from.x, from.y);
    // The close button grows to 1.1 while a touch that began on it is held, and is back at 1.0 if
    // the touch ends elsewhere.
    if (std::string(c.beganOn) == "close") {
        EXPECT_FLOAT_EQ(p->node("close")->getScale(), 1.1f);
    }
    ended(to.x, to.y);
    EXPECT_EQ(live() == nullptr, c.closes);
    // The screen's nodes may be read only if it is still open, since p no longer points to a live
    // screen after a close.
    if (!c.closes) {
        EXPECT_FLOAT_EQ(p->node("close")->getScale(), 1.0f);
    }
    // The rewards are henchmen: their tip is the henchman card.
    EXPECT_EQ(townScreens()->getMediator(91, false) != nullptr, c.tip);
}

INSTANTIATE_TEST_SUITE_P(Touches, MCPrepareTouches, ::testing::Values(
    PrepareTouch{"onClose", "close", "close", true, false},
    PrepareTouch{"fromCloseAway", "close", "inside", false, false},
    PrepareTouch{"outside", "outside", "outside", true, false},
    PrepareTouch{"fromOutsideIn", "outside", "inside", false, false},
    PrepareTouch{"onACell", "cell2", "cell2", false, true},
    PrepareTouch{"cellToCell", "cell1", "cell2", false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Two taps before the answer send one request; the free refresh is used once.
TEST_F(MCPrepareTest, ASecondTapBeforeTheAnswerSendsNothing) {
    struct TapCase {
        const char* selector;
        uint16_t request;
    };
    // Both buttons go through the same steps. Each round sets the server's world again and ends by
    // releasing the screen, so the second round starts with a new one and no request pending.
    for (const TapCase& c : {TapCase{"onGodClick", 380}, TapCase{"onRefreshClick", 382}}) {
        SCOPED_TRACE(c.selector);
        DebtWorld w = world();
        w.level = 1;
        w.freeRefreshes = 2;
        server_.debt().setWorld(w);
        setAttr(fightNS::ATTR_DIAMOND, 1000);
        MCprepareMVC_V2Mediator* p = open(1, 2);
        ASSERT_NE(p, nullptr);
        const size_t before = sentCount(c.request);
        press(p->getView(), c.selector);
        // The second press comes before any frame has run, so no answer can have been handled in
        // between.
        press(p->getView(), c.selector);
        flushed();
        frames(5);
        EXPECT_EQ(sentCount(c.request), before + 1);
        // Only a refresh uses up a free one: two were given and one is left, though the button was
        // pressed twice.
        if (c.request == 382) {
            EXPECT_EQ(p->remainFreeTime(), 1);
        }
        townScreens()->releaseMediator(118);
    }
}

}  // namespace
