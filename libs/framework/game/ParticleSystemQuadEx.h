#pragma once
#include "game/ParticleSystemEx.h"
#include "engine/QuadCommand.h"
#include "engine/VertexTypes.h"

// The emitter that draws: one textured, coloured quad per live particle, rebuilt on every
// update, handed to the renderer as one quad command per frame (the first particle-count quads,
// the node's global z, the texture, the standard no-MVP texture-colour program and the file's
// blend factors). Movie particles show frame floor(age / deltatime) modulo the frame count.
// An emitter with a hidden texture keeps no quads and never draws.
class ParticleSystemQuadEx : public ParticleSystemEx {
public:
    using ParticleSystemEx::ParticleSystemEx;
    ~ParticleSystemQuadEx() override;

    bool initParticleSystem(const toolData::particleData::particleSystem::ParticleSetD* set) override;
    void updateQuadWithParticle(st_particleEx* particle) override;
    void postStep() override;
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
    // Texture coordinates of one quad on texel centres, from a rectangle in points.
    void initTexCoordsWithRect(int index, const cocos2d::Rect& rect);

    const cocos2d::V3F_C4B_T2F_Quad* getQuads() const { return m_quads; }
    const unsigned short* getIndices() const { return m_indices; }
    const cocos2d::QuadCommand& getRenderCommand() const { return m_renderCommand; }

private:
    void initIndices();

    cocos2d::Size m_quadSize;
    cocos2d::V3F_C4B_T2F_Quad* m_quads = nullptr;
    int m_quadCapacity = 0;
    unsigned short* m_indices = nullptr;
    cocos2d::QuadCommand m_renderCommand;
};
