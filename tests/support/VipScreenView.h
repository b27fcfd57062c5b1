#pragma once
#include <string>

#include "engine/Node.h"
#include "inc/MediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/vip/VIPInfoMVC.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"

// What the VIP screen of a factory shows, for the tests of the screens that open it: "recharge"
// (its card list), "privileges" (the privileges view), "hidden", or "<no VIP screen>".
inline std::string vipScreenShows(MediatorManager* factory, unsigned int vipNumber, unsigned int infoNumber) {
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(factory->getMediator(vipNumber, false));
    if (vip == nullptr) return "<no VIP screen>";
    if (!vip->isVisiable()) return "hidden";
    cocos2d::Node* list = vip->node("rechargeScrollView");
    if (list != nullptr && list->isVisible()) return "recharge";
    auto* info = dynamic_cast<fightNS::VIPInfoMediator*>(factory->getMediator(infoNumber, false));
    if (info != nullptr && info->isVisiable()) return "privileges";
    return "neither view";
}
inline std::string townVipShows() {
    return vipScreenShows(fightNS::TowerMediatorManager::getInstance(), 43, 44);
}
// The level the main city's privileges view shows; -1 without it.
inline int townVipLevelShown() {
    auto* info = dynamic_cast<fightNS::VIPInfoMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(44, false));
    return info != nullptr ? info->getCurrentLevel() : -1;
}
