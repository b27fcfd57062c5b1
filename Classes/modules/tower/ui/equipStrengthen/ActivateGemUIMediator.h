#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Gem activation (town screen 174) in its least form: the operations the item cells call, recorded.
class ActivateGemUIMediator : public RecordingLayerMediator {
public:
    void creatMaterialTip(cocos2d::Vec2 point) { record("creatMaterialTip", point); }
};

}  // namespace fightNS
