#pragma once
#include <memory>

#include "EmissionSetD.pb.h"
#include "ParticleSetD.pb.h"
#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/TextureProtocol.h"
#include "game/st_particleEx.h"

class EmissionGroupEx;
class EmissionSystem;
class PAlphaData;
class PAngleData;
class PColorData;
class PScaleData;
class PSpeedData;

namespace cocos2d {
class Texture2D;
}

// One movie frame of an emitter: its region in the texture and the offset of its picture.
struct st_particleFrame {
    cocos2d::Rect rect;
    bool rotated = false;
    cocos2d::Rect sourceRect;
    float offsetX = 0;
    float offsetY = 0;
};

// One emitter of an effect: simulates the particles of one particle set of an emission. Its
// live particles are always the first slots of a store allocated once at the capacity; a dead
// particle's slot takes the last live one. Random numbers come from the engine's generator
// (rand_minus1_1, rand_0_1), so a seeded run replays exactly. Main thread only.
class ParticleSystemEx : public cocos2d::Node, public cocos2d::TextureProtocol {
public:
    ParticleSystemEx(EmissionGroupEx* group, const toolData::particleData::particleSystem::EmissionSetD* emission,
                     st_particleEx* parentParticle, EmissionSystem* emissionSystem);
    ~ParticleSystemEx() override;

    // False (with a log line) for a set the emitter cannot run: a capacity the store cannot
    // hold, a negative or non-finite life, rate or speed, a texture that cannot be loaded.
    virtual bool initParticleSystem(const toolData::particleData::particleSystem::ParticleSetD* set);
    cocos2d::Texture2D* getTexture() const override { return m_texture; }
    void setTexture(cocos2d::Texture2D* texture) override { m_texture = texture; }
    void setBlendFunc(const cocos2d::BlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    const cocos2d::BlendFunc& getBlendFunc() const override { return m_blendFunc; }
    virtual void initParticle(st_particleEx& particle);
    virtual void updateQuadWithParticle(st_particleEx* particle);
    virtual void postStep();

    void onEnterFrame(float dt);
    void createParticles();
    bool addParticle();
    bool isFull() const { return m_particleCount >= m_totalParticles; }
    void updateParticles(float dt);
    // The particle this system depends on ended at `lastPosition`: a system waiting for the
    // death starts there at once; a follower stays there. Either forgets the particle.
    void onParentParticleEnd(const cocos2d::Vec2& lastPosition);
    bool initMovieFrames();

    // Clears the link to the emission system that lists it (that system is going).
    void forgetEmissionSystem() { m_emissionSystem = nullptr; }

    static constexpr int kMaxCapacity = 16384;  // indices are 16-bit: 4 x 16384 vertices

    const toolData::particleData::particleSystem::EmissionSetD* m_emission;
    st_particleEx* m_parentParticle;
    EmissionGroupEx* m_group;
    EmissionSystem* m_emissionSystem;
    bool m_isCreateByParentDie = false;
    bool m_lockAlpha = false, m_lockColor = false, m_lockRotation = false, m_lockScale = false, m_syncScale = false;
    bool m_alphaRandom = true, m_colorRandom = true, m_angleRandom = true, m_speedRandom = true, m_scaleRandom = true;
    std::unique_ptr<PAlphaData> m_alphaData;
    std::unique_ptr<PAngleData> m_angleData;
    std::unique_ptr<PScaleData> m_scaleData;
    std::unique_ptr<PSpeedData> m_speedData;
    std::unique_ptr<PColorData> m_colorData;
    cocos2d::Vec2 m_sourcePosition;
    bool m_hideTexture = false;
    float m_gravity = 0;
    int m_particleIdx = 0;
    // Copies of the set's motion mode and the emission's position type: read for every particle,
    // they stay beside the emitter's other numbers instead of in two more cache lines.
    int m_modeType = 0;
    int m_positionType = 0;
    float m_emissionRate = 0;
    bool m_isStart = false;
    float m_emitCounter = 0;
    int m_particleCount = 0;
    int m_emitNum = 0;
    int m_deadNum = 0;
    int m_totalParticles = 0;
    float m_elapsed = 0;
    st_particleEx* m_particles = nullptr;
    st_particleLinks* m_links = nullptr;  // one per slot of the store
    const toolData::particleData::particleSystem::ParticleSetD* m_particleSet = nullptr;
    cocos2d::BlendFunc m_blendFunc = cocos2d::BlendFunc::ALPHA_PREMULTIPLIED;
    float m_emissionInterval = 0;
    cocos2d::Texture2D* m_texture = nullptr;
    bool m_opacityModifyRGB = true;
    int m_frameCount = 0;
    st_particleFrame* m_frames = nullptr;
    // The store's particles counted against the group's bound.
    int m_reserved = 0;

protected:
    // The capacity the particle store was taken with.
    int m_storeCapacity = 0;
    // While an update of an emitter in world space runs: its world-to-node transform, taken once
    // for all its quads (the nodes do not move meanwhile). Null otherwise.
    const cocos2d::Mat4* m_updateToNode = nullptr;

    // Ends the follower or dependant link to the parent particle, if any.
    void leaveParentParticle();
};
