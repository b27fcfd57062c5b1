// The store (town 49): the gold list it asks for on opening, its six tiles (names in the
// quality colours, counts, corner tags, sold-out covers, the price groups), the job's item of
// a bundle, the mystery window's countdown, the paid refresh and its price rows, the list
// answer's refusals, the tile hit boxes, taps and drags, the tabs and the close.
#include <gtest/gtest.h>

#include "MallRequest.pb.h"
#include "comm/TMessage.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GuideRectLayer.h"
#include "../../common/LocalPosts.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "StoreFixture.h"
#include "support/VipScreenView.h"

namespace {

using namespace storetest;

constexpr int kBundle = 500, kJobOneItem = 71001, kJobTwoItem = 71002;

// The goods are picked so that the six tiles of the first list differ: each of the first five has
// its own price group and badge, the third is sold out, and the sixth carries a tag without a
// badge.
class Store : public StoreScreen {
protected:
    void SetUp() override {
        StoreScreen::SetUp();
        if (HasFatalFailure()) return;
        items({item(70001, "Minus two", -2), item(70002, "Minus one", -1), item(70003, "Zero", 0), item(70004, "One", 1),
               item(70005, "Two", 2), item(70006, "Three", 3), item(70007, "Four", 4), item(70008, "Seven", 7),
               jobItem(kJobOneItem, 1), jobItem(kJobTwoItem, 2)});
        // The arguments after the item are gold, diamonds, sale and tag. Row 9 has no item of its
        // own and names the reward bundle instead, so its item has to come from the bundle's
        // entries.
        goldGoods({goldGood(1, 70001, 100, 0, 0, 1), goldGood(2, 70002, 0, 20, 0, 2), goldGood(3, 70003, 50, 0, 40, 3),
                   goldGood(4, 70004, 0, 30, 25, 4), goldGood(5, 70005, 0, 0, 0, 5), goldGood(6, 70006, 10, 0, 0, 6),
                   goldGood(7, 70007, 10, 0, 0, 0), goldGood(8, 70008, 10, 0, 0, 0), goldGood(9, 0, 10, 0, 0, 0, kBundle)});
        tagCommonRewardSet bundle = tableRow<tagCommonRewardSet>(kBundle);
        bundle.count = 2;
        bundle.entries[0].itemId = kJobOneItem;
        bundle.entries[1].itemId = kJobTwoItem;
        bundles_ = rows(fightNS::GameConfigData::getInstance()->m_CommonRewardSet, std::vector<tagCommonRewardSet>{bundle});
        // Key 1 is the gold list, and each good is a row id with its count. Good 3 starts at 0 to
        // give a sold-out tile.
        world_.lists[1] = {Good{1, 5}, Good{2, 3}, Good{3, 0}, Good{4, 9}, Good{5, 2}, Good{6, 1}};
    }
    // useRule 3 with the job as param ties the item to that job, which is what the choice within a
    // bundle goes by.
    static tagItemAttrSet jobItem(int id, int job) {
        tagItemAttrSet r = item(id, ("job item " + std::to_string(job)).c_str(), 1);
        r.useRule = 3;
        r.param = job;
        return r;
    }
    // Valid only while the store is open. The pointer belongs to the present screen, so fetch it
    // again after a release.
    static fightNS::StoreUIModle* model() { return screen()->getModle(); }
    Rows<tagCommonRewardSet> bundles_;
};

TEST_F(Store, OpensOnTheGoldTabAndDrawsSixTilesFromTheList) {
    open();
    MallRequest asked;
    // Fatal on purpose: front() below must not be called on an empty list.
    ASSERT_EQ(sent(204), 1u);
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(204).front().body));
    EXPECT_EQ(asked.flag(), 1u);
    EXPECT_TRUE(dynamic_cast<cocos2d::MenuItem*>(screen()->node("gold"))->isSelected());
    EXPECT_EQ(textOf(screen()->node("tipLable")), "Gold tab");
    EXPECT_EQ(textOf(screen()->node("goldNum")), "1,000");
    const char* badges[] = {"ComerSeller.png", "ConerTimeLimit.png", "ConerLimite.png", "ConerPromotion.png", "ConerNew.png"};
    const int counts[] = {5, 3, 0, 9, 2, 1};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model()->goods[static_cast<size_t>(i)].id, i + 1);
        EXPECT_EQ(model()->goods[static_cast<size_t>(i)].itemId, 70001 + i);
        EXPECT_EQ(model()->goods[static_cast<size_t>(i)].count, counts[i]);
        EXPECT_EQ(textOf(tile("num", i, 1)), "x" + std::to_string(counts[i]));
        EXPECT_EQ(tile("goodsBg", i, 0)->getChildrenCount(), 1u) << "the icon";
        auto* tag = dynamic_cast<cocos2d::Sprite*>(tile("iconSellOutBg", i, 0));
        // The sixth tile has tag 6, one past the last badge, and must show none.
        EXPECT_EQ(tag->isVisible(), i < 5) << "tags 1 to 5 only";
        if (i < 5) {
            cocos2d::SpriteFrame* badge = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(badges[i]);
            ASSERT_NE(badge, nullptr);
            // Badges may share one sheet, where the texture alone would match for a wrong badge
            // too; the place within the sheet tells them apart.
            EXPECT_EQ(tag->getTexture(), badge->getTexture());
            EXPECT_EQ(tag->getTextureRect().origin, badge->getRect().origin) << badges[i];
        }
        for (const char* cover : {"black_"}) EXPECT_EQ(shown(cover, i, 0), counts[i] == 0);
        EXPECT_EQ(shown("soldOut", i, 1), counts[i] == 0);
        EXPECT_EQ(shown("BlueConer", i, 1), counts[i] == 0);
        EXPECT_FALSE(shown("Vip_node", i, 1));
    }
    // The price groups: gold alone, diamonds alone, gold on sale, diamonds on sale, none.
    EXPECT_TRUE(shown("taobao_gold", 0, 0));
    EXPECT_EQ(textOf(tile("txtCoin", 0, 0)), "x 100");
    EXPECT_TRUE(shown("taobao_dia", 1, 0));
    EXPECT_FALSE(shown("taobao_gold", 1, 0));
    EXPECT_EQ(textOf(tile("txtDia", 1, 0)), "x 20");
    EXPECT_TRUE(shown("gold_coin", 2, 0));
    // The gold sale group's labels are fetched by their full names, where the first number counts
    // tiles from 1: cost_num3_1 belongs to tile 2. The diamond sale group below goes through
    // tile().
    EXPECT_EQ(textOf(screen()->node("cost_num3_1")), "50");
    EXPECT_EQ(textOf(screen()->node("sale_num3_1")), "40");
    EXPECT_TRUE(shown("goods", 3, 0));
    EXPECT_EQ(textOf(tile("cost_num", 3, 1)), "30");
    EXPECT_EQ(textOf(tile("sale_num", 3, 1)), "25");
    // Good 5 has neither a price nor a sale, so no group may be left showing.
    for (const char* group : {"taobao_gold", "taobao_dia", "gold_coin", "goods", "Jifen"}) EXPECT_FALSE(shown(group, 4, 0)) << group;
    if (render()) savePicture("store_gold_tab");
}

// Qualities -2 to 4 have their colours here. Quality 7 and the unknown item 60000 fall back to the
// colour of quality 0, and the unknown item's name is empty.
TEST_F(Store, NamesTakeTheColourOfTheirQuality) {
    const struct {
        int item;
        const char* name;
        cocos2d::Color3B colour;
    } cases[] = {{70001, "Minus two", {106, 104, 102}}, {70002, "Minus one", {255, 255, 255}}, {70003, "Zero", {0, 255, 42}},
                 {70004, "One", {0, 246, 255}},        {70005, "Two", {246, 0, 255}},        {70006, "Three", {255, 144, 0}},
                 {70007, "Four", {255, 0, 0}},         {70008, "Seven", {0, 255, 42}},       {60000, "", {0, 255, 42}}};
    world_.lists[1] = {Good{1, 1}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The name and colour are worked out from the record at each call, so changing the item id
        // is enough and no new list is needed.
        model()->goods[0].itemId = c.item;
        EXPECT_EQ(screen()->getItemNameByIndex(0), c.name);
        const cocos2d::Color3B got = screen()->getGoodsNameColorByIndex(0);
        EXPECT_EQ(got.r, c.colour.r);
        EXPECT_EQ(got.g, c.colour.g);
        EXPECT_EQ(got.b, c.colour.b);
    }
}

TEST_F(Store, ABundleSellsTheItemOfThePlayersJob) {
    world_.lists[1] = {Good{9, 1}};
    // Set before the list comes in, so that the bundle is resolved for job 2.
    me()->setAttr(fightNS::ATTR_JOB, 2);
    open();
    EXPECT_EQ(model()->goods[0].itemId, kJobTwoItem);
    EXPECT_EQ(textOf(tile("E_name", 0, 1)), "job item 2");
    me()->setAttr(fightNS::ATTR_JOB, 3);
    // The same good is sent again after the change of job, to have the bundle resolved anew. With
    // entries for jobs 1 and 2 only, the item stays 0.
    answer(0, 1, {{9, 1}});
    EXPECT_EQ(model()->goods[0].itemId, 0) << "no entry suits job 3";
}

TEST_F(Store, AShorterListClearsTheTilesAndTheirRecords) {
    open();
    // Goods 1 and 2 fill tiles 0 and 1; tiles 2 to 5 must lose what the six-good list drew. A
    // record id of 0 marks a blank tile.
    answer(0, 1, {{1, 5}, {2, 3}});
    for (int i = 2; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model()->goods[static_cast<size_t>(i)].id, 0);
        EXPECT_EQ(tile("goodsBg", i, 0)->getChildrenCount(), 0u);
        EXPECT_EQ(textOf(tile("E_name", i, 1)), "");
    }
    // This tile held good 5 a moment ago, so a record left over from the longer list would open
    // the dialog here.
    tapTile(4);
    EXPECT_EQ(buyDialog(), nullptr) << "a blank tile sells nothing";
    answer(0, 6, {{1, 5}});
    EXPECT_EQ(model()->goods[0].id, 0) << "the exchange list clears the tiles and draws nothing";
    EXPECT_EQ(tile("goodsBg", 0, 0)->getChildrenCount(), 0u);
}

TEST_F(Store, RefusedListsShowTheirNoticeAndKeepTheTiles) {
    open();
    // The refusals carry no goods. Taken for an ordinary list, any of them would blank the tiles,
    // which the check on the first tile at the end would show.
    answer(12, 1, {});
    EXPECT_EQ(towntest::notice(), "VIP too low");
    answer(9, 1, {});
    EXPECT_EQ(towntest::notice(), "Sold out");
    answer(3, 1, {});
    EXPECT_EQ(model()->goods[0].id, 1);
    EXPECT_EQ(tile("goodsBg", 0, 0)->getChildrenCount(), 1u);
}

TEST_F(Store, TheMysteryCountdownShowsMinutesAndSecondsAndEndsTheStore) {
    open();
    clock_.set(kNow * 1000);
    // Set to 1 so that the 0 expected at the end proves the store cleared it.
    me()->setAttr(fightNS::ATTR_MYSTERY_SHOP_STATE, 1);
    // The window lasts 1800 seconds from prevtime. Here it ends at kNow + 65, and 65 seconds left
    // reads "1:5", with no leading zero.
    answer(0, 1, {{1, 5}}, kNow - 1800 + 65);
    frame(0);
    EXPECT_EQ(textOf(screen()->node("time")), "1:5");
    clock_.set((kNow + 65) * 1000);  // remaining 0 still shows
    frame(0);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(textOf(screen()->node("time")), "0:0");
    // The end comes one second after "0:0": the store goes when the time left turns negative, not
    // when it reaches 0.
    clock_.set((kNow + 66) * 1000);  // remaining -1
    frame(0);
    EXPECT_EQ(screen(), nullptr) << "the window's end releases the store";
    EXPECT_EQ(me()->getMysteryShopState(), 0u);
}

TEST_F(Store, AListWhoseWindowEndsRightNowStartsNoCountdown) {
    open();
    clock_.set(kNow * 1000);
    // A countdown already running passes through 0, but a list that arrives with 0 left does not
    // start one.
    answer(0, 1, {{1, 5}}, kNow - 1800);  // remaining exactly 0
    // With a countdown running, 100 seconds past the end would release the store on the next
    // frame.
    clock_.set((kNow + 100) * 1000);
    frame(0);
    ASSERT_NE(screen(), nullptr) << "no countdown runs to end it";
    EXPECT_EQ(textOf(screen()->node("time")), "");
}

// After n refreshes the next one costs row n + 1 of the price table, and row 3 is the ceiling: 0
// gives 100, 2 gives 300, and 7 still gives 300 although row 4 says 400.
TEST_F(Store, TheRefreshIsPricedByTheRefreshesMadeAndNeedsTheGold) {
    open();
    const struct {
        uint32_t refreshes;
        const char* cost;
    } cases[] = {{0, "Costs 100"}, {1, "Costs 200"}, {2, "Costs 300"}, {7, "Costs 300"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refreshes);
        answer(0, 1, {{1, 5}}, 0, c.refreshes);
        screen()->getView()->getDispatcher()->dispatchEventWith("onRenovateClick");
        auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(textOf(box->getView()->getRegisterNodeByName("label2")), "Refresh");
        EXPECT_EQ(textOf(box->getView()->getRegisterNodeByName("label3")), c.cost);
        // The box is closed each time so that the next case reads a newly made one rather than the
        // old cost.
        town()->releaseMediator(42);
    }
    answer(0, 1, {{1, 5}}, 0, 1);
    // One refresh made means a cost of 200, so 199 is short by one.
    me()->setAttr(fightNS::ATTR_GOLD, 199);
    screen()->getView()->getDispatcher()->dispatchEventWith("onRenovateClick");
    dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false))
        ->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_NE(town()->getMediator(95, false), nullptr) << "short of gold: the gold prompt";
    flushed();
    EXPECT_EQ(sent(206), 0u);
    town()->releaseMediator(95);
    frame(0);
    me()->setAttr(fightNS::ATTR_GOLD, 200);  // equal is enough
    // A list that differs from the one on screen, so that the redraw by the refresh's answer can
    // be seen.
    world_.lists[1] = {Good{6, 4}};
    serve();
    screen()->getView()->getDispatcher()->dispatchEventWith("onRenovateClick");
    // Read after the box is up but before the confirm, since the confirm is what sends 206.
    const int before = answers_;
    dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false))
        ->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    waitList(before);
    ASSERT_EQ(sent(206), 1u);
    MallRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(206).front().body));
    EXPECT_EQ(asked.flag(), 1u);
    EXPECT_EQ(model()->goods[0].id, 6) << "207 redraws the list";
    EXPECT_EQ(model()->refreshCount, 1);
}

// A refresh costs gold: a second confirm before the answer sends nothing.
TEST_F(Store, ASecondRefreshBeforeTheAnswerSendsNothing) {
    open();
    answer(0, 1, {{1, 5}}, 0, 1);
    // Enough for several refreshes at 200, so an empty purse cannot be what stops the second one.
    me()->setAttr(fightNS::ATTR_GOLD, 1000);
    // The server takes the request but holds back its answer, which keeps the first refresh
    // pending through both rounds.
    server_.shop().setMode(206, AnswerMode::Withhold);
    for (int tap = 0; tap < 2; ++tap) {
        screen()->getView()->getDispatcher()->dispatchEventWith("onRenovateClick");
        auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        // The box has to open the second time as well: it is the confirm that sends nothing, not
        // the button that is dead.
        ASSERT_NE(box, nullptr);
        box->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    }
    flushed();
    EXPECT_EQ(sent(206), 1u);
}

// The box reaches 145 points to the side and 75 up or down from the button's position. Its edges
// count as inside: 145 and 75 open the dialog, 146 and -76 do not.
TEST_F(Store, ATileIsTappedWithinItsBoxOnly) {
    open();
    const struct {
        const char* name;
        float dx, dy;
        bool opens;
    } cases[] = {{"centre", 0, 0, true},        {"rightEdge", 145, 0, true},   {"topEdge", 0, 75, true},
                 {"pastRight", 146, 0, false},  {"pastBottom", 0, -76, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tapTile(0, c.dx, c.dy);
        EXPECT_EQ(buyDialog() != nullptr, c.opens);
        if (buyDialog() != nullptr) town()->releaseMediator(40);
        // Gives the dialog's close effect time to end; until then it covers the store and would
        // take the next tap.
        frames(30);
    }
}

TEST_F(Store, APressOnOneTileAndAReleaseOnAnotherOrADragBuysNothing) {
    open();
    // These are tiles 1 and 3, goods 2 and 4. Tile 2 between them is sold out and opens nothing
    // anyway, so it would prove nothing here.
    const cocos2d::Vec2 two = originOf(tile("btnGoods", 1, 0)), three = originOf(tile("btnGoods", 3, 0));
    began(two.x, two.y);
    EXPECT_FLOAT_EQ(tile("itemNode", 1, 1)->getScale(), 1.1f);
    ended(three.x, three.y);
    // The pressed tile returns to its size even though the release fell on another tile.
    EXPECT_FLOAT_EQ(tile("itemNode", 1, 1)->getScale(), 1.0f);
    EXPECT_EQ(buyDialog(), nullptr);
    began(two.x, two.y);
    moved(two.x + 11, two.y);
    // Back on the starting point: the farthest move counts, not the distance between press and
    // release.
    ended(two.x, two.y);
    EXPECT_EQ(buyDialog(), nullptr) << "a drag of 11 points";
    began(two.x, two.y);
    // 10 points on both axes at once still pass, so each axis is measured by itself.
    moved(two.x + 10, two.y - 10);
    ended(two.x, two.y);
    ASSERT_NE(buyDialog(), nullptr) << "10 points still counts as a tap";
    // The dialog is handed the table row, the item and the id of the screen that opened it; the
    // count shown is the 3 from the list.
    EXPECT_EQ(buyDialog()->getRowId(), 2);
    EXPECT_EQ(buyDialog()->getItemId(), 70002);
    EXPECT_EQ(buyDialog()->getOpenerId(), 49);
    EXPECT_EQ(textOf(buyDialog()->getView()->getRegisterNodeByName("txtNumber")), "x3");
    town()->releaseMediator(40);
    frames(30);
    // Good 3 has count 0, so its tile takes the tap without opening the dialog.
    tapTile(2);
    EXPECT_EQ(buyDialog(), nullptr) << "sold out";
}

TEST_F(Store, TheTabsSwitchAskAndMarkThemselves) {
    open();
    // A refused tab shows its notice and leaves the current tab as it was.
    screen()->getView()->getDispatcher()->dispatchEventWith("onVipClick");
    EXPECT_EQ(towntest::notice(), "VIP only");
    EXPECT_EQ(screen()->getTab(), 1);
    screen()->getView()->getDispatcher()->dispatchEventWith("onShenmiClick");
    EXPECT_EQ(towntest::notice(), "Shut") << "state 0 and the window over";
    EXPECT_EQ(screen()->getTab(), 1);
    // Taken after the two refusals, so that the difference checked below covers the two tabs that
    // do switch.
    const size_t asked = sent(204);
    screen()->getView()->getDispatcher()->dispatchEventWith("onJifenClick");
    EXPECT_EQ(screen()->getTab(), 5);
    EXPECT_STREQ(screen()->getView()->getAnimationManager()->getRunningSequenceName(), "Play Timeline");
    EXPECT_TRUE(dynamic_cast<cocos2d::MenuItem*>(screen()->node("JifenBtn"))->isSelected());
    EXPECT_FALSE(dynamic_cast<cocos2d::MenuItem*>(screen()->node("gold"))->isSelected());
    EXPECT_TRUE(screen()->node("highJifen")->isVisible());
    EXPECT_FALSE(screen()->node("HighGold")->isVisible());
    // With the state at 1 the mystery tab opens, though the window is as far in the past as when
    // it was refused above.
    me()->setAttr(fightNS::ATTR_MYSTERY_SHOP_STATE, 1);
    screen()->showMystery();
    EXPECT_EQ(screen()->getTab(), 7);
    EXPECT_FALSE(screen()->node("btn")->isVisible());
    flushed();
    // One request for the points tab and one for the mystery tab. The flag of a request is the
    // number of its tab, so the last one carries 7.
    ASSERT_EQ(sent(204), asked + 2);
    MallRequest last;
    ASSERT_TRUE(last.ParseFromString(server_.receivedWithId(204).back().body));
    EXPECT_EQ(last.flag(), 7u);
}

TEST_F(Store, TheCloseReleasesTheStoreAndTheOldMan) {
    open();
    // Nothing here brings the old man up by himself, so he is made by hand to see that the store's
    // close takes him along.
    CMediator* oldMan = town()->getMediator(41, true);
    oldMan->registerTarget(scene_);
    const cocos2d::Vec2 close = originOf(screen()->node("close"));
    // A real tap on the button's place, not a dispatched event, so the button's position and touch
    // handling are covered too.
    tap(close.x, close.y);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(town()->getMediator(41, false), nullptr);
}

TEST_F(Store, ThePlusButtonsOpenTheRechargeAndTheGoldExchange) {
    open();
    screen()->getView()->getDispatcher()->dispatchEventWith("onPlus01Click");
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
    // The store is still open behind the recharge screen, so its second plus button can be used
    // straight away.
    screen()->getView()->getDispatcher()->dispatchEventWith("onPlus02Click");
    EXPECT_NE(town()->getMediator(77, false), nullptr);
}

TEST_F(Store, TheGuideHooksWaitForTheTimelineFrameTheirNodeAndGoWithThePress) {
    open();
    // A fresh store: its opening timeline has not ended yet.
    town()->releaseMediator(49);
    frames(30);
    const int listsBefore = answers_;
    // These steps repeat open() without its wait: waiting for the list would run frames and could
    // let the opening timeline end before the checks below. The server still has the goods from
    // the first open().
    CMediator* s = town()->getMediator(49, true);
    s->registerTarget(scene_);
    screen()->setVisible(true);
    fightNS::GuiPareStruct step;
    step.offset = cocos2d::Vec2(5, -5);
    // The hooks return 1 when their step is done and 0 when it cannot be done now, either because
    // it is too early or because the overlay is already there.
    EXPECT_EQ(screen()->guideFirstItemBtn(&step), 0) << "not before a timeline has ended";
    EXPECT_EQ(screen()->guideCloseBtn(nullptr), 0);
    frames(30);  // the layout's opening timeline ends (2000001)
    // The fresh store's own list: arriving later, it would rebuild the tiles under the press.
    waitList(listsBefore);
    // A null step puts up no overlay, so the first tile's hook right after it still succeeds.
    EXPECT_EQ(screen()->guideCloseBtn(nullptr), 1);
    ASSERT_EQ(screen()->guideFirstItemBtn(&step), 1);
    EXPECT_EQ(screen()->guideFirstItemBtn(&step), 0) << "that overlay is up already";
    fightNS::GuideRectLayer* overlay = nullptr;
    // The hook returns only a number, so the overlay has to be found among the scene's children.
    for (cocos2d::Node* c : scene_->getChildren())
        if (auto* r = dynamic_cast<fightNS::GuideRectLayer*>(c)) overlay = r;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 20);
    cocos2d::Node* cover = tile("black_", 0, 0);
    const cocos2d::Vec2 at = originOf(cover);
    // The highlight is the cover's size centred on its position, then shifted by the step's
    // offset: 5 to the right and 5 down.
    EXPECT_FLOAT_EQ(overlay->getObRect().origin.x, at.x - cover->getContentSize().width / 2 + 5);
    EXPECT_FLOAT_EQ(overlay->getObRect().origin.y, at.y - cover->getContentSize().height / 2 - 5);
    // Made just before the press, so that the posts counted are those of the highlights being
    // taken off.
    LocalPosts posts({918});
    const cocos2d::Vec2 first = originOf(tile("btnGoods", 0, 0));
    began(first.x, first.y);  // pressing the first tile takes the highlight off
    EXPECT_EQ(posts.of(918).size(), 1u);
    // Gone on the press already, before the release; the tap still goes on to open the dialog.
    for (cocos2d::Node* c : scene_->getChildren()) EXPECT_EQ(dynamic_cast<fightNS::GuideRectLayer*>(c), nullptr);
    ended(first.x, first.y);
    ASSERT_NE(buyDialog(), nullptr);
    EXPECT_EQ(buyDialog()->guideSureBuyBtn(nullptr), 1);
    // The null call above left nothing behind, so this one puts the overlay up and the repeat
    // below is turned down.
    ASSERT_EQ(buyDialog()->guideSureBuyBtn(&step), 1);
    EXPECT_EQ(buyDialog()->guideSureBuyBtn(&step), 0);
    buyDialog()->buy();  // the buy button takes its highlight off first
    EXPECT_EQ(posts.of(918).size(), 2u);
}

}  // namespace
