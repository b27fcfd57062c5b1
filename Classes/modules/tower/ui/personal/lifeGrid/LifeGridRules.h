#pragma once
#include <vector>

struct tagMinggeSet;

namespace fightNS {

// What is worn in the body slots, as the better-stone rule sees it: the records of the worn
// stones that have one (in slot order), how many slots hold a stone at all, and how many are open.
struct WornStones {
    std::vector<const tagMinggeSet*> records;
    int count = 0;
    int openSlots = 0;
};

// 1 when a stone would improve what is worn: a stone of a worn kind beats the first worn one of
// that kind by quality, then level; a new kind needs an open empty slot and the player's level.
// Experience stones and stones without a record are never better.
int betterThanWorn(const tagMinggeSet* stone, const WornStones& worn, unsigned int playerLevel);

// The worn stones of the bag manager, with `openSlots` open body slots.
WornStones wornStones(int openSlots);
// Body slots whose required level the player has reached, in the slot table's file order (eight at most).
int openBodySlots(unsigned int playerLevel);

}  // namespace fightNS

namespace fightNS {
// Loads the sheets of the fate-stone icons and the hunting pictures (once per process is enough;
// again changes nothing).
void loadStoneSheets();
}  // namespace fightNS
