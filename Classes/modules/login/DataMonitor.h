#pragma once
#include <cstdint>
#include <map>
#include <string>

#include <curl/curl.h>

namespace fightNS {

// Reports four steps of the way into the game to the operator's monitor service, one GET each,
// fire-and-forget: nothing depends on the outcome. Each report runs beside the frames with a
// 5 s time-out. Created on first use and never destroyed; main thread only.
class DataMonitor {
public:
    static constexpr long kTimeoutSeconds = 5;
    static constexpr size_t kUrlLimit = 1023;

    static DataMonitor* getInstance();

    void login(int serverId, int openId);
    void selectServer(int openId, int serverId);
    void createRole(int serverId, uint64_t playerId);
    void enterGame(int serverId, uint64_t playerId);

    // The monitor URL with "?tag=", the tag and "&key=value" for each pair in key order.
    void uploadData(int tag, const std::map<std::string, std::string>& pairs);

private:
    DataMonitor();
    CURL* m_curl = nullptr;
};

}  // namespace fightNS
