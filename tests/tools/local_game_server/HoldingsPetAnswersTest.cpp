// The local game server's pet activation (727) and degree raise (729): by the step the world
// names, the materials leave the pet bag (12) or the item bag (1), the gold goes through the one
// purse (48) and the pet joins the list or gains a degree; short of either, or without a step,
// nothing changes and the answer says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PetActivateAnswer.pb.h"
#include "PetActivateRequest.pb.h"
#include "PetUpgradeDegreeAnswer.pb.h"
#include "PetUpgradeDegreeRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "PetFollowRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"

namespace {

constexpr uint32_t kBone = 105001, kOre = 83320;

std::string activate(uint32_t id) {
    PetActivateRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

std::string raise(uint32_t id) {
    PetUpgradeDegreeRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

uint32_t countOf(const HoldingsWorld& w, uint32_t bag, uint32_t id) {
    uint32_t n = 0;
    for (const HoldingsWorld::Item& i : w.bags.at(bag).items) n += i.id == id ? i.num : 0;
    return n;
}

struct PetCase {
    const char* name;
    bool activation;
    uint32_t pet, gold, bones, ore;
    uint32_t result;
    std::vector<uint16_t> frames;
    uint32_t goldAfter, bonesAfter, oreAfter, degreeAfter;  // degree 0: not owned
    uint32_t fcAfter;  // the pets' total capacity the answer carries
};

class HoldingsPets : public LinkedServerTest, public ::testing::WithParamInterface<PetCase> {};

// Pet 7 (capacity 400) is activated for 3 bones, 2 ore and 50 gold; pet 8 (100), owned at
// degree 2, is raised for 4 bones and 70 gold.
TEST_P(HoldingsPets, TakesTheStepsCostAndChangesThePetOrRefuses) {
    const PetCase& c = GetParam();
    HoldingsWorld w = server_.holdings().world();
    w.pets = {{8, 2, {{2, 10.0f, 0.0f}}, 100}};
    w.petSteps = {{{7, 0}, {50, {{kBone, 3}, {kOre, 2}}, {{1, 90.0f, 0.0f}}, 400}}, {{8, 2}, {70, {{kBone, 4}}, {}, 0}}};
    // The bones in two stacks, so a take may span both.
    w.bags[12].items = {{0, kBone, c.bones / 2}, {1, kBone, c.bones - c.bones / 2}};
    w.bags[1].items = {{0, kOre, c.ore}};
    server_.holdings().setWorld(w);
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[37] = c.gold;
    server_.playerWorld().setWorld(player);

    const std::vector<Frame> frames = client_->ask(c.activation ? 727 : 729, c.activation ? activate(c.pet) : raise(c.pet));
    ASSERT_EQ(idsOf(frames), c.frames);
    uint32_t result = 0, degree = 0, id = 0, fc = 0;
    if (c.activation) {
        PetActivateAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        result = a.result();
        degree = a.data().degree();
        id = a.data().id();
        fc = a.fc();
    } else {
        PetUpgradeDegreeAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        result = a.result();
        degree = a.data().degree();
        id = a.data().id();
        fc = a.fc();
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(fc, c.fcAfter) << "the total follows the pets held";
    EXPECT_EQ(id, c.pet);
    EXPECT_EQ(degree, c.degreeAfter);
    EXPECT_EQ(server_.playerWorld().world().attrs.at(37), c.goldAfter);
    const HoldingsWorld after = server_.holdings().world();
    EXPECT_EQ(countOf(after, 12, kBone), c.bonesAfter);
    EXPECT_EQ(countOf(after, 1, kOre), c.oreAfter);
    uint32_t listed = 0;
    for (const HoldingsWorld::Pet& p : after.pets)
        if (p.id == c.pet) listed = p.degree;
    EXPECT_EQ(listed, c.degreeAfter);
}

INSTANTIATE_TEST_SUITE_P(Steps, HoldingsPets, ::testing::Values(
    PetCase{"activatedOnExactCost", true, 7, 50, 3, 2, 0, {728, 48}, 0, 0, 0, 1, 500},
    PetCase{"activatedWithSomeLeft", true, 7, 80, 5, 3, 0, {728, 48}, 30, 2, 1, 1, 500},
    PetCase{"activationGoldShort", true, 7, 49, 3, 2, HoldingsWorld::kShortOfGold, {728}, 49, 3, 2, 0, 100},
    PetCase{"activationBoneShort", true, 7, 50, 2, 2, HoldingsWorld::kShortOfMaterial, {728}, 50, 2, 2, 0, 100},
    PetCase{"activationItemBagShort", true, 7, 50, 3, 1, HoldingsWorld::kShortOfMaterial, {728}, 50, 3, 1, 0, 100},
    PetCase{"activationOfAnOwnedPet", true, 8, 500, 9, 9, HoldingsWorld::kNotStrengthened, {728}, 500, 9, 9, 2, 100},
    PetCase{"raisedOneDegree", false, 8, 70, 4, 0, 0, {730, 48}, 0, 0, 0, 3, 100},
    PetCase{"raiseGoldShort", false, 8, 69, 4, 0, HoldingsWorld::kShortOfGold, {730}, 69, 4, 0, 2, 100},
    PetCase{"raiseOfAPetNotOwned", false, 7, 500, 9, 9, HoldingsWorld::kNotStrengthened, {730}, 500, 9, 9, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

std::string followRequest(uint32_t id) {
    PetFollowRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

// The followed pet (attribute 64) is pushed before the answer, so the client has it once the
// answer is read; 0 asks for none; a refusal pushes nothing.
class PetFollowAnswers : public LinkedServerTest {};

TEST_F(PetFollowAnswers, PushTheFollowedPetThenAnswer) {
    for (uint32_t pet : {302u, 0u}) {
        SCOPED_TRACE(pet);
        const std::vector<Frame> frames = client_->ask(781, followRequest(pet));
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{48, 782}));
        PlayerAttrByIdAnswer pushed;
        ASSERT_TRUE(pushed.ParseFromString(frames[0].body));
        ASSERT_EQ(pushed.attr_size(), 1);
        EXPECT_EQ(pushed.attr(0).id(), 64u);
        EXPECT_EQ(pushed.attr(0).value(), static_cast<float>(pet));
        CommonAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[1].body));
        EXPECT_EQ(a.result(), 0u);
        EXPECT_EQ(server_.playerWorld().world().attrs.at(64), pet);
    }
    PlayerWorld w = server_.playerWorld().world();
    w.followResult = 9;
    server_.playerWorld().setWorld(w);
    const std::vector<Frame> frames = client_->ask(781, followRequest(301));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{782}));
    CommonAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 9u);
    EXPECT_EQ(server_.playerWorld().world().attrs.at(64), 0u);
}

}  // namespace
