/*
 * Shows one player as a row built from a layout and remembers whether the row is marked. The row
 * must be inited before bindData, which fills the layout's named nodes, while selected and
 * unselected keep the flag and the light in step.
 */
#include "modules/tower/ui/activitiesUI/InvitationNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {
}  // namespace

InvitationNode* InvitationNode::create() { return createInited<InvitationNode>(); }

InvitationNode::~InvitationNode() = default;

bool InvitationNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/InvitationInterfaceNode.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* InvitationNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

void InvitationNode::bindData(const InvitationData& data) {
    m_playerId = data.playerId;
    setText(node("name"), data.name);
    setText(node("fight"), std::to_string(data.fightingCapacity));
    setText(node("lv"), "Lv." + std::to_string(data.level));
    // A job without a frame leaves the sprite's present picture in place.
    if (auto* job = dynamic_cast<cocos2d::Sprite*>(node("Zhiye")))
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getJobSf(data.job)) job->setSpriteFrame(frame);
}

void InvitationNode::selected() {
    // The flag is set even if the layout has no light, so isSelected does not depend on the
    // picture.
    m_selected = true;
    if (cocos2d::Node* light = node("light")) light->setVisible(true);
}

void InvitationNode::unselected() {
    m_selected = false;
    if (cocos2d::Node* light = node("light")) light->setVisible(false);
}

}  // namespace fightNS
