#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/RecordingLayerMediator.h"

class TEvent;

namespace fightNS {

// The stage detail (town screen 13, battle 14) in its least form: it records the stage that
// local 310 names.
class RaidDetailMediator : public RecordingLayerMediator {
public:
    static constexpr int kShowRaidDetail = 310;
    RaidDetailMediator();
    ~RaidDetailMediator() override;
    void onShowRaid(TEvent* event);

private:
    TEventHandle<RaidDetailMediator> m_show{this, &RaidDetailMediator::onShowRaid};
};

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
