/*
 * Feeds the chip tab from the DTD or the plain configuration and titles a row with the chip's
 * name, looked up in the item table by the entry's piecesid.
 */
#include "modules/active/ui/BuyMCChipLayer.h"

#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/ItemPopupCell.h"

namespace fightNS {
const HuodesuipianSetAnswer& BuyMCChipLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getBuyMCChipData_DTD() : helper->getBuyMCChipData();
}

// A chip missing from the item table is named by nothing, with a log line.
BuyMCChipLayer::Row BuyMCChipLayer::rowAt(size_t position) const {
    const HuodesuipianSetEntry& e = config().data(static_cast<int>(position));
    // Stays empty when the lookup fails. The row is still built, so the position asked for keeps
    // its row and its claim state.
    std::string name;
    if (const tagItemAttrSet* item = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(static_cast<int>(e.piecesid())))
        name = fieldText(item->name);
    else
        GameDebugger::sendLog("cocos2d-x debug info", 0, "Error: chip item %u has no row", e.piecesid());
    return rowOf(e, fragmentRowTitle(e, name));
}

void BuyMCChipLayer::goTo() { openTreasureHunt(); }

}  // namespace fightNS
