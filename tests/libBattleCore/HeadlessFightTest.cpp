// A whole fight without drawing: the sample hero attacks the sample monster on the sample stage.
// The engine's main loop is stepped with frames of 1/60 s and a clock that advances 17 ms a
// frame; the battle clock posts 904 and the tick runs one logic step per frame.
#include <cstdlib>
#include <memory>
#include <sstream>

#include "BattleLoopFixture.h"
#include "BattleServerData.h"
#include "BrainGroup.h"
#include "FightCompressData.h"
#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapManager.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "framework/comm/FakeClock.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"

#include "SyncDamageDataRequest.pb.h"

namespace {

std::string sampleDir() {
    const char* binary = std::getenv("GAME_BINARY_DIR");
    return binary != nullptr ? std::string(binary) + "/sample_data/" : std::string();
}

class HeadlessFight : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        ASSERT_FALSE(sampleDir().empty());
        cocos2d::FileUtils::getInstance()->addSearchPath(sampleDir(), false);  // our tables come first
        savedCache_ = fightNS::IMapInterFace::loadDataCache;
        savedMap_ = fightNS::IMapInterFace::mapManager;
        cache_ = std::make_unique<fightNS::LoadDataCache>();
        fightNS::IMapInterFace::loadDataCache = cache_.get();
        map_ = std::make_unique<fightNS::MapManager>();
        std::string name = "stage1";
        map_->loadMap(name);
        map_->initMap();
        ASSERT_EQ(map_->getMapWidth(), 1200);
        fightNS::IMapInterFace::mapManager = map_.get();
        TMessage::getInstance()->listenMsg(636, deathHandle_);
        battleClock_ = std::make_unique<fightNS::GameFrameManager>();
        battleClock_->start();
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(636, deathHandle_);
        battleClock_.reset();
        manager_->clear();
        fightNS::IMapInterFace::mapManager = savedMap_;
        fightNS::IMapInterFace::loadDataCache = savedCache_;
        BattleLoopTest::TearDown();
    }
    void onDeath(TEvent* event) { deaths.push_back(event->data); }
    void onDied(TEvent*) { ++diedEvents; }

    // Whether the fighter is listed and active, told without reading one the list let go: that
    // one is back in its pool.
    bool active(const fightNS::Entity* e) const {
        for (const fightNS::Entity* listed : manager_->getEntityList())
            if (listed == e) return e->m_active != 0;
        return false;
    }

    void frame() {
        clock_.advance(17);
        cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
    }

    struct Fight {
        std::vector<std::string> trace;  // one line per step
        std::vector<float> hpAfterHits;
        int steps = 0;
        std::string monsterActAtEnd;
        int64_t msFromDieToFree = -1;
    };

    // Hero (camp 1, attack 100) at x 300 and monster (camp 2, 35 HP, no defence) at x 320, both
    // at depth 300; the hero's attack is started whenever it stands.
    Fight fight() {
        Fight out;
        std::srand(7);
        cocos2d::seedRandom(11);
        manager_->clear();
        fightNS::Entity* hero = manager_->CreateMonster(0, "role/hero1.mobile", 1, 0, false, nullptr);
        fightNS::Entity* monster = manager_->CreateMonster(0, "role/monster1.mobile", 2, 0, false, nullptr);
        EXPECT_TRUE(hero && monster);
        if (!hero || !monster) return out;
        hero->m_judge->setSeed(5);
        monster->m_judge->setSeed(9);
        hero->m_judge->m_hp = hero->m_judge->m_maxHp = 1000;
        hero->m_judge->m_attack = 100;
        monster->m_judge->m_hp = monster->m_judge->m_maxHp = 35;
        hero->setPixPosXZ(300, 300);
        monster->setPixPosXZ(320, 300);
        monster->turnFaceRight(false);
        manager_->listenMonsterDie(monster);
        TEventHandle<HeadlessFight> died(this, &HeadlessFight::onDied);
        monster->getEventDispathcher()->addEventListener(11, died);
        float hp = monster->m_judge->m_hp;
        for (int i = 0; i < 600 && deaths.size() < 1 + deathsBefore_; ++i) {
            if (hero->getActName() == "stand") hero->perfrom("attack", false);
            frame();
            ++out.steps;
            if (monster->m_judge->m_hp != hp) {
                hp = monster->m_judge->m_hp;
                out.hpAfterHits.push_back(hp);
            }
            std::ostringstream line;
            line << hero->getPixPosX() << ',' << hero->getPixPosZ() << ',' << hero->getStateName() << ','
                 << hero->getActName() << ';' << monster->getPixPosX() << ',' << monster->getPixPosZ() << ','
                 << monster->getPixPosY() << ',' << monster->getStateName() << ',' << monster->getActName() << ','
                 << monster->m_judge->m_hp;
            out.trace.push_back(line.str());
        }
        uint64_t dieStarted = 0;
        for (int i = 0; i < 200 && active(monster); ++i) {
            if (dieStarted == 0 && monster->getActName() == "die") {
                dieStarted = clock_.now();
                out.monsterActAtEnd = "die";
            }
            frame();
        }
        if (dieStarted != 0 && !active(monster))
            out.msFromDieToFree = static_cast<int64_t>(clock_.now() - dieStarted);
        deathsBefore_ = deaths.size();
        return out;
    }

    // One fighter's state at the end of a crowd fight, and the next draw of its generator.
    struct FighterEnd {
        uint64_t id;
        float x, y, z, hp;
        int state, safeFrames;
        bool faceRight, active;
        std::string act;
        double nextDraw;
        bool operator==(const FighterEnd& o) const {
            return id == o.id && x == o.x && y == o.y && z == o.z && hp == o.hp && state == o.state &&
                   safeFrames == o.safeFrames && faceRight == o.faceRight && active == o.active && act == o.act &&
                   nextDraw == o.nextDraw;
        }
    };
    // One sampled hit of the fight record, its time taken from the fight's start.
    struct Hit {
        uint64_t attacker, sufferer;
        int actId, frame, state, property, damage, flag;
        int hitX, hitY, atX, atZ;
        uint64_t msIn;
        bool operator==(const Hit& o) const {
            return attacker == o.attacker && sufferer == o.sufferer && actId == o.actId && frame == o.frame &&
                   state == o.state && property == o.property && damage == o.damage && flag == o.flag &&
                   hitX == o.hitX && hitY == o.hitY && atX == o.atX && atZ == o.atZ && msIn == o.msIn;
        }
    };
    struct Crowd {
        std::vector<Hit> hits;
        std::vector<FighterEnd> ends;
        int nextRand = 0;
        int nextEngineDraw = 0;
    };

    // Twelve fighters, heroes and monsters in turn, close together on one line of depth 300 and
    // two nearer the camera, with the fight record open on a shared map this client hosts, so
    // every hit is sampled. The input script: a hero whose index and step meet every fifth
    // step attacks when it stands; monster 5 walks up from step 40 to 90.
    Crowd crowdFight() {
        Crowd out;
        fightNS::FightCompressData record;
        fightNS::BattleServerData pools;
        fightNS::BrainGroup brains;
        fightNS::IBattleInterface::fightCompressData = &record;
        fightNS::IBattleInterface::brainGroup = &brains;
        fightNS::IBattleInterface::battleSyncStruct = &pools;
        fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->setHostType(1);
        me->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
        fightNS::GameServerData::getInstance()->inTown = false;
        std::srand(7);
        cocos2d::seedRandom(11);
        manager_->clear();
        std::vector<fightNS::Entity*> fighters;
        std::vector<uint64_t> ids;
        for (int i = 0; i < 12; ++i) {
            const bool hero = i % 2 == 0;
            fightNS::Entity* e = manager_->CreateMonster(0, hero ? "role/hero1.mobile" : "role/monster1.mobile",
                                                         hero ? 1 : 2, 0, false, nullptr);
            EXPECT_TRUE(e);
            if (e == nullptr) return out;
            e->m_judge->setSeed(3 + i);
            e->m_judge->m_hp = e->m_judge->m_maxHp = hero ? 400.0f : 120.0f;
            e->m_judge->m_attack = 100;
            e->setPixPosXZ(280.0f + 14.0f * static_cast<float>(i), i >= 10 ? 290.0f : 300.0f);
            e->turnFaceRight(i % 4 != 1);
            fighters.push_back(e);
            ids.push_back(e->getEntityId());
        }
        record._onStartRecord();
        const uint64_t start = clock_.now();
        for (int step = 0; step < 240; ++step) {
            for (size_t i = 0; i < fighters.size(); i += 2) {
                fightNS::Entity* hero = fighters[i];
                if (active(hero) && (step + static_cast<int>(i)) % 5 == 0 && hero->getActName() == "stand")
                    hero->perfrom("attack", false);
            }
            if (step == 40 && active(fighters[5])) {
                fighters[5]->moveByDir(fightNS::DIR_UP);
                fighters[5]->changeState(2);
            }
            if (step == 90 && active(fighters[5])) fighters[5]->changeState(1);
            frame();
        }
        for (const FightAction& entry : record.getRecord().fightactioninfos()) {
            if (entry.datatype() != "SyncDamageDataRequest") continue;
            SyncDamageDataRequest body;
            EXPECT_TRUE(body.ParseFromString(entry.datacontent()));
            out.hits.push_back({body.attackentityid(), body.sufferentityid(), body.actid(), body.curframe(),
                                body.curstate(), body.hitproperid(), body.damageresult(), body.stateflag(),
                                body.hitpoint().x(), body.hitpoint().y(), body.sufferpoint().x(),
                                body.sufferpoint().z(), body.timestamp() - start});
        }
        for (size_t i = 0; i < fighters.size(); ++i) {
            fightNS::Entity* e = fighters[i];
            // A freed fighter is its pool's again: that it went is what is compared.
            if (!active(e)) {
                FighterEnd gone{};
                gone.id = ids[i];
                out.ends.push_back(gone);
                continue;
            }
            out.ends.push_back({e->getEntityId(), e->getPixPosX(), e->getPixPosY(), e->getPixPosZ(), e->m_judge ? e->m_judge->m_hp : 0.0f,
                                e->getStateName(), e->m_safeFrame, e->isFaceRight(), e->m_active != 0,
                                e->getActName(), e->m_judge ? e->m_judge->m_rand.getRand() : 0.0});
        }
        out.nextRand = std::rand();
        out.nextEngineDraw = cocos2d::random(0, 1 << 30);
        record.endRecord();
        me->setHostType(0);
        fightNS::GameServerData::getInstance()->inTown = true;
        fightNS::IBattleInterface::fightCompressData = nullptr;
        fightNS::IBattleInterface::brainGroup = nullptr;
        fightNS::IBattleInterface::battleSyncStruct = nullptr;
        return out;
    }

    std::vector<void*> deaths;
    size_t deathsBefore_ = 0;
    int diedEvents = 0;
    TEventHandle<HeadlessFight> deathHandle_{this, &HeadlessFight::onDeath};
    fightNS::LoadDataCache* savedCache_ = nullptr;
    fightNS::MapManager* savedMap_ = nullptr;
    std::unique_ptr<fightNS::LoadDataCache> cache_;
    std::unique_ptr<fightNS::MapManager> map_;
    std::unique_ptr<fightNS::GameFrameManager> battleClock_;
    FakeClock clock_{1000000};
};

// Neutral formula tables: no defence, so the base is the attack, and a plain hit of the sample
// property (damage 10, no range) does trunc(100 x 10 / 100) = 10; no dodge, no critical hits.
TEST_F(HeadlessFight, TheMonsterTakesTheJudgesDamageReactsAndDies) {
    Fight f = fight();
    EXPECT_EQ(f.hpAfterHits, (std::vector<float>{25, 15, 5, -5}));
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(diedEvents, 1);
    EXPECT_EQ(f.monsterActAtEnd, "die");
    // The die-finish event runs as the die act begins; the fighter goes 500 ms later, on the
    // first frame of the 17 ms clock at or past it.
    EXPECT_EQ(f.msFromDieToFree, 510);
    // Each hit pushes it back (force 5 on the ground, away from the hero): it never stands
    // still at 320 again once hit.
    ASSERT_GT(f.trace.size(), 20u);
    const std::string last = f.trace.back();
    const float lastX = std::stof(last.substr(last.find(';') + 1));
    EXPECT_GT(lastX, 320.5f);
}

TEST_F(HeadlessFight, TheSameSeedsAndFrameTimesGiveTheSameFight) {
    Fight first = fight();
    Fight second = fight();
    ASSERT_FALSE(first.trace.empty());
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_EQ(first.trace, second.trace);
}

// A crowd fight played twice from the same seeds and input script: the same sampled hits in the
// same order, with the same damage rolls and points, and every fighter ending alike.
TEST_F(HeadlessFight, ACrowdFightPlayedTwiceGivesTheSameRecordAndEnd) {
    // The first play of a process draws fewer engine numbers at its first hit effect; the plays
    // compared come after it.
    crowdFight();
    Crowd first = crowdFight();
    Crowd second = crowdFight();
    // Heroes on both sides of monsters, attacking in turn: a fight of many hits.
    ASSERT_GT(first.hits.size(), 20u);
    ASSERT_EQ(first.hits.size(), second.hits.size());
    for (size_t i = 0; i < first.hits.size(); ++i) EXPECT_TRUE(first.hits[i] == second.hits[i]) << "hit " << i;
    ASSERT_EQ(first.ends.size(), 12u);
    for (size_t i = 0; i < first.ends.size(); ++i) EXPECT_TRUE(first.ends[i] == second.ends[i]) << "fighter " << i;
    EXPECT_EQ(first.nextRand, second.nextRand);
    EXPECT_EQ(first.nextEngineDraw, second.nextEngineDraw);
}

}  // namespace
