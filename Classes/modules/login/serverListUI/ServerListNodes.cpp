/*
 * Loads the layouts of the list's rows and cells and changes their parts by registered name,
 * skipping a part the layout doesn't have.
 */
#include "modules/login/serverListUI/ServerListNodes.h"

#include "engine/Label.h"

namespace fightNS {

ServerListNode* ServerListNode::make() {
    auto* row = new ServerListNode();
    row->loadCCBI("ui/login_system/MyServiceNode.ccbi", "ServerListNode");
    return row;
}

void ServerListNode::setText(const std::string& text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(getRegisterNodeByName("label"))) label->setString(text);
}

void ServerListNode::setLight(bool on) {
    if (cocos2d::Node* light = getRegisterNodeByName("my_light")) light->setVisible(on);
}

// The reference from new passes to the caller, who must release it even after adding the cell to a
// parent.
ServerNode* ServerNode::make() {
    auto* cell = new ServerNode();
    cell->loadCCBI("ui/login_system/ServerNode.ccbi", "ServerNode");
    return cell;
}

void ServerNode::setLight(bool on) {
    if (cocos2d::Node* light = getRegisterNodeByName("light")) light->setVisible(on);
}

}  // namespace fightNS
