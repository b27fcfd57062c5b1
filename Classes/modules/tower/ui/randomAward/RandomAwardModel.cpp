/*
 * Carries the treasure hunt's traffic: requests go out from the two call methods, and the answers
 * come back through two listeners to the controller. It keeps no draw state of its own; the
 * caller's lock tracks the draw that is out. The listeners are added once in inited and taken off
 * in the destructor.
 */
#include "modules/tower/ui/randomAward/RandomAwardModel.h"

#include <string>

#include "CommonRequest.pb.h"
#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveBuyRequest.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/VAzoChannel.h"
#include "game/ServerTool.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/randomAward/RandomAwardController.h"

namespace fightNS {
namespace {

constexpr int kAskState = 243, kState = 244, kDraw = 245, kDrawn = 246;

}  // namespace

RandomAwardModel::~RandomAwardModel() {
    // Without inited nothing was registered, so there is nothing to remove.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kState, m_list);
    ServerTool::getInstance()->removeMsg(kDrawn, m_draw);
}

void RandomAwardModel::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kState, m_list);
    ServerTool::getInstance()->listenMsg(kDrawn, m_draw);
}

void RandomAwardModel::onAwardListCall() {
    CommonRequest ask;
    ServerTool::getInstance()->send(kAskState, ask);
}

// The lock belongs to the caller, so the caller decides when the next draw may go. The event name
// joins type and count: type 1 with count 5 begins "XUNBAO_GOLD5".
bool RandomAwardModel::onRandomAwardCall(RequestLock& lock, int count, int type) {
    VAzoChannel::instance()->eventBegin(std::string(type == 1 ? "XUNBAO_GOLD" : "XUNBAO_DIAMOND") + std::to_string(count));
    TenContinuousActiveBuyRequest request;
    request.set_type(static_cast<uint32_t>(type));
    request.set_count(static_cast<uint32_t>(count));
    return lock.send(kDraw, request);
}

void RandomAwardModel::onAwardListBack(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<const TenContinuousActiveListAnswer*>(event->data) : nullptr;
    // An answer can arrive while no controller is attached; it is then dropped. The controller
    // gets a reference to the event's data, not a copy made here.
    if (answer != nullptr && m_controller != nullptr)
        static_cast<RandomAwardController*>(m_controller)->onAwardListBack(*answer);
}

void RandomAwardModel::onRandomAwardBack(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<const TenContinuousActiveBuyAnswer*>(event->data) : nullptr;
    if (answer != nullptr && m_controller != nullptr)
        static_cast<RandomAwardController*>(m_controller)->onRandomAwardBack(*answer);
}

}  // namespace fightNS
