#pragma once
#include <map>
#include <string>

#include "BehaviorTreeData.pb.h"
#include "inc/BehaviorAction.h"
#include "inc/BehaviorTarget.h"
#include "inc/ExcuseNode.h"

namespace fightNS {

// Builds runtime trees from a behaviour-tree file and owns the runner that executes them. Node
// kinds 10001 to 10010 are registered here; each family (stage scripts, monster AI) registers
// its own action classes and answers references to other trees of its own file. Every tree is
// checked before it is built: a refused tree builds nothing and leaves a log line with the
// reason. A built tree shares nothing with the parsed file, nor with another build of the same
// tree. Main thread only.
class BehaviorManager {
public:
    BehaviorManager();
    virtual ~BehaviorManager();
    BehaviorManager(const BehaviorManager&) = delete;
    BehaviorManager& operator=(const BehaviorManager&) = delete;

    // Builds the referenced tree of the family's file and attaches it under `parent`.
    virtual void praseBehaviorNode(const toolData::behavior::BehaviorBNodeSetD& reference, BaseBNode* parent) = 0;

    // A second filing under one id leaves the first.
    void regiterNode(int id, BaseBNode* (*create)());
    // A new node of that kind, or null for an unknown id.
    BaseBNode* getNode(int id);
    // Filing one action id twice is a programming error.
    void registerAction(int id, BehaviorAction* (*create)());
    // A new action of that class; the id must be registered.
    BehaviorAction* getAction(int id);
    bool isActionRegistered(int id) const;

    // Builds the node of one node message and its whole subtree; attaches it to `parent` when
    // one is given. Only call it on a tree that passed the check.
    template <class T>
    BaseBNode* parseNode(const T& message, BaseBNode* parent);
    // Configures an action node from its ActionBNodeSetD.
    void parseActionNode(const void* message, BaseBNode* node);

    ExcuseNode& getExcuseNode() { return m_excuseNode; }
    BehaviorTarget& getBehaviorTarget() { return m_target; }

protected:
    // The first tree of `file` named `name`, checked and built with no parent; null when the
    // file has no such tree or the check refuses it.
    BaseBNode* buildTreeByName(const toolData::behavior::BehaviorsSetD& file, const std::string& name);
    // The shared answer to a reference: the first tree of `file` with its id is built afresh
    // and placed in the reference's slot; an unknown id places nothing.
    void attachReference(const toolData::behavior::BehaviorsSetD& file,
                         const toolData::behavior::BehaviorBNodeSetD& reference, BaseBNode* parent);

    ExcuseNode m_excuseNode;
    BehaviorTarget m_target;
    std::map<int, BaseBNode* (*)()> m_nodeRegisterMap;
    std::map<int, BehaviorAction* (*)()> m_actionRegisterMap;
};

// A class's static create() as the registries file it.
template <class T>
BehaviorAction* createBehaviorAction() {
    return T::create();
}

}  // namespace fightNS
