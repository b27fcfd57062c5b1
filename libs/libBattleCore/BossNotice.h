#pragma once
#include <cstdint>

namespace fightNS {

// Local 614 names the boss the HUD shows: the low 32 bits of its entity id travel as the
// message's pointer value, so nothing has to outlive the call.
constexpr int kBossNotice = 614;

inline void* bossNoticeData(uint64_t entityId) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(static_cast<uint32_t>(entityId)));
}

inline uint64_t bossNoticeId(const void* data) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data));
}

}  // namespace fightNS
