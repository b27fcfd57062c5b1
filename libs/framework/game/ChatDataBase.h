#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// One chat line as received.
struct ChatDataBase {
    uint64_t senderId = 0;
    std::string content;
    std::string senderName;
    int32_t chatType = 0;
    int32_t vipLevel = 0;
    int32_t displayKind = 1;  // 1 ordinary, 2 a team line
    bool isMine = false;      // set when the line is drawn: the own player sent it
};

}  // namespace fightNS
