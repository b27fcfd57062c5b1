// The henchman star-up day over the local game server: the featured henchman by the lucky id,
// the not-owned layout, the rows of a state answer, claims and their popup, the countdown to
// the five o'clock reset and the way to the treasure hunt.
#include "MachaiShengxingriSetAnswer.pb.h"
#include "MachaiShengxingriRewardRequest.pb.h"
#include "RewardTabFixture.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "game/MercenaryManager.h"
#include "modules/active/ui/MercenaryStarLayer.h"
#include "modules/common/CommonRewardTip.h"
#include "support/TzGuard.h"

using fightNS::MercenaryStarLayer;

namespace {

// The lucky id is the key of a settings row, not a henchman: row 7 is made to name henchman
// 101001, and 78101 is the chip item sent in that henchman's settings.
constexpr int kLucky = 7, kHenchman = 101001, kChip = 78101;

// Turns a calendar time into a time_t in the zone now in force, so a caller that needs a fixed
// zone must set it first. tm counts years from 1900 and months from 0: March 2015 becomes 115 and
// 2. The -1 leaves it to mktime to work out whether daylight saving applies.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
    t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

}  // namespace

// Sets up a day whose featured henchman is 101001 and lets each test choose the rest: ownership
// through setOwned, settings through storeConfig, and the server's states through setStates. These
// come before openDay, because the tab picks its layout as it opens.
class StarUpDay : public RewardTabTest {
protected:
    void SetUp() override {
        RewardTabTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before the rest builds on it.
        if (HasFatalFailure()) return;
        useTexts({{489, "%d星"}, {490, "第%d次升星"}, {499, "需先招募"}, {386, "%d级完成%s开启"}});
        tagTenActivityMazaiSet lucky = tableRow<tagTenActivityMazaiSet>(kLucky);
        lucky.machaiId = kHenchman;
        // The replaced table rows last as long as this object, which is why it is a member and not
        // a local.
        lucky_ = std::make_unique<TableRows<tagTenActivityMazaiSet>>(fightNS::GameConfigData::getInstance()->m_TenActivityMazaiSet,
                                                                    std::vector<tagTenActivityMazaiSet>{lucky});
        tagMaChaiSet henchman = tableRow<tagMaChaiSet>(kHenchman);
        // The copy stops one byte short of the array, so the last byte is left for the terminator.
        std::strncpy(henchman.name, "赤焰", sizeof(henchman.name) - 1);
        henchmen_ = std::make_unique<TableRows<tagMaChaiSet>>(fightNS::GameConfigData::getInstance()->m_MaChaiSet,
                                                            std::vector<tagMaChaiSet>{henchman});
        // The player object is shared beyond this fixture, so the old lucky id is kept here and
        // put back in TearDown.
        savedLucky_ = me()->m_luckyMachaiId;
        me()->m_luckyMachaiId = kLucky;
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    void TearDown() override {
        // The manager's list holds a plain pointer to held_, a member of this fixture. It must
        // come out before the fixture is destroyed, or the list would keep a dangling pointer.
        setOwned(false);
        me()->m_luckyMachaiId = savedLucky_;
        henchmen_.reset();
        lucky_.reset();
        RewardTabTest::TearDown();
    }
    void setOwned(bool owned) {
        auto& list = fightNS::MercenaryManager::getInstance()->m_owned;
        // Removing first makes repeated calls harmless: setOwned(true) twice still leaves one
        // entry. Henchmen put there by others are untouched.
        list.erase(std::remove(list.begin(), list.end(), &held_), list.end());
        if (owned) list.push_back(&held_);
    }
    // The settings: henchman 101001 with chip 78101; reward counts per star level.
    static void storeConfig(const std::vector<std::pair<uint32_t, std::vector<uint32_t>>>& levels, int henchman = kHenchman) {
        // Builds one entry for the henchman and one reward entry per level, in the order given, so
        // a test can list levels out of order to check that they are looked up by number.
        MachaiShengxingriSetAnswer m;
        auto* e = m.add_entry();
        e->set_id(1), e->set_nextid(0), e->set_machaiid(static_cast<uint32_t>(henchman)), e->set_halfbodyicon("none.png");
        e->set_fragicon(""), e->set_itemid(kChip), e->set_machainame("none");
        for (const auto& [level, counts] : levels) {
            auto* r = m.add_rewardentry();
            r->set_level(level);
            for (uint32_t c : counts) r->add_num(c);
        }
        ServerTool::getInstance()->sendMsg(452, &m);
    }
    void setStates(uint32_t level, std::vector<uint32_t> states, uint32_t claimResult = 0) {
        // The world is read, changed and written back whole, so its other fields survive. The
        // claim result is written too: a call that leaves it out sets it back to 0, which lets
        // claims through.
        ActivityWorld w = server_.activities().world();
        w.starLevel = level;
        w.starUpStates = std::move(states);
        w.starUpClaimResult = claimResult;
        server_.activities().setWorld(w);
    }
    // The tab on the scene; an owner's tab once its state answer has come, unless `asks` is false.
    MercenaryStarLayer* openDay(bool asks = true) {
        // The listener exists before the tab does, so an answer to the tab's first request cannot
        // slip by uncounted.
        Heard states(454);
        MercenaryStarLayer* tab = MercenaryStarLayer::create();
        if (tab == nullptr) return nullptr;
        scene_->addChild(tab);
        // A tab without the henchman sends no state request, so waiting for an answer would only
        // run into the time limit. A test that owns the henchman but expects no request passes
        // false for the same reason.
        if (asks && fightNS::MercenaryManager::getInstance()->getMercenaryInfo(kHenchman) != nullptr) {
            EXPECT_TRUE(pump([&] { return states.count > 0; }, 30000));
        }
        return tab;
    }
    // A missing label gives a readable mismatch in the test output instead of a null dereference.
    static std::string textOf(cocos2d::Label* l) { return l != nullptr ? l->getString() : "<none>"; }
    // Reads the node's own flag, not that of its parents, and takes a missing node as hidden. A
    // check for hidden therefore also passes when the node does not exist.
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    static bool shown(MercenaryStarLayer* tab, const char* name) { return shown(tab->node(name)); }
    // Reads the ids back from the claim requests the server received, in order of arrival, so the
    // tests check what was really sent and not what the tab believes it sent.
    std::vector<uint32_t> claims() const {
        std::vector<uint32_t> ids;
        for (const LocalGameServer::Received& r : server_.receivedWithId(455)) {
            MachaiShengxingriRewardRequest m;
            m.ParsePartialFromString(r.body);
            ids.push_back(m.id());
        }
        return ids;
    }
    // Gives null as long as mediator 75 is not there, which is how the tests tell that no popup
    // came up.
    fightNS::CommonRewardTipMediator* popup() const {
        return dynamic_cast<fightNS::CommonRewardTipMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false));
    }

    std::unique_ptr<TableRows<tagTenActivityMazaiSet>> lucky_;
    std::unique_ptr<TableRows<tagMaChaiSet>> henchmen_;
    // Listed in the manager by address, so it has to stay in place while the henchman counts as
    // owned.
    fightNS::_MercenaryInfo held_{};
    int32_t savedLucky_ = 0;

public:
    // The config id is what the manager's lookup by kHenchman has to match.
    StarUpDay() { held_.configId = kHenchman; }
};

TEST_F(StarUpDay, WithoutTheHenchmanOneRowShowsTheFirstCountAndNothingIsAsked) {
    // Level 2 comes first on purpose: taking the first entry instead of the one for level 1 would
    // show x50, not x10.
    storeConfig({{2, {50}}, {1, {10, 20, 30, 40}}});
    const size_t asks = sent(453);
    MercenaryStarLayer* tab = openDay();
    ASSERT_NE(tab, nullptr);
    // Lets anything the tab may have sent reach the server, so that the unchanged count means
    // something.
    flushed();
    EXPECT_EQ(sent(453), asks);
    EXPECT_EQ(tab->chipItem(), kChip);
    EXPECT_FALSE(shown(tab, "huoqu"));
    EXPECT_TRUE(shown(tab, "yizhaomu"));
    EXPECT_TRUE(shown(tab, "tips2"));
    EXPECT_FALSE(shown(tab, "tips1"));
    EXPECT_TRUE(shown(tab->row(0).node));
    EXPECT_EQ(textOf(tab->row(0).name), "赤焰");
    EXPECT_FALSE(shown(tab->row(0).star));
    EXPECT_EQ(textOf(tab->row(0).count), "x10") << "the first count of level 1";
    EXPECT_FALSE(shown(tab->row(0).mark));
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(shown(tab->row(i).node)) << i;
    // A claim without the henchman is refused on the spot.
    tapNode(tab->row(0).button);
    EXPECT_EQ(notice(), "需先招募");
    flushed();
    EXPECT_TRUE(claims().empty());
}

TEST_F(StarUpDay, ALuckyIdWithoutItsRowsKeepsTheNotOwnedLayout) {
    // The lucky row still names 101001, so the henchman is owned but has no settings, and the tab
    // must not ask for states.
    storeConfig({{1, {10}}}, 101002);  // the settings feature another henchman
    setOwned(true);
    const size_t asks = sent(453);
    MercenaryStarLayer* tab = openDay(false);
    ASSERT_NE(tab, nullptr);
    flushed();
    EXPECT_EQ(sent(453), asks);
    EXPECT_FALSE(shown(tab, "huoqu"));
    EXPECT_TRUE(shown(tab, "tips2"));
}

// Row 1 names the henchman and its star level; rows 2 to 4 count the rows reached (states 1
// and 2) up to themselves. Rows beyond the shorter list stay as they were.
TEST_F(StarUpDay, AnOwnersRowsFollowTheStatesAndTheStarLevelsCounts) {
    struct Case {
        const char* name;
        std::vector<uint32_t> states;
        std::vector<uint32_t> counts;
        size_t rows;
        // Row 1's own state is left out of these counts. For {1, 0, 2}, row 2 sees only the 0 and
        // shows 0, and row 3 sees 0 and 2 and shows 1, although row 1 is claimable. The second
        // number is the row's zero-based index.
        std::vector<const char*> progress;  // rows 2 to 4
    };
    const Case cases[] = {
        {"fourStates", {0, 1, 2, 1}, {5, 10, 15, 20}, 4, {"(1/第1次升星)", "(2/第2次升星)", "(3/第3次升星)"}},
        {"threeStatesFourCounts", {1, 0, 2}, {5, 10, 15, 20}, 3, {"(0/第1次升星)", "(1/第2次升星)"}},
        {"twoCountsFourStates", {2, 2, 1, 1}, {5, 10}, 2, {"(1/第1次升星)"}},
    };
    setOwned(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level 1 entry is a decoy: the server says star level 3, so a 99 in any row would
        // mean the wrong level was used.
        storeConfig({{1, {99}}, {3, c.counts}});
        setStates(3, c.states);
        MercenaryStarLayer* tab = openDay();
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(shown(tab, "huoqu"));
        EXPECT_TRUE(shown(tab, "tips1"));
        EXPECT_FALSE(shown(tab, "yizhaomu"));
        EXPECT_EQ(textOf(dynamic_cast<cocos2d::Label*>(tab->node("label1"))), "3星");
        EXPECT_EQ(textOf(tab->row(0).name), "赤焰");
        EXPECT_EQ(textOf(tab->row(0).star), "(3星)");
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const MercenaryStarLayer::ListNode& r = tab->row(i);
            // The shorter list decides: three states against four counts show three rows, two
            // counts against four states show two. Stopping on a mismatch also keeps the lookups
            // below within both lists.
            ASSERT_EQ(shown(r.node), i < c.rows);
            if (i >= c.rows) continue;
            EXPECT_EQ(textOf(r.count), "x" + std::to_string(c.counts[i]));
            EXPECT_TRUE(shown(r.mark));
            const uint32_t state = c.states[i];
            EXPECT_EQ(shown(r.button), state != 2);
            EXPECT_EQ(shown(r.caption), state != 2);
            EXPECT_EQ(shown(r.received), state == 2);
            // For state 2 the button is hidden, so whether it is enabled is left open.
            if (state != 2) {
                EXPECT_EQ(r.button->isEnabled(), state == 1);
            }
            // Row 1 shows the star level where the others show progress.
            if (i > 0) {
                EXPECT_EQ(textOf(r.progress), c.progress[i - 1]);
            }
        }
        // Takes the tab away so that the next case starts with a single tab on the scene.
        tab->removeFromParent();
    }
}

TEST_F(StarUpDay, AClaimSendsTheRowsTagAndShowsItsChipsThenTheClaimedRow) {
    setOwned(true);
    storeConfig({{2, {5, 10, 15, 20}}});
    // Only the second row can be claimed. Its tag is the zero-based 1, which is the id expected in
    // the request and picks the count 10 for the popup.
    setStates(2, {2, 1, 0, 0});
    openWindow();
    MercenaryStarLayer* tab = openDay();
    ASSERT_NE(tab, nullptr);
    Heard results(456);
    tapNode(tab->row(1).button);
    ASSERT_TRUE(pump([&] { return results.count > 0; }, 30000));
    EXPECT_EQ(claims(), std::vector<uint32_t>{1});
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isVisiable());
    EXPECT_EQ(popup()->getItemId(0), kChip);
    ASSERT_NE(popup()->getCountLabel(0), nullptr);
    EXPECT_EQ(popup()->getCountLabel(0)->getString(), "x10");
    EXPECT_TRUE(shown(tab->row(1).received));
    EXPECT_FALSE(shown(tab->row(1).button));
    // The count stays at 1 after the claim, because claimable and claimed rows both count as
    // reached.
    EXPECT_EQ(textOf(tab->row(1).progress), "(1/第1次升星)");
}

// A refused claim changes nothing; a claim whose tag the counts do not reach shows no popup.
TEST_F(StarUpDay, ARefusedOrUncountedClaimShowsNoPopup) {
    setOwned(true);
    storeConfig({{2, {5, 10}}});
    // Any result other than 0 would do for the refusal; the row must then keep its enabled button.
    setStates(2, {1, 1}, 7);
    openWindow();
    MercenaryStarLayer* tab = openDay();
    ASSERT_NE(tab, nullptr);
    Heard results(456);
    tapNode(tab->row(1).button);
    ASSERT_TRUE(pump([&] { return results.count > 0; }, 30000));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(shown(tab->row(1).button));
    EXPECT_TRUE(tab->row(1).button->isEnabled());

    // This changes only the server's side. The tab still has the two rows of its last answer, so
    // there is no third button to tap and the claim is sent directly. Tag 2 lies past the counts
    // {5, 10}, whose last index is 1.
    setStates(2, {1, 1, 1}, 0);  // the server knows a third row the counts do not price
    tab->sendGetReward(2);
    // The refused claim was already counted, so the second answer is the one that takes the count
    // above 1.
    ASSERT_TRUE(pump([&] { return results.count > 1; }, 30000));
    EXPECT_EQ(popup(), nullptr);
}

TEST(StarUpDayReset, CountsWholeHoursToFiveWithThePresentMinutesAndSeconds) {
    // Must come before the times are built, since localTime reads the zone when it is called.
    TzGuard tz("Asia/Shanghai");
    struct Case {
        int hour, minute, second;
        float seconds;
    };
    // Only the hour enters the result. 4:20:15 gives 5 - 4 = 1 hour, 3600 s, with no minutes taken
    // off. At 5:00:00 a full day is left, not 0. 23:59:59 wraps past midnight: 5 - 23 + 24 = 6
    // hours, 21600 s.
    for (const Case& c : {Case{4, 20, 15, 3600.0f}, Case{5, 0, 0, 86400.0f}, Case{23, 59, 59, 21600.0f}, Case{0, 0, 0, 18000.0f}}) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        EXPECT_EQ(MercenaryStarLayer::secondsToReset(localTime(2015, 3, 4, c.hour, c.minute, c.second)), c.seconds);
    }
}

// At the reset a non-owner's tab enters again instead of asking for states it has none of; an
// owner's asks again.
TEST_F(StarUpDay, TheResetEntersAgainOwnershipFirst) {
    storeConfig({{1, {10, 20}}});
    setStates(1, {1, 0});
    const size_t asks = sent(453);
    MercenaryStarLayer* tab = openDay();
    ASSERT_NE(tab, nullptr);
    // One second more than is left carries the countdown past zero in a single step, which sets
    // off the reset without waiting for the clock.
    tab->update(tab->countdown() + 1.0f);
    flushed();
    EXPECT_EQ(sent(453), asks);
    EXPECT_FALSE(shown(tab, "huoqu"));
    EXPECT_TRUE(shown(tab, "tips2"));
    EXPECT_GT(tab->countdown(), 0.0f) << "counting to the next reset";

    // The open tab learns of the new henchman only when the next reset makes it enter again.
    setOwned(true);
    Heard states(454);
    tab->update(tab->countdown() + 1.0f);
    EXPECT_TRUE(pump([&] { return states.count > 0; }, 30000));
    // Exactly one more request over both resets: none from the first, without the henchman, and
    // one from the second.
    EXPECT_EQ(sent(453), asks + 1);
    EXPECT_TRUE(shown(tab, "huoqu"));
}

TEST_F(StarUpDay, TheTimeLabelShowsHoursMinutesAndSeconds) {
    storeConfig({{1, {10}}});
    MercenaryStarLayer* tab = openDay();
    ASSERT_NE(tab, nullptr);
    // 3723 s is 1 hour, 2 minutes and 3 seconds. The extra half second must be dropped, not
    // rounded up to 04, and it keeps small float errors from tipping the label to 02.
    tab->update(tab->countdown() - 3723.5f);  // 3723.5 s left
    EXPECT_EQ(textOf(dynamic_cast<cocos2d::Label*>(tab->node("time"))), "01:02:03");
}

TEST_F(StarUpDay, TheChipButtonOpensTheTreasureHuntOnlyOnceFunction19IsOpen) {
    storeConfig({{1, {10}}});
    MercenaryStarLayer* tab = openDay();
    ASSERT_NE(tab, nullptr);
    expectTreasureHuntBehindFunction19(tab->node("goBtn"));
}

// Drawn: a claimed row shows its mark (90 wide), a claimable one its button; the fourth row
// lies below the list's view and is cut off.
TEST_F(StarUpDay, TheRowsAreDrawnInTheListsView) {
    // The checks below read pixels, which exist only when the run really draws.
    if (!drawing()) GTEST_SKIP() << "no drawing";
    setOwned(true);
    storeConfig({{1, {5, 10, 15, 20}}});
    setStates(1, {2, 1, 0, 0});
    MercenaryStarLayer* tab = openDay();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(render());
    savePicture("star_up_day");
    // Beside the centre, clear of a caption.
    auto at = [this](cocos2d::Node* n) {
        // The mark is 90 wide, so it reaches 45 to each side of its centre, and a point 40 to the
        // right still falls on it.
        const cocos2d::Vec2 c = centreOf(n);
        return pixel(static_cast<int>(c.x) + 40, static_cast<int>(c.y));
    };
    // Alpha is left out of the comparison; only the three colour channels must match exactly.
    auto is = [](cocos2d::Color4B p, int r, int g, int b) { return p.r == r && p.g == g && p.b == b; };
    EXPECT_TRUE(is(at(tab->row(0).received), 200, 40, 60)) << "the claimed mark";
    EXPECT_TRUE(is(at(tab->row(1).button), 214, 150, 40)) << "the claim button";
    // The flag stays true for a row that is cut off, so the visible flag alone cannot show the
    // clipping. The pixel check that follows does.
    EXPECT_TRUE(tab->row(3).node->isVisible());
    EXPECT_FALSE(is(at(tab->row(3).button), 214, 150, 40)) << "below the view";
}
