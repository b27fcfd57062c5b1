#include "modules/tower/ui/gangUI/GangManager.h"

#include <algorithm>

#include "CommonRequest.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

GangManager::GangManager() { ServerTool::getInstance()->listenMsg(kAnswerCurrentGang, m_currentGang); }

void GangManager::sendGetCurrentGangInfo() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRequestCurrentGang, request);
}

void GangManager::enterLayer(int type, cocos2d::Node* parent) {
    if (parent == nullptr) {
        TMessage::getInstance()->sendMsg(1501);
        return;
    }
    if (type != 0 && type != 1) return;
    CMediator* screen = TowerMediatorManager::getInstance()->getMediator(type == 0 ? 101 : 102, true);
    if (screen == nullptr) return;
    screen->registerTarget(parent);
    TMessage::getInstance()->sendMsg(type == 0 ? 1500 : 1502);
    if (auto* plain = dynamic_cast<PlainLayerMediator*>(screen))
        if (plain->getView()) plain->getView()->setVisible(true);
}

void GangManager::onGetCurrentGang(TEvent* event) {
    const auto* answer = event ? static_cast<const GuildListNumberAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    _currentGang.reset();  // whatever the result
    if (answer->result() == kResultNoGang) {
        enterLayer(0, _layerParent);
        return;
    }
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    const GuildExtra& extra = answer->extra();
    auto gang = std::make_unique<GangInfo>();
    gang->GangId = extra.id();
    gang->GangName = extra.name();
    gang->PresidentName = extra.president();
    gang->IconId = extra.iconid();
    gang->GangLevel = extra.level();
    gang->CurNum = extra.curnum();
    gang->MaxNum = extra.maxnum();
    gang->FightCapacity = extra.fightcapacity();
    gang->TotalContribute = extra.guilddonate();
    gang->SkillShopLevel = extra.skillshoplevel();
    gang->PersonalContribute = extra.donate();
    gang->SchoolLevel = extra.boxinglv();
    gang->StoreLevel = extra.shoplv();
    gang->TerritoryLevel = 1;  // the answer's own figure is not read
    _currentGang = std::move(gang);
    enterLayer(1, _layerParent);
}

}  // namespace fightNS
