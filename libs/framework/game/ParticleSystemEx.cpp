/*
 * Runs one particle emitter from its settings: it spawns particles at a steady rate into a fixed
 * store, moves and fades them frame by frame, and drops the dead. initParticleSystem must have
 * returned true before onEnterFrame runs, since it makes the store and the curves that the update
 * reads. From then on onEnterFrame drives everything: it emits through createParticles,
 * addParticle and initParticle, then updateParticles ages what is alive. The live particles fill
 * the first m_particleCount entries of the store without gaps. A quantity either runs straight
 * from a random start to a random end or follows a key-point curve shared by the emitter's
 * particles. An emitter can hang on a particle of another one, following it or waiting for its
 * death, and learns of its end through onParentParticleEnd.
 */
#include "game/ParticleSystemEx.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "game/EmissionGroupEx.h"
#include "game/EmissionSystem.h"
#include "game/PKeyPointData.h"
#include "game/ParticleStoreArena.h"
#include "comm/GameDebugger.h"
#include "engine/DataFiles.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr const char* kTag = "cocos2d-x debug info";

// Signed random factor: base + var * r() spreads a value up to var to either side of its base.
float r() { return cocos2d::rand_minus1_1(); }

// Serves alpha too, which is held as 0 to 255 like the colours. NaN comes out as 0, because
// std::max keeps its first argument when the comparison fails.
float clampColour(float v) { return std::min(255.0f, std::max(0.0f, v)); }

// For 0xFF8040, shift 16 gives 255, shift 8 gives 128 and shift 0 gives 64.
float channelOf(uint32_t packed, int shift) { return static_cast<float>((packed >> shift) & 0xFF); }

bool finiteAtLeastZero(float v) { return std::isfinite(v) && v >= 0; }

// A change spread over a particle's life, per second; a particle with no life dies on its first
// update and never changes.
float perSecondOfLife(float change, float life) { return life > 0 ? change / life : 0.0f; }

// The unit vector of `v`; a zero vector stays zero.
cocos2d::Vec2 normalised(const cocos2d::Vec2& v) {
    const float n = std::sqrt(v.x * v.x + v.y * v.y);
    // Written as a negation so that a NaN length also leaves here instead of being divided by.
    if (!(n > 0)) return v;
    const float inverse = 1 / n;
    return cocos2d::Vec2(v.x * inverse, v.y * inverse);
}

}  // namespace

// Stores the pointers only; the link to the parent particle is registered in initParticleSystem,
// which knows whether to wait for its death or to follow it.
ParticleSystemEx::ParticleSystemEx(EmissionGroupEx* group,
                                   const toolData::particleData::particleSystem::EmissionSetD* emission,
                                   st_particleEx* parentParticle, EmissionSystem* emissionSystem)
    : m_emission(emission), m_parentParticle(parentParticle), m_group(group), m_emissionSystem(emissionSystem) {}

ParticleSystemEx::~ParticleSystemEx() {
    if (m_emissionSystem != nullptr) m_emissionSystem->removeParticleSystem(this);
    leaveParentParticle();
    // Particles still alive announce their end while the store and the links exist. A system told
    // through onParentParticleEnd drops its pointer into this store, so this has to come before
    // the memory is given back.
    for (int i = 0; i < m_particleCount; ++i) m_particles[i].dispatchEndMsgToParticleSystem();
    // The count must be the one the store was taken with, because the arena works out the returned
    // range from it. A null store is ignored.
    ParticleStoreArena::particles().giveStore(m_particles, m_storeCapacity);
    delete[] m_links;
    delete[] m_frames;
    if (m_group != nullptr) m_group->giveCapacity(m_reserved);
}

// A second call does nothing, as the pointer is cleared by the first; both the destructor and
// onParentParticleEnd rely on that.
void ParticleSystemEx::leaveParentParticle() {
    if (m_parentParticle != nullptr) m_parentParticle->removeChildParticleSystem(this);
    m_parentParticle = nullptr;
}

// Returns false as soon as a setting or a resource is refused. What was acquired up to then stays
// in the members, and the destructor gives it back.
bool ParticleSystemEx::initParticleSystem(const toolData::particleData::particleSystem::ParticleSetD* set) {
    m_particleSet = set;
    m_emissionRate = set->emissionrate();
    m_deadNum = m_particleCount = m_emitNum = 0;
    m_elapsed = 0;
    const auto& modeg = set->modeg();
    // Runs before anything is allocated: a negative count would turn into a huge size in the array
    // allocation below. The finite tests also refuse NaN, which plain range comparisons could let
    // through.
    if (set->totalparticles() < 0 || set->totalparticles() > kMaxCapacity || !finiteAtLeastZero(set->timelife()) ||
        !std::isfinite(set->timelifevar()) || !finiteAtLeastZero(m_emissionRate) || !finiteAtLeastZero(modeg.speed()) ||
        !std::isfinite(modeg.speedvar())) {
        GameDebugger::sendLog(kTag, 0, "particle set %s: capacity %d, life %g, rate %g or speed %g out of range",
                              set->particlename().c_str(), set->totalparticles(), set->timelife(), m_emissionRate,
                              modeg.speed());
        return false;
    }

    // For alpha, angle, colour, scale and speed alike, a curve object is made when the random flag
    // is off. initParticle and updateParticles choose by the same flags or by the pointer, so the
    // two must stay in step; the scale branch of the update uses its curve without a null test.
    m_alphaRandom = set->alphadata().alpharandom();
    if (m_alphaRandom) {
        m_lockAlpha = set->alphadata().islockalpha();
    } else {
        m_alphaData = std::make_unique<PAlphaData>();
        m_alphaData->initKeyPoint(set->alphadata());
    }
    m_angleRandom = set->angledata().anglerandom();
    if (m_angleRandom) {
        m_lockRotation = set->angledata().islockrotation();
    } else {
        m_angleData = std::make_unique<PAngleData>();
        m_angleData->initKeyPoint(set->angledata());
    }
    m_colorRandom = set->colordata().colorrnadom();
    if (m_colorRandom) {
        m_lockColor = set->colordata().islockcolor();
    } else {
        m_colorData = std::make_unique<PColorData>();
        m_colorData->initKeyPoint(set->colordata());
    }
    m_scaleRandom = set->scaledata().scalerandom();
    if (m_scaleRandom) {
        m_lockScale = set->scaledata().islockscale();
        m_syncScale = set->scaledata().issyncscale();
    } else {
        m_scaleData = std::make_unique<PScaleData>();
        m_scaleData->initKeyPoint(set->scaledata());
    }
    m_speedRandom = modeg.speedrandom();
    if (!m_speedRandom) {
        m_speedData = std::make_unique<PSpeedData>();
        m_speedData->initKeyPoint(modeg);
    }
    m_gravity = modeg.gravity();
    m_modeType = set->modetype();
    m_positionType = m_emission != nullptr ? m_emission->positiontype() : 0;

    const auto& frames = set->frameset();
    m_hideTexture = frames.ishidetexture();
    // A set with a hidden texture loads and draws nothing, yet its particles still move, age and
    // carry the systems created on them.
    if (!m_hideTexture) {
        const std::string& url = frames.textureurl();
        cocos2d::Texture2D* texture =
            url.empty() || !cocos2d::acceptDataName("particle set " + set->particlename(), url)
                ? nullptr
                : cocos2d::Director::getInstance()->getTextureCache()->addImage(url);
        if (texture == nullptr) {
            GameDebugger::sendLog(kTag, 0, "particle set %s: no texture %s", set->particlename().c_str(),
                                  frames.textureurl().c_str());
            return false;
        }
        setTexture(texture);
        m_opacityModifyRGB = texture->hasPremultipliedAlpha();
        // Needs the texture set above, whose size bounds the frames. A refused frame list is
        // logged but does not fail the initialisation.
        if (frames.ismovie()) initMovieFrames();
    }

    // A rate of 0 never emits (see onEnterFrame), so its interval is never read.
    m_emissionInterval = m_emissionRate > 0 ? 1.0f / m_emissionRate : 0.0f;
    m_totalParticles = set->totalparticles();
    if (m_group != nullptr) {
        if (!m_group->takeCapacity(m_totalParticles)) {
            GameDebugger::sendLog(kTag, 0, "particle set %s: the effect holds too many particles already",
                                  set->particlename().c_str());
            return false;
        }
        // Noted only once the group has granted it, so the destructor hands back no more than was
        // taken, even if an allocation below fails.
        m_reserved = m_totalParticles;
    }
    // Beside the stores of the emitters made before it: updates stream through them all.
    m_particles = ParticleStoreArena::particles().takeStore<st_particleEx>(m_totalParticles);
    m_storeCapacity = m_totalParticles;
    m_links = new (std::nothrow) st_particleLinks[static_cast<size_t>(m_totalParticles)]();
    // A capacity of 0 is not a failure here: the arena rounds an empty request up to one aligned
    // unit, and an empty array allocation still yields a pointer.
    if (m_particles == nullptr || m_links == nullptr) {
        GameDebugger::sendLog(kTag, 0, "particle set %s: no room for %d particles", set->particlename().c_str(),
                              m_totalParticles);
        return false;
    }
    for (int i = 0; i < m_totalParticles; ++i) m_particles[i].links = &m_links[i];

    m_isCreateByParentDie = set->iscreatebyparentdie();
    if (m_isCreateByParentDie) {
        // A system waiting for a death that no particle can announce never starts.
        if (m_parentParticle == nullptr || !m_parentParticle->addChildParticleSystem(this)) m_parentParticle = nullptr;
        // Only onParentParticleEnd turns this on; the start delay is not waited for in that case.
        m_isStart = false;
    } else {
        if (m_parentParticle != nullptr && !m_parentParticle->addFollowerParticleSystem(this)) {
            // Without a slot it would never hear of the particle's end: it starts where the
            // particle is now and stays there.
            m_sourcePosition = m_parentParticle->pos;
            m_parentParticle = nullptr;
        }
        m_isStart = set->delayativetime() == 0;
    }
    m_blendFunc = {static_cast<unsigned>(set->blendsource()), static_cast<unsigned>(set->blenddestination())};
    return true;
}

// Fills a local array and hands it to the members once the whole list has passed, so a bad frame
// never leaves a half-filled table behind.
bool ParticleSystemEx::initMovieFrames() {
    const auto& list = m_particleSet->frameset().framedatasset();
    if (list.empty()) {
        GameDebugger::sendLog(kTag, 0, "particle set %s: a movie without frames", m_particleSet->particlename().c_str());
        return false;
    }
    // Without a texture the bounds are 0 by 0, so a frame with any extent is refused.
    const float w = m_texture != nullptr ? m_texture->getContentSize().width : 0;
    const float h = m_texture != nullptr ? m_texture->getContentSize().height : 0;
    auto* frames = new st_particleFrame[static_cast<size_t>(list.size())];
    for (int i = 0; i < list.size(); ++i) {
        const auto& f = list.Get(i);
        const auto& o = f.offsetrect();
        // On a texture 128 wide, a frame at x 96 with width 40 ends at 136 and is refused. The
        // test is negated so that NaN coordinates fail as well.
        if (!(o.x() >= 0 && o.y() >= 0 && o.width() >= 0 && o.height() >= 0 && o.x() + o.width() <= w &&
              o.y() + o.height() <= h)) {
            GameDebugger::sendLog(kTag, 0, "particle set %s: movie frame %d leaves its texture",
                                  m_particleSet->particlename().c_str(), i);
            delete[] frames;
            return false;
        }
        frames[i].rect = cocos2d::Rect(o.x(), o.y(), o.width(), o.height());
        frames[i].rotated = f.rotated();
        const auto& s = f.sourcerect();
        frames[i].sourceRect = cocos2d::Rect(s.x(), s.y(), s.width(), s.height());
        frames[i].offsetX = f.frameoffset().x();
        frames[i].offsetY = f.frameoffset().y();
    }
    m_frames = frames;
    m_frameCount = list.size();
    return true;
}

// One step of the emitter. The clock stands still while it waits for a parent's death or has no
// parent node.
void ParticleSystemEx::onEnterFrame(float dt) {
    if (m_isCreateByParentDie && !m_isStart) return;
    if (getParent() == nullptr) return;
    m_elapsed += dt;
    // With a delay of 0.5 and steps of 0.2, the clock reads 0.2, 0.4 and 0.6, so emission begins
    // in the third step and gets that step's whole dt.
    if (!m_isStart) {
        if (m_elapsed < m_particleSet->delayativetime()) return;
        m_isStart = true;
    }
    if (m_emissionRate != 0) {
        // Time is saved up only while there is room; otherwise a store that stayed full would
        // release a burst as soon as particles died.
        if (m_particleCount < m_totalParticles) m_emitCounter += dt;
        const int playType = m_particleSet->playtype();
        // Types 1 and 2 stop emitting once m_emitNum has reached the capacity, and updateParticles
        // then ends or restarts them. Type 0 goes on refilling the places of dead particles.
        if (playType == 1 || playType == 2) {
            if (m_emitNum < m_totalParticles) {
                createParticles();
            } else {
                m_emitCounter = 0;
            }
        } else if (playType == 0) {
            createParticles();
        }
    }
    // Runs after emission, so a particle born in this step is also aged and moved by this step's
    // dt.
    updateParticles(dt);
}

void ParticleSystemEx::createParticles() {
    // At 10 particles a second the interval is 0.1: a counter of 0.25 emits two and keeps 0.05 for
    // the next step, which holds the average rate whatever the frame length.
    while (m_particleCount < m_totalParticles && m_emitCounter > m_emissionInterval) {
        addParticle();
        m_emitCounter -= m_emissionInterval;
    }
}

// Takes the entry just behind the last live one, which keeps the live range free of gaps; false
// when the store is full.
bool ParticleSystemEx::addParticle() {
    if (isFull()) return false;
    st_particleEx& particle = m_particles[m_particleCount];
    ++m_particleCount;
    ++m_emitNum;
    initParticle(particle);
    return true;
}

// The entry may still hold a dead particle's values, so what the chosen modes read is set anew.
// Alpha and colours are stored as 0 to 255, angles in radians and the deltas per second.
void ParticleSystemEx::initParticle(st_particleEx& p) {
    const auto& set = *m_particleSet;
    p.clearSlots();

    cocos2d::Vec2 offset;
    switch (m_emission->emisstionareatype()) {
        // A rectangle around the centre: a width of 200 gives x offsets from -100 to 100.
        case 1:
            offset = cocos2d::Vec2(m_emission->emissionwidth() * 0.5f * r(), m_emission->emissionheight() * 0.5f * r());
            break;
        case 2: {
            // A uniform point of the disc: the square root of a uniform number spreads the
            // radius so that every part of the area is equally likely.
            const float direction = cocos2d::rand_0_1() * 360 * kDegToRad;
            const float distance = std::sqrt(cocos2d::rand_0_1()) * static_cast<float>(m_emission->emissionradius());
            offset = cocos2d::Vec2(std::cos(direction), std::sin(direction)) * distance;
            break;
        }
        default:
            break;
    }
    p.startPos = offset + cocos2d::Vec2(m_emission->centerpos().x(), m_emission->centerpos().y());

    // A variation larger than the base can make this zero or negative; such a particle dies in its
    // first update, and perSecondOfLife gives it rates of 0.
    p.timeToLive = p.totalLife = set.timelife() + set.timelifevar() * r();
    p.lifeFraction = 0;

    const auto& alpha = set.alphadata();
    if (m_alphaRandom) {
        // The settings hold alpha as a fraction. From 1 to 0 over 2 seconds this gives a start of
        // 255 and a rate of -127.5 per second.
        p.alpha = std::max(0.0f, (alpha.startalpha() + alpha.startalphavar() * r()) * 255);
        p.deltaAlpha = perSecondOfLife((alpha.endalpha() + alpha.endalphavar() * r()) * 255 - p.alpha, p.totalLife);
    } else {
        p.alpha = m_alphaData->m_startValue * 255;
        p.deltaAlpha = 0;
        // A boundary of 0 is passed as soon as the particle has aged at all, so its first update
        // enters the curve's first segment and replaces the zero rate.
        p.alphaBoundary = 0;
    }

    const auto& colour = set.colordata();
    if (m_colorRandom) {
        float* channels[3] = {&p.r, &p.g, &p.b};
        float* rates[3] = {&p.deltaR, &p.deltaG, &p.deltaB};
        for (int i = 0; i < 3; ++i) {
            // Gives 16, 8 and 0 for red, green and blue.
            const int shift = 16 - 8 * i;
            *channels[i] = clampColour(channelOf(colour.startcolor(), shift) + channelOf(colour.startcolorvar(), shift) * r());
            *rates[i] = perSecondOfLife(
                channelOf(colour.endcolor(), shift) + channelOf(colour.endcolorvar(), shift) * r() - *channels[i], p.totalLife);
        }
    } else {
        const uint32_t start = static_cast<uint32_t>(m_colorData->m_startColor);
        p.r = channelOf(start, 16);
        p.g = channelOf(start, 8);
        p.b = channelOf(start, 0);
        p.deltaR = p.deltaG = p.deltaB = 0;
        p.colorBoundary = 0;
    }

    const auto& scale = set.scaledata();
    if (m_scaleRandom) {
        p.scaleX = std::max(0.0f, scale.startscalex() + scale.startscalexvar() * r());
        p.deltaScaleX = perSecondOfLife(scale.endscalex() + scale.endscalexvar() * r() - p.scaleX, p.totalLife);
        p.scaleY = std::max(0.0f, scale.startscaley() + scale.startscaleyvar() * r());
        p.deltaScaleY = perSecondOfLife(scale.endscaley() + scale.endscaleyvar() * r() - p.scaleY, p.totalLife);
    } else {
        // The curve has a single start value, so both axes begin equal.
        p.scaleX = p.scaleY = m_scaleData->m_startValue;
        p.deltaScaleX = p.deltaScaleY = 0;
        p.scaleBoundary = 0;
    }

    const auto& angle = set.angledata();
    if (m_angleRandom) {
        // Kept in degrees because the end angle is in degrees too; the rate is converted after the
        // subtraction.
        const float a = angle.startangle() + angle.startanglevar() * r();
        p.rotation = a * kDegToRad;
        p.deltaRotation = perSecondOfLife(angle.endangle() + angle.endanglevar() * r() - a, p.totalLife) * kDegToRad;
    } else {
        p.rotation = m_angleData->m_startValue * kDegToRad;
        p.deltaRotation = 0;
        p.rotationBoundary = 0;
    }

    if (set.modetype() == 0) {
        const auto& g = set.modeg();
        const float d = (g.angle() + g.anglevar() * r()) * kDegToRad;
        float s;
        if (m_speedRandom) {
            s = g.speed() + g.speedvar() * r();
        } else {
            // The curve supplies the whole start speed, with no random spread between particles.
            s = m_speedData->m_startValue;
            p.speedBoundary = 0;
        }
        p.speedRate = 0;
        p.dir = cocos2d::Vec2(std::cos(d), std::sin(d)) * s;
        p.radialAccel = g.radialaccel() + g.radialaccelvar() * r();
        p.tangentialAccel = g.tangentialaccel() + g.tangentialaccelvar() * r();
        // Turns the particle by its flight direction; it adds to the rotation chosen above and so
        // has to follow it.
        if (g.rotationbydir()) p.rotation += d;
    } else if (set.modetype() == 1) {
        const auto& m = set.moder();
        p.radius = m.startradius() + m.startradiusvar() * r();
        // An end radius of -1 is a marker for keeping the start radius, not a length.
        p.deltaRadius =
            m.endradius() == -1 ? 0 : perSecondOfLife(m.endradius() + m.endradiusvar() * r() - p.radius, p.totalLife);
        p.angle = (m.startrangle() + m.startranglevar() * r()) * kDegToRad;
        // Holds radians per second despite its name, as the update adds it straight to p.angle.
        p.degreesPerSecond = (m.degreespersecond() + m.degreespersecondvar() * r()) * kDegToRad;
    }

    // A follower emits where its parent particle is now; after that particle's end,
    // m_sourcePosition holds the last place.
    const cocos2d::Vec2 anchor = m_parentParticle != nullptr ? m_parentParticle->pos : m_sourcePosition;
    cocos2d::Vec2 base;
    // Type 0 fixes the particle in world space, so moving the node later does not drag it along.
    // Type 1 keeps it in the node's own coordinates, and any other type adds no base.
    if (m_emission->positiontype() == 0) {
        base = convertToWorldSpace(anchor);
    } else if (m_emission->positiontype() == 1) {
        base = anchor;
    }
    p.startPos += base;
    // The start position must be complete by now: the update measures radial direction from it, or
    // circles around it.
    p.pos = p.startPos;

    // Comes last because the new systems get this particle as their parent, and one that finds no
    // free slot copies its position at once.
    if (m_group != nullptr)
        for (int id : set.emissionidlist()) m_group->createEmissionSystem(id, &p, 0);
}

// Ages the live particles in one pass and closes the gap of each dead one with the last entry, so
// order in the store is not kept.
void ParticleSystemEx::updateParticles(float dt) {
    const auto& set = *m_particleSet;
    const int mode = m_modeType;
    // Read once: writes into the particles could otherwise make the compiler fetch them again.
    const float gravity = m_gravity;
    // A lock only matters for random values, which then keep what they were born with; curve
    // values are integrated regardless.
    const bool integrateColour = !(m_colorRandom && m_lockColor);
    const bool integrateAlpha = !(m_alphaRandom && m_lockAlpha);
    const bool integrateRotation = !(m_angleRandom && m_lockRotation);
    const bool scaleRandom = m_scaleRandom, lockScale = m_lockScale, syncScale = m_syncScale;
    const bool drawn = !m_hideTexture;
    PAlphaData* alphaCurve = m_alphaData.get();
    PColorData* colourCurve = m_colorData.get();
    PScaleData* scaleCurve = m_scaleData.get();
    PAngleData* angleCurve = m_angleData.get();
    PSpeedData* speedCurve = m_speedData.get();
    cocos2d::Mat4 toNode;
    if (drawn && m_positionType == 0) {
        toNode = getWorldToNodeTransform();
        // Points at a local matrix, computed once for the pass, so it has to be cleared again on
        // every way out of this function.
        m_updateToNode = &toNode;
    }
    m_particleIdx = 0;
    while (m_particleIdx < m_particleCount) {
        st_particleEx& p = m_particles[m_particleIdx];
        p.timeToLive -= dt;
        // Runs from 0 at birth to 1 at death: with a life of 2 and 1.5 left it is 0.25. The curves
        // compare their boundaries with it.
        p.lifeFraction = p.totalLife > 0 ? 1 - p.timeToLive / p.totalLife : 1.0f;
        if (p.timeToLive > 0) {
            if (mode == 0) {
                // Zero while the particle still sits at its start, so radial and tangential
                // acceleration act only once it has moved away.
                const cocos2d::Vec2 radial = normalised(p.pos - p.startPos);
                // The radial direction turned by a quarter: (1, 0) becomes (0, 1).
                const cocos2d::Vec2 tangential(-radial.y, radial.x);
                cocos2d::Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel;
                accel.y -= gravity;
                accel = accel * dt;
                if (speedCurve != nullptr) {
                    speedCurve->excuseSpeedKeyPoint(p);
                    // Changes the length of the velocity along its own direction. A particle at a
                    // standstill has no direction and gets no push from the curve.
                    p.dir += normalised(p.dir) * (p.speedRate * dt);
                }
                p.dir += accel;
                p.pos += p.dir * dt;
            } else if (mode == 1) {
                p.angle += p.degreesPerSecond * dt;
                p.radius += p.deltaRadius * dt;
                // The offset is subtracted, so angle 0 with radius 10 lies 10 to the left of the
                // start position.
                p.pos = cocos2d::Vec2(p.startPos.x - std::cos(p.angle) * p.radius,
                                      p.startPos.y - std::sin(p.angle) * p.radius);
            }
            // The curve step comes before the integration, here and for the other quantities, so
            // that a newly entered segment's rate already counts in this step.
            if (colourCurve != nullptr) colourCurve->excuseColorKeyPoint(p);
            if (integrateColour) {
                p.r = clampColour(p.r + p.deltaR * dt);
                p.g = clampColour(p.g + p.deltaG * dt);
                p.b = clampColour(p.b + p.deltaB * dt);
            }
            if (alphaCurve != nullptr) alphaCurve->excuseAlphaKeyPoint(p);
            if (integrateAlpha) p.alpha = clampColour(p.alpha + p.deltaAlpha * dt);
            if (scaleRandom) {
                if (!lockScale) {
                    p.scaleX = std::max(0.0f, p.scaleX + p.deltaScaleX * dt);
                    p.scaleY = std::max(0.0f, p.scaleY + p.deltaScaleY * dt);
                }
                // Applies to a locked scale as well, where y simply takes over the x value chosen
                // at birth.
                if (syncScale) p.scaleY = p.scaleX;
            } else {
                scaleCurve->excuseScaleKeyPoint(p);
                p.scaleX = std::max(0.0f, p.scaleX + p.deltaScaleX * dt);
                p.scaleY = std::max(0.0f, p.scaleY + p.deltaScaleY * dt);
            }
            if (angleCurve != nullptr) angleCurve->excuseAngleKeyPoint(p);
            if (integrateRotation) p.rotation += p.deltaRotation * dt;
            // Called when the particle's values for this step are final, with m_particleIdx still
            // naming its entry.
            if (drawn) updateQuadWithParticle(&p);
            ++m_particleIdx;
            continue;
        }
        // Has to precede the move below, which overwrites this entry and with it the position and
        // links of the dead particle.
        p.dispatchEndMsgToParticleSystem();
        const int last = m_particleCount - 1;
        // With five alive and entry 1 dying, entry 4 moves into its place and four remain. The
        // index is not advanced, since the moved particle has not been updated yet in this pass.
        if (m_particleIdx != last) p.moveFrom(m_particles[last]);
        --m_particleCount;
        ++m_deadNum;
        // As many deaths as the capacity mark the end of a batch for types 1 and 2. Type 0 passes
        // this count and carries on.
        if (m_deadNum == m_totalParticles) {
            m_updateToNode = nullptr;
            // Starts the batch over with the clock and counts at zero, so onEnterFrame applies the
            // start delay again.
            if (set.playtype() == 2) {
                m_elapsed = 0;
                m_emitNum = m_particleCount = m_deadNum = 0;
                m_isStart = false;
                return;
            }
            if (set.playtype() == 1) {
                removeFromParentAndCleanup(true);  // may delete this emitter
                // Leaves at once, because no member may be touched after the removal.
                return;
            }
        }
    }
    m_updateToNode = nullptr;
    if (isVisible() && drawn) postStep();
}

// For a waiting system this is the start signal; a follower goes on emitting from the last
// position, which initParticle uses once the parent pointer is null.
void ParticleSystemEx::onParentParticleEnd(const cocos2d::Vec2& lastPosition) {
    if (m_isCreateByParentDie) m_isStart = true;
    m_sourcePosition = lastPosition;
    leaveParentParticle();
}

// Does nothing at this level; updateParticles calls it for each surviving particle of a drawn set.
void ParticleSystemEx::updateQuadWithParticle(st_particleEx*) {}

// Likewise empty here; it is called once after a completed pass, when the emitter is visible and
// drawn.
void ParticleSystemEx::postStep() {}
