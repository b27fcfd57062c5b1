// The sweep result (town 14) from its layout: one cell per round pushed up as the next lands, the
// finished stamp and its post, the counts and marks of a cell, the touches refused until the
// server clock allows them, closing and tips by where a touch began and ended, a second sweep on
// the same screen and a screen closed in the middle of its playback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RaidSweepAnswer.pb.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidResultMediator.h"
#include "modules/tower/ui/raidUI/SweepManager.h"
#include "support/HolderRows.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../common/LocalPosts.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::RaidResultController;
using fightNS::RaidResultMediator;
using fightNS::SweepManager;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
SweepManager* sweeps() { return SweepManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

struct Item {
    uint32_t id, count;
};
// Round n gives 100 n experience, 10 n gold, n dragon soul, 2 n hunt gold and the items.
RaidSweepAnswer answerOf(int rounds, const std::vector<std::vector<Item>>& items, std::vector<uint32_t> crits = {}) {
    RaidSweepAnswer a;
    a.set_result(0);
    a.set_raidid(1001);
    a.set_times(static_cast<uint32_t>(rounds));
    for (int n = 1; n <= rounds; ++n) {
        RewardData* r = a.add_reward();
        r->set_exp(100 * n);
        r->set_gold(10 * n);
        r->set_dragonsoul(n);
        r->set_lieminggold(2 * n);
        if (static_cast<size_t>(n - 1) < items.size())
            for (const Item& i : items[static_cast<size_t>(n - 1)]) {
                ItemData* d = r->add_item();
                d->set_itemid(i.id);
                d->set_itemnum(i.count);
            }
    }
    for (uint32_t c : crits) a.add_crit(c);
    return a;
}

class RaidResultTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameServerData::getInstance()->inTown = true;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        if (!t->hasLoaded()) t->loadData();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(201, "Round %d")});
        holder_ = cocos2d::Node::create();
        holder_->setPosition(cocos2d::Vec2(480, 320));
        scene_->addChild(holder_);
    }
    void TearDown() override {
        town()->releaseAll();
        frames(20, 0.02f);
        texts_.reset();
        ScreenTest::TearDown();
    }
    RaidResultMediator* open() {
        auto* result = dynamic_cast<RaidResultMediator*>(town()->getMediator(RaidResultMediator::kTownScreen, true));
        EXPECT_NE(result, nullptr);
        if (result != nullptr) result->registerTarget(holder_);
        frames(10, 0.02f);
        return result;
    }
    RaidResultMediator* screen() const {
        return dynamic_cast<RaidResultMediator*>(town()->getMediator(RaidResultMediator::kTownScreen, false));
    }
    RaidResultController* control() const { return screen()->getRaidResultController(); }
    // The caller's side of a sweep answer.
    void play(RaidSweepAnswer answer) {
        const int times = static_cast<int>(answer.times());
        screen()->setResultScrollViewSize(times);
        sweeps()->setTimes(times);
        sweeps()->setData(&answer);
        TMessage::getInstance()->sendMsg(SweepManager::kStartPlayback);
    }
    // Frames of 0.02 s until the playback's end is posted, at most 30 s of them.
    bool playedOut(LocalPosts& posts) {
        for (int i = 0; i < 1500 && posts.of(SweepManager::kPlaybackEnded).empty(); ++i) frame(0.02f);
        return !posts.of(SweepManager::kPlaybackEnded).empty();
    }
    cocos2d::Node* mNode() const { return screen()->node("mNode"); }
    cocos2d::Node* part(int round, const char* name) const {
        GUINode* cell = sweeps()->getCell(round);
        return cell != nullptr ? cell->getRegisterNodeByName(name) : nullptr;
    }
    cocos2d::Vec2 iconAt(size_t i) const { return centreOf(control()->getRewardIcons().at(i)); }
    int cellsIn(cocos2d::Node* node) const {
        int n = 0;
        for (cocos2d::Node* child : node->getChildren())
            if (dynamic_cast<GUINode*>(child) != nullptr) ++n;
        return n;
    }
    // The stamp is the one sprite beside the cells, under the newest one.
    bool stamped(cocos2d::Node* node) const {
        for (cocos2d::Node* child : node->getChildren())
            if (dynamic_cast<cocos2d::Sprite*>(child) != nullptr && child->getPosition() == cocos2d::Vec2(285, 86))
                return true;
        return false;
    }

    cocos2d::Node* holder_ = nullptr;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
};

TEST_F(RaidResultTest, OneRoundPlaysOneCellThenTheStampAndTakesTouchesAfterTwoServerSeconds) {
    ASSERT_NE(open(), nullptr);
    LocalPosts posts({SweepManager::kPlaybackEnded});
    play(answerOf(1, {{{70001, 1}, {70002, 2}}}, {1}));
    frame(0.02f);
    EXPECT_FALSE(control()->isEnabled());
    EXPECT_EQ(textOf(part(0, "fightNum1")), "Round 1");
    EXPECT_EQ(textOf(part(0, "experience1")), "100");
    EXPECT_EQ(textOf(part(0, "gold1")), "10");
    EXPECT_EQ(textOf(part(0, "dragon1")), "1");
    EXPECT_EQ(textOf(part(0, "hunt1")), "2");
    EXPECT_TRUE(part(0, "criticalNum")->isVisible());
    EXPECT_EQ(part(0, "criticalNum")->getLocalZOrder(), 102);
    // A count of one shows no number, two shows "x2"; the third slot stays empty.
    EXPECT_FALSE(part(0, "number1_1")->isVisible());
    EXPECT_TRUE(part(0, "number1_2")->isVisible());
    EXPECT_EQ(textOf(part(0, "number1_2")), "x2");
    EXPECT_TRUE(part(0, "reward1_2")->isVisible());
    EXPECT_EQ(part(0, "reward1_2")->getTag(), 70002);
    EXPECT_EQ(part(0, "reward1_2")->getLocalZOrder(), 100);
    EXPECT_EQ(part(0, "frameBg1_2")->getLocalZOrder(), 99);
    EXPECT_FALSE(part(0, "reward1_3")->isVisible());
    EXPECT_FALSE(stamped(mNode()));
    ASSERT_TRUE(playedOut(posts));
    EXPECT_TRUE(stamped(mNode()));
    EXPECT_EQ(cellsIn(mNode()), 1);
    EXPECT_FLOAT_EQ(sweeps()->getCell(0)->getPositionY(), 0);  // nothing moved
    ASSERT_EQ(control()->getRewardIcons().size(), 2u);
    // The playback ended well before the clock allows touches: one second per round plus one.
    EXPECT_FALSE(control()->isEnabled());
    for (int i = 0; i < 50; ++i) frame(0.02f);  // about 1.3 s in
    EXPECT_FALSE(control()->isEnabled());
    for (int i = 0; i < 100; ++i) frame(0.02f);  // past 3 s
    EXPECT_TRUE(control()->isEnabled());
    if (drawing()) {
        ASSERT_TRUE(render());
        savePicture("raid_sweep_result");
        // The stamp lands under the cell: (285, 86) in the list, whose origin is at (205, 120).
        const cocos2d::Color4B stamp = pixel(205 + 285, 120 + 86);
        EXPECT_EQ(stamp.r, 20);
        EXPECT_EQ(stamp.g, 200);
        EXPECT_EQ(stamp.b, 200);
        const cocos2d::Color4B mark = pixel(205 + 470, 120 + 340);  // the critical mark
        EXPECT_EQ(mark.r, 240);
        EXPECT_EQ(mark.g, 60);
    }
}

TEST_F(RaidResultTest, TenRoundsStackTheCellsTwoHundredFiftyApartOverTheNewest) {
    ASSERT_NE(open(), nullptr);
    LocalPosts posts({SweepManager::kPlaybackEnded});
    std::vector<std::vector<Item>> items(10, std::vector<Item>{{70001, 1}});
    play(answerOf(10, items));
    const cocos2d::Size content = screen()->getScrollView()->getContentSize();
    EXPECT_FLOAT_EQ(content.width, 550);
    EXPECT_FLOAT_EQ(content.height, 2630);
    ASSERT_TRUE(playedOut(posts));
    frames(10, 0.02f);  // the last move
    EXPECT_EQ(cellsIn(mNode()), 10);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FLOAT_EQ(sweeps()->getCell(round)->getPositionY(), 250.0f * static_cast<float>(9 - round));
        EXPECT_EQ(textOf(part(round, "fightNum1")), "Round " + std::to_string(round + 1));
    }
    EXPECT_EQ(control()->getRewardIcons().size(), 10u);
    EXPECT_EQ(posts.of(SweepManager::kPlaybackEnded).size(), 1u);
}

TEST_F(RaidResultTest, ARecordWithMoreThanFiveItemsShowsTheFirstFiveAndAShortAnswerReadsEmpty) {
    ASSERT_NE(open(), nullptr);
    LocalPosts posts({SweepManager::kPlaybackEnded});
    std::vector<Item> six;
    for (uint32_t k = 0; k < 6; ++k) six.push_back({70001 + k, 1});
    RaidSweepAnswer a = answerOf(1, {six});
    a.set_times(2);  // one record short
    play(a);
    ASSERT_TRUE(playedOut(posts));
    EXPECT_EQ(control()->getRewardIcons().size(), 5u);
    EXPECT_EQ(part(0, "reward1_5")->getTag(), 70005);
    EXPECT_EQ(textOf(part(1, "experience1")), "0");
    EXPECT_FALSE(part(1, "reward1_1")->isVisible());
}

struct TouchCase {
    const char* name;
    int from, to;  // 0, 1: reward icons; kInside: the panel off any icon; kOutside: beyond it
    bool closes, tips;
};
constexpr int kInside = -1, kOutside = -2;

class RaidResultTouches : public RaidResultTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(RaidResultTouches, WhereATouchBeganAndEndedDecides) {
    const TouchCase& c = GetParam();
    ASSERT_NE(open(), nullptr);
    LocalPosts posts({SweepManager::kPlaybackEnded, 900});
    play(answerOf(1, {{{70001, 1}, {70002, 3}}}));
    ASSERT_TRUE(playedOut(posts));
    for (int i = 0; i < 200 && !control()->isEnabled(); ++i) frame(0.02f);
    ASSERT_TRUE(control()->isEnabled());
    auto at = [&](int where) {
        if (where >= 0) return iconAt(static_cast<size_t>(where));
        return where == kInside ? cocos2d::Vec2(480, 480) : cocos2d::Vec2(480, 320 + 205);
    };
    const cocos2d::Vec2 a = at(c.from), b = at(c.to);
    began(a.x, a.y);
    ended(b.x, b.y);
    frames(3, 0.02f);
    EXPECT_EQ(screen() == nullptr, c.closes);
    EXPECT_EQ(posts.of(900).size(), c.closes ? 1u : 0u);
    if (!c.closes) {
        EXPECT_EQ(control()->getTips() != nullptr, c.tips);
    }
}

INSTANTIATE_TEST_SUITE_P(Touches, RaidResultTouches,
                         ::testing::Values(TouchCase{"outsideToOutside", kOutside, kOutside, true, false},
                                           TouchCase{"outsideToInside", kOutside, kInside, false, false},
                                           TouchCase{"insideToOutside", kInside, kOutside, false, false},
                                           TouchCase{"iconToOtherIcon", 0, 1, false, false},
                                           TouchCase{"iconToSameIcon", 1, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaidResultTest, TouchesBeforeTheUnlockTimeDoNothing) {
    ASSERT_NE(open(), nullptr);
    LocalPosts posts({SweepManager::kPlaybackEnded});
    play(answerOf(2, {}));
    ASSERT_TRUE(playedOut(posts));
    ASSERT_FALSE(control()->isEnabled());
    tap(480, 320 + 205);
    frames(3, 0.02f);
    EXPECT_NE(screen(), nullptr);
}

TEST_F(RaidResultTest, ASecondSweepStartsFromAnEmptyListAndKeepsOnlyItsOwnIcons) {
    ASSERT_NE(open(), nullptr);
    LocalPosts posts({SweepManager::kPlaybackEnded});
    play(answerOf(2, {{{70001, 1}}, {{70002, 1}}}));
    ASSERT_TRUE(playedOut(posts));
    ASSERT_EQ(control()->getRewardIcons().size(), 2u);
    posts.clear();
    play(answerOf(1, {{{70009, 4}}}));
    EXPECT_EQ(cellsIn(mNode()), 1);
    EXPECT_FALSE(stamped(mNode()));
    ASSERT_TRUE(playedOut(posts));
    ASSERT_EQ(control()->getRewardIcons().size(), 1u);
    EXPECT_EQ(control()->getRewardIcons()[0]->getTag(), 70009);
    EXPECT_EQ(cellsIn(mNode()), 1);
}

// The new playback frees the old cells; touches unlock on the clock, whether or not the new icons
// have arrived.
TEST_F(RaidResultTest, ASecondSweepForgetsTheOldIconsBeforeTouchesComeBack) {
    ASSERT_NE(open(), nullptr);
    LocalPosts posts({SweepManager::kPlaybackEnded});
    play(answerOf(1, {{{70001, 1}, {70002, 1}}}));
    ASSERT_TRUE(playedOut(posts));
    ASSERT_EQ(control()->getRewardIcons().size(), 2u);
    const cocos2d::Vec2 old = iconAt(1);
    posts.clear();
    play(answerOf(12, {}));  // more rounds than cells: the playback stops at the tenth
    EXPECT_TRUE(control()->getRewardIcons().empty());
    for (int i = 0; i < 1500 && !control()->isEnabled(); ++i) frame(0.02f);
    ASSERT_TRUE(control()->isEnabled());
    ASSERT_TRUE(posts.of(SweepManager::kPlaybackEnded).empty());  // still playing
    EXPECT_TRUE(control()->getRewardIcons().empty());
    tap(old.x, old.y);
    frames(3, 0.02f);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(control()->getTips(), nullptr);
}

TEST_F(RaidResultTest, AScreenClosedInThePlaybackBuildsNoMoreCells) {
    ASSERT_NE(open(), nullptr);
    LocalPosts posts({SweepManager::kPlaybackEnded});
    play(answerOf(5, {{{70001, 1}}}));
    frames(5, 0.02f);
    town()->releaseMediator(RaidResultMediator::kTownScreen);
    EXPECT_EQ(sweeps()->getParentNode(), nullptr);
    EXPECT_EQ(sweeps()->getCell(0), nullptr);
    for (int i = 0; i < 100; ++i) frame(0.02f);
    EXPECT_EQ(sweeps()->getCell(1), nullptr);
    EXPECT_TRUE(posts.of(SweepManager::kPlaybackEnded).empty());
}

}  // namespace
