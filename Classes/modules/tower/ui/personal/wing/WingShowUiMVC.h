#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "game/WingDataManage.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

class Entity;

// Town screen 164, the wing list: one wing of the wing table at a time on the role's figure,
// browsed by two arrows that stop at the ends; an owned wing can be worn or taken off, the
// activation wing bought for gold, and the star-up (165) and evolution (166) screens reached.
// It is the hub of the three wing screens: they hold it and use its wing queries. Every change
// is a request; the view follows the answers. Main thread only.
class WingShowUiMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 164;
    static constexpr int kAttrRows = 6;

    WingShowUiMediator();
    ~WingShowUiMediator() override;
    void inited() override;
    void initContorler() override;

    void updateTheWing(int wingId);
    void updateTheWingAttr(wingData wing);
    void clearAttrLb();
    void resetMyselInfo();
    void upDateTheRed();
    void setvisible(bool visible);
    bool isInCloseRect(cocos2d::Vec2 point);
    // The owned record of `wingId` takes `state` and is shown; an id not owned changes nothing.
    void updateTheWingState(int wingId, int state);
    // The first id of the wing list above `wingId`; -1 when none.
    int getNextEvolutionWing(int wingId) const;

    bool getTheWingState(int wingId) const;
    wingData getTheWingDataById(int wingId) const;
    bool isHaveThisWing(int wingId) const;
    wingData getTheBestWing() const;
    void setWingDataByidWithOutState(wingData wing);

    // Buttons.
    void browse(int step);
    void onWearClick();
    void onMakeliveClick();
    // Shows screen 165 or 166 over this one's target and hides this one; notice 519 without wings.
    void goToScreen(unsigned int id);
    // Releases the three wing screens (165, 164, 166): `this` goes with them.
    static void closeWingScreens();

    const std::vector<int32_t>& wingIds() const { return m_wingIds; }
    int activeWingId() const { return m_activeWingId; }
    // The activation out until its answer or its report after a drop.
    RequestLock& activation() { return m_activation; }
    // The wing energy purchase (196) out until its answer (197) or its report after a drop: the
    // purchase popup closes as it sends, so the list, open under it, holds it.
    RequestLock& energyPurchase() { return m_energyPurchase; }
    int activeCost() const { return m_activeCost; }
    int currentWingId() const;
    Entity* roleEntity() const { return m_figure.entity(); }

private:
    RequestLock m_activation;
    RequestLock m_energyPurchase;
    InterfaceFigure m_figure;
    cocos2d::Label* m_nameLabel = nullptr;
    cocos2d::Node* m_takeOff = nullptr;
    cocos2d::Node* m_wear = nullptr;
    cocos2d::Node* m_makeLive = nullptr;
    cocos2d::Label* m_activeGold = nullptr;
    cocos2d::Label* m_fightNum = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_roleNode = nullptr;
    cocos2d::Node* m_ownedButtons = nullptr;
    cocos2d::Node* m_unownedButtons = nullptr;
    cocos2d::Node* m_red[3] = {};
    int m_activeWingId = 0;
    int m_activeCost = 0;
    std::vector<int32_t> m_wingIds;
    std::vector<cocos2d::Label*> m_attrNameLabels;
    std::vector<cocos2d::Label*> m_attrValueLabels;
};

// The wing list's touches and buttons.
class WingShowUiController : public CControler {
public:
    void initModle() override;
    void inited() override;
    WingShowUiMediator* getMediator() const { return static_cast<WingShowUiMediator*>(m_mediator); }
    int getCurIndex() const { return m_curIndex; }
    void setCurIndex(int index) { m_curIndex = index; }

    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onWingClick(TEvent* event);
    void onWingStrengthen(TEvent* event);
    void onWingEvolution(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);
    void onWearClick(TEvent* event);
    void onMakeliveClick(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onQuesClick(TEvent* event);

private:
    int m_curIndex = 0;
    ViewEvents<WingShowUiController> m_events;
};

// The wing list's requests (145, 147, 149, 579) and answers (146, 148, 150, 580, local 900), and
// the answer (197) of the energy purchase it holds out.
class WingShowUiModle : public CModle {
public:
    ~WingShowUiModle() override;
    void inited() override;

    static void requestWingList();
    static void requestWearWing(int wingId);
    static void requestTakeOffWing(int wingId);
    static void requestActiveWing(RequestLock& lock);

    void onAnswerWingList(TEvent* event);
    void onAnswerWearWing(TEvent* event);
    void onAnswerTakeOffWing(TEvent* event);
    void onAnswerActiveWing(TEvent* event);
    void onAnswerEnergyPurchase(TEvent* event);
    void onMySelfAttr(TEvent* event);

private:
    WingShowUiMediator* screen() const;
    using Handle = TEventHandle<WingShowUiModle>;
    Handle m_list{this, &WingShowUiModle::onAnswerWingList};
    Handle m_wear{this, &WingShowUiModle::onAnswerWearWing};
    Handle m_takeOff{this, &WingShowUiModle::onAnswerTakeOffWing};
    Handle m_active{this, &WingShowUiModle::onAnswerActiveWing};
    Handle m_energy{this, &WingShowUiModle::onAnswerEnergyPurchase};
    Handle m_attr{this, &WingShowUiModle::onMySelfAttr};
    bool m_listening = false;
};

}  // namespace fightNS
