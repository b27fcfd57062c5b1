#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The host-name cache: the host names of the host table, resolved once on a background thread
// so that the login screens can wait until the server-list host resolves, and the URL rewrite
// that the URL builders pass their URLs through.
//
// The thread visits every entry in host-name order, pass after pass with a pause between, until
// a pass finds every entry already resolved; it only writes entry states. The entries are all
// added before it starts and never change afterwards, so readers take no lock.

namespace fightNS {

class DnsCache {
public:
    // True when the name gives at least one address. Blocking; called on the cache's thread.
    using Resolver = std::function<bool(const std::string& host)>;

    static constexpr int kPassPauseMs = 500;

    // `resolver` defaults to the system's look-up.
    explicit DnsCache(Resolver resolver = nullptr, int passPauseMs = kPassPauseMs);
    // Tells a running thread to end; the cache of the game is never destroyed.
    ~DnsCache();
    DnsCache(const DnsCache&) = delete;
    DnsCache& operator=(const DnsCache&) = delete;

    // A later entry of the same host replaces the earlier one. Only before start().
    void add(const std::string& host, const std::string& presetAddress);
    // Starts the resolving thread, detached. Once.
    void start();
    // Another look-up for the thread to use; only before start().
    void setResolver(Resolver resolver);
    bool isResolved(const std::string& host) const;
    size_t size() const;
    bool running() const;
    int passes() const;

    // What the cache and its thread share; the thread keeps it alive after the cache goes.
    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    bool m_started = false;
};

// The system's look-up, the cache's resolver unless one is substituted: true when the host has
// an address.
bool systemResolve(const std::string& host);
// The cache of the game.
DnsCache& dnsCache();
// What the table store's host-name hand-over calls for each row after loading the tables:
// adds the row to `cache` (before its thread starts; later rows are ignored).
std::function<void(const std::string& host, const std::string& ip)> dnsHandOver(DnsCache& cache);
// Substitutes the resolver of the game's cache; before init_dns_cache only (tests).
void set_dns_resolver(DnsCache::Resolver resolver);
// Gives the game a new, empty cache not yet started, with the substituted resolver (tests: the
// game's cache is otherwise filled once per process).
void renew_dns_cache();

}  // namespace fightNS

// Starts the game cache's thread over the rows the table store handed over (see
// connect_dns_cache). Runs once; later calls do nothing.
void init_dns_cache();
// Sets the table store's host-name hand-over to the game's cache, so that the next table
// load hands every host-table row over, in table order.
void connect_dns_cache();
void add_dns_ip(const char* host, const char* presetAddress);
// True when the host part of `url` (port cut off) is in the table and resolved.
bool hostname_resolved(const char* url);
// Host part and rest of `url` without its scheme: "http://h:8080/p?q" is "h:8080/p?q", a URL
// without scheme comes back unchanged, one without path or query is its host part. Empty
// when the host part or the rest is longer than 254 characters.
std::string adjust_url(const std::string& url);
// Splits `url` into host part (up to the first "/", "?" or line end, after an optional scheme
// of at most 15 characters and "://") and rest (up to the line end). False, with both empty,
// when either is longer than 254 characters.
bool adjust_hostname(const std::string& url, std::string& host, std::string& rest);
// Cuts `host` at its last ":" and returns what followed; nothing when it holds no ":".
std::optional<std::string> remove_hostname_port(std::string& host);
