#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
class Ref;
}  // namespace cocos2d

namespace fightNS {

class DiamondRechargeModel : public CModle {};

// Cancel releases the prompt; confirm opens the VIP and recharge screen on its recharge view
// (closing the skill screen first in the main city), then releases the prompt.
class DiamondRechargeController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);

private:
    TEventHandle<DiamondRechargeController> m_cancel{this, &DiamondRechargeController::onCancelClick};
    TEventHandle<DiamondRechargeController> m_certain{this, &DiamondRechargeController::onCertainClick};
};

// The prompt every diamond shortage shows (town screen 94, battle screen 22): the caller's
// text, cancel and a confirm that leads to recharging. Main thread only.
class DiamondRechargeMediator : public CMediator {
public:
    static constexpr unsigned int kTownScreen = 94;
    static constexpr unsigned int kBattleScreen = 22;

    // What a shortage does: the prompt of the current scene, registered on `parent` when it
    // has no parent yet, with `text` and the held node, shown. Null when the factory gives none.
    static DiamondRechargeMediator* showShortage(const char* text, cocos2d::Node* parent, cocos2d::Ref* held = nullptr);
    // Releases the prompt of the current scene.
    static void close();

    ~DiamondRechargeMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;

    // "desc" gets the text (null keeps it); the node is retained until the prompt goes.
    void setContent(char* text, void* held);
    // Visibility and touches together, without an effect.
    void setVisible(bool visible);

    GUILayer* getView() const { return m_view; }
    cocos2d::Label* getDesc() const { return m_desc; }
    cocos2d::Ref* getHeld() const { return m_held; }

private:
    HeldRef<GUILayer> m_view;  // the parent holds it too
    cocos2d::Label* m_desc = nullptr;
    cocos2d::Ref* m_held = nullptr;
};

}  // namespace fightNS
