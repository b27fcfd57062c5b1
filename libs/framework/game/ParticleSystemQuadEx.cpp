/*
 * Turns the particles of the base class into textured quads and passes them to the renderer.
 * Initialisation runs the base set-up first, because that fixes the capacity, the texture and the
 * movie frames, and then takes a quad store of the same capacity. Each update of a particle
 * rewrites the quad at m_particleIdx, and draw submits the first m_particleCount quads, which is
 * enough because the live particles fill the first slots.
 */
#include "game/ParticleSystemQuadEx.h"

#include <cmath>
#include <new>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "game/ParticleStoreArena.h"

ParticleSystemQuadEx::~ParticleSystemQuadEx() {
    // The store goes back with the capacity noted when it was taken, not with m_totalParticles, so
    // the two sizes agree even if the total changes later.
    ParticleStoreArena::quads().giveStore(m_quads, m_quadCapacity);
    delete[] m_indices;
}

bool ParticleSystemQuadEx::initParticleSystem(const toolData::particleData::particleSystem::ParticleSetD* set) {
    if (!ParticleSystemEx::initParticleSystem(set)) return false;
    // A hidden texture counts as success without any allocation: both arrays stay null, and draw
    // tests the same flag.
    if (m_hideTexture) return true;
    const size_t capacity = static_cast<size_t>(m_totalParticles);
    // Beside the quads of the emitters made before it, as the particles are.
    m_quads = ParticleStoreArena::quads().takeStore<cocos2d::V3F_C4B_T2F_Quad>(m_totalParticles);
    // Noted before the null test below, so the destructor has the right capacity also after a
    // failed initialisation.
    m_quadCapacity = m_totalParticles;
    // Six indices per quad, for two triangles. The nothrow form turns a failed allocation into
    // null, which is reported below instead of thrown.
    m_indices = new (std::nothrow) unsigned short[capacity * 6];
    // If just one of the two allocations failed, the other stays in its member and the destructor
    // releases it.
    if (m_quads == nullptr || m_indices == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "particle set %s: no room for %d quads",
                              set->particlename().c_str(), m_totalParticles);
        return false;
    }
    initIndices();
    // With movie frames the size and the coordinates depend on the particle's age, so
    // updateQuadWithParticle sets them instead.
    if (m_texture != nullptr && m_frameCount == 0) {
        // Every quad shows the whole texture: its coordinates are written once, not per update.
        m_quadSize = m_texture->getContentSize();
        for (int i = 0; i < m_totalParticles; ++i)
            initTexCoordsWithRect(i, cocos2d::Rect(0, 0, m_quadSize.width, m_quadSize.height));
    }
    // The renderer batches the command's quads into its own buffers, so the emitter keeps none.
    setGLProgramState(cocos2d::GLProgramState::getOrCreateWithGLProgramName(
        cocos2d::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

void ParticleSystemQuadEx::initIndices() {
    for (int i = 0; i < m_totalParticles; ++i) {
        // Fits 16 bits up to kMaxCapacity: the last quad, 16383, starts at vertex 65532 and ends
        // at 65535.
        const unsigned short base = static_cast<unsigned short>(i * 4);
        unsigned short* six = &m_indices[i * 6];
        // The vertices lie in the order tl, bl, tr, br. Quad 2 has base 8 and gives the triangles
        // 8, 9, 10 and 11, 10, 9, which share the edge from bl to tr.
        six[0] = base;
        six[1] = base + 1;
        six[2] = base + 2;
        six[3] = base + 3;
        six[4] = base + 2;
        six[5] = base + 1;
    }
}

void ParticleSystemQuadEx::initTexCoordsWithRect(int index, const cocos2d::Rect& pointRect) {
    const float scale = cocos2d::Director::getInstance()->getContentScaleFactor();
    const cocos2d::Rect rect(pointRect.origin.x * scale, pointRect.origin.y * scale, pointRect.size.width * scale,
                             pointRect.size.height * scale);
    float wide = rect.size.width, high = rect.size.height;
    if (m_texture != nullptr) {
        wide = static_cast<float>(m_texture->getPixelsWide());
        high = static_cast<float>(m_texture->getPixelsHigh());
    }
    // Both edges move in by half a texel, so filtering does not pick up neighbouring pictures. A
    // 64 pixel wide rectangle at x 0 in a 128 pixel texture runs from 1/256 to 127/256, the
    // centres of pixels 0 and 63.
    const float left = (rect.origin.x * 2 + 1) / (wide * 2);
    const float right = left + (rect.size.width * 2 - 2) / (wide * 2);
    const float top = (rect.origin.y * 2 + 1) / (high * 2);
    const float bottom = top + (rect.size.height * 2 - 2) / (high * 2);
    cocos2d::V3F_C4B_T2F_Quad& q = m_quads[index];
    q.tl.texCoords = cocos2d::Tex2F(left, top);
    q.bl.texCoords = cocos2d::Tex2F(left, bottom);
    q.tr.texCoords = cocos2d::Tex2F(right, top);
    q.br.texCoords = cocos2d::Tex2F(right, bottom);
}

void ParticleSystemQuadEx::updateQuadWithParticle(st_particleEx* p) {
    cocos2d::Vec2 centre = p->pos;
    // With position type 0 the particle's position is in world space, but the quad is drawn with
    // the node's transform, so it must be brought into node space first. Outside an update there
    // is no prepared matrix and the node converts the point itself.
    if (m_positionType == 0)
        centre = m_updateToNode != nullptr ? m_updateToNode->transformPoint(p->pos) : convertToNodeSpace(p->pos);
    if (m_texture != nullptr) {
        if (m_frameCount > 0) {
            const float delta = m_particleSet->frameset().deltatime();
            const float age = p->totalLife - p->timeToLive;
            // A zero or negative frame time, or a quotient that is not finite, shows frame 0. With
            // 0.1 s per frame, age 0.75 gives 7, and with five frames the modulo below makes that
            // 2.
            int frame = delta > 0 && std::isfinite(age / delta) ? static_cast<int>(age / delta) : 0;
            if (frame < 0) frame = 0;
            if (frame >= m_frameCount) frame %= m_frameCount;
            const st_particleFrame& f = m_frames[frame];
            // One size member serves all quads, so it has to be set for this particle before the
            // corners are computed below.
            m_quadSize = f.rect.size;
            initTexCoordsWithRect(m_particleIdx, f.rect);
            centre.x -= f.offsetX * p->scaleX;
            centre.y -= f.offsetY * p->scaleY;
        }
    }
    const float a = p->alpha;
    // With m_opacityModifyRGB the colour is premultiplied: red 200 at alpha 51 is stored as 40.
    // The casts drop the fraction and expect values from 0 to 255.
    const float k = a / 255;
    const cocos2d::Color4B colour =
        m_opacityModifyRGB
            ? cocos2d::Color4B(static_cast<cocos2d::GLubyte>(p->r * k), static_cast<cocos2d::GLubyte>(p->g * k),
                               static_cast<cocos2d::GLubyte>(p->b * k), static_cast<cocos2d::GLubyte>(a))
            : cocos2d::Color4B(static_cast<cocos2d::GLubyte>(p->r), static_cast<cocos2d::GLubyte>(p->g), static_cast<cocos2d::GLubyte>(p->b),
                               static_cast<cocos2d::GLubyte>(a));
    cocos2d::V3F_C4B_T2F_Quad& q = m_quads[m_particleIdx];
    q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = colour;

    const float w = p->scaleX * m_quadSize.width * 0.5f;
    const float h = p->scaleY * m_quadSize.height * 0.5f;
    // Unrotated particles skip the sine and cosine.
    if (p->rotation == 0) {
        q.tl.vertices = cocos2d::Vec3(centre.x - w, centre.y + h, 0);
        q.bl.vertices = cocos2d::Vec3(centre.x - w, centre.y - h, 0);
        q.tr.vertices = cocos2d::Vec3(centre.x + w, centre.y + h, 0);
        q.br.vertices = cocos2d::Vec3(centre.x + w, centre.y - h, 0);
        return;
    }
    const float c = std::cos(p->rotation), s = std::sin(p->rotation);
    // Turns a corner offset around the centre by an angle in radians. At a quarter turn the offset
    // (w, h) becomes (-h, w).
    auto turned = [&](float x, float y) { return cocos2d::Vec3(centre.x + x * c - y * s, centre.y + x * s + y * c, 0); };
    q.tl.vertices = turned(-w, h);
    q.bl.vertices = turned(-w, -h);
    q.tr.vertices = turned(w, h);
    q.br.vertices = turned(w, -h);
}

void ParticleSystemQuadEx::postStep() {
    // The quads reach the GPU with the render command; nothing to upload here.
}

void ParticleSystemQuadEx::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t) {
    if (m_particleCount <= 0 || m_hideTexture || m_texture == nullptr || renderer == nullptr) return;
    m_renderCommand.init(getGlobalZOrder(), m_texture->getName(), getGLProgramState(), m_blendFunc, m_quads,
                         m_particleCount, transform);
    renderer->addCommand(&m_renderCommand);
}
