#pragma once
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Shop, exchange and VIP prompt screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class OldManMysteryTipMediator : public PlainLayerMediator {};
class StoreUIMediator : public PlainLayerMediator {};
class DiamondToLieMingMediator : public PlainLayerMediator {};
// The VIP recommendation (town screen 139): the tip kind it is told to show, recorded.
class VipRecommendMediator : public RecordingLayerMediator {
public:
    void showTipType(int tipType) { record("showTipType", tipType); }
};
class VipTipMediator : public PlainLayerMediator {};
class JinDouTipMVCMediator : public PlainLayerMediator {};
class DiamondToDragonSoulMediator : public PlainLayerMediator {};
class DragonSoulRechargeMediator : public PlainLayerMediator {};
class ExchangeStoreMediator : public PlainLayerMediator {};

}  // namespace fightNS
