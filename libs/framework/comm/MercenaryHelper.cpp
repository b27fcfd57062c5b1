#include "comm/MercenaryHelper.h"

#include <array>

#include "inc/GameConfigData.h"

_MercenaryAttr MercenaryHelper::getAttr(int id, int level, int star, int, int qualityLevel,
                                        const std::vector<int>* equipment) const {
    const fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    const fightNS::MaChaiTables tables{store.m_MaChaiSet,          store.m_MaChaiLevelUpProperSet,
                              store.m_MaChaiStarUpProperSet, store.m_MaChaiTrainUpProperSet,
                              store.m_MaChaiTrainRequireSet, store.m_MaChaiEquipSet,
                              store.m_MaChaiSkillSet,     store.m_MaChaiBuffSet};
    fightNS::MaChaiState state;
    state.id = id;
    state.level = level;
    state.star = star;
    state.train = qualityLevel;
    if (equipment != nullptr) state.equipment = *equipment;

    // The level weights are the first three values of formula constant 6; 0 without the row.
    std::array<float, 3> weights{0.0f, 0.0f, 0.0f};
    if (const tagFormulaConstantSet* row = store.m_FormulaConstant.getDataById(6)) {
        for (int k = 0; k < 3; ++k) weights[k] = row->floatValue(k + 2);
    }
    const std::array<double, 3> main = fightNS::machaiMainAttrs(tables, state, weights);
    _MercenaryAttr out;
    out.hp = static_cast<float>(main[0]);
    out.attack = static_cast<float>(main[1]);
    out.defence = static_cast<float>(main[2]);
    return out;
}
