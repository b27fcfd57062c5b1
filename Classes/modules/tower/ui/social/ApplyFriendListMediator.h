#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The friend requests (town screen 130) in its least form: the operations the item cells call, recorded.
class ApplyFriendListMediator : public RecordingLayerMediator {
public:
    void creatGiftTip(int index) { record("creatGiftTip", index); }
};

}  // namespace fightNS
