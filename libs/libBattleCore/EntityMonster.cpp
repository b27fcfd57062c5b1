#include "EntityMonster.h"

#include "EntityJudge.h"
#include "MonsterAiPolicy.h"
#include "MonsterController.h"

namespace fightNS {

EntityMonster::EntityMonster() {
    objectType = 1;
    m_judge = new EntityJudge();
    m_aiPolicy = new MonsterAiPolicy();
}

EntityMonster::~EntityMonster() {
    reset();
    delete m_judge;
    m_judge = nullptr;
    delete m_aiPolicy;
    m_aiPolicy = nullptr;
}

void EntityMonster::init() {
    m_active = 1;
    if (m_controllerCreated == 0) initWithController(new MonsterController());
}

BattleBufManager* EntityMonster::getBufManager() const {
    auto* controller = static_cast<MonsterController*>(m_controller);
    return controller != nullptr ? controller->m_bufManager : nullptr;
}

int EntityMonster::getMonsterType() const {
    const int id = m_judge != nullptr ? m_judge->m_tableId : 0;
    if (id >= 111000 && id <= 2999999) return 0;
    if (id >= 101000 && id <= 101999) return 1;
    return 2;
}

}  // namespace fightNS
