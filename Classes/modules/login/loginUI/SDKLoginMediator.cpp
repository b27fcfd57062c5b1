#include "modules/login/loginUI/SDKLoginMediator.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/login/ServerManager.h"
#include "modules/login/loginUI/SDKLoginController.h"
#include "modules/login/loginUI/VersionLabels.h"

namespace fightNS {

SDKLoginMediator::~SDKLoginMediator() {
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
}

void SDKLoginMediator::initContorler() { m_controller = new SDKLoginController(); }

void SDKLoginMediator::inited() {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/login_system/ToPlayTheGame1.ccbi", "SDK_LOGIN", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    updateVestion();
}

bool SDKLoginMediator::isVisiable() { return m_view != nullptr && m_view->getParent() != nullptr && m_view->isVisible(); }

void SDKLoginMediator::setVersion(std::string text) {
    if (m_view == nullptr) return;
    if (auto* label = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("ver_num"))) label->setString(text);
}

void SDKLoginMediator::updateVestion() {
    fillVersionLabels(m_view);
    ServerManager::getInstance()->connect(GameConfigData::getInstance()->m_GameConfigJson.getPlatformName());
}

}  // namespace fightNS
