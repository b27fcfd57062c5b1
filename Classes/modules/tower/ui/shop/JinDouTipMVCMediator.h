#pragma once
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

// The gold-bean shortage tip (town screen 159): the gold-bean or the fate-stone notice, a go
// button that opens the recharge view of the VIP screen (43) and a cancel; either button
// releases the tip. Main thread only.
class JinDouTipMVCMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 159;

    JinDouTipMVCMediator();
    void inited() override;
    void initContorler() override;
    // 1 or more shows the gold-bean notice, below 1 the fate-stone one.
    void setType(int type);
};

class JinDouTipMVCController : public CControler {
public:
    void initModle() override;
    void inited() override;

private:
    JinDouTipMVCMediator* screen() const { return static_cast<JinDouTipMVCMediator*>(m_mediator); }
    void onCancelClick(TEvent*);
    void onGoClick(TEvent*);

    ViewEvents<JinDouTipMVCController> m_events;
};

class JinDouTipMVCModle : public CModle {};

}  // namespace fightNS
