#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// One donation kind of screen 107: its currency icon, cost, gain and button ("icon%d" ..
// "bt%d"); the button's tag is the kind id once bound.
struct GangDonateNode {
    cocos2d::Node* icon = nullptr;
    cocos2d::Label* num = nullptr;
    cocos2d::Label* ob = nullptr;
    cocos2d::Node* button = nullptr;

    void bindDonateData(int id);
};

// Town screen 107, the numbered donation screen: up to four kinds of the donation table, each
// donated through the common dialog after the purse is checked. Nothing in the game opens it;
// it shows itself when the hub has new donation chances (1532) and goes on a donation's
// success (1525) or its close.
class GangDonateMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 107;
    static constexpr int kKinds = 4;

    GangDonateMediator();
    ~GangDonateMediator() override;
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    void setVisible(bool visible);
    void initArray();
    void bindData();
    // The confirmation for the kind of the button pressed last.
    void showDialog();
    void onRecruitSure(TEvent* = nullptr);
    void onRecruitCancel(TEvent* = nullptr);
    void setPressed(cocos2d::Node* button) { m_pressed.hold(button); }

    cocos2d::Node* getClose() const { return m_close; }
    cocos2d::Node* getAnchor() const { return m_anchor; }
    const std::vector<GangDonateNode>& nodes() const { return m_nodes; }

private:
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_anchor = nullptr;  // in the view, at the visible origin
    HeldRef<cocos2d::Node> m_pressed;
    std::vector<GangDonateNode> m_nodes;
    GangConfirm m_confirm;
    TEventHandle<GangDonateMediator> m_sure{this, &GangDonateMediator::onRecruitSure};
    TEventHandle<GangDonateMediator> m_cancel{this, &GangDonateMediator::onRecruitCancel};
};

class GangDonateControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onDonateClicked(TEvent* event);

private:
    GangDonateMediator* screen() const { return static_cast<GangDonateMediator*>(m_mediator); }
    GangCloseArea m_closeArea;
    ViewEvents<GangDonateControllor> m_events;
};

class GangDonateModel : public CModle {
public:
    GangDonateModel();
    ~GangDonateModel() override;

private:
    GangDonateMediator* screen() const { return static_cast<GangDonateMediator*>(m_mediator); }
    void onDonateSuccess(TEvent*);
    void onEnter(TEvent*);
    std::vector<std::pair<int, std::unique_ptr<TEventHandle<GangDonateModel>>>> m_handles;
};

}  // namespace fightNS
