// One frame of the sample team battle: the team stage's map built from the sample data, the
// hero (hero1, camp 1) and the stage's monster (row 2001, camp 2, created as the server's
// notice creates it, with its "fight" AI running), both with HP too large to die, the hero
// attacking in a loop so hits, reactions and hit effects keep coming. Each iteration is one
// Director::mainLoop frame (battle clock, entity tick, AI and effect callbacks; the game's clock
// 17 ms on per frame) with drawing on
// (finished with glFinish, on the offscreen GLES2 context) beside the same frame with drawing
// off, the plain baseline. The drawing cost is the difference of the two. Counter
// "hp_lost_per_frame": the monster's HP lost per measured frame, above 0 while the fight goes on.
// A third case draws the same frame with the battle interface (battle screen 0, its layout
// and every display on it) over the map; against the drawing case it gives the interface's cost.
// The interface cases also run with 1, 50 and 200 of the stage's monsters (more of them
// spread about the hero, each with its AI), drawn and not drawn; counters "fighters" (the
// monsters) and "draw_calls" (the calls of the last measured frame). Every case counts the
// allocations of its measured frames ("allocations_per_frame"; a steady frame should make none)
// and the damage marks it had to make ("marks_made"); the measured frames start once the
// marks' pools have stopped growing.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BattleLoaderTasks.h"
#include "BrainGroup.h"
#include "DamageNode.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "RootInner.h"
#include "SampleBattleData.h"
#include "SampleGameBench.h"
#include "game/PlayerMyself.h"
#include "inc/CMediator.h"
#include "modules/battle/BattleMediatorManager.h"
#include "SyncCreateEntity.h"
#include "game/GameServerData.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace {

// The whole sample data set, with the tables loaded and the battle services created.
bool prepareOnce() {
    static bool ready = false;
    static bool tried = false;
    if (tried) return ready;
    tried = true;
    if (!sample_game_bench::prepare("battle_frame_bench")) return false;
    ready = fightNS::IMapInterFace::mapManager != nullptr && fightNS::IBattleInterface::entityManager != nullptr &&
            fightNS::IBattleInterface::brainGroup != nullptr && fightNS::IMapInterFace::gameFrameManager != nullptr;
    return ready;
}

class Battle {
public:
    Battle(bool hud, int monsters) {
        fightNS::MapManager* map = fightNS::IMapInterFace::mapManager;
        std::string folder = sample_data::kTeamFolder;
        map->loadMap(folder);
        map->initMap();
        cocos2d::Director::getInstance()->getRunningScene()->addChild(map->getBattleHolder());
        fightNS::GameServerData::getInstance()->inTown = false;  // fighters with all their acts
        // The roles and the hit effect as the battle's loading steps build them, part by part.
        for (const char* role : {"role/hero1.mobile", "role/monster1.mobile"}) {
            fightNS::RoleLoaderTask task(role);
            for (int i = 0; i < 100; ++i) task.excuse();
        }
        for (const char* effect : {"role/hitEffect1.anm", "role/BossDieEffect.anm"}) {
            fightNS::EffectLoaderTask task(effect);
            task.excuse();
        }
        fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
        hero_ = manager->CreateMonster(0, "role/hero1.mobile", 1, 0, false, nullptr);
        if (hero_ == nullptr) std::abort();
        if (hero_->m_layer != nullptr && hero_->getHolder()->getParent() == nullptr) hero_->m_layer->addChild(hero_->getHolder());
        hero_->m_judge->m_hp = hero_->m_judge->m_maxHp = 1e9f;
        hero_->m_judge->m_attack = 100;
        hero_->m_judge->setSeed(5);
        hero_->setPixPosXZ(400, 300);
        for (int i = 0; i < monsters; ++i) {
            fightNS::SyncCreateEntity record;
            record.entityid = 500011 + static_cast<uint64_t>(i);
            // The first beside the hero, the others about it on both sides.
            record.posx = i == 0 ? 430 : 200 + (i * 37) % 600;
            record.posy = i == 0 ? 300 : 200 + (i * 53) % 200;
            record.monsterid = sample_data::kTeamMonsterRow;
            record.camptype = 2;
            record.seed = 17 + i;
            record.hpdegree = record.attackdegree = record.defencedegree = 1.0f;
            record.level = -1;
            fightNS::Entity* monster = fightNS::IBattleInterface::brainGroup->createMonsterEntity(record);
            if (monster == nullptr) std::abort();
            monster->m_judge->m_hp = monster->m_judge->m_maxHp = 1e6f;
            monster->initAI();
            monster->startAI();
            if (i == 0) monster_ = monster;
        }
        fightNS::IMapInterFace::gameFrameManager->start();
        if (hud) {
            fightNS::GameServerData::getInstance()->getPlayerMyself()->setSceneId(sample_data::kTeamStage);
            fightNS::BattleMediatorManager::getInstance()->getMediator(0, true)->registerTarget(
                cocos2d::Director::getInstance()->getRunningScene());
        }
        for (int i = 0; i < 60; ++i) frame(false);  // the fight under way
        // The damage marks' pools grow to the most marks shown at once, which a crowd reaches
        // only after a while: a steady frame is one after they stopped growing for 600 frames.
        for (int i = 0, still = 0; i < 6000 && still < 600; ++i) {
            const int before = markPools();
            frame(false);
            still = markPools() == before ? still + 1 : 0;
        }
    }
    // The damage marks made so far, shown or kept for the next.
    static int markPools() {
        return fightNS::static_nomalDamage.getCount() + fightNS::static_criticalDamage.getCount() +
               fightNS::static_missNode.getCount() + fightNS::static_perfectComboNode.getCount();
    }
    // Leaves as the battle's exit does, damage marks included, so no repetition inherits the
    // marks of the one before.
    ~Battle() {
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::DamageManager::freeAllDamage();
        fightNS::IBattleInterface::entityManager->clear();
        fightNS::IMapInterFace::mapManager->getBattleHolder()->removeFromParent();
        fightNS::IMapInterFace::mapManager->clear();
    }
    void frame(bool drawing) {
        if (hero_->getActName() == "stand") hero_->perfrom("attack", false);
        cocos2d::Director::getInstance()->setDrawingEnabled(drawing);
        sample_game_bench::frame();
        if (drawing) glFinish();
    }

    float monsterHp() const { return monster_->m_judge->m_hp; }
    double drawCalls() const {
        return static_cast<double>(cocos2d::Director::getInstance()->getRenderer()->getDrawnBatches());
    }

private:
    fightNS::Entity* hero_ = nullptr;
    fightNS::Entity* monster_ = nullptr;
};

void battleFrame(benchmark::State& state, bool drawing, bool hud = false, int monsters = 1) {
    if (!cocos2d::GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    if (!prepareOnce()) {
        state.SkipWithError("the sample battle could not be set up");
        return;
    }
    Battle battle(hud, monsters);
    const float before = battle.monsterHp();
    const int marks = Battle::markPools();
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) battle.frame(drawing);
    allocations.report(state);
    // Each new mark is a dozen allocations: its share of the count above.
    state.counters["marks_made"] = Battle::markPools() - marks;
    // The fight goes on while measured: the monster's HP lost per frame.
    state.counters["hp_lost_per_frame"] =
        benchmark::Counter((before - battle.monsterHp()) / static_cast<float>(state.iterations()));
    state.counters["fighters"] = monsters;
    if (drawing) state.counters["draw_calls"] = battle.drawCalls();
}

void BM_SampleBattleFrameDrawing(benchmark::State& state) { battleFrame(state, true); }
void BM_SampleBattleFrameNoDrawing(benchmark::State& state) { battleFrame(state, false); }
void BM_SampleBattleFrameDrawingWithHud(benchmark::State& state) {
    battleFrame(state, true, true, static_cast<int>(state.range(0)));
}
void BM_SampleBattleFrameNoDrawingWithHud(benchmark::State& state) {
    battleFrame(state, false, true, static_cast<int>(state.range(0)));
}

}  // namespace

BENCHMARK(BM_SampleBattleFrameDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleBattleFrameNoDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleBattleFrameDrawingWithHud)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleBattleFrameNoDrawingWithHud)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
