/*
 * Checks the marks that float up over a hit: where their digits sit, how long they live, and how
 * they return to their pools. A test takes a mark with create(), hangs its root on the running
 * scene, calls play() and then moves time on with frame(). The pools belong to the process and
 * outlast a test, so the fixture gives everything back afterwards and the tests that count objects
 * first free all marks. Random offsets are checked by seeding the C generator, drawing the
 * expected values, and seeding it again before the mark draws its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DamageNode.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/HeapChecked.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::CriticalDamage;
using fightNS::DamageManager;
using fightNS::MissNode;
using fightNS::NormalDamage;
using fightNS::PerfectComboNode;

// Whether the mark is out of its pool, told without reading it: one given back may be gone.
bool handedOut(const NormalDamage* m) { return fightNS::static_nomalDamage.holds(m); }
bool handedOut(const CriticalDamage* m) { return fightNS::static_criticalDamage.holds(m); }
bool handedOut(const MissNode* m) { return fightNS::static_missNode.holds(m); }
bool handedOut(const PerfectComboNode* m) { return fightNS::static_perfectComboNode.holds(m); }

// Marks hung on the running scene at a fixed hit point.
class DamageMarks : public ScreenTest {
protected:
    static constexpr float kX = 480;
    static constexpr float kY = 300;

    // Marks live for the process and a critical mark makes its label once: one an earlier test
    // played without the word sheet keeps a label with no picture. The free ones lose their
    // label here, so the next play makes it again from this test's sheet.
    void SetUp() override {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it is asked about
        // here before anything else is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        ObjectPool<CriticalDamage>& pool = fightNS::static_criticalDamage;
        // The loop below takes marks only while the pool has a free one, so it empties the pool
        // without making it grow. They are collected first and given back afterwards; freeing each
        // at once would let the loop go on for ever. Marks in use are left as they are.
        std::vector<CriticalDamage*> taken;
        while (pool.getUsedCount() < pool.getCount()) taken.push_back(pool.getObject());
        for (CriticalDamage* mark : taken) {
            // removeChildByTag does nothing harmful when the mark has not made a label yet; it
            // just finds no child.
            mark->getInnerNode()->removeChildByTag(CriticalDamage::kLabelTag);
            pool.freeObject(mark);
        }
    }
    void TearDown() override {
        // Runs while the scene still stands, so marks a test left in the air go back to their
        // pools before the base fixture takes its scene down.
        DamageManager::freeAllDamage();
        ScreenTest::TearDown();
    }
    template <class Mark>
    Mark* hang(Mark* mark) {
        // The root goes on the scene before the caller plays the mark, because cocos2d advances a
        // node's actions only while the node is on a running scene.
        scene_->addChild(mark->getRootNode(), 1000);
        mark->getRootNode()->setPosition(cocos2d::Vec2(kX, kY));
        return mark;
    }
    // The x of every visible digit, units first, with the frame each shows.
    static std::vector<float> visibleXs(const std::vector<cocos2d::Sprite*>& digits) {
        // Hidden sprites are left out, so comparing the result with {29} checks both the place of
        // the one digit and that no other digit is showing.
        std::vector<float> xs;
        for (cocos2d::Sprite* s : digits)
            if (s->isVisible()) xs.push_back(s->getPositionX());
        return xs;
    }
    static bool shows(cocos2d::Sprite* sprite, const char* format, int digit) {
        char name[32];
        std::snprintf(name, sizeof(name), format, digit);
        // A frame missing from the cache counts as not shown, so a test without its sheet fails
        // here and does not pass a null frame on.
        cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        return frame != nullptr && sprite->isFrameDisplayed(frame);
    }
};

// Normal digits start at x = 29 and go left 29 apart, whatever their number. Critical digits are
// 28 apart and start at 14 n - 28 for n digits, so five start at 42 and one at -14. The critical
// label stands at -42 - 14 n: -112 for five digits, -56 for one, -42 for none.
struct DigitCase {
    const char* name;
    bool critical;
    int value;
    std::vector<float> xs;       // units first
    std::vector<int> digits;     // units first
    float labelX;                // critical only
};

class DigitRows : public DamageMarks, public ::testing::WithParamInterface<DigitCase> {};

// Index k counts from the units in both the digit sprites and the expected lists, so 123 is
// compared as 3, 2, 1. A case with empty lists checks only that no digit is visible.
TEST_P(DigitRows, LayTheDigitsFromTheUnitsLeftwards) {
    const DigitCase& c = GetParam();
    if (c.critical) {
        CriticalDamage* mark = hang(CriticalDamage::create());
        mark->play(c.value);
        EXPECT_EQ(visibleXs(mark->getDigits()), c.xs);
        for (size_t k = 0; k < c.digits.size(); ++k)
            EXPECT_TRUE(shows(mark->getDigits()[k], "Baoji%d.png", c.digits[k])) << k;
        // The label is looked up by tag because play() makes it; its place depends on the number
        // of digits, so it has to move with each value.
        cocos2d::Node* label = mark->getInnerNode()->getChildByTag(CriticalDamage::kLabelTag);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), cocos2d::Vec2(c.labelX, 0));
    } else {
        NormalDamage* mark = hang(NormalDamage::create());
        mark->play(c.value);
        EXPECT_EQ(visibleXs(mark->getDigits()), c.xs);
        for (size_t k = 0; k < c.digits.size(); ++k)
            EXPECT_TRUE(shows(mark->getDigits()[k], "Common%d.png", c.digits[k])) << k;
    }
}

// Zero and negative values show no digit at all. A critical zero still has its label, at -42.
INSTANTIATE_TEST_SUITE_P(Marks, DigitRows, ::testing::Values(
    DigitCase{"normalSeven", false, 7, {29}, {7}, 0},
    DigitCase{"normal123", false, 123, {29, 0, -29}, {3, 2, 1}, 0},
    DigitCase{"normalZero", false, 0, {}, {}, 0},
    DigitCase{"normalNegative", false, -5, {}, {}, 0},
    DigitCase{"critical12345", true, 12345, {42, 14, -14, -42, -70}, {5, 4, 3, 2, 1}, -112},
    DigitCase{"criticalSeven", true, 7, {-14}, {7}, -56},
    DigitCase{"criticalZero", true, 0, {}, {}, -42}),
    [](const auto& info) { return std::string(info.param.name); });

// The life in seconds is counted from play() to the moment the mark is back in its pool.
struct LifeCase {
    const char* name;
    int kind;  // 0 normal, 1 critical, 2 miss, 3 perfect combo
    float seconds;
};

class MarkLives : public DamageMarks, public ::testing::WithParamInterface<LifeCase> {
protected:
    // A mark comes back as PoolItem so that one test body serves the four kinds; outOf() and
    // rootOf() then need the same kind to cast it back. The normal mark plays 0, which shows no
    // digit, so its life is seen not to depend on there being digits.
    PoolItem* start(int kind) {
        switch (kind) {
            case 0: { NormalDamage* m = hang(NormalDamage::create()); m->play(0); return m; }
            case 1: { CriticalDamage* m = hang(CriticalDamage::create()); m->play(5); return m; }
            case 2: { MissNode* m = hang(MissNode::create()); m->play(); return m; }
            default: { PerfectComboNode* m = hang(PerfectComboNode::create()); m->play(); return m; }
        }
    }
    // Made while the mark is out: tells later whether it still is, without reading it then.
    static std::function<bool()> outOf(PoolItem* mark, int kind) {
        // The cast chooses the overload of handedOut() and with it the pool that is asked. The
        // returned function keeps only the pointer value, so it may be called after the mark has
        // gone back.
        switch (kind) {
            case 0: { auto* m = static_cast<NormalDamage*>(mark); return [m] { return handedOut(m); }; }
            case 1: { auto* m = static_cast<CriticalDamage*>(mark); return [m] { return handedOut(m); }; }
            case 2: { auto* m = static_cast<MissNode*>(mark); return [m] { return handedOut(m); }; }
            default: { auto* m = static_cast<PerfectComboNode*>(mark); return [m] { return handedOut(m); }; }
        }
    }
    // The kind must be the one the mark was started with; a wrong one would make the static_cast
    // invalid, and nothing checks it.
    static cocos2d::Node* rootOf(PoolItem* mark, int kind) {
        switch (kind) {
            case 0: return static_cast<NormalDamage*>(mark)->getRootNode();
            case 1: return static_cast<CriticalDamage*>(mark)->getRootNode();
            case 2: return static_cast<MissNode*>(mark)->getRootNode();
            default: return static_cast<PerfectComboNode*>(mark)->getRootNode();
        }
    }
};

// Brackets the end of the life from both sides. A miss lives 0.3 s: at 0.28 s it must still be
// out, and at 0.32 s it must be back.
TEST_P(MarkLives, GoBackToTheirPoolWhenTheAnimationEnds) {
    const LifeCase& c = GetParam();
    const auto out = outOf(start(c.kind), c.kind);
    // Counted after the mark was hung, so the number includes its root and must drop by exactly
    // one at the end.
    const size_t children = scene_->getChildrenCount();
    frame(c.seconds - 0.02f);
    EXPECT_TRUE(out());
    EXPECT_EQ(scene_->getChildrenCount(), children);
    frame(0.04f);
    EXPECT_FALSE(out());
    EXPECT_EQ(scene_->getChildrenCount(), children - 1);  // the root left the map
}

// These lengths are also relied on by the tests below that wait by fixed times: a wait of 1.0 s
// outlasts a normal mark's 0.91 s.
INSTANTIATE_TEST_SUITE_P(Marks, MarkLives, ::testing::Values(
    LifeCase{"normalZeroStillRuns", 0, 0.91f},
    LifeCase{"critical", 1, 1.25f},
    LifeCase{"miss", 2, 0.3f},
    LifeCase{"perfectCombo", 3, 1.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageMarks, APooledNumberShowsOnlyItsOwnDigits) {
    // What follows needs the pool to hand out the very object it was just given back, so the test
    // is left out where that does not hold.
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    DamageManager::freeAllDamage();
    NormalDamage* first = hang(NormalDamage::create());
    // Six digits first, then one: if any of the five higher sprites stayed visible from the first
    // play, the check after play(7) would find more than one x.
    first->play(123456);
    EXPECT_EQ(visibleXs(first->getDigits()).size(), 6u);
    // Longer than the 0.91 s life, so the first mark has gone back by itself.
    frame(1.0f);
    ASSERT_FALSE(handedOut(first));
    NormalDamage* second = hang(NormalDamage::create());
    ASSERT_EQ(second, first);  // the pool hands the same object back
    second->play(7);
    EXPECT_EQ(visibleXs(second->getDigits()), std::vector<float>{29});
    EXPECT_TRUE(shows(second->getDigits()[0], "Common%d.png", 7));
}

TEST_F(DamageMarks, PoolsGrowByOneWhenAllAreInUseAndNeverShrink) {
    DamageManager::freeAllDamage();
    // With every mark free at the start, the first count calls use up what the pool has. The two
    // after that find it empty, and each must add one object.
    const int count = fightNS::static_nomalDamage.getCount();
    std::vector<NormalDamage*> taken;
    for (int i = 0; i < count + 2; ++i) {
        taken.push_back(hang(NormalDamage::create()));
        taken.back()->play(i + 1);
    }
    EXPECT_EQ(fightNS::static_nomalDamage.getCount(), count + 2);
    EXPECT_EQ(fightNS::static_nomalDamage.getUsedCount(), count + 2);
    // All the marks were played within the same moment and live 0.91 s, so one wait brings them
    // all back. The used count falls to zero while the total stays at count + 2.
    frame(1.0f);
    EXPECT_EQ(fightNS::static_nomalDamage.getUsedCount(), 0);
    EXPECT_EQ(fightNS::static_nomalDamage.getCount(), count + 2);
}

TEST_F(DamageMarks, FreeingAllWhileRisingLeavesNoLateEndCall) {
    DamageManager::freeAllDamage();
    NormalDamage* normal = hang(NormalDamage::create());
    normal->play(12);
    CriticalDamage* critical = hang(CriticalDamage::create());
    critical->play(34);
    MissNode* miss = hang(MissNode::create());
    miss->play();
    // Shorter than the shortest life here, the miss mark's 0.3 s, so all three are still on the
    // scene when they are freed.
    frame(0.2f);
    const size_t before = scene_->getChildrenCount();
    DamageManager::freeAllDamage();
    EXPECT_FALSE(handedOut(normal));
    EXPECT_FALSE(handedOut(critical));
    EXPECT_FALSE(handedOut(miss));
    // One root for each of the three marks must leave the scene at the freeing itself, with no
    // frame run in between.
    EXPECT_EQ(scene_->getChildrenCount(), before - 3);
    // The same normal mark, played again at once, outlives the old animation's end (0.71 s on).
    NormalDamage* again = hang(NormalDamage::create());
#ifndef GAME_CHUNKS_POISON
    // If another object came out, the waits below would say nothing about the old animation, so
    // the test stops here.
    ASSERT_EQ(again, normal);
#endif
    again->play(5);
    // 0.8 s passes the old animation's end at 0.71 s but not the new one's at 0.91 s. A leftover
    // end call would have freed the mark by now; the next 0.2 s passes its real end.
    frame(0.8f);
    EXPECT_TRUE(handedOut(again));
    frame(0.2f);
    EXPECT_FALSE(handedOut(again));
}

// The battle's map layer is torn down before the battle's exit frees the marks: each mark's
// animation stops with it, so a mark played again at once is not freed by the old one's end.
TEST_P(MarkLives, AMarkWhoseMapWentFirstStopsItsAnimationWhenFreed) {
    // The same object has to be played again and its nodes read after the freeing, so this too is
    // left out where pooled objects do not stay in place.
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    const LifeCase& c = GetParam();
    DamageManager::freeAllDamage();
    PoolItem* mark = start(c.kind);
    const auto markOut = outOf(mark, c.kind);
    // Fetched while the mark is out, so the node can be looked at after the mark has been freed.
    cocos2d::Node* root = rootOf(mark, c.kind);
    auto* map = cocos2d::Node::create();
    scene_->addChild(map);
    // The scene holds the root until it is removed and the map holds it only once it is added, so
    // an extra reference carries it across. Removing without cleanup keeps its actions, which a
    // cleanup would stop.
    root->retain();
    root->removeFromParentAndCleanup(false);
    map->addChild(root);
    root->release();
    frame(0.1f);
    map->removeFromParentAndCleanup(false);  // the map goes, uncleaned: the mark is off it, still rising
    DamageManager::freeAllDamage();
    ASSERT_FALSE(markOut());
    EXPECT_EQ(root->getParent(), nullptr);
    // The animation runs on the root's children, so each of them is asked; the root itself is only
    // checked for its parent.
    for (cocos2d::Node* inner : root->getChildren()) EXPECT_EQ(inner->getNumberOfRunningActions(), 0u);
    PoolItem* again = start(c.kind);
    ASSERT_EQ(again, mark);
    const auto againOut = outOf(again, c.kind);
    // The old animation was 0.1 s in when the map went. If it went on beside the new one, a miss
    // would go back after 0.2 s more, ahead of the check at 0.28 s.
    frame(c.seconds - 0.02f);
    EXPECT_TRUE(againOut());
    frame(0.04f);
    EXPECT_FALSE(againOut());
}

// A map released uncleaned leaves its numbers off any parent: freed, they still hide their digits,
// or the next, shorter number played on that mark shows the old one's higher digits.
TEST_F(DamageMarks, ANumberWhoseMapWentFirstHidesItsDigitsWhenFreed) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    DamageManager::freeAllDamage();
    // The roots are put straight on the map and not on the scene through hang(), so the map alone
    // is their parent.
    NormalDamage* normal = NormalDamage::create();
    CriticalDamage* critical = CriticalDamage::create();
    auto* map = cocos2d::Node::create();
    scene_->addChild(map);
    map->addChild(normal->getRootNode());
    map->addChild(critical->getRootNode());
    normal->play(123);
    critical->play(45);
    frame(0.1f);
    map->removeFromParentAndCleanup(false);  // its last holder: the map goes, uncleaned
    // Makes sure the roots really lost their parent, since the freeing is meant to be tried in
    // just that condition.
    ASSERT_EQ(normal->getRootNode()->getParent(), nullptr);
    DamageManager::freeAllDamage();
    ASSERT_FALSE(handedOut(normal));
    ASSERT_FALSE(handedOut(critical));
    // Read from marks already back in their pools, which works because the objects stay there;
    // both earlier numbers must have been hidden by the freeing.
    EXPECT_EQ(visibleXs(normal->getDigits()), std::vector<float>{});
    EXPECT_EQ(visibleXs(critical->getDigits()), std::vector<float>{});
}

struct OffsetCase {
    const char* name;
    bool critical;
    unsigned seed;
    float baseY;      // 100 normal, 150 critical
    float pauseTime;  // a moment at full size, at P
    float riseMid;    // halfway through the rise
};

class MarkOffsets : public DamageMarks, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(MarkOffsets, ComeFromTheSharedGeneratorInDrawOrder) {
    const OffsetCase& c = GetParam();
    // The draws must be used in this order: the first gives the rise, the second x, the third y.
    // The rise is 50, 100, 150 or 200; x runs from -49 to 50; y runs from 1 to 100 for a normal
    // mark and from 51 to 150 for a critical one.
    std::srand(c.seed);
    const int a = std::rand();
    const int b = std::rand();
    const int cc = std::rand();
    const cocos2d::Vec2 p(50.0f - static_cast<float>(b % 100), c.baseY - static_cast<float>(cc % 100));
    const float r = static_cast<float>((a % 4 + 1) * 50);
    // Seeding again lets the mark repeat the same draws. Any other call to rand() between here and
    // play() would shift them and make the expected values wrong.
    std::srand(c.seed);
    cocos2d::Node* inner;
    if (c.critical) {
        CriticalDamage* m = hang(CriticalDamage::create());
        m->play(9);
        inner = m->getInnerNode();
    } else {
        NormalDamage* m = hang(NormalDamage::create());
        m->play(9);
        inner = m->getInnerNode();
    }
    frame(c.pauseTime);
    EXPECT_NEAR(inner->getPositionX(), p.x, 0.01);
    EXPECT_NEAR(inner->getPositionY(), p.y, 0.01);
    // frame() adds to the time already run, so only the difference is passed and the total becomes
    // riseMid.
    frame(c.riseMid - c.pauseTime);
    EXPECT_NEAR(inner->getPositionX(), p.x, 0.01);
    // Halfway through, the mark is half its rise above P and about half faded, 128 of 255. The
    // height tolerance grows with the rise: 2.5 for 50, 10 for 200.
    EXPECT_NEAR(inner->getPositionY(), p.y + r / 2, r * 0.05);
    EXPECT_NEAR(inner->getOpacity(), 128, 10);
}

// Two seeds for each kind, so that a fixed offset could hardly pass them all.
INSTANTIATE_TEST_SUITE_P(Marks, MarkOffsets, ::testing::Values(
    OffsetCase{"normalSeed7", false, 7, 100, 0.3f, 0.76f},
    OffsetCase{"normalSeed1234", false, 1234, 100, 0.3f, 0.76f},
    OffsetCase{"criticalSeed7", true, 7, 150, 0.8f, 1.1f},
    OffsetCase{"criticalSeed99", true, 99, 150, 0.8f, 1.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageMarks, MissAndPerfectComboRiseByTheirDraw) {
    std::srand(21);
    // Each of these marks takes a single draw, for its rise, and no offset. The miss mark is made
    // and played first, so the first draw is its own.
    const float missRise = static_cast<float>((std::rand() % 4 + 1) * 50);
    const float comboRise = static_cast<float>((std::rand() % 4 + 1) * 50);
    std::srand(21);
    MissNode* miss = hang(MissNode::create());
    miss->play();
    PerfectComboNode* combo = hang(PerfectComboNode::create());
    combo->play();
    // 0.15 s is half of the miss mark's 0.3 s and an eighth of the combo's 1.2 s, hence the
    // factors 1/2 and 0.125. A combo rising 200 should be near 25.
    frame(0.15f);
    EXPECT_NEAR(miss->getInnerNode()->getPositionY(), missRise / 2, missRise * 0.05);
    EXPECT_NEAR(combo->getInnerNode()->getPositionY(), comboRise * 0.125, comboRise * 0.05);
    EXPECT_EQ(combo->getInnerNode()->getChildrenCount(), 1u);
}

// Baoji digit d is painted (20 + 20 d, 0, 250); the label white.
TEST_F(DamageMarks, ADrawnCriticalShowsItsDigitColoursInPlace) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    std::srand(5);
    // The first draw is the rise, which does not matter here because the picture is taken before
    // the mark rises; it is made only to reach the two that give the offset.
    std::rand();
    const int b = std::rand();
    const int c = std::rand();
    const cocos2d::Vec2 p(50.0f - static_cast<float>(b % 100), 150.0f - static_cast<float>(c % 100));
    std::srand(5);
    CriticalDamage* mark = hang(CriticalDamage::create());
    mark->play(12345);
    frame(0.8f);  // full size, not yet fading
    ASSERT_TRUE(render());
    savePicture("critical_12345");
    struct Probe { float x; int red; int green; };
    // The digits of 12345 from the units leftwards, with the reds their values give: 5 is 20 + 100
    // = 120 and 1 is 20 + 20 = 40. The x values are those of the five-digit case above.
    const Probe probes[] = {{42, 120, 0}, {14, 100, 0}, {-14, 80, 0}, {-42, 60, 0}, {-70, 40, 0}};
    for (const Probe& pr : probes) {
        // The screen place is the sum of the hit point, the random offset and the digit's own x,
        // which holds only while the mark is at full size.
        const int x = static_cast<int>(kX + p.x + pr.x);
        const int y = static_cast<int>(kY + p.y);
        EXPECT_TRUE(near(pixel(x, y), pr.red, pr.green, 250)) << pr.x;
    }
    // The label's x for five digits.
    EXPECT_TRUE(near(pixel(static_cast<int>(kX + p.x - 112), static_cast<int>(kY + p.y)), 255, 255, 255));
}

}  // namespace
