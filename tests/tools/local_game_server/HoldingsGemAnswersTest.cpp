// The local game server's gem holes and item purchases: 621 raises the hole of the number it
// names, not the hole at that place of the list, and refuses a number the position does not
// hold; 196 answers 195 with the item, adds the units to the item bag and charges their
// diamonds through the one purse (48), and refuses a purchase the diamonds do not cover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameClient.h"
#include "JewelryHoleActiveAnswer.pb.h"
#include "JewelryHoleActiveRequest.pb.h"
#include "LocalGameServer.h"
#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"

namespace {

std::string raise(uint32_t position, uint32_t hole) {
    JewelryHoleActiveRequest r;
    r.set_id(position);
    r.set_pos(hole);
    return r.SerializeAsString();
}
std::string buy(uint32_t item, uint32_t count) {
    PropBuyRequest r;
    r.set_id(item);
    r.set_count(count);
    return r.SerializeAsString();
}

class HoldingsGemAnswersTest : public LinkedServerTest {
protected:
    // Position 0's holes 4, 0, 7 at qualities 0, 1, 2; 120 diamonds.
    void SetUp() override {
        LinkedServerTest::SetUp();
        if (HasFatalFailure()) return;
        HoldingsWorld w = server_.holdings().world();
        w.gemSlots = {{0, {4, 0, 7}, {0, 1, 2}, {0, 0, 0}}};
        w.bags[1].items = {{0, 83300, 5}};
        server_.holdings().setWorld(w);
    }
    std::vector<uint32_t> levels() { return server_.holdings().world().gemSlots.front().levels; }
    uint32_t diamonds() { return server_.playerWorld().world().attrs.at(38); }
};

struct RaiseCase {
    const char* name;
    uint32_t position, hole;
    uint32_t result;
    std::vector<uint32_t> levels;
};

class GemRaise : public HoldingsGemAnswersTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(GemRaise, RaisesTheNamedHoleOrRefuses) {
    const RaiseCase& c = GetParam();
    const std::vector<Frame> frames = client_->ask(621, raise(c.position, c.hole));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{622}));
    JewelryHoleActiveAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), c.result);
    EXPECT_EQ(levels(), c.levels);
}

INSTANTIATE_TEST_SUITE_P(Holes, GemRaise, ::testing::Values(
    RaiseCase{"numberNotPlace", 0, 0, 0, {0, 2, 2}},
    RaiseCase{"lastNumber", 0, 7, 0, {0, 1, 3}},
    RaiseCase{"unknownNumber", 0, 2, HoldingsWorld::kNotStrengthened, {0, 1, 2}},
    RaiseCase{"unknownPosition", 3, 0, HoldingsWorld::kNotStrengthened, {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoldingsGemAnswersTest, APurchaseAddsTheUnitsAndChargesTheirDiamonds) {
    HoldingsWorld w = server_.holdings().world();
    w.purchase.diamondsPerUnit = 5;
    server_.holdings().setWorld(w);
    const std::vector<Frame> frames = client_->ask(196, buy(84100, 3));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{195, 48, 197}));
    PropUseAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.id(), 84100u);
    EXPECT_EQ(diamonds(), 105u);
    const HoldingsWorld world = server_.holdings().world();  // world() hands out a copy: keep it while its items are read
    const auto& items = world.bags.at(1).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].id, 84100u);
    EXPECT_EQ(items[1].num, 3u);
    EXPECT_EQ(items[1].pos, 1u) << "the first free place";
    // More of an item held joins its entry.
    client_->ask(196, buy(84100, 2));
    EXPECT_EQ(server_.holdings().world().bags.at(1).items[1].num, 5u);
}

TEST_F(HoldingsGemAnswersTest, TheDefaultWorldChargesTheGemDustsPrice) {
    // The sample item table sells gem dust at 5 diamonds a unit; nothing in the world is changed.
    const std::vector<Frame> frames = client_->ask(196, buy(84100, 3));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{195, 48, 197}));
    EXPECT_EQ(diamonds(), 105u);
}

TEST_F(HoldingsGemAnswersTest, APurchaseTheDiamondsDoNotCoverIsRefusedAndMovesNothing) {
    HoldingsWorld w = server_.holdings().world();
    w.purchase.diamondsPerUnit = 50;
    server_.holdings().setWorld(w);
    const std::vector<Frame> frames = client_->ask(196, buy(84100, 3));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{195, 197}));
    PropUseAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), HoldingsWorld::kShortOfDiamonds);
    EXPECT_EQ(diamonds(), 120u);
    EXPECT_EQ(server_.holdings().world().bags.at(1).items.size(), 1u);
}

}  // namespace
