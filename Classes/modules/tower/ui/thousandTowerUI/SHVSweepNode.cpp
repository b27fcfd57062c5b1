/*
 * Fills one row of the sweep result from a record, inside a layout that init() loads into m_view.
 * bindData() finds the row's nodes by name through node(), writes the floor and score, and lines
 * them up by their widths. It then adds the text itemsText() builds from the item table. Without a
 * view every lookup gives null, and each step on a null node is skipped.
 */
#include "modules/tower/ui/thousandTowerUI/SHVSweepNode.h"

#include "engine/Label.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/tables/TableRecord.h"
#include "modules/common/Created.h"

namespace fightNS {
namespace {

// Both ends count: 89999 and 91000 are inside, while 90000 falls in the gap and gets no name.
bool namedItem(int id) { return (id >= 70000 && id <= 89999) || (id >= 91000 && id <= 91999); }

cocos2d::Label* labelOf(cocos2d::Node* node) { return dynamic_cast<cocos2d::Label*>(node); }

// Puts `node` right after `before` on its line.
void placeAfter(cocos2d::Node* node, cocos2d::Node* before) {
    if (node != nullptr && before != nullptr) node->setPositionX(before->getPositionX() + before->getContentSize().width);
}

}  // namespace

SHVSweepNode* SHVSweepNode::create() { return createInited<SHVSweepNode>(); }

SHVSweepNode::~SHVSweepNode() {
    if (m_view) m_view->purge();
}

bool SHVSweepNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/Mercenary/StorvaharnveltTipsNode3.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* SHVSweepNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

std::string SHVSweepNode::itemsText(const SHVSweepData& record) {
    std::string text;
    for (size_t k = 0; k < record.ids.size(); ++k) {
        const int id = record.ids[k];
        // An empty slot is passed over, not taken as the end, so later slots still print.
        if (id <= 0) continue;
        const tagItemAttrSet* item = namedItem(id) ? GameConfigData::getInstance()->m_ItemAttrSet.getDataById(id) : nullptr;
        if (item != nullptr) text += recordText(item->name) + "x";
        // The count comes from the same index as the id, so `counts` must reach as far as `ids`.
        text += std::to_string(record.counts[k]) + " ";
    }
    return text;
}

void SHVSweepNode::bindData(const SHVSweepData& record) {
    cocos2d::Label* floor = labelOf(node("Num1"));
    cocos2d::Label* score = labelOf(node("Num2"));
    if (floor != nullptr) floor->setString(std::to_string(record.floor));
    // The new text has to be set first, because the placement reads the label's resulting width.
    placeAfter(node("Label2"), floor);
    if (score != nullptr) score->setString(std::to_string(record.score));
    placeAfter(score, node("Label2"));
    if (record.ids[0] == 0) return;
    if (cocos2d::Label* award = labelOf(node("award"))) award->setString(itemsText(record));
    if (cocos2d::Node* line = node("node2")) line->setVisible(true);
}

}  // namespace fightNS
