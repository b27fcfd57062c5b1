#pragma once
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Shared prompts (spinner, shortage, purchase, potion) in their least form: a plain
// view opened by number, so every scene's factory can hand one out before its layout exists.
class ConnectLoadingMediator : public PlainLayerMediator {};
class StrengthPotionMediator : public PlainLayerMediator {};

}  // namespace fightNS
