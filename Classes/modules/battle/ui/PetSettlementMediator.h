#pragma once
#include "modules/battle/ui/BossSettlementScreen.h"

namespace fightNS {

// Battle screen 58, the pet dealer's result: hidden until the answer to its HP report (738)
// comes, then opened with the answer's experience, gold, renown and guild coins counted up and
// its drops in the layout's slots; a touch on a drop opens its item tips.
extern const BossSettlementProfile kPetSettlement;

class PetSettlementModel : public BossSettlementModel {
public:
    PetSettlementModel() : BossSettlementModel(kPetSettlement) {}
};

class PetSettlementController : public BossSettlementController {
public:
    PetSettlementController() : BossSettlementController(kPetSettlement) {}
    void initModle() override { m_modle = new PetSettlementModel(); }
    uint32_t resultOf(void* answer) const override;

protected:
    void valuesOf(void* answer, int (&values)[kValues]) override;
    // One slot per drop from slot 1; drops beyond the layout's slots are not shown (logged).
    void fillDrops(void* answer) override;
    void reportHp(int remaining) override;
};

class PetSettlementMediator : public BossSettlementMediator {
public:
    static constexpr int kScreenId = 58;
    PetSettlementMediator() : BossSettlementMediator(kPetSettlement) {}
    void initContorler() override { m_controller = new PetSettlementController(); }
    void inited() override;
    unsigned int getBossUid() const { return m_uid; }

protected:
    int iconMapId() override;

private:
    unsigned int m_uid = 0;
};

}  // namespace fightNS
