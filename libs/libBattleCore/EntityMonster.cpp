#include "EntityMonster.h"

#include "EntityJudge.h"

namespace fightNS {

int EntityMonster::getMonsterType() const {
    const int id = m_judge != nullptr ? m_judge->m_tableId : 0;
    if (id >= 111000 && id <= 2999999) return 0;
    if (id >= 101000 && id <= 101999) return 1;
    return 2;
}

}  // namespace fightNS
