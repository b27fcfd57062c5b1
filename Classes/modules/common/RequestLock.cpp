#include "modules/common/RequestLock.h"

#include <google/protobuf/message_lite.h>

#include "game/ServerTool.h"
#include "modules/common/CommonTipsManage.h"

namespace fightNS {

// The request may or may not have been done: the player is told, and may tap again.
void RequestLock::tellNoAnswer(const HeldRequests::NoAnswer& report) {
    if (report.fate == HeldRequests::Fate::Failed) CommonTipsManage::getInstance()->playAnimTipsText(kNoAnswerText);
}

RequestLock::RequestLock() {
    m_out.onNoAnswer([this](const HeldRequests::NoAnswer& report, int) {
        // The handler may let go of the screen that owns this lock.
        const Handler handler = m_onNoAnswer;
        handler(report);
    });
}

bool RequestLock::send(int id, google::protobuf::MessageLite& request) {
    if (locked()) return false;
    // A request the re-login makes anew is refused while the link is down, not kept.
    const bool held = HeldRequests::instance().holds(id);
    // Set first: a request the endpoint supersedes at once is reported during the send.
    m_out.setRequestId(id);
    m_out.sent(ServerTool::getInstance()->send(id, request), 0);
    if (locked()) return true;
    const bool superseded = held && HeldRequests::supersededByRelogin(id, request.SerializePartialAsString());
    const HeldRequests::NoAnswer refused{id, superseded ? HeldRequests::Fate::Superseded : HeldRequests::Fate::Failed};
    const Handler handler = m_onNoAnswer;
    handler(refused);
    return false;
}

void RequestLock::release() {
    int value = 0;
    m_out.takeAnswered(value);
}

void RequestLock::onNoAnswer(std::function<void(const HeldRequests::NoAnswer&)> f) {
    m_onNoAnswer = f ? std::move(f) : Handler([](const HeldRequests::NoAnswer&) {});
}

}  // namespace fightNS
