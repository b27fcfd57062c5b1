#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;

// Wears the piece (165) and hears the answer and the henchman bag's changes.
class MercenaryEquipmentModel : public CModle {
public:
    ~MercenaryEquipmentModel() override;
    void inited() override;
    void sendInstallReq();
    void onInstallBack(TEvent* event);
    void onItemsChanged(TEvent* event);

private:
    RequestLock m_wear;  // one out at a time
    TEventHandle<MercenaryEquipmentModel> m_answer{this, &MercenaryEquipmentModel::onInstallBack};
    TEventHandle<MercenaryEquipmentModel> m_items{this, &MercenaryEquipmentModel::onItemsChanged};
};

// Fills the panel from 1208, runs the one action that fits the piece, closes on a touch outside.
class MercenaryEquipmentControllor : public CControler {
public:
    enum State { kWear = 0, kFind = 1, kCompose = 2, kWorn = 3 };

    ~MercenaryEquipmentControllor() override;
    void initModle() override;
    void inited() override;
    void onEnter(TEvent* event);
    void onComposed(TEvent* event = nullptr);
    void onItemsChanged();
    void onStopCurNewbie(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onButtonClick(TEvent* event = nullptr);
    void close();

    int state() const { return m_state; }
    int count() const { return m_count; }
    int pieceId() const { return m_id; }

private:
    class MercenaryEquipmentMediator* screen() const;
    void showWearFace(int count);
    bool levelReached() const;
    void showRequiredLevel();

    int32_t m_id = 0;
    int32_t m_count = 0;
    int32_t m_state = kCompose;
    bool m_outsideTouchBegan = false;
    TEventHandle<MercenaryEquipmentControllor> m_show{this, &MercenaryEquipmentControllor::onEnter};
    TEventHandle<MercenaryEquipmentControllor> m_composed{this, &MercenaryEquipmentControllor::onComposed};
    TEventHandle<MercenaryEquipmentControllor> m_stop{this, &MercenaryEquipmentControllor::onStopCurNewbie};
    TEventHandle<MercenaryEquipmentControllor> m_began{this, &MercenaryEquipmentControllor::onTouchBegin};
    TEventHandle<MercenaryEquipmentControllor> m_ended{this, &MercenaryEquipmentControllor::onTouchEnd};
    TEventHandle<MercenaryEquipmentControllor> m_button{this, &MercenaryEquipmentControllor::onButtonClick};
};

// Town screen 86: one equipment piece of a first-generation henchman's slot with the action that
// fits it: wear, find where it drops, compose it, or nothing when worn. The detail opens it;
// the sources and compose screens open on its "node2".
class MercenaryEquipmentMediator : public LayoutMediator {
public:
    MercenaryEquipmentMediator();
    ~MercenaryEquipmentMediator() override;
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);
    // 0 plays "Left Timeline" (a side screen opens), 1 "Right Timeline" (it closes).
    void playAnimation(int which);
    bool ClickButtonGuide(const GuiPareStruct& guide);

    cocos2d::extension::ControlButton* button() const { return m_button; }
    MercenaryEquipmentControllor* controller() const { return static_cast<MercenaryEquipmentControllor*>(m_controller); }
    GuideOverlays& guides() { return m_guides; }

private:
    friend class MercenaryEquipmentControllor;
    cocos2d::Vec2 m_home;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::extension::ControlButton* m_button = nullptr;
    cocos2d::Vec2 m_rowPlaces[3];
    GuideOverlays m_guides;
};

}  // namespace fightNS
