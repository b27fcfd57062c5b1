#pragma once
#include "EntityController.h"

namespace fightNS {

class BattleBufManager;

// The controller of every fighter and effect: the act player and state machine, the actions of
// the current key frame (once on the step a key frame is entered, or on every step while it is
// current) and the fighter's buffs, which run on every logic step.
class MonsterController : public EntityController {
public:
    MonsterController();
    ~MonsterController() override;

    // Ends every buff, then the controller reset.
    void reset() override;
    // The controller update, then the buffs.
    void onEnterFrame() override;
    void excuseAction(AbstractKeyFrame* frame) override;

    BattleBufManager* m_bufManager;
};

}  // namespace fightNS
