// The local game server's diamond purchases of the shop area: gold (251), hunting draws
// (259/261) and dragon soul (585/587) keep the day's count and answer the test's entries in
// turn (the gold, else the sample's offer), charging their diamonds (and giving the gold or
// soul) through the purse; a stamina purchase (196, item 1) charges its price and gives stamina
// without joining the bag; refusals change nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ClickGoldCountAnswer.pb.h"
#include "ClickGoldExchangeRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"

namespace {

// Each test puts a world into the server, sends a request through client_->ask and reads the
// frames that come back: the answer first, then the attribute values that pushedAttrs gathers from
// the rest. SetUp fills the purse that the expected numbers start from. The server keeps its state
// between the requests of one test, so a later purchase goes on from the purse and the day's count
// that the one before it left.
class ShopPurchaseAnswersTest : public LinkedServerTest {
protected:
    void SetUp() override {
        LinkedServerTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so without this check
        // the lines below would go on with a fixture that is not ready.
        if (HasFatalFailure()) return;
        PlayerWorld player = server_.playerWorld().world();
        // 38 holds the diamonds, 39 the stamina, 46 the stamina purchases made today and 49 the
        // dragon soul. The tests below work out their totals from these numbers, so a change here
        // changes what they must expect.
        player.attrs[38] = 500;
        player.attrs[39] = 60;
        player.attrs[46] = 1;
        player.attrs[49] = 7;
        server_.playerWorld().setWorld(player);
    }
    static std::string exchange(uint32_t count) {
        ClickGoldExchangeRequest r;
        r.set_count(count);
        return r.SerializeAsString();
    }
    // The check is EXPECT because gtest's ASSERT macros return without a value and cannot stand in
    // a function that returns one. A body that fails to parse marks the test failed, and the
    // checks after it still run.
    static ClickGoldCountAnswer countOf(const Frame& f) {
        ClickGoldCountAnswer a;
        EXPECT_TRUE(a.ParseFromString(f.body));
        return a;
    }
};

TEST_F(ShopPurchaseAnswersTest, DragonSoulIsCountedChargedAndGiven) {
    ShopWorld w;
    w.souls.made = 3;
    // One entry: multiple 2, 25 diamonds, 100 soul. The soul is given as it stands, not times the
    // multiple: 7 + 100 = 107, while the purse goes from 500 to 475.
    w.souls.exchanges = {{2, 25, 100}};
    server_.shop().setWorld(w);
    const std::vector<Frame> count = client_->ask(585, "");
    ASSERT_EQ(idsOf(count), (std::vector<uint16_t>{586}));
    EXPECT_EQ(countOf(count[0]).count(), 3u);
    // The lists hold the exchanges just made, so a plain question for the count brings none.
    EXPECT_EQ(countOf(count[0]).gold_size(), 0);

    const std::vector<Frame> bought = client_->ask(587, exchange(1));
    ASSERT_FALSE(bought.empty());
    EXPECT_EQ(bought[0].id, 588);
    const ClickGoldCountAnswer a = countOf(bought[0]);
    EXPECT_EQ(a.count(), 4u);
    ASSERT_EQ(a.gold_size(), 1);
    EXPECT_EQ(a.multiple(0), 2u);
    EXPECT_EQ(a.diamonds(0), 25u);
    EXPECT_EQ(a.gold(0), 100u);
    const auto attrs = pushedAttrs(bought);
    EXPECT_EQ(attrs.at(38), 475u);
    EXPECT_EQ(attrs.at(49), 107u);
}

// With no entries set, the n-th exchange of the day costs 10 + 2 (n - 1) diamonds and gives
// 1000 + 100 x level gold, as the screen offers it.
TEST_F(ShopPurchaseAnswersTest, GoldExchangesPayTheSampleOfferForTheLevelAndTheDaysCount) {
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[37] = 1000;
    player.attrs[41] = 13;
    server_.playerWorld().setWorld(player);
    ShopWorld w;
    // Two exchanges are made already, so the next is n = 3: 10 + 2 x 2 = 14 diamonds for 1000 +
    // 100 x 13 = 2300 gold. That leaves 500 - 14 = 486 diamonds and 1000 + 2300 = 3300 gold.
    w.goldExchanges = 2;
    server_.shop().setWorld(w);
    const std::vector<Frame> once = client_->ask(251, exchange(1));
    ASSERT_FALSE(once.empty());
    ASSERT_EQ(once[0].id, 252);
    const ClickGoldCountAnswer first = countOf(once[0]);
    EXPECT_EQ(first.count(), 3u);
    ASSERT_EQ(first.gold_size(), 1);
    EXPECT_EQ(first.multiple(0), 1u);
    EXPECT_EQ(first.diamonds(0), 14u) << "the third exchange of the day";
    EXPECT_EQ(first.gold(0), 2300u) << "a level-13 player's gold";
    EXPECT_EQ(pushedAttrs(once).at(38), 486u);
    EXPECT_EQ(pushedAttrs(once).at(37), 3300u);

    // The world is read again because the purchase has changed it; writing back the older copy
    // would restore 500 diamonds and 1000 gold and break the sums below.
    player = server_.playerWorld().world();
    player.attrs[41] = 1;
    server_.playerWorld().setWorld(player);
    // A request for two is priced exchange by exchange, as n = 4 and n = 5, so it costs 16 + 18
    // and not twice 16. Each exchange has its own place in the answer's lists.
    const std::vector<Frame> twice = client_->ask(251, exchange(2));
    ASSERT_FALSE(twice.empty());
    const ClickGoldCountAnswer next = countOf(twice[0]);
    EXPECT_EQ(next.count(), 5u);
    ASSERT_EQ(next.gold_size(), 2);
    EXPECT_EQ(next.diamonds(0), 16u);
    EXPECT_EQ(next.diamonds(1), 18u);
    EXPECT_EQ(next.gold(0), 1100u) << "a level-1 player's gold";
    EXPECT_EQ(next.gold(1), 1100u);
    EXPECT_EQ(pushedAttrs(twice).at(38), 486u - 16 - 18);
    EXPECT_EQ(pushedAttrs(twice).at(37), 3300u + 2 * 1100);
}

TEST_F(ShopPurchaseAnswersTest, TenHuntingDrawsTakeTheEntriesThenThePlainOneAndGiveNoAttribute) {
    ShopWorld w;
    w.hunts.exchanges = {{3, 30, 300}};
    // The single entry serves the first draw and this one the other nine: 30 + 9 x 10 = 120
    // diamonds, which leaves 380.
    w.hunts.plain = {1, 10, 14};
    server_.shop().setWorld(w);
    const std::vector<Frame> bought = client_->ask(261, exchange(10));
    ASSERT_FALSE(bought.empty());
    EXPECT_EQ(bought[0].id, 262);
    const ClickGoldCountAnswer a = countOf(bought[0]);
    EXPECT_EQ(a.count(), 10u);
    ASSERT_EQ(a.gold_size(), 10);
    EXPECT_EQ(a.gold(0), 300u);
    EXPECT_EQ(a.gold(9), 14u);
    const auto attrs = pushedAttrs(bought);
    EXPECT_EQ(attrs.at(38), 500u - 30 - 9 * 10);
    // The draws' gold fields (300 and 14) are only told in the answer: dragon soul, which 587
    // would raise, is not pushed at all.
    EXPECT_EQ(attrs.count(49), 0u);
}

TEST_F(ShopPurchaseAnswersTest, RefusalsAndBadBodiesChangeNothing) {
    ShopWorld w;
    w.hunts.exchangeResult = 6;
    server_.shop().setWorld(w);
    const std::vector<Frame> refused = client_->ask(261, exchange(1));
    // The exact list of ids also shows that no attribute frame follows a refusal.
    ASSERT_EQ(idsOf(refused), (std::vector<uint16_t>{262}));
    EXPECT_EQ(countOf(refused[0]).result(), 6u);
    EXPECT_EQ(countOf(refused[0]).gold_size(), 0);
    // The counts just outside 1 to 10; the test above has ten draws answered.
    for (uint32_t count : {0u, 11u}) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(client_->ask(587, exchange(count)).empty()) << "no answer to a bad count";
    }
    EXPECT_TRUE(client_->ask(587, std::string("\xff\xff", 2)).empty()) << "no answer to a damaged body";
    EXPECT_EQ(server_.shop().world().hunts.made, 0u);
    EXPECT_EQ(server_.shop().world().souls.made, 0u);
}

// The price is charged once for the whole purchase, not for each point: 500 - 35 = 465 diamonds
// for 60 + 120 = 180 stamina.
TEST_F(ShopPurchaseAnswersTest, StaminaIsChargedAndGivenOutsideTheBag) {
    ShopWorld w;
    w.staminaPrice = 35;
    server_.shop().setWorld(w);
    PropBuyRequest r;
    r.set_id(1);
    r.set_count(120);
    const std::vector<Frame> bought = client_->ask(196, r.SerializeAsString());
    const std::vector<uint16_t> ids = idsOf(bought);
    ASSERT_FALSE(ids.empty());
    // The answer's id is one below the request's, unlike the exchanges above, and its body is a
    // PropUseAnswer.
    EXPECT_EQ(ids[0], 195);
    PropUseAnswer answer;
    ASSERT_TRUE(answer.ParseFromString(bought[0].body));
    EXPECT_EQ(answer.result(), 0u);
    const auto attrs = pushedAttrs(bought);
    EXPECT_EQ(attrs.at(38), 465u);
    EXPECT_EQ(attrs.at(39), 180u);
    EXPECT_EQ(attrs.at(46), 2u) << "one more purchase today";
    const HoldingsWorld after = server_.holdings().world();  // a copy: the range must not outlive it
    for (const auto& item : after.bags.at(1).items) EXPECT_NE(item.id, 1u);

    // This refusal is set in the holdings, not in the shop's world. Changing a copy of the present
    // holdings keeps the bags as they are.
    HoldingsWorld refusing = server_.holdings().world();
    refusing.purchase.result = 4;
    server_.holdings().setWorld(refusing);
    const std::vector<Frame> refused = client_->ask(196, r.SerializeAsString());
    EXPECT_TRUE(pushedAttrs(refused).empty()) << "a refused purchase moves nothing";
}

}  // namespace
