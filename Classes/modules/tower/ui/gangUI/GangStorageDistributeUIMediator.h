#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The guild storage distribution (town screen 212) in its least form: the operations the item cells call, recorded.
class GangStorageDistributeUIMediator : public RecordingLayerMediator {
public:
    void creatGangAwardTip(int index, cocos2d::Vec2 point) { record("creatGangAwardTip", index, point); }
};

}  // namespace fightNS
