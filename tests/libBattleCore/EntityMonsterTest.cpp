/*
 * Puts fighters through hits and checks what is left behind: judge HP, gravity speeds, the
 * controller's next state, raised events and the marks hung on a layer. In the Fighters tests
 * pair() must run first; hit() then sends the record from property() through hurtBy, while
 * knock-back tests call hurtSpeed and server hits use hurtById directly. The record is shared by
 * the hits of one test, so a value set for one step still counts in the next unless it is set
 * again. Other tests cover path snapping, overlays, the shadow, the AI and the records reported on
 * shared maps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BattleBufManager.h"
#include "BattleSyncFixture.h"
#include "SyncDamageDataRequest.pb.h"
#include "BattleUiCreator.h"
#include "DamageNode.h"
#include "EntityHeaderNode.h"
#include "EntityHpNode.h"
#include "EntityJudge.h"
#include "EntityMonster.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/GLProgramCreator.h"
#include "EntityTalkNode.h"
#include "FighterFixture.h"
#include "FramePlayer.h"
#include "GravitySystem.h"
#include "MonsterAI.h"
#include "MonsterAiPolicy.h"
#include "RootInner.h"
#include "comm/TEventDispathcher.h"
#include "engine/Node.h"
#include "engine/FileUtils.h"
#include "engine/GLContext.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "inc/GameConfigData.h"
#include "support/TableRows.h"
#include "inc/FModManager.h"
#include "inc/GameMusicTool.h"

namespace {

using fightNS::EntityMonster;

// The ids sit on both sides of each range edge: 111000 to 2999999 gives 0, 101000 to 101999 gives
// 1, and the ids outside both give 2. Moving an edge by one breaks a case here.
TEST(EntityMonsterType, FollowsTheTableIdRanges) {
    struct Case {
        int tableId;
        int type;
    };
    const Case cases[] = {{110999, 2}, {111000, 0}, {2999999, 0}, {3000000, 2}, {100999, 2},
                          {101000, 1}, {101999, 1}, {102000, 2}, {0, 2}};
    for (const Case& c : cases) {
        fightNS::EntityMonster monster;
        monster.m_judge->m_tableId = c.tableId;
        EXPECT_EQ(monster.getMonsterType(), c.type) << c.tableId;
    }
    // Without a judge there is no table id to read, and the answer is the same 2 as for an id
    // outside the ranges. The pointer is cleared after the delete so that the query meets null and
    // not a dangling judge.
    fightNS::EntityMonster withoutJudge;
    delete withoutJudge.m_judge;
    withoutJudge.m_judge = nullptr;
    EXPECT_EQ(withoutJudge.getMonsterType(), 2);
}

// Notes every mark the engine takes, so a test finds those hung on its layer.
class NotingCreator : public fightNS::BattleUiCreator {
public:
    // The overrides let the base class make the mark and hand the same object on, so the game's
    // behaviour does not change; it is only written down on the way.
    fightNS::NormalDamage* createNormalDamage() override { return note(BattleUiCreator::createNormalDamage()); }
    fightNS::CriticalDamage* createCriticalDamage() override { return note(BattleUiCreator::createCriticalDamage()); }
    fightNS::MissNode* createMissNode() override { return note(BattleUiCreator::createMissNode()); }
    fightNS::PerfectComboNode* createPerfectComboNode() override {
        return note(BattleUiCreator::createPerfectComboNode());
    }
    // A template, so the caller gets its own mark type back while the list keeps the common base.
    // The root node is stored beside the mark, which lets marks() check the parent without knowing
    // the type.
    template <class Mark>
    Mark* note(Mark* mark) {
        made.push_back({mark, mark->getRootNode()});
        return mark;
    }
    // In order of creation and only ever added to, so marks from earlier hits of a test stay in
    // and counts add up. The pointers are not owned by this list.
    std::vector<std::pair<PoolItem*, cocos2d::Node*>> made;
};

// The marks of hits hang under the fighter's layer; this layer keeps them for the test.
class Fighters : public FighterTest {
protected:
    // The creator is installed through a static call and points at a member of this fixture, so
    // TearDown has to take it back before the fixture is destroyed.
    void SetUp() override {
        FighterTest::SetUp();
        layer_ = new cocos2d::Node();
        fightNS::BattleUiCreator::setCreator(&creator_);
    }
    // The order matters: first the creator is uninstalled, then the marks are freed, then the base
    // fixture is torn down, and the layer they hang on goes last.
    void TearDown() override {
        fightNS::BattleUiCreator::setCreator(nullptr);
        fightNS::DamageManager::freeAllDamage();
        FighterTest::TearDown();
        // Gives back the reference the layer has held since its creation in SetUp; nodes are
        // reference counted and not deleted directly.
        layer_->release();
    }
    // Finds the marks of one type by a cast from the pool base. A mark counts only while its root
    // hangs directly on this layer, so one that was taken off or hung elsewhere is left out.
    template <class Mark>
    std::vector<Mark*> marks() const {
        std::vector<Mark*> out;
        for (const auto& [item, root] : creator_.made)
            if (auto* m = dynamic_cast<Mark*>(item); m != nullptr && root->getParent() == layer_) out.push_back(m);
        return out;
    }
    NotingCreator creator_;
    // A target on the layer and an attacker 40 pixels to its left.
    void pair() {
        attacker_ = &fighter(60, 100);
        target_ = &fighter(100, 100);
        // Marks go to the target's m_layer. Only the target's holder is added, not the attacker's,
        // so the layer has exactly one child before the first hit and the child counts in the
        // tests start from 1.
        target_->m_layer = layer_;
        layer_->addChild(target_->getHolder());
    }
    // Gives 1 for a hit that counts, even if it misses or is handled elsewhere, and 0 when there
    // is no hit at all. Marks of the hit are expected at (90, 140).
    int hit() { return target_->hurtBy(attacker_, &property(), cocos2d::Vec2(90, 140)); }

    cocos2d::Node* layer_ = nullptr;
    // Both are null until pair() runs, and after a further call they point at the pair made last.
    EntityMonster* attacker_ = nullptr;
    EntityMonster* target_ = nullptr;
};

// At the same z of 7.5 a building gets order 2 and an ordinary fighter 992, which is trunc(1000 -
// 7.5). The position is set again after the flag changes so that the order is worked out anew.
TEST_F(Fighters, BuildingsDrawBelowAndNeverTurn) {
    EntityMonster& f = fighter();
    f.m_isBuilding = 1;
    f.setPixPosXZ(50, 7.5f);
    EXPECT_EQ(f.getHolder()->getLocalZOrder(), 2);  // trunc(10 - 7.5)
    f.turnFaceByDir(fightNS::DIR_LEFT);
    EXPECT_TRUE(f.isFaceRight());
    f.m_isBuilding = 0;
    f.setPixPosXZ(50, 7.5f);
    EXPECT_EQ(f.getHolder()->getLocalZOrder(), 992);
    f.turnFaceByDir(fightNS::DIR_LEFT);
    EXPECT_FALSE(f.isFaceRight());
}

// The fighter starts at the from values and is told to go to the to values; x and z are where it
// has to end up.
struct SnapCase {
    const char* name;
    float fromX, toX, fromZ, toZ;
    float x, z;
};

class PathSnap : public FighterTest, public ::testing::WithParamInterface<SnapCase> {};

// Target cell (5, 3): column centre x 110, row centre z 70.
TEST_P(PathSnap, ToTheTargetCellsCentreWhenReachedOrCrossed) {
    const SnapCase& c = GetParam();
    EntityMonster& f = fighter(c.fromX, c.fromZ);
    // The centres fit cells of 20 pixels: 5 * 20 + 10 = 110 and 3 * 20 + 10 = 70. Column 5 thus
    // covers x from 100 to 120 and row 3 covers z from 60 to 80.
    f.setSearchPathNodeTarget(cocos2d::Vec2(5, 3));
    // The height of 12 has to come through unchanged, since only x and z snap.
    f.setPixPosXYZ(c.toX, 12, c.toZ);
    EXPECT_FLOAT_EQ(f.getPixPosX(), c.x);
    EXPECT_FLOAT_EQ(f.getPixPosZ(), c.z);
    EXPECT_FLOAT_EQ(f.getPixPosY(), 12);
}

// The axes snap independently. A move from 101 to 104 starts inside the column and snaps to 110,
// and one from 80 to 130 passes over 110 and snaps too. From 80 to 105 the fighter enters the
// column but neither started in it nor reached the centre, so it stays at 105.
INSTANTIATE_TEST_SUITE_P(Fighters, PathSnap, ::testing::Values(
    SnapCase{"inTheColumn", 101, 104, 10, 12, 110, 12},
    SnapCase{"crossingRight", 80, 130, 10, 12, 110, 12},
    SnapCase{"crossingLeft", 130, 90, 10, 12, 110, 12},
    SnapCase{"short", 80, 95, 10, 12, 95, 12},
    SnapCase{"intoTheColumn", 80, 105, 10, 12, 105, 12},
    SnapCase{"crossingTheRow", 10, 12, 50, 90, 12, 70},
    SnapCase{"inTheRow", 10, 12, 61, 65, 12, 70}),
    [](const auto& info) { return std::string(info.param.name); });

// The same kind of move within cell (5, 3) that snaps on both axes once that cell is the target;
// here no target was set, so the position is taken as asked.
TEST_F(FighterTest, WithoutAPathTargetNothingSnaps) {
    EntityMonster& f = fighter(101, 61);
    f.setPixPosXYZ(104, 0, 65);
    EXPECT_FLOAT_EQ(f.getPixPosX(), 104);
    EXPECT_FLOAT_EQ(f.getPixPosZ(), 65);
}

// The three flags tell whether this client works out a hit on its own role, on another player's
// role and on a monster. False means the hit is left to somebody else.
struct SkipCase {
    const char* name;
    int hostType, special;
    bool handledOwnRole, handledOtherRole, handledMonster;
};

class WhoHandlesHits : public Fighters, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(WhoHandlesHits, ByHostTypeSpecialTypeAndOwner) {
    const SkipCase& c = GetParam();
    pair();
    // Host type and special map type belong to the local player object, not to the fighters, so
    // one setting holds for the three kinds of target below.
    me()->setHostType(static_cast<uint32_t>(c.hostType));
    me()->setSpecialMapType(static_cast<fightNS::SpecialMapType>(c.special));
    const uint64_t ownId = me()->getId();
    struct Kind {
        bool isPlayer;
        uint64_t owner;
        bool handled;
    };
    for (const Kind& k : {Kind{true, ownId, c.handledOwnRole}, Kind{true, ownId + 1, c.handledOtherRole},
                          Kind{false, ownId, c.handledMonster}}) {
        target_->m_judge->m_isPlayer = k.isPlayer;
        target_->m_judge->m_ownerId = k.owner;
        // Despite its name, checkSkipHitTest gives true when the hit is to be handled here.
        EXPECT_EQ(target_->checkSkipHitTest(attacker_), k.handled) << k.isPlayer << " " << k.owner;
        // A handled hit would take HP, and the next kind expects the full 1000, so only hits that
        // leave no trace are really sent.
        if (k.handled) continue;
        // A hit handled elsewhere counts and changes nothing here.
        property().set_numbframe(5);
        // These values would show up in the speed and numb checks if the reaction ran; with an
        // empty record those checks would prove nothing.
        property().set_speedx(3);
        EXPECT_EQ(hit(), 1);
        EXPECT_FLOAT_EQ(target_->m_judge->m_hp, 1000);
        EXPECT_TRUE(layer_->getChildren().size() == 1u);  // only the target's holder
        EXPECT_FLOAT_EQ(target_->getSpeedX(), 0);
        EXPECT_EQ(target_->m_numbFrame, 0);
    }
}

// Special type 1 behaves like solo play: all three kinds are handled whatever the host type. With
// types 0 and 2 the host type decides: host and participant both leave another player's role
// alone, and only the host handles monsters.
INSTANTIATE_TEST_SUITE_P(Fighters, WhoHandlesHits, ::testing::Values(
    SkipCase{"solo", 0, 0, true, true, true},
    SkipCase{"soloSpecial2", 0, 2, true, true, true},
    SkipCase{"hostOrdinary", 1, 0, true, false, true},
    SkipCase{"hostTeam", 1, 2, true, false, true},
    SkipCase{"hostBossRaid", 1, 1, true, true, true},
    SkipCase{"participantOrdinary", 2, 0, true, false, false},
    SkipCase{"participantTeam", 2, 2, true, false, false},
    SkipCase{"participantBossRaid", 2, 1, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The amount comes from the judge and is not fixed here, so it is read from the number shown, and
// HP must fall by exactly that. The event 613 goes out once with it.
TEST_F(Fighters, ALandedHitShowsTheJudgesDamageAndTakesIt) {
    pair();
    EXPECT_EQ(hit(), 1);
    std::vector<fightNS::NormalDamage*> numbers = marks<fightNS::NormalDamage>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_TRUE(marks<fightNS::CriticalDamage>().empty());
    const int damage = numbers[0]->getValue();
    EXPECT_GT(damage, 0);
    EXPECT_EQ(numbers[0]->getInnerNode()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(numbers[0]->getRootNode()->getLocalZOrder(), 1000);
    EXPECT_EQ(numbers[0]->getRootNode()->getPosition(), cocos2d::Vec2(90, 140));
    EXPECT_FLOAT_EQ(target_->m_judge->m_hp, 1000.0f - static_cast<float>(damage));
    EXPECT_EQ(heardCount(613), 1);

    attacker_->m_judge->m_crit = 1e6f;  // certain to crit now
    EXPECT_EQ(hit(), 1);
    std::vector<fightNS::CriticalDamage*> criticals = marks<fightNS::CriticalDamage>();
    ASSERT_EQ(criticals.size(), 1u);
    EXPECT_GT(criticals[0]->getValue(), 0);
    // HP runs on from the first hit, so both amounts are missing from the 1000.
    EXPECT_FLOAT_EQ(target_->m_judge->m_hp, 1000.0f - static_cast<float>(damage + criticals[0]->getValue()));
}

TEST_F(Fighters, AMissShowsTheMissTextAndTheFighterStillReacts) {
    pair();
    // A dodge of 1e6 against a hit value of 0 makes the miss certain, so the test does not depend
    // on luck.
    target_->m_judge->m_dodge = 1e6f;
    attacker_->m_judge->m_hit = 0;
    property().set_numbframe(4);
    EXPECT_EQ(hit(), 1);
    ASSERT_EQ(marks<fightNS::MissNode>().size(), 1u);
    EXPECT_EQ(marks<fightNS::MissNode>()[0]->getInnerNode()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(marks<fightNS::MissNode>()[0]->getRootNode()->getLocalZOrder(), 1000);
    EXPECT_TRUE(marks<fightNS::NormalDamage>().empty());
    EXPECT_FLOAT_EQ(target_->m_judge->m_hp, 1000);
    // The event 613 belongs to damage taken, not to being hit: a miss raises none, although the
    // numb frames of the record still apply.
    EXPECT_EQ(heardCount(613), 0);
    EXPECT_EQ(target_->m_numbFrame, 4);
}

TEST_F(Fighters, NoPropertyADeadAttackerOrNoActGiveNoHit) {
    pair();
    EXPECT_EQ(target_->hurtBy(attacker_, nullptr, cocos2d::Vec2()), 0);
    attacker_->m_judge->m_hp = 0;
    EXPECT_EQ(hit(), 0);
    // The attacker is brought back to life first, so the unknown act name is the only reason left
    // for the next 0.
    attacker_->m_judge->m_hp = 10;
    target_->m_controller->m_framePlayer->m_actName = "gone";
    EXPECT_EQ(hit(), 0);
    EXPECT_TRUE(layer_->getChildren().size() == 1u);
    EXPECT_FLOAT_EQ(target_->m_judge->m_hp, 1000);
}

// The bar follows HP (negative shown as 0) unless the max HP is 1.
TEST_F(Fighters, TheHpBarFollowsHpAndDeathRaises11) {
    pair();
    target_->hpEnable(true);
    ASSERT_NE(target_->m_hpNode, nullptr);
    EXPECT_FALSE(target_->m_hpNode->isGreen());
    target_->setHP(500, 1000);
    EXPECT_EQ(target_->m_hpNode->getParent(), target_->getHolder()->m_root->m_overlay);
    EXPECT_FLOAT_EQ(target_->m_hpNode->getPositionY(), 95);
    EXPECT_FLOAT_EQ(target_->m_hpNode->m_curHp, 500);
    // A max HP of 1 leaves the bar alone, so it still shows the 500 from before.
    target_->setHP(-3, 1);
    EXPECT_FLOAT_EQ(target_->m_hpNode->m_curHp, 500);
    target_->setHP(-3, 1000);
    EXPECT_FLOAT_EQ(target_->m_hpNode->m_curHp, 0);

    int died = 0;
    void* data = nullptr;
    // Counts the calls and keeps the data of the last event, both through pointers to locals of
    // the test.
    struct Listener {
        int* count;
        void** data;
        void on(TEvent* e) {
            ++*count;
            *data = e->data;
        }
    } listener{&died, &data};
    TEventHandle<Listener> handle(&listener, &Listener::on);
    target_->getEventDispathcher()->addEventListener(11, handle);
    // With 1 HP left a landed hit kills, as its damage is above 0.
    target_->m_judge->m_hp = 1;
    hit();
    EXPECT_EQ(died, 1);
    // The death event carries the controller, not the fighter itself.
    EXPECT_EQ(data, target_->m_controller);
    EXPECT_FLOAT_EQ(target_->m_hpNode->m_curHp, 0);
    EXPECT_FLOAT_EQ(target_->m_hpNode->m_maxHp, 1000);
    // The listener is a local object, so it has to be taken off before the test ends, or the
    // dispatcher would keep a pointer to a dead one.
    target_->getEventDispathcher()->removeEventListener(11, handle);
}

TEST_F(Fighters, ArmourBelowTheBreakLevelIsAnnouncedOncePerBuff) {
    pair();
    property().set_breaklevel(3);
    // Buffs 2 and 21 have levels 2 and 1, both below the break level of 3, so one hit gives two
    // notices of event 650. Raising buff 2 to level 3 then leaves only buff 21 to announce, and
    // with a break level of 0 no armour lies below it.
    target_->getBufManager()->addSuperArrom(2, 10000, 2);
    target_->getBufManager()->addSuperArromNocolor(1, 10000, 21);
    hit();
    EXPECT_EQ(heardCount(650), 2);
    // Cleared between the hits so that a count covers the next hit alone.
    heard_.clear();
    target_->getBufManager()->addSuperArrom(3, 10000, 2);  // at the break level: no notice
    hit();
    EXPECT_EQ(heardCount(650), 1);
    heard_.clear();
    property().set_breaklevel(0);
    hit();
    EXPECT_EQ(heardCount(650), 0);
}

// The name of the act carries its level, which is the other half of the comparison with
// breakLevel.
struct ReactionCase {
    const char* name;
    int breakLevel;
    const char* act;  // "stand" level 0, "guard" level 3
    int armour;       // level of buff 2; 0 none
    bool reacts;
};

class Reactions : public Fighters, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reactions, ByBreakLevelActLevelAndArmour) {
    const ReactionCase& c = GetParam();
    pair();
    target_->m_controller->setActName(c.act, 1);
    if (c.armour > 0) target_->getBufManager()->addSuperArrom(c.armour, 10000, 2);
    auto& p = property();
    p.set_breaklevel(c.breakLevel);
    // Three different numbers, so each check shows which value went where: 4 to the target's wait
    // and safe frames, 6 to the attacker's wait, 9 to the numb frames.
    p.set_bearstopframe(4);
    p.set_hitstopframe(6);
    p.set_numbframe(9);
    EXPECT_EQ(hit(), 1);
    const int absorbed = target_->getFramePlayer()->m_absorbedHits;
    EXPECT_EQ(target_->m_safeFrame, 4);  // either way
    if (c.reacts) {
        EXPECT_EQ(absorbed, 0);
        EXPECT_EQ(target_->getWaitFrame(), 4);
        EXPECT_EQ(attacker_->getWaitFrame(), 6);
        EXPECT_EQ(target_->m_numbFrame, 9);
        EXPECT_FALSE(target_->isFaceRight());  // faces the attacker, who faces right
        EXPECT_EQ(target_->m_controller->m_nextState, 5);
    } else {
        // A hit that is held off is counted on the frame player and stops neither side: both wait
        // frames stay 0, the target keeps its facing and no next state is set.
        EXPECT_EQ(absorbed, 1);
        EXPECT_EQ(target_->getWaitFrame(), 0);
        EXPECT_EQ(attacker_->getWaitFrame(), 0);
        EXPECT_EQ(target_->m_numbFrame, 0);
        EXPECT_TRUE(target_->isFaceRight());
        EXPECT_EQ(target_->m_controller->m_nextState, 0);
    }
}

// The target reacts when the break level is at least the act's level and above the armour's. Break
// 3 against act level 3 reacts, but break 3 against armour level 3 does not; armour 2 gives way. A
// break level of 0 is enough on an act of level 0 without armour.
INSTANTIATE_TEST_SUITE_P(Fighters, Reactions, ::testing::Values(
    ReactionCase{"equalToTheActLevel", 3, "guard", 0, true},
    ReactionCase{"oneBelow", 2, "guard", 0, false},
    ReactionCase{"armourAtTheBreakLevel", 3, "stand", 3, false},
    ReactionCase{"armourAbove", 3, "stand", 5, false},
    ReactionCase{"armourBelow", 3, "stand", 2, true},
    ReactionCase{"noBreakOnAPlainAct", 0, "stand", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fighters, BuildingsNeverReactAndDieInPlace) {
    pair();
    target_->m_isBuilding = 1;
    property().set_numbframe(9);
    property().set_speedx(5);
    hit();
    EXPECT_EQ(target_->m_controller->m_nextState, 0);
    EXPECT_FLOAT_EQ(target_->getSpeedX(), 0);
    // The killing hit switches a building to its die act at once, at frame 1, without a next state
    // and without throwing it into the air.
    target_->m_judge->m_hp = 1;
    hit();
    EXPECT_EQ(target_->getActName(), "die");
    EXPECT_EQ(target_->getFramePlayer()->m_curFrame, 1);
    EXPECT_EQ(target_->m_controller->m_nextState, 0);
    EXPECT_EQ(target_->m_inAir, 0);
}

// A fighter killed on the ground is thrown up by the death itself: it is in the air with next
// state 6, while the record's speed of 5 is dropped.
TEST_F(Fighters, DeadOnTheGroundDiesLaunchedReactsAsAlive) {
    pair();
    property().set_numbframe(9);
    property().set_speedx(5);
    target_->m_judge->m_hp = 1;
    hit();
    EXPECT_EQ(target_->m_inAir, 1);
    EXPECT_FALSE(target_->isFaceRight());
    EXPECT_EQ(target_->m_controller->m_nextState, 6);
    EXPECT_FLOAT_EQ(target_->getSpeedX(), 0);  // no knock-back

    // This one is already in the air when it dies, so it reacts like a living fighter: next state
    // 5 and the record's air speed of 4 rather than its ground speed of 5.
    EntityMonster& launched = fighter(100, 100);
    launched.m_layer = layer_;
    launched.m_inAir = 1;
    launched.m_judge->m_hp = 1;
    property().set_airspeedx(4);
    launched.hurtBy(attacker_, &property(), cocos2d::Vec2());
    EXPECT_TRUE(launched.m_judge->isDie());
    EXPECT_FLOAT_EQ(launched.getSpeedX(), 4);
    EXPECT_EQ(launched.m_controller->m_nextState, 5);
}

TEST_F(Fighters, ServerHitsByFlags) {
    pair();
    // Makes the record one that the second argument of hurtById can find: index 0 finds it, index
    // 5 further down does not.
    group_->createHitPropers(property());
    target_->hurtById(attacker_, 0, 1, cocos2d::Vec2(1, 2), 77);  // miss: nothing more
    EXPECT_EQ(marks<fightNS::MissNode>().size(), 1u);
    EXPECT_FLOAT_EQ(target_->m_judge->m_hp, 1000);
    // Flag 1 is a miss and ignores the damage, flag 4 is a critical hit and 0 a normal one. The
    // damage is taken as given: 1000 - 77 - 23 = 900.
    target_->hurtById(attacker_, 0, 4, cocos2d::Vec2(1, 2), 77);
    ASSERT_EQ(marks<fightNS::CriticalDamage>().size(), 1u);
    EXPECT_EQ(marks<fightNS::CriticalDamage>()[0]->getValue(), 77);
    target_->hurtById(attacker_, 0, 0, cocos2d::Vec2(1, 2), 23);
    ASSERT_EQ(marks<fightNS::NormalDamage>().size(), 1u);
    EXPECT_EQ(marks<fightNS::NormalDamage>()[0]->getValue(), 23);
    EXPECT_FLOAT_EQ(target_->m_judge->m_hp, 900);
    target_->hurtById(attacker_, 5, 0, cocos2d::Vec2(1, 2), 23);  // no such property
    target_->hurtById(nullptr, 0, 0, cocos2d::Vec2(1, 2), 23);
    EXPECT_FLOAT_EQ(target_->m_judge->m_hp, 900);
    // The target's holder and one mark each for the miss, the critical and the normal hit. The
    // last two calls, without a property or an attacker, added nothing.
    EXPECT_EQ(layer_->getChildren().size(), 4u);
}

// attackerLeft is the way the attacker faces, not its side: pair() always places it to the left of
// the target. The function fills the record, and the floats are the speeds and accelerations
// expected afterwards.
struct KnockCase {
    const char* name;
    bool attackerLeft, inAir;
    void (*set)(toolData::actionDataSet::HitRectProperSetD&);
    float vx, vy, ax, ay;  // ay added to gravity
    bool launched;
};

class KnockBack : public Fighters, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(KnockBack, SpeedsForcesAndAccelerations) {
    const KnockCase& c = GetParam();
    pair();
    attacker_->turnFaceRight(!c.attackerLeft);
    target_->m_inAir = c.inAir ? 1 : 0;
    auto& p = property();
    c.set(p);
    // Taken before the hit, because the fighter has a vertical acceleration of its own and only
    // the record's share is compared.
    const float ay0 = target_->m_gravity->m_ay;
    // Called directly, so only the motion is worked out and no damage or miss comes into it.
    target_->hurtSpeed(attacker_, &p, cocos2d::Vec2());
    EXPECT_FLOAT_EQ(target_->m_gravity->m_vx, c.vx);
    EXPECT_FLOAT_EQ(target_->m_gravity->m_vy, c.vy);
    EXPECT_FLOAT_EQ(target_->m_gravity->m_ax, c.ax);
    EXPECT_FLOAT_EQ(target_->m_gravity->m_ay - ay0, c.ay);
    EXPECT_EQ(target_->m_inAir != 0, c.launched);
}

using P = toolData::actionDataSet::HitRectProperSetD;
// Speed is the record's speed plus force divided by weight, here 50: force 100 gives 2, and in the
// air 4 + 50 / 50 = 5 and 6 + 100 / 50 = 8. In the air the ground values are ignored, so airay 7
// wins over ay -9. An upward speed launches the fighter, a sideways one alone does not, and a
// freeze launches without any speed.
INSTANTIATE_TEST_SUITE_P(Fighters, KnockBack, ::testing::Values(
    KnockCase{"groundRight", false, false, [](P& p) { p.set_speedx(3); p.set_speedy(5); p.set_ax(2); p.set_ay(-4); },
              3, 5, -2, -4, true},
    KnockCase{"groundLeft", true, false, [](P& p) { p.set_speedx(3); p.set_speedy(5); p.set_ax(2); p.set_ay(-4); },
              -3, 5, -2, -4, true},
    KnockCase{"forceOnWeight50", false, false, [](P& p) { p.set_forcex(100); p.set_forcey(50); }, 2, 1, 0, 0, true},
    KnockCase{"forceLeft", true, false, [](P& p) { p.set_forcex(100); }, -2, 0, 0, 0, false},
    KnockCase{"noLift", false, false, [](P& p) { p.set_speedx(3); }, 3, 0, 0, 0, false},
    KnockCase{"airRight", false, true, [](P& p) { p.set_airspeedx(4); p.set_airspeedy(6); p.set_airforcex(50); p.set_airay(7); p.set_ay(-9); },
              5, 6, 0, 7, true},
    KnockCase{"airLeft", true, true, [](P& p) { p.set_airspeedx(4); p.set_airspeedy(6); p.set_airforcex(50); p.set_airforcey(100); },
              -5, 8, 0, 0, true},
    KnockCase{"freeze", false, false, [](P& p) { p.set_speedx(3); p.set_isfreeze(true); }, 0, 0, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The acceleration is minus the record's ax while the fighter moves the way the attacker faces,
// plus ax while it moves the other way, and stays as it was without horizontal speed.
TEST_F(Fighters, TheHorizontalAccelerationFollowsTheMotion) {
    pair();
    struct Case {
        bool left;
        float speedBefore, speedx, vx, ax;
    };
    // The record's speed is added to the speed already there. Facing left, 10 - 3 = 7 still moves
    // against the attacker's facing, so the acceleration is +2; facing right, -3 + 3 = 0 leaves
    // the earlier 5.
    const Case cases[] = {{false, 0, 3, 3, -2}, {true, 0, 3, -3, -2}, {true, 10, 3, 7, 2}, {false, -3, 3, 0, 5}};
    for (const Case& c : cases) {
        // One target serves all cases, so its motion is reset first. No upward speed is set, which
        // keeps it on the ground and the ground values in use.
        target_->m_gravity->reset();
        target_->m_gravity->m_vx = c.speedBefore;
        target_->m_gravity->m_ax = 5;
        attacker_->turnFaceRight(!c.left);
        property().set_speedx(c.speedx);
        property().set_ax(2);
        target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2());
        EXPECT_FLOAT_EQ(target_->m_gravity->m_vx, c.vx) << c.left << " " << c.speedBefore;
        EXPECT_FLOAT_EQ(target_->m_gravity->m_ax, c.ax) << c.left << " " << c.speedBefore;
    }
}

// The attacker stands at x 60 and faces left, so the offset of 15 is mirrored: 60 - 15 = 45.
// Height is not mirrored: 10 from the attacker's root plus 20 gives 30. The speed of 9 is ignored
// once the place is enforced.
TEST_F(Fighters, EnforcedPlacementMirrorsOnlyX) {
    pair();
    attacker_->getHolder()->m_root->setPositionY(10);
    property().set_enforceposition(true);
    property().set_enforcex(15);
    property().set_enforcey(20);
    property().set_speedx(9);
    property().set_numbframe(3);
    property().set_numbtype(1);
    attacker_->turnFaceRight(false);
    target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2());
    EXPECT_FLOAT_EQ(target_->getPixPosX(), 45);
    EXPECT_FLOAT_EQ(target_->getPixPosY(), 30);
    EXPECT_FLOAT_EQ(target_->m_gravity->m_vx, 0);
    EXPECT_EQ(target_->m_numbType, 1);
    EXPECT_EQ(target_->m_controller->m_nextState, 5);
}

TEST_F(Fighters, APullWithin30PixelsStopsTheFighter) {
    struct Case {
        float attackerX;
        float vx, vz;
    };
    // The attacker faces right, so a speed of -8 draws the target towards it. At exactly 30 pixels
    // the target already stops; at 40 it keeps the -8. Its z speed of 5 is gone in both cases.
    for (const Case& c : {Case{70, 0, 0}, Case{60, -8, 0}}) {  // 30 away, 40 away (pulled in)
        pair();
        attacker_->setPixPosXZ(c.attackerX, 100);
        target_->setSpeedZ(5);
        property().set_issuck(true);
        property().set_speedx(-8);
        target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2());
        EXPECT_FLOAT_EQ(target_->m_gravity->m_vx, c.vx) << c.attackerX;
        EXPECT_FLOAT_EQ(target_->getSpeedZ(), c.vz) << c.attackerX;
    }
}

TEST_F(Fighters, TheLaunchLimitSetsTheMaxHitStateAndShowsThePerfectCombo) {
    pair();
    target_->m_judge->m_liftTotal = 240;
    // The lift is counted in whole numbers: 9.9 adds 9, so 240 becomes 249 and stays one short of
    // the limit. The next hit adds 1, and reaching 250 is enough to set the state and show the
    // mark.
    property().set_speedy(9.9f);
    target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2(5, 6));
    EXPECT_EQ(target_->m_judge->m_liftTotal, 249);
    EXPECT_FALSE(target_->m_aiPolicy->getMaxHitState());
    EXPECT_TRUE(marks<fightNS::PerfectComboNode>().empty());
    ASSERT_EQ(target_->m_inAir, 1);
    property().set_airspeedy(1);  // launched now: the air values count
    target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2(5, 6));
    EXPECT_EQ(target_->m_judge->m_liftTotal, 250);
    EXPECT_TRUE(target_->m_aiPolicy->getMaxHitState());
    ASSERT_EQ(marks<fightNS::PerfectComboNode>().size(), 1u);
    EXPECT_EQ(marks<fightNS::PerfectComboNode>()[0]->getRootNode()->getLocalZOrder(), 1000);
    EXPECT_EQ(marks<fightNS::PerfectComboNode>()[0]->getRootNode()->getPosition(), cocos2d::Vec2(5, 6));
}

TEST_F(Fighters, OnlyPlainAttackChainsAddToTheAttackLift) {
    pair();
    property().set_speedy(30);
    // Both speeds are needed: the first hit launches the target, so the later ones read the air
    // value.
    property().set_airspeedy(30);
    property().set_bindskillid(1);
    target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2());
    target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2());
    EXPECT_EQ(target_->m_judge->m_attackLift, 60);
    // Another skill id sets the attack lift back to 0, while the total goes on counting all three
    // hits: 3 * 30 = 90.
    property().set_bindskillid(2);
    target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2());
    EXPECT_EQ(target_->m_judge->m_attackLift, 0);
    EXPECT_EQ(target_->m_judge->m_liftTotal, 90);
}

// Force is divided by weight, so a weight of 0 must give a speed of 0 and not an infinite one;
// without upward speed the fighter also stays on the ground.
TEST_F(Fighters, AWeightOfZeroGivesForcesNoSpeed) {
    pair();
    group_->m_config.weight = 0;
    property().set_forcex(100);
    property().set_forcey(100);
    target_->hurtSpeed(attacker_, &property(), cocos2d::Vec2());
    EXPECT_FLOAT_EQ(target_->m_gravity->m_vx, 0);
    EXPECT_FLOAT_EQ(target_->m_gravity->m_vy, 0);
    EXPECT_EQ(target_->m_inAir, 0);
}

TEST_F(Fighters, OverlaysHangUnderTheOverlayNode) {
    EntityMonster& f = fighter();
    f.setDisplayName("nobody", cocos2d::Color3B(1, 2, 3));  // no header yet
    EXPECT_EQ(f.getHeadNode(), nullptr);
    // Enabling the name is what makes the header; the call before it had nothing to write to and
    // made none.
    f.displayNameEnable(true);
    f.setDisplayName("Lin", cocos2d::Color3B(1, 2, 3));
    f.setDisplayVip(4);
    f.setTitle(9);
    fightNS::EntityHeaderNode* head = f.getHeadNode();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getParent(), f.getHolder()->m_root->m_overlay);
    EXPECT_FLOAT_EQ(head->getPositionY(), 102);
    EXPECT_EQ(head->m_nameLabel->getString(), "Lin");
    EXPECT_EQ(head->m_vipLevel, 4);
    EXPECT_TRUE(head->m_vipBadge->isVisible());  // laid out after the VIP change
    ASSERT_NE(head->m_titleNode, nullptr);
    f.displayNameEnable(false);
    f.setTitle(0);
    EXPECT_NE(head->m_titleNode, nullptr);  // hidden: left alone

    f.m_judge->m_talkId = 31;  // no such talk row: nothing shows
    f.excuseTalk();
    ASSERT_NE(f.m_talkNode, nullptr);
    EXPECT_FALSE(f.m_talkNode->isVisible());
    EXPECT_EQ(f.m_talkNode->getParent(), f.getHolder()->m_root->m_overlay);
    // The node is used again after being taken off, so the fighter has to hold a reference of its
    // own. The next talk hangs it back under the overlay even though no row 32 exists.
    f.m_talkNode->removeFromParent();
    EXPECT_EQ(f.implTalk2(32), 0);
    EXPECT_EQ(f.m_talkNode->getParent(), f.getHolder()->m_root->m_overlay);

    f.m_camp = 1;
    f.hpEnable(true);
    EXPECT_TRUE(f.m_hpNode->isGreen());
    // Reset drops the HP bar altogether but keeps the header and the talk node, hidden and with
    // their VIP level and title emptied. The head pointer taken above therefore stays valid.
    f.reset();
    EXPECT_EQ(f.m_hpNode, nullptr);
    EXPECT_FALSE(head->isVisible());
    EXPECT_EQ(head->m_vipLevel, 0);
    EXPECT_EQ(head->m_titleNode, nullptr);
    EXPECT_FALSE(head->m_vipBadge->isVisible());
    EXPECT_FALSE(f.m_talkNode->isVisible());
}

TEST_F(FighterTest, TheShadowIsScaledByTheRoleWidth) {
    EntityMonster& f = fighter();
    EXPECT_EQ(f.m_shadow->getParent(), f.getHolder());
    EXPECT_EQ(f.m_shadow->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(f.m_shadow->getScaleX(), 0.5f);  // 86 / 172
    f.enableShadow(false);
    // Reset shows the shadow again, so a fighter used anew does not inherit the hidden one.
    f.reset();
    EXPECT_TRUE(f.m_shadow->isVisible());
}

// With the game's programs loaded, the shadow and the HP bar draw with the bodies' program, so a
// fighter's three parts can share one call.
TEST_F(FighterTest, TheShadowAndTheBarDrawWithTheBodiesProgram) {
    // The programs stay in the process's program cache: they are built from the sample shader
    // files, as the start-up builds them, or a later test's sprites would draw with programs that
    // draw nothing. The search paths are given back.
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    files->addSearchPath(std::string(root) + "/tools/sample_data/files/", false);
    GLProgramCreator::init();
    // Given back before the next check that can end the test, so a failed build does not leave the
    // sample path to later tests.
    files->setSearchPaths(paths);
    // Programs can only be built with a GL context. Without one the test still compares which
    // program the parts use.
    if (cocos2d::GLContext::getInstance()->isAvailable()) ASSERT_TRUE(GLProgramCreator::allBuilt());
    cocos2d::GLProgram* bodies = cocos2d::GLProgramCache::getInstance()->getGLProgram(GLProgramCreator::SPRITE_DEFAULT);
    ASSERT_NE(bodies, nullptr);
    // Made after the programs are loaded, so that its parts can pick them up.
    EntityMonster& f = fighter();
    f.hpEnable(true);
    ASSERT_NE(f.m_hpNode, nullptr);
    const cocos2d::Node* parts[] = {f.m_shadow, f.m_hpNode->m_bar, f.m_hpNode->m_background};
    for (const cocos2d::Node* part : parts) {
        ASSERT_NE(part->getGLProgramState(), nullptr);
        EXPECT_EQ(part->getGLProgramState()->getGLProgram(), bodies);
    }
}

TEST_F(FighterTest, TheAiRunsItsTreeAndTalksWhenStarted) {
    EntityMonster& f = fighter();
    EXPECT_EQ(f.m_monsterAI->m_controller, f.m_controller);
    EXPECT_EQ(f.m_aiPolicy->m_controller, f.m_controller);
    // Without a tree name neither initAI nor startAI gets the AI going, so the name has to be set
    // and initAI called again.
    f.initAI();
    EXPECT_FALSE(f.isAIActive());  // no tree named
    f.startAI();
    EXPECT_FALSE(f.m_monsterAI->m_running);
    f.m_judge->m_aiName = "guard";
    f.m_judge->m_talkId = 5;
    tagTalkList talk{};
    talk.id = 5;
    std::strcpy(talk.text1, "ready");
    // The only text with a weight, so it is the one that gets shown.
    talk.weight1 = 10000;
    TableRows<tagTalkList> talks(fightNS::GameConfigData::getInstance()->m_TalkList, {talk});
    f.initAI();
    EXPECT_TRUE(f.isAIActive());
    f.stopAI();
    f.startAI();
    // The restart from the root waits for the next frame.
    EXPECT_FALSE(f.m_monsterAI->m_running);
    EXPECT_FALSE(f.m_monsterAI->m_frameCall->m_isPause);
    ASSERT_NE(f.m_talkNode, nullptr);
    EXPECT_TRUE(f.m_talkNode->isVisible());
    EXPECT_EQ(f.m_talkNode->m_label->getString(), "ready");
    f.setAIActive(false);
    EXPECT_FALSE(f.isAIActive());
    // Added only so that the reset has a state to clear.
    f.m_aiPolicy->addStateBuff(1);
    f.reset();
    EXPECT_TRUE(f.m_monsterAI->m_treeName.empty());
    EXPECT_FALSE(f.m_aiPolicy->isHaveStateBuff(1));
}

// A hit sound no bank holds is asked for once, on a hit and on a miss alike, and nothing breaks.
TEST_F(Fighters, AHitSoundNoBankHoldsIsAskedForOnce) {
    pair();
    fightNS::GameMusicTool::effectOpen = true;
    sound::Journal& journal = FModManager::getInstance()->getEventSystem()->journal();
    // The journal belongs to the shared event system, so entries of earlier tests are dropped
    // before counting.
    journal.clear();
    property().set_hitedsound("fx/not_in_any_bank");
    EXPECT_EQ(hit(), 1);
    EXPECT_EQ(journal.count("getEvent failed", "fx/not_in_any_bank"), 1);
    target_->m_judge->m_dodge = 1e6f;
    attacker_->m_judge->m_hit = 0;
    EXPECT_EQ(hit(), 1);
    // The journal is not cleared between the hits: one request from the landed hit and one from
    // the miss.
    EXPECT_EQ(journal.count("getEvent failed", "fx/not_in_any_bank"), 2);
}

// What a hit reports on shared maps, read back from the sampled fight record.
TEST_F(Fighters, SharedMapsReportDamageAndMisses) {
    // One row sets up the mode and the attacker, and the remaining fields say how many reports are
    // recorded, whether HP falls and which attacker id is sent.
    struct Case {
        const char* name;
        int hostType, special;
        bool foreignRoleAttacker;  // another player's role hits (boss raids leave it to its owner)
        bool miss;
        int reports;
        bool hpTaken;
        bool playersRole;      // the attacker's judge marks a player's role
        uint64_t attackerId;   // as reported
    };
    // A miss names a player's role by its owner, anything else by its entity id.
    const Case cases[] = {
        {"solo", 0, 0, false, false, 0, true, false, 0},
        {"hostDamage", 1, 0, false, false, 1, true, false, 501},
        {"hostMiss", 1, 0, false, true, 1, false, false, 501},
        {"hostMissByAPlayersRole", 1, 0, false, true, 1, false, true, BattleSync::kOwnId},
        {"bossRaidForeignRole", 2, 1, true, false, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        // Made anew in the loop, so a case reads only its own record.
        BattleSync sync;
        BattleSync::setMode(c.hostType, c.special);
        sync.record_._onStartRecord();
        pair();
        attacker_->m_entityId = 501;
        target_->m_entityId = 502;
        // Owner 9 differs from entity id 502, so the check on the reported target can tell which
        // of the two was sent.
        target_->m_judge->m_ownerId = 9;
        attacker_->m_judge->m_ownerId = c.foreignRoleAttacker ? BattleSync::kOwnId + 1 : BattleSync::kOwnId;
        attacker_->m_judge->m_tableId = c.foreignRoleAttacker ? 5 : 111000;
        attacker_->m_judge->m_isPlayer = c.playersRole;
        if (c.miss) {
            target_->m_judge->m_dodge = 1e6f;
            attacker_->m_judge->m_hit = 0;
        }
        EXPECT_EQ(hit(), 1) << c.name;
        const auto& record = sync.record_.getRecord();
        ASSERT_EQ(record.fightactioninfos_size(), c.reports) << c.name;
        EXPECT_EQ(target_->m_judge->m_hp < 1000, c.hpTaken) << c.name;
        if (c.reports == 1) {
            SyncDamageDataRequest body;
            ASSERT_TRUE(body.ParseFromString(record.fightactioninfos(0).datacontent()));
            EXPECT_EQ(body.attackentityid(), c.attackerId) << c.name;
            EXPECT_EQ(body.sufferentityid(), c.miss ? 9u : 502u) << c.name;  // a miss names the owner
            // 1 is also the flag that hurtById takes as a miss.
            EXPECT_EQ(body.stateflag(), c.miss ? 1 : 0) << c.name;
            EXPECT_EQ(body.damageresult() == 0, c.miss) << c.name;
            EXPECT_EQ(body.curstate(), fightNS::STATE_STAND) << c.name;
        }
        sync.record_.endRecord();
        // The next case calls pair() again, so the fighters are reset and let go and the layer is
        // emptied; otherwise old holders and marks would stay on it.
        for (auto& f : fighters_) f->reset();
        fighters_.clear();
        layer_->removeAllChildren();
    }
}

}  // namespace
