/*
 * Answers scene transfers from the settable town world and says after which request the other
 * players are pushed, both reading that world under its mutex.
 */
#include "TownWorld.h"

#include "TransferSceneAnswer.pb.h"
#include "TransferSceneRequest.pb.h"

namespace {

std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

constexpr uint16_t kTransfer = 13, kTransferAnswer = 14, kMailList = 105;

}  // namespace

std::vector<TownAnswers::Frame> TownAnswers::answer(uint16_t requestId, const std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const TownWorld& w = m_world;
    const Mode mode = modeOf(requestId);
    switch (requestId) {
        case kTransfer: {
            TransferSceneRequest r;
            // Partial parsing accepts a body that lacks required fields; only a malformed one gets
            // no frames.
            if (!w.answersTransfer || !r.ParsePartialFromString(body)) return {};
            TransferSceneAnswer a;
            a.set_result(w.transferResult);
            // The zero check keeps a request for scene 0 from matching a gate that is not set.
            const bool gate = w.bossGateScene != 0 && r.sceneid() == w.bossGateScene;
            // The gate wins over the fixed scene, which wins over the requested one: with gate 3,
            // waiting city 60 and transferScene 0, asking for 3 gives 60 and asking for 5 gives 5.
            a.set_sceneid(gate ? w.bossWaitingScene : w.transferScene != 0 ? w.transferScene : r.sceneid());
            return PlayerWorldAnswers::framesFor(kTransferAnswer, bytesOf(a), mode);
        }
        default:
            return {};
    }
}

bool TownAnswers::pushesPlayersAfter(uint16_t requestId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return requestId == kMailList && m_world.playersAfterMailList;
}
