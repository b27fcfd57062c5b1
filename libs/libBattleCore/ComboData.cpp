/*
 * Keeps the sampled inputs in the order they were added and searches them from the newest back.
 * Entries are borrowed from the shared pool, so a pointer returned by a search is good only until
 * the next reset.
 */
#include "ComboData.h"

namespace fightNS {

CommandPool STATIC_COMMAND_POOL;

void ComboData::addCommand(int id, int type, uint64_t startTime, uint64_t inputTime) {
    // CommandInfo::reset leaves the type as it was, so each field is set here.
    CommandInfo* entry = STATIC_COMMAND_POOL.getObject();
    entry->id = id;
    entry->type = type;
    entry->startTime = startTime;
    entry->inputTime = inputTime;
    m_list.push_back(entry);
}

void ComboData::reset() {
    for (CommandInfo* entry : m_list) STATIC_COMMAND_POOL.freeObject(entry);
    m_list.clear();
}

const CommandInfo* ComboData::judgeDir() const {
    const CommandInfo* best = nullptr;
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) {
        const CommandInfo* entry = *it;
        if (entry->type != COMMAND_DIR) continue;
        if (best == nullptr || entry->inputTime > best->inputTime) best = entry;  // newest first: ties keep it
    }
    return best;
}

const CommandInfo* ComboData::getCommandInTime(int id, int windowMs, uint64_t nowMs) const {
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) {
        const CommandInfo* entry = *it;
        if (entry->id != id) continue;
        // The unsigned subtraction survives a wrap: input at 0xfffffff0 and now at 0x10 gives 32.
        // An entry stamped later than now has a negative age and counts as inside the window.
        const int32_t age = static_cast<int32_t>(static_cast<uint32_t>(nowMs) - static_cast<uint32_t>(entry->inputTime));
        if (age <= windowMs) return entry;
    }
    return nullptr;
}

}  // namespace fightNS
