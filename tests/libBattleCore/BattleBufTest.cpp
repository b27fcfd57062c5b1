/*
 * Checks how combat buffs change a fighter and how they end, from its numbers, size and opacity to
 * the glow drawn over its image. The first fixture swaps in its own entity manager, records the
 * messages buffs send, and runs on a clock that stands still until a test moves it. Moving the
 * clock ends nothing by itself: a buff expires at the next run() of its manager, called directly
 * or through the fighter's frame update. The second fixture draws a real image and reads pixels
 * back, stepping the armour pulse by frame updates. Both put the global entity manager pointer
 * back when they finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "BattleBuf.h"
#include "BattleBufManager.h"
#include "BattleBufSuperArrom.h"
#include "BattleConfig.h"
#include "BattlePictureFixture.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "FramePlayer.h"
#include "GFrame.h"
#include "IBattleInterface.h"
#include "ImageFrameInfo.h"
#include "MonsterController.h"
#include "RootInner.h"
#include "ToolDataWriter.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "comm/WallClock.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace {

using fightNS::BattleBufManager;
using fightNS::EntityMonster;

// Milliseconds; shared by the clock callback and the first fixture, which resets it for each test.
uint64_t g_nowMs = 0;
// Splits the milliseconds into whole seconds and the rest in microseconds: 1000101 ms becomes 1000
// s and 101000 us.
void fixedClock(timeval& now) {
    now.tv_sec = static_cast<time_t>(g_nowMs / 1000);
    now.tv_usec = static_cast<suseconds_t>(g_nowMs % 1000 * 1000);
}

// Fighters with their own buff managers in an entity manager of the test, on a clock the test
// moves, with the local messages of the buffs recorded.
class Buffs : public ::testing::Test {
protected:
    // The clock goes in before a fighter is given a buff, because end times are reckoned from the
    // current time. The global manager pointer is kept so that TearDown can put it back.
    void SetUp() override {
        fightNS::BattleConfig::initConfig();
        g_nowMs = 1000000;
        fightNS::setClockSource(&fixedClock);
        saved_ = fightNS::IBattleInterface::entityManager;
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        for (int id : {612, 613, 647, 648}) TMessage::getInstance()->listenMsg(id, handle_);
    }
    // The order matters. Listening stops first, so buffs ended by the resets are not recorded. The
    // manager's list and player hold plain pointers to fighters owned by the fixture, so they are
    // emptied before the manager goes. The global pointer is restored before the manager is
    // destroyed and so never points at a freed one.
    void TearDown() override {
        for (int id : {612, 613, 647, 648}) TMessage::getInstance()->removeMsg(id, handle_);
        for (auto& f : fighters_) f->reset();
        manager_->m_entityList.clear();
        manager_->m_player = nullptr;
        fightNS::IBattleInterface::entityManager = saved_;
        manager_.reset();
        fightNS::setClockSource(nullptr);
    }

    // Returns a fighter with known round numbers that the expectations are worked out from. The
    // reference stays valid when more fighters are made, since the vector moves the owning
    // pointers and not the fighters themselves.
    EntityMonster& fighter(int camp = 1, bool listed = true) {
        fighters_.push_back(std::make_unique<EntityMonster>());
        EntityMonster& f = *fighters_.back();
        f.init();
        f.m_camp = camp;
        f.m_judge->m_attack = 200;
        f.m_judge->m_defence = 100;
        f.m_judge->m_hit = 50;
        f.m_judge->m_hp = f.m_judge->m_maxHp = 1000;
        if (listed) manager_->m_entityList.push_back(&f);
        return f;
    }
    BattleBufManager& buffsOf(EntityMonster& f) { return *f.getBufManager(); }
    // Only the clock moves; a buff whose time has passed still applies until the next run().
    void later(uint64_t ms) { g_nowMs += ms; }

    struct Heard {
        int id;
        int value;  // the type of 647 and 648, the amount of 613
    };
    // What the event's data points to depends on the id, so the id picks the cast: a
    // HitPointsChange for 613, an int32_t for 647 and 648. For 612 the data is not touched and the
    // value stays 0.
    void onMessage(TEvent* event) {
        int id = 0;
        event->getType(id);
        int value = 0;
        if (id == 613) value = static_cast<fightNS::HitPointsChange*>(event->data)->amount;
        else if (id != 612) value = *static_cast<int32_t*>(event->data);
        heard_.push_back({id, value});
    }
    std::vector<int> idsHeard() const {
        std::vector<int> ids;
        for (const Heard& h : heard_) ids.push_back(h.id);
        return ids;
    }

    fightNS::EntityManager* saved_ = nullptr;
    std::unique_ptr<fightNS::EntityManager> manager_;
    std::vector<std::unique_ptr<EntityMonster>> fighters_;
    std::vector<Heard> heard_;
    TEventHandle<Buffs> handle_{this, &Buffs::onMessage};
};

// The later add wins even when it is weaker and shorter. The first buff would have lasted to 5000
// ms; the second, added at 2000 for 1000, ends at 3000. At exactly 3000 the buff is still held, at
// 3001 it is gone and the attack is back at 200.
TEST_F(Buffs, ASecondAddOfATypeRefreshesWithoutStacking) {
    EntityMonster& f = fighter();
    BattleBufManager& b = buffsOf(f);
    b.addAttackAddValue(100, 5000, 5);
    EXPECT_FLOAT_EQ(f.m_judge->m_attack, 300);
    later(2000);
    b.addAttackAddValue(50, 1000, 5);
    EXPECT_EQ(b.m_bufs.size(), 1u);
    EXPECT_FLOAT_EQ(f.m_judge->m_attack, 250);  // 50 above the 200 before the first add
    later(1000);
    b.run();
    ASSERT_NE(b.getBattleBuf(5), nullptr);  // ends after, not at, its end time
    later(1);
    b.run();
    EXPECT_EQ(b.getBattleBuf(5), nullptr);
    EXPECT_FLOAT_EQ(f.m_judge->m_attack, 200);
}

// Added at 0 and again at 800 for 1000 ms, the buff now ends at 1800. It therefore survives the
// run at 1500, past its first end, and is gone at 1801. The defence stays at 130 and does not
// reach 160, as equal adds do not sum.
TEST_F(Buffs, ARefreshRestartsTheTimeFromNow) {
    EntityMonster& f = fighter();
    BattleBufManager& b = buffsOf(f);
    b.addDefenceAddValue(30, 1000, 6);
    later(800);
    b.addDefenceAddValue(30, 1000, 6);
    EXPECT_FLOAT_EQ(f.m_judge->m_defence, 130);
    later(700);  // 1500 after the first add
    b.run();
    EXPECT_FLOAT_EQ(f.m_judge->m_defence, 130);
    later(301);
    b.run();
    EXPECT_FLOAT_EQ(f.m_judge->m_defence, 100);
}

// Each kind changes its own number and gives it back, clamped at 0 both ways.
TEST_F(Buffs, EveryJudgeNumberKindChangesItsNumber) {
    // Pointers to members let one loop drive all the kinds: which add function to call, under
    // which type, and which number it must change.
    struct Case {
        const char* name;
        void (BattleBufManager::*add)(int, int, int);
        int type;
        float fightNS::EntityJudge::*field;
    };
    const Case cases[] = {
        {"attack", &BattleBufManager::addAttackAddValue, 10, &fightNS::EntityJudge::m_attack},
        {"defence", &BattleBufManager::addDefenceAddValue, 11, &fightNS::EntityJudge::m_defence},
        {"critDamage", &BattleBufManager::addCirtMul, 7, &fightNS::EntityJudge::m_critDamage},
        {"crit", &BattleBufManager::addCirt, 8, &fightNS::EntityJudge::m_crit},
        {"damageAdd", &BattleBufManager::addDamageAddValue, 12, &fightNS::EntityJudge::m_damageAddPecent},
        {"damageReduce", &BattleBufManager::addDamageSubValue, 13, &fightNS::EntityJudge::m_damagReducePercent},
        {"hit", &BattleBufManager::addHitValue, 17, &fightNS::EntityJudge::m_hit},
    };
    for (const Case& c : cases) {
        // A new fighter for each case keeps one kind's leftovers out of the next case's numbers.
        EntityMonster& f = fighter();
        f.m_judge->*c.field = 40;
        (buffsOf(f).*c.add)(25, 100, c.type);
        EXPECT_FLOAT_EQ(f.m_judge->*c.field, 65) << c.name;
        // One more than the duration, since a buff is still held at its exact end time.
        later(101);
        buffsOf(f).run();
        EXPECT_FLOAT_EQ(f.m_judge->*c.field, 40) << c.name;
        // A debuff larger than the number: 0 on enter, the full amount back on exit.
        (buffsOf(f).*c.add)(-100, 100, c.type);
        EXPECT_FLOAT_EQ(f.m_judge->*c.field, 0) << c.name;
        later(101);
        buffsOf(f).run();
        // The number was 40 before the debuff. Entering gives 40 - 100, held at 0, and leaving
        // adds the whole 100, so it ends at 100 and not at 40.
        EXPECT_FLOAT_EQ(f.m_judge->*c.field, 100) << c.name;
    }
}

// The amounts sent with 613 count a loss as positive and a gain as negative, so the 500 gained on
// enter is heard as -500. At the end 300 - 500 would be below zero: the HP is held at 1 and the
// amount sent is 0.
TEST_F(Buffs, AnHpBuffNeverKillsWhenItEnds) {
    EntityMonster& f = fighter();
    buffsOf(f).addHPAddValue(500, 1000, 9);
    EXPECT_FLOAT_EQ(f.m_judge->m_hp, 1500);
    EXPECT_FLOAT_EQ(f.m_judge->m_maxHp, 1500);
    f.m_judge->m_hp = 300;
    later(1001);
    buffsOf(f).run();
    EXPECT_FLOAT_EQ(f.m_judge->m_hp, 1);
    EXPECT_FLOAT_EQ(f.m_judge->m_maxHp, 1000);
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[0].id, 613);
    EXPECT_EQ(heard_[0].value, -500);
    EXPECT_EQ(heard_[1].id, 613);
    EXPECT_EQ(heard_[1].value, 0);

    heard_.clear();
    // The same buff with enough HP left: 900 rises to 1400, the end takes the full 500, and the
    // message carries 500 because nothing was held back.
    f.m_judge->m_hp = 900;
    buffsOf(f).addHPAddValue(500, 1000, 4);
    later(1001);
    buffsOf(f).run();
    EXPECT_FLOAT_EQ(f.m_judge->m_hp, 900);  // 1400 less the 500
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[1].value, 500);
}

// A recovery of 0.3 is more than the 10 points missing, so the HP stops at the maximum and the
// message tells the 10 really gained. The effect is immediate: no buff is registered that would
// later take it back.
TEST_F(Buffs, HpRecoverHealsOnlyWhatIsMissing) {
    EntityMonster& f = fighter();
    f.m_judge->m_maxHp = 100;
    f.m_judge->m_hp = 90;
    buffsOf(f).hpRecover(0.3f);
    EXPECT_FLOAT_EQ(f.m_judge->m_hp, 100);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].id, 613);
    EXPECT_EQ(heard_[0].value, -10);
    EXPECT_TRUE(buffsOf(f).m_bufs.empty());
}

TEST_F(Buffs, ModelSizeScalesTheBodyAndTheNumbers) {
    struct Case {
        // The body's scale moves by the fraction and a further 0.15 in the same direction: 1 + 0.2
        // + 0.15 = 1.35 and 1 - 0.2 - 0.15 = 0.65. Attack and defence move by the plain fraction,
        // so 200 becomes 240 or 160.
        float fraction, scale, attack, defence;
    };
    for (const Case& c : {Case{0.2f, 1.35f, 240, 120}, Case{-0.2f, 0.65f, 160, 80}}) {
        EntityMonster& f = fighter();
        buffsOf(f).addModleSize(c.fraction, 500, 19);
        EXPECT_FLOAT_EQ(f.getModeSize(), c.scale) << c.fraction;
        EXPECT_FLOAT_EQ(f.m_judge->m_attack, c.attack) << c.fraction;
        EXPECT_FLOAT_EQ(f.m_judge->m_defence, c.defence) << c.fraction;
        later(501);
        buffsOf(f).run();
        EXPECT_FLOAT_EQ(f.getModeSize(), 1) << c.fraction;
        EXPECT_FLOAT_EQ(f.m_judge->m_attack, 200) << c.fraction;
        EXPECT_FLOAT_EQ(f.m_judge->m_defence, 100) << c.fraction;
    }
}

// A second size buff of a held type replaces the first (its exit, then the new enter) instead
// of staying applied unregistered.
TEST_F(Buffs, ASecondModelSizeOfATypeReplacesTheFirst) {
    EntityMonster& f = fighter();
    f.m_judge->m_attack = 100;
    buffsOf(f).addModleSize(0.2f, 5000, 19);
    buffsOf(f).addModleSize(0.1f, 500, 19);
    EXPECT_EQ(buffsOf(f).m_bufs.size(), 1u);
    EXPECT_FLOAT_EQ(f.getModeSize(), 1.25f);
    // The 10 % is taken of the 100 that the first buff's exit restored. Reckoned while the first
    // still applied, it would be 12, a tenth of 120.
    EXPECT_FLOAT_EQ(f.m_judge->m_attack, 110);
    // Past the second buff's end but long before the first one's 5000 ms, so a first buff left
    // behind would show here as a wrong size or attack.
    later(501);
    buffsOf(f).run();
    EXPECT_TRUE(buffsOf(f).m_bufs.empty());
    EXPECT_FLOAT_EQ(f.getModeSize(), 1);
    EXPECT_FLOAT_EQ(f.m_judge->m_attack, 100);
}

TEST_F(Buffs, EnemyOperationsSkipTheHeroNeutralCampsTheOwnCampAndEffects) {
    EntityMonster& owner = fighter(1);
    EntityMonster& hero = fighter(2);
    // The hero shares camp 2 with the enemy that is hit, so being the manager's player is what
    // spares it, not its camp.
    manager_->m_player = &hero;
    EntityMonster& camp0 = fighter(0);
    EntityMonster& camp3 = fighter(3);
    EntityMonster& friendOf = fighter(1);
    EntityMonster& enemy = fighter(2);
    EntityMonster& enemy4 = fighter(4);
    EntityMonster& effectLike = fighter(2);
    // Differs from the enemy in camp 2 by the object type alone, which shows that the type is
    // tested too.
    effectLike.objectType = fightNS::ENTITY_EFFECT;
    // An odd number, so that half of it has a fraction and the rounding of the stored value can be
    // seen.
    enemy4.m_judge->m_attack = 33;

    buffsOf(owner).delEnemyAttack(0.5f, 1000, 15);
    EXPECT_FLOAT_EQ(enemy.m_judge->m_attack, 100);
    ASSERT_NE(buffsOf(enemy).getBattleBuf(15), nullptr);
    EXPECT_EQ(buffsOf(enemy).getBattleBuf(15)->m_value, -100);
    EXPECT_EQ(buffsOf(enemy4).getBattleBuf(15)->m_value, -16);  // trunc(-16.5)
    for (EntityMonster* f : {&owner, &hero, &camp0, &camp3, &friendOf, &effectLike}) {
        EXPECT_TRUE(buffsOf(*f).m_bufs.empty()) << f->m_camp;
        EXPECT_FLOAT_EQ(f->m_judge->m_attack, 200) << f->m_camp;
    }
    // Each call has its own type, so the buffs stand side by side instead of replacing one
    // another, four in all with the attack one. The size debuff comes last because it takes its
    // share of numbers already lowered.
    buffsOf(owner).delEnemyDefence(0.1f, 1000, 16);
    buffsOf(owner).delEnemyHit(0.5f, 1000, 17);
    buffsOf(owner).delEnemyModleSize(0.2f, 1000, 20);
    EXPECT_FLOAT_EQ(enemy.m_judge->m_defence, 72);  // 100 - 10, then 20 % of the 90 less
    EXPECT_FLOAT_EQ(enemy.m_judge->m_hit, 25);
    EXPECT_FLOAT_EQ(enemy.getModeSize(), 0.65f);
    EXPECT_EQ(buffsOf(enemy).m_bufs.size(), 4u);
    EXPECT_TRUE(buffsOf(hero).m_bufs.empty());
    EXPECT_FLOAT_EQ(hero.getModeSize(), 1);

    // Gives the hero something to lose, so that the check after clearEnemyBuf() can tell a spared
    // hero from one with nothing to clear. The enemy's attack had gone from 200 to 100 and then,
    // with the size debuff, to 80; both exits together bring it back to 200.
    buffsOf(hero).addAttackAddValue(10, 1000, 5);
    buffsOf(owner).clearEnemyBuf();
    EXPECT_TRUE(buffsOf(enemy).m_bufs.empty());
    EXPECT_FLOAT_EQ(enemy.m_judge->m_attack, 200);
    EXPECT_FLOAT_EQ(enemy.getModeSize(), 1);
    EXPECT_EQ(buffsOf(hero).m_bufs.size(), 1u);
}

// Only the own player's fighter announces; a hit buff only its end.
TEST_F(Buffs, TheHeroAnnouncesAddsAndEnds) {
    // Both fighters are in the same camp, so the silence of the other one's add and clear comes
    // from its not being the manager's player.
    EntityMonster& hero = fighter(2);
    EntityMonster& other = fighter(2);
    manager_->m_player = &hero;
    buffsOf(other).addAttackAddValue(10, 100, 5);
    buffsOf(other).clearBuf();
    EXPECT_TRUE(heard_.empty());

    buffsOf(hero).addAttackAddValue(10, 100, 5);
    buffsOf(hero).addHitValue(10, 100, 17);
    buffsOf(hero).addModleSize(0.1f, 100, 19);
    // Lasts well past the 101 ms below, so run() leaves it held and delInvincibility() is what
    // ends it. That puts its 648 last.
    buffsOf(hero).addInvincibility(5000, 1);
    later(101);
    buffsOf(hero).run();
    buffsOf(hero).delInvincibility(1);
    buffsOf(hero).delInvincibility(1);  // nothing left to end
    ASSERT_EQ(heard_.size(), 7u);
    // Pairs of id and type, in the order heard: 647 for an add, 648 for an end. Three adds and
    // four ends make seven, as type 17 has no add message; the expired buffs end in the order they
    // were added.
    const int expected[][2] = {{647, 5}, {647, 19}, {647, 1}, {648, 5}, {648, 17}, {648, 19}, {648, 1}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(heard_[i].id, expected[i][0]) << i;
        EXPECT_EQ(heard_[i].value, expected[i][1]) << i;
    }
    EXPECT_TRUE(buffsOf(hero).m_bufs.empty());
}

TEST_F(Buffs, InvincibilityHalvesTheImagesOpacity) {
    EntityMonster& f = fighter();
    cocos2d::Node* body = f.getHolder()->m_root->m_body;
    buffsOf(f).addInvincibility(1000, 1);
    // Half of 255 is 127.5, which is expected here rounded up.
    EXPECT_EQ(body->getOpacity(), 128);
    buffsOf(f).clearBuf();
    EXPECT_EQ(body->getOpacity(), 255);
    EXPECT_TRUE(buffsOf(f).m_bufs.empty());
}

TEST_F(Buffs, ClearCoolDownsPosts612) {
    BattleBufManager::clearCD();
    EXPECT_EQ(idsHeard(), std::vector<int>{612});
}

// The fighter's controller runs the buffs on every update, also without an act.
TEST_F(Buffs, TheControllerRunsTheBuffsEveryStepAndEndsThemOnReset) {
    EntityMonster& f = fighter();
    buffsOf(f).addSuperArromNocolor(3, 1000, 21);
    buffsOf(f).addAttackAddValue(10, 100, 5);
    // The cast is unchecked and relies on type 21 having just been added as super armour. The
    // pointer belongs to the manager and must not be used once the buff ends, so its fields are
    // read before the reset below.
    auto* armour = static_cast<fightNS::BattleBufSuperArrom*>(buffsOf(f).getBattleBuf(21));
    ASSERT_NE(armour, nullptr);
    f.onEnterFrame();
    f.onEnterFrame();
    later(101);
    f.onEnterFrame();
    EXPECT_EQ(buffsOf(f).getBattleBuf(5), nullptr);
    EXPECT_FLOAT_EQ(f.m_judge->m_attack, 200);
    EXPECT_EQ(armour->m_counter, 0);  // 21 does not pulse
    EXPECT_TRUE(armour->m_sprites.empty());
    f.reset();
    EXPECT_TRUE(buffsOf(f).m_bufs.empty());
}

// The counter moves by one per frame update, up to 50 and back to 0, so a full pulse takes 100
// updates and the 101st starts a new one at 1. The clock stands still here, so the buff cannot run
// out meanwhile.
TEST_F(Buffs, TheArmourPulseRisesForFiftyStepsThenFalls) {
    EntityMonster& f = fighter();
    buffsOf(f).addSuperArrom(2, 100000, 2);
    auto* armour = static_cast<fightNS::BattleBufSuperArrom*>(buffsOf(f).getBattleBuf(2));
    ASSERT_NE(armour, nullptr);
    struct Step {
        int after, counter;
    };
    // Counts the updates over the whole test, so the `after` values are totals from the start and
    // not steps between rows.
    int done = 0;
    for (const Step& s : {Step{1, 1}, Step{49, 49}, Step{50, 50}, Step{51, 49}, Step{99, 1}, Step{100, 0}, Step{101, 1}}) {
        for (; done < s.after; ++done) f.onEnterFrame();
        EXPECT_EQ(armour->m_counter, s.counter) << s.after;
    }
}

// The glow drawn over a fighter's image: a key frame with one 16 x 16 dark blue image.
class ArmourGlow : public BattlePictureTest {
protected:
    void SetUp() override {
        BattlePictureTest::SetUp();
        // The base may skip or fail, and then nothing is built here. act_ stays null, which tells
        // TearDown that there is nothing to take apart.
        if (IsSkipped() || HasFatalFailure()) return;
        fightNS::BattleConfig::initConfig();
        saved_ = fightNS::IBattleInterface::entityManager;
        fightNS::IBattleInterface::entityManager = nullptr;
        // Four bytes to a pixel, with red and green left at 0. Red or green seen later in the
        // picture must therefore come from the glow.
        std::vector<unsigned char> blue(16 * 16 * 4);
        for (size_t i = 0; i < blue.size(); i += 4) {
            blue[i + 2] = 128;
            blue[i + 3] = 255;
        }
        auto* image = new cocos2d::Image();
        image->initWithRawData(blue.data(), static_cast<ssize_t>(blue.size()), 16, 16, 8);
        cocos2d::Texture2D* texture = director()->getTextureCache()->addImage(image, "glow_blue");
        image->release();
        frame_ = cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, 16, 16));
        // The created frame is autoreleased; this reference keeps it alive until TearDown releases
        // it.
        frame_->retain();

        // Two key frames of ten frames each, 1 to 10 and 11 to 20, so setting the current frame to
        // 11 reaches the second one.
        data_ = tooldata_writer::act(1, "stand");
        tooldata_writer::addImage(data_, 1, "", 1, 10, {});
        tooldata_writer::addImage(data_, 2, "", 11, 10, {});
        act_ = new fightNS::AnimationAct();
        act_->init(data_);
        info_.m_spriteFrame = frame_;
        info_.m_anchorX = info_.m_anchorY = 0.5f;
        info_.m_layerIndex = 0;
        // The key frame gets the address of a member of this fixture, which it must not outlive or
        // free. TearDown takes both addresses out again before the act is released.
        act_->getKeyFrame(0)->m_images.push_back(&info_);
        info2_ = info_;
        info2_.m_layerIndex = 3;
        act_->getKeyFrame(1)->m_images.push_back(&info2_);

        f_.init();
        f_.m_checkWalk = 0;
        f_.getFramePlayer()->playTarget(act_);
        f_.getFramePlayer()->setCurFrame(1);
        // The 16 x 16 image is centred here and covers 24 to 40 both ways. Tests read pixel (32,
        // 32) for the image and (2, 2) for the background.
        f_.getHolder()->setPosition(32, 32);
        scene_->addChild(f_.getHolder());
    }
    void TearDown() override {
        // The key frames' lists are emptied first, as they point at members of the fixture. The
        // fighter is reset while the act it plays still exists, and then the act and the sprite
        // frame are released.
        if (act_ != nullptr) {
            act_->getKeyFrame(0)->m_images.clear();
            act_->getKeyFrame(1)->m_images.clear();
            f_.reset();
            act_->release();
            frame_->release();
            fightNS::IBattleInterface::entityManager = saved_;
        }
        BattlePictureTest::TearDown();
    }
    // Updates until the pulse counter reaches `counter` on its way up.
    void pulseTo(int counter) {
        // Stops at the first match from wherever the counter stands, so from the top at 50 it
        // finds 25 on the way down. The counter must be within 0 to 50: another value is never met
        // and the loop would not end.
        auto* armour = static_cast<fightNS::BattleBufSuperArrom*>(f_.getBufManager()->getBattleBuf(2));
        ASSERT_NE(armour, nullptr);
        while (armour->m_counter != counter) f_.onEnterFrame();
    }

    fightNS::EntityManager* saved_ = nullptr;
    cocos2d::SpriteFrame* frame_ = nullptr;
    toolData::actionDataSet::ActSetD data_;
    fightNS::AnimationAct* act_ = nullptr;
    fightNS::ImageFrameInfo info_;
    fightNS::ImageFrameInfo info2_;
    EntityMonster f_;
};

TEST_F(ArmourGlow, GoldAddedOverTheImagesOnTheFrontNode) {
    // The picture without armour is taken first, as the reference for the bright and half-bright
    // ones.
    f_.onEnterFrame();
    render();
    const cocos2d::Color4B plain = pixel(32, 32);
    EXPECT_LE(plain.r, 8);
    EXPECT_NEAR(plain.b, 128, 8);

    f_.getBufManager()->addSuperArrom(3, 100000, 2);
    pulseTo(50);
    auto* armour = static_cast<fightNS::BattleBufSuperArrom*>(f_.getBufManager()->getBattleBuf(2));
    ASSERT_EQ(armour->m_sprites.size(), 1u);
    fightNS::GFrame* glow = armour->m_sprites[0];
    EXPECT_EQ(glow->getParent(), f_.getHolder()->m_root->m_front);
    EXPECT_EQ(glow->getOpacity(), 255);
    // The tag is the layer index of the image the glow covers, 0 for the first key frame.
    EXPECT_EQ(glow->getTag(), 0);
    EXPECT_EQ(glow->getBlendFunc().src, 770u);  // "add"
    EXPECT_EQ(glow->getBlendFunc().dst, 1u);
    render();
    const cocos2d::Color4B bright = pixel(32, 32);
    // The glow is added to the image: red and green rise from about 0 to the tint's own amounts,
    // while blue keeps the image's 128.
    EXPECT_GE(bright.r, 240);
    EXPECT_NEAR(bright.g, 215, 12);
    EXPECT_NEAR(bright.b, 128, 12);  // the tint adds no blue
    EXPECT_EQ(pixel(2, 2).r, 0);     // nothing outside the image

    pulseTo(25);  // on its way down again: half as bright
    // The opacity follows the counter out of 50: 255 * 25 / 50 = 127.5, cut to 127.
    EXPECT_EQ(glow->getOpacity(), 127);
    render();
    // The margins put the half-bright red clearly between the bright and the plain picture without
    // fixing an exact value.
    EXPECT_LT(pixel(32, 32).r, bright.r - 40);
    EXPECT_GT(pixel(32, 32).r, plain.r + 20);

    f_.getBufManager()->clearBuf();
    // Off the front node and back in its pool (gone under the address checker: never read).
    const auto& front = f_.getHolder()->m_root->m_front->getChildren();
    // Only the pointer is compared here; the glow may no longer exist once the buffs are cleared.
    EXPECT_EQ(std::find(front.begin(), front.end(), glow), front.end());
    EXPECT_FALSE(fightNS::BattleBufManager::overlayPool().holds(glow));
    render();
    EXPECT_LE(pixel(32, 32).r, 8);
}

// A new key frame rebuilds the glow over its own images: the overlays of images it lacks are
// hidden, one is made for its new layer, and going back reuses the first one.
TEST_F(ArmourGlow, RebuiltWhenTheKeyFrameChanges) {
    f_.getBufManager()->addSuperArrom(3, 100000, 2);
    f_.onEnterFrame();
    auto* armour = static_cast<fightNS::BattleBufSuperArrom*>(f_.getBufManager()->getBattleBuf(2));
    ASSERT_EQ(armour->m_sprites.size(), 1u);
    fightNS::GFrame* first = armour->m_sprites[0];
    // The armour remembers the key frame its glow was built for; a different one at the next
    // update brings the rebuild.
    EXPECT_EQ(armour->m_lastFrame, act_->getKeyFrame(0));

    // Moving the play head changes no overlay yet; that happens in the frame update that follows.
    f_.getFramePlayer()->setCurFrame(11);  // the second key frame, its image on layer 3
    f_.onEnterFrame();
    ASSERT_EQ(armour->m_sprites.size(), 2u);
    EXPECT_EQ(armour->m_lastFrame, act_->getKeyFrame(1));
    EXPECT_FALSE(first->isVisible());
    fightNS::GFrame* second = armour->m_sprites[1];
    // Both the tag and the drawing order come from the image's layer, so overlays stack as their
    // images do.
    EXPECT_EQ(second->getTag(), 3);
    EXPECT_EQ(second->getLocalZOrder(), 3);
    EXPECT_TRUE(second->isVisible());

    f_.getFramePlayer()->setCurFrame(1);
    f_.onEnterFrame();
    // Still two: the overlay of layer 0 was kept hidden and is shown again, so switching back and
    // forth does not pile up sprites.
    EXPECT_EQ(armour->m_sprites.size(), 2u);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
}

}  // namespace
