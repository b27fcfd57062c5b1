#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The level rewards (town screen 133) in its least form: the operations the item cells call, recorded.
class LevelRwardMediator : public RecordingLayerMediator {
public:
    void creatTip(int index, cocos2d::Vec2 point) { record("creatTip", index, point); }
};

}  // namespace fightNS
