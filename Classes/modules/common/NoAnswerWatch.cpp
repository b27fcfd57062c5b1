/*
 * Listens for the link's report from construction to destruction and acts on it only while the
 * watched request is out.
 */
#include "modules/common/NoAnswerWatch.h"

#include <utility>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/HeldRequests.h"
#include "modules/common/CommonTipsManage.h"

namespace fightNS {

NoAnswerWatch::NoAnswerWatch(int requestId, std::function<void()> onNoAnswer)
    : m_requestId(requestId), m_onNoAnswer(std::move(onNoAnswer)) {
    TMessage::getInstance()->listenMsg(HeldRequests::kMsgNotResent, m_report);
}

NoAnswerWatch::~NoAnswerWatch() { TMessage::getInstance()->removeMsg(HeldRequests::kMsgNotResent, m_report); }

void NoAnswerWatch::onReport(TEvent* event) {
    const int* id = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (id == nullptr || *id != m_requestId || !m_out) return;
    // Cleared before the handler runs, so a handler that calls started() again keeps its new
    // request marked as out.
    m_out = false;
    CommonTipsManage::getInstance()->playAnimTipsText(kNoAnswerText);
    if (m_onNoAnswer) m_onNoAnswer();
}

}  // namespace fightNS
