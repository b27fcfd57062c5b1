/*
 * Looks up treasure hunt prices, applies the running diamond rate and reads the player's diamonds,
 * with 0 standing in for a missing row or player.
 */
#include "modules/tower/ui/randomAward/HuntPrices.h"

#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"

namespace fightNS {
namespace {
constexpr int kDiamondRate = 5;
}

int huntPrice(int row) {
    const tagTenActivityPriceSet* r = GameConfigData::getInstance()->m_TenActivityPriceSet.getDataById(row);
    return r != nullptr ? r->price : 0;
}

// The cast drops the fraction: a price of 25 at a rate of 0.5 gives 12.
int huntDiamondPrice(int row) { return static_cast<int>(ActivityHelper::getRateDataByType(kDiamondRate) * huntPrice(row)); }

uint32_t huntDiamonds() {
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    return me != nullptr ? me->getDiamond() : 0;
}

}  // namespace fightNS
