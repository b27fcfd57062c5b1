#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Wing evolution (town screen 166) in its least form: the operations the item cells call, recorded.
class WingEvolutionUiMediator : public RecordingLayerMediator {
public:
    static constexpr unsigned int kTownScreen = 166;
    void setvisible(bool visible) { record("setvisible", visible); }
    void creatWingMaterialTip(cocos2d::Vec2 point) { record("creatWingMaterialTip", point); }
};

}  // namespace fightNS
