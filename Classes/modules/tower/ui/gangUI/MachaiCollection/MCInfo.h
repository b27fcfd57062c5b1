#pragma once
#include <cstdint>

namespace fightNS {

// The player's own debt-collection state, as the last own-state answer (367) gave it.
struct MCInfo {
    int32_t avaliablecount = 0;        // collection runs left today
    int32_t avaliablehijackcount = 0;  // plunder attempts left today
    int32_t buycount = 0;              // plunder attempts bought today
    int32_t starttime = 0;             // server seconds the running collection started at
    int32_t freerefreash = 0;          // free client refreshes left
    bool caishen = false;              // prayed for this collection
    bool collecting = false;           // a henchman is out collecting
};

// The main screen shows the quick-plunder list rather than a guild's collectors.
inline bool isInQuick = false;

}  // namespace fightNS
