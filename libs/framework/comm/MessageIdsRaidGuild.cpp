#include "comm/MessageIdTable.h"

// No rows yet: ids of this family have no class until their messages exist.
MessageIdGroup raidGuildMessageIds() { return {nullptr, 0}; }
