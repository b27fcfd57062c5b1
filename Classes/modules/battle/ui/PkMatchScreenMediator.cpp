#include "modules/battle/ui/PkMatchScreenMediator.h"

#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "inc/GUILayer.h"

namespace fightNS {

PkMatchScreenMediator::~PkMatchScreenMediator() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d", m_kind.destructorName, m_kind.destructorLine);
    if (m_view) m_view->purge();
    m_view = nullptr;
    if (m_enterFrame) EnterFrameManager::releaseCall(m_enterFrame);
    m_enterFrame = nullptr;
}

void PkMatchScreenMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    if (m_view) m_view->purge();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(m_kind.layout, m_kind.className, parent, cocos2d::Director::getInstance()->getVisibleSize());
    m_enterFrame = nullptr;
    m_nodes.clear();
    for (const char* name : m_kind.nodes) m_nodes.push_back(m_view->getRegisterNodeByName(name));
}

bool PkMatchScreenMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

cocos2d::Node* PkMatchScreenMediator::getNode(const std::string& name) const {
    for (size_t i = 0; i < m_kind.nodes.size() && i < m_nodes.size(); ++i)
        if (name == m_kind.nodes[i]) return m_nodes[i];
    return nullptr;
}

}  // namespace fightNS
