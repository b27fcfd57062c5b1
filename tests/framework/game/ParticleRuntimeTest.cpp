/*
 * Plays small particle effects at a fixed frame time and compares the state of their emitters with
 * values worked out by hand. A typical test builds its data with effect(), has play() write it to
 * a file, load it and add it to the scene, then advances it with step() and reads the particles.
 * The plain curve tests leave the group out and call the key point classes directly, while the
 * last test draws sample data and reads pixels. Emitters are handled as raw pointers into the
 * group, so a test that outlives an emitter has to retain it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/EmissionGroupEx.h"
#include "game/EmissionSystem.h"
#include "game/PKeyPointData.h"
#include "game/ParticleSystemQuadEx.h"
#include "SheetWriter.h"
#include "ToolDataRules.h"
#include "ToolDataWriter.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/Random.h"
#include "support/BattleDrawingFixture.h"

namespace {

namespace tw = tooldata_writer;
using toolData::particleData::EmissionGroupSetD;
using toolData::particleData::particleSystem::ParticleSetD;

// Seconds of effect time per step: 20 steps make one second. Expected times below are step counts
// times this value, so a tolerance of about 0.05 allows for an event falling one step early or
// late.
constexpr float kStep = 0.05f;

// Effects written by the tool-data writer into the test's folder and played by stepping the
// group's callback with a fixed frame time.
class ParticleRuntime : public BattleDrawingTest {
public:
    // Public because the tests are classes derived from this one: they may not form a pointer to a
    // protected member by naming the base class, as &ParticleRuntime::onEnded does.
    void onEnded(TEvent*) { ++ended; }

protected:
    // The base runs first, as dir() is used right after it. A skip or a fatal failure inside the
    // base only returns from the base's own function, so it has to be asked for here before going
    // on.
    void SetUp() override {
        BattleDrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The quad tests rely on this picture being 32 by 32 and opaque white: their vertex
        // distances, texture coordinates and colours are worked out from that.
        tw::writePng(dir() + "/spark.png", tw::solid(32, 32, 0xffffffff), error_);
        // Seeded for each test, so the numbers drawn do not depend on which tests ran earlier in
        // the process.
        cocos2d::seedRandom(7);
    }
    // One emission (id 1) with one system on spark.png: the set as the writer makes it, then
    // changed by `edit`.
    template <class Edit>
    EmissionGroupSetD effect(int capacity, float rate, float life, Edit edit) {
        // The edit receives the set inside the message itself and runs before the return, so a
        // lambda may capture the caller's locals by reference.
        EmissionGroupSetD group = tw::particleGroup("spark.png", capacity, rate, life);
        edit(*group.mutable_emissions(0)->mutable_particles(0));
        return group;
    }
    // Returns null when the file is refused, and then nothing is added to the scene. A test that
    // plays a second effect gives it its own name, since the default would write to the same path
    // again.
    EmissionGroupEx* play(const EmissionGroupSetD& data, const std::string& name = "fx.pd") {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer.
        EXPECT_TRUE(tw::writeToolData(dir() + "/" + name, data, error_)) << error_;
        std::string path = name;
        EmissionGroupEx* group = EmissionGroupEx::create(path, 0);
        if (group != nullptr) scene_->addChild(group);
        return group;
    }
    // One update of the effect: two calls of its callback, the first of which does nothing.
    static void step(EmissionGroupEx* group, float dt = kStep) {
        // Both calls get the same time, but the effect moves on by dt and not by twice that: n
        // steps are n * dt seconds. Calling the callback an odd number of times would shift the
        // pairing for later steps.
        group->onEnterFrame(dt);
        group->onEnterFrame(dt);
    }
    // Skips emissions that have no emitter left and gives null when none has one. The pointer is
    // borrowed: an emitter that plays once removes itself after its last death, so take the
    // pointer early and retain it if it is read after that.
    static ParticleSystemEx* firstEmitter(EmissionGroupEx* group) {
        for (EmissionSystem* e : group->getEmissionSystems())
            if (!e->getParticleSystems().empty()) return e->getParticleSystems().front();
        return nullptr;
    }

    std::string error_;
    // Counts calls of onEnded, so a test can tell an end announced once from one announced twice
    // or too early.
    int ended = 0;
};

TEST_F(ParticleRuntime, PlayOnceEmitsItsCapacityThenGoesAndItsEmissionAnnouncesTheEnd) {
    EmissionGroupEx* group = play(effect(10, 5, 0.5f, [](ParticleSetD& s) { s.set_playtype(1); }));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getEmissionSystems().size(), 1u);
    TEventHandle<ParticleRuntime> h(this, &ParticleRuntime::onEnded);
    // The listener sits on the emission and not on the emitter, because the emitter goes first and
    // the emission announces the end after it.
    group->getEmissionSystems().front()->getDispatcher()->addEventListener(2000001, h);
    ParticleSystemEx* emitter = firstEmitter(group);
    ASSERT_NE(emitter, nullptr);
    int steps = 0;
    // The step limits turn a stalled effect into a failed expectation instead of an endless loop.
    // The count runs on into the second loop, so 200 there means 10 s in total.
    while (emitter->m_emitNum < 10 && steps < 100) {
        step(group);
        ++steps;
    }
    // One particle every 0.2 s, the first once the counter passes 0.2: the tenth after ~2 s.
    EXPECT_NEAR(steps * kStep, 2.0f, 0.1f);
    EXPECT_EQ(group->getChildrenCount(), 1);
    while (group->getChildrenCount() > 0 && steps < 200) {
        step(group);
        ++steps;
    }
    EXPECT_EQ(group->getChildrenCount(), 0);  // the tenth died: the emitter removed itself
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(group->getEmissionSystems().size(), 1u);
    // The end comes one update after the emitter has gone: until then the emission stays listed
    // with no child in the group, and this update both sends the event and takes it out of the
    // list.
    step(group);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(group->getEmissionSystems().empty());
}

TEST_F(ParticleRuntime, RepeatWaitsItsDelayAgainAfterTheLastDeath) {
    // Two particles at 20 per second are due 0.05 s apart and live about 0.2 s. With the delay of
    // 1 s the first comes at about 1.05 s, the last death at about 1.35 s and the next burst at
    // about 2.4 s.
    EmissionGroupEx* group = play(effect(2, 20, 0.2f, [](ParticleSetD& s) {
        s.set_playtype(2);
        s.set_delayativetime(1.0f);
    }));
    ParticleSystemEx* emitter = firstEmitter(group);
    std::vector<float> emitTimes;
    int emitted = 0;
    for (int i = 1; i <= 60; ++i) {
        step(group);
        if (emitter->m_emitNum > emitted) emitTimes.push_back(i * kStep);
        // Taken over even when it is lower: a repeat starts its count again, and keeping the old
        // maximum would hide the emissions of the second burst.
        emitted = emitter->m_emitNum;
    }
    // First burst after the 1 s delay; the second a delay after the last death (~1.35 s).
    ASSERT_GE(emitTimes.size(), 2u);
    EXPECT_NEAR(emitTimes.front(), 1.05f, 0.06f);
    bool second = false;
    for (float t : emitTimes) second |= t > 2.3f && t < 2.6f;
    EXPECT_TRUE(second);
    // Between the first burst's last death and the delay's end nothing is emitted.
    for (float t : emitTimes) EXPECT_FALSE(t > 1.4f && t < 2.3f) << t;
    EXPECT_EQ(group->getChildrenCount(), 1);
}

TEST_F(ParticleRuntime, RateZeroEmitsNothingAndLoopKeepsEmitting) {
    // An emitter that plays once leaves after its capacity has been emitted and has died. At rate
    // 0 that never comes, so its child is expected to stay in the group.
    EmissionGroupEx* quiet = play(effect(5, 0, 0.2f, [](ParticleSetD& s) { s.set_playtype(1); }), "quiet.pd");
    EmissionGroupEx* loop = play(effect(5, 20, 0.1f, [](ParticleSetD& s) { s.set_playtype(0); }), "loop.pd");
    for (int i = 0; i < 40; ++i) {
        step(quiet);
        step(loop);
    }
    EXPECT_EQ(firstEmitter(quiet)->m_emitNum, 0);
    EXPECT_EQ(quiet->getChildrenCount(), 1);
    // The capacity is 5, so more than 20 emissions in 2 s mean that slots were freed and filled
    // again over four times. The rate of 20 allows at most about 40.
    EXPECT_GT(firstEmitter(loop)->m_emitNum, 5 * 4);
}

TEST_F(ParticleRuntime, NewParticleLosesTheFrameAndANonPositiveLifeDiesAtOnce) {
    // At 100 per second a frame of 0.1 s makes ten particles due, but the capacity of 3 stops it
    // there, so the particle count is exact.
    EmissionGroupEx* group = play(effect(3, 100, 1.0f, [](ParticleSetD& s) { s.set_timelifevar(0); }));
    ParticleSystemEx* emitter = firstEmitter(group);
    // The callback is called directly here instead of through step(), so that the state between
    // the two calls can be checked.
    group->onEnterFrame(0.1f);
    EXPECT_EQ(emitter->m_elapsed, 0);  // the first call after start updates nothing
    group->onEnterFrame(0.1f);
    ASSERT_EQ(emitter->m_particleCount, 3);
    // A particle is aged by the whole frame in which it is born: 1.0 - 0.1 leaves 0.9.
    EXPECT_FLOAT_EQ(emitter->m_particles[0].timeToLive, 0.9f);

    EmissionGroupEx* brief = play(effect(3, 100, 0.0f, [](ParticleSetD& s) { s.set_timelifevar(0); }), "brief.pd");
    ParticleSystemEx* dying = firstEmitter(brief);
    step(brief, 0.1f);
    // Birth and death fall in the same update, so the emitted and dead counters both reach 3 while
    // no particle is left to see.
    EXPECT_EQ(dying->m_emitNum, 3);
    EXPECT_EQ(dying->m_particleCount, 0);
    EXPECT_EQ(dying->m_deadNum, 3);
}

// A carrier emission (1) whose particles start emission 2 (waits for the death) and emission 3
// (follows the particle).
EmissionGroupSetD carrierEffect() {
    // One particle with a life of 0.3 s, so there is a single parent whose position and death the
    // started emissions can be checked against.
    EmissionGroupSetD group = tw::particleGroup("spark.png", 1, 100, 0.3f);
    auto* carrier = group.mutable_emissions(0)->mutable_particles(0);
    carrier->set_playtype(1);
    carrier->set_timelifevar(0);
    carrier->mutable_modeg()->set_speedvar(0);
    carrier->mutable_modeg()->set_anglevar(0);
    carrier->mutable_modeg()->set_angle(0);
    carrier->mutable_modeg()->set_speed(100);  // moves right at 100 per second
    carrier->add_emissionidlist(2);
    carrier->add_emissionidlist(3);
    for (int id : {2, 3}) {
        // Copies emission 1 whole, so what was set on the carrier carries over unless it is
        // changed below: the life of 0.3 s and its zero variance stay.
        auto* e = group.add_emissions();
        *e = group.emissions(0);
        e->set_idx(id);
        e->set_positiontype(1);
        auto* s = e->mutable_particles(0);
        // Without this the copies would keep the carrier's list, and each of their particles would
        // start emissions 2 and 3 again.
        s->clear_emissionidlist();
        s->set_playtype(0);
        s->set_totalparticles(5);
        s->set_emissionrate(40);
        s->mutable_modeg()->set_speed(0);
        s->mutable_modeg()->set_speedvar(0);
        // This flag is what separates the two copies: 2 holds back until the parent particle dies,
        // 3 emits while the parent is alive.
        s->set_iscreatebyparentdie(id == 2);
        if (id == 2) s->set_delayativetime(5);  // not waited for after the death
    }
    return group;
}

TEST_F(ParticleRuntime, DeathBurstWaitsForItsParticleAndFollowerKeepsItsLastPosition) {
    EmissionGroupEx* group = play(carrierEffect());
    ParticleSystemEx* carrier = firstEmitter(group);
    // The carrier plays once and removes itself after its last death: held so the loop below can
    // still ask it for its count.
    carrier->retain();
    step(group);  // the carrier's particle is born and starts emissions 2 and 3
    ASSERT_EQ(group->getEmissionSystems().size(), 3u);
    ParticleSystemEx* burst = nullptr;
    ParticleSystemEx* follower = nullptr;
    for (EmissionSystem* e : group->getEmissionSystems()) {
        if (e->getParticleSystems().empty()) continue;
        ParticleSystemEx* s = e->getParticleSystems().front();
        // The carrier is in the same list and has to be passed over, or it could be taken for the
        // follower.
        if (s == carrier) continue;
        (s->m_isCreateByParentDie ? burst : follower) = s;
    }
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(follower, nullptr);
    for (int i = 0; i < 3; ++i) step(group);
    EXPECT_EQ(burst->m_emitNum, 0);  // its particle lives
    ASSERT_GT(follower->m_particleCount, 0);
    // Points into the carrier's particle array, so it is used only while that particle is alive;
    // after its death the test reads the stored source position instead.
    const st_particleEx* live = &carrier->m_particles[0];
    // Emitted after its particle moved in the same update: where the particle is now.
    EXPECT_FLOAT_EQ(follower->m_particles[follower->m_particleCount - 1].startPos.x, live->pos.x);

    while (carrier->m_particleCount > 0) step(group);
    const float lastX = follower->m_sourcePosition.x;
    // 0.3 s at 100 per second is 30. The death falls on an update, so the last position may be off
    // by one step of travel, which is 5.
    EXPECT_NEAR(lastX, 100 * 0.3f, 100 * kStep);
    // Both started systems drop their link when the particle dies and go on from the position
    // copied into m_sourcePosition.
    EXPECT_EQ(follower->m_parentParticle, nullptr);
    EXPECT_EQ(burst->m_parentParticle, nullptr);
    EXPECT_TRUE(burst->m_isStart);
    EXPECT_FLOAT_EQ(burst->m_sourcePosition.x, lastX);
    // Six steps are 0.3 s, far short of the 5 s delay, so an emission within them shows that the
    // delay was not applied.
    for (int i = 0; i < 6; ++i) step(group);
    ASSERT_GT(burst->m_emitNum, 0);  // without its 5 s delay
    EXPECT_FLOAT_EQ(burst->m_particles[0].startPos.x, lastX);
    EXPECT_FLOAT_EQ(follower->m_particles[follower->m_particleCount - 1].startPos.x, lastX);
    carrier->release();
}

TEST_F(ParticleRuntime, LocksHoldOnlyInRandomModeAndSyncScaleFollowsX) {
    // One step of 0.5 s brings the single particle to half its life, where an unlocked change of
    // alpha or scale would show.
    EmissionGroupEx* group = play(effect(1, 100, 1.0f, [](ParticleSetD& s) {
        s.set_timelifevar(0);
        s.mutable_alphadata()->set_islockalpha(true);
        s.mutable_scaledata()->set_islockscale(true);
        s.mutable_scaledata()->set_issyncscale(true);
        s.mutable_scaledata()->set_startscalex(2);
        s.mutable_scaledata()->set_startscaley(0.5f);
    }));
    step(group, 0.5f);
    const st_particleEx& p = firstEmitter(group)->m_particles[0];
    EXPECT_FLOAT_EQ(p.alpha, 255);  // locked at its start
    EXPECT_FLOAT_EQ(p.scaleX, 2);
    // The start value for Y is 0.5, yet 2 is expected: with sync scale on, Y takes the X value and
    // its own setting is not used.
    EXPECT_FLOAT_EQ(p.scaleY, 2);  // sync scale even with lock scale

    EmissionGroupEx* curve = play(effect(1, 100, 1.0f, [](ParticleSetD& s) {
        s.set_timelifevar(0);
        auto* a = s.mutable_alphadata();
        a->set_alpharandom(false);
        a->set_islockalpha(true);
        auto* k0 = a->add_lifealpha();
        k0->set_percent(0);
        k0->set_value(1);
        auto* k1 = a->add_lifealpha();
        k1->set_percent(1);
        k1->set_value(0);
    }), "curve.pd");
    step(curve, 0.5f);
    // The curve falls from 1 to 0 over the life, so at half of it alpha is 0.5 * 255 = 127.5. A
    // lock that worked here would have kept 255.
    EXPECT_NEAR(firstEmitter(curve)->m_particles[0].alpha, 127.5f, 0.5f);  // the lock does nothing
}

TEST_F(ParticleRuntime, RadiusModeWithEndRadiusMinusOneKeepsItsRadius) {
    EmissionGroupEx* group = play(effect(1, 100, 2.0f, [](ParticleSetD& s) {
        s.set_timelifevar(0);
        s.set_modetype(1);
        s.mutable_moder()->set_startradius(30);
        // An end radius of -1 is not a target to shrink to: it makes the particle stay at its
        // start radius of 30, so only the angle changes.
        s.mutable_moder()->set_endradius(-1);
        s.mutable_moder()->set_degreespersecond(90);
    }));
    for (int i = 0; i < 10; ++i) step(group);
    const st_particleEx& p = firstEmitter(group)->m_particles[0];
    EXPECT_FLOAT_EQ(p.radius, 30);
    EXPECT_NEAR((p.pos - p.startPos).length(), 30, 1e-3);
    // Ten steps are 0.5 s, at 90 degrees per second 45 degrees, about 0.785. The factor turns
    // degrees into the radians in which the angle is kept.
    EXPECT_NEAR(p.angle, 10 * kStep * 90 * 0.017453292f, 1e-4);
}

// Curve cases: the alpha the runtime integrates agrees with the curve rule at sampled fractions.
struct CurveCase {
    const char* name;
    // Pairs of life fraction and value, both from 0 to 1 and listed by rising fraction. An empty
    // list is a valid case.
    std::vector<std::pair<float, float>> points;
};

class AlphaCurves : public ParticleRuntime, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(AlphaCurves, IntegratedAlphaFollowsTheCurveRule) {
    const auto& pts = GetParam().points;
    // The rate of 1000 makes the particle due within the first step of 0.01 s, so the reference
    // taken after that step refers to a live particle.
    EmissionGroupEx* group = play(effect(1, 1000, 2.0f, [&](ParticleSetD& s) {
        s.set_timelifevar(0);
        s.mutable_alphadata()->set_alpharandom(false);
        for (const auto& [percent, value] : pts) {
            auto* k = s.mutable_alphadata()->add_lifealpha();
            k->set_percent(percent);
            k->set_value(value);
        }
    }));
    const float dt = 0.01f;
    step(group, dt);
    const st_particleEx& p = firstEmitter(group)->m_particles[0];
    // Stops at 199 steps, 1.99 s of a life of 2 s, so the particle is still alive at the last
    // check. Every twentieth step is compared, which is a tenth of the life.
    for (int i = 2; i < 200; ++i) {
        step(group, dt);
        if (i % 20 != 0) continue;
        // The steepest case rises 0.8 in a quarter of the life, a slope of 3.2. Over 2 s that
        // changes alpha by 255 * 3.2 * 0.01 / 2 = 4.08 per step; the tolerance allows two such
        // steps plus 0.5, about 8.66. A steeper case needs a wider one.
        const float fraction = p.lifeFraction;
        // One step late into a segment at most: the error is bounded by a step's change.
        EXPECT_NEAR(p.alpha, std::min(255.0f, std::max(0.0f, toolData::keyPointCurveValue(pts, fraction) * 255)),
                    2 * 255 * 3.2f * dt / 2 + 0.5f)
            << "at " << fraction;
    }
}

// The cases differ in what the points leave open: nothing, the start of the life, its end, both,
// or the whole curve. The names become part of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Curves, AlphaCurves, ::testing::Values(
    CurveCase{"upAndDown", {{0, 0}, {0.5f, 1}, {1, 0}}},
    CurveCase{"lateFirstPoint", {{0.25f, 0.8f}, {1, 0.8f}}},
    CurveCase{"earlyLastPoint", {{0, 0}, {0.5f, 0.2f}}},
    CurveCase{"onePoint", {{0.5f, 0.4f}}},
    CurveCase{"none", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleCurves, SegmentsAndRatesOfTheAlphaCurve) {
    toolData::particleData::particleSystem::PAlphaDataSetD set;
    // Only the first element names the pair type; the list takes its type from it and the other
    // braces convert to it.
    for (auto [p, v] : {std::pair<float, float>{0, 0}, {0.5f, 1}, {1, 0}}) {
        auto* k = set.add_lifealpha();
        k->set_percent(p);
        k->set_value(v);
    }
    PAlphaData curve;
    curve.initKeyPoint(set);
    // Zeroed, so the boundary starts at 0 and the first call enters the first segment. The rate
    // then stands until the life fraction passes alphaBoundary.
    st_particleEx particle{};
    particle.totalLife = 2;
    particle.lifeFraction = 0.1f;
    curve.excuseAlphaKeyPoint(particle);
    // The segment rises by 1 over half of a 2 s life, which is one second, so the rate is 255 per
    // second and not per life.
    EXPECT_FLOAT_EQ(particle.deltaAlpha, 255);  // +255 per second in the first second
    EXPECT_FLOAT_EQ(particle.alphaBoundary, 0.5f);
    particle.lifeFraction = 0.4f;
    curve.excuseAlphaKeyPoint(particle);
    EXPECT_FLOAT_EQ(particle.deltaAlpha, 255);
    particle.lifeFraction = 0.6f;
    curve.excuseAlphaKeyPoint(particle);
    EXPECT_FLOAT_EQ(particle.deltaAlpha, -255);

    // A first point at 0.25 with 0.8: from 0 with slope 3.2 per life.
    toolData::particleData::particleSystem::PAlphaDataSetD late;
    auto* k = late.add_lifealpha();
    k->set_percent(0.25f);
    k->set_value(0.8f);
    PAlphaData lateCurve;
    lateCurve.initKeyPoint(late);
    // A curve whose first point comes late starts from 0 and climbs to that point; it does not
    // hold the point's value from the beginning.
    EXPECT_FLOAT_EQ(lateCurve.m_startValue, 0);
    st_particleEx q{};
    q.totalLife = 1;
    q.lifeFraction = 0.01f;
    lateCurve.excuseAlphaKeyPoint(q);
    EXPECT_FLOAT_EQ(q.deltaAlpha, 3.2f * 255);
    // At most one segment per update: two boundaries passed, the first is entered.
    q.lifeFraction = 0.99f;
    lateCurve.excuseAlphaKeyPoint(q);
    EXPECT_FLOAT_EQ(q.alphaBoundary, 1.0f);
    // From 0.8 at fraction 0.25 the tail climbs the remaining 0.2 over 0.75 of a 1 s life: about
    // 68 per second.
    EXPECT_NEAR(q.deltaAlpha, (1 - 0.8f) / 0.75f * 255, 0.01f);  // the tail towards 1

    PSpeedData noPoints;
    noPoints.initKeyPoint(toolData::particleData::particleSystem::GravityModleSetD());
    // A speed curve without points starts at 1, unlike the alpha curve above, which starts from 0
    // before its late first point.
    EXPECT_FLOAT_EQ(noPoints.m_startValue, 1);
}

TEST(ParticleCurves, ColourTailAfterAnEarlyLastPointFades) {
    toolData::particleData::particleSystem::PColorDataSetD set;
    // The colour passes through a float without loss, since 24-bit values are below the limit up
    // to which a float holds whole numbers exactly.
    for (auto [p, v] : {std::pair<float, float>{0, 0xff8040}, {0.5f, 0xff8040}}) {
        auto* k = set.add_lifecolor();
        k->set_percent(p);
        k->set_value(v);
    }
    PColorData curve;
    curve.initKeyPoint(set);
    EXPECT_EQ(curve.m_startColor, 0xff8040);
    st_particleEx p{};
    p.totalLife = 1;
    p.lifeFraction = 0.1f;
    curve.excuseColorKeyPoint(p);
    EXPECT_FLOAT_EQ(p.deltaR, 0);
    p.lifeFraction = 0.6f;
    curve.excuseColorKeyPoint(p);
    // After the last point the channels run down to 0 at the end of life, where the alpha tail
    // climbs to 1. Red falls 255 in 0.5 s, so -510 per second; green falls 128, so -256.
    EXPECT_FLOAT_EQ(p.deltaR, -255 / 0.5f);
    EXPECT_FLOAT_EQ(p.deltaG, -128 / 0.5f);
}

// While the system is full its emit counter stands still: a looping system of one particle
// (one every 0.2 s, life 0.5 s) emits the next 0.2 s after the death, the time the counter
// needs again, not at once.
TEST_F(ParticleRuntime, AFullSystemsCounterWaitsSoTheNextParticleComesAnIntervalAfterTheDeath) {
    EmissionGroupEx* group = play(effect(1, 5, 0.5f, [](ParticleSetD& s) {
        s.set_playtype(0);
        s.set_timelifevar(0);
    }));
    ParticleSystemEx* emitter = firstEmitter(group);
    ASSERT_NE(emitter, nullptr);
    // -1 means not seen yet; the recorded values are step numbers starting at 1.
    int firstEmit = -1, death = -1, secondEmit = -1;
    for (int i = 1; i <= 60 && secondEmit < 0; ++i) {
        // Both counts are read before the step, so that a birth or a death can be tied to the step
        // in which it happened.
        const int emitted = emitter->m_emitNum;
        const int alive = emitter->m_particleCount;
        step(group);
        // The order matters: the first birth fills firstEmit, and only a later one can reach the
        // else branch, whose result also ends the loop.
        if (emitter->m_emitNum > emitted && firstEmit < 0) firstEmit = i;
        else if (emitter->m_emitNum > emitted) secondEmit = i;
        if (firstEmit > 0 && death < 0 && alive == 1 && emitter->m_particleCount == 0) death = i;
    }
    ASSERT_GT(firstEmit, 0);
    ASSERT_GT(death, firstEmit);
    ASSERT_GT(secondEmit, death);
    EXPECT_NEAR((death - firstEmit) * kStep, 0.5f, 0.06f);
    // 0.05 s of the interval was left over when the first came: three or four steps more.
    EXPECT_GE(secondEmit - death, 3);
    EXPECT_LE(secondEmit - death, 4);
}

// In gravity mode a particle may be turned to its direction of flight: its start angle plus the
// direction drawn (here the fixed angle, no spread); the radius mode never turns.
TEST_F(ParticleRuntime, RotationByDirectionAddsTheFlightAngle) {
    const struct {
        const char* name;
        int mode;
        float angle;
        bool byDir;
        float rotation;  // radians
    } cases[] = {
        {"gravityTurned", 0, 90, true, static_cast<float>(M_PI / 2)},
        {"gravityTurnedThirty", 0, 30, true, static_cast<float>(M_PI / 6)},
        {"gravityNotTurned", 0, 90, false, 0},
        {"radiusNeverTurned", 1, 90, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda refers to the loop's case, which is fine because effect() runs it at once.
        // The case name also serves as the file name, so the effects do not share a file.
        EmissionGroupEx* group = play(effect(1, 1000, 10.0f, [&c](ParticleSetD& s) {
            s.set_modetype(c.mode);
            s.mutable_modeg()->set_angle(c.angle);
            s.mutable_modeg()->set_anglevar(0);
            s.mutable_modeg()->set_rotationbydir(c.byDir);
        }), std::string(c.name) + ".pd");
        ASSERT_NE(group, nullptr);
        ParticleSystemEx* emitter = firstEmitter(group);
        ASSERT_NE(emitter, nullptr);
        step(group);
        ASSERT_EQ(emitter->m_particleCount, 1);
        EXPECT_NEAR(emitter->m_particles[0].rotation, c.rotation, 1e-5);
    }
}

TEST_F(ParticleRuntime, QuadsOfScaledRotatedColouredAndMovieParticles) {
    EmissionGroupEx* group = play(effect(2, 1000, 10.0f, [](ParticleSetD& s) {
        s.set_timelifevar(0);
        s.mutable_modeg()->set_speed(0);
        s.mutable_modeg()->set_speedvar(0);
    }));
    // The cast is unchecked and holds only while the group's emitters are quad systems. The same
    // goes for the other casts to this type below.
    auto* quad = static_cast<ParticleSystemQuadEx*>(firstEmitter(group));
    const unsigned short* idx = quad->getIndices();
    // Six indices per quad, so entries 6 to 11 belong to the second one: two triangles over its
    // vertices 4 to 7, sharing the edge between 5 and 6.
    EXPECT_EQ(std::vector<unsigned short>(idx + 6, idx + 12), (std::vector<unsigned short>{4, 5, 6, 7, 6, 5}));
    step(group);
    st_particleEx& p = quad->m_particles[0];
    p.pos = cocos2d::Vec2(0, 0);
    p.scaleX = 2;
    p.scaleY = 0.5f;
    p.rotation = 0;
    p.r = 255, p.g = 128, p.b = 0, p.alpha = 127.5f;
    // Selects the quad that updateQuadWithParticle writes. It must match the index read from
    // getQuads() below.
    quad->m_particleIdx = 0;
    quad->updateQuadWithParticle(&p);
    const cocos2d::V3F_C4B_T2F_Quad& q = quad->getQuads()[0];
    // The 32 pixel picture scaled by 2 and by 0.5 gives 64 by 16.
    EXPECT_FLOAT_EQ(q.tr.vertices.x - q.tl.vertices.x, 64);
    EXPECT_FLOAT_EQ(q.tl.vertices.y - q.bl.vertices.y, 16);
    // Alpha 127.5 is half of 255, so red 255 becomes 127 and green 128 becomes 64; fractions are
    // cut off.
    EXPECT_EQ(q.tl.colors, cocos2d::Color4B(127, 64, 0, 127));  // the PNG's alpha is premultiplied
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 1.0f / 64);  // the first texel's centre of 32
    // Left and right edges are 31 texels apart, 62/64, so the right one lies at 63/64, the centre
    // of the last texel.
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 1.0f / 64 + 62.0f / 64);
    p.rotation = static_cast<float>(M_PI / 2);
    quad->updateQuadWithParticle(&p);
    // The corner offset (-w, h) = (-32, 8) turned to (-h, -w) = (-8, -32).
    EXPECT_NEAR(q.tl.vertices.x, -8, 1e-4);
    EXPECT_NEAR(q.tl.vertices.y, -32, 1e-4);
}

// Particles kept in world space are drawn back in the emitter's space, as it stands at each
// update: the effect at (40, 30) draws a particle at world (100, 50) around (60, 20); moved to
// (10, 5), around (90, 45).
TEST_F(ParticleRuntime, WorldSpaceParticlesAreDrawnWhereTheEmitterStandsAtEachUpdate) {
    EmissionGroupSetD data = effect(2, 1000, 10.0f, [](ParticleSetD& s) {
        s.set_timelifevar(0);
        auto* g = s.mutable_modeg();
        // Speed, gravity and both accelerations are zero so that the update leaves the particles
        // at the positions written by hand below.
        g->set_speed(0);
        g->set_speedvar(0);
        g->set_gravity(0);
        g->set_radialaccel(0);
        g->set_tangentialaccel(0);
    });
    data.mutable_emissions(0)->set_positiontype(0);
    EmissionGroupEx* group = play(data);
    ASSERT_NE(group, nullptr);
    group->setPosition(40, 30);
    auto* quad = static_cast<ParticleSystemQuadEx*>(firstEmitter(group));
    step(group);
    ASSERT_EQ(quad->m_particleCount, 2);
    struct Case {
        cocos2d::Vec2 at;
        float x, y;
    };
    for (const Case& c : {Case{{40, 30}, 60, 20}, Case{{10, 5}, 90, 45}}) {
        group->setPosition(c.at);
        for (int i = 0; i < 2; ++i) {
            quad->m_particles[i].pos = cocos2d::Vec2(100, 50);
            // Without rotation the middle of the two top corners is the particle's x and the
            // middle of the two left corners its y, which the checks below use.
            quad->m_particles[i].rotation = 0;
        }
        // The group has moved and the particles were rewritten, but the quads are filled during
        // the update, so they have to be read after this step.
        step(group);
        for (int i = 0; i < 2; ++i) {
            const cocos2d::V3F_C4B_T2F_Quad& q = quad->getQuads()[i];
            EXPECT_FLOAT_EQ((q.tl.vertices.x + q.tr.vertices.x) / 2, c.x) << c.at.x << " " << i;
            EXPECT_FLOAT_EQ((q.tl.vertices.y + q.bl.vertices.y) / 2, c.y) << c.at.x << " " << i;
        }
    }
}

TEST_F(ParticleRuntime, MovieFramesFollowTheAgeAndWrap) {
    EmissionGroupEx* group = play(effect(1, 1000, 10.0f, [](ParticleSetD& s) {
        s.set_timelifevar(0);
        auto* frames = s.mutable_frameset();
        frames->set_ismovie(true);
        frames->set_deltatime(0.1f);
        for (int i = 0; i < 4; ++i) {
            auto* f = frames->add_framedatasset();
            // Four frames of 8 pixels side by side fill the 32 pixel width, and each has its own x
            // offset, so both the texture coordinate and the position tell which frame was chosen.
            f->mutable_offsetrect()->set_x(8 * i);
            f->mutable_offsetrect()->set_width(8);
            f->mutable_offsetrect()->set_height(16);
            f->mutable_frameoffset()->set_x(i);
        }
    }));
    auto* quad = static_cast<ParticleSystemQuadEx*>(firstEmitter(group));
    ASSERT_EQ(quad->m_frameCount, 4);
    step(group);
    st_particleEx& p = quad->m_particles[0];
    p.pos = cocos2d::Vec2(0, 0);
    p.scaleX = p.scaleY = 1;
    p.rotation = 0;
    quad->m_particleIdx = 0;
    struct At { float age; int frame; };
    // At 0.1 s per frame, age 0.35 gives frame 3, and age 0.45 would give frame 4, which wraps to
    // 0 as there are four.
    for (At at : {At{0.05f, 0}, At{0.35f, 3}, At{0.45f, 0}}) {
        // The runtime keeps the time left and not the age, so an age is set by taking it from the
        // total life.
        p.timeToLive = p.totalLife - at.age;
        quad->updateQuadWithParticle(&p);
        const cocos2d::V3F_C4B_T2F_Quad& q = quad->getQuads()[0];
        // Frame 3 starts at pixel 24; its first texel centre is 24.5 / 32 = 49/64, which is (16 *
        // 3 + 1) / 64.
        EXPECT_FLOAT_EQ(q.tl.texCoords.u, (16.0f * at.frame + 1) / 64) << at.age;
        EXPECT_FLOAT_EQ(q.tr.vertices.x - q.tl.vertices.x, 8) << at.age;
        EXPECT_FLOAT_EQ((q.tl.vertices.x + q.tr.vertices.x) / 2, -static_cast<float>(at.frame)) << at.age;
    }
}

TEST_F(ParticleRuntime, OneQuadCommandPerEmitterAndNoneForAHiddenTexture) {
    EmissionGroupEx* group = play(effect(3, 1000, 10.0f, [](ParticleSetD& s) { s.set_blenddestination(771); }));
    EmissionGroupEx* hidden = play(effect(3, 1000, 10.0f, [](ParticleSetD& s) {
        s.mutable_frameset()->set_ishidetexture(true);
    }), "hidden.pd");
    group->setGlobalZOrder(3);
    step(group);
    step(hidden);
    auto* quad = static_cast<ParticleSystemQuadEx*>(firstEmitter(group));
    render();
    const cocos2d::QuadCommand& c = quad->getRenderCommand();
    EXPECT_EQ(c.getQuadCount(), 3);
    EXPECT_EQ(c.getBlendType(), (cocos2d::BlendFunc{770, 771}));
    EXPECT_EQ(c.getTextureID(), quad->getTexture()->getName());
    ParticleSystemEx* carrier = firstEmitter(hidden);
    EXPECT_EQ(carrier->m_particleCount, 3);  // alive without a picture
    // A hidden texture leaves the emitter without quads at all, so getQuads() gives null here and
    // must not be indexed.
    EXPECT_EQ(static_cast<ParticleSystemQuadEx*>(carrier)->getQuads(), nullptr);
}

TEST_F(ParticleRuntime, SameSeedSameFramesGiveTheSameParticles) {
    auto run = [&](const std::string& name) {
        // Seeded again in each run. The first effect stays in the scene but is not stepped during
        // the second run, so it draws no numbers in between.
        cocos2d::seedRandom(99);
        EmissionGroupEx* g = play(effect(20, 40, 1.0f, [](ParticleSetD& s) {
            s.mutable_modeg()->set_speedvar(30);
            s.mutable_modeg()->set_anglevar(60);
            s.mutable_colordata()->set_startcolorvar(0x404040);
        }), name);
        for (int i = 0; i < 20; ++i) step(g);
        std::vector<float> values;
        ParticleSystemEx* e = firstEmitter(g);
        for (int i = 0; i < e->m_particleCount; ++i)
            values.insert(values.end(), {e->m_particles[i].pos.x, e->m_particles[i].pos.y, e->m_particles[i].r});
        return values;
    };
    const std::vector<float> first = run("a.pd");
    // Three values per particle, so more than ten particles are compared; two empty lists would be
    // equal too.
    EXPECT_GT(first.size(), 30u);
    // Compared exactly, without a tolerance: the same draws in the same order lead to the same
    // floats.
    EXPECT_EQ(run("b.pd"), first);
}

TEST_F(ParticleRuntime, BadFilesAndSetsAreRefusedOrLeftOut) {
    std::string missing = "none.pd";
    EXPECT_EQ(EmissionGroupEx::create(missing, 0), nullptr);
    testimages::writeText(dir() + "/junk.pd", "\xff\xff\xff not a message");
    std::string junk = "junk.pd";
    EXPECT_EQ(EmissionGroupEx::create(junk, 0), nullptr);

    // Emission 5 is listed but absent; of emission 1's three sets only the middle one can run.
    EmissionGroupSetD data = tw::particleGroup("spark.png", 4, 10, 1);
    data.add_emissionidlist(5);
    auto* emission = data.mutable_emissions(0);
    // A copy and not a reference: it keeps the valid set while the message grows and its sets are
    // then spoiled one by one.
    ParticleSetD good = emission->particles(0);
    *emission->add_particles() = good;
    *emission->add_particles() = good;
    emission->mutable_particles(0)->mutable_frameset()->set_textureurl("nowhere.png");
    // A negative life refuses the set, while a life of 0 is accepted and its particles die at
    // once.
    emission->mutable_particles(2)->set_timelife(-1);
    auto* movie = emission->mutable_particles(1)->mutable_frameset();
    movie->set_ismovie(true);  // with no frames: shows the whole texture
    EmissionGroupEx* group = play(data);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getEmissionSystems().size(), 1u);
    EXPECT_EQ(group->getEmissionSystems().front()->getParticleSystems().size(), 1u);
    EXPECT_EQ(group->getChildrenCount(), 1);
    // A movie without frames is still played: the frame count is 0 and the particles use the
    // picture as a whole.
    EXPECT_EQ(firstEmitter(group)->m_frameCount, 0);
    for (int i = 0; i < 4; ++i) step(group);
    EXPECT_GT(firstEmitter(group)->m_particleCount, 0);
}

TEST_F(ParticleRuntime, EffectWhoseParticlesStartItselfStaysBounded) {
    // Largest capacity and a huge rate fill the system in the first update. Each birth asks for
    // another system of the same size, so without the group's limits the number would multiply
    // with each step.
    EmissionGroupSetD data = effect(ParticleSystemEx::kMaxCapacity, 1e9f, 10.0f, [](ParticleSetD& s) {
        s.mutable_frameset()->set_ishidetexture(true);
        s.add_emissionidlist(1);  // every particle starts the emission it belongs to
    });
    EmissionGroupEx* group = play(data);
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 3; ++i) step(group);
    EXPECT_LE(group->getEmissionSystems().size(), EmissionGroupEx::kMaxEmissionSystems);
    size_t particles = 0;
    for (EmissionSystem* e : group->getEmissionSystems())
        for (ParticleSystemEx* s : e->getParticleSystems()) particles += static_cast<size_t>(s->m_totalParticles);
    // The sum is over the capacities of the systems and not over living particles, so the limit is
    // on the slots set aside.
    EXPECT_LE(particles, static_cast<size_t>(EmissionGroupEx::kMaxGroupParticles));
    // Guards against a limit so strict that the first system is refused as well.
    EXPECT_GT(particles, 0u);
}

// Drawn for real: an additive effect of the sample data lights pixels around its emitter.
TEST_F(ParticleRuntime, SampleFireDrawsAroundItsEmitterAndAddsToWhatIsBelow) {
    const char* binary = std::getenv("GAME_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    cocos2d::FileUtils::getInstance()->addSearchPath(std::string(binary) + "/sample_data/", false);
    std::string path = tw::particleFilePath("stage1/fire.p");
    EmissionGroupEx* fire = EmissionGroupEx::create(path, 0);
    ASSERT_NE(fire, nullptr);
    fire->setPosition(32, 16);
    scene_->addChild(fire);
    fire->start();
    director()->setClearColor(cocos2d::Color4F(0.2f, 0.2f, 0.2f, 1));
    // Time passes here through the fixture's frames and not through step(), so the group gets its
    // updates from the running scene.
    for (int i = 0; i < 20; ++i) frames(2);
    render();
    // The background is 51 in every channel. The sparks (255, 160, 32) add to it: where one
    // shows, blue stays at 51 or above, which blending over it (at most 32 there) cannot give.
    int lit = 0, far = 0, darkerBlue = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const cocos2d::Color4B c = pixel(x, y);
            // The threshold of 60 lies a little above the background's 51, so rounding does not
            // count as light.
            const bool brighter = c.r > 60;
            if (std::abs(x - 32) <= 16 && y >= 8 && y <= 60) lit += brighter;
            else far += brighter;
            // 50 instead of 51 leaves room for one unit of rounding; a spark blended over the
            // background would fall well below it.
            if (brighter && c.b < 50) ++darkerBlue;
        }
    }
    EXPECT_GT(lit, 5);
    // No bright pixel may lie outside the box around the emitter, which shows that the group's
    // position reaches the drawn quads.
    EXPECT_EQ(far, 0);
    EXPECT_EQ(darkerBlue, 0);
}

}  // namespace
