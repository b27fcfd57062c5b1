#pragma once
// The prompts both scenes' factories hand out (shortage, purchase, reward, potions).
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/login/loginUI/ConnectLoadingMediator.h"
