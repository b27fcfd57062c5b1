/*
 * Opens the debt-collection main screen for a player with a guild, or otherwise starts a guild
 * query and shows a notice; the choice rests on whether the hub holds a current guild.
 */
#include "modules/tower/ui/gangUI/GuildOpeners.h"

#include "comm/SingletonHolder.h"
#include "comm/TMessage.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"

namespace fightNS {
namespace {
constexpr unsigned kDebtCollectionMain = 116;
constexpr int kMsgOpenDebtCollection = 1540;
constexpr int kNoticeJoinAGuild = 349;
}  // namespace

void openDebtCollectionMain(cocos2d::Node* parent) {
    auto* main = dynamic_cast<MCMainMediator*>(TowerMediatorManager::getInstance()->getMediator(kDebtCollectionMain, true));
    if (main == nullptr) return;
    main->registerTarget(parent);
    main->resetListUI();
    main->setVisible(true);
    // Sent last, so what listeners put into the list is not cleared by the reset.
    TMessage::getInstance()->sendMsg(kMsgOpenDebtCollection);
}

void askForGuildUnder(cocos2d::Node* parent) {
    GangManager* hub = SingletonHolder<GangManager>::Instance();
    // Set before the request goes out, so the parent is in place when an answer arrives.
    hub->setLayerParent(parent);
    hub->sendGetCurrentGangInfo();
    CommonTipsManage::getInstance()->playAnimTipsText(kNoticeJoinAGuild);
}

void openDebtCollectionOrAskForGuild(cocos2d::Node* parent) {
    if (SingletonHolder<GangManager>::Instance()->getCurrentGang() != nullptr)
        openDebtCollectionMain(parent);
    else
        askForGuildUnder(parent);
}

}  // namespace fightNS
