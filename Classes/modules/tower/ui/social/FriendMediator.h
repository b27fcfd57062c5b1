#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The friend list (town screen 129) in its least form: the operations the item cells call, recorded.
class FriendMediator : public RecordingLayerMediator {
public:
    void creatGiftTip(int index, cocos2d::Vec2 point) { record("creatGiftTip", index, point); }
};

}  // namespace fightNS
