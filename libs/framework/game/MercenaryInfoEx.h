#pragma once
#include <cstdint>

#include "comm/MercenaryHelper.h"

struct tagMachaiExSet;

// Attribute values a henchman record keeps, by attribute id.
constexpr int PLAYER_ATTR_MAX = 66;
// The most stars a henchman of the newer generation can hold.
constexpr int EX_MERCENARY_MAX_STAR = 10;

// One owned henchman of the newer generation, owned by MercenaryManagerEx. `id` and `pos`
// together name it in every request. A record stays at its address until the return to login.
struct MercenaryInfoEx {
    int32_t pos = 0;
    int32_t id = 0;
    int32_t dan = 0;
    int32_t lv = 0;
    int32_t star_lv = 0;
    int32_t curExp = 0;    // inside the current level
    int32_t levelexp = 0;  // total
    int32_t needExp = 0;   // from the start of the level to the next; 0 at the star's level cap
    int32_t chipCount = 0;
    int32_t needChip = 0;  // for the next star; 0 at the maximum star
    int32_t state = 0;     // 0 free, 1 in a support slot, 2 held elsewhere by the server
    int32_t statepos = 0;  // global support slot 1 to 15 while state is 1
    int32_t fc = 0;
    int32_t mergeExp = 0;
    int32_t mergeCost = 0;
    int32_t sellPrice = 0;
    const tagMachaiExSet* originData = nullptr;
    _MercenaryAttr attr;
    float attrs[PLAYER_ATTR_MAX] = {};
};
