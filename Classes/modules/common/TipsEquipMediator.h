#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class GUINode;
class TEvent;

namespace fightNS {

class TipsEquipModel : public CModle {};

// The equipment tips window's buttons: every one but close does nothing.
class TipsEquipController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onWearClick(TEvent*) {}
    void onSellClick(TEvent*) {}
    void onStrengthenClick(TEvent*) {}
    void onDecompositionClick(TEvent*) {}
    // Releases town screen 15.
    void onCloseClick(TEvent* event);
};

// The equipment tips window (town screen 15): a layout added to the target, removed when the
// screen is released. Main thread only.
class TipsEquipMediator : public CMediator {
public:
    ~TipsEquipMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;
    GUINode* getView() const { return m_view; }

private:
    HeldRef<GUINode> m_view;  // the target holds it too
};

}  // namespace fightNS
