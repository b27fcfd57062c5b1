#pragma once
#include "engine/Layer.h"
#include "engine/Node.h"
#include "game/MercenaryInfoEx.h"
#include "engine/Macros.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Henchman screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class MercenaryDetailMediator : public PlainLayerMediator {};
class MercenaryRaiseStarMediator : public PlainLayerMediator {};
class MercenaryCultivateMediator : public PlainLayerMediator {};
class MercenaryExpMixtureMediator : public PlainLayerMediator {};
class MercenaryEquipmentMediator : public PlainLayerMediator {};
class MercenaryComposeEqMediator : public PlainLayerMediator {};
class MercenarySkillTipMediator : public PlainLayerMediator {};
class MercenaryObtainEffectMediator : public PlainLayerMediator {};

// The level-up layer the detail opens, in its least form: an empty node that keeps what its
// opener gave it.
class MercenaryLevelUpEx : public cocos2d::Node {
public:
    CREATE_FUNC(MercenaryLevelUpEx);
    void setMercenary(MercenaryInfoEx* r, bool fromDetail) {
        mercenary = r;
        openedFromDetail = fromDetail;
    }
    MercenaryInfoEx* mercenary = nullptr;
    bool openedFromDetail = false;
};

}  // namespace fightNS
