/*
 * Drives the count-down from its message to its release. The message shows the view, stamps the
 * server time and starts a per-frame call, which compares the clock with that stamp on each frame.
 * The destructor undoes both registrations made in inited().
 */
#include "modules/common/PVPCountingController.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/PVPCountingMediator.h"
#include "modules/common/PVPCountingModel.h"

namespace fightNS {

PVPCountingController::~PVPCountingController() {
    TMessage::getInstance()->removeMsg(kShowMessage, m_showHandle);
    // Null when inited() never ran.
    if (m_call) EnterFrameManager::releaseCall(m_call);
}

void PVPCountingController::initModle() { m_modle = new PVPCountingModel(); }

void PVPCountingController::inited() {
    TMessage::getInstance()->listenMsg(kShowMessage, m_showHandle);
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { onPlayAnimation(dt); };
}

void PVPCountingController::onShow(TEvent*) {
    // The cast is unchecked, so this controller works only under a PVPCountingMediator.
    auto* mediator = static_cast<PVPCountingMediator*>(m_mediator);
    mediator->setVisible(true);
    if (GUILayer* view = mediator->getView()) view->playAnimation("Time Timeline");
    m_showTime = ServerTimeManager::getInstance()->getNowTimeDUsec();
    m_call->start();
}

void PVPCountingController::onPlayAnimation(float) {
    // Shown at 10,000, the screen stays for a frame at 13,100 and goes at 13,101.
    if (ServerTimeManager::getInstance()->getNowTimeDUsec() - m_showTime < kShowMs) return;
    m_call->pause();
    // Deletes this controller: nothing of it is touched afterwards.
    BattleMediatorManager::getInstance()->releaseMediator(PVPCountingMediator::kScreenId);
}

}  // namespace fightNS
