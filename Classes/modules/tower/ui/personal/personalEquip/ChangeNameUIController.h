#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

// The rename screen's buttons: dice, confirm and cancel. Starting it fetches a random name.
class ChangeNameUIController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onDiceClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onCancelClick(TEvent* event);

private:
    TEventHandle<ChangeNameUIController> m_dice{this, &ChangeNameUIController::onDiceClick};
    TEventHandle<ChangeNameUIController> m_certain{this, &ChangeNameUIController::onCertainClick};
    TEventHandle<ChangeNameUIController> m_cancel{this, &ChangeNameUIController::onCancelClick};
};

}  // namespace fightNS
