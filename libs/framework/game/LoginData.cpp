/*
 * Loads a property-list map of login values, fills in first-run values when it cannot be read, and
 * mirrors the account values into ServerTool. The setters for the open id, server id and player id
 * write both copies, so they stay in step, while the session id goes to ServerTool alone. Getters
 * answer from the map, and what a setter changed reaches the disk only through save(). The
 * used-server list sits in the same map under numbered keys and ends at the first missing or zero
 * entry.
 */
#include "game/LoginData.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "game/ServerTool.h"

namespace {

constexpr const char* kFileName = "loginData.plist";
LoginData* g_loginData = nullptr;

// Decimal digits only: a sign, a fraction or anything past 2^64 - 1 is no id.
bool parseId(const std::string& text, uint64_t& out) {
    // The digit check has to come first: strtoull alone would skip leading spaces, read "-1" as
    // 2^64 - 1 and stop quietly at trailing letters.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // A successful strtoull leaves errno alone, so an old ERANGE would reject a good id. The
    // result cannot tell either: 2^64 - 1 is both the overflow value and a valid id.
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    out = v;
    return true;
}

}  // namespace

LoginData* LoginData::getInstance() {
    if (g_loginData == nullptr) g_loginData = new LoginData();
    return g_loginData;
}

void LoginData::destroyInstance() {
    delete g_loginData;
    g_loginData = nullptr;
}

LoginData::LoginData() : m_path(cocos2d::FileUtils::getInstance()->getWritablePath() + kFileName) {
    if (!PropertyList::readFile(m_path, m_map)) {
        // A first run fails the read too, so only a file that exists is reported as damaged.
        if (cocos2d::FileUtils::getInstance()->isFileExist(m_path)) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%s is damaged: the first-run login data is used", kFileName);
        }
        m_map.clear();
        m_map["channelId"] = PlistValue::string("0");
        m_map["openId"] = PlistValue::string("");
        m_map["loginOpenId"] = PlistValue::string("");
        m_map["skey"] = PlistValue::string("nokey");
        m_map["serverId"] = PlistValue::integer(-1);
        save();
    }
    ServerTool* endpoint = ServerTool::getInstance();
    endpoint->m_rawOpenId = stringOf("openId");
    auto server = m_map.find("serverId");
    endpoint->m_serverId = server != m_map.end() ? static_cast<int>(server->second.asInteger()) : 0;
    endpoint->m_playerId = getPlayerId();
}

std::string LoginData::stringOf(const char* key) const {
    auto it = m_map.find(key);
    return it != m_map.end() ? it->second.asString() : std::string();
}

void LoginData::setOpenId(const std::string& openId) {
    ServerTool::getInstance()->m_rawOpenId = openId;
    m_map["openId"] = PlistValue::string(openId);
}

void LoginData::setSKey(const std::string& sessionId) {
    ServerTool::getInstance()->m_sessionId = sessionId;
}

void LoginData::setServerId(int serverId) {
    ServerTool::getInstance()->m_serverId = serverId;
    m_map["serverId"] = PlistValue::integer(serverId);
}

void LoginData::setPlayerId(uint64_t playerId) {
    ServerTool::getInstance()->m_playerId = playerId;
    m_map["playerId"] = PlistValue::string(std::to_string(playerId));
}

uint64_t LoginData::getPlayerId() const {
    auto it = m_map.find("playerId");
    if (it == m_map.end()) return 0;
    const PlistValue& v = it->second;
    uint64_t id = 0;
    switch (v.type()) {
        case PlistValue::Type::String: return parseId(v.asString(), id) ? id : 0;
        case PlistValue::Type::Integer: return v.asInteger() > 0 ? static_cast<uint64_t>(v.asInteger()) : 0;
        case PlistValue::Type::Real:
            // Older files held the id as a double.
            if (std::isfinite(v.asReal()) && v.asReal() >= 0 && v.asReal() < 18446744073709551616.0) {
                // The bound leaves out 2^64 itself, because casting a double beyond the target's
                // range is undefined; a fraction is cut off.
                return static_cast<uint64_t>(v.asReal());
            }
            return 0;
        default: return 0;
    }
}

void LoginData::setUserName(const std::string& name) { m_map["userName"] = PlistValue::string(name); }

std::string LoginData::getUserName() const { return stringOf("userName"); }

void LoginData::setLoginOpenId(const std::string& openId) { m_map["loginOpenId"] = PlistValue::string(openId); }

std::string LoginData::getLoginOpenId() const { return stringOf("loginOpenId"); }

std::string LoginData::serverKey(int position) { return "login_server" + std::to_string(position); }

// Walks login_server1, login_server2 and so on to the first missing or zero entry. With 5 and 7
// stored, adding 9 writes login_server3 and adding 7 changes nothing; passing 0 turns both into 0
// and writes a 0 at login_server3, after which new ids fill the places from the first again.
void LoginData::setLoginServer(int id) {
    for (int position = 1;; ++position) {
        auto it = m_map.find(serverKey(position));
        if (it == m_map.end() || it->second.asInteger() == 0) {
            m_map[serverKey(position)] = PlistValue::integer(id);
            return;
        }
        if (it->second.asInteger() == id) return;
        if (id == 0) it->second = PlistValue::integer(0);
    }
}

int LoginData::getLoginServerNum() const {
    int count = 0;
    while (getServerIdByPos(count + 1) != 0) ++count;
    return count;
}

int LoginData::getServerIdByPos(int position) const {
    auto it = m_map.find(serverKey(position));
    return it != m_map.end() ? static_cast<int>(it->second.asInteger()) : 0;
}

bool LoginData::save() { return PropertyList::writeFile(m_map, m_path); }
