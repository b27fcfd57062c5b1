// The donation layer the main screen's donate button opens, its confirmation and its
// full-contribution warning, over the local game server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GangMainFixture.h"
#include "GuildDonationRequest.pb.h"
#include "core/GameSceneManage.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/gangUI/GangDonateLayer.h"
#include "AttrIdDefine.h"

namespace gangtest {
namespace {

// Goes into the tables as formula constant 50. It is both the length of the contribution bar and
// the point from which the full warning appears.
constexpr int kCap = 100;

// Sets both gains, since this layer shows the guild's share beside the personal one. A kind is not
// recommended unless the caller says so.
tagGuildDonateSet kind(int id, int gold, int diamonds, int personal, int guild, int daily, int recommended = 0) {
    tagGuildDonateSet r = tableRow<tagGuildDonateSet>(id);
    r.goldCost = gold;
    r.diamondCost = diamonds;
    r.personalGain = personal;
    r.guildGain = guild;
    r.dailyCount = daily;
    r.recommended = recommended;
    return r;
}

// Fixture for the layer, its confirmation and its warning. Whether to ask again is kept in
// UserDefault, so each test gets a writable directory of its own and no stored answer passes from
// one test to the next.
class GangDonate : public GangMainScreens {
protected:
    void SetUp() override {
        GangMainScreens::SetUp();
        char tmpl[] = "/tmp/gang_donate_XXXXXX";
        // mkdtemp writes the final name over the X's, which is why the template is a local array
        // and not a string literal.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // Kept before the path is changed, so that TearDown can put it back.
        savedWritable_ = cocos2d::FileUtils::getInstance()->getWritablePath();
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_ + "/");
        // The next getInstance() builds the store anew from the temporary directory; a live
        // instance would go on with the values it had already loaded.
        cocos2d::UserDefault::destroyInstance();
        std::vector<tagChinese> rows;
        for (int id : {18, 19, 238, 261}) rows.push_back(textRow(id, ("t" + std::to_string(id)).c_str()));
        // These two words fill the %s of text 235, as in "pay 1000 gold?".
        rows.push_back(textRow(84, "gold"));
        rows.push_back(textRow(85, "diamonds"));
        rows.push_back(textRow(235, "pay %d %s?"));
        setRows(tables().m_Chinese, rows);
        setRows(tables().m_FormulaConstant, {formula(50, kCap)});
        // Load order 3, 1, 2, 4: the fourth is never shown.
        setRows(tables().m_GuildDonateSet, {kind(3, 2000, 30, 7, 70, 2), kind(1, 1000, 0, 10, 20, 5),
                                            kind(2, 0, 50, 30, 300, 3, 1), kind(4, -10, 0, 1, 1, 9)});
        setAttr(fightNS::ATTR_GOLD, 5000);
        setAttr(fightNS::ATTR_DIAMOND, 100);
        // Tests switch this reminder off, so it is turned on both here and in TearDown.
        hub()->getConfig()->remindDonateFull = true;
        // Done today, by kind id: 1 has 3 left, 2 none, 3 two.
        world_.donateTimes = {0, 2, 3, 0, 0};
        inGuild({member(kOwnId, 0)});
        // The one contribution the guild and the donations tell.
        world_.contribution = 40;
        // Hands world_ to the server. Later changes to world_ need another serve() before the
        // server answers with them.
        serve();
        // The confirmation goes on the scene manager's scene when it has one: a scene an earlier
        // test left it on would take it from this test's scene.
        GameSceneManage::getInstance()->forgetCurrentScene();
        openMain();
    }
    // Undoes SetUp: the reminder, the store and the writable path go back before the base class
    // tears down, and the directory is removed last.
    void TearDown() override {
        hub()->getConfig()->remindDonateFull = true;
        // The confirmation hangs on the scene and not on the layer, so removing the layer would
        // not take it away.
        if (auto* c = childOfKind<fightNS::GangDonateConfirmLayer>(scene_)) c->removeFromParent();
        // Dropped before the path is restored, so that the next user of the store loads it from
        // the restored path.
        cocos2d::UserDefault::destroyInstance();
        cocos2d::FileUtils::getInstance()->setWritablePath(savedWritable_);
        GangMainScreens::TearDown();
        const std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
    }
    // As a player does: the donate button, then the chances in.
    void openLayer() {
        // Starts listening before the press, so a 1532 posted early is not missed.
        LocalPosts chances({1532});
        press(main()->getView(), "onDonateClick");
        ASSERT_NE(layer(), nullptr);
        ASSERT_TRUE(pump([&] { return !chances.all().empty(); })) << "no chances";
        frame();
    }
    // The three lookups search different parents: the layer is a child of the guild's parent, the
    // confirmation of the scene and the warning of the layer. Each gives null once its object has
    // been removed.
    fightNS::GangDonateLayer* layer() const { return childOfKind<fightNS::GangDonateLayer>(parent_); }
    fightNS::GangDonateConfirmLayer* confirm() const { return childOfKind<fightNS::GangDonateConfirmLayer>(scene_); }
    fightNS::GangDonateFullDialog* warning() const { return childOfKind<fightNS::GangDonateFullDialog>(layer()); }
    std::string text(const char* name) const { return labelText(named(layer()->getView(), name)); }
    // n is the row's position from 1 to 3, put into the node name: "cost%d" with 2 reads "cost2".
    std::string row(const char* pattern, int n) const {
        char name[16];
        std::snprintf(name, sizeof name, pattern, n);
        return text(name);
    }
    // Takes a position, not a kind id. With the load order from SetUp, row 1 is kind 3, row 2 is
    // kind 1 and row 3 is kind 2.
    void donateRow(int n) {
        char name[16];
        std::snprintf(name, sizeof name, "btn%d", n);
        tapNode(named(layer()->getView(), name));
    }
    // A missing key reads as true, so the player is asked until a no has been stored.
    static bool asksAgain() { return cocos2d::UserDefault::getInstance()->getBoolForKey("showDonateDialog", true); }
    // Reads the same key as text to tell a missing entry from a written one; asksAgain() cannot,
    // as it gives true for a missing key too.
    static bool stored() { return !cocos2d::UserDefault::getInstance()->getStringForKey("showDonateDialog", "").empty(); }
    void tapCheck(GUILayer* view) { tapNode(named(view, "checkFrame")); }
    // 324 requests the server has after the marker.
    size_t donations() {
        // Flushes before counting, so a request still on its way is not overlooked.
        flushed();
        return sentCount(324);
    }

    std::string dir_, savedWritable_;
};

TEST_F(GangDonate, ShowsTheFirstThreeKindsInLoadOrderWithTheirChancesOnceTheyAreIn) {
    LocalPosts chances({1532});
    press(main()->getView(), "onDonateClick");
    ASSERT_NE(layer(), nullptr);
    // Until the counts arrive no chance is offered, though the daily limit of 2 is already known
    // from the table.
    EXPECT_EQ(row("t%d", 1), "0/2");  // nothing known yet
    ASSERT_TRUE(pump([&] { return !chances.all().empty(); }));
    struct Row {
        const char *cost, *guild, *personal, *times, *icon;
        bool recommended;
    } const want[] = {{"x2000", "+70", "+7", "2/2", "GoldCoin.png", false},
                      {"x1000", "+20", "+10", "3/5", "GoldCoin.png", false},
                      {"x50", "+300", "+30", "0/3", "BigDemond.png", true}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const Row& w = want[n - 1];
        EXPECT_EQ(row("cost%d", n), w.cost);
        EXPECT_EQ(row("gd%d", n), w.guild);
        EXPECT_EQ(row("pd%d", n), w.personal);
        // The first number is the daily limit less today's donations: kind 1 has 5 - 2 = 3 left,
        // kind 2 has 3 - 3 = 0.
        EXPECT_EQ(row("t%d", n), w.times);
        char name[16];
        std::snprintf(name, sizeof name, "tuijian%d", n);
        EXPECT_EQ(named(layer()->getView(), name)->isVisible(), w.recommended);
        std::snprintf(name, sizeof name, "i%d", n);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(named(layer()->getView(), name));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(w.icon)));
    }
    // The table holds four kinds, but the layer makes rows for three only.
    EXPECT_EQ(layer()->getRows().size(), 3u);
    // The 40 is the contribution given to the server in SetUp, set against the cap of 100.
    EXPECT_EQ(text("expNum"), "40/100");
    EXPECT_EQ(text("goldNum"), "5000");
    EXPECT_EQ(text("diamondNum"), "100");
    if (render()) savePicture("gang_donate_layer");
}

// The value is held within 0 and the cap before both the text and the scale are made from it: 25
// gives 25/100 = 0.25, while 250 shows "100/100" at scale 1 and -5 shows "0/100" at 0.
TEST_F(GangDonate, TheBarIsHeldBetweenEmptyAndFull) {
    openLayer();
    const struct {
        int value;
        const char* text;
        float scale;
    } cases[] = {{0, "0/100", 0.0f}, {-5, "0/100", 0.0f}, {25, "25/100", 0.25f}, {100, "100/100", 1.0f}, {250, "100/100", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        layer()->setPersonalDonate(c.value);
        EXPECT_EQ(text("expNum"), c.text);
        EXPECT_FLOAT_EQ(named(layer()->getView(), "expBar")->getScaleX(), c.scale);
    }
}

// The day's counts come by kind id; a list shorter or longer than the table is read as far as it
// goes: a kind it lacks has had no donation, entries past the kinds are nobody's.
TEST_F(GangDonate, ChancesFromACountListShorterOrLongerThanTheTable) {
    // In "shorter" only kind 1 has an entry, 5 - 4 = 1, so kinds 3 and 2 keep their full 2 and 3.
    // In "longer" each kind has one donation, and the 9s from index 4 on change nothing in the
    // three rows.
    const struct {
        const char* name;
        std::vector<uint32_t> times;
        const char *first, *second, *third;  // kinds 3, 1, 2
    } cases[] = {{"shorter", {0, 4}, "2/2", "1/5", "3/3"},
                 {"longer", {0, 1, 1, 1, 9, 9, 9, 9}, "1/2", "4/5", "2/3"},
                 {"empty", {}, "2/2", "5/5", "3/3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world_.donateTimes = c.times;
        serve();
        // The layer of the case before has to go first, so that openLayer() opens a new one that
        // shows the new counts.
        if (layer() != nullptr) layer()->removeFromParent();
        frames(30);
        openLayer();
        EXPECT_EQ(row("t%d", 1), c.first);
        EXPECT_EQ(row("t%d", 2), c.second);
        EXPECT_EQ(row("t%d", 3), c.third);
    }
}

// What a donate click leads to, in the order the checks are made.
TEST_F(GangDonate, TheChecksComeInOrder) {
    // A case names one outcome, and the loop tests for each kind of window or notice in turn, so
    // the expected one must come alone.
    enum Outcome { kNotice261, kWarning, kConfirm, kDiamondPrompt, kGoldPrompt, kNothing };
    // The first case has no chances, a contribution over the cap and an empty purse, yet gives
    // only the notice: chances are checked first. The cap comes next, and reaching it is enough:
    // 100 warns, 99 does not. The purse is checked before the confirmation is shown. Kind 3, which
    // costs both, leads to the diamond prompt even when only gold is short (10 of 2000).
    const struct {
        const char* name;
        int row;  // 1: kind 3 (gold and diamonds), 2: kind 1 (gold), 3: kind 2 (diamonds, none left)
        bool remind;
        uint32_t contribution;
        int gold, diamonds;
        Outcome outcome;
    } cases[] = {
        {"noChancesLeft", 3, true, 500, 0, 0, kNotice261},
        {"atTheCapWarns", 2, true, kCap, 5000, 100, kWarning},
        {"reminderOffAtTheCapAsks", 2, false, kCap, 5000, 100, kConfirm},
        {"belowTheCapAsks", 2, true, kCap - 1, 5000, 100, kConfirm},
        {"goldShort", 2, false, 0, 999, 100, kGoldPrompt},
        {"bothCostsGoldShortIsTheDiamondPrompt", 1, false, 0, 10, 100, kDiamondPrompt},
        {"bothCostsDiamondsShort", 1, false, 0, 5000, 29, kDiamondPrompt},
    };
    // The main city beneath the guild, as in the game: the diamond prompt goes on its node.
    cocos2d::Node* city = cocos2d::Node::create();
    scene_->addChild(city, -1);
    // Registered for screen 0 so that the diamond prompt has a node to go on; the check of
    // getTarget() below expects this very one.
    townScreens()->getMediator(0, true)->registerTarget(city);
    openLayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client's own state is changed directly, so one open layer serves all the cases
        // without another exchange with the server.
        hub()->getConfig()->remindDonateFull = c.remind;
        hub()->getMyselfGangMemberInfo()->contribute = c.contribution;
        setAttr(fightNS::ATTR_GOLD, c.gold);
        setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
        // Clears the notice and the prompts left by the case before, which would otherwise count
        // as this one's outcome.
        fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
        fightNS::DiamondRechargeMediator::close();
        townScreens()->releaseMediator(95);
        donateRow(c.row);
        frame();
        EXPECT_EQ(towntest::notice() == "t261", c.outcome == kNotice261);
        EXPECT_EQ(warning() != nullptr, c.outcome == kWarning);
        EXPECT_EQ(confirm() != nullptr, c.outcome == kConfirm);
        auto* diamond = dynamic_cast<fightNS::DiamondRechargeMediator*>(townScreens()->getMediator(94, false));
        // Visibility is tested along with existence, since the diamond prompt is closed between
        // cases, whereas the gold one is released and so its existence alone decides.
        EXPECT_EQ(diamond != nullptr && diamond->isVisiable(), c.outcome == kDiamondPrompt);
        if (c.outcome == kDiamondPrompt) {
            EXPECT_EQ(labelText(diamond->getDesc()), "t19");
            EXPECT_EQ(diamond->getTarget(), city);
        }
        auto* gold = dynamic_cast<fightNS::GoldRechargeMediator*>(townScreens()->getMediator(95, false));
        EXPECT_EQ(gold != nullptr, c.outcome == kGoldPrompt);
        if (gold != nullptr) {
            EXPECT_EQ(labelText(gold->getDesc()), "t18");
            EXPECT_TRUE(gold->isVisiable());
        }
        // Removed unanswered, so that neither a warning nor a confirmation reaches the next case
        // or sends a donation.
        if (auto* w = warning()) w->removeFromParent();
        if (auto* d = confirm()) d->removeFromParent();
    }
    EXPECT_EQ(donations(), 0u);
    // Compared unsigned: a cost read as negative is never affordable.
    setAttr(fightNS::ATTR_GOLD, 5000);
    // The argument is a kind id, not a row. Kind 4 costs -10, which as a 32-bit unsigned number is
    // 4294967286, far above 5000; kind 1 costs 1000 and passes.
    EXPECT_FALSE(layer()->checkRequiredCond(4));
    EXPECT_TRUE(layer()->checkRequiredCond(1));
}

// Follows one donation all the way: confirmation, request, the server's answer, then the row and
// the bar brought up to date in the open layer.
TEST_F(GangDonate, AcceptingTheConfirmationDonatesAndTheChancesAndContributionFollow) {
    openLayer();
    donateRow(2);
    ASSERT_NE(confirm(), nullptr);
    EXPECT_EQ(labelText(named(confirm()->getView(), "desc")), "pay 1000 gold?");
    EXPECT_FALSE(named(confirm()->getView(), "check")->isVisible());
    EXPECT_FALSE(named(confirm()->getView(), "node1")->isVisible());
    if (render()) savePicture("gang_donate_confirm");
    // Takes the world back from the server before changing it, so that serving it again does not
    // undo what the server has altered since SetUp.
    world_ = server_.guild().world();
    // Pairs a kind id with the contribution it earns: kind 1 adds 10, which takes the bar from 40
    // to 50.
    world_.donationGains = {{1, 10}};
    serve();
    LocalPosts done({1525, 1532});
    press(confirm()->getView(), "onCertainClick");
    EXPECT_EQ(confirm(), nullptr);
    EXPECT_EQ(sentAt<GuildDonationRequest>(324, 0).id(), 1u);
    // Both messages must be in before the labels are read: 1525 exactly once for the donation and
    // 1532 at least once for the new chances.
    ASSERT_TRUE(pump([&] { return done.of(1525).size() == 1 && !done.of(1532).empty(); }));
    EXPECT_EQ(towntest::notice(), "t238");
    EXPECT_EQ(row("t%d", 2), "2/5");
    EXPECT_EQ(text("expNum"), "50/100");
    // Accepted with the tick untouched: the next one asks again.
    EXPECT_TRUE(asksAgain());
    donateRow(2);
    EXPECT_NE(confirm(), nullptr);
}

TEST_F(GangDonate, TheTickStopsAskingAcrossARestartAndCancelStoresNothing) {
    openLayer();
    donateRow(2);
    ASSERT_NE(confirm(), nullptr);
    // Ticked and then cancelled: the tick counts only when the confirmation is accepted, so the
    // key must still be absent.
    tapCheck(confirm()->getView());
    press(confirm()->getView(), "onCancelClick");
    EXPECT_EQ(confirm(), nullptr);
    EXPECT_FALSE(stored());
    donateRow(2);
    ASSERT_NE(confirm(), nullptr);
    tapCheck(confirm()->getView());
    tapCheck(confirm()->getView());  // twice: asks again
    tapCheck(confirm()->getView());
    // Three taps on a new confirmation go on, off and on again, so it is accepted with the tick
    // set.
    EXPECT_TRUE(named(confirm()->getView(), "check")->isVisible());
    LocalPosts donated({1525});
    press(confirm()->getView(), "onCertainClick");
    EXPECT_EQ(donations(), 1u);
    // A donation spends: the next goes once this one is answered.
    ASSERT_TRUE(pump([&] { return !donated.all().empty(); })) << "no donation answer";
    cocos2d::UserDefault::destroyInstance();  // as a restart reads it again
    // The instance was dropped just before, so this answer has to come from the stored file and
    // not from memory.
    EXPECT_FALSE(asksAgain());
    // With asking turned off, the tap sends the request straight away and no confirmation appears.
    donateRow(2);
    EXPECT_EQ(confirm(), nullptr);
    EXPECT_EQ(donations(), 2u);
    EXPECT_EQ(sentAt<GuildDonationRequest>(324, 1).id(), 1u);
}

// The warning stands before the confirmation. Its tick acts on the configuration at once, while
// its confirm button only lets the donation go on to the next question.
TEST_F(GangDonate, TheWarningsTickTurnsItOffAndItsConfirmCarriesOnIntoTheConfirmation) {
    openLayer();
    hub()->getMyselfGangMemberInfo()->contribute = kCap;
    donateRow(2);
    fightNS::GangDonateFullDialog* w = warning();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(named(w->getView(), "check")->isVisible());
    if (render()) savePicture("gang_donate_full");
    // Begun outside the body, ended inside it: nothing.
    const cocos2d::Vec2 inside = centreOf(named(w->getView(), "frame"));
    // Outside the body, as in the test of the outside tap. A cancel needs both ends of the touch
    // outside, so ending this one within the frame must leave the warning open.
    began(5, 5);
    ended(inside.x, inside.y);
    frame();
    EXPECT_EQ(warning(), w);
    // A warning on its way out can still be found as a child, so its presence alone would not show
    // that it stays open.
    EXPECT_FALSE(w->isClosing());
    tapCheck(w->getView());
    EXPECT_TRUE(named(w->getView(), "check")->isVisible());
    EXPECT_FALSE(hub()->getConfig()->remindDonateFull);
    press(w->getView(), "onCertainClick");
    ASSERT_NE(confirm(), nullptr);  // carried on into the confirmation
    press(confirm()->getView(), "onCancelClick");
    ASSERT_TRUE(pump([&] { return warning() == nullptr; }));
    // The contribution is still at the cap, so only the reminder being off can keep the warning
    // away this time.
    donateRow(2);
    EXPECT_EQ(warning(), nullptr);  // off for the rest of the run
    EXPECT_NE(confirm(), nullptr);
}

TEST_F(GangDonate, ATapBegunAndEndedOutsideTheWarningCancelsIt) {
    openLayer();
    // 150 is past the cap, so the warning is due above it as well as exactly at it.
    hub()->getMyselfGangMemberInfo()->contribute = kCap + 50;
    donateRow(2);
    ASSERT_NE(warning(), nullptr);
    tap(5, 5);
    ASSERT_TRUE(pump([&] { return warning() == nullptr; }));
    EXPECT_EQ(confirm(), nullptr);
    // Cancelling leaves the reminder on; only the tick turns it off.
    EXPECT_TRUE(hub()->getConfig()->remindDonateFull);
    EXPECT_EQ(donations(), 0u);
}

// The layer can go by its button or by closeLayer(), and either way it takes some frames, hence
// the pumps.
TEST_F(GangDonate, TheCloseButtonRemovesTheLayerAndTheConfirmationOutlivesIt) {
    openLayer();
    tapNode(named(layer()->getView(), "close"));
    ASSERT_TRUE(pump([&] { return layer() == nullptr; }));
    openLayer();
    donateRow(2);
    ASSERT_NE(confirm(), nullptr);
    layer()->closeLayer();
    ASSERT_TRUE(pump([&] { return layer() == nullptr; }));
    ASSERT_NE(confirm(), nullptr);
    // Pressed with the layer already gone: the confirmation has to know its kind by itself, and
    // still sends kind 1 for row 2.
    press(confirm()->getView(), "onCertainClick");
    EXPECT_EQ(sentAt<GuildDonationRequest>(324, 0).id(), 1u);
}

}  // namespace
}  // namespace gangtest
