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
}  // namespace cocos2d

namespace fightNS {

class Slot;
class WingShowUiMediator;

// Town screen 166, the wing evolution: the best wing beside the next wing of the wing list, the
// step and star the evolution needs, its material, gold and level, the attribute gains to the
// next wing's first level; evolving pays missing material with diamonds after a confirmation,
// and the evolved wing is worn at once. It holds the wing list (164), which lives while it does.
class WingEvolutionUiMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = kWingEvolutionScreen;
    static constexpr int kAttrRows = 6;

    WingEvolutionUiMediator();
    void inited() override;
    void initContorler() override;

    void setvisible(bool visible);
    void updateTheInfo(wingData wing);
    void updateTheWingAttr(wingData& current, wingData& next);
    // The last row of the wing with its evolution flag as {id, 0, star, step}; all 0 without one.
    wingData getTheEvolationById(int wingId) const;
    void clearAttrLb();
    void resetMyselInfo();
    void upDateTheRed();
    void creatWingMaterialTip(cocos2d::Vec2 point);
    bool isInCloseRect(cocos2d::Vec2 point);

    // The evolve button's checks in order: gold (95), the evolution point (520), energy (521),
    // level (49), then the material from the bag or the diamond confirmation.
    void evolve();
    void onSureDimondGetMaterialEvoluTion(TEvent* event);
    void onCancelClick(TEvent* event);
    void touchBegan(cocos2d::Vec2 at);
    // Returns true when the touch closed the wing screens (`this` is gone).
    bool touchEnded(cocos2d::Vec2 at);

    cocos2d::Node* tipHolder() const { return m_material.holder(); }
    Entity* roleEntity() const { return m_figure.entity(); }
    Entity* nextRoleEntity() const { return m_nextFigure.entity(); }
    WingShowUiMediator* listMediator() const;

private:
    const tagWingSet* currentRow() const;

    cocos2d::Node* m_bg = nullptr;
    cocos2d::Node* m_close = nullptr;
    WingListLink m_list;
    InterfaceFigure m_figure;
    InterfaceFigure m_nextFigure;
    cocos2d::Node* m_roleNode1 = nullptr;
    cocos2d::Node* m_roleNode2 = nullptr;
    WingMaterialPart m_material;
    std::vector<cocos2d::Label*> m_attrNameLabels, m_attrValueLabels, m_attrGainLabels;
    uint32_t m_diamondCost = 0;
    using Handle = TEventHandle<WingEvolutionUiMediator>;
    Handle m_sure{this, &WingEvolutionUiMediator::onSureDimondGetMaterialEvoluTion};
    Handle m_cancel{this, &WingEvolutionUiMediator::onCancelClick};
};

class WingEvolutionUiController : public WingScreenController<WingEvolutionUiController, WingEvolutionUiMediator> {
public:
    void initModle() override;
    void inited() override;

    void onJinhuaClick(TEvent* event);
};

class WingEvolutionUiModle : public CModle {
public:
    ~WingEvolutionUiModle() override;
    void inited() override;
    wingData getCurWingData() const { return m_curWing; }
    void setCueWingData(wingData wing) { m_curWing = wing; }
    void requestEvolution(int costDiamond);
    void onAnswerEvoluton(TEvent* event);
    void onBagCallBack(TEvent* event);
    void onMySelfAttr(TEvent* event);

private:
    WingEvolutionUiMediator* screen() const { return static_cast<WingEvolutionUiMediator*>(getMediator()); }
    wingData m_curWing;
    RequestLock m_evolve;  // one out at a time; an answer is ours only while ours is
    using Handle = TEventHandle<WingEvolutionUiModle>;
    Handle m_answer{this, &WingEvolutionUiModle::onAnswerEvoluton};
    Handle m_bag{this, &WingEvolutionUiModle::onBagCallBack};
    Handle m_attr{this, &WingEvolutionUiModle::onMySelfAttr};
    bool m_listening = false;
};

}  // namespace fightNS
