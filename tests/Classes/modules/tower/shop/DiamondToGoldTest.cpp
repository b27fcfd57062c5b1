// The diamonds-to-gold exchange (town 77) over the local game server: 353 asks for today's
// count (249) and the answer shows the screen with what is left, the next price and gold; the
// buy-once and buy-ten checks (allowance, ten-at-once right, diamonds, equal being enough), the
// button lock of 500 ms and 5 s of server time, the result list of 252 and the close box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "ClickGoldCountAnswer.pb.h"
#include "ClickGoldExchangeRequest.pb.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/shop/DiamondToGoldMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"
#include "../../common/LocalPosts.h"

namespace {

using fightNS::DiamondToGoldMediator;
using Exchange = ShopWorld::Exchange;

// The player's level and the id of the gold row must be the same number, or the screen finds no
// gold for the player.
constexpr int kLevel = 12;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// The n-th exchange of the day costs 10 + n diamonds and gives n times the level's gold.
int priceOf(int n) { return 10 + n; }

// The fixture swaps four game tables for small ones, counts the server's answers in answers_ and
// keeps in world_ what the server is to know. Tests edit world_, call open(), note answers_, press
// a button and then wait until answers_ has grown.
class DiamondToGold : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // lines below would run on a half-made fixture.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        fightNS::GameServerData::getInstance()->inTown = true;
        tagVIPSet vip = tableRow<tagVIPSet>(0);
        // Gives the 20 in "( 18/20 )" and the limit that all the allowance cases count against.
        vip.goldExchangeTimes = 20;
        vip.goldExchange10 = 1;
        // The holders are members because the rows have to stay in place after SetUp returns,
        // until TearDown drops them.
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(t->m_VIPSet, std::vector<tagVIPSet>{vip});
        tagClickGoldSet level = tableRow<tagClickGoldSet>(kLevel);
        level.gold = 1234567;
        levels_ = std::make_unique<HolderRows<ResMapTempete<tagClickGoldSet>, tagClickGoldSet>>(t->m_ClickGoldSet,
                                                                                                 std::vector<tagClickGoldSet>{level});
        std::vector<tagClickGoldCountSet> counts;
        // Reaches past the 20 allowed exchanges, so that even with 20 made the next one, the
        // twenty-first, has a price and a rate.
        for (int n = 1; n <= 25; ++n) {
            tagClickGoldCountSet r = tableRow<tagClickGoldCountSet>(n);
            r.goldRate = n;
            r.price = priceOf(n);
            counts.push_back(r);
        }
        counts_ = std::make_unique<HolderRows<ResMapTempete<tagClickGoldCountSet>, tagClickGoldCountSet>>(t->m_ClickGoldCountSet, counts);
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(19, "Short of diamonds"), towntest::text(41, "Ten?"),
                                                  towntest::text(126, "None left"), towntest::text(287, "No ten"),
                                                  towntest::text(288, "Too few left")});
        me()->setAttr(fightNS::ATTR_LEVEL, kLevel);
        // Plenty for every purchase, so a test meets the diamond check only when it lowers the
        // purse itself.
        me()->setAttr(fightNS::ATTR_DIAMOND, 10000);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        // Both the count answer and the exchange answer raise the same counter, so a test can wait
        // for either in the same way.
        for (int id : {250, 252}) ServerTool::getInstance()->listenMsg(id, heard_);
        // A local copy: edits to it reach the server only through setWorld(), which open() calls.
        world_ = server_.shop().world();
    }
    // The order matters: first the listeners go, then the screens, and the table rows last, so
    // that no screen outlives the rows it was opened with. The attributes are put back because the
    // player is a singleton that the next test meets again.
    void TearDown() override {
        for (int id : {250, 252}) ServerTool::getInstance()->removeMsg(id, heard_);
        town()->releaseAll();
        frame(0);
        me()->setAttr(fightNS::ATTR_DIAMOND, 0);
        me()->setAttr(fightNS::ATTR_LEVEL, 1);
        // The holders are dropped in the reverse order of their making.
        texts_.reset();
        counts_.reset();
        levels_.reset();
        vips_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // As a caller does: made on the scene, then 353; the count comes.
    void open(uint32_t made) {
        // Fills the server's state before asking, since the answer is made from it. A failed
        // assert in here leaves only open(), and the calling test goes on.
        world_.goldExchanges = made;
        server_.shop().setWorld(world_);
        CMediator* s = town()->getMediator(77, true);
        ASSERT_NE(s, nullptr);
        // A screen that is already on the scene is not registered a second time, so open() can
        // also serve to ask for the count anew.
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        // Noted before the request goes out; taken later, it could already include the answer and
        // the wait would never end.
        const int before = answers_;
        TMessage::getInstance()->sendMsg(353);
        waitAnswer(before);
    }
    void waitAnswer(int before) {
        // Waits for any answer beyond the noted number, so before has to be read ahead of the
        // action that causes it. The two frames afterwards run with a step of 0 and give the
        // screen its turn.
        ASSERT_TRUE(pump([&] { return answers_ > before; }, 30000)) << "no answer";
        frames(2, 0);
    }
    // Goes straight to the view's dispatcher without a touch, so it works on a shut button too and
    // shows whether the controller refuses. The screen must exist, as screen() is not checked.
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    static DiamondToGoldMediator* screen() { return dynamic_cast<DiamondToGoldMediator*>(town()->getMediator(77, false)); }
    static fightNS::DiamondToGoldController* controller() { return screen()->controller(); }
    // The tip and the ten-at-once confirmation both appear as mediator 42; tests tell them apart
    // by the nodes inside. Null means that no dialog is open.
    static fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    // One entry for each 251 the server received, in order, so that a test checks both how many
    // requests came and how many exchanges each asked for. A body that cannot be parsed fails the
    // test but does not end the loop.
    std::vector<uint32_t> exchangeCounts() const {
        std::vector<uint32_t> out;
        for (const auto& r : server_.receivedWithId(251)) {
            ClickGoldExchangeRequest q;
            EXPECT_TRUE(q.ParseFromString(r.body));
            out.push_back(q.count());
        }
        return out;
    }
    static cocos2d::Vec2 originOf(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    void heard(TEvent*) { ++answers_; }

    ShopWorld world_;
    // Only grows during a test, so it is compared with an earlier reading and never with a fixed
    // number.
    int answers_ = 0;
    TEventHandle<DiamondToGold> heard_{this, &DiamondToGold::heard};
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<HolderRows<ResMapTempete<tagClickGoldSet>, tagClickGoldSet>> levels_;
    std::unique_ptr<HolderRows<ResMapTempete<tagClickGoldCountSet>, tagClickGoldCountSet>> counts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
};

TEST_F(DiamondToGold, TheCountShowsWhatIsLeftAndTheNextExchange) {
    // Listens before either screen is made, so the single 656 expected at the end also shows that
    // the unanswered screen posted none.
    LocalPosts posts({656});
    CMediator* s = town()->getMediator(77, true);
    s->registerTarget(scene_);
    EXPECT_FALSE(screen()->isVisiable()) << "hidden until the count comes";
    // Without this open() would find the first screen still registered and go on with it.
    town()->releaseMediator(77);
    open(2);
    // Making a screen does not ask for the count by itself; the one request stems from the 353 in
    // open().
    EXPECT_EQ(sent(249), 1u);
    EXPECT_TRUE(screen()->isVisiable());
    EXPECT_EQ(textOf(screen()->node("label1")), "( 18/20 )");
    EXPECT_EQ(textOf(screen()->node("label5")), std::to_string(priceOf(3)));
    EXPECT_EQ(textOf(screen()->node("label7")), "3,703,701");  // the third exchange: 3 x 1,234,567
    EXPECT_FALSE(screen()->node("detail")->isVisible()) << "no results yet";
    EXPECT_EQ(posts.of(656).size(), 1u);
    if (render()) savePicture("gold_exchange");
}

TEST_F(DiamondToGold, BuyingOnceNeedsAnExchangeLeftAndThePrice) {
    // With noneLeft the purse is full, so only the allowance can stop the press. After 4 exchanges
    // the fifth costs 15 diamonds: 15 are enough, 14 bring up the prompt.
    const struct {
        const char* name;
        uint32_t made;
        int diamonds;
        bool sends, prompt, tip;
    } cases[] = {{"noneLeft", 20, 10000, false, false, true},
                 {"equalDiamonds", 4, priceOf(5), true, false, false},
                 {"shortByOne", 4, priceOf(5) - 1, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.made);
        // Changed after opening, so the check must use the purse as it is when the button is
        // pressed.
        me()->setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
        const size_t before = sent(251);
        press("onBuyGold1TimeClick");
        flushed();
        EXPECT_EQ(sent(251), before + (c.sends ? 1 : 0));
        if (c.tip) {
            // Asked only in the tip case, because controller() goes through screen(), which is
            // null once the prompt has taken over.
            EXPECT_EQ(controller()->getTipKind(), 6);
            EXPECT_NE(dialog(), nullptr) << "the VIP tip";
        }
        if (c.prompt) {
            EXPECT_NE(town()->getMediator(94, false), nullptr) << "the diamond prompt";
            EXPECT_EQ(screen(), nullptr) << "the exchange gives way to it";
        }
        // Removes the tip or prompt along with the screen, so the next case cannot pass on a
        // dialog left from this one.
        town()->releaseAll();
        frames(30);
    }
    // Of the three cases only equalDiamonds reaches the server, with a count of 1.
    EXPECT_EQ(exchangeCounts(), std::vector<uint32_t>{1});
}

// An exchange spends diamonds: the buttons stay shut past the pause until its answer, and a
// second exchange goes out only after it.
TEST_F(DiamondToGold, AnExchangeShutsTheButtonsUntilItsAnswerAndHalfASecondOfServerTime) {
    open(0);
    // The server takes the request but stays silent, which separates waiting for the answer from
    // the timed pause.
    server_.shop().setMode(251, AnswerMode::Withhold);
    const size_t before = sent(251);
    const uint64_t start = clock_.now();
    press("onBuyGold1TimeClick");
    EXPECT_FALSE(controller()->isReady());
    clock_.set(start + 499);
    frame(0);
    press("onBuyGold1TimeClick");
    frame(0);
    EXPECT_FALSE(controller()->isReady());
    // Ten times the pause of 500 ms has gone by, so only the outstanding answer can still hold the
    // buttons.
    clock_.set(start + 5000);
    frame(0);
    EXPECT_FALSE(controller()->isReady()) << "no answer yet";
    press("onBuyGold1TimeClick");
    flushed();
    // Three presses, one request: the two made while the buttons were shut are lost, not queued.
    EXPECT_EQ(sent(251), before + 1);
    // Affects only later exchanges. The first stays unanswered, so its 252 is sent by hand below.
    server_.shop().setMode(251, AnswerMode::Normal);
    const int answers = answers_;
    ClickGoldCountAnswer answer;
    answer.set_result(0);
    answer.set_count(1);
    ASSERT_TRUE(server_.sendMessage(252, answer));
    waitAnswer(answers);
    // Opens at once, as the clock already stands far beyond the pause when the answer arrives.
    EXPECT_TRUE(controller()->isReady());
    press("onBuyGold1TimeClick");
    flushed();
    EXPECT_EQ(sent(251), before + 2);
}

// The pause still holds when the answer comes at once.
TEST_F(DiamondToGold, AnAnsweredExchangeStillPausesHalfASecondOfServerTime) {
    open(0);
    const size_t before = sent(251);
    const int answers = answers_;
    const uint64_t start = clock_.now();
    press("onBuyGold1TimeClick");
    // With the answer in, the pause is the only thing left that can keep the buttons shut.
    waitAnswer(answers);
    clock_.set(start + 499);
    frame(0);
    press("onBuyGold1TimeClick");
    frame(0);
    EXPECT_FALSE(controller()->isReady());
    // The pause ends at exactly 500 ms after the press, not one millisecond later.
    clock_.set(start + 500);
    frame(0);
    EXPECT_TRUE(controller()->isReady());
    press("onBuyGold1TimeClick");
    flushed();
    // The first press and the one at 500 ms; the press at 499 ms adds nothing.
    EXPECT_EQ(sent(251), before + 2);
}

// Only the exchange's own report after a drop opens the buttons.
TEST_F(DiamondToGold, AnExchangeTheLinkReportsUnansweredOpensTheButtons) {
    open(0);
    server_.shop().setMode(251, AnswerMode::Withhold);
    const size_t before = sent(251);
    const uint64_t start = clock_.now();
    press("onBuyGold1TimeClick");
    // Gets the pause out of the way first, so that what follows depends on the missing answer
    // alone.
    clock_.set(start + 500);
    frame(0);
    // Carries the id and newest ticket of the count request. A controller that listened to any
    // report would open here, with its own exchange still undecided.
    fightNS::HeldRequests::NoAnswer other{249, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(249)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &other);
    EXPECT_FALSE(controller()->isReady()) << "another request's report";
    fightNS::HeldRequests::NoAnswer exchange{251, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(251)};
    // The state is checked right after this call without a frame between, so the controller has to
    // react while the message is being delivered.
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &exchange);
    EXPECT_TRUE(controller()->isReady());
    press("onBuyGold1TimeClick");
    flushed();
    // The server still withholds its answers; the second request counts as sent all the same.
    EXPECT_EQ(sent(251), before + 2);
}

TEST_F(DiamondToGold, BuyingTenNeedsTheRightAndTenLeft) {
    // goldExchange10 is left unset here, unlike in SetUp, so this row lacks the right to buy ten
    // at once.
    tagVIPSet noTen = tableRow<tagVIPSet>(0);
    noTen.goldExchangeTimes = 20;
    {
        // Lives only to the end of this block, so the cases after it have the fixture's VIP row
        // with the right again.
        HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet> rows(fightNS::GameConfigData::getInstance()->m_VIPSet, {noTen});
        // Both conditions fail here, the right and the allowance. Kind 7 and not 6 shows that the
        // right is checked first.
        open(20);
        press("onBuyGold10TimesClick");
        EXPECT_EQ(controller()->getTipKind(), 7) << "without the right even with nothing left";
        town()->releaseAll();
        frames(30);
    }
    // 11 made leave 9, one too few for ten, and 20 leave none. The edge where ten are just left is
    // opened with 10 made in the next test.
    const struct {
        uint32_t made;
        int kind;
    } fewLeft[] = {{11, 6}, {19, 6}, {20, 6}};
    for (const auto& c : fewLeft) {
        SCOPED_TRACE(c.made);
        open(c.made);
        press("onBuyGold10TimesClick");
        EXPECT_EQ(controller()->getTipKind(), c.kind);
        ASSERT_NE(dialog(), nullptr);
        // Only the confirmation has a node named dia_num, so its absence tells that this dialog is
        // the tip.
        EXPECT_EQ(dialog()->getView()->getRegisterNodeByName("dia_num"), nullptr) << "a tip, not the confirmation";
        town()->releaseAll();
        frames(30);
    }
    flushed();
    // None of the refused presses, over both parts of the test, may reach the server.
    EXPECT_EQ(sent(251), 0u);
}

TEST_F(DiamondToGold, TenExchangesAreConfirmedWithTheirSumsAndLockFiveSeconds) {
    open(10);  // ten left
    press("onBuyGold10TimesClick");
    int diamonds = 0;
    int64_t gold = 0;
    // The next ten are numbers 11 to 20, which add up to 155. Diamonds: 10 x 10 + 155 = 255. Gold:
    // 155 x 1,234,567 = 191,357,885, each exchange with its own rate.
    for (int n = 11; n <= 20; ++n) {
        diamonds += priceOf(n);
        gold += static_cast<int64_t>(n) * 1234567;
    }
    EXPECT_EQ(controller()->getDiamondSum(), static_cast<uint32_t>(diamonds));
    EXPECT_EQ(controller()->getGoldSum(), static_cast<uint32_t>(gold));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(textOf(dialog()->getView()->getRegisterNodeByName("dia_num")), "x255");
    // Both readings are taken before the confirmation, since the request goes out and the lock
    // starts with it.
    const int before = answers_;
    const uint64_t start = clock_.now();
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(dialog(), nullptr);
    waitAnswer(before);
    // Ten exchanges travel as one request with count 10, not as ten requests.
    EXPECT_EQ(exchangeCounts(), std::vector<uint32_t>{10});
    // Ten at once lock for 5000 ms instead of 500, and here too the last millisecond still counts
    // as locked.
    clock_.set(start + 4999);
    frame(0);
    EXPECT_FALSE(controller()->isReady());
    clock_.set(start + 5000);
    frame(0);
    EXPECT_TRUE(controller()->isReady());
}

TEST_F(DiamondToGold, TheResultListShowsEachExchangeAndScrollsToTheLast) {
    // The server has five results ready, but buying once shows only the first of them.
    world_.exchanges = {{1, 11, 100}, {2, 12, 200}, {1, 13, 300}, {1, 14, 400}, {3, 15, 1500}};
    open(0);
    const int before = answers_;
    fightNS::DiamondToGoldController* c = controller();
    press("onBuyGold1TimeClick");
    waitAnswer(before);
    // The controller must survive the answer, because c is used directly further down.
    ASSERT_EQ(c, controller());
    EXPECT_TRUE(screen()->node("detail")->isVisible());
    EXPECT_TRUE(screen()->rowNode("node%d", 1)->isVisible());
    EXPECT_EQ(textOf(screen()->rowNode("dia_num%d", 1)), "11");
    EXPECT_FALSE(screen()->rowNode("text%d_3", 1)->isVisible()) << "multiplier 1";
    EXPECT_FALSE(screen()->rowNode("node%d", 2)->isVisible()) << "one exchange, one row";

    // Built by hand and given straight to the controller, so five rows can be shown without a
    // purchase of five.
    ClickGoldCountAnswer five;
    five.set_result(0);
    five.set_count(6);
    for (const auto& e : std::vector<Exchange>{{1, 11, 100}, {2, 12, 200}, {1, 13, 300}, {1, 14, 400}, {3, 15, 1500}}) {
        // The three lists run in parallel: the n-th entries of multiple, diamonds and gold
        // together make row n.
        five.add_multiple(e.multiple);
        five.add_diamonds(e.diamonds);
        five.add_gold(e.gold);
    }
    c->initData(five);
    // Rows 6 to 10 have no result and must be hidden, not left empty.
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(screen()->rowNode("node%d", row)->isVisible(), row <= 5) << row;
    EXPECT_TRUE(screen()->rowNode("fight_num%d", 2)->isVisible());
    EXPECT_EQ(textOf(screen()->rowNode("fight_num%d", 2)), "x2");
    EXPECT_EQ(textOf(screen()->rowNode("coin_num%d", 5)), "1,500");
    // Has to be read before any frame runs, as the scrolling starts from here.
    const float start = screen()->getScroll()->getContentOffset().y;
    EXPECT_FLOAT_EQ(start, -300.0f);
    frames(30);  // 0.5 s, past the 0.4 s of two rows beyond three
    // Three rows fit, so five scroll by two. That makes 80 points, 40 for each row.
    EXPECT_FLOAT_EQ(screen()->getScroll()->getContentOffset().y, start + 80.0f);
}

TEST_F(DiamondToGold, LongOrUnevenListsFillTheRowsThereAre) {
    open(0);
    // 12 gold and 12 diamond entries but only 11 multipliers. That is still more than the ten rows
    // of the screen, so all ten are filled and the rest is dropped.
    ClickGoldCountAnswer uneven;
    uneven.set_result(0);
    uneven.set_count(12);
    for (int i = 0; i < 12; ++i) {
        uneven.add_gold(100);
        uneven.add_diamonds(10);
        if (i < 11) uneven.add_multiple(1);
    }
    controller()->initData(uneven);
    for (int row = 1; row <= 10; ++row) EXPECT_TRUE(screen()->rowNode("node%d", row)->isVisible()) << row;
    // Now the diamonds are the shortest list with two entries. Only two rows are complete, and the
    // eight others shown by the previous call have to disappear again.
    uneven.clear_diamonds();
    uneven.add_diamonds(10);
    uneven.add_diamonds(10);
    controller()->initData(uneven);
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(screen()->rowNode("node%d", row)->isVisible(), row <= 2) << row;
}

TEST_F(DiamondToGold, TheCloseBoxTakesAPressThatStartsAndEndsOnIt) {
    open(0);
    const cocos2d::Vec2 close = originOf(screen()->node("close"));
    // The box reaches 65 points to either side of its position, so an end at 66 misses it by one.
    began(close.x + 10, close.y);
    ended(close.x + 66, close.y);
    ASSERT_NE(screen(), nullptr) << "ended past 65 points";
    // The end alone is right on the box, but the press began 35 points beyond its edge.
    began(close.x + 100, close.y);
    ended(close.x, close.y);
    ASSERT_NE(screen(), nullptr) << "begun elsewhere";
    // Begins and ends on opposite corners, 65 across and 35 up or down. The edges belong to the
    // box, and the two points may lie far apart.
    began(close.x - 65, close.y + 35);
    ended(close.x + 65, close.y - 35);
    EXPECT_EQ(screen(), nullptr);
}

}  // namespace
