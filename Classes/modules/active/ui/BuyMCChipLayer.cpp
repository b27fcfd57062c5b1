#include "modules/active/ui/BuyMCChipLayer.h"

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {
namespace {
constexpr int kFunction = 19, kMsgShowHunt = 343;
constexpr unsigned kHuntScreen = 70;
}  // namespace

const HuodesuipianSetAnswer& BuyMCChipLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getBuyMCChipData_DTD() : helper->getBuyMCChipData();
}

// A chip missing from the item table is named by nothing, with a log line.
BuyMCChipLayer::Row BuyMCChipLayer::rowAt(size_t position) const {
    const HuodesuipianSetEntry& e = config().data(static_cast<int>(position));
    std::string name;
    if (const tagItemAttrSet* item = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(static_cast<int>(e.piecesid())))
        name = fieldText(item->name);
    else
        GameDebugger::sendLog("cocos2d-x debug info", 0, "Error: chip item %u has no row", e.piecesid());
    return rowOf(e, fragmentRowTitle(e, name));
}

void BuyMCChipLayer::goTo() {
    if (!functionOpen(kFunction)) return;
    CMediator* hunt = TowerMediatorManager::getInstance()->getMediator(kHuntScreen, true);
    if (hunt == nullptr) return;
    if (cocos2d::Node* city = cityTarget()) hunt->registerTarget(city);
    TMessage::getInstance()->sendMsg(kMsgShowHunt);
}

}  // namespace fightNS
