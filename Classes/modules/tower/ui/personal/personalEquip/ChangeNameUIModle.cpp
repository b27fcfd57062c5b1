#include "modules/tower/ui/personal/personalEquip/ChangeNameUIModle.h"

#include "CommonAnswer.pb.h"
#include "PlayerRenameRequest.pb.h"
#include "comm/TEvent.h"
#include "game/ServerTool.h"
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIMediator.h"

namespace fightNS {

ChangeNameUIModle::~ChangeNameUIModle() { ServerTool::getInstance()->removeMsg(kRenameAnswer, m_answer); }

void ChangeNameUIModle::inited() { ServerTool::getInstance()->listenMsg(kRenameAnswer, m_answer); }

void ChangeNameUIModle::requestRename(const std::string& name) {
    // The name out is the one its answer gives the role.
    if (m_renameOut.locked()) return;
    m_sentName = name;
    PlayerRenameRequest request;
    request.set_name(name);
    m_renameOut.send(kRenameRequest, request);
}

void ChangeNameUIModle::onAnswerChangeName(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    m_renameOut.release();
    // A copy: a successful answer releases the screen, and this model with it.
    const std::string sent = m_sentName;
    static_cast<ChangeNameUIMediator*>(m_mediator)->onAnswerChangeName(static_cast<int>(answer->result()), sent);
}

}  // namespace fightNS
