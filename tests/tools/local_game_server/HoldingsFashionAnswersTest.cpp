// The local game server's wardrobe: the list, activation and star-up charged by the steps the
// world names, a piece's level, a made material, and wearing that tells the role its skin and
// figure (48) before the answer. A refusal changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "FrameClient.h"
#include "HoldingsWorld.h"
#include "ListBagAnswer.pb.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "SkinCommonAnswer.pb.h"
#include "SkinCommonRequest.pb.h"
#include "SkinEquipIntensifyRequest.pb.h"
#include "SkinInitAnswer.pb.h"
#include "SkinMaterialComposeRequest.pb.h"

namespace {

// Both ids are items of bag 14, the one the tests stock, charge and count.
constexpr uint32_t kSilk = 120001, kThread = 120002;

// One body serves activation (806), star-up (808) and wearing (812), so the message id alone
// decides what happens to the skin. Id 0 is used only with 812, to wear none.
std::string skin(uint32_t id) {
    SkinCommonRequest r;
    r.set_skinid(id);
    return r.SerializeAsString();
}

class HoldingsFashionAnswersTest : public LinkedServerTest {
protected:
    // The robe owned at star 1 with two pieces; the gown to activate for 300 gold and 2 silk, the
    // robe's star 2 for 200 gold and 1 silk, its hood's level 1 for 50 gold and 1 silk, thread made
    // of 2 silk and 10 gold; 3 silk held.
    void SetUp() override {
        LinkedServerTest::SetUp();
        serve();
    }
    // Rewrites the fields below over a copy of the current world, so a test can call it again to
    // undo its earlier changes. It also clears the forced result and puts the gold back to 1000,
    // so setGold and refuseAll must come after it. The worn skin and figure, attributes 65 and 35,
    // are left as they were.
    void serve() {
        HoldingsWorld w = server_.holdings().world();
        // In order: skin id, star, pieces as id and level, effect, capacity. The list test reads
        // these same numbers back.
        w.fashions = {{58001, 1, {{59001, 0}, {59002, 2}}, 7, 400}};
        // The key is the skin and the star it reaches, the value its gold, material and count.
        // {58002, 0} is therefore the activation, since a new skin starts at star 0, and {58001,
        // 2} is the rise from star 1.
        w.fashionSteps = {{{58002, 0}, {300, kSilk, 2}}, {{58001, 2}, {200, kSilk, 1}}};
        // Keyed by the piece and the level it reaches. Only level 1 is given, so a second raise of
        // 59001 finds no step.
        w.pieceSteps = {{{59001, 1}, {50, kSilk, 1}}};
        w.fashionRecipes = {{kThread, {10, kSilk, 2}}};
        // The figure sent when the robe is worn; plainAvatar below is the one sent when no skin
        // is.
        w.fashionAvatars = {{58001, 3}};
        w.plainAvatar = 1;
        // Three silk cover activation and star-up exactly (2 + 1), and likewise one piece level
        // and one thread (1 + 2), so both of those tests end with none left.
        w.bags[14].items = {{0, kSilk, 3}};
        w.fashionResult = 0;
        server_.holdings().setWorld(w);
        setGold(1000);
    }
    // Gold is attribute 37 of the player's world, not part of the holdings, so serve() has to set
    // it separately.
    void setGold(uint32_t gold) {
        PlayerWorld p = server_.playerWorld().world();
        p.attrs[37] = gold;
        server_.playerWorld().setWorld(p);
    }
    // Any result but 0 is meant to come back as the answer's own; 0 lets the request be judged by
    // its steps and costs again.
    void refuseAll(uint32_t result) {
        HoldingsWorld w = server_.holdings().world();
        w.fashionResult = result;
        server_.holdings().setWorld(w);
    }
    HoldingsWorld world() { return server_.holdings().world(); }
    uint32_t attr(uint32_t id) { return server_.playerWorld().world().attrs[id]; }
    uint32_t silk() {
        return held(kSilk);
    }
    uint32_t held(uint32_t item) {
        // The world is kept in a named copy because the loop below holds a reference into its
        // bags; looping straight over world().bags.at(14).items would read a destroyed temporary.
        const HoldingsWorld w = world();
        uint32_t n = 0;
        // Adds up all entries of the item, so the count doesn't depend on how it is stacked.
        for (const HoldingsWorld::Item& i : w.bags.at(14).items) n += i.id == item ? i.num : 0;
        return n;
    }
    static uint32_t resultOf(const Frame& f) {
        CommonAnswer a;
        // EXPECT, because gtest's ASSERT macros return without a value and can't be used in a
        // function that returns one.
        EXPECT_TRUE(a.ParseFromString(f.body));
        return a.result();
    }
};

TEST_F(HoldingsFashionAnswersTest, TheListReportsStarsPieceLevelsEffectAndCapacity) {
    const std::vector<Frame> frames = client_->ask(804, CommonRequest().SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{805}));
    SkinInitAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    ASSERT_EQ(a.result(), 0u);
    ASSERT_EQ(a.list_size(), 1);
    EXPECT_EQ(a.list(0).skinid(), 58001u);
    EXPECT_EQ(a.list(0).starlevel(), 1u);
    ASSERT_EQ(a.list(0).equiplevel_size(), 2);
    // The second piece's level, 2, differs from the first's 0, so a swapped order would show.
    EXPECT_EQ(a.list(0).equiplevel(1), 2u);
    EXPECT_EQ(a.list(0).effect1(), 7u);
    EXPECT_EQ(a.list(0).fc(), 400u);

    refuseAll(4);
    const std::vector<Frame> refused = client_->ask(804, CommonRequest().SerializeAsString());
    ASSERT_EQ(idsOf(refused), (std::vector<uint16_t>{805}));
    // Parsing clears the message first, so the empty list checked below belongs to the refusal and
    // isn't left over from the first answer.
    ASSERT_TRUE(a.ParseFromString(refused[0].body));
    EXPECT_EQ(a.result(), 4u);
    EXPECT_EQ(a.list_size(), 0);
}

TEST_F(HoldingsFashionAnswersTest, ActivationAndStarUpChargeTheirStepThenListTheSkinBag) {
    std::vector<Frame> frames = client_->ask(806, skin(58002));
    // The answer comes first, then the skin bag the silk left, then the gold.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{807, 27, 48}));
    SkinCommonAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.data().skinid(), 58002u);
    EXPECT_EQ(a.data().starlevel(), 0u);
    ListBagAnswer bag;
    ASSERT_TRUE(bag.ParseFromString(frames[1].body));
    EXPECT_EQ(bag.bagtype(), 14u);
    ASSERT_EQ(bag.item_size(), 1);
    EXPECT_EQ(bag.item(0).num(), 1u);
    EXPECT_EQ(attr(37), 700u);
    EXPECT_EQ(world().fashions.size(), 2u);

    // Runs on what the activation left: 700 - 200 = 500 gold and 1 - 1 = 0 silk. Both steps
    // together need all three silk.
    frames = client_->ask(808, skin(58001));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{809, 27, 48}));
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.data().starlevel(), 2u);
    EXPECT_EQ(a.data().equiplevel_size(), 2);
    EXPECT_EQ(attr(37), 500u);
    EXPECT_EQ(silk(), 0u);
}

TEST_F(HoldingsFashionAnswersTest, RefusalsChargeAndMoveNothing) {
    struct Case {
        const char* name;
        uint16_t request;
        uint32_t fashion, gold, refuse, result;
    };
    // Each row leaves one reason to refuse. 299 gold is one below the gown's 300 while the silk
    // suffices, and the last row would succeed but for the forced result 6.
    const Case cases[] = {
        {"activating an owned one", 806, 58001, 1000, 0, HoldingsWorld::kNoSuchFashion},
        {"raising one not owned", 808, 58002, 1000, 0, HoldingsWorld::kNoSuchFashion},
        {"activating one without a step", 806, 58003, 1000, 0, HoldingsWorld::kNoSuchFashion},
        {"short of gold", 806, 58002, 299, 0, HoldingsWorld::kShortOfGold},
        {"a result set", 808, 58001, 1000, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the world before the row's own gold and result go in; the other order would
        // overwrite both.
        serve();
        setGold(c.gold);
        refuseAll(c.refuse);
        const std::vector<Frame> frames = client_->ask(c.request, skin(c.fashion));
        // Each answer's id is its request's plus one. The sum is an int, so the braces need the
        // cast back to uint16_t. No 27 or 48 may follow, as nothing was taken.
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{static_cast<uint16_t>(c.request + 1)}));
        SkinCommonAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), c.result);
        EXPECT_EQ(attr(37), c.gold);
        EXPECT_EQ(silk(), 3u);
        EXPECT_EQ(world().fashions.size(), 1u);
        EXPECT_EQ(world().fashions[0].star, 1u);
    }
    serve();
    HoldingsWorld w = world();
    // One silk against the two needed, with gold to spare, so only the material can be the reason.
    w.bags[14].items = {{0, kSilk, 1}};
    server_.holdings().setWorld(w);
    const std::vector<Frame> frames = client_->ask(806, skin(58002));
    SkinCommonAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames.at(0).body));
    EXPECT_EQ(a.result(), HoldingsWorld::kShortOfMaterial);
    EXPECT_EQ(attr(37), 1000u);
}

TEST_F(HoldingsFashionAnswersTest, APieceRisesALevelAndAMaterialIsMadeFromTheSkinBag) {
    SkinEquipIntensifyRequest piece;
    piece.set_skinid(58001);
    piece.set_equipid(59001);
    std::vector<Frame> frames = client_->ask(810, piece.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{811, 27, 48}));
    EXPECT_EQ(resultOf(frames[0]), 0u);
    EXPECT_EQ(world().fashions[0].pieces[0].level, 1u);
    EXPECT_EQ(attr(37), 950u);
    // Its next level has no step.
    frames = client_->ask(810, piece.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{811}));
    EXPECT_EQ(resultOf(frames[0]), HoldingsWorld::kNoSuchFashion);
    EXPECT_EQ(world().fashions[0].pieces[0].level, 1u);

    SkinMaterialComposeRequest make;
    make.set_id(kThread);
    make.set_num(1);
    // The piece took one silk, leaving exactly the two a thread needs. The thread lands in bag 14
    // too, and 950 - 10 leaves 940 gold. The repeat then fails for silk, though its gold is
    // covered.
    frames = client_->ask(814, make.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{815, 27, 48}));
    EXPECT_EQ(resultOf(frames[0]), 0u);
    EXPECT_EQ(silk(), 0u);
    EXPECT_EQ(held(kThread), 1u);
    EXPECT_EQ(attr(37), 940u);
    frames = client_->ask(814, make.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{815}));
    EXPECT_EQ(resultOf(frames[0]), HoldingsWorld::kShortOfMaterial);
}

TEST_F(HoldingsFashionAnswersTest, WearingTellsTheRoleItsSkinAndFigureBeforeTheAnswer) {
    // Gives "id=value" so one comparison checks both, or "?" when the message doesn't carry
    // exactly one attribute. The cast drops the decimals to_string would print for a floating
    // value.
    auto attrsIn = [](const Frame& f) {
        PlayerAttrByIdAnswer a;
        EXPECT_TRUE(a.ParseFromString(f.body));
        return a.attr_size() == 1 ? std::to_string(a.attr(0).id()) + "=" + std::to_string(static_cast<int>(a.attr(0).value()))
                                  : std::string("?");
    };
    std::vector<Frame> frames = client_->ask(812, skin(58001));
    // Skin (65) and figure (35) come in separate messages, in that order, and both are with the
    // client by the time it reads 813.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{48, 48, 813}));
    EXPECT_EQ(attrsIn(frames[0]), "65=58001");
    EXPECT_EQ(attrsIn(frames[1]), "35=3");
    EXPECT_EQ(resultOf(frames[2]), 0u);
    EXPECT_EQ(attr(65), 58001u);

    // Wearing none sends skin 0 and falls back to plainAvatar, figure 1.
    frames = client_->ask(812, skin(0));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{48, 48, 813}));
    EXPECT_EQ(attrsIn(frames[0]), "65=0");
    EXPECT_EQ(attrsIn(frames[1]), "35=1");
    EXPECT_EQ(attr(35), 1u);

    frames = client_->ask(812, skin(58002));  // not owned
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{813}));
    EXPECT_EQ(resultOf(frames[0]), HoldingsWorld::kNoSuchFashion);
    // Still the 0 of the step before: a refused skin must not replace what is worn.
    EXPECT_EQ(attr(65), 0u);
}

}  // namespace
