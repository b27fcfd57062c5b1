#pragma once
#include <initializer_list>
#include <utility>

#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/GUIEvents.h"

class TEvent;
struct tagJewelrySlotSet;

namespace fightNS {

// What the gem panel and the raise screen share: the hole rows, their two requests, the
// purchase answer they each take only for their own purchase, and the touch wiring of a layout.
namespace gem_shared {

// The row of a hole by position index, hole number and quality (the table counts both from 1).
const tagJewelrySlotSet* holeRow(int position, int holeNumber, int quality);
// The highest quality the table gives the hole; 0 without rows.
int topQuality(int position, int holeNumber);
// 621: opens or raises the hole `holeNumber` (the server's number, never a list place).
void requestHoleRaise(int position, int holeNumber);
// 196: `count` units of `item` for diamonds.
void requestMaterialBuy(int item, int count);
// The item of a purchase answer (195) that is the caller's own: `pending` and for `item`, with
// result 0 and a buyable material id; 0 otherwise (a refusal is logged under `handler`).
int ownPurchase(TEvent* event, bool pending, int item, const char* handler);
void logReturn(const char* handler, int line, unsigned result);

// Adds (or removes) the layout's selectors and its touch began and ended events.
template <class T>
void bindLayout(TEventDispathcher* d, bool on, std::initializer_list<std::pair<const char*, TEventHandle<T>*>> named,
                TEventHandle<T>& down, TEventHandle<T>& end) {
    if (d == nullptr) return;
    for (const auto& n : named) {
        if (on)
            d->addEventListener(n.first, *n.second);
        else
            d->removeEventListener(n.first, *n.second);
    }
    if (on) {
        d->addEventListener(kGUITouchBegan, down);
        d->addEventListener(kGUITouchEnded, end);
    } else {
        d->removeEventListener(kGUITouchBegan, down);
        d->removeEventListener(kGUITouchEnded, end);
    }
}

}  // namespace gem_shared
}  // namespace fightNS
