/*
 * Interprets tool data through two tables and a shared curve evaluator. The kind queries all look
 * up kKindLists, so they agree on which codes exist. Commands are reduced to a mask from
 * kCommandKeyMasks before they are stored or found. The plain, speed and colour curves all end in
 * curveAt and differ in their offset, end value and channel split.
 */
#include "ToolDataRules.h"

#include <algorithm>

namespace toolData {
namespace {

using actionDataSet::ActSetD;

// A row is all that a kind needs to be handled, attached and counted; a code without one, such as
// 9, is unknown to all three queries.
struct KindList {
    int kind;
    bool eachOverlap;
    int (*count)(const ActSetD&);
};

// One row per handled kind: the list that holds it and its attach rule.
const KindList kKindLists[] = {
    {kKindImage, true, [](const ActSetD& a) { return a.frameimageset_size(); }},
    {kKindAppearWholeObject, false, [](const ActSetD& a) { return a.appearwholeobjectset_size(); }},
    {kKindHitRect, true, [](const ActSetD& a) { return a.framehitrectset_size(); }},
    {kKindDefendRect, true, [](const ActSetD& a) { return a.framedefendrectset_size(); }},
    {kKindCancelCondition, true, [](const ActSetD& a) { return a.cancelconditionset_size(); }},
    {kKindAppearObject, false, [](const ActSetD& a) { return a.appearobjectset_size(); }},
    {kKindAppearEffect, false, [](const ActSetD& a) { return a.appeareffectset_size(); }},
    {kKindScriptGoto, false, [](const ActSetD& a) { return a.scriptgotoset_size(); }},
    {kKindScriptStop, false, [](const ActSetD& a) { return a.scriptstopset_size(); }},
    {kKindObjectMove, false, [](const ActSetD& a) { return a.objectmoveset_size(); }},
    {kKindBranchAct, false, [](const ActSetD& a) { return a.branchactset_size(); }},
    {kKindBranchCommand, true, [](const ActSetD& a) { return a.branchcommandset_size(); }},
    {kKindAppearWholeEffect, false, [](const ActSetD& a) { return a.appearwholeeffectset_size(); }},
    {kKindColorBlendMode, false, [](const ActSetD& a) { return a.colorblendmodeset_size(); }},
    {kKindSound, false, [](const ActSetD& a) { return a.soundframeset_size(); }},
    {kKindRemainShadow, false, [](const ActSetD& a) { return a.remainshadowset_size(); }},
    {kKindScreenShake, false, [](const ActSetD& a) { return a.screenshakeeffectset_size(); }},
    {kKindPauseFrame, false, [](const ActSetD& a) { return a.pauseframeset_size(); }},
    {kKindBindEffect, false, [](const ActSetD& a) { return a.bindeffectset_size(); }},
    {kKindEvent, false, [](const ActSetD& a) { return a.eventset_size(); }},
    {kKindObjectAlpha, false, [](const ActSetD& a) { return a.objectalphaset_size(); }},
    {kKindObjectSize, false, [](const ActSetD& a) { return a.objectsizeset_size(); }},
    {kKindObjectAngle, false, [](const ActSetD& a) { return a.objectangleset_size(); }},
    {kKindCameraFrame, false, [](const ActSetD& a) { return a.cameraframeset_size(); }},
};

const KindList* findKind(int kind) {
    for (const KindList& k : kKindLists)
        if (k.kind == kind) return &k;
    return nullptr;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Curve of one channel (or of plain values), with the implicit end points 0 at birth and
// `endValue` at death around the authored points.
float curveAt(const std::vector<std::pair<float, float>>& pts, float f, float startValue, float endValue) {
    if (pts.empty()) return startValue;
    if (f <= pts.front().first) {
        // A first point at 0 or earlier has no lead-in, and returning here also avoids dividing by
        // zero below.
        if (pts.front().first <= 0) return pts.front().second;
        // With a first point (0.25, 8) and a start value of 0, f = 0.125 gives 4.
        return lerp(startValue, pts.front().second, f / pts.front().first);
    }
    for (size_t i = 1; i < pts.size(); ++i) {
        // Takes the first point whose percent reaches f, so the points must be in ascending order.
        // When two points share a percent, f exactly there gives the earlier one's value, and
        // later fractions start from the second.
        if (f <= pts[i].first) {
            float span = pts[i].first - pts[i - 1].first;
            if (span <= 0) return pts[i].second;
            return lerp(pts[i - 1].second, pts[i].second, (f - pts[i - 1].first) / span);
        }
    }
    const auto& last = pts.back();
    // Keeps the divisor 1 - last.first above zero in the line below.
    if (last.first >= 1) return last.second;
    // With a last point (0.5, 3) and an end value of 1, f = 0.75 gives 2.
    return lerp(last.second, endValue, (f - last.first) / (1 - last.first));
}

}  // namespace

bool isHandledKind(int kind) { return findKind(kind) != nullptr; }

bool isAttachedToEachOverlap(int kind) {
    // An unknown code gives false, the same as a known kind attached once; isHandledKind tells
    // them apart.
    const KindList* k = findKind(kind);
    return k && k->eachOverlap;
}

int countEntriesOfKind(const ActSetD& act, int kind) {
    const KindList* k = findKind(kind);
    // 0 means a known kind whose list is empty, which differs from -1.
    return k ? k->count(act) : -1;
}

// Codes can hold together: a fighter at height 0 with a positive vertical speed meets both 2 and
// 3. A speed of exactly 0 belongs to 4.
bool branchStateHolds(int state, const BranchFacts& f) {
    switch (state) {
        case 1: return true;
        case 2: return f.height <= 0;
        case 3: return f.verticalSpeed > 0;
        case 4: return f.verticalSpeed <= 0;
        case 5: return f.absorbedHits > 0;
        case 6: return f.landedHits > 0;
        case 10: return f.dead;
        case 11: return f.ownFighter;
        case 12: return f.ownFighter && f.landedHits > 0;
        default: return false;
    }
}

// The order matters to commandKeyMaskFor. Each of the last five masks contains 0x10000 plus one
// more bit, so a value that matches one of them also matches the first mask.
const int32_t kCommandKeyMasks[10] = {0x10000,  0x40000,  0x100000, 0x400000,  0x1000000,
                                      0x50000,  0x110000, 0x410000, 0x1010000, 0x4010000};

int32_t commandKeyMaskFor(int32_t value) {
    // Runs from the end so that combined masks win: 0x50000 contains masks 0, 1 and 5, and index 5
    // is returned. A forward search would stop at 0x10000.
    for (int i = 9; i >= 0; --i) {
        if ((value & kCommandKeyMasks[i]) == kCommandKeyMasks[i]) return kCommandKeyMasks[i];
    }
    return 0;
}

bool CommandKeyTable::registerCommand(const actionDataSet::CommandSetD& command) {
    if (command.commandlist_size() == 0) return false;
    // Only the first key counts, so two commands that differ only in later keys compete for one
    // mask.
    int32_t mask = commandKeyMaskFor(command.commandlist(0).commandvalue());
    // Tested before operator[] below, which would otherwise create an entry or overwrite the first
    // command. Mask 0 is never stored.
    if (mask == 0 || commands_.count(mask)) return false;
    RegisteredCommand& c = commands_[mask];
    c.name = command.name();
    c.actIdx = command.actidx();
    c.acceptTime = command.commandaccepttime();
    return true;
}

// The pointer refers into the map; later registrations do not move it.
const RegisteredCommand* CommandKeyTable::find(int32_t mask) const {
    auto it = commands_.find(mask);
    return it == commands_.end() ? nullptr : &it->second;
}

ScaledRect scaledRect(const flash::geom::RectangleD& r, float s) {
    // With y 10, height 30 and scale 2 the origin is -40 and the height 60, so the top is at 20,
    // twice y.
    return ScaledRect{s * r.x(), s * (r.y() - r.height()), s * r.width(), s * r.height()};
}

float speedChangeFromForce(float force, int32_t weight) {
    if (weight <= 0) return 0;
    return force / static_cast<float>(weight);
}

std::vector<std::pair<float, float>> keyPoints(
    const google::protobuf::RepeatedPtrField<particleData::particleSystem::PKeyPointSetD>& list) {
    std::vector<std::pair<float, float>> pts;
    pts.reserve(list.size());
    // Keeps the list's order without sorting, so the list itself must be ascending for the curve
    // functions.
    for (const auto& p : list) pts.emplace_back(p.percent(), p.value());
    return pts;
}

float keyPointCurveValue(const std::vector<std::pair<float, float>>& pts, float f) {
    return curveAt(pts, f, 0.0f, 1.0f);
}

float speedCurveValue(const std::vector<std::pair<float, float>>& pts, float f) {
    if (pts.empty()) return 1.0f;
    // With a single point (0.5, 3) the offset is 1: the speed is 1 at birth, 2.5 at 0.25, 4 at 0.5
    // and 2 at death.
    float offset = pts.front().first > 0 ? 1.0f : 0.0f;
    return offset + curveAt(pts, f, 0.0f, 1.0f);
}

uint32_t colorCurveValue(const std::vector<std::pair<float, float>>& pts, float f) {
    uint32_t out = 0;
    // Red, green and blue are separated first because interpolating the packed number would bleed
    // one channel into the next. Halfway between 0xFF0000 at 0 and 0x0000FF at 1 the result is
    // 0x7F007F, as 127.5 is cut to 127.
    for (int shift = 16; shift >= 0; shift -= 8) {
        std::vector<std::pair<float, float>> channel;
        channel.reserve(pts.size());
        for (const auto& p : pts)
            channel.emplace_back(p.first, static_cast<float>((static_cast<uint32_t>(p.second) >> shift) & 0xFF));
        // The implicit end value 1 is the packed colour 0x000001.
        float end = shift == 0 ? 1.0f : 0.0f;
        float v = curveAt(channel, f, 0.0f, end);
        // The clamp keeps the channel within its own eight bits, so the OR below cannot disturb
        // its neighbours.
        v = std::min(255.0f, std::max(0.0f, v));
        out |= static_cast<uint32_t>(v) << shift;
    }
    return out;
}

}  // namespace toolData
