/*
 * Serves the wing requests in two phases over the world's wing list: `apply` changes the list and
 * returns the gold spent, then `answer` builds the reply from the changed list. Growth and
 * activation settle their result in `apply` and park it by world, since the changed list can no
 * longer tell whether the request was accepted. `apply` must therefore run before `answer` for
 * these, and one world remembers only its latest such result. Wearing and taking off are judged
 * afresh from ownership each time.
 */
#include "HoldingsWings.h"

#include <algorithm>
#include <map>

#include "CommonAnswer.pb.h"
#include "WingTakeAnswer.pb.h"
#include "WingTakeoffRequest.pb.h"
#include "WingTakeonRequest.pb.h"
#include "WingUpgradeAnswer.pb.h"
#include "WingUpgradeRequest.pb.h"

namespace holdings_wings {
namespace {

constexpr uint16_t kWear = 147, kTakeOff = 149, kStarUp = 153, kActivate = 579, kStepUp = 581, kEvolve = 583;

// These three share one request and one answer message, so this test also decides how a body is
// parsed and which reply is built.
bool isGrowth(uint16_t id) { return id == kStarUp || id == kStepUp || id == kEvolve; }

template <class M>
std::string bytesOf(const M& m) {
    std::string out;
    m.SerializeToString(&out);
    return out;
}

bool owns(const HoldingsWorld& w, uint32_t id) {
    return std::any_of(w.wings.begin(), w.wings.end(), [&](const HoldingsWorld::Wing& x) { return x.id == id; });
}

// Parse failures are not reported, so an id absent from the body reads as the field's default and
// is then judged by ownership.
uint32_t wingIdOf(uint16_t requestId, const std::string& body) {
    if (isGrowth(requestId)) {
        WingUpgradeRequest r;
        r.ParsePartialFromString(body);
        return r.id();
    }
    if (requestId == kWear) {
        WingTakeonRequest r;
        r.ParsePartialFromString(body);
        return r.id();
    }
    WingTakeoffRequest r;
    r.ParsePartialFromString(body);
    return r.id();
}

// Wearing and taking off change no ownership, so their result reads the same before and after.
uint32_t takeResult(const HoldingsWorld& w, uint32_t id) {
    if (w.wingResult != 0) return w.wingResult;
    return owns(w, id) ? 0 : kNoSuchWing;
}

// The activation's or evolution's result by world, kept from its apply to its answer.
std::map<const HoldingsWorld*, uint32_t>& activations() {
    // Reading a world that has no entry yields 0, because operator[] creates one.
    static std::map<const HoldingsWorld*, uint32_t> results;
    return results;
}

}  // namespace

bool handles(uint16_t requestId) {
    return requestId == kWear || requestId == kTakeOff || requestId == kActivate || isGrowth(requestId);
}

std::vector<uint16_t> requestIds() { return {kWear, kTakeOff, kStarUp, kActivate, kStepUp, kEvolve}; }

uint32_t apply(HoldingsWorld& w, uint16_t requestId, const std::string& body, uint32_t gold) {
    if (requestId == kActivate) {
        uint32_t result = w.wingResult;
        // The order decides which refusal is told: a player with 999 gold who already owns the
        // wing hears of the gold, not of the wing.
        if (result == 0 && gold < kActivationGold) result = HoldingsWorld::kShortOfGold;
        if (result == 0 && owns(w, kActivationWing)) result = kNoSuchWing;
        // Stored before the early return, so that a refusal reaches the answer too.
        activations()[&w] = result;
        if (result != 0) return 0;
        w.wings.push_back({kActivationWing, 0, 0, 0});
        return kActivationGold;
    }
    if (isGrowth(requestId)) {
        const uint32_t id = wingIdOf(requestId, body);
        uint32_t result = takeResult(w, id);
        // Evolving into an id already held would leave two wings with one id, and lookups go by
        // id.
        if (result == 0 && requestId == kEvolve && owns(w, id + 1)) result = kNoSuchWing;
        activations()[&w] = result;
        if (result != 0) return 0;
        for (HoldingsWorld::Wing& x : w.wings) {
            if (x.id != id) continue;
            if (requestId == kStarUp) ++x.star;
            // The star starts again while the worn state stays: star 4 at quality 1 becomes star 0
            // at quality 2.
            if (requestId == kStepUp) x = {x.id, x.state, 0, x.quality + 1};
            if (requestId == kEvolve) x = {id + 1, x.state, 0, 0};
        }
        return 0;
    }
    if (requestId != kWear && requestId != kTakeOff) return 0;
    const uint32_t id = wingIdOf(requestId, body);
    if (takeResult(w, id) != 0) return 0;
    for (HoldingsWorld::Wing& x : w.wings) {
        if (requestId == kWear) x.state = x.id == id ? 1 : 0;
        else if (x.id == id) x.state = 0;
    }
    return 0;
}

std::vector<AnswerFrame> answer(const HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode) {
    if (mode == AnswerMode::Withhold) return {};
    if (requestId == kActivate) {
        CommonAnswer a;
        a.set_result(activations()[&w]);
        return PlayerWorldAnswers::framesFor(580, bytesOf(a), mode);
    }
    const uint32_t id = wingIdOf(requestId, body);
    if (isGrowth(requestId)) {
        WingUpgradeAnswer a;
        a.set_result(activations()[&w]);
        // An accepted evolution has removed the requested id from the list, so the reply must look
        // up and name the next one.
        const uint32_t now = a.result() == 0 && requestId == kEvolve ? id + 1 : id;
        a.set_id(now);
        a.set_star(0);
        a.set_quality(0);
        for (const HoldingsWorld::Wing& x : w.wings)
            if (x.id == now) {
                a.set_star(x.star);
                a.set_quality(x.quality);
            }
        return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), bytesOf(a), mode);
    }
    WingTakeAnswer a;
    a.set_result(takeResult(w, id));
    a.set_id(id);
    return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), bytesOf(a), mode);
}

// 0 means no wing is worn, while an empty optional means the request was refused or is of another
// kind.
std::optional<uint32_t> wornWingAfter(const HoldingsWorld& w, uint16_t requestId, const std::string& body) {
    if (requestId != kWear && requestId != kTakeOff) return std::nullopt;
    const uint32_t id = wingIdOf(requestId, body);
    if (takeResult(w, id) != 0) return std::nullopt;
    return requestId == kWear ? id : 0;
}

}  // namespace holdings_wings
