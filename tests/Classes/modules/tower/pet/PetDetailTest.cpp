// The pet detail (town 199) over the local game server, opened from a cell of the pet window:
// the activation cost, the next degree's gains and cost, the top degree, the checks on this side
// before 727 and 729 go out, and the redraw once the server's pet list has come back.
#include "PetFixture.h"

#include "AttrIdDefine.h"
#include "PetActivateRequest.pb.h"
#include "PetUpgradeDegreeRequest.pb.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/pet/PetDetailUIMediator.h"

namespace {

using namespace pettest;
using fightNS::PetDetailUIMediator;

constexpr int kItem = 70010;  // an ordinary item, held in bag 1

// One row of the degree table. It carries the values a pet has at `level` and the price of leaving
// that level: with rows of 300 gold for degree 1 and 600 for degree 2, a pet at degree 1 is asked
// for 300.
tagPetUpgradeSet step(int pet, int level, int attr1, int attr2, uint32_t gold, int material, int count) {
    tagPetUpgradeSet r = degreeRow(pet, level, material, count);
    r.attr1 = attr1;
    r.attr2 = attr2;
    r.gold = gold;
    return r;
}

tagPetItemSet petItem(int id) {
    tagPetItemSet r = tableRow<tagPetItemSet>(id);
    // The copy stops one byte short of the array, so a long name could not overwrite the last byte
    // that tableRow left there.
    std::strncpy(r.icon, "pet_bone.png", sizeof(r.icon) - 1);
    return r;
}

tagPetAttackTypeSet attackType(int id, const char* name) {
    return towntest::rowWithText(id, &tagPetAttackTypeSet::name, name);
}

// Adds to the pet window's fixture the tables the detail reads, plus gold kept equal on client and
// server. A test lays out its pets with catalogue() and holdings(), opens the screen with
// detailOf(), then reads it through text() and visible().
class PetDetailTest : public PetMainTest {
protected:
    void SetUp() override {
        PetMainTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // looked for here before more is built on a half-made fixture.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // Just the two pet materials get rows here. A material without one, such as kItem, is
        // counted in the item bag instead of among the pieces.
        items_ = std::make_unique<HolderRows<ResMapTempete<tagPetItemSet>, tagPetItemSet>>(
            t->m_PetItemSet, std::vector<tagPetItemSet>{petItem(kBone), petItem(kClaw)});
        attacks_ = std::make_unique<HolderRows<ResMapTempete<tagPetAttackTypeSet>, tagPetAttackTypeSet>>(
            t->m_PetAttackTypeSet, std::vector<tagPetAttackTypeSet>{attackType(0, "Melee")});
        moreTexts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(693, "Degree %d"), towntest::text(660, "Activate"),
                                                  towntest::text(691, "Raise"), towntest::text(687, "Top degree"),
                                                  towntest::text(35, "Short of materials"), towntest::text(18, "Short of gold")});
        // Enough for the costs in these tests, so gold stands in the way only where a test lowers
        // it.
        gold(5000);
    }
    // Undone in the reverse order of SetUp, and before the base takes down what these tables were
    // laid over.
    void TearDown() override {
        moreTexts_.reset();
        attacks_.reset();
        items_.reset();
        PetMainTest::TearDown();
    }
    // The gold on both sides.
    void gold(uint32_t amount) {
        // A copy of the server's world: the change counts only once setWorld() has put it back.
        // The client's own attribute is set too, because the screen checks that one before sending
        // while the server charges its own. With the two apart, a refusal could come from the
        // wrong side.
        PlayerWorld w = server_.playerWorld().world();
        w.attrs[fightNS::ATTR_GOLD] = amount;
        server_.playerWorld().setWorld(w);
        me()->setAttr(fightNS::ATTR_GOLD, static_cast<int>(amount));
    }
    void bagOne(std::vector<HoldingsWorld::Item> items) {
        // Fills bag 1 on the server alone. The client learns of it through the request that
        // follows, so the bag must be set first and the answer given time to arrive before a
        // detail is opened. The lambda moves the items out, so it is good for one run.
        holdings([&](HoldingsWorld& w) { w.bags[1].items = std::move(items); });
        fightNS::GameServerData::getInstance()->getBagItems()->RequestBagData(1);
        flushed();
        frames(5);
    }
    // The window, then the pet's detail from a tap on its cell.
    PetDetailUIMediator* detailOf(int petId) {
        // Returns null on failure, and the tests assert on that. The checks inside are EXPECT
        // because gtest's ASSERT macros need a function returning void.
        if (open() == nullptr) return nullptr;
        PetNode* cell = cellOf(petId);
        EXPECT_NE(cell, nullptr);
        if (cell == nullptr) return nullptr;
        const cocos2d::Vec2 at = worldOf(cell);
        // A real touch at the cell's place on screen, so the path from the cell to the detail is
        // tested as well. The frames after it let the screen come up before it is looked for.
        tap(at.x, at.y);
        frames(2);
        auto* d = dynamic_cast<PetDetailUIMediator*>(town()->getMediator(PetDetailUIMediator::kScreen, false));
        EXPECT_NE(d, nullptr);
        return d;
    }
    // This and visible() go through detail() without a null check, so they may be called only
    // while the detail is open, after detailOf() has returned non-null.
    std::string text(const char* name) const { return textOf(detail()->node(name)); }
    bool visible(const char* name) const { return detail()->node(name)->isVisible(); }
    // Looked up afresh at each call instead of kept, so that after the return button it gives null
    // and not a pointer to a released screen.
    PetDetailUIMediator* detail() const {
        return dynamic_cast<PetDetailUIMediator*>(town()->getMediator(PetDetailUIMediator::kScreen, false));
    }
    // Raises the button's event directly on the detail's view, with no touch, so neither the
    // button's place nor its enabled state matters here.
    void press(const char* selector) { detail()->getView()->getDispatcher()->dispatchEventWith(selector); }

    std::unique_ptr<HolderRows<ResMapTempete<tagPetItemSet>, tagPetItemSet>> items_;
    std::unique_ptr<HolderRows<ResMapTempete<tagPetAttackTypeSet>, tagPetAttackTypeSet>> attacks_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> moreTexts_;
};

TEST_F(PetDetailTest, ALockedPetShowsItsActivationCostAndIsActivatedOnTheServersYes) {
    tagPetSet row = petRow({4001, 1, 2, kBone, 3});
    // The price in gold is not among petRow's arguments, so it is written into the row, which then
    // replaces the catalogue's row through `priced`. That holder needs a name: a temporary would
    // be gone at the end of its statement, before the detail is opened.
    row.activateGold = 500;
    catalogue({{4001, 1, 2, kBone, 3}}, {}, {{kBone, 1}, {kBone, 2}});
    const HolderRows<ResMapTempete<tagPetSet>, tagPetSet> priced(fightNS::GameConfigData::getInstance()->m_PetSet, {row});
    // The server's side of the activation: from degree 0 it takes 500 gold and 3 bones, then
    // reports attribute 2 at 70 and a power of 321. The locked pet shows +40, so the later +70 and
    // 321 can only have come with the server's list.
    holdings([](HoldingsWorld& w) { w.petSteps = {{{4001, 0}, {500, {{kBone, 3}}, {{2, 70.0f, 0.0f}}, 321}}}; });
    PetDetailUIMediator* d = detailOf(4001);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getPetId(), 4001);
    EXPECT_EQ(text("name"), "P4001");
    EXPECT_EQ(d->node("name")->getColor(), cocos2d::Color3B(246, 0, 255));
    EXPECT_EQ(text("icon_name"), "Melee");
    EXPECT_TRUE(visible("viewNode"));
    EXPECT_FALSE(visible("activateNode"));
    EXPECT_EQ(text("clickDesc"), "Activate");
    EXPECT_EQ(text("coin_num"), "x500");
    EXPECT_EQ(text("jieshu1"), "Degree 0");
    EXPECT_EQ(text("attrDec1"), "Atk");
    EXPECT_EQ(text("attrNum1_1"), "+40");
    // Held equal to needed: green, and it passes.
    EXPECT_EQ(text("num1"), "3/3");
    EXPECT_EQ(d->node("num1")->getColor(), cocos2d::Color3B(0, 255, 42));
    EXPECT_TRUE(visible("icon1"));
    EXPECT_EQ(d->node("icon1")->getTag(), kBone);
    EXPECT_FALSE(visible("icon2"));
    EXPECT_FALSE(visible("num2"));
    ASSERT_EQ(d->costIcons().size(), 1u);

    // Opening the window has already asked for lists, so the count is taken just before the press
    // and compared with, not tested against a fixed number.
    const size_t lists = sent(725);
    press("onJihuoClick");
    ASSERT_TRUE(pump([&] { return sent(727) == 1; }, 30000));
    PetActivateRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(727).back().body));
    EXPECT_EQ(asked.id(), 4001u);
    // Waits for the new list request and the redraw together. The request alone would be too
    // early, since the texts change only when its answer is in.
    ASSERT_TRUE(pump([&] { return sent(725) > lists && !visible("viewNode") && text("jieshu1") == "Degree 1"; }, 30000));
    EXPECT_TRUE(visible("activateNode"));
    EXPECT_EQ(text("attrNum1_1"), "+70");
    EXPECT_EQ(text("fightCap"), "321");
    // The server took the bones; the bag was asked for again.
    EXPECT_TRUE(server_.holdings().world().bags[12].items.empty());
    // The client's pieces follow in an answer of their own, later than the server's bag, hence a
    // second wait.
    EXPECT_TRUE(pump([] { return pets()->getPieces().empty(); }, 30000));
    // The window behind shows the pet activated.
    EXPECT_FALSE(cellOf(4001)->node("lock")->isVisible());
}

TEST_F(PetDetailTest, AnActivatedPetShowsTheNextDegreesGainsAndIsRaised) {
    // Five bones against a cost of 4 at degree 1, so one raise passes and leaves one bone.
    catalogue({{4002, 1, 0}}, {}, {{kBone, 5}},
              {step(4002, 1, 40, 0, 300, kBone, 4), step(4002, 2, 60, 500, 600, kBone, 9), step(4002, 3, 90, 900, 0, kBone, 1)});
    holdings([](HoldingsWorld& w) {
        // The pet is given to the server at degree 1 with its attributes: 2 at 40 and 10 at 0. The
        // client has to ask for the list again to hear of it.
        w.pets = {{4002, 1, {{2, 40.0f, 0.0f}, {10, 0.0f, 0.0f}}, 10}};
        w.petSteps = {{{4002, 1}, {300, {{kBone, 4}}, {}, 0}}};
    });
    pets()->initPetData();
    // The detail must not open before the client holds the pet as owned, or it would be drawn
    // locked. The pointer is tested first because the pet may not be there yet.
    ASSERT_TRUE(pump([] { return pets()->getPetById(4002) != nullptr && pets()->getPetById(4002)->owned == 1; }, 30000));
    PetDetailUIMediator* d = detailOf(4002);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(visible("viewNode"));
    EXPECT_TRUE(visible("activateNode"));
    EXPECT_EQ(text("clickDesc"), "Raise");
    EXPECT_TRUE(visible("notMaxLevelNode"));
    EXPECT_FALSE(visible("maxLevelLabel"));
    EXPECT_EQ(text("attrNum1_1"), "+40");
    // The second attribute is drawn as a percentage on a base of 200: its value 0 reads 200.00%,
    // and 500 over 1000 adds 50, which gives the 250.00% below.
    EXPECT_EQ(text("attrNum2_1"), "+200.00%");
    // Degree 2's values less degree 1's: 20 attack, 500 critical (over d4 1000).
    EXPECT_EQ(text("attrNum1_2"), "+20");
    EXPECT_EQ(text("attrNum2_2"), "+250.00%");
    EXPECT_EQ(text("coin_num"), "x300");
    EXPECT_EQ(text("num1"), "5/4");

    press("onJihuoClick");
    ASSERT_TRUE(pump([&] { return sent(729) == 1; }, 30000));
    PetUpgradeDegreeRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(729).back().body));
    EXPECT_EQ(asked.id(), 4002u);
    // The new degree shows that the list after the raise was drawn. The price is then that of row
    // 2, 600, and the server has charged the first one: 5000 - 300 = 4700.
    ASSERT_TRUE(pump([&] { return text("jieshu1") == "Degree 2"; }, 30000));
    EXPECT_EQ(text("coin_num"), "x600");
    EXPECT_EQ(server_.playerWorld().world().attrs[fightNS::ATTR_GOLD], 4700u);
}

TEST_F(PetDetailTest, AtTheTopDegreeOnlyTheTopLabelShowsAndTheButtonSaysSo) {
    // The pet is owned at degree 2 and the table has no row 3, which makes 2 the top. Row 2 still
    // names a bone as its cost, yet no cost icon may be drawn from it.
    catalogue({{4003, 1, 0}}, {{4003, 2}}, {}, {step(4003, 1, 10, 0, 0, kBone, 1), step(4003, 2, 20, 0, 0, kBone, 1)});
    PetDetailUIMediator* d = detailOf(4003);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(visible("notMaxLevelNode"));
    EXPECT_TRUE(visible("maxLevelLabel"));
    EXPECT_EQ(text("attrNum1_2"), "");
    EXPECT_TRUE(d->costIcons().empty());
    press("onJihuoClick");
    EXPECT_EQ(towntest::notice(), "Top degree");
    // Lets a request that was sent reach the server before the count. Read straight after the
    // press, a zero might only mean it was still on its way.
    flushed();
    EXPECT_EQ(sent(729), 0u);
}

// What the player holds and which refusal must follow: the recharge prompt for gold or a notice
// for materials. The notice is empty where the prompt is expected.
struct RefusalCase {
    const char* name;
    uint32_t gold;
    uint32_t bones;
    bool goldPrompt;
    const char* notice;
};

class PetDetailRefusal : public PetDetailTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PetDetailRefusal, NothingIsSentShortOfGoldOrOfAMaterial) {
    const RefusalCase& c = GetParam();
    tagPetSet row = petRow({4004, 1, 0, kBone, 3});
    row.activateGold = 800;
    std::vector<std::pair<uint32_t, uint32_t>> pieces;
    // With no bones the list stays empty, so the case is a missing stack and not a stack of zero.
    if (c.bones > 0) pieces.push_back({kBone, c.bones});
    catalogue({{4004, 1, 0, kBone, 3}}, {}, pieces);
    const HolderRows<ResMapTempete<tagPetSet>, tagPetSet> priced(fightNS::GameConfigData::getInstance()->m_PetSet, {row});
    gold(c.gold);
    PetDetailUIMediator* d = detailOf(4004);
    ASSERT_NE(d, nullptr);
    // The count turns red below the 3 needed and is green from 3 on, whatever the gold.
    EXPECT_EQ(d->node("num1")->getColor(), c.bones < 3 ? cocos2d::Color3B(255, 0, 0) : cocos2d::Color3B(0, 255, 42));
    press("onJihuoClick");
    flushed();
    EXPECT_EQ(sent(727), 0u);
    EXPECT_EQ(town()->getMediator(fightNS::GoldRechargeMediator::kTownScreen, false) != nullptr, c.goldPrompt);
    EXPECT_EQ(towntest::notice(), c.notice);
}

// The first case has its 3 bones, so gold alone, 799 of 800, can refuse it. The second has exactly
// 800, which passes the gold check and leaves the material check to refuse.
INSTANTIATE_TEST_SUITE_P(Refusals, PetDetailRefusal,
                         ::testing::Values(RefusalCase{"goldOneShort", 799, 3, true, ""},
                                           RefusalCase{"aBoneShort", 800, 2, false, "Short of materials"},
                                           RefusalCase{"noBones", 5000, 0, false, "Short of materials"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetDetailTest, ActivationMaterialsOutsideThePetItemsAreCountedInTheItemBag) {
    // kItem has no row among the pet items, so its name and count must come from the ordinary item
    // table and bag 1.
    tagItemAttrSet item = tableRow<tagItemAttrSet>(kItem);
    item.quality = 1;
    const HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet> items(fightNS::GameConfigData::getInstance()->m_ItemAttrSet, {item});
    catalogue({{4005, 1, 0, kItem, 2}});
    holdings([](HoldingsWorld& w) { w.petSteps = {{{4005, 0}, {0, {{kItem, 2}}, {}, 5}}}; });
    bagOne({{0, kItem, 2}});
    ASSERT_NE(detailOf(4005), nullptr);
    EXPECT_EQ(text("num1"), "2/2");
    press("onJihuoClick");
    // The request going out shows that the check before sending counts the same bag as the text, 2
    // of 2. Counted among the pet pieces it would find none and refuse.
    ASSERT_TRUE(pump([&] { return sent(727) == 1; }, 30000));
    EXPECT_EQ(towntest::notice(), "");
}

TEST_F(PetDetailTest, ACostIconOpensItsItemTipsAndTheReturnReleasesTheDetail) {
    catalogue({{4006, 1, 0, kBone, 3}}, {}, {{kBone, 1}});
    PetDetailUIMediator* d = detailOf(4006);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->costIcons().size(), 1u);
    cocos2d::Sprite* icon = d->costIcons()[0];
    const cocos2d::Vec2 at = worldOf(icon);
    tap(at.x + icon->getContentSize().width / 2, at.y);
    frames(2);
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(town()->getMediator(74, false));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTips(), nullptr);
    // The tips hang in the detail's own overlay, though the layer that made them is a screen of
    // its own.
    EXPECT_EQ(layer->getTips()->uiNode->getParent(), d->getOverlay());
    town()->releaseMediator(74);
    press("onReturnClick");
    // Null means the detail was released, not just hidden.
    EXPECT_EQ(detail(), nullptr);
    EXPECT_NE(screen(), nullptr) << "the window stays";
}

struct PetTapCase {
    const char* name;
    uint16_t request;
    int pet;
};

class PetDetailTaps : public PetDetailTest, public ::testing::WithParamInterface<PetTapCase> {
protected:
    // Sets up a pet that can pass the checks: 4001 locked with its 3 bones, or 4002 owned at
    // degree 1. For the raise there are 9 bones and a step ready for degree 2 as well. Two raises
    // would take 4 + 4 = 8 bones and 300 + 600 = 900 gold, so a second request could not be held
    // back by a shortage.
    void ready(int pet) {
        if (pet == 4001) {
            catalogue({{4001, 1, 2, kBone, 3}}, {}, {{kBone, 1}, {kBone, 2}});
            holdings([](HoldingsWorld& w) { w.petSteps = {{{4001, 0}, {500, {{kBone, 3}}, {{2, 70.0f, 0.0f}}, 321}}}; });
            return;
        }
        catalogue({{4002, 1, 0}}, {}, {{kBone, 9}},
                  {step(4002, 1, 40, 0, 300, kBone, 4), step(4002, 2, 60, 500, 600, kBone, 4), step(4002, 3, 90, 900, 0, kBone, 1)});
        holdings([](HoldingsWorld& w) {
            w.pets = {{4002, 1, {{2, 40.0f, 0.0f}, {10, 0.0f, 0.0f}}, 10}};
            w.petSteps = {{{4002, 1}, {300, {{kBone, 4}}, {}, 0}}, {{4002, 2}, {600, {{kBone, 4}}, {}, 0}}};
        });
        pets()->initPetData();
        ASSERT_TRUE(pump([] { return pets()->getPetById(4002) != nullptr && pets()->getPetById(4002)->owned == 1; }, 30000));
    }
};

// Two taps before the answer send one activation or one degree up.
TEST_P(PetDetailTaps, ASecondTapBeforeTheAnswerSendsNothing) {
    const PetTapCase& c = GetParam();
    ready(c.pet);
    ASSERT_NE(detailOf(c.pet), nullptr);
    press("onJihuoClick");
    // No frame runs between the two presses, so no answer can be handled in between.
    press("onJihuoClick");
    // The wait ends at the first request. The exact count comes after flushed(), when a second one
    // would have arrived too.
    ASSERT_TRUE(pump([&] { return sent(c.request) >= 1; }, 30000));
    flushed();
    EXPECT_EQ(sent(c.request), 1u);
}

INSTANTIATE_TEST_SUITE_P(Taps, PetDetailTaps,
                         ::testing::Values(PetTapCase{"Activate", 727, 4001}, PetTapCase{"RaiseDegree", 729, 4002}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
