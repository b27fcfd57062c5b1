// The debt-collection reward panels (town 125 collection finished, 126 plunder won) from their
// sample layouts: the henchman card and its bar, the reward cells, the plunderers' rows, the
// experience gain with its level-ups and touch block, and which touches close or open a tip.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "../../ui/personal/Mercenary/OldHenchmenFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "modules/common/EnableTouch.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCFinishMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"
#include "support/HolderRows.h"

namespace {

using fightNS::DebtRewardPanel;
using fightNS::MCFinishMediator;
using fightNS::MCHijackSuccessMediator;
using namespace oldhenchmen;

// Both reward panels and the tips are looked up here by number. With false as the second argument
// the lookup returns null unless the screen is open.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Gives the highest level a henchman of this id may reach at the given star.
tagMaChaiStarUpRequireSet capRow(int id, int star, int cap) {
    tagMaChaiStarUpRequireSet r = tableRow<tagMaChaiStarUpRequireSet>(id);
    r.star = star;
    r.maxLevel = cap;
    return r;
}
// Quality 1 needs 100 experience from level 10, 200 from 11, 300 from 12, 400 from 13.
tagMaChaiExpSet expRow(int level, int quality1) {
    // Only index 1 is set, which is read for henchmen of quality 1, the quality SetUp gives the
    // hero.
    tagMaChaiExpSet r = tableRow<tagMaChaiExpSet>(level);
    r.exp[1] = quality1;
    return r;
}

// A blocker exists as long as touches are held back during the gain.
bool blocked() { return fightNS::EnableTouch::getInstance()->getBlocker() != nullptr; }

// Gives the player one henchman with room to grow and opens either panel on the scene. A test
// changes the henchman's record or the player's level before it tells the panel whom to show.
class MCRewardPanelTest : public OldHenchmenTest {
protected:
    void SetUp() override {
        OldHenchmenTest::SetUp();
        // The player's level limits the henchman's, so at 40 only the star's cap of 14 can stop a
        // gain.
        setLevel(40);
        // The hero starts at level 10 and star 2 with 30 of 100 experience, so 70 more fill the
        // bar exactly.
        hero_ = owned(101201, "Ah Fu", 10, 2);
        hero_->quality = 1;
        hero_->exp = 30;
        hero_->expToNext = 100;
    }
    void TearDown() override {
        // The panels go first, while the data they show still exists.
        town()->releaseMediator(125);
        town()->releaseMediator(126);
        // Lifts a block that a failed or shortened test may have left, so that it can't hold back
        // touches in the next one.
        fightNS::EnableTouch::getInstance()->Enable();
        OldHenchmenTest::TearDown();
    }
    // Makes the screen, checks that it is of the wanted type and puts it on the scene. On failure
    // it returns null, so callers assert on the result before using it.
    template <class P>
    P* open(unsigned screen) {
        auto* p = dynamic_cast<P*>(town()->getMediator(screen, true));
        EXPECT_NE(p, nullptr);
        if (p != nullptr) p->registerTarget(scene_);
        frames(20);
        return p;
    }
    MCHijackSuccessMediator* won() { return open<MCHijackSuccessMediator>(126); }
    MCFinishMediator* finished() { return open<MCFinishMediator>(125); }
    // A missing node, or one that is not a label, reads as empty, so a wrong name fails a
    // comparison instead of crashing.
    static std::string text(DebtRewardPanel* p, const char* name) {
        auto* label = dynamic_cast<cocos2d::Label*>(p->node(name));
        return label != nullptr ? label->getString() : "";
    }
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    // Counts the reward cells that are visible, going by their root nodes.
    static int shownCells(DebtRewardPanel* p) {
        int n = 0;
        for (const auto* item : p->items()) n += shown(item->root()) ? 1 : 0;
        return n;
    }

    // Points to the player's own record of the henchman, which a gain with a level-up writes to,
    // so tests read the result from here.
    fightNS::_MercenaryInfo* hero_ = nullptr;
    // As members, these rows are made with the fixture, before SetUp runs.
    TableRows<tagChinese> panelTexts_{store().m_Chinese, {textRow(487, "+%d more"), textRow(493, "protected")}};
    HolderRows<ResMultiMapTempete<tagMaChaiStarUpRequireSet>, tagMaChaiStarUpRequireSet> caps_{
        store().m_MaChaiStarUpRequireSet, {capRow(101201, 2, 14)}};
    // Level 14 needs a row as well, although it is the cap: the bar there still shows 1 of 500.
    TableRows<tagMaChaiExpSet> exps_{store().m_MaChaiExpSet,
                                     {expRow(10, 100), expRow(11, 200), expRow(12, 300), expRow(13, 400), expRow(14, 500)}};
};

TEST_F(MCRewardPanelTest, TheCardShowsTheHenchmanAndItsBarFilledToItsExperience) {
    // The training level is added to the name, which gives the +2.
    hero_->trainLevel = 2;
    MCHijackSuccessMediator* p = won();
    ASSERT_NE(p, nullptr);
    cocos2d::Node* bar = p->node("expBar1");
    cocos2d::Node* light = p->node("light1");
    // The light marks the end of the bar and is shown only while the bar is partly filled: at 30
    // of 100, but neither at 0 nor at 100.
    const struct {
        int exp, required;
        float scale;
        bool light;
    } cases[] = {{30, 100, 0.3f, true}, {0, 100, 0.0f, false}, {100, 100, 1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        hero_->exp = c.exp;
        hero_->expToNext = c.required;
        // The panel is told again after each change, as it reads the record when it is set.
        p->setMercenary(101201);
        EXPECT_EQ(text(p, "name1"), "Ah Fu +2");
        EXPECT_EQ(text(p, "lv1"), "10");
        EXPECT_EQ(text(p, "exp1"), std::to_string(c.exp) + "/100");
        EXPECT_FLOAT_EQ(bar->getScaleX(), c.scale);
        EXPECT_EQ(shown(light), c.light);
        if (c.light) {
            // The light sits where the filled part ends, at 0.3 of the bar's full width from its
            // left.
            EXPECT_FLOAT_EQ(light->getPositionX(), bar->getPositionX() + bar->getContentSize().width * 0.3f);
        }
    }
    // A henchman not among the player's keeps the card.
    p->setMercenary(424242);
    EXPECT_EQ(text(p, "name1"), "Ah Fu +2");
}

TEST_F(MCRewardPanelTest, CellsShowTheFirstFourItemsAndTheExtraOnlyFromOne) {
    MCHijackSuccessMediator* p = won();
    ASSERT_NE(p, nullptr);
    // An item is its id, its count and its extra. Five go in and the cells hold four, so 70003 is
    // left out.
    p->setItems({{83300, 500, 0}, {83309, 2, 1}, {70001, 3, 0}, {70002, 4, 7}, {70003, 5, 0}});
    EXPECT_EQ(shownCells(p), 4);
    EXPECT_EQ(p->items()[3]->id(), 70002);
    EXPECT_EQ(text(p, "num1_1"), "x500");
    EXPECT_EQ(text(p, "num4_1"), "x4");
    // The first item's extra is 0, so its label is hidden. An extra of 1 is already enough to show
    // it.
    EXPECT_FALSE(shown(p->node("num1_2")));
    EXPECT_TRUE(shown(p->node("num2_2")));
    EXPECT_EQ(text(p, "num2_2"), "+1 more");
    EXPECT_EQ(text(p, "num4_2"), "+7 more");
    // A shorter list must hide the cells the longer one had filled, down to none for an empty
    // list.
    p->setItems({{83300, 1, 0}});
    EXPECT_EQ(shownCells(p), 1);
    p->setItems({});
    EXPECT_EQ(shownCells(p), 0);
}

TEST_F(MCRewardPanelTest, PlunderersRowsShowTheLossesOrForAPrayedRunTheProtection) {
    MCFinishMediator* p = finished();
    ASSERT_NE(p, nullptr);
    // Without any plunderer the rows are hidden and the noRec node takes their place.
    p->setRecs({}, false);
    for (const char* row : {"rec1", "rec2", "rec3"}) EXPECT_FALSE(shown(p->node(row))) << row;
    EXPECT_TRUE(shown(p->node("noRec")));

    // Four records for three rows: the last one is not shown. The first is vip 3, the name Ann,
    // then 4 and 100 for the labels 1_4 and 1_6.
    p->setRecs({{3, "Ann", 4, 100}, {0, "Bo", 1, 20}, {5, "Cy", 2, 30}, {9, "Di", 9, 90}}, false);
    for (const char* row : {"rec1", "rec2", "rec3"}) EXPECT_TRUE(shown(p->node(row))) << row;
    EXPECT_FALSE(shown(p->node("noRec")));
    EXPECT_EQ(text(p, "vip_num1"), "3");
    EXPECT_EQ(text(p, "label1_2"), "Ann");
    EXPECT_EQ(text(p, "label1_4"), "4");
    EXPECT_EQ(text(p, "label1_6"), "100");
    EXPECT_EQ(text(p, "label3_2"), "Cy");
    // Each label follows the right edge of the one before it.
    auto right = [&](const char* name) { return p->node(name)->getPositionX() + p->node(name)->getContentSize().width; };
    // The names differ in width, so the rest of the sentence is laid out after them, and each
    // position is compared with the measured end of the label before.
    EXPECT_FLOAT_EQ(p->node("label1_3")->getPositionX(), right("label1_2"));
    for (int i = 4; i <= 7; ++i) {
        const std::string me = "label1_" + std::to_string(i), before = "label1_" + std::to_string(i - 1);
        EXPECT_TRUE(shown(p->node(me.c_str()))) << me;
        EXPECT_FLOAT_EQ(p->node(me.c_str())->getPositionX(), right(before.c_str())) << me;
    }

    // The same panel is used again, so the second and third rows must go and the labels after the
    // protection text must be hidden, though the call before had shown them.
    p->setRecs({{3, "Ann", 4, 100}}, true);
    EXPECT_TRUE(shown(p->node("rec1")));
    EXPECT_FALSE(shown(p->node("rec2")));
    EXPECT_EQ(text(p, "label1_3"), "protected");
    for (int i = 4; i <= 7; ++i) EXPECT_FALSE(shown(p->node(("label1_" + std::to_string(i)).c_str()))) << i;
}

// The experience after a gain: the levels shown on the way, and what the bar and record end at.
struct GainCase {
    // Besides naming the case in the output, the struct holds the whole course: the gain, each
    // level the label passes through, and the final level, experience, requirement and bar scale.
    const char* what;
    int gain;
    std::vector<std::string> levelsShown;  // "lv1" as it changes
    int endLevel, endExp, endRequired;
    float endScale;
};

class MCRewardGain : public MCRewardPanelTest, public ::testing::WithParamInterface<GainCase> {};

// A gain is spent level by level. In the case that reaches the cap, 70 + 200 + 300 + 400 = 970 of
// the 5000 lead from level 10 to 14, and the other 4030 are dropped with 1 kept.
TEST_P(MCRewardGain, TheBarFillsOncePerLevelAndEndsAtTheRest) {
    const GainCase& c = GetParam();
    MCHijackSuccessMediator* p = won();
    ASSERT_NE(p, nullptr);
    p->setMercenary(101201);
    p->setExpInc(c.gain);
    // Touches are blocked from this call until the bar has come to rest, so the panel can't be
    // closed in the middle of the gain.
    EXPECT_TRUE(blocked());
    // Starts with the level before the gain and takes on each new text, so a level that the label
    // skipped would make the lists differ.
    std::vector<std::string> levels{text(p, "lv1")};
    bool markSeen = false;
    // At most 400 frames are run, so a bar that never stops fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 400 && p->isPlaying(); ++i) {
        frame();
        if (text(p, "lv1") != levels.back()) levels.push_back(text(p, "lv1"));
        // The level-up mark comes and goes while the bar plays, so it has to be watched for in
        // every frame.
        markSeen = markSeen || shown(p->node("shengji1"));
    }
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(blocked());
    EXPECT_EQ(levels, c.levelsShown);
    EXPECT_EQ(markSeen, c.levelsShown.size() > 1);
    EXPECT_FALSE(shown(p->node("shengji1")));
    EXPECT_EQ(text(p, "exp1"), std::to_string(c.endExp) + "/" + std::to_string(c.endRequired));
    EXPECT_NEAR(p->node("expBar1")->getScaleX(), c.endScale, 1e-4);
    // A level-up is written to the henchman's record: level, experience and the new requirement.
    // Without one only the display moves, so the label reads 50/100 while the record still says
    // 30.
    if (c.levelsShown.size() > 1) {
        EXPECT_EQ(hero_->level, c.endLevel);
        EXPECT_EQ(hero_->exp, c.endExp);
        EXPECT_EQ(hero_->expToNext, c.endRequired);
    } else {
        EXPECT_EQ(hero_->exp, 30);  // the record is left as it was
    }
}

// From level 10 with 30 of 100; cap 14 at star 2, player level 40.
INSTANTIATE_TEST_SUITE_P(Gains, MCRewardGain, ::testing::Values(
    GainCase{"noLevelUp", 20, {"10"}, 10, 50, 100, 0.5f},
    GainCase{"exactFill", 70, {"10", "11"}, 11, 0, 200, 0.0f},
    // 70 to level 11, 200 to 12, 50 left of 300.
    GainCase{"twoLevels", 320, {"10", "11", "12"}, 12, 50, 300, 50.0f / 300.0f},
    // Level 14 is the star's cap: the rest is dropped and 1 kept.
    GainCase{"reachesTheCap", 5000, {"10", "11", "12", "13", "14"}, 14, 1, 500, 1.0f / 500.0f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MCRewardPanelTest, ReachingThePlayersLevelMidwayKeepsOneExperience) {
    // Now the player's level is the limit, below the star's cap of 14. Of the 1000, 70 lead to
    // level 11, and the remaining 930 are dropped with 1 kept, out of the 200 level 11 asks for.
    setLevel(11);
    MCHijackSuccessMediator* p = won();
    ASSERT_NE(p, nullptr);
    p->setMercenary(101201);
    p->setExpInc(1000);
    for (int i = 0; i < 200 && p->isPlaying(); ++i) frame();
    EXPECT_EQ(hero_->level, 11);
    EXPECT_EQ(hero_->exp, 1);
    EXPECT_EQ(text(p, "exp1"), "1/200");
    EXPECT_FALSE(blocked());
}

// Three levels decide whether a henchman can still gain: its own, the player's, and the cap that
// goes with its star.
struct StillCase {
    const char* what;
    int level, playerLevel, star;
};

class MCRewardStill : public MCRewardPanelTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(MCRewardStill, ACappedHenchmanPlaysNothingAndTouchesAreFreeAtOnce) {
    const StillCase& c = GetParam();
    // The record is changed before the panel opens, so the panel finds the henchman capped from
    // the start.
    hero_->level = c.level;
    hero_->star = c.star;
    setLevel(c.playerLevel);
    MCHijackSuccessMediator* p = won();
    ASSERT_NE(p, nullptr);
    p->setMercenary(101201);
    p->setExpInc(50);
    // Checked with no frame run since the gain was given: there is no playing and then stopping,
    // and no short block either.
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(blocked());
    // Frames run on to show that nothing starts late: the label and the record still have their
    // 30.
    frames(30);
    EXPECT_EQ(text(p, "exp1"), "30/100");
    EXPECT_EQ(hero_->exp, 30);
}

INSTANTIATE_TEST_SUITE_P(Caps, MCRewardStill, ::testing::Values(
    StillCase{"atThePlayersLevel", 10, 10, 2},
    StillCase{"atTheStarsCap", 14, 40, 2},
    // No requirement row for star 3: taken as capped.
    StillCase{"withoutTheStarsRow", 10, 40, 3}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MCRewardPanelTest, AnUnknownHenchmanLiftsTheBlockAtOnce) {
    MCHijackSuccessMediator* p = won();
    ASSERT_NE(p, nullptr);
    p->setMercenary(424242);
    // There is no record to add the gain to and so nothing to play. A block kept here would have
    // no animation to end it.
    p->setExpInc(50);
    EXPECT_FALSE(blocked());
}

TEST_F(MCRewardPanelTest, ACellTouchOpensTheTipOfTheCellWhereItBegan) {
    MCHijackSuccessMediator* p = won();
    ASSERT_NE(p, nullptr);
    // One henchman and one plain item, because they open different tips: screen 91 for the first,
    // a tip placed on the scene for the second.
    p->setItems({{101001, 1, 0}, {70001, 2, 0}});
    const cocos2d::Vec2 henchman = centreOf(p->node("iconFrame1")), item = centreOf(p->node("iconFrame2"));
    // Ended outside every cell: nothing.
    began(henchman.x, henchman.y);
    ended(30, 30);
    EXPECT_EQ(town()->getMediator(91, false), nullptr);
    began(henchman.x, henchman.y);
    ended(henchman.x, henchman.y);
    EXPECT_NE(town()->getMediator(91, false), nullptr);
    // The card is released and some frames run before the next touch, so the later check for
    // screen 91 can't find the old one.
    town()->releaseMediator(91);
    frames(30);
    // Begun on the item, ended on the henchman: the item's tip on the scene, not the henchman card.
    const size_t children = scene_->getChildrenCount();
    began(item.x, item.y);
    ended(henchman.x, henchman.y);
    EXPECT_EQ(town()->getMediator(91, false), nullptr);
    EXPECT_GT(scene_->getChildrenCount(), children);
}

TEST_F(MCRewardPanelTest, OnlyATouchBegunAndEndedOnCloseClosesIt) {
    MCHijackSuccessMediator* p = won();
    ASSERT_NE(p, nullptr);
    // The points are taken while the panel is open, as its nodes are gone after the last touch.
    const cocos2d::Vec2 close = centreOf(p->node("close")), inside = centreOf(p->node("rootFrame"));
    began(close.x, close.y);
    EXPECT_FLOAT_EQ(p->node("close")->getScale(), 1.1f);
    ended(inside.x, inside.y);
    EXPECT_FLOAT_EQ(p->node("close")->getScale(), 1.0f);
    // The check looks for screen 126 in the manager and does not ask the panel itself, which also
    // works after it has closed.
    EXPECT_NE(town()->getMediator(126, false), nullptr);
    // Outside the frame closes nothing either.
    began(20, 20);
    ended(20, 20);
    EXPECT_NE(town()->getMediator(126, false), nullptr);
    began(close.x, close.y);
    ended(close.x, close.y);
    EXPECT_EQ(town()->getMediator(126, false), nullptr);
}

TEST_F(MCRewardPanelTest, TheSureButtonClosesEitherPanel) {
    MCFinishMediator* f = finished();
    ASSERT_NE(f, nullptr);
    // The click is sent through the view's dispatcher under the selector's name, which is the same
    // in both layouts.
    f->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // After this the pointer f must not be used, and the second panel is opened only once the
    // first is gone.
    EXPECT_EQ(town()->getMediator(125, false), nullptr);
    MCHijackSuccessMediator* w = won();
    ASSERT_NE(w, nullptr);
    w->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(town()->getMediator(126, false), nullptr);
}

}  // namespace
