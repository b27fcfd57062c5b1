#include "comm/AniFasterTool.h"

#include "engine/ActionManager.h"
#include "engine/Director.h"

namespace fightNS {

void AniFasterTool::fasterCurrentAni(float seconds) {
    cocos2d::Director::getInstance()->getActionManager()->update(seconds);
}

}  // namespace fightNS
