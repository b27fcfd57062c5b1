/*
 * Keeps the recharge total and the reward flag from the server's answer and passes on whether the
 * button effect is needed. A failed answer leaves the former values and posts nothing.
 */
#include "game/FirstTopUpManage.h"

#include "RechargeRewardListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"

namespace fightNS {

namespace {
constexpr int kRechargeRewardList = 403;
constexpr int kTopUpEffect = 926;
}  // namespace

FirstTopUpManage::FirstTopUpManage() : m_handle(this, &FirstTopUpManage::onNotifyUpdataTopUpManage) {
    ServerTool::getInstance()->listenMsg(kRechargeRewardList, m_handle);
}

void FirstTopUpManage::checkIsNeeShowTopUpEffect() {
    // The event carries the value itself in its data pointer.
    const intptr_t notNeeded = isNeeShowTopUpEffect() ? 0 : 1;
    // A needed effect arrives as a null pointer, which a receiver must read as 0 and not as
    // missing data.
    TMessage::getInstance()->sendMsg(kTopUpEffect, reinterpret_cast<void*>(notNeeded));
}

void FirstTopUpManage::onNotifyUpdataTopUpManage(TEvent* event) {
    const RechargeRewardListAnswer* a =
        event == nullptr ? nullptr : static_cast<const RechargeRewardListAnswer*>(event->data);
    if (a == nullptr) return;
    if (a->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onNotifyUpdataTopUpManage", __LINE__,
                              static_cast<int>(a->result()));
        return;
    }
    // Both values are stored before the check reads them: a total of 600 with flag 0 still needs
    // the effect.
    m_totalRmb = a->totalrmb();
    m_flag = a->flag();
    checkIsNeeShowTopUpEffect();
}

}  // namespace fightNS
