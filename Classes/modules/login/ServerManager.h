#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "engine/Types.h"
#include "game/ServerData.h"
#include "modules/login/SideTransfers.h"

namespace fightNS {

// The client's view of its game servers: the list from the server-list service, sorted by id,
// the record of servers this account used, and the recharge channel of "gameConfig.json".
// Owns the one HTTP handle whose options the login check, random names, mail rewards and its
// own requests share (each transfer runs on a copy of it), so an option one of them sets stays
// for the next. Its requests run in the background and end in a later frame. Created on first
// use and never destroyed; main thread only.
class ServerManager {
public:
    static constexpr long kDefaultTimeoutSeconds = 10;
    static constexpr size_t kListReplyLimit = 4 * 1024 * 1024;
    static constexpr size_t kRecordReplyLimit = 32766;

    static ServerManager* getInstance();

    // Fetches the list once: the list host first, host-table row 1 when that fails. A set
    // guard (a request runs or succeeded) makes it return at once; both failing clear it and
    // keep the list. An ask while a fetch runs starts it again should it fail. `listed` runs
    // once the fetch under way has ended (at once when none is).
    void connect(const std::string& platform, std::function<void()> listed = nullptr);
    // Replaces the list (and the own player's copy) by the entries of a list reply. A reply
    // that does not parse or is no array leaves both empty.
    void parseJson(const std::string& text);

    static cocos2d::Color3B getServerStateColor(int state);
    static int getChineseIdByState(int state);
    // The channel of the first entry with `id`; "1000" when none.
    std::string getChannelByServerId(uint32_t id) const;

    // Reads the used-server record of the open id into the login data.
    void getMyServerByCgi();
    void parseMyServerJson(const std::string& text);
    // Commits the chosen server to the record; the outcome is not looked at.
    void postMyServer();
    // Sets the recharge channel from the "recharge" of the JSON file at `path` (2 when absent
    // or unknown) and returns that text, empty when there is none.
    std::string parser(const std::string& path);

    CURL* getCurl() const { return m_curl; }
    // The whole-transfer time-out of the shared handle; stays for every later request.
    void setTransferTimeout(long seconds);
    long transferTimeout() const { return m_timeoutSeconds; }

    const std::vector<ServerData>& getServerList() const { return m_serverList; }
    bool isRequestGuardSet() const { return m_requestGuard; }
    // Also forgets a fetch under way and its waiters (tests cancel its transfers).
    void clearRequestGuard() {
        m_requestGuard = false;
        m_fetching = false;
        m_askAgain = false;
        m_listWaiters.clear();
    }

    // Where the own player's copy of the list goes (the copy keeps the reply's order): the
    // own player's server records in the data hub, unless a test names another vector.
    static void setOwnPlayerCopy(std::vector<ServerData>* copy);
    static std::vector<ServerData>& ownPlayerCopy();

private:
    ServerManager();
    // A copy of the shared handle for one transfer; null when there is none.
    CURL* transferHandle() const;
    // One transfer of the text `format` filled with `query`; `done` gets its ending.
    void fetchList(const std::string& format, const std::string& query, SideTransfers::Done done);

    // Ends a fetch: its waiters run.
    void listEnded();

    std::vector<ServerData> m_serverList;
    bool m_requestGuard = false;
    bool m_fetching = false;
    bool m_askAgain = false;  // asked again while fetching
    std::string m_askAgainPlatform;
    std::vector<std::function<void()>> m_listWaiters;
    CURL* m_curl = nullptr;
    long m_timeoutSeconds = 0;
};

}  // namespace fightNS
