/*
 * Records the direction and button state set between samples and turns it into ComboData entries.
 * setButtonDown and setButtonUp stamp the server time; getInputCommand reads that time once, so
 * the entries of one sample share the same `now`.
 */
#include "CommandStatus.h"

#include "ComboData.h"
#include "CommandManager.h"
#include "comm/ServerTimeManager.h"

namespace fightNS {

void CommandStatus::setButtonStatus(int type, bool down) {
    if (type < 0 || type >= kButtons) return;
    if (down) {
        setButtonDown(type);
    } else {
        setButtonUp(type);
    }
}

void CommandStatus::setButtonDown(int type) {
    m_buttons[type].down = true;
    m_buttons[type].downTime = ServerTimeManager::getInstance()->getNowTimeDUsec();
}

void CommandStatus::setButtonUp(int type) {
    m_buttons[type].down = false;
    m_buttons[type].upTime = ServerTimeManager::getInstance()->getNowTimeDUsec();
}

void CommandStatus::getInputCommand(ComboData& history) {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    history.addCommand(m_dir, COMMAND_DIR, now, now);
    for (int i = 0; i < kButtons; ++i) checkButtonCommand(history, m_buttons[i], i, now);
}

void CommandStatus::checkButtonCommand(ComboData& history, st_CommandButton& button, int index, uint64_t now) {
    // The reset() below uses the press up: a button still held gives nothing more until
    // setButtonDown runs again.
    if (!button.down || button.downTime == 0) return;
    history.addCommand(CommandManager::getInstance()->getUserConfigCommandId(index), COMMAND_KEY, button.downTime, now);
    button.reset();
}

}  // namespace fightNS
