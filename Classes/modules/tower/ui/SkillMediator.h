#pragma once
#include "inc/CControler.h"
#include "modules/common/PlainLayerMediator.h"

class TEvent;

namespace fightNS {

// Closing the skill screen (town screen 22), as other screens ask for it: the close sound,
// then the screen is released.
class SkillController : public CControler {
public:
    void onCloseClick(TEvent* event);
};

// The skill screen in its least form: a plain view; its panels come with the feature.
class SkillMediator : public PlainLayerMediator {
public:
    void initContorler() override { m_controller = new SkillController(); }
};

}  // namespace fightNS
