#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/RecordingLayerMediator.h"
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

// The world-boss failure screen (battle 50) in its least form: whether relive is forbidden is
// recorded.
class WorldBossFailUIMediator : public RecordingLayerMediator {
public:
    void setCannotRelive(bool cannot) { record("setCannotRelive", cannot); }
};

}  // namespace fightNS
