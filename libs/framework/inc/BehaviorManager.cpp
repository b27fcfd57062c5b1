#include "inc/BehaviorManager.h"

#include <type_traits>

#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "inc/ActionBNode.h"
#include "inc/AndBNode.h"
#include "inc/BehaviorTreeCheck.h"
#include "inc/FalseBNode.h"
#include "inc/IFBNode.h"
#include "inc/OrBNode.h"
#include "inc/ParallelBNode.h"
#include "inc/RandomBNode.h"
#include "inc/SelectorBNode.h"
#include "inc/SequenceBNode.h"
#include "inc/TrueBNode.h"

namespace fightNS {

using namespace toolData::behavior;

namespace {

template <class T>
BaseBNode* createBNode() {
    return T::create();
}

struct NodeKind {
    int id;
    BaseBNode* (*create)();
};

const NodeKind kNodeKinds[] = {
    {10001, createBNode<ParallelBNode>}, {10002, createBNode<RandomBNode>}, {10003, createBNode<SelectorBNode>},
    {10004, createBNode<SequenceBNode>}, {10005, createBNode<AndBNode>},    {10006, createBNode<IFBNode>},
    {10007, createBNode<OrBNode>},       {10008, createBNode<ActionBNode>}, {10009, createBNode<TrueBNode>},
    {10010, createBNode<FalseBNode>},
};

}  // namespace

BehaviorManager::BehaviorManager() {
    for (const NodeKind& kind : kNodeKinds) regiterNode(kind.id, kind.create);
}

BehaviorManager::~BehaviorManager() {
    m_excuseNode.stop();
}

void BehaviorManager::regiterNode(int id, BaseBNode* (*create)()) {
    m_nodeRegisterMap.emplace(id, create);
}

BaseBNode* BehaviorManager::getNode(int id) {
    auto it = m_nodeRegisterMap.find(id);
    return it != m_nodeRegisterMap.end() ? it->second() : nullptr;
}

void BehaviorManager::registerAction(int actionId, BehaviorAction* (*create)()) {
    GAME_ASSERT(m_actionRegisterMap.find(actionId) == m_actionRegisterMap.end());
    m_actionRegisterMap.emplace(actionId, create);
}

BehaviorAction* BehaviorManager::getAction(int id) {
    auto it = m_actionRegisterMap.find(id);
    GAME_ASSERT(it != m_actionRegisterMap.end());
    return it->second();
}

bool BehaviorManager::isActionRegistered(int id) const {
    return m_actionRegisterMap.count(id) != 0;
}

template <class T>
BaseBNode* BehaviorManager::parseNode(const T& message, BaseBNode* parent) {
    BaseBNode* node = getNode(message.nodetype());
    if (node == nullptr) return nullptr;  // the check refuses such trees before building
    if constexpr (std::is_same_v<T, ActionBNodeSetD>) {
        if (message.nodetype() == kActionBNodeKind) parseActionNode(&message, node);
    }
    node->setChildCount(message.childrencount());
    node->setWeight(message.weightiness());
    for (const auto& child : message.actionnodes()) parseNode(child, node);
    for (const auto& child : message.parallenodes()) parseNode(child, node);
    for (const auto& child : message.randomnodes()) parseNode(child, node);
    for (const auto& child : message.selectornodes()) parseNode(child, node);
    for (const auto& child : message.sequencenods()) parseNode(child, node);
    for (const auto& child : message.andnodes()) parseNode(child, node);
    for (const auto& child : message.ifnodes()) parseNode(child, node);
    for (const auto& child : message.ornodes()) parseNode(child, node);
    for (const auto& child : message.truenodes()) parseNode(child, node);
    for (const auto& child : message.falsenodes()) parseNode(child, node);
    for (const auto& reference : message.behaviornodes()) praseBehaviorNode(reference, node);
    if (parent != nullptr) parent->addNode(node, static_cast<unsigned int>(message.sortidx()));
    return node;
}

template BaseBNode* BehaviorManager::parseNode(const SequenceBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const SelectorBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const ParalleBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const RandomBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const AndBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const OrBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const IFBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const TrueBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const FalseBNodeSetD&, BaseBNode*);
template BaseBNode* BehaviorManager::parseNode(const ActionBNodeSetD&, BaseBNode*);

void BehaviorManager::parseActionNode(const void* message, BaseBNode* node) {
    const ActionBNodeSetD& data = *static_cast<const ActionBNodeSetD*>(message);
    if (data.excuseid() == 0) return;
    BehaviorAction* action = getAction(data.excuseid());
    action->setIdx(static_cast<unsigned int>(data.idx()));
    for (const ActionNodeIntSetD& param : data.paramints()) action->addParam<int>(param.paramname(), param.paramvalue());
    for (const ActionNodeStringSetD& param : data.paramstrings())
        action->addParam<std::string>(param.paramname(), param.paramvalue());
    for (const ActionNodeFloatSetD& param : data.paramfloats())
        action->addParam<float>(param.paramname(), param.paramvalue());
    static_cast<ActionBNode*>(node)->configAction(action);
}

BaseBNode* BehaviorManager::buildTreeByName(const BehaviorsSetD& file, const std::string& name) {
    for (const BehaviorTreeSetD& tree : file.behaviortreesets()) {
        if (tree.behaviorname() != name) continue;
        std::string why;
        if (!checkBehaviorTree(file, tree, [this](int id) { return isActionRegistered(id); }, &why)) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%s", why.c_str());
            return nullptr;
        }
        return parseNode(tree.rootnode(), nullptr);
    }
    return nullptr;
}

void BehaviorManager::attachReference(const BehaviorsSetD& file, const BehaviorBNodeSetD& reference,
                                      BaseBNode* parent) {
    for (const BehaviorTreeSetD& tree : file.behaviortreesets()) {
        if (tree.behaviorid() != reference.behaviorid()) continue;
        BaseBNode* root = parseNode(tree.rootnode(), nullptr);
        if (root != nullptr && parent != nullptr) parent->addNode(root, static_cast<unsigned int>(reference.sortidx()));
        return;
    }
}

}  // namespace fightNS
