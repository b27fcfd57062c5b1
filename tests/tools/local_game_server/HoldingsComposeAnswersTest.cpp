// The local game server's composes: 42 by a recipe it knows takes the material from the item
// bag, gives one product there and charges the recipe's gold through the one purse (48),
// answering the product's id; short of gold or material, or refused by the test's result, it
// changes nothing; an unknown recipe is answered with its own id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComposeAnswer.pb.h"
#include "EquipComposeRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"

namespace {

std::string compose(uint32_t id) {
    EquipComposeRequest r;
    r.set_compose_id(id);
    r.set_all(0);
    return r.SerializeAsString();
}

struct ComposeCase {
    const char* name;
    uint32_t recipe, gold, held, refusal;
    uint32_t result, answeredId;
    std::vector<uint16_t> frames;
    uint32_t goldAfter, heldAfter, productsAfter;
};

class HoldingsCompose : public LinkedServerTest, public ::testing::WithParamInterface<ComposeCase> {};

// Recipe 3: 4 ore (83320) and 30 gold make one bar (83321).
TEST_P(HoldingsCompose, TakesTheMaterialGivesTheProductAndChargesOrRefuses) {
    const ComposeCase& c = GetParam();
    HoldingsWorld w = server_.holdings().world();
    w.recipes[3] = {83320, 4, 83321, 30};
    w.composeResult = c.refusal;
    w.bags[1].items = {{0, 83300, 5}};
    if (c.held > 0) w.bags[1].items.push_back({1, 83320, c.held});
    server_.holdings().setWorld(w);
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[37] = c.gold;
    server_.playerWorld().setWorld(player);

    const std::vector<Frame> frames = client_->ask(42, compose(c.recipe));
    ASSERT_EQ(idsOf(frames), c.frames);
    ComposeAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), c.result);
    EXPECT_EQ(a.id(), c.answeredId);
    EXPECT_EQ(server_.playerWorld().world().attrs.at(37), c.goldAfter);
    const HoldingsWorld after = server_.holdings().world();
    uint32_t held = 0, products = 0;
    for (const HoldingsWorld::Item& i : after.bags.at(1).items) {
        if (i.id == 83320) held += i.num;
        if (i.id == 83321) products += i.num;
    }
    EXPECT_EQ(held, c.heldAfter);
    EXPECT_EQ(products, c.productsAfter);
}

INSTANTIATE_TEST_SUITE_P(Recipes, HoldingsCompose, ::testing::Values(
    ComposeCase{"exactGoldAndMaterial", 3, 30, 4, 0, 0, 83321, {43, 48}, 0, 0, 1},
    ComposeCase{"someLeft", 3, 100, 9, 0, 0, 83321, {43, 48}, 70, 5, 1},
    ComposeCase{"goldShort", 3, 29, 9, 0, HoldingsWorld::kShortOfGold, 83321, {43}, 29, 9, 0},
    ComposeCase{"materialShort", 3, 100, 3, 0, HoldingsWorld::kShortOfMaterial, 83321, {43}, 100, 3, 0},
    ComposeCase{"noMaterial", 3, 100, 0, 0, HoldingsWorld::kShortOfMaterial, 83321, {43}, 100, 0, 0},
    ComposeCase{"refusedByTheTest", 3, 100, 9, 4, 4, 83321, {43}, 100, 9, 0},
    ComposeCase{"unknownRecipe", 8, 100, 9, 0, 0, 8, {43}, 100, 9, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
