#pragma once

namespace cocos2d {
class Node;
}

namespace fightNS {

// The rows that say where a material drops, one raid a row, as the material lists draw them:
// the chapter, the raid's kind and for elite raids its entries left against its limit, the
// raid's name and a mark when the player has no record of it. A touch on a row opens the raid
// detail when the player has a record of the raid, else says it is not open yet.
namespace material_sources {

// The number of raids the item's way row lists (at most its 16 places); 0 without a row.
int rowCount(int itemId);
// The raid of row `index`; 0 outside the rows.
int raidAt(int itemId, int index);
// Fills `cell` (emptied first) with the row of `raidId` over a background `width` x 83; a raid
// without a row of the stage table gives the background alone.
void drawRow(cocos2d::Node* cell, int raidId, float width);
// Whether the raid is among the player's raid records.
bool checkRaidRecord(int raidId);
// A touch on the raid's row.
void openRaid(int raidId);

}  // namespace material_sources
}  // namespace fightNS
