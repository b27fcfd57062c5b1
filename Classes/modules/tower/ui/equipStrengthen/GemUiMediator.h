#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The gem screen (town screen 173) in its least form: the operations the item cells call, recorded.
class GemUiMediator : public RecordingLayerMediator {
public:
    void onSelectJewerly(int index) { record("onSelectJewerly", index); }
};

}  // namespace fightNS
