// The older henchmen's picker (town 150) from its sample layout, opened as its callers open it:
// the grid's order (default, a caller's, none), the chosen, resting and away marks, a pick and
// its message, the drag limit, closing by the button or outside the panel, an empty grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tower/ui/personal/Mercenary/OldHenchmenFixture.h"
#include "engine/ScrollView.h"
#include "modules/common/ChoseMercenaryMediator.h"
#include "modules/common/ChoseMercenaryNode.h"
#include "modules/tower/TowerMediatorManager.h"

namespace {

using fightNS::ChoseMercenaryMediator;
using fightNS::ChoseMercenaryNode;
using namespace oldhenchmen;

// Screen 150 belongs to the town's manager, a shared instance, so a picker left open outlives the
// test that opened it unless it is released.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Cards of 160 x 170 four to a row from (220, 400); the panel spans 120..840 x 80..560.
cocos2d::Vec2 cardAt(int index) {
    // The points are card centres. Columns are a card's 160 plus a gap of 40/3 apart, rows 180
    // apart: index 5 is column 1 of row 1, about (393.3, 220).
    return cocos2d::Vec2(220 + (index % 4) * (160 + 40.0f / 3), 400 - (index / 4) * 180);
}
// kOutside lies left of the panel's edge at 120. kInside is on the panel but below the second row
// of cards, which ends at 220 - 85 = 135, so a touch there meets no card.
const cocos2d::Vec2 kClose(810, 530), kOutside(60, 300), kInside(480, 100);

// Five owned henchmen whose ids rise in the order they are added while their capacities do not, so
// the default order, a caller's and the manager's own each give a different list.
class PickerTest : public OldHenchmenTest {
protected:
    void SetUp() override {
        OldHenchmenTest::SetUp();
        owned(101101, "Weak")->fightingCapacity = 100;
        owned(101102, "Huge")->fightingCapacity = -5;  // unsigned: the strongest
        fightNS::_MercenaryInfo* mid = owned(101103, "Mid");
        mid->fightingCapacity = 300;
        mid->trainLevel = 2;
        owned(101104, "Rest")->fightingCapacity = 200;
        owned(101105, "Away")->fightingCapacity = 1;
    }
    // The picker goes before the base fixture tears down, since it was registered on that
    // fixture's scene.
    void TearDown() override {
        town()->releaseMediator(150);
        OldHenchmenTest::TearDown();
    }
    // With false nothing is created, so null means that the picker has closed.
    ChoseMercenaryMediator* picker() { return dynamic_cast<ChoseMercenaryMediator*>(town()->getMediator(150, false)); }
    // As the debt-collection screens open it.
    ChoseMercenaryMediator* open(std::vector<int> selected, std::vector<int> hijacked, std::vector<int> away,
                                 ChoseMercenaryMediator::SortFunc sort = nullptr, bool withSort = false) {
        auto* p = dynamic_cast<ChoseMercenaryMediator*>(town()->getMediator(150, true));
        if (p == nullptr) return nullptr;
        p->registerTarget(scene_);
        p->setVisible(true);
        p->setAlreadySelected(selected);
        p->setAlreadyHijacked(hijacked);
        p->setAlreadyZhuizhai(away);
        // A null sort function is a choice of its own, giving the manager's order, so the flag
        // tells "set to none" from "never set", which leaves the default.
        if (withSort) p->setSortFunc(sort);
        // The message goes out last, when the three lists and the order are in place, and the
        // frames run before a test reads or touches the grid.
        TMessage::getInstance()->sendMsg(367, nullptr);
        frames(12);
        return p;
    }
    // shownCards() bounds the walk, not the length of cards(), so only cards on show count.
    std::vector<int> order(ChoseMercenaryMediator* p) {
        std::vector<int> ids;
        for (size_t i = 0; i < p->shownCards(); ++i) ids.push_back(p->cards()[i]->getMercenaryID());
        return ids;
    }
    // A move is sent only when the two points differ, so a plain tap is a begin and an end. The
    // frames let what the release set off run before the checks.
    void touch(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        if (from != to) moved(to.x, to.y);
        ended(to.x, to.y);
        frames(12);
    }
};

TEST_F(PickerTest, ShowsTheOwnedStrongestFirstWithTheirMarks) {
    // 101101 is both chosen and resting, which shows that the marks add up and do not replace one
    // another.
    ChoseMercenaryMediator* p = open({101101}, {101104, 101101}, {101105});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(order(p), (std::vector<int>{101102, 101103, 101104, 101101, 101105}));
    struct Marks {
        bool black, check, rest, away;
    };
    // In grid order: 101104 at index 2 is resting, 101101 at index 3 is chosen and resting, 101105
    // at index 4 is away. The two strongest carry no mark.
    const Marks marks[] = {{false, false, false, false}, {false, false, false, false}, {true, false, true, false},
                           {true, true, true, false}, {true, false, false, true}};
    for (size_t i = 0; i < 5; ++i) {
        ChoseMercenaryNode* c = p->cards()[i];
        EXPECT_EQ(shown(c->node("black")), marks[i].black) << i;
        EXPECT_EQ(shown(c->node("check")), marks[i].check) << i;
        EXPECT_EQ(shown(c->node("rest")), marks[i].rest) << i;
        EXPECT_EQ(shown(c->node("zhuizhai")), marks[i].away) << i;
        // A card's position is relative to its parent, so it is converted before it is compared
        // with screen points. Index 4 starts the second row, at (220, 220).
        const cocos2d::Vec2 at = c->getParent()->convertToWorldSpace(c->getPosition());
        EXPECT_NEAR(at.x, cardAt(static_cast<int>(i)).x, 0.01) << i;
        EXPECT_NEAR(at.y, cardAt(static_cast<int>(i)).y, 0.01) << i;
    }
    // The train level of 2 follows the name as "+2"; a henchman given no level shows the name
    // alone.
    EXPECT_EQ(text(p->cards()[1]->nameLabel()), "Mid+2");
    EXPECT_EQ(text(p->cards()[0]->nameLabel()), "Huge");
}

TEST_F(PickerTest, ACallersOrderOrNoneReplacesTheDefault) {
    ChoseMercenaryMediator* p = open({}, {}, {}, [](const fightNS::_MercenaryInfo* a, const fightNS::_MercenaryInfo* b) {
        return a->configId > b->configId;
    }, true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(order(p), (std::vector<int>{101105, 101104, 101103, 101102, 101101}));
    // The picker is released between the halves, so the order set in the first cannot carry over
    // into the second.
    town()->releaseMediator(150);
    p = open({}, {}, {}, nullptr, true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(order(p), (std::vector<int>{101101, 101102, 101103, 101104, 101105}));  // the manager's
}

TEST_F(PickerTest, APickPostsTheIdAndCloses) {
    ASSERT_NE(open({}, {101104}, {101105}), nullptr);
    BusLog picked({1543});
    touch(cardAt(2), cardAt(2));  // resting
    touch(cardAt(4), cardAt(4));  // away
    // Index 1 is 101103, free to be picked, so only the 21 points of vertical travel stop this
    // one. The touch still ends on the card, which reaches 85 points below its centre.
    touch(cardAt(1), cardAt(1) + cocos2d::Vec2(0, -21));
    EXPECT_EQ(picked.count(1543), 0);
    ASSERT_NE(picker(), nullptr);
    // Vertical travel of 20 is still a pick, and the 25 points sideways do not count against it.
    touch(cardAt(1), cardAt(1) + cocos2d::Vec2(25, 20));
    ASSERT_EQ(picked.count(1543), 1);
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(PickerTest, ThePickedIdTravelsWithTheMessage) {
    ASSERT_NE(open({}, {}, {}), nullptr);
    struct Catch {
        int id = 0;
        // The id is copied out while the message is being delivered, so nothing relies on the data
        // pointer afterwards.
        void on(TEvent* e) { id = *static_cast<int*>(e->data); }
    } heard;
    TEventHandle<Catch> handle(&heard, &Catch::on);
    TMessage::getInstance()->listenMsg(1543, handle);
    touch(cardAt(0), cardAt(0));
    // The handle points at a local object and has to be off the bus before that object goes.
    TMessage::getInstance()->removeMsg(1543, handle);
    EXPECT_EQ(heard.id, 101102);
}

struct CloseCase {
    const char* name;
    cocos2d::Vec2 from, to;
    bool closes;
};

class PickerClosing : public PickerTest, public ::testing::WithParamInterface<CloseCase> {};

// Closing this way is not a pick, so message 1543 must stay unsent in each case.
TEST_P(PickerClosing, OnTheButtonOrOutsideThePanel) {
    const CloseCase& c = GetParam();
    ASSERT_NE(open({}, {}, {}), nullptr);
    BusLog picked({1543});
    touch(c.from, c.to);
    EXPECT_EQ(picker() == nullptr, c.closes);
    EXPECT_EQ(picked.count(1543), 0);
}

// An outside touch closes only if it both begins and ends outside; the two mixed cases leave the
// picker open.
INSTANTIATE_TEST_SUITE_P(Picker, PickerClosing,
                         ::testing::Values(CloseCase{"button", kClose, kClose, true},
                                           CloseCase{"outside", kOutside, kOutside, true},
                                           CloseCase{"beganInsideEndedOutside", kInside, kOutside, false},
                                           CloseCase{"beganOutsideEndedInside", kOutside, kInside, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickerTest, AnEmptyListSizesAsOneRow) {
    // This drops the five henchmen SetUp added. With no cards the content keeps a size of 700 by
    // 400 and rests at offset zero.
    clearManager();
    ChoseMercenaryMediator* p = open({}, {}, {});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->shownCards(), 0u);
    EXPECT_EQ(p->scrollView()->getContentSize(), cocos2d::Size(700, 400));
    EXPECT_EQ(p->scrollView()->getContentOffset(), cocos2d::Vec2(0, 0));
}

}  // namespace

namespace {

TEST_F(PickerTest, DrawsThePanelAndTheCards) {
    ASSERT_NE(open({}, {}, {}), nullptr);
    // Pixels can be read only after a real render, so without drawing the test is skipped, not
    // failed.
    if (!render()) GTEST_SKIP() << "drawing is off";
    savePicture("henchmen_picker");
    EXPECT_TRUE(near(pixel(130, 90), 44, 50, 70));  // the panel's lower left part
    // The sample point (150, 320) is just inside the first card's lower left corner, which is at
    // (140, 315).
    EXPECT_TRUE(near(pixel(static_cast<int>(cardAt(0).x) - 70, static_cast<int>(cardAt(0).y) - 80), 72, 80, 116));
}

}  // namespace
