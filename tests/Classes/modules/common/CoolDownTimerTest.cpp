// The skill cool-down overlay over a sample icon, on the injected clock, drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "SkillItem.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/CoolDownTimer.h"
#include "inc/GameConfigData.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::CoolDownTimer;

class Heard {
public:
    void on651(TEvent*) { ++zeros; }
    int zeros = 0;
};

class CoolDown : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Widgets.plist");
        panel_ = cocos2d::Node::create();
        scene_->addChild(panel_);
        // The icon gets its position before the overlay is made, because the idle overlay is
        // expected at (300, 300) without any call of play().
        icon_ = cocos2d::Sprite::createWithSpriteFrameName("arena_time.png");  // 120 x 120, (240, 120, 200)
        icon_->setPosition(300, 300);
        panel_->addChild(icon_);
        timer_ = CoolDownTimer::create(icon_);
        // The overlay is a sibling of the icon, not its child, and lies above it through the order
        // 201. Both hang on panel_, so a test can take them off the scene together.
        panel_->addChild(timer_, 201);
        TMessage::getInstance()->listenMsg(651, handle_);
    }
    void TearDown() override {
        // The handle points at heard_, a member of this fixture, so it must be removed before the
        // fixture is destroyed.
        TMessage::getInstance()->removeMsg(651, handle_);
        ScreenTest::TearDown();
    }
    // The duration has to be set before play(). The same field then counts down as the time left:
    // after half a second of 3 it holds 2.5.
    void play(float seconds) {
        timer_->m_cdTime = seconds;
        timer_->play();
    }
    // The label's texts as they change while frames of dt pass, until the overlay finishes.
    std::vector<std::string> texts(float dt) {
        // Starts with the text play() wrote before any frame. Later entries are added only on a
        // change, so frames with the same text count once.
        std::vector<std::string> seen{timer_->getLabel()->getString()};
        // The limit of 1000 frames ends the loop even if the overlay does not finish.
        for (int i = 0; i < 1000 && !timer_->isFinished(); ++i) {
            frame(dt);
            // Leaves before the label is read, so whatever it holds once the overlay has finished
            // is not collected.
            if (timer_->isFinished()) break;
            if (timer_->getLabel()->getString() != seen.back()) seen.push_back(timer_->getLabel()->getString());
        }
        return seen;
    }
    // Whether a pixel of about that colour lies within `r` points of the point.
    bool showsNear(const cocos2d::Vec2& at, int r, int red, int green, int blue) const {
        // Scans a square of 2r + 1 pixels a side, 29 for r = 14. One match is enough, so the test
        // does not depend on the exact shape of the digit.
        for (int y = static_cast<int>(at.y) - r; y <= at.y + r; ++y)
            for (int x = static_cast<int>(at.x) - r; x <= at.x + r; ++x)
                if (near(pixel(x, y), red, green, blue, 6)) return true;
        return false;
    }

    Heard heard_;
    TEventHandle<Heard> handle_{&heard_, &Heard::on651};
    cocos2d::Node* panel_ = nullptr;
    cocos2d::Sprite* icon_ = nullptr;
    CoolDownTimer* timer_ = nullptr;
};

TEST_F(CoolDown, IdleAtFirstWithEverythingHidden) {
    EXPECT_TRUE(timer_->isFinished());
    EXPECT_FALSE(timer_->getSweep()->isVisible());
    EXPECT_FALSE(timer_->getLabel()->isVisible());
    EXPECT_FALSE(timer_->getFlash()->isVisible());
    EXPECT_TRUE(timer_->getSweep()->isReverseDirection());
    EXPECT_EQ(timer_->getSweep()->getType(), cocos2d::ProgressTimer::Type::RADIAL);
    EXPECT_EQ(timer_->getSweep()->getPosition(), cocos2d::Vec2(300, 300));
}

// Whole seconds show above 1 s and tenths from 1 s down: 1.125 s left reads "1", the next step
// "1.0". Halves go to the even digit in tenths too, so 0.75 reads "0.8" and 0.25 reads "0.2". The
// pixel at (250, 250) lies inside the icon, which spans 240 to 360, but well away from the digit
// in the middle.
TEST_F(CoolDown, ThreeSecondsCountWholeSecondsThenTenths) {
    play(3);
    ASSERT_TRUE(render());
    // A grey copy under the sweep (grey of (240, 120, 200): int(24 + 72 + 60) = 156), the
    // digit "3" of the bitmap font ((80, 180, 128)) over it.
    EXPECT_TRUE(near(pixel(250, 250), 156, 156, 156, 4));
    EXPECT_TRUE(showsNear(cocos2d::Vec2(300, 300), 14, 80, 180, 128));
    savePicture("cool_down_start");
    // Steps of 1/8 s are exact: 2.5 and 1.5 round to even, 0.875 and 0.75 half up in tenths.
    EXPECT_EQ(texts(0.125f), (std::vector<std::string>{"3", "2", "1", "1.0", "0.9", "0.8", "0.6", "0.5", "0.4", "0.2",
                                                        "0.1"}));
    EXPECT_EQ(heard_.zeros, 1);
    EXPECT_FALSE(timer_->getLabel()->isVisible());
    EXPECT_FALSE(timer_->getSweep()->isVisible());
    // Message 651 must come once per cool-down, so further frames after the end may not raise the
    // count.
    frames(30);
    EXPECT_EQ(heard_.zeros, 1);
}

// play() writes the whole-second form first, and 0.4 rounds to "0"; the first frame changes to
// tenths.
TEST_F(CoolDown, AShortOneStartsAtZero) {
    play(0.4f);
    EXPECT_EQ(timer_->getLabel()->getString(), "0");
    frame();
    EXPECT_EQ(timer_->getLabel()->getString(), "0.4");
}

TEST_F(CoolDown, TheSweepsEndFlashesSixFramesAndHides) {
    play(0.5f);
    frame(0.25f);
    // The sweep runs from 100 down to 0, so half of the 0.5 s leaves 50.
    EXPECT_FLOAT_EQ(timer_->getSweep()->getPercentage(), 50);
    frame(0.25f);
    EXPECT_TRUE(timer_->isFinished());
    // The flash is looked for on a frame after the one that finished the sweep. It shows cd_02
    // after 0.01 s, cd_04 another 0.1 s later, and is hidden again 0.25 s after that.
    frame(0.01f);
    EXPECT_TRUE(timer_->getFlash()->isVisible());
    ASSERT_TRUE(render());
    EXPECT_TRUE(near(pixel(300, 300), 250, 230, 20));  // cd_02
    frame(0.1f);
    ASSERT_TRUE(render());
    EXPECT_TRUE(near(pixel(300, 300), 250, 170, 20));  // cd_04
    frame(0.25f);
    EXPECT_FALSE(timer_->getFlash()->isVisible());
}

TEST_F(CoolDown, EndAllWhileRunningEndsOnTheNextFrameWithoutTheFlash) {
    play(3);
    frame(0.5f);
    TMessage::getInstance()->sendMsg(612);
    // Message 612 marks the overlay finished at once, but 651 and the hiding of label and sweep
    // wait for the next frame.
    EXPECT_TRUE(timer_->isFinished());
    EXPECT_EQ(heard_.zeros, 0);
    frame();
    EXPECT_EQ(heard_.zeros, 1);
    EXPECT_FALSE(timer_->getLabel()->isVisible());
    EXPECT_FALSE(timer_->getSweep()->isVisible());
    // These 60 frames make 3 s, more than the 2.5 s the sweep had left. If its action were still
    // running, it would reach its end in this loop and start the flash.
    for (int i = 0; i < 60; ++i) {
        frame(0.05f);
        EXPECT_FALSE(timer_->getFlash()->isVisible());
    }
    EXPECT_EQ(heard_.zeros, 1);
}

TEST_F(CoolDown, EndAllWhileIdleChangesNothing) {
    TMessage::getInstance()->sendMsg(612);
    frames(10);
    // Without a running cool-down there is nothing to end, so 612 must not lead to a 651.
    EXPECT_EQ(heard_.zeros, 0);
    EXPECT_FALSE(timer_->getLabel()->isVisible());
    EXPECT_FALSE(timer_->getFlash()->isVisible());
}

// Ending every cool-down (612) also readies the own player's skills, cooling or pending, and no
// other fighter's.
TEST_F(CoolDown, EndAllReadiesEverySkillOfTheOwnPlayerOnly) {
    TableRows<tagSkillSet> rows(fightNS::GameConfigData::getInstance()->m_SkillSet,
                                {tableRow<tagSkillSet>(2001), tableRow<tagSkillSet>(3001)});
    fightNS::EntityManager manager;
    // The static pointer is saved and put back at the end, because it is set to a local manager
    // that is gone after this test.
    fightNS::EntityManager* saved = fightNS::IBattleInterface::entityManager;
    fightNS::IBattleInterface::entityManager = &manager;
    fightNS::Entity hero;
    fightNS::EntityJudge own, other;
    hero.m_judge = &own;
    manager.m_player = &hero;
    // Both fighters get the same state, one skill cooling and one pending, so only their owner can
    // explain a different result. Skill 2001 is kept under the key 2000 and 3001 under 3000.
    for (fightNS::EntityJudge* judge : {&own, &other}) {
        judge->initSkill(2001);
        judge->initSkill(3001);
        judge->m_skillItems.at(2000)->m_coolDownEnd = UINT64_MAX / 2;  // cooling for ages
        judge->m_skillItems.at(3000)->m_pending = true;
        ASSERT_FALSE(judge->checkSkillCD(2001));
        ASSERT_FALSE(judge->checkSkillCD(3001));
    }
    play(3);
    TMessage::getInstance()->sendMsg(612);
    EXPECT_TRUE(own.checkSkillCD(2001));
    EXPECT_TRUE(own.checkSkillCD(3001));
    EXPECT_FALSE(other.checkSkillCD(2001));
    EXPECT_FALSE(other.checkSkillCD(3001));
    // Locals are destroyed in reverse order, the judges first, so the links to them and to the
    // hero are cut while all of them still exist.
    manager.m_player = nullptr;
    hero.m_judge = nullptr;
    fightNS::IBattleInterface::entityManager = saved;
}

TEST_F(CoolDown, LeavingTheSceneFreezesSweepAndCountdown) {
    play(3);
    frame(0.5f);
    const float percent = timer_->getSweep()->getPercentage();
    const std::string text = timer_->getLabel()->getString();
    // Removing the panel drops its parent's reference; without this retain the panel, icon and
    // overlay could be freed. The matching release follows once the scene holds the panel again.
    panel_->retain();
    panel_->removeFromParentAndCleanup(false);  // off the scene, its actions kept
    frame(1.0f);
    frame(1.0f);
    EXPECT_FLOAT_EQ(timer_->getSweep()->getPercentage(), percent);
    // Half a second of 3 was played on the scene; the two seconds of frames off it do not count.
    EXPECT_FLOAT_EQ(timer_->m_cdTime, 2.5f);
    scene_->addChild(panel_);
    panel_->release();
    frame(0.5f);
    EXPECT_FLOAT_EQ(timer_->m_cdTime, 2.0f);
    // The sweep goes on from where it stopped: half a second of three more.
    EXPECT_NEAR(timer_->getSweep()->getPercentage(), percent - 100.0f * 0.5f / 3.0f, 0.01f);
    EXPECT_EQ(timer_->getLabel()->getString(), "2");
    EXPECT_EQ(text, "2");  // 2.5 s left, rounded to even
}

}  // namespace
