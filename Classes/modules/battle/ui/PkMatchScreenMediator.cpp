/*
 * Loads the layout named by a PkMatchScreenKind over the target node and keeps one pointer per
 * listed node name, in the same order, so that getNode can match a name to its node by index. A
 * callback put into the slot is released by the destructor.
 */
#include "modules/battle/ui/PkMatchScreenMediator.h"

#include <string>
#include <utility>

#include "comm/EnterFrameManager.h"
#include "inc/GUILayer.h"

namespace fightNS {

PkMatchScreenMediator::PkMatchScreenMediator(PkMatchScreenKind kind)
    : LayoutMediator("cocos2d-x debug info",
                     std::string(kind.destructorName) + " " + std::to_string(kind.destructorLine),
                     Leave::Purge),
      m_kind(std::move(kind)) {}

PkMatchScreenMediator::~PkMatchScreenMediator() {
    if (m_enterFrame) EnterFrameManager::releaseCall(m_enterFrame);
    m_enterFrame = nullptr;
}

void PkMatchScreenMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    if (m_view) m_view->purge();
    loadLayout(m_kind.layout, m_kind.className, parent);
    m_enterFrame = nullptr;
    m_nodes.clear();
    for (const char* name : m_kind.nodes) m_nodes.push_back(node(name));
}

cocos2d::Node* PkMatchScreenMediator::getNode(const std::string& name) const {
    // The second bound covers a call before inited, when m_nodes is still empty: the answer is
    // then null.
    for (size_t i = 0; i < m_kind.nodes.size() && i < m_nodes.size(); ++i)
        if (name == m_kind.nodes[i]) return m_nodes[i];
    return nullptr;
}

}  // namespace fightNS
