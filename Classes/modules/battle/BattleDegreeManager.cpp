/*
 * Finds difficulty factors in two table steps: the pass row shifts the level, and the kind and
 * shifted level pick the factor row.
 */
#include "modules/battle/BattleDegreeManager.h"

#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr int kLowestLevel = 20;
}

void BattleDegreeManager::getAnabasisPassDiffi(int passId, int kind, int level, float& hpDegree, float& attackDegree,
                                               float& defenceDegree, int& outLevel) {
    GameConfigData* tables = GameConfigData::getInstance();
    const tagAnabasisPassSet* pass = tables->m_AnabasisPassSet.getDataById(passId);
    if (pass == nullptr) return;
    int lvl = level + pass->levelOffset;
    if (lvl < kLowestLevel) lvl = kLowestLevel;
    // Kind 2 at level 15 with offset 3 gives 18, raised to 20, hence key 2020. Outputs are written
    // only after both lookups succeed.
    const tagAnabasisDiffiSet* row = tables->m_AnabasisDiffiSet.getDataById(kind * 1000 + lvl);
    if (row == nullptr) return;
    hpDegree = row->hpDegree;
    attackDegree = row->attackDegree;
    defenceDegree = row->defenceDegree;
    outLevel = lvl;
}

}  // namespace fightNS
