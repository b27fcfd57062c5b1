// The carnival's temporary bag over the local game server: its grid, the touches that close it,
// the move into the bags and its answers, the tips of a touched item and a shrinking bag.
#include "TempBagFixture.h"

#include "game/BagRecords.h"
#include "../../common/TipsRangeRows.h"
#include "support/RequestReports.h"

namespace {

std::vector<std::pair<uint32_t, uint32_t>> items(int n) {
    std::vector<std::pair<uint32_t, uint32_t>> list;
    for (int i = 0; i < n; ++i) list.push_back({70010, static_cast<uint32_t>(i + 1)});
    return list;
}

}  // namespace

// A 100-point slot: six columns of 105 and three rows in view; seven items fill the first row
// and one slot of the second, empty slots complete rows two and three.
TEST_F(TempBagTest, SevenItemsInHundredPointSlots) {
    useSlotFrameOf(100);
    TempBagLayer* bag = openBag(items(7));
    ASSERT_NE(bag, nullptr);
    const std::vector<TempBagSlot*> shown = shownSlots(bag);
    ASSERT_EQ(shown.size(), 18u);
    for (size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shown[k]->isEmpty(), k >= 7);
        EXPECT_FLOAT_EQ(shown[k]->getPositionX(), 105.0f * static_cast<float>(k % 6));
        EXPECT_FLOAT_EQ(shown[k]->getPositionY(), -105.0f * static_cast<float>(k / 6));
        if (k < 7) {
            EXPECT_EQ(shown[k]->getItemId(), 70010);
            EXPECT_EQ(textOfNode(shown[k]->node("num")), std::to_string(k + 1));
        }
    }
    EXPECT_FLOAT_EQ(bag->getSlotsParent()->getPositionX(), 75);
    EXPECT_FLOAT_EQ(bag->getSlotsParent()->getPositionY(), 365);
    EXPECT_FLOAT_EQ(bag->getScrollView()->getContentSize().width, 680);
    EXPECT_FLOAT_EQ(bag->getScrollView()->getContentSize().height, 415);
    EXPECT_FLOAT_EQ(bag->getScrollView()->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(bag->getScrollView()->getContentOffset().y, -55);
    // The layout serves the pet bag too.
    EXPECT_FALSE(bag->node("petNode")->isVisible());
    EXPECT_TRUE(bag->node("tmpNode")->isVisible());
}

TEST_F(TempBagTest, AnEmptyBagShowsThreeRowsOfEmptySlotsAndAnEmptySlotDoesNothing) {
    useSlotFrameOf(100);
    TempBagLayer* bag = openBag({});
    ASSERT_NE(bag, nullptr);
    const std::vector<TempBagSlot*> shown = shownSlots(bag);
    ASSERT_EQ(shown.size(), 18u);
    for (TempBagSlot* s : shown) {
        EXPECT_TRUE(s->isEmpty());
        EXPECT_FALSE(s->node("icon")->isVisible());
        EXPECT_FALSE(s->node("num")->isVisible());
    }
    Posted closed(900);
    const cocos2d::Vec2 at = centreOfSlot(shown[4]);
    tap(at.x, at.y);
    frames(30);
    EXPECT_TRUE(onScene(bag));
    EXPECT_EQ(closed.count, 0);
    EXPECT_EQ(tips(), nullptr);
}

// Where a touch lands decides whether the layer closes: on "close" or outside "sv" it does
// (posting 900 once), inside "sv" between the slots it does not.
TEST_F(TempBagTest, TouchesOutsideTheGridOrOnCloseClose) {
    useSlotFrameOf(100);
    struct Case {
        const char* what;
        std::function<cocos2d::Vec2(TempBagLayer*)> where;
        bool closes;
    };
    const Case cases[] = {
        {"outside the view", [](TempBagLayer*) { return cocos2d::Vec2(40, 40); }, true},
        {"on close", [](TempBagLayer* b) { return centreOf(b->node("close")); }, true},
        // The sixth column ends 30 points inside the view's right edge.
        {"inside the view, off the slots",
         [](TempBagLayer* b) {
             cocos2d::Node* sv = b->node("sv");
             const cocos2d::Vec2 corner = sv->getParent()->convertToWorldSpace(sv->getPosition());
             return corner + cocos2d::Vec2(665, 170);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempBagLayer* bag = openBag(items(7));
        ASSERT_NE(bag, nullptr);
        bag->retain();
        Posted closed(900);
        const cocos2d::Vec2 at = c.where(bag);
        tap(at.x, at.y);
        frames(30);
        EXPECT_EQ(onScene(bag), !c.closes);
        EXPECT_EQ(closed.count, c.closes ? 1 : 0);
        // A second close while the first runs changes nothing.
        if (c.closes) {
            bag->close();
            EXPECT_EQ(closed.count, 1);
        }
        bag->removeFromParent();
        bag->release();
    }
}

TEST_F(TempBagTest, ASecondLayoutAfterTheBagShrankHidesTheSlotsNoLongerNeeded) {
    useSlotFrameOf(100);
    TempBagLayer* bag = openBag(items(20));
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(shownSlots(bag).size(), 20u);  // three full rows and two of a fourth
    EXPECT_FLOAT_EQ(bag->getScrollView()->getContentSize().height, 415);
    serveTempBag({{70011, 4}, {70010, 1}}, true);
    frames(2);
    const std::vector<TempBagSlot*> shown = shownSlots(bag);
    ASSERT_EQ(shown.size(), 18u);
    EXPECT_EQ(shown[0]->getItemId(), 70011);
    EXPECT_EQ(textOfNode(shown[0]->node("num")), "4");
    EXPECT_EQ(shown[1]->getItemId(), 70010);
    for (size_t k = 2; k < shown.size(); ++k) EXPECT_TRUE(shown[k]->isEmpty()) << k;
    ASSERT_EQ(bag->slots().size(), 20u);
    for (size_t k = 18; k < 20; ++k) {
        EXPECT_FALSE(bag->slots()[k]->isVisible()) << k;
        EXPECT_TRUE(bag->slots()[k]->isEmpty()) << k;
    }
}

TEST_F(TempBagTest, OtherBagsAnswersLeaveTheGridAlone) {
    useSlotFrameOf(100);
    TempBagLayer* bag = openBag(items(2));
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->slots().front()->getItemId(), 70010);
    bag->slots().front()->setItem(70011);  // marks the slot: a layout would set it back
    Heard answer(27);
    fightNS::GameServerData::getInstance()->getBagItems()->RequestBagData(1);
    ASSERT_TRUE(pump([&] { return answer.count > 0; }, 30000));
    EXPECT_EQ(bag->slots().front()->getItemId(), 70011);
}

// The move into the bags (763) by its answer's result.
struct MoveCase {
    const char* name;
    uint32_t result;
    const char* notice;  // "" for none
    bool closes;
};

class TempBagMove : public TempBagTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TempBagMove, TheAnswersResultDecides) {
    const MoveCase& c = GetParam();
    ActivityWorld w = server_.activities().world();
    w.tempBagMoveResult = c.result;
    server_.activities().setWorld(w);
    TempBagLayer* bag = openBag(items(3));
    ASSERT_NE(bag, nullptr);
    bag->retain();
    Posted closed(900);
    Heard answer(764);
    const size_t moves = sent(763), asks = sent(26);
    tapNode(bag->node("takeBtn"));
    ASSERT_TRUE(pump([&] { return answer.count > 0; }, 30000));
    EXPECT_EQ(sent(763), moves + 1);
    EXPECT_EQ(notice(), c.notice);
    fightNS::BagItems* held = fightNS::GameServerData::getInstance()->getBagItems();
    if (c.closes) {
        // The bag is asked for again and comes back empty.
        ASSERT_TRUE(pump([&] { return sent(26) > asks && held->getTempItems().empty(); }, 30000));
        EXPECT_EQ(closed.count, 1);
    } else {
        flushed();
        EXPECT_EQ(sent(26), asks);
        EXPECT_EQ(held->getTempItems().size(), 3u);
        EXPECT_EQ(closed.count, 0);
        EXPECT_EQ(shownSlots(bag).front()->getItemId(), 70010);
    }
    frames(30);
    EXPECT_EQ(onScene(bag), !c.closes);
    bag->removeFromParent();
    bag->release();
}

INSTANTIATE_TEST_SUITE_P(Results, TempBagMove, ::testing::Values(
    MoveCase{"moved", 0, "已放入背包", true},
    MoveCase{"bagsFull", 9, "背包已满", false},
    MoveCase{"result13", 13, "金币不足", false},
    MoveCase{"result16FillsItsPlaceholderWithNothing", 16, "背包已满", false},
    MoveCase{"result58", 58, "活动已结束", false},
    MoveCase{"result60", 60, "没有物品", false},
    MoveCase{"result61", 61, "稍后再试", false},
    MoveCase{"unknownResult", 99, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The move changes what the player holds: a second tap before the answer sends nothing; a
// refusal, or the move's report after a drop, leaves the take button usable again.
TEST_F(TempBagTest, ASecondTapBeforeTheAnswerSendsNothing) {
    ActivityWorld w = server_.activities().world();
    w.tempBagMoveResult = 9;
    server_.activities().setWorld(w);
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        server_.activities().setMode(763, firstTapMode(c.after));
        TempBagLayer* bag = openBag(items(3));
        ASSERT_NE(bag, nullptr);
        Heard answer(764);
        const size_t before = sent(763);
        tapNode(bag->node("takeBtn"));
        ASSERT_TRUE(pump([&] { return sent(763) == before + 1; }, 30000));
        if (c.after == SecondTapAfter::Refusal) {
            ASSERT_TRUE(pump([&] { return answer.count > 0; }, 30000));
        }
        reportIfDropped(c.after, 763);
        tapNode(bag->node("takeBtn"));
        flushed();
        EXPECT_EQ(sent(763), before + c.sentAfterTwo);
        bag->removeFromParent();
        frame();
    }
}

// A touched item's tips by its id's range; fate stones and henchmen have none here, a jewel
// only while the player holds it outside equipment.
class TempBagTips : public TempBagTest, public ::testing::WithParamInterface<TipsRangeCase> {
protected:
    void TearDown() override {
        fightNS::GameServerData::getInstance()->getBagItems()->ClearJewelyItem();
        TempBagTest::TearDown();
    }
    TipsRangeRows rows_;
};

TEST_P(TempBagTips, ATouchedItemShowsTheTipsOfItsRange) {
    const TipsRangeCase& c = GetParam();
    fightNS::JewelyBase held;
    held.id = 60001;
    fightNS::GameServerData::getInstance()->getBagItems()->AddJewelyItem(held);
    TempBagLayer* bag = openBag({{c.id, 1}});
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->slots().front()->getItemId(), static_cast<int>(c.id));
    const cocos2d::Vec2 at = centreOfSlot(bag->slots().front());
    tap(at.x, at.y);
    frames(2);
    EXPECT_TRUE(onScene(bag));
    expectTipsPanel(c, bag->getTipsParent());
}

INSTANTIATE_TEST_SUITE_P(Ids, TempBagTips, ::testing::Values(
    TipsRangeCase{"item", 70001, "Potion", 0},
    TipsRangeCase{"recipeShowsItsPiece", 70002, "Recipe", 70002},
    TipsRangeCase{"equipment", 10001, "Sword", 10001},
    TipsRangeCase{"henchmanEquipment", 92001, "Saddle", 0},
    TipsRangeCase{"heldJewel", 60001, "Ruby", 0},
    TipsRangeCase{"jewelNotHeld", 60002, nullptr, 0},
    TipsRangeCase{"petItem", 105001, "Bone", 0},
    TipsRangeCase{"fashion", 3000001, "Hat", 0},
    TipsRangeCase{"fateStone", 8001, nullptr, 0},
    TipsRangeCase{"henchman", 101001, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TempBagTest, TheBagIsDrawnWithItsTakeButton) {
    if (!drawing()) GTEST_SKIP() << "no drawing";
    TempBagLayer* bag = openBag({{89999, 3}, {70010, 5}});
    ASSERT_NE(bag, nullptr);
    frames(2);
    ASSERT_TRUE(render());
    savePicture("temp_bag");
    const cocos2d::Vec2 take = centreOf(bag->node("takeBtn"));
    const cocos2d::Color4B button = pixel(static_cast<int>(take.x), static_cast<int>(take.y));
    EXPECT_EQ(button.r, 60);
    EXPECT_EQ(button.g, 150);
    EXPECT_EQ(button.b, 84);
    // The first slot's icon: the potion's own colour.
    TempBagSlot* first = bag->slots().front();
    const cocos2d::Vec2 icon = centreOf(first->node("icon"));
    const cocos2d::Color4B p = pixel(static_cast<int>(icon.x), static_cast<int>(icon.y));
    EXPECT_EQ(p.r, 200);
    EXPECT_EQ(p.g, 40);
    EXPECT_EQ(p.b, 40);
}
