/*
 * Fetches the server list over HTTP, tries a second address when the first fails, and turns the
 * reply into a sorted list plus a copy in reply order for the player's records. connect drives
 * this: fetchList starts a background transfer, whose callback gives the body to parseJson and
 * then lets listEnded run the waiters. m_requestGuard and m_fetching decide whether a new ask
 * starts a fetch, waits for the one under way or is answered at once. The used-server record and
 * the recharge setting follow shorter paths of their own. Transfers run on duplicates of one curl
 * handle, so an option set on it reaches later requests.
 */
#include "modules/login/ServerManager.h"

#include <algorithm>
#include <cstdlib>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "comm/GameDebugger.h"
#include "comm/VAzoChannel.h"
#include "engine/FileUtils.h"
#include "game/GameServerData.h"
#include "game/LoginData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HttpTransfer.h"

namespace fightNS {
namespace {

// The format must hold exactly one %s, since text is the single argument passed on to it.
void log(const char* format, const char* text) { GameDebugger::sendLog("cocos2d-x debug info", 0, format, text); }

// Borrowed, not owned: a vector named here must outlive its use, because parseJson clears and
// fills it through this pointer. Null selects the data hub's records.
std::vector<ServerData>* g_ownPlayerCopy = nullptr;

// C atoi without its undefined overflow: the leading decimal digits, 0 when none.
int32_t atoiLike(const std::string& text) {
    // Parsing in 64 bits and then narrowing keeps large unsigned ids whole: "4000000000" becomes
    // -294967296 here, and the cast back to uint32_t in entryOf gives 4000000000 again.
    return static_cast<int32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

uint32_t strtoulBase0(const std::string& text) {
    // Base 0 lets the prefix choose the base: "0x10" gives 16, "010" gives 8 and "10" gives 10.
    // Text without digits gives 0.
    return static_cast<uint32_t>(std::strtoull(text.c_str(), nullptr, 0));
}

// Members that are not JSON strings count as absent.
std::string stringMember(const rapidjson::Value& v, const char* name, bool* present = nullptr) {
    auto it = v.FindMember(name);
    // The type is tested before GetString, which rapidjson allows on strings only. A member
    // written as a bare number, such as "id": 5, therefore reads as empty text, and entryOf makes
    // 0 of it.
    const bool ok = it != v.MemberEnd() && it->value.IsString();
    if (present != nullptr) *present = ok;
    return ok ? std::string(it->value.GetString(), it->value.GetStringLength()) : std::string();
}

// Builds an entry from whatever the object holds: a missing member leaves empty text or 0 and does
// not reject the entry.
ServerData entryOf(const rapidjson::Value& v) {
    ServerData d;
    d.id = static_cast<uint32_t>(atoiLike(stringMember(v, "id")));
    d.serverId = stringMember(v, "serverId");
    d.serverName = stringMember(v, "serverName");
    d.channel = stringMember(v, "channel");
    d.serverIp = stringMember(v, "serverIp");
    d.port1 = stringMember(v, "port1");
    d.port2 = stringMember(v, "port2");
    d.status = stringMember(v, "status");
    d.friendFunc = strtoulBase0(stringMember(v, "friendFunc"));
    d.funcode = atoiLike(stringMember(v, "funcode"));
    d.opentime = strtoulBase0(stringMember(v, "opentime"));
    return d;
}

struct RechargeRow {
    const char* name;
    int number;
};
// No row carries 2, the number parser sets before it searches, so after parser has run a 2 tells
// that no row matched.
constexpr RechargeRow kRecharge[] = {{"migo", 3},   {"ydmm", 4},   {"appstore", 1}, {"other1", 5}, {"other2", 6},
                                     {"other3", 7}, {"other4", 8}, {"other5", 9},    {"other6", 10}};

}  // namespace

ServerManager* ServerManager::getInstance() {
    static ServerManager* manager = new ServerManager();
    return manager;
}

ServerManager::ServerManager() {
    // Has to come before setTransferTimeout, which sets the option only on a handle that exists.
    m_curl = HttpTransfer::newHandle(0);
    // A silent service would otherwise hold the game until the first login check sets one.
    setTransferTimeout(kDefaultTimeoutSeconds);
}

void ServerManager::setTransferTimeout(long seconds) {
    // Stored even when there is no handle, so transferTimeout reports the last value asked for.
    m_timeoutSeconds = seconds;
    if (m_curl != nullptr) curl_easy_setopt(m_curl, CURLOPT_TIMEOUT, seconds);
}

void ServerManager::setOwnPlayerCopy(std::vector<ServerData>* copy) { g_ownPlayerCopy = copy; }

std::vector<ServerData>& ServerManager::ownPlayerCopy() {
    if (g_ownPlayerCopy != nullptr) return *g_ownPlayerCopy;
    return GameServerData::getInstance()->getPlayerMyself()->m_serverRecords;
}

CURL* ServerManager::transferHandle() const {
    // The duplicate takes the options as they are now; a time-out changed later does not touch a
    // transfer already started. SideTransfers::start takes the duplicate over and cleans it up, so
    // m_curl itself is not consumed.
    return m_curl != nullptr ? curl_easy_duphandle(m_curl) : nullptr;
}

void ServerManager::fetchList(const std::string& format, const std::string& query, SideTransfers::Done done) {
    if (format.empty()) {
        SideTransfers::Result none;
        none.code = CURLE_URL_MALFORMAT;
        // Here the ending arrives before fetchList returns, unlike that of a real transfer, which
        // comes in a later frame. Callers must have their state ready before the call.
        done(none);
        return;
    }
    const std::string url = HttpTransfer::fillSlots(format, {query});
    log("serverListUrl:%s", url.c_str());
    SideTransfers::start(transferHandle(), url, kListReplyLimit, "server list", std::move(done));
}

void ServerManager::listEnded() {
    // The flags are reset and the waiters swapped out before the first one runs. A waiter may call
    // connect again, and one it registers then goes into the fresh m_listWaiters instead of the
    // vector being walked.
    m_fetching = false;
    m_askAgain = false;
    std::vector<std::function<void()>> waiters;
    waiters.swap(m_listWaiters);
    for (const auto& w : waiters) w();
}

void ServerManager::connect(const std::string& platform, std::function<void()> listed) {
    // The guard stays set after a success, so later asks fetch nothing and their callback runs at
    // once. While a fetch is under way the callback is queued instead.
    if (m_requestGuard) {
        // An ask while a fetch runs is the ask after it: a failed fetch is tried again.
        if (m_fetching) {
            m_askAgain = true;
            m_askAgainPlatform = platform;
        }
        if (!listed) return;
        if (m_fetching) {
            m_listWaiters.push_back(std::move(listed));
        } else {
            listed();
        }
        return;
    }
    // Set while either try is under way, so a second ask in the meantime starts nothing.
    m_requestGuard = true;
    m_fetching = true;
    // Queued before fetchList, because with empty addresses both tries can fail, and listEnded can
    // run, inside this very call.
    if (listed) m_listWaiters.push_back(std::move(listed));
    VAzoChannel::instance()->addTag("SERVER_LIST", "START");

    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string version = files->getStringFromFile("version.manifest");
    if (version.empty()) log("server list: %s cannot be read, asking without a version", "version.manifest");
    std::string query = "?version=" + HttpTransfer::percentEncode(version);
    // A platform text with "all" anywhere in it sends no key, which leaves the query at the
    // version alone. Otherwise "appstore" adds "&key=appstore".
    if (platform.find("all") == std::string::npos) query += "&key=" + HttpTransfer::percentEncode(platform);

    // The manager is never destroyed: the callbacks may hold it.
    fetchList(CGIUtils::getServerIpCgiPath(), query, [this, query](const SideTransfers::Result& first) {
        if (first.ok()) {
            VAzoChannel::instance()->addTag("SERVER_LIST", "SUCCESSFUL");
            // parseJson reports nothing back, so a body that arrives but holds no list also ends
            // the fetch here, with the guard still set.
            parseJson(first.body);
            listEnded();
            return;
        }
        // The second try reuses the same query, captured by value because connect has usually
        // returned by now. The fetch still counts as one: m_fetching stays true and the waiters
        // stay queued between the tries.
        fetchList(CGIUtils::getServerListCgiPath(), query, [this](const SideTransfers::Result& second) {
            if (second.ok()) {
                VAzoChannel::instance()->addTag("SERVER_LIST", "SUCCESSFUL");
                parseJson(second.body);
                listEnded();
                return;
            }
            // Cleared before the waiters run, so that one of them can start a new fetch through
            // connect.
            m_requestGuard = false;
            VAzoChannel::instance()->addTag("SERVER_LIST", "FAILURE");
            GameDebugger::sendLog("cocos2d-x debug info", 0, "--curl -- get serverList errorCode:%d",
                                  static_cast<int>(second.code));
            // Read before listEnded, which resets m_askAgain; afterwards the wish for another try
            // would be lost.
            const bool again = m_askAgain;
            m_askAgain = false;
            listEnded();
            if (again) connect(m_askAgainPlatform);
        });
    });
}

void ServerManager::parseJson(const std::string& text) {
    // Both lists are emptied before the parse, so a bad reply leaves no entries of an earlier one
    // behind.
    m_serverList.clear();
    std::vector<ServerData>& copy = ownPlayerCopy();
    copy.clear();
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        log("server list: reply is no JSON (%s)", rapidjson::GetParseError_En(doc.GetParseError()));
        return;
    }
    if (!doc.IsArray()) {
        log("server list: %s", "reply is no array");
        return;
    }
    for (const rapidjson::Value& v : doc.GetArray()) {
        if (!v.IsObject()) {
            log("server list: %s", "an element that is no object is skipped");
            continue;
        }
        // Entries with the status text "-1" reach neither the list nor the copy. The comparison is
        // on text, so a bare number -1 reads as absent and the entry stays.
        if (stringMember(v, "status") == "-1") continue;
        const ServerData d = entryOf(v);
        m_serverList.push_back(d);
        copy.push_back(d);
    }
    // Only m_serverList is sorted. Being stable, the sort leaves entries that compare equal in
    // reply order, so getChannelByServerId finds the earlier of two such entries with one id.
    std::stable_sort(m_serverList.begin(), m_serverList.end());
}

cocos2d::Color3B ServerManager::getServerStateColor(int state) {
    // States 2 and 3 share red, and an unknown state gets the same green as state 1.
    switch (state) {
    case 0: return cocos2d::Color3B(106, 104, 102);
    case 1: return cocos2d::Color3B(0, 255, 24);
    case 2:
    case 3: return cocos2d::Color3B(255, 0, 0);
    default: return cocos2d::Color3B(0, 255, 24);
    }
}

int ServerManager::getChineseIdByState(int state) {
    // State 0 has no case of its own and shares 83 with unknown states, whereas
    // getServerStateColor gives it a separate grey.
    switch (state) {
    case 1: return 14;
    case 2: return 15;
    case 3: return 17;
    default: return 83;
    }
}

std::string ServerManager::getChannelByServerId(uint32_t id) const {
    for (const ServerData& d : m_serverList)
        if (d.id == id) return d.channel;
    // Also the answer before a list has arrived, since the loop then has nothing to walk.
    return "1000";
}

void ServerManager::getMyServerByCgi() {
    const std::string url = CGIUtils::getMyLoginServerRecord();
    if (url.empty()) return;
    SideTransfers::start(transferHandle(), url, kRecordReplyLimit, "used-server record",
                         [this](const SideTransfers::Result& r) {
                             // A failed transfer leaves the login data as it was; SideTransfers
                             // has already logged the reason.
                             if (r.ok()) parseMyServerJson(r.body);
                         });
}

void ServerManager::parseMyServerJson(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("reason")) {
        log("used-server record: %s", "reply without a record, slots kept");
        return;
    }
    LoginData* data = LoginData::getInstance();
    // The call with 0 comes ahead of the ids and does not depend on the type of "reason". For [12,
    // "x", 7] the calls are 0, 12 and 7; for an empty array or a "reason" that is no array, only
    // the 0 is passed before the save.
    data->setLoginServer(0);
    const rapidjson::Value& reason = doc["reason"];
    if (reason.IsArray()) {
        for (const rapidjson::Value& v : reason.GetArray()) {
            // IsInt also turns down whole numbers beyond 32-bit signed range, such as 3000000000,
            // so GetInt is called only on values it can return.
            if (!v.IsInt()) {
                log("used-server record: %s", "an id that is no integer is skipped");
                continue;
            }
            data->setLoginServer(v.GetInt());
        }
    }
    data->save();
}

void ServerManager::postMyServer() {
    const std::string url = CGIUtils::getServerPostCgiPath();
    log("############################ url =%s", url.c_str());
    if (url.empty()) return;
    // A null callback is allowed: poll tests it before calling, and a failure is still logged.
    SideTransfers::start(transferHandle(), url, kRecordReplyLimit, "used-server commit", nullptr);
}

std::string ServerManager::parser(const std::string& path) {
    ServerTool* tool = ServerTool::getInstance();
    // Set before the first check, so each early return below leaves 2 and not the number of an
    // earlier call.
    tool->m_rechargeKind = 2;
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    if (!files->isFileExist(path)) return "";
    const std::string text = files->getStringFromFile(path);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        log("Error: Parser gameConfig.json Res Json -- %s", rapidjson::GetParseError_En(doc.GetParseError()));
        return "";
    }
    if (!doc.IsObject()) {
        log("Error: invalid file content: %s", path.c_str());
        return "";
    }
    const std::string recharge = stringMember(doc, "recharge");
    // Empty text alone does not tell a missing member from an empty string, so the member is
    // looked up again; only a missing or non-string one is logged.
    if (recharge.empty() && !(doc.HasMember("recharge") && doc["recharge"].IsString())) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "Error: Can not find recharge");
        return "";
    }
    for (const RechargeRow& row : kRecharge) {
        if (recharge == row.name) {
            // For "appstore" the kind becomes 1. A text in no row leaves the 2 but is still
            // returned as it stands.
            tool->m_rechargeKind = row.number;
            break;
        }
    }
    return recharge;
}

}  // namespace fightNS
