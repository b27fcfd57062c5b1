#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CMediator.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// The summon confirmation over the summoned boss screen: the price of one summon and of ten;
// each choice asks once more in the common dialog, then has the summoned boss screen beneath
// send the summon (595): that screen takes its answer (596) and holds it out until then. Main
// thread only.
class BossTips1Mediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 180;

    BossTips1Mediator();
    // Built into `parent` for summoned boss `bossId`; nothing (logged) without its row or texts.
    void inited(void* parent, int bossId);
    // Texts 667 (one summon), 669 (one summon, `tickets` owned too few), 670 (ten summons).
    void showWarningDialog(int textId, int tickets);
    void setPosition(float x, float y);
    void onCloseHandler();

    void onCall1Click(TEvent* event);
    void onCall2Click(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onConfirm(TEvent* event);
    void onCancel(TEvent* event);

private:
    HeldRef<cocos2d::Node> m_target;
    int32_t m_bossId = 0;
    int m_summonType = 0;
    GangCloseArea m_close;
    GangOutsideTap m_outside;
    GangConfirm m_dialog;
    ViewEvents<BossTips1Mediator> m_events;
    TEventHandle<BossTips1Mediator> m_confirm{this, &BossTips1Mediator::onConfirm};
    TEventHandle<BossTips1Mediator> m_cancel{this, &BossTips1Mediator::onCancel};
};

}  // namespace fightNS
