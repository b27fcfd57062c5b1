#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// Town screen 111, the guild's level upgrade: level, funds against what the next level needs
// (numbers and bar), the member capacity gained, and the upgrade (322). Filled on 1526; a
// success (1516) closes it and the control panel.
class GangUpdateMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 111;

    GangUpdateMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    void setLevel(int level);
    void setExp(int current, int required);
    void setTotalDonate(int funds);
    void setRequiredDonate(int funds);
    void setCapacityGain(int gain);

    cocos2d::Node* getCloseButton() const { return m_close; }

private:
    cocos2d::Node* m_close = nullptr;
};

class GangUpdateControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onUpdateClicked(TEvent* event);

private:
    GangUpdateMediator* screen() const { return static_cast<GangUpdateMediator*>(m_mediator); }
    GangCloseArea m_closeArea;
    ViewEvents<GangUpdateControllor> m_events;
};

class GangUpdateModel : public CModle {
public:
    GangUpdateModel();
    ~GangUpdateModel() override;
    void sendGangUpdate();

private:
    void onEnter(TEvent* event);
    void onGangUpdateSuccess(TEvent* event);
    TEventHandle<GangUpdateModel> m_fill{this, &GangUpdateModel::onEnter};
    TEventHandle<GangUpdateModel> m_success{this, &GangUpdateModel::onGangUpdateSuccess};
};

}  // namespace fightNS
