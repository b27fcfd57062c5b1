#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/HeldRef.h"

class GUILayer;
class TEvent;

namespace fightNS {

class EquipStrengthenUIMediator;

// The workshop's input: its tab buttons and the touches on its layer. A touch that moves 16
// points or more on either axis fires nothing; touches are ignored while the strengthening
// panel repeats, and only close the material-origin popup while it is open and they miss it.
class EquipStrengthenUIController : public CControler {
public:
    static constexpr int kMoveSlop = 16;

    ~EquipStrengthenUIController() override;
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseClick(TEvent*);
    void onRoleClick(TEvent*);
    void onBagClick(TEvent*);
    void onStrengthenClick(TEvent*);
    void onUpStar(TEvent*);
    void onHeCheng(TEvent*);
    void onInheritanceClick(TEvent*);
    void onPlus01Click(TEvent*);
    void onPlus02Click(TEvent*);
    void onQuesClick(TEvent*);
    void onSynClick(TEvent* event);

private:
    EquipStrengthenUIMediator* workshop() const;
    void bind(bool on);
    bool busy() const;
    // The compose list's material cells, then its product cells, each row until the first hit.
    void composeCellsHit(cocos2d::Vec2 at, bool released);

    HeldRef<GUILayer> m_view;
    cocos2d::Vec2 m_downAt;
    bool m_moved = false;
    bool m_ignored = false;  // the touch began while touches were ignored
    using Handle = TEventHandle<EquipStrengthenUIController>;
    Handle m_down{this, &EquipStrengthenUIController::onTouchDown};
    Handle m_move{this, &EquipStrengthenUIController::onTouchMove};
    Handle m_end{this, &EquipStrengthenUIController::onTouchEnd};
    Handle m_close{this, &EquipStrengthenUIController::onCloseClick};
    Handle m_role{this, &EquipStrengthenUIController::onRoleClick};
    Handle m_bag{this, &EquipStrengthenUIController::onBagClick};
    Handle m_strengthen{this, &EquipStrengthenUIController::onStrengthenClick};
    Handle m_star{this, &EquipStrengthenUIController::onUpStar};
    Handle m_he{this, &EquipStrengthenUIController::onHeCheng};
    Handle m_inherit{this, &EquipStrengthenUIController::onInheritanceClick};
    Handle m_plus1{this, &EquipStrengthenUIController::onPlus01Click};
    Handle m_plus2{this, &EquipStrengthenUIController::onPlus02Click};
    Handle m_ques{this, &EquipStrengthenUIController::onQuesClick};
    Handle m_syn{this, &EquipStrengthenUIController::onSynClick};
};

}  // namespace fightNS
