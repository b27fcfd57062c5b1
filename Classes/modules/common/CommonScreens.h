#pragma once
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/login/loginUI/ConnectLoadingMediator.h"

namespace fightNS {

// Shared prompts (shortage, purchase, potion) in their least form: a plain
// view opened by number, so every scene's factory can hand one out before its layout exists.
class StrengthPotionMediator : public PlainLayerMediator {};

}  // namespace fightNS
