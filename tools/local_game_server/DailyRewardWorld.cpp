#include "DailyRewardWorld.h"

#include <cstdio>

#include "CommonRequest.pb.h"
#include "GetDailyRewardAnswer.pb.h"

namespace {

constexpr uint16_t kStatus = 210, kSignIn = 212, kClaim = 214;

std::string status(const DailyRewardWorld& w) {
    GetDailyRewardAnswer a;
    a.set_result(w.result);
    a.set_sign(w.sign);
    a.set_online(w.online);
    a.set_signreceive(w.signreceive);
    a.set_onlinereceive(w.onlinereceive);
    for (uint32_t v : w.itemid) a.add_itemid(v);
    for (uint32_t v : w.itemnum) a.add_itemnum(v);
    for (uint32_t v : w.viplist) a.add_viplist(v);
    std::string s;
    a.SerializePartialToString(&s);
    return s;
}

}  // namespace

std::vector<DailyRewardAnswers::Frame> DailyRewardAnswers::answer(uint16_t requestId, const std::string& body) const {
    if (requestId != kStatus && requestId != kSignIn && requestId != kClaim) return {};
    CommonRequest r;
    if (!r.ParsePartialFromString(body)) {
        std::fprintf(stderr, "local_game_server: daily reward request %u refused (bad body)\n", requestId);
        return {};
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each answer's id follows its request's.
    return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), status(m_world), modeOf(requestId));
}
