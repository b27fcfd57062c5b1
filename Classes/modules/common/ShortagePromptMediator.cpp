/*
 * Shows a two-button box and turns its button events into calls on the mediator. The mediator's
 * inited loads the view and finds the text label, and the controller's inited subscribes to that
 * view's dispatcher, so the view has to be there first. Either button may end in the mediator
 * being released.
 */
#include "modules/common/ShortagePromptMediator.h"

#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/SceneScreens.h"

namespace fightNS {

ShortagePromptMediator::~ShortagePromptMediator() {
    // The held node may be the view's parent: the view leaves it before it is let go.
    if (m_view) m_view->purge();
    m_view = nullptr;
    if (m_held) m_held->release();
    m_held = nullptr;
}

void ShortagePromptMediator::initContorler() { m_controller = new ShortagePromptController(); }

void ShortagePromptMediator::inited() {
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    // The layout's root class is the kit's view class.
    loadLayout("ui/PromptInterface/GUILayer1.ccbi", "KitView", parent);
    m_desc = node<cocos2d::Label>("desc");
    centreView(m_view, parent);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
}

void ShortagePromptMediator::setContent(char* text, void* held) {
    if (m_desc && text) m_desc->setString(text);
    // The cast from void* adjusts nothing, so the caller must pass a pointer converted from
    // cocos2d::Ref*.
    auto* node = static_cast<cocos2d::Ref*>(held);
    if (node == m_held) return;
    // The new node is retained before the old one is released, because the old one may be all that
    // keeps it alive. Null just drops the old node.
    if (node) node->retain();
    if (m_held) m_held->release();
    m_held = node;
}

void ShortagePromptMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void ShortagePromptMediator::closeSelf() { releaseSceneMediator(m_townScreen, m_battleScreen); }

void ShortagePromptController::initModle() { m_modle = new ShortagePromptModel(); }

void ShortagePromptController::inited() {
    GUILayer* view = static_cast<ShortagePromptMediator*>(m_mediator)->getView();
    if (!view) return;
    view->getDispatcher()->addEventListener("onCancelClick", m_cancel);
    view->getDispatcher()->addEventListener("onCertainClick", m_certain);
}

// The mediator may be gone when this call returns, so nothing may follow it.
void ShortagePromptController::onCancelClick(TEvent*) { static_cast<ShortagePromptMediator*>(m_mediator)->cancel(); }

void ShortagePromptController::onCertainClick(TEvent*) { static_cast<ShortagePromptMediator*>(m_mediator)->certain(); }

}  // namespace fightNS
