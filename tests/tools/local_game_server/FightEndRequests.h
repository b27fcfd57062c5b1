#pragma once
// The bodies of the requests that end a fight and ask for its reward, as the client sends them
// for the sample stages, tower, arena and pet dealer.
#include <cstdint>
#include <string>

#include "CompetitiveCompleteRequest.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidSweepRequest.pb.h"
#include "ThousandTowerRaidSweepRequest.pb.h"

namespace fight_end_requests {

inline std::string stageReward() {
    RaidGetRewardRequest r;
    r.set_score(3), r.set_hurt(0), r.set_raid(3002);
    return r.SerializeAsString();
}

inline std::string sweep(uint32_t times) {
    RaidSweepRequest r;
    r.set_raidid(3202), r.set_times(times);
    return r.SerializeAsString();
}

inline std::string goldPass(uint32_t first, uint32_t last) {
    ThousandTowerRaidSweepRequest r;
    r.set_start_serial_num(first), r.set_end_serial_num(last);
    return r.SerializeAsString();
}

inline std::string arenaEnd(uint32_t state) {
    CompetitiveCompleteRequest r;
    r.set_state(state);
    return r.SerializeAsString();
}

inline std::string petDealerBeaten() {
    PetDealerSyncHpRequest r;
    r.set_uid(7001), r.set_curhp(0);
    return r.SerializeAsString();
}

inline std::string none() { return std::string(); }

}  // namespace fight_end_requests
