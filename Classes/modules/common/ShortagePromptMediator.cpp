#include "modules/common/ShortagePromptMediator.h"

#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/SceneScreens.h"

namespace fightNS {

ShortagePromptMediator::~ShortagePromptMediator() {
    if (m_view) m_view->purge();
    m_view = nullptr;
    if (m_held) m_held->release();
    m_held = nullptr;
}

void ShortagePromptMediator::initContorler() { m_controller = new ShortagePromptController(); }

void ShortagePromptMediator::inited() {
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    m_view.adopt(new GUILayer());
    // The layout's root class is the kit's view class.
    m_view->loadCCBI("ui/PromptInterface/GUILayer1.ccbi", "KitView", parent,
                     cocos2d::Director::getInstance()->getVisibleSize());
    m_desc = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("desc"));
    centreView(m_view, parent);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
}

bool ShortagePromptMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

void ShortagePromptMediator::setContent(char* text, void* held) {
    if (m_desc && text) m_desc->setString(text);
    auto* node = static_cast<cocos2d::Ref*>(held);
    if (node == m_held) return;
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

void ShortagePromptController::onCancelClick(TEvent*) { static_cast<ShortagePromptMediator*>(m_mediator)->cancel(); }

void ShortagePromptController::onCertainClick(TEvent*) { static_cast<ShortagePromptMediator*>(m_mediator)->certain(); }

}  // namespace fightNS
