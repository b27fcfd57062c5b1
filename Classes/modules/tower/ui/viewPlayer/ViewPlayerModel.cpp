/*
 * Sends the player view's three requests and receives their answers from the server. Listeners are
 * added in inited and removed in the destructor under the same numbers and handles. A good player
 * detail goes straight to the controller's initData, while failures are reported through UtilTool.
 */
#include "modules/tower/ui/viewPlayer/ViewPlayerModel.h"

#include "FriendOperatorAnswer.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "GetUserDetailRequest.pb.h"
#include "comm/TEvent.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"

namespace fightNS {
namespace {
constexpr int kDetailRequest = 257, kDetailAnswer = 258;
constexpr int kAddRequest = 276, kAddAnswer = 277, kDeleteRequest = 282, kDeleteAnswer = 283;
constexpr int kFriendSentText = 203;

void sendFriendOperator(int id, uint64_t player) {
    FriendOperatorRequest request;
    // The id field is repeated, so add_ appends; each request carries a list of exactly one
    // player.
    request.add_playerid(player);
    ServerTool::getInstance()->send(id, request);
}
}  // namespace

ViewPlayerModel::~ViewPlayerModel() {
    // Without inited nothing was registered, so there is nothing to remove. After it, the handles
    // must come off here, because they are members and die with the model.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kDetailAnswer, m_info);
    ServerTool::getInstance()->removeMsg(kAddAnswer, m_added);
    ServerTool::getInstance()->removeMsg(kDeleteAnswer, m_deleted);
}

void ViewPlayerModel::inited() {
    ServerTool::getInstance()->listenMsg(kDetailAnswer, m_info);
    ServerTool::getInstance()->listenMsg(kAddAnswer, m_added);
    ServerTool::getInstance()->listenMsg(kDeleteAnswer, m_deleted);
    m_listening = true;
}

ViewPlayerController* ViewPlayerModel::getController() const {
    // Unchecked cast: this model has to be owned by a ViewPlayerController.
    return static_cast<ViewPlayerController*>(m_controller);
}

void ViewPlayerModel::onPlayerInfoCall(uint64_t id) {
    GetUserDetailRequest request;
    request.set_playerid(id);
    ServerTool::getInstance()->send(kDetailRequest, request);
}

void ViewPlayerModel::onAddFriendCall(uint64_t id) { sendFriendOperator(kAddRequest, id); }
void ViewPlayerModel::delFriendCall(uint64_t id) { sendFriendOperator(kDeleteRequest, id); }

void ViewPlayerModel::onPlayerInfoBack(TEvent* event) {
    // The payload arrives untyped, and the message number alone fixes its type. Each handler must
    // therefore be registered only for the number whose answer it casts to.
    const auto* answer = event != nullptr ? static_cast<const GetUserDetailAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // A refused detail stops before initData, so the view keeps whatever it showed before.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    getController()->initData(*answer);
}

void ViewPlayerModel::onAddFriendBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const FriendOperatorAnswer*>(event->data) : nullptr;
    if (answer == nullptr || answer->result() == 0) return;
    CommonTipsManage::getInstance()->playAnimTipsText(kFriendSentText);
    UtilTool::logOutError(static_cast<int>(answer->result()));
}

void ViewPlayerModel::onDelFriendBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const FriendOperatorAnswer*>(event->data) : nullptr;
    // Result 0 passes without any action here; only a refusal is reported.
    if (answer != nullptr && answer->result() != 0) UtilTool::logOutError(static_cast<int>(answer->result()));
}

}  // namespace fightNS
