// The henchman selection for a run (town 120) from its sample layout: the chooser's lists and
// order, the chosen henchman's card, the collection start and the plunder over the local server
// (one plunder request, only after go), the plunder answer's data and outcomes, and its touches.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "HijackAnswer.pb.h"
#include "HijackRequest.pb.h"
#include "ZhuizhaiRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "modules/common/ChoseMercenaryMediator.h"
#include "modules/common/ChoseMercenaryNode.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCSetMercenaryMVC_V2.h"
#include "support/RequestReports.h"

namespace {

using fightNS::MCSetMercenaru_V2Mediator;

// Drives the selection screen, mediator 120, as a player would and checks what it sends to the
// local server and what it posts to other screens. The fixture fills the henchman manager, opens
// the screen with message 1542, picks through the chooser, mediator 150, and presses buttons by
// their handler names. Go sends request 370 for a collection, while a plunder's request 384 goes
// out only once message 1211 follows go. The answers then end in message 1544, 1545 or 1546, a
// notice, or the release of the screens. The listener type here only counts such messages; it
// lives on the test's stack, so its handle has to be removed before the test ends.
struct Heard {
    int count = 0;
    void on(TEvent*) { ++count; }
};

class MCSelectionTest : public MCScreen {
protected:
    void SetUp() override {
        // Runs first because the base set-up clears the collecting and plundering henchmen, which
        // are assigned further down.
        MCScreen::SetUp();
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese,
                {textRow(319, "run started"), textRow(322, "choose one"), textRow(325, "target gone"),
                 textRow(326, "same guild"), textRow(327, "no revenge")});
        clearHenchmen();
        henchman(101001, "Ah Fu", 500);
        henchman(101002, "Ah Gui", 900, 3);
        henchman(101003, "Ah San", 700);
        henchman(101004, "Ah Si", 800);   // out collecting
        // The strongest of all, yet expected among the last, so an order by capacity alone would
        // fail the chooser test.
        henchman(101005, "Ah Wu", 1000);  // plundered today
        henchman(101006, "Ah Liu", 600);  // plundered today
        fightNS::MCMainMediator::ZhuizhaiMercenaryID = 101004;
        fightNS::MCMainMediator::UsedMercenary = {101006, 101005};
        // The plunder data sits in the player singleton, which outlives a test, so it is emptied
        // both before and after.
        fightNS::GameServerData::getInstance()->getPlayerMyself()->clearHijackDatas();
    }
    void TearDown() override {
        // Screens go before the henchman lists, while the records their cards were built from
        // still exist.
        townScreens()->releaseAll();
        // The manager holds bare pointers into records_, which dies with the fixture, so both
        // lists must be emptied by then.
        clearHenchmen();
        fightNS::GameServerData::getInstance()->getPlayerMyself()->clearHijackDatas();
        MCScreen::TearDown();
    }
    static void clearHenchmen() {
        fightNS::MercenaryManager* m = fightNS::MercenaryManager::getInstance();
        m->m_owned.clear();
        m->m_all.clear();
    }
    // qualityLevel lands in trainLevel and is not the quality field, which stays 2 for everyone.
    // The fixed level 12 and star 4 are what the card and request tests expect to see again.
    void henchman(int id, const char* name, int fightcap, int qualityLevel = 0) {
        records_.emplace_back();
        fightNS::_MercenaryInfo* h = &records_.back();
        h->configId = id;
        h->name = name;
        h->fightingCapacity = fightcap;
        h->trainLevel = qualityLevel;
        h->level = 12;
        h->star = 4;
        h->quality = 2;
        h->headIcon = "merc_head.png";
        fightNS::MercenaryManager::getInstance()->m_owned.push_back(h);
        fightNS::MercenaryManager::getInstance()->m_all.push_back(h);
    }
    // As the prepare screen (collection) or the target panel (plunder of `target`) opens it.
    MCSetMercenaru_V2Mediator* open(bool plunder, unsigned long long target = 0, int level = 2) {
        // With true the lookup creates the screen when it is absent; live() passes false and so
        // can report that it is gone.
        auto* s = dynamic_cast<MCSetMercenaru_V2Mediator*>(townScreens()->getMediator(120, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        // The mode and the target are set before the screen is shown and before 1542 arrives, so
        // both are known when it fills itself.
        s->setEnterFrom(plunder);
        if (plunder) s->setPlayerID(target);
        s->setVisible(true);
        // A collection passes its level and a plunder passes -1. The message carries the address
        // of this local, so a listener must not keep the pointer.
        int value = plunder ? -1 : level;
        TMessage::getInstance()->sendMsg(1542, &value);
        frames(30);
        return s;
    }
    // Null means the screen was released. Tests ask this instead of using their own pointer once
    // an answer or a touch may have released it.
    static MCSetMercenaru_V2Mediator* live() {
        return dynamic_cast<MCSetMercenaru_V2Mediator*>(townScreens()->getMediator(120, false));
    }
    static fightNS::ChoseMercenaryMediator* chooser() {
        return dynamic_cast<fightNS::ChoseMercenaryMediator*>(townScreens()->getMediator(150, false));
    }
    // Reads the cards only up to shownCards(), and gives an empty list when no chooser is up,
    // which a size check then catches.
    static std::vector<int> chooserOrder() {
        std::vector<int> ids;
        fightNS::ChoseMercenaryMediator* c = chooser();
        for (size_t i = 0; c != nullptr && i < c->shownCards(); ++i) ids.push_back(c->cards()[i]->getMercenaryID());
        return ids;
    }
    // Needs an open chooser, and gives null for an id that has no card.
    static fightNS::ChoseMercenaryNode* card(int id) {
        for (fightNS::ChoseMercenaryNode* n : chooser()->cards())
            if (n->getMercenaryID() == id) return n;
        return nullptr;
    }
    // Opens the chooser through the plus button and picks as a tap on the card would. The ASSERT
    // leaves only this helper, not the calling test, and needs the void return type.
    void choose(MCSetMercenaru_V2Mediator* s, int id) {
        press(s->getView(), "onPlusClick");
        frames(12);
        ASSERT_NE(chooser(), nullptr);
        chooser()->pick(card(id));
        frames(2);
    }
    // The henchman side's news that its list is here; go's own call may bring one more.
    static void listArrived() { TMessage::getInstance()->sendMsg(1211, nullptr); }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

    // A deque keeps earlier elements in place when it grows at the end. The manager stores their
    // addresses, which a growing vector would invalidate.
    std::deque<fightNS::_MercenaryInfo> records_;
};

TEST_F(MCSelectionTest, TheChooserListsTheFreeByCapacityThenTheCollectingThenThePlunderers) {
    MCSetMercenaru_V2Mediator* s = open(false);
    ASSERT_NE(s, nullptr);
    // Picks the weakest free henchman, 500, and then opens the chooser again. If the chosen one
    // were moved to the front or the back, the order below would show it.
    choose(s, 101001);
    press(s->getView(), "onPlusClick");
    frames(12);
    ASSERT_NE(chooser(), nullptr);
    const std::vector<int> order = chooserOrder();
    // Fatal, because the checks below index up to order[5]. The free ones come as 900, 700 and
    // 500, and the collecting one follows although its 800 beats two of them.
    ASSERT_EQ(order.size(), 6u);
    // The chosen one is marked but keeps its place by capacity.
    EXPECT_EQ(order[0], 101002);
    EXPECT_EQ(order[1], 101003);
    EXPECT_EQ(order[2], 101001);
    EXPECT_EQ(order[3], 101004);
    // Both plunderers come last, in either order.
    EXPECT_TRUE((order[4] == 101005 && order[5] == 101006) || (order[4] == 101006 && order[5] == 101005));
    // Marked cards cannot be taken: the chosen one, the collecting one, a plunderer.
    Heard chosen;
    TEventHandle<Heard> handle(&chosen, &Heard::on);
    TMessage::getInstance()->listenMsg(1543, handle);
    // One card of each marked kind is tried. None may post 1543, the message of a choice.
    for (int marked : {101001, 101004, 101005}) chooser()->pick(card(marked));
    EXPECT_EQ(chosen.count, 0);
    // A free card does post, which proves that the listener works and that the zero above was not
    // a dead handle.
    chooser()->pick(card(101002));
    EXPECT_EQ(chosen.count, 1);
    TMessage::getInstance()->removeMsg(1543, handle);
}

// Compares records directly, without a screen. The collecting and plundering groups come from the
// ids the fixture put in the static members, so 101004 and 101005 matter here while 1 and 2 count
// as free.
TEST_F(MCSelectionTest, TheOrderIsStrictAndReadsCapacityUnsigned) {
    fightNS::_MercenaryInfo a, b, away, used;
    a.configId = 1;
    a.fightingCapacity = -1;  // unsigned: the largest
    b.configId = 2;
    b.fightingCapacity = 5;
    away.configId = 101004;
    // Far above b's 5, so the results below show that the group decides before the capacity does.
    away.fightingCapacity = 99999;
    used.configId = 101005;
    used.fightingCapacity = 99999;
    using fightNS::debtChooserOrder;
    // A signed comparison would put -1 below 5 and turn this result and the next one round.
    EXPECT_TRUE(debtChooserOrder(&a, &b));
    EXPECT_FALSE(debtChooserOrder(&b, &a));
    // An element never precedes itself. Sorting needs such a strict order, and equal elements are
    // where a "not less" comparison would break it.
    EXPECT_FALSE(debtChooserOrder(&a, &a));
    EXPECT_TRUE(debtChooserOrder(&b, &away));
    EXPECT_FALSE(debtChooserOrder(&away, &b));
    EXPECT_TRUE(debtChooserOrder(&away, &used));
    EXPECT_FALSE(debtChooserOrder(&used, &away));
    EXPECT_FALSE(debtChooserOrder(&used, &used));
}

TEST_F(MCSelectionTest, TheChosenCardShowsLevelNameWithItsQualityLevelAndStars) {
    MCSetMercenaru_V2Mediator* s = open(false);
    ASSERT_NE(s, nullptr);
    // Before a choice the slot shows the plus and no card. The skip box stays hidden because this
    // is a collection, not a plunder.
    EXPECT_FALSE(shown(s->node("node1")));
    EXPECT_TRUE(shown(s->node("node_plus1")));
    EXPECT_FALSE(shown(s->node("check_node")));
    const struct {
        int id;
        const char* name;
    } cases[] = {{101002, "Ah Gui +3"}, {101003, "Ah San"}};
    // Both picks are made on the same screen, so a "+3" left over from the first would spoil the
    // second name. A quality level of 0 adds no suffix.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(s, c.id);
        EXPECT_TRUE(shown(s->node("node1")));
        EXPECT_FALSE(shown(s->node("node_plus1")));
        EXPECT_EQ(text(s->node("lv_num1")), "12");
        EXPECT_EQ(text(s->node("name1")), c.name);
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(shown(s->node(("stars1_" + std::to_string(i)).c_str())), i <= 4) << "star " << i;
    }
    // A negative count must not clear the stars: the fourth, lit by the last choice, stays lit.
    s->setStars(-1);
    EXPECT_TRUE(shown(s->node("stars1_4")));
}

TEST_F(MCSelectionTest, GoWithoutAHenchmanSaysSoAndSendsNothing) {
    MCSetMercenaru_V2Mediator* s = open(false);
    ASSERT_NE(s, nullptr);
    // Counts of sent requests add up over the test, so each check compares with a count taken just
    // before the press.
    const size_t starts = sentCount(370);
    press(s->getView(), "onGoClick");
    EXPECT_EQ(noticeText(), "choose one");
    // Lets anything still on its way reach the server first; otherwise an unwanted request could
    // be missed by the count below.
    flushed();
    EXPECT_EQ(sentCount(370), starts);
    EXPECT_TRUE(s->isVisiable());
}

TEST_F(MCSelectionTest, ACollectionStartsWithTheHenchmansFieldsAndItsAnswerReleasesThePrepareScreenToo) {
    // The prepare screen is registered here only so that its release by the answer can be seen.
    townScreens()->getMediator(118, true)->registerTarget(parent_);
    MCSetMercenaru_V2Mediator* s = open(false, 0, 3);
    ASSERT_NE(s, nullptr);
    choose(s, 101002);
    Heard started;
    TEventHandle<Heard> handle(&started, &Heard::on);
    TMessage::getInstance()->listenMsg(1544, handle);
    const size_t starts = sentCount(370);
    press(s->getView(), "onGoClick");
    // Hidden at once: its touches are off (the answer may come and release it any time now).
    EXPECT_FALSE(s->getView()->isTouchEnabled());
    // The earlier count doubles as the index of the first request sent after it.
    const ZhuizhaiRequest r = sentAt<ZhuizhaiRequest>(370, starts);
    EXPECT_EQ(r.machai(), 101002u);
    EXPECT_EQ(r.level(), 3u);
    EXPECT_EQ(r.fightcap(), 900u);
    EXPECT_EQ(r.machailv(), 12u);
    EXPECT_EQ(r.machaistar(), 4u);
    // This is the trainLevel of 3 given to 101002, not its quality field, which is 2.
    EXPECT_EQ(r.machaiquality(), 3u);
    EXPECT_TRUE(pump([&] { return started.count == 1; }));
    EXPECT_EQ(noticeText(), "run started");
    for (unsigned id : {118u, 120u, 150u}) EXPECT_EQ(townScreens()->getMediator(id, false), nullptr) << id;
    TMessage::getInstance()->removeMsg(1544, handle);
}

TEST_F(MCSelectionTest, ARefusedStartLeavesTheSelectionHiddenAndRegistered) {
    DebtWorld w = server_.debt().world();
    w.startResult = 9;
    // world() was copied into w, so the changed result takes effect only when it is handed back.
    server_.debt().setWorld(w);
    townScreens()->getMediator(118, true)->registerTarget(parent_);
    MCSetMercenaru_V2Mediator* s = open(false);
    ASSERT_NE(s, nullptr);
    choose(s, 101003);
    const size_t starts = sentCount(370);
    press(s->getView(), "onGoClick");
    ASSERT_TRUE(pump([&] { return sentCount(370) == starts + 1; }));
    // Gives the refusal time to arrive and be handled. Checked too early, the screens would still
    // be registered whatever the answer does.
    flushed();
    frames(30);
    ASSERT_NE(live(), nullptr);
    EXPECT_FALSE(live()->isVisiable());
    EXPECT_NE(townScreens()->getMediator(118, false), nullptr);
}

// A start the endpoint refuses (the new link not logged in yet) sent nothing: the selection stays
// shown and touchable, and the next go sends the start.
TEST_F(MCSelectionTest, AStartTheEndpointRefusesKeepsTheSelectionShown) {
    townScreens()->getMediator(118, true)->registerTarget(parent_);
    MCSetMercenaru_V2Mediator* s = open(false);
    ASSERT_NE(s, nullptr);
    choose(s, 101003);
    const size_t starts = sentCount(370);
    {
        // Refuses sends for as long as this object lives, so the inner braces decide that only the
        // first go is turned away.
        LoginGateClosed refusing;
        press(s->getView(), "onGoClick");
    }
    // Fatal and ahead of any use of s, which would be a dangling pointer if the refused go had
    // released the screen.
    ASSERT_EQ(live(), s);
    EXPECT_TRUE(s->isVisiable());
    EXPECT_TRUE(s->getView()->isTouchEnabled());
    press(s->getView(), "onGoClick");
    // Exactly one more than before both presses, so the refused go sent nothing and the second one
    // did.
    ASSERT_TRUE(pump([&] { return sentCount(370) == starts + 1; }));
}

TEST_F(MCSelectionTest, APlunderSendsOneRequestOnlyAfterGoAndFillsThePlunderData) {
    DebtWorld w = server_.debt().world();
    w.hijackResult = 1;
    w.hijackGold = 321;
    w.hijackExp = 45;
    // Three ids against two counts, on purpose: 70003 has no count and must not appear among the
    // items.
    w.hijackItemIds = {70001, 70002, 70003};
    w.hijackItemCounts = {2, 5};
    w.hijackDefender.id = 101777;
    server_.debt().setWorld(w);
    Heard won, lost;
    TEventHandle<Heard> onWon(&won, &Heard::on), onLost(&lost, &Heard::on);
    TMessage::getInstance()->listenMsg(1545, onWon);
    TMessage::getInstance()->listenMsg(1546, onLost);
    MCSetMercenaru_V2Mediator* s = open(true, 4321);
    ASSERT_NE(s, nullptr);
    // A plunder shows the skip box, ticked from the start, so the answer here leads straight to
    // its outcome message.
    EXPECT_TRUE(shown(s->node("check_node")));
    EXPECT_TRUE(shown(s->node("check")));
    choose(s, 101003);
    const size_t plunders = sentCount(384);
    // A list that comes before go, for another screen, sends nothing.
    TMessage::getInstance()->sendMsg(1211, nullptr);
    press(s->getView(), "onGoClick");
    EXPECT_FALSE(s->getView()->isTouchEnabled());
    // Go alone only marks the plunder as wanted; this message is what lets the request leave.
    listArrived();
    EXPECT_TRUE(pump([&] { return won.count == 1; }));
    // A later list sends no second request.
    TMessage::getInstance()->sendMsg(1211, nullptr);
    flushed();
    EXPECT_EQ(sentCount(384), plunders + 1);
    const HijackRequest r = sentAt<HijackRequest>(384, plunders);
    EXPECT_EQ(r.playerid(), 4321u);
    EXPECT_EQ(r.machai(), 101003u);
    EXPECT_EQ(lost.count, 0);
    EXPECT_TRUE(me()->getHijackResult());
    // Fatal because element 0 is read next. The fighter is the chosen henchman, the defender the
    // one the server's world names.
    ASSERT_EQ(me()->getHijackFighters().size(), 1u);
    EXPECT_EQ(me()->getHijackFighters()[0].id(), 101003u);
    ASSERT_EQ(me()->getHijackDefenders().size(), 1u);
    EXPECT_EQ(me()->getHijackDefenders()[0].id(), 101777u);
    // The ids pair with the counts up to the shorter list.
    EXPECT_EQ(me()->getHijackItems(), (std::vector<std::pair<int32_t, int32_t>>{{70001, 2}, {70002, 5}}));
    EXPECT_EQ(me()->getHijackGold(), 321);
    EXPECT_EQ(me()->getHijackExp(), 45);
    EXPECT_EQ(live(), nullptr);
    EXPECT_EQ(chooser(), nullptr);
    TMessage::getInstance()->removeMsg(1545, onWon);
    TMessage::getInstance()->removeMsg(1546, onLost);
}

// While the plunder's answer is out the screen stays; lists that come then, go's own among
// them, send no second request.
TEST_F(MCSelectionTest, ListsWhileThePlunderIsAnsweredSendNoSecondRequest) {
    // Keeps the answer back, so the screen stays in the state between request and answer for the
    // rest of the test.
    server_.debt().setMode(384, AnswerMode::Withhold);
    MCSetMercenaru_V2Mediator* s = open(true, 4321);
    ASSERT_NE(s, nullptr);
    choose(s, 101003);
    const size_t plunders = sentCount(384);
    press(s->getView(), "onGoClick");
    listArrived();
    ASSERT_TRUE(pump([&] { return sentCount(384) > plunders; }));
    listArrived();
    listArrived();
    flushed();
    // Frames between two flushes also catch a repeat that would be sent from a later frame and not
    // from the message itself.
    frames(5);
    flushed();
    EXPECT_EQ(sentCount(384), plunders + 1);
    EXPECT_NE(live(), nullptr);
}

struct PlunderOutcome {
    const char* what;
    uint32_t result;
    // How often 1545 and 1546 are expected. A refusal posts neither.
    int wonPosts, lostPosts;
    // An empty text means that no notice is shown.
    const char* notice;
};

// Builds on the whole selection fixture, so each result starts with fresh henchmen and cleared
// plunder data.
class MCPlunderOutcomes : public MCSelectionTest, public ::testing::WithParamInterface<PlunderOutcome> {};

TEST_P(MCPlunderOutcomes, AnAnswerWithTheFightSkippedPostsOrTellsAndReleasesTheSelection) {
    const PlunderOutcome& c = GetParam();
    DebtWorld w = server_.debt().world();
    w.hijackResult = c.result;
    server_.debt().setWorld(w);
    Heard won, lost;
    TEventHandle<Heard> onWon(&won, &Heard::on), onLost(&lost, &Heard::on);
    TMessage::getInstance()->listenMsg(1545, onWon);
    TMessage::getInstance()->listenMsg(1546, onLost);
    MCSetMercenaru_V2Mediator* s = open(true, 4321);
    ASSERT_NE(s, nullptr);
    choose(s, 101001);
    press(s->getView(), "onGoClick");
    listArrived();
    // The release marks the end of the answer's handling, so posts, notice and player data are
    // read only after it.
    EXPECT_TRUE(pump([&] { return live() == nullptr; }));
    EXPECT_EQ(won.count, c.wonPosts);
    EXPECT_EQ(lost.count, c.lostPosts);
    EXPECT_EQ(noticeText(), c.notice);
    // Any code but 0 counts as true here, the refusals 24, 25, 26 and 40 included. True alone
    // therefore does not mean a won plunder.
    EXPECT_EQ(me()->getHijackResult(), c.result != 0);
    EXPECT_EQ(chooser(), nullptr);
    TMessage::getInstance()->removeMsg(1545, onWon);
    TMessage::getInstance()->removeMsg(1546, onLost);
}

// Only 1 and 0 post an outcome. 24, 25 and 26 each show their own text, and 40 stands for a code
// without one, which still has to release the selection.
INSTANTIATE_TEST_SUITE_P(Results, MCPlunderOutcomes, ::testing::Values(
    PlunderOutcome{"won", 1, 1, 0, ""},
    PlunderOutcome{"lost", 0, 0, 1, ""},
    PlunderOutcome{"noRevenge", 24, 0, 0, "no revenge"},
    PlunderOutcome{"targetGone", 25, 0, 0, "target gone"},
    PlunderOutcome{"sameGuild", 26, 0, 0, "same guild"},
    PlunderOutcome{"otherRefusal", 40, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MCSelectionTest, TouchesOnTheSlotChooseOnTheBoxToggleAndOutsideClose) {
    MCSetMercenaru_V2Mediator* s = open(true, 4321);
    ASSERT_NE(s, nullptr);
    // Taken from the layout's nodes, so the touches follow the slot and the box if the art moves
    // them.
    const cocos2d::Vec2 slot = centreOf(s->node("mFrame")), box = centreOf(s->node("checkFrame"));
    // Begun on the slot, ended on the box: nothing.
    began(slot.x, slot.y);
    ended(box.x, box.y);
    EXPECT_EQ(chooser(), nullptr);
    // Ending on the box is not enough to toggle it; the touch has to begin there too.
    EXPECT_TRUE(s->passAnim());
    began(box.x, box.y);
    ended(box.x, box.y);
    EXPECT_FALSE(s->passAnim());
    EXPECT_FALSE(shown(s->node("check")));
    began(slot.x, slot.y);
    ended(slot.x, slot.y);
    frames(12);
    ASSERT_NE(chooser(), nullptr);
    // Removes the chooser before the next touches, which are meant for the selection itself.
    townScreens()->releaseMediator(150);
    frames(30);  // the chooser's purge effect
    // Begun outside, ended inside: stays; begun and ended outside: closed.
    began(20, 20);
    ended(slot.x, slot.y);
    EXPECT_NE(live(), nullptr);
    began(20, 20);
    ended(20, 20);
    // Asked through live(), since s must not be used once the outside touch has closed the screen.
    EXPECT_EQ(live(), nullptr);
}

TEST_F(MCSelectionTest, TheLeaveButtonReleasesItAndTheChooser) {
    MCSetMercenaru_V2Mediator* s = open(false);
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onPlusClick");
    frames(12);
    ASSERT_NE(chooser(), nullptr);
    // Hidden but still registered, so the leave button has to release a chooser that cannot be
    // seen.
    chooser()->setVisible(false);
    press(s->getView(), "onCertainClick");
    EXPECT_EQ(live(), nullptr);
    EXPECT_EQ(chooser(), nullptr);
}

// Two taps of go before the answer send one start or one plunder.
TEST_F(MCSelectionTest, ASecondGoBeforeTheAnswerSendsNothing) {
    struct GoCase {
        const char* name;
        bool plunder;
        uint16_t request;
    };
    // With both answers withheld the screen is still there at the second tap. An answer in between
    // could release it and leave s dangling.
    server_.debt().setMode(370, AnswerMode::Withhold);
    server_.debt().setMode(384, AnswerMode::Withhold);
    for (const GoCase& c : {GoCase{"start", false, 370}, GoCase{"plunder", true, 384}}) {
        SCOPED_TRACE(c.name);
        // open() uses the target only for a plunder and the level only for a collection, so one
        // call serves both cases.
        MCSetMercenaru_V2Mediator* s = open(c.plunder, 4321, 3);
        ASSERT_NE(s, nullptr);
        choose(s, 101002);
        const size_t before = sentCount(c.request);
        for (int tap = 0; tap < 2; ++tap) {
            press(s->getView(), "onGoClick");
            // Sent after each tap, because without it a second plunder could not go out and the
            // check would prove nothing.
            if (c.plunder) listArrived();
        }
        flushed();
        EXPECT_EQ(sentCount(c.request), before + 1);
        // The unanswered screen would otherwise still be registered, waiting state included, when
        // the next case opens its own.
        townScreens()->releaseAll();
    }
}

}  // namespace
