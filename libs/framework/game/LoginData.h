#pragma once
#include <cstdint>
#include <string>

#include "comm/PropertyList.h"

// The login data that survives a restart, kept in "loginData.plist" in the writable path.
// On construction it is loaded (or, on a first run, filled with its first-run values and
// saved) and its account values are copied into the endpoint. Setters change memory only;
// callers save(). The session id never reaches the file. Main thread only.
class LoginData {
public:
    static LoginData* getInstance();
    // Forgets the instance; the next getInstance() reads the file again (tests).
    static void destroyInstance();

    void setOpenId(const std::string& openId);
    // The endpoint's session id only; the file keeps its placeholder.
    void setSKey(const std::string& sessionId);
    void setServerId(int serverId);
    // Stored as its decimal digits so that every 64-bit id comes back unchanged.
    void setPlayerId(uint64_t playerId);
    // 0 when absent; a value an older file stored as a real is read too.
    uint64_t getPlayerId() const;
    void setUserName(const std::string& name);
    std::string getUserName() const;
    void setLoginOpenId(const std::string& openId);
    std::string getLoginOpenId() const;

    // Adds a server to the used-server list: a listed server keeps its place; 0 clears the
    // list from the first entry on.
    void setLoginServer(int id);
    // Consecutive non-zero entries from the first on.
    int getLoginServerNum() const;
    // The entry at the 1-based `position`; 0 when absent.
    int getServerIdByPos(int position) const;

    // Writes the whole map; false when the file cannot be written.
    bool save();

    const std::string& getFilePath() const { return m_path; }
    const PlistMap& getMap() const { return m_map; }

private:
    LoginData();
    std::string stringOf(const char* key) const;
    static std::string serverKey(int position);

    PlistMap m_map;
    std::string m_path;
};
