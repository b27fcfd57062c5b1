/*
 * Loads one layout into the mediator's target and, through its model, switches to the battle scene
 * when server message 77 arrives.
 */
#include "modules/tower/testUI/CCBTestUIMediator.h"

#include "comm/TEvent.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"

namespace fightNS {

CCBTestUIModle::~CCBTestUIModle() {
    // The handles are members of this model, so both have to be unregistered before it is gone.
    ServerTool::getInstance()->removeMsg(kIgnored, m_ignoredHandle);
    ServerTool::getInstance()->removeMsg(kRaidStart, m_startHandle);
}

void CCBTestUIModle::inited() {
    ServerTool::getInstance()->listenMsg(kIgnored, m_ignoredHandle);
    ServerTool::getInstance()->listenMsg(kRaidStart, m_startHandle);
}

void CCBTestUIModle::onRaidStart(TEvent*) { GameSceneManage::getInstance()->goToScene(SCENE_BATTLE); }

void CCBTestUIMediator::inited() {
    dropView();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
}

}  // namespace fightNS
