/*
 * Sets up the main-city view with a node at its centre, and opens the world map and the raid map
 * on the same target as the city. Other screens are reached by number through
 * TowerMediatorManager, where the second argument of getMediator is true on the paths that go on
 * to register the screen and false where only an existing one matters.
 */
#include "modules/tower/ui/MainCityUIMediator.h"

#include "CommandManager.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/RaidMediator.h"

namespace fightNS {

namespace {
constexpr unsigned kWorldMapScreen = 11;
constexpr unsigned kRaidScreen = 12;
constexpr unsigned kDialogScreen = 17;
constexpr int kRaidMapShown = 304;
}  // namespace

MainCityUIMediator* MainCityUIController::getCity() const { return dynamic_cast<MainCityUIMediator*>(m_mediator); }

void MainCityUIController::onWorldMapClick(cocos2d::Ref*) {
    MainCityUIMediator* city = getCity();
    CMediator* map = TowerMediatorManager::getInstance()->getMediator(kWorldMapScreen, true);
    // A map that already has a target is open, so a second click does not register it again.
    if (city != nullptr && map != nullptr && map->getTarget() == nullptr) map->registerTarget(city->getTarget());
}

MainCityUIMediator::~MainCityUIMediator() {
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    CMediator* dialog = screens->getMediator(kDialogScreen, false);
    // The dialogue screen is released only if it hangs on this city's middle node; one registered
    // elsewhere is left alone.
    if (dialog != nullptr && m_midNode != nullptr && dialog->getTarget() == m_midNode) screens->releaseMediator(kDialogScreen);
}

void MainCityUIMediator::inited() {
    PlainLayerMediator::inited();
    m_midNode = cocos2d::Node::create();
    m_midNode->setName("midNode");
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    m_midNode->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    // The view holds the node from here on; m_midNode is a plain pointer and is valid only as long
    // as the view keeps its child.
    m_view->addChild(m_midNode);
}

void MainCityUIMediator::showRaidMapUI() {
    CommandManager::getInstance()->setEnable(true);
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    if (auto* raid = dynamic_cast<RaidMediator*>(screens->getMediator(kRaidScreen, false))) {
        // The message goes out only on the change from hidden to shown, so the visibility is
        // tested before it is set. A raid map already in sight causes no second message.
        if (raid->getView() != nullptr && !raid->getView()->isVisible()) TMessage::getInstance()->sendMsg(kRaidMapShown);
        if (raid->getView() != nullptr) raid->getView()->setVisible(true);
        return;
    }
    if (CMediator* raid = screens->getMediator(kRaidScreen, true)) raid->registerTarget(getTarget());
    TMessage::getInstance()->sendMsg(kRaidMapShown);
}

void MainCityUIMediator::setVisible(bool visible) {
    if (m_view != nullptr) {
        m_view->setTouchEnabled(visible);
        m_view->setVisible(visible);
    }
    // Sent when hiding as well as when showing, so the player does not walk on across the switch.
    CommandManager::getInstance()->inputDirCommand(8);
    if (visible) {
        PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
        // The raid-failed mark is cleared once the city is shown again; hiding the city leaves it
        // set.
        if (me->isRaidFail()) me->setRaidFail(false);
    }
}

}  // namespace fightNS
