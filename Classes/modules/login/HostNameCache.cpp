/*
 * Resolves the game's host names on a background thread and splits or rebuilds the URLs that go
 * with them. The calls have an order: connect_dns_cache sets the hand-over, the table load then
 * feeds rows to add(), and init_dns_cache starts the thread and closes the table to further rows.
 * From then on the cache object and the thread meet in one Shared block, where nothing but atomics
 * changes. hostname_resolved reduces a URL to its bare host and looks that up. The splitting
 * functions keep no state.
 */
#include "modules/login/HostNameCache.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"

namespace fightNS {

enum : int { kDnsRecording = 0, kDnsPending = 1, kDnsResolved = 2 };

// The resolver, the pause and the set of keys are plain data, so they may be written only before
// start(); creating the thread makes them visible to it. The atomics carry everything that changes
// later.
struct DnsCache::Shared {
    Resolver resolver;
    int pauseMs;
    std::map<std::string, std::atomic<int>> entries;
    std::atomic<bool> running{false};
    std::atomic<bool> stop{false};
    std::atomic<int> passes{0};
};

bool systemResolve(const std::string& host) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // On failure no list was handed back, so there is nothing to free.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return false;
    const bool any = found != nullptr;
    freeaddrinfo(found);
    return any;
}

namespace {

// Takes the shared_ptr by value, so the block outlives a cache destroyed during a blocking
// look-up. One host that resolves at once still takes two passes: the first resolves it, the
// second finds nothing left and ends the loop. An empty table ends after one pass.
void dns_thread(std::shared_ptr<DnsCache::Shared> s) {
    for (;;) {
        bool allResolved = true;
        for (auto& entry : s->entries) {
            if (s->stop) break;
            if (entry.second.load() == kDnsResolved) continue;
            allResolved = false;
            if (s->resolver(entry.first)) {
                entry.second.store(kDnsRecording);
                entry.second.store(kDnsResolved);
            }
        }
        // A pass cut short by stop is counted too.
        ++s->passes;
        if (allResolved || s->stop) break;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(s->pauseMs);
        // Sleeps in slices of at most 20 ms, so that a stop request is noticed long before a 500
        // ms pause is over.
        while (!s->stop && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(s->pauseMs, 20)));
        if (s->stop) break;
    }
    s->running = false;
}

// Holds the substituted look-up outside the cache, so that it survives renew_dns_cache and reaches
// the next cache built.
DnsCache::Resolver& pendingResolver() {
    static DnsCache::Resolver resolver;
    return resolver;
}

}  // namespace

DnsCache::DnsCache(Resolver resolver, int passPauseMs) : m_shared(std::make_shared<Shared>()) {
    m_shared->resolver = resolver ? std::move(resolver) : Resolver(systemResolve);
    // A pause of zero or less becomes 1 ms, which keeps the thread from spinning on a host that
    // does not resolve.
    m_shared->pauseMs = passPauseMs > 0 ? passPauseMs : 1;
}

// Does not join: the detached thread may still be inside a look-up and ends by itself once that
// returns.
DnsCache::~DnsCache() { m_shared->stop = true; }

void DnsCache::setResolver(Resolver resolver) {
    // The thread reads the resolver without a lock, so a swap after the start is ignored.
    if (m_started) return;
    m_shared->resolver = resolver ? std::move(resolver) : Resolver(systemResolve);
}

void DnsCache::add(const std::string& host, const std::string&) {
    if (m_started) return;
    // Adding a host twice leaves one entry, pending again. The address argument is not kept; a
    // look-up alone marks a host resolved.
    m_shared->entries[host].store(kDnsPending);
}

void DnsCache::start() {
    if (m_started) return;
    m_started = true;
    // Set before the thread exists, so running() is true as soon as start() returns and the
    // thread's final false cannot be overwritten.
    m_shared->running = true;
    std::thread(dns_thread, m_shared).detach();
}

bool DnsCache::isResolved(const std::string& host) const {
    auto it = m_shared->entries.find(host);
    return it != m_shared->entries.end() && it->second.load() == kDnsResolved;
}

size_t DnsCache::size() const { return m_shared->entries.size(); }
bool DnsCache::running() const { return m_shared->running; }
int DnsCache::passes() const { return m_shared->passes; }

namespace {
// Returns the pointer itself by reference, so that dnsCache() can fill it and renew_dns_cache()
// can clear it.
DnsCache*& gameCache() {
    static DnsCache* cache = nullptr;
    return cache;
}
}  // namespace

DnsCache& dnsCache() {
    if (gameCache() == nullptr) gameCache() = new DnsCache(pendingResolver() ? pendingResolver() : nullptr);
    return *gameCache();
}

// The game's cache may already exist (a login screen asked it), so it takes the look-up too.
void set_dns_resolver(DnsCache::Resolver resolver) {
    // Copied here for caches built later, then moved into the present one. An empty resolver
    // brings the system look-up back.
    pendingResolver() = resolver;
    if (gameCache() != nullptr) gameCache()->setResolver(std::move(resolver));
}

void renew_dns_cache() {
    // References obtained earlier from dnsCache() dangle after this. A thread of the old cache
    // keeps its own Shared block and winds down.
    delete gameCache();
    gameCache() = nullptr;
}

std::function<void(const std::string&, const std::string&)> dnsHandOver(DnsCache& cache) {
    // Captures the cache by reference, so the cache must outlive the returned function.
    return [&cache](const std::string& host, const std::string& ip) { cache.add(host, ip); };
}

}  // namespace fightNS

void init_dns_cache() { fightNS::dnsCache().start(); }

// The game's cache of the moment, not the one of the call: a renewed cache gets the rows.
void connect_dns_cache() {
    fightNS::GameConfigData::setHostNameHandOver(
        [](const std::string& host, const std::string& ip) { fightNS::dnsCache().add(host, ip); });
}

void add_dns_ip(const char* host, const char* presetAddress) {
    fightNS::dnsCache().add(host != nullptr ? host : "", presetAddress != nullptr ? presetAddress : "");
}

bool hostname_resolved(const char* url) {
    if (url == nullptr) return false;
    std::string host, rest;
    if (!adjust_hostname(url, host, rest)) return false;
    remove_hostname_port(host);
    return fightNS::dnsCache().isResolved(host);
}

namespace {

constexpr size_t kPartLimit = 254;

// `text` from `at` up to the first of `stops` or the end; npos-safe.
size_t spanUntil(const std::string& text, size_t at, const char* stops) {
    const size_t end = text.find_first_of(stops, at);
    return (end == std::string::npos ? text.size() : end) - at;
}

}  // namespace

bool adjust_hostname(const std::string& url, std::string& host, std::string& rest) {
    host.clear();
    rest.clear();
    size_t at = 0;
    // A scheme of 1 to 15 characters without ":" or line end, then "://", then a host part.
    const size_t scheme = spanUntil(url, 0, "\n:");
    if (scheme >= 1 && scheme <= 15 && url.compare(scheme, 3, "://") == 0 &&
        spanUntil(url, scheme + 3, "\n/?") > 0)
        at = scheme + 3;
    const size_t hostLen = spanUntil(url, at, "\n/?");
    if (hostLen == 0) return true;  // nothing filled: both parts stay empty
    const size_t restLen = spanUntil(url, at + hostLen, "\n");
    // A part of 254 characters passes, one of 255 is refused; the log names the limit and not the
    // URL.
    if (hostLen > kPartLimit || restLen > kPartLimit) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "host name cache: URL part longer than %zu characters refused",
                              kPartLimit);
        return false;
    }
    host = url.substr(at, hostLen);
    rest = url.substr(at + hostLen, restLen);
    return true;
}

std::optional<std::string> remove_hostname_port(std::string& host) {
    const size_t colon = host.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string port = host.substr(colon + 1);
    host.erase(colon);
    return port;
}

std::string adjust_url(const std::string& url) {
    std::string host, rest;
    if (!adjust_hostname(url, host, rest)) return "";
    // The optional keeps "no colon" apart from "colon with nothing after it": "h:/p" comes back as
    // "h:/p", not "h/p".
    const std::optional<std::string> port = remove_hostname_port(host);
    return port ? host + ":" + *port + rest : host + rest;
}
