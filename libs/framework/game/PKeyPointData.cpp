/*
 * Turns the key points of a particle effect's life curves into constant rates per segment, and
 * gives running particles the next rate as they pass a segment's start. Each initKeyPoint()
 * samples its curve through build(), and the matching excuse method asks advance() for a rate and
 * divides it by the particle's total life. Progress is kept in the particle's own boundary, so one
 * table can serve many particles; that boundary must begin at one of the stored marks, the first
 * being 0.
 */
#include "game/PKeyPointData.h"

#include <algorithm>
#include <cmath>

#include "ToolDataRules.h"
#include "game/st_particleEx.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

using Points = std::vector<std::pair<float, float>>;

// The key points' percents that begin a segment inside the life, in order, each once.
template <class List>
std::vector<float> innerPercents(const List& list) {
    std::vector<float> out;
    for (const auto& k : list) {
        const float p = k.percent();
        // Keeps the marks strictly rising, so no segment in build() has zero width. From 0, 0.3,
        // 0.3, 0.2, 0.7 and 1, only 0.3 and 0.7 remain.
        if (std::isfinite(p) && p > 0 && p < 1 && (out.empty() || p > out.back())) out.push_back(p);
    }
    return out;
}

float channel(int packed, int shift) {
    return static_cast<float>((static_cast<unsigned>(packed) >> shift) & 0xFF);
}

}  // namespace

// x0 and x1 must differ. Falling from 1 to 0 between 0.25 and 0.75 gives -2.
float getKeyPointDelta(float x0, float y0, float x1, float y1) {
    return (y1 - y0) / (x1 - x0);
}

void getColorKeyPointDelta(float x0, int c0, float x1, int c1, float out[3]) {
    for (int i = 0; i < 3; ++i) {
        // Shifts of 16, 8 and 0 put red first, then green and blue.
        const int shift = 16 - 8 * i;
        out[i] = getKeyPointDelta(x0, channel(c0, shift), x1, channel(c1, shift));
    }
}

PKeyPointData::~PKeyPointData() {
    clearDelta();
}

// Nulling the pointers lets build() and the destructor both call this, since deleting null does
// nothing.
void PKeyPointData::clearDelta() {
    delete[] m_boundaries;
    delete[] m_rates;
    m_boundaries = nullptr;
    m_rates = nullptr;
    m_count = 0;
}

// Marks 0.3 and 0.7 give the boundaries 0, 0.3, 0.7 and 1, with rates for the three segments
// between them.
template <class Sample>
void PKeyPointData::build(const std::vector<float>& percents, int channels, Sample value) {
    clearDelta();
    std::vector<float> bounds = {0.0f};
    bounds.insert(bounds.end(), percents.begin(), percents.end());
    bounds.push_back(1.0f);
    m_count = static_cast<int>(bounds.size());
    m_boundaries = new float[m_count];
    // Zeroed, so the row of the end mark reads as no change.
    m_rates = new float[static_cast<size_t>(m_count) * channels]();
    std::vector<float> from(channels), to(channels);
    for (int i = 0; i < m_count; ++i) {
        m_boundaries[i] = bounds[i];
        if (i + 1 == m_count) break;  // the end mark at 1 has no rate
        value(bounds[i], from.data());
        value(bounds[i + 1], to.data());
        for (int c = 0; c < channels; ++c)
            m_rates[i * channels + c] = getKeyPointDelta(bounds[i], from[c], bounds[i + 1], to[c]);
    }
}

// Moves at most one segment per call. With the boundary at 0.3 and the life at 0.32, it returns
// the rates from 0.3 and sets the boundary to 0.7.
const float* PKeyPointData::advance(float& boundary, float lifeFraction, int channels) const {
    if (!(boundary < lifeFraction)) return nullptr;
    for (int i = 0; i < m_count; ++i) {
        // Exact comparison works because the boundary is copied from this same array.
        if (m_boundaries[i] != boundary) continue;
        if (boundary != 1.0f && i + 1 < m_count) boundary = m_boundaries[i + 1];
        return &m_rates[i * channels];
    }
    return nullptr;
}

void PAlphaData::initKeyPoint(const toolData::particleData::particleSystem::PAlphaDataSetD& set) {
    const Points pts = toolData::keyPoints(set.lifealpha());
    m_startValue = toolData::keyPointCurveValue(pts, 0);
    build(innerPercents(set.lifealpha()), 1, [&](float f, float* out) { *out = toolData::keyPointCurveValue(pts, f); });
}

void PAlphaData::excuseAlphaKeyPoint(st_particleEx& p) {
    // The rate is per whole life on a 0 to 1 scale: -2 over a life of 4 becomes -127.5 per time
    // unit.
    if (const float* t = advance(p.alphaBoundary, p.lifeFraction, 1)) p.deltaAlpha = *t * 255 / p.totalLife;
}

void PColorData::initKeyPoint(const toolData::particleData::particleSystem::PColorDataSetD& set) {
    const Points pts = toolData::keyPoints(set.lifecolor());
    m_startColor = static_cast<int>(toolData::colorCurveValue(pts, 0));
    m_startValue = static_cast<float>(m_startColor);
    build(innerPercents(set.lifecolor()), 3, [&](float f, float* out) {
        // Split into channels before the slope is taken, as a slope over the packed number would
        // mix the colours.
        const int c = static_cast<int>(toolData::colorCurveValue(pts, f));
        for (int i = 0; i < 3; ++i) out[i] = channel(c, 16 - 8 * i);
    });
}

void PColorData::excuseColorKeyPoint(st_particleEx& p) {
    if (const float* t = advance(p.colorBoundary, p.lifeFraction, 3)) {
        p.deltaR = t[0] / p.totalLife;
        p.deltaG = t[1] / p.totalLife;
        p.deltaB = t[2] / p.totalLife;
    }
}

void PScaleData::initKeyPoint(const toolData::particleData::particleSystem::PScaleDataSetD& set) {
    const Points pts = toolData::keyPoints(set.lifescale());
    m_startValue = toolData::keyPointCurveValue(pts, 0);
    build(innerPercents(set.lifescale()), 1, [&](float f, float* out) { *out = toolData::keyPointCurveValue(pts, f); });
}

void PScaleData::excuseScaleKeyPoint(st_particleEx& p) {
    // Both axes share one rate, so the proportions are kept.
    if (const float* t = advance(p.scaleBoundary, p.lifeFraction, 1)) p.deltaScaleX = p.deltaScaleY = *t / p.totalLife;
}

void PAngleData::initKeyPoint(const toolData::particleData::particleSystem::PAngleDataSetD& set) {
    const Points pts = toolData::keyPoints(set.lifeangle());
    m_startValue = toolData::keyPointCurveValue(pts, 0);
    build(innerPercents(set.lifeangle()), 1, [&](float f, float* out) { *out = toolData::keyPointCurveValue(pts, f); });
}

// The curve is in degrees, the particle's rotation in radians.
void PAngleData::excuseAngleKeyPoint(st_particleEx& p) {
    if (const float* t = advance(p.rotationBoundary, p.lifeFraction, 1))
        p.deltaRotation = *t / p.totalLife * kDegToRad;
}

void PSpeedData::initKeyPoint(const toolData::particleData::particleSystem::GravityModleSetD& set) {
    const Points pts = toolData::keyPoints(set.lifespeed());
    // Speed has its own sampling function, used for the start value and the segments alike so that
    // they agree.
    m_startValue = toolData::speedCurveValue(pts, 0);
    build(innerPercents(set.lifespeed()), 1, [&](float f, float* out) { *out = toolData::speedCurveValue(pts, f); });
}

void PSpeedData::excuseSpeedKeyPoint(st_particleEx& p) {
    if (const float* t = advance(p.speedBoundary, p.lifeFraction, 1)) p.speedRate = *t / p.totalLife;
}
