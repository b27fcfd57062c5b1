#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The first top-up gifts (town screen 153) in its least form: the operations the item cells call, recorded.
class FirstTopUpMediator : public RecordingLayerMediator {
public:
    void creatTip(int index, cocos2d::Vec2 point) { record("creatTip", index, point); }
};

}  // namespace fightNS
