#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class MercenaryChoseSupportNode;

class MercenaryChoseSupportModel : public CModle {};

// Fills the grid on 1205 (a pointer to the slot index) and writes a picked henchman into that
// support slot. Picking and closing post 1222 and release the chooser.
class MercenaryChoseSupportController : public CControler {
public:
    ~MercenaryChoseSupportController() override;
    void initModle() override;
    void inited() override;

    void onEnter(TEvent* event);
    void bindData();
    MercenaryChoseSupportNode* getCard(int index);
    static bool getPosInChosen(int henchmanId);
    bool checkTouchSV(cocos2d::Touch* touch) const;
    MercenaryChoseSupportNode* checkTouchAnyCard(cocos2d::Touch* touch) const;
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onTouchCard(MercenaryChoseSupportNode* card);
    void onCloseHandler(TEvent* event);
    int slotIndex() const { return m_slotIndex; }

private:
    class MercenaryChoseSupportMediator* screen() const;

    bool m_cardPressed = false;
    int m_slotIndex = 0;
    TEventHandle<MercenaryChoseSupportController> m_enter{this, &MercenaryChoseSupportController::onEnter};
    ViewEvents<MercenaryChoseSupportController> m_events;
};

// Town screen 83: the owned henchmen as cards in a four-column grid, strongest first, those
// already in a support slot marked and not pickable. Each opening builds it anew; a pick or
// the close button releases it.
class MercenaryChoseSupportMediator : public LayoutMediator {
public:
    MercenaryChoseSupportMediator();
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);

    cocos2d::extension::ScrollView* scrollView() const { return m_scroll; }
    cocos2d::Node* cardHolder() const { return m_holder; }
    cocos2d::Node* closeButton() const { return m_close; }
    std::vector<MercenaryChoseSupportNode*>& cards() { return m_cards; }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_holder = nullptr;
    cocos2d::Node* m_close = nullptr;
    std::vector<MercenaryChoseSupportNode*> m_cards;  // children of the holder
};

}  // namespace fightNS
