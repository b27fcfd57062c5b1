#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Wing strengthening (town screen 165) in its least form: the operations the item cells call, recorded.
class WingStrengthenUiMediator : public RecordingLayerMediator {
public:
    static constexpr unsigned int kTownScreen = 165;
    void setvisible(bool visible) { record("setvisible", visible); }
    void creatWingMaterialTip(cocos2d::Vec2 point) { record("creatWingMaterialTip", point); }
};

}  // namespace fightNS
