#pragma once
#include "engine/Types.h"

class TEvent;
struct tagJewelrySlotSet;
namespace cocos2d {
class Node;
}

namespace fightNS {
class RequestLock;

// What the gem panel and the raise screen share: the hole rows, their two requests, the
// purchase answer they each take only for their own purchase, and the look-up of a layout's nodes.
namespace gem_shared {

// The row of a hole by position index, hole number and quality (the table counts both from 1).
const tagJewelrySlotSet* holeRow(int position, int holeNumber, int quality);
// The highest quality the table gives the hole; 0 without rows.
int topQuality(int position, int holeNumber);
// 621: opens or raises the hole `holeNumber` (the server's number, never a list place), through
// the screen's raise lock.
void requestHoleRaise(RequestLock& lock, int position, int holeNumber);
// 196: `count` units of `item` for diamonds, through the screen's purchase lock.
void requestMaterialBuy(RequestLock& lock, int item, int count);
// The item of a purchase answer (195) that is the caller's own: `lock` held and for `item`, with
// result 0 and a buyable material id; 0 otherwise (a refusal is logged under `handler`). An
// answer of the caller's own, refused or not, opens the lock.
int ownPurchase(TEvent* event, RequestLock& lock, int item, const char* handler);
void logReturn(const char* handler, int line, unsigned result);
// A node a layout should have: `found` as it is, logged when a loaded layout lacks `name`.
cocos2d::Node* loggedNode(cocos2d::Node* found, bool loaded, const char* layout, const char* name);

}  // namespace gem_shared
}  // namespace fightNS
