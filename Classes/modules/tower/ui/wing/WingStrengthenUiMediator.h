#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Wing strengthening (town screen 165) in its least form: the operations the item cells call, recorded.
class WingStrengthenUiMediator : public RecordingLayerMediator {
public:
    void creatWingMaterialTip(cocos2d::Vec2 point) { record("creatWingMaterialTip", point); }
};

}  // namespace fightNS
