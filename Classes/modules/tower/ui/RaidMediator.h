#pragma once
#include "inc/CControler.h"
#include "modules/common/PlainLayerMediator.h"

class TEvent;

namespace fightNS {

// The stage selection's input; here only its gift-selection flag, which lets the chapter
// gifts take touches (cleared while a gift is shown, set when the reward popup closes), and
// which of the two stage lists shows.
class RaidController : public CControler {
public:
    enum class Stages { Normal, Elite };

    void onNormalLevelClick(TEvent*) { m_stages = Stages::Normal; }
    void onEliteLevelClick(TEvent*) { m_stages = Stages::Elite; }
    Stages getStages() const { return m_stages; }

    bool m_giftSelectable = false;

private:
    Stages m_stages = Stages::Normal;
};

// Town screen 12, battle screen 13: the stage selection, in its least form (a plain view)
// with its controller; the stages themselves come with their feature.
class RaidMediator : public PlainLayerMediator {
public:
    void initContorler() override { m_controller = new RaidController(); }
    RaidController* getRaidController() const { return static_cast<RaidController*>(m_controller); }
};

}  // namespace fightNS
