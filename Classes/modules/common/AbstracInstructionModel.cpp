/*
 * Keeps at most one TMessage subscription: m_msgId names it, or is negative while there is none,
 * and the destructor drops it.
 */
#include "modules/common/AbstracInstructionModel.h"

#include "comm/TMessage.h"
#include "modules/common/AbstracInstructionMediator.h"

namespace fightNS {

AbstracInstructionModel::~AbstracInstructionModel() {
    if (m_msgId >= 0) TMessage::getInstance()->removeMsg(m_msgId, m_handle);
}

void AbstracInstructionModel::addUpdateMessageListerner(int id) {
    if (id < 0 || id == m_msgId) return;
    // The old id goes first, while m_msgId still names it.
    if (m_msgId >= 0) TMessage::getInstance()->removeMsg(m_msgId, m_handle);
    TMessage::getInstance()->listenMsg(id, m_handle);
    m_msgId = id;
}

void AbstracInstructionModel::onUpdateContentHandler(TEvent*) {
    if (auto* mediator = static_cast<AbstracInstructionMediator*>(m_mediator)) mediator->updateContent();
}

}  // namespace fightNS
