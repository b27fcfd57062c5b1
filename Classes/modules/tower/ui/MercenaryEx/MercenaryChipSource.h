#pragma once

struct MercenaryInfoEx;
namespace cocos2d {
class Node;
}

namespace fightNS {

// What 1206 carries to the chip-source screen: the chip item and, when known, how many the
// player holds and how many the next star needs. The screen copies it at once.
struct MercenaryChipSource {
    int itemId = 0;
    int owned = 0;
    int needed = 0;
    bool countsKnown = false;
};

// Opens the chip-source screen (84) on `target` (the running scene when null), centred on the
// visible area, and tells it the henchman's chips.
void showChipSources(const MercenaryInfoEx& r, cocos2d::Node* target = nullptr);
// The same for an item of the first-generation screens, whose counts they do not hold.
void showItemSources(int itemId, cocos2d::Node* target = nullptr);

}  // namespace fightNS
