/*
 * Opens the waiting room of a team copy over the city and handles the answer to a join request.
 * showJoinAnswer() sorts the result; on success openJoinedTeamRoom() has openTeamRoom() build the
 * room and then fills its seats from the answer.
 */
#include "modules/tower/ui/activitiesUI/TeamRoomOpening.h"

#include "RaidRoomQuickJoinAnswer.pb.h"
#include "TeamRoomRules.h"
#include "engine/Node.h"
#include "game/UtilTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/MultiPlayerWaitingMediator.h"

namespace fightNS {
namespace {
// Both ids are 0 but belong to different managers: the city to TowerMediatorManager, the room to
// CommonMediatorManager.
constexpr unsigned kCityScreen = 0, kRoomScreen = 0;
constexpr int kAboveCity = 25;
constexpr int kRoomFull = 634, kRoomGone = 635;
}  // namespace

MultiPlayerWaitingMediator* openTeamRoom(int teamCopyId) {
    // The city is only looked up, never created here. Without its target the function returns
    // before the release below, so a room that is already open stays.
    CMediator* city = TowerMediatorManager::getInstance()->getMediator(kCityScreen, false);
    auto* target = city != nullptr ? static_cast<cocos2d::Node*>(city->getTarget()) : nullptr;
    if (target == nullptr) return nullptr;
    CommonMediatorManager* common = CommonMediatorManager::getInstance();
    // Released before it is asked for again, so that the new room does not start with the seats of
    // the last one.
    common->releaseMediator(kRoomScreen);
    auto* room = dynamic_cast<MultiPlayerWaitingMediator*>(common->getMediator(kRoomScreen, true));
    if (room == nullptr) return nullptr;
    room->registerTarget(target);
    if (room->getView() != nullptr) room->getView()->setLocalZOrder(kAboveCity);
    room->setVisible(true);
    room->setRaid(teamCopyId);
    return room;
}

void openJoinedTeamRoom(const RaidRoomQuickJoinAnswer& a) {
    MultiPlayerWaitingMediator* room = openTeamRoom(static_cast<int>(a.id()));
    if (room == nullptr) return;
    // The seats can be set only once the room exists. The flags go over as 1 or 0, so an unlocked
    // leader who is not ready passes 0 for locked, 1 for leader and 0 for ready.
    for (const RoomPlace& p : readRoomPlaces(a))
        room->setMember(static_cast<int>(p.pos), p.locked ? 1 : 0, p.member, p.name, static_cast<int>(p.level),
                        static_cast<int>(p.avatar), static_cast<int>(p.used), static_cast<int>(p.bought),
                        static_cast<int>(p.fc), p.leader ? 1 : 0, p.ready ? 1 : 0);
}

// The return value follows the server's result alone: it is true for 0 even when openTeamRoom()
// found no city to open the room on.
bool showJoinAnswer(const RaidRoomQuickJoinAnswer& a) {
    switch (a.result()) {
        case 0: openJoinedTeamRoom(a); return true;
        case 54: CommonTipsManage::getInstance()->playAnimTipsText(kRoomGone); break;
        case 53: CommonTipsManage::getInstance()->playAnimTipsText(kRoomFull); break;
        default: UtilTool::logOutError(static_cast<int>(a.result())); break;
    }
    return false;
}

}  // namespace fightNS
