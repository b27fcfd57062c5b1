#pragma once
#include <string>

namespace fightNS {

// Where the HTTP side services live. Read once from the environment when first asked, so that
// tests and ./run can aim the client at a local server:
//   GAME_CGI_HOST, GAME_CGI_PORT            mail rewards, random names, gift codes
//   GAME_FEEDBACK_HOST, GAME_FEEDBACK_PORT  feedback
//   GAME_LIST_HOST, GAME_LIST_PORT          server list (first address), funnel monitor
//   GAME_WHEEL_HOST, GAME_WHEEL_PORT        the prize-pool wheel's configuration and pool
//   GAME_HOST_ROW1_PORT, GAME_HOST_ROW2_PORT  the ports of host-table rows 1 and 2
//   GAME_NOTICE_PORT                        the port given to the announcement address when
//                                           "notify/notify.config" names none
//   GAME_UPDATE_PORT                        the port given to the version check's address when
//                                           "version_url" names none
// Hosts default to "127.0.0.1"; a port of 0 means the HTTP default (no port in the URL).
struct HttpServiceSettings {
    std::string cgiHost = "127.0.0.1";
    int cgiPort = 0;
    std::string feedbackHost = "127.0.0.1";
    int feedbackPort = 8080;
    std::string listHost = "127.0.0.1";
    int listPort = 8080;
    std::string wheelHost = "127.0.0.1";
    int wheelPort = 0;
    int hostRow1Port = 8080;
    int hostRow2Port = 0;
    int noticePort = 0;
    int updatePort = 0;

    static HttpServiceSettings& get();
    // Reads the environment again (tests).
    static void reload();
    // "host" or "host:port".
    static std::string hostWithPort(const std::string& host, int port);
    // `url` with noticePort after its host when that is set and the host has no port.
    static std::string withNoticePort(const std::string& url);
    // `url` with updatePort after its host, by the same rule.
    static std::string withUpdatePort(const std::string& url);
};

}  // namespace fightNS
