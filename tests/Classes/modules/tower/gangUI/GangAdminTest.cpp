// The guild's administration screens opened from the control panel: the applications, the
// settings and the notice editor, against the local game server.
#include <gtest/gtest.h>

#include "GangMainFixture.h"
#include "GuildAddApplyRequest.pb.h"
#include "GuildDescRequest.pb.h"
#include "GuildSetRequest.pb.h"
#include "engine/EditBox.h"
#include "modules/tower/ui/gangUI/GangApplyMVC.h"
#include "modules/tower/ui/gangUI/GangConfigMVC.h"
#include "modules/tower/ui/gangUI/GangPublishSummaryMVC.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace {

using namespace gangtest;

// The name follows from the id, so 8001 becomes "a8001" and the expected rows can be written out
// by hand.
GuildWorld::Member applicant(uint64_t id, uint32_t level, uint32_t fight) {
    GuildWorld::Member m;
    m.playerid = id;
    m.name = "a" + std::to_string(id);
    m.level = level;
    m.fightCap = fight;
    return m;
}

// Opens the guild's main screen and its control panel, from which the tests reach the
// administration screens. The lookups below return null while a screen is not there, which is how
// the tests tell that it has been released.
class GangAdmin : public GangMainScreens {
protected:
    void SetUp() override {
        GangMainScreens::SetUp();
        // A bare node stands for the city, so a test can tell screens placed on the city from
        // those placed on the guild's main screen.
        city_ = cocos2d::Node::create();
        scene_->addChild(city_);
        townScreens()->getMediator(0, true)->registerTarget(city_);
    }
    // The guild starts with two members, the count that the agree and refuse cases build on.
    void openAdmin() {
        inGuild({member(kOwnId, 1), member(7001, 0)}, 5, kOwnId);
        openMain();
        // A failed ASSERT inside a helper returns from that helper alone, so this check keeps the
        // panel from being opened on a main screen that did not come up.
        if (HasFatalFailure()) return;
        openPanel();
    }
    static fightNS::GangApplyMediator* applications() {
        // Passing false asks for an existing mediator without creating one; with true the checks
        // for a closed screen could not succeed.
        return dynamic_cast<fightNS::GangApplyMediator*>(townScreens()->getMediator(105, false));
    }
    static fightNS::GangConfigMediator* settings() {
        return dynamic_cast<fightNS::GangConfigMediator*>(townScreens()->getMediator(106, false));
    }
    static fightNS::GangPublishSummaryMediator* editor() {
        return dynamic_cast<fightNS::GangPublishSummaryMediator*>(townScreens()->getMediator(108, false));
    }
    void openApplications() {
        // The listener has to exist before the press, or a quick answer could post 1513 unheard
        // and the wait would fail.
        LocalPosts listed({1513});
        press(panel()->getView(), "onApplyClick");
        ASSERT_TRUE(pump([&] { return !listed.all().empty(); })) << "no application list";
    }
    // Gives one string for each row in the order number, level, name, capacity, as the labels show
    // them.
    std::vector<std::string> applicationRows() const {
        std::vector<std::string> out;
        for (ssize_t i = 0; i < applications()->numberOfCellsInTableView(applications()->getTable()); ++i) {
            fightNS::GangApplyNode* r = applications()->row(i);
            // A row without a node ends the list, so the result may be shorter than the table's
            // cell count.
            if (r == nullptr) break;
            out.push_back(labelText(named(r->getView(), "No.")) + " " + labelText(named(r->getView(), "lv")) + " " +
                          labelText(named(r->getView(), "name")) + " " + labelText(named(r->getView(), "fight")));
        }
        return out;
    }
    cocos2d::Node* city_ = nullptr;
};

// ---------------------------------------------------------------- applications

TEST_F(GangAdmin, ApplicationsAreNumberedFromOneWithLevelNameAndCapacity) {
    world_.applicants = {applicant(8001, 12, 3000), applicant(8002, 40, 900), applicant(8003, 7, 10)};
    openAdmin();
    openApplications();
    EXPECT_EQ(applications()->getTarget(), city_);
    // Opening the screen asks for the list once; the agree and refuse test counts a second request
    // after an answer.
    EXPECT_EQ(sentCount(312), 1u);
    EXPECT_EQ(applicationRows(), (std::vector<std::string>{"1 12 a8001 3000", "2 40 a8002 900", "3 7 a8003 10"}));
    if (render()) savePicture("guild_applications");
}

TEST_F(GangAdmin, AnEmptyApplicationListShowsNoRows) {
    openAdmin();
    openApplications();
    EXPECT_EQ(applications()->numberOfCellsInTableView(applications()->getTable()), 0);
    // Checks the table itself as well as the count it is given, so cells left in use would show
    // up.
    EXPECT_EQ(applications()->getTable()->getUsedCellCount(), 0u);
}

// One button of an application row, with the value it must send and the guild's size afterwards.
struct HandleCase {
    const char* name;
    const char* selector;
    uint32_t oper;
    size_t members;  // after the answer
};

class GangAdminHandle : public GangAdmin, public ::testing::WithParamInterface<HandleCase> {};

// The third row has index 2 and belongs to 8003. The request must carry that player's id and not
// the row's number, and the two applicants left keep the numbers 1 and 2 after the reload.
TEST_P(GangAdminHandle, AgreeingOrRefusingTheThirdRowReloadsTheList) {
    const HandleCase& c = GetParam();
    world_.applicants = {applicant(8001, 12, 3000), applicant(8002, 40, 900), applicant(8003, 7, 10)};
    openAdmin();
    openApplications();
    // Both posts are awaited because the checks below read two things: 1513 follows the
    // application list, 1502 the guild's refreshed data with its members.
    LocalPosts again({1513, 1502});
    press(applications()->row(2)->getView(), c.selector);
    const GuildAddApplyRequest r = sentAt<GuildAddApplyRequest>(314, 0);
    EXPECT_EQ(r.playerid(), 8003u);
    EXPECT_EQ(r.oper(), c.oper);
    ASSERT_TRUE(pump([&] { return !again.of(1513).empty() && !again.of(1502).empty(); }));
    EXPECT_EQ(sentCount(312), 2u);
    EXPECT_EQ(applicationRows(), (std::vector<std::string>{"1 12 a8001 3000", "2 40 a8002 900"}));
    EXPECT_EQ(hub()->getCurrentGang()->MembersList.size(), c.members);
}

// Agreeing sends 0 and refusing sends 1. The guild of two grows to three in the first case and
// stays at two in the second; the applicant leaves the list in both.
INSTANTIATE_TEST_SUITE_P(Buttons, GangAdminHandle, ::testing::Values(
    HandleCase{"agree", "onAgreeClick", 0, 3},
    HandleCase{"refuse", "onRefuseClick", 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The second row must open the view of 8002, which shows that the row's own player is passed on
// and not the first one.
TEST_F(GangAdmin, LookingAtAnApplicantOpensThePlayerView) {
    world_.applicants = {applicant(8001, 12, 3000), applicant(8002, 40, 900)};
    openAdmin();
    openApplications();
    press(applications()->row(1)->getView(), "onLookClick");
    auto* view = dynamic_cast<fightNS::ViewPlayerMediator*>(townScreens()->getMediator(97, false));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTarget(), city_);
    EXPECT_EQ(view->getView()->getLocalZOrder(), 25);
    EXPECT_EQ(view->controller()->getPlayerId(), 8002u);
}

TEST_F(GangAdmin, ClosingTheApplicationsReleasesThemWithThePanel) {
    openAdmin();
    openApplications();
    cocos2d::Node* close = applications()->getCloseButton();
    const cocos2d::Vec2 c = centreOf(close);
    // The button grows to 1.1 when touched, but closing waits for the release: one at (20, 20),
    // away from the button, leaves the screen open.
    began(c.x, c.y);
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    ended(20, 20);  // released elsewhere: stays
    ASSERT_NE(applications(), nullptr);
    tapNode(close);
    EXPECT_EQ(applications(), nullptr);
    // The control panel goes along with the applications, so the player is back on the guild's
    // main screen.
    EXPECT_EQ(panel(), nullptr);
    EXPECT_NE(main(), nullptr);
}

// ---------------------------------------------------------------- settings

class GangSettings : public GangAdmin {
protected:
    // The guild's stored condition and level are changed in the test world and handed to the
    // server before the main screen opens, because the settings start from what that screen has
    // loaded.
    void openSettings(uint32_t needapply, uint32_t levelLimit) {
        inGuild({member(kOwnId, 1)}, 5, kOwnId);
        world_.guilds[0].needapply = needapply;
        world_.guilds[0].levellimit = levelLimit;
        serve();
        openMain();
        if (HasFatalFailure()) return;
        openPanel();
        if (HasFatalFailure()) return;
        press(panel()->getView(), "onSetupClick");
        ASSERT_NE(settings(), nullptr);
    }
    static std::string text(const char* name) { return labelText(named(settings()->getView(), name)); }
    static void click(const char* selector, int times = 1) {
        for (int i = 0; i < times; ++i) press(settings()->getView(), selector);
    }
    // Presses confirm and returns the request which that press sent. The count taken beforehand is
    // the index of the next request: with none sent yet it reads index 0, after one it reads index
    // 1.
    GuildSetRequest confirmed() {
        const size_t before = sentCount(334);
        click("onCertainClick");
        return sentAt<GuildSetRequest>(334, before);
    }
};

// Confirming without an edit must send back the values the guild already has. The label key is 210
// plus the condition, so condition 1 shows "t211".
TEST_F(GangSettings, StartFromTheGuildsIconConditionAndLevel) {
    openSettings(1, 33);
    EXPECT_EQ(settings()->getTarget(), city_);
    EXPECT_EQ(text("cond"), "t211");
    EXPECT_EQ(text("level"), "33");
    auto* icon = dynamic_cast<cocos2d::Sprite*>(named(settings()->getView(), "icon"));
    EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("guild_icon_3.png")));
    const GuildSetRequest r = confirmed();
    EXPECT_EQ(r.needapply(), 1u);
    // The icon's id is not its picture number: id 9 is drawn with "guild_icon_3.png".
    EXPECT_EQ(r.iconid(), 9u);
    EXPECT_EQ(r.levellimit(), 33u);
}

// One step from a stored condition, with the label it must show and the value it must send.
struct CondCase {
    const char* name;
    uint32_t needapply;  // of the guild
    const char* selector;
    std::string shown;
    uint32_t sent;
};

class GangSettingsCondition : public GangSettings, public ::testing::WithParamInterface<CondCase> {};

// The conditions 0, 1 and 2 form a ring: left from 0 gives 2 and right from 2 gives 0. The sent
// value is checked with the label, so the two cannot drift apart.
TEST_P(GangSettingsCondition, CyclesThroughTheThree) {
    const CondCase& c = GetParam();
    openSettings(c.needapply, 10);
    click(c.selector);
    EXPECT_EQ(text("cond"), c.shown);
    EXPECT_EQ(confirmed().needapply(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Steps, GangSettingsCondition, ::testing::Values(
    CondCase{"beforeTheFirstIsTheThird", 0, "onLeft1Click", "t212", 2},
    CondCase{"afterTheThirdIsTheFirst", 2, "onRight1Click", "t210", 0},
    CondCase{"afterTheFirstIsTheSecond", 0, "onRight1Click", "t211", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A starting level and a number of presses on one arrow; the level shown at the end is also the
// one sent.
struct LevelCase {
    const char* name;
    uint32_t start;
    const char* selector;
    int times;
    uint32_t shown;
};

class GangSettingsLevel : public GangSettings, public ::testing::WithParamInterface<LevelCase> {};

// Each press moves the level by one and stops at the limits: with the floor at 15, two steps down
// from 16 end at 15, and two steps up from 99 end at 100.
TEST_P(GangSettingsLevel, StaysBetweenTheRulesFloorAndAHundred) {
    const LevelCase& c = GetParam();
    // Set before the screen opens, so the floor is already in place when the level is first read.
    hub()->getConfig()->minLevelLimit = 15;
    openSettings(0, c.start);
    click(c.selector, c.times);
    EXPECT_EQ(text("level"), std::to_string(c.shown));
    EXPECT_EQ(confirmed().levellimit(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Steps, GangSettingsLevel, ::testing::Values(
    LevelCase{"lowerAtTheFloor", 15, "onLeft2Click", 1, 15},
    LevelCase{"lowerTwiceFromAboveIt", 16, "onLeft2Click", 2, 15},
    LevelCase{"raise", 40, "onRight2Click", 3, 43},
    LevelCase{"raiseAtAHundred", 99, "onRight2Click", 2, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// A floor above the top leaves no level to step to: the shown level stays.
TEST_F(GangSettings, AFloorAboveAHundredKeepsTheLevel) {
    hub()->getConfig()->minLevelLimit = 150;
    openSettings(0, 10);
    // The level is read from the screen instead of being taken as 10, so the test asks only that
    // neither arrow moves it, whatever level the screen opened with.
    const std::string opened = text("level");
    click("onRight2Click");
    EXPECT_EQ(text("level"), opened);
    click("onLeft2Click");
    EXPECT_EQ(text("level"), opened);
    EXPECT_EQ(std::to_string(confirmed().levellimit()), opened);
}

TEST_F(GangSettings, TheIconComesFromThePickerOnMid) {
    openSettings(0, 10);
    click("onModifyClick");
    auto* picker = dynamic_cast<fightNS::GangIconListMediator*>(townScreens()->getMediator(109, false));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getTarget(), settings()->getMid());
    int number = 5;  // the fifth icon of the table: id 3, "guild_icon_5.png"
    // Sending 1511 takes the place of a choice in the picker. The message carries a pointer to the
    // local number, and the new icon is expected as soon as the call returns, with no frame in
    // between.
    TMessage::getInstance()->sendMsg(1511, &number);
    auto* icon = dynamic_cast<cocos2d::Sprite*>(named(settings()->getView(), "icon"));
    EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("guild_icon_5.png")));
    // The settings turn the chosen number into the table's id before sending: number 5 goes out as
    // 3.
    EXPECT_EQ(confirmed().iconid(), 3u);
}

// One step right from condition 0 sends 1, which the guild then holds as kJoinByApply. The screen
// closes only once the answer has arrived, hence the wait.
TEST_F(GangSettings, AcceptedSettingsCloseWithThePanel) {
    openSettings(0, 10);
    click("onRight1Click");
    click("onCertainClick");
    ASSERT_TRUE(pump([] { return settings() == nullptr; }));
    EXPECT_EQ(panel(), nullptr);
    // The stored condition is read after the guild's data has been fetched again, not straight
    // after the screen closes.
    refreshed();
    EXPECT_EQ(hub()->getCurrentGang()->JoinCond, fightNS::kJoinByApply);
}

TEST_F(GangSettings, ARefusedSettingStaysOpenWithTheEditedValues) {
    openSettings(0, 10);
    // The world gives a failing result to message 335, the answer to the settings request 334; it
    // has to be served before the confirm press.
    world_.results[335] = 8;
    serve();
    click("onRight2Click");
    click("onCertainClick");
    // The test looks for something that must not happen, so it first lets the request go out, the
    // answer come in and some frames pass; checked at once, the screen would be open in any case.
    waitSent(334, 1);
    flushed();
    frames(10);
    ASSERT_NE(settings(), nullptr);
    // The stored 10 plus the one step made before confirming: the refusal does not undo the edit.
    EXPECT_EQ(text("level"), "11");
}

TEST_F(GangSettings, ClosingAndReopeningShowsTheStoredValues) {
    openSettings(0, 10);
    click("onRight1Click");
    click("onRight2Click", 4);
    tapNode(settings()->getCloseButton());
    // Closing by the button only hides the settings and the mediator remains, unlike the
    // applications, which are released.
    EXPECT_FALSE(settings()->isVisiable());
    press(panel()->getView(), "onSetupClick");
    EXPECT_TRUE(settings()->isVisiable());
    // The edits had reached condition 1 and level 14; since they were not confirmed, opening again
    // reads the guild's 0 and 10.
    EXPECT_EQ(text("cond"), "t210");
    EXPECT_EQ(text("level"), "10");
}

// ---------------------------------------------------------------- notice

class GangNotice : public GangAdmin {
protected:
    // Leaves the editor open with its text field ready. Callers that go on to type rely on both
    // final checks.
    void openEditor() {
        openAdmin();
        if (HasFatalFailure()) return;
        press(panel()->getView(), "onModifyClick");
        ASSERT_NE(editor(), nullptr);
        ASSERT_NE(editor()->getEditBox(), nullptr);
    }
    // Text goes in through the field's own keyboard calls, so its length limit applies as it does
    // to a player's typing.
    void type(const std::string& text) {
        cocos2d::ui::EditBox* box = editor()->getEditBox();
        box->openKeyboard();
        box->insertText(text);
        box->closeKeyboard();
    }
};

// The field itself is empty although the old notice can be seen, so confirming at once sends an
// empty text and not the old one.
TEST_F(GangNotice, TheOldNoticeIsOnlyThePlaceholder) {
    openEditor();
    // Unlike the applications and the settings, the editor sits on the guild's main screen and not
    // on the city.
    EXPECT_EQ(editor()->getTarget(), main()->getMiddle());
    EXPECT_EQ(editor()->getEditBox()->getPlaceHolder(), "notice of oak");
    EXPECT_EQ(editor()->getEditBox()->getText(), "");
    EXPECT_EQ(editor()->getEditBox()->getMaxLength(), 20);
}

// Of 25 characters the first 20 are kept and the rest dropped; the input is not refused as a
// whole.
TEST_F(GangNotice, TheFieldTakesTwentyCharacters) {
    openEditor();
    type(std::string(25, 'x'));
    EXPECT_EQ(editor()->getEditBox()->getText(), std::string(20, 'x'));
}

struct NoticeCase {
    const char* name;
    std::string typed;
};

class GangNoticeSend : public GangNotice, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(GangNoticeSend, SendsTheTextAsTypedClosesAtOnceAndTheMainScreenShowsIt) {
    const NoticeCase& c = GetParam();
    openEditor();
    // The empty case leaves the field untouched, as a player would who confirms without typing.
    if (!c.typed.empty()) type(c.typed);
    LocalPosts shown({1502});
    press(editor()->getView(), "onCertainClick");
    // The editor is gone right after the press, before any answer is waited for; the main screen
    // changes later, once 1502 is posted.
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(sentAt<GuildDescRequest>(332, 0).desc(), c.typed);
    ASSERT_TRUE(pump([&] { return !shown.all().empty(); }));
    EXPECT_EQ(mainText("dec_con1"), c.typed);
}

// The typed text has outer spaces, a "%s" and a tag, so trimming, formatting or markup handling on
// the way to the server and back would show. The empty text must replace the old notice on the
// main screen too.
INSTANTIATE_TEST_SUITE_P(Texts, GangNoticeSend, ::testing::Values(
    NoticeCase{"typed", "  hi %s <b> "},
    NoticeCase{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangNotice, ItsCloseAreaReleasesIt) {
    openEditor();
    // Once a refusal elsewhere has loaded the whole sample tables, the city beneath draws its
    // button bars, and one of them takes this point before the editor does (left open: the
    // editor should swallow it).
    city_->setVisible(false);
    tapNode(editor()->getCloseButton());
    EXPECT_EQ(editor(), nullptr);
    // Waits for outgoing messages before counting, so a notice sent by the closing would be seen.
    flushed();
    EXPECT_EQ(sentCount(332), 0u);
}

}  // namespace
