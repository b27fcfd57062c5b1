// The achievements screen over its sample layout and the local game server: which rows are
// listed and in what order, what a cell shows, collecting a finished one, the money texts, the
// close area and the tutorial's hook.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AchievementReceiveRequest.pb.h"
#include "comm/TMessage.h"
#include "Classes/modules/tower/ui/ChallengeBoss/BossScreenFixture.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "modules/common/GuideRectLayer.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/AchievementData.h"
#include "inc/tables/ActivityRewardRecords.h"
#include "inc/tables/RoleSkillRecords.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/KitScene.h"
#include "modules/tower/ui/Achievement/AchievementUIMVC.h"

namespace {

using fightNS::AchievementUIMediator;

// The initialisers in the tests are positional, so the field order matters. A pre of 0 stands for
// no predecessor, and a reward of 0 for no reward bundle.
struct Row {
    int id, pre, kind, subKind, goal, key, gold, diamonds, reward;
};

// Both texts carry the id, so a label read back from the screen names its row: id 31 gives "成就31",
// which the collecting test looks for in the popup's title.
tagAchievementSet achievement(const Row& r) {
    tagAchievementSet a = tableRow<tagAchievementSet>(r.id);
    a.preAchievement = r.pre;
    std::snprintf(a.name, sizeof(a.name), "成就%d", r.id);
    std::snprintf(a.desc, sizeof(a.desc), "说明%d", r.id);
    a.refKind = r.kind;
    a.refValue = r.subKind;
    a.goal = r.goal;
    a.sortOrder = r.key;
    a.amount1 = r.gold;
    a.amount2 = r.diamonds;
    a.rewardId = r.reward;
    return a;
}

// Each test supplies its own achievement rows and server world, while texts, items and reward
// bundles come from the sample tables. The order is rows and serve first, then open, because the
// list is asked for when the screen becomes visible.
class AchievementUITest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        // 217 answers the list request 216, and 219 answers the collect request 218. Listening
        // starts before a screen exists, so the tests can wait for an answer by its count.
        heard_.listen(217);
        heard_.listen(219);
    }

    // An entry is id, state and progress. The tests use state 1 for finished, 2 for under way and
    // 3 for collected. The world is copied, changed and set back, so its other contents stay as
    // they were.
    void serve(std::vector<HoldingsWorld::Achievement> list, uint32_t result = 0) {
        HoldingsWorld w = server_.holdings().world();
        w.achievements = std::move(list);
        w.achievementResult = result;
        server_.holdings().setWorld(w);
    }
    void rows(const std::vector<Row>& rows) {
        std::vector<tagAchievementSet> out;
        for (const Row& r : rows) out.push_back(achievement(r));
        setRows(store_->m_AchievementSet, out);
    }
    // Without create this is a plain lookup and gives null when the screen does not exist. Open
    // passes true.
    static AchievementUIMediator* screen(bool create = false) {
        return dynamic_cast<AchievementUIMediator*>(townScreens()->getMediator(AchievementUIMediator::kScreen, create));
    }
    // As the pop-out menu opens it; waits for the list.
    AchievementUIMediator* open() {
        AchievementUIMediator* s = screen(true);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        // The count is taken before the screen is shown, so the wait below needs a new answer and
        // an earlier 217 cannot satisfy it.
        const size_t before = heard_.withId(217).size();
        s->setvisible(true);
        waitHeard(217, before + 1);
        frames(2);
        return s;
    }
    std::vector<int> listed() const {
        std::vector<int> ids;
        for (const fightNS::AchieveData& e : screen()->shownList()) ids.push_back(e.id);
        return ids;
    }
    // The table view returns null for an index that has no cell at the moment. What the tests
    // inspect is the cell's child with tag 1, not the cell itself.
    cocos2d::Node* cellContent(ssize_t index) const {
        cocos2d::extension::TableViewCell* cell = screen()->getTable()->cellAtIndex(index);
        return cell != nullptr ? cell->getChildByTag(1) : nullptr;
    }
    // The tags of a cell's reward icons and their count texts, left to right.
    static std::vector<std::pair<int, std::string>> rewardsOf(cocos2d::Node* content) {
        std::vector<std::pair<int, std::string>> out;
        std::vector<cocos2d::Label*> counts;
        for (cocos2d::Node* child : content->getChildren()) {
            auto* label = dynamic_cast<cocos2d::Label*>(child);
            // The anchor at the lower right corner (1, 0) tells count texts from the cell's other
            // labels.
            if (label != nullptr && label->getAnchorPoint() == cocos2d::Vec2(1, 0)) counts.push_back(label);
        }
        for (cocos2d::Node* child : content->getChildren())
            if (child->getTag() > 0 && dynamic_cast<cocos2d::Sprite*>(child) != nullptr) {
                std::string text;
                for (cocos2d::Label* c : counts)
                    if (c->getPositionX() == child->getPositionX() + 35) text = c->getString();
                out.emplace_back(child->getTag(), text);
            }
        return out;
    }
    void tapCell(ssize_t index) {
        cocos2d::extension::TableViewCell* cell = screen()->getTable()->cellAtIndex(index);
        // A failed assertion here leaves this helper alone, and the calling test carries on.
        ASSERT_NE(cell, nullptr);
        // The offset is an inner point of the 875 by 134 cell, 67 being half its height. The
        // cell's position is relative to its parent, so the parent does the conversion to world
        // coordinates.
        const cocos2d::Vec2 at = cell->getParent()->convertToWorldSpace(cell->getPosition() + cocos2d::Vec2(300, 67));
        tap(at.x, at.y);
    }

    // This has to stay declared above the sample tables, because their initialisers read it and
    // members are initialised in declaration order.
    fightNS::GameConfigData* store_ = fightNS::GameConfigData::getInstance();
    SampleTable<tagChinese> texts_{store_->m_Chinese, "Chinese"};
    SampleTable<tagItemAttrSet> items_{store_->m_ItemAttrSet, "ItemAttrSet"};
    SampleTable<tagCommonRewardSet> bundles_{store_->m_CommonRewardSet, "CommonRewardSet"};
};

TEST_F(AchievementUITest, FinishedOnesComeFirstInTableOrderThenTheRestByKey) {
    // The keys run against the table order on purpose. Rows 1, 2 and 3 have the keys 30, 10 and
    // 20, so sorting the finished ones by key would give 2, 3, 1.
    rows({{1, 0, 1, 0, 1, 30, 0, 0, 0},
          {2, 0, 1, 0, 1, 10, 0, 0, 0},
          {3, 0, 1, 0, 1, 20, 0, 0, 0},
          {4, 0, 1, 0, 1, 5, 0, 0, 0},
          {5, 0, 1, 0, 1, 15, 0, 0, 0},
          {6, 0, 1, 0, 1, 1, 0, 0, 0},
          {7, 6, 1, 0, 1, 2, 0, 0, 0},
          {8, 1, 1, 0, 1, 3, 0, 0, 0}});
    // 6 is collected (left out, its follower 7 listed); 1 only finished, so 8 is not.
    serve({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {5, 2, 4}, {6, 3, 0}});
    const size_t asked = sentCount(216);
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    flushed();
    EXPECT_EQ(sentCount(216), asked + 1);
    // The finished 1, 2 and 3 lead. Then come 7 with key 2, 4 with key 5 and 5 with key 15. If 8
    // were listed, its key 3 would put it between 7 and 4.
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 7, 4, 5}));
    EXPECT_EQ(s->shownList()[5].progress, 4);
    EXPECT_TRUE(s->shownList()[0].collectable);
    // Index 3 is achievement 7, which the server did not mention: a row without an entry counts as
    // not collectable.
    EXPECT_FALSE(s->shownList()[3].collectable);
    EXPECT_EQ(s->numberOfCellsInTableView(s->getTable()), 6);
}

TEST_F(AchievementUITest, ACellShowsItsFrameBadgeRewardsAndProgress) {
    // The bundle has three items so that the cells must cut it short. Currencies take their places
    // first: two of them leave room for one item, a single one leaves room for two, and item 70011
    // appears in neither cell.
    setRows(store_->m_CommonRewardSet, {[] {
                tagCommonRewardSet b = tableRow<tagCommonRewardSet>(500);
                b.count = 3;
                b.entries[0] = {70010, 2, {}};
                b.entries[1] = {89999, 1, {}};
                b.entries[2] = {70011, 1, {}};
                return b;
            }()});
    rows({{1, 0, 2, 11, 10, 1, 150000, 20, 500}, {2, 0, 3, 1, 10, 2, 100000, 0, 500}});
    // Both progress values lie above the goal of 10, and the states differ, so one cell is
    // collectable and the other is not.
    serve({{1, 1, 12}, {2, 2, 12}});
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // The size is asked for with a null table, so the method has to answer without using that
    // argument.
    EXPECT_EQ(s->tableCellSizeForIndex(nullptr, 0), cocos2d::Size(875, 134));
    cocos2d::Node* first = cellContent(0);
    ASSERT_NE(first, nullptr);
    // Both currencies and only the reward's first item.
    EXPECT_EQ(rewardsOf(first), (std::vector<std::pair<int, std::string>>{{87300, "x20"}, {83300, "x15w"}, {70010, "x2"}}));
    cocos2d::Node* badge = first->getChildByName("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), cocos2d::Vec2(792, 52));
    // The server's 12 is capped at the goal for display.
    EXPECT_EQ(labelText(first->getChildByName("progress")), "10/10");
    cocos2d::Node* second = cellContent(1);
    ASSERT_NE(second, nullptr);
    // Without diamonds there is no diamond icon, and exactly 100000 gold is still written out in
    // full, unlike the 150000 of the first cell.
    EXPECT_EQ(rewardsOf(second), (std::vector<std::pair<int, std::string>>{{83300, "x100000"}, {70010, "x2"}, {89999, "x1"}}));
    EXPECT_EQ(second->getChildByName("badge"), nullptr);
    EXPECT_EQ(second->getChildByName("progress"), nullptr) << "kind 3 shows no progress";

    frames(20);
    // Where nothing can be rendered, the test ends here with the checks above done. What follows
    // needs real pixels.
    if (!render()) return;
    savePicture("achievements");
    // The point is 15 in from the right edge of the 875 wide cell and 15 up from its bottom, where
    // the frame's own colour is sampled.
    const cocos2d::Vec2 yellow = first->convertToWorldSpace(cocos2d::Vec2(860, 15));
    const cocos2d::Vec2 white = second->convertToWorldSpace(cocos2d::Vec2(860, 15));
    EXPECT_TRUE(near(pixel(static_cast<int>(yellow.x), static_cast<int>(yellow.y)), 236, 196, 32)) << "collectable yellow";
    EXPECT_TRUE(near(pixel(static_cast<int>(white.x), static_cast<int>(white.y)), 214, 206, 188)) << "the other white";
}

struct MoneyCase {
    unsigned amount;
    const char* text;
};

class AchievementMoney : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(AchievementMoney, TenThousandsAbove100000) { EXPECT_EQ(fightNS::g_getMoneyChar(GetParam().amount), GetParam().text); }

// The short form starts one above 100000 and drops the remainder: 100001 / 10000 gives 10, and
// 4294967295 / 10000 gives 429496. The last amount is the largest 32-bit unsigned value and would
// turn negative in a signed int.
INSTANTIATE_TEST_SUITE_P(Amounts, AchievementMoney,
                         ::testing::Values(MoneyCase{0, "x0"}, MoneyCase{99999, "x99999"}, MoneyCase{100000, "x100000"},
                                           MoneyCase{100001, "x10w"}, MoneyCase{150000, "x15w"},
                                           MoneyCase{4294967295u, "x429496w"}));

TEST_F(AchievementUITest, CollectingSends218AndTheAnswerShowsThePopupAndRebuilds) {
    rows({{31, 0, 2, 11, 10, 30, 150000, 20, 0}, {32, 0, 5, 1, 5, 10, 0, 0, 0}});
    serve({{31, 1, 10}, {32, 2, 3}});
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(listed(), (std::vector<int>{31, 32}));
    const size_t answers = heard_.withId(219).size();
    // The number sent so far is also the index of the next message, so sentAt below reads the
    // request made by this tap.
    const size_t sent = sentCount(218);
    tapCell(0);
    EXPECT_EQ(sentAt<AchievementReceiveRequest>(218, sent).id(), 31u);
    // The title is checked before waiting for the answer, so the popup's text comes from the tap
    // and not from the reply.
    EXPECT_EQ(labelText(s->node("AnimTitle")), "成就31");
    waitHeard(219, answers + 1);
    EXPECT_EQ(listed(), (std::vector<int>{32})) << "collected ones leave the list";
    EXPECT_TRUE(s->node("AnimNode2")->isVisible());
    EXPECT_EQ(labelText(s->popupCount(0)), "x20");
    // The popup writes the amount in full, where a cell would show "x15w" for the same gold.
    EXPECT_EQ(labelText(s->popupCount(1)), "x150000");
    // The row has gold and diamonds but no bundle, so the third place stays hidden.
    EXPECT_FALSE(s->popupCount(2)->isVisible());
    EXPECT_STREQ(s->getView()->getAnimationManager()->getRunningSequenceName(), "Move");
    EXPECT_EQ(noticeText(), fightNS::tableText(380));
    EXPECT_TRUE(fightNS::AchievementData::getInstance()->isHaveThisId(31));
}

// A reward is collected once: a second tap before the answer sends nothing.
TEST_F(AchievementUITest, ASecondTapBeforeTheAnswerSendsNoSecondCollect) {
    rows({{31, 0, 2, 11, 10, 30, 150000, 20, 0}, {32, 0, 5, 1, 5, 10, 0, 0, 0}});
    serve({{31, 1, 10}, {32, 2, 3}});
    // With the answer held back, the second tap is certain to come while the first request is
    // still open.
    server_.holdings().setMode(218, AnswerMode::Withhold);
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    const size_t sent = sentCount(218);
    tapCell(0);
    tapCell(0);
    flushed();
    EXPECT_EQ(sentCount(218), sent + 1);
}

TEST_F(AchievementUITest, AnUnfinishedCellSendsNothingAndARefusedCollectChangesNothing) {
    rows({{31, 0, 2, 11, 10, 30, 0, 5, 0}, {32, 0, 5, 1, 5, 10, 0, 0, 0}});
    serve({{31, 1, 10}, {32, 2, 3}});
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    const size_t sent = sentCount(218);
    tapCell(1);
    flushed();
    EXPECT_EQ(sentCount(218), sent);
    HoldingsWorld w = server_.holdings().world();
    // The world changes after the screen has received its list, so the screen still takes 31 for
    // finished and sends the request.
    w.achievements = {{31, 2, 0}, {32, 2, 3}};  // no longer finished: the server refuses
    server_.holdings().setWorld(w);
    const size_t answers = heard_.withId(219).size();
    tapCell(0);
    // A refusal also arrives as 219, so the wait ends in this case too.
    waitHeard(219, answers + 1);
    EXPECT_EQ(listed(), (std::vector<int>{31, 32})) << "the list shown stays";
    EXPECT_FALSE(s->node("AnimNode2")->isVisible());
}

TEST_F(AchievementUITest, ADragOfElevenPointsEndingOnCloseKeepsItATapHidesIt) {
    rows({{32, 0, 5, 1, 5, 10, 0, 0, 0}});
    serve({{32, 2, 3}});
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    cocos2d::Node* close = s->node("close");
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    // Both gestures end on the button's centre and differ just in how far they travel: 11 points
    // is a drag, 10 is still a tap.
    began(at.x - 11, at.y);
    moved(at.x, at.y);
    ended(at.x, at.y);
    // Ten frames of 0.05 s let half a second pass, so a hide that came late would show up here.
    frames(10, 0.05f);
    EXPECT_TRUE(s->isVisiable());
    began(at.x - 10, at.y);
    moved(at.x, at.y);
    ended(at.x, at.y);
    frames(10, 0.05f);
    EXPECT_FALSE(s->isVisiable()) << "ten points is still a tap";
    EXPECT_NE(screen(), nullptr) << "closing only hides";
}

TEST_F(AchievementUITest, TheHookWaitsForTheFirstCellAndItsTouchEndsTheStep) {
    rows({{31, 0, 2, 11, 10, 30, 0, 5, 0}});
    serve({{31, 3, 0}});  // collected: nothing listed
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(listed().empty());
    fightNS::GuiPareStruct step;
    step.width = 875;
    step.height = 134;
    EXPECT_TRUE(s->guideClickFirstAchieve(nullptr)) << "no step, nothing to wait for";
    // False means the hook should be asked again later. With an empty list there is no cell to put
    // the rectangle around.
    EXPECT_FALSE(s->guideClickFirstAchieve(&step)) << "no first cell yet";
    EXPECT_EQ(s->guides().rectLayer, nullptr);

    serve({{31, 1, 0}});
    const size_t before = heard_.withId(217).size();
    // Showing the screen again, although it is already visible, asks the server for the list anew.
    s->setvisible(true);
    waitHeard(217, before + 1);
    frames(2);
    ASSERT_TRUE(s->guideClickFirstAchieve(&step));
    ASSERT_NE(s->guides().rectLayer, nullptr);
    // The rectangle hangs on the scene and not on the screen's view, so it does not go away with
    // the view by itself.
    EXPECT_EQ(s->guides().rectLayer->getParent(), scene_);
    EXPECT_FALSE(s->guideClickFirstAchieve(&step)) << "one rectangle at a time";
    tapCell(0);
    EXPECT_EQ(s->guides().rectLayer, nullptr) << "the first cell's touch ends the step";
}

TEST_F(AchievementUITest, StoppingTheStepForgetsTheOverlayWithoutRemovingIt) {
    rows({{31, 0, 2, 11, 10, 30, 0, 5, 0}});
    // State 2 is enough here, since the hook needs a first cell but not a collectable one.
    serve({{31, 2, 0}});
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    fightNS::GuiPareStruct step;
    step.width = 100;
    step.height = 50;
    ASSERT_TRUE(s->guideClickFirstAchieve(&step));
    cocos2d::Node* overlay = s->guides().rectLayer;
    ASSERT_NE(overlay, nullptr);
    // The extra reference keeps the overlay valid for the checks after the message, whatever
    // happens to its other owners. The release at the end balances it.
    overlay->retain();
    // Message 369 stops the step: the screen drops its pointer and leaves the node in the scene,
    // so the test has to remove it.
    TMessage::getInstance()->sendMsg(369);
    EXPECT_EQ(s->guides().rectLayer, nullptr);
    EXPECT_EQ(overlay->getParent(), scene_) << "the tutorial removes it itself";
    overlay->removeFromParent();
    overlay->release();
}

TEST_F(AchievementUITest, AThousandEntriesOfTheServerAreReadAgainstTheTable) {
    rows({{31, 0, 2, 11, 10, 30, 0, 5, 0}, {32, 0, 5, 1, 5, 10, 0, 0, 0}});
    std::vector<HoldingsWorld::Achievement> many;
    for (uint32_t id = 1000; id < 2000; ++id) many.push_back({id, 1, id});
    // The one known id comes last, so it is found only if the whole list has been read. 32 is
    // finished and leads. 31 has no entry and follows as unfinished.
    many.push_back({32, 1, 4});
    serve(many);
    AchievementUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(listed(), (std::vector<int>{32, 31})) << "ids without a row are not listed";
}

}  // namespace
