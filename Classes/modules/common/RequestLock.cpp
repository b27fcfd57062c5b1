#include "modules/common/RequestLock.h"

#include "game/ServerTool.h"
#include "modules/common/CommonTipsManage.h"

namespace fightNS {

RequestLock::RequestLock() {
    // The request may or may not have been done: the player is told, and may tap again.
    m_out.onNoAnswer([](const HeldRequests::NoAnswer& report, int) { tellNoAnswer(report); });
}

void RequestLock::tellNoAnswer(const HeldRequests::NoAnswer& report) {
    if (report.fate == HeldRequests::Fate::Failed) CommonTipsManage::getInstance()->playAnimTipsText(kNoAnswerText);
}

bool RequestLock::send(int id, google::protobuf::MessageLite& request) {
    if (locked()) return false;
    // Set first: a request the endpoint supersedes at once is reported during the send.
    m_out.setRequestId(id);
    m_out.sent(ServerTool::getInstance()->send(id, request), 0);
    return locked();
}

void RequestLock::release() {
    int value = 0;
    m_out.takeAnswered(value);
}

void RequestLock::onNoAnswer(std::function<void(const HeldRequests::NoAnswer&)> f) {
    if (!f) {
        m_out.onNoAnswer(nullptr);
        return;
    }
    m_out.onNoAnswer([f](const HeldRequests::NoAnswer& report, int) { f(report); });
}

}  // namespace fightNS
