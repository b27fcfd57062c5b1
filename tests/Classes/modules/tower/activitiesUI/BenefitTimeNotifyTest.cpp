// The benefit-time notice (town 191) against the local game server: entering anyway as the
// copy screen asked, buying a try within the VIP level's limit, repeating the request the
// notice was opened for once the purchase is answered, and its own creation or join (no copy
// screen beneath) under a lock: refused, or cut by a drop, it is told and the notice takes the next.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RaidCreateRequest.pb.h"
#include "RaidRoomCountBuyRequest.pb.h"
#include "RaidRoomQuickJoinRequest.pb.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/ResetManager.h"
#include "modules/tower/ui/activitiesUI/BenefitTimeNotify.h"
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyActivitesMediator.h"
#include "TeamCopyFixture.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"

namespace {

using fightNS::BenefitTimeNotifyMediator;
using namespace teamtest;

class BenefitNoticeTest : public TeamCopyFixture {
protected:
    BenefitTimeNotifyMediator* open(int mode, int bought, uint64_t room, int rooms) {
        auto* notice = dynamic_cast<BenefitTimeNotifyMediator*>(town()->getMediator(BenefitTimeNotifyMediator::kScreen, true));
        EXPECT_NE(notice, nullptr);
        if (notice == nullptr) return nullptr;
        notice->registerTarget(scene_);
        notice->setData(mode, bought, 2, room, rooms);
        return notice;
    }
    BenefitTimeNotifyMediator* notice() const {
        return dynamic_cast<BenefitTimeNotifyMediator*>(town()->getMediator(BenefitTimeNotifyMediator::kScreen, false));
    }
    void press(const char* selector) { notice()->getView()->getDispatcher()->dispatchEventWith(selector); }
    fightNS::CommonTipsWindowMediator* dialog() const {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    std::string line(const char* name) const {
        return dialog() != nullptr ? textOf(dialog()->getView()->getRegisterNodeByName(name)) : "<none>";
    }
    void confirm() { dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick"); }
    // An entry (`enter`) and a second one before the answer (`answer`) of its request
    // (`request`) send one request; a refusal, or the request's report after a drop, lets the
    // next go.
    void expectOneAtATime(uint16_t request, int answer, const std::function<void()>& enter) {
        for (const SecondTapCase& c : kSecondTapCases) {
            SCOPED_TRACE(c.name);
            server_.teams().setMode(request, firstTapMode(c.after));
            WireLog log({answer});
            const size_t before = server_.receivedWithId(request).size();
            enter();
            ASSERT_TRUE(pump([&] { return server_.receivedWithId(request).size() == before + 1; }));
            if (c.after == SecondTapAfter::Refusal) {
                ASSERT_TRUE(answered(log, answer));
            }
            reportIfDropped(c.after, request);
            enter();
            flushed();
            EXPECT_EQ(server_.receivedWithId(request).size(), before + c.sentAfterTwo);
            if (c.after == SecondTapAfter::Refusal) {
                ASSERT_TRUE(answered(log, answer, 2));
            }
            reportNoAnswer(request, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
    }
    // The world whose joined room has its owner, player 9001, in the first seat.
    TeamWorld withItsOwnerSeated() {
        TeamWorld w = world();
        TeamWorld::Seat owner;
        owner.player = 9001;
        owner.name = "Astrid";
        owner.captain = 1;
        w.seats = {owner};
        return w;
    }
    RaidRoomQuickJoinRequest lastJoin() {
        RaidRoomQuickJoinRequest j;
        const auto joins = server_.receivedWithId(664);
        if (!joins.empty()) j.ParseFromString(joins.back().body);
        return j;
    }
};

struct EnterCase {
    const char* name;
    int mode;
    uint64_t room;
    int rooms;
    size_t creates, joins;
};

class BenefitEnter : public BenefitNoticeTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(BenefitEnter, EntersAsTheCopyScreenAskedAndCloses) {
    const EnterCase& c = GetParam();
    ASSERT_NE(open(c.mode, 1, c.room, c.rooms), nullptr);
    WireLog log({661, 665});
    press("onEnterClick");
    // With no copy screen beneath, the notice's own creation or join closes it on its answer.
    EXPECT_NE(notice(), nullptr);
    ASSERT_TRUE(answered(log, c.creates == 1 ? 661 : 665));
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(sentAfter(660), c.creates);
    EXPECT_EQ(sent(664), c.joins);
    if (c.joins == 1) {
        EXPECT_EQ(lastJoin().id(), 2u);
        EXPECT_EQ(lastJoin().uuid(), c.room);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BenefitEnter,
                         ::testing::Values(EnterCase{"create", 2, 0, 0, 1, 0}, EnterCase{"joinWithNoRoomCreates", 1, 0, 0, 1, 0},
                                           EnterCase{"quickJoin", 1, 0, 3, 0, 1}, EnterCase{"chosenRoom", 1, 456, 3, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BenefitNoticeTest, CancelClosesAndSendsNothing) {
    ASSERT_NE(open(2, 0, 0, 0), nullptr);
    press("onCancelClick");
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(sentAfter(660) + sent(664) + sent(690), 0u);
}

struct BuyCase {
    const char* name;
    int bought;
    uint32_t diamonds;
    const char* left;
    const char* price;
    bool recharge, vipTip;
};

class BenefitPurchase : public BenefitNoticeTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BenefitPurchase, BuysOnlyWithinTheLimitAndWithTheDiamonds) {
    const BuyCase& c = GetParam();
    me()->setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    ASSERT_NE(open(2, c.bought, 0, 0), nullptr);
    fightNS::ResetManager::getInstance()->initVipTips(0, scene_);
    press("onCertainClick");
    EXPECT_EQ(line("label2"), c.left);
    EXPECT_EQ(line("label3"), c.price);
    EXPECT_EQ(dialog()->getView()->getLocalZOrder(), 1002);
    confirm();
    EXPECT_EQ(sentAfter(690), 0u);
    EXPECT_EQ(town()->getMediator(94, false) != nullptr, c.recharge);
    EXPECT_EQ(fightNS::ResetManager::getInstance()->getType() == 17, c.vipTip);
    EXPECT_NE(notice(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Purchases, BenefitPurchase,
                         ::testing::Values(BuyCase{"atTheLimit", kVipLimit, 1000, "可购买 0", "价格 0", false, true},
                                           BuyCase{"noPriceRow", 3, 1000, "可购买 2", "价格 0", false, true},
                                           BuyCase{"fewDiamonds", 1, 39, "可购买 4", "价格 40", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BenefitNoticeTest, ABoughtTryRepeatsTheCreationItWasOpenedFor) {
    ASSERT_NE(open(2, 1, 0, 0), nullptr);
    press("onCertainClick");
    WireLog log({691, 661});
    confirm();
    ASSERT_TRUE(answered(log, 691));
    const auto buys = server_.receivedWithId(690);
    ASSERT_EQ(buys.size(), 1u);
    RaidRoomCountBuyRequest b;
    ASSERT_TRUE(b.ParseFromString(buys[0].body));
    EXPECT_EQ(b.id(), 2u);
    EXPECT_EQ(sentAfter(660), 1u);  // a creation, not a join of any room
    EXPECT_EQ(sent(664), 0u);
    // The notice's own creation (no copy screen beneath) closes it on its answer.
    ASSERT_TRUE(answered(log, 661));
    EXPECT_EQ(notice(), nullptr);
}

// A try costs diamonds: a second confirm before the answer buys nothing; the answer repeats
// the creation once.
TEST_F(BenefitNoticeTest, ASecondConfirmBeforeTheAnswerBuysNoSecondTry) {
    server_.teams().setMode(690, AnswerMode::Withhold);
    ASSERT_NE(open(2, 1, 0, 0), nullptr);
    press("onCertainClick");
    confirm();
    press("onCertainClick");
    ASSERT_NE(dialog(), nullptr);
    confirm();
    flushed();
    EXPECT_EQ(server_.receivedWithId(690).size(), 1u);
    EXPECT_EQ(sentAfter(660), 0u);
}

TEST_F(BenefitNoticeTest, ARefusedPurchaseKeepsTheNoticeAndRepeatsNothing) {
    TeamWorld w;
    w.buyResult = 3;
    world(w);
    ASSERT_NE(open(1, 1, 77, 2), nullptr);
    press("onCertainClick");
    WireLog log({691});
    confirm();
    ASSERT_TRUE(answered(log, 691));
    EXPECT_EQ(sentAfter(664) + sent(660), 0u);
    EXPECT_NE(notice(), nullptr);
}

// The copy screen below owns the join the notice sends, so its answer opens the room once.
TEST_F(BenefitNoticeTest, AJoinFromTheNoticeIsAnsweredToTheCopyScreenBeneath) {
    CMediator* city = town()->getMediator(0, true);
    city->registerTarget(scene_);
    setCopies(numbered(2));
    auto* copies = dynamic_cast<fightNS::TeamCopyActivitesMediator*>(town()->getMediator(177, true));
    ASSERT_NE(copies, nullptr);
    WireLog opened({677});
    copies->registerTarget(scene_);
    ASSERT_TRUE(answered(opened, 677));
    TeamWorld w = withItsOwnerSeated();
    world(w);
    ASSERT_NE(open(1, 1, 456, 1), nullptr);
    WireLog log({665});
    press("onEnterClick");
    ASSERT_TRUE(answered(log, 665));
    auto* room = dynamic_cast<fightNS::MultiPlayerWaitingMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(0, false));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getTeamCopyId(), 2);
    EXPECT_EQ(room->seatPlayer(0), 9001u);
}

// The notice's creation goes through the copy screen's lock: one entered from the notice and
// one from it again before the answer send one creation; a refusal, or its report after a drop,
// lets the next go.
TEST_F(BenefitNoticeTest, ASecondEntryBeforeTheCreationsAnswerSendsNothing) {
    setCopies(numbered(2));
    TeamWorld w = world();
    w.createResult = 9;
    world(w);
    auto* copies = dynamic_cast<fightNS::TeamCopyActivitesMediator*>(town()->getMediator(177, true));
    ASSERT_NE(copies, nullptr);
    WireLog opened({677});
    copies->registerTarget(scene_);
    ASSERT_TRUE(answered(opened, 677));
    auto enter = [&] {
        ASSERT_NE(open(2, 1, 0, 0), nullptr);
        press("onEnterClick");
    };
    expectOneAtATime(660, 661, enter);
}

// The notice's own request with no copy screen beneath: the creation (660, answered by 661) or
// the join of a chosen room (664, answered by 665), and how the server refuses it.
struct OwnRequestCase {
    const char* name;
    int mode;
    uint64_t room;
    int rooms;
    uint16_t request;
    int answer;
};

const OwnRequestCase kOwnRequests[] = {{"creation", 2, 0, 0, 660, 661}, {"join", 1, 456, 3, 664, 665}};

class BenefitOwnRequest : public BenefitNoticeTest, public ::testing::WithParamInterface<OwnRequestCase> {
protected:
    void refuseIt() {
        TeamWorld w = world();
        w.createResult = 9;
        w.joinResult = 53;
        world(w);
    }
    void openIt() {
        const OwnRequestCase& c = GetParam();
        ASSERT_NE(open(c.mode, 1, c.room, c.rooms), nullptr);
    }
};

// It goes under a lock of the notice's own and waits for its answer: an entry before it sends
// nothing; a refusal, or the request's report after a drop, lets the next go.
TEST_P(BenefitOwnRequest, TakesOneEntryAtATime) {
    const OwnRequestCase& c = GetParam();
    refuseIt();
    auto enter = [&] {
        if (notice() == nullptr) {
            openIt();
        }
        press("onEnterClick");
    };
    expectOneAtATime(c.request, c.answer, enter);
}

// One the endpoint refuses (the login gate closed after a refused re-login) is told at once, and
// the notice stays to take the next entry.
TEST_P(BenefitOwnRequest, RefusedByTheEndpointIsToldAndTheNoticeStays) {
    const OwnRequestCase& c = GetParam();
    LostLinkText text;
    openIt();
    {
        LoginGateClosed gate;
        press("onEnterClick");
        EXPECT_EQ(floatingNotice(), kLostLinkText);
    }
    ASSERT_NE(notice(), nullptr);
    hideNotice();
    press("onEnterClick");
    EXPECT_EQ(sentAfter(c.request), 1u);
    EXPECT_EQ(floatingNotice(), "");
}

// The link drops before it is answered and the re-login completes: nothing makes the team raid
// or the seat anew, so the player is told and the notice takes the next entry.
TEST_P(BenefitOwnRequest, CutByADropIsGivenBackWithTheLostLinksText) {
    const OwnRequestCase& c = GetParam();
    server_.teams().setMode(c.request, AnswerMode::Withhold);
    openIt();
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done, 30000); },
        [this] {
            if (notice() != nullptr) press("onEnterClick");
        },
        [this, &c] { return server_.receivedWithId(c.request).size(); }, [this] { EXPECT_NE(notice(), nullptr); });
}

// The notice closed while its request is out: the report after a drop finds no lock of the
// notice's left to open, and a new notice's request goes out.
TEST_P(BenefitOwnRequest, AReportAfterTheNoticeIsGoneReachesNothingOfIt) {
    const OwnRequestCase& c = GetParam();
    server_.teams().setMode(c.request, AnswerMode::Withhold);
    openIt();
    press("onEnterClick");
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(c.request).size() == 1; }));
    ASSERT_NE(notice(), nullptr) << "the notice did not wait for its answer";
    press("onCancelClick");
    ASSERT_EQ(notice(), nullptr);
    reportNoAnswer(c.request);
    openIt();
    press("onEnterClick");
    EXPECT_EQ(sentAfter(c.request), 2u);
}

INSTANTIATE_TEST_SUITE_P(Requests, BenefitOwnRequest, ::testing::ValuesIn(kOwnRequests),
                         [](const auto& info) { return std::string(info.param.name); });

// Its own join granted opens the joined room over the city, then the notice closes; refused for a
// full room, the room-full notice shows and the notice stays.
TEST_F(BenefitNoticeTest, ItsOwnJoinOpensTheRoomOrTellsTheRefusal) {
    CMediator* city = town()->getMediator(0, true);
    city->registerTarget(scene_);
    TeamWorld w = withItsOwnerSeated();
    w.joinResult = 53;
    world(w);
    ASSERT_NE(open(1, 1, 456, 3), nullptr);
    WireLog log({665});
    press("onEnterClick");
    ASSERT_TRUE(answered(log, 665));
    EXPECT_EQ(floatingNotice(), "房间已满");
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(fightNS::CommonMediatorManager::getInstance()->getMediator(0, false), nullptr);
    w.joinResult = 0;
    world(w);
    press("onEnterClick");
    ASSERT_TRUE(answered(log, 665, 2));
    EXPECT_EQ(notice(), nullptr);
    auto* room = dynamic_cast<fightNS::MultiPlayerWaitingMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(0, false));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getTeamCopyId(), 2);
    EXPECT_EQ(room->seatPlayer(0), 9001u);
}

}  // namespace
