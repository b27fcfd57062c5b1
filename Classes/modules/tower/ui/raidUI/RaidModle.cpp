/*
 * Sends the leave and occupied-stage requests and handles three server answers through handlers
 * that are registered in inited and taken off in the destructor. An accepted leave ends the
 * battle, moves the player and changes the scene. A gift answer frees the claim lock first and
 * then goes to the controller, which either plays the gift animation or gets its chests back.
 */
#include "modules/tower/ui/raidUI/RaidModle.h"

#include "CommonRequest.pb.h"
#include "RaidLeaveAnswer.pb.h"
#include "RaidOccupyListAnswer.pb.h"
#include "RaidSectionStarGiftQueryAnswer.pb.h"
#include "comm/TEvent.h"
#include "core/GameSceneManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/ui/raidUI/RaidController.h"

namespace fightNS {

RaidModle::~RaidModle() {
    // Without inited nothing was registered. Otherwise the handlers must come off here, since they
    // are members and point back at this object.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kLeaveAnswer, m_leave);
    ServerTool::getInstance()->removeMsg(kGiftAnswer, m_gift);
    ServerTool::getInstance()->removeMsg(kOccupyList, m_occupy);
}

void RaidModle::inited() {
    ServerTool::getInstance()->listenMsg(kLeaveAnswer, m_leave);
    ServerTool::getInstance()->listenMsg(kGiftAnswer, m_gift);
    ServerTool::getInstance()->listenMsg(kOccupyList, m_occupy);
    m_listening = true;
    // Runs when a claim ends without its answer. The tip is shown for the Failed fate alone, while
    // the chests come back whatever the fate.
    m_giftOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        if (report.fate == HeldRequests::Fate::Failed)
            CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
        if (auto* controller = static_cast<RaidController*>(m_controller)) controller->setChestEnabled(true);
    });
}

void RaidModle::onMainCityCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kLeaveRequest, request);
    m_leaving = true;
}

void RaidModle::onMyRaidCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kMyStagesRequest, request);
}

void RaidModle::onMainCityBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidLeaveAnswer*>(event->data) : nullptr;
    // Only the answer to our own leave: the battle's own leave answers come here too.
    if (answer == nullptr || !m_leaving) return;
    // Cleared before the result is read, so a refused leave ends here too and later answers are
    // ignored until onMainCityCall sends again.
    m_leaving = false;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    BattleManager::getInstance()->exitBattle();
    // Position and scene id are stored before goToScene, so whatever that call sets up finds the
    // player already moved.
    PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    player->setPosX(static_cast<float>(answer->posx()));
    player->setPosY(static_cast<float>(answer->posy()));
    player->setSceneId(answer->sceneid());
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
}

void RaidModle::onRaidGiftBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidSectionStarGiftQueryAnswer*>(event->data) : nullptr;
    auto* controller = static_cast<RaidController*>(m_controller);
    if (answer == nullptr || controller == nullptr) return;
    // Released ahead of the result check, so a refused claim frees the lock as well.
    m_giftOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        controller->setChestEnabled(true);  // the claim is over; chests stay usable
        return;
    }
    // Copied before the animation starts, because the model keeps no hold on the event's data.
    GameServerData::getInstance()->getPlayerMyself()->m_starGiftQuery = *answer;
    controller->playGiftAnimation();
}

void RaidModle::onRaidOccupationBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidOccupyListAnswer*>(event->data) : nullptr;
    if (answer != nullptr && answer->result() != 0) UtilTool::logOutError(static_cast<int>(answer->result()));
}

}  // namespace fightNS
