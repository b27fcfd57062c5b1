/*
 * Checks the splitting of URLs into host and rest, and the cache that looks up host names on a
 * thread of its own. A cache is filled with add and then started; it passes over its unresolved
 * hosts again and again, pausing in between, and stops once a pass finds nothing left to do. Most
 * tests pass in a resolver function, so the answers do not depend on the network. The last one
 * writes a table file and lets the table store hand its host rows to the cache.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <vector>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "TableFileWriter.h"
#include "engine/FileUtils.h"
#include "inc/GameConfigData.h"
#include "modules/login/HostNameCache.h"

using fightNS::DnsCache;

namespace {

// Asks every 2 ms and once more after the time is up, so a condition that came true during the
// last sleep still counts.
bool waitFor(const std::function<bool()>& condition, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

struct SplitCase {
    const char* name;
    std::string url;
    std::string adjusted;
};

class AdjustUrl : public ::testing::TestWithParam<SplitCase> {};

}  // namespace

// An empty result means refused.
TEST_P(AdjustUrl, DropsTheSchemeAndKeepsPortPathAndQuery) {
    EXPECT_EQ(adjust_url(GetParam().url), GetParam().adjusted);
}

// The limits are tested on both sides: a host part of 254 characters passes and 255 is refused,
// and "/" plus 254 characters makes a rest of 255, also refused. A scheme of 16 letters is not
// taken as one, so that text stays whole.
INSTANTIATE_TEST_SUITE_P(Urls, AdjustUrl, ::testing::Values(
    SplitCase{"schemeHostPortPathQuery", "http://h:8080/p?q", "h:8080/p?q"},
    SplitCase{"withoutScheme", "h:8080/p?q=1&r=2", "h:8080/p?q=1&r=2"},
    SplitCase{"hostOnly", "http://h", "h"},
    SplitCase{"queryWithoutPath", "http://h:81?x=1", "h:81?x=1"},
    SplitCase{"stopsAtLineEnd", "http://h/p\nrest", "h/p"},
    SplitCase{"schemeOfSixteenIsNoScheme", "abcdefghijklmnop://h/p", "abcdefghijklmnop://h/p"},
    SplitCase{"emptySchemeHostIsTakenAsHostPart", "http:///p", "http:///p"},
    SplitCase{"hostPartOf254", "http://" + std::string(254, 'a') + "/p", std::string(254, 'a') + "/p"},
    SplitCase{"hostPartOf255IsRefused", "http://" + std::string(255, 'a') + "/p", ""},
    SplitCase{"restOf255IsRefused", "http://h/" + std::string(254, 'p'), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The function changes its argument: "h:1:8080" is cut to "h:1" and "8080" is returned. Without a
// colon the host stays as it was and nothing is returned.
TEST(HostNamePort, CutsAtTheLastColon) {
    std::string host = "h:1:8080";
    EXPECT_EQ(remove_hostname_port(host).value_or("none"), "8080");
    EXPECT_EQ(host, "h:1");
    std::string plain = "h";
    EXPECT_FALSE(remove_hostname_port(plain).has_value());
    EXPECT_EQ(plain, "h");
}

TEST(HostNameCache, ResolvesTableHostsOnceAndEndsAfterAConfirmingPass) {
    // The first two passes find nothing (four look-ups), the third resolves both hosts, the
    // fourth only confirms.
    std::atomic<int> looks{0};
    DnsCache cache([&](const std::string&) { return ++looks > 4; }, 1);
    cache.add("b.test", "");
    cache.add("a.test", "");
    cache.add("a.test", "10.0.0.2");  // same name: one entry
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_FALSE(cache.isResolved("a.test"));
    cache.start();
    ASSERT_TRUE(waitFor([&] { return !cache.running(); }));
    EXPECT_TRUE(cache.isResolved("a.test"));
    EXPECT_TRUE(cache.isResolved("b.test"));
    EXPECT_FALSE(cache.isResolved("c.test"));
    EXPECT_EQ(cache.passes(), 4);
    // Three passes with two look-ups each; the fourth pass asks for nothing, as both hosts are
    // resolved by then.
    EXPECT_EQ(looks.load(), 6);
}

TEST(HostNameCache, ANeverResolvingHostKeepsTheThreadGoingWithAPause) {
    // Declared before the cache, so it is destroyed after it. The thread is still running when
    // this test ends, and its resolver uses this counter.
    std::atomic<int> looks{0};
    DnsCache cache(
        [&](const std::string& host) {
            ++looks;
            return host != "never.test";
        },
        50);
    cache.add("never.test", "");
    cache.add("ok.test", "");
    cache.start();
    ASSERT_TRUE(waitFor([&] { return cache.isResolved("ok.test"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(260));
    EXPECT_TRUE(cache.running());
    EXPECT_FALSE(cache.isResolved("never.test"));
    // About one look-up per 50 ms pause, never a busy loop.
    EXPECT_LE(looks.load(), 2 + 260 / 50 + 2);
    EXPECT_GE(cache.passes(), 3);
}

TEST(HostNameCache, TheGameCacheAnswersForTableHostsWithOrWithoutPort) {
    // A new cache of the game; the resolver is a stand-in for DNS.
    fightNS::renew_dns_cache();
    // Set before start, so no look-up of this cache goes to the real DNS.
    fightNS::set_dns_resolver([](const std::string& host) { return host == "list.test" || host == "cgi.test"; });
    add_dns_ip("list.test", "");
    add_dns_ip("cgi.test", "");
    add_dns_ip("list.test", "");
    // The host has been added but not looked up yet, which counts as not resolved.
    EXPECT_FALSE(hostname_resolved("http://list.test:8080/server_list.php"));
    fightNS::dnsCache().start();
    ASSERT_TRUE(waitFor([] { return !fightNS::dnsCache().running(); }));
    EXPECT_EQ(fightNS::dnsCache().size(), 2u);
    // Scheme, port, path and an unfilled %s play no part in the answer; the host name alone
    // decides.
    EXPECT_TRUE(hostname_resolved("http://list.test:8080/server_list.php%s"));
    EXPECT_TRUE(hostname_resolved("cgi.test/cgi-bin/x"));
    EXPECT_FALSE(hostname_resolved("http://other.test/p"));
    EXPECT_FALSE(hostname_resolved(nullptr));
    fightNS::set_dns_resolver(nullptr);
}

TEST(HostNameCache, TheSystemLookUpResolvesLoopback) {
    // Without a resolver the cache uses the system's look-up. A numeric loopback address needs no
    // name server.
    DnsCache cache(nullptr, 1);
    cache.add("127.0.0.1", "");
    cache.start();
    ASSERT_TRUE(waitFor([&] { return !cache.running(); }));
    EXPECT_TRUE(cache.isResolved("127.0.0.1"));
}

TEST(HostNameCache, TheTableStoreHandsEveryRowOverAfterLoading) {
    char tmpl[] = "/tmp/dns_rows_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::vector<std::string> saved = files->getSearchPaths();
    files->setSearchPaths({dir + "/"});
    ASSERT_TRUE(files->createDirectory(dir + "/excelData"));
    std::vector<table_writer::RecordBytes> rows;
    for (const char* host : {"b.test", "a.test", "b.test"}) {
        table_writer::RecordBytes r(sizeof(tagDNSSet));
        // The id is at offset 0, followed by two text fields of 100 bytes at 4 and 104. The ids
        // run from 1 to 3.
        r.i32(0, static_cast<int>(rows.size()) + 1).text(4, 100, host).text(104, 100, "");
        rows.push_back(r);
    }
    ASSERT_TRUE(table_writer::writeTableFile(dir + "/excelData/DNSSet.bin",
                                             table_writer::simpleTable(sizeof(tagDNSSet), rows)));
    fightNS::GameConfigData* store = fightNS::GameConfigData::getInstance();
    ASSERT_EQ(store->loadDNSData(), 0);
    DnsCache cache([](const std::string&) { return true; }, 1);
    // The hand-over works on the local cache, so it is taken off again before the cache goes out
    // of scope.
    fightNS::GameConfigData::setHostNameHandOver(fightNS::dnsHandOver(cache));
    testing::internal::CaptureStderr();
    store->loadData();  // the other tables are missing here; only the host rows matter
    testing::internal::GetCapturedStderr();
    fightNS::GameConfigData::setHostNameHandOver(nullptr);
    // Three rows with two different names give two entries.
    EXPECT_EQ(cache.size(), 2u);
    cache.start();
    ASSERT_TRUE(waitFor([&] { return !cache.running(); }));
    EXPECT_TRUE(cache.isResolved("a.test"));
    EXPECT_TRUE(cache.isResolved("b.test"));
    // The paths are restored before the reload, so the store drops the rows of this test and reads
    // whatever the usual paths offer.
    files->setSearchPaths(saved);
    store->loadDNSData();
    std::system(("rm -rf '" + dir + "'").c_str());
}
