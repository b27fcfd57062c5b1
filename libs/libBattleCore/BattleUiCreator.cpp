/*
 * Hands out the nodes shown over fighters and the hit marks through a replaceable creator, with a
 * built-in one used while the slot is empty.
 */
#include "BattleUiCreator.h"

#include "DamageNode.h"
#include "EntityHeaderNode.h"
#include "EntityHpNode.h"
#include "EntityTalkNode.h"

namespace fightNS {
namespace {

template <class T, class... Args>
T* autoreleased(Args... args) {
    T* node = new T(args...);
    // The caller must add or retain the node before the autorelease pool drains, or it is gone.
    node->autorelease();
    return node;
}

}  // namespace

BattleUiCreator* BattleUiCreator::s_creator = nullptr;

BattleUiCreator* BattleUiCreator::get() {
    // Built on the first call and kept, so get() has a creator to return even before setCreator
    // runs.
    static BattleUiCreator plain;
    return s_creator != nullptr ? s_creator : &plain;
}

// A creator must be taken out of the slot before it is destroyed.
void BattleUiCreator::setCreator(BattleUiCreator* creator) { s_creator = creator; }

EntityHeaderNode* BattleUiCreator::createHeaderNode() { return autoreleased<EntityHeaderNode>(); }
EntityHpNode* BattleUiCreator::createHpNode(bool style) { return autoreleased<EntityHpNode>(style); }
EntityTalkNode* BattleUiCreator::createTalkNode() { return autoreleased<EntityTalkNode>(); }
NormalDamage* BattleUiCreator::createNormalDamage() { return NormalDamage::create(); }
CriticalDamage* BattleUiCreator::createCriticalDamage() { return CriticalDamage::create(); }
MissNode* BattleUiCreator::createMissNode() { return MissNode::create(); }
PerfectComboNode* BattleUiCreator::createPerfectComboNode() { return PerfectComboNode::create(); }

}  // namespace fightNS
