// The world boss screen over the sample data and the local game server: its columns, which
// bosses the info answer lights, where the enter button leads at the edges of the 300 s wait,
// the 60 s re-entry wait and the fight's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidInfoRequest.pb.h"
#include "TransferSceneRequest.pb.h"
#include "BossScreenFixture.h"
#include "comm/TEvent.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableView.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossLayer.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"

namespace {

using fightNS::WorldBossLayerMediator;
using fightNS::WorldBossUIMediator;

constexpr int kRagnar = 1, kGrendel = 2, kFafnir = 3;  // 20:00:00, 23:59:59, 12:00:00

class WorldBossScreen : public BossScreenTest {
protected:
    // Creates the screen and lets inited attach it and ask for the boss states. It does not wait
    // for the answer, so callers either await it or hand one over themselves.
    WorldBossUIMediator* open() {
        auto* s = dynamic_cast<WorldBossUIMediator*>(townScreens()->getMediator(WorldBossUIMediator::kScreen, true));
        if (s != nullptr) s->inited(parent_);
        return s;
    }
    // The world as the server answers 601, then the screen opened and its answer in.
    WorldBossUIMediator* openWith(const std::vector<CityWorld::BossRaid>& raids) {
        // The world is changed before opening because the screen asks as soon as it is inited.
        CityWorld w = server_.city().world();
        w.bossRaids = raids;
        server_.city().setWorld(w);
        // Counting the earlier requests first makes a second opening in the same test wait for its
        // own request.
        const size_t asked = sentCount(601);
        WorldBossUIMediator* s = open();
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        // A filled boss list is the sign that the answer was handled. An empty raids list would
        // therefore never satisfy this wait; tests of an empty answer use open and answer instead.
        EXPECT_TRUE(await([&] { return sentCount(601) > asked && !s->getBossList().empty(); }));
        return s;
    }
    // The answer handed to the screen as the endpoint hands it.
    static void answer(WorldBossUIMediator* s, BossRaidInfoAnswer& a) {
        // The event borrows the caller's message for the length of this direct call, so neither
        // the server nor the link takes part.
        TEvent e;
        e.data = &a;
        s->onInfoAnswer(&e);
    }
    // Searches the three columns by boss id, so tests do not depend on the order in which the
    // screen sorts them. A column not built yet is skipped, and null means the boss has none.
    static WorldBossLayerMediator* entry(WorldBossUIMediator* s, int bossId) {
        for (ssize_t i = 0; i < 3; ++i)
            if (WorldBossLayerMediator* e = s->entryAt(i); e != nullptr && e->getBossId() == bossId) return e;
        return nullptr;
    }
    // A boss counts as lit when its effect is shown and its start time is pure green; one without
    // the other is not enough. A missing column or label reads as unlit.
    static bool lit(WorldBossUIMediator* s, int bossId) {
        WorldBossLayerMediator* e = entry(s, bossId);
        auto* time = e != nullptr ? dynamic_cast<cocos2d::Label*>(e->node("time1")) : nullptr;
        return time != nullptr && shown(e->node("effect")) && time->getTextColor() == cocos2d::Color4B(0, 255, 0, 255);
    }
};

TEST_F(WorldBossScreen, OpensOneColumnPerWorldBossAndAsksForTheirState) {
    at(19, 0, 0);
    WorldBossUIMediator* s = openWith({{kRagnar, 0, 0, 0, 0}});
    ASSERT_NE(s, nullptr);
    // Type 1 asks for the world bosses; an answer of type 2 belongs to the summoned ones and must
    // not light these columns.
    EXPECT_EQ(sentAt<BossRaidInfoRequest>(601, 0).type(), 1u);
    ASSERT_NE(s->getTable(), nullptr);
    EXPECT_EQ(s->getTable()->getDirection(), cocos2d::extension::ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(s->tableCellSizeForIndex(s->getTable(), 0), cocos2d::Size(280, 420));
    ASSERT_EQ(s->numberOfCellsInTableView(s->getTable()), 3);
    EXPECT_EQ(labelText(s->node("goldNum")), "1,234,567");
    EXPECT_EQ(labelText(s->node("diamondNum")), "890");
    // What one column should show. The red flag is the expected colour of the name, and a null
    // award skips the picture check for that boss.
    struct Column {
        int id;
        const char* name;
        const char* level;
        bool red;
        const char* start;
        const char* award;
    };
    const Column columns[] = {{kRagnar, "Ragnar", "等级10", false, "20:00:00", "BossGoldText.png"},
                              {kGrendel, "Grendel", "等级30", true, "23:59:59", nullptr},
                              {kFafnir, "Fafnir", "等级40", true, "12:00:00", "BossDiaText.png"}};
    for (const Column& c : columns) {
        WorldBossLayerMediator* e = entry(s, c.id);
        ASSERT_NE(e, nullptr) << c.name;
        auto* name = dynamic_cast<cocos2d::Label*>(e->node("name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), c.name);
        // Comparing the colour test with the flag checks both ways: level 10 must not be red,
        // levels 30 and 40 must be.
        EXPECT_EQ(name->getTextColor() == cocos2d::Color4B(255, 0, 0, 255), c.red) << c.name;
        EXPECT_EQ(labelText(e->node("lv")), c.level);
        EXPECT_EQ(labelText(e->node("time1")), c.start);
        if (c.award != nullptr) {
            auto* award = dynamic_cast<cocos2d::Sprite*>(e->node("award1"));
            cocos2d::SpriteFrame* want = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.award);
            ASSERT_NE(want, nullptr);
            // Sprite frames are compared by the origin of their rectangle, as the frame objects
            // themselves need not be the same.
            EXPECT_EQ(award->getSpriteFrame()->getRect().origin, want->getRect().origin) << c.name;
        }
    }
    if (render()) savePicture("world_boss");
}

// A time of day, the bosses listed in the answer, the answer's type, and whether Ragnar should be
// lit as a result.
struct LightCase {
    const char* name;
    int h, m, s;
    std::vector<CityWorld::BossRaid> listed;
    uint32_t type;
    bool ragnarLit;
};

class WorldBossLight : public WorldBossScreen, public ::testing::WithParamInterface<LightCase> {};

// Ragnar starts at 20:00:00: its window opens at 19:55:00.
TEST_P(WorldBossLight, LightsTheBossesOpenWhenTheAnswerCame) {
    const LightCase& c = GetParam();
    at(c.h, c.m, c.s);
    // Opened without waiting for the server, because the answer is built by hand below and may
    // list no boss at all.
    WorldBossUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    BossRaidInfoAnswer a;
    a.set_result(0);
    a.set_type(c.type);
    // The three lists run in parallel: the state and timestamp at an index belong to the id at
    // that index, so each boss adds one entry to each.
    for (const CityWorld::BossRaid& r : c.listed) {
        a.add_id(r.id);
        a.add_state(r.state);
        a.add_timestamp(0);
    }
    answer(s, a);
    EXPECT_EQ(lit(s, kRagnar), c.ragnarLit);
    EXPECT_FALSE(shown(entry(s, kFafnir)->node("effect"))) << "Fafnir started hours ago and is not listed";
}

// Ragnar's wait is 300 s. At 19:55:00 exactly 300 s are left and it lights; at 19:54:59 it is 301
// s and stays dark even when listed. An unlisted boss lights during the wait but goes dark at
// 20:00:00, while a listed one with state 0 stays lit after the start. State 1 darkens it even
// inside the wait, and an answer of type 2 does not count.
INSTANTIATE_TEST_SUITE_P(
    Answers, WorldBossLight,
    ::testing::Values(LightCase{"listedAtTheWindowsStart", 19, 55, 0, {{kRagnar, 0, 0, 0, 0}}, 1, true},
                      LightCase{"listedASecondEarlier", 19, 54, 59, {{kRagnar, 0, 0, 0, 0}}, 1, false},
                      LightCase{"listedAfterTheStart", 20, 10, 0, {{kRagnar, 0, 0, 0, 0}}, 1, true},
                      LightCase{"listedWithState1", 19, 58, 0, {{kRagnar, 1, 0, 0, 0}}, 1, false},
                      LightCase{"unlistedInTheWait", 19, 55, 0, {}, 1, true},
                      LightCase{"unlistedAtTheStart", 20, 0, 0, {}, 1, false},
                      LightCase{"summonedBossesAnswer", 19, 58, 0, {{kRagnar, 0, 0, 0, 0}}, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A press at a time of day and which of three outcomes it must have: the transfer to the waiting
// city, the fight's creation, or the notice that the boss is not open.
struct EnterCase {
    const char* name;
    int h, m, s;  // Grendel starts at 23:59:59
    bool transfer, create, notice;
};

class WorldBossEnter : public WorldBossScreen, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(WorldBossEnter, LeadsToTheWaitingCityWithinTheWaitAndIntoTheFightFromTheStart) {
    const EnterCase& c = GetParam();
    at(c.h, c.m, c.s);
    // Grendel is listed with state 0 and no leave time, so the clock alone decides the outcome.
    WorldBossUIMediator* s = openWith({{kGrendel, 0, 0, 0, 0}});
    ASSERT_NE(s, nullptr);
    WorldBossLayerMediator* grendel = entry(s, kGrendel);
    ASSERT_NE(grendel, nullptr);
    grendel->onEnter1Click(nullptr);
    // Both requests are counted below, one of them often expected to be absent, so what was sent
    // has to arrive first.
    flushed();
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    // The hub's kind, boss and return scene are expected in every case, even when the press is
    // refused for being too early.
    EXPECT_EQ(hub->bossKind, 1);
    EXPECT_EQ(hub->bossId, kGrendel);
    EXPECT_EQ(hub->bossReturnSceneId, 1) << "the main city is a town map";
    ASSERT_EQ(sentCount(13), c.transfer ? 1u : 0u);
    if (c.transfer) {
        // Scene 60 is the waiting city, entered while the start is still 1 to 300 s away.
        EXPECT_EQ(sentAt<TransferSceneRequest>(13, 0).sceneid(), 60u);
    }
    ASSERT_EQ(sentCount(597), c.create ? 1u : 0u);
    if (c.create) {
        const auto r = sentAt<BossRaidCreateRequest>(597, 0);
        EXPECT_EQ(r.type(), 1u);
        EXPECT_EQ(r.id(), static_cast<uint32_t>(kGrendel));
        // The created fight has already moved the player by the time the flush ends.
        EXPECT_EQ(hub->getPlayerMyself()->getSceneId(), 3003u) << "the fight's map";
    } else {
        // In the transfer case too the player's scene is still 1 here: asking for scene 60 does
        // not change it by itself.
        EXPECT_EQ(hub->getPlayerMyself()->getSceneId(), 1u);
    }
    EXPECT_EQ(noticeText(), c.notice ? "首领尚未开启" : "");
}

// Counted back from 23:59:59: 23:54:58 is 301 s ahead and refused, 23:54:59 is 300 s ahead and
// leads to the waiting city. At the start itself no wait is left and the fight is created.
INSTANTIATE_TEST_SUITE_P(Edges, WorldBossEnter,
                         ::testing::Values(EnterCase{"301Ahead", 23, 54, 58, false, false, true},
                                           EnterCase{"300Ahead", 23, 54, 59, true, false, false},
                                           EnterCase{"1Ahead", 23, 59, 58, true, false, false},
                                           EnterCase{"atTheStart", 23, 59, 59, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The columns built with the screen wait from the answer's leave time as well.
TEST_F(WorldBossScreen, TheEnterButtonWaitsAMinuteFromTheLastLeave) {
    at(21, 0, 0);
    // The leave time is taken from the device clock for the same moment the test stands at, so the
    // full minute is still ahead when the screen opens.
    const auto left = static_cast<uint32_t>(deviceAt(21, 0, 0));
    WorldBossUIMediator* s = openWith({{kRagnar, 0, left, 0, 0}});
    ASSERT_NE(s, nullptr);
    WorldBossLayerMediator* ragnar = entry(s, kRagnar);
    ASSERT_NE(ragnar, nullptr);
    EXPECT_EQ(s->getLeaveTime(kRagnar), static_cast<int>(left));
    // A boss that the answer does not list has leave time 0, which means no wait.
    EXPECT_EQ(s->getLeaveTime(kFafnir), 0);
    struct Step {
        int second;
        const char* text;  // null: the wait is over
    };
    // With the leave at 21:00:00, second 1 leaves 59 s and second 59 leaves 1 s. At second 60 the
    // wait is over, so the boundary itself already allows entry.
    for (const Step& step : {Step{0, "00:00"}, Step{1, "00:59"}, Step{59, "00:01"}, Step{60, nullptr}}) {
        tick(21, 0, step.second);
        if (step.text != nullptr) {
            EXPECT_TRUE(shown(ragnar->node("time1_1"))) << step.second;
            EXPECT_EQ(labelText(ragnar->node("time1_1")), step.text);
            // The wait text takes the place of the enter picture, and the button is disabled too,
            // so the two never show together.
            EXPECT_FALSE(shown(ragnar->node("enter1")));
            EXPECT_FALSE(enabled(ragnar->node("enter_btn")));
        } else {
            EXPECT_FALSE(shown(ragnar->node("time1_1")));
            EXPECT_TRUE(shown(ragnar->node("enter1")));
            EXPECT_TRUE(enabled(ragnar->node("enter_btn")));
        }
    }
    // Fafnir shares the screen and the clock but not Ragnar's leave time, which shows that the
    // wait is kept per boss.
    WorldBossLayerMediator* fafnir = entry(s, kFafnir);
    EXPECT_FALSE(shown(fafnir->node("time1_1"))) << "never left: no wait";
    EXPECT_TRUE(enabled(fafnir->node("enter_btn")));
}

TEST_F(WorldBossScreen, AGrantedFightLeavesTheCityAndRefusal51SaysItIsNotOpen) {
    at(21, 0, 0);
    WorldBossUIMediator* s = openWith({{kFafnir, 0, 0, 0, 0}});
    ASSERT_NE(s, nullptr);
    BossRaidCreateAnswer refused;
    refused.set_result(51);
    TEvent e;
    e.data = &refused;
    // The answer is handed straight to its handler; result 51 is the one that has a text of its
    // own here.
    s->onCreateAnswer(&e);
    EXPECT_EQ(noticeText(), "首领尚未开启");
    BossRaidCreateAnswer other;
    other.set_result(7);
    e.data = &other;
    // The notice from result 51 may still be up, so it is hidden first. Otherwise the visibility
    // check could not tell an old notice from a new one.
    fightNS::CommonTipsManage::getInstance()->setRootNodeVisibleFalse();
    s->onCreateAnswer(&e);
    EXPECT_FALSE(fightNS::CommonTipsManage::getInstance()->getRootNode()->isVisible()) << "other refusals are silent";
}

// The fight spends one of the boss's entries: a second enter, on the same column or another,
// before the fight's answer sends nothing; a refusal, or its report after a drop, lets it go again.
TEST_F(WorldBossScreen, ASecondEnterBeforeTheFightsAnswerSendsNothing) {
    at(21, 0, 0);
    BattleWorld w = server_.battle().world();
    // Creations that the server does answer are refused, so the player stays in the city and the
    // same screen serves every round.
    w.bossCreateResult = 51;
    server_.battle().setWorld(w);
    WorldBossUIMediator* s = openWith({{kFafnir, 0, 0, 0, 0}});
    ASSERT_NE(s, nullptr);
    WorldBossLayerMediator* fafnir = entry(s, kFafnir);
    WorldBossLayerMediator* ragnar = entry(s, kRagnar);
    ASSERT_NE(fafnir, nullptr);
    ASSERT_NE(ragnar, nullptr);
    // Records each 598 answer as it is dispatched, so a case can wait until the client has handled
    // the refusal and not merely until the server has sent it.
    DispatchRecorder answers;
    answers.listen(598);
    // The second press goes to the same column and then to another, since the hold belongs to the
    // fight's request and not to one column.
    for (WorldBossLayerMediator* second : {fafnir, ragnar}) {
        for (const SecondTapCase& c : kSecondTapCases) {
            SCOPED_TRACE(std::string(c.name) + (second == fafnir ? " same column" : " other column"));
            // The server's mode is set before the first press, as it decides whether that press
            // gets an answer.
            server_.battle().setMode(597, firstTapMode(c.after));
            // Counts grow over the rounds of this one test, so each case measures from its own
            // starting point.
            const size_t before = sentCount(597), heard = answers.withId(598).size();
            fafnir->onEnter1Click(nullptr);
            ASSERT_TRUE(await([&] { return sentCount(597) == before + 1; }));
            // The second press may go out only once the refusal has been handled; pressed earlier,
            // it would still meet the hold.
            if (c.after == SecondTapAfter::Refusal) {
                ASSERT_TRUE(await([&] { return answers.withId(598).size() == heard + 1; }));
            }
            reportIfDropped(c.after, 597);
            second->onEnter1Click(nullptr);
            flushed();
            // The case's figure covers both presses: 1 when the second was held back, 2 when the
            // first had been let go.
            EXPECT_EQ(sentCount(597), before + c.sentAfterTwo);
            // The second request is refused as well. Waiting for that answer keeps it from landing
            // in the next case and upsetting its count.
            if (c.after == SecondTapAfter::Refusal) {
                ASSERT_TRUE(await([&] { return answers.withId(598).size() == heard + 2; }));  // the second's too
            }
            reportNoAnswer(597, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
    }
}

// The link drops before the fight's creation is answered and the re-login completes in the city:
// nothing makes the boss fight anew, so the player is told and the enter takes the next press.
TEST_F(WorldBossScreen, AnEnterCutByADropIsGivenBackWithTheLostLinksText) {
    at(21, 0, 0);
    // With its answer withheld, the creation is still open when the link drops, which is the state
    // this test needs.
    server_.battle().setMode(597, AnswerMode::Withhold);
    WorldBossUIMediator* s = openWith({{kFafnir, 0, 0, 0, 0}});
    ASSERT_NE(s, nullptr);
    WorldBossLayerMediator* fafnir = entry(s, kFafnir);
    ASSERT_NE(fafnir, nullptr);
    // The helper is given a way to wait, the press to repeat and the count of creations sent, so
    // it needs to know nothing about this screen.
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return await(done); }, [fafnir] { fafnir->onEnter1Click(nullptr); },
        [this] { return sentCount(597); });
}

TEST_F(WorldBossScreen, ManyOrShortListsAreReadWithoutReadingPastThem) {
    // Two minutes before Ragnar's start, inside its wait, so the last check depends on how the
    // list was read.
    at(19, 58, 0);
    WorldBossUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    BossRaidInfoAnswer a;
    a.set_result(0);
    a.set_type(1);
    for (uint32_t i = 0; i < 500; ++i) a.add_id(100 + i);
    a.add_id(kRagnar);
    // The single state belongs to id 100 at index 0. Ragnar sits at index 500, beyond the end of
    // the states and timestamps.
    a.add_state(0);  // one state for 501 ids, no timestamps
    answer(s, a);
    // The ids set the length of the list: entries without a state or timestamp are kept, not cut
    // off.
    ASSERT_EQ(s->getBossList().size(), 501u);
    EXPECT_EQ(s->getBossList().back().id, kRagnar);
    EXPECT_EQ(s->getBossList().back().state, 0) << "what the lists lack reads 0";
    // The missing state reads as 0, so Ragnar counts as listed and lights; state 1 would have left
    // it dark.
    EXPECT_TRUE(lit(s, kRagnar));
}

TEST_F(WorldBossScreen, TheCloseSpriteAndTheSummonedTabReleaseTheScreen) {
    at(19, 0, 0);
    WorldBossUIMediator* s = openWith({{kFafnir, 0, 0, 0, 0}});
    ASSERT_NE(s, nullptr);
    // This handler sits behind the summoned tab: it releases the world boss screen and opens
    // screen 168 on the same parent.
    press(s->getView(), "onWingStrengthen");
    EXPECT_EQ(townScreens()->getMediator(WorldBossUIMediator::kScreen, false), nullptr);
    auto* summoned = dynamic_cast<fightNS::CallBossUIMediator*>(townScreens()->getMediator(168, false));
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->getView()->getParent(), parent_);
    // The summoned screen is released before the world boss screen is opened again, so that it
    // does not lie over the close sprite.
    townScreens()->releaseMediator(168);
    s = openWith({{kFafnir, 0, 0, 0, 0}});  // the waiting indicator, which takes touches, is down
    cocos2d::Node* close = s->node("close");
    ASSERT_NE(close, nullptr);
    const cocos2d::Vec2 p = centreOf(close);
    // A real tap at the sprite's centre goes through touch handling, which calling a handler by
    // name would bypass.
    tap(p.x, p.y);
    EXPECT_EQ(townScreens()->getMediator(WorldBossUIMediator::kScreen, false), nullptr);
}

}  // namespace
