/*
 * Sends the repeat draws made from the draw result and takes their answers to its controller.
 * Every send goes through one RequestLock, and an answer is handled only while that lock is held,
 * which keeps out answers to draws sent elsewhere. An accepted result fills the screen, while a
 * refused one or a missing answer only enables the controller again.
 */
#include "modules/tower/ui/randomAward/RandomAwardDetailModel.h"

#include <string>

#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveBuyRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/VAzoChannel.h"
#include "game/ServerTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailController.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"

namespace fightNS {
namespace {
constexpr int kDraw = 245, kDrawn = 246;
}

RandomAwardDetailModel::~RandomAwardDetailModel() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kDrawn, m_drawn);
}

void RandomAwardDetailModel::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kDrawn, m_drawn);
    // The tip is shown only for the Failed fate, but the controller is enabled again whatever the
    // fate, since no answer will come to do it.
    m_drawOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        if (report.fate == HeldRequests::Fate::Failed)
            CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
        auto* controller = static_cast<RandomAwardDetailController*>(m_controller);
        if (controller != nullptr) controller->enableAgain();
    });
}

bool RandomAwardDetailModel::onRandomAwardCall(int count, int type) {
    VAzoChannel::instance()->eventBegin(std::string(type == 1 ? "XUNBAO_GOLD" : "XUNBAO_DIAMOND") + std::to_string(count));
    TenContinuousActiveBuyRequest request;
    request.set_type(static_cast<uint32_t>(type));
    request.set_count(static_cast<uint32_t>(count));
    return m_drawOut.send(kDraw, request);
}

void RandomAwardDetailModel::onRandomAwardBack(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<TenContinuousActiveBuyAnswer*>(event->data) : nullptr;
    auto* controller = static_cast<RandomAwardDetailController*>(m_controller);
    // With the lock free, this model has no draw out, so the answer belongs to someone else and is
    // dropped.
    if (answer == nullptr || controller == nullptr || !m_drawOut.locked()) return;
    m_drawOut.release();
    const uint32_t result = answer->result();
    // These three results go to initData and are kept in fullType, so the controller can tell them
    // apart; any other value counts as a refusal.
    if (result == 0 || result == 9 || result == 13) {
        fullType = static_cast<int>(result);
        controller->initData(answer);
        return;
    }
    controller->enableAgain();
    VAzoChannel::instance()->eventEnd("XUNBAO");
}

}  // namespace fightNS
