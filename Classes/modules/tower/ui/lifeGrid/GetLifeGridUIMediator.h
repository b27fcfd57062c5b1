#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Fate-stone hunting (town screen 25) in its least form: the operations the item cells call, recorded.
class GetLifeGridUIMediator : public RecordingLayerMediator {
public:
    void onGridClickByIndex(int index) { record("onGridClickByIndex", index); }
};

}  // namespace fightNS
