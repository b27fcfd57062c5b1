// The competition detail (town 144) over the local game server: both sides filled, the ten
// minutes counted down on the device clock, the place reached handed to the reward window,
// later notices, the chests' previews, the friend request and the close area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompetitionFixture.h"
#include "FriendOperatorRequest.pb.h"
#include "GetUserDetailRequest.pb.h"
#include "modules/common/IconManager.h"

namespace {

using fightNS::CompetitionDetailMediator;

// Adds the server's side of the window to the shared fixture: a count of the 258 answers, the
// challenger's details and the text a friend request shows. A test stores its notice first and
// opens the window afterwards, because the window is filled from the stored notice as it opens.
class CompetitionDetail : public CompetitionScreens {
protected:
    void SetUp() override {
        CompetitionScreens::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this check keeps
        // the rest from running on a half-built fixture.
        if (HasFatalFailure()) return;
        // Listening starts before any request goes out, so that settle() can match the answers
        // heard one for one with the 257 requests sent.
        heard_.listen(258);
        challenger(kChallenger, "Ragnhild", 3, 33);
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese, {textRow(203, "Friend request sent")});
    }
    void challenger(uint64_t id, const char* name, uint32_t job, uint32_t level) {
        // The world is copied, changed in its detail part and set back whole, so the rest of what
        // the server holds stays as it was. The info pairs are attribute id and value: 41 carries
        // the level, 42 the job.
        SocialWorld w = server_.social().world();
        w.detail.result = 0;
        w.detail.id = id;
        w.detail.name = name;
        w.detail.info = {{41, level}, {42, job}};
        server_.social().setWorld(w);
    }
    // As the city's competition button opens it: made on the city's target, then 363; the
    // challenger's details in.
    CompetitionDetailMediator* openFromCity() {
        CMediator* s = townScreens()->getMediator(CompetitionDetailMediator::kScreen, true);
        // ASSERT needs a void function and this one returns a pointer, so EXPECT records the
        // failure and the null check ends the call.
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        TMessage::getInstance()->sendMsg(363);
        settle();
        // Looked up again instead of returning s, since the message or the waits may have closed
        // the window; the caller then gets null.
        return detail();
    }
    // Every answer to what was sent so far is in.
    void settle() {
        // Flushing first makes the count of 257 requests final, so the next line knows how many
        // answers to wait for. The clock is set back last: a countdown read after the waits would
        // otherwise be short by their frames.
        flushed();
        waitHeard(258, sentCount(257));
        frame(0);
        clock_.set(kNow * 1000);  // the waits moved it by their frames
    }
    std::string timeText() { return detail() ? labelText(detail()->timeLabel()) : "<no detail>"; }
};

TEST_F(CompetitionDetail, ShowsBothSidesFromTheNoticeAndTheChallengersDetails) {
    store(notice(0, 0, 6100));
    CompetitionDetailMediator* d = openFromCity();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getView()->getParent(), parent_);
    EXPECT_EQ(d->getView()->getLocalZOrder(), 30);
    EXPECT_EQ(sentAt<GetUserDetailRequest>(257, 0).playerid(), kChallenger);
    EXPECT_EQ(labelText(d->node("name1")), "Lv.12 Eirik");
    EXPECT_EQ(labelText(d->capacityLabel(1)), "5000");
    EXPECT_EQ(labelText(d->capacityLabel(2)), "6100");
    EXPECT_EQ(labelText(d->node("name2")), "Lv.33 Ragnhild");
    auto* head2 = dynamic_cast<cocos2d::Sprite*>(d->node("head2"));
    ASSERT_NE(head2, nullptr);
    EXPECT_TRUE(head2->isVisible());
    // The two faces come from different lookups: the challenger's from getSpriteFrameByJob, the
    // player's own below from getHeadIconSpriteFrameByJob. Using one for both would fail here.
    EXPECT_TRUE(head2->isFrameDisplayed(fightNS::IconManager::getInstance()->getSpriteFrameByJob(3)));
    auto* head1 = dynamic_cast<cocos2d::Sprite*>(d->node("head1"));
    ASSERT_NE(head1, nullptr);
    EXPECT_TRUE(head1->isFrameDisplayed(fightNS::IconManager::getInstance()->getHeadIconSpriteFrameByJob(1)));
    EXPECT_FALSE(detailControl()->isCounting()) << "an announced competition is not counted down";
    EXPECT_EQ(reward(), nullptr);
    if (render()) savePicture("competition_detail");
}

TEST_F(CompetitionDetail, OnlyTheAskedChallengersDetailsFillTheirSide) {
    challenger(kChallenger + 1, "Somebody", 2, 50);  // another screen's player on the same id
    store(notice(0, 0, 6100));
    ASSERT_NE(openFromCity(), nullptr);
    // Frames without time give a wrong fill the chance to appear before the unchanged text is
    // checked.
    frames(3, 0);
    EXPECT_EQ(labelText(detail()->node("name2")), "Lv.1") << "the layout's text stays";
    EXPECT_FALSE(detail()->node("head2")->isVisible());
}

// The count ends 600 seconds after the notice's fight time, and fightTsFromNow is that time
// relative to kNow. With -599 the end is kNow + 1, so one second is left and "00:01" is shown.
// Whole hours are dropped from the text.
struct CountCase {
    const char* name;
    int64_t fightTsFromNow;
    const char* shown;
};
class CompetitionCountdown : public CompetitionDetail, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CompetitionCountdown, ShowsMinutesAndSecondsLeftWithinTheHour) {
    store(notice(1, GetParam().fightTsFromNow, 100));
    ASSERT_NE(openFromCity(), nullptr);
    frame(0);
    EXPECT_TRUE(detailControl()->isCounting());
    EXPECT_EQ(timeText(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Left, CompetitionCountdown,
                         ::testing::Values(CountCase{"startedNow", 0, "10:00"}, CountCase{"oneSecondIn", -1, "09:59"},
                                           CountCase{"lastSecond", -599, "00:01"},
                                           // 3,725 s left: an hour, two minutes and five seconds
                                           CountCase{"anHourAhead", 3125, "02:05"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompetitionDetail, AtTheEndItShowsZeroAndOnTheFrameAfterTheResultReplacesIt) {
    // A start 598 seconds ago leaves two. The frame of 2 seconds lands exactly on the end, which
    // still shows "00:00" with the window open; the further second passes the end and swaps the
    // detail for the result.
    store(notice(1, -598, 100));
    ASSERT_NE(openFromCity(), nullptr);
    frame(0);
    EXPECT_EQ(timeText(), "00:02");
    frame(2.0f);
    EXPECT_EQ(timeText(), "00:00") << "the end second itself still counts";
    EXPECT_EQ(reward(), nullptr);
    frame(1.0f);
    EXPECT_EQ(detail(), nullptr) << "the detail goes";
    // Fatal, because the lines after it use the reward window and its controller without a null
    // check.
    ASSERT_NE(reward(), nullptr);
    EXPECT_TRUE(rewardControl()->isResult());
    EXPECT_EQ(reward()->getTarget(), parent_);
}

// The place follows from comparing the player's 5000 with the opponent's capacity: 4999 gives
// first place, while 5000 and 5001 both give second, so a tie counts as lost.
struct PlaceCase {
    const char* name;
    int opponentCapacity;
    int place;
    const char* picture;
};
class CompetitionPlace : public CompetitionDetail, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(CompetitionPlace, TheGreaterOwnCapacityAloneTakesFirstPlace) {
    // One second is left, so the single frame of 2 seconds below is enough to pass the end and
    // open the result.
    store(notice(1, -599, static_cast<uint32_t>(GetParam().opponentCapacity)));
    ASSERT_NE(openFromCity(), nullptr);
    frame(2.0f);
    ASSERT_NE(reward(), nullptr);
    EXPECT_EQ(reward()->place(), GetParam().place);
    EXPECT_TRUE(shows(reward()->node("first"), GetParam().picture));
}

INSTANTIATE_TEST_SUITE_P(Capacities, CompetitionPlace,
                         ::testing::Values(PlaceCase{"greater", kOwnCapacity - 1, 1, "First1.png"},
                                           PlaceCase{"equal", kOwnCapacity, 2, "Thesecond1.png"},
                                           PlaceCase{"less", kOwnCapacity + 1, 2, "Thesecond1.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompetitionDetail, ARunningCompetitionAlreadyOverOpensTheResultAtOnce) {
    // Started 700 seconds ago, the competition ended 100 seconds before kNow. The window is opened
    // by hand here, not through openFromCity(), so that the checks come straight after message 363
    // with no frame or wait between: the swap has to happen inside the message itself.
    store(notice(1, -700, 100));
    CMediator* s = townScreens()->getMediator(CompetitionDetailMediator::kScreen, true);
    ASSERT_NE(s, nullptr);
    s->registerTarget(parent_);
    TMessage::getInstance()->sendMsg(363);
    EXPECT_EQ(detail(), nullptr);
    ASSERT_NE(reward(), nullptr);
    EXPECT_TRUE(rewardControl()->isResult());
    EXPECT_EQ(reward()->place(), 1);
}

TEST_F(CompetitionDetail, AnOpenPreviewTurnsToTheResultAndTheDetailStays) {
    // Ten seconds are left at the start, enough to open a preview before the end; the frame of 11
    // seconds further down then passes it.
    store(notice(1, -590, 100));
    ASSERT_NE(openFromCity(), nullptr);
    frames(20);  // the opening effect
    tapNode(detail()->node("box2"));
    ASSERT_NE(reward(), nullptr);
    EXPECT_FALSE(rewardControl()->isResult());
    // The preview shows the chest's second place, but 5000 against 100 earns first. The change
    // from 2 to 1 below proves that the result works out the place anew and does not keep the
    // chest's.
    EXPECT_EQ(reward()->place(), 2);
    EXPECT_TRUE(visible(reward()->node("certain")));
    frame(11.0f);
    ASSERT_NE(detail(), nullptr) << "the detail stays under the result";
    EXPECT_FALSE(detailControl()->isCounting());
    EXPECT_TRUE(rewardControl()->isResult());
    EXPECT_EQ(reward()->place(), 1);
    EXPECT_FALSE(visible(reward()->node("certain")));
}

TEST_F(CompetitionDetail, ANewAnnouncementReplacesTheNoticeAndLeavesTheCountAlone) {
    store(notice(0, 0, 100));
    ASSERT_NE(openFromCity(), nullptr);
    // Status 1 starts the count. A fight time 300 seconds back leaves 600 - 300 = 300 seconds,
    // hence the end at kNow + 300.
    EXPECT_TRUE(server_.sendMessage(355, notice(1, -300, 200)));
    ASSERT_TRUE(pump([&] { return detailControl()->isCounting(); })) << "the running notice starts the count";
    EXPECT_EQ(detailControl()->endTime(), kNow + 300);
    EXPECT_EQ(labelText(detail()->capacityLabel(2)), "200");
    // This notice has status 0 and a later fight time. Had it touched the count, the end would
    // have moved to kNow + 1600 or the count would have stopped; only the stored notice and the
    // capacity shown may change.
    EXPECT_TRUE(server_.sendMessage(355, notice(0, 1000, 300)));
    // The capacity differs from notice to notice, so waiting for 300 proves that this very push
    // has been stored.
    ASSERT_TRUE(pump([&] { return competitor()->m_fightInfo.fc() == 300; }));
    frame(0);
    EXPECT_EQ(labelText(detail()->capacityLabel(2)), "300");
    EXPECT_TRUE(detailControl()->isCounting());
    EXPECT_EQ(detailControl()->endTime(), kNow + 300) << "the count keeps its end";
    EXPECT_EQ(competitor()->m_fightInfo.status(), 0u);
}

TEST_F(CompetitionDetail, ARefusedNoticeChangesNothing) {
    store(notice(0, 0, 100));
    ASSERT_NE(openFromCity(), nullptr);
    // Apart from its result the notice would start a count and show 999, so each check below would
    // fail if a non-zero result were not looked at first.
    FightInfoNotify refused = notice(1, -300, 999);
    refused.set_result(4);
    EXPECT_TRUE(server_.sendMessage(355, refused));
    // Nothing visible marks the arrival of a notice that is dropped, so the traffic is flushed and
    // a few frames run before the checks.
    flushed();
    frames(3, 0);
    EXPECT_FALSE(detailControl()->isCounting());
    EXPECT_EQ(labelText(detail()->capacityLabel(2)), "100");
    EXPECT_EQ(competitor()->m_fightInfo.fc(), 100u);
}

TEST_F(CompetitionDetail, AChestOpensThePreviewOfItsPlaceAndSendsNothing) {
    store(notice(0, 0, 100));
    ASSERT_NE(openFromCity(), nullptr);
    frames(20);
    for (int place : {1, 2}) {
        SCOPED_TRACE(place);
        tapNode(detail()->node(place == 1 ? "box1" : "box2"));
        ASSERT_NE(reward(), nullptr);
        EXPECT_FALSE(rewardControl()->isResult());
        EXPECT_EQ(reward()->place(), place);
        EXPECT_NE(detail(), nullptr);
        // The preview is released before the next chest is tapped, so that the second round cannot
        // pass on the window left by the first.
        townScreens()->releaseMediator(fightNS::CompetitionRewardMediator::kScreen);
    }
    flushed();
    // 360 is the request that claims a reward; a preview must not send it.
    EXPECT_EQ(sentCount(360), 0u);
}

TEST_F(CompetitionDetail, TheFriendButtonAsksForTheChallengerRecordOnly) {
    struct Case {
        const char* name;
        uint64_t record;
        size_t sent;
        const char* shown;
    };
    // Both rounds store a notice that names challenger 9001, yet the first has no challenger
    // record and must send nothing. This shows that the button takes its id from the record and
    // not from the notice.
    const Case cases[] = {{"noRecord", 0, 0, ""}, {"aRecord", 40001, 1, "Friend request sent"}};
    size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        competitor()->m_competitionPlayer.set_playerid(c.record);
        store(notice(0, 0, 100));
        ASSERT_NE(openFromCity(), nullptr);
        press(detail()->getView(), "onApplyClick");
        flushed();
        // sentCount() counts over the whole test, so the expected number is summed over the
        // rounds: 0 after the first, 1 after the second.
        total += c.sent;
        EXPECT_EQ(sentCount(276), total);
        if (c.sent != 0) {
            FriendOperatorRequest r = sentAt<FriendOperatorRequest>(276, total - 1);
            ASSERT_EQ(r.playerid_size(), 1);
            EXPECT_EQ(r.playerid(0), c.record);
        }
        EXPECT_EQ(noticeText(), c.shown);
        townScreens()->releaseMediator(CompetitionDetailMediator::kScreen);
    }
}

TEST_F(CompetitionDetail, TheCloseAreaClosesOnATouchBegunAndEndedOnIt) {
    store(notice(0, 0, 100));
    ASSERT_NE(openFromCity(), nullptr);
    frames(20);
    cocos2d::Node* closeArea = detail()->node("close");
    ASSERT_NE(closeArea, nullptr);
    const cocos2d::Vec2 at = centreOf(closeArea);
    began(at.x, at.y);
    EXPECT_FLOAT_EQ(closeArea->getScale(), 1.1f);
    // Ending 200 away on both axes puts the release outside the area. The scale has to return to
    // 1.0 all the same, or the area would stay enlarged in a window that is still open.
    ended(at.x - 200, at.y - 200);
    ASSERT_NE(detail(), nullptr) << "a touch that leaves the area keeps the window";
    EXPECT_FLOAT_EQ(closeArea->getScale(), 1.0f);
    tapNode(detail()->node("close"));
    EXPECT_EQ(detail(), nullptr);
}

}  // namespace

namespace {

TEST_F(CompetitionDetail, ShownByTheNoticesAnswerItShowsTheOwnSideAndAsksForTheChallenger) {
    store(notice(0, 0, 6100));
    auto* d = dynamic_cast<CompetitionDetailMediator*>(townScreens()->getMediator(CompetitionDetailMediator::kScreen, true));
    ASSERT_NE(d, nullptr);
    d->registerTarget(parent_);
    // No message 363 is sent here: making the window visible is enough to fill the own side and
    // both capacities at once and to send the 257 request. The challenger's name follows with the
    // answer.
    d->setVisible(true);
    EXPECT_EQ(labelText(d->node("name1")), "Lv.12 Eirik");
    EXPECT_EQ(labelText(d->capacityLabel(1)), "5000");
    EXPECT_EQ(labelText(d->capacityLabel(2)), "6100");
    EXPECT_EQ(sentAt<GetUserDetailRequest>(257, 0).playerid(), kChallenger);
    waitHeard(258, 1);
    EXPECT_EQ(labelText(d->node("name2")), "Lv.33 Ragnhild");
}

}  // namespace
