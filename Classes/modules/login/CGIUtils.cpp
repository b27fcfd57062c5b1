/*
 * Builds each URL from a host part, a path and a query. The host part comes from hostOf, given a
 * host of the settings, or from tableHost, which looks up a table row and passes its host on to
 * hostOf. Builders other than the two for the server list then go through finish, which adjusts
 * the text and checks its length. An empty string is the sign of failure between these steps, and
 * the helper that finds the failure logs it under the builder's name, passed along as `what`.
 */
#include "modules/login/CGIUtils.h"

#include <cstring>

#include "comm/GameDebugger.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/HttpTransfer.h"

namespace fightNS {
namespace {

using E = HttpTransfer;

// A host from the settings or the host table goes into a URL unencoded, so only host-name
// characters pass.
bool usableHost(const std::string& host) {
    // A host of 99 characters passes, one of 100 does not. With ":" and "/" outside the accepted
    // set, a host cannot bring along a port or a path of its own.
    if (host.empty() || host.size() > 99) return false;
    for (unsigned char c : host) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// The log names the builder but not the refused host. The port is added only after the check,
// because its ":" would not pass usableHost.
std::string hostOf(const std::string& host, int port, const char* what) {
    if (!usableHost(host)) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: the service host is not usable", what);
        return "";
    }
    return HttpServiceSettings::hostWithPort(host, port);
}

// The row is looked up again for each URL, so no pointer into the table is kept. A missing row is
// logged here, an unusable host in hostOf.
std::string tableHost(int row, int port, const char* what) {
    const tagDNSSet* rec = GameConfigData::getInstance()->m_DNSSet.getDataById(row);
    if (rec == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: host table row %d missing", what, row);
        return "";
    }
    const std::string host = fieldText(rec->host);
    return hostOf(host, port, what);
}

// An empty host part returns without a second log line, as the helper that made it has already
// written one. The limit applies to the text after adjust_url, so the scheme does not count: at a
// limit of 255, 255 characters pass and 256 are refused. The log gives the limit and not the URL,
// which may carry a session id.
std::string finish(const std::string& hostPart, const std::string& rest, size_t limit, const char* what) {
    if (hostPart.empty()) return "";
    const std::string url = adjust_url("http://" + hostPart + rest);
    if (url.empty() || url.size() > limit) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: URL longer than %zu characters refused", what, limit);
        return "";
    }
    return url;
}

// Two overloads, so that 64-bit ids keep their digits and an int keeps its sign: -1 prints as
// "-1", where the unsigned version would give 18446744073709551615.
std::string number(uint64_t v) { return std::to_string(v); }
std::string number(int v) { return std::to_string(v); }

const HttpServiceSettings& settings() { return HttpServiceSettings::get(); }

}  // namespace

// For channel "x", player 7, mail 9 and server 3 the query is
// "channel=x&player_id=7&id=9&server_id=3". The mail id travels as plain "id".
std::string CGIUtils::getEmailRewardCgiPath(uint64_t playerId, const std::string& channel, int serverId,
                                            uint64_t mailId) {
    const char* what = "getEmailRewardCgiPath";
    return finish(hostOf(settings().cgiHost, settings().cgiPort, what),
                  "/cgi-bin/cgi_game_get_update_reward?channel=" + E::percentEncode(channel) + "&player_id=" +
                      number(playerId) + "&id=" + number(mailId) + "&server_id=" + number(serverId),
                  kUrlLimit, what);
}

std::string CGIUtils::getEmailCgiPath(uint64_t playerId, const std::string& channel, int serverId) {
    const char* what = "getEmailCgiPath";
    return finish(hostOf(settings().cgiHost, settings().cgiPort, what),
                  "/cgi-bin/cgi_game_list_update_reward?player_id=" + number(playerId) +
                      "&channel=" + E::percentEncode(channel) + "&server_id=" + number(serverId),
                  kUrlLimit, what);
}

// The length is checked with the slot still in place, so "%s" counts as two characters and the
// feedback text put there later comes on top.
std::string CGIUtils::getAdviceCgiPath(const std::string& openId, const std::string& channelId, int serverId,
                                       uint64_t playerId) {
    const char* what = "getAdviceCgiPath";
    return finish(hostOf(settings().feedbackHost, settings().feedbackPort, what),
                  "/newweb/game_manage/web/suggestion.php?openId=" + E::percentEncode(openId) +
                      "&channelId=" + E::percentEncode(channelId) + "&serverId=" + number(serverId) +
                      "&playerId=" + number(playerId) + "&content=%s",
                  kAdviceUrlLimit, what);
}

// Before a server is chosen the query holds "server_id=-1"; the URL is built all the same.
std::string CGIUtils::getRandNameCgiPath() {
    const char* what = "getRandNameCgiPath";
    return finish(hostOf(settings().cgiHost, settings().cgiPort, what),
                  "/cgi-bin/cgi_game_get_name?server_id=" + number(ServerTool::getInstance()->m_serverId) + "&sex=%d",
                  kUrlLimit, what);
}

// The slot stands in the middle, with the encoded open id after it. That id may hold "%" signs of
// its own, so the result must not be given to printf.
std::string CGIUtils::getCDKeyCgiPath(int serverId, uint64_t playerId, const std::string& channel, int vip, int level,
                                      const std::string& openId, int zone) {
    const char* what = "getCDKeyCgiPath";
    return finish(hostOf(settings().cgiHost, settings().cgiPort, what),
                  "/cgi-bin/cgi_game_cdkey_exchange?server_id=" + number(serverId) + "&playerid=" + number(playerId) +
                      "&channel=" + E::percentEncode(channel) + "&vip=" + number(vip) + "&level=" + number(level) +
                      "&cdkey=%s&open_id=" + E::percentEncode(openId) + "&zone=" + number(zone),
                  kUrlLimit, what);
}

// Bypasses finish, because adjust_url would take off the scheme that this format keeps. That
// leaves the host check as the only test, and no length limit is applied.
std::string CGIUtils::getServerIpCgiPath() {
    const std::string host = hostOf(settings().listHost, settings().listPort, "getServerIpCgiPath");
    if (host.empty()) return "";
    return "http://" + host + "/newweb/game_manage/web/server_list.php%s";
}

// Differs from getServerIpCgiPath only in where host and port come from; the path and the slot are
// the same.
std::string CGIUtils::getServerListCgiPath() {
    const std::string host = tableHost(1, settings().hostRow1Port, "getServerListCgiPath");
    if (host.empty()) return "";
    return "http://" + host + "/newweb/game_manage/web/server_list.php%s";
}

// Sends m_rawOpenId, while the two record builders below send m_openId, so the two fields must not
// be swapped. The program name is encoded too, which keeps a "/" or "?" in it from changing the
// path.
std::string CGIUtils::getLoginCgiPath() {
    const char* what = "getLoginCgiPath";
    ServerTool* tool = ServerTool::getInstance();
    return finish(tableHost(2, settings().hostRow2Port, what),
                  "/cgi-bin/" + E::percentEncode(tool->getLoginCgiName()) + "?open_id=" +
                      E::percentEncode(tool->m_rawOpenId) + "&sid=" + E::percentEncode(tool->m_sessionId) +
                      "&channel=1&source=" + E::percentEncode(tool->getTovraAdChannelId()),
                  kUrlLimit, what);
}

// Shares table row 2 and its port with the login check, so a missing row makes the login and both
// record URLs empty together.
std::string CGIUtils::getServerPostCgiPath() {
    const char* what = "getServerPostCgiPath";
    ServerTool* tool = ServerTool::getInstance();
    return finish(tableHost(2, settings().hostRow2Port, what),
                  "/cgi-bin/cgi_game_commit_record?open_id=" + E::percentEncode(tool->m_openId) +
                      "&server_id=" + number(tool->m_serverId) + "&platform=IOS",
                  kUrlLimit, what);
}

std::string CGIUtils::getMyLoginServerRecord() {
    const char* what = "getMyLoginServerRecord";
    return finish(tableHost(2, settings().hostRow2Port, what),
                  "/cgi-bin/cgi_game_get_record?open_id=" + E::percentEncode(ServerTool::getInstance()->m_openId) +
                      "&platform=IOS",
                  kUrlLimit, what);
}

// The tag slot comes first and the key list second, the order in which DataMonitor::uploadData
// passes its values. No "&" stands between them because the key list starts with its own.
std::string CGIUtils::getMonitorCgiPath() {
    const char* what = "getMonitorCgiPath";
    return finish(hostOf(settings().listHost, settings().listPort, what),
                  "/newweb/game_manage/web/user_monitor.php?tag=%d%s", kUrlLimit, what);
}

std::string CGIUtils::getPrizePoolCgiPath(int queryFlag) {
    const char* what = "getPrizePoolCgiPath";
    return finish(hostOf(settings().wheelHost, settings().wheelPort, what),
                  "/cgi-bin/cgi_game_zhuanzhuan_get_prize_pool?query_flag=" + number(queryFlag), kUrlLimit, what);
}

}  // namespace fightNS
