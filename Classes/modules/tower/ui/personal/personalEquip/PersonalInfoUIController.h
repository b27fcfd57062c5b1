#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

// The attribute page's input: the player manager's "attributes changed" (local 900) redraws
// it, and the rename button opens town screen 158 on the panel's "midNode" (once: registering
// it on the same node again does nothing).
class PersonalInfoUIController : public CControler {
public:
    static constexpr int kMsgAttrChanged = 900;
    static constexpr unsigned int kRenameScreen = 158;

    ~PersonalInfoUIController() override;
    void inited() override;

    void onAttrChanged(TEvent* event);
    void onChangeClick(TEvent* event);

private:
    TEventHandle<PersonalInfoUIController> m_attrChanged{this, &PersonalInfoUIController::onAttrChanged};
    TEventHandle<PersonalInfoUIController> m_change{this, &PersonalInfoUIController::onChangeClick};
};

}  // namespace fightNS
