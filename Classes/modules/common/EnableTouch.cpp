/*
 * Puts up and takes down a touch-catching layer whose pointer, m_node, doubles as the flag that a
 * blocker is up. Disable attaches the layer and listens for touch ends, onTouchUp passes those on
 * to the level-up view, and Enable ends the cycle.
 */
#include "modules/common/EnableTouch.h"

#include "comm/GameDebugger.h"
#include "comm/SingletonHolder.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/Director.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/LevelupUIMediator.h"

namespace fightNS {
namespace {

constexpr unsigned int kInterfaceScreen = 0;
constexpr unsigned int kLevelUpScreen = 137;

}  // namespace

EnableTouch* EnableTouch::getInstance() { return SingletonHolder<EnableTouch>::Instance(); }

void EnableTouch::Disable() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: m_node = %p", "Disable", 17, static_cast<void*>(m_node));
    if (m_node) return;
    m_node = new GUILayer();
    m_node->setContentSize(cocos2d::Director::getInstance()->getVisibleSize());
    CMediator* screen = getSceneMediator(kInterfaceScreen, kInterfaceScreen, false);
    auto* target = screen ? static_cast<cocos2d::Node*>(screen->getTarget()) : nullptr;
    // Returning here leaves m_node set, so further Disable calls do nothing until Enable has run.
    if (!target) return;
    target->addChild(m_node);
    m_node->setTouchMode(1);
    m_node->setTouchEnabled(true);
    TEventHandle<EnableTouch> up(this, &EnableTouch::onTouchUp);
    m_node->getDispatcher()->addEventListener(kGUITouchEnded, up);
}

void EnableTouch::onTouchUp(TEvent*) {
    CMediator* levelUp = TowerMediatorManager::getInstance()->getMediator(kLevelUpScreen, false);
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: m_node = %p, md = %p", "onTouchUp", 55,
                          static_cast<void*>(m_node), static_cast<void*>(levelUp));
    auto* screen = dynamic_cast<LevelupUIMediator*>(levelUp);
    // The forwarded event carries no data, so listeners on the level-up view receive null in place
    // of touch details.
    if (screen && screen->getView()) screen->getView()->getDispatcher()->dispatchEventWith(kGUITouchEnded, nullptr);
}

void EnableTouch::Enable() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: m_node = %p", "Enable", 44, static_cast<void*>(m_node));
    if (!m_node) return;
    GUILayer* node = m_node;
    // The field is cleared before the removal, so an Enable reached from within it returns at
    // once. The release gives back the reference from new; the parent held its own.
    m_node = nullptr;
    node->removeFromParentAndCleanup(true);
    node->release();
}

}  // namespace fightNS
