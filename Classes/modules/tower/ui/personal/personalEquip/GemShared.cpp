/*
 * Gives the gem screens one way to look up hole rows, send the raise and purchase requests and
 * recognise their own purchase answer. It keeps no state: each screen passes in its own lock,
 * which the request goes through and the matching answer opens.
 */
#include "modules/tower/ui/personal/personalEquip/GemShared.h"

#include "JewelryHoleActiveRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "inc/ResJewelryMapTempete.h"
#include "modules/common/RequestLock.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace gem_shared {
namespace {

constexpr int kRaiseRequest = 621, kBuyRequest = 196;
// Both ends count as buyable materials.
constexpr int kFirstMaterial = 70001, kLastMaterial = 89998;

const ResJewelryMapTempete<tagJewelrySlotSet>& holes() { return GameConfigData::getInstance()->m_JewelrySlotSet; }

}  // namespace

// Position 0 and hole 0 read the table's row 1, 1; the quality is passed on unshifted.
const tagJewelrySlotSet* holeRow(int position, int holeNumber, int quality) {
    return holes().getDataByPositionSlotAndQuality(position + 1, holeNumber + 1, quality);
}

int topQuality(int position, int holeNumber) { return holes().maxQuality(position + 1, holeNumber + 1); }

// Nothing is logged before the layout is loaded, when every look-up would miss.
cocos2d::Node* loggedNode(cocos2d::Node* found, bool loaded, const char* layout, const char* name) {
    if (loaded && found == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no node \"%s\"", layout, name);
    return found;
}

// Position and hole go out counted from 0, without the shift the table look-ups need.
void requestHoleRaise(RequestLock& lock, int position, int holeNumber) {
    JewelryHoleActiveRequest r;
    r.set_id(static_cast<uint32_t>(position));
    r.set_pos(static_cast<uint32_t>(holeNumber));
    lock.send(kRaiseRequest, r);
}

void requestMaterialBuy(RequestLock& lock, int item, int count) {
    PropBuyRequest r;
    r.set_id(static_cast<uint32_t>(item));
    r.set_count(static_cast<uint32_t>(count));
    lock.send(kBuyRequest, r);
}

int ownPurchase(TEvent* event, RequestLock& lock, int item, const char* handler) {
    const auto* a = event != nullptr ? static_cast<const PropUseAnswer*>(event->data) : nullptr;
    // Item uses and the other gem screen's purchases answer under the same id.
    if (a == nullptr || !lock.locked() || static_cast<int>(a->id()) != item) return 0;
    // Opened before the result is read, so a refusal does not block the next purchase.
    lock.release();
    if (a->result() != 0) {
        logReturn(handler, __LINE__, a->result());
        return 0;
    }
    const int id = static_cast<int>(a->id());
    // An accepted purchase outside the material range still opens the lock but reports 0.
    return id >= kFirstMaterial && id <= kLastMaterial ? id : 0;
}

void logReturn(const char* handler, int line, unsigned result) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", handler, line, static_cast<int>(result));
}

}  // namespace gem_shared
}  // namespace fightNS
