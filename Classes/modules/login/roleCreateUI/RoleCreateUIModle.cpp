/*
 * Sends the create-role and role-list requests and turns their answers into the next screen. A
 * created role is saved as the last login and the game is entered with it at once; a refusal logs
 * its code or shows a tip. The role-list answer decides where back leads: to the role list when
 * roles exist, otherwise to the login. Both handles are registered in inited() and stay so until
 * the destructor.
 */
#include "modules/login/roleCreateUI/RoleCreateUIModle.h"

#include "CreatePlayerAnswer.pb.h"
#include "CreatePlayerRequest.pb.h"
#include "PlayerInfoAnswer.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/VAzoChannel.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/DataMonitor.h"
#include "modules/login/roleCreateUI/RoleCreateUIControler.h"
#include "modules/login/roleListUI/RoleListUIModle.h"

namespace fightNS {

// The handles are members, so the server tool must drop them before they are destroyed.
RoleCreateUIModle::~RoleCreateUIModle() {
    ServerTool::getInstance()->removeMsg(kCreatePlayerAnswer, m_createdHandle);
    ServerTool::getInstance()->removeMsg(kPlayerInfoAnswer, m_listHandle);
}

void RoleCreateUIModle::inited() {
    ServerTool::getInstance()->listenMsg(kCreatePlayerAnswer, m_createdHandle);
    ServerTool::getInstance()->listenMsg(kPlayerInfoAnswer, m_listHandle);
    m_askedForList = false;
}

void RoleCreateUIModle::createRole(unsigned job, std::string& name) {
    CreatePlayerRequest request;
    request.set_name(name);
    request.set_job(job);
    ServerTool::getInstance()->send(kCreatePlayerRequest, request);
    VAzoChannel::instance()->addTag("CREATE_ROLE", "CREATE_ROLE_REQUEST");
}

void RoleCreateUIModle::onRoleListCall() {
    PlayerInfoRequest request;
    request.set_openid(ServerTool::getInstance()->m_rawOpenId);
    ServerTool::getInstance()->send(RoleListUIModle::kPlayerInfoRequest, request);
    m_askedForList = true;
}

void RoleCreateUIModle::onCreateRoleBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CreatePlayerAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // An empty list counts as failure even with result 0; it then reaches the last branch, which
    // logs 0 and shows no tip.
    if (answer->playerinfo_size() == 0 || answer->result() != 0) {
        const unsigned result = answer->result();
        if (result == 39) {
            CommonTipsManage::getInstance()->playAnimTipsText(kAccountFullText);
        } else if (result == 38) {
            CommonTipsManage::getInstance()->playAnimTipsText(kServerFullText);
        } else {
            UtilTool::logOutError(static_cast<int>(result));
            if (result == 3) CommonTipsManage::getInstance()->playAnimTipsText(kNameTakenText);
        }
        return;
    }
    // The last entry is taken as the new role: with three roles in the answer, index 2. The size
    // check above keeps the index from underflowing.
    const uint64_t role = answer->playerinfo(answer->playerinfo_size() - 1).playerid();
    ServerTool* tool = ServerTool::getInstance();
    DataMonitor::getInstance()->createRole(tool->m_serverId, role);
    LoginData* data = LoginData::getInstance();
    data->setPlayerId(role);
    data->setLoginServer(tool->m_serverId);
    data->setLoginOpenId(tool->m_rawOpenId);
    data->save();
    RoleListUIModle::enterGameByIndex(role);
    VAzoChannel::instance()->addTag("CREATE_ROLE", "CREATE_ROLE_SUCCESS");
}

void RoleCreateUIModle::onRoleListBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const PlayerInfoAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // The same answer number also serves the role list's own requests. Existing roles lead back
    // whoever asked, but an empty list leads to the login only once onRoleListCall has set the
    // flag.
    if (answer->playerinfo_size() > 0) {
        RoleCreateUIControler::backToRoleList();  // this model goes with the screen
    } else if (m_askedForList) {
        static_cast<RoleCreateUIControler*>(m_controller)->backToLogin();
    }
}

}  // namespace fightNS
