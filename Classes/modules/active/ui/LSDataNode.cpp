/*
 * Builds one item row from a layout file: init() loads the view, node() finds labels in it by
 * name, and bindData() writes the winner, the item and the count. A label missing from the layout
 * is passed over.
 */
#include "modules/active/ui/LSDataNode.h"

#include <new>

#include "engine/Label.h"
#include "inc/GUINode.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"

namespace fightNS {
namespace {
constexpr const char* kLayout = "ui/login_system/ZhuanzhuanNode2.ccbi";
}  // namespace

LSDataNode* LSDataNode::create() {
    auto* row = new (std::nothrow) LSDataNode();
    if (row == nullptr) return nullptr;
    row->init();
    row->autorelease();
    return row;
}

LSDataNode::~LSDataNode() {
    if (m_view) m_view->removeFromParent();
}

bool LSDataNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    addChild(m_view.get());
    return true;
}

cocos2d::Node* LSDataNode::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void LSDataNode::bindData(const LocalServerData& record) {
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name1"))) name->setString(record.playername);
    // Declared outside the test below because the count's position depends on it too.
    auto* item = dynamic_cast<cocos2d::Label*>(node("gold1"));
    if (item != nullptr) {
        item->setString(IconManager::getInstance()->getItemNameById(record.itemid));
        item->setColor(IconManager::getInstance()->getItemColorById(record.itemid));
    }
    if (auto* count = dynamic_cast<cocos2d::Label*>(node("num1"))) {
        count->setString(countText("x%d", static_cast<int>(record.itemnum)));
        // Measured after the name is set, as the width follows the text: a name at x 100 that is
        // 60 wide puts the count at 160. This lines up when both labels are anchored at their left
        // edge.
        if (item != nullptr) count->setPositionX(item->getPositionX() + item->getContentSize().width);
    }
}

}  // namespace fightNS
