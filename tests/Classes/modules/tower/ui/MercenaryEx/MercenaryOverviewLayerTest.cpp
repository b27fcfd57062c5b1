// The henchman bag from its layouts in the sample data, over a local game server: what each
// usage lists and in which order, the grid's columns and rows, the card pool growing one card
// per frame, picks for sale and for swallowing with their limits, the sale and the slot purchase
// with their answers, the automatic sale pick, the close in each usage, and a bag left open while
// the player's data are cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HenchmanServerFixture.h"
#include "CommonAnswer.pb.h"
#include "HenchmanRows.h"
#include "MaChaiListAnswer.pb.h"
#include "MachaiSellRequest.pb.h"
#include "MachaiSlotBuyRequest.pb.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "engine/ScrollView.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/MercenaryEx/MercenaryAutoSwallowLayer.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryOverviewLayer.h"
#include "support/HolderRows.h"

namespace {

using fightNS::MercenaryManagerEx;
using Bag = fightNS::MercenaryOverviewLayer;
using Card = fightNS::MercenaryOverviewLayer::MercenaryCard;
using Ids = std::vector<std::pair<int, int>>;

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// The first three are served to a bag opened at dan 1, while kD's row is built with 2 in the
// second argument. That is why kD stays off the list even with the largest capacity.
constexpr int kA = 101001, kB = 101002, kC = 101003, kD = 102001;

// Keeps how often a local message came and the size of the pick it carried.
struct PickHeard {
    // handle_ is declared last, yet its initializer has already run when this body uses it. The
    // destructor takes the same handle out again, so the listener must not outlive the test's
    // scope.
    explicit PickHeard(int id) : id_(id) { TMessage::getInstance()->listenMsg(id_, handle_); }
    ~PickHeard() { TMessage::getInstance()->removeMsg(id_, handle_); }
    // The data pointer is read as a vector of Card pointers without a check. Listen with this type
    // to messages that carry such a pick, or that carry no data.
    void heard(TEvent* e) {
        ++count;
        if (e != nullptr && e->data != nullptr) picks = static_cast<std::vector<Card*>*>(e->data)->size();
    }
    int id_;
    int count = 0;
    // 99 is a size no test here picks, so a later 0 proves that an empty pick was really carried
    // and not that the data was absent.
    size_t picks = 99;
    TEventHandle<PickHeard> handle_{this, &PickHeard::heard};
};

// Quality is what the automatic sale filters on: kA gets 1, kB and kC get 0.
tagMachaiExSet ofQuality(int id, const char* name, int quality) {
    tagMachaiExSet r = henchman(id, 1, name);
    r.quality = quality;
    return r;
}
// A row is priced in one currency with the other left at 0, so (5, 1000, 0) offers five slots for
// 1000 gold and (5, 0, 50) offers five for 50 diamonds.
tagMachaiBagExSet bagRow(int id, int slots, uint32_t gold, uint32_t diamond) {
    tagMachaiBagExSet r = tableRow<tagMachaiBagExSet>(id);
    r.slots = slots;
    r.gold = gold;
    r.diamond = diamond;
    return r;
}

// Holds the table rows for the length of a test and owns one reference to the bag under test. The
// tests drive the bag by touches on its cards and by named button callbacks, then compare its
// lists, its labels and the requests the server received.
class BagTest : public HenchmanServerTest {
protected:
    // The confirmation dialog, mediator 42, belongs to the town screens and not to the bag, so it
    // is released separately. Both go before the base fixture is taken down.
    void TearDown() override {
        if (bag_ != nullptr) bag_->release();
        bag_ = nullptr;
        townScreens()->releaseMediator(42);
        HenchmanServerTest::TearDown();
    }
    // Opens the bag as a player would find it: loaded and past its opening effect. Dan, supported
    // henchmen, the levelled one and the required experience are set before addChild, because the
    // load that lists the cards runs once the bag is on the parent. Returns null when create
    // fails.
    Bag* open(int usage, MercenaryInfoEx* self = nullptr, unsigned required = 0) {
        bag_ = Bag::create(usage);
        if (bag_ == nullptr) return nullptr;
        // This extra reference keeps bag_ usable after the bag has removed itself from its parent,
        // which the closing test checks.
        bag_->retain();
        bag_->setDan(1);
        const MercenaryManagerEx::SupportSlots& slots = m()->getSupportList(1);
        bag_->setSupportedMercnearys(std::vector<MercenaryInfoEx*>(slots.begin(), slots.end()));
        if (self != nullptr) bag_->setSelf(self);
        bag_->setRequiredExpToFull(required);
        bag_->setPosition(cocos2d::Vec2(480, 320));
        parent_->addChild(bag_);
        EXPECT_TRUE(pump([&] { return bag_->loaded(); }));
        frames(12);  // the opening effect
        return bag_;
    }
    // Pairs of id and position, since several served henchmen share an id and the position tells
    // them apart.
    Ids shownIds() const {
        Ids out;
        for (const MercenaryInfoEx* r : bag_->shown()) out.emplace_back(r->id, r->pos);
        return out;
    }
    // A card's position is relative to its parent inside the scroll view, so it is converted by
    // the parent and not by the card itself.
    cocos2d::Vec2 at(const Card* card) const { return card->getParent()->convertToWorldSpace(card->getPosition()); }
    // The index counts cards in the pool, which match shown() index for index once loaded. A
    // failed ASSERT here leaves this helper but not the calling test.
    void tapCard(size_t i) {
        ASSERT_LT(i, bag_->pool().size());
        const cocos2d::Vec2 p = at(bag_->pool()[i]);
        tap(p.x, p.y);
    }
    void tapNode(const char* name) {
        const cocos2d::Vec2 p = centreOf(bag_->node(name));
        tap(p.x, p.y);
    }
    std::string text(const char* name) { return labelText(bag_->node(name)); }
    // Positions from the sale request with this index, counted from 0, in the order they were
    // sent. The order matters because it shows whether the pick order was kept.
    std::vector<int> soldPositions(size_t index) {
        const MachaiSellRequest sell = sentAt<MachaiSellRequest>(643, index);
        return std::vector<int>(sell.pos().begin(), sell.pos().end());
    }

    // Carries one retained reference. Code that releases it must also set it to null, or TearDown
    // releases it a second time.
    Bag* bag_ = nullptr;
    // These rows are fixture members, so they are in the tables before a test body runs and stay
    // there until it has ended.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{
        store().m_MachaiExSet,
        {ofQuality(kA, "Aka", 1), ofQuality(kB, "Bel", 0), ofQuality(kC, "Cor", 0), henchman(kD, 2, "Dun")}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        store().m_MachaiStarUpExSet, {star(0), star(1), star(2), star(3), star(4), star(5)}};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{store().m_MachaiExpExSet, expRows()};
    HolderRows<ResMapTempete<tagMachaiYuanhuExSet>, tagMachaiYuanhuExSet> slots_{store().m_MachaiYuanhuExSet,
                                                                                slotRows(1, {1, 1, 1, 1, 1})};
    // Purchase prices in order: 1000 gold first, then 50 diamonds, then 80 diamonds.
    HolderRows<ResMapTempete<tagMachaiBagExSet>, tagMachaiBagExSet> bagRows_{
        store().m_MachaiBagExSet, {bagRow(1, 5, 1000, 0), bagRow(2, 5, 0, 50), bagRow(3, 5, 0, 80)}};
    // The two purchase texts take slots, section name and price in that order, giving "buy 5 in
    // First for 1000 gold". The sale text takes the count and then the total. A changed
    // placeholder order would break the expected strings.
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts_{
        store().m_Chinese,
        {textRow(18, "gold short"), textRow(19, "diamonds short"), textRow(152, "enough"), textRow(588, "buy %d in %s for %d diamonds"),
         textRow(591, "nothing picked"), textRow(595, "five at most"), textRow(599, "First"), textRow(603, "sold"),
         textRow(604, "no more"), textRow(613, "buy %d in %s for %d gold"), textRow(617, "sell %d for %s"),
         textRow(644, "bought")}};
};

}  // namespace

// In a served row the third number is 2 for the one on duty, 1 for a placed one and 0 for a free
// one, and the last number is the capacity.
TEST_F(BagTest, BrowseListsTheOnDutyThenThePlacedByCapacityThenTheFreeByCapacityAndId) {
    serve({{kA, 1, 1, 1, 50}, {kB, 2, 0, 0, 30}, {kC, 3, 0, 0, 30}, {kA, 4, 0, 0, 80}, {kB, 5, 2, 0, 10}, {kA, 6, 1, 2, 70},
           {kD, 7, 0, 0, 999}});
    ASSERT_NE(open(Bag::kBrowse), nullptr);
    // On duty comes first despite its capacity of 10. The placed follow with 70 and 50, then the
    // free with 80, 30 and 30. The tie at 30 goes to the higher id, so kC stands before kB.
    EXPECT_EQ(shownIds(), (Ids{{kB, 5}, {kA, 6}, {kA, 1}, {kA, 4}, {kC, 3}, {kB, 2}}));
    // Seven are served but six are counted, because kD is not part of this list.
    EXPECT_EQ(text("rongliang"), "6/" + std::to_string(m()->getBagCap(1)));
    EXPECT_FALSE(bag_->node("totalCoin")->isVisible());
    EXPECT_TRUE(bag_->node("t1-2")->isVisible());
    const Card* onDuty = bag_->pool()[0];
    EXPECT_TRUE(onDuty->node("supNode")->isVisible());
    EXPECT_TRUE(onDuty->node("fightCap")->isVisible());
    EXPECT_EQ(labelText(onDuty->node("fightCap")), "10");
    EXPECT_FALSE(onDuty->node("black2")->isVisible());  // darkened only for sale
    EXPECT_FALSE(bag_->pool()[5]->node("supNode")->isVisible());
    // The pixel check needs a real picture, so it is skipped when nothing is rendered.
    if (render()) {
        savePicture("henchman_bag");
        const cocos2d::Vec2 card = at(bag_->pool()[0]);
        const cocos2d::Color4B px = pixel(static_cast<int>(card.x) + 60, static_cast<int>(card.y) - 90);
        EXPECT_EQ(px.r, 66);  // the card's frame
        EXPECT_EQ(px.g, 70);
        EXPECT_EQ(px.b, 104);
    }
    // Index 3 is the free kA at position 4. In browse a tap opens the detail window instead of
    // picking the card.
    tapCard(3);
    std::vector<fightNS::MercenaryDetailEx*> details;
    // The detail window is added beside the bag on the same parent, so it is looked for there and
    // must be found exactly once.
    for (cocos2d::Node* n : parent_->getChildren())
        if (auto* d = dynamic_cast<fightNS::MercenaryDetailEx*>(n)) details.push_back(d);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->mercenary(), record(kA, 4));
}

// The free ones come by capacity, 40 before 30, and the supported one follows although its 50 is
// higher. The one on duty at position 5 is not listed at all.
TEST_F(BagTest, SellListsTheFreeOnesThenTheSupportDarkenedAndUnpickable) {
    serve({{kA, 1, 1, 1, 50}, {kB, 2, 0, 0, 30}, {kC, 3, 0, 0, 40}, {kB, 5, 2, 0, 10}});
    ASSERT_NE(open(Bag::kSell), nullptr);
    EXPECT_EQ(shownIds(), (Ids{{kC, 3}, {kB, 2}, {kA, 1}}));
    EXPECT_TRUE(bag_->node("totalCoin")->isVisible());
    EXPECT_TRUE(bag_->node("autoBtn")->isVisible());
    const Card* placed = bag_->pool()[2];
    EXPECT_TRUE(placed->node("black2")->isVisible());
    EXPECT_TRUE(placed->node("coin_num")->isVisible());
    tapCard(2);
    EXPECT_TRUE(bag_->picked().empty());
}

// The henchman being levelled has the highest capacity, 90, and would head the list if it were not
// excluded. The supported one and the one on duty are missing as well, which leaves two.
TEST_F(BagTest, SwallowLeavesOutTheLevelledOneAndThePlaced) {
    serve({{kA, 1, 1, 1, 50}, {kB, 2, 0, 0, 30}, {kC, 3, 0, 0, 40}, {kA, 4, 0, 0, 90}, {kB, 5, 2, 0, 10}});
    ASSERT_NE(open(Bag::kSwallow, record(kA, 4), 1000), nullptr);
    EXPECT_EQ(shownIds(), (Ids{{kC, 3}, {kB, 2}}));
    EXPECT_FALSE(bag_->node("node1")->isVisible());
    EXPECT_TRUE(bag_->node("node2")->isVisible());
    EXPECT_EQ(text("exp_num1"), "1000");
}

// The required experience is set to 100000 so that the limit on the number of picks is the one
// reached, as the notice confirms.
TEST_F(BagTest, ASixthSwallowPickIsRefused) {
    std::vector<Served> six;
    for (int pos = 1; pos <= 6; ++pos) six.push_back({kB, pos, 0, 0, 10 * pos});
    serve(six);
    ASSERT_NE(open(Bag::kSwallow, nullptr, 100000), nullptr);
    for (size_t i = 0; i < 5; ++i) tapCard(i);
    EXPECT_EQ(bag_->picked().size(), 5u);
    tapCard(5);
    EXPECT_EQ(bag_->picked().size(), 5u);
    EXPECT_EQ(noticeText(), "five at most");
    EXPECT_EQ(text("mazai"), "5");
}

// The limit is tested against the total before the new pick is added, so the total may pass the
// required amount by the last pick. With 60 apiece and 100 required, two picks give 120 and the
// third is refused. Unpicking still works above the limit and brings the total back to 60.
TEST_F(BagTest, SwallowPicksAreAdmittedWhileTheirExperienceIsAtMostTheRequired) {
    serve({{kB, 1, 0, 0, 30}, {kB, 2, 0, 0, 20}, {kB, 3, 0, 0, 10}});
    // The experience is written straight into the records, before the bag opens, to make the sums
    // known.
    for (int pos = 1; pos <= 3; ++pos) record(kB, pos)->mergeExp = 60;
    ASSERT_NE(open(Bag::kSwallow, nullptr, 100), nullptr);
    tapCard(0);
    tapCard(1);  // 60 <= 100 still admits one
    EXPECT_EQ(bag_->picked().size(), 2u);
    EXPECT_EQ(text("exp_num"), "120");
    tapCard(2);  // 120 > 100
    EXPECT_EQ(bag_->picked().size(), 2u);
    EXPECT_EQ(noticeText(), "enough");
    tapCard(0);  // unpicked
    EXPECT_EQ(bag_->pickedExp(), 60u);
    EXPECT_EQ(text("mazai"), "1");
}

// Capacities fall from 99 to 94 as the position rises, so the pool index is the position less one.
// The width gives 820 / 150 = 5.46, hence five columns, and the sixth card begins the second row.
TEST_F(BagTest, ColumnsFillARowBeforeTheNextStartsAndTheFirstRowIsAtTheTop) {
    std::vector<Served> six;
    for (int pos = 1; pos <= 6; ++pos) six.push_back({kB, pos, 0, 0, 100 - pos});
    serve(six);
    ASSERT_NE(open(Bag::kBrowse), nullptr);
    // (840 - 2 x 10) / 150 from the sample layout's view and card.
    ASSERT_EQ(bag_->columns(), 5u);
    const float firstRow = at(bag_->pool()[0]).y;
    for (size_t i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(at(bag_->pool()[i]).y, firstRow) << i;
    // The y axis points up, so a lower row has the smaller y.
    EXPECT_LT(at(bag_->pool()[5]).y, firstRow);
    EXPECT_FLOAT_EQ(at(bag_->pool()[5]).x, at(bag_->pool()[0]).x);
    const cocos2d::Rect view = bag_->scrollView()->getViewRect();
    EXPECT_LT(firstRow, view.getMaxY());
    EXPECT_GT(firstRow + 100.0f, view.getMaxY() - 20.0f);  // the top card's upper edge near the view's top
}

// The bag is built by hand here because open() would run on until loading had finished and hide
// the frames in between.
TEST_F(BagTest, ThePoolGrowsOneCardAFrameAndBindsOnceAllArePlaced) {
    serve({{kB, 1, 0, 0, 30}, {kB, 2, 0, 0, 20}, {kB, 3, 0, 0, 10}});
    bag_ = Bag::create(Bag::kBrowse);
    ASSERT_NE(bag_, nullptr);
    bag_->retain();
    bag_->setDan(1);
    parent_->addChild(bag_);
    EXPECT_TRUE(bag_->pool().empty());
    for (size_t n = 1; n <= 3; ++n) {
        frame();
        EXPECT_EQ(bag_->pool().size(), n);
        EXPECT_EQ(bag_->pool().back()->getData(), nullptr);  // not bound yet
        EXPECT_FALSE(bag_->pool().back()->isVisible());
    }
    // Three frames make the three cards, and the fourth binds them all together. Until then they
    // stay hidden with no data, so a half-built grid is not seen.
    frame();
    EXPECT_TRUE(bag_->loaded());
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(bag_->pool()[i]->getData(), bag_->shown()[i]) << i;
    // A smaller reload hides the rest of the pool and makes no card.
    m()->deleteMercenary(record(kB, 3));
    // Reloading is also spread over frames, so the checks wait for loaded() again. Two henchmen
    // remain for three cards.
    bag_->loadMercenarys();
    ASSERT_TRUE(pump([&] { return bag_->loaded(); }));
    EXPECT_EQ(bag_->pool().size(), 3u);
    EXPECT_FALSE(bag_->pool()[2]->isVisible());
}

// Capacities 30, 20 and 10 make the pool order kB, kC, kA. The taps pick kC and then kB, while kA
// is picked and dropped again, so the total is 2500 + 1500 = 4000 and the 7 leaves no trace.
TEST_F(BagTest, SellingPicksTotalsAsksAndSendsThePickInOrder) {
    serve({{kB, 1, 0, 0, 30}, {kC, 2, 0, 0, 20}, {kA, 3, 0, 0, 10}});
    record(kB, 1)->sellPrice = 1500;
    record(kC, 2)->sellPrice = 2500;
    record(kA, 3)->sellPrice = 7;
    ASSERT_NE(open(Bag::kSell), nullptr);
    tapCard(1);
    tapCard(0);
    tapCard(2);
    tapCard(2);  // unpicked again
    EXPECT_EQ(text("coin_num"), "4,000");
    EXPECT_TRUE(bag_->pool()[0]->isChoosen());
    EXPECT_FALSE(bag_->pool()[2]->isChoosen());
    press(bag_->view(), "onSaleClick");
    // With false as its second argument getMediator gives null while no dialog is up. Later checks
    // use that to tell an open dialog from a closed one.
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->getView() != nullptr);
    // The bag's own label groups the digits as "4,000", while the dialog's text prints the plain
    // number.
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), "sell 2 for 4000");
    press(dialog->getView(), "onCertainClick");
    press(dialog->getView(), "onCertainClick");  // a double tap before the answer
    // Positions go out in tap order, 2 before 1, and not in list order.
    EXPECT_EQ(soldPositions(0), (std::vector<int>{2, 1}));
    EXPECT_EQ(sentAt<MachaiSellRequest>(643, 0).id(0), static_cast<uint32_t>(kC));
    // Listening starts after the confirm and before the answer is waited for, so the single
    // message counted is the one that follows the sale.
    PickHeard rebuilt(2000);
    waitHeard(644, 1);
    flushed();
    // Two confirms were pressed, so a count of 1 shows that the second was held back while the
    // first waited for its answer.
    EXPECT_EQ(sentCount(643), 1u);
    EXPECT_EQ(record(kB, 1), nullptr);
    EXPECT_EQ(record(kC, 2), nullptr);
    EXPECT_EQ(shownIds(), (Ids{{kA, 3}}));
    EXPECT_EQ(rebuilt.count, 1);
    EXPECT_EQ(noticeText(), "sold");
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
}

// The first press comes with no pick and must stop before the dialog. The second goes through to a
// server that refuses, after which the record, the dialog and the chance to confirm again all
// remain.
TEST_F(BagTest, ARefusedSaleKeepsTheHenchmenAndNothingPickedIsRefused) {
    serve({{kB, 1, 0, 0, 30}});
    // Any sale from here on is answered with result 3, which the bag treats as a refusal.
    editWorld([](SocialWorld& w) { w.sellResult = 3; });
    ASSERT_NE(open(Bag::kSell), nullptr);
    press(bag_->view(), "onSaleClick");
    EXPECT_EQ(noticeText(), "nothing picked");
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
    tapCard(0);
    press(bag_->view(), "onSaleClick");
    press(dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false))->getView(), "onCertainClick");
    waitHeard(644, 1);
    EXPECT_NE(record(kB, 1), nullptr);
    EXPECT_NE(townScreens()->getMediator(42, false), nullptr);  // the dialog stays
    // The refusal ends the wait: the dialog's confirm sends again.
    press(dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false))->getView(), "onCertainClick");
    flushed();
    EXPECT_EQ(sentCount(643), 2u);
}

// The price of 1200 makes the total differ from 0 before the cancel, so the final "0" proves that
// it was reset.
TEST_F(BagTest, ACancelledSaleClearsTheMarksAndTheTotal) {
    serve({{kB, 1, 0, 0, 30}});
    record(kB, 1)->sellPrice = 1200;
    ASSERT_NE(open(Bag::kSell), nullptr);
    tapCard(0);
    press(bag_->view(), "onSaleClick");
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    press(dialog->getView(), "onCancelClick");
    EXPECT_TRUE(bag_->picked().empty());
    EXPECT_FALSE(bag_->pool()[0]->isChoosen());
    EXPECT_EQ(text("coin_num"), "0");
}

// One henchman qualifies: kA is free but of quality 1, and kC is of quality 0 but placed. That
// leaves kB at position 2, which goes through the same dialog and request as a sale by hand.
TEST_F(BagTest, TheAutomaticSalePicksTheFreeOnesUpToTheOptionsQuality) {
    serve({{kA, 1, 0, 0, 30}, {kB, 2, 0, 0, 20}, {kC, 3, 1, 1, 10}});
    ASSERT_NE(open(Bag::kSell), nullptr);
    press(bag_->view(), "onASaleClick");
    // The options window is a child of the bag, not a mediator of the town screens, so it is found
    // among the bag's children.
    fightNS::MercenaryAutoSwallowLayer* options = nullptr;
    for (cocos2d::Node* n : bag_->getChildren())
        if (auto* o = dynamic_cast<fightNS::MercenaryAutoSwallowLayer*>(n)) options = o;
    ASSERT_NE(options, nullptr);
    frames(12);
    EXPECT_TRUE(options->node("check1")->isVisible());
    EXPECT_FALSE(options->node("check2")->isVisible());
    options->onCertainClicked();  // option 0: quality 0 only; the placed one is not free
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), "sell 1 for 0");
    press(dialog->getView(), "onCertainClick");
    EXPECT_EQ(soldPositions(0), (std::vector<int>{2}));
}

// Message 2008 carries a pointer to the chosen option, so sending it directly stands in for the
// options window. Option 0 admits quality 0, and the one henchman served has quality 1.
TEST_F(BagTest, TheAutomaticSaleWithNoneQualifyingSaysNothingIsPicked) {
    serve({{kA, 1, 0, 0, 30}});
    ASSERT_NE(open(Bag::kSell), nullptr);
    int option = 0;
    TMessage::getInstance()->sendMsg(2008, &option);
    EXPECT_EQ(noticeText(), "nothing picked");
}

// Follows the purchase count through the table: row one is paid in gold, row two is first too dear
// and then affordable, and after two purchases the plus gives a notice instead of a dialog.
TEST_F(BagTest, SlotPurchasesStopAtTheTablesLastRowAndPromptWhenShort) {
    serve({});
    setAttr(fightNS::ATTR_GOLD, 5000);
    setAttr(fightNS::ATTR_DIAMOND, 10);
    ASSERT_NE(open(Bag::kBrowse), nullptr);
    tapNode("plus");  // the first row costs 1000 gold
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), "buy 5 in First for 1000 gold");
    press(dialog->getView(), "onCertainClick");
    EXPECT_EQ(sentAt<MachaiSlotBuyRequest>(645, 0).section(), 1u);
    // Read before the answer is waited for, so that the rise of five slots can be measured against
    // it.
    const unsigned cap = m()->getBagCap(1);
    waitHeard(646, 1);
    EXPECT_EQ(m()->getBagBuyCount(1), 1u);
    EXPECT_EQ(m()->getBagCap(1), cap + 5);
    EXPECT_EQ(noticeText(), "bought");
    EXPECT_EQ(server_.social().world().henchmanSections[0].bought, 1u);
    frames(30);  // the dialog's closing effect
    tapNode("plus");  // the second costs 50 diamonds, 10 held
    // Being short of diamonds opens mediator 94 in place of the purchase dialog. It is released by
    // hand before the next tap.
    EXPECT_NE(townScreens()->getMediator(94, false), nullptr);
    townScreens()->releaseMediator(94);
    // Exactly the price, which shows that holding 50 for a cost of 50 is enough.
    setAttr(fightNS::ATTR_DIAMOND, 50);
    tapNode("plus");
    dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), "buy 5 in First for 50 diamonds");
    press(dialog->getView(), "onCertainClick");
    waitHeard(646, 2);
    EXPECT_EQ(m()->getBagBuyCount(1), 2u);
    frames(30);
    tapNode("plus");
    EXPECT_EQ(noticeText(), "no more");
    flushed();
    EXPECT_EQ(sentCount(645), 2u);
}

// The server withholds its answer, so the first purchase stays out. The second dialog still opens
// and can be confirmed, but its confirm sends nothing. Gold of 5000 rules out the price as the
// reason.
TEST_F(BagTest, ASlotPurchaseIsOutOneAtATime) {
    serve({});
    setAttr(fightNS::ATTR_GOLD, 5000);
    server_.social().setMode(645, AnswerMode::Withhold);
    ASSERT_NE(open(Bag::kBrowse), nullptr);
    for (int offer = 0; offer < 2; ++offer) {
        tapNode("plus");
        auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
        ASSERT_NE(dialog, nullptr) << offer;
        press(dialog->getView(), "onCertainClick");
        frames(30);  // the dialog's closing effect
    }
    flushed();
    EXPECT_EQ(sentCount(645), 1u) << "the second offer's confirm went out before the first's answer";
}

// Message 2003 hands the pick to whoever opened the bag. Closing from sell must not send it, since
// the bag stays open and goes back to browse. The second close, from browse, sends it once with an
// empty pick.
TEST_F(BagTest, ClosingHandsThePickBackExceptInSellWhichReturnsToBrowse) {
    serve({{kB, 1, 0, 0, 30}});
    ASSERT_NE(open(Bag::kBrowse), nullptr);
    press(bag_->view(), "onSaleClick");
    EXPECT_EQ(bag_->usage(), Bag::kSell);
    PickHeard handed(2003);
    tapNode("close");
    EXPECT_EQ(bag_->usage(), Bag::kBrowse);
    EXPECT_EQ(handed.count, 0);
    tapNode("close");
    EXPECT_EQ(handed.count, 1);
    EXPECT_EQ(handed.picks, 0u);
    // Removal from the parent takes some frames after the close, so it is waited for.
    ASSERT_TRUE(pump([&] { return bag_->getParent() == nullptr; }));
}

// The list is made when the bag is added, but binding comes frames later, and the clear falls
// between the two. The pool still grows to three cards, yet they must bind to nothing, because the
// listed records are gone.
TEST_F(BagTest, CardsBoundAfterThePlayersDataWasClearedShowNothing) {
    serve({{kB, 1, 0, 0, 30}, {kB, 2, 0, 0, 20}, {kB, 3, 0, 0, 10}});
    bag_ = Bag::create(Bag::kBrowse);
    ASSERT_NE(bag_, nullptr);
    bag_->retain();
    bag_->setDan(1);
    parent_->addChild(bag_);
    fightNS::GameServerData::getInstance()->clear();  // listed, not bound yet
    ASSERT_TRUE(pump([&] { return bag_->loaded(); }));
    ASSERT_EQ(bag_->pool().size(), 3u);
    for (const Card* card : bag_->pool()) {
        EXPECT_FALSE(card->isVisible());
        EXPECT_EQ(card->getData(), nullptr);
    }
    EXPECT_TRUE(bag_->shown().empty());
}

// Here the cards were already bound when the data went. The tap still lands on the card's place,
// and the handler must not open a detail window for a record that no longer exists.
TEST_F(BagTest, ATouchOnACardAfterThePlayersDataWasClearedOpensNothing) {
    serve({{kB, 1, 0, 0, 30}});
    ASSERT_NE(open(Bag::kBrowse), nullptr);
    fightNS::GameServerData::getInstance()->clear();
    tapCard(0);
    for (cocos2d::Node* n : parent_->getChildren()) EXPECT_EQ(dynamic_cast<fightNS::MercenaryDetailEx*>(n), nullptr);
}

// The request is confirmed as sent before the clear, so the answer that arrives refers to henchmen
// the client has dropped. Both the list and the pick must be empty afterwards.
TEST_F(BagTest, ASaleAnsweredAfterThePlayersDataWasClearedSellsNothingMore) {
    serve({{kB, 1, 0, 0, 30}, {kC, 2, 0, 0, 20}});
    ASSERT_NE(open(Bag::kSell), nullptr);
    tapCard(0);
    press(bag_->view(), "onSaleClick");
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    press(dialog->getView(), "onCertainClick");
    flushed();
    ASSERT_EQ(sentCount(643), 1u);
    fightNS::GameServerData::getInstance()->clear();  // back to login with the sale out
    waitHeard(644, 1);
    EXPECT_TRUE(bag_->shown().empty());
    EXPECT_TRUE(bag_->picked().empty());
}

TEST_F(BagTest, ARefreshAfterThePlayersDataWasClearedListsAndCountsNothingKeptFromBefore) {
    // Sell lists the supported ones it was given; swallow counts the picks it was given.
    struct Case {
        const char* name;
        int usage;
        int refresh;
        const char* count;  // the node that counts the pick
    };
    // Message 2005 refreshes the bag in sell and 2006 in swallow, so each usage is paired with its
    // own refresh and its own counting label.
    for (const Case& c : {Case{"sell", Bag::kSell, 2005, "rongliang"}, Case{"swallow", Bag::kSwallow, 2006, "mazai"}}) {
        SCOPED_TRACE(c.name);
        serve({{kA, 1, 1, 1, 50}, {kB, 2, 0, 0, 30}});
        ASSERT_NE(open(c.usage, nullptr, 1000), nullptr);
        if (c.usage == Bag::kSwallow) bag_->setSwallowSelecteds({record(kB, 2)});
        ASSERT_TRUE(pump([&] { return bag_->loaded(); }));
        // Without something listed beforehand, the empty list after the clear would prove nothing.
        ASSERT_FALSE(bag_->shown().empty());
        fightNS::GameServerData::getInstance()->clear();
        TMessage::getInstance()->sendMsg(c.refresh);
        ASSERT_TRUE(pump([&] { return bag_->loaded(); }));
        EXPECT_TRUE(bag_->shown().empty());
        for (const Card* card : bag_->pool()) EXPECT_FALSE(card->isVisible());
        // The first character is compared because "rongliang" reads as a count, a slash and the
        // capacity, while "mazai" is the bare count.
        EXPECT_EQ(text(c.count).substr(0, 1), "0");
        EXPECT_EQ(bag_->pickedExp(), 0u);
        // The next case needs a fresh bag, so this one is taken off the parent and released here.
        // The null keeps TearDown from releasing it again.
        parent_->removeAllChildren();
        bag_->release();
        bag_ = nullptr;
    }
}
