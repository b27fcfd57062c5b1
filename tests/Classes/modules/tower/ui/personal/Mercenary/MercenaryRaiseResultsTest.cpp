// The two raise result panels from their sample layouts, opened as the detail opens them: the
// star raise (town 80) with its stars, values, gains and frames, hidden by a touch outside; the
// quality raise (town 81) with its names, differences and texts, released by a touch outside.
#include <gtest/gtest.h>

#include <string>

#include "OldHenchmenFixture.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryCultivateMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryRaiseStarMediator.h"

namespace {

using fightNS::MercenaryCultivateMediator;
using fightNS::MercenaryRaiseStarMediator;
using namespace oldhenchmen;

// Drives both panels along one path: a test fills an _UpgradeInfo, open fetches the mediator from
// the town manager, puts it on the fixture's scene and sends the message that fills it, and the
// test then reads the nodes back by name. Touches go through the fixture's began, moved and ended,
// so closing is tested on real panel bounds. The manager is shared by all tests, which is why each
// teardown releases both ids. The star panel must survive its closing touch as a hidden mediator,
// while the quality panel must be gone from the manager.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// The panels of both layouts fill 240..720 x 110..530.
const cocos2d::Vec2 kInside(480, 320), kOutside(100, 600), kOutsideToo(880, 60);

class RaiseResultsTest : public OldHenchmenTest {
protected:
    void TearDown() override {
        // Both ids are released although a test opens just one of them, and before the base
        // teardown, while the fixture's scene is still there.
        town()->releaseMediator(80);
        town()->releaseMediator(81);
        OldHenchmenTest::TearDown();
    }
    // Gives null when the manager has no mediator for the id or one of another class, so callers
    // assert on the result before using it. The target and visibility are set before the message,
    // because the message fills a panel that is already on the scene.
    template <class Screen>
    Screen* open(unsigned id, int message, const fightNS::_UpgradeInfo& info) {
        auto* s = dynamic_cast<Screen*>(town()->getMediator(id, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        // The copy gives the message a non-const address and lives until open returns, so the
        // pointer stays valid through the 12 frames.
        fightNS::_UpgradeInfo copy = info;
        TMessage::getInstance()->sendMsg(message, &copy);
        frames(12);
        return s;
    }
    // Equal points make a plain tap with no move event; different points add one move straight to
    // the end point. The 30 frames let a closing panel finish before the test looks at it.
    void touch(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        if (from != to) moved(to.x, to.y);
        ended(to.x, to.y);
        frames(30);
    }
    // Only the star counts vary. The gains are not the plain differences: life rises by 14.5 but
    // its gain is 15, so a panel that subtracted instead of showing the given gain would fail.
    // Defence stays at 10 to cover a gain of zero, and the two head images differ so that the
    // icons can be told apart.
    static fightNS::_UpgradeInfo starInfo(int before, int after) {
        fightNS::_UpgradeInfo i;
        i.starBefore = before;
        i.starAfter = after;
        i.lifeBefore = 120.5f, i.lifeAfter = 135.0f, i.lifeGain = 15;
        i.attackBefore = 40.0f, i.attackAfter = 44.25f, i.attackGain = 4;
        i.defenceBefore = 10.0f, i.defenceAfter = 10.0f, i.defenceGain = 0;
        i.qualityBefore = 1, i.qualityAfter = 2;
        i.headBefore = "merc_head.png", i.headAfter = "merc_chip.png";
        return i;
    }
    // Side 0 is the star row before the raise and side 1 the row after it. The result is a count
    // only and does not tell which stars are visible.
    static int starsShown(MercenaryRaiseStarMediator* s, int side) {
        int n = 0;
        for (int i = 0; i < MercenaryRaiseStarMediator::kStars; ++i) n += shown(s->star(side, i)) ? 1 : 0;
        return n;
    }
};

// The name becomes the suffix of the test's name, so it must be unique in the suite and hold no
// spaces.
struct StarCase {
    const char* name;
    int before, after, shownBefore, shownAfter;
};

class StarCounts : public RaiseResultsTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarCounts, ShowTheFirstStarsOfEachSide) {
    const StarCase& c = GetParam();
    auto* s = open<MercenaryRaiseStarMediator>(80, 1202, starInfo(c.before, c.after));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(starsShown(s, 0), c.shownBefore);
    EXPECT_EQ(starsShown(s, 1), c.shownAfter);
    // Looks at the star in the last expected place: index 3 for four stars, index 9 when twelve
    // are capped to ten. The guard keeps the index from becoming -1.
    if (c.shownAfter > 0) {
        EXPECT_TRUE(shown(s->star(1, c.shownAfter - 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, StarCounts,
                         ::testing::Values(StarCase{"threeToFour", 3, 4, 3, 4}, StarCase{"none", 0, 1, 0, 1},
                                           StarCase{"aboveTenShowsTen", 10, 12, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the node names the ending 1 is the value before, 2 the value after and 3 the gain. Values
// carry two decimals here, and a zero gain still gets its plus sign.
TEST_F(RaiseResultsTest, StarResultValuesGainsAndFrames) {
    auto* s = open<MercenaryRaiseStarMediator>(80, 1202, starInfo(3, 4));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->node("life1")), "120.50");
    EXPECT_EQ(text(s->node("life2")), "135.00");
    EXPECT_EQ(text(s->node("life3")), "(+15)");
    EXPECT_EQ(text(s->node("fight2")), "44.25");
    EXPECT_EQ(text(s->node("defense3")), "(+0)");
    for (const char* base : {"life", "fight", "defense"}) {
        cocos2d::Node* after = s->node((std::string(base) + "2").c_str());
        cocos2d::Node* gain = s->node((std::string(base) + "3").c_str());
        // The gain follows the width of the text before it: a value at x 200 that is 60 wide puts
        // its gain at 265.
        EXPECT_FLOAT_EQ(gain->getPositionX(), after->getPositionX() + after->getContentSize().width + 5) << base;
    }
    EXPECT_NE(s->node("iFrame1")->getChildByTag(100), nullptr);
    EXPECT_NE(s->node("iFrame2")->getChildByTag(100), nullptr);
    auto* icon2 = dynamic_cast<cocos2d::Sprite*>(s->node("icon2"));
    ASSERT_NE(icon2, nullptr);
    auto* icon1 = dynamic_cast<cocos2d::Sprite*>(s->node("icon1"));
    // The icons are compared by their rectangle in the texture: the second must show the chip
    // image given as headAfter, the first must not.
    cocos2d::SpriteFrame* chip = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("merc_chip.png");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(icon2->getSpriteFrame()->getRect(), chip->getRect());
    EXPECT_FALSE(icon1->getSpriteFrame()->getRect() == chip->getRect());
}

struct OutsideCase {
    const char* name;
    cocos2d::Vec2 from, to;
    bool closes;
};

class ResultClose : public RaiseResultsTest, public ::testing::WithParamInterface<OutsideCase> {};

// The lookup passes false so that it does not create a mediator. Getting the same pointer back
// shows that the panel was only hidden, even in the case that closes it.
TEST_P(ResultClose, StarResultHidesAndStaysRegistered) {
    const OutsideCase& c = GetParam();
    auto* s = open<MercenaryRaiseStarMediator>(80, 1202, starInfo(3, 4));
    ASSERT_NE(s, nullptr);
    touch(c.from, c.to);
    EXPECT_EQ(s->isVisiable(), !c.closes);
    EXPECT_EQ(town()->getMediator(80, false), s);
}

// The mediator's pointer is not kept, since the closing case releases it; only a new lookup can
// tell whether it is still there.
TEST_P(ResultClose, CultivationResultIsReleased) {
    const OutsideCase& c = GetParam();
    ASSERT_NE(open<MercenaryCultivateMediator>(81, 1203, fightNS::_UpgradeInfo{}), nullptr);
    touch(c.from, c.to);
    EXPECT_EQ(town()->getMediator(81, false) == nullptr, c.closes);
}

// The four cases pair an inside or outside start with an inside or outside end, and only outside
// to outside may close.
INSTANTIATE_TEST_SUITE_P(Screen, ResultClose,
                         ::testing::Values(OutsideCase{"outside", kOutside, kOutsideToo, true},
                                           OutsideCase{"inside", kInside, kInside, false},
                                           OutsideCase{"beganInsideEndedOutside", kInside, kOutside, false},
                                           OutsideCase{"beganOutsideEndedInside", kOutside, kInside, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This panel rounds life to whole numbers, 100.4 to 100 and 112.6 to 113, where the star panel
// prints two decimals. A quality level of 0 adds nothing to the name and 3 adds +3. A negative
// gain keeps its own minus sign.
TEST_F(RaiseResultsTest, CultivationShowsNamesLevelsValuesAndSignedDifferences) {
    fightNS::_UpgradeInfo i;
    i.nameBefore = "Aka", i.nameAfter = "Aka";
    i.qualityLevelBefore = 0, i.qualityLevelAfter = 3;
    i.qualityBefore = 0, i.qualityAfter = 3;
    i.levelBefore = 20, i.levelAfter = 21;
    i.lifeBefore = 100.4f, i.lifeAfter = 112.6f, i.lifeGain = 12;
    i.attackBefore = 30, i.attackAfter = 30, i.attackGain = 0;
    i.defenceBefore = 9, i.defenceAfter = 6, i.defenceGain = -3;
    auto* s = open<MercenaryCultivateMediator>(81, 1203, i);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->node("name1")), "Aka");
    EXPECT_EQ(text(s->node("name2")), "Aka +3");
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(s->node("name1"))->getTextColor(), cocos2d::Color4B(0, 255, 42, 255));
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(s->node("name2"))->getTextColor(), cocos2d::Color4B(255, 120, 0, 255));
    EXPECT_EQ(text(s->node("lv1")), "20");
    EXPECT_EQ(text(s->node("lv2")), "21");
    EXPECT_EQ(text(s->node("life1")), "100");
    EXPECT_EQ(text(s->node("life2")), "113");
    EXPECT_EQ(text(s->node("life3")), "(+12)");
    EXPECT_EQ(text(s->node("fight3")), "(+0)");
    EXPECT_EQ(text(s->node("defense3")), "(-3)");
    EXPECT_FALSE(shown(s->node("suffix1")));
    EXPECT_FALSE(shown(s->node("suffix2")));
    EXPECT_FALSE(shown(s->node("stars1_1")));
}

// One side fits its view and the other overflows, so both ways of placing the text are covered.
TEST_F(RaiseResultsTest, CultivationTextsShowTheirTop) {
    fightNS::_UpgradeInfo i;
    i.skillsBefore = "Short";
    i.skillsAfter = "A long text\nover\nseveral\nlines\nthat\ndoes not fit\nits view";
    auto* s = open<MercenaryCultivateMediator>(81, 1203, i);
    ASSERT_NE(s, nullptr);
    for (int side = 0; side < 2; ++side) {
        cocos2d::extension::ScrollView* sv = s->scroll(side);
        cocos2d::Label* label = s->text(side);
        ASSERT_NE(sv, nullptr);
        ASSERT_NE(label, nullptr);
        const cocos2d::Size view = sv->getViewSize();
        EXPECT_EQ(label->getTextColor(), cocos2d::Color4B(255, 230, 160, 255)) << "the colour of ppp";
        if (side == 0) {
            EXPECT_EQ(label->getString(), "Short");
            EXPECT_EQ(sv->getContentSize(), view);
            EXPECT_FLOAT_EQ(label->getPositionY(), view.height);
        } else {
            const float h = label->getContentSize().height;
            // The sample text must really be taller than the view, otherwise the checks below
            // would not cover scrolling.
            ASSERT_GT(h, view.height);
            EXPECT_FLOAT_EQ(sv->getContentSize().height, h);
            EXPECT_FLOAT_EQ(label->getPositionY(), h);
            // The content's origin is at its bottom, so showing the top needs a negative offset: a
            // view 100 high with a text of 160 gives -60.
            EXPECT_FLOAT_EQ(sv->getContentOffset().y, view.height - h) << "its top in view";
        }
    }
}

}  // namespace
