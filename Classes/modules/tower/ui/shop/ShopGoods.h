#pragma once
#include <string>

namespace fightNS {

// What the shops show of a good by its item id: name, description and quality from the table of
// its range (items 70000 to 89999 and 91000 to 91999, equipment 10000 to 56999, henchman
// equipment 92000 to 98999, pet items 105001 to 109900). `found` is false for an id outside
// those ranges or without its row; the name is then empty and the quality 0.
struct ShopGoodsText {
    bool found = false;
    std::string name, desc;
    int quality = 0;
};
ShopGoodsText shopGoodsText(int itemId);

// How many of the good the player holds: equipment in bag 3, henchman chips (78101 to 78299,
// 91000 to 91999) and henchman equipment by the henchman manager's count, pet items in bag 12,
// other items in bag 1; 0 for any other id.
int shopGoodsOwned(int itemId);

// Whether the item's icon sits inset in its frame: henchman chips 78101 to 78199 and items whose
// row asks for it.
bool shopIconInset(int itemId);

// The item a reward bundle gives a player of `job`: the first entry that suits the job (an item
// for every job or for that job, equipment for every job or that job); 0 when none does or the
// bundle is missing.
int shopJobItem(int rewardId, int job);

}  // namespace fightNS
