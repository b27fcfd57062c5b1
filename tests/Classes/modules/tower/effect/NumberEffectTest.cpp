// The number effects of the city (towns 45, 46 and 141) over their sample layouts: the count
// from 0 by the shared clock, the digits drawn and the places skipped, the copies' queue and the
// shift that keeps used digits in place, the amounts beyond the places.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUINode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/effect/NumberEffect.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::NumberEffectMediator;

// The manager is a singleton, so mediators made in one test are still there for the next unless
// they are released.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Runs the effects with the city screen open on the test scene. The copies take their horizontal
// place from that city: 960 wide puts an unshifted copy at x 480.
class NumberEffectTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        city_ = town()->screen<fightNS::MainCityUIMediator>(0);
        city_->registerTarget(scene_);
    }
    void TearDown() override {
        // Must come before the base class takes its scene down, since the city and the effects are
        // registered on scene_.
        town()->releaseAll();
        ScreenTest::TearDown();
    }
    // Creates the mediator on first use and then hands back the same one. The target is registered
    // just once, so a loop may ask for the same screen repeatedly. Gives null if the screen is not
    // a number effect.
    NumberEffectMediator* effect(unsigned id) {
        auto* e = dynamic_cast<NumberEffectMediator*>(town()->getMediator(id, true));
        if (e != nullptr && e->getTarget() == nullptr) e->registerTarget(scene_);
        return e;
    }
    // The digits the copy shows, "num1" first, read back from the frames; '?' for another frame.
    static std::string digits(GUINode* copy, const char* format, int places) {
        // Hidden places add nothing, so a copy with no digit drawn reads as an empty string, not
        // as zeros.
        std::string out;
        char name[16], frameName[24];
        for (int k = 1; k <= places; ++k) {
            std::snprintf(name, sizeof(name), "num%d", k);
            auto* sprite = dynamic_cast<cocos2d::Sprite*>(copy->getRegisterNodeByName(name));
            if (sprite == nullptr || !sprite->isVisible()) continue;
            char digit = '?';
            // Sprites are compared with the ten digit frames because the copy holds pictures and
            // no text; a visible sprite matching none of them stays '?', which fails the
            // comparison.
            for (int d = 0; d <= 9; ++d) {
                std::snprintf(frameName, sizeof(frameName), format, d);
                if (sprite->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)))
                    digit = static_cast<char>('0' + d);
            }
            out += digit;
        }
        return out;
    }

    fightNS::MainCityUIMediator* city_ = nullptr;
};

struct CountCase {
    unsigned screen;
    int amount;
    float elapsed;
    const char* digits;
    float x, y;  // where the copy stands, the city being 960 wide
};

TEST_F(NumberEffectTest, CountsUpByTheSharedClockAndShiftsBySkippedPlaces) {
    const char* const up = "Fight%d.png";
    const struct {
        CountCase c;
        const char* format;
        int places;
    } cases[] = {
        {{45, 1234, 0.25f, "617", 480 + 150, 140}, up, 8},
        {{45, 1234, 0.5f, "1234", 480 + 120, 140}, up, 8},
        {{45, 1234, 2.0f, "1234", 480 + 120, 140}, up, 8},
        {{45, 10, 0.5f, "10", 480 + 180, 140}, up, 8},
        {{45, 10, 0.25f, "5", 480 + 210, 140}, up, 8},
        {{45, 2, 0.25f, "1", 480 + 210, 140}, up, 8},
        {{46, 1234, 0.5f, "1234", 480 + 120, 240}, "Green%d.png", 8},
        {{46, 10203, 1.0f, "10203", 480 + 90, 240}, "Green%d.png", 8},
        {{141, 42, 0.5f, "42", 480, 140}, up, 5},
        {{141, 10000, 0.5f, "10000", 480, 140}, up, 5},
        // Beyond the places: the largest number that fits.
        {{45, 123456789, 0.5f, "99999999", 480, 140}, up, 8},
        {{141, 100000, 0.5f, "99999", 480, 140}, up, 5},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(std::to_string(t.c.screen) + " " + std::to_string(t.c.amount) + " at " + std::to_string(t.c.elapsed));
        NumberEffectMediator* e = effect(t.c.screen);
        ASSERT_NE(e, nullptr);
        e->playWithNumber(t.c.amount);
        ASSERT_EQ(e->effectNodes().size(), 1u);
        GUINode* copy = e->effectNodes().front();
        EXPECT_EQ(copy->getParent(), scene_);
        EXPECT_EQ(copy->getLocalZOrder(), 100000);
        // Nothing is drawn until the first frame is handled, not even a 0.
        EXPECT_EQ(digits(copy, t.format, t.places), "");
        e->onEnterFrame(t.c.elapsed);
        EXPECT_EQ(digits(copy, t.format, t.places), t.c.digits);
        // The digits take the first places: "num1" onwards, the rest stay hidden.
        for (int k = 1; k <= t.places; ++k) {
            const std::string name = "num" + std::to_string(k);
            EXPECT_EQ(copy->getRegisterNodeByName(name)->isVisible(), k <= static_cast<int>(std::strlen(t.c.digits))) << name;
        }
        EXPECT_FLOAT_EQ(copy->getPositionX(), t.c.x);
        EXPECT_FLOAT_EQ(copy->getPositionY(), t.c.y);
        // Emptying the queue also sets the clock back to 0, on which the later cases of the same
        // screen depend: 10 at 0.25 s would otherwise read "10" instead of "5".
        e->removeOldest();
        EXPECT_EQ(copy->getParent(), nullptr);
    }
}

// A copy whose count is still below 1 ends the handling of that frame, so the copies queued behind
// it wait. The clock shows this too: it moved by one step of 0.1, not two.
TEST_F(NumberEffectTest, BelowOneCountedNothingIsDrawnAndTheQueueStops) {
    NumberEffectMediator* e = effect(45);
    e->playWithNumber(1);
    e->playWithNumber(500);
    e->onEnterFrame(0.1f);  // 2 x 0.1 x 1 is below 1: the second is not reached this frame
    EXPECT_EQ(digits(e->effectNodes()[0], "Fight%d.png", 8), "");
    EXPECT_EQ(digits(e->effectNodes()[1], "Fight%d.png", 8), "");
    EXPECT_FLOAT_EQ(e->elapsed(), 0.1f);
    // Still the first amount, because the 500 was not taken up.
    EXPECT_EQ(e->currentNumber(), 1);
}

// Each copy handled adds the frame's time to the one clock before it draws, so two copies in a
// frame advance it twice: 2 x 0.125 x 1000 = 250, then 2 x 0.25 x 100 = 50.
TEST_F(NumberEffectTest, TwoEffectsOfOneFrameShareTheClock) {
    NumberEffectMediator* e = effect(45);
    e->playWithNumber(1000);
    e->playWithNumber(100);
    e->onEnterFrame(0.125f);
    // The first draws at 0.125 s (250), the second at 0.25 s (50).
    EXPECT_FLOAT_EQ(e->elapsed(), 0.25f);
    EXPECT_EQ(digits(e->effectNodes()[0], "Fight%d.png", 8), "250");
    EXPECT_EQ(digits(e->effectNodes()[1], "Fight%d.png", 8), "50");
    EXPECT_EQ(e->currentNumber(), 100);
}

TEST_F(NumberEffectTest, AnyTimelineEndTakesTheOldestAndTheLastPausesTheClock) {
    NumberEffectMediator* e = effect(45);
    e->playWithNumber(7);
    e->playWithNumber(8);
    EXPECT_TRUE(e->isVisiable());
    EXPECT_TRUE(e->isRunning());
    GUINode* first = e->effectNodes()[0];
    GUINode* second = e->effectNodes()[1];
    e->onEnterFrame(0.5f);
    // The end of the second copy's timeline removes the first copy: the handler takes the front of
    // the queue, whichever copy reported.
    second->completedAnimationSequenceNamed("main");
    ASSERT_EQ(e->effectNodes().size(), 1u);
    EXPECT_EQ(e->effectNodes().front(), second);
    EXPECT_EQ(second->getParent(), scene_);
    (void)first;
    // The same copy reports again and is now the oldest, so the queue empties; this hides the
    // effect, stops it and clears the clock and the number.
    second->completedAnimationSequenceNamed("main");
    EXPECT_TRUE(e->effectNodes().empty());
    EXPECT_FALSE(e->isVisiable());
    EXPECT_FALSE(e->isRunning());
    EXPECT_FLOAT_EQ(e->elapsed(), 0.0f);
    EXPECT_EQ(e->currentNumber(), 0);
    // A new effect starts its clock from 0.
    e->playWithNumber(4);
    EXPECT_TRUE(e->isRunning());
    // 2 x 0.25 x 4 = 2; with the earlier 0.5 s still on the clock it would already show 4.
    e->onEnterFrame(0.25f);
    EXPECT_EQ(digits(e->effectNodes()[0], "Fight%d.png", 8), "2");
}

TEST_F(NumberEffectTest, TheLayoutsTimelinePlaysTheEffectOutFrameByFrame) {
    NumberEffectMediator* e = effect(46);
    e->playWithNumber(300);
    // Two frames make 0.25 s, so 2 x 0.25 x 300 = 150. Here the frames drive the mediator, with no
    // direct call to onEnterFrame.
    frames(2, 0.125f);
    ASSERT_EQ(e->effectNodes().size(), 1u);
    EXPECT_EQ(digits(e->effectNodes()[0], "Green%d.png", 8), "150");
    // Another 1.5 s outlasts the layout's timeline, whose own end removes the copy.
    frames(12, 0.125f);
    EXPECT_TRUE(e->effectNodes().empty());
    EXPECT_FALSE(e->isRunning());
}

TEST_F(NumberEffectTest, WithoutTheCityTheCopyKeepsItsLayoutPlace) {
    // Undoes the city opened by SetUp; city_ must not be used after this.
    town()->releaseMediator(0);
    NumberEffectMediator* e = effect(141);
    e->playWithNumber(12);
    GUINode* copy = e->effectNodes().front();
    const cocos2d::Vec2 before = copy->getPosition();
    // The count goes on without the city, 2 x 0.5 x 12 = 12, and only the placing is left out.
    e->onEnterFrame(0.5f);
    EXPECT_EQ(copy->getPosition(), before);
    EXPECT_EQ(digits(copy, "Fight%d.png", 5), "12");
}

}  // namespace
