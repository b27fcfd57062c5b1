#pragma once
#include <memory>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class GUINode;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

class TipsNode;

// The inherit tip keeps no data beyond its screen's.
class EquipInheritTipModle : public CModle {
public:
    void inited() override {}
};

// The tip's buttons and the end of its success timeline.
class EquipInheritTipController : public CControler {
public:
    ~EquipInheritTipController() override;
    void initModle() override;
    void inited() override;
    void onInheritClick(TEvent* event);
    void onCloseClick(TEvent* event);
    void onSuccessEnded(TEvent* event);

private:
    void bind(bool on);
    HeldRef<GUILayer> m_view;
    HeldRef<GUINode> m_success;
    TEventHandle<EquipInheritTipController> m_inherit{this, &EquipInheritTipController::onInheritClick};
    TEventHandle<EquipInheritTipController> m_close{this, &EquipInheritTipController::onCloseClick};
    TEventHandle<EquipInheritTipController> m_ended{this, &EquipInheritTipController::onSuccessEnded};
};

// The inherit tip (town screen 151): the worn piece and the new one side by side, the new one
// with the levels it would take over, and the gold the inheritance costs. Inheriting wears
// the new piece with inheritance (32, `inherit` 1) when the gold covers the price (equal is
// enough), else it leads to the diamond-to-gold screen; the wear's answer shows the success
// view, whose end releases the tip. It releases itself on close too. Main thread only.
class EquipInheritTipMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 151;
    static constexpr int kPriceRow = 22;

    EquipInheritTipMediator();
    ~EquipInheritTipMediator() override;
    void inited() override;
    void initContorler() override;

    // Fills both panels and the price; levels as the bag holds them.
    void setInfo(int wornId, int bagPos, int wornStrengthen, int wornUpgrade, int newId, int newStrengthen,
                 int newUpgrade);
    // The gold inheriting the worn piece's levels onto `newId` costs; 0 when a row is missing.
    static int priceOf(int newId);
    void inherit();
    void onInstallAnswer(TEvent* event);
    void onSuccessEnded();

    GUINode* getSuccessView() const { return m_success; }
    int getPrice() const { return m_price; }
    int getBagPos() const { return m_bagPos; }
    TipsNode* wornPanel() const { return m_worn.get(); }
    TipsNode* newPanel() const { return m_new.get(); }

private:
    HeldRef<GUINode> m_success;
    std::unique_ptr<TipsNode> m_worn, m_new;
    int m_wornId = 0, m_newId = 0, m_bagPos = 0, m_price = 0;
    bool m_listening = false;
    TEventHandle<EquipInheritTipMediator> m_installed{this, &EquipInheritTipMediator::onInstallAnswer};
};

}  // namespace fightNS
