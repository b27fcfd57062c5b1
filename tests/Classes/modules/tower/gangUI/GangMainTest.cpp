// The guild's main screen against the local game server: the header and purse, the member
// list and its rows, manage or quit, leaving, closing, the buildings and the tips popup.
#include <gtest/gtest.h>

#include "GangMainFixture.h"
#include "ListBagRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "engine/Director.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/tower/ui/gangUI/GangDonateLayer.h"
#include "modules/tower/ui/gangUI/GangEntryMVC.h"
#include "modules/tower/ui/gangUI/GangSchoolLayer.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/tower/ui/gangUI/GangSysTipLayer.h"
#include "support/VipScreenView.h"

namespace {

using namespace gangtest;
using fightNS::GangMemberListNode;

// Plain tests run in this suite on one pattern. inGuild fills world_ and serves it, openMain asks
// the server and waits until the screen is drawn, then press or tapNode acts on it. Results are
// read from labels, from mediators looked up by id, from LocalPosts and from the requests the
// server received. A test that edits world_ after inGuild has to call serve() again before it
// opens the screen.
class GangMain : public GangMainScreens {};

// In world coordinates: the origin is added because the visible area need not start at (0, 0).
// With origin (0, 60) and size 960 x 520 the result is (480, 320).
cocos2d::Vec2 visibleCentre() {
    cocos2d::Director* d = cocos2d::Director::getInstance();
    return d->getVisibleOrigin() + cocos2d::Vec2(d->getVisibleSize().width / 2, d->getVisibleSize().height / 2);
}

// Looks at direct children only, in their current order, and a subclass of T matches too. Unlike
// childOfKind in the fixture it has no null check, so the parent must exist.
template <class T>
T* childOf(cocos2d::Node* parent) {
    for (cocos2d::Node* c : parent->getChildren())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

TEST_F(GangMain, TheHeaderShowsTheGuildAndThePurseWithGroupedDigits) {
    setAttr(fightNS::ATTR_GOLD, 1234567);
    setAttr(fightNS::ATTR_DIAMOND, 89012);
    inGuild({member(kOwnId, 1), member(7001, 0), member(7002, 3)});
    openMain();
    EXPECT_EQ(main()->getTarget(), parent_);
    EXPECT_EQ(mainText("name"), "Oak");
    EXPECT_EQ(mainText("lv_num"), "5");
    EXPECT_EQ(mainText("id_num"), "40");
    // Three members were passed to inGuild, which sends their number as the count beside its fixed
    // capacity of 30.
    EXPECT_EQ(mainText("member_num"), "3/30");
    EXPECT_EQ(mainText("fight_num"), "4321");
    EXPECT_EQ(mainText("dec_con1"), "notice of oak");
    EXPECT_EQ(mainText("current"), "900");
    EXPECT_EQ(mainText("personal"), "55");
    EXPECT_EQ(mainText("goldNum"), "1,234,567");
    EXPECT_EQ(mainText("diamondNum"), "89,012");
    auto* icon = dynamic_cast<cocos2d::Sprite*>(mainNode("Icon"));
    EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("guild_icon_3.png")));
    setAttr(fightNS::ATTR_GOLD, 7654321);
    // The label is read with no frame in between, so the purse has to be rewritten while message
    // 900 is being delivered, not on a later update.
    TMessage::getInstance()->sendMsg(900);
    EXPECT_EQ(mainText("goldNum"), "7,654,321");
    if (render()) savePicture("guild_main");
}

TEST_F(GangMain, ALongNoticeAndNameFromTheServerAreShownAsTheyCame) {
    inGuild({member(kOwnId, 0)});
    // The percent signs would be consumed, or read arguments that do not exist, if the text were
    // ever used as a format string. The brackets would vanish if it were parsed as markup. The 600
    // letters rule out a short fixed buffer.
    const std::string odd = std::string(600, 'w') + "%s%n%d<b>[/color]";
    world_.guilds[0].desc = odd;
    world_.guilds[0].name = odd;
    // inGuild has already served the guild under its ordinary name and notice, so the edited one
    // is served again before the screen asks for it.
    serve();
    openMain();
    EXPECT_EQ(mainText("dec_con1"), odd);
    EXPECT_EQ(mainText("name"), odd);
}

TEST_F(GangMain, TheTopUpsOpenTheExchangeAndTheRechargeOnItsSecondView) {
    inGuild({member(kOwnId, 0)});
    openMain();
    LocalPosts exchange({353});
    press(main()->getView(), "onPlus02Click");
    EXPECT_EQ(exchange.of(353).size(), 1u);
    // With false, getMediator only looks up and gives null for a screen nobody has made; with true
    // it creates one. The null checks in these tests rest on that difference.
    ASSERT_NE(townScreens()->getMediator(77, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(77, false)->getTarget(), parent_);
    press(main()->getView(), "onPlus01Click");
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(townScreens()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
}

TEST_F(GangMain, RowsFollowTheHubsOrderAndStandSevenPointsApart) {
    inGuild({member(7001, 0, 50), member(7002, 2, 10), member(7003, 1, 5), member(kOwnId, 3, 1), member(7005, 0, 80)});
    openMain();
    // The player comes first despite the lowest fight capacity, 1. Then office decides: 7003 with
    // office 1, 7002 with office 2. The two ordinary members follow by falling fight capacity,
    // 7005 with 80 before 7001 with 50.
    const std::vector<uint64_t> expected = {kOwnId, 7003, 7002, 7005, 7001};
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(row(static_cast<ssize_t>(i)), nullptr) << i;
        EXPECT_EQ(row(static_cast<ssize_t>(i))->getPlayerId(), expected[i]) << i;
    }
    // A member's office is not the id of its row in the job table. Office 1 shows row 3,
    // "president", and office 3 shows row 4, "elder". Taken as a row id, office 1 would read
    // "member" and the player's office 3 would read "president".
    EXPECT_EQ(rowText(1, "post"), "president");
    EXPECT_EQ(rowText(2, "post"), "vice");
    EXPECT_EQ(rowText(0, "post"), "elder");
    EXPECT_EQ(rowText(3, "donate"), "5");      // 7005 % 1000
    // member() derives the level from the id: 20 + 7005 % 10 = 25.
    EXPECT_EQ(rowText(3, "lv_num"), "25");
    const cocos2d::Size cell = main()->cellSizeForTable(main()->getTable());
    EXPECT_FLOAT_EQ(cell.height, 66 + 7);  // the row frame of the layout is 66 high
    EXPECT_FLOAT_EQ(cell.width, main()->getTable()->getViewSize().width);
    // Row 0 stands higher and y grows upwards, so the difference is positive; 73 is the cell
    // height checked above, gap included.
    EXPECT_EQ(row(0)->getParent()->getPositionY() - row(1)->getParent()->getPositionY(), 73);
}

TEST_F(GangMain, TheOwnNameIsGreenAndAVipZeroNameSitsWhereTheVipSpriteIs) {
    // The two rows differ in both respects under test: the player has VIP 0, the other member VIP
    // 4. The player's row is 0 although the other has more fight capacity.
    inGuild({member(kOwnId, 0, 1, 0), member(7001, 0, 9, 4)});
    openMain();
    GangMemberListNode* own = row(0);
    GangMemberListNode* other = row(1);
    cocos2d::Node* ownName = named(own->getView(), "name");
    cocos2d::Node* otherName = named(other->getView(), "name");
    EXPECT_EQ(ownName->getColor(), cocos2d::Color3B(0, 255, 0));
    EXPECT_EQ(otherName->getColor(), cocos2d::Color3B(200, 200, 200));  // the layout's
    EXPECT_FALSE(named(own->getView(), "vp")->isVisible());
    EXPECT_FALSE(named(own->getView(), "vip_num")->isVisible());
    // With the VIP sprite and number hidden the name moves left into their place, from -170 to
    // -215.
    EXPECT_FLOAT_EQ(ownName->getPositionX(), -215);  // "vp" of the layout
    EXPECT_TRUE(named(other->getView(), "vp")->isVisible());
    EXPECT_EQ(rowText(1, "vip_num"), "4");
    EXPECT_FLOAT_EQ(otherName->getPositionX(), -170);  // the layout's own place
}

TEST_F(GangMain, AReusedRowTakesBackTheLayoutPlaceAndColourOfTheName) {
    inGuild({member(kOwnId, 0)});
    openMain();
    // This node is bound twice by hand, so the test does not depend on when the table reuses a
    // cell. It has no parent, and cocos2d's create() returns an autoreleased object, so no frame
    // may run before the last check.
    GangMemberListNode* r = GangMemberListNode::create();
    ASSERT_NE(r, nullptr);
    cocos2d::Node* name = named(r->getView(), "name");
    // Leaves the node in the state that must not stick: green name, moved left, VIP sprite hidden.
    // The second binding has to undo each of these, not merely skip setting them.
    r->bindMemberInfo(*hub()->getMyselfGangMemberInfo());  // VIP 0, the player
    fightNS::GangMemberInfo vip;
    vip.playerId = 9;
    vip.vip = 2;
    r->bindMemberInfo(vip);
    EXPECT_FLOAT_EQ(name->getPositionX(), -170);
    EXPECT_EQ(name->getColor(), cocos2d::Color3B(200, 200, 200));
    EXPECT_TRUE(named(r->getView(), "vp")->isVisible());
}

struct OnlineCase {
    const char* name;
    int64_t away;  // seconds; logout 0 when kOnline
    std::string text;
    bool green;
};
// Marks the online case, which is sent as logout time 0. Because -1 is taken, a logout one second
// ahead of the clock cannot be written as a case; -500 stands for that side.
constexpr int64_t kOnline = -1;

class GangOnlineText : public GangMainScreens, public ::testing::WithParamInterface<OnlineCase> {};

TEST_P(GangOnlineText, CountsTheLargestWholeUnit) {
    const OnlineCase& c = GetParam();
    // Fixed, so the results do not depend on the running clock, and small enough for the 32-bit
    // logout time even with 500 seconds added.
    const uint64_t now = 2000000000;
    // The subtraction is done in signed 64 bits because away may be negative: -500 gives a logout
    // of 2000000500, later than now.
    const uint32_t logout = c.away == kOnline ? 0 : static_cast<uint32_t>(static_cast<int64_t>(now) - c.away);
    const fightNS::OnlineDesc d = fightNS::onlineDescOf(logout, now);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.green, c.green);
}

// Cases sit on both sides of each change of unit: minutes below 3600 seconds, hours below 86400,
// days below 30 days, then months of 30 days. 359 days give 359 / 30 = 11 months; from 360 days on
// the text has no figure. A logout in the future counts as 0 minutes.
INSTANTIATE_TEST_SUITE_P(Times, GangOnlineText, ::testing::Values(
    OnlineCase{"online", kOnline, "t252", true},
    OnlineCase{"halfAMinute", 30, "t367 0", false},
    OnlineCase{"aheadOfTheClock", -500, "t367 0", false},
    OnlineCase{"oneMinute", 60, "t367 1", false},
    OnlineCase{"justUnderAnHour", 3599, "t367 59", false},
    OnlineCase{"anHour", 3600, "t370 1", false},
    OnlineCase{"justUnderADay", 86399, "t370 23", false},
    OnlineCase{"aDay", 86400, "t369 1", false},
    OnlineCase{"twentyNineDays", 29 * 86400 + 5, "t369 29", false},
    OnlineCase{"thirtyDays", 30 * 86400, "t389 1", false},
    OnlineCase{"elevenMonths", 359 * 86400, "t389 11", false},
    OnlineCase{"aYearOfMonths", 360 * 86400, "t368", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangMain, ARowReboundToARecentLogoutDropsTheOldText) {
    inGuild({member(kOwnId, 0)});
    openMain();
    GangMemberListNode* r = GangMemberListNode::create();
    const uint64_t now = fightNS::ServerTimeManager::getInstance()->getNowTimeSec();
    // Ensures that a logout at second 1 lies at least ten minutes back, so its text differs from
    // "t367 0", and that now - 20 below cannot wrap around.
    ASSERT_GT(now, 600u);
    fightNS::GangMemberInfo gone;
    gone.playerId = 9;
    // 1 is the earliest logout time that still means offline, as 0 stands for online.
    gone.lastLogoutTime = 1;  // minutes back on the test clock
    r->bindMemberInfo(gone);
    ASSERT_EQ(r->getOnlineDesc().rfind("t367 ", 0), 0u);
    ASSERT_NE(r->getOnlineDesc(), "t367 0");
    fightNS::GangMemberInfo recent = gone;
    recent.lastLogoutTime = static_cast<uint32_t>(now - 20);
    r->bindMemberInfo(recent);
    EXPECT_EQ(r->getOnlineDesc(), "t367 0");
    fightNS::GangMemberInfo online = gone;
    online.lastLogoutTime = 0;
    r->bindMemberInfo(online);
    EXPECT_EQ(r->getOnlineDescColor(), cocos2d::Color3B(0, 255, 0));
    // Goes from online back to offline, since a row that only ever set the green would keep it
    // here.
    r->bindMemberInfo(recent);
    EXPECT_EQ(r->getOnlineDescColor(), cocos2d::Color3B(200, 200, 200));
}

TEST_F(GangMain, TouchingTheOwnRowDoesNothingAnotherOpensThePopupOnMiddle) {
    inGuild({member(kOwnId, 0), member(7001, 2, 5, 0, 0)});
    openMain();
    LocalPosts filled({1505});
    tapRow(0);
    // Gives a popup that opens late the time to appear, so that the null below means something.
    frames(3);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(filled.all().empty());
    openPopupOn(1);
    EXPECT_EQ(popup()->getTarget(), main()->getMiddle());
    ASSERT_EQ(filled.of(1505).size(), 1u);
    // The post carries an untyped pointer. The cast holds only as long as message 1505 is sent
    // with a GangMemberInfo.
    EXPECT_EQ(static_cast<const fightNS::GangMemberInfo*>(filled.of(1505)[0].data)->playerId, 7001u);
    cocos2d::Node* online = named(popup()->getView(), "online");
    // Member 7001 was made with logout time 0, so the popup shows the online text in green, as a
    // row does.
    EXPECT_EQ(labelText(online), "t252");
    EXPECT_EQ(online->getColor(), cocos2d::Color3B(0, 255, 0));
    EXPECT_EQ(labelText(named(popup()->getView(), "name")), "m7001");
}

struct CaptionCase {
    const char* name;
    uint32_t office;
    bool listed;  // the player in the member list
    bool manage;
};

class GangMainCaption : public GangMainScreens, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(GangMainCaption, ShowsManageOnlyToThePresidentAndTheVice) {
    const CaptionCase& c = GetParam();
    std::vector<GuildWorld::Member> members = {member(7001, 0)};
    // In the notListed case the office is 1 but never reaches the server: the guild is still the
    // player's, yet the list has only 7001. Without an own entry the screen must fall back to
    // quit.
    if (c.listed) members.push_back(member(kOwnId, c.office));
    inGuild(members);
    openMain();
    EXPECT_EQ(mainNode("manage")->isVisible(), c.manage);
    EXPECT_EQ(mainNode("quit")->isVisible(), !c.manage);
}

// The name field becomes the suffix of the test's name, so it must be unique and made of letters
// and digits, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Offices, GangMainCaption, ::testing::Values(
    CaptionCase{"president", 1, true, true},
    CaptionCase{"vice", 2, true, true},
    CaptionCase{"member", 0, true, false},
    CaptionCase{"elder", 3, true, false},
    CaptionCase{"notListed", 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangMain, QuittingAsksFirstThenLeavesEveryGuildScreen) {
    inGuild({member(kOwnId, 3), member(7001, 1)});
    openMain();
    // Makes the other guild screens exist first; otherwise the null checks after quitting would
    // pass without anything having been removed. 102 is already there from openMain.
    for (unsigned id : {104u, 103u, 105u, 106u, 109u}) townScreens()->getMediator(id, true)->registerTarget(parent_);
    // The same button serves manage and quit. The player is an elder, office 3, so it asks about
    // quitting instead of opening the control panel.
    press(main()->getView(), "onManageClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText(), "t258");
    LocalPosts quit({1515});
    press(dialog()->getView(), "onCertainClick");
    // Two separate waits: first the quit request has to reach the server, then post 1515 has to
    // come back through the game loop. The screens are checked only after the second.
    waitSent(316, 1);
    ASSERT_TRUE(pump([&] { return !quit.all().empty(); }));
    for (unsigned id : {102u, 104u, 103u, 105u, 106u, 109u}) EXPECT_EQ(townScreens()->getMediator(id, false), nullptr) << id;
    EXPECT_EQ(hub()->getCurrentGang(), nullptr);
    // The guild button again: the player is in none now.
    hub()->setLayerParent(parent_);
    hub()->sendGetCurrentGangInfo();
    ASSERT_TRUE(pump([&] { return entry() != nullptr && entry()->isVisiable(); }));
}

TEST_F(GangMain, CancellingTheQuitOnlyClosesTheDialog) {
    inGuild({member(kOwnId, 0)});
    openMain();
    press(main()->getView(), "onManageClick");
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCancelClick");
    frames(3);
    // A count of zero proves little straight after the press, so frames run and the connection is
    // flushed before it is read.
    flushed();
    EXPECT_EQ(sentCount(316), 0u);
    EXPECT_TRUE(main()->isVisiable());
}

TEST_F(GangMain, ARefusedGuildRequestSaysSoAndLeavesTheGuildScreens) {
    inGuild({member(kOwnId, 1)});
    openMain();
    townScreens()->getMediator(105, true)->registerTarget(parent_);
    TMessage::getInstance()->sendMsg(1536);  // as the hub posts it after a refused guild request
    // Checked without running a frame: the screens are removed while message 1536 is handled.
    EXPECT_EQ(main(), nullptr);
    EXPECT_EQ(towntest::notice(), "t281");
    EXPECT_EQ(townScreens()->getMediator(105, false), nullptr);
}

TEST_F(GangMain, TheGuildListOpensTheEntryFromTheMainScreenAndClosesIt) {
    inGuild({member(kOwnId, 0)});
    openMain();
    LocalPosts shown({1500});
    press(main()->getView(), "onGangListClick");
    ASSERT_NE(entry(), nullptr);
    EXPECT_TRUE(entry()->isFromMainUI());
    EXPECT_EQ(entry()->getTarget(), parent_);
    EXPECT_EQ(shown.of(1500).size(), 1u);
    EXPECT_TRUE(entry()->isVisiable());
    // The main screen is hidden here, not removed; its mediator can still be asked.
    EXPECT_FALSE(main()->isVisiable());
    // The list keeps the host, so that the guild a system guild's member joins from it shows.
    EXPECT_EQ(hub()->getLayerParent(), parent_);
}

TEST_F(GangMain, AClosedScreenStaysHiddenWhenTheGuildIsAnsweredAgain) {
    inGuild({member(kOwnId, 0)});
    openMain();
    tapNode(mainNode("close"));
    EXPECT_FALSE(main()->isVisiable());
    EXPECT_EQ(hub()->getLayerParent(), nullptr);
    // Post 1501 is what a guild answer gives when the hub has no layer parent; with one set,
    // openMain waits for 1502. Closing cleared the parent, which is why the answer draws nothing.
    LocalPosts noParent({1501});
    hub()->sendGetCurrentGangInfo();
    ASSERT_TRUE(pump([&] { return !noParent.all().empty(); }));
    ASSERT_NE(main(), nullptr);
    EXPECT_FALSE(main()->isVisiable());
}

TEST_F(GangMain, PressingOneBuildingAndReleasingOnAnotherOnlyMarksTheFirst) {
    inGuild({member(kOwnId, 0)});
    openMain();
    auto* fc = dynamic_cast<cocos2d::ui::Scale9Sprite*>(main()->building(fightNS::kGangBoxingHall));
    auto* store = dynamic_cast<cocos2d::ui::Scale9Sprite*>(main()->building(fightNS::kGangStore));
    // Both points are taken before the touch begins, and no move is sent between them: the release
    // simply lands on the other building.
    const cocos2d::Vec2 from = centreOf(fc), to = centreOf(store);
    began(from.x, from.y);
    ended(to.x, to.y);
    frames(2);
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    EXPECT_EQ(fc->getSpriteFrame(), cache->getSpriteFrameByName("GuildGreen.png"));
    EXPECT_EQ(store->getSpriteFrame(), cache->getSpriteFrameByName("GuildGrey.png"));
    EXPECT_EQ(childOf<fightNS::GangSchoolLayer>(parent_), nullptr);
    flushed();
    // Request 26 and mediator 115 are what a real tap on the store produces, so their absence
    // shows that the release alone opened nothing there.
    EXPECT_EQ(sentCount(26), 0u);
    EXPECT_EQ(townScreens()->getMediator(115, false), nullptr);
}

// An empty notice means that none may appear. At most one of boss and tips is true, and when both
// are false the notice is the whole reaction.
struct BossCase {
    const char* name;
    uint32_t level;
    uint64_t president;
    std::string notice;
    bool boss;
    bool tips;
};

class GangMainBoss : public GangMainScreens, public ::testing::WithParamInterface<BossCase> {};

TEST_P(GangMainBoss, OpensTheBossPlaceFromTheFormulasLevel) {
    const BossCase& c = GetParam();
    // The president's id goes in twice, as a member with office 1 and as the guild's president, so
    // that list and guild agree.
    inGuild({member(kOwnId, 0), member(c.president, 1)}, c.level, c.president);
    openMain();
    tapNode(main()->building(fightNS::kGangHall));
    frames(2);
    EXPECT_EQ(towntest::notice(), c.notice);
    CMediator* boss = townScreens()->getMediator(210, false);
    EXPECT_EQ(boss != nullptr, c.boss);
    // The main screen is gone exactly when the boss place opened; after a refusal or the tips
    // popup it stays.
    EXPECT_EQ(main() == nullptr, c.boss);
    if (c.boss) {
        EXPECT_EQ(boss->getTarget(), parent_);
    }
    fightNS::GangSysTipLayer* tips = childOf<fightNS::GangSysTipLayer>(parent_);
    EXPECT_EQ(tips != nullptr, c.tips);
    if (tips != nullptr) {
        EXPECT_EQ(tips->getPosition(), visibleCentre());
    }
}

// Formula row 69 sets the limit to 4, and the limit itself is enough: level 3 gives the notice,
// level 4 opens. The system guild has the same level 4, so only the president's id 10086 turns the
// result into the tips popup.
INSTANTIATE_TEST_SUITE_P(Levels, GangMainBoss, ::testing::Values(
    BossCase{"oneBelow", kBossLevel - 1, 7000, "t725", false, false},
    BossCase{"atTheLevel", kBossLevel, 7000, "", true, false},
    BossCase{"systemGuild", kBossLevel, 10086, "", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The boss place replaces the guild's screens; a guild refresh after it (the debt collection
// asks for one) brings none of them back over what the player has open.
TEST_F(GangMain, AfterTheBossPlaceAGuildRefreshOpensNoGuildScreen) {
    inGuild({member(kOwnId, 0), member(7000, 1)}, kBossLevel, 7000);
    openMain();
    tapNode(main()->building(fightNS::kGangHall));
    frames(2);
    ASSERT_NE(townScreens()->getMediator(210, false), nullptr);
    ASSERT_EQ(main(), nullptr);
    // The wait accepts whichever of the three posts the answer brings, so a wrongly opened screen
    // fails at the check for 1502 and not as a timeout.
    LocalPosts posts({1500, 1501, 1502});
    hub()->sendGetCurrentGangInfo();
    ASSERT_TRUE(pump([&] { return !posts.all().empty(); })) << "no answer to the refresh";
    frames(2);
    EXPECT_EQ(main(), nullptr);
    EXPECT_TRUE(posts.of(1502).empty());
}

TEST_F(GangMain, TheStoreAsksForTheGuildBagAndOpensTheStore) {
    inGuild({member(kOwnId, 0)});
    openMain();
    LocalPosts opened({1539});
    tapNode(main()->building(fightNS::kGangStore));
    // Reads the first request 26 the server received, which holds as long as nothing earlier in
    // the test has asked for a bag.
    EXPECT_EQ(sentAt<ListBagRequest>(26, 0).bagtype(), 1u);
    auto* store = dynamic_cast<fightNS::GangStoreMediator*>(townScreens()->getMediator(115, false));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getTarget(), parent_);
    EXPECT_TRUE(store->isVisiable());
    EXPECT_EQ(opened.of(1539).size(), 1u);
}

TEST_F(GangMain, TheTerritorySaysNotYetTheBoxingHallAndTheDonationOpenTheirLayers) {
    inGuild({member(kOwnId, 0)});
    openMain();
    tapNode(main()->building(fightNS::kGangTerritory));
    EXPECT_EQ(towntest::notice(), "t78");
    tapNode(main()->building(fightNS::kGangBoxingHall));
    fightNS::GangSchoolLayer* school = childOf<fightNS::GangSchoolLayer>(parent_);
    ASSERT_NE(school, nullptr);
    // The layer is a child of parent_, so its position is in that node's space and the world
    // centre has to be converted before comparing.
    EXPECT_EQ(school->getPosition(), parent_->convertToNodeSpace(visibleCentre()));
    press(main()->getView(), "onDonateClick");
    EXPECT_NE(childOf<fightNS::GangDonateLayer>(parent_), nullptr);
}

TEST_F(GangMain, TheRedPointIsSetOnceWhenTheScreenIsMade) {
    inGuild({member(kOwnId, 0)});
    openMain();
    EXPECT_FALSE(mainNode("red1")->isVisible());  // nothing of the store or the boss to tell
    // Turned on by hand against what the screen would work out itself. If a refresh computed the
    // point again it would hide it, so a point still visible shows that the refresh did not touch
    // it.
    mainNode("red1")->setVisible(true);
    refreshed();
    EXPECT_TRUE(mainNode("red1")->isVisible());   // a refresh leaves it alone
}

struct NotOpenCase {
    const char* name;
    uint64_t president;
    bool tips;
};

class GangNotOpen : public GangMainScreens, public ::testing::WithParamInterface<NotOpenCase> {};

TEST_P(GangNotOpen, ASystemGuildGetsTheTipsAnOrdinaryOneTheDialog) {
    const NotOpenCase& c = GetParam();
    inGuild({member(kOwnId, 0), member(c.president, 1)}, 5, c.president);
    openMain();
    // Called directly, with no building tapped, so the guild's level plays no part and only the
    // president's id separates the two cases.
    main()->showNotOpenDialog();
    EXPECT_EQ(childOf<fightNS::GangSysTipLayer>(parent_) != nullptr, c.tips);
    EXPECT_EQ(dialog() != nullptr, !c.tips);
    if (!c.tips) {
        EXPECT_EQ(dialog()->getTarget(), parent_);
        EXPECT_EQ(dialogText(), "t89");
        press(dialog()->getView(), "onCertainClick");
        // The dialog may take some frames to close, so its removal is not expected at once.
        frames(30);
        EXPECT_EQ(dialog(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Guilds, GangNotOpen, ::testing::Values(NotOpenCase{"system", 10086, true},
                                                                  NotOpenCase{"ordinary", 7000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the tips popup

class GangTips : public GangMainScreens {
protected:
    // Needs no guild and no main screen, only parent_. The frames let the opening effect end, so a
    // caller starts with the popup at rest and can tell the closing effect from it.
    fightNS::GangSysTipLayer* openTips() {
        fightNS::GangSysTipLayer* tips = fightNS::GangSysTipLayer::create();
        tips->setPosition(visibleCentre());
        parent_->addChild(tips);
        frames(20);  // the open effect
        return tips;
    }
    bool tipsGone() const { return childOf<fightNS::GangSysTipLayer>(parent_) == nullptr; }
};

TEST_F(GangTips, ShowsTheFormulaFigureAndSwallowsTouchesOutsideItsClose) {
    inGuild({member(kOwnId, 0)});
    openMain();
    fightNS::GangSysTipLayer* tips = openTips();
    // The 7 is kTipsFigure, which the fixture puts into formula row 53; the "x" is added by the
    // popup.
    EXPECT_EQ(labelText(named(tips->getView(), "num")), "x7");
    if (render()) savePicture("guild_tips");
    // The main screen's building under the popup never hears the touch.
    tapNode(main()->building(fightNS::kGangTerritory));
    frames(20);
    EXPECT_FALSE(tipsGone());
    // Without the popup the same tap gives the notice "t78", so an empty notice shows that the
    // touch never got through. The frame check below covers the touch-down, which would have
    // marked the building green.
    EXPECT_EQ(towntest::notice(), "");
    auto* area = dynamic_cast<cocos2d::ui::Scale9Sprite*>(main()->building(fightNS::kGangTerritory));
    EXPECT_NE(area->getSpriteFrame(), cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("GuildGreen.png"));
}

TEST_F(GangTips, ATouchDownOnCloseClosesItWithTheEffect) {
    fightNS::GangSysTipLayer* tips = openTips();
    // Kept in a variable because the popup and its close node no longer exist when the release is
    // sent at the end.
    const cocos2d::Vec2 c = centreOf(named(tips->getView(), "close"));
    began(c.x, c.y);
    frames(2);
    EXPECT_FALSE(tipsGone());  // the effect still runs
    // Two frames into the closing effect the scale has already left 1, which tells a popup that is
    // closing from one that ignored the touch.
    EXPECT_NE(tips->getScale(), 1.0f);
    frames(20);
    EXPECT_TRUE(tipsGone());
    // The popup closed on the touch-down alone. The release only completes the gesture, so no open
    // touch is left behind.
    ended(c.x, c.y);
}

TEST_F(GangTips, ItsButtonClosesIt) {
    fightNS::GangSysTipLayer* tips = openTips();
    press(tips->getView(), "onShengjiClick");
    frames(20);
    EXPECT_TRUE(tipsGone());
}

TEST_F(GangTips, LeavingTheGuildAsksForTheGuildAndClosesIt) {
    inGuild({member(kOwnId, 0)});
    openTips();
    // Counted beforehand so that the wait needs one more request than there already were; a 304
    // sent earlier cannot satisfy it.
    const size_t asked = sentCount(304);
    TMessage::getInstance()->sendMsg(1515);
    waitSent(304, asked + 1);
    frames(20);
    EXPECT_TRUE(tipsGone());
}

}  // namespace
