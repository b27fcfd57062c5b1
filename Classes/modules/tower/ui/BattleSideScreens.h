#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/RecordingLayerMediator.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossFail.h"
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"

class TEvent;

namespace fightNS {

// The hero challenge (battle screen 17) in its least form: what the result screens ask of it
// is recorded; the sound settings the finish screen hands it are kept.
class HeroChallengeUIMediator : public RecordingLayerMediator {
public:
    static bool IsMusicOpen;
    static bool IsSoundOpen;
    void setVisible(bool visible);
};

}  // namespace fightNS
