#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fightNS {

// One mail as the mail box lists it, from the game server or from the reward service. A new
// record is all zero, false and empty. Item counts go with the item ids by position.
struct EmailData {
    uint64_t mailId = 0;
    uint32_t sendTime = 0;
    int32_t readFlag = 0;         // 1: read
    int32_t attachmentState = 0;  // 2: the attachment is still to be taken
    int32_t kind = 0;             // 1: a template mail
    int32_t diamonds = 0;
    int32_t gold = 0;
    int32_t stamina = 0;
    int32_t arenaCoins = 0;
    int32_t dragonSouls = 0;
    std::string title;
    std::string senderName;
    std::string content;
    std::string spare;
    bool fromHttp = false;
    std::vector<uint32_t> itemIds;
    std::vector<uint32_t> itemCounts;
    std::vector<std::string> arguments;
};

}  // namespace fightNS
