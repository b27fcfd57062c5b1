// The local game server's fate stones: a hunt seeds the field up to its 18 places and charges its
// level's gold through the one purse (48), picking up moves all but the junk into the stone bag
// while it has room (11 when full), a sale clears the field, an unlock lights its level, and each
// change is followed by the changed bags' lists (27).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "FrameClient.h"
#include "LieMingAnswer.pb.h"
#include "LieMingLevelAnswer.pb.h"
#include "LieMingRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "LocalGameServer.h"
#include "MinggeAnswer.pb.h"
#include "MinggeLockBuyRequest.pb.h"
#include "MinggePickupRequest.pb.h"
#include "MinggeSellAnswer.pb.h"
#include "MinggeSellRequest.pb.h"

namespace {

std::string hunt(uint32_t level) {
    LieMingRequest r;
    r.set_is_more(0);
    r.set_lock_type(0);
    r.set_level(level);
    return r.SerializeAsString();
}
// The pick-up and the sale both name a place by pos alone, so one template builds either body; the
// tests below send 255 for every place at once and 0 for a single one.
template <class Request>
std::string at(uint32_t pos) {
    Request r;
    r.set_pos(pos);
    return r.SerializeAsString();
}

// "id@pos" of a bag part's stones, sorted.
std::vector<std::string> stones(const HoldingsWorld& w, uint32_t type) {
    // A part the world doesn't hold gives an empty list instead of throwing. The sort compares
    // text, so the expected lists don't depend on the order the world stores its stones in, but
    // "8130@10" would come before "8130@2".
    std::vector<std::string> out;
    auto it = w.bags.find(type);
    if (it != w.bags.end())
        for (const auto& s : it->second.stones) out.push_back(std::to_string(s.id) + "@" + std::to_string(s.pos));
    std::sort(out.begin(), out.end());
    return out;
}

// Puts one stone of the same id on each place from 0 to count - 1, so the first free place is
// count itself: filled(17, 8130) leaves place 17 as the field's last.
std::vector<HoldingsWorld::Stone> filled(uint32_t count, uint32_t id) {
    std::vector<HoldingsWorld::Stone> out;
    for (uint32_t p = 0; p < count; ++p) out.push_back({p, id, 1, 0, 0});
    return out;
}

class HoldingsStonesTest : public LinkedServerTest {
protected:
    // Replaces the stones of the field (part 7) and of the stone bag (part 5) and sets the three
    // seeds a hunt plants. The rest of the world is read, kept and set back, so a test depends on
    // nothing but the stones it passes.
    void hold(std::vector<HoldingsWorld::Stone> field, std::vector<HoldingsWorld::Stone> bag) {
        HoldingsWorld w = server_.holdings().world();
        w.bags[7].stones = std::move(field);
        w.bags[5].stones = std::move(bag);
        w.hunting.seeds = {{8210, 1}, {8001, 1}, {8310, 2}};
        server_.holdings().setWorld(w);
    }
    // Gold is attribute 37. A world without it throws here rather than reading as 0.
    uint32_t gold() { return server_.playerWorld().world().attrs.at(37); }
};

TEST_F(HoldingsStonesTest, AHuntSeedsTheFreePlacesAndChargesItsLevel) {
    // Places 0 and 2 are taken, so the seeds go in their own order to the free places 1, 3 and 4:
    // 8210@1, 8001@3 and 8310@4.
    hold({{0, 8130, 1, 0, 0}, {2, 8140, 1, 0, 0}}, {});
    const uint32_t before = gold();
    const std::vector<Frame> frames = client_->ask(113, hunt(2));
    // The order counts: the answer, then the changed field's list, then the purse.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{114, 27, 48}));
    LieMingAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    // The level answered is a mask with bit level - 1 for a lit level, so 3 stands for levels 1
    // and 2; the hunt at level 2 leaves it as it was.
    EXPECT_EQ(a.level(), 3u);
    EXPECT_EQ(stones(server_.holdings().world(), 7),
              (std::vector<std::string>{"8001@3", "8130@0", "8140@2", "8210@1", "8310@4"}));
    EXPECT_EQ(gold(), before - 1000);
}

TEST_F(HoldingsStonesTest, AFullFieldTakesNoMoreStones) {
    // Seventeen stones leave place 17 alone free, so of the three seeds the first, 8210, is
    // planted and the other two find no room.
    hold(filled(17, 8130), {});
    client_->ask(113, hunt(1));
    const auto field = server_.holdings().world().bags.at(7).stones;
    EXPECT_EQ(field.size(), 18u);
    EXPECT_EQ(std::count_if(field.begin(), field.end(), [](const auto& s) { return s.id == 8210 && s.pos == 17; }), 1);
}

TEST_F(HoldingsStonesTest, PickingUpAllLeavesTheJunkAndASaleClearsIt) {
    // The stones stand at 0, 1 and 5 with a gap between, so a stone's place on the field can be
    // told from its place in the bag. Of the three, 8001 is the junk.
    hold({{0, 8210, 1, 0, 0}, {1, 8001, 1, 0, 0}, {5, 8310, 2, 0, 0}}, {{0, 8130, 1, 0, 0}});
    std::vector<Frame> frames = client_->ask(115, at<MinggePickupRequest>(255));
    // One list follows for each of the two changed parts, the field and the stone bag.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{116, 27, 27}));
    MinggeAnswer picked;
    ASSERT_TRUE(picked.ParseFromString(frames[0].body));
    ASSERT_EQ(picked.data_size(), 2);
    // The second stone picked is 8310: the answer gives its old place 5, while the bag holds it at
    // 2, after 8130 at 0 and 8210 at 1.
    EXPECT_EQ(picked.data(1).pos(), 5u);  // where it stood on the field
    EXPECT_EQ(picked.data(1).lv(), 2u);
    EXPECT_EQ(stones(server_.holdings().world(), 5), (std::vector<std::string>{"8130@0", "8210@1", "8310@2"}));
    EXPECT_EQ(stones(server_.holdings().world(), 7), (std::vector<std::string>{"8001@1"}));
    frames = client_->ask(125, at<MinggeSellRequest>(255));
    // A single list follows, since the sale changes the field and not the stone bag.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{126, 27}));
    MinggeSellAnswer sold;
    ASSERT_TRUE(sold.ParseFromString(frames[0].body));
    EXPECT_EQ(sold.data_size(), 1);
    EXPECT_TRUE(stones(server_.holdings().world(), 7).empty());
}

TEST_F(HoldingsStonesTest, AFullStoneBagRefusesThePickUpAndMovesNothing) {
    // Twenty-four stones leave the bag no free place, so even one stone can't be moved.
    hold({{0, 8210, 1, 0, 0}}, filled(24, 8130));
    const std::vector<Frame> frames = client_->ask(115, at<MinggePickupRequest>(0));
    // The answer comes alone: with nothing moved, there is no changed list to send.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{116}));
    MinggeAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), HoldingsWorld::kStoneBagFull);
    EXPECT_EQ(stones(server_.holdings().world(), 7), (std::vector<std::string>{"8210@0"}));
}

TEST_F(HoldingsStonesTest, AnUnlockLightsItsLevelForTheNextLevelAnswer) {
    hold({}, {});
    // The lambda is called on the spot, so ask gets the finished body and not the function.
    const std::vector<Frame> unlock = client_->ask(131, [] {
        MinggeLockBuyRequest r;
        r.set_level(4);
        return r.SerializeAsString();
    }());
    // The unlock's answer isn't followed by the levels, so the test asks for them itself with 127.
    ASSERT_EQ(idsOf(unlock), (std::vector<uint16_t>{132}));
    const std::vector<Frame> levels = client_->ask(127, "");
    ASSERT_EQ(idsOf(levels), (std::vector<uint16_t>{128}));
    LieMingLevelAnswer a;
    ASSERT_TRUE(a.ParseFromString(levels[0].body));
    // Level 4 adds the bit 1 << 3 = 8 to the levels 1 and 2 already lit, which makes 11.
    EXPECT_EQ(a.level(), 3u | 8u);
}

}  // namespace
