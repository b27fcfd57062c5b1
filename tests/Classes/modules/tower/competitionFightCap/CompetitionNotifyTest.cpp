// The competition notice (town 143) in the main city over the local game server: opened by a
// pushed notice, filled from its challenger's details only, answered by a touch on the face,
// and closing by itself after a minute.
#include <gtest/gtest.h>

#include "../../common/PopupServerFixture.h"
#include "FightInfoNotify.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "GetUserDetailRequest.pb.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/competitionFightCap/CompetitionDetailMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionNotifyMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace {

using fightNS::CompetitionNotifyMediator;

// The stranger's id is the one the server answers with when a test needs details nobody here asked
// for.
constexpr uint64_t kChallenger = 9001, kStranger = 9002;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// Drives the notice from the server's side: challenger() sets what the server will answer,
// pushed() sends the notice and waits until its request has been answered, and notice() tells
// whether the window is up. challenger() has to come first, because the answer is made from the
// world as it stands when the request arrives.
class CompetitionNotify : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        savedNotice_ = me()->m_fightInfo;
        savedOn_ = me()->m_competitionOn;
        city_ = dynamic_cast<fightNS::MainCityUIMediator*>(townScreens()->getMediator(0, true));
        ASSERT_NE(city_, nullptr);
        city_->registerTarget(parent_);
        heard_.listen(258);
    }
    void TearDown() override {
        // The windows are released before the player's notice and flag are given back, so no open
        // notice sees the change.
        townScreens()->releaseAll();
        me()->m_fightInfo = savedNotice_;
        me()->m_competitionOn = savedOn_;
        PopupServer::TearDown();
    }
    // A result other than 0 makes the server's answer a refusal while the details still carry a
    // name and a job, so a test can tell whether the result is looked at.
    void challenger(uint64_t id, const char* name, int job, uint32_t result = 0) {
        SocialWorld w = server_.social().world();
        w.detail.result = result;
        w.detail.id = id;
        w.detail.name = name;
        w.detail.info = {{42, job}};
        server_.social().setWorld(w);
    }
    // The server pushes a notice of status 0 naming `player`; the notice opens on it and asks.
    CompetitionNotifyMediator* pushed(uint64_t player) {
        // Counted before the push, so the wait below is for a request caused by this notice and
        // not for one left from an earlier push in the same test.
        const size_t asked = sentCount(257);
        FightInfoNotify n;
        n.set_result(0);
        n.set_fight_ts(1700000000);
        n.set_count(1);
        n.set_status(0);
        n.set_playerid(player);
        n.set_fc(5000);
        n.set_rewardid(1);
        EXPECT_TRUE(server_.sendMessage(355, n));
        EXPECT_TRUE(pump([&] { return notice() != nullptr; })) << "no notice";
        // A notice without a player sends no request, so waiting for one would run into the time
        // limit.
        if (player != 0) {
            EXPECT_TRUE(server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(257).size() > asked; },
                                          30000));
            // The listener counts over the whole test, so each push waits for one answer more than
            // the last: the second push waits for two.
            waitHeard(258, ++answers_);
        }
        // A few frames without time let the answer reach the window and leave its one-minute life
        // untouched.
        frames(3, 0);
        return notice();
    }
    static CompetitionNotifyMediator* notice() {
        return dynamic_cast<CompetitionNotifyMediator*>(townScreens()->getMediator(CompetitionNotifyMediator::kScreen, false));
    }
    void tapFace() {
        cocos2d::Node* face = notice()->getView()->getRegisterNodeByName("face");
        ASSERT_NE(face, nullptr);
        const cocos2d::Vec2 at = centreOf(face);
        tap(at.x, at.y);
    }

    fightNS::MainCityUIMediator* city_ = nullptr;
    FightInfoNotify savedNotice_;
    bool savedOn_ = false;
    size_t answers_ = 0;
};

TEST_F(CompetitionNotify, APushedNoticeOpensOverTheCityAndShowsItsChallenger) {
    challenger(kChallenger, "Ragnhild", 3);
    CompetitionNotifyMediator* n = pushed(kChallenger);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->isVisiable());
    EXPECT_EQ(n->getView()->getParent(), parent_);
    EXPECT_EQ(n->getView()->getLocalZOrder(), 30);
    EXPECT_EQ(sentAt<GetUserDetailRequest>(257, 0).playerid(), kChallenger);
    EXPECT_EQ(labelText(n->nameLabel()), "Ragnhild");
    ASSERT_TRUE(n->head()->isVisible());
    EXPECT_TRUE(n->head()->isFrameDisplayed(fightNS::IconManager::getInstance()->getSpriteFrameByJob(3)));
    // The second comparison shows that the faces for jobs 3 and 1 are different frames; without it
    // the check above could pass for either job.
    EXPECT_FALSE(n->head()->isFrameDisplayed(fightNS::IconManager::getInstance()->getSpriteFrameByJob(1)));
    if (render()) savePicture("competition_notice");
}

TEST_F(CompetitionNotify, OnlyTheAskedChallengersDetailsFillIt) {
    // Another screen's answer on the same id, and a refused one: the layout's defaults stay.
    for (const auto& c : {std::make_pair(kStranger, 0u), std::make_pair(kChallenger, 7u)}) {
        SCOPED_TRACE(c.first);
        challenger(c.first, "Somebody", 2, c.second);
        CompetitionNotifyMediator* n = pushed(kChallenger);
        ASSERT_NE(n, nullptr);
        flushed();
        frames(3, 0);
        EXPECT_EQ(labelText(n->nameLabel()), "挑战者");  // the layout's caption stays
        EXPECT_FALSE(n->head()->isVisible());
        // Released so that the next push opens a new notice with the layout's own caption, not one
        // touched by this round.
        townScreens()->releaseMediator(CompetitionNotifyMediator::kScreen);
    }
}

TEST_F(CompetitionNotify, TouchingTheFaceAnswersAndOpensTheDetail) {
    challenger(kChallenger, "Ragnhild", 1);
    ASSERT_NE(pushed(kChallenger), nullptr);
    // The city's button has to be hidden beforehand, or its being visible after the touch would
    // prove nothing.
    ASSERT_FALSE(city_->node("competitionFightCapBtn")->isVisible());
    tapFace();
    EXPECT_EQ(notice(), nullptr) << "the notice goes";
    EXPECT_TRUE(city_->node("competitionFightCapBtn")->isVisible());
    auto* detail = dynamic_cast<fightNS::CompetitionDetailMediator*>(townScreens()->getMediator(144, false));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getTarget(), parent_);
    EXPECT_TRUE(detail->isVisiable());
    flushed();
    // The touch sends 358 exactly once; the flush before it makes sure that a second one would be
    // counted too.
    EXPECT_EQ(sentCount(358), 1u);
}

TEST_F(CompetitionNotify, LeftAloneItClosesAfterAMinuteSendingNothing) {
    challenger(kChallenger, "Ragnhild", 1);
    ASSERT_NE(pushed(kChallenger), nullptr);
    // 59 steps of one second leave the notice up, and two more bring it to 61, past its minute.
    // Steps of a second keep the test on both sides of the limit without relying on the exact
    // frame that closes it.
    frames(59, 1.0f);
    ASSERT_NE(notice(), nullptr) << "still up a second before the end";
    frames(2, 1.0f);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_TRUE(me()->m_competitionOn) << "the competition stays pending";
    flushed();
    EXPECT_EQ(sentCount(358), 0u);
}

TEST_F(CompetitionNotify, ANoticeWithoutAChallengerAsksNothing) {
    // The record is changed directly and the window opened by hand, with no push from the server.
    // Making it visible is the step that would send 257, and with player id 0 it must not.
    me()->m_fightInfo.set_playerid(0);
    CMediator* s = townScreens()->getMediator(CompetitionNotifyMediator::kScreen, true);
    ASSERT_NE(s, nullptr);
    s->registerTarget(parent_);
    static_cast<CompetitionNotifyMediator*>(s)->setVisible(true);
    flushed();
    EXPECT_EQ(sentCount(257), 0u);
}

}  // namespace
