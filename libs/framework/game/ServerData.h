#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// One entry of the game-server list as the server-list service sends it. The texts stay as
// they came; the numbers are read from their texts. Ordered by id.
struct ServerData {
    uint32_t id = 0;
    std::string serverId;  // display number
    std::string serverName;
    std::string channel;
    std::string serverIp;
    std::string port1;
    std::string port2;
    std::string status;  // its decimal value is the server's state
    uint32_t friendFunc = 0;
    int32_t funcode = 0;
    uint32_t opentime = 0;

    bool operator<(const ServerData& other) const { return id < other.id; }
};

}  // namespace fightNS
