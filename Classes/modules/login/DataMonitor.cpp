/*
 * Turns each step into a tag from 0 to 3 and a set of key-value pairs, which uploadData makes into
 * one URL and hands to SideTransfers. The format comes from CGIUtils; when it is empty the report
 * is dropped quietly.
 */
#include "modules/login/DataMonitor.h"

#include "comm/GameDebugger.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/SideTransfers.h"

namespace fightNS {

DataMonitor* DataMonitor::getInstance() {
    static DataMonitor* monitor = new DataMonitor();
    return monitor;
}

// This handle is a template: each report runs on a duplicate, which takes over its options, so
// reports can overlap.
DataMonitor::DataMonitor() : m_curl(HttpTransfer::newHandle(kTimeoutSeconds)) {}

void DataMonitor::login(int serverId, int openId) {
    uploadData(0, {{"openId", std::to_string(openId)}, {"serverId", std::to_string(serverId)}});
}

// Takes the open id first, while login takes the server id first; both are ints, so a swap would
// compile.
void DataMonitor::selectServer(int openId, int serverId) {
    uploadData(1, {{"openId", std::to_string(openId)}, {"serverId", std::to_string(serverId)}});
}

void DataMonitor::createRole(int serverId, uint64_t playerId) {
    uploadData(2, {{"playerId", std::to_string(playerId)}, {"serverId", std::to_string(serverId)}});
}

void DataMonitor::enterGame(int serverId, uint64_t playerId) {
    uploadData(3, {{"playerId", std::to_string(playerId)}, {"serverId", std::to_string(serverId)}});
}

// createRole(3, 42) arrives with tag 2 and gives the keys "&playerId=42&serverId=3". Only the
// values are encoded, so key names must already be fit for a URL.
void DataMonitor::uploadData(int tag, const std::map<std::string, std::string>& pairs) {
    const std::string format = CGIUtils::getMonitorCgiPath();
    if (format.empty()) return;
    std::string keys;
    for (const auto& p : pairs) keys += "&" + p.first + "=" + HttpTransfer::percentEncode(p.second);
    const std::string url = HttpTransfer::fillSlots(format, {std::to_string(tag), keys});
    if (url.size() > kUrlLimit) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "monitor: URL longer than %zu characters, not sent", kUrlLimit);
        return;
    }
    // The reply is of no use; a small cap keeps a talkative service from costing memory.
    SideTransfers::start(m_curl != nullptr ? curl_easy_duphandle(m_curl) : nullptr, url, 64 * 1024, "monitor", nullptr);
}

}  // namespace fightNS
