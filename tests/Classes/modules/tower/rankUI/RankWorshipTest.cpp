// The worship screen (town 188) and its layers over the local game server: the champions'
// slots and their states, the cooldown on the frame clock, worship and its reward, the way to
// the leaderboard, and the publish layer's options and purse check.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../common/LocalPosts.h"
#include "../../common/PopupServerFixture.h"
#include "CommonAnswer.pb.h"
#include "support/RequestReports.h"
#include "FigureEntities.h"
#include "PlayerBaseInfo.pb.h"
#include "RankFirstRequest.pb.h"
#include "RankListBaseAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/tower/ui/rankUI/RankMVC.h"
#include "modules/tower/ui/rankUI/RankWorshipLayers.h"
#include "modules/tower/ui/rankUI/RankWorshipMVC.h"

namespace {

using fightNS::ChampionType;
using fightNS::RankWorshipMediator;
using fightNS::WorshipStatu;

// Sets up champions on the local server, opens the worship screen and checks its three slots, its
// requests and the layers it puts on the parent node. open() asks with message 376, the server
// answers request 654, and answered() waits until the screen had time to read it; the count of 654
// must be taken before the step that asks. Slot 0 shows kind 1, slot 1 kinds 0 and 5, slot 2 kind
// 6. Time stands still at kNow except for the frame lengths a test passes, so cooldowns can be
// computed exactly. The layers are also created alone, without the screen.
constexpr uint64_t kOwn = 4242;
// The same moment as kNow in milliseconds: the clock takes these, while the champions' stamps are
// in seconds. The two have to be changed together.
constexpr uint64_t kNowMs = 1700000000000ull;
constexpr uint32_t kNow = 1700000000, kCooldown = 3600;

// The player object belongs to a singleton and outlives a test, so whatever a test sets on it has
// to be put back.
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::GameConfigData& tables() { return *fightNS::GameConfigData::getInstance(); }

tagRankWorshipConfigSet champion(int type) {
    tagRankWorshipConfigSet r = tableRow<tagRankWorshipConfigSet>(type);
    std::snprintf(r.icon, sizeof r.icon, "worship_title%d.png", type);
    r.showWing = 1;
    r.showAvatar = 1;
    r.cooldown = static_cast<int32_t>(kCooldown);
    return r;
}
// A stamp is the second of the last worship and the cooldown runs from it. The default of 0 means
// there is none, so such a slot is ready at once.
RankWorld::Champion ranked(uint32_t kind, uint64_t id, const char* name, uint32_t worship, uint32_t ts = 0) {
    RankWorld::Champion c;
    c.kind = kind;
    c.playerid = id;
    c.name = name;
    c.worship = worship;
    c.ts = ts;
    return c;
}

// Records the ranking each 330 asks for. The number is copied out of the event, so the list can be
// compared after the sender's variable is gone; a message without data is noted as -1.
struct Seen330 {
    std::vector<int> types;
    void on(TEvent* e) { types.push_back(e->data != nullptr ? *static_cast<int*>(e->data) : -1); }
};

class RankWorship : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // A fatal failure in the base's SetUp only leaves that function, so it has to be asked for
        // here before the rest relies on the server and the scene.
        if (HasFatalFailure()) return;
        savedId_ = me()->getId();
        // Makes the local player recognisable: a champion with this id is the own one.
        me()->setId(kOwn);
        // Whether a slot cools is decided against this clock, so it is fixed before any screen
        // opens.
        clock_.set(kNowMs);
        setRows(tables().m_Chinese, {textRow(643, "Worshipped %d times"), textRow(51, "Cooling"), textRow(19, "Diamonds short")});
        setRows(tables().m_RankWorshipConfigSet, {champion(1), champion(2), champion(3)});
        tagRankWorshipPublishSet two = tableRow<tagRankWorshipPublishSet>(1);
        // The row holds three prices but a count of two, so the 90 must not be offered.
        two.count = 2;
        two.prices[0] = 30;
        two.prices[1] = 60;
        two.prices[2] = 90;
        setRows(tables().m_RankWorshipPublishSet, {two});
        // Notices need a scene to appear in; noticeText() reads them from there.
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        TMessage::getInstance()->listenMsg(330, seen330_);
    }
    void TearDown() override {
        // The listener points at members of this fixture, so it is taken off before they go.
        TMessage::getInstance()->removeMsg(330, seen330_);
        townScreens()->releaseAll();
        // Lets a frame pass after the release while figures_ still exists, since the slots may
        // hold figures built on it.
        frame(0);
        figures_.reset();
        me()->setId(savedId_);
        // The diamonds are part of the shared player and would otherwise carry over to the next
        // test.
        me()->setAttr(fightNS::ATTR_DIAMOND, 0);
        PopupServer::TearDown();
    }
    void champions(std::vector<RankWorld::Champion> list) {
        // Starts from the world the server has and replaces only the champions, so results or
        // reward items set earlier stay.
        RankWorld w = server_.ranks().world();
        w.champions = std::move(list);
        server_.ranks().setWorld(w);
    }
    // As the city's ranking button opens it: made on a target, shown, 376 posted; then the
    // champions' answer.
    RankWorshipMediator* open() {
        // Counted before the screen exists, so that the request it causes is surely a new one.
        const size_t asked = server_.receivedWithId(654).size();
        CMediator* s = townScreens()->getMediator(RankWorshipMediator::kScreen, true);
        // A function that returns a value cannot use ASSERT_NE, hence the expectation and the
        // explicit return.
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        static_cast<RankWorshipMediator*>(s)->setVisible(true);
        TMessage::getInstance()->sendMsg(376);
        answered(asked);
        return screen();
    }
    // Waits for the answer to the 654 after the first `asked`.
    void answered(size_t asked) {
        // This only shows that the server received the request. The flush and the frames after it
        // give the answer time to reach the slots; the frames have length 0, so they take nothing
        // off a running cooldown.
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(654).size() > asked; }));
        flushed();
        for (int i = 0; i < 5; ++i) frame(0);
    }
    static RankWorshipMediator* screen() {
        return dynamic_cast<RankWorshipMediator*>(townScreens()->getMediator(RankWorshipMediator::kScreen, false));
    }
    static fightNS::RankWorshipNode* slot(size_t i) { return screen()->slot(i); }
    void press(const char* selector, int slotIndex) {
        // The third letter of the selector tells the two buttons apart: "onMobaiClick" on slot 1
        // is sent from "mb2", "onRankingClick" from "l2". Slots count from 0, node names from 1.
        // The node travels as the event's data, as the sender of the click.
        cocos2d::Node* sender = screen()->getView()->getRegisterNodeByName((selector[2] == 'M' ? "mb" : "l") + std::to_string(slotIndex + 1));
        screen()->getView()->getDispatcher()->dispatchEventWith(selector, sender);
    }
    // Empty when no notice exists or the last one is hidden, so a stale text is not taken for a
    // new one.
    std::string noticeText() const {
        GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        return n != nullptr && n->isVisible() ? labelText(n->getRegisterNodeByName("desc")) : "";
    }
    // Finds the first direct child of the parent with the type asked for, or null. The screen's
    // target is that parent, which is where its layers appear.
    template <class T>
    T* layerOnParent() const {
        for (cocos2d::Node* c : parent_->getChildren())
            if (auto* l = dynamic_cast<T*>(c)) return l;
        return nullptr;
    }

    // Figures built from here on are counted.
    void withFigures() {
        figures_ = std::make_unique<FigureEntities>();
        setRows(tables().m_AvatarResSet, {FigureEntities::avatar(1)});
    }
    // Pushes a champions' answer as the server wrote it and waits until the client read it.
    void push655(const RankListBaseAnswer& a) {
        // The listener is added once per test, however many answers are pushed.
        if (!hearing655_) heard_.listen(655);
        hearing655_ = true;
        // Sending only hands the answer to the connection. The wait is for the client to have read
        // one more 655 than before, and the three frames after it let the slots change.
        const size_t read = heard_.withId(655).size();
        ASSERT_TRUE(server_.sendMessage(655, a));
        ASSERT_TRUE(pump([&] { return heard_.withId(655).size() > read; }));
        for (int i = 0; i < 3; ++i) frame(0);
    }

    bool hearing655_ = false;
    uint64_t savedId_ = 0;
    std::unique_ptr<FigureEntities> figures_;
    Seen330 seen_;
    // Declared after seen_, whose address it takes.
    TEventHandle<Seen330> seen330_{&seen_, &Seen330::on};
};

TEST(WorshipTypes, RankTypesMapToChampionsAndChampionsToTheirLeaderboards) {
    // Only 1 and 6 have a champion type of their own. The rest become kOther, which leads to
    // leaderboard 0: rank type 5 does not come back as 5.
    const struct {
        uint32_t rankType;
        ChampionType champion;
        int leaderboard;
    } cases[] = {{1, ChampionType::kFirst, 1}, {6, ChampionType::kSixth, 6}, {0, ChampionType::kOther, 0},
                 {5, ChampionType::kOther, 0}, {7, ChampionType::kOther, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rankType);
        EXPECT_EQ(fightNS::championTypeOf(c.rankType), c.champion);
        EXPECT_EQ(fightNS::leaderboardTypeOf(c.champion), c.leaderboard);
    }
    EXPECT_EQ(fightNS::leaderboardTypeOf(ChampionType::kNone), 0);
}

TEST_F(RankWorship, EachSlotShowsItsChampionAndTheOwnSlotOffersTheReward) {
    // Kinds 0 and 5 both fill the second slot: the later wins. The own slot ignores its stamp.
    champions({ranked(1, 9001, "Astrid", 12), ranked(0, 9002, "Early", 1), ranked(5, 9003, "Bjorn", 3),
               ranked(6, kOwn, "Me", 7, kNow - 10), ranked(9, 0, "", 0)});
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(screen()->slots().size(), 3u);
    EXPECT_EQ(slot(0)->getName(), "Astrid");
    EXPECT_EQ(labelText(slot(0)->node("Text")), "Worshipped 12 times");
    EXPECT_EQ(slot(0)->getWorshipState(), WorshipStatu::kWorship);
    EXPECT_TRUE(slot(0)->node("mobai")->isVisible());
    // The entry of kind 9, which has no player, comes later in the answer and does not push Bjorn
    // out.
    EXPECT_EQ(slot(1)->getName(), "Bjorn");
    EXPECT_EQ(slot(1)->playerId(), 9003u);
    // A stamp ten seconds old would leave 3,590 s of cooldown on another player's slot.
    EXPECT_EQ(slot(2)->getWorshipState(), WorshipStatu::kOwn);
    EXPECT_TRUE(slot(2)->node("dashang")->isVisible());
    EXPECT_FALSE(slot(2)->node("RestTimes")->isVisible());
    const cocos2d::Color4B own = static_cast<cocos2d::Label*>(slot(2)->node("name"))->getTextColor();
    EXPECT_TRUE(own.r == 0 && own.g == 255 && own.b == 42 && own.a == 255);
    const cocos2d::Color4B other = static_cast<cocos2d::Label*>(slot(0)->node("name"))->getTextColor();
    EXPECT_FALSE(other.r == 0 && other.g == 255 && other.b == 42);
    // The own slot opens the champion's layer instead of worshipping.
    press("onMobaiClick", 2);
    EXPECT_NE(layerOnParent<fightNS::RankWorshipTipLayer>(), nullptr);
    // After the flush a worship request would have reached the server, so an empty list means that
    // none was sent.
    flushed();
    EXPECT_TRUE(server_.receivedWithId(656).empty());
}

TEST_F(RankWorship, AnEmptyChampionHidesItsNameAndCountAndTurnsTheButtonOff) {
    champions({ranked(1, 9001, "Astrid", 12)});
    ASSERT_NE(open(), nullptr);
    // The slot is filled first, so that the second answer has something to hide.
    ASSERT_TRUE(slot(0)->node("name")->isVisible());
    const size_t asked = server_.receivedWithId(654).size();
    // A player id of 0 means that nobody holds the place.
    champions({ranked(1, 0, "", 0)});
    TMessage::getInstance()->sendMsg(376);
    answered(asked);
    EXPECT_FALSE(slot(0)->node("name")->isVisible());
    EXPECT_FALSE(slot(0)->node("Text")->isVisible());
    EXPECT_TRUE(slot(0)->node("no_name")->isVisible());
    EXPECT_FALSE(static_cast<cocos2d::extension::ControlButton*>(slot(0)->node("mb"))->isEnabled());
}

TEST_F(RankWorship, TheCooldownCountsDownOnTheFrameClockAndEndsInWorship) {
    // 3,727 s left: written first a second in, as 01:02:05 at 3,725.9 s.
    champions({ranked(1, 9001, "Astrid", 1, kNow + 3727 - kCooldown), ranked(6, 9002, "Sigrid", 1, kNow - kCooldown),
               ranked(5, 9003, "Bjorn", 1, 0)});
    ASSERT_NE(open(), nullptr);
    // The stamp is kNow + 127, so stamp plus cooldown minus now is 3,727 s.
    EXPECT_EQ(slot(0)->getWorshipState(), WorshipStatu::kCooling);
    EXPECT_FALSE(static_cast<cocos2d::extension::ControlButton*>(slot(0)->node("mb"))->isEnabled());
    EXPECT_EQ(slot(2)->getWorshipState(), WorshipStatu::kWorship) << "stamp plus cooldown is now";
    EXPECT_EQ(slot(1)->getWorshipState(), WorshipStatu::kWorship) << "a stamp of 0 never cools";
    const std::string before = labelText(slot(0)->node("RestTimes"));
    // Half a second is not enough for a new text.
    frame(0.5f);
    EXPECT_EQ(labelText(slot(0)->node("RestTimes")), before);
    frame(0.6f);
    // 3,725 s is one hour, two minutes and five seconds; the fraction is cut off, not rounded up.
    EXPECT_EQ(labelText(slot(0)->node("RestTimes")), "01:02:05");
    // Another answer while it runs does not start it again.
    const float left = slot(0)->remaining();
    const size_t asked = server_.receivedWithId(654).size();
    TMessage::getInstance()->sendMsg(376);
    answered(asked);
    // The clock still reads kNow, so computing the time anew from the stamp would give 3,727 s
    // again, more than what is left.
    EXPECT_LE(slot(0)->remaining(), left);
    // Pressed while cooling: the notice, no request.
    press("onMobaiClick", 0);
    EXPECT_EQ(noticeText(), "Cooling");
    flushed();
    EXPECT_TRUE(server_.receivedWithId(656).empty());
    // The frame that reaches 0 returns the slot to worship.
    frame(slot(0)->remaining() + 0.01f);
    // The step was a hundredth of a second longer than the time left, so the countdown passes 0
    // instead of stopping just short of it.
    EXPECT_EQ(slot(0)->getWorshipState(), WorshipStatu::kWorship);
    EXPECT_FALSE(slot(0)->node("RestTimes")->isVisible());
    EXPECT_TRUE(static_cast<cocos2d::extension::ControlButton*>(slot(0)->node("mb"))->isEnabled());
}

// The tables may be loaded again (a return to the login scene) while the screen stands: its
// slots keep what they read of their rows, so a champions answer after it still cools a slot.
TEST_F(RankWorship, ASlotKeepsItsCooldownWhenTheTablesAreLoadedAgain) {
    // Sixty seconds are left of the first slot's cooldown.
    champions({ranked(1, 9001, "Astrid", 1, kNow + 60 - kCooldown), ranked(6, 9002, "Sigrid", 1, 0),
               ranked(5, 9003, "Bjorn", 1, 0)});
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(slot(0)->getWorshipState(), WorshipStatu::kCooling);
    // The old rows are freed; the new ones say nothing of cooling.
    setRows(tables().m_RankWorshipConfigSet, {tableRow<tagRankWorshipConfigSet>(1)});
    const size_t asked = server_.receivedWithId(654).size();
    TMessage::getInstance()->sendMsg(376);
    answered(asked);
    // The single new row would not give 3,600, so the value must be the one the slot took when it
    // was built.
    EXPECT_EQ(slot(0)->cooldownSeconds(), static_cast<int>(kCooldown));
    EXPECT_EQ(slot(0)->getWorshipState(), WorshipStatu::kCooling);
}

TEST_F(RankWorship, AWorshipShowsItsRewardAndAsksForTheChampionsAgain) {
    champions({ranked(1, 9001, "Astrid", 12), ranked(5, 9002, "Bjorn", 1), ranked(6, 9003, "Sigrid", 1)});
    RankWorld w = server_.ranks().world();
    // The reward layer has room for two icons; the third item checks that the surplus is dropped.
    w.worshipItems = {70001, 70002, 70003};
    // With neither of these two granted, the layer shows "nodia" and hides the diamond number and
    // "yueka".
    w.worshipGive = 0;
    w.worshipMonth = 0;
    server_.ranks().setWorld(w);
    ASSERT_NE(open(), nullptr);
    // Taken after opening, because the worship itself must lead to one more request for the
    // champions.
    const size_t asked = server_.receivedWithId(654).size();
    press("onMobaiClick", 1);
    const RankFirstRequest worship = sentAt<RankFirstRequest>(656, 0);
    // Slot 1 belongs to kOther, which is sent as type 0.
    EXPECT_EQ(worship.type(), 0u);
    EXPECT_EQ(worship.num(), 0u);
    EXPECT_EQ(worship.grade(), 0u);
    answered(asked);
    auto* reward = layerOnParent<fightNS::RankWorshipRewardLayer>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(labelText(reward->node("name")), "Bjorn");
    EXPECT_EQ(reward->node("icon0")->getTag(), 70001);
    EXPECT_EQ(reward->node("icon1")->getTag(), 70002) << "two of three items";
    EXPECT_TRUE(reward->node("nodia")->isVisible());
    EXPECT_FALSE(reward->node("diaNum")->isVisible());
    EXPECT_FALSE(reward->node("yueka")->isVisible());
    EXPECT_EQ(labelText(reward->node("Lable7")), "x10");
    // The server stamped the worship: the slot cools down now.
    EXPECT_EQ(slot(1)->getWorshipState(), WorshipStatu::kCooling);
    // Bjorn had one worship; the server added this one, and the text changed through the second
    // champions' answer.
    EXPECT_EQ(labelText(slot(1)->node("Text")), "Worshipped 2 times");
    reward->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_TRUE(reward->isClosing());
}

TEST_F(RankWorship, TheRankingButtonOpensTheLeaderboardOnTheSlotsRanking) {
    champions({ranked(1, 9001, "Astrid", 1), ranked(5, 9002, "Bjorn", 1), ranked(6, 9003, "Sigrid", 1)});
    ASSERT_NE(open(), nullptr);
    press("onRankingClick", 2);
    press("onRankingClick", 1);
    ASSERT_NE(townScreens()->getMediator(fightNS::RankMediator::kTownScreen, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(fightNS::RankMediator::kTownScreen, false)->getTarget(), parent_);
    // The order follows the presses: slot 2 opens ranking 6, and slot 1 opens 0, because kOther
    // has no leaderboard number of its own.
    EXPECT_EQ(seen_.types, (std::vector<int>{6, 0}));
}

TEST_F(RankWorship, ThePublishLayerOffersTheRowsOptionsAndChecksThePurse) {
    auto* publish = fightNS::RankWorshipAwardLayer::create();
    ASSERT_NE(publish, nullptr);
    parent_->addChild(publish);
    // The type has to be set before the options are read, and it also decides the type of the
    // request sent below.
    publish->setType(ChampionType::kFirst);
    EXPECT_EQ(labelText(publish->node("dia_num1")), "x30");
    EXPECT_EQ(labelText(publish->node("dia_num2")), "x60");
    EXPECT_EQ(labelText(publish->node("dia_num3")), "x0") << "a third option the row lacks keeps the layout";
    EXPECT_EQ(publish->chosen(), 0);
    EXPECT_TRUE(publish->node("red1")->isVisible());
    // One diamond short: the recharge prompt instead of the request.
    me()->setAttr(fightNS::ATTR_DIAMOND, 29);
    publish->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // The first option costs 30 and is chosen from the start, so 29 is the largest purse that
    // fails.
    EXPECT_NE(townScreens()->getMediator(fightNS::DiamondRechargeMediator::kTownScreen, false), nullptr);
    flushed();
    EXPECT_TRUE(server_.receivedWithId(658).empty());
    // Exactly enough: option 0 of champion 1 goes out as type 2.
    me()->setAttr(fightNS::ATTR_DIAMOND, 30);
    const size_t asked = server_.receivedWithId(654).size();
    publish->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // Index 0 is the first 658 of the test, another sign that the click with 29 diamonds sent
    // nothing.
    const RankFirstRequest sent = sentAt<RankFirstRequest>(658, 0);
    EXPECT_EQ(sent.type(), 2u);
    EXPECT_EQ(sent.num(), 1u);
    EXPECT_EQ(sent.grade(), 0u);
    // A granted award both closes the layer and asks for the champions again.
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(654).size() > asked && publish->isClosing(); }));
}

// A worship pays out and a published award costs diamonds: a second tap before the answer sends
// nothing; a refusal, or the request's report after a drop, leaves the button usable again.
TEST_F(RankWorship, ASecondTapBeforeTheAnswerSendsNothing) {
    // "after" is what happens between the two taps and "sentAfterTwo" the number of requests once
    // both are done: 1 means the second tap was held back, 2 that the button worked again.
    struct Case {
        const char* name;
        uint16_t request;
        SecondTapAfter after;
        size_t sentAfterTwo;
    };
    const Case cases[] = {
        {"worship unanswered", 656, SecondTapAfter::Nothing, 1u},
        {"worship refused", 656, SecondTapAfter::Refusal, 2u},
        {"worship failed at a drop", 656, SecondTapAfter::Failed, 2u},
        {"worship superseded at a drop", 656, SecondTapAfter::Superseded, 2u},
        {"award unanswered", 658, SecondTapAfter::Nothing, 1u},
        {"award refused", 658, SecondTapAfter::Refusal, 2u},
        {"award failed at a drop", 658, SecondTapAfter::Failed, 2u},
        {"award superseded at a drop", 658, SecondTapAfter::Superseded, 2u},
    };
    champions({ranked(1, 9001, "Astrid", 1), ranked(5, 9002, "Bjorn", 1), ranked(6, 9003, "Sigrid", 1)});
    RankWorld w = server_.ranks().world();
    // Both requests are refused. A granted one would start the slot's cooldown or close the layer,
    // and the second tap would then fail for a reason that is not under test.
    w.worshipResult = 7;
    w.publishResult = 8;
    server_.ranks().setWorld(w);
    // Each answer's id is one above its request's: 657 answers 656 and 659 answers 658.
    heard_.listen(657);
    heard_.listen(659);
    // Plenty for two awards of 30, so the purse check stays out of the way.
    me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool worship = c.request == 656;
        // Set before the first tap, since it decides what the server does with that request.
        server_.ranks().setMode(c.request, firstTapMode(c.after));
        fightNS::RankWorshipAwardLayer* publish = nullptr;
        if (worship) {
            ASSERT_NE(open(), nullptr);
        } else {
            publish = fightNS::RankWorshipAwardLayer::create();
            ASSERT_NE(publish, nullptr);
            parent_->addChild(publish);
            publish->setType(ChampionType::kFirst);
        }
        auto tap = [&] {
            if (worship) press("onMobaiClick", 1);
            else publish->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
        };
        // Counts go on from case to case, so each case compares with its own start.
        const size_t before = sentCount(c.request);
        const size_t answers = heard_.withId(c.request + 1).size();
        tap();
        // The first request must have arrived before anything else happens to it.
        ASSERT_TRUE(pump([&] { return sentCount(c.request) == before + 1; }));
        // The refusal has to be read by the client as well; a tap before that would still fall
        // into the waiting time.
        if (c.after == SecondTapAfter::Refusal) {
            ASSERT_TRUE(pump([&] { return heard_.withId(c.request + 1).size() > answers; }));
        }
        // Matters for the two cases with a drop; the others go straight on to the second tap.
        reportIfDropped(c.after, c.request);
        tap();
        flushed();
        EXPECT_EQ(sentCount(c.request), before + c.sentAfterTwo);
        // The publish layer is a child of the parent and not a town screen, so releaseAll() does
        // not reach it. Every case starts with a new screen or layer and no request left open on
        // it.
        if (publish != nullptr) publish->removeFromParent();
        townScreens()->releaseAll();
        frame(0);
    }
}

// A publish answer belongs to the layer that published: one it did not ask for closes nothing
// and asks for nothing.
TEST_F(RankWorship, AnAwardAnswerThePublishLayerDidNotAskForChangesNothing) {
    auto* publish = fightNS::RankWorshipAwardLayer::create();
    ASSERT_NE(publish, nullptr);
    parent_->addChild(publish);
    publish->setType(ChampionType::kFirst);
    const size_t asked = server_.receivedWithId(654).size();
    CommonAnswer granted;
    // Result 0 is a grant, the answer that would close a layer that had asked.
    granted.set_result(0);
    // Waits until the client has read the 659; without that the checks below could pass merely
    // because nothing had arrived.
    ASSERT_TRUE(answerHeard(server_, 659, granted, [this](const std::function<bool()>& done) { return pump(done); }));
    flushed();
    EXPECT_FALSE(publish->isClosing());
    EXPECT_EQ(server_.receivedWithId(654).size(), asked);
    publish->removeFromParent();
}

TEST_F(RankWorship, EveryAnswerLeavesOneFigurePerSlot) {
    withFigures();
    // Kinds 0 and 5 share a slot, so the first answer already dresses it twice.
    champions({ranked(1, 9001, "Astrid", 1), ranked(0, 9002, "Early", 1), ranked(5, 9003, "Bjorn", 1),
               ranked(6, 9004, "Sigrid", 1)});
    ASSERT_NE(open(), nullptr);
    // Four champions fill three slots. A count of 4 would mean that the figure of "Early" was kept
    // beneath Bjorn's.
    EXPECT_EQ(figures_->active(), 3);
    const size_t asked = server_.receivedWithId(654).size();
    TMessage::getInstance()->sendMsg(376);
    answered(asked);
    // The second answer dresses the slots again; without freeing the old figures there would be
    // six or more.
    EXPECT_EQ(figures_->active(), 3);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slot(i)->node("figureNode")->getChildrenCount(), 1u);
    }
}

TEST_F(RankWorship, UnequalListsInTheChampionsAnswerFillOnlyWhatTheyHold) {
    champions({ranked(1, 9001, "Astrid", 12), ranked(5, 9002, "Bjorn", 3), ranked(6, 9003, "Sigrid", 1)});
    ASSERT_NE(open(), nullptr);
    // Adds one record. The lists of the answer belong together by index: the first kind goes with
    // the first record, the first count and the first stamp.
    auto player = [](RankListBaseAnswer& a, uint64_t id, const char* name) {
        PlayerBaseInfo* p = a.add_data();
        p->set_playerid(id);
        p->set_name(name);
        p->set_camptype(0);
        p->set_master(0);
    };
    // Three kinds, one record, one count, no stamps.
    RankListBaseAnswer short_;
    short_.set_result(0);
    for (uint32_t k : {1u, 5u, 6u}) short_.add_type(k);
    // Only kind 1, at index 0, has a count and a record; the kinds 5 and 6 at indexes 1 and 2 find
    // neither.
    short_.add_worship(4);
    player(short_, 9101, "Ulf");
    push655(short_);
    EXPECT_EQ(slot(0)->getName(), "Ulf");
    EXPECT_EQ(labelText(slot(0)->node("Text")), "Worshipped 4 times");
    // A missing stamp counts as 0, so the slot is ready for worship.
    EXPECT_EQ(slot(0)->getWorshipState(), WorshipStatu::kWorship);
    for (size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(slot(i)->node("no_name")->isVisible()) << "a kind without its record is nobody";
        EXPECT_FALSE(slot(i)->node("name")->isVisible());
    }
    // One kind, more records and counts than kinds: the extra ones are left alone.
    RankListBaseAnswer long_;
    long_.set_result(0);
    // The single kind takes index 0 of each list: Gudrun and the count 7. The counts 8 and 9 and
    // the second record have no kind.
    long_.add_type(6);
    for (uint32_t w : {7u, 8u, 9u}) long_.add_worship(w);
    player(long_, 9201, "Gudrun");
    player(long_, 9202, "Extra");
    push655(long_);
    EXPECT_EQ(slot(2)->getName(), "Gudrun");
    EXPECT_EQ(labelText(slot(2)->node("Text")), "Worshipped 7 times");
    // An answer changes only the slots whose kinds it names, so Ulf stays from the answer before,
    // and slot 1 stays empty.
    EXPECT_EQ(slot(0)->getName(), "Ulf");
    EXPECT_TRUE(slot(1)->node("no_name")->isVisible());
}

TEST_F(RankWorship, TheChampionsLayerOffersPublishingOnlyWhileItsFlagIsClear) {
    // Only 0 leaves the button on; the 2 shows that other values than 1 turn it off as well.
    const struct {
        uint32_t flag;
        bool enabled;
    } cases[] = {{1, false}, {0, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // Another champion's flag, the opposite, must not count.
        RankWorld::Champion own = ranked(1, kOwn, "Me", 3);
        own.flag = c.flag;
        RankWorld::Champion other = ranked(6, 9003, "Sigrid", 1);
        other.flag = c.flag == 0 ? 1 : 0;
        // The other champion comes first in the list, so taking the first flag instead of the one
        // for kind 1 would fail in each case.
        champions({other, own});
        auto* layer = fightNS::RankWorshipTipLayer::create();
        ASSERT_NE(layer, nullptr);
        // Set before the layer enters, since entering already sends the request whose answer is
        // read for this type.
        layer->setType(ChampionType::kFirst);
        // Each case adds a layer that asks anew, so the count is taken again just before.
        const size_t asked = server_.receivedWithId(654).size();
        parent_->addChild(layer);  // entering asks for the champions
        answered(asked);
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(layer->node("mb1"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        layer->removeFromParent();
    }
}

TEST_F(RankWorship, AHenchmansRewardIconOpensTheHenchmanTipsAnItemsDoesNot) {
    auto* reward = fightNS::RankWorshipRewardLayer::create();
    ASSERT_NE(reward, nullptr);
    parent_->addChild(reward);
    // Filled by hand, without a worship: the first icon gets a henchman's id and the second an
    // ordinary item's.
    reward->setReward(false, "Bjorn", {101005, 70002}, 10, 0, 0);
    frames(60);  // the open effect is over
    // Starts recording only after the layer is up, so that the posts are those of the taps.
    LocalPosts posts({1230});
    cocos2d::Vec2 at = centreOf(reward->node("icon0"));
    tap(at.x, at.y);
    ASSERT_EQ(posts.of(1230).size(), 1u);
    EXPECT_EQ(posts.of(1230)[0].value, 101005);
    EXPECT_NE(townScreens()->getMediator(91, false), nullptr);
    // Released so that the check after the second tap can tell whether that tap opened the tips
    // again.
    townScreens()->releaseMediator(91);
    frame(0);
    at = centreOf(reward->node("icon1"));
    tap(at.x, at.y);
    // Still the one post from the first icon.
    EXPECT_EQ(posts.of(1230).size(), 1u);
    EXPECT_EQ(townScreens()->getMediator(91, false), nullptr);
    EXPECT_FALSE(reward->isClosing()) << "a tap on an icon is not a tap outside";
}

}  // namespace
