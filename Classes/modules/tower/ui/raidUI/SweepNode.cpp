/*
 * Loads one sweep result cell from its layout, hangs it under the given parent and turns the end
 * of the cell's timeline into local message 314.
 */
#include "modules/tower/ui/raidUI/SweepNode.h"

#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "inc/GUIEvents.h"
#include "inc/GUINode.h"
#include "modules/tower/ui/raidUI/SweepManager.h"

namespace fightNS {

SweepNode* SweepNode::create(cocos2d::Node* parent) {
    if (parent == nullptr) return nullptr;
    auto* cell = new SweepNode();
    cell->init();
    auto* root = new GUINode();
    root->loadCCBI("ui/CopySweep/SweepNode.ccbi", "GUINode");
    parent->addChild(root);
    root->release();  // the parent keeps it
    // The order matters: addChild has to take its own reference before each release drops the one
    // from new, or the node would be freed while still in use here.
    cell->m_root = root;
    cell->setVisible(false);
    root->addChild(cell);
    cell->release();  // the cell keeps its listener
    root->getDispatcher()->addEventListener(kGUIAnimationCompleted, cell->m_ended);
    return cell;
}

void SweepNode::onTimelineEnded(TEvent*) { TMessage::getInstance()->sendMsg(SweepManager::kCellPlayed); }

}  // namespace fightNS
