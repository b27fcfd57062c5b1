/*
 * Gives a screen its view: loadLayout makes a layer, holds it in m_view and reads the layout into
 * it, and node then looks names up there. The destructor takes this down in a fixed order,
 * controller and model before the view.
 */
#include "inc/LayoutMediator.h"

#include <utility>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "inc/GUILayer.h"

LayoutMediator::LayoutMediator(Leave leave) : m_leave(leave) {}

LayoutMediator::LayoutMediator(const char* tag, std::string farewell, Leave leave)
    : m_tag(tag), m_farewell(std::move(farewell)), m_leave(leave) {}

LayoutMediator::~LayoutMediator() {
    // A controller still bound to the view takes its listeners off the view's dispatcher,
    // which the closing effect gives back.
    deleteTriad();
    // The text goes through %s, so a percent sign in it prints as is. The tag is a bare pointer,
    // not a copy, and must still be valid here.
    if (m_tag != nullptr) GameDebugger::sendLog(m_tag, 0, "%s", m_farewell.c_str());
    if (m_view == nullptr) return;
    switch (m_leave) {
        case Leave::Remove: m_view->removeFromParentAndCleanup(true); break;
        case Leave::Purge: m_view->purge(); break;
        case Leave::PurgeEffect: m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f); break;
    }
    // Let go last, so the layer stays alive through the calls above even when its parent has
    // dropped it.
    m_view = nullptr;
}

bool LayoutMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

cocos2d::Node* LayoutMediator::node(const char* name) const {
    return m_view && name != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

GUILayer* LayoutMediator::loadLayout(const char* file, const char* rootClass) {
    // The cast is unchecked, so the target must really be a node.
    return loadLayout(file, rootClass, static_cast<cocos2d::Node*>(getTarget()));
}

GUILayer* LayoutMediator::loadLayout(const char* file, const char* rootClass, cocos2d::Node* parent) {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(file, rootClass, parent, cocos2d::Director::getInstance()->getVisibleSize());
    return m_view.get();
}
