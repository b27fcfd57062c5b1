// The local game server's first-generation henchman bag (9) follows the requests it accepts: a
// later 26 answers with the counts after a compose (175: the sample recipe's materials taken,
// the piece given) or a potion (157: one of its kind taken). A short bag, a piece without a
// recipe, a potion not held or the test's refusal leave the counts as they were.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "FrameClient.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "LocalGameServer.h"
#include "MaChaiComposeRequest.pb.h"
#include "MaChaiUpgradeRequest.pb.h"

namespace {

constexpr uint32_t kArmour = 92010, kMirror = 92011, kScrap = 92012, kPotion = 91100, kBigPotion = 91200;

using Counts = std::map<uint32_t, uint32_t>;

std::string composeBody(uint32_t id) {
    MaChaiComposeRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

std::string potionBody(uint32_t kind) {
    MaChaiUpgradeRequest r;
    r.set_id(101001);
    r.set_propid(kind);
    return r.SerializeAsString();
}

struct BagCase {
    const char* name;
    uint16_t request;
    uint32_t item;  // the piece composed or the potion drunk
    Counts before;
    uint32_t refusal;
    Counts after;
};

class HenchmanBag : public LinkedServerTest, public ::testing::WithParamInterface<BagCase> {
protected:
    // The henchman bag as a 26 now answers it: item id to count, counts of 0 kept.
    Counts servedBag() {
        ListBagRequest r;
        r.set_bagtype(9);
        const std::vector<Frame> frames = client_->ask(26, r.SerializeAsString());
        Counts out;
        if (frames.size() != 1 || frames[0].id != 27) {
            ADD_FAILURE() << "26 answered with " << frames.size() << " frames";
            return out;
        }
        ListBagAnswer a;
        EXPECT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.bagtype(), 9u);
        for (const MachaiBagGrid& g : a.chip()) out[g.id()] += g.num();
        return out;
    }
};

TEST_P(HenchmanBag, ALaterBagAnswerShowsTheCountsAfterTheRequest) {
    const BagCase& c = GetParam();
    HoldingsWorld w = server_.holdings().world();
    w.bags[9].chips.clear();
    uint32_t pos = 0;
    for (const auto& [id, num] : c.before) w.bags[9].chips.push_back({id, num, pos++, 0});
    server_.holdings().setWorld(w);
    SocialWorld social = server_.social().world();
    social.equipComposeResult = c.request == 175 ? c.refusal : 0;
    social.drinkResult = c.request == 157 ? c.refusal : 0;
    server_.social().setWorld(social);

    const std::vector<Frame> frames = client_->ask(c.request, c.request == 175 ? composeBody(c.item) : potionBody(c.item));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{static_cast<uint16_t>(c.request + 1)}));
    CommonAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), c.refusal);
    EXPECT_EQ(servedBag(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Requests, HenchmanBag, ::testing::Values(
    BagCase{"mirrorFromThreeScraps", 175, kMirror, {{kScrap, 3}}, 0, {{kScrap, 0}, {kMirror, 1}}},
    BagCase{"armourTakesTheMirrorAndTwoScraps", 175, kArmour, {{kMirror, 1}, {kScrap, 3}, {kArmour, 1}}, 0,
            {{kMirror, 0}, {kScrap, 1}, {kArmour, 2}}},
    BagCase{"armourShortOfScraps", 175, kArmour, {{kMirror, 1}, {kScrap, 1}}, 0, {{kMirror, 1}, {kScrap, 1}}},
    BagCase{"armourWithoutTheMirror", 175, kArmour, {{kScrap, 5}}, 0, {{kScrap, 5}}},
    BagCase{"aPieceWithoutARecipe", 175, kScrap, {{kScrap, 2}}, 0, {{kScrap, 2}}},
    BagCase{"composeRefused", 175, kMirror, {{kScrap, 3}}, 7, {{kScrap, 3}}},
    BagCase{"aPotionDrunk", 157, kPotion, {{kPotion, 3}, {kBigPotion, 1}}, 0, {{kPotion, 2}, {kBigPotion, 1}}},
    BagCase{"theLastPotion", 157, kPotion, {{kPotion, 1}}, 0, {{kPotion, 0}}},
    BagCase{"aPotionNotHeld", 157, kBigPotion, {{kPotion, 3}}, 0, {{kPotion, 3}}},
    BagCase{"potionRefused", 157, kPotion, {{kPotion, 3}}, 5, {{kPotion, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
