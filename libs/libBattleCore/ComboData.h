#pragma once
#include <cstdint>
#include <vector>

#include "CommandInfo.h"

namespace fightNS {

// The command history. Entries belong to STATIC_COMMAND_POOL; the history only borrows them
// and gives them back when it is reset. Kept oldest first in a vector whose room outlives a
// reset, so recording a command in a frame allocates nothing; read newest first.
class ComboData {
public:
    ~ComboData() { reset(); }

    void addCommand(int id, int type, uint64_t startTime, uint64_t inputTime);
    void reset();
    // The direction entry with the greatest input time (the newest among equals), or null.
    const CommandInfo* getDirCommand() const { return judgeDir(); }
    // The newest entry of `id` at most `windowMs` old at `nowMs`; ages are taken on the low 32
    // bits of both times as a signed difference.
    const CommandInfo* getCommandInTime(int id, int windowMs, uint64_t nowMs) const;
    int commandLen() const { return static_cast<int>(m_list.size()); }

private:
    const CommandInfo* judgeDir() const;

    std::vector<CommandInfo*> m_list;
};

}  // namespace fightNS
