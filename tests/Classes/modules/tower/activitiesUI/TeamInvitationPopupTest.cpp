// The team invitation popup (town 190) against the local game server: invitations queued from
// 668 once each, the city's team button, refusing, accepting (or the stamina dialog), the join
// answer that opens the room and closes the popup, and the room-leave notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RaidRoomInviteNotify.pb.h"
#include "RaidRoomLeaveNotify.pb.h"
#include "RaidRoomQuickJoinRequest.pb.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyMCInvitaion.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "support/BusLog.h"
#include "support/RequestReports.h"
#include "TeamCopyFixture.h"

namespace {

using fightNS::TeamCopyMCInvitationMediator;
using namespace teamtest;

class InvitationPopupTest : public TeamCopyFixture {
protected:
    void SetUp() override {
        TeamCopyFixture::SetUp();
        if (HasFatalFailure()) return;
        setCopies({{1}, {2}, {3, 90}});  // copy 3 needs level 90
        more_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{towntest::text(12, "邀请你进入"), towntest::text(13, "副本"), towntest::text(634, "房间已满"),
                                    towntest::text(635, "房间不存在"), towntest::text(28, "体力不足")});
        me()->m_invitations.clear();
        city_ = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, true));
        city_->registerTarget(scene_);
    }
    void TearDown() override {
        me()->m_invitations.clear();
        more_.reset();
        TeamCopyFixture::TearDown();
    }
    void invite(uint32_t copy, uint64_t room, const char* name) {
        RaidRoomInviteNotify n;
        n.set_id(copy);
        n.set_uuid(room);
        n.set_peer_id(4000 + room);
        n.set_name(name);
        WireLog log({668});
        ASSERT_TRUE(server_.sendMessage(668, n));
        ASSERT_TRUE(answered(log, 668));
    }
    void pressCity() { ASSERT_TRUE(city_->getMainCityControl()->onCityClick("onInviteClick", nullptr)); }
    TeamCopyMCInvitationMediator* popup() const {
        return dynamic_cast<TeamCopyMCInvitationMediator*>(town()->getMediator(TeamCopyMCInvitationMediator::kScreen, false));
    }
    void press(const char* selector) { popup()->getView()->getDispatcher()->dispatchEventWith(selector); }
    bool buttonShown() const { return city_->node("zudui_node")->isVisible(); }
    fightNS::MultiPlayerWaitingMediator* room() const {
        return dynamic_cast<fightNS::MultiPlayerWaitingMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(0, false));
    }
    void leave(uint64_t id) {
        RaidRoomLeaveNotify n;
        n.set_playerid(id);
        n.set_arbiterplayerid(1);
        WireLog log({60});
        ASSERT_TRUE(server_.sendMessage(60, n));
        ASSERT_TRUE(answered(log, 60));
    }

    fightNS::MainCityUIMediator* city_ = nullptr;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> more_;
};

TEST_F(InvitationPopupTest, AnInvitationIsQueuedOnceAndLightsTheTeamButton) {
    BusLog bus({377});
    invite(2, 71, "Astrid");
    invite(2, 71, "Astrid");
    invite(9, 72, "Nobody");  // no such copy
    invite(3, 73, "Bjorn");   // above the player's level
    ASSERT_EQ(me()->m_invitations.size(), 1u);
    EXPECT_EQ(bus.count(377), 1);
    EXPECT_TRUE(buttonShown());
    pressCity();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(textOf(popup()->node("name")), "Astrid");
    EXPECT_EQ(textOf(popup()->node("name1")), "邀请你进入copy2副本");
    EXPECT_EQ(popup()->getRoomId(), 71u);
}

TEST_F(InvitationPopupTest, RefusingTheFirstKeepsTheSecondAndTheButton) {
    invite(1, 71, "Astrid");
    invite(2, 72, "Bjorn");
    pressCity();
    press("onCancelClick");
    EXPECT_EQ(popup(), nullptr);
    ASSERT_EQ(me()->m_invitations.size(), 1u);
    EXPECT_TRUE(buttonShown());
    pressCity();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(textOf(popup()->node("name")), "Bjorn");
    press("onCancelClick");
    EXPECT_TRUE(me()->m_invitations.empty());
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(sentAfter(664), 0u);
}

TEST_F(InvitationPopupTest, AcceptingShortOfStaminaOpensTheStaminaDialogAndKeepsTheInvitation) {
    invite(1, 71, "Astrid");
    me()->setAttr(fightNS::ATTR_POWER, kStamina - 1);
    pressCity();
    press("onAddClick");
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog->getView()->getRegisterNodeByName("desc")), "体力不足");
    EXPECT_TRUE(popup()->isVisiable());
    EXPECT_EQ(me()->m_invitations.size(), 1u);
    BusLog bus({913, 914});
    dialog->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(bus.count(913), 1);  // no potion held: the stamina purchase
    EXPECT_EQ(sentAfter(664), 0u);
}

TEST_F(InvitationPopupTest, AcceptingJoinsTheRoomAndTheAnswerOpensItAndClosesThePopup) {
    TeamWorld w;
    TeamWorld::Seat owner;
    owner.player = 9001;
    owner.name = "Astrid";
    owner.captain = 1;
    w.seats = {owner};
    world(w);
    invite(2, 71, "Astrid");
    invite(1, 72, "Bjorn");
    pressCity();
    WireLog log({665});
    press("onAddClick");
    EXPECT_FALSE(popup()->isVisiable());
    ASSERT_EQ(me()->m_invitations.size(), 1u);
    EXPECT_EQ(me()->m_invitations.front().roomId, 72u);
    leave(72);  // after accepting, a leave notice changes nothing
    EXPECT_EQ(me()->m_invitations.size(), 1u);
    ASSERT_TRUE(answered(log, 665));
    const auto joins = server_.receivedWithId(664);
    ASSERT_EQ(joins.size(), 1u);
    RaidRoomQuickJoinRequest j;
    ASSERT_TRUE(j.ParseFromString(joins[0].body));
    EXPECT_EQ(j.id(), 2u);
    EXPECT_EQ(j.uuid(), 71u);
    EXPECT_EQ(popup(), nullptr);
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getTeamCopyId(), 2);
    EXPECT_EQ(room()->seatPlayer(0), 9001u);
}

TEST_F(InvitationPopupTest, AJoinRefusedShowsItsNoticeAndClosesThePopup) {
    TeamWorld w;
    w.joinResult = 53;
    world(w);
    invite(1, 71, "Astrid");
    pressCity();
    WireLog log({665});
    press("onAddClick");
    ASSERT_TRUE(answered(log, 665));
    EXPECT_EQ(notice(), "房间已满");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(room(), nullptr);
}

// A join spends a try: a second accept before the join's answer sends nothing; its report after
// a drop shows the popup again and lets it accept again (a refusal closes the popup, above).
TEST_F(InvitationPopupTest, ASecondAcceptBeforeTheJoinsAnswerSendsNothing) {
    server_.teams().setMode(664, AnswerMode::Withhold);
    invite(1, 71, "Astrid");
    pressCity();
    ASSERT_NE(popup(), nullptr);
    for (const SecondTapCase& c : kSecondTapCases) {
        if (c.after == SecondTapAfter::Refusal) continue;
        SCOPED_TRACE(c.name);
        const size_t before = server_.receivedWithId(664).size();
        press("onAddClick");
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(664).size() == before + 1; }));
        EXPECT_FALSE(popup()->isVisiable());
        reportIfDropped(c.after, 664);
        EXPECT_EQ(popup()->isVisiable(), c.after != SecondTapAfter::Nothing);
        press("onAddClick");
        flushed();
        EXPECT_EQ(server_.receivedWithId(664).size(), before + c.sentAfterTwo);
        reportNoAnswer(664, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        ASSERT_NE(popup(), nullptr);
    }
}

// A join the endpoint refuses (the new link not logged in yet) gives the popup back at once: shown,
// not accepted, its invitation and the city's button kept; refusing it then drops the invitation,
// and accepting it again sends the join.
TEST_F(InvitationPopupTest, AJoinTheEndpointRefusesGivesThePopupBackAtOnce) {
    server_.teams().setMode(664, AnswerMode::Withhold);
    invite(1, 71, "Astrid");
    pressCity();
    ASSERT_NE(popup(), nullptr);
    {
        LoginGateClosed refusing;
        press("onAddClick");
        ASSERT_NE(popup(), nullptr);
        EXPECT_TRUE(popup()->isVisiable());
        EXPECT_EQ(me()->m_invitations.size(), 1u);
        EXPECT_TRUE(buttonShown());
    }
    flushed();
    EXPECT_EQ(server_.receivedWithId(664).size(), 0u);
    press("onAddClick");
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(664).size() == 1u; }));
    EXPECT_TRUE(me()->m_invitations.empty());
    reportNoAnswer(664, fightNS::HeldRequests::Fate::Superseded);  // nothing left out
}

// The room left while the stamina dialog asks: the popup goes, and its dialog with it, whose
// buttons would call the popup.
TEST_F(InvitationPopupTest, ALeaveNoticeUnderTheStaminaDialogClosesBoth) {
    invite(1, 71, "Astrid");
    me()->setAttr(fightNS::ATTR_POWER, kStamina - 1);
    pressCity();
    press("onAddClick");
    ASSERT_NE(town()->getMediator(42, false), nullptr);
    leave(71);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(town()->getMediator(42, false), nullptr);
}

TEST_F(InvitationPopupTest, ALeaveNoticeOfTheInvitationsRoomClosesThePopup) {
    invite(1, 71, "Astrid");
    pressCity();
    leave(99);
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(me()->m_invitations.size(), 1u);
    leave(71);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(me()->m_invitations.empty());
    EXPECT_FALSE(buttonShown());
}

}  // namespace
