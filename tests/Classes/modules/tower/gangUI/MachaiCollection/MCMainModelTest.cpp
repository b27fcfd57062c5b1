// The debt-collection state behind the main screen, against the local game server: what the
// opening asks for, the collectors and the own state it keeps, the reward claim through the
// henchman list, the plunder results, and the purchase of an attempt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/modules/common/PopupServerFixture.h"
#include "CommonAnswer.pb.h"
#include "DebtCollectionRules.h"
#include "GuildZhuizhaiInfoAnswer.pb.h"
#include "GuildZhuizhaiListAnswer.pb.h"
#include "GuildZhuizhaiListRequest.pb.h"
#include "MyBeHijackListAnswer.pb.h"
#include "ZhuizhaiRewardAnswer.pb.h"
#include "FightMachaiData.pb.h"
#include "Classes/modules/tower/TownTestSupport.h"
#include "comm/SingletonHolder.h"
#include "engine/Label.h"
#include "game/MercenaryManager.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GuildOpeners.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainModel.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCFinishMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"
#include "support/RequestReports.h"

namespace {

using fightNS::MCMainMediator;
using fightNS::MCMainModel;

// Tests the state behind the debt-collection screen by mixing two sources of answers: the local
// server counts requests, while most answers are handed in through dispatch so that their moment
// is fixed. SetUp withholds the server's own answers to 366, 368 and 374 for that reason.
// openSettled brings the screen to the point where the guild list has been acted on. A claim runs
// from the henchman list to 372, its answer 373, then 374 and 375, which opens the finished panel.
// Used henchmen and the quick mode are process-wide and are reset around each test.
constexpr uint32_t kOwnGuild = 77;  // the guild towntest::joinGuild puts the player in

fightNS::GangManager* hub() { return SingletonHolder<fightNS::GangManager>::Instance(); }
fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// Row 18 keeps floats; c24 the plunder share, c44 the plunder item's count.
tagFormulaConstantSet debtRow(float share, float plunderItems) {
    // The row's fields are ints that hold the bits of floats. memcpy carries the pattern over
    // unchanged: 10.0f must be stored as 0x41200000, where an ordinary conversion would store 10.
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(18);
    int32_t bits;
    std::memcpy(&bits, &share, sizeof bits);
    putField(r, 24, bits);
    std::memcpy(&bits, &plunderItems, sizeof bits);
    putField(r, 44, bits);
    return r;
}
// Three runs and five attempts a day.
tagFormulaConstantSet withDailyCounts(tagFormulaConstantSet r) {
    // Stored as float bits like the other fields. The five is the number behind the slash in the
    // "4/5" that the screen shows for plunder attempts.
    const float runs = 3.0f, attempts = 5.0f;
    int32_t bits;
    std::memcpy(&bits, &runs, sizeof bits);
    putField(r, 8, bits);
    std::memcpy(&bits, &attempts, sizeof bits);
    putField(r, 12, bits);
    return r;
}
// item1 is the item that plunders must not reduce when it turns up in a reward.
tagZhuizhaiSet clientRow(int level, int firstItem) {
    tagZhuizhaiSet r = tableRow<tagZhuizhaiSet>(level);
    r.item1 = firstItem;
    return r;
}

// Delivers an answer straight to its listeners, so its effects can be checked on the next line
// without waiting for the server.
void dispatch(int id, google::protobuf::MessageLite& m) { ServerTool::getInstance()->sendMsg(id, &m); }

// A result of 0 is accepted and another value refused. The other fields are the same either way,
// so a refused answer would show if it were taken over.
GuildZhuizhaiInfoAnswer ownState(uint32_t result) {
    GuildZhuizhaiInfoAnswer a;
    a.set_result(result);
    a.set_caishen(0);
    a.set_zhuizhaimachaiid(405);
    a.add_usedmachaiid(401);
    a.add_usedmachaiid(402);
    a.set_level(3);
    a.set_avaliablecount(2);
    a.set_avaliablehijackcount(4);
    a.set_buycount(1);
    a.set_starttime(123456);
    a.set_freerefreash(1);
    return a;
}

// Keeps the order given and lets a player appear twice. The second number goes into viplv, where
// it marks which of two records for one player was kept.
GuildZhuizhaiListAnswer collectors(uint32_t guild, std::vector<std::pair<uint64_t, uint32_t>> players) {
    GuildZhuizhaiListAnswer a;
    a.set_guildid(guild);
    for (const auto& [id, level] : players) {
        ZhuizhaiPlayer* p = a.add_zhuizhaiplayers();
        p->set_playerid(id);
        p->set_viplv(level);
    }
    return a;
}

class MCMainModelTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // Run before the test as well as after it, since these values are static and could come
        // from a test of another fixture.
        resetProcessWide();
        setRows(store().m_Chinese, {textRow(494, "no one to plunder")});
        setRows(store().m_FormulaConstant, {withDailyCounts(debtRow(10.0f, 2.0f))});
        towntest::joinGuild("Oak");
        hub()->setHasNewRecord(false);
        // The player's own guild is the only one the server lists, so the guild list is a single
        // row on a single page.
        GuildWorld w;
        w.answers = true;
        w.myGuild = kOwnGuild;
        GuildWorld::Guild oak;
        oak.id = kOwnGuild;
        oak.name = "Oak";
        w.guilds = {oak};
        server_.guild().setWorld(w);
        // The tests answer the own state, the collectors and the plunderers themselves: the
        // server's answers to what the opening and the claim ask would race them. The guild
        // asked again after a claim would put the player back in it after the tear-down.
        for (uint16_t id : {366, 368, 374}) server_.debt().setMode(id, AnswerMode::Withhold);
        // Together with the loop above it, this leaves the tests to decide when such answers come.
        server_.guild().setMode(304, AnswerMode::Withhold);
    }
    void TearDown() override {
        // The screens go first, so none is left to react while the guild and the static values are
        // being reset.
        townScreens()->releaseAll();
        towntest::leaveGuild();
        resetProcessWide();
        PopupServer::TearDown();
    }
    static void resetProcessWide() {
        MCMainMediator::UsedMercenary.clear();
        MCMainMediator::ZhuizhaiMercenaryID = 0;
        fightNS::isInQuick = false;
    }
    // The escort button's way in; the guild list and the first collectors are asked for.
    MCMainMediator* open() {
        fightNS::openDebtCollectionMain(parent_);
        // Looked up without creating, so null here means that the opener itself made no main
        // screen.
        return dynamic_cast<MCMainMediator*>(townScreens()->getMediator(116, false));
    }
    // Opens and waits for the guild list's answer to be acted on (its 368 has gone out).
    MCMainMediator* openSettled() {
        // Counted before opening, as the request could otherwise be over before the wait starts.
        const size_t lists = sentCount(368);
        MCMainMediator* main = open();
        EXPECT_TRUE(main != nullptr);
        EXPECT_TRUE(pump([&] { return sentCount(368) > lists; }));
        // The header is waited for as well, so later texts such as "untouched" aren't overwritten
        // by the opening's own refresh.
        pump([&] { return text(main, "name") == "[Oak]"; });
        return main;
    }
    static std::string text(const MCMainMediator* main, const char* name) {
        auto* label = dynamic_cast<cocos2d::Label*>(main->node(name));
        // A missing label gives a text of its own, which keeps it from passing for an empty one.
        return label != nullptr ? label->getString() : "<none>";
    }
    static bool shown(const MCMainMediator* main, const char* name) {
        // A missing node counts as not shown. For one that exists this is the node's own flag; a
        // hidden parent isn't taken into account.
        return main->node(name) != nullptr && main->node(name)->isVisible();
    }
    // The ids of the requests the server got after `from`, of the ids listed.
    std::vector<uint16_t> sentSince(size_t from, std::vector<uint16_t> ids) const {
        // The result keeps the order of arrival and any repeats, so comparing it with a list
        // checks the sequence and the number of requests together.
        std::vector<uint16_t> out;
        const auto all = server_.received();
        for (size_t i = from; i < all.size(); ++i)
            if (std::find(ids.begin(), ids.end(), all[i].id) != ids.end()) out.push_back(all[i].id);
        return out;
    }
};

TEST_F(MCMainModelTest, OpeningLoadsTheMapAsksForTheGuildsAndTheStateAndShowsTheRecordDot) {
    // Set before opening, so the dot comes from the opening itself and not from a later message.
    hub()->setHasNewRecord(true);
    const size_t before = server_.received().size();
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(fightNS::ATTR_DIAMOND, 321);
    MCMainMediator* main = open();
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->node("play_node")->getPositionX(), 260.0f);
    EXPECT_TRUE(main->getView()->isVisible());
    EXPECT_EQ(main->currentMap(), "ZhuiZhai");
    EXPECT_EQ(text(main, "diamondNum"), "321");
    EXPECT_FALSE(shown(main, "listNode0"));
    EXPECT_TRUE(shown(main, "red1"));
    // Lets the requests reach the server before they are compared. The guild list is asked for
    // first, then the own state.
    flushed();
    EXPECT_EQ(sentSince(before, {302, 366}), (std::vector<uint16_t>{302, 366}));
    // The guild list arrives: the own guild is selected, shown and its collectors asked for.
    ASSERT_TRUE(pump([&] { return sentCount(368) > 0; }));
    EXPECT_EQ(sentAt<GuildZhuizhaiListRequest>(368, 0).guildid(), kOwnGuild);
    ASSERT_TRUE(pump([&] { return text(main, "name") == "[Oak]"; }));
    EXPECT_EQ(main->selectedGuildId(), kOwnGuild);
    EXPECT_TRUE(shown(main, "listNode0"));
    EXPECT_EQ(text(main, "guild_name0"), "[Oak]");
    hub()->setHasNewRecord(false);
    EXPECT_FALSE(shown(main, "red1"));  // 1550 follows the hub's flag
}

TEST_F(MCMainModelTest, TheListOfTheOwnGuildAloneIsOnePageInTheOwnColourWithBothPagingCaptionsGrey) {
    MCMainMediator* main = openSettled();
    EXPECT_EQ(text(main, "num"), "1/1");
    EXPECT_FALSE(shown(main, "_prevLb"));
    // Neither of the nodes "_prevLb" and "_nextLb" is shown on a single page, since there is
    // nowhere to turn to.
    EXPECT_FALSE(shown(main, "_nextLb"));
    EXPECT_TRUE(shown(main, "listNode0"));
    EXPECT_EQ(text(main, "shuzi0"), "1");
    const cocos2d::Color4B own = dynamic_cast<cocos2d::Label*>(main->node("guild_name0"))->getTextColor();
    EXPECT_EQ(std::vector<int>({own.r, own.g, own.b}), std::vector<int>({0, 233, 0}));
    for (const char* row : {"listNode1", "listNode2", "listNode3", "listNode4"}) EXPECT_FALSE(shown(main, row)) << row;
    EXPECT_TRUE(shown(main, "light"));  // the selected own guild
}

TEST_F(MCMainModelTest, TheQuickRequestAsksForTheQuickListWhenTheGuildsArrive) {
    MCMainMediator* main = openSettled();
    // The flag is set after the screen has settled; it takes effect when the next guild list
    // arrives, which is asked for below.
    main->setQuickRequested(true);
    // A marker text: if the header were written again, even with the same guild name, the marker
    // would be gone.
    dynamic_cast<cocos2d::Label*>(main->node("name"))->setString("untouched");
    const size_t lists = sentCount(368);
    hub()->sendGetGangListRequest();
    ASSERT_TRUE(pump([&] { return sentCount(368) > lists; }));
    // With the flag set, the arriving list leads to the quick list's id instead of the own
    // guild's, while the selected guild stays as it was.
    EXPECT_EQ(sentAt<GuildZhuizhaiListRequest>(368, lists).guildid(), kQuickPlunderList);
    EXPECT_EQ(main->selectedGuildId(), kOwnGuild);
    EXPECT_EQ(text(main, "name"), "untouched");  // no guild header for the quick list
}

TEST_F(MCMainModelTest, CollectorsFillTheQueueAndARepeatedPlayerKeepsItsFirstRecord) {
    MCMainMediator* main = openSettled();
    GuildZhuizhaiListAnswer a = collectors(kOwnGuild, {{7, 1}, {8, 2}, {7, 3}});
    dispatch(369, a);
    // Read before a frame has run, so the spawner hasn't taken anyone yet. The queue keeps the
    // repeat (7, 8, 7), while the map by player id has two entries and keeps level 1 for player 7,
    // not the later 3.
    EXPECT_EQ(main->pendingIds(), (std::vector<uint64_t>{7, 8, 7}));
    EXPECT_EQ(main->shownIds(), (std::vector<uint64_t>{7, 8, 7}));
    ASSERT_EQ(main->model()->players().size(), 2u);
    EXPECT_EQ(main->model()->players().at(7).viplv(), 1u);
    EXPECT_FALSE(fightNS::isInQuick);
    // Asking again empties what was still to come before the request goes.
    main->model()->sendGetSituation(kOwnGuild);
    EXPECT_TRUE(main->pendingIds().empty());
}

TEST_F(MCMainModelTest, AnEmptyQuickListIsToldOnlyOnEntering) {
    MCMainMediator* main = openSettled();
    main->setQuickRequested(true);
    // The guild id of the answer marks it as the quick list; that it holds no players is what
    // brings the notice.
    GuildZhuizhaiListAnswer empty = collectors(kQuickPlunderList, {});
    dispatch(369, empty);
    EXPECT_EQ(noticeText(), "no one to plunder");
    EXPECT_TRUE(fightNS::isInQuick);
    // The request flag is used up by the answer, so it doesn't turn a later guild list into a
    // quick one.
    EXPECT_FALSE(main->isQuickRequested());
    EXPECT_FALSE(shown(main, "name"));
    EXPECT_EQ(text(main, "lv"), "1");
    // The first notice is hidden by hand, so that the empty text further down means no second one
    // was shown.
    fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
    dispatch(369, empty);
    EXPECT_EQ(noticeText(), "");
    // An ordinary guild's list ends the quick mode.
    GuildZhuizhaiListAnswer guild = collectors(kOwnGuild, {{9, 1}});
    dispatch(369, guild);
    EXPECT_FALSE(fightNS::isInQuick);
}

TEST_F(MCMainModelTest, TheOwnStateIsKeptAndShownAndARefusedOneChangesNothing) {
    MCMainMediator* main = openSettled();
    GuildZhuizhaiInfoAnswer a = ownState(0);
    dispatch(367, a);
    const fightNS::MCInfo& s = main->model()->state();
    EXPECT_EQ(s.avaliablecount, 2);
    EXPECT_EQ(s.avaliablehijackcount, 4);
    EXPECT_EQ(s.buycount, 1);
    EXPECT_EQ(s.starttime, 123456);
    EXPECT_EQ(s.freerefreash, 1);
    EXPECT_FALSE(s.caishen);
    EXPECT_TRUE(s.collecting);
    EXPECT_EQ(main->model()->clientLevel(), 3);
    EXPECT_EQ(MCMainMediator::UsedMercenary, (std::vector<int>{401, 402}));
    EXPECT_EQ(MCMainMediator::ZhuizhaiMercenaryID, 405);
    // 4 is the attempts left from the answer, 5 the daily number from row 18.
    EXPECT_EQ(text(main, "hijackTime"), "4/5");
    EXPECT_EQ(main->collectionState(), MCMainMediator::kFinished);  // started long ago
    EXPECT_TRUE(main->hasHijackTime());

    dynamic_cast<cocos2d::Label*>(main->node("hijackTime"))->setString("untouched");
    GuildZhuizhaiInfoAnswer refused = ownState(9);
    // Changed from the accepted answer on purpose: had any of it been taken over, the count would
    // be 0 and the list of used henchmen empty.
    refused.set_avaliablecount(0);
    refused.clear_usedmachaiid();
    dispatch(367, refused);
    EXPECT_EQ(main->model()->state().avaliablecount, 2);
    EXPECT_EQ(MCMainMediator::UsedMercenary.size(), 2u);
    EXPECT_EQ(text(main, "hijackTime"), "untouched");
}

TEST_F(MCMainModelTest, LaterEventsChangeTheStateWithoutRedrawingExceptAPurchase) {
    MCMainMediator* main = openSettled();
    GuildZhuizhaiInfoAnswer a = ownState(0);
    dispatch(367, a);
    // The marker shows whether a message redraws the label. It must last through the first three
    // messages and be replaced by the purchase.
    dynamic_cast<cocos2d::Label*>(main->node("hijackTime"))->setString("untouched");
    int level = 5;
    TMessage::getInstance()->sendMsg(1548, &level);
    // Sent twice because the free refresh starts at 1: the first message takes it to 0, the second
    // would take it below.
    TMessage::getInstance()->sendMsg(1548, &level);
    EXPECT_EQ(main->model()->clientLevel(), 5);
    EXPECT_EQ(main->model()->state().freerefreash, 0);  // never below 0
    TMessage::getInstance()->sendMsg(1551);
    EXPECT_TRUE(main->model()->state().caishen);
    EXPECT_EQ(text(main, "hijackTime"), "untouched");

    // Purchase answers count only for a purchase asked.
    CommonAnswer refused;
    refused.set_result(4);
    // Makes a purchase outstanding, so the refusal that follows is an answer to it and ends it
    // without changing a count.
    main->model()->sendBuyHijackTime();
    dispatch(387, refused);
    EXPECT_EQ(main->model()->state().buycount, 1);
    CommonAnswer bought;
    bought.set_result(0);
    // No purchase is outstanding any more, so even a successful answer is ignored.
    dispatch(387, bought);
    EXPECT_EQ(main->model()->state().buycount, 1);
    main->model()->sendBuyHijackTime();
    dispatch(387, bought);
    // One bought attempt raises both counts by one: bought from 1 to 2, left from 4 to 5.
    EXPECT_EQ(main->model()->state().buycount, 2);
    EXPECT_EQ(main->model()->state().avaliablehijackcount, 5);
    EXPECT_EQ(text(main, "hijackTime"), "5/5");
}

TEST_F(MCMainModelTest, AReleasedScreenHearsNothingMore) {
    MCMainMediator* main = openSettled();
    // A finished run is the state in which a reward could open a panel, so the silence afterwards
    // is down to the release.
    main->setCollectionState(3);
    townScreens()->releaseMediator(116);
    ASSERT_EQ(townScreens()->getMediator(116, false), nullptr);
    const size_t before = server_.received().size();
    GuildZhuizhaiInfoAnswer state = ownState(0);
    dispatch(367, state);
    GuildZhuizhaiListAnswer list = collectors(kOwnGuild, {{7, 1}});
    dispatch(369, list);
    ZhuizhaiRewardAnswer reward;
    reward.set_result(0);
    dispatch(373, reward);
    // 1545 would open the won panel (126) and ask for a refresh if the screen still listened.
    TMessage::getInstance()->sendMsg(1545);
    TMessage::getInstance()->sendMsg(1550);
    flushed();
    EXPECT_TRUE(sentSince(before, {366, 368, 374}).empty());
    EXPECT_EQ(townScreens()->getMediator(126, false), nullptr);
    // The state answer above names henchmen 401 and 402; an empty list shows that it wasn't taken.
    EXPECT_TRUE(MCMainMediator::UsedMercenary.empty());
}

// ---------------------------------------------------------------- the reward claim

class RewardClaim : public MCMainModelTest {
protected:
    void SetUp() override {
        MCMainModelTest::SetUp();
        // The share is 10 percent per plunder. 2.9 plunder items is chosen to show that the
        // fraction is cut off and not rounded up to 3.
        setRows(store().m_FormulaConstant, {debtRow(10.0f, 2.9f)});
        // Items 70500 and 70600 become the first items of two client levels, which protects them
        // from the reduction.
        setRows(store().m_ZhuizhaiSet, {clientRow(1, 70500), clientRow(2, 70600)});
        TMessage::getInstance()->sendMsg(4, nullptr);  // the henchman list is asked for anew
        heard_.listen(373);
    }
    // Gold, one ordinary item and one protected item, so a single reward shows both ways of
    // reducing. `plunders` is how often the run was plundered, independent of how many records
    // plunderers() returns.
    static ZhuizhaiRewardAnswer reward(uint32_t result, uint32_t plunders) {
        ZhuizhaiRewardAnswer r;
        r.set_result(result);
        r.add_machai(405);
        r.set_gold(1000);
        r.set_exp(300);
        r.add_itemid(70001);
        r.add_itemnum(50);
        r.add_itemid(70500);  // a client's first reward item: never reduced
        r.add_itemnum(40);
        r.set_behijackcount(plunders);
        return r;
    }
    // Three records, whatever number the reward states, so a test can see which of the two decides
    // the rows shown. The names' lengths serve as vip levels.
    static MyBeHijackListAnswer plunderers() {
        MyBeHijackListAnswer l;
        for (const char* name : {"Ann", "Bo", "Cy"}) {
            HijackData* d = l.add_data();
            d->set_name(name);
            d->set_vip(static_cast<uint32_t>(std::strlen(name)));
            d->set_lostgold(100);
        }
        return l;
    }
    // Taps the box and waits until the reward request has gone out.
    bool claim(MCMainMediator* main) {
        const size_t claims = sentCount(372);
        main->model()->sendGetMercenarys();
        return pump([&] { return sentCount(372) > claims; });
    }
    // Claims and waits until the claim's answer has come.
    bool claimAnswered(MCMainMediator* main) {
        // The count of heard answers is taken before claiming, so the wait can't be satisfied by
        // the answer to an earlier claim.
        const size_t answers = heard_.withId(373).size();
        return claim(main) && pump([&] { return heard_.withId(373).size() > answers; });
    }
    // The reward cells a panel shows.
    static int shownCells(fightNS::DebtRewardPanel* panel) {
        int n = 0;
        // Cells without a root are passed over, and those the panel hides aren't counted.
        for (const auto* item : panel->items()) n += item->root() != nullptr && item->root()->isVisible() ? 1 : 0;
        return n;
    }
    fightNS::MCFinishMediator* finish() {
        // Without creating it, so null means the claim opened no finished panel.
        return dynamic_cast<fightNS::MCFinishMediator*>(townScreens()->getMediator(125, false));
    }
};

TEST_F(RewardClaim, TheRewardIsAskedForOnceTheHenchmenHaveComeLoadedOrNot) {
    MCMainMediator* main = openSettled();
    ASSERT_TRUE(claimAnswered(main));  // the list comes first; a claim waits for the last one's answer
    EXPECT_TRUE(fightNS::MercenaryManager::getInstance()->isListLoaded());
    // The waiting ends when the henchman list has come, and just then does the reward request
    // leave.
    EXPECT_FALSE(main->model()->isWaitingForMercenarys());
    ASSERT_TRUE(claim(main));  // already loaded: still one frame later
}

TEST_F(RewardClaim, AHiddenScreenDoesNotAskForTheReward) {
    MCMainMediator* main = openSettled();
    // A first full claim gets the henchman list loaded and its answer in, so neither can be what
    // holds back the second claim.
    ASSERT_TRUE(claimAnswered(main));
    main->getView()->setVisible(false);
    const size_t claims = sentCount(372);
    main->model()->sendGetMercenarys();
    // A loaded list is acted on a frame later, so a few frames are given in which a wrong request
    // would have time to go out.
    for (int i = 0; i < 5; ++i) frame();
    flushed();
    EXPECT_EQ(sentCount(372), claims);
    // The wait is over even though nothing was sent, so a later claim isn't blocked by this one.
    EXPECT_FALSE(main->model()->isWaitingForMercenarys());
}

TEST_F(RewardClaim, TheFinishedPanelGetsTheReducedRewardAndThePlunderersInAnswerOrder) {
    MCMainMediator* main = openSettled();
    main->setCollectionState(3);
    // Set so that its clearing can be seen once the finished panel opens.
    hub()->setIsMCDone(true);
    const size_t records = sentCount(374);
    ZhuizhaiRewardAnswer r = reward(0, 2);
    dispatch(373, r);
    // An accepted reward doesn't open the panel by itself. It is kept as pending while the
    // plunderers' records are asked for with 374.
    ASSERT_TRUE(pump([&] { return sentCount(374) > records; }));
    EXPECT_TRUE(main->model()->isRewardPending());
    // Taken after 374 has gone, so what follows is just the refresh that comes with opening the
    // panel.
    const size_t before = server_.received().size();
    MyBeHijackListAnswer l = plunderers();
    dispatch(375, l);
    fightNS::MCFinishMediator* panel = finish();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTarget(), parent_);
    EXPECT_EQ(panel->mercenaryId(), 405);
    EXPECT_EQ(panel->expGain(), 300);
    // The gold is shown as an item of its own, id 83300, ahead of the reward's two items.
    EXPECT_EQ(shownCells(panel), 3);
    EXPECT_EQ(panel->items()[0]->id(), 83300);
    EXPECT_EQ(labelText(panel->node("num1_1")), "x800");  // 1000 less 100 twice
    EXPECT_EQ(labelText(panel->node("num2_1")), "x40");   // 50 less 5 twice
    EXPECT_EQ(labelText(panel->node("num3_1")), "x40");   // protected
    // The reward says two plunders, so the third record is left out although the answer contains
    // it.
    EXPECT_TRUE(panel->node("rec2")->isVisible());
    EXPECT_FALSE(panel->node("rec3")->isVisible());
    EXPECT_EQ(labelText(panel->node("label1_2")), "Ann");
    EXPECT_EQ(labelText(panel->node("label2_2")), "Bo");
    EXPECT_EQ(labelText(panel->node("label1_4")), "4");  // the second item's 40 x 10 / 100
    EXPECT_EQ(labelText(panel->node("label1_6")), "100");
    EXPECT_FALSE(hub()->getIsMCDone());
    EXPECT_FALSE(main->model()->isRewardPending());
    flushed();
    // The collectors are asked for before the own state.
    EXPECT_EQ(sentSince(before, {368, 366}), (std::vector<uint16_t>{368, 366}));
}

TEST_F(RewardClaim, APrayedRunKeepsEverything) {
    MCMainMediator* main = openSettled();
    main->setCollectionState(3);
    // Marks the run as prayed, which is what spares the reward.
    TMessage::getInstance()->sendMsg(1551);
    ZhuizhaiRewardAnswer r = reward(0, 3);
    dispatch(373, r);
    MyBeHijackListAnswer l = plunderers();
    dispatch(375, l);
    ASSERT_NE(finish(), nullptr);
    // Without the prayer three plunders of 10 percent would leave 700 gold and 35 of the first
    // item.
    EXPECT_EQ(labelText(finish()->node("num1_1")), "x1000");
    EXPECT_EQ(labelText(finish()->node("num2_1")), "x50");
    // Three plunderers' rows, prayed: no losses shown.
    EXPECT_TRUE(finish()->node("rec3")->isVisible());
    EXPECT_FALSE(finish()->node("label1_4")->isVisible());
    EXPECT_FALSE(finish()->node("label3_7")->isVisible());
}

TEST_F(RewardClaim, RecordsNotAwaitedOrOutsideAFinishedRunOpenNothing) {
    MCMainMediator* main = openSettled();
    MyBeHijackListAnswer l = plunderers();
    main->setCollectionState(3);
    dispatch(375, l);  // no reward pending: the records screen's answer
    EXPECT_EQ(finish(), nullptr);

    main->setCollectionState(2);
    // The reward is accepted in state 2, so it becomes pending, but records arriving in that state
    // don't open the panel.
    ZhuizhaiRewardAnswer r = reward(0, 1);
    dispatch(373, r);
    dispatch(375, l);
    EXPECT_EQ(finish(), nullptr);
    EXPECT_TRUE(main->model()->isRewardPending());  // stays pending
    main->setCollectionState(3);
    // The same records again: with the run finished the pending reward is still there and now
    // opens the panel.
    dispatch(375, l);
    EXPECT_NE(finish(), nullptr);
}

TEST_F(RewardClaim, ARefusedRewardEndsTheClaim) {
    MCMainMediator* main = openSettled();
    main->setCollectionState(3);
    const size_t records = sentCount(374);
    // A refused reward with a plunder in it: neither the records are asked for nor is anything
    // left pending, so records that come anyway open nothing.
    ZhuizhaiRewardAnswer refused = reward(6, 1);
    dispatch(373, refused);
    flushed();
    EXPECT_EQ(sentCount(374), records);
    EXPECT_FALSE(main->model()->isRewardPending());
    MyBeHijackListAnswer l = plunderers();
    dispatch(375, l);
    EXPECT_EQ(finish(), nullptr);
}

TEST_F(RewardClaim, WithoutRowEighteenThePanelOpensEmptyAndTheRefreshStillRuns) {
    // Replaces the table with one that lacks row 18, so there is no share to reckon the reward
    // with.
    setRows(store().m_FormulaConstant, {tableRow<tagFormulaConstantSet>(17)});
    MCMainMediator* main = openSettled();
    main->setCollectionState(3);
    ZhuizhaiRewardAnswer r = reward(0, 1);
    // Without a henchman in the answer the panel's id falls to 0.
    r.clear_machai();
    dispatch(373, r);
    // Counted just before the records arrive, so the one request added is the refresh that follows
    // the panel.
    const size_t states = sentCount(366);
    MyBeHijackListAnswer l = plunderers();
    dispatch(375, l);
    ASSERT_NE(finish(), nullptr);
    // Only the henchman is set: the cells keep the layout's and no gain is played.
    EXPECT_EQ(finish()->mercenaryId(), 0);
    EXPECT_EQ(finish()->expGain(), 0);
    EXPECT_EQ(labelText(finish()->node("num1_1")), "x0");
    flushed();
    EXPECT_EQ(sentCount(366), states + 1);
}

// ---------------------------------------------------------------- one request out

struct SpendingTap {
    // The request and answer numbers of an action, what happens between its two taps, and how many
    // requests both taps together must produce.
    const char* name;
    uint16_t request, answer;
    void (*tap)(MCMainModel&);
    SecondTapAfter after;
    size_t sentAfterTwo;
};

// Plain functions, so that the table of cases can hold them as pointers and tap either action in
// the same way.
void claimTap(MCMainModel& m) { m.sendGetMercenarys(); }
void buyTap(MCMainModel& m) { m.sendBuyHijackTime(); }

// The reward claim and the purchase of an attempt: a second tap before the answer sends
// nothing; a refusal, or the request's report after a drop, lets the next one go.
TEST_F(RewardClaim, ASecondTapBeforeTheAnswerSendsNothing) {
    // With nothing in between, the second tap is swallowed and the total is 1. After a refusal or
    // a report of the dropped request the way is free again, so the total is 2.
    const SpendingTap cases[] = {
        {"claim unanswered", 372, 373, claimTap, SecondTapAfter::Nothing, 1u},
        {"claim refused", 372, 373, claimTap, SecondTapAfter::Refusal, 2u},
        {"claim failed at a drop", 372, 373, claimTap, SecondTapAfter::Failed, 2u},
        {"claim superseded at a drop", 372, 373, claimTap, SecondTapAfter::Superseded, 2u},
        {"purchase unanswered", 386, 387, buyTap, SecondTapAfter::Nothing, 1u},
        {"purchase refused", 386, 387, buyTap, SecondTapAfter::Refusal, 2u},
        {"purchase failed at a drop", 386, 387, buyTap, SecondTapAfter::Failed, 2u},
        {"purchase superseded at a drop", 386, 387, buyTap, SecondTapAfter::Superseded, 2u},
    };
    heard_.listen(387);
    for (const SpendingTap& c : cases) {
        SCOPED_TRACE(c.name);
        DebtWorld w = server_.debt().world();
        // Both results get the same value: 6, a refusal, for the refusal cases, and 0 for the
        // rest.
        w.rewardResult = w.buyResult = c.after == SecondTapAfter::Refusal ? 6 : 0;
        server_.debt().setWorld(w);
        // The server answers just in the refusal cases. In the others the request has to stay
        // open, or the answer and not the report would free the next tap.
        const AnswerMode mode = c.after == SecondTapAfter::Refusal ? AnswerMode::Normal : AnswerMode::Withhold;
        server_.debt().setMode(c.request, mode);
        // A new screen for each case, so no open request is carried over from the case before.
        MCMainMediator* main = openSettled();
        ASSERT_NE(main, nullptr);
        // Requests and answers add up over all cases, so each case measures from its own start.
        const size_t before = sentCount(c.request), answers = heard_.withId(c.answer).size();
        c.tap(*main->model());
        ASSERT_TRUE(pump([&] { return sentCount(c.request) == before + 1; }));
        if (c.after == SecondTapAfter::Refusal) {
            // The second tap has to wait for the refusal to be heard; sent earlier, it would still
            // meet an open request.
            ASSERT_TRUE(pump([&] { return heard_.withId(c.answer).size() > answers; }));
        }
        reportIfDropped(c.after, c.request);
        c.tap(*main->model());
        // A claim goes out once the henchman list's news has come.
        ASSERT_TRUE(pump([&] { return !main->model()->isWaitingForMercenarys(); }));
        flushed();
        // Compared after the flush, so an extra request that was still on its way would be seen
        // too.
        EXPECT_EQ(sentCount(c.request), before + c.sentAfterTwo);
        // Releases the screen with whatever it still has open, ready for the next case to create
        // its own.
        townScreens()->releaseMediator(116);
    }
}

// ---------------------------------------------------------------- plunders shown at once

TEST_F(RewardClaim, AWonPlunderRefreshesFirstThenShowsItsSpoils) {
    openSettled();
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    // The spoils are kept in the shared player object. They are emptied before filling, and again
    // at the end for the tests that follow.
    me->clearHijackDatas();
    me->setHijackGold(1000);
    me->setHijackExp(55);
    me->addHijackItems(70001, 6);
    FightMachaiData fighter;
    fighter.set_id(406);
    me->addHijackFighter(fighter);
    const size_t before = server_.received().size();
    TMessage::getInstance()->sendMsg(1545);
    auto* won = dynamic_cast<fightNS::MCHijackSuccessMediator*>(townScreens()->getMediator(126, false));
    ASSERT_NE(won, nullptr);
    // Gold, the plunder item counted by row 18 and the looted item 70001, in that order.
    EXPECT_EQ(shownCells(won), 3);
    EXPECT_EQ(won->items()[0]->id(), 83300);
    EXPECT_EQ(labelText(won->node("num1_1")), "x1000");
    EXPECT_EQ(won->items()[1]->id(), 83309);
    EXPECT_EQ(labelText(won->node("num2_1")), "x2");  // 2.9 cut
    EXPECT_EQ(won->items()[2]->id(), 70001);
    EXPECT_EQ(won->mercenaryId(), 406);
    EXPECT_EQ(won->expGain(), 55);
    flushed();
    // The order shows the refresh: collectors, own state, then the guild list.
    EXPECT_EQ(sentSince(before, {368, 366, 304}), (std::vector<uint16_t>{368, 366, 304}));
    // The last 368 sent is the refresh's own; outside the quick mode it names the selected guild.
    EXPECT_EQ(sentAt<GuildZhuizhaiListRequest>(368, sentCount(368) - 1).guildid(), kOwnGuild);
    me->clearHijackDatas();
}

TEST_F(RewardClaim, ALostPlunderInQuickModeRefreshesTheQuickList) {
    MCMainMediator* main = openSettled();
    // Set by hand once the screen has settled. It decides which list the refresh after a plunder
    // asks for.
    fightNS::isInQuick = true;
    const size_t lists = sentCount(368);
    TMessage::getInstance()->sendMsg(1546);
    EXPECT_NE(townScreens()->getMediator(124, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(124, false)->getTarget(), parent_);
    // `lists` is the count before the message, so it is the index of the refresh's request.
    EXPECT_EQ(sentAt<GuildZhuizhaiListRequest>(368, lists).guildid(), kQuickPlunderList);
    EXPECT_TRUE(main->pendingIds().empty());
}

}  // namespace

namespace {

class MCSpawnerTest : public MCMainModelTest {
protected:
    void SetUp() override {
        MCMainModelTest::SetUp();
        // Only the collectors the test hands over: no answer of the server comes in between.
        server_.debt().setMode(368, AnswerMode::Withhold);
    }
    static GuildZhuizhaiListAnswer twelve() {
        std::vector<std::pair<uint64_t, uint32_t>> players;
        // Twelve different ids, 101 to 112, so none is dropped as a repeat.
        for (uint64_t id = 101; id <= 112; ++id) players.push_back({id, 1});
        return collectors(kOwnGuild, players);
    }
};

TEST_F(MCSpawnerTest, TwelveCollectorsComeOneAFrameThenTheSpawnerRests) {
    MCMainMediator* main = openSettled();
    ASSERT_NE(main, nullptr);
    GuildZhuizhaiListAnswer a = twelve();
    dispatch(369, a);
    // Handing over the list takes nobody from the queue; the first one leaves in the next frame.
    ASSERT_EQ(main->pendingIds().size(), 12u);
    // The loop ends by the break inside it. `left` is unsigned, so a condition of left >= 0 would
    // hold forever, and the break at 0 comes before the decrement could wrap around.
    for (size_t left = 11;; --left) {
        frame();
        ASSERT_EQ(main->pendingIds().size(), left);
        if (left == 0) break;
    }
    EXPECT_EQ(main->shownIds().size(), 12u);
    frame();  // finds nothing more and rests
    // Put into the queue directly and not through a 369 answer, so nothing wakes the spawner. That
    // 113 is still there three frames later shows that it rests and doesn't look each frame.
    main->pendingIds().push_back(113);
    frames(3);
    EXPECT_EQ(main->pendingIds(), (std::vector<uint64_t>{113}));
}

TEST_F(MCSpawnerTest, AskingAgainMidwayDropsWhatWasStillToCome) {
    MCMainMediator* main = openSettled();
    ASSERT_NE(main, nullptr);
    GuildZhuizhaiListAnswer a = twelve();
    dispatch(369, a);
    frames(5);
    // One left the queue in each of the five frames: 12 - 5 = 7.
    ASSERT_EQ(main->pendingIds().size(), 7u);
    const size_t lists = sentCount(368);
    main->model()->sendGetSituation(88);
    EXPECT_TRUE(main->pendingIds().empty());
    // The collectors already walking are cleared as well, not just those still waiting.
    EXPECT_TRUE(main->walkers().empty());
    EXPECT_TRUE(pump([&] { return sentCount(368) > lists; }));
    // The request names the guild that was asked for, 88, though it isn't the selected one.
    EXPECT_EQ(sentAt<GuildZhuizhaiListRequest>(368, lists).guildid(), 88u);
}

}  // namespace
