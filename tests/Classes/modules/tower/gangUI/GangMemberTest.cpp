// The member popup over the guild's main screen: its rights by the player's own office, the
// president's office choices and their answers, expelling, befriending, whispering, the player
// view and closing by an outside tap.
#include <gtest/gtest.h>

#include "FriendOperatorRequest.pb.h"
#include "GangMainFixture.h"
#include "GuildExpelRequest.pb.h"
#include "GuildOfficeRequest.pb.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "modules/tower/ui/chat/CharUIMediator.h"

namespace {

using namespace gangtest;

// Builds a small guild around the local player, opens the popup on one other member and drives it
// by button callbacks or taps, checking the captions, the requests that reach the local server and
// what is left on screen. The usual path is lookAt, then a press, then a wait for the answer,
// whose result code a test can set beforehand in world_.results. The popup's four buttons change
// meaning with its state: 1 is the ordinary menu, 16 the choice of a new office. A test checks
// popup() for null before using it, because a failed assertion inside lookAt ends only that
// helper.
constexpr uint64_t kOther = 7001;

class GangMember : public GangMainScreens {
protected:
    // The chat mediator, number 1, belongs to a singleton manager and would outlive the test. A
    // chat left behind would break the whisper test that expects none to exist yet.
    void TearDown() override {
        fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
        GangMainScreens::TearDown();
    }
    // The player of `mine` looking at a member of `theirs` (row 1 of the list).
    void lookAt(uint32_t mine, uint32_t theirs) {
        // The guild has one president whichever offices are asked for: the own player if mine is
        // 1, the other if theirs is 1, otherwise an extra member 7000. With mine 2 and theirs 0
        // the list has three members; with mine 1 and theirs 0 it has two.
        const uint64_t president = mine == 1 ? kOwnId : theirs == 1 ? kOther : 7000;
        std::vector<GuildWorld::Member> members = {member(kOwnId, mine), member(kOther, theirs, 50)};
        if (president == 7000) members.push_back(member(7000, 1, 1));
        inGuild(members, 5, president);
        openMain();
        // A fatal failure in openMain returns only from openMain, so it has to be asked for here
        // before the rows are read.
        if (HasFatalFailure()) return;
        // The row is found by player id rather than assumed, over the three rows the largest guild
        // built here can have. A missing row is skipped, and if no row matches, otherRow_ stays -1
        // and the assertion below stops the helper.
        for (ssize_t i = 0; i < 3; ++i)
            if (row(i) != nullptr && row(i)->getPlayerId() == kOther) otherRow_ = i;
        ASSERT_GE(otherRow_, 0);
        openPopupOn(otherRow_);
    }
    ssize_t otherRow_ = -1;
    // By the handlers and rights checked here, 0 whispers, 1 adds a friend, 2 changes the office
    // and 3 expels.
    static cocos2d::extension::ControlButton* button(int i) { return popup()->button(i); }
    static std::string caption(const char* name) { return labelText(named(popup()->getView(), name)); }
};

// Offices are numbered 0 member, 1 president, 2 vice, 3 elder. The numbers are no ranking: a vice
// (2) may expel an elder (3) or a member (0), but not the president (1) or another vice.
struct RightsCase {
    const char* name;
    uint32_t mine, theirs;
    bool promote, expel;
};

class GangMemberRights : public GangMember, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(GangMemberRights, FollowTheOwnOffice) {
    const RightsCase& c = GetParam();
    lookAt(c.mine, c.theirs);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(button(2)->isEnabled(), c.promote);
    EXPECT_EQ(button(3)->isEnabled(), c.expel);
    // Whispering and befriending need no office, so these two stay enabled in each case, even for
    // a member looking at a member.
    EXPECT_TRUE(button(0)->isEnabled());
    EXPECT_TRUE(button(1)->isEnabled());
    // A disabled button shows its grey copy.
    for (int i : {2, 3}) {
        if (button(i)->isEnabled()) continue;
        cocos2d::ui::Scale9Sprite* grey = button(i)->getBackgroundSpriteForState(cocos2d::extension::Control::State::DISABLED);
        ASSERT_NE(grey, nullptr) << i;
        EXPECT_EQ(button(i)->getBackgroundSprite(), grey) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Offices, GangMemberRights, ::testing::Values(
    RightsCase{"presidentOnVice", 1, 2, true, true},
    RightsCase{"presidentOnMember", 1, 0, true, true},
    RightsCase{"viceOnPresident", 2, 1, false, false},
    RightsCase{"viceOnVice", 2, 2, false, false},
    RightsCase{"viceOnElder", 2, 3, false, true},
    RightsCase{"viceOnMember", 2, 0, false, true},
    RightsCase{"elderOnMember", 3, 0, false, false},
    RightsCase{"memberOnMember", 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The choices are the three offices the other member does not hold. President (1) is on the first
// button for each case, so only the second and third vary: for an elder (3) they are 2 and 0, for
// a member (0) they are 2 and 3.
struct ChoiceCase {
    const char* name;
    uint32_t theirs;
    uint32_t second, third;
    std::string secondCaption, thirdCaption;
};

class GangMemberChoices : public GangMember, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(GangMemberChoices, ThePresidentsButtonsOfferTheOtherOffices) {
    const ChoiceCase& c = GetParam();
    lookAt(1, c.theirs);
    ASSERT_NE(popup(), nullptr);
    const std::string normal[4] = {caption("chatLb"), caption("addLb"), caption("upLb"), caption("banLb")};
    // This press only switches the popup from state 1 to 16 and sends nothing. From here the same
    // four handlers mean something else: whisper, add and promote each send an office, and quit
    // goes back.
    press(popup()->getView(), "onPromoteClick");
    EXPECT_EQ(popup()->getState(), 16);
    EXPECT_EQ(caption("chatLb"), "t229");
    EXPECT_EQ(caption("addLb"), c.secondCaption);
    EXPECT_EQ(caption("upLb"), c.thirdCaption);
    EXPECT_EQ(caption("banLb"), "t739");
    world_.results[321] = 99;  // refused in a way the popup does not name: it stays
    serve();
    // Requests are read by their position after this count, so the three presses below can be told
    // apart: before, before + 1 and before + 2.
    const size_t before = sentCount(320);
    press(popup()->getView(), "onAddClick");
    EXPECT_EQ(sentAt<GuildOfficeRequest>(320, before).position(), c.second);
    EXPECT_EQ(sentAt<GuildOfficeRequest>(320, before).playerid(), kOther);
    press(popup()->getView(), "onPromoteClick");
    EXPECT_EQ(sentAt<GuildOfficeRequest>(320, before + 1).position(), c.third);
    press(popup()->getView(), "onWhisperClick");
    EXPECT_EQ(sentAt<GuildOfficeRequest>(320, before + 2).position(), 1u);
    // The refusals need time to arrive and be handled. Checked straight after the presses, the
    // popup would still be there even if an answer were about to close it.
    frames(10);
    flushed();
    frames(10);
    ASSERT_NE(popup(), nullptr);
    press(popup()->getView(), "onQuitClick");  // back
    EXPECT_EQ(popup()->getState(), 1);
    EXPECT_EQ(caption("chatLb"), normal[0]);
    EXPECT_EQ(caption("banLb"), normal[3]);
}

INSTANTIATE_TEST_SUITE_P(Offices, GangMemberChoices, ::testing::Values(
    ChoiceCase{"vice", 2, 3, 0, "t740elder", "t740member"},
    ChoiceCase{"elder", 3, 2, 0, "t740vice", "t740member"},
    ChoiceCase{"member", 0, 2, 3, "t740vice", "t740elder"}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is the code the server puts in answer 321; released says whether that code closes the
// popup. Codes 0, 21 and 71 do, each with its own notice, while 55 leaves it open in the office
// choice.
struct OfficeAnswerCase {
    const char* name;
    uint32_t result;
    std::string notice;
    bool released;
};

class GangMemberOfficeAnswers : public GangMember, public ::testing::WithParamInterface<OfficeAnswerCase> {};

TEST_P(GangMemberOfficeAnswers, AreToldAndCloseThePopup) {
    const OfficeAnswerCase& c = GetParam();
    lookAt(1, 0);
    ASSERT_NE(popup(), nullptr);
    world_.results[321] = c.result;
    serve();
    press(popup()->getView(), "onPromoteClick");
    press(popup()->getView(), "onAddClick");  // office 2
    waitSent(320, 1);
    // A closing can be waited for, but a popup that stays gives no event to wait on. That branch
    // lets the answer through and runs 20 more frames before it looks.
    if (c.released) {
        ASSERT_TRUE(pump([] { return popup() == nullptr; }));
    } else {
        flushed();
        frames(20);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->getState(), 16);
    }
    EXPECT_EQ(towntest::notice(), c.notice);
}

INSTANTIATE_TEST_SUITE_P(Results, GangMemberOfficeAnswers, ::testing::Values(
    OfficeAnswerCase{"changed", 0, "t232", true},
    OfficeAnswerCase{"officeFull", 21, "t233", true},
    OfficeAnswerCase{"levelTooLow", 71, "t741", true},
    OfficeAnswerCase{"unknown", 55, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangMember, AChangedOfficeShowsOnTheNextList) {
    lookAt(1, 0);
    ASSERT_NE(popup(), nullptr);
    press(popup()->getView(), "onPromoteClick");
    press(popup()->getView(), "onAddClick");  // office 2
    // The recorder starts after the office request, so the 1502 waited for is the refresh that
    // follows it, and the row is read only then.
    LocalPosts shown({1502});
    ASSERT_TRUE(pump([&] { return !shown.all().empty(); }));
    EXPECT_EQ(rowText(1, "post"), "vice");
}

TEST_F(GangMember, ExpellingAsksFirstThenHidesThePopupAndTheListLosesTheRow) {
    lookAt(1, 0);
    ASSERT_NE(popup(), nullptr);
    // In state 1 the quit button expels, but it only opens the question; request 318 goes out when
    // the dialog is confirmed.
    press(popup()->getView(), "onQuitClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText(), "t224");
    LocalPosts shown({1517, 1502});
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(sentAt<GuildExpelRequest>(318, 0).playerid(), kOther);
    ASSERT_TRUE(pump([&] { return !shown.of(1502).empty(); }));
    EXPECT_EQ(shown.of(1517).size(), 1u);
    frames(20);
    // Unlike an office change, which removes the popup, an expulsion leaves the object in place
    // and only makes it invisible, so its view can still be asked.
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->getView()->isVisible());
    EXPECT_EQ(main()->numberOfCellsInTableView(main()->getTable()), 1);
    EXPECT_EQ(mainText("member_num"), "1/30");
}

TEST_F(GangMember, ARefusedExpelChangesNothing) {
    lookAt(1, 0);
    ASSERT_NE(popup(), nullptr);
    world_.results[319] = 77;
    serve();
    press(popup()->getView(), "onQuitClick");
    press(dialog()->getView(), "onCertainClick");
    // "Nothing changed" proves something only once the request has reached the server and its
    // refusal has come back, hence the wait, the flush and the extra frames.
    waitSent(318, 1);
    flushed();
    frames(20);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isVisiable());
    EXPECT_EQ(main()->numberOfCellsInTableView(main()->getTable()), 2);
}

TEST_F(GangMember, AddingAFriendAsksTheServerAndSaysSoAtOnce) {
    lookAt(0, 0);
    ASSERT_NE(popup(), nullptr);
    press(popup()->getView(), "onAddClick");
    // The notice is checked before the request is looked up, since it comes with the press and
    // does not depend on the server's answer.
    EXPECT_EQ(towntest::notice(), "t221");
    const FriendOperatorRequest r = sentAt<FriendOperatorRequest>(276, 0);
    ASSERT_EQ(r.playerid_size(), 1);
    EXPECT_EQ(r.playerid(0), kOther);
}

TEST_F(GangMember, WhisperingWithTheChatOpenKeepsThePopup) {
    // Passing true creates the chat if there is none, and giving it a target puts it on screen
    // before the popup opens. That is what separates this case from the next test.
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, true));
    chat->registerTarget(parent_);
    lookAt(0, 0);
    ASSERT_NE(popup(), nullptr);
    press(popup()->getView(), "onWhisperClick");
    EXPECT_TRUE(chat->getView()->isTouchEnabled());  // shown
    EXPECT_EQ(chat->getPriavateId(), 7001u);
    EXPECT_EQ(chat->getPrivateName(), "m7001");
    EXPECT_NE(popup(), nullptr);
}

TEST_F(GangMember, WhisperingWithoutTheChatMakesItOverTheCityAndClosesThePopup) {
    cocos2d::Node* city = cocos2d::Node::create();
    scene_->addChild(city);
    // Mediator 0 of the town screens stands for the city, and its target is the node the new chat
    // must be attached to.
    townScreens()->getMediator(0, true)->registerTarget(city);
    lookAt(0, 0);
    ASSERT_NE(popup(), nullptr);
    press(popup()->getView(), "onWhisperClick");
    // False only looks the mediator up, so a null here means the press made no chat.
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getTarget(), city);
    EXPECT_EQ(chat->getView()->getLocalZOrder(), 25);
    EXPECT_EQ(chat->getPriavateId(), 7001u);
    EXPECT_EQ(chat->getPrivateName(), "m7001");
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(GangMember, TheMagnifierOpensThePlayerViewAboveTheCity) {
    cocos2d::Node* city = cocos2d::Node::create();
    scene_->addChild(city);
    townScreens()->getMediator(0, true)->registerTarget(city);
    lookAt(0, 0);
    ASSERT_NE(popup(), nullptr);
    tapNode(popup()->getMagnifier());
    auto* view = dynamic_cast<fightNS::ViewPlayerMediator*>(townScreens()->getMediator(97, false));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTarget(), city);
    EXPECT_EQ(view->getView()->getLocalZOrder(), 25);
    EXPECT_EQ(view->controller()->getPlayerId(), 7001u);
    EXPECT_FLOAT_EQ(popup()->getMagnifier()->getScale(), 0.8f);
}

TEST_F(GangMember, OnlyATapBegunAndEndedOutsideThePanelClosesIt) {
    lookAt(0, 0);
    ASSERT_NE(popup(), nullptr);
    const cocos2d::Vec2 inside = centreOf(popup()->getFrame());
    // Both mixed gestures come first, inside to outside and then outside to inside, each followed
    // by 20 frames in which a wrong closing would show. Only then does a tap with both ends at
    // (20, 20) close the popup.
    began(inside.x, inside.y);
    ended(20, 20);
    frames(20);
    ASSERT_NE(popup(), nullptr);
    began(20, 20);
    ended(inside.x, inside.y);
    frames(20);
    ASSERT_NE(popup(), nullptr);
    tap(20, 20);
    EXPECT_EQ(popup(), nullptr);
    if (render()) savePicture("guild_member_closed");
}

TEST_F(GangMember, AJobShowsItsBadgeAndHeadABadOneLeavesTheLayouts) {
    // The last argument is the job: 9 has no badge, 0 is no job and 2 is a valid one. The rows
    // keep this order, so row 2 is the one with a real badge.
    std::vector<GuildWorld::Member> members = {member(kOwnId, 0, 1, 0, 0, 9), member(kOther, 0, 5, 0, 0, 0),
                                               member(7002, 0, 3, 0, 0, 2)};
    // 307 characters ending in format specifiers and a tag: the row and the popup must both show
    // the name exactly as it is, neither cut, formatted nor parsed.
    members[1].name = std::string(300, 'n') + "%s%n<b>";
    inGuild(members);
    openMain();
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cocos2d::SpriteFrame* laidOutFrame = cache->getSpriteFrameByName("guild_job_none.png");  // both layouts'
    auto* voca = dynamic_cast<cocos2d::Sprite*>(named(row(0)->getView(), "voca"));
    EXPECT_TRUE(voca->isFrameDisplayed(laidOutFrame));
    EXPECT_TRUE(dynamic_cast<cocos2d::Sprite*>(named(row(2)->getView(), "voca"))->isFrameDisplayed(cache->getSpriteFrameByName("TurvikVoca.png")));
    openPopupOn(2);
    EXPECT_TRUE(dynamic_cast<cocos2d::Sprite*>(named(popup()->getView(), "head"))->isFrameDisplayed(cache->getSpriteFrameByName("9002.png")));
    frames(20);
    tap(20, 20);
    ASSERT_EQ(popup(), nullptr);
    frames(20);  // the closing popup's effect
    openPopupOn(1);
    // The popup before this one showed 9002.png, so finding the layout's frame also proves that no
    // head is carried over from one member to the next.
    auto* head = dynamic_cast<cocos2d::Sprite*>(named(popup()->getView(), "head"));
    EXPECT_TRUE(head->isFrameDisplayed(laidOutFrame));
    EXPECT_EQ(caption("name"), members[1].name);
    EXPECT_EQ(rowText(1, "name"), members[1].name);
}

}  // namespace
