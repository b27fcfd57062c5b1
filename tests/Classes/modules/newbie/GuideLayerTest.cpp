// The round guide mask: touches in and out of its target, the town-only double touch that
// offers to leave the guide, the round hole's size, the talk by weights and the stage script's
// touch lock held by the first of two masks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../common/GuideMaskFixture.h"
#include "../common/KitLog.h"
#include "engine/ClippingNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/EnableTouch.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/TableRows.h"

namespace {

using fightNS::GuideLayer;

const cocos2d::Rect kButton(400, 300, 100, 60);  // centre (450, 330), hole radius 50

class GuideLayerTest : public GuideMaskTest {
protected:
    void SetUp() override {
        GuideMaskTest::SetUp();
        fightNS::GameServerData::getInstance()->inTown = false;
    }
    void TearDown() override {
        fightNS::GameServerData::getInstance()->inTown = false;
        GuideMaskTest::TearDown();
    }
    GuideLayer* addMask(const cocos2d::Rect& rect = kButton, bool finger = false) {
        GuideLayer* layer = GuideLayer::create();
        scene_->addChild(layer, 20);
        layer->setObRect(rect, true, finger);
        return layer;
    }
    // A seed whose first draw of 0 to 9999 is exactly `value`.
    static unsigned seedDrawing(int value) { return GuideMaskTest::seedDrawing(value, value); }
};

TEST_F(GuideLayerTest, ATouchOnTheButtonEdgesIncludedReachesItOthersAreSwallowed) {
    struct Case {
        float x, y;
        bool through;
    };
    const Case cases[] = {
        {450, 330, true},  {400, 300, true},  {500, 360, true},  {400, 360, true},
        {399, 330, false}, {501, 330, false}, {450, 299, false}, {450, 361, false},
        {100, 100, false},
    };
    addMask();
    for (const Case& c : cases) {
        const int before = below_;
        tapLater(c.x, c.y, 1000);
        EXPECT_EQ(below_ - before, c.through ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(GuideLayerTest, TwoTouchesUnder300MsInATownOfferToLeave) {
    struct Case {
        bool inTown;
        int gapMs;
        bool offers;
    };
    const Case cases[] = {{true, 299, true}, {true, 300, false}, {true, 1, true}, {false, 299, false}, {false, 1, false}};
    for (const Case& c : cases) {
        fightNS::GameServerData::getInstance()->inTown = c.inTown;
        GuideLayer* layer = addMask();
        tapLater(100, 100, 1000);
        tapLater(100, 100, c.gapMs);
        EXPECT_EQ(layer->getExitDialog() != nullptr, c.offers) << c.inTown << " " << c.gapMs;
        layer->removeFromParentAndCleanup(true);
        frame(0);
    }
}

TEST_F(GuideLayerTest, TheExitOfferShowsItsTextOnceAndTheClockRestarts) {
    fightNS::GameServerData::getInstance()->inTown = true;
    GuideLayer* layer = addMask();
    tapLater(450, 330, 1000);
    tapLater(450, 330, 100);
    EXPECT_EQ(below_, 1);  // the second touch of the pair is the offer's, not the button's
    fightNS::CommonTipsWindowMediator* dialog = layer->getExitDialog();
    ASSERT_NE(dialog, nullptr);
    auto* desc = dynamic_cast<cocos2d::Label*>(dialog->getView()->getRegisterNodeByName("desc"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getString(), "leave the guide?");
    const size_t children = layer->getChildrenCount();
    layer->checkExitGuide();
    EXPECT_EQ(layer->getExitDialog(), dialog);
    EXPECT_EQ(layer->getChildrenCount(), children);
    layer->onCancelClick(nullptr);
    EXPECT_EQ(layer->getExitDialog(), nullptr);
    tapLater(450, 330, 1000);  // a single touch again: the button gets it
    EXPECT_EQ(below_, 2);
}

TEST_F(GuideLayerTest, ConfirmingLeavesTheGuide) {
    fightNS::GameServerData::getInstance()->inTown = true;
    fightNS::TowerMediatorManager::getInstance()->getMediator(0, true)->registerTarget(scene_);
    auto* other = cocos2d::Node::create();
    scene_->addChild(other, 20);
    GuideLayer* layer = addMask();
    layer->retain();
    fightNS::EnableTouch::getInstance()->Disable();
    tapLater(100, 100, 1000);
    tapLater(100, 100, 100);
    ASSERT_NE(layer->getExitDialog(), nullptr);
    layer->onConfirmClick(nullptr);
    EXPECT_EQ(layer->getExitDialog(), nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    layer->release();
}

// Outline points 0, 5 and 10 lie at angles 0, pi/2 and pi of a circle of half the width.
TEST_F(GuideLayerTest, TheHoleIsACircleOfHalfTheWidthAtTheCentre) {
    struct Case {
        cocos2d::Rect rect;
        cocos2d::Vec2 centre;
        float radius;
    };
    const Case cases[] = {{kButton, {450, 330}, 50}, {cocos2d::Rect(400, 200, 20, 200), {410, 300}, 10}};
    for (const Case& c : cases) {
        GuideLayer* layer = addMask(c.rect);
        ASSERT_NE(layer->getClip(), nullptr);
        EXPECT_TRUE(layer->getClip()->isInverted());
        EXPECT_EQ(layer->getClip()->getStencil()->getPosition(), c.centre);
        const cocos2d::Vec2* p = GuideLayer::getHolePoints();
        EXPECT_NEAR(p[0].x, c.radius, 1e-4);
        EXPECT_NEAR(p[0].y, 0, 1e-4);
        EXPECT_NEAR(p[5].x, 0, 1e-4);
        EXPECT_NEAR(p[5].y, c.radius, 1e-4);
        EXPECT_NEAR(p[10].x, -c.radius, 1e-4);
        EXPECT_NEAR(p[10].y, 0, 1e-4);
        layer->removeFromParentAndCleanup(true);
        frame(0);
    }
}

TEST_F(GuideLayerTest, TheWindowIsDimmedButTheRoundHole) {
    addMask();
    if (!render()) GTEST_SKIP() << "drawing switched off";
    savePicture("guide_round_hole");
    // White under black of alpha 80: 255 x (1 - 80 / 255) = 175.
    EXPECT_TRUE(near(pixel(100, 100), 175, 175, 175));
    EXPECT_TRUE(near(pixel(450, 330), 255, 255, 255));
    EXPECT_TRUE(near(pixel(450, 372), 255, 255, 255));  // above the button, inside the circle
    EXPECT_TRUE(near(pixel(450, 385), 175, 175, 175));  // 55 from the centre
    EXPECT_TRUE(near(pixel(403, 303), 175, 175, 175));  // the button's corner lies outside the circle
}

TEST_F(GuideLayerTest, TheTalkFollowsTheWeights) {
    struct Case {
        int w1, w2, w3, draw;
        const char* text;  // null: no talk box
    };
    const Case cases[] = {
        {5000, 3000, 0, 0, "one"},    {5000, 3000, 0, 5000, "one"}, {5000, 3000, 0, 5001, "two"},
        {5000, 3000, 0, 8000, "two"}, {5000, 3000, 0, 8001, nullptr}, {0, 0, 0, 0, "one"},
        {0, 0, 0, 1, nullptr},        {0, 0, 100, 50, "three"},
    };
    auto* town = fightNS::TowerMediatorManager::getInstance();
    for (const Case& c : cases) {
        TableRows<tagTalkList> talks(t.m_TalkList, {talk(c.w1, c.w2, c.w3)});
        GuideLayer* layer = addMask(cocos2d::Rect(400.5f, 300, 100, 60));  // centre (450.5, 330)
        const unsigned seed = seedDrawing(c.draw);
        ASSERT_NE(seed, 0u);
        std::srand(seed);
        layer->setContentText(7, -3, 20);
        auto* box = dynamic_cast<fightNS::Guide8Mediator*>(town->getMediator(63, false));
        if (c.text == nullptr) {
            EXPECT_EQ(box, nullptr) << c.draw;
        } else {
            ASSERT_NE(box, nullptr) << c.draw;
            EXPECT_EQ(box->getText(), c.text) << c.draw;
            EXPECT_EQ(box->getView()->getPosition(), cocos2d::Vec2(447, 350));  // 447.5 cut to whole points
        }
        layer->removeFromParentAndCleanup(true);
        frame(0);
        EXPECT_EQ(town->getMediator(63, false), nullptr);  // the talk box goes with the mask
    }
}

// The overlay's own lines under the debug tag: managers that tick every game minute write
// there too, whenever the minute falls.
std::vector<KitLog::Line> guideLines(const KitLog& log) {
    std::vector<KitLog::Line> lines;
    for (const KitLog::Line& line : log.under("cocos2d-x debug info"))
        if (line.text.rfind("GuideLayer", 0) == 0) lines.push_back(line);
    return lines;
}

TEST_F(GuideLayerTest, AMissingTalkRowShowsNothing) {
    GuideLayer* layer = addMask();
    KitLog log;
    layer->setContentText(99, 0, 0);
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(63, false), nullptr);
    const auto lines = guideLines(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("assertion talkData"), std::string::npos) << lines[0].text;
    tapLater(450, 330, 1000);
    EXPECT_EQ(below_, 1);
}

// Without its text the exit offer is logged and not opened; the mask goes on as before.
TEST_F(GuideLayerTest, AnExitOfferWithoutItsTextOpensNothing) {
    fightNS::GameServerData::getInstance()->inTown = true;
    TableRows<tagChinese> noTexts(t.m_Chinese, {});
    GuideLayer* layer = addMask();
    KitLog log;
    tapLater(100, 100, 1000);
    tapLater(100, 100, 100);
    EXPECT_EQ(layer->getExitDialog(), nullptr);
    const auto lines = guideLines(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("assertion tc"), std::string::npos) << lines[0].text;
    tapLater(450, 330, 1000);
    EXPECT_EQ(below_, 1);
}

TEST_F(GuideLayerTest, TheFirstOfTwoMasksHoldsTheStageLockAndPutsItBack) {
    auto* lock = new GUILayer();
    lock->autorelease();
    scene_->addChild(lock, 20);
    fightNS::LockForGuide::m_layer = lock;
    GuideLayer* first = addMask();
    EXPECT_EQ(lock->getParent(), nullptr);
    GuideLayer* second = addMask(cocos2d::Rect(100, 100, 40, 40));
    second->removeFromParentAndCleanup(true);
    frame(0);
    EXPECT_EQ(lock->getParent(), nullptr);
    first->removeFromParentAndCleanup(true);
    frame(0);
    EXPECT_EQ(lock->getParent(), scene_);
}

TEST_F(GuideLayerTest, TheFingerTapsAtTheCentre) {
    GuideLayer* layer = addMask(kButton, true);
    ASSERT_NE(layer->getFinger(), nullptr);
    EXPECT_EQ(layer->getFinger()->getPosition(), cocos2d::Vec2(450, 330));
}

// A sheet that lost one of its eight frames: the step logs it and goes on without a finger,
// the hole still passing touches to the button.
TEST_F(GuideLayerTest, AMissingFingerFrameLeavesTheMaskWithoutAFinger) {
    const char* sheet = "ui/allplist/KickEffect.plist";
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(sheet);
    ASSERT_NE(cache->getSpriteFrameByName("dj_05.png"), nullptr);
    // Dropping a frame forgets which sheets were read; with the sheet out of reach it stays gone.
    cache->removeSpriteFrameByName("dj_05.png");
    auto* files = cocos2d::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    files->setSearchPaths({"/nonexistent/"});
    KitLog log;
    GuideLayer* layer = addMask(kButton, true);
    files->setSearchPaths(paths);
    EXPECT_EQ(layer->getFinger(), nullptr);
    EXPECT_NE(layer->getClip(), nullptr);
    int assertions = 0;
    for (const KitLog::Line& line : log.under("cocos2d-x debug info"))
        assertions += line.text.find("assertion spriteFrame") != std::string::npos ? 1 : 0;
    EXPECT_EQ(assertions, 1);
    tapLater(450, 330, 1000);
    EXPECT_EQ(below_, 1);
    cache->addSpriteFramesWithFile(sheet);  // whole again for the next finger
}

TEST_F(GuideLayerTest, AnEmptyTargetPlacesNoMask) {
    GuideLayer* layer = GuideLayer::create();
    scene_->addChild(layer, 20);
    layer->setObRect(cocos2d::Rect(400, 300, 0, 60), true, true);
    EXPECT_EQ(layer->getClip(), nullptr);
    EXPECT_EQ(layer->getFinger(), nullptr);
}

}  // namespace
