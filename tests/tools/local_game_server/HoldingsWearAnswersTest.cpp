// The local game server's wearing, taking off, decomposing and selling: each answer by the next
// id, the piece moved between the bag and the worn part in the world, an inheritance's levels
// and its gold charged through the one purse (48), a refusal that moves nothing, and the
// better-equipment notice pushed on demand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "EquipBetterNotify.pb.h"
#include "EquipDecomposeAnswer.pb.h"
#include "EquipDecomposeRequest.pb.h"
#include "FrameClient.h"
#include "InstallEquipRequest.pb.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PropSellRequest.pb.h"

namespace {

// The same body serves wearing and taking off, for equipment (32, 34) and for jewels (615, 617).
// The pos is a place in the bag when wearing and a place in the worn part when taking off.
std::string install(uint32_t pos, uint32_t inherit) {
    InstallEquipRequest r;
    r.set_pos(pos);
    r.set_inherit(inherit);
    return r.SerializeAsString();
}
// The bag type comes first and the position second, the other way round from the setters below.
// Both are uint32_t, so swapped arguments would still compile.
std::string decompose(uint32_t bagType, uint32_t pos) {
    EquipDecomposeRequest r;
    r.set_pos(pos);
    r.set_bagtype(bagType);
    return r.SerializeAsString();
}
// A body that doesn't parse is reported with EXPECT, as ASSERT can't be used in a function that
// returns a value; the caller then goes on with whatever the message holds.
uint32_t resultOf(const Frame& f) {
    CommonAnswer a;
    EXPECT_TRUE(a.ParseFromString(f.body));
    return a.result();
}

// "id@pos+strengthen/upgrade" of a bag part's equipment, by position.
std::vector<std::string> equips(const HoldingsWorld& w, uint32_t bagType) {
    // A part missing from the world reads as an empty list. The text sort looks at the id first,
    // so "10001@0+3/1" stands before "10003@1+1/0" and the expected lists must be written in that
    // order.
    std::vector<std::string> out;
    auto it = w.bags.find(bagType);
    if (it == w.bags.end()) return out;
    for (const auto& e : it->second.equips)
        out.push_back(std::to_string(e.id) + "@" + std::to_string(e.pos) + "+" + std::to_string(e.strengthen) + "/" +
                      std::to_string(e.upgrade));
    std::sort(out.begin(), out.end());
    return out;
}
// Unlike equips(), this throws when the part is missing, so parts 10 and 11 must exist in the
// world even when they hold no jewel.
std::vector<std::string> jewels(const HoldingsWorld& w, uint32_t bagType) {
    std::vector<std::string> out;
    for (const auto& j : w.bags.at(bagType).jewels) out.push_back(std::to_string(j.id) + "@" + std::to_string(j.pos));
    std::sort(out.begin(), out.end());
    return out;
}

class HoldingsWearAnswersTest : public LinkedServerTest {
protected:
    // The default world's worn weapon 10002 (+5/2) at 0 and clothes 10003 (+1/0) at 1, with bag
    // weapon 10001 (+3/1) alone at bag position 0; 5000 gold.
    void SetUp() override {
        // The base fixture goes first, because the lines below work on its server. A fatal failure
        // in there returns from the base SetUp alone, so it has to be checked for here before
        // going on.
        LinkedServerTest::SetUp();
        if (HasFatalFailure()) return;
        HoldingsWorld w = server_.holdings().world();
        // Replaces the bag's whole equipment list, which leaves place 0 taken and place 1 the
        // first free one; the taking-off test counts on that. The last two numbers are the
        // strengthen and upgrade levels.
        w.bags[3].equips = {{0, 10001, 900001, 3, 1}};
        server_.holdings().setWorld(w);
    }
    uint32_t gold() { return server_.playerWorld().world().attrs.at(37); }
};

struct WearCase {
    // It becomes part of the test's name, so it must be unique in the suite and made of letters
    // and digits.
    const char* name;
    uint32_t inherit;
    // The result the world is told to give, where 0 lets the wearing go on. It differs from the
    // expected result below when the server refuses by itself, as it does for want of gold.
    uint32_t installResult;
    // The price in gold, then the strengthen and upgrade levels the new piece ends with: {1200, 5,
    // 1} costs 1200 and gives +5/1. It takes effect when the request asks to inherit.
    HoldingsWorld::Inheritance inheritance;
    std::vector<uint16_t> answers;
    uint32_t result;
    // The worn part (4) and the bag (3) afterwards, in the form equips() writes and in its sorted
    // order.
    std::vector<std::string> worn, bag;
    uint32_t gold;
};

class HoldingsWear : public HoldingsWearAnswersTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(HoldingsWear, TheWornPieceAndTheBagPieceChangePlaces) {
    const WearCase& c = GetParam();
    // Reads the world SetUp has already changed, so the bag weapon stays and just the result and
    // the inheritance are replaced.
    HoldingsWorld w = server_.holdings().world();
    w.installResult = c.installResult;
    w.inheritance = c.inheritance;
    server_.holdings().setWorld(w);
    const std::vector<Frame> frames = client_->ask(32, install(0, c.inherit));
    ASSERT_EQ(idsOf(frames), c.answers);
    EXPECT_EQ(resultOf(frames[0]), c.result);
    const HoldingsWorld after = server_.holdings().world();
    EXPECT_EQ(equips(after, 4), c.worn);
    EXPECT_EQ(equips(after, 3), c.bag);
    EXPECT_EQ(gold(), c.gold);
    // A second frame comes just in the cases that charge gold, and it must carry the new total,
    // not the amount taken.
    if (frames.size() > 1) {
        PlayerAttrByIdAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[1].body));
        ASSERT_EQ(a.attr_size(), 1);
        EXPECT_EQ(a.attr(0).id(), 37u);
        EXPECT_FLOAT_EQ(a.attr(0).value(), static_cast<float>(c.gold));
    }
}

// The plain case also has an inheritance set but doesn't ask for it, so both pieces keep their
// levels and no gold goes. When inheriting, 10001 takes the set levels in place of its own +3/1,
// 10002 drops to +0/0, and 5000 - 1200 leaves 3800. A price of exactly 5000 is still paid, down to
// 0, while 5001 is refused with both pieces left where they were.
INSTANTIATE_TEST_SUITE_P(
    Wears, HoldingsWear,
    ::testing::Values(
        WearCase{"plain", 0, 0, {1200, 5, 1}, {33}, 0, {"10001@0+3/1", "10003@1+1/0"}, {"10002@0+5/2"}, 5000},
        WearCase{"inheritingTakesTheLevelsAndTheGold", 1, 0, {1200, 5, 1}, {33, 48}, 0,
                 {"10001@0+5/1", "10003@1+1/0"}, {"10002@0+0/0"}, 3800},
        WearCase{"inheritingWithExactlyTheGold", 1, 0, {5000, 4, 0}, {33, 48}, 0, {"10001@0+4/0", "10003@1+1/0"},
                 {"10002@0+0/0"}, 0},
        WearCase{"shortOfGoldMovesNothing", 1, 0, {5001, 5, 1}, {33}, HoldingsWorld::kShortOfGold,
                 {"10002@0+5/2", "10003@1+1/0"}, {"10001@0+3/1"}, 5000},
        WearCase{"refusedMovesNothing", 0, 7, {0, 0, 0}, {33}, 7, {"10002@0+5/2", "10003@1+1/0"}, {"10001@0+3/1"},
                 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// The clothes 10003 are worn at place 1, and the bag has 10001 at 0, so they land at bag place 1.
// The two places match by chance of the setup: it is the first free place that decides.
TEST_F(HoldingsWearAnswersTest, TakingOffPutsThePieceAtTheBagsFirstFreePlace) {
    std::vector<Frame> frames = client_->ask(34, install(1, 0));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{35}));
    EXPECT_EQ(resultOf(frames[0]), 0u);
    HoldingsWorld w = server_.holdings().world();
    EXPECT_EQ(equips(w, 4), (std::vector<std::string>{"10002@0+5/2"}));
    EXPECT_EQ(equips(w, 3), (std::vector<std::string>{"10001@0+3/1", "10003@1+1/0"}));

    // The world was read after the first taking off, so setting it back keeps that move and adds
    // just the refusal; 10002 must then still be worn.
    w.unloadResult = 3;
    server_.holdings().setWorld(w);
    frames = client_->ask(34, install(0, 0));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{35}));
    EXPECT_EQ(resultOf(frames[0]), 3u);
    EXPECT_EQ(equips(server_.holdings().world(), 4), (std::vector<std::string>{"10002@0+5/2"}));
}

TEST_F(HoldingsWearAnswersTest, JewelsAreWornAndTakenOffLikeEquipment) {
    // Bag jewel 70001 at 0, worn 70002 at 0.
    std::vector<Frame> frames = client_->ask(615, install(0, 0));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{616}));
    EXPECT_EQ(resultOf(frames[0]), 0u);
    // Part 11 holds the worn jewels and part 10 those in the bag. The two jewels have changed
    // places, each now at place 0 of the other part.
    EXPECT_EQ(jewels(server_.holdings().world(), 11), (std::vector<std::string>{"70001@0"}));
    EXPECT_EQ(jewels(server_.holdings().world(), 10), (std::vector<std::string>{"70002@0"}));

    frames = client_->ask(617, install(0, 0));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{618}));
    EXPECT_TRUE(jewels(server_.holdings().world(), 11).empty());
    // Bag place 0 is held by 70002, so 70001 goes to the next free place, 1.
    EXPECT_EQ(jewels(server_.holdings().world(), 10), (std::vector<std::string>{"70001@1", "70002@0"}));

    HoldingsWorld w = server_.holdings().world();
    // Jewels have a result of their own, apart from installResult. The bag still has 70002 at
    // place 0 to wear, so it is the set result 4 that keeps the worn part empty.
    w.jewelInstallResult = 4;
    server_.holdings().setWorld(w);
    frames = client_->ask(615, install(0, 0));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{616}));
    EXPECT_EQ(resultOf(frames[0]), 4u);
    EXPECT_TRUE(jewels(server_.holdings().world(), 11).empty());
}

TEST_F(HoldingsWearAnswersTest, DecomposingAndSellingTakeTheEntryAndAnswerItsReturns) {
    HoldingsWorld w = server_.holdings().world();
    // The returns are set by the test, so the answers can be checked against known numbers
    // whatever piece is given up.
    w.equipDecompose.gold = 300;
    w.equipDecompose.items = {{50001, 2}};
    w.itemSell.gold = 40;
    w.itemSell.diamond = 1;
    server_.holdings().setWorld(w);

    std::vector<Frame> frames = client_->ask(44, decompose(3, 0));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{45}));
    EquipDecomposeAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.gold(), 300u);
    ASSERT_EQ(a.ids_size(), 1);
    EXPECT_EQ(a.ids(0), 50001u);
    // ids and num run side by side: entry 0 says two of item 50001.
    EXPECT_EQ(a.num(0), 2u);
    EXPECT_TRUE(equips(server_.holdings().world(), 3).empty());

    // The same request takes jewels when the bag type is 10; the default bag's one jewel stands at
    // place 0, so the part ends empty.
    frames = client_->ask(44, decompose(10, 0));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{45}));
    EXPECT_TRUE(jewels(server_.holdings().world(), 10).empty());

    PropSellRequest sell;
    sell.set_pos(1);
    sell.set_bagtype(1);
    frames = client_->ask(198, sell.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{199}));
    // The sale's answer is read into the same message. Parsing clears it first, so the 300 gold of
    // the decomposing can't be left over.
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.gold(), 40u);
    EXPECT_EQ(a.diamond(), 1u);
    std::vector<uint32_t> left;
    // The world is kept in a named variable so that the items outlive the loop that walks them.
    const HoldingsWorld sold = server_.holdings().world();
    for (const auto& i : sold.bags.at(1).items) left.push_back(i.id);
    EXPECT_EQ(left, (std::vector<uint32_t>{70020, 105000}));  // the strengthening stone stays

    // Read afresh so that the sale just made stays in the world when the refusal is added.
    w = server_.holdings().world();
    w.itemSell.result = 6;
    server_.holdings().setWorld(w);
    frames = client_->ask(198, sell.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{199}));
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 6u);
}

TEST_F(HoldingsWearAnswersTest, TheBetterEquipmentNoticeIsPushedAsSet) {
    HoldingsWorld w;
    // Set as pos 4, id 10005, inherit 1 and bag type 3 after the leading number; the notice must
    // carry them unchanged.
    w.suggestion = {0, 4, 10005, 1, 3};
    server_.holdings().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(46));
    // No request was sent, so the frame is taken with next() instead of ask().
    const Frame f = client_->next();
    ASSERT_EQ(f.id, 46);
    EquipBetterNotify n;
    ASSERT_TRUE(n.ParseFromString(f.body));
    EXPECT_EQ(n.pos(), 4u);
    EXPECT_EQ(n.id(), 10005u);
    EXPECT_EQ(n.inherit(), 1u);
    EXPECT_EQ(n.bagtype(), 3u);
}

}  // namespace
