/*
 * Checks three nodes drawn over a fighter's head: the header with name, level badge and title, the
 * health bar, and the speech bubble. The tests set values, call the node's update or run frames,
 * and then compare sizes, positions, visibility or drawn pixels. Texts and titles come from global
 * tables filled with rows for the test, and the bubble's choice comes from the shared random
 * generator, seeded right before the call. Nodes are owned either by the scene or by the
 * autorelease pool.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "EntityHeaderNode.h"
#include "EntityHpNode.h"
#include "EntityTalkNode.h"
#include "EntityTitleNode.h"
#include "comm/EnterFrameManager.h"
#include "engine/FontFreeType.h"
#include "engine/Label.h"
#include "engine/MoveActions.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "inc/GameConfigData.h"
#include "support/ProcessTempDir.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::EntityHeaderNode;
using fightNS::EntityHpNode;
using fightNS::EntityTalkNode;

class Overhead : public ScreenTest {
protected:
    // The director belongs to the screen set-up, so the frame manager is tied to it only
    // afterwards. From then on the frames a test runs reach the nodes' frame callbacks.
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
    }
};

// ---------------------------------------------------------------- header

TEST_F(Overhead, TheVipGroupEndsLeftOfTheName) {
    auto* head = new EntityHeaderNode();
    scene_->addChild(head);
    // The scene took its own reference in addChild, so giving up the one from new leaves the scene
    // as the only owner.
    head->release();
    head->setNameText("Lin", cocos2d::Color3B(10, 200, 30));
    head->setVipLevel(7);
    // Positions are worked out from the name's and level's widths, so this call follows both
    // setters.
    head->updateVipPos();
    const float l = head->m_vipLevelLabel->getContentSize().width;
    const float b = head->m_vipBadge->getContentSize().width;
    const float n = head->m_nameLabel->getContentSize().width;
    EXPECT_FLOAT_EQ(l, 28);  // one glyph of the digit strip
    EXPECT_FLOAT_EQ(b, 30);  // the sample badge
    ASSERT_GT(n, 0);
    // e = int(28 * 0.65 + 3) + 30 + int(N / 2) = 21 + 30 + int(N / 2)
    const int e = 21 + 30 + static_cast<int>(n * 0.5f);
    // For a name 40 points wide e is 21 + 30 + 20 = 71, which puts the badge at x = -66 and the
    // level at x = -41. A wider name pushes both further left.
    EXPECT_EQ(head->m_vipBadge->getPosition(), cocos2d::Vec2(static_cast<float>(5 - e), 25));
    EXPECT_EQ(head->m_vipLevelLabel->getPosition(), cocos2d::Vec2(static_cast<float>(30 - e), 26));
    EXPECT_TRUE(head->m_vipBadge->isVisible());
    EXPECT_TRUE(head->m_vipLevelLabel->isVisible());
    EXPECT_EQ(head->m_vipLevelLabel->getString(), "7");
}

// The name font damaged on the device (a file of its own ahead of the sample data): the header
// is made with its name label on the fallback font, the font is named once, the frames go on.
TEST_F(Overhead, ADamagedNameFontFallsBackWithOneLine) {
    // The intact font is read before a damaged one is put ahead of it. The size check below makes
    // sure that there was something to damage.
    std::ifstream real(cocos2d::FontFreeType::resolveFontPath("DroidSansFallback.ttf"), std::ios::binary);
    std::string good((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    ASSERT_GT(good.size(), 1000u);
    std::string flipped = good;
    // Inverts the bits of each byte, keeping the length; the cast is needed because ~ yields an
    // int.
    for (char& c : flipped) c = static_cast<char>(~c);
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {{"zeroed", std::string(good.size(), '\0')}, {"flipped", flipped}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory per case keeps the two files apart, and the expected message contains the
        // full path, so a line about one case can't pass for the other.
        const std::string dir = processTempDir() + "font-" + c.name + "/";
        std::filesystem::create_directories(dir);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a header opens it.
        std::ofstream(dir + "DroidSansFallback.ttf", std::ios::binary) << c.bytes;
        // Saved in each round and put back at its end: the second case would otherwise still have
        // the first damaged font among its paths.
        const std::vector<std::string> paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->addSearchPath(dir, true);
        ::testing::internal::CaptureStderr();
        auto* head = new EntityHeaderNode();
        scene_->addChild(head);
        head->release();
        head->setNameText("Lin", cocos2d::Color3B(10, 200, 30));
        head->setVipLevel(7);
        head->updateVipPos();
        // The frames run inside the capture, so a message repeated while drawing would be found
        // too.
        frames(3);
        const std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(head->m_nameLabel, nullptr);
        EXPECT_GT(head->m_nameLabel->getContentSize().width, 0);
        EXPECT_EQ(head->m_nameLabel->getString(), "Lin");
        const std::string line = "cannot open font \"" + dir + "DroidSansFallback.ttf\"";
        const size_t first = log.find(line);
        EXPECT_NE(first, std::string::npos) << log;
        // Searches on from just behind the first match. If there was none, npos + 1 wraps to 0 and
        // the search simply covers the whole log again.
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
        head->removeFromParent();
        cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
    }
}

TEST_F(Overhead, LevelZeroHidesTheVipGroupWhateverWasSetBefore) {
    auto* head = new EntityHeaderNode();
    head->autorelease();
    head->setNameText("Lin");
    head->setVipLevel(3);
    head->updateVipPos();
    // Writes the field directly and shows the label by hand, leaving a state that setVipLevel
    // didn't produce. The update has to hide both parts from the level alone.
    head->m_vipLevel = 0;  // as after a reset that left the label alone
    head->m_vipLevelLabel->setVisible(true);
    head->updateVipPos();
    EXPECT_FALSE(head->m_vipBadge->isVisible());
    EXPECT_FALSE(head->m_vipLevelLabel->isVisible());
}

// A pooled fighter's header comes back bare: what a screen hung on it (a flag under a tag)
// goes with the reset, its own name, badge and level stay.
TEST_F(Overhead, AResetTakesOffWhatAScreenHungOnTheHeader) {
    auto* head = new EntityHeaderNode();
    head->autorelease();
    head->setNameText("Lin");
    // The flag from create() is held by the autorelease pool, so it still exists after the reset
    // and can be asked for its parent.
    cocos2d::Node* flag = cocos2d::Node::create();
    flag->setTag(255);
    head->addChild(flag);
    head->reset();
    EXPECT_EQ(head->getChildByTag(255), nullptr);
    EXPECT_EQ(flag->getParent(), nullptr);
    for (cocos2d::Node* own : {static_cast<cocos2d::Node*>(head->m_nameLabel), static_cast<cocos2d::Node*>(head->m_vipBadge),
                               static_cast<cocos2d::Node*>(head->m_vipLevelLabel)})
        EXPECT_EQ(own->getParent(), head);
    EXPECT_EQ(head->m_nameLabel->getString(), "Lin");
}

TEST_F(Overhead, TitlesNeedARowAndAFrame) {
    tagPlayerTitleSet known{};
    known.id = 59001;
    std::strcpy(known.icon, "title_hero.png");
    tagPlayerTitleSet noFrame{};
    noFrame.id = 59002;
    std::strcpy(noFrame.icon, "missing.png");
    TableRows<tagPlayerTitleSet> rows(fightNS::GameConfigData::getInstance()->m_PlayerTitleSet, {known, noFrame});
    auto* head = new EntityHeaderNode();
    head->autorelease();
    // The calls run on one header, each replacing the title before it: a row with a frame gives a
    // sprite, a row without a frame gives a node without one, a missing row gives an empty node,
    // and 0 removes the node.
    head->setTitle(59001);
    ASSERT_NE(head->m_titleNode, nullptr);
    ASSERT_NE(head->m_titleNode->getTitleSprite(), nullptr);
    EXPECT_EQ(head->m_titleNode->getTitleSprite()->getPosition(), cocos2d::Vec2(0, 95));
    head->setTitle(59002);
    ASSERT_NE(head->m_titleNode, nullptr);
    EXPECT_EQ(head->m_titleNode->getTitleSprite(), nullptr);
    head->setTitle(59999);  // no row
    ASSERT_NE(head->m_titleNode, nullptr);
    EXPECT_EQ(head->m_titleNode->getChildrenCount(), 0u);
    head->setTitle(0);
    EXPECT_EQ(head->m_titleNode, nullptr);
    // Also shows that the four calls left no earlier title node behind.
    EXPECT_EQ(head->getChildrenCount(), 3u);  // name, badge, level
}

// ---------------------------------------------------------------- health bar

struct HpCase {
    const char* name;
    int cur;
    float max;
    bool visible;
    // Checked only for a visible bar, so the 0 in the empty case is not compared.
    float width;
};

class HpBars : public Overhead, public ::testing::WithParamInterface<HpCase> {};

// The width is the share of 100 points with the fraction cut off, but at least 1 while health is
// left: 15 of 1000 is 1.5 and gives 1, 9 of 1000 is 0.9 and is raised to 1. It has no upper limit:
// 2000 of 1000 gives 200. The background stays at 102, one point more on either side of a full
// bar.
TEST_P(HpBars, DrawTheShareOfAHundredPoints) {
    const HpCase& c = GetParam();
    auto* bar = new EntityHpNode(false);
    bar->autorelease();
    bar->setCurHp(c.cur);
    bar->setMaxHp(c.max);
    bar->updateHpUi();
    EXPECT_EQ(bar->getBar()->isVisible(), c.visible);
    if (c.visible) {
        EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, c.width);
    }
    EXPECT_FLOAT_EQ(bar->getBackground()->getContentSize().width, 102);
}

INSTANTIATE_TEST_SUITE_P(Overhead, HpBars, ::testing::Values(
    HpCase{"onePointOfAThousand", 1, 1000, true, 1},
    HpCase{"nineOfAThousandTruncates", 9, 1000, true, 1},
    HpCase{"fifteenOfAThousand", 15, 1000, true, 1},
    HpCase{"halfway", 500, 1000, true, 50},
    HpCase{"full", 1000, 1000, true, 100},
    HpCase{"none", 0, 1000, false, 0},
    HpCase{"twiceTheMaximum", 2000, 1000, true, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// The sample bar frames: green (0, 210, 60), monster red (230, 30, 30), background (30, 30, 30).
TEST_F(Overhead, BarsAreDrawnInTheirCampsColoursOverTheBackground) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    auto* green = new EntityHpNode(true);
    auto* red = new EntityHpNode(false);
    auto* holderA = cocos2d::Node::create();
    auto* holderB = cocos2d::Node::create();
    holderA->setPosition(cocos2d::Vec2(300, 300));
    holderB->setPosition(cocos2d::Vec2(600, 300));
    holderA->addChild(green);
    holderB->addChild(red);
    green->release();
    red->release();
    scene_->addChild(holderA);
    scene_->addChild(holderB);
    // Half health gives a bar from x = 251 to 301 on a background from 250 to 352, so 260 is green
    // and 330 background. The red bar of double width runs from 551 to 751, past its background's
    // end at 652, so 700 is red.
    green->setCurHp(500);
    green->setMaxHp(1000);
    green->updateHpUi();
    red->setCurHp(2000);
    red->setMaxHp(1000);
    red->updateHpUi();
    ASSERT_TRUE(render());
    savePicture("overhead_hp_bars");
    // The node sits at (-50, 0); the bar starts one point in, the background at the node.
    EXPECT_TRUE(near(pixel(300 - 50 + 10, 303), 0, 210, 60));
    EXPECT_TRUE(near(pixel(300 - 50 + 80, 303), 30, 30, 30));  // past the half bar: background
    EXPECT_TRUE(near(pixel(600 - 50 + 150, 303), 230, 30, 30));  // drawn past the background
}

// ---------------------------------------------------------------- speech bubble

class Talk : public Overhead {
protected:
    void SetUp() override {
        Overhead::SetUp();
        tagTalkList a{};
        a.id = 1;
        std::strcpy(a.text1, "first");
        // The three weights add up to 9000 of the 10000 possible draws, which leaves 9001 to 9999
        // for showing nothing.
        a.weight1 = 3000;
        std::strcpy(a.text2, "second");
        a.weight2 = 3000;
        std::strcpy(a.text3, "third");
        a.weight3 = 3000;
        tagTalkList empty{};
        empty.id = 2;
        // This weight covers any draw, so only the missing text can keep the bubble hidden.
        empty.weight1 = 10000;  // a row without text
        talks_ = std::make_unique<TableRows<tagTalkList>>(fightNS::GameConfigData::getInstance()->m_TalkList,
                                                          std::vector<tagTalkList>{a, empty});
        tagTalkList2 b{};
        b.id = 7;
        b.count = 2;
        std::strcpy(b.entries[0].text, "alpha");
        // The second table has a weight and a return value per entry; the running sums are 4000
        // and 8000.
        b.entries[0].weight = 4000;
        b.entries[0].show = 11;
        std::strcpy(b.entries[1].text, "beta");
        b.entries[1].weight = 4000;
        b.entries[1].show = 22;
        talks2_ = std::make_unique<TableRows<tagTalkList2>>(fightNS::GameConfigData::getInstance()->m_TalkList2,
                                                            std::vector<tagTalkList2>{b});
        bubble_ = new EntityTalkNode();
        // Hidden at the start, so that a visible bubble means the call under test showed it.
        bubble_->setVisible(false);
        scene_->addChild(bubble_);
        bubble_->release();
    }
    void TearDown() override {
        talks_.reset();
        talks2_.reset();
        Overhead::TearDown();
    }
    // Seeds the shared generator so that its next draw modulo 10000 is `draw`.
    static void nextDrawIs(int draw) {
        // Which seed gives which draw depends on the C library, so seeds are tried in turn. The
        // generator is seeded again after a match because the trial used the draw up. Call this
        // last before the code that draws: another rand() in between would take the number.
        for (unsigned seed = 1; seed < 2000000; ++seed) {
            std::srand(seed);
            if (std::rand() % 10000 == draw) {
                std::srand(seed);
                return;
            }
        }
        // Ends only this helper, not the test that called it.
        FAIL() << "no seed draws " << draw;
    }
    std::unique_ptr<TableRows<tagTalkList>> talks_;
    std::unique_ptr<TableRows<tagTalkList2>> talks2_;
    EntityTalkNode* bubble_ = nullptr;
};

struct PickCase {
    const char* name;
    int draw;
    const char* text;  // empty: nothing shown
};

class TalkPicks : public Talk, public ::testing::WithParamInterface<PickCase> {};

// The running sums are 3000, 6000 and 9000, and a text is taken when the draw is not above its
// sum: 3000 still takes the first, 3001 the second, 9000 the third, 9001 none.
TEST_P(TalkPicks, TakeTheFirstTextWhoseRunningWeightReachesTheDraw) {
    const PickCase& c = GetParam();
    nextDrawIs(c.draw);
    bubble_->setContentText(1);
    EXPECT_EQ(bubble_->isVisible(), *c.text != '\0');
    if (*c.text != '\0') {
        EXPECT_EQ(bubble_->m_label->getString(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Overhead, TalkPicks, ::testing::Values(
    PickCase{"zero", 0, "first"},
    PickCase{"equalToTheFirstWeight", 3000, "first"},
    PickCase{"justPastIt", 3001, "second"},
    PickCase{"equalToTheSum", 9000, "third"},
    PickCase{"pastAllWeights", 9001, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Pick2Case {
    const char* name;
    int draw;
    // 0 stands for nothing shown, so the rows' own show values must differ from 0.
    int shown;  // the show value returned
    const char* text;
};

class TalkPicks2 : public Talk, public ::testing::WithParamInterface<Pick2Case> {};

// Here the draw has to lie below the sum, unlike in the first table: 3999 takes "alpha", 4000 is
// passed on to "beta", and 8000 equals the full sum and takes nothing.
TEST_P(TalkPicks2, PassADrawEqualToAWeightToTheNextEntry) {
    const Pick2Case& c = GetParam();
    nextDrawIs(c.draw);
    EXPECT_EQ(bubble_->setContentText2(7), c.shown);
    EXPECT_EQ(bubble_->isVisible(), c.shown != 0);
    if (c.shown != 0) {
        EXPECT_EQ(bubble_->m_label->getString(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Overhead, TalkPicks2, ::testing::Values(
    Pick2Case{"belowTheFirst", 3999, 11, "alpha"},
    Pick2Case{"equalToTheFirst", 4000, 22, "beta"},
    Pick2Case{"equalToBoth", 8000, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Talk, MissingRowsAndEmptyTextsChangeNothing) {
    bubble_->setContentText(99);
    EXPECT_FALSE(bubble_->isVisible());
    // Any draw would do for this row; a fixed one keeps the run repeatable.
    nextDrawIs(5);
    bubble_->setContentText(2);
    EXPECT_FALSE(bubble_->isVisible());
    EXPECT_EQ(bubble_->setContentText2(99), 0);
    EXPECT_FALSE(bubble_->isVisible());
}

TEST_F(Talk, TheBubbleFitsItsTextAndHidesOnTheFirstFrameAfter5000Ms) {
    nextDrawIs(1);
    bubble_->setContentText(1);
    ASSERT_TRUE(bubble_->isVisible());
    const cocos2d::Size label = bubble_->m_label->getContentSize();
    // Forty points more than the label, cut to whole points, leave a margin of 20 on both sides,
    // which is why the label sits at (20, 20).
    EXPECT_FLOAT_EQ(bubble_->m_bubble->getContentSize().width, static_cast<float>(static_cast<int>(label.width + 40)));
    EXPECT_FLOAT_EQ(bubble_->m_bubble->getContentSize().height,
                    static_cast<float>(static_cast<int>(label.height + 40)));
    EXPECT_EQ(bubble_->m_label->getPosition(), cocos2d::Vec2(20, 20));
    // The limit itself still counts as showing: at exactly 5,000 ms the bubble stays, one
    // millisecond later it goes.
    frame(5.0f);  // t + 5,000 ms
    EXPECT_TRUE(bubble_->isVisible());
    frame(0.001f);  // t + 5,001 ms
    EXPECT_FALSE(bubble_->isVisible());
}

TEST_F(Talk, PauseStopsOnlyTheFrameCallback) {
    nextDrawIs(1);
    bubble_->setContentText(1);
    bubble_->runAction(cocos2d::MoveBy::create(1.0f, cocos2d::Vec2(100, 0)));
    bubble_->pause();
    // Six seconds are past both the bubble's limit and the one-second move, so the frame separates
    // the two: the bubble stays because its callback is off, while the move is carried through.
    frame(6.0f);
    EXPECT_TRUE(bubble_->isVisible());               // its callback is stopped
    EXPECT_FLOAT_EQ(bubble_->getPositionX(), 100);   // the node's own actions run on
    bubble_->start();
    // Time spent paused counts: the bubble is already past its 5,000 ms, so the first short frame
    // after start hides it.
    frame(0.016f);
    EXPECT_FALSE(bubble_->isVisible());
}

TEST_F(Talk, ResetTakesTheBubbleOffAndHidesIt) {
    nextDrawIs(1);
    bubble_->setContentText(1);
    // The scene holds the only reference since SetUp, and reset takes the bubble off it. Without
    // this extra reference the bubble would be gone before the checks; the release at the end
    // gives it up.
    bubble_->retain();
    bubble_->reset();
    EXPECT_EQ(bubble_->getParent(), nullptr);
    EXPECT_FALSE(bubble_->isVisible());
    bubble_->release();
}

}  // namespace
