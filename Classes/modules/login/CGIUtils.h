#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// The URLs of the HTTP side services. Hosts and ports come from HttpServiceSettings and from
// host-table rows 1 and 2; login values from ServerTool. Values that come from outside (open
// ids, channels, the advertising channel, the platform, the login program's name) are
// percent-encoded, and no text holding them is ever used as a printf format: the slot some
// builders leave for the caller ("%s" or "%d") is filled with HttpTransfer::fillSlots.
// Builders return the URL without its scheme (the form adjust_url gives), except the two
// server-list formats, which keep it. 64-bit ids are printed with all their digits.
// An empty text means the URL cannot be built: a missing or unusable host-table row or host,
// or a result longer than 255 characters (511 for feedback); each gets a log line.
// Main thread only.
class CGIUtils {
public:
    static std::string getEmailRewardCgiPath(uint64_t playerId, const std::string& channel, int serverId, uint64_t mailId);
    static std::string getEmailCgiPath(uint64_t playerId, const std::string& channel, int serverId);
    // Leaves "%s" for the feedback content, which the caller percent-encodes.
    static std::string getAdviceCgiPath(const std::string& openId, const std::string& channelId, int serverId,
                                        uint64_t playerId);
    // Uses the chosen server id (-1 until one is chosen); leaves "%d" for the sex.
    static std::string getRandNameCgiPath();
    // Leaves "%s" for the gift code, which the caller percent-encodes.
    static std::string getCDKeyCgiPath(int serverId, uint64_t playerId, const std::string& channel, int vip, int level,
                                       const std::string& openId, int zone);
    // "http://" list host, port, path and "%s" for the query.
    static std::string getServerIpCgiPath();
    // The same on host-table row 1.
    static std::string getServerListCgiPath();
    // The login check on host-table row 2; carries the session id, so it is never logged.
    static std::string getLoginCgiPath();
    static std::string getServerPostCgiPath();
    static std::string getMyLoginServerRecord();
    // Leaves "%d" for the tag and "%s" for the key list.
    static std::string getMonitorCgiPath();
    // The prize-pool wheel's service: 4 asks for its configuration, 1 for the pool.
    static std::string getPrizePoolCgiPath(int queryFlag);

    static constexpr size_t kUrlLimit = 255;
    static constexpr size_t kAdviceUrlLimit = 511;
};

}  // namespace fightNS
