/*
 * Builds the connecting screen's view over the running scene and leaves it hidden; its controller
 * shows it through setVisible when an attempt starts.
 */
#include "modules/login/loginUI/ConnectLoadingMediator.h"

#include "comm/GameDebugger.h"
#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/login/loginUI/ConnectLoadingController.h"

namespace fightNS {

ConnectLoadingMediator::ConnectLoadingMediator()
    : LayoutMediator("cocos2d-x debug info", "==============~ConnectLoadingMediator==============",
                     Leave::Purge) {}

void ConnectLoadingMediator::initContorler() { m_controller = new ConnectLoadingController(); }

void ConnectLoadingMediator::inited() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "==============%s==============", "inited");
    cocos2d::Node* scene = GameSceneManage::getInstance()->scene();
    // With no running scene there is nothing to attach to, so no view is loaded and setVisible
    // does nothing.
    if (scene == nullptr) return;
    loadLayout("ui/CommonRes/Loading1.ccbi", "GUILayer", nullptr);
    scene->addChild(m_view, kZOrder);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    // The layout's middle on the middle of the visible area.
    centreView(m_view, scene);
    m_view->setVisible(false);
}

void ConnectLoadingMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    // Touch handling goes off together with the picture, so a screen hidden here does not swallow
    // input.
    m_view->setTouchEnabled(visible);
}

}  // namespace fightNS
