/*
 * Defines four screens that differ in little more than the PkMatchScreenKind each constructor
 * passes down: layout, root class, node names, and the name and number for the debug log. Each
 * mediator type makes its controller and each controller type its model through the shared
 * templates, so a class here holds only what is its own. The tip screen alone adds state, an
 * integer set to 0 on every inited.
 */
#pragma once
#include "modules/battle/ui/PkMatchScreenMediator.h"

namespace fightNS {

// Battle screens 40 to 43: the PK match's win and loss results, its champion and its tip.

class PkMatchResultWinModle : public CModle {};
class PkMatchResultWinController : public PkMatchControllerOf<PkMatchResultWinModle> {};
class PkMatchResultWinMediator : public PkMatchMediatorOf<PkMatchResultWinController> {
public:
    static constexpr int kScreenId = 40;
    // The braces fill the PkMatchScreenKind in field order, so a value out of place would land in
    // the wrong field.
    PkMatchResultWinMediator()
        : PkMatchMediatorOf({"ui/CombatInterface/PKWin.ccbi", "pkmatchWin", {"bg"}, "~PkMatchResultWinMediator", 96}) {}
};

class PkMatchResultFailureUIModle : public CModle {};
class PkMatchResultFailureUIController : public PkMatchControllerOf<PkMatchResultFailureUIModle> {};
class PkMatchResultFailureUIMediator : public PkMatchMediatorOf<PkMatchResultFailureUIController> {
public:
    static constexpr int kScreenId = 41;
    PkMatchResultFailureUIMediator()
        : PkMatchMediatorOf(
              {"ui/CombatInterface/PKLose.ccbi", "pkMatchFail", {"bg"}, "~PkMatchResultFailureUIMediator", 96}) {}
};

class PkMatchChampionUIModle : public CModle {};
class PkMatchChampionUIController : public PkMatchControllerOf<PkMatchChampionUIModle> {};
class PkMatchChampionUIMediator : public PkMatchMediatorOf<PkMatchChampionUIController> {
public:
    static constexpr int kScreenId = 42;
    PkMatchChampionUIMediator()
        : PkMatchMediatorOf(
              {"ui/CombatInterface/PKChampion.ccbi", "pkChampion", {"bg"}, "~PkMatchChampionUIMediator", 96}) {}
};

class PkMatchTipUiModle : public CModle {};
class PkMatchTipUiController : public PkMatchControllerOf<PkMatchTipUiModle> {};
class PkMatchTipUiMediator : public PkMatchMediatorOf<PkMatchTipUiController> {
public:
    static constexpr int kScreenId = 43;
    // Unlike the other three, this screen looks up five nodes; getNode gives null for a name not
    // in this list, even if the layout has such a node.
    PkMatchTipUiMediator()
        : PkMatchMediatorOf({"ui/PromptInterface/GUILayer28.ccbi",
                             "GUILayer",
                             {"bg", "pkMatchTimes", "decNode", "timeLb", "decLb"},
                             "~PkMatchTipUiMediator",
                             100}) {}
    void inited() override {
        PkMatchScreenMediator::inited();
        m_value = 0;
    }
    int getValue() const { return m_value; }

private:
    int m_value = 0;
};

}  // namespace fightNS
