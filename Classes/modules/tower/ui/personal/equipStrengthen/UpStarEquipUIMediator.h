#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUINode;
class TEvent;

namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

class EquipStrengthenUIMediator;
class Slot;
struct EquipInfo;
struct GuiPareStruct;

class UpStarEquipUIModle : public CModle {};

// The star-up page's button, its auto-buy box and the gold dialog's two answers.
class UpStarEquipUIController : public CControler {
public:
    ~UpStarEquipUIController() override;
    void initModle() override { m_modle = new UpStarEquipUIModle(); }
    void inited() override;
    void onUpgradeClick(TEvent*);
    void onCheckClick(TEvent*);
    void onCancelClick(TEvent*);
    void showGoldHandUI(TEvent*);

private:
    void bind(bool on);
    HeldRef<GUINode> m_view;
    using Handle = TEventHandle<UpStarEquipUIController>;
    Handle m_upgrade{this, &UpStarEquipUIController::onUpgradeClick};
    Handle m_check{this, &UpStarEquipUIController::onCheckClick};

public:
    Handle m_cancel{this, &UpStarEquipUIController::onCancelClick};
    Handle m_goldHand{this, &UpStarEquipUIController::showGoldHandUI};
};

// The workshop's star-up page (town screen 21, tool 2): the piece with its stars, a row per
// upgradable attribute (the pairs from the third on, four at most) with the bonus of its stars
// and of the next, the two materials owned and needed, the gold and the diamond price of what is
// missing; its button sends the star-up (38), auto-buying when the box is ticked. Gold equal to
// the cost is enough. Its view lives in the workshop's "m_nodeRight". Main thread only.
class UpStarEquipUIMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 21;
    static constexpr int kTopStar = 10;
    static constexpr int kRows = 4;

    ~UpStarEquipUIMediator() override;
    void initContorler() override { m_controller = new UpStarEquipUIController(); }
    void inited() override;
    bool isVisiable() override;

    void SetSelfCurEquipIndex(int index);
    int getCurIndex() const { return m_index; }
    int shownIndex() const { return m_index; }
    void UpdateStarInfo();
    void clearLable();
    void clearAllYellowStar();
    void showNumOfStar(int n);
    void onTouchDown(cocos2d::Vec2 location);
    void playUpStarsAnim(cocos2d::Vec2 point);
    void clearAnim();
    int guideClickUpStarBtn(GuiPareStruct* step);
    cocos2d::Rect getUpStarBtnPos() const;
    void onUpStarEquipReturn(TEvent* event);
    void onUpgradeClick();
    void showGoldHand();

    bool goldEnough() const { return m_goldEnough; }
    bool materialsEnough() const { return m_materialsEnough; }
    bool buyGoldEnough() const { return m_buyGoldEnough; }
    bool diamondsEnough() const { return m_diamondsEnough; }
    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;
    cocos2d::Label* attrLabel(int row, int column) const;
    cocos2d::Node* effects() const { return m_effects.get(); }

private:
    EquipStrengthenUIMediator* workshop() const;
    const EquipInfo* piece() const;

    HeldRef<GUINode> m_view;
    HeldRef<cocos2d::Node> m_effects;
    Slot* m_pieceSlot = nullptr;               // ours
    Slot* m_materialSlots[3] = {nullptr, nullptr, nullptr};  // ours
    uint32_t m_materialIds[3] = {0, 0, 0};
    std::vector<cocos2d::Label*> m_attrLabels;  // in the view
    int m_index = -1;
    int m_star = 0, m_strengthen = 0;
    uint32_t m_pieceId = 0;
    bool m_goldEnough = false, m_materialsEnough = false, m_buyGoldEnough = false, m_diamondsEnough = false;
    RequestLock m_out;  // one up-star out until its answer or its report after a drop
    TEventHandle<UpStarEquipUIMediator> m_answer{this, &UpStarEquipUIMediator::onUpStarEquipReturn};
};

}  // namespace fightNS
