#include "BattleUiCreator.h"

#include "CriticalDamage.h"
#include "EntityHeaderNode.h"
#include "EntityHpNode.h"
#include "EntityTalkNode.h"
#include "MissNode.h"
#include "NormalDamage.h"
#include "PerfectComboNode.h"

namespace fightNS {
namespace {

template <class T, class... Args>
T* autoreleased(Args... args) {
    T* node = new T(args...);
    node->autorelease();
    return node;
}

}  // namespace

BattleUiCreator* BattleUiCreator::s_creator = nullptr;

BattleUiCreator* BattleUiCreator::get() {
    static BattleUiCreator plain;
    return s_creator != nullptr ? s_creator : &plain;
}

void BattleUiCreator::setCreator(BattleUiCreator* creator) { s_creator = creator; }

EntityHeaderNode* BattleUiCreator::createHeaderNode() { return autoreleased<EntityHeaderNode>(); }
EntityHpNode* BattleUiCreator::createHpNode(bool style) { return autoreleased<EntityHpNode>(style); }
EntityTalkNode* BattleUiCreator::createTalkNode() { return autoreleased<EntityTalkNode>(); }
NormalDamage* BattleUiCreator::createNormalDamage() { return autoreleased<NormalDamage>(); }
CriticalDamage* BattleUiCreator::createCriticalDamage() { return autoreleased<CriticalDamage>(); }
MissNode* BattleUiCreator::createMissNode() { return autoreleased<MissNode>(); }
PerfectComboNode* BattleUiCreator::createPerfectComboNode() { return autoreleased<PerfectComboNode>(); }

NormalDamage* NormalDamage::create() { return BattleUiCreator::get()->createNormalDamage(); }
CriticalDamage* CriticalDamage::create() { return BattleUiCreator::get()->createCriticalDamage(); }
MissNode* MissNode::create() { return BattleUiCreator::get()->createMissNode(); }
PerfectComboNode* PerfectComboNode::create() { return BattleUiCreator::get()->createPerfectComboNode(); }

}  // namespace fightNS
