#pragma once
#include <cstdint>

#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"

namespace fightNS {

enum KeyInputType { KEY_ATTACK = 0, KEY_SKILL1 = 1, KEY_SKILL2 = 2, KEY_SKILL3 = 3, KEY_SKILL4 = 4 };
enum CommandInfoType { COMMAND_DIR = 1, COMMAND_KEY = 2 };

// One sampled entry of the command history: a direction (id = the direction) or a key press
// (id = the key mask of the command the button stands for, -1 when bound to nothing).
struct CommandInfo : public PoolItem {
    int id = 0;
    uint64_t startTime = 0;  // a key: when the button went down; a direction: when sampled
    uint64_t inputTime = 0;  // when the entry was sampled into the history
    int type = COMMAND_DIR;

    void reset() override {
        id = 0;
        startTime = 0;
        inputTime = 0;
    }
};

using CommandPool = ObjectPool<CommandInfo>;
// The one pool of history entries, for the process.
extern CommandPool STATIC_COMMAND_POOL;

}  // namespace fightNS
