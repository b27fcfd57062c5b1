#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/ViewEvents.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;

class MercenaryExpMixtureModel : public CModle {
public:
    void inited() override {}
};

// Taps and holds on the three potions, the redraws on 1222 and 1232, closing by a touch
// outside the panel. A hold uses one potion every 0.2 s without waiting for the answers.
class MercenaryExpMixtureControllor : public CControler {
public:
    static constexpr int kKinds = 3;

    ~MercenaryExpMixtureControllor() override;
    void initModle() override;
    void inited() override;

    void onEnter(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchMoved(TEvent*) {}
    void onTouchEnd(TEvent* event);
    void repeatUseExpCallback(float dt);
    void show();
    void setMixtureCount();
    bool checkTouchOutFrame(cocos2d::Touch* touch);
    cocos2d::Sprite* checkTouchMixture(cocos2d::Touch* touch);
    void onCloseHandler(TEvent* event = nullptr);
    void onUseExpMixtureHandler(cocos2d::Sprite* icon);
    void showMsgTips(int textId);

private:
    class MercenaryExpMixtureMediator* screen() const;

    bool m_outsideTouchBegan = false;
    bool m_mixtureTouchBegan = false;
    EnterFrameCallSystem* m_repeatCall = nullptr;
    bool m_repeating = false;
    TEventHandle<MercenaryExpMixtureControllor> m_redraw{this, &MercenaryExpMixtureControllor::onEnter};
    TEventHandle<MercenaryExpMixtureControllor> m_stop{this, &MercenaryExpMixtureControllor::onStopCurNewbie};
    ViewEvents<MercenaryExpMixtureControllor> m_events;
};

// Town screen 85: experience potions for the detail's henchman: its head, name, level and bar,
// and the three potion kinds (91100, 91200, 91300) with their counts and gains. Released by a
// touch that begins and ends outside the panel.
class MercenaryExpMixtureMediator : public LayoutMediator {
public:
    static constexpr int kKinds = 3;
    static constexpr int kKindIds[kKinds] = {91100, 91200, 91300};

    MercenaryExpMixtureMediator();
    ~MercenaryExpMixtureMediator() override;
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);

    bool ClickMixture500Guide(const GuiPareStruct& guide);
    bool ClickCloseGuide(const GuiPareStruct& guide);

    cocos2d::Sprite* mixture(int i) const { return m_mixtures[i]; }
    cocos2d::Sprite* pressed() const { return m_pressed; }
    GuideOverlays& guides() { return m_guides; }

private:
    friend class MercenaryExpMixtureControllor;
    bool guideOn(cocos2d::Node* target, const GuiPareStruct& guide);

    cocos2d::Node* m_close = nullptr;
    cocos2d::Sprite* m_head = nullptr;
    cocos2d::Sprite* m_mixtures[kKinds] = {};
    cocos2d::Label* m_counts[kKinds] = {};
    cocos2d::Label* m_exp = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Node* m_light = nullptr;
    cocos2d::Node* m_shades[kKinds] = {};
    cocos2d::Node* m_full = nullptr;
    cocos2d::Label* m_gains[kKinds] = {};
    cocos2d::Node* m_expBar = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Sprite* m_pressed = nullptr;  // a child of the view, or null
    cocos2d::Node* m_tipsNode = nullptr;
    GuideOverlays m_guides;
};

}  // namespace fightNS
