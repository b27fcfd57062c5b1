#pragma once
#include <cstddef>

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// Rows of the message-id table: each id with the shared prototype of the class that travels
// under it. The rows are kept in groups, one source file each, by the family of messages;
// ProtoPackTool joins them into one constant-time map. A group's ids need not be sorted.
struct MessageIdRow {
    int id;
    // The one prototype of the class; every id of the class returns the same object.
    google::protobuf::MessageLite* (*prototype)();
};

struct MessageIdGroup {
    const MessageIdRow* rows;
    size_t count;
};

// Login flow: shared request and answer, login, roles, player data, notices, scenes.
MessageIdGroup loginMessageIds();
// Battle synchronisation, chat, mail, friends, rankings and the arena.
MessageIdGroup battleSocialMessageIds();
// Raids, tower, bosses, fights, arena fights, guild and debt collection.
MessageIdGroup raidGuildMessageIds();
// Bag, items, equipment, shop, companions and growth.
MessageIdGroup itemGrowthMessageIds();
// Quests, VIP, recharge and activities.
MessageIdGroup questActivityMessageIds();
