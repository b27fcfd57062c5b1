/*
 * Stores a plunder's answer in the player's record, then reports a win or loss or shows a refusal.
 * The record is filled before the message or the scene change, so whatever reacts to them finds
 * this plunder's data.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/PlunderAnswer.h"

#include <algorithm>

#include "HijackAnswer.pb.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerManager.h"

namespace fightNS {

namespace {
constexpr int kMsgWon = 1545, kMsgLost = 1546;
constexpr uint32_t kLost = 0, kWon = 1;
// The texts don't follow the order of the results, so one can't be computed from the other: 24
// gives 327, but 25 gives 325.
constexpr struct {
    uint32_t result;
    int text;
} kRefusals[] = {{24, 327}, {25, 325}, {26, 326}};
}  // namespace

void takePlunderAnswer(const HijackAnswer& a, bool skipFight, bool withFighters) {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    me->setHijackResult(a.result() != 0);
    // Data of an earlier plunder goes first, since the calls below add to the record.
    me->clearHijackDatas();
    if (withFighters) {
        me->addHijackFighter(a.machai1());
        me->addHijackDefender(a.machai2());
    }
    // A count list shorter than the ids would be read past its end.
    const int items = std::min(a.itemid_size(), a.itemnum_size());
    // Three ids with two counts give two items; the third id is dropped.
    for (int i = 0; i < items; ++i) me->addHijackItems(static_cast<int32_t>(a.itemid(i)), static_cast<int32_t>(a.itemnum(i)));
    me->setHijackGold(static_cast<int>(a.gold()));
    me->setHijackExp(static_cast<int>(a.exp()));
    if (a.result() == kLost || a.result() == kWon) {
        if (skipFight)
            TMessage::getInstance()->sendMsg(a.result() == kWon ? kMsgWon : kMsgLost);
        else
            TowerManager::getInstance()->exitTower(SCENE_ZHUIZHAI, false);
        return;
    }
    for (const auto& r : kRefusals)
        if (a.result() == r.result) CommonTipsManage::getInstance()->playAnimTipsText(r.text);
}

}  // namespace fightNS
