#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class EnterFrameCallSystem;
class GUINode;
class TEvent;

namespace cocos2d {
class Node;
}  // namespace cocos2d

namespace fightNS {

class EquipStrengthenUIMediator;
class Slot;
struct GuiPareStruct;

class StrengthenEquipUIModle : public CModle {};

// The strengthening panel's buttons: once, a run of ten, and the auto-buy box.
class StrengthenEquipUIController : public CControler {
public:
    ~StrengthenEquipUIController() override;
    void initModle() override { m_modle = new StrengthenEquipUIModle(); }
    void inited() override;
    void onStrengthenButtonClick(TEvent*);
    void onStrengthen10Click(TEvent*);
    void onCheckClick(TEvent*);

private:
    void bind(bool on);
    HeldRef<GUINode> m_view;
    using Handle = TEventHandle<StrengthenEquipUIController>;
    Handle m_once{this, &StrengthenEquipUIController::onStrengthenButtonClick};
    Handle m_ten{this, &StrengthenEquipUIController::onStrengthen10Click};
    Handle m_check{this, &StrengthenEquipUIController::onCheckClick};
};

// The strengthening panel (town screen 19), the workshop's tool 1: the selected piece, what one
// more level gives and costs (gold, a material, diamonds for missing material), and the
// strengthen request (36), once or as a run of ten spaced by more than 0.1 s on the frame
// clock, at most one a frame. The server strengthens; the panel checks, sends, and redraws
// from the bag answers the workshop passes on. Gold equal to the cost is enough, and so are
// diamonds equal to the missing material's price. Main thread only.
class StrengthenEquipUIMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 19;
    static constexpr int kRunLength = 10;
    static constexpr double kRunStep = 0.1;

    ~StrengthenEquipUIMediator() override;
    void initContorler() override { m_controller = new StrengthenEquipUIController(); }
    void inited() override;
    bool isVisiable() override;

    void SetSelfCurEquipIndex(int index);
    int GetCurIndex() const { return m_index; }
    int shownIndex() const { return m_index; }
    void updateTheEquipdataText();
    void clearUI();
    void onTouchDown(cocos2d::Vec2 point);
    void playStrengthenAnim(cocos2d::Vec2 point);
    void clearAnim();
    int guideClickStrengBtn(GuiPareStruct* step);

    void onStrengthenButtonClick();
    void onStrengthen10Click();
    void onCheckClick();
    void onEnterFrame(float dt);
    void onStrengthenEquipReturn(TEvent* event);
    void onShowGoldHand(TEvent* event);
    void onCancelGold(TEvent* event);

    // True while a run of ten goes on.
    bool isRepeating() const { return m_running; }
    int stepsLeft() const { return m_stepsLeft; }
    // A strengthen is out: until its answer, another waits (the run) or sends nothing (a tap).
    bool requestOut() const { return m_out.locked(); }
    bool goldEnough() const { return m_goldEnough; }
    bool materialEnough() const { return m_materialEnough; }
    bool affordable() const { return m_affordable; }
    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;
    Slot* pieceCell() const { return m_pieceCell; }
    Slot* materialCell() const { return m_materialCell; }
    cocos2d::Node* effects() const { return m_effects.get(); }

private:
    EquipStrengthenUIMediator* workshop() const;
    bool autoBuy() const;
    // The request for the piece shown; false when there is none (no index, or past the bag).
    bool sendRequest();
    void showDiamondPrompt();
    void showGoldDialog();
    bool atMaximum() const { return m_level >= m_maxLevel || !m_hasRule; }

    HeldRef<GUINode> m_view;
    HeldRef<cocos2d::Node> m_effects;
    Slot* m_pieceCell = nullptr;     // ours
    Slot* m_materialCell = nullptr;  // ours
    EnterFrameCallSystem* m_frameCall = nullptr;
    int m_index = -1;
    int m_itemId = 0, m_level = 0, m_stars = 0, m_maxLevel = 0, m_materialId = 0;
    bool m_goldEnough = false, m_materialEnough = false, m_affordable = false;
    bool m_hasRule = false;
    bool m_running = false;
    int m_stepsLeft = 0;
    float m_gathered = 0;
    RequestLock m_out;
    TEventHandle<StrengthenEquipUIMediator> m_answer{this, &StrengthenEquipUIMediator::onStrengthenEquipReturn};
    TEventHandle<StrengthenEquipUIMediator> m_goldHand{this, &StrengthenEquipUIMediator::onShowGoldHand};
    TEventHandle<StrengthenEquipUIMediator> m_goldCancel{this, &StrengthenEquipUIMediator::onCancelGold};
};

}  // namespace fightNS
