/*
 * Plays one sound, then releases the skill screen by its number as the last step, since the
 * controller may go with it.
 */
#include "modules/tower/ui/SkillMediator.h"

#include "inc/GameMusicTool.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kCloseSound = 7;
constexpr unsigned int kSkillScreen = 22;

}  // namespace

void SkillController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    TowerMediatorManager::getInstance()->releaseMediator(kSkillScreen);
}

}  // namespace fightNS
