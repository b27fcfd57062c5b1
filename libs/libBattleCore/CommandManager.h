#pragma once
#include "ComboData.h"
#include "CommandStatus.h"
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

class EntityController;
struct CommandForSkillStruct;

// Turns the joystick and the battle buttons into the own hero's actions. Once per frame it
// samples the controls into a time-stamped history, matches the history against the hero's skill
// commands in key-mask table order and issues at most one action (a skill, a move, a stop or a
// stand) through the hero's EntityDoAction. While a skill act without walking runs, the history
// is kept, so the act's cancel and branch key frames can chain the next skill within their
// windows. Times are server-clock milliseconds. Listens to 652 (input off) and 639 (input on).
// One instance for the process. Main thread only.
class CommandManager {
public:
    static constexpr int kAutoFightOn = 652;
    static constexpr int kAutoFightOff = 639;

    CommandManager();
    ~CommandManager();
    static CommandManager* getInstance();

    // Ignored while input is off.
    void inputKeyCommand(int type, bool down);
    // Stored whether input is on or off.
    void inputDirCommand(int dir);
    // Every change clears the history.
    void setEnable(bool on);
    bool getEnable() const { return m_enable; }
    void resetCommand() { m_history.reset(); }
    const CommandInfo* getDirCommand() const { return m_history.getDirCommand(); }
    // The direction the next sample takes (8 none).
    int getDirStatus() const { return m_status.getDirStatues(); }
    const CommandInfo* getCommandInTime(int mask, int windowMs) const;

    // The per-frame step for the hero.
    void excuseCommand(EntityController* controller);
    // The cancel of a running act: for the own hero only, at most one skill whose act level lies
    // in [startLevel, endLevel].
    void excuseCommandByCancel(EntityController* controller, int startLevel, int endLevel);

    bool skillCommand(EntityController* controller);
    void skillCommandSend(EntityController* controller, int actId);
    // 1 when the act exists and its skill is ready, else 0.
    int checkActCD(EntityController* controller, int actId);
    void dirCommandInput(EntityController* controller, const CommandInfo& entry);
    void doCommand(EntityController* controller, const CommandInfo* entry);
    void noCommandInput(EntityController* controller);
    // The mask under which the hero's role file keeps what the player put on the button: 0x10000
    // for the attack button, -1 when nothing is bound or no hero exists.
    int getUserConfigCommandId(int index);

    // The history's length, for the key frames and tests.
    int commandLen() const { return m_history.commandLen(); }

    void onAutoFightOn(TEvent*) { setEnable(false); }
    void onAutoFightOff(TEvent*) { setEnable(true); }

private:
    // The command of a table mask whose entry lies within its window and whose skill is ready.
    const CommandForSkillStruct* readyCommand(EntityController* controller, int mask);

    bool m_enable = true;
    ComboData m_history;
    CommandStatus m_status;
    TEventHandle<CommandManager> m_onHandle{this, &CommandManager::onAutoFightOn};
    TEventHandle<CommandManager> m_offHandle{this, &CommandManager::onAutoFightOff};
};

}  // namespace fightNS
