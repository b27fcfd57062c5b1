#pragma once
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class Slot;

class ReWardTipModel : public CModle {};

// Releases town 93 on a touch that ends outside the panel's background.
class ReWardTipController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchEnd(TEvent* event);

private:
    ViewEvents<ReWardTipController> m_events;
};

// Town screen 93, the reward tip: a panel with an item cell, coin and diamond pictures and
// labels, built from its layout and placed by its background; nothing opens or fills it.
class ReWardTipMediator : public LayoutMediator {
public:
    ReWardTipMediator();
    ~ReWardTipMediator() override;
    void inited() override;
    void initContorler() override;
    // Whether a world point lies in the background's world box.
    bool isInRect(cocos2d::Vec2 point);

    cocos2d::Node* getBackground() const { return m_bg; }
    Slot* getSlot() const { return m_slot; }

private:
    cocos2d::Node* m_desc = nullptr;
    cocos2d::Node* m_label1 = nullptr;
    cocos2d::Node* m_slotBg = nullptr;
    Slot* m_slot = nullptr;  // a child of the slot background
    cocos2d::Node* m_goldSp = nullptr;
    cocos2d::Node* m_diamond = nullptr;
    cocos2d::Node* m_bg = nullptr;
    cocos2d::Node* m_goldSp2 = nullptr;
    cocos2d::Node* m_diamondSp2 = nullptr;
    cocos2d::Node* m_coinNum = nullptr;
    cocos2d::Node* m_label5 = nullptr;
    cocos2d::Node* m_levelNum = nullptr;
    cocos2d::Node* m_label9 = nullptr;
};

}  // namespace fightNS
