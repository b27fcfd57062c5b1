// Cost of the particle runtime: one update of 10, 100 and 1,000 emitters of 100 live particles
// each (gravity-mode motion with radial and tangential acceleration, colour, alpha, scale and
// rotation integrated, the quad of every particle rebuilt), beside a plain loop that does the
// same arithmetic over one flat array of the same particles. Reported per particle
// (items_per_second); the goal is the runtime within 1.5 x of the plain loop. The second
// argument is the emission's position type: 1 particles in the emitter's space (the goal's
// case), 0 in the world's, where every quad also takes its particle back into the emitter's space.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SheetWriter.h"
#include "ToolDataWriter.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/VertexTypes.h"
#include "game/ParticleSystemQuadEx.h"

namespace {

constexpr int kParticles = 100;
constexpr float kDt = 1.0f / 30;

// `positionType` 1 keeps the particles in the emitter's space, 0 in the world's (each quad then
// takes the particle back into the emitter's space).
toolData::particleData::EmissionGroupSetD benchEffect(int positionType) {
    toolData::particleData::EmissionGroupSetD group =
        tooldata_writer::particleGroup("bench_spark.png", kParticles, 1e6f, 1e6f);
    group.mutable_emissions(0)->set_positiontype(positionType);
    auto* set = group.mutable_emissions(0)->mutable_particles(0);
    auto* g = set->mutable_modeg();
    g->set_gravity(30);
    g->set_radialaccel(5);
    g->set_tangentialaccel(3);
    g->set_speedvar(10);
    g->set_anglevar(40);
    set->mutable_colordata()->set_endcolor(0x204080);
    set->mutable_scaledata()->set_endscalex(2);
    set->mutable_scaledata()->set_endscaley(0.5f);
    set->mutable_angledata()->set_endangle(90);
    return group;
}

// Emitters with 100 live particles each, children of one node.
struct Emitters {
    Emitters(int count, int positionType) : data(benchEffect(positionType)), root(cocos2d::Node::create()) {
        root->retain();
        root->setPosition(cocos2d::Vec2(40, 30));
        const auto* emission = &data.emissions(0);
        for (int i = 0; i < count; ++i) {
            auto* e = new ParticleSystemQuadEx(nullptr, emission, nullptr, nullptr);
            if (!e->initParticleSystem(&emission->particles(0))) std::abort();
            root->addChild(e);
            e->release();
            e->onEnterFrame(kDt);  // emits the whole capacity at once
            if (e->m_particleCount != kParticles) std::abort();
            list.push_back(e);
        }
    }
    ~Emitters() { root->release(); }
    toolData::particleData::EmissionGroupSetD data;
    cocos2d::Node* root;
    std::vector<ParticleSystemQuadEx*> list;
};

void prepareFiles() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::string dir = "/tmp/particle_bench";
    std::string error;
    tooldata_writer::writePng(dir + "/bench_spark.png", tooldata_writer::solid(16, 16, 0xffffffff), error);
    cocos2d::FileUtils::getInstance()->addSearchPath(dir + "/", true);
    cocos2d::seedRandom(1);
}

void BM_ParticleRuntime(benchmark::State& state) {
    prepareFiles();
    Emitters emitters(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (ParticleSystemQuadEx* e : emitters.list) e->updateParticles(kDt);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kParticles);
}

// The same particles as plain data.
struct Plain {
    float x, y, sx, sy, dx, dy, radial, tangential;
    float r, g, b, dr, dg, db, a, da;
    float scaleX, dScaleX, scaleY, dScaleY, rotation, dRotation, ttl, total, life;
};

void BM_PlainLoop(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0)) * kParticles;
    std::vector<Plain> particles(n);
    for (Plain& p : particles) {
        p = Plain{0, 0, 0, 0, 30, 40, 5, 3, 255, 255, 255, -1, -0.5f, -0.2f, 255, -0.1f, 1, 0.01f, 1, -0.01f, 0.2f, 0.1f, 1e6f, 1e6f, 0};
    }
    std::vector<cocos2d::V3F_C4B_T2F_Quad> quads(n);
    const float gravity = 30, halfW = 8, halfH = 8, dt = kDt;
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) {
            Plain& p = particles[i];
            p.ttl -= dt;
            p.life = 1 - p.ttl / p.total;
            float rx = p.x - p.sx, ry = p.y - p.sy;
            const float len = std::sqrt(rx * rx + ry * ry);
            if (len > 0) rx /= len, ry /= len;
            float ax = rx * p.radial - ry * p.tangential, ay = ry * p.radial + rx * p.tangential - gravity;
            p.dx += ax * dt;
            p.dy += ay * dt;
            p.x += p.dx * dt;
            p.y += p.dy * dt;
            p.r = std::min(255.0f, std::max(0.0f, p.r + p.dr * dt));
            p.g = std::min(255.0f, std::max(0.0f, p.g + p.dg * dt));
            p.b = std::min(255.0f, std::max(0.0f, p.b + p.db * dt));
            p.a = std::min(255.0f, std::max(0.0f, p.a + p.da * dt));
            p.scaleX = std::max(0.0f, p.scaleX + p.dScaleX * dt);
            p.scaleY = std::max(0.0f, p.scaleY + p.dScaleY * dt);
            p.rotation += p.dRotation * dt;
            cocos2d::V3F_C4B_T2F_Quad& q = quads[i];
            const cocos2d::Color4B c(static_cast<cocos2d::GLubyte>(p.r * p.a / 255),
                                     static_cast<cocos2d::GLubyte>(p.g * p.a / 255),
                                     static_cast<cocos2d::GLubyte>(p.b * p.a / 255), static_cast<cocos2d::GLubyte>(p.a));
            q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = c;
            const float w = p.scaleX * halfW, h = p.scaleY * halfH;
            const float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
            q.tl.vertices = cocos2d::Vec3(p.x - w * cs - h * sn, p.y - w * sn + h * cs, 0);
            q.bl.vertices = cocos2d::Vec3(p.x - w * cs + h * sn, p.y - w * sn - h * cs, 0);
            q.tr.vertices = cocos2d::Vec3(p.x + w * cs - h * sn, p.y + w * sn + h * cs, 0);
            q.br.vertices = cocos2d::Vec3(p.x + w * cs + h * sn, p.y + w * sn - h * cs, 0);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

BENCHMARK(BM_ParticleRuntime)->ArgsProduct({{10, 100, 1000}, {1, 0}});
BENCHMARK(BM_PlainLoop)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
