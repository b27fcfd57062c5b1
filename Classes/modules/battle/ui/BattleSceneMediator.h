#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

struct GuiPareStruct;

// Battle screen 0, the battle interface. Here its least form: the view on which battle popups
// and the touch blocker are registered; the interface comes with the battle's screens.
class BattleSceneMediator : public PlainLayerMediator {
public:
    // What the stage scripts ask of the skill buttons and their guide hooks. Until the skill
    // buttons come with the interface no skill or henchman call is ready and no hook draws.
    virtual bool checkCanUseSkill(int) { return false; }
    virtual bool checkCanCallMachaiHelp() { return false; }
    virtual bool ClickSkillGuide(const GuiPareStruct&, int) { return false; }
    virtual bool clickPauseGuide(const GuiPareStruct&) { return false; }
    virtual bool clickAutoGuide(const GuiPareStruct&) { return false; }
};

}  // namespace fightNS
