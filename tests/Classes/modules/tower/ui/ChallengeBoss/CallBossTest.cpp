// The summoned boss screen over the sample data (Gorm 31 always summonable, Hrungnir 32 from
// 10:00:00 to 10:30:00 and 20:00:00 to 20:30:00) and the local game server: the list and its
// pages, the summon button's three states, the counts, the hour's countdown, entering at the
// entry limit and the answers' notices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossScreenFixture.h"
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "comm/TEvent.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/ChallengeBoss/BossTips1.h"
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"

namespace {

using fightNS::CallBossUIMediator;

// Opens the summoned boss screen on raids placed in the local server's world, with the clock set
// by hand, and reads its nodes, its list and the requests it sent. Most tests go through
// openWith(), which changes the world first and then waits for the list the screen asks for with
// 601. Answers come from the server, or are handed directly to the screen's handlers when just the
// notice matters. The page number is a global that outlives the screen, so the fixture resets it
// around each test.
constexpr int kGorm = 31, kHrungnir = 32;
// Differs from 9, used as another player's id, and from 0, the summoner raid() fills in by
// default. The player is the summoner only where a row names this id.
constexpr uint64_t kOwnId = 8001;

class CallBossScreen : public BossScreenTest {
protected:
    void SetUp() override {
        BossScreenTest::SetUp();
        fightNS::m_cur_page = 0;
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(kOwnId);
    }
    void TearDown() override {
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(0);
        fightNS::m_cur_page = 0;
        BossScreenTest::TearDown();
    }
    // The raids have to be in the server's world before the screen opens, because opening it is
    // what sends the request for the list.
    CallBossUIMediator* openWith(const std::vector<CityWorld::BossRaid>& raids) {
        CityWorld w = server_.city().world();
        w.bossRaids = raids;
        server_.city().setWorld(w);
        // Taken before opening, so a second openWith() in one test waits for its own request and
        // not for an earlier one.
        const size_t asked = sentCount(601);
        auto* s = dynamic_cast<CallBossUIMediator*>(townScreens()->getMediator(CallBossUIMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->inited(parent_);
        // An empty set of raids works here too: bosses missing from the answer are added to the
        // list as not summoned, so it still fills.
        EXPECT_TRUE(pump([&] { return sentCount(601) > asked && !s->getBossList().empty(); }));
        return s;
    }
    // State 1 is a summoned boss and 3 one not summoned. The time of the last leave comes last
    // here, though it is the third member of the struct, so that most calls can omit it.
    static CityWorld::BossRaid raid(uint32_t id, uint32_t state, uint32_t calls, uint32_t joins, uint32_t allCalls,
                                    uint64_t summoner = 0, uint32_t left = 0) {
        CityWorld::BossRaid r{id, state, left, calls, joins};
        r.allCalls = allCalls;
        r.summoner = summoner;
        return r;
    }
    template <class A>
    static void hand(CallBossUIMediator* s, void (CallBossUIMediator::*handler)(TEvent*), A& answer) {
        TEvent e;
        e.data = &answer;
        (s->*handler)(&e);
    }
};

TEST_F(CallBossScreen, ListsTheAnsweredBossesThenTheOthersAsNotSummoned) {
    at(12, 0, 0);
    CallBossUIMediator* s = openWith({raid(kHrungnir, 1, 1, 2, 1, 9)});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sentAt<BossRaidInfoRequest>(601, 0).type(), 2u);
    const auto& list = s->getBossList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, kHrungnir);
    EXPECT_EQ(list[0].summonplayerid, 9u);
    EXPECT_EQ(list[0].bosscallallnum, 1);
    EXPECT_EQ(list[1].id, kGorm);
    // The answer held nothing about Gorm; the screen added this entry itself, with state 3 and all
    // its counts at zero.
    EXPECT_EQ(list[1].state, 3);
    EXPECT_EQ(list[1].playerjoinnum + list[1].playercallnum + list[1].bosscallallnum, 0);
    EXPECT_EQ(labelText(s->node("name")), "Hrungnir");
    EXPECT_EQ(labelText(s->node("lv")), "等级50");
    EXPECT_EQ(labelText(s->node("award1")), "2/3");
    // Entries left out of the limit: 5 less the 2 already used.
    EXPECT_EQ(labelText(s->node("label11")), "3/5");
    EXPECT_EQ(labelText(s->node("label3")), "神兵碎片") << "the reward row's first item";
    EXPECT_EQ(labelText(s->node("icon_name1")), "锻造图");
    EXPECT_EQ(labelText(s->node("icon_name2")), "宝箱");
    EXPECT_TRUE(shown(s->node("call_label")));
    EXPECT_FALSE(shown(s->node("label2")));
    press(s->getView(), "onRightClick");
    EXPECT_EQ(fightNS::m_cur_page, 1);
    EXPECT_EQ(labelText(s->node("name")), "Gorm");
    EXPECT_TRUE(shown(s->node("label2"))) << "not summoned";
    press(s->getView(), "onRightClick");
    EXPECT_EQ(fightNS::m_cur_page, 1) << "the last page stays";
    if (render()) savePicture("world_boss_summoned");
}

// What is remembered is the page number, not the boss. Page 1 was Gorm while the answered Hrungnir
// came first; with nothing answered the table's order puts Hrungnir there.
TEST_F(CallBossScreen, TheReopenedScreenShowsThePageLastSeenOrTheFirstWhenTheListShrank) {
    at(12, 0, 0);
    CallBossUIMediator* s = openWith({raid(kHrungnir, 1, 0, 0, 1)});
    press(s->getView(), "onRightClick");
    townScreens()->releaseMediator(CallBossUIMediator::kScreen);
    EXPECT_EQ(fightNS::m_cur_page, 1);
    s = openWith({});
    EXPECT_EQ(labelText(s->node("name")), "Hrungnir") << "table order: Gorm then Hrungnir, page 1";
    townScreens()->releaseMediator(CallBossUIMediator::kScreen);
    // Page 5 lies beyond a list of two, so the screen falls back to page 0.
    fightNS::m_cur_page = 5;
    s = openWith({});
    EXPECT_EQ(fightNS::m_cur_page, 0);
    EXPECT_EQ(labelText(s->node("name")), "Gorm");
}

TEST_F(CallBossScreen, BeforeTheListTheRightArrowStillMovesOn) {
    at(12, 0, 0);
    // Opened by hand below, since openWith() would wait for a list that never comes.
    server_.city().setMode(601, AnswerMode::Withhold);
    auto* s = dynamic_cast<CallBossUIMediator*>(townScreens()->getMediator(CallBossUIMediator::kScreen, true));
    s->inited(parent_);
    press(s->getView(), "onRightClick");
    // With an empty list there is no last page to stop at, so the press still counts up. The left
    // arrow stops at 0 in either case.
    EXPECT_EQ(fightNS::m_cur_page, 1);
    press(s->getView(), "onLeftClick");
    EXPECT_EQ(fightNS::m_cur_page, 0);
    press(s->getView(), "onLeftClick");
    EXPECT_EQ(fightNS::m_cur_page, 0);
}

struct WindowCase {
    const char* name;
    int h, m, s;
    bool open;
};

class SummonWindow : public CallBossScreen, public ::testing::WithParamInterface<WindowCase> {};

// Both limits belong to the window: 10:00:00 and 10:30:00 are open, one second outside either is
// closed.
TEST_P(SummonWindow, HoldsBothEnds) {
    const WindowCase& c = GetParam();
    at(c.h, c.m, c.s);
    fightNS::m_cur_page = 0;
    // Not summoned and with no summons used, so the time of day alone decides the button.
    CallBossUIMediator* s = openWith({raid(kHrungnir, 3, 0, 0, 0)});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(enabled(s->node("call_btn")), c.open);
    EXPECT_EQ(shown(s->node("call_str")), c.open);
    EXPECT_EQ(shown(s->node("white_call")), !c.open);
    EXPECT_EQ(shown(s->node("label5")), !c.open);
    EXPECT_EQ(shown(s->node("label5_2")), c.open);
    // Outside the window the press must not bring up the confirmation either.
    press(s->getView(), "onCallClick");
    EXPECT_EQ(townScreens()->getMediator(fightNS::BossTips1Mediator::kScreen, false) != nullptr, c.open);
}

INSTANTIATE_TEST_SUITE_P(Times, SummonWindow,
                         ::testing::Values(WindowCase{"before", 9, 59, 59, false}, WindowCase{"atTheStart", 10, 0, 0, true},
                                           WindowCase{"atTheEnd", 10, 30, 0, true},
                                           WindowCase{"after", 10, 30, 1, false},
                                           WindowCase{"secondWindow", 20, 15, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// str, white and have say which of the nodes call_str, white_call and have_call is shown. ownLeft
// is the text of label5_2, and serverLeftShown chooses between label5_1 and label5.
struct ButtonCase {
    const char* name;
    uint32_t state, calls, allCalls;
    bool str, white, have, enabled;
    const char* ownLeft;
    bool serverLeftShown;
};

class SummonButton : public CallBossScreen, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SummonButton, ShowsWhetherThePlayerMaySummon) {
    const ButtonCase& c = GetParam();
    // Noon lies outside Hrungnir's windows but does not matter to Gorm, so the rows differ only by
    // state and counts.
    at(12, 0, 0);
    CallBossUIMediator* s = openWith({raid(kGorm, c.state, c.calls, 0, c.allCalls)});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(shown(s->node("call_str")), c.str);
    EXPECT_EQ(shown(s->node("white_call")), c.white);
    EXPECT_EQ(shown(s->node("have_call")), c.have);
    EXPECT_EQ(enabled(s->node("call_btn")), c.enabled);
    // The limit of 2 less the player's own summons: 1 used reads "1/2" and 2 used "0/2". The
    // figure does not go below zero, so 3 used reads "0/2" as well.
    EXPECT_EQ(labelText(s->node("label5_2")), c.ownLeft);
    // Goes by the server's count: 3 summons out of 3 leave none, and label5 takes the place of
    // label5_1.
    EXPECT_EQ(shown(s->node("label5_1")), c.serverLeftShown);
    EXPECT_EQ(shown(s->node("label5")), !c.serverLeftShown);
}

// Gorm: 2 summons for the player, 3 on the server.
INSTANTIATE_TEST_SUITE_P(
    States, SummonButton,
    ::testing::Values(ButtonCase{"summoned", 1, 0, 1, false, false, true, false, "2/2", true},
                      ButtonCase{"ownSummonsUsed", 3, 2, 0, false, true, false, false, "0/2", true},
                      ButtonCase{"ownSummonsOverdrawn", 3, 3, 0, true, false, false, true, "0/2", true},
                      ButtonCase{"serverSummonsUsed", 3, 0, 3, true, false, false, true, "2/2", false},
                      ButtonCase{"free", 3, 1, 1, true, false, false, true, "1/2", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts to the next full hour. At 14:00:00 that is 3600 seconds away and reads "60:00" rather
// than "00:00"; one second before 15:00:00 it reads "00:01".
TEST_F(CallBossScreen, TheHourCountdownReads6000AtTheFullHour) {
    at(14, 0, 0);
    CallBossUIMediator* s = openWith({});
    tick(14, 0, 0);
    EXPECT_EQ(labelText(s->node("time1")), "60:00");
    tick(14, 0, 1);
    EXPECT_EQ(labelText(s->node("time1")), "59:59");
    tick(14, 59, 59);
    EXPECT_EQ(labelText(s->node("time1")), "00:01");
}

TEST_F(CallBossScreen, TheEnterButtonWaitsAMinuteFromTheLastLeave) {
    at(12, 0, 0);
    // The last leave is put at the very moment the screen opens, so the whole minute is still
    // ahead.
    const auto left = static_cast<uint32_t>(deviceAt(12, 0, 0));
    CallBossUIMediator* s = openWith({raid(kGorm, 1, 0, 0, 1, 0, left)});
    tick(12, 0, 1);
    // One of the 60 seconds has passed. While the time is shown it replaces the button's caption,
    // and the button is disabled.
    EXPECT_EQ(labelText(s->node("label_time")), "00:59");
    EXPECT_TRUE(shown(s->node("label_time")));
    EXPECT_FALSE(shown(s->node("enter")));
    EXPECT_FALSE(enabled(s->node("enter_btn")));
    // Exactly 60 seconds after the leave the wait is over, not one second later.
    tick(12, 1, 0);
    EXPECT_FALSE(shown(s->node("label_time")));
    EXPECT_TRUE(shown(s->node("enter")));
    EXPECT_TRUE(enabled(s->node("enter_btn")));
}

struct EnterCase {
    const char* name;
    uint32_t joins;
    uint64_t summoner;
    bool dialog;
};

class CallBossEnter : public CallBossScreen, public ::testing::WithParamInterface<EnterCase> {};

// The limit is 5 entries. 4 used go straight in; 5 used bring up a prompt when 9 summoned the
// boss, but not when the player did.
TEST_P(CallBossEnter, AtTheEntryLimitOnlyTheSummonerGoesStraightIn) {
    const EnterCase& c = GetParam();
    at(12, 0, 0);
    CallBossUIMediator* s = openWith({raid(kGorm, 1, 0, c.joins, 1, c.summoner)});
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onEnterClick");
    // Needed before counting: a request still on its way would let the expected zero pass wrongly.
    flushed();
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    EXPECT_EQ(dialog != nullptr, c.dialog);
    EXPECT_EQ(sentCount(597), c.dialog ? 0u : 1u);
    if (c.dialog) {
        ASSERT_NE(dialog, nullptr);
        press(dialog->getView(), "onCertainClick");
        flushed();
        ASSERT_EQ(sentCount(597), 1u) << "confirming asks anyway";
    }
    // The request is the same whether it came from the button or through the prompt.
    const auto r = sentAt<BossRaidCreateRequest>(597, 0);
    EXPECT_EQ(r.type(), 2u);
    EXPECT_EQ(r.id(), static_cast<uint32_t>(kGorm));
}

INSTANTIATE_TEST_SUITE_P(Limits, CallBossEnter,
                         ::testing::Values(EnterCase{"belowTheLimit", 4, 9, false}, EnterCase{"atTheLimit", 5, 9, true},
                                           EnterCase{"atTheLimitAsSummoner", 5, kOwnId, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fight spends one of the boss's entries: on both ways to it (the enter button, and the
// prompt at the entry limit) a second enter before the fight's answer sends nothing; a refusal,
// or its report after a drop, lets it go again.
TEST_F(CallBossScreen, ASecondEnterBeforeTheFightsAnswerSendsNothing) {
    at(12, 0, 0);
    BattleWorld w = server_.battle().world();
    // A refusal keeps the player in the city with the screen open, and its text tells the test
    // when the answer has arrived.
    w.bossCreateResult = 51;
    server_.battle().setWorld(w);
    struct Way {
        const char* name;
        uint32_t joins;  // the limit is 5
        bool prompt;
    };
    for (const Way& way : {Way{"enter", 4, false}, Way{"prompt", 5, true}}) {
        SCOPED_TRACE(way.name);
        townScreens()->releaseMediator(CallBossUIMediator::kScreen);
        // Summoned by another player, so that 5 entries really lead to the prompt; the summoner
        // would go straight in.
        CallBossUIMediator* s = openWith({raid(kGorm, 1, 0, way.joins, 1, 9)});
        ASSERT_NE(s, nullptr);
        // Confirms the prompt only if one came up, so the same helper serves both ways and also an
        // enter that is held back.
        auto enter = [&] {
            press(s->getView(), "onEnterClick");
            auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
            if (way.prompt && dialog != nullptr) press(dialog->getView(), "onCertainClick");
        };
        for (const SecondTapCase& c : kSecondTapCases) {
            SCOPED_TRACE(c.name);
            server_.battle().setMode(597, firstTapMode(c.after));
            const size_t before = sentCount(597);
            enter();
            ASSERT_TRUE(await([&] { return sentCount(597) == before + 1; }));
            auto refused = [&] {
                ASSERT_TRUE(await([&] { return noticeText() == "首领尚未开启"; }));
                // Hidden once seen. Otherwise the next wait for the same text would be met at once
                // by the old notice.
                fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
            };
            // The second enter is pressed only after the refusal has been shown, since until then
            // the first request still holds it back.
            if (c.after == SecondTapAfter::Refusal) refused();
            reportIfDropped(c.after, 597);
            enter();
            flushed();
            EXPECT_EQ(sentCount(597), before + c.sentAfterTwo);
            if (c.after == SecondTapAfter::Refusal) refused();  // the second's answer in too
            reportNoAnswer(597, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
    }
}

// The link drops before the fight's creation is answered and the re-login completes in the city:
// nothing makes the summoned boss's fight anew, so the player is told and the enter takes the
// next press.
TEST_F(CallBossScreen, AnEnterCutByADropIsGivenBackWithTheLostLinksText) {
    at(12, 0, 0);
    // The creation must still be unanswered when the link drops, so the server keeps its answer
    // back.
    server_.battle().setMode(597, AnswerMode::Withhold);
    CallBossUIMediator* s = openWith({raid(kGorm, 1, 0, 4, 1, 9)});
    ASSERT_NE(s, nullptr);
    // The wait, the press and the count are passed as callables, so the shared helper can use them
    // at its own points around the drop.
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return await(done); }, [&] { press(s->getView(), "onEnterClick"); },
        [this] { return sentCount(597); });
}

TEST_F(CallBossScreen, RefusalsShowTheirNotices) {
    at(12, 0, 0);
    CallBossUIMediator* s = openWith({raid(kGorm, 1, 0, 0, 1)});
    struct Refusal {
        bool create;
        uint32_t result;
        const char* notice;
    };
    // The same number can mean different things to the two handlers: 48 has a text as the fight's
    // answer (598) and none as the summon's (596). An empty text stands for a result that shows no
    // notice.
    for (const Refusal& r : {Refusal{true, 48, "进入次数已满"}, Refusal{true, 50, "首领已被击败"},
                             Refusal{true, 51, "首领尚未开启"}, Refusal{false, 45, "召唤次数已满"},
                             Refusal{false, 46, "钻石不足"}, Refusal{false, 47, "不在召唤时间"},
                             Refusal{false, 49, "首领已被召唤"}, Refusal{false, 48, ""}, Refusal{true, 9, ""}}) {
        // The notice is one shared object. Left visible, the text of the row before would be read
        // in the rows that expect none.
        fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
        if (r.create) {
            BossRaidCreateAnswer a;
            a.set_result(r.result);
            hand(s, &CallBossUIMediator::onCreateAnswer, a);
        } else {
            CommonAnswer a;
            a.set_result(r.result);
            hand(s, &CallBossUIMediator::onSummonAnswer, a);
        }
        EXPECT_EQ(noticeText(), r.notice) << (r.create ? "598 " : "596 ") << r.result;
    }
}

TEST_F(CallBossScreen, ASummonAsksForTheListAgainAndOffersToEnter) {
    at(12, 0, 0);
    CallBossUIMediator* s = openWith({raid(kGorm, 3, 0, 0, 0)});
    CommonAnswer ok;
    ok.set_result(0);
    hand(s, &CallBossUIMediator::onSummonAnswer, ok);
    // Index 1 is the second request for the list; the first went out when the screen opened.
    EXPECT_EQ(sentAt<BossRaidInfoRequest>(601, 1).type(), 2u);
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    // The server's world still has Gorm as not summoned, so the offer to enter rests on the answer
    // handed in and not on a newer list.
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), "Gorm已被召唤，是否进入挑战？");
}

TEST_F(CallBossScreen, TheWorldTabGoesBackToTheWorldBosses) {
    at(12, 0, 0);
    CallBossUIMediator* s = openWith({});
    press(s->getView(), "onWingClick");
    EXPECT_EQ(townScreens()->getMediator(CallBossUIMediator::kScreen, false), nullptr);
    auto* world = dynamic_cast<fightNS::WorldBossUIMediator*>(townScreens()->getMediator(167, false));
    ASSERT_NE(world, nullptr);
    // The world boss screen takes over the same parent node that the closed screen was opened on.
    EXPECT_EQ(world->getView()->getParent(), parent_);
}

}  // namespace
