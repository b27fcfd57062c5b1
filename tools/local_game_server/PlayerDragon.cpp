/*
 * Decides whether a dragon point may be lit, applies the light to the player's world and encodes
 * the outcome as frames. A light request passes the mode check, the parse, a preset result and the
 * refusal rules, in that order, before anything changes. Every refusal still carries the list of
 * lit points as it stands, while a withheld request yields no frames and leaves the world alone.
 */
#include "PlayerDragon.h"

#include <algorithm>
#include <cstdio>

#include "DragonListAnswer.pb.h"
#include "DragonOpenRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"

namespace player_dragon {
namespace {

constexpr uint16_t kList = 177, kLight = 179, kListAnswer = 178, kAttrs = 48;
constexpr uint32_t kGoldAttr = 37, kLevelAttr = 41, kSoulAttr = 49;

std::string listBody(const PlayerWorld& w, uint32_t result) {
    DragonListAnswer a;
    a.set_result(result);
    for (uint32_t id : w.dragonLit) a.add_dragon(id);
    return a.SerializeAsString();
}

bool lit(const PlayerWorld& w, uint32_t id) {
    return std::find(w.dragonLit.begin(), w.dragonLit.end(), id) != w.dragonLit.end();
}

// 0 when the point can be lit now.
uint32_t refusal(const PlayerWorld& w, const PlayerWorld::DragonPoint* p) {
    // These checks precede the cost check, so a point that is both locked and too dear answers
    // kRefused. A `prev` of 0 means no prerequisite.
    if (p == nullptr || lit(w, p->id) || (p->prev != 0 && !lit(w, p->prev))) return kRefused;
    auto held = [&w](uint32_t attr) {
        auto it = w.attrs.find(attr);
        return it == w.attrs.end() ? 0u : it->second;
    };
    // Holding exactly the price is enough: 3000 soul lights a point costing 3000. A missing
    // attribute counts as 0.
    if (held(kLevelAttr) < p->level || held(kSoulAttr) < p->soul || held(kGoldAttr) < p->gold) return kShort;
    return 0;
}

std::string ownAttrs(PlayerWorld& w, uint64_t playerId) {
    PlayerAttrByIdAnswer a;
    a.set_result(0);
    a.set_playerid(playerId);
    for (uint32_t id : {kGoldAttr, kSoulAttr}) {
        PlayerAttr* attr = a.add_attr();
        attr->set_id(id);
        attr->set_value(static_cast<float>(w.attrs[id]));
    }
    return a.SerializeAsString();
}

}  // namespace

bool handles(uint16_t requestId) { return requestId == kList || requestId == kLight; }

std::vector<uint16_t> requestIds() { return {kList, kLight}; }

std::vector<AnswerFrame> answer(PlayerWorld& w, uint16_t requestId, const std::string& body, uint64_t playerId,
                                AnswerMode mode) {
    if (mode == AnswerMode::Withhold) return {};
    if (requestId == kList) return PlayerWorldAnswers::framesFor(kListAnswer, listBody(w, w.dragonResult), mode);
    DragonOpenRequest r;
    if (!r.ParseFromString(body)) {
        std::fprintf(stderr, "local_game_server: dragon light refused (bad body)\n");
        return PlayerWorldAnswers::framesFor(kListAnswer, listBody(w, kRefused), mode);
    }
    if (w.dragonResult != 0) return PlayerWorldAnswers::framesFor(kListAnswer, listBody(w, w.dragonResult), mode);
    const auto point = std::find_if(w.dragonPoints.begin(), w.dragonPoints.end(),
                                    [&r](const PlayerWorld::DragonPoint& p) { return p.id == r.id(); });
    const uint32_t refused = refusal(w, point == w.dragonPoints.end() ? nullptr : &*point);
    if (refused != 0) return PlayerWorldAnswers::framesFor(kListAnswer, listBody(w, refused), mode);
    // refusal() has just shown that both holdings cover the price, so these unsigned subtractions
    // cannot wrap below zero.
    w.attrs[kSoulAttr] -= point->soul;
    w.attrs[kGoldAttr] -= point->gold;
    w.dragonLit.push_back(point->id);
    std::vector<AnswerFrame> frames = PlayerWorldAnswers::framesFor(kListAnswer, listBody(w, 0), mode);
    // The attribute frame bypasses `mode`: under Repeat the list goes out twice, but this frame
    // once and undamaged.
    frames.push_back({kAttrs, ownAttrs(w, playerId), false});
    return frames;
}

}  // namespace player_dragon
