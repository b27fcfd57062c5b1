#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The guild boss chapters (town screen 209) in its least form: the operations the item cells call, recorded.
class GangSelectBossChapteMainUIMediator : public RecordingLayerMediator {
public:
    void creatPersonAwardTip(int index, cocos2d::Vec2 point) { record("creatPersonAwardTip", index, point); }
    void creatGangAwardTip(int index, cocos2d::Vec2 point) { record("creatGangAwardTip", index, point); }
};

}  // namespace fightNS
