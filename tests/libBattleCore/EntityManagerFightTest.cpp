/*
 * Tests what the battle manager does with the fighters it lists: who may hit whom, whom a monster
 * picks as its target, and how deaths, revivals, pauses and kills run. Fighters come from one
 * written role file and get their camp, place and hit points set directly, so each test starts
 * from an exact situation. Outcomes are read from the entities themselves or from the posted
 * messages, which the fixture collects from set-up to teardown. Map movies are covered here too,
 * since their effects end up in the same list.
 */
#include <memory>

#include "BattleBufManager.h"
#include "BattleLoopFixture.h"
#include "BossRaidPlayerReliveNotify.pb.h"
#include "EntityHpNode.h"
#include "MapItem.h"
#include "RootInner.h"
#include "comm/TEventDispathcher.h"
#include "game/ServerTool.h"

namespace {

using fightNS::Entity;
using fightNS::EntityManager;

// Fighters of the sample-like role, listed by the manager, with the messages it posts heard.
class ManagerFight : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        writeRole("hero", fighterRole("hero"));
        for (int id : kHeard) TMessage::getInstance()->listenMsg(id, heardHandle_);
    }
    void TearDown() override {
        // The message hub is shared and outlives the test, so the handle, which points at this
        // fixture, must be taken off before the fixture goes.
        for (int id : kHeard) TMessage::getInstance()->removeMsg(id, heardHandle_);
        // The player data is shared as well; a map type left set would change how later tests
        // treat a revival.
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
        BattleLoopTest::TearDown();
    }

    // Places a fighter in pixels under an automatic id. Its hit points are written straight into
    // the judge, so passing 0 gives a fighter that is dead by its points but still active and
    // listed, with no death event sent.
    fightNS::EntityMonster& fighter(int camp, float x = 0, float z = 0, int tableId = 0, float hp = 100) {
        Entity* e = manager_->CreateMonster(0, rolePath("hero"), camp, 0, false, nullptr);
        EXPECT_NE(e, nullptr);
        e->m_checkWalk = 0;
        e->setPixPosXZ(x, z);
        e->m_judge->m_tableId = tableId;
        e->m_judge->m_hp = hp;
        e->m_judge->m_maxHp = 100;
        return *static_cast<fightNS::EntityMonster*>(e);
    }
    int heardCount(int id) const {
        int n = 0;
        for (const Heard& h : heard)
            if (h.id == id) ++n;
        return n;
    }
    void onHeard(TEvent* event) {
        Heard h;
        event->getType(h.id);
        h.data = event->data;
        heard.push_back(h);
    }
    // Each row is 8 bytes: a distance limit in pixels at offset 0 and the hate at offset 4. A
    // target 150 px away is past the row of 100 and falls under the row of 300, so its hate is 3.
    void hateRows() {
        using table_writer::RecordBytes;
        load(fightNS::GameConfigData::getInstance()->m_HateSet, "HateSet", sizeof(tagHateSet),
             {RecordBytes(8).i32(0, 100).i32(4, 5), RecordBytes(8).i32(0, 300).i32(4, 3),
              RecordBytes(8).i32(0, 100000).i32(4, 1)});
    }

    struct Heard {
        int id;
        void* data;
    };
    // In the tests below 617 tells of the player's death, 632 follows a revival, 635 follows the
    // attaching of the player and 636 tells of a monster's death.
    static constexpr int kHeard[] = {617, 632, 635, 636};
    std::vector<Heard> heard;
    TEventHandle<ManagerFight> heardHandle_{this, &ManagerFight::onHeard};
};

// Camps 1 and 2 may hit each other, 3 may hit both of them, and 4 may hit camp 1 only. Nobody may
// hit camps 0, 3 and 4.
TEST(Camps, WhoMayHitWhom) {
    // Rows: attacker camp 0..4; columns: target camp 0..4.
    const bool table[5][5] = {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 0, 0, 0}};
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) EXPECT_EQ(EntityManager::checkCanAttack(a, b), table[a][b]) << a << " -> " << b;
    // Either number may lie outside the table, and the answer is then no.
    for (int outside : {-1, 5, 100}) {
        EXPECT_FALSE(EntityManager::checkCanAttack(outside, 1));
        EXPECT_FALSE(EntityManager::checkCanAttack(3, outside));
    }
}

TEST_F(ManagerFight, CampCountsAndChecksWithAndWithoutTheDead) {
    fighter(1);
    fighter(2);
    fightNS::EntityMonster& dead = fighter(2, 0, 0, 0, 0);
    fighter(4).m_active = 0;  // freed: counts nowhere
    EXPECT_EQ(manager_->getEntityCountFromCamp(2), 2);
    EXPECT_EQ(manager_->getEntityCountFromCamp(3), 3);  // every active entity
    EXPECT_EQ(manager_->getEntityCountFromCamp(4), 0);
    // The last argument leaves out the dead: camp 2 has two fighters with them and one without.
    EXPECT_TRUE(manager_->checkCampEntityNum(2, 2, false));
    EXPECT_FALSE(manager_->checkCampEntityNum(2, 2, true));
    EXPECT_TRUE(manager_->checkCampEntity(2, true));
    dead.m_judge->m_hp = 0;
    manager_->getEntityList().front()->m_judge->m_hp = 0;  // camp 1's only fighter
    EXPECT_TRUE(manager_->checkCampEntity(1, false));
    EXPECT_FALSE(manager_->checkCampEntity(1, true));
    // The only fighter of camp 4 is inactive, so it does not count even where the dead do.
    EXPECT_FALSE(manager_->checkCampEntity(4, false));
}

// A cell is 20 px wide both ways, so (60, 80) is 3 by 4 cells and 5 away. The radius goes in as
// the limit and comes back as the distance found, or untouched when nobody is found.
TEST_F(ManagerFight, NearestEnemyIsStrictlyInsideTheRadiusInCells) {
    fightNS::EntityMonster& self = fighter(1, 0, 0);
    fightNS::EntityMonster& far = fighter(2, 100, 0);   // 5 cells
    fightNS::EntityMonster& near = fighter(2, 60, 80);  // 5 cells too (3, 4)
    // This one and the dead one stand a single cell away, nearer than any right answer, so a
    // missed filter shows up as a wrong result.
    fighter(1, 20, 0);                                  // own camp
    fighter(2, 20, 0, 0, 0);                            // dead
    float radius = 5;
    EXPECT_EQ(manager_->getNearEnemy(&self, radius), nullptr);  // 5 is not below 5
    EXPECT_FLOAT_EQ(radius, 5);
    radius = 5.01f;
    EXPECT_EQ(manager_->getNearEnemy(&self, radius), &far);  // the first at 5; the second is not nearer
    EXPECT_FLOAT_EQ(radius, 5);
    near.setPixPosXZ(40, 0);
    radius = 10;
    EXPECT_EQ(manager_->getNearEnemy(&self, radius), &near);
    EXPECT_FLOAT_EQ(radius, 2);
}

// One choice of target: the monster stands at the origin and the candidates along x, in pixels.
// Their order matters, because ties are settled by who is listed first.
struct AiCase {
    const char* name;
    int mode;
    struct Candidate {
        float x;
        int tableId;
    };
    std::vector<Candidate> candidates;
    int expected;  // index into candidates, -1 none
};

class AiTarget : public ManagerFight, public ::testing::WithParamInterface<AiCase> {};

// Hate rows: below 100 px 5, below 300 px 3, beyond 1. Table ids: 111001 a monster of type 3,
// 111002 a monster of type 1, 101500 a henchman, 0 a player role.
TEST_P(AiTarget, HateThenDistanceThenPreference) {
    hateRows();
    monsters_ = {MonsterRow{111001}, MonsterRow{111002}};
    monsters_[0].kind = 3;
    monsters_[1].kind = 1;
    loadTables();
    // It stands in camp 2 and the candidates in camp 1, so it may attack them all.
    fightNS::EntityMonster& monster = fighter(2, 0, 0, 111002);
    std::vector<Entity*> made;
    for (const auto& c : GetParam().candidates) made.push_back(&fighter(1, c.x, 0, c.tableId));
    Entity* expected = GetParam().expected >= 0 ? made[GetParam().expected] : nullptr;
    EXPECT_EQ(manager_->getAiEnemy(&monster, GetParam().mode), expected);
}

// At 150 and 250 px the hate is 3 both times, and the farther one wins. Mode 1 prefers the
// henchman: at 250 px it replaces a player role at 150 px of equal hate, but not one at 50 px,
// whose hate is 5. Once held, it stays even against hate 5. An int ends at 2147483647, so 3.0e9 px
// does not fit; it has to count as hate 1 and lose to the 3 at 250 px.
INSTANTIATE_TEST_SUITE_P(Cases, AiTarget, ::testing::Values(
    AiCase{"equalHateKeepsTheFartherInX", 0, {{150, 0}, {250, 0}}, 1},
    AiCase{"equalHateKeepsTheFartherFirst", 0, {{250, 0}, {150, 0}}, 0},
    AiCase{"equallyFarKeepsTheEarlier", 0, {{150, 0}, {-150, 0}}, 0},
    AiCase{"higherHateWins", 0, {{250, 0}, {50, 0}}, 1},
    AiCase{"heldPreferredIgnoresALaterHigherHate", 1, {{250, 101500}, {50, 0}}, 0},
    AiCase{"preferredOfLowerHateLosesToAnEarlierFallback", 1, {{50, 0}, {250, 101500}}, 0},
    AiCase{"laterPreferredOfEqualHateReplacesTheFallback", 1, {{150, 0}, {250, 101500}}, 1},
    AiCase{"modeTwoPrefersPlayerRoles", 2, {{150, 101500}, {250, 0}}, 1},
    AiCase{"modeThreePrefersMonstersOfTypeThree", 3, {{250, 111002}, {280, 111001}}, 1},
    AiCase{"nobodyInCamp", 0, {}, -1},
    // Three thousand million pixels away is beyond the int range: the farthest, of the least hate.
    AiCase{"beyondTheIntRangeLosesToTheNear", 0, {{3.0e9f, 0}, {250, 0}}, 1},
    AiCase{"theNearBeatsOneBeyondTheIntRange", 0, {{250, 0}, {-3.0e9f, 0}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerFight, AttachedPlayerGetsItsRingAndItsDeathIsPosted) {
    writeAct("role/xuanren.anm", effectAct(990, "xuanren"));
    fightNS::EntityMonster& hero = fighter(1);
    manager_->attachPlayer(&hero);
    EXPECT_EQ(manager_->getPlayer(), &hero);
    EXPECT_EQ(heardCount(635), 1);
    fightNS::EntityEffect* ring = nullptr;
    // Attaching does not hand the ring back, so it is looked up as the only effect in the list.
    for (Entity* e : manager_->getEntityList())
        if (e->objectType == fightNS::ENTITY_EFFECT) ring = static_cast<fightNS::EntityEffect*>(e);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getActId(), 990);
    EXPECT_EQ(ring->getFramePlayer()->m_playType, 1);
    // As a child of the fighter's node the ring moves along with it, and the negative order draws
    // it beneath.
    EXPECT_EQ(ring->getHolder()->getParent(), hero.getHolder());
    EXPECT_EQ(ring->getHolder()->getLocalZOrder(), -1);
    EXPECT_EQ(ring->m_layer, hero.m_layer);

    // Event 11 is the death event, with the controller as its data.
    hero.getEventDispathcher()->dispatchEventWith(11, hero.m_controller);
    hero.getEventDispathcher()->dispatchEventWith(11, hero.m_controller);  // listened to once
    EXPECT_EQ(heardCount(617), 1);
}

// The first death uses up the listener. The revival has to add it again, which the second 617 at
// the end proves.
TEST_F(ManagerFight, ReliefRevivesThePlayerInvincibleAndListensForItsDeathAgain) {
    fightNS::EntityMonster& hero = fighter(1, 0, 0, 0, 0);
    manager_->attachPlayer(&hero);
    hero.getEventDispathcher()->dispatchEventWith(11, hero.m_controller);
    // Set by hand, so that the check below sees the revival bring the fighter back to the ground.
    hero.m_inAir = 1;
    TMessage::getInstance()->sendMsg(631);
    EXPECT_EQ(heardCount(632), 1);
    EXPECT_EQ(hero.m_judge->m_hp, 100);
    EXPECT_EQ(hero.m_inAir, 0);
    EXPECT_EQ(hero.m_controller->getCurrentStateName(), fightNS::STATE_STAND);
    ASSERT_NE(hero.getBufManager(), nullptr);
    EXPECT_NE(hero.getBufManager()->getBattleBuf(1), nullptr);
    hero.getEventDispathcher()->dispatchEventWith(11, hero.m_controller);
    EXPECT_EQ(heardCount(617), 2);
}

// The same notice is sent twice. On a world boss map it changes nothing; on a team map the fighter
// returns with its maximum of 100, although the notice carries 1.
TEST_F(ManagerFight, AnotherPlayerRevivesUnlessTheMapIsAWorldBossMap) {
    fightNS::EntityMonster& other = fighter(1, 0, 0, 0, 0);
    BossRaidPlayerReliveNotify notice;
    notice.set_player_id(other.getEntityId());
    notice.set_hp(1);
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setSpecialMapType(fightNS::SPECIAL_MAP_WORLD_BOSS);
    ServerTool::getInstance()->sendMsg(653, &notice);
    EXPECT_EQ(other.m_judge->m_hp, 0);
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setSpecialMapType(fightNS::SPECIAL_MAP_TEAM);
    ServerTool::getInstance()->sendMsg(653, &notice);
    EXPECT_EQ(other.m_judge->m_hp, 100);
    notice.set_player_id(424242);  // nobody: nothing
    ServerTool::getInstance()->sendMsg(653, &notice);
}

TEST_F(ManagerFight, MapMoviesPlayByThemselvesOrStandStill) {
    writeAct("map/fire.anm", effectAct(991, "fire"));
    toolData::mapData::mapElements::MapMovieSetD movie;
    // The map data gives the name without its last letter and without a folder: fire.an stands for
    // map/fire.anm.
    movie.set_resurl("fire.an");
    movie.set_isautoplay(true);
    cocos2d::Node* marker = fightNS::MapItem::createMapItemByMovie(movie);
    ASSERT_EQ(marker->getChildrenCount(), 1u);
    // The newest entity is at the end of the list, which is how the movie's effect is found.
    auto* playing = static_cast<fightNS::EntityEffect*>(manager_->getEntityList().back());
    EXPECT_EQ(playing->getHolder(), marker->getChildren().front());
    EXPECT_EQ(playing->getFramePlayer()->m_playType, 1);
    EXPECT_TRUE(playing->isPlaying());

    // Without autoplay the effect is still made and hung under the marker; it just does not run.
    movie.set_isautoplay(false);
    cocos2d::Node* still = fightNS::MapItem::createMapItemByMovie(movie);
    ASSERT_EQ(still->getChildrenCount(), 1u);
    auto* stopped = static_cast<fightNS::EntityEffect*>(manager_->getEntityList().back());
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_EQ(stopped->getFramePlayer()->m_playType, 0);

    movie.set_resurl("absent.an");
    // A missing file still gives a marker, so the caller gets a node either way, here one with no
    // child.
    cocos2d::Node* empty = fightNS::MapItem::createMapItemByMovie(movie);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

// A movie the map data names outside the data folders is refused with a line, though the file
// it reaches exists: the marker stays empty.
TEST_F(ManagerFight, AMapMovieNamedOutsideTheDataFoldersIsRefused) {
    writeAct("map/fire.anm", effectAct(991, "fire"));
    // With the folder q in place the path really leads to fire.anm, so the refusal is about the
    // name and not about a file that cannot be found.
    cocos2d::FileUtils::getInstance()->createDirectory(path("map/q"));
    toolData::mapData::mapElements::MapMovieSetD movie;
    movie.set_resurl("q/../fire.an");
    movie.set_isautoplay(true);
    const size_t entities = manager_->getEntityList().size();
    ::testing::internal::CaptureStderr();
    cocos2d::Node* marker = fightNS::MapItem::createMapItemByMovie(movie);
    const std::string lines = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(marker->getChildrenCount(), 0u);
    EXPECT_EQ(manager_->getEntityList().size(), entities);
    EXPECT_NE(lines.find("map data: file \"q/../fire.an\" lies outside the data folders"), std::string::npos) << lines;
}

// The pause reaches both camps and spares only the fighter named. The kill goes by camp and passes
// over those already at 0.
TEST_F(ManagerFight, PauseHoldsEveryoneElseAndKillTakesTheLivingOfOneCamp) {
    fightNS::EntityMonster& hero = fighter(1);
    fightNS::EntityMonster& a = fighter(2);
    fightNS::EntityMonster& b = fighter(2, 0, 0, 0, 0);  // already dead: left alone
    fightNS::EntityMonster& c = fighter(4);
    manager_->pauseEntityExcept(&hero, 7);
    EXPECT_EQ(hero.getWaitFrame(), 0);
    EXPECT_EQ(a.getWaitFrame(), 7);
    EXPECT_EQ(c.getWaitFrame(), 7);

    // The wait is taken off again so that the kill starts from a fighter that is not paused.
    a.setWiatFrame(0);
    a.m_judge->m_maxHp = 250;
    a.hpEnable(true);
    a.setHP(250, 250);
    manager_->killEntityInOneCamp(2);
    EXPECT_EQ(a.m_judge->m_hp, 0);
    ASSERT_NE(a.m_hpNode, nullptr);
    EXPECT_EQ(a.m_hpNode->m_curHp, 0);  // the bar empties with the kill, not at the next hit
    EXPECT_EQ(a.m_hpNode->m_maxHp, 250);
    EXPECT_EQ(a.m_inAir, 1);
    // The die state is only queued at this point, so the test reads the next state and not the
    // current one.
    EXPECT_EQ(a.m_controller->m_nextState, fightNS::STATE_DIE);
    EXPECT_EQ(b.m_inAir, 0);
    EXPECT_EQ(c.m_judge->m_hp, 100);
    EXPECT_EQ(hero.m_judge->m_hp, 100);
}

// The event carries the controller, but the message posted from it must carry the monster itself.
// The second event posts nothing more.
TEST_F(ManagerFight, AMonsterDeathIsPostedOnceWithTheMonster) {
    fightNS::EntityMonster& monster = fighter(2);
    manager_->listenMonsterDie(&monster);
    monster.getEventDispathcher()->dispatchEventWith(11, monster.m_controller);
    monster.getEventDispathcher()->dispatchEventWith(11, monster.m_controller);
    ASSERT_EQ(heardCount(636), 1);
    for (const Heard& h : heard)
        if (h.id == 636) {
            EXPECT_EQ(h.data, &monster);
        }
}

TEST_F(ManagerFight, LookupsByTableIdAndMonsterType) {
    monsters_ = {MonsterRow{111001}};
    monsters_[0].kind = 3;
    loadTables();
    // Listed first and without a row in the monster table, so the lookup by type has to get past
    // it to reach the boss.
    fighter(2, 0, 0, 5);
    fightNS::EntityMonster& boss = fighter(2, 0, 0, 111001);
    EXPECT_EQ(manager_->getEntityByMonsterId(111001), &boss);
    EXPECT_EQ(manager_->getEntityByMonsterType(3), &boss);
    EXPECT_EQ(manager_->getEntityByMonsterType(4), nullptr);
    manager_->freeEnity(&boss);  // back in its pool: no longer found
    EXPECT_EQ(manager_->getEntityByMonsterId(111001), nullptr);
}

}  // namespace
