#include "StaminaRegeneration.h"

namespace stamina_regeneration {
namespace {

constexpr uint32_t kMark = 8;  // the points' grid: gcd of a float's 128-second step and the interval
// The count starts a little short of a whole interval: the client takes a time left of exactly
// one interval for none at all, and its clock may stand a second behind the server's.
constexpr uint32_t kStartShort = 2;

uint32_t valueOf(const std::map<uint32_t, uint32_t>& attrs, uint32_t id) {
    const auto it = attrs.find(id);
    return it == attrs.end() ? 0u : it->second;
}

}  // namespace

uint32_t refreshTime(uint32_t due, uint32_t interval) {
    uint64_t t = due;
    for (int k = 0; due != 0 && k < 64 && t <= UINT32_MAX; ++k, t += interval)
        if (static_cast<double>(static_cast<float>(t)) == static_cast<double>(t)) return static_cast<uint32_t>(t);
    return due;
}

bool regenerate(std::map<uint32_t, uint32_t>& attrs, uint32_t& due, uint32_t cap, uint32_t interval, uint32_t now) {
    if (interval == 0) return false;
    const uint32_t staminaBefore = valueOf(attrs, kStaminaAttr), dueBefore = due;
    uint32_t stamina = staminaBefore;
    if (stamina < cap && due == 0 && now >= kStartShort) due = (now - kStartShort) / kMark * kMark + interval;
    while (due != 0 && now > due && stamina < cap) {
        ++stamina;
        due += interval;
    }
    if (stamina >= cap) due = 0;
    if (stamina != staminaBefore) attrs[kStaminaAttr] = stamina;
    return stamina != staminaBefore || due != dueBefore;
}

}  // namespace stamina_regeneration
