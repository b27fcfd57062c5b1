// The stage map (town 12) from its layout: page counts, the three-layer page pool, locked
// stages, the chapter chests and their claim answer, the tap rule and closing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RaidSectionStarGiftGetRequest.pb.h"
#include "RaidSectionStarGiftQueryAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/PageScrollView.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidGiftMediator.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/tower/ui/raidUI/RaidModle.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/RequestReports.h"
#include "support/TableRows.h"
#include "../../common/LocalPosts.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::RaidController;
using fightNS::RaidMediator;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Builds a stage row. Each condition is a pair of kind and value, so {1, 30} asks for level 30 and
// {0, 0} for nothing; `count` tells how many of the two are in use. The icon number is the last
// digit of the id.
tagMapSet stage(int id, int kind, int chapter, tagUnLockCond first = {0, 0}, tagUnLockCond second = {0, 0}, int count = 0) {
    tagMapSet r = tableRow<tagMapSet>(id);
    r.type = kind;
    r.chapter = chapter;
    std::snprintf(r.name, sizeof(r.name), "Stage %d", id);
    std::snprintf(r.icon, sizeof(r.icon), "fb%d.png", id % 10);
    r.unlockCount = count;
    r.unlock[0] = first;
    r.unlock[1] = second;
    return r;
}

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// Runs the map without a server: stages, texts and rewards come from replaced table rows, and
// progress is written straight into the player object. Tests fill records() and gifts() before
// open(), since the map reads them while it is being built.
class RaidMapTest : public ScreenTest {
protected:
    // Lays out ten chapters, each a town row (101 to 110) followed by nine ordinary and nine elite
    // stages, for a player of level 20. That level is what makes the conditions on 30, 40 and 50
    // fail and the one on 1 pass.
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        if (!t->hasLoaded()) t->loadData();  // the sample's other tables; our rows go over them
        std::vector<tagMapSet> maps;
        for (int chapter = 1; chapter <= 10; ++chapter) {
            tagMapSet city = tableRow<tagMapSet>(100 + chapter);
            city.chapter = chapter;
            std::snprintf(city.name, sizeof(city.name), "Town%d", chapter);
            maps.push_back(city);
            for (int n = 1; n <= 9; ++n) maps.push_back(stage(chapter * 1000 + n, 1, chapter));
            for (int n = 201; n <= 209; ++n) maps.push_back(stage(chapter * 1000 + n, 2, chapter));
        }
        // Chapter 1's second and third stages are locked by level: on the first condition and on
        // the second; its first elite stage by level on the first.
        maps[2] = stage(1002, 1, 1, {1, 30}, {1, 40}, 2);
        // Indexes follow the push order: 0 is the town row, 1 to 9 are stages 1001 to 1009, and 10
        // is the first elite stage, 1201. Adding a row ahead of these would shift all three
        // replacements.
        maps[3] = stage(1003, 1, 1, {1, 1}, {1, 50}, 2);
        maps[10] = stage(1201, 2, 1, {1, 30}, {0, 0}, 1);
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(t->m_MapSet, maps);
        // Chapter titles are found at 92 plus the chapter, so 93 is chapter one and 97 chapter
        // five. The level warning is put together from several of the other pieces.
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(93, "Chapter One"), towntest::text(97, "Chapter Five"), towntest::text(118, "Level "),
                                                  towntest::text(36, " needed"), towntest::text(91, "!"),
                                                  towntest::text(804, "go"), towntest::text(192, "Locked")});
        tagRaidStarRewardSet reward = tableRow<tagRaidStarRewardSet>(1);
        reward.difficulty = 1;
        reward.chapter = 1;
        reward.stars = 1;
        reward.amount2 = 50;
        rewards_ = std::make_unique<HolderRows<ResMapTempete<tagRaidStarRewardSet>, tagRaidStarRewardSet>>(
            t->m_RaidStarRewardSet, std::vector<tagRaidStarRewardSet>{reward});
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    // The player object is shared by all tests, so records, chest state, stage and channel are
    // wiped here or the next map would open on them. The mediators are released before the rows
    // they read.
    void TearDown() override {
        town()->releaseAll();
        me()->m_raidRecords.clear();
        me()->m_starGiftQuery.Clear();
        me()->setRaidId(0);
        me()->setRaidChannel(0);
        rewards_.reset();
        texts_.reset();
        maps_.reset();
        ScreenTest::TearDown();
    }
    // Replaces all records by the first `perChapter` stages of each chapter at 3 stars. Keys are
    // stage ids: chapter 2, stage 5 is 2005 on the ordinary tab and 2205 on the elite one.
    void records(int chapters, int perChapter, int kind = 1) {
        me()->m_raidRecords.clear();
        for (int c = 1; c <= chapters; ++c)
            for (int n = 1; n <= perChapter; ++n) me()->m_raidRecords[c * 1000 + (kind == 2 ? 200 : 0) + n] = 3;
    }
    // Writes the stored chest state as the server's answer would leave it. The repeated fields run
    // in parallel, so each needs exactly one entry for index 0 to be complete. `claimed` is no
    // count: 1 marks chest 1, while 2 marks chest 2 and leaves chest 1 claimable.
    void gifts(int chapter, int kind, int stars, int claimed) {
        RaidSectionStarGiftQueryAnswer& g = me()->m_starGiftQuery;
        g.Clear();
        g.set_result(0);
        g.add_sectionid(chapter);
        g.add_maptype(kind);
        g.add_star(stars);
        g.add_rewardnum(claimed);
    }
    // Creates the map, puts it into the scene and sends local message 304 itself, then runs frames
    // so the pages are in place on return. Null comes back with a recorded failure, as ASSERT_*
    // needs a void function.
    RaidMediator* open() {
        auto* raid = dynamic_cast<RaidMediator*>(town()->getMediator(12, true));
        EXPECT_NE(raid, nullptr);
        if (raid == nullptr) return nullptr;
        raid->registerTarget(scene_);
        TMessage::getInstance()->sendMsg(304);
        frames(30, 0.02f);
        return raid;
    }
    RaidMediator* raid() const { return dynamic_cast<RaidMediator*>(town()->getMediator(12, false)); }
    // Goes through raid() unchecked, so the map must be open.
    RaidController* map() const { return raid()->getRaidController(); }
    cocos2d::Vec2 worldOf(cocos2d::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    // World point of a stage slot, counted from 1. The page must be one of those that have a layer
    // at the moment; pageLayer() gives null for the rest.
    cocos2d::Vec2 slotAt(int page, int slot) const {
        return worldOf(map()->pageLayer(page)->getRegisterNodeByName("pic" + std::to_string(slot)));
    }
    // A hidden notice counts as none, so text left over from an earlier warning isn't taken for a
    // new one.
    std::string notice() const {
        GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        return n != nullptr && n->isVisible() ? textOf(n->getRegisterNodeByName("desc")) : "";
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> maps_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagRaidStarRewardSet>, tagRaidStarRewardSet>> rewards_;
};

// `pages` is what the records should open: the last chapter with a record, plus one if all nine of
// its stages are done.
struct PageCase {
    const char* name;
    int chapters, perChapter, pages;
};
class RaidMapPages : public RaidMapTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(RaidMapPages, ClearedChaptersGiveThePagesAndAFullLastChapterOpensTheNext) {
    const PageCase& c = GetParam();
    records(c.chapters, c.perChapter);
    // Were this counted on the ordinary tab, the rows with records in chapter 1 alone or none
    // would reach chapter 2.
    me()->m_raidRecords[2205] = 3;  // an elite record counts on the elite tab only
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(map()->getMode(), RaidController::kOrdinary);
    EXPECT_EQ(map()->getPageCount(), c.pages);
    EXPECT_EQ(raid()->getPageView()->getPageSize(), c.pages);
    // Pages share a pool of three layers however many there are, so even ten chapters build no
    // more than three.
    EXPECT_LE(map()->getPagesCreated(), 3);
}

// The edges of the rule: 9 of 9 in chapter 1 opens page 2, 8 of 9 doesn't. Ten full chapters stay
// at 10, as there is no eleventh to open, and no records still give one page.
INSTANTIATE_TEST_SUITE_P(Records, RaidMapPages,
                         ::testing::Values(PageCase{"nineInChapterOne", 1, 9, 2}, PageCase{"eightInChapterOne", 1, 8, 1},
                                           PageCase{"ninetyInTenChapters", 10, 9, 10}, PageCase{"none", 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// One record in each of five chapters gives five pages, and the remembered stage 5001 opens the
// map on the last. The pool then holds 3, 4 and 5; the test follows one layer as it is handed from
// page 5 to page 2 and back.
TEST_F(RaidMapTest, FivePagesBuildTheLastThreeAndPreviousRecyclesTheFarLayer) {
    records(5, 1);
    me()->setRaidId(5001);  // remembers page 5 of the ordinary tab
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(map()->getPageCount(), 5);
    EXPECT_EQ(map()->getPagesCreated(), 3);
    for (int page : {3, 4, 5}) EXPECT_NE(map()->pageLayer(page), nullptr) << page;
    EXPECT_EQ(map()->pageLayer(2), nullptr);
    EXPECT_EQ(textOf(map()->pageLayer(5)->getRegisterNodeByName("raidTitle")), "Chapter Five   Town5");
    GUILayer* fifth = map()->pageLayer(5);
    // Moves the view to page 4 so that "previous" leads to page 3, whose neighbours are 2 and 4.
    // Page 5 is then the one out of reach, and its layer is taken for page 2.
    raid()->getPageView()->setPageNum(4, false);
    map()->onPagePreviousClick(nullptr);
    EXPECT_EQ(map()->pageLayer(5), nullptr);
    EXPECT_EQ(map()->pageLayer(2), fifth);
    // A recycled layer has to be moved as well as refilled: pages are 960 wide, so page 2 starts
    // at (2 - 1) * 960.
    EXPECT_FLOAT_EQ(fifth->getPositionX(), 960.0f);
    EXPECT_EQ(textOf(fifth->getRegisterNodeByName("label1_2")), "Stage 2001");
    // A swipe settling on page 4 of five recycles page 2's layer as page 5 again.
    int settled = 4;
    // The message carries a pointer to the page number, so the variable has to live through the
    // call; the pool has already changed when sendMsg returns.
    TMessage::getInstance()->sendMsg(927, &settled);
    EXPECT_NE(map()->pageLayer(5), nullptr);
    EXPECT_EQ(map()->pageLayer(2), nullptr);
}

// Both locked stages refuse the tap, yet they look different: grey depends on the first condition,
// the warning on whichever fails first. Stage 1002 fails on 30 and on 40 and names 30; stage 1003
// passes 1, fails 50 and isn't greyed.
TEST_F(RaidMapTest, AFirstConditionFailedGreysTheStageAndTapsWarnWithTheFailingLevel) {
    records(1, 1);
    ASSERT_NE(open(), nullptr);
    GUILayer* page = map()->pageLayer(1);
    ASSERT_NE(page, nullptr);
    // The child with tag 100 is the mark of a greyed stage.
    EXPECT_NE(page->getRegisterNodeByName("pic2")->getChildByTag(100), nullptr);  // level 30 first
    EXPECT_EQ(page->getRegisterNodeByName("pic3")->getChildByTag(100), nullptr);  // only the second fails
    EXPECT_EQ(page->getRegisterNodeByName("pic1")->getChildByTag(100), nullptr);
    struct Tap {
        int slot;
        const char* warning;
    };
    for (const Tap& t : {Tap{2, "Level 30 needed!,go"}, Tap{3, "Level 50 needed!,go"}}) {
        SCOPED_TRACE(t.slot);
        // A new recorder for each tap, so a post caused by one slot can't be counted for the next.
        LocalPosts posts({310});
        const cocos2d::Vec2 at = slotAt(1, t.slot);
        tap(at.x, at.y);
        EXPECT_EQ(notice(), t.warning);
        EXPECT_TRUE(posts.of(310).empty());
    }
    LocalPosts posts({310});
    const cocos2d::Vec2 at = slotAt(1, 1);
    tap(at.x, at.y);
    ASSERT_EQ(posts.of(310).size(), 1u);
    // Message 310 carries the stage id, and the stage's own window (13) is up right after the tap.
    EXPECT_EQ(posts.of(310)[0].value, 1001);
    EXPECT_NE(town()->getMediator(13, false), nullptr);
}

// Unlike a grey ordinary stage, which answers a tap with a level warning, a grey elite stage stays
// silent: no notice and no 310.
TEST_F(RaidMapTest, AGreyEliteStageTakesNoTouch) {
    records(1, 1, 2);
    ASSERT_NE(open(), nullptr);
    // The map opens on the ordinary tab, so the switch has to come before the page is read; the
    // layer now shows elite stages, with 1201 in slot 1.
    map()->onEliteLevelClick(nullptr);
    GUILayer* page = map()->pageLayer(1);
    EXPECT_NE(page->getRegisterNodeByName("pic1")->getChildByTag(100), nullptr);
    LocalPosts posts({310});
    const cocos2d::Vec2 at = slotAt(1, 1);
    tap(at.x, at.y);
    EXPECT_EQ(notice(), "");
    EXPECT_TRUE(posts.of(310).empty());
    // From here on `open` is this point and hides the fixture's method of that name.
    const cocos2d::Vec2 open = slotAt(1, 2);
    tap(open.x, open.y);
    ASSERT_EQ(posts.of(310).size(), 1u);
    EXPECT_EQ(posts.of(310)[0].value, 1202);
}

// What counts is the distance between start and end, not the farthest point on the way: ending 101
// away opens nothing, while going out to 101 and coming back to 60 still opens the stage.
TEST_F(RaidMapTest, ATouchMovedPastOneHundredOpensNothingAndOneBackWithinStillTaps) {
    records(1, 1);
    ASSERT_NE(open(), nullptr);
    const cocos2d::Vec2 at = slotAt(1, 1);
    LocalPosts posts({310});
    began(at.x, at.y);
    moved(at.x + 101, at.y);
    ended(at.x + 101, at.y);
    EXPECT_TRUE(posts.of(310).empty());
    began(at.x, at.y);
    moved(at.x + 101, at.y);
    moved(at.x + 60, at.y);
    ended(at.x + 60, at.y);
    // The recorder covers both gestures, so one post in total belongs to the second.
    EXPECT_EQ(posts.of(310).size(), 1u);
}

struct ChestCase {
    const char* name;
    // `stages` fixes the chapter's full count at three stars each; `claimed` has the meaning it
    // has in gifts().
    int stages, stars, claimed;
    // Expected state per chest: 0 locked, 1 claimable, 2 claimed.
    int states[3];
    bool lightShown;
};
class RaidMapChests : public RaidMapTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(RaidMapChests, ChestsOpenAtThirdsOfTheChapterStars) {
    const ChestCase& c = GetParam();
    // Chapter 1 keeps `stages` ordinary stages.
    std::vector<tagMapSet> rows;
    tagMapSet city = tableRow<tagMapSet>(101);
    city.chapter = 1;
    rows.push_back(city);
    for (int n = 1; n <= c.stages; ++n) rows.push_back(stage(1000 + n, 1, 1));
    // These rows lie over the fixture's own until the test body ends, which is before TearDown
    // runs. That is why the map is released at the end of the body: it must not outlive the rows
    // it was opened with.
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> only(fightNS::GameConfigData::getInstance()->m_MapSet, rows);
    records(1, 1);
    gifts(1, 1, c.stars, c.claimed);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(map()->getChests().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const int code = map()->getChests()[k]->getTag();
        // The tag packs chapter, kind, chest and state, as in 11022 for chapter 1, ordinary, chest
        // 2, claimed. The popup gets this same number as its code.
        EXPECT_EQ(code, 10000 + 1000 + (k + 1) * 10 + c.states[k]) << "chest " << k + 1;
    }
    EXPECT_EQ(raid()->node("light")->isVisible(), c.lightShown);
    // The bar is 320 wide when full; 18 of 27 stars give about 213.3. The product starts with a
    // float, so the division keeps its fraction.
    EXPECT_FLOAT_EQ(raid()->node("loading1")->getContentSize().width, 320.0f * c.stars / (3 * c.stages));
    town()->releaseAll();
}

// With eight stages the chests open at 8, 16 and 24 stars, with nine at 9, 18 and 27, so 7 against
// 8 and 17 against 18 test both sides of a limit. In these rows the light is shown exactly when
// nothing has been claimed, even at 7 stars with every chest locked.
INSTANTIATE_TEST_SUITE_P(Stars, RaidMapChests,
                         ::testing::Values(ChestCase{"eightStagesSevenStars", 8, 7, 0, {0, 0, 0}, true},
                                           ChestCase{"eightStagesEightStars", 8, 8, 0, {1, 0, 0}, true},
                                           ChestCase{"eightStagesSixteen", 8, 16, 0, {1, 1, 0}, true},
                                           ChestCase{"eightStagesAllClaimedFirst", 8, 24, 1, {2, 1, 1}, false},
                                           ChestCase{"seventeenOfTwentySeven", 9, 17, 0, {1, 0, 0}, true},
                                           ChestCase{"eighteenOfTwentySeven", 9, 18, 2, {1, 2, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// All 27 stars with chest 1 taken leave chest 1 claimed and chest 2 claimable, so the two looks
// can be compared on one map.
TEST_F(RaidMapTest, APressedClaimedChestStaysSmallAndAClaimableOneGrows) {
    records(1, 1);
    gifts(1, 1, 27, 1);
    ASSERT_NE(open(), nullptr);
    cocos2d::Node* claimed = raid()->node("chest1");
    cocos2d::Node* claimable = raid()->node("chest2");
    const cocos2d::Vec2 a = worldOf(claimed), b = worldOf(claimable);
    began(a.x, a.y);
    EXPECT_FLOAT_EQ(claimed->getScale(), 0.85f);
    // Letting go 200 away from the chest ends the press without a tap on it, so the next touch
    // starts clean.
    ended(a.x + 200, a.y);
    began(b.x, b.y);
    EXPECT_FLOAT_EQ(claimable->getScale(), 1.0f);
    ended(b.x, b.y);
    auto* gift = dynamic_cast<fightNS::RaidGiftMediator*>(town()->getMediator(138, false));
    ASSERT_NE(gift, nullptr);
    // The chest's tag goes to the popup unchanged: chapter 1, ordinary, chest 2, state 1.
    EXPECT_EQ(gift->getCode(), 11021);
    EXPECT_EQ(map()->getSelectedGift(), 11021);
    // While a claim is out the chests do nothing.
    map()->setChestEnabled(false);
    began(a.x, a.y);
    ended(a.x, a.y);
    EXPECT_EQ(map()->getSelectedGift(), 11021);
}

// The claim and my stages go to the local game server and its answers come back over loopback.
class RaidMapWireTest : public OverLocalServer<RaidMapTest> {
protected:
    // Taps chest 1 and the popup's claim button; true once the popup has gone.
    bool claimFirstChest() {
        // Goes through real touches for both steps, so the chests must be enabled. False means
        // either that no popup came up or that the claim button didn't close it.
        const cocos2d::Vec2 at = worldOf(raid()->node("chest1"));
        tap(at.x, at.y);
        auto* gift = dynamic_cast<fightNS::RaidGiftMediator*>(town()->getMediator(138, false));
        if (gift == nullptr) return false;
        const cocos2d::Vec2 claim = centreOf(gift->node("returnBtn"));
        tap(claim.x, claim.y);
        return town()->getMediator(138, false) == nullptr;
    }
    // Changes the server's world by copy, edit and put back, so its other settings stay. The gift
    // row repeats the figures of gifts(1, 1, 27, 0), keeping both sides in step; a `result` of 0
    // grants the claim, another value refuses it.
    void giftWorld(uint32_t result) {
        BattleWorld w = server_.battle().world();
        w.starGifts = {{1, 1, 27, 0}};
        w.giftResult = result;
        server_.battle().setWorld(w);
    }
};

// Follows both outcomes on one map. A refusal enables the chests as soon as it arrives; a grant
// shows the reward first and enables them when the move is over, so a second claim can't start in
// between.
TEST_F(RaidMapWireTest, AClaimAnswerOpensTheChestAndTheRewardMoveEnablesChestsAgain) {
    records(1, 1);
    gifts(1, 1, 27, 0);
    ASSERT_NE(open(), nullptr);
    // Refused: the claim is over, the chests open again and the stored state stays.
    giftWorld(5);
    ASSERT_TRUE(claimFirstChest());
    EXPECT_FALSE(map()->isChestEnabled());
    ASSERT_TRUE(pump([&] { return map()->isChestEnabled(); }, 30000));
    RaidSectionStarGiftGetRequest asked;
    // back() is the latest 346 received; a later claim would add another behind it.
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(346).back().body));
    EXPECT_EQ(asked.maptype(), 1u);
    EXPECT_EQ(asked.sectionid(), 1u);
    EXPECT_EQ(asked.num(), 1u);
    // A refusal must not touch the stored state, or chest 1 would read as claimed without its
    // reward.
    EXPECT_EQ(me()->m_starGiftQuery.rewardnum(0), 0u);
    EXPECT_EQ(town()->getMediator(75, false), nullptr);
    // Granted: the stored state is replaced, chest 1 reads claimed, the reward popup shows.
    giftWorld(0);
    ASSERT_TRUE(claimFirstChest());
    ASSERT_TRUE(pump([&] { return town()->getMediator(75, false) != nullptr; }, 30000));
    EXPECT_EQ(me()->m_starGiftQuery.rewardnum(0), 1u);
    // 11011 has become 11012: the same chest, now in state 2.
    EXPECT_EQ(raid()->node("chest1")->getTag(), 11012);
    EXPECT_EQ(raid()->node("chest1")->getChildrenCount(), 1);  // the opening, glows gone
    EXPECT_FALSE(map()->isChestEnabled());
    // 100 frames of 0.02 make two seconds, enough for the reward to finish its move; the chests
    // were still off just before.
    frames(100, 0.02f);
    EXPECT_TRUE(map()->isChestEnabled());
    EXPECT_EQ(sent(346), 2u);
}

// The chests wait for a claim's end: its report after a drop gives them back as a refusal does,
// and the next claim goes out.
TEST_F(RaidMapWireTest, AClaimReportedAfterADropGivesTheChestsBack) {
    records(1, 1);
    gifts(1, 1, 27, 0);
    ASSERT_NE(open(), nullptr);
    giftWorld(0);
    // The server takes the claim but gives no answer, so nothing except the report below can end
    // it.
    server_.battle().setMode(346, AnswerMode::Withhold);
    size_t claims = 0;
    using Fate = fightNS::HeldRequests::Fate;
    for (Fate fate : {Fate::Failed, Fate::Superseded}) {
        SCOPED_TRACE(fate == Fate::Failed ? "failed" : "superseded");
        ASSERT_TRUE(claimFirstChest());
        // sent() counts over the whole test, so the target grows with each round: 1, then 2, and 3
        // for the claim after the loop. Waiting here makes sure the request is out before its loss
        // is reported.
        ASSERT_TRUE(pump([&] { return sent(346) == claims + 1; }, 30000));
        ++claims;
        EXPECT_FALSE(map()->isChestEnabled());
        reportNoAnswer(346, fate);
        EXPECT_TRUE(map()->isChestEnabled());
    }
    // The flag alone wouldn't prove that claims work again, so one more is sent after both kinds
    // of loss.
    ASSERT_TRUE(claimFirstChest());
    ASSERT_TRUE(pump([&] { return sent(346) == claims + 1; }, 30000));
}

// The reward popup closed and its layer purged before the map goes: the map's end touches
// nothing of it.
TEST_F(RaidMapWireTest, TheRewardPopupGoneFirstLeavesTheMapNothingFreedToTouch) {
    // Turns the usual order round: the popup (75) goes while the map still stands, and the frames
    // let its layer be freed. The map's release then runs with the reward's nodes gone, and a
    // pointer kept to them would be used after its end.
    records(1, 1);
    gifts(1, 1, 27, 0);
    ASSERT_NE(open(), nullptr);
    giftWorld(0);
    ASSERT_TRUE(claimFirstChest());
    ASSERT_TRUE(pump([&] { return town()->getMediator(75, false) != nullptr; }, 30000));
    town()->releaseMediator(75);
    frames(100, 0.02f);
    ASSERT_EQ(town()->getMediator(75, false), nullptr);
    town()->releaseMediator(12);
    frames(10, 0.02f);
    EXPECT_EQ(raid(), nullptr);
}

// In the city the map opens on the tab and chapter of the stage it was reached for: the stage
// itself (channel 0), the main quest's target (1) or the current task's (2); elsewhere on elite.
struct TabCase {
    const char* name;
    bool town;
    // With channel 0 the `stage` decides; with 1 or 2 the quest row does, through its type and
    // target.
    int channel, stage, questType, questTarget;
    // The tab and page the map should open on; pages count from 1, like chapters.
    int mode, page;
};
class RaidMapTabs : public RaidMapTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(RaidMapTabs, TheChannelChoosesTheTabAndChapter) {
    const TabCase& c = GetParam();
    me()->m_raidRecords.clear();
    for (int chapter = 1; chapter <= 3; ++chapter)
        for (int n = 1; n <= 9; ++n) {
            // Three full chapters on both tabs open page 4 on each, so page 4 in a result means
            // that no stage was followed and the map fell back to the last page.
            me()->m_raidRecords[chapter * 1000 + n] = 3;
            me()->m_raidRecords[chapter * 1000 + 200 + n] = 3;
        }
    tagQuestSet quest = tableRow<tagQuestSet>(7);
    quest.questType = c.questType;
    quest.targetId = c.questTarget;
    // Quest 7 is the one row; the channel decides whether it stands in as main quest, as current
    // task or as neither.
    TableRows<tagQuestSet> quests(fightNS::GameConfigData::getInstance()->m_QuestSet, {quest});
    const bool wasInTown = fightNS::GameServerData::getInstance()->inTown;
    fightNS::GameServerData::getInstance()->inTown = c.town;
    me()->setRaidChannel(c.channel);
    me()->setRaidId(c.stage);
    me()->m_mainQuestId = c.channel == 1 ? 7 : 0;
    me()->setCurrentTask(c.channel == 2 ? 7 : 0);
    RaidMediator* opened = open();
    // The global town flag and the quest ids are put back before the assertion, which leaves the
    // test on failure and would otherwise hand them on to later tests. The map has picked its tab
    // by then.
    fightNS::GameServerData::getInstance()->inTown = wasInTown;
    me()->m_mainQuestId = 0;
    me()->setCurrentTask(0);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(map()->getMode(), c.mode);
    EXPECT_EQ(map()->getCurrentPage(), c.page);
}

// Short names that keep the table below readable.
constexpr int kOrd = RaidController::kOrdinary, kEli = RaidController::kElite;
// A hundreds digit of 2 makes an elite stage: 2203 opens elite page 2, 3004 ordinary page 3. On
// channel 1 a quest of type 3 is followed to 1202, while one of type 1 is passed over and gives
// page 4. Outside the town stage 3004 is ignored too, and the elite tab opens on its last page.
INSTANTIATE_TEST_SUITE_P(
    Channels, RaidMapTabs,
    ::testing::Values(TabCase{"noStageLastOrdinaryChapter", true, 0, 0, 0, 0, kOrd, 4},
                      TabCase{"eliteStage", true, 0, 2203, 0, 0, kEli, 2},
                      TabCase{"ordinaryStage", true, 0, 3004, 0, 0, kOrd, 3},
                      TabCase{"mainQuestOnAnEliteStage", true, 1, 0, 3, 1202, kEli, 1},
                      TabCase{"mainQuestOfAnotherKind", true, 1, 0, 1, 2202, kOrd, 4},
                      TabCase{"currentTaskOnAnOrdinaryStage", true, 2, 0, 1, 2005, kOrd, 2},
                      TabCase{"battleSceneAlwaysElite", false, 0, 3004, 0, 0, kEli, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaidMapTest, CloseInTheCityReleasesTheMapAndForgetsTheStage) {
    records(1, 1);
    me()->setRaidId(1001);
    ASSERT_NE(open(), nullptr);
    // The point is worked out before the tap, as the button is gone with the map afterwards.
    const cocos2d::Vec2 at = worldOf(raid()->node("close"));
    tap(at.x, at.y);
    EXPECT_EQ(town()->getMediator(12, false), nullptr);
    // If the stage were kept, the next opening would jump to its chapter.
    EXPECT_EQ(me()->getRaidId(), 0);
}

// The tutorial's hooks frame their targets moved by the step's offset; the elite tab's removes
// the overlay (918 once) when it is pressed.
TEST_F(RaidMapTest, TheGuideHooksFrameTheirTargetsAndTheEliteTabEndsTheStep) {
    records(1, 1);
    ASSERT_NE(open(), nullptr);
    fightNS::GuiPareStruct step;
    step.offset = cocos2d::Vec2(4, -6);
    ASSERT_TRUE(raid()->clickRaidGuide(step));
    // Stages are registered under their id as well as by slot. The hook frames 1002 although that
    // stage is locked for this player.
    cocos2d::Node* anchor = map()->pageLayer(1)->getRegisterNodeByName("1002");
    const cocos2d::Vec2 origin = anchor->convertToWorldSpace(cocos2d::Vec2(0, 0));
    fightNS::GuideRectLayer* overlay = raid()->guides().rectLayer;
    ASSERT_NE(overlay, nullptr);
    // The frame is the target's world origin plus the step's offset, so (4, -6) moves it right and
    // down.
    EXPECT_FLOAT_EQ(overlay->getObRect().origin.x, origin.x + 4);
    EXPECT_FLOAT_EQ(overlay->getObRect().origin.y, origin.y - 6);
    EXPECT_EQ(overlay->getLocalZOrder(), 20);
    EXPECT_TRUE(raid()->clickEliteRaidGuide(step));  // the target is there; the overlay up stays
    // A second hook reports success without building a new overlay, so the first frame stays and
    // just one has to be removed later.
    EXPECT_EQ(raid()->guides().rectLayer.get(), overlay);
    LocalPosts posts({918});
    map()->onEliteLevelClick(nullptr);
    // Pressing the tab drops the overlay and posts 918 once. The raw `overlay` pointer must not be
    // used after this.
    EXPECT_EQ(raid()->guides().rectLayer.get(), nullptr);
    EXPECT_EQ(posts.of(918).size(), 1u);
    EXPECT_TRUE(raid()->clickEliteGuide(step));
}

TEST_F(RaidMapTest, MyStagesHidesThePagesAndEitherTabBringsThemBack) {
    records(1, 1);
    ASSERT_NE(open(), nullptr);
    // Runs the same round for both tabs through member function pointers, since each has to undo
    // everything that "my stages" hid: the pages, the arrow and the tab's lit picture.
    for (auto tab : {&RaidController::onNormalLevelClick, &RaidController::onEliteLevelClick}) {
        map()->onMyRaidClick(nullptr);
        EXPECT_FALSE(raid()->node("pageView")->isVisible());
        EXPECT_TRUE(raid()->node("light_my")->isVisible());
        EXPECT_FALSE(raid()->node("nextPageBtn")->isVisible());
        (map()->*tab)(nullptr);
        EXPECT_TRUE(raid()->node("pageView")->isVisible());
        EXPECT_FALSE(raid()->node("light_my")->isVisible());
        EXPECT_TRUE(raid()->node("grey_my")->isVisible());
        EXPECT_TRUE(raid()->node("nextPageBtn")->isVisible());
    }
}

TEST_F(RaidMapWireTest, MyStagesAsksTheServerAndItsAnswerLeavesTheTabAsItIs) {
    records(1, 1);
    ASSERT_NE(open(), nullptr);
    map()->onMyRaidClick(nullptr);
    // Waits for the request first; the frames after it give the answer time to arrive, so the
    // checks below would notice if it changed the tab.
    ASSERT_TRUE(pump([&] { return sent(394) == 1; }, 30000));
    frames(20, 0.02f);  // the 395 that follows is read by nobody
    EXPECT_FALSE(raid()->node("pageView")->isVisible());
    EXPECT_TRUE(raid()->node("light_my")->isVisible());
}

}  // namespace
