/*
 * Gives a sprite its own program state with the stored percent written in before installing it.
 */
#include "GFrameConfigColorPercent.h"

#include "comm/GLProgramCreator.h"
#include "engine/GLProgramState.h"

namespace fightNS {

cocos2d::GLProgramState* GFrameConfigColorPercent::getProgramState() {
    return newStateOf(GLProgramCreator::COLOR_PERCENT_SPRITE);
}

void GFrameConfigColorPercent::config() {
    // The state is not shared, so one sprite's percent cannot change another's.
    cocos2d::GLProgramState* state = getProgramState();
    if (state != nullptr) state->setUniformFloat("colorpercent", m_percent);
    install(state);
}

void GFrameConfigColorPercent::setColorPercent(float percent) {
    m_percent = percent;
    if (m_target != nullptr) config();
}

}  // namespace fightNS
