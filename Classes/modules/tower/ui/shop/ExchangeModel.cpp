/*
 * Sends the count and purchase requests and brings their answers back to the screen's own
 * handlers, with m_exchangeOut as the gate between one purchase and the next.
 */
#include "modules/tower/ui/shop/ExchangeModel.h"

#include <cstdint>

#include "ClickGoldCountAnswer.pb.h"
#include "ClickGoldExchangeRequest.pb.h"
#include "CommonRequest.pb.h"
#include "comm/TEvent.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"

namespace fightNS {

ExchangeModel::~ExchangeModel() {
    // Both handles are members and must be unregistered before they are destroyed.
    ServerTool::getInstance()->removeMsg(m_messages.countAnswer, m_info);
    ServerTool::getInstance()->removeMsg(m_messages.exchangeAnswer, m_exchange);
}

void ExchangeModel::inited() {
    ServerTool::getInstance()->listenMsg(m_messages.countAnswer, m_info);
    ServerTool::getInstance()->listenMsg(m_messages.exchangeAnswer, m_exchange);
}

void ExchangeModel::onInfoCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(m_messages.countRequest, request);
}

bool ExchangeModel::sendExchange(int count) {
    ClickGoldExchangeRequest request;
    request.set_count(static_cast<uint32_t>(count));
    return m_exchangeOut.send(m_messages.exchangeRequest, request);
}

void ExchangeModel::exchangeBack(TEvent* event) {
    // Released first, so the screen's handler already finds exchangeOut() false, whatever result
    // the answer carries.
    m_exchangeOut.release();
    onExchangeBack(event);
}

const ClickGoldCountAnswer* ExchangeModel::acceptedAnswer(TEvent* event) {
    // The cast is unchecked and the result points at the event's own data, so pass only these two
    // answers and do not keep the pointer.
    const auto* a = event != nullptr ? static_cast<const ClickGoldCountAnswer*>(event->data) : nullptr;
    if (a == nullptr) return nullptr;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return nullptr;
    }
    return a;
}

}  // namespace fightNS
