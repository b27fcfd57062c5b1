#pragma once
#include "modules/battle/ui/BossSettlementScreen.h"

namespace fightNS {

// Battle screen 59, the guild boss's result: shown at once, reports the boss's HP for the
// current place (790) and counts the answer's score and guild donation (791); the back
// button also sounds.
extern const BossSettlementProfile kGangBossSettlement;

class GangBossSettlementModel : public BossSettlementModel {
public:
    GangBossSettlementModel() : BossSettlementModel(kGangBossSettlement) {}
};

class GangBossSettlementController : public BossSettlementController {
public:
    GangBossSettlementController() : BossSettlementController(kGangBossSettlement) {}
    void initModle() override { m_modle = new GangBossSettlementModel(); }
    uint32_t resultOf(void* answer) const override;

protected:
    void valuesOf(void* answer, int (&values)[kValues]) override;
    void reportHp(int remaining) override;
};

class GangBossSettlementMediator : public BossSettlementMediator {
public:
    static constexpr int kScreenId = 59;
    GangBossSettlementMediator() : BossSettlementMediator(kGangBossSettlement) {}
    void initContorler() override { m_controller = new GangBossSettlementController(); }

protected:
    int iconMapId() override;
};

}  // namespace fightNS
