#pragma once
#include "modules/common/ShortagePromptMediator.h"

namespace fightNS {

// The prompt a gold shortage shows (town screen 95, battle screen 23): the caller's text, cancel,
// and a confirm that opens the diamonds-to-gold exchange (77 in town, 24 in battle) on the node
// the caller handed over (when the exchange has no place yet), posts 353 and releases the prompt.
// Main thread only.
class GoldRechargeMediator : public ShortagePromptMediator {
public:
    static constexpr unsigned int kTownScreen = 95;
    static constexpr unsigned int kBattleScreen = 23;

    GoldRechargeMediator() : ShortagePromptMediator(kTownScreen, kBattleScreen) {}

    void certain() override;
};

}  // namespace fightNS
