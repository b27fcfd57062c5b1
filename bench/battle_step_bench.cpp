// One logic step of the battle tick with 50, 200 and 800 fighters of the sample roles spread
// over a wide stretch of ground (hero1 in camp 1, monster1 in camp 2, alternating; HP too large
// to die). Scene a: a fixed 10 of them attack in a loop, the rest stand or walk; scene b: a
// quarter of them attack. Beside them: the hit pass alone over the same scene b, and a plain
// loop over as many structs doing only the position update. The goal is near-linear growth in
// scene a (800 fighters at most 16x the cost of 50); scene b's growth is reported beside it with
// the pairs of fighters whose rectangles the hit pass compared in a step and the fighters whose
// world rectangles it built. Counters "fighters", "pairs_per_step", "rects_per_step", and in the
// three scene cases "allocations_per_frame", the allocations of a measured step (a steady step
// should make none). Nothing here runs the damage marks' animations, whose ends give the marks
// back: each step gives back its marks itself, or every hit would make a new one.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DamageNode.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "HitTestManager.h"
#include "IBattleInterface.h"
#include "SampleBattleData.h"
#include "engine/FileUtils.h"

namespace {

// The sample roles written once into a folder of this run, first among the search paths.
void writeRolesOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    char dir[] = "/tmp/battle_step_bench_XXXXXX";
    if (mkdtemp(dir) == nullptr) std::abort();
    std::string error;
    if (!sample_data::writeSampleBattleData(dir, error)) {
        std::fprintf(stdout, "sample data: %s\n", error.c_str());
        std::abort();
    }
    cocos2d::FileUtils::getInstance()->addSearchPath(dir, true);
    // The build's art behind them: a hit's damage mark reads its digits' sheet once, as in a
    // battle, instead of looking for it again at every hit.
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR);
    // Images without GL programs log a line each; the terminal is not what is measured.
    if (std::freopen("/dev/null", "w", stderr) == nullptr) std::abort();
}

class Scene {
public:
    Scene(int fighters, int attackers) {
        writeRolesOnce();
        fightNS::IBattleInterface::entityManager = &manager_;
        for (int i = 0; i < fighters; ++i) {
            const bool hero = i % 2 == 0;
            fightNS::Entity* e = manager_.CreateMonster(0, hero ? "role/hero1.mobile" : "role/monster1.mobile",
                                                        hero ? 1 : 2, 0, false, nullptr);
            if (e == nullptr) std::abort();
            e->m_judge->m_hp = e->m_judge->m_maxHp = 1e9f;
            e->m_judge->m_attack = 10;
            e->setPixPosXZ(40.0f * static_cast<float>(i / 2), 100.0f + 20.0f * static_cast<float>(i % 5));
            e->turnFaceRight(hero);
            if (i < attackers) {
                e->perfrom("attack", true);
            } else if (i % 3 == 0) {
                e->moveByDir(i % 2 == 0 ? fightNS::DIR_UP : fightNS::DIR_DOWN);
                e->changeState(2);
            }
        }
        for (int i = 0; i < 30; ++i) step();  // every act under way
    }
    ~Scene() {
        manager_.clear();
        fightNS::IBattleInterface::entityManager = nullptr;
    }
    void step() {
        manager_.onEnterFrame(1.0f / 60);
        fightNS::DamageManager::freeAllDamage();
    }
    void hitPass() { manager_.getHitTestManager()->hitTestPass(manager_.getEntityList()); }
    double pairsPerStep() const { return static_cast<double>(manager_.getHitTestManager()->pairsTested()); }
    double rectsPerStep() const { return static_cast<double>(manager_.getHitTestManager()->rectsBuilt()); }

private:
    fightNS::EntityManager manager_;
};

void BM_StepTenAttacking(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 10);
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) scene.step();
    allocations.report(state);
    state.counters["fighters"] = static_cast<double>(state.range(0));
    state.counters["pairs_per_step"] = scene.pairsPerStep();
    state.counters["rects_per_step"] = scene.rectsPerStep();
}
BENCHMARK(BM_StepTenAttacking)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_StepQuarterAttacking(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(0) / 4));
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) scene.step();
    allocations.report(state);
    state.counters["fighters"] = static_cast<double>(state.range(0));
    state.counters["pairs_per_step"] = scene.pairsPerStep();
    state.counters["rects_per_step"] = scene.rectsPerStep();
}
BENCHMARK(BM_StepQuarterAttacking)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_HitPassQuarterAttacking(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(0) / 4));
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) scene.hitPass();
    allocations.report(state);
    state.counters["fighters"] = static_cast<double>(state.range(0));
    state.counters["pairs_per_step"] = scene.pairsPerStep();
    state.counters["rects_per_step"] = scene.rectsPerStep();
}
BENCHMARK(BM_HitPassQuarterAttacking)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

struct PlainBody {
    float x, z, y, vx, vz, vy;
};

void BM_PlainPositionUpdate(benchmark::State& state) {
    std::vector<PlainBody> bodies(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < bodies.size(); ++i)
        bodies[i] = {40.0f * static_cast<float>(i), 100, 0, i % 3 == 0 ? 1.0f : 0.0f, 0.5f, 0};
    for (auto _ : state) {
        for (PlainBody& b : bodies) {
            b.vy += -55.0f / 60;
            b.x += b.vx * 36 / 60;
            b.z += b.vz * 36 / 60;
            b.y += b.vy * 36 / 60;
            if (b.y < 0) b.y = b.vy = 0;
        }
        benchmark::DoNotOptimize(bodies.data());
    }
    state.counters["fighters"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlainPositionUpdate)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
