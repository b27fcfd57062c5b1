/*
 * Samples the controls into a history once per frame and turns it into at most one order to the
 * hero's EntityDoAction. excuseCommand picks the path by the hero's state: hurt drops the input, a
 * running skill keeps it, and other states try skills first and the direction after.
 * excuseCommandByCancel draws on the same history to chain a skill out of a running act. Sending a
 * skill or handling a direction clears the history, so pointers into it must not be used
 * afterwards.
 */
#include "CommandManager.h"

#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityDoAction.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "FramePlayer.h"
#include "IBattleInterface.h"
#include "comm/ServerTimeManager.h"
#include "comm/SingletonHolder.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"

namespace fightNS {
namespace {

// How many entries at the front of static_keyCheck_Profile_Defines are tried; it also bounds the
// button index in getUserConfigCommandId.
constexpr int kMaskCount = 10;

// A command's accept time (frames of 1/60 s) in whole milliseconds.
int windowOf(const CommandForSkillStruct& command) {
    // An accept time of 30 frames gives 500 ms.
    return static_cast<int>(static_cast<float>(command.acceptTime * 1000) * 0.016666668f);
}

// Null when the controller has no animation group, the group has no such act, or the act carries
// no data; callers treat these cases alike.
const toolData::actionDataSet::ActSetD* actData(EntityController* controller, int actId) {
    if (controller->m_animationGroup == nullptr) return nullptr;
    const AnimationAct* act = controller->m_animationGroup->getAnimationDataByActId(actId);
    return act != nullptr ? act->m_data : nullptr;
}

const toolData::actionDataSet::ActSetD* runningAct(EntityController* controller) {
    const AnimationAct* act = controller->m_framePlayer != nullptr ? controller->m_framePlayer->getAnimationData() : nullptr;
    return act != nullptr ? act->m_data : nullptr;
}

const CommandForSkillStruct* commandOf(EntityController* controller, int mask) {
    if (controller->m_animationGroup == nullptr) return nullptr;
    const auto& commands = controller->m_animationGroup->m_commands;
    auto it = commands.find(mask);
    return it != commands.end() ? it->second : nullptr;
}

}  // namespace

CommandManager::CommandManager() {
    TMessage::getInstance()->listenMsg(kAutoFightOn, m_onHandle);
    TMessage::getInstance()->listenMsg(kAutoFightOff, m_offHandle);
}

CommandManager::~CommandManager() {
    // The handles are members that point at this object, so they must leave the message list
    // before it is destroyed.
    TMessage::getInstance()->removeMsg(kAutoFightOn, m_onHandle);
    TMessage::getInstance()->removeMsg(kAutoFightOff, m_offHandle);
}

CommandManager* CommandManager::getInstance() { return SingletonHolder<CommandManager>::Instance(); }

void CommandManager::inputKeyCommand(int type, bool down) {
    if (m_enable) m_status.setButtonStatus(type, down);
}

// Stored even with input off, because excuseCommand reads the direction to decide when to switch
// input on again.
void CommandManager::inputDirCommand(int dir) { m_status.setDirStatus(dir); }

void CommandManager::setEnable(bool on) {
    m_enable = on;
    m_history.reset();
}

const CommandInfo* CommandManager::getCommandInTime(int mask, int windowMs) const {
    return m_history.getCommandInTime(mask, windowMs, ServerTimeManager::getInstance()->getNowTimeDUsec());
}

void CommandManager::excuseCommand(EntityController* controller) {
    if (controller == nullptr || controller->m_entity == nullptr) return;
    // Pushing the stick ends the off state without waiting for message 639. setEnable also empties
    // the history, so matching starts with the sample taken just below.
    if (!m_enable) {
        if (m_status.getDirStatues() == DIR_NONE) return;
        setEnable(true);
    }
    m_status.getInputCommand(m_history);
    switch (controller->getCurrentStateName()) {
        // Presses made while hurt are thrown away, so they cannot fire a skill once the hero
        // recovers.
        case STATE_HURT:
            m_history.reset();
            return;
        case STATE_SKILL: {
            const auto* act = runningAct(controller);
            const CommandInfo* dir = m_history.getDirCommand();
            if (act != nullptr && act->walkenable() && dir != nullptr) {
                // dirCommandInput clears the history and with it the entry dir points to, so it
                // gets a copy.
                const CommandInfo latest = *dir;
                dirCommandInput(controller, latest);
                m_history.reset();
            }
            return;  // otherwise the history keeps growing while the act runs
        }
        default:
            // Skills go before movement: a direction is acted on only when no command is ready. A
            // history holding only keys yields a null direction and ends in noCommandInput.
            if (m_history.commandLen() == 0) {
                doCommand(controller, nullptr);
            } else if (!skillCommand(controller)) {
                doCommand(controller, m_history.getDirCommand());
            }
    }
}

// Three conditions in turn: the hero has a command for the mask, the history holds an entry of
// that mask inside the command's window, and the bound skill is off cooldown. It sends nothing and
// leaves the history alone, so callers can still reject the result.
const CommandForSkillStruct* CommandManager::readyCommand(EntityController* controller, int mask) {
    const CommandForSkillStruct* command = commandOf(controller, mask);
    if (command == nullptr || getCommandInTime(mask, windowOf(*command)) == nullptr) return nullptr;
    return checkActCD(controller, command->actidx) == 1 ? command : nullptr;
}

bool CommandManager::skillCommand(EntityController* controller) {
    // Table order is the priority: if two commands are ready, the one earlier in the table wins,
    // whichever was pressed last.
    for (int i = 0; i < kMaskCount; ++i) {
        if (const CommandForSkillStruct* command = readyCommand(controller, static_keyCheck_Profile_Defines[i])) {
            skillCommandSend(controller, command->actidx);
            return true;
        }
    }
    return false;
}

void CommandManager::excuseCommandByCancel(EntityController* controller, int startLevel, int endLevel) {
    if (controller == nullptr || controller->m_entity == nullptr || m_history.commandLen() == 0) return;
    EntityManager* manager = IBattleInterface::entityManager;
    // The history holds the own hero's input only, so another fighter's act must not spend it.
    if (manager == nullptr || !manager->isPlayer(controller->m_entity->m_judge)) return;
    for (int i = 0; i < kMaskCount; ++i) {
        const CommandForSkillStruct* command = readyCommand(controller, static_keyCheck_Profile_Defines[i]);
        if (command == nullptr) continue;
        const auto* act = actData(controller, command->actidx);
        // A command outside the range is passed over, not final: with levels 2 to 4, a ready act
        // of level 5 is skipped and the next mask is tried.
        if (act == nullptr || act->level() < startLevel || act->level() > endLevel) continue;
        skillCommandSend(controller, command->actidx);
        return;
    }
}

// A missing act, entity or judge also gives 0, so such a command counts as not ready.
int CommandManager::checkActCD(EntityController* controller, int actId) {
    const auto* act = actData(controller, actId);
    if (act == nullptr) return 0;
    const EntityJudge* judge = controller->m_entity != nullptr ? controller->m_entity->m_judge : nullptr;
    return judge != nullptr && judge->checkSkillCD(act->bindskillid()) ? 1 : 0;
}

void CommandManager::skillCommandSend(EntityController* controller, int actId) {
    const auto* act = actData(controller, actId);
    if (act == nullptr) return;
    Entity* entity = controller->m_entity;
    int dir = entity->m_dir;
    // An act that may turn or walk starts in the last sampled direction, or toward the side the
    // hero faces if none was sampled. Other acts keep the entity's current direction.
    if (act->direnable() || act->walkenable()) {
        const CommandInfo* latest = m_history.getDirCommand();
        dir = latest != nullptr ? latest->id : (entity->isFaceRight() ? DIR_RIGHT : DIR_LEFT);
    }
    entity->m_doAction->sendActSkill(actId, dir);
    // One press fires one skill: left in the history, the entry could match again while its window
    // lasts.
    m_history.reset();
}

void CommandManager::dirCommandInput(EntityController* controller, const CommandInfo& entry) {
    Entity* entity = controller->m_entity;
    const int d = entry.id;
    const int s = controller->getCurrentStateName();
    if (d != DIR_NONE) {
        // Already running that way needs no new order, so holding the stick sends one move and not
        // one per frame.
        if (!(s == STATE_RUN && d == entity->m_dir)) entity->m_doAction->sendMoveByDir(d);
    } else if (s == STATE_SKILL) {
        entity->m_doAction->sendMoveByDir(DIR_NONE);  // stops the walking of a walking skill
    } else if (s != STATE_STAND && s != STATE_DIE) {
        entity->m_doAction->sendStand();
    }
    m_history.reset();
}

// Null means no direction to act on. An entry that is not a direction does nothing here, since
// keys are handled by skillCommand.
void CommandManager::doCommand(EntityController* controller, const CommandInfo* entry) {
    if (entry == nullptr) {
        noCommandInput(controller);
    } else if (entry->type == COMMAND_DIR) {
        const CommandInfo copy = *entry;  // the history is cleared during the step
        dirCommandInput(controller, copy);
    }
}

void CommandManager::noCommandInput(EntityController* controller) {
    Entity* entity = controller->m_entity;
    // With the AI in charge, idle controls must not order a stand over its actions.
    if (entity->isAIActive()) return;
    const int s = controller->getCurrentStateName();
    // A skill, a hurt or a death runs its course; idle input does not cut it short.
    if (s == STATE_SKILL || s == STATE_HURT || s == STATE_DIE) return;
    entity->m_doAction->sendStand();
}

// Works in two lookups: the button's table mask finds the action the player bound to it, then the
// hero's commands are searched for the mask that triggers that action. The attack button skips
// both and takes the first table entry, so it works without a hero.
int CommandManager::getUserConfigCommandId(int index) {
    if (index == KEY_ATTACK) return static_keyCheck_Profile_Defines[0];
    if (index < 0 || index >= kMaskCount) return -1;
    EntityManager* manager = IBattleInterface::entityManager;
    Entity* hero = manager != nullptr ? manager->getPlayer() : nullptr;
    if (hero == nullptr || hero->m_controller == nullptr || hero->m_controller->m_animationGroup == nullptr) return -1;
    int actId = -1;
    for (const auto& [mask, bound] : GameServerData::getInstance()->getPlayerMyself()->m_boundCommands) {
        if (static_cast<int>(bound.commandBit) == static_keyCheck_Profile_Defines[index]) {
            actId = static_cast<int>(bound.actionId);
            break;
        }
    }
    for (const auto& [mask, command] : hero->m_controller->m_animationGroup->m_commands)
        if (command != nullptr && command->actidx == actId) return mask;
    return -1;
}

}  // namespace fightNS
