// The guild storage (town screen 211) and its distribution list (212) over the local game
// server: pages, time bars, who sees which button, demands, the one-time allocation and giving
// an item to a member.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GangMainFixture.h"
#include "GuildStoreDemandListRequest.pb.h"
#include "GuildStoreDemandRequest.pb.h"
#include "GuildStoreDistributeRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"
#include "game/GangDataManage.h"
#include "modules/common/Slot.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/gangUI/GangStorageDistributeUIMediator.h"
#include "modules/tower/ui/gangUI/GangStorageUIMVC.h"
#include "support/WallClockGuard.h"

namespace gangtest {
namespace {

// Runs the guild storage screen and its distribution list against holdings the test writes into
// the local server. A test joins as president or member, stores items and opens the screen, which
// asks with 792 and draws on answer 793. Later changes on the server show only after the next such
// list, so tests wait for a redraw before reading rows. The distribution screen is reached from a
// storage row, asks for its demanders with 796 and gives with 798. Item windows are set relative
// to now_, so bars and times come out exact.
constexpr time_t kNow = 1700000000;
constexpr uint32_t kShard = 70010;

// Copies one byte less than the field holds, so the last byte stays as tableRow left it.
tagItemAttrSet itemRow(int id, const char* name) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

class GangStorage : public GangMainScreens {
protected:
    // The base runs first, so the rows set here are not replaced by the ones it sets up.
    void SetUp() override {
        GangMainScreens::SetUp();
        std::vector<tagChinese> rows = {textRow(722, "demands %d"), textRow(723, "no chance"),
                                        textRow(724, "%d h %d min %d s"), textRow(729, "shared"), textRow(730, "given")};
        setRows(tables().m_Chinese, rows);
        // This constant is the number after the slash in the chances label: with one chance left
        // it reads "1/3".
        setRows(tables().m_FormulaConstant, {formula(68, 3)});
        setRows(tables().m_ItemAttrSet, {itemRow(kShard, "shard")});
        setRows(tables().m_GuildJobSet, {office(1, "member"), office(3, "president")});
        // Read from the server time manager, so that the item windows are measured on the server
        // clock rather than on the bare constant.
        now_ = fightNS::ServerTimeManager::getInstance()->getNowTimeSec();
        // Listening has to start before the first request, because the waits below count the
        // answers heard so far.
        for (int id : {793, 797, 799}) heard_.listen(id);
    }
    // The player in guild 40, its president or not, the hub told.
    void joinAs(bool president) {
        // The player's office in the member list and the president's name on the guild are set
        // together, so the two agree whichever of them the client goes by.
        inGuild({member(kOwnId, president ? 3 : 1)});
        world_.guilds[0].president = president ? me()->getName() : "someone else";
        serve();
        refreshed();
    }
    // Changes a copy of the server's present holdings and puts it back, so whatever the change
    // leaves alone survives. A test can therefore set a result first and store items afterwards.
    void holdings(const std::function<void(HoldingsWorld&)>& change) {
        HoldingsWorld w = server_.holdings().world();
        change(w);
        server_.holdings().setWorld(w);
    }
    // `count` items at positions 0, 1, ..., each in a window of an hour that began half an hour ago.
    void stored(int count, uint32_t chances = 1) {
        // Replaces the whole storage. The item at position i comes i + 1 strong with two demands
        // on it and not yet demanded by the player, so position 1 shows "x2".
        holdings([&](HoldingsWorld& w) {
            w.storage.clear();
            for (int i = 0; i < count; ++i)
                w.storage.push_back({static_cast<uint32_t>(i), kShard, static_cast<uint32_t>(i + 1),
                                     static_cast<uint32_t>(now_ - 1800), static_cast<uint32_t>(now_ + 1800), 2, 0});
            w.demandChance = chances;
        });
    }
    // With false the mediator is only looked up, not created, so this is null until openStorage
    // makes the screen and again after its release.
    static fightNS::GangStorageUIMediator* storage() {
        return dynamic_cast<fightNS::GangStorageUIMediator*>(townScreens()->getMediator(211, false));
    }
    static fightNS::GangStorageDistributeUIMediator* distribution() {
        return dynamic_cast<fightNS::GangStorageDistributeUIMediator*>(townScreens()->getMediator(212, false));
    }
    // As the chapter screen's storage button does; waits for the list drawn.
    void openStorage() {
        // Both counts are taken before the screen is created, since a test may open the storage
        // several times and earlier lists must not satisfy the waits.
        const size_t lists = sentCount(792), drawn = heard_.withId(793).size();
        townScreens()->getMediator(211, true)->registerTarget(parent_);
        ASSERT_NE(storage(), nullptr);
        waitSent(792, lists + 1);
        ASSERT_TRUE(pump([&] { return heard_.withId(793).size() > drawn; })) << "no storage list";
        frames(2);
    }
    // Until the server has `count` list requests and the client drew the answer.
    void redrawn(size_t count) {
        // The count is a total for the test, not a number of further lists: the opening is the
        // first, so the first redraw after one opening is redrawn(2).
        ASSERT_TRUE(pump([&] { return sentCount(792) >= count && heard_.withId(793).size() >= count; })) << "no redraw";
        frames(2);
    }
    std::string text(const char* name) const { return labelText(named(storage()->getView(), name)); }
    static std::string rowText(cocos2d::Node* label) { return labelText(label); }
    // Whether a label under `node` reads `text`.
    static bool hasText(cocos2d::Node* node, const std::string& text) {
        // Searches the node and then everything below it for an exact match, not a part of a text:
        // "2" does not match a label reading "x2".
        if (node == nullptr) return false;
        if (labelText(node) == text) return true;
        for (cocos2d::Node* c : node->getChildren())
            if (hasText(c, text)) return true;
        return false;
    }
    // The screen has ten row nodes that serve every page, so a page's length shows in which of
    // them are visible.
    std::vector<bool> rowsShown() const {
        std::vector<bool> out;
        for (int i = 0; i < 10; ++i) out.push_back(storage()->row(i).node->isVisible());
        return out;
    }
    // Expects n from 0 to 10. A larger n would write past the end of the vector.
    static std::vector<bool> firstShown(int n) {
        std::vector<bool> v(10, false);
        for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = true;
        return v;
    }

    // As a member it is constructed before SetUp runs, so it is already in place when now_ is
    // read.
    WallClockGuard wall_{kNow};
    uint64_t now_ = 0;
};

TEST_F(GangStorage, PagesTenItemsAPageWithTheLastPageEmptyAtTen) {
    joinAs(false);
    stored(10);
    openStorage();
    // The page count is items / 10 + 1 in whole numbers: 10 items give 2 pages, the second one
    // empty, and 4 items give 1.
    EXPECT_EQ(text("curPageNum"), "1/2");
    EXPECT_EQ(text("needTimes2"), "1/3");
    EXPECT_EQ(rowsShown(), firstShown(10));
    press(storage()->getView(), "onRightClick");
    EXPECT_EQ(text("curPageNum"), "2/2");
    EXPECT_EQ(rowsShown(), firstShown(0));
    press(storage()->getView(), "onRightClick");  // no third page
    // page() counts from 0 while the label counts from 1, so 1 here is the page labelled "2/2".
    EXPECT_EQ(storage()->page(), 1);
    press(storage()->getView(), "onLeftClick");
    press(storage()->getView(), "onLeftClick");
    EXPECT_EQ(storage()->page(), 0);
}

TEST_F(GangStorage, DrawsEachRowsItemDemandsAndTime) {
    joinAs(false);
    stored(2);
    openStorage();
    const fightNS::GangStorageUIMediator::uiItem& r = storage()->row(1);
    EXPECT_EQ(rowText(r.name), "shard");
    EXPECT_EQ(rowText(r.demands), "demands 2");
    // The seconds are the whole time left, not the rest after the minutes: half an hour gives 30
    // min and 1800 s.
    EXPECT_EQ(rowText(r.time), "0 h 30 min 1800 s");
    // The full bar is 245 wide. 1800 of 3600 seconds gone gives 122.5, cut down to 122, and the
    // light sits at that end of the bar.
    EXPECT_NEAR(r.bar->getBoundingBox().size.width, 122.0f, 0.01f);  // half the window gone, cut down
    EXPECT_FLOAT_EQ(r.light->getPositionX(), r.bar->getPositionX() + 122.0f);
    EXPECT_TRUE(r.bar->isVisible());
    EXPECT_TRUE(hasText(r.slot->m_mediator->m_baseNode, "x2"));  // the count on the slot
    // Two rows fit the view: the container takes the view's size and the list starts at its top.
    cocos2d::extension::ScrollView* sv = storage()->getScrollView();
    EXPECT_EQ(sv->getContainer()->getContentSize(), sv->getViewSize());
    EXPECT_FLOAT_EQ(named(storage()->getView(), "name")->getPositionY(), sv->getViewSize().height);
}

TEST_F(GangStorage, TimeBarsAtTheEndsOfTheirWindows) {
    joinAs(false);
    struct Case {
        const char* name;
        long long start, expiry;  // relative to now
        const char* time;
        float width;
        bool bar;
    };
    // The bar grows with the time gone. 900 of 3600 seconds is 245 / 4 = 61.25, cut to 61. At the
    // start its width is 0, so bar and light are hidden. After expiry the time stops at zero and
    // the bar stays full. A window whose start equals its expiry has no length to divide by and
    // also shows a full bar.
    const Case cases[] = {
        {"expired", -7200, -60, "0 h 0 min 0 s", 245.0f, true},
        {"atItsStart", 0, 3600, "1 h 0 min 3600 s", 0.0f, false},
        {"aQuarterGone", -900, 2700, "0 h 45 min 2700 s", 61.0f, true},
        {"noWindow", 100, 100, "0 h 1 min 100 s", 245.0f, true},
    };
    holdings([&](HoldingsWorld& w) {
        w.storage.clear();
        for (uint32_t i = 0; i < 4; ++i)
            w.storage.push_back({i, kShard, 1, static_cast<uint32_t>(now_ + cases[i].start),
                                 static_cast<uint32_t>(now_ + cases[i].expiry), 0, 0});
    });
    openStorage();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        const fightNS::GangStorageUIMediator::uiItem& r = storage()->row(i);
        EXPECT_EQ(rowText(r.time), cases[i].time);
        EXPECT_EQ(r.bar->isVisible(), cases[i].bar);
        EXPECT_EQ(r.light->isVisible(), cases[i].bar);
        // A hidden bar's width is left unchecked, as it says nothing about what the player sees.
        if (cases[i].bar) {
            EXPECT_NEAR(r.bar->getBoundingBox().size.width, cases[i].width, 0.01f);
        }
    }
}

TEST_F(GangStorage, ThePresidentDistributesAMemberDemandsOrSeesTheMark) {
    struct Case {
        const char* name;
        bool president;
        uint32_t demanded;
        bool give, demand, mark, backing, shareButtons;
    };
    // The president gets the give button and never the mark, even with a demand of their own on
    // the item. For a member the mark takes the place of both the demand button and the backing.
    const Case cases[] = {
        {"president", true, 0, true, false, false, true, true},
        {"presidentDemandedBefore", true, 1, true, false, false, true, true},
        {"member", false, 0, false, true, false, true, false},
        {"memberWhoDemanded", false, 1, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joinAs(c.president);
        stored(1);
        // Has to follow stored(), which rebuilds the items with no demand by the player.
        holdings([&](HoldingsWorld& w) { w.storage[0].isDemand = c.demanded; });
        openStorage();
        const fightNS::GangStorageUIMediator::uiItem& r = storage()->row(0);
        EXPECT_EQ(r.distribute->isVisible(), c.give);
        EXPECT_EQ(r.demand->isVisible(), c.demand);
        EXPECT_EQ(r.demanded->isVisible(), c.mark);
        EXPECT_EQ(r.backing->isVisible(), c.backing);
        EXPECT_EQ(named(storage()->getView(), "btnNode")->isVisible(), c.shareButtons);
        // Released so that the next case builds a new screen for its own office. The row reference
        // taken above must not be used after this.
        townScreens()->releaseMediator(211);
    }
}

TEST_F(GangStorage, ADemandSpendsAChanceAndTheRowShowsTheMark) {
    joinAs(false);
    stored(3, 1);
    openStorage();
    tapNode(storage()->row(2).demand);
    EXPECT_EQ(sentAt<GuildStoreDemandRequest>(794, 0).pos(), 2u);
    // The opening list was the first; the accepted demand makes the client ask for a second, and
    // the mark comes with that one.
    redrawn(2);
    EXPECT_TRUE(storage()->row(2).demanded->isVisible());
    EXPECT_FALSE(storage()->row(2).demand->isVisible());
    EXPECT_EQ(text("needTimes2"), "0/3");
    // No chance left: the notice, and nothing goes out.
    tapNode(storage()->row(1).demand);
    // Lets anything sent by the tap reach the server, so that the unchanged count really means
    // that nothing went out.
    flushed();
    EXPECT_EQ(sentCount(794), 1u);
    EXPECT_EQ(noticeText(), "no chance");
}

TEST_F(GangStorage, ARefusedDemandShowsTheNoChanceNotice) {
    joinAs(false);
    stored(1, 1);
    // One chance is left on the client's side, so the demand does go out and the refusal comes
    // from the server, unlike a tap with no chances, which is stopped before sending.
    holdings([](HoldingsWorld& w) { w.demandResult = HoldingsWorld::kNoDemandChance; });
    openStorage();
    tapNode(storage()->row(0).demand);
    ASSERT_TRUE(pump([] { return noticeText() == "no chance"; }));
    flushed();
    EXPECT_EQ(sentCount(792), 1u);  // not asked again
}

TEST_F(GangStorage, TheOneTimeAllocationEmptiesTheStorageAndAShorterListMovesToItsLastPage) {
    joinAs(true);
    stored(12);
    openStorage();
    press(storage()->getView(), "onRightClick");
    EXPECT_EQ(storage()->page(), 1);
    // Changes only the server: the screen still shows page 2 of the 12 items until it asks again.
    stored(4);  // the next list is shorter than page 2 needs
    press(storage()->getView(), "onFenpeiclick");
    redrawn(2);
    EXPECT_EQ(noticeText(), "shared");
    // The server emptied its storage on the allocation; the page goes back to the first.
    EXPECT_EQ(storage()->page(), 0);
    // An empty storage still has one page, 0 / 10 + 1 = 1, so the label never reads "1/0" here.
    EXPECT_EQ(text("curPageNum"), "1/1");
    EXPECT_EQ(rowsShown(), firstShown(0));
}

// Two taps before the answer send one demand or one allocation.
TEST_F(GangStorage, ASecondTapBeforeTheAnswerSendsNothing) {
    struct TapCase {
        const char* name;
        bool president;
        uint16_t request;
    };
    for (const TapCase& c : {TapCase{"demand", false, 794}, TapCase{"allocation", true, 800}}) {
        SCOPED_TRACE(c.name);
        joinAs(c.president);
        stored(3, 1);
        openStorage();
        // Measured afresh in each round, because the server's record of requests goes on across
        // both cases.
        const size_t before = sentCount(c.request);
        // The loop variable hides the tap() function inside the loop; tapNode still reaches it.
        for (int tap = 0; tap < 2; ++tap) {
            if (c.president) press(storage()->getView(), "onFenpeiclick");
            else tapNode(storage()->row(2).demand);
        }
        flushed();
        EXPECT_EQ(sentCount(c.request), before + 1);
        // The second case plays the president, so the member's screen must be gone before the
        // storage is opened again.
        townScreens()->releaseAll();
    }
}

TEST_F(GangStorage, ATapOnARowsSlotShowsItsTips) {
    joinAs(false);
    stored(1);
    openStorage();
    cocos2d::Node* slotButton = nullptr;
    // Walks the row depth first and keeps the first menu item with tag 0 that is neither of the
    // row's own two buttons. It is a std::function because the lambda has to call itself by name.
    std::function<void(cocos2d::Node*)> find = [&](cocos2d::Node* n) {
        for (cocos2d::Node* c : n->getChildren()) {
            if (dynamic_cast<cocos2d::MenuItem*>(c) != nullptr && c->getTag() == 0 && c != storage()->row(0).demand &&
                c != storage()->row(0).distribute)
                slotButton = slotButton != nullptr ? slotButton : c;
            find(c);
        }
    };
    find(storage()->row(0).node);
    tapNode(slotButton);
    frames(2);
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTips(), nullptr);
    bool onTheScreen = false;
    // Climbs from the tips to the root: it is enough that the storage view is somewhere among the
    // parents, at whatever depth.
    for (cocos2d::Node* n = layer->getTips()->uiNode; n != nullptr; n = n->getParent())
        onTheScreen = onTheScreen || n == storage()->getView();
    EXPECT_TRUE(onTheScreen);
    // The tips have a mediator of their own, which is released here so that it does not outlast
    // the test.
    townScreens()->releaseMediator(74);
}

TEST_F(GangStorage, ATouchEndingOnCloseReleasesIt) {
    joinAs(false);
    stored(1);
    openStorage();
    tapNode(named(storage()->getView(), "close"));
    frames(2);
    EXPECT_EQ(storage(), nullptr);
}

// Adds the way into the distribution list, which leads through a storage row's give button as it
// does for a player.
class GangDistribution : public GangStorage {
protected:
    // Joins as president, since members have no give button. Three items are stored, so pos must
    // be 0 to 2, where position and row index are the same. The check of request 796 reads the
    // first one sent, so a test can call this once. A failed ASSERT leaves only this helper, and
    // the test goes on.
    void openFor(uint32_t pos, std::vector<HoldingsWorld::Demander> who) {
        joinAs(true);
        stored(3);
        holdings([&](HoldingsWorld& w) { w.demanders[pos] = std::move(who); });
        openStorage();
        const size_t lists = heard_.withId(797).size();
        tapNode(storage()->row(static_cast<int>(pos)).distribute);
        ASSERT_NE(distribution(), nullptr);
        EXPECT_EQ(sentAt<GuildStoreDemandListRequest>(796, 0).pos(), pos);
        ASSERT_TRUE(pump([&] { return heard_.withId(797).size() > lists; }));
        frames(2);
    }
    // Null when the table has no cell at that index, which is how an empty list is recognised.
    static cocos2d::extension::TableViewCell* cell(ssize_t i) { return distribution()->getTable()->cellAtIndex(i); }
    // The selection frame is a child of whichever cell is selected, so it is left out; otherwise a
    // selected cell could pass for a striped one.
    static bool hasBackground(cocos2d::extension::TableViewCell* c) {
        for (cocos2d::Node* n : c->getChildren())
            if (dynamic_cast<cocos2d::ui::Scale9Sprite*>(n) != nullptr && n != distribution()->getSelectFrame()) return true;
        return false;
    }
};

TEST_F(GangDistribution, ListsTheDemandersStripedWithTheFirstSelected) {
    openFor(1, {{9001, "ann", 3, 500, 0}, {9002, "bob", 0, 70, 1}, {9003, "cid", 12, 9, 0}});
    EXPECT_EQ(labelText(named(distribution()->getView(), "label1")), "shard");
    ASSERT_NE(cell(2), nullptr);
    // Cells 0 and 2 are striped and cell 1 is not, so three demanders are the fewest that show the
    // stripe coming back.
    EXPECT_TRUE(hasBackground(cell(0)));
    EXPECT_FALSE(hasBackground(cell(1)));
    EXPECT_TRUE(hasBackground(cell(2)));
    EXPECT_EQ(distribution()->getSelectFrame()->getParent(), cell(0));
    EXPECT_EQ(labelText(named(distribution()->getView(), "label2")), "ann");
    // The texts are gathered from all children and searched, so the test does not depend on the
    // order in which the cell adds its labels.
    std::vector<std::string> texts;
    for (cocos2d::Node* n : cell(1)->getChildren()) texts.push_back(labelText(n));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "bob"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "70"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "president"), texts.end());
    EXPECT_TRUE(hasText(distribution()->getSlot()->m_mediator->m_baseNode, "2"));  // the count, without a cross
    // A tap on the item cell shows the item's tips on the screen.
    tapNode(distribution()->getSlot()->m_mediator->m_baseNode);
    frames(2);
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTips(), nullptr);
    EXPECT_EQ(layer->getTips()->uiNode->getParent()->getParent(), distribution()->getView());
    townScreens()->releaseMediator(74);
}

TEST_F(GangDistribution, GivingToThePickedMemberTakesTheItemAndRedrawsTheStorage) {
    openFor(1, {{9001, "ann", 3, 500, 1}, {9002, "bob", 0, 70, 3}});
    // Calls the table's touch callback directly, without a touch on the screen, to move the
    // selection from the first cell to the second.
    distribution()->tableCellTouched(distribution()->getTable(), cell(1));
    EXPECT_EQ(labelText(named(distribution()->getView(), "label2")), "bob");
    EXPECT_EQ(distribution()->getSelectFrame()->getParent(), cell(1));
    const size_t lists = sentCount(792);
    press(distribution()->getView(), "onCertainClick");
    const GuildStoreDistributeRequest sent = sentAt<GuildStoreDistributeRequest>(798, 0);
    // The gift names the item by its storage position and the member by player id, 9002, not by
    // the place in the list.
    EXPECT_EQ(sent.pos(), 1u);
    EXPECT_EQ(sent.playerid(), 9002u);
    ASSERT_TRUE(pump([] { return distribution() == nullptr; })) << "212 stays";
    EXPECT_EQ(noticeText(), "given");
    // The lists were counted before the gift, so this waits for the one the storage asks for after
    // it. Three items less the one given leave two rows.
    redrawn(lists + 1);
    EXPECT_EQ(rowsShown(), firstShown(2));  // the server gave item 1 away
}

TEST_F(GangDistribution, NobodyListedSendsNothing) {
    openFor(0, {});
    EXPECT_EQ(labelText(named(distribution()->getView(), "label2")), "请选择成员");  // the layout's text
    EXPECT_EQ(cell(0), nullptr);
    // With nobody listed there is no selected member to give to, so the button must send nothing.
    press(distribution()->getView(), "onCertainClick");
    flushed();
    EXPECT_EQ(sentCount(798), 0u);
    press(distribution()->getView(), "onReturnClick");
    EXPECT_EQ(distribution(), nullptr);
}

TEST_F(GangDistribution, ARefusedDistributionKeepsTheList) {
    // Set before openFor and still in force after it, because each later change of the holdings
    // starts from the present ones.
    holdings([](HoldingsWorld& w) { w.distributeResult = 5; });
    openFor(0, {{9001, "ann", 3, 500, 1}});
    press(distribution()->getView(), "onCertainClick");
    waitSent(798, 1);
    // Without waiting for the answer, the list would still be open simply because the refusal had
    // not arrived yet.
    ASSERT_TRUE(pump([&] { return heard_.withId(799).size() >= 1; }));
    frames(2);
    EXPECT_NE(distribution(), nullptr);
    EXPECT_NE(noticeText(), "given");
}

}  // namespace

// Two certains before the answer send one gift.
TEST_F(GangDistribution, ASecondCertainBeforeTheAnswerSendsNothing) {
    // A refused gift leaves the list open, so the single request cannot be put down to the screen
    // having closed.
    holdings([](HoldingsWorld& w) { w.distributeResult = 5; });
    openFor(1, {{9001, "ann", 3, 500, 1}, {9002, "bob", 0, 70, 3}});
    press(distribution()->getView(), "onCertainClick");
    press(distribution()->getView(), "onCertainClick");
    ASSERT_TRUE(pump([&] { return heard_.withId(799).size() >= 1; }));
    flushed();
    EXPECT_EQ(sentCount(798), 1u);
}

}  // namespace
