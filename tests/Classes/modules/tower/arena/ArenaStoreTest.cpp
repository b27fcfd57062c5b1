// The arena store (town 58) against the local game server: the shelf of 233, sold-out goods,
// job bundles, other shops' answers, the refresh's price and gold check, a goods tap through
// the buy dialog to 236 and its refill, drags and presses begun elsewhere, and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "MallBuyRequest.pb.h"
#include "MallRequest.pb.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/arena/ArenaStoreMVC.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"
#include "../../common/LocalPosts.h"

namespace {

using fightNS::ArenaStoreMediator;
using Goods = ArenaWorld::Goods;

// Store row 9 sells no item of its own; it points to reward row 500, whose entries hold one item
// for each of two jobs.
constexpr int kBundle = 500, kBundleGoods = 9;
constexpr int kJobOneItem = 71001, kJobTwoItem = 71002;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

tagArenaStoreSet goods(int id, int item, int count, int price, int bundle = 0) {
    tagArenaStoreSet r = tableRow<tagArenaStoreSet>(id);
    r.itemId = item;
    r.count = count;
    r.price = price;
    r.rewardId = bundle;
    return r;
}

// Rule 3 with the job in `param` ties the item to one job. These are the fields that decide which
// entry of a bundle a player is offered.
tagItemAttrSet jobItem(int id, int job) {
    tagItemAttrSet r = towntest::rowWithText(id, &tagItemAttrSet::name, ("job item " + std::to_string(job)).c_str());
    r.useRule = 3;
    r.param = job;
    return r;
}

// Each test edits world_, hands it over with serve() and asks for the shelf again. Answers are
// awaited through the answers_ counter, and the screen is then read slot by slot.
class ArenaStore : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base SetUp only returns from there, so without this check the
        // fixture would go on building over a setup that failed.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        fightNS::GameServerData::getInstance()->inTown = true;
        std::vector<tagArenaStoreSet> rows;
        // Eight rows that all sell item 70010. Only count and price tell them apart: row 3 gives 3
        // pieces for 30 coins.
        for (int id = 1; id <= 8; ++id) rows.push_back(goods(id, 70010, id, 10 * id));
        rows.push_back(goods(kBundleGoods, 0, 1, 5, kBundle));
        store_ = std::make_unique<HolderRows<ResMapTempete<tagArenaStoreSet>, tagArenaStoreSet>>(t->m_ArenaStoreSet, rows);
        tagCommonRewardSet bundle = tableRow<tagCommonRewardSet>(kBundle);
        // Two entries are in use, one for each job item, so a player of job 3 finds nothing in the
        // bundle.
        bundle.count = 2;
        bundle.entries[0].itemId = kJobOneItem;
        bundle.entries[1].itemId = kJobTwoItem;
        bundles_ = std::make_unique<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>>(
            t->m_CommonRewardSet, std::vector<tagCommonRewardSet>{bundle});
        items_ = std::make_unique<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>>(
            t->m_ItemAttrSet, std::vector<tagItemAttrSet>{jobItem(kJobOneItem, 1), jobItem(kJobTwoItem, 2)});
        std::vector<tagShopUseDiamondSet> prices;
        // Prices 11, 22, 33 and 44. The fourth row is there to show that it is not reached.
        for (int n = 1; n <= 4; ++n) {
            tagShopUseDiamondSet r = tableRow<tagShopUseDiamondSet>(n);
            r.arenaRefreshPrice = 11 * n;
            prices.push_back(r);
        }
        prices_ = std::make_unique<HolderRows<ResMapTempete<tagShopUseDiamondSet>, tagShopUseDiamondSet>>(t->m_ShopUseDiamondSet, prices);
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(18, "Short of gold"), towntest::text(47, "Refresh"),
                                                  towntest::text(534, "Costs "), towntest::text(60, "Too few coins")});
        me()->setAttr(fightNS::ATTR_GOLD, 1000);
        me()->setAttr(fightNS::ATTR_ARENA_GOLD, 500);
        // Job 2 makes the second entry of the bundle the right one, so taking the first entry
        // blindly would fail.
        me()->setAttr(fightNS::ATTR_JOB, 2);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        // One handler counts the answers of the shelf, the refresh and the purchase alike.
        // waitShelf() can therefore follow any of the three requests.
        ServerTool::getInstance()->listenMsg(233, heard_);
        ServerTool::getInstance()->listenMsg(235, heard_);
        ServerTool::getInstance()->listenMsg(237, heard_);
        // world_ is the fixture's own copy. A change to it reaches the server only with the next
        // serve().
        world_ = server_.arena().world();
        world_.shelf.clear();
        // Goods 2 has none left and the others have five; the prices repeat those of the table
        // rows.
        for (uint32_t id = 1; id <= 8; ++id) world_.shelf.push_back(Goods{id, id == 2 ? 0u : 5u, 10 * id});
        world_.refreshes = 0;
        serve();
    }
    void TearDown() override {
        // The handle points into this fixture, so it has to be taken off every id it listens to
        // before the fixture is destroyed.
        for (int id : {233, 235, 237}) ServerTool::getInstance()->removeMsg(id, heard_);
        // The refresh test installs an observer that captures one of its locals by reference. That
        // local is gone once the test body ends, so the observer must not outlive it.
        VAzoChannel::setObserver(nullptr);
        // Screens are released while their table rows still exist; the rows are taken out
        // afterwards.
        town()->releaseAll();
        frame(0);
        me()->setAttr(fightNS::ATTR_GOLD, 0);
        me()->setAttr(fightNS::ATTR_ARENA_GOLD, 0);
        me()->setAttr(fightNS::ATTR_JOB, 1);
        texts_.reset();
        prices_.reset();
        items_.reset();
        bundles_.reset();
        store_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    void serve() { server_.arena().setWorld(world_); }
    // As the arena's store button does: made on a target, then 340, the shelf in.
    void open() {
        // Taken before anything is asked, so an answer that comes at any point after it counts as
        // new.
        const int before = answers_;
        CMediator* s = town()->getMediator(58, true);
        // On failure this leaves only open(), not the test. Tests that call it in a loop check
        // HasFatalFailure() themselves.
        ASSERT_NE(s, nullptr);
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        TMessage::getInstance()->sendMsg(340);
        waitShelf(before);
    }
    void waitShelf(int before) {
        // Waits for a count above the one passed in, not for a certain id or content. Callers must
        // therefore read answers_ before they send.
        ASSERT_TRUE(pump([&] { return answers_ > before; }, 30000)) << "no shelf";
        frames(2);
    }
    static ArenaStoreMediator* screen() { return dynamic_cast<ArenaStoreMediator*>(town()->getMediator(58, false)); }
    static fightNS::ArenaStoreController* controller() { return screen()->controller(); }
    // Slots are numbered from 1 to 6, and `kind` names the part of the slot.
    static bool shown(const char* kind, int k) { return screen()->slot(kind, k)->isVisible(); }
    static cocos2d::Vec2 originOf(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    static fightNS::MysteryShopBuyMediator* buyDialog() {
        // Null while no purchase dialog is open, because the lookup doesn't create one. The tests
        // use that to check that a tap did nothing.
        return dynamic_cast<fightNS::MysteryShopBuyMediator*>(town()->getMediator(40, false));
    }
    void tapGoods(int k) {
        const cocos2d::Vec2 at = originOf(screen()->slot("btnGoods", k));
        tap(at.x, at.y);
    }
    // Counts without looking at the event, so an answer the screen ignores still ends a wait.
    void heard(TEvent*) { ++answers_; }

    ArenaWorld world_;
    int answers_ = 0;
    TEventHandle<ArenaStore> heard_{this, &ArenaStore::heard};
    std::unique_ptr<HolderRows<ResMapTempete<tagArenaStoreSet>, tagArenaStoreSet>> store_;
    std::unique_ptr<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>> bundles_;
    std::unique_ptr<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>> items_;
    std::unique_ptr<HolderRows<ResMapTempete<tagShopUseDiamondSet>, tagShopUseDiamondSet>> prices_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
};

// The shelf holds eight goods but the screen has six slots. Slot 2 is sold out, which gives it the
// tag -1 and leaves five buttons that take a tap.
TEST_F(ArenaStore, EightGoodsFillSixSlotsAndSoldOutOnesTakeNoTap) {
    open();
    MallRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(232).front().body));
    EXPECT_EQ(asked.flag(), 3u);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(controller()->slotItem(k), 70010);
        EXPECT_EQ(textOf(screen()->slot("txtCoin", k)), "x" + std::to_string(10 * k));
        EXPECT_EQ(textOf(screen()->slot("num", k)), k == 2 ? "x0" : "x5");
        EXPECT_EQ(shown("sold_out", k), k == 2);
        EXPECT_EQ(shown("corner", k), k == 2);
        EXPECT_EQ(shown("black", k), k == 2);
        EXPECT_EQ(screen()->slot("btnGoods", k)->getTag(), k == 2 ? -1 : k);
    }
    EXPECT_EQ(controller()->goodsButtons().size(), 5u);
    EXPECT_EQ(textOf(screen()->node("arenaNum")), "500");
    // A tap in the middle of the sold-out slot must not bring up the purchase dialog.
    tapGoods(2);
    EXPECT_EQ(buyDialog(), nullptr);
    if (render()) savePicture("arena_store");
}

TEST_F(ArenaStore, AJobBundleSellsTheItemOfThePlayersJobOnly) {
    // A bundle yields the entry made for the given job, or 0 when there is none. A plain row such
    // as 3 yields its own item whatever the job.
    EXPECT_EQ(fightNS::arenaStoreItem(kBundleGoods, 2), kJobTwoItem);
    EXPECT_EQ(fightNS::arenaStoreItem(kBundleGoods, 1), kJobOneItem);
    EXPECT_EQ(fightNS::arenaStoreItem(kBundleGoods, 3), 0);
    EXPECT_EQ(fightNS::arenaStoreItem(3, 3), 70010);
    world_.shelf = {Goods{kBundleGoods, 1, 5}};
    serve();
    open();
    EXPECT_EQ(controller()->slotItem(1), kJobTwoItem);
    // The slot's item is chosen when a shelf comes in, so the job change shows only after the
    // shelf is asked for again.
    me()->setAttr(fightNS::ATTR_JOB, 3);
    const int before = answers_;
    TMessage::getInstance()->sendMsg(340);
    waitShelf(before);
    EXPECT_EQ(controller()->slotItem(1), 0);
    tapGoods(1);  // no item for the job: nothing to buy
    EXPECT_EQ(buyDialog(), nullptr);
}

TEST_F(ArenaStore, GoodsWithoutARowLeaveTheirSlotEmpty) {
    open();
    // These checks prove that the slot was filled at first. The blanks below then mean it was
    // cleared, not that it was never written.
    ASSERT_EQ(textOf(screen()->slot("txtCoin", 1)), "x10");
    ASSERT_TRUE(shown("icon", 1));
    const std::string name = textOf(screen()->slot("E_name", 1));
    // Id 99 is in none of the nine store rows. The slot can't be resolved and has to drop
    // everything the earlier goods left in it.
    world_.shelf[0] = Goods{99, 5, 990};  // no such row
    serve();
    const int before = answers_;
    TMessage::getInstance()->sendMsg(340);
    waitShelf(before);
    EXPECT_EQ(controller()->slotItem(1), 0);
    EXPECT_FALSE(shown("icon", 1));
    EXPECT_EQ(textOf(screen()->slot("txtCoin", 1)), "");
    EXPECT_EQ(textOf(screen()->slot("num", 1)), "");
    EXPECT_EQ(textOf(screen()->slot("E_name", 1)), "") << "was " << name;
    EXPECT_EQ(screen()->slot("btnGoods", 1)->getTag(), -1);
    EXPECT_EQ(textOf(screen()->slot("txtCoin", 3)), "x30") << "the other slots are filled";
    tapGoods(1);
    EXPECT_EQ(buyDialog(), nullptr);
}

TEST_F(ArenaStore, AnotherShopsAnswerLeavesTheShelf) {
    open();
    // The arena's own shelf carries flag 3. An answer with flag 5 is for another shop, so its
    // single goods must not replace the five buttons.
    world_.shelfFlag = 5;
    world_.shelf = {Goods{7, 1, 70}};
    serve();
    const int before = answers_;
    TMessage::getInstance()->sendMsg(340);
    // Returns although the screen ignores the answer, since heard() counts it regardless of the
    // flag.
    waitShelf(before);
    EXPECT_EQ(controller()->goodsButtons().size(), 5u);
    EXPECT_EQ(screen()->slot("btnGoods", 1)->getTag(), 1);
}

// Runs without a screen or a server, since the cost depends only on the price table and the number
// of refreshes done.
TEST(ArenaStorePrices, RefreshesUseTheFirstThreeRowsThenTheThird) {
    std::vector<tagShopUseDiamondSet> prices;
    for (int n = 1; n <= 4; ++n) {
        tagShopUseDiamondSet r = tableRow<tagShopUseDiamondSet>(n);
        r.arenaRefreshPrice = 11 * n;
        prices.push_back(r);
    }
    HolderRows<ResMapTempete<tagShopUseDiamondSet>, tagShopUseDiamondSet> rows(
        fightNS::GameConfigData::getInstance()->m_ShopUseDiamondSet, prices);
    const struct {
        int refreshes, cost;
    } cases[] = {{0, 11}, {1, 22}, {2, 33}, {5, 33}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::arenaRefreshCost(c.refreshes), c.cost) << c.refreshes;
}

TEST_F(ArenaStore, ARefreshAsksWithItsPriceAndNeedsTheGold) {
    // One refresh already made puts the next one on price row 2, which is 22.
    world_.refreshes = 1;
    serve();
    open();
    EXPECT_EQ(controller()->getRefreshCount(), 1);
    std::vector<VAzoChannel::Record> tags;
    VAzoChannel::setObserver([&](const VAzoChannel::Record& r) { tags.push_back(r); });
    // One gold short of the price. The question still appears with its cost; the check comes when
    // it is confirmed.
    me()->setAttr(fightNS::ATTR_GOLD, 21);
    screen()->getView()->getDispatcher()->dispatchEventWith("onRenovateClick");
    auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(textOf(box->getView()->getRegisterNodeByName("label3")), "Costs 22");
    box->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_NE(town()->getMediator(95, false), nullptr) << "short of gold: the gold prompt";
    // Lets pending traffic through before the zero is checked, so that a request still under way
    // would be seen.
    flushed();
    EXPECT_EQ(sent(234), 0u);
    // Removes the prompt of the first attempt before the second one starts with enough gold.
    town()->releaseMediator(95);
    me()->setAttr(fightNS::ATTR_GOLD, 22);  // equal is enough
    screen()->getView()->getDispatcher()->dispatchEventWith("onRenovateClick");
    const int before = answers_;
    dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false))
        ->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    waitShelf(before);
    EXPECT_EQ(sent(234), 1u);
    EXPECT_EQ(controller()->getRefreshCount(), 2);
    ASSERT_FALSE(tags.empty());
    bool refreshTag = false;
    // The report may hold other entries, so any record with the value "REFRESH" is accepted,
    // whatever its key.
    for (const auto& r : tags)
        for (const auto& [k, v] : r) refreshTag = refreshTag || v == "REFRESH";
    EXPECT_TRUE(refreshTag);
}

// A refresh spends gold: a second confirm before the answer sends nothing, and once the answer
// is in the next confirm refreshes again.
TEST_F(ArenaStore, ASecondRefreshWaitsForTheFirstsAnswer) {
    struct Case {
        const char* name;
        AnswerMode mode;
        // Requests expected after two confirms: one when the first is never answered, two when
        // each answer is awaited.
        size_t sentAfterTwo;
    };
    const Case cases[] = {{"unanswered", AnswerMode::Withhold, 1u}, {"answered", AnswerMode::Normal, 2u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (HasFatalFailure()) return;
        server_.arena().setMode(234, c.mode);
        // The server's record runs on through both cases, so each one counts from where it starts.
        const size_t before = sent(234);
        for (int tap = 0; tap < 2; ++tap) {
            const int heard = answers_;
            screen()->getView()->getDispatcher()->dispatchEventWith("onRenovateClick");
            auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
            ASSERT_NE(box, nullptr) << "tap " << tap;
            box->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
            // Only the answered case waits. In the withheld one no answer would come and the wait
            // would run to its limit.
            if (c.mode == AnswerMode::Normal) waitShelf(heard);
        }
        flushed();
        EXPECT_EQ(sent(234), before + c.sentAfterTwo);
        // The first case ends with a refresh still unanswered, so the next one starts on a newly
        // made screen.
        town()->releaseAll();
        frame(0);
    }
}

TEST_F(ArenaStore, AGoodsTapBuysThroughTheDialogAndTheAnswerRefills) {
    open();
    tapGoods(3);
    fightNS::MysteryShopBuyMediator* dialog = buyDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog learns which store row was tapped, which item it sells and that screen 58 opened
    // it. The "x3" is the row's count for one purchase, not the five left on the shelf.
    EXPECT_EQ(dialog->getRowId(), 3);
    EXPECT_EQ(dialog->getItemId(), 70010);
    EXPECT_EQ(dialog->getOpenerId(), 58);
    EXPECT_EQ(textOf(dialog->getView()->getRegisterNodeByName("txtNumber")), "x3");
    // Goods 3 costs 30, so 29 is one coin short. The refusal is a notice, sends nothing and leaves
    // the dialog open for the retry below.
    me()->setAttr(fightNS::ATTR_ARENA_GOLD, 29);
    dialog->buy();
    EXPECT_EQ(towntest::notice(), "Too few coins");
    flushed();
    EXPECT_EQ(sent(236), 0u);
    ASSERT_NE(buyDialog(), nullptr) << "the dialog stays after a refusal";
    me()->setAttr(fightNS::ATTR_ARENA_GOLD, 30);  // equal is enough
    const int before = answers_;
    buyDialog()->buy();
    // The dialog goes away with the request itself, before the answer has been waited for.
    EXPECT_EQ(buyDialog(), nullptr);
    waitShelf(before);
    MallBuyRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(236).front().body));
    EXPECT_EQ(asked.flag(), 3u);
    EXPECT_EQ(asked.id(), 3u);
    // Five were left and one was bought. The slot shows the new number from the answer, without
    // asking for the shelf again.
    EXPECT_EQ(textOf(screen()->slot("num", 3)), "x4");
}

// A purchase spends arena coins: a second buy from the dialog before the answer sends nothing;
// its answer, or its report after a drop, lets the next one go.
TEST_F(ArenaStore, ASecondPurchaseWaitsForTheFirstsAnswerOrItsReport) {
    struct Case {
        const char* name;
        AnswerMode mode;
        // True when the lost request is reported to the game, which has to free the purchase just
        // as an answer does.
        bool reported;
        size_t sentAfterTwo;
    };
    // In the last two cases the server stays silent. They differ only in the report, and only the
    // reported one may send a second time.
    const Case cases[] = {{"answered", AnswerMode::Normal, false, 2u},
                          {"reported after a drop", AnswerMode::Withhold, true, 2u},
                          {"unanswered", AnswerMode::Withhold, false, 1u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (HasFatalFailure()) return;
        server_.arena().setMode(236, c.mode);
        const size_t before = sent(236);
        for (int tap = 0; tap < 2; ++tap) {
            const int heard = answers_;
            me()->setAttr(fightNS::ATTR_ARENA_GOLD, 1000);  // whatever the last answer left
            tapGoods(3);
            ASSERT_NE(buyDialog(), nullptr) << "tap " << tap;
            buyDialog()->buy();
            if (c.mode == AnswerMode::Normal) waitShelf(heard);
            // The report follows the first purchase only, and not before the server has received
            // the request; reported earlier, the count could be taken before the request was out.
            if (c.reported && tap == 0) {
                ASSERT_TRUE(pump([&] { return sent(236) == before + 1; }, 30000));
                reportNoAnswer(236);
            }
        }
        flushed();
        EXPECT_EQ(sent(236), before + c.sentAfterTwo);
        town()->releaseAll();
        frame(0);
    }
}

TEST_F(ArenaStore, ADragOrAPressBegunElsewhereOpensNothing) {
    open();
    const cocos2d::Vec2 first = originOf(screen()->slot("btnGoods", 1));
    began(first.x, first.y);
    // The finger goes 101 to the side and comes back. The touch begins and ends on the same goods,
    // yet the drag in between cancels the tap.
    moved(first.x + 101, first.y);
    ended(first.x, first.y);
    EXPECT_EQ(buyDialog(), nullptr);
    tapGoods(1);  // a press on 1 remembered...
    ASSERT_NE(buyDialog(), nullptr);
    town()->releaseMediator(40);
    // Gives the closed dialog's effect time to finish, since it would otherwise still cover the
    // store and swallow the next touch.
    frames(30);
    // Begun 200 above the button and ended on it. If the earlier press on goods 1 were still
    // remembered, this would open the dialog.
    began(first.x, first.y + 200);  // ...then one begun off every goods
    ended(first.x, first.y);
    EXPECT_EQ(buyDialog(), nullptr);
}

TEST_F(ArenaStore, CloseInTheCityReleasesItTellsThePurseAndTheDialog) {
    open();
    tapGoods(1);
    ASSERT_NE(buyDialog(), nullptr);
    town()->releaseMediator(40);
    frames(30);  // the dialog's close effect, which still covers the store
    // Listens only from here on, so the one post counted below comes from closing the store and
    // not from the dialog before it.
    LocalPosts posts({900});
    const cocos2d::Vec2 close = originOf(screen()->node("close"));
    // The corner of the close box as measured from its origin.
    tap(close.x + 65, close.y + 35);
    // Closing in the city releases the screen instead of hiding it, so the lookup finds nothing.
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(posts.of(900).size(), 1u);
}

}  // namespace
