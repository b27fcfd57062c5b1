#pragma once
#include "modules/common/RequestLock.h"
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "game/WingDataManage.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/personal/wing/WingScreenController.h"
#include "modules/tower/ui/personal/wing/WingScreens.h"

class GUILayer;
class TEvent;
struct tagWingSet;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class Slot;
class WingShowUiMediator;

// Town screen 165, the wing star-up and step-up of the best wing: its stars, the current and
// next attributes, the material with the count held, gold and energy. One button raises one
// star or step (paying missing material with diamonds after a confirmation) or leads to the
// evolution at the evolution point and the final level; a second one raises every remaining
// star of the step in a run of requests, each sent when the star before has played. It holds
// the wing list (164), which lives while it does.
class WingStrengthenUiMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = kWingStarUpScreen;
    static constexpr int kAttrRows = 6, kStars = 10;

    WingStrengthenUiMediator();
    void inited() override;
    void initContorler() override;

    void setvisible(bool visible);
    void upDataInfo(wingData wing);
    void updateTheWingAttr(wingData& current, wingData& next);
    void updataCueStar(int stars);
    void clearAttrLb();
    void resetMyselInfo();
    void upDateTheRed();
    void playerUpStarAnim();
    void setUpBtnEnable(bool enabled);
    void creatWingMaterialTip(cocos2d::Vec2 point);
    bool isInRect(cocos2d::Vec2 point);
    bool isInCloseRect(cocos2d::Vec2 point);
    // The energy box and "onPhyBuy": the purchase popup (170) on "midNode" below the cap, else 382.
    void askForEnergy();
    void touchBegan(cocos2d::Vec2 at);
    // True when the touch closed the wing screens (`this` is gone).
    bool touchEnded(cocos2d::Vec2 at);

    cocos2d::Node* tipHolder() const { return m_material.holder(); }
    WingShowUiMediator* listMediator() const;
    Entity* roleEntity() const { return m_figure.entity(); }
    bool buttonsEnabled() const;

private:
    WingListLink m_list;
    InterfaceFigure m_figure;
    cocos2d::Node* m_roleNode = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_powerBg = nullptr;
    cocos2d::Node* m_starEffect = nullptr;
    std::vector<cocos2d::Node*> m_stars;
    WingMaterialPart m_material;
    std::vector<cocos2d::Label*> m_attrNameLabels, m_attrValueLabels, m_attrGainLabels;
};

class WingStrengthenUiModle;

class WingStrengthenUiController : public WingScreenController<WingStrengthenUiController, WingStrengthenUiMediator> {
public:
    void initModle() override;
    void inited() override;
    WingStrengthenUiModle* getModle() const;

    // One star or one step, the checks in their order (energy, gold, level for a step, then the
    // bag or the diamond confirmation).
    void dealUpStar();
    void dealUpSteps();
    void onShengxingClick(TEvent* event);
    void onLianxuClick(TEvent* event);
    void onSureDimondGetMaterialUpStar(TEvent* event);
    void onSureDimondGetMaterialUpStep(TEvent* event);
    void onCancelClick(TEvent* event);
    void onTenTimesUpStarUseDiamond(TEvent* event);
    void onTenTimesUpStarUseMaterial(TEvent* event);
    void onEndAnim(TEvent* event);
    // A refused star of a run ends the run and gives the buttons back.
    void endRun();
    bool runActive() const { return m_runActive; }

    void onPhyBuy(TEvent* event);

private:
    void confirmDiamonds(int titleText, TEventHandle<WingStrengthenUiController>* sure);
    void sureDiamonds(bool step);
    bool energyShort(uint32_t needed);
    bool goldShort(uint32_t needed);

    uint32_t m_diamondCost = 0;
    uint32_t m_goldCost = 0;
    int32_t m_runMaterialId = 0;
    int32_t m_runMaterialCount = 0;
    uint32_t m_runEnergy = 0;
    int32_t m_runLeft = 0;
    bool m_runActive = false;

    using Handle = TEventHandle<WingStrengthenUiController>;
    Handle m_sureStar{this, &WingStrengthenUiController::onSureDimondGetMaterialUpStar};
    Handle m_sureStep{this, &WingStrengthenUiController::onSureDimondGetMaterialUpStep};
    Handle m_cancel{this, &WingStrengthenUiController::onCancelClick};
    Handle m_runDiamonds{this, &WingStrengthenUiController::onTenTimesUpStarUseDiamond};
    Handle m_runMaterial{this, &WingStrengthenUiController::onTenTimesUpStarUseMaterial};
};

class WingStrengthenUiModle : public CModle {
public:
    ~WingStrengthenUiModle() override;
    void inited() override;
    wingData getCurWingData() const { return m_curWing; }
    void setCueWingData(wingData wing) { m_curWing = wing; }
    void requestWingUpStar(int costDiamond);
    void requestUpJie(int costDiamond);
    void onAnswerWingUpstar(TEvent* event);
    void onAnswerUpJie(TEvent* event);
    void onBagCallBack(TEvent* event);
    void onMySelfAttr(TEvent* event);

private:
    WingStrengthenUiMediator* screen() const { return static_cast<WingStrengthenUiMediator*>(getMediator()); }
    wingData m_curWing;
    RequestLock m_starUp, m_stepUp;  // one of each out at a time; an answer is ours only while ours is
    using Handle = TEventHandle<WingStrengthenUiModle>;
    Handle m_star{this, &WingStrengthenUiModle::onAnswerWingUpstar};
    Handle m_step{this, &WingStrengthenUiModle::onAnswerUpJie};
    Handle m_bag{this, &WingStrengthenUiModle::onBagCallBack};
    Handle m_attr{this, &WingStrengthenUiModle::onMySelfAttr};
    bool m_listening = false;
};

}  // namespace fightNS
