#pragma once
#include <string>
#include <vector>

#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class EnterFrameCallSystem;
class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// What tells one PK match screen from the others: its layout, the layout's root class, the
// nodes it looks up, and the name and number its destructor writes to the debug log.
struct PkMatchScreenKind {
    const char* layout;
    const char* className;
    std::vector<const char*> nodes;
    const char* destructorName;
    int destructorLine;
};

// A PK match screen: its layout over the target node at the visible size, the named nodes
// looked up, an empty per-frame callback slot. The screens show what their layouts hold;
// nothing of the game fills them. Deleting the screen logs its name, purges the view and
// releases a callback put into the slot.
class PkMatchScreenMediator : public LayoutMediator {
public:
    explicit PkMatchScreenMediator(PkMatchScreenKind kind);
    ~PkMatchScreenMediator() override;

    void inited() override;

    // A looked-up node by its name, null when the layout has none.
    cocos2d::Node* getNode(const std::string& name) const;
    EnterFrameCallSystem* getEnterFrame() const { return m_enterFrame; }
    void setEnterFrame(EnterFrameCallSystem* call) { m_enterFrame = call; }

protected:
    PkMatchScreenKind m_kind;
    std::vector<cocos2d::Node*> m_nodes;  // in the order of the kind's names
    EnterFrameCallSystem* m_enterFrame = nullptr;
};

// The controllers and models of the family do nothing of their own.
template <class Model>
class PkMatchControllerOf : public CControler {
public:
    void initModle() override { m_modle = new Model(); }
};

template <class Controller>
class PkMatchMediatorOf : public PkMatchScreenMediator {
public:
    using PkMatchScreenMediator::PkMatchScreenMediator;
    void initContorler() override { m_controller = new Controller(); }
};

}  // namespace fightNS
