#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "LocalHttpServer.h"

// The account service on loopback for the tests and ./run: one handler per script over an
// in-memory store (accounts by name with their password digests, guests by "msi", bound
// mobiles, the last SMS code per mobile, logins, install and role reports). Every signed
// request is checked with the settings the client was built with; a bad signature answers
// code 1001. The scripts whose fields hold a password digest, a code, a mobile number or the
// app key take them from a POST form body only: a GET or a query there answers status 405 (code
// 1002). The guest login, the bind-name check and the role report also take a GET query.
// Tests force misbehaviour per path through http() (a canned reply comes before the handler)
// and read the record of requests there. Every method may be called from any thread.
class LocalAccountServer {
public:
    // Shared with the client; none of them is ever printed.
    struct Settings {
        std::string appKey;
        std::string signSecret;
        std::string registrationSecret;
    };

    struct Account {
        std::string name;
        std::string digest;  // MD5 of the password, as the client sends it
        std::string openId;
        std::string mobile;
    };

    static constexpr const char* kPrefix = "/api/";

    explicit LocalAccountServer(const Settings& settings);
    // As LocalHttpServer::start; its lines begin "local_account_server: ".
    bool start(uint16_t port = 0);
    bool start(uint16_t port, std::string& why);
    void stop();
    // "http://127.0.0.1:PORT/api": the API root to give the client.
    std::string root() const;
    LocalHttpServer& http() { return m_http; }
    // With it on, each request says on stderr its method, script and the game it names (no
    // other field: they hold digests and codes), as an access log would.
    void setAccessLog(bool on) { m_accessLog = on; }

    void addAccount(const std::string& name, const std::string& digest, const std::string& mobile = "");
    bool account(const std::string& name, Account& out) const;
    // The guest of a device gets an account name, as bind_username does.
    void nameGuest(const std::string& msi, const std::string& name, const std::string& digest);
    std::string lastCode(const std::string& mobile) const;
    int logins() const;
    int installs() const;
    // Raw query (or form) texts of the role reports, in order.
    std::vector<std::string> roleReports() const;
    // The next request of `script` ("login_check.php") is dropped without a byte.
    void dropNext(const std::string& script);
    // "METHOD /path?query" of every request received, as an access log or a proxy keeps it.
    std::vector<std::string> requestLines() const;

    using Query = std::map<std::string, std::string>;
    // Percent-decodes "a=b&c=d" (tests read the client's queries with it).
    static Query parseQuery(const std::string& query);
    // The query's fields and, for a POST, the form body's over them.
    static Query fieldsOf(const LocalHttpServer::Request& request);
    static std::string md5(const std::string& text);

private:
    using Reply = LocalHttpServer::Reply;
    Reply serve(const std::string& script, bool formOnly, const LocalHttpServer::Request& request);
    bool signatureHolds(const std::string& script, const Query& q) const;
    Reply answer(const std::string& script, const Query& q, const Query& content);

    Settings m_settings;
    LocalHttpServer m_http;
    mutable std::mutex m_lock;
    std::map<std::string, Account> m_accounts;     // by name
    std::map<std::string, Account> m_guests;       // by msi; a named guest is also in m_accounts
    std::map<std::string, std::string> m_codes;    // mobile -> last code
    std::set<std::string> m_dropNext;
    std::vector<std::string> m_roleReports;
    int m_logins = 0;
    int m_installs = 0;
    int m_nextId = 10001;
    std::atomic<bool> m_accessLog{false};
};
