/*
 * Answers the three daily-reward requests and moves the record behind them.
 * DailyRewardAnswers::answer checks the id and the body, then under the lock lets apply move the
 * record, rewardOf work out what that step pays, and status serialize the record. The order
 * matters, because rewardOf and status read the counters as apply left them.
 */
#include "DailyRewardWorld.h"

#include <cstdio>
#include <utility>

#include "CommonRequest.pb.h"
#include "GetDailyRewardAnswer.pb.h"
#include "SampleBundles.h"
#include "SampleLoginDayRewards.h"

namespace {

constexpr uint16_t kStatus = 210, kSignIn = 212, kClaim = 214;
constexpr uint32_t kRefused = 9;

// Whether the sign-in day `day` (from 1) pays twice to a role of `vipLevel`.
bool doubledDay(const DailyRewardWorld& w, uint32_t day, uint32_t vipLevel) {
    // `day` must be at least 1, which rewardOf checks before calling, since day - 1 would wrap at
    // 0. A day past the end of viplist counts as one without a VIP level.
    const uint32_t dayLevel = day <= w.viplist.size() ? w.viplist[day - 1] : 0;
    return dayLevel != 0 && vipLevel >= dayLevel;
}

// What a granted request of `requestId` gives, with the world as it stands after it.
PurseReward rewardOf(const DailyRewardWorld& w, uint16_t requestId, uint32_t vipLevel, uint32_t job) {
    PurseReward r;
    if (requestId == kClaim) {
        // `online` has already been raised, so it is the number of the day being paid: the first
        // claim leaves it at 1 and reads entry 0. The bundle is looked up on its own, so a day
        // past the list can still pay one.
        if (w.online >= 1 && w.online <= w.loginDayRewards.size()) r = w.loginDayRewards[w.online - 1];
        const auto bundle = w.loginDayJobBundles.find(w.online);
        if (bundle != w.loginDayJobBundles.end()) r.add(jobShare(bundle->second, job));
    }
    if (requestId == kSignIn && w.sign >= 1 && w.sign <= w.itemid.size() && w.sign <= w.itemnum.size()) {
        const uint32_t times = doubledDay(w, w.sign, vipLevel) ? 2 : 1;
        for (uint32_t k = 0; k < times; ++k) r.add(w.itemid[w.sign - 1], w.itemnum[w.sign - 1]);
    }
    return r;
}

std::string status(const DailyRewardWorld& w, uint32_t result) {
    GetDailyRewardAnswer a;
    a.set_result(result);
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

// The result of the request, applied to the world when it is 0.
uint32_t apply(DailyRewardWorld& w, uint16_t requestId) {
    if (w.result != 0) return w.result;
    if (requestId == kSignIn) {
        // With 30 items, sign 29 moves to 30 and the next sign-in is refused even while open.
        // Clearing signreceive below makes a repeated sign-in get 9 until it is set again.
        if (w.signreceive == 0 || w.sign >= w.itemid.size()) return kRefused;
        ++w.sign;
        w.signreceive = 0;
    } else if (requestId == kClaim) {
        if (w.onlinereceive == 0) return kRefused;
        ++w.online;
        w.onlinereceive = 0;
    }
    return 0;
}

}  // namespace

void DailyRewardWorld::useSampleLoginDays() {
    // Emptying both first makes a second call replace the days instead of appending them again.
    loginDayRewards.clear();
    loginDayJobBundles.clear();
    uint32_t day = 1;
    for (const sample_data::LoginDayReward& d : sample_data::kLoginDayRewards) {
        PurseReward r;
        for (int i = 0; i < sample_data::loginDayItemCount(d); ++i)
            r.add(static_cast<uint32_t>(d.items[i].itemId), static_cast<uint32_t>(d.items[i].count));
        paySampleRow(d.gold, d.diamonds, d.bundle, day, r, loginDayJobBundles);
        loginDayRewards.push_back(std::move(r));
        ++day;
    }
}

std::vector<DailyRewardAnswers::Frame> DailyRewardAnswers::answer(uint16_t requestId, const std::string& body,
                                                                  uint32_t vipLevel, uint32_t job) const {
    if (requestId != kStatus && requestId != kSignIn && requestId != kClaim) return {};
    CommonRequest r;
    if (!r.ParsePartialFromString(body)) {
        std::fprintf(stderr, "local_game_server: daily reward request %u refused (bad body)\n", requestId);
        return {};
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const Mode mode = modeOf(requestId);
    // The interface keeps answer() const; the record it moves is this area's own.
    DailyRewardWorld& world = const_cast<DailyRewardAnswers*>(this)->m_world;
    // Withhold only reads the set result: the record stays as it is, and the test below skips the
    // payment.
    const uint32_t result = mode == Mode::Withhold ? world.result : apply(world, requestId);
    if (mode != Mode::Withhold && result == 0 && requestId != kStatus)
        const_cast<DailyRewardAnswers*>(this)->givePurse(rewardOf(world, requestId, vipLevel, job));
    // Each answer's id follows its request's.
    return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), status(m_world, result), mode);
}
