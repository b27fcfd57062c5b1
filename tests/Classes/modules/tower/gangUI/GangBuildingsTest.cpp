// The buildings overview and a building's upgrade detail, opened from the control panel's
// upgrade button over the local game server.
#include <gtest/gtest.h>

#include "GangBuildingsFixture.h"
#include "GuildBoxingUpgradeRequest.pb.h"
#include "modules/common/RichTextNode.h"

namespace {

using namespace gangtest;

// Drives the buildings overview and a building's upgrade detail through their buttons, over the
// fixture's table rows and a guild on the local server. A test opens a guild with chosen levels
// and funds, which also opens the main screen; the overview then hangs on that screen's middle
// node, and a detail opened from it becomes the overview's child. Labels, notices and sent
// requests are read back afterwards. Closing therefore runs down the same chain: a detail goes
// with its overview.
class GangOverview : public GangBuildings {
protected:
    // The detail of a building opened by its button on the overview.
    fightNS::GangUpdateDetailLayer* openDetail(fightNS::GangUpdateLayer* overview, const char* selector) {
        // Lets a test nest openOverview() in the call: a missing overview comes back as null and
        // fails at the test's own ASSERT_NE.
        if (overview == nullptr) return nullptr;
        press(overview->getView(), selector);
        frames(20);
        return childOfKind<fightNS::GangUpdateDetailLayer>(overview);
    }
};

TEST_F(GangOverview, ShowsEachBuildingsLevelTheContributionAndTheDiamonds) {
    setAttr(fightNS::ATTR_DIAMOND, 4321);
    // Each number differs so that mixed-up labels show: the guild is at 7, the hall at 3 and the
    // shop at the fixture's 2. "goldNum" is the player's contribution of 1234, not the guild's
    // funds of 900.
    openGuild(7, 3, 900, 1234);
    fightNS::GangUpdateLayer* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(textOf(overview, "Lv1"), "Lv.7");
    EXPECT_EQ(textOf(overview, "Lv2"), "Lv.2");
    EXPECT_EQ(textOf(overview, "Lv3"), "Lv.3");
    EXPECT_EQ(textOf(overview, "Lv4"), "Lv.1");
    EXPECT_EQ(textOf(overview, "goldNum"), "1,234");
    EXPECT_EQ(textOf(overview, "diamondNum"), "4,321");
    render();
    savePicture("guild_buildings");
}

TEST_F(GangOverview, TheBuildingsAreNamedOnceFromTheFirstOverviewsLabels) {
    openGuild(2, 1, 900, 10);
    fightNS::GangUpdateLayer* first = openOverview();
    ASSERT_NE(first, nullptr);
    auto& names = hub()->getConfig()->constructionNameMap;
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[fightNS::CONS_GANG], textOf(first, "Dengji"));
    EXPECT_EQ(names[fightNS::CONS_SCHOOL], textOf(first, "Quanguan"));
    EXPECT_EQ(names[fightNS::CONS_STORE], textOf(first, "Store"));
    EXPECT_EQ(names[fightNS::CONS_AREA], textOf(first, "lingdi"));
    // The map lives in the shared config and names refers to it directly. If a second overview
    // filled it again from its labels, this changed name would be overwritten.
    names[fightNS::CONS_GANG] = "renamed";
    fightNS::GangUpdateLayer* second = fightNS::GangUpdateLayer::create();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(names[fightNS::CONS_GANG], "renamed");
}

TEST_F(GangOverview, ANewerGuildUpdatesTheLevelsInPlace) {
    openGuild(2, 1, 900, 10);
    fightNS::GangUpdateLayer* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    // The world is changed here first, handed to the server by serve() and only then fetched by
    // refreshed(); the overview stays open throughout and is not pressed.
    world_.guilds[0].level = 3;
    world_.contribution = 2500;
    serve();
    refreshed();
    EXPECT_EQ(textOf(overview, "Lv1"), "Lv.3");
    EXPECT_EQ(textOf(overview, "goldNum"), "2,500");
}

TEST_F(GangOverview, TheStoreAndTheTerritoryShowTheNotOpenDialogOnlyWithTheMainScreen) {
    openGuild(2, 1, 900, 10);
    fightNS::GangUpdateLayer* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    for (const char* selector : {"onStore", "onArea"}) {
        press(overview->getView(), selector);
        EXPECT_EQ(dialogText(), "t89") << selector;
        // The first dialog is released so that the second button has to bring up its own.
        townScreens()->releaseMediator(42);
        frames(2);
    }
    // Releasing the main screen takes away the overview's parent. This reference keeps the layer
    // alive so that its buttons can still be pressed, and the release at the end balances it.
    overview->retain();
    townScreens()->releaseMediator(102);
    frames(2);
    press(overview->getView(), "onStore");
    press(overview->getView(), "onArea");
    EXPECT_EQ(dialog(), nullptr);
    overview->release();
}

TEST_F(GangOverview, ATouchDownOnCloseClosesIt) {
    openGuild(2, 1, 900, 10);
    fightNS::GangUpdateLayer* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    // Taken while the layer exists, because the closing touch still has to be ended at this point
    // after the overview is gone.
    const cocos2d::Vec2 close = centreOf(overview->named("close"));
    // Only the touch down is sent before the check, so the layer must close without waiting for
    // the finger to lift.
    began(close.x, close.y);
    frames(30);
    EXPECT_EQ(childOfKind<fightNS::GangUpdateLayer>(main()->getMiddle()), nullptr);
    ended(close.x, close.y);
}

TEST_F(GangOverview, ClosingItTakesItsDetailAlong) {
    openGuild(2, 1, 900, 10);
    fightNS::GangUpdateLayer* overview = openOverview();
    fightNS::GangUpdateDetailLayer* detail = openDetail(overview, "onGang");
    ASSERT_NE(detail, nullptr);
    // Held past the closing so that the count can be read. A count of 1 then shows that the
    // overview has let go of its detail.
    detail->retain();
    overview->onCloseClicked();
    frames(30);
    EXPECT_EQ(childOfKind<fightNS::GangUpdateLayer>(main()->getMiddle()), nullptr);
    EXPECT_EQ(detail->getReferenceCount(), 1u);  // only this test holds it
    detail->release();
}

TEST_F(GangOverview, TheGuildHallsDetailPricesTheNextLevelAndDescribesIt) {
    openGuild(2, 1, 900, 10);
    fightNS::GangUpdateDetailLayer* detail = openDetail(openOverview(), "onGang");
    ASSERT_NE(detail, nullptr);
    const std::string name = hub()->getConfig()->constructionNameMap[fightNS::CONS_GANG];
    EXPECT_EQ(textOf(detail, "name"), name);
    EXPECT_EQ(textOf(detail, "title"), name);
    EXPECT_EQ(textOf(detail, "Lv1"), "Lv.2");
    // The price comes from the row of the level to be reached: 1000 * 3 = 3000 at level 2. Funds
    // of 900 are too few, yet the button below stays enabled, since funds are checked on the
    // press.
    EXPECT_EQ(textOf(detail, "CoinNum1"), "3000");  // rising to level 3
    EXPECT_EQ(textOf(detail, "CoinNum2"), "900");
    auto* picture = buttonOf(detail, "conicon");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getBackgroundSpriteForState(cocos2d::extension::Control::State::DISABLED)->getSpriteFrame(),
              frameNamed("Jianzhu1.png"));
    EXPECT_TRUE(buttonOf(detail, "btn")->isEnabled());
    EXPECT_FALSE(detail->named("full")->isVisible());
    cocos2d::Node* descRoot = detail->named("descRoot");
    cocos2d::Node* anchor = detail->named("nxt");
    EXPECT_TRUE(descRoot->isVisible());
    fightNS::RichTextNode* desc = childOfKind<fightNS::RichTextNode>(descRoot);
    ASSERT_NE(desc, nullptr);
    // The description starts at the right edge of "nxt" with their tops level, so a longer text
    // grows downwards.
    EXPECT_EQ(desc->getPositionX(), anchor->getPositionX() + anchor->getContentSize().width);
    EXPECT_EQ(desc->getPositionY(), anchor->getPositionY() + anchor->getContentSize().height - desc->getContentSize().height);
    render();
    savePicture("guild_building_detail");
}

TEST_F(GangOverview, AtTheHighestLevelTheButtonIsOffAndFullShows) {
    // The fixture has guild rows 1 to 5, so level 5 has no next row to price or describe.
    openGuild(5, 1, 900, 10);
    fightNS::GangUpdateDetailLayer* detail = openDetail(openOverview(), "onGang");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(textOf(detail, "CoinNum1"), "5000");  // the current row stands
    EXPECT_FALSE(buttonOf(detail, "btn")->isEnabled());
    EXPECT_TRUE(detail->named("full")->isVisible());
    EXPECT_FALSE(detail->named("descRoot")->isVisible());
}

TEST_F(GangOverview, TheBoxingHallsDetailShowsItsPictureAtItsSize) {
    openGuild(4, 3, 900, 10);
    fightNS::GangUpdateDetailLayer* detail = openDetail(openOverview(), "onSchool");
    ASSERT_NE(detail, nullptr);
    auto* picture = buttonOf(detail, "conicon");
    EXPECT_EQ(picture->getBackgroundSpriteForState(cocos2d::extension::Control::State::DISABLED)->getSpriteFrame(),
              frameNamed("Jianzhu3.png"));
    EXPECT_EQ(picture->getPreferredSize().width, 215);
    EXPECT_EQ(picture->getPreferredSize().height, 207);
    EXPECT_EQ(textOf(detail, "Lv1"), "Lv.3");
    EXPECT_EQ(textOf(detail, "CoinNum1"), "400");  // rising to level 4, which needs guild level 5
    // Hall row 4 asks for guild level 4 + 1 = 5. The guild is at 4, which does not keep the detail
    // from opening.
    EXPECT_EQ(detail->getRequiredLevel(), 5);
}

// One press on a detail's button: the levels and funds it starts from, then either the notice
// expected or the id of the request, 322 for the guild hall and 701 for the boxing hall. A request
// of 0 means that neither goes out.
struct UpgradeCase {
    const char* name;
    const char* selector;
    uint32_t guildLevel, hallLevel, funds;
    const char* notice;  // empty: the request goes out
    uint16_t request;
};

class GangUpgradeChecks : public GangOverview, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(GangUpgradeChecks, FundsThenTheGuildLevelAreCheckedBeforeTheRequest) {
    const UpgradeCase& c = GetParam();
    openGuild(c.guildLevel, c.hallLevel, c.funds, 10);
    fightNS::GangUpdateDetailLayer* detail = openDetail(openOverview(), c.selector);
    ASSERT_NE(detail, nullptr);
    // Counted after the detail is open, so that only the press is measured. The old count of 701
    // is also the index of the first new one, which is read further down.
    const size_t hall = sentCount(701), guild = sentCount(322);
    tapNode(buttonOf(detail, "btn"));
    flushed();
    EXPECT_EQ(towntest::notice(), c.notice);
    EXPECT_EQ(sentCount(701) - hall, c.request == 701 ? 1u : 0u);
    EXPECT_EQ(sentCount(322) - guild, c.request == 322 ? 1u : 0u);
    if (c.request == 701) {
        EXPECT_EQ(sentAt<GuildBoxingUpgradeRequest>(701, hall).id(), 0u);
    }
}

// Funds equal to the price are enough: 3000 passes for level 3 and 2999 does not. The boxing hall
// at 3 costs 400 to raise, so 399 fails on funds, while 1000 passes them and then fails at guild
// level 4, as row 4 needs 5. The guild hall's upgrade has no such level condition.
INSTANTIATE_TEST_SUITE_P(Detail, GangUpgradeChecks, ::testing::Values(
    UpgradeCase{"guildFundsShort", "onGang", 2, 1, 2999, "t246", 0},
    UpgradeCase{"guildFundsEqual", "onGang", 2, 1, 3000, "", 322},
    UpgradeCase{"guildHallHasNoLevelCheck", "onGang", 1, 5, 5000, "", 322},
    UpgradeCase{"hallFundsShort", "onSchool", 9, 3, 399, "t246", 0},
    UpgradeCase{"hallGuildLevelShort", "onSchool", 4, 3, 1000, "t675 5", 0},
    UpgradeCase{"hallGuildLevelMet", "onSchool", 5, 3, 1000, "", 701}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangOverview, AnUpgradeClosesItsOwnDetailNamesTheBuildingAndTheOverviewFollows) {
    // Matches the price in the table's row 3; the guild has 5000 and can pay it.
    world_.levelUpCost = 3000;
    openGuild(2, 1, 5000, 10);
    fightNS::GangUpdateLayer* overview = openOverview();
    fightNS::GangUpdateDetailLayer* detail = openDetail(overview, "onGang");
    ASSERT_NE(detail, nullptr);
    // Listening starts before the tap, so that the post announcing the new guild is not missed.
    LocalPosts shown({1502});
    tapNode(buttonOf(detail, "btn"));
    ASSERT_TRUE(pump([&] { return !shown.all().empty(); })) << "no new guild";
    frames(30);
    EXPECT_EQ(childOfKind<fightNS::GangUpdateDetailLayer>(overview), nullptr);
    EXPECT_EQ(towntest::notice(), "t674 " + hub()->getConfig()->constructionNameMap[fightNS::CONS_GANG] + " 2");
    EXPECT_EQ(textOf(overview, "Lv1"), "Lv.3");
}

TEST_F(GangOverview, TheBoxingHallsSuccessLeavesTheGuildHallsDetailOpen) {
    openGuild(2, 1, 5000, 10);
    fightNS::GangUpdateLayer* overview = openOverview();
    fightNS::GangUpdateDetailLayer* detail = openDetail(overview, "onGang");
    ASSERT_NE(detail, nullptr);
    // Both messages are posted by hand, without a server answer. The first must leave this detail
    // alone and the second must close it, which shows that a detail reacts to its own building's
    // success only.
    TMessage::getInstance()->sendMsg(1552);
    frames(30);
    EXPECT_EQ(childOfKind<fightNS::GangUpdateDetailLayer>(overview), detail);
    TMessage::getInstance()->sendMsg(1516);
    frames(30);
    EXPECT_EQ(childOfKind<fightNS::GangUpdateDetailLayer>(overview), nullptr);
}

TEST_F(GangOverview, ARefusedUpgradeLeavesTheDetailAsItWas) {
    // Set before openGuild, whose serve() hands the refusal to the server.
    world_.results = {{323, 7}};
    openGuild(2, 1, 5000, 10);
    fightNS::GangUpdateDetailLayer* detail = openDetail(openOverview(), "onGang");
    ASSERT_NE(detail, nullptr);
    const size_t before = heardOf(323);
    tapNode(buttonOf(detail, "btn"));
    answered(323, before);
    frames(30);
    // Looked up again from the main screen and compared by address: the same layer is still in
    // place, not closed and opened anew.
    EXPECT_EQ(childOfKind<fightNS::GangUpdateDetailLayer>(childOfKind<fightNS::GangUpdateLayer>(main()->getMiddle())), detail);
    EXPECT_EQ(textOf(detail, "Lv1"), "Lv.2");
}

}  // namespace
