#include "modules/login/loginUI/SDKLoginMediator.h"

#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/login/ServerManager.h"
#include "modules/login/loginUI/SDKLoginController.h"
#include "modules/login/loginUI/VersionLabels.h"

namespace fightNS {

SDKLoginMediator::SDKLoginMediator() : LayoutMediator(Leave::Purge) {}

void SDKLoginMediator::initContorler() { m_controller = new SDKLoginController(); }

void SDKLoginMediator::inited() {
    loadLayout("ui/login_system/ToPlayTheGame1.ccbi", "SDK_LOGIN");
    updateVestion();
}

void SDKLoginMediator::setVersion(std::string text) {
    if (m_view == nullptr) return;
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("ver_num"))) label->setString(text);
}

void SDKLoginMediator::updateVestion() {
    fillVersionLabels(m_view);
    ServerManager::getInstance()->connect(GameConfigData::getInstance()->m_GameConfigJson.getPlatformName());
}

}  // namespace fightNS
