#include "modules/login/serverListUI/ServerListMediator.h"

#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/login/ServerManager.h"
#include "modules/login/serverListUI/ServerListController.h"

namespace fightNS {

ServerListMediator::ServerListMediator() : LayoutMediator(Leave::Purge) {}

ServerListMediator::~ServerListMediator() {
    if (m_view == nullptr) return;
    // A pick releases the screen from within the view's own touch: it lives to the frame's end.
    m_view->retain();
    m_view->autorelease();
    if (m_districts != nullptr && m_districts->getContainer() != nullptr) m_districts->getContainer()->removeAllChildren();
    if (m_servers != nullptr && m_servers->getContainer() != nullptr) m_servers->getContainer()->removeAllChildren();
}

void ServerListMediator::initContorler() { m_controller = new ServerListController(); }

cocos2d::Node* ServerListMediator::getNode(const char* name) const { return node(name); }

void ServerListMediator::inited() {
    loadLayout("ui/login_system/SelectTheServer.ccbi", "ServerListUI");
    m_view->setVisible(false);
    m_districts = dynamic_cast<cocos2d::extension::ScrollView*>(getNode("scroll1"));
    m_servers = dynamic_cast<cocos2d::extension::ScrollView*>(getNode("scroll2"));
    // The screen's own touch handling sees what the columns scroll.
    for (cocos2d::extension::ScrollView* column : {m_districts, m_servers})
        if (column != nullptr) column->setSwallowsTouches(false);
    ServerManager* servers = ServerManager::getInstance();
    if (!servers->getServerList().empty()) return;
    // The list comes in a later frame: a screen shown meanwhile is filled again once it is here.
    servers->connect(GameConfigData::getInstance()->m_GameConfigJson.getPlatformName(), [this, alive = lifetime()] {
        if (alive.expired() || !isVisiable() || ServerManager::getInstance()->getServerList().empty()) return;
        if (auto* controller = static_cast<ServerListController*>(m_controller)) controller->initDistrictAndServer();
    });
}

}  // namespace fightNS
