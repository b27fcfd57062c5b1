#include "MonsterController.h"

#include "BattleBufManager.h"

namespace fightNS {

MonsterController::MonsterController() : m_bufManager(new BattleBufManager(this)) {}

MonsterController::~MonsterController() { delete m_bufManager; }

void MonsterController::reset() {
    m_bufManager->clearBuf();
    EntityController::reset();
}

void MonsterController::onEnterFrame() {
    EntityController::onEnterFrame();
    m_bufManager->run();
}

void MonsterController::excuseAction(AbstractKeyFrame*) {}

}  // namespace fightNS
