#pragma once
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/DebtRewardPanel.h"

namespace fightNS {

// Town screen 126: a plunder was won. The henchman that plundered, its experience gain and
// the gold, the plunder tokens and the items taken.
class MCHijackSuccessMediator : public DebtRewardPanel {
public:
    static constexpr unsigned kScreen = 126;
    using ItemData = DebtRewardPanel::ItemData;
    using Item = DebtRewardPanel::Item;

    MCHijackSuccessMediator() : DebtRewardPanel(kScreen, "ui/ZhuiZhai/Jieluechengong.ccbi") {}
    void initContorler() override;
};

class MCHijackSuccessControllor : public DebtRewardPanelControllor {
public:
    void initModle() override;
};

class MCHijackSuccessModel : public CModle {
public:
    void inited() override {}
};

}  // namespace fightNS
