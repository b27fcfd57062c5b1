/*
 * Answers the team-copy screens' questions from the configuration tables and the player's data,
 * and keeps no state of its own. A copy id leads to its row, the row's map id to the stage, and
 * the stage to its name, icon and level condition. teamCopyPurchase() stands apart and weighs the
 * player's VIP row and diamonds against the next price.
 */
#include "modules/tower/ui/activitiesUI/TeamCopyStage.h"

#include <cstdlib>
#include <cstring>

#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {

const tagMultiRaidSet* teamCopyRow(int teamCopyId) {
    return GameConfigData::getInstance()->m_MultiRaidSet.getDataById(teamCopyId);
}

const tagMapSet* teamCopyStage(int teamCopyId) {
    const tagMultiRaidSet* copy = teamCopyRow(teamCopyId);
    return copy == nullptr ? nullptr : GameConfigData::getInstance()->m_MapSet.getDataById(copy->mapId);
}

// The pointer leads into the stage's own list, so it is good only as long as that row is.
const tagUnLockCond* stageLevelCondition(const tagMapSet& stage) {
    for (const tagUnLockCond& c : stage.unlock)
        if (c.type == 1) return &c;
    return nullptr;
}

std::string stageName(const tagMapSet& stage) { return fieldText(stage.name); }

uint64_t stageIconId(const tagMapSet& stage) {
    const std::string text = fieldText(stage.icon);
    // Reading stops at the first character that is not a digit, and text without a number gives 0:
    // "1203" gives 1203, "" gives 0.
    return std::strtoull(text.c_str(), nullptr, 10);
}

TeamCopyPurchase teamCopyPurchase(int bought) {
    GameConfigData* tables = GameConfigData::getInstance();
    const PlayerMyself* self = GameServerData::getInstance()->getPlayerMyself();
    const tagVIPSet* vip = self != nullptr ? tables->m_VIPSet.getDataById(static_cast<int>(self->getMyselfVipLevel())) : nullptr;
    // Price rows are keyed by the number of the purchase, so after 1 bought try the next price is
    // in row 2.
    const tagVIPResetSet* next = tables->m_VIPResetSet.getDataById(bought + 1);
    TeamCopyPurchase p;
    p.leftLine = tableText(42) + " " + std::to_string((vip != nullptr ? vip->teamCopyBuyTimes : 0) - bought);
    p.priceLine = tableText(43) + " " + std::to_string(next != nullptr ? next->teamCopyBuyPrice : 0);
    // The limit is tested before the diamonds. With 3 tries allowed, 1 bought and a price of 50,
    // 60 diamonds give Buy and 40 give Recharge; with 3 bought it is VipTip whatever the diamonds.
    // The next branch can use self unchecked, because vip is null whenever self is.
    if (vip == nullptr || bought >= vip->teamCopyBuyTimes || next == nullptr) p.step = TeamCopyPurchase::Step::VipTip;
    else if (static_cast<int64_t>(self->getDiamond()) >= next->teamCopyBuyPrice) p.step = TeamCopyPurchase::Step::Buy;
    else p.step = TeamCopyPurchase::Step::Recharge;
    return p;
}

}  // namespace fightNS
