// The five-prize reveal over the sample cell layout: where the prizes fly, the order of the
// coin timelines, the halo rules, the henchman pause and what a new reveal leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TenContinuousActiveBuyAnswer.pb.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "comm/TEventDispathcher.h"
#include "inc/GUIEvents.h"
#include "inc/GUINode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/randomAward/RewardManager.h"
#include "modules/tower/ui/randomAward/RewardNode.h"
#include "support/BusLog.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::RewardManager;
using fightNS::RewardNode;

// The tests count upwards from kPlain to get several different prizes, none of which may earn a
// halo or a pause.
constexpr int kPlain = 60000, kMarked = 57500, kBlueItem = 70101, kPurpleItem = 70102, kHenchman = 101003;
constexpr int kStone = 8110;

// Counts run 1, 2, 3 and so on in the order of the ids, so the label of a cell, such as x3, shows
// which entry of the answer it came from.
TenContinuousActiveBuyAnswer answerOf(const std::vector<int>& ids) {
    TenContinuousActiveBuyAnswer a;
    a.set_result(0);
    int count = 1;
    for (int id : ids) {
        ShopItemData* item = a.add_items();
        item->set_id(static_cast<uint32_t>(id));
        item->set_count(static_cast<uint32_t>(count++));
    }
    return a;
}

// Quality is the field the halo depends on for items: 1 gives none, 2 gives one.
tagItemAttrSet itemRow(int id, int quality) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.quality = quality;
    return r;
}

// The ids posted with 348, read while the message is out.
struct HenchmanLog {
    HenchmanLog() { TMessage::getInstance()->listenMsg(348, handle); }
    ~HenchmanLog() { TMessage::getInstance()->removeMsg(348, handle); }
    // Copies the id while the message is handled, as the data may not outlive it; -1 stands for a
    // message without data.
    void onMessage(TEvent* event) { ids.push_back(event->data != nullptr ? *static_cast<int*>(event->data) : -1); }
    std::vector<int> ids;
    TEventHandle<HenchmanLog> handle{this, &HenchmanLog::onMessage};
};

// Fixture with two item rows, one stone row and a parent node for the slots. The reveal itself
// runs in a singleton, so what one test leaves in it would reach the next.
class RewardReveal : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* store = fightNS::GameConfigData::getInstance();
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(store->m_ItemAttrSet,
                                                             std::vector<tagItemAttrSet>{itemRow(kBlueItem, 1), itemRow(kPurpleItem, 2)});
        tagMinggeSet stone = tableRow<tagMinggeSet>(kStone);
        stone.level = 1;
        // The icon text is also the name of the stone's sheet and the prefix of its frames, such
        // as 8110_02.png.
        std::strncpy(stone.icon, "8110", sizeof(stone.icon) - 1);
        stones_ = std::make_unique<TableRows<tagMinggeSet, ResMultiMapTempete>>(store->m_MinggeSet,
                                                                               std::vector<tagMinggeSet>{stone});
        parent_ = cocos2d::Node::create();
        parent_->setPosition(480, 380);
        // From here the scene owns the node. parent_ is a plain pointer and is valid only as long
        // as the scene holds it.
        scene_->addChild(parent_);
    }
    void TearDown() override {
        // The manager outlives the fixture, so its slots are cleared first, while parent_ still
        // exists. The table rows go only after the screens that might read them.
        RewardManager::getInstance()->clear();
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        stones_.reset();
        items_.reset();
        ScreenTest::TearDown();
    }
    void reveal(const std::vector<int>& ids) {
        answer_ = answerOf(ids);
        // The manager gets a pointer to the answer and reveals it over many frames. That is why
        // the answer is a member: a local would be gone after this call.
        RewardManager::getInstance()->setData(&answer_, parent_);
    }
    // Steps until `done` holds, at most 20 s of frames.
    bool stepUntil(const std::function<bool()>& done) {
        // 400 steps of 0.05 s make the 20 s. The condition is evaluated before each step and once
        // more at the end, so it must be free of side effects.
        for (int i = 0; i < 400 && !done(); ++i) frame(0.05f);
        return done();
    }
    // Null means that the slot has not been revealed yet, which hasHalo() reports as no halo.
    static cocos2d::Node* cell(int slot) {
        cocos2d::Node* s = RewardManager::getInstance()->getSlot(slot);
        return s != nullptr ? s->getChildByTag(RewardNode::kViewTag) : nullptr;
    }
    // The halo: a turning sprite at scale 0.55 behind the cell.
    static bool hasHalo(int slot) {
        cocos2d::Node* c = cell(slot);
        if (c == nullptr) return false;
        for (cocos2d::Node* child : c->getChildren())
            if (child->getLocalZOrder() == -1 && child->getScale() == 0.55f && child->getNumberOfRunningActions() == 1) return true;
        return false;
    }

    TenContinuousActiveBuyAnswer answer_;
    cocos2d::Node* parent_ = nullptr;
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
    std::unique_ptr<TableRows<tagMinggeSet, ResMultiMapTempete>> stones_;
};

TEST_F(RewardReveal, FivePrizesFlyFromTheMiddleTurningAndLandInTurn) {
    BusLog bus({345, 346});
    reveal({kPlain, kPlain + 1, kPlain + 2, kPlain + 3, kPlain + 4});
    // Slots start 62 apart and land 134 apart, both rows centred on the parent, so the prizes
    // spread outwards while they fall from 200 to 0.
    const float startX[] = {-124, -62, 0, 62, 124};
    const float landX[] = {-268, -134, 0, 134, 268};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Stops on the step in which the slot appears, before its flight has moved it. The start
        // position and the scale of 0 can be read only then.
        ASSERT_TRUE(stepUntil([&] { return RewardManager::getInstance()->getSlot(i) != nullptr; }));
        cocos2d::Node* slot = RewardManager::getInstance()->getSlot(i);
        EXPECT_EQ(bus.count(345), i) << "the next prize starts when the last one's coin timeline ends";
        EXPECT_FLOAT_EQ(slot->getPositionX(), startX[i]);
        EXPECT_FLOAT_EQ(slot->getPositionY(), 200.0f);
        EXPECT_FLOAT_EQ(slot->getScale(), 0.0f);
        EXPECT_EQ(RewardManager::getInstance()->getSlot(i + 1), nullptr);
        frames(6, 0.05f);  // the 0.3 s flight
        EXPECT_FLOAT_EQ(slot->getPositionX(), landX[i]);
        EXPECT_FLOAT_EQ(slot->getPositionY(), 0.0f);
        EXPECT_FLOAT_EQ(slot->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(slot->getRotation(), 360.0f);
        auto* num = dynamic_cast<cocos2d::Label*>(static_cast<GUINode*>(cell(i))->getRegisterNodeByName("itemNum"));
        ASSERT_NE(num, nullptr);
        EXPECT_EQ(num->getString(), "x" + std::to_string(i + 1));
    }
    ASSERT_TRUE(stepUntil([&] { return bus.count(346) == 1; }));
    EXPECT_EQ(bus.count(345), 5);
    const std::vector<cocos2d::Sprite*>* icons = nullptr;
    // The log keeps just the pointer sent with 346, so the list has to be read before another
    // reveal changes it. Each icon carries its prize id as its tag.
    for (const auto& [id, data] : bus.heard)
        if (id == 346) icons = static_cast<const std::vector<cocos2d::Sprite*>*>(data);
    ASSERT_NE(icons, nullptr);
    ASSERT_EQ(icons->size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ((*icons)[static_cast<size_t>(i)]->getTag(), kPlain + i);
    // Two more seconds make sure that the end of the reveal is announced once and not repeated.
    frames(40, 0.05f);
    EXPECT_EQ(bus.count(346), 1);
}

struct HaloCase {
    const char* name;
    int id;
    bool halo;
};

class RevealHalo : public RewardReveal, public ::testing::WithParamInterface<HaloCase> {};

// A reveal of a single prize ends after that prize, so 346 marks the moment when its halo and
// shine can be examined.
TEST_P(RevealHalo, OnlyValuablePrizesGetTheHaloAndTheShine) {
    const HaloCase& c = GetParam();
    BusLog bus({346});
    reveal({c.id});
    ASSERT_TRUE(stepUntil([&] { return bus.count(346) == 1; }));
    // Other sheets name a frame so too: the one in the cache when the shine began.
    cocos2d::SpriteFrame* last = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("shilc_07.png");
    EXPECT_EQ(hasHalo(0), c.halo);
    auto* view = static_cast<GUINode*>(cell(0));
    EXPECT_FALSE(view->getRegisterNodeByName("effect")->isVisible()) << "the layout's effect goes once the coin has run";
    // The shine is a frame-less sprite at the cell's origin that ends on its seventh frame.
    cocos2d::Sprite* shine = nullptr;
    // The halo is excluded by its z order of -1 and the layout's own nodes by their names. The
    // running action is required because it identifies the shine while it still plays.
    for (cocos2d::Node* child : view->getChildren())
        if (child->getPosition() == cocos2d::Vec2::ZERO && child->getLocalZOrder() == 0 && child->getChildrenCount() == 0 &&
            dynamic_cast<cocos2d::Sprite*>(child) != nullptr && child->getName().empty() && child->getNumberOfRunningActions() == 1)
            shine = static_cast<cocos2d::Sprite*>(child);
    EXPECT_EQ(shine != nullptr, c.halo);
    if (shine == nullptr) return;
    // The shine takes 7 x 0.09 = 0.63 s and these frames cover 1 s, so it has stopped and rests on
    // its last frame.
    frames(20, 0.05f);  // 7 x 0.09 s
    EXPECT_EQ(shine->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shine->isFrameDisplayed(last));
}

// Between the two items only the quality differs, 1 against 2. Id 70999 gets no row from SetUp and
// must end up without a halo instead of failing.
INSTANTIATE_TEST_SUITE_P(Grades, RevealHalo,
                         ::testing::Values(HaloCase{"marked57500", kMarked, true}, HaloCase{"plain60000", kPlain, false},
                                           HaloCase{"blueItem", kBlueItem, false}, HaloCase{"purpleItem", kPurpleItem, true},
                                           HaloCase{"unknownItem", 70999, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardReveal, AHenchmanThirdWaitsFor349WhileTheResultScreenExists) {
    BusLog bus({346});
    HenchmanLog henchmen;
    reveal({kPlain, kPlain + 1, kHenchman, kPlain + 3, kPlain + 4});
    // The henchman is the third prize, in slot 2. Its id goes out with 348, and the reveal then
    // halts before slot 3.
    ASSERT_TRUE(stepUntil([&] { return !henchmen.ids.empty(); }));
    EXPECT_EQ(henchmen.ids, std::vector<int>{kHenchman});
    EXPECT_TRUE(hasHalo(2)) << "henchmen are valuable";
    // Three seconds are ample for the next prize to start, so an empty slot 3 means that the
    // reveal is paused and not merely slow.
    frames(60, 0.05f);
    EXPECT_EQ(RewardManager::getInstance()->getSlot(3), nullptr);
    TMessage::getInstance()->sendMsg(349);
    frames(60, 0.05f);
    EXPECT_EQ(RewardManager::getInstance()->getSlot(3), nullptr) << "no draw result registered: the reveal stays paused";
    // The true argument creates the draw result screen. Only with it registered does the next 349
    // let the remaining two prizes follow.
    ASSERT_NE(fightNS::TowerMediatorManager::getInstance()->getMediator(71, true), nullptr);
    TMessage::getInstance()->sendMsg(349);
    ASSERT_TRUE(stepUntil([&] { return bus.count(346) == 1; }));
    EXPECT_NE(RewardManager::getInstance()->getSlot(4), nullptr);
    EXPECT_EQ(henchmen.ids.size(), 1u);
}

TEST_F(RewardReveal, AFateStoneAnimatesFromItsFlightOn) {
    // The draw result loads the stones' sheets before any reveal.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/8110.plist");
    reveal({kStone});
    // No frame has run yet: the first slot and its cell are built inside setData().
    cocos2d::Node* icon = static_cast<GUINode*>(cell(0))->getRegisterNodeByName("icon1");
    ASSERT_EQ(icon->getChildrenCount(), 1u);
    cocos2d::Node* stone = icon->getChildren().at(0);
    EXPECT_EQ(stone->getNumberOfRunningActions(), 1u);
    // The stone is centred on the icon's content size, so it follows the layout if the icon is
    // resized.
    EXPECT_EQ(stone->getPosition(), cocos2d::Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
    // After 0.15 s the second frame is showing while the 0.3 s flight is still under way, so the
    // animation does not wait for the landing.
    frames(3, 0.05f);
    EXPECT_TRUE(static_cast<cocos2d::Sprite*>(stone)->isFrameDisplayed(
        cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("8110_02.png")));
}

TEST_F(RewardReveal, ANewRevealTakesTheOldSlotsAwayAndMoreThanFiveShowFive) {
    BusLog bus({346});
    reveal({kPlain, kPlain + 1});
    ASSERT_TRUE(stepUntil([&] { return bus.count(346) == 1; }));
    ASSERT_EQ(parent_->getChildrenCount(), 2u);
    reveal({kPlain, kPlain + 1, kPlain + 2, kPlain + 3, kPlain + 4, kPlain + 5, kPlain + 6});
    // The two old slots are gone at once and only the first new one exists; the others follow in
    // turn.
    EXPECT_EQ(parent_->getChildrenCount(), 1u);
    ASSERT_TRUE(stepUntil([&] { return bus.count(346) == 2; }));
    EXPECT_EQ(parent_->getChildrenCount(), 5u);
    // Seven prizes came in, but both the slots and the icon list stop at five.
    EXPECT_EQ(RewardManager::getInstance()->getIcons().size(), 5u);
    RewardManager::getInstance()->clear();
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
}

// With no prize there is no timeline to end, so neither 345 nor 346 comes. Whoever waits for 346
// must not count on it for an empty answer.
TEST_F(RewardReveal, AnAnswerWithoutItemsRevealsNothing) {
    BusLog bus({345, 346});
    reveal({});
    frames(40, 0.05f);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
    EXPECT_EQ(bus.count(346), 0);
}

TEST_F(RewardReveal, OnlyTheCoinTimelineOfACellPosts345AndTheHolderGoesWithItsView) {
    BusLog bus({345});
    cocos2d::Node* holder = cocos2d::Node::create();
    scene_->addChild(holder);
    // Nothing here deletes the holder: it goes together with its view, so the pointer must not be
    // used after the view is removed.
    auto* cellHolder = new RewardNode(holder);
    GUINode* view = cellHolder->getView();
    EXPECT_EQ(holder->getChildByTag(RewardNode::kViewTag), view);
    ASSERT_NE(cellHolder->node("icon1"), nullptr);
    char other[] = "Default Timeline";
    // Neither a null event nor the end of another timeline may count as the end of the coin.
    // Otherwise the next prize would start too early.
    cellHolder->animationComplete(nullptr);
    view->getDispatcher()->dispatchEventWith(kGUIAnimationCompleted, other);
    EXPECT_EQ(bus.count(345), 0);
    // Only this timeline posts 345, the signal on which the next prize starts.
    view->playAnimation("coinAni");
    frames(10, 0.05f);
    EXPECT_EQ(bus.count(345), 1);
    holder->removeFromParent();  // the view and its holder go; ASan watches
    frames(2);
    EXPECT_EQ(bus.count(345), 1);
}

}  // namespace
