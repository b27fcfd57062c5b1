// The login-day rewards over their sample layout and the local game server: the page the
// claimed days choose, today's claimable row, the cells drawn from a day's rows, the claim with
// its reward popup and reveal, its refusal, the tips by id and the close box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/modules/common/KitSounds.h"
#include "SignInFixture.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "engine/ControlButton.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrameCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/MercenaryManager.h"
#include "inc/tables/ActivityRewardRecords.h"
#include "inc/tables/RoleSkillRecords.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "inc/tables/GemLifeGridRecords.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/SignIn/OnlineRewardMVC.h"

namespace {

using fightNS::OnlineRewardController;
using fightNS::OnlineRewardMediator;

// The same id serves as a day's item, as the key of the henchman table row and as the configId of
// the owned record, which is how the claim tests join the three.
constexpr int kHenchman = 101001;

// Local messages as they are posted.
struct Posted {
    // Listening starts in the constructor, so a Posted must exist before the action whose message
    // it should catch. The destructor takes the handler off again with the same id and handle.
    explicit Posted(int id) : id_(id) { TMessage::getInstance()->listenMsg(id_, handle_); }
    ~Posted() { TMessage::getInstance()->removeMsg(id_, handle_); }
    // The payload is an untyped pointer, so the id decides the cast: 1230 carries an int, 1221 an
    // _ObtainEffectMsg. Values are copied out, so they can be read after the message is over.
    // Other ids and null payloads record nothing.
    void on(TEvent* e) {
        if (id_ == 1230 && e->data != nullptr) ints.push_back(*static_cast<int*>(e->data));
        if (id_ == 1221 && e->data != nullptr) reveals.push_back(*static_cast<fightNS::_ObtainEffectMsg*>(e->data));
    }
    int id_;
    std::vector<int> ints;
    std::vector<fightNS::_ObtainEffectMsg> reveals;
    // The handle binds this object's address. As a member with an initializer it is ready before
    // the constructor body passes it to listenMsg.
    TEventHandle<Posted> handle_{this, &Posted::on};
};

// Builds one login day: gold goes to amount1, diamonds to amount2, and own holds pairs of item id
// and count. At most four pairs are copied while itemCount takes the full size, so pass four or
// fewer to keep both in step.
tagContinuousSet dayRow(int day, int gold, int diamonds, int bundle, std::vector<std::pair<int, int>> own) {
    tagContinuousSet r = tableRow<tagContinuousSet>(day);
    r.amount1 = gold;
    r.amount2 = diamonds;
    r.rewardId = bundle;
    r.itemCount = static_cast<int32_t>(own.size());
    for (size_t i = 0; i < own.size() && i < 4; ++i) {
        r.items[i].itemId = own[i].first;
        r.items[i].count = own[i].second;
    }
    return r;
}

// Equipment of one job, quality 3.
tagEquipAttrSet equipRow(int id, int job) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    r.job = job;
    r.quality = 3;
    std::strcpy(r.icon, "equip_sword.png");
    return r;
}

// Pairs are item id and amount. The copy has no cap of its own, so the list must fit entries; the
// longest used here has five.
tagCommonRewardSet bundleRow(int id, int jobFiltered, std::vector<std::pair<int, int>> items) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(id);
    r.jobFiltered = jobFiltered;
    r.count = static_cast<int32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        r.entries[i].itemId = items[i].first;
        r.entries[i].amount = items[i].second;
    }
    return r;
}

// The sheet's frames may be read again (new objects); a frame is known by its place in the sheet.
bool sameFrame(cocos2d::SpriteFrame* a, cocos2d::SpriteFrame* b) {
    // A missing frame equals nothing, not even another missing one. Only the rectangle is
    // compared, so both frames must come from the same sheet.
    return a != nullptr && b != nullptr && a->getRect() == b->getRect();
}

// Tests set their table rows first, then call openAt, which fills the page, and then read nodes or
// claim a row. The screen helpers look the mediator up anew at each call and hold no pointer to
// it.
class OnlineRewardTest : public SignInTest {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the set-up would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        // claimRow counts the 215 answers heard, so they have to be recorded from the start.
        heard_.listen(215);
    }
    void TearDown() override {
        // The manager is a singleton that outlives the fixture. Its list must drop the pointer to
        // held_ before held_ is destroyed, or a later test would read a dead object.
        setOwned(false);
        SignInTest::TearDown();
    }

    // A server state made of the number of days already claimed and whether today's claim is still
    // open: logins(3, false) means three days taken and nothing left to take today.
    static DailyRewardWorld logins(uint32_t claimed, bool open) {
        DailyRewardWorld w;
        w.online = claimed;
        w.onlinereceive = open ? 1 : 0;
        return w;
    }
    // With create left false this is only a lookup, so a check on the screen does not bring it
    // into being.
    static OnlineRewardMediator* screen(bool create = false) {
        return dynamic_cast<OnlineRewardMediator*>(townScreens()->getMediator(OnlineRewardMediator::kScreen, create));
    }
    // There is no null check here or in the node helpers below, so openAt must have succeeded
    // first.
    OnlineRewardController* control() const { return screen()->controller(); }

    // Registered as the pop-out menu does, then shown by 337; waits for the filled answer.
    OnlineRewardMediator* openAt(const DailyRewardWorld& w) {
        // The state has to be in place before 337 is sent, since showing the screen is what asks
        // the server for it.
        server_.dailyRewards().setWorld(w);
        OnlineRewardMediator* s = screen(true);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        // Counting the answers already heard makes the wait end on a new 211, not on one left from
        // an earlier opening.
        const size_t before = heard_.withId(211).size();
        TMessage::getInstance()->sendMsg(337);
        waitHeard(211, before + 1);
        return s;
    }
    // Presses the row's own handler, such as onRec3Click for row 3, and waits for one more 215. It
    // suits refused claims too, as they are answered, but not a withheld answer; such a test has
    // to press directly.
    void claimRow(int row) {
        const size_t before = heard_.withId(215).size();
        press(screen()->getView(), (std::string("onRec") + std::to_string(row) + "Click").c_str());
        waitHeard(215, before + 1);
    }
    cocos2d::Node* rowNode(const char* f, int r) const { return screen()->rowNode(f, r); }
    cocos2d::Node* cell(const char* f, int r, int c) const { return screen()->cellNode(f, r, c); }
    // Each icon carries its item id as its tag. The list spans the icons of the whole page, so it
    // equals one row's cells only when the table holds a single day.
    std::vector<int> iconTags() const {
        std::vector<int> tags;
        for (cocos2d::Sprite* icon : control()->icons()) tags.push_back(icon->getTag());
        return tags;
    }
    // Hidden labels are skipped without leaving a gap, so the result gives the order of the texts
    // but not which cell each stands in.
    std::vector<std::string> counts(int row) const {
        std::vector<std::string> out;
        for (int c = 1; c <= 4; ++c)
            if (shown(cell("icon_num%d_%d", row, c))) out.push_back(labelText(cell("icon_num%d_%d", row, c)));
        return out;
    }
    static std::string bgName(cocos2d::Node* n) { return frameName(dynamic_cast<cocos2d::ui::Scale9Sprite*>(n)); }
    static fightNS::CommonRewardTipMediator* popup() {
        return dynamic_cast<fightNS::CommonRewardTipMediator*>(townScreens()->getMediator(75, false));
    }
    // Reads ids up to the first zero or the last cell. An absent popup also gives an empty list,
    // so empty means that no reward is on show, whichever the cause.
    static std::vector<int> popupItems() {
        std::vector<int> ids;
        fightNS::CommonRewardTipMediator* p = popup();
        for (int c = 0; p != nullptr && c < fightNS::CommonRewardTipMediator::kCells && p->getItemId(c) != 0; ++c)
            ids.push_back(p->getItemId(c));
        return ids;
    }
    // Removing before adding keeps at most one entry however often this is called, and makes
    // setOwned(false) harmless when nothing was added.
    void setOwned(bool owned) {
        auto& list = fightNS::MercenaryManager::getInstance()->m_owned;
        list.erase(std::remove(list.begin(), list.end(), &held_), list.end());
        if (owned) list.push_back(&held_);
    }
    void tapNode(cocos2d::Node* n) { tapAt(worldOf(n)); }

    // These initializers run while the fixture is constructed, before SetUp, so store_ must
    // already be usable then.
    SampleTable<tagContinuousSet> days_{store_->m_ContinuousSet, "ContinuousSet"};
    SampleTable<tagCommonRewardSet> bundles_{store_->m_CommonRewardSet, "CommonRewardSet"};
    SampleTable<tagMaChaiSet> henchmen_{store_->m_MaChaiSet, "MaChaiSet"};
    SampleTable<tagEquipAttrSet> equipment_{store_->m_EquipAttrSet, "EquipAttrSet"};
    // The manager's list gets this member's address, not a copy, so a test can fill in configId
    // before or after marking it owned.
    fightNS::_MercenaryInfo held_{};
};

TEST_F(OnlineRewardTest, ShowingAsksForTheStateAtTheTopOfTheRows) {
    // Counted before the screen opens, so the later check proves exactly one request and not
    // merely that some request was sent.
    const size_t asked = sentCount(210);
    OnlineRewardMediator* s = openAt(logins(0, true));
    ASSERT_NE(s, nullptr);
    flushed();
    EXPECT_EQ(sentCount(210), asked + 1);
    EXPECT_TRUE(s->isVisiable());
    ASSERT_NE(s->getRows(), nullptr);
    // The rows' timeline lasts 0.3 s: frames taken waiting for the list may have ended it.
    const auto* rowsAnimation = s->getRows()->getAnimationManager();
    const std::string played = *rowsAnimation->getRunningSequenceName() != '\0'
                                   ? rowsAnimation->getRunningSequenceName()
                                   : rowsAnimation->getLastCompletedSequenceName();
    EXPECT_EQ(played, "OnLine Timeline");
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(s->node("scroll"));
    ASSERT_NE(scroll, nullptr);
    // A ScrollView whose content is taller than its view shows the top at a negative offset, the
    // view height less the content height. An offset of 0 would show the bottom rows.
    EXPECT_EQ(scroll->getContentOffset(), cocos2d::Vec2(0, -260));
    EXPECT_EQ(s->node("warningNode")->getPositionX(), 480);
}

TEST_F(OnlineRewardTest, NothingClaimedAndOpenMakesRowOneTheClaimableOne) {
    openAt(logins(0, true));
    auto* bg = dynamic_cast<cocos2d::ui::Scale9Sprite*>(rowNode("bg%d", 1));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bgName(bg), "YellowFrame10.png");
    EXPECT_EQ(bg->getContentSize(), cocos2d::Size(885, 110));
    // The yellow frame has a left inset of 16 and the white one 17, so the insets have to change
    // together with the frame. The check on the other rows below covers the second value.
    EXPECT_EQ(bg->getInsetLeft(), 16);
    EXPECT_EQ(bg->getInsetTop(), 15);
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(rowNode("rec_btn%d", 1));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(shown(rowNode("rec%d", 1)));
    EXPECT_FALSE(shown(rowNode("gray%d", 1)));
    // The other six rows are the exact opposite of row 1: white, button off, grey caption in place
    // of the claim caption. None has the claimed stamp, as nothing has been taken.
    for (int r = 2; r <= 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(bgName(rowNode("bg%d", r)), "WhiteFrame2.png");
        EXPECT_EQ(dynamic_cast<cocos2d::ui::Scale9Sprite*>(rowNode("bg%d", r))->getInsetLeft(), 17);
        EXPECT_FALSE(dynamic_cast<cocos2d::extension::ControlButton*>(rowNode("rec_btn%d", r))->isEnabled());
        EXPECT_TRUE(shown(rowNode("gray%d", r)));
        EXPECT_FALSE(shown(rowNode("rec%d", r)));
        EXPECT_FALSE(shown(rowNode("have%d", r)));
    }
    EXPECT_EQ(labelText(rowNode("day%d", 3)), "第3天");

    frames(30);  // the rows' opening timeline ends
    // Without a rendered picture only the pixel check is skipped; the node checks above have
    // already run.
    if (!render()) return;
    savePicture("online_rewards");
    // Half of the 885 width is 442.5, so a point 420 left of the row's middle is still on the
    // frame, near its edge and away from the contents.
    const cocos2d::Vec2 yellow = worldOf(rowNode("bg%d", 1)) + cocos2d::Vec2(-420, 0);
    EXPECT_TRUE(near(pixel(static_cast<int>(yellow.x), static_cast<int>(yellow.y)), 236, 196, 32)) << "row 1 yellow";
}

// With three days taken and today closed, row 4 is next but may not be claimed, so no row turns
// yellow. Rows 1 to 3 show the stamp in place of their button.
TEST_F(OnlineRewardTest, ClosedTodayLeavesTheNextRowGreyAndItsButtonOff) {
    openAt(logins(3, false));
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(bgName(rowNode("bg%d", r)), "WhiteFrame2.png") << r;
    EXPECT_FALSE(dynamic_cast<cocos2d::extension::ControlButton*>(rowNode("rec_btn%d", 4))->isEnabled());
    EXPECT_TRUE(shown(rowNode("gray%d", 4)));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(shown(rowNode("have%d", r))) << r;
        EXPECT_FALSE(shown(rowNode("rec_btn%d", r))) << r;
    }
}

// Pages count from 0 and hold seven days, so firstDay is page * 7 + 1: page 3 starts at day 22.
struct PageCase {
    const char* name;
    uint32_t claimed;
    bool open;  // today's claim
    int page, firstDay;
    int claimedRows;  // rows 1..n stamped
};

class OnlineRewardPage : public OnlineRewardTest, public ::testing::WithParamInterface<PageCase> {};

// The day to claim is always on the page shown; with nothing to claim past day 28 the last
// claimed day is.
TEST_P(OnlineRewardPage, TheClaimedDaysChooseThePage) {
    const PageCase& c = GetParam();
    openAt(logins(c.claimed, c.open));
    EXPECT_EQ(control()->page(), c.page);
    EXPECT_EQ(labelText(rowNode("day%d", 1)), "第" + std::to_string(c.firstDay) + "天");
    // Both directions are checked: rows up to claimedRows must have the stamp and the rows after
    // them must not.
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(shown(rowNode("have%d", r)), r <= c.claimedRows) << r;
}

// With today open the page is claimed / 7: 27 gives page 3, days 22 to 28 with six stamped, and 28
// moves on to page 4. The closed cases follow (claimed - 1) / 7: 28 stays on page 3 with all seven
// stamped, 30 gives page 4 with two, and 35 stays on page 4 where the open claim would show page
// 5.
INSTANTIATE_TEST_SUITE_P(Counts, OnlineRewardPage,
                         ::testing::Values(PageCase{"none", 0, true, 0, 1, 0}, PageCase{"six", 6, true, 0, 1, 6},
                                           PageCase{"seven", 7, true, 1, 8, 0}, PageCase{"twentySeven", 27, true, 3, 22, 6},
                                           PageCase{"twentyEight", 28, true, 4, 29, 0},
                                           PageCase{"thirtyFour", 34, true, 4, 29, 6},
                                           PageCase{"thirtyFive", 35, true, 5, 36, 0},
                                           PageCase{"twentyEightClaimedToday", 28, false, 3, 22, 7},
                                           PageCase{"thirtyClaimedToday", 30, false, 4, 29, 2},
                                           PageCase{"thirtyFourClaimedToday", 34, false, 4, 29, 6},
                                           PageCase{"thirtyFiveClaimedToday", 35, false, 4, 29, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// One day with the bundles it may refer to, and the item ids and count texts expected in row 1, in
// cell order.
struct CellCase {
    const char* name;
    tagContinuousSet day;
    std::vector<tagCommonRewardSet> bundles;
    std::vector<int> icons;
    std::vector<std::string> counts;
};

class OnlineRewardCells : public OnlineRewardTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(OnlineRewardCells, ADaysCellsComeFromItsRows) {
    const CellCase& c = GetParam();
    // The tables, and the job the filter compares with, are set before opening because the cells
    // are drawn when the answer arrives. The job attribute is 1, so of the two swords only 10004
    // fits.
    setRows(store_->m_ContinuousSet, {c.day});
    setRows(store_->m_CommonRewardSet, c.bundles);
    setRows(store_->m_EquipAttrSet, {equipRow(10002, 2), equipRow(10004, 1)});
    setAttr(fightNS::ATTR_JOB, 1);
    openAt(logins(0, true));
    EXPECT_EQ(iconTags(), c.icons);
    EXPECT_EQ(counts(1), c.counts);
    // Cells past the expected ones must be hidden; with four icons expected the loop has nothing
    // to check.
    for (int k = static_cast<int>(c.icons.size()) + 1; k <= 4; ++k) EXPECT_FALSE(shown(cell("icon%d_%d", 1, k))) << k;
}

// Cells fill in the order bundle, own items, diamonds (87300), gold (83300), and stop at four. So
// five bundle items leave no room for the own item or either currency. Gold from 100000 up is
// written in ten thousands: 250000 becomes "x25 w" and 100000 "x10 w", while 99999 stays in full.
// An entry with item id 0 is passed over even if its count is 9, and the next one takes its cell.
INSTANTIATE_TEST_SUITE_P(
    Rows, OnlineRewardCells,
    ::testing::Values(
        CellCase{"bundleOwnAndCurrencies", dayRow(1, 250000, 50, 500, {{89999, 3}}), {bundleRow(500, 0, {{70010, 5}})},
                 {70010, 89999, 87300, 83300}, {"x5", "x3", "x50", "x25 w"}},
        CellCase{"goldJustBelowTenThousands", dayRow(1, 99999, 0, 0, {}), {}, {83300}, {"x99999"}},
        CellCase{"goldAtAHundredThousand", dayRow(1, 100000, 0, 0, {}), {}, {83300}, {"x10 w"}},
        CellCase{"fiveBundleItemsDrawFour", dayRow(1, 5000, 10, 500, {{89999, 1}}),
                 {bundleRow(500, 0, {{70010, 1}, {70011, 2}, {89999, 3}, {70030, 4}, {91000, 5}})},
                 {70010, 70011, 89999, 70030}, {"x1", "x2", "x3", "x4"}},
        CellCase{"emptyEntriesTakeNoCell", dayRow(1, 0, 0, 500, {{0, 9}, {70011, 1}}),
                 {bundleRow(500, 0, {{0, 1}, {70010, 2}})}, {70010, 70011}, {"x2", "x1"}},
        // 10004 is a sword of job 1, 10002 one of job 2.
        CellCase{"jobFilterSkipsOtherJobs", dayRow(1, 0, 7, 500, {}),
                 {bundleRow(500, 1, {{10002, 1}, {10004, 1}})}, {10004, 87300}, {"x1", "x7"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineRewardTest, AFateStoneTurnsInItsCellTwelveFramesAtSixHundredths) {
    // The same stone comes from the bundle on day 1 and as an own entry on day 2, so one page
    // shows both the turning and the still icon.
    setRows(store_->m_ContinuousSet, {dayRow(1, 0, 0, 500, {}), dayRow(2, 0, 0, 0, {{8110, 1}})});
    setRows(store_->m_CommonRewardSet, {bundleRow(500, 0, {{8110, 1}})});
    tagMinggeSet stone = tableRow<tagMinggeSet>(8110);
    stone.level = 1;
    std::strcpy(stone.icon, "8110");
    // The fixture has no SampleTable member for this table, so the rows object goes into rows_,
    // which keeps it alive past this statement.
    rows_.push_back(std::make_shared<TableRows<tagMinggeSet, ResMultiMapTempete>>(store_->m_MinggeSet,
                                                                                  std::vector<tagMinggeSet>{stone}));
    openAt(logins(0, true));
    auto* icon = dynamic_cast<cocos2d::Sprite*>(cell("icon%d_%d", 1, 1));
    ASSERT_NE(icon, nullptr);
    // This has to stop the test on failure, because the next line takes child 0.
    ASSERT_EQ(icon->getChildrenCount(), 1u) << "the bundle's stone turns";
    auto* turning = dynamic_cast<cocos2d::Sprite*>(icon->getChildren().at(0));
    ASSERT_NE(turning, nullptr);
    // A child's position is relative to its parent's lower left corner, so half the icon's size is
    // its middle.
    EXPECT_EQ(turning->getPosition(), cocos2d::Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    EXPECT_TRUE(turning->isRunning());
    EXPECT_EQ(turning->getNumberOfRunningActions(), 1u);
    // A cocos2d interval action spends its first step on starting and ignores the time passed. The
    // empty frame uses that step up, so the 0.13 s that follow count in full.
    frame(0.0f);
    // At 0.06 s a frame, 0.13 s is 2.17 frames in, which shows the frame with index 2.
    frame(0.13f);  // third frame
    EXPECT_TRUE(sameFrame(turning->getSpriteFrame(), cache->getSpriteFrameByName("8110_02.png")));
    // Twelve frames last 0.72 s, so 0.73 s is just inside the second round and shows index 0
    // again.
    frame(0.6f);  // 0.73 s: frame 12 is the last, then round again
    EXPECT_TRUE(sameFrame(turning->getSpriteFrame(), cache->getSpriteFrameByName("8110_00.png")));
    EXPECT_EQ(cell("icon%d_%d", 2, 1)->getChildrenCount(), 0u) << "an own entry does not turn";

    refresh(logins(0, true));
    EXPECT_EQ(icon->getChildrenCount(), 1u) << "a refill keeps one turning stone";
}

TEST_F(OnlineRewardTest, ClaimingTheNextDayShowsItsRewardAndTheHenchmansReveal) {
    // The day has every kind of reward. The bundle has five entries but the popup takes four, so
    // the 89999 expected at the end is the own entry and not the bundle's fifth.
    setRows(store_->m_ContinuousSet, {dayRow(1, 3000, 40, 500, {{kHenchman, 1}, {89999, 2}})});
    setRows(store_->m_CommonRewardSet,
            {bundleRow(500, 0, {{70010, 5}, {70011, 1}, {70030, 2}, {91000, 1}, {89999, 9}})});
    tagMaChaiSet henchman = tableRow<tagMaChaiSet>(kHenchman);
    std::strcpy(henchman.name, "阿福");
    henchman.avatarId = 7;
    henchman.dupItem = 78101;
    henchman.dupCount = 30;
    setRows(store_->m_MaChaiSet, {henchman});
    held_.configId = kHenchman;
    // Owning the henchman makes the popup list dupItem 78101 in its place. The reveal is still
    // posted, with the henchman's own id.
    setOwned(true);
    Posted reveal(1221);
    openAt(logins(0, true));
    const size_t claims = sentCount(214);
    claimRow(1);
    flushed();
    EXPECT_EQ(sentCount(214), claims + 1);
    EXPECT_FALSE(control()->claimPending());
    EXPECT_EQ(control()->claimedCount(), 1);
    EXPECT_TRUE(shown(rowNode("have%d", 1)));
    // Diamonds, gold, four bundle entries, then the own ones: the owned henchman's substitute.
    EXPECT_EQ(popupItems(), (std::vector<int>{87300, 83300, 70010, 70011, 70030, 91000, 78101, 89999}));
    ASSERT_EQ(reveal.reveals.size(), 1u);
    EXPECT_EQ(reveal.reveals[0].id, kHenchman);
    EXPECT_EQ(reveal.reveals[0].avatarId, 7);
    EXPECT_EQ(reveal.reveals[0].name, "阿福");
    // The lookup does not create the screen, so finding it proves that the claim opened it.
    EXPECT_NE(townScreens()->getMediator(89, false), nullptr);
}

// The henchman is not owned here, so it has no substitute and stays out of the popup; its reveal
// is all that shows it. The filter drops 10002, a sword of job 2, which leaves 10004 alone.
TEST_F(OnlineRewardTest, AJobBundleGivesOnlyThePlayersJobAndANewHenchmanOnlyItsReveal) {
    setRows(store_->m_ContinuousSet, {dayRow(1, 0, 0, 500, {{kHenchman, 1}})});
    setRows(store_->m_CommonRewardSet, {bundleRow(500, 1, {{10002, 1}, {10004, 1}})});
    setRows(store_->m_EquipAttrSet, {equipRow(10002, 2), equipRow(10004, 1)});
    setRows(store_->m_MaChaiSet, {tableRow<tagMaChaiSet>(kHenchman)});
    setAttr(fightNS::ATTR_JOB, 1);
    Posted reveal(1221);
    openAt(logins(0, true));
    claimRow(1);
    EXPECT_EQ(popupItems(), (std::vector<int>{10004}));
    EXPECT_EQ(reveal.reveals.size(), 1u);
}

TEST_F(OnlineRewardTest, AHenchmanWithoutItsRowShowsNothingAndEndsTheClaim) {
    // The day also gives 100 gold, so an empty popup shows that the missing henchman row holds
    // back the whole display and not just its own cell.
    setRows(store_->m_ContinuousSet, {dayRow(1, 100, 0, 0, {{kHenchman, 1}})});
    setRows(store_->m_MaChaiSet, {});
    openAt(logins(0, true));
    claimRow(1);
    EXPECT_TRUE(popupItems().empty());
    EXPECT_FALSE(control()->claimPending());
    // The next list already counts the day as claimed; it must not bring up the reward that was
    // skipped.
    refresh(logins(1, false));
    EXPECT_TRUE(popupItems().empty()) << "no later list shows it";
}

TEST_F(OnlineRewardTest, ALaterDayIsNotClaimedAndTellsNotice61) {
    openAt(logins(0, true));
    KitSounds sounds(build_);
    sounds.give(12, "fx/talk");
    const size_t claims = sentCount(214);
    // The controller is called directly because the button of row 3 is disabled while day 1 is the
    // next to claim.
    control()->getOnlineReward(3);
    EXPECT_EQ(sounds.started("fx/talk"), 1) << "every claim button sounds 12";
    flushed();
    EXPECT_EQ(sentCount(214), claims);
    EXPECT_EQ(noticeText(), fightNS::tableText(61));
    EXPECT_FALSE(control()->claimPending());
    // The day asked for is remembered even though no claim was sent, so claimedDay alone does not
    // tell that a claim is under way; claimPending does.
    EXPECT_EQ(control()->claimedDay(), 3);
}

// A day is claimed once: a second press before the answer sends nothing.
TEST_F(OnlineRewardTest, ASecondPressBeforeTheAnswerSendsNoSecondClaim) {
    openAt(logins(0, true));
    // With the answer held back the claim stays pending. The presses are made directly, since
    // claimRow would wait for a 215 that does not come.
    server_.dailyRewards().setMode(214, AnswerMode::Withhold);
    const size_t claims = sentCount(214);
    press(screen()->getView(), "onRec1Click");
    press(screen()->getView(), "onRec1Click");
    flushed();
    EXPECT_EQ(sentCount(214), claims + 1);
    EXPECT_TRUE(control()->claimPending());
}

TEST_F(OnlineRewardTest, ARefusedClaimOpensDialog81AndEndsThePendingClaim) {
    openAt(logins(0, true));
    DailyRewardWorld refused = logins(0, true);
    refused.result = 9;
    // The refusal is set only after opening, as openAt puts its own state on the server.
    server_.dailyRewards().setWorld(refused);
    claimRow(1);
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), fightNS::tableText(81));
    EXPECT_FALSE(control()->claimPending());
    // A fresh list after the refusal must not be taken for the granted day and open the popup
    // late.
    refresh(logins(0, true));
    EXPECT_TRUE(popupItems().empty()) << "the day not granted shows no reward";
    press(dialog->getView(), "onCertainClick");
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
}

TEST_F(OnlineRewardTest, AnotherRefusalChangesNothing) {
    openAt(logins(2, true));
    // The refusing state says 0 days claimed while the screen holds 2, so a count taken over from
    // it would show in the check below.
    DailyRewardWorld refused = logins(0, true);
    refused.result = 5;
    server_.dailyRewards().setWorld(refused);
    claimRow(3);
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
    EXPECT_EQ(control()->claimedCount(), 2);
    EXPECT_TRUE(popupItems().empty());
}

// The panel flag says whether a tips panel is expected at all; the test does not check which kind
// opens.
struct TipsCase {
    const char* name;
    int id;
    bool panel;
};

class OnlineRewardTips : public OnlineRewardTest, public ::testing::WithParamInterface<TipsCase> {};

TEST_P(OnlineRewardTips, AnIdOpensThePanelOfItsRange) {
    openAt(logins(0, true));
    auto* icon = dynamic_cast<cocos2d::Sprite*>(cell("icon%d_%d", 1, 1));
    ASSERT_NE(icon, nullptr);
    // The tips node must end up two above the tapped icon, here 102, so that it covers it. The
    // check holds even for an id that opens no panel.
    icon->setLocalZOrder(100);
    control()->showRewardTips(GetParam().id, icon);
    EXPECT_EQ(control()->lastTips() != nullptr, GetParam().panel);
    EXPECT_EQ(screen()->node("tipsNode")->getLocalZOrder(), 102);
}

// Ids from 900000 up count as diamonds, 3000000 included, and those from 800000 up to there as
// gold. 700000 fits no range and opens nothing, while the smaller ids stand for items, equipment,
// stones and pet items.
INSTANTIATE_TEST_SUITE_P(Ranges, OnlineRewardTips,
                         ::testing::Values(TipsCase{"diamondsFrom900000", 900001, true},
                                           TipsCase{"goldFrom800000", 800001, true},
                                           TipsCase{"belowThoseNothing", 700000, false}, TipsCase{"item", 89999, true},
                                           TipsCase{"equipment", 10004, true}, TipsCase{"fateStone", 8110, true},
                                           TipsCase{"petItem", 105001, true}, TipsCase{"fashionIdsAbove900000TooAsDiamonds", 3000000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineRewardTest, AHenchmansTipIsItsCard) {
    openAt(logins(0, true));
    auto* icon = dynamic_cast<cocos2d::Sprite*>(cell("icon%d_%d", 1, 1));
    ASSERT_NE(icon, nullptr);
    // It has to listen before the call, or the henchman's id would be posted unheard.
    Posted tipped(1230);
    control()->showRewardTips(kHenchman, icon);
    EXPECT_NE(townScreens()->getMediator(91, false), nullptr);
    EXPECT_EQ(tipped.ints, (std::vector<int>{kHenchman}));
    // The card is a screen of its own, so the controller keeps no tips panel for it.
    EXPECT_EQ(control()->lastTips(), nullptr);
}

TEST_F(OnlineRewardTest, AnIconTapOpensItsTipsAndTheCloseBoxIs130By70) {
    setRows(store_->m_ContinuousSet, {dayRow(1, 0, 0, 0, {{89999, 1}})});
    OnlineRewardMediator* s = openAt(logins(0, true));
    // Lets the opening timeline move the rows into place before the icon's position is read for
    // the tap.
    frames(20);
    cocos2d::Node* icon = cell("icon%d_%d", 1, 1);
    tapNode(icon);
    EXPECT_GT(s->node("tipsNode")->getChildrenCount(), 0u);
    const cocos2d::Vec2 close = worldOf(s->node("close"));
    began(close.x, close.y);
    // The box reaches 65 points sideways and 35 up and down from its middle. This release at 64
    // and 34 is inside it, yet it must not close the screen, being too far from where the press
    // began.
    ended(close.x + 64, close.y + 34);
    EXPECT_TRUE(s->isVisiable()) << "a release of another press is no tap";
    tap(close.x + 66, close.y);
    // Gives a wrongly accepted tap half a second to hide the screen, so the check cannot pass
    // merely by looking too early.
    frames(10, 0.05f);
    EXPECT_TRUE(s->isVisiable()) << "66 points off";
    // Created only now, so the count of one belongs to the tap that closes.
    KitSounds sounds(build_);
    // One point inside both limits, at the lower right corner, where 66 sideways was just outside.
    tap(close.x + 64, close.y - 34);
    frames(10, 0.05f);
    EXPECT_FALSE(s->isVisiable());
    EXPECT_EQ(sounds.started("fx/close"), 1);
    EXPECT_NE(screen(), nullptr) << "closing only hides";
}

}  // namespace
