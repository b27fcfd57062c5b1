#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The titles screen (town screen 10) in its least form: the operations the item cells call, recorded.
class PersonalTitleUIMediator : public RecordingLayerMediator {
public:
    void onSelectIndex(int index) { record("onSelectIndex", index); }

    int m_shownItemId = 0;
};

}  // namespace fightNS
