#pragma once
#include <vector>

#include "GravityModleSetD.pb.h"
#include "PAlphaDataSetD.pb.h"
#include "PAngleDataSetD.pb.h"
#include "PColorDataSetD.pb.h"
#include "PScaleDataSetD.pb.h"

struct st_particleEx;

// (y1 - y0) / (x1 - x0).
float getKeyPointDelta(float x0, float y0, float x1, float y1);
// Per channel (red bits 16-23, green 8-15, blue 0-7) of two packed colours.
void getColorKeyPointDelta(float x0, int c0, float x1, int c1, float out[3]);

// A key-point curve of a particle quantity turned, once per emitter, into segments: the life
// fraction at which each begins and the change per whole life within it. The values are those
// of the tool-data curve rules (toolData::keyPointCurveValue and its speed and colour forms),
// which stay the one place of the curve's meaning; a particle only integrates the rates. Each
// update enters at most one segment: the first whose boundary the particle's life fraction has
// passed.
class PKeyPointData {
public:
    virtual ~PKeyPointData();

    // The quantity's value at the start of a particle's life.
    float m_startValue = 0;
    int m_count = 0;
    float* m_boundaries = nullptr;
    // Channels per entry: 1, or 3 for colours.
    float* m_rates = nullptr;

    void clearDelta();

protected:
    // Fills the table from `value(fraction)` sampled at 0, at each key point between 0 and 1
    // and at 1, `channels` values per sample.
    template <class Sample>
    void build(const std::vector<float>& percents, int channels, Sample value);
    // Enters the next segment when the particle's boundary lies below its life fraction; the
    // entry's rates, or null when nothing is entered.
    const float* advance(float& boundary, float lifeFraction, int channels) const;
};

class PAlphaData : public PKeyPointData {
public:
    void initKeyPoint(const toolData::particleData::particleSystem::PAlphaDataSetD& set);
    void excuseAlphaKeyPoint(st_particleEx& p);
};

// Start value: the packed start colour.
class PColorData : public PKeyPointData {
public:
    void initKeyPoint(const toolData::particleData::particleSystem::PColorDataSetD& set);
    void excuseColorKeyPoint(st_particleEx& p);
    int m_startColor = 0;
};

class PScaleData : public PKeyPointData {
public:
    void initKeyPoint(const toolData::particleData::particleSystem::PScaleDataSetD& set);
    void excuseScaleKeyPoint(st_particleEx& p);
};

class PAngleData : public PKeyPointData {
public:
    void initKeyPoint(const toolData::particleData::particleSystem::PAngleDataSetD& set);
    void excuseAngleKeyPoint(st_particleEx& p);
};

class PSpeedData : public PKeyPointData {
public:
    PSpeedData() { m_startValue = 1; }
    void initKeyPoint(const toolData::particleData::particleSystem::GravityModleSetD& set);
    void excuseSpeedKeyPoint(st_particleEx& p);
};
