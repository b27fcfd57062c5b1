/*
 * Checks the reports that DataMonitor sends to the monitor page, using the fixture's local server.
 * Each call starts a side transfer and returns; the transfer ends only when later steps poll it.
 * The tests therefore settle first and then read the last query the server saw. They also cover a
 * server that never answers and a URL that is too long to send.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../common/KitLog.h"
#include "HttpServiceFixture.h"
#include "SideTransferSteps.h"
#include "modules/login/DataMonitor.h"

using fightNS::DataMonitor;

namespace {

const char* kMonitorPath = "/newweb/game_manage/web/user_monitor.php";

class Monitor : public HttpServiceTest {
protected:
    static std::vector<std::string> monitorLines(const KitLog& log) {
        std::vector<std::string> out;
        // rfind with position 0 matches only at the start of the line, so this is a prefix test.
        for (const KitLog::Line& l : log.under("cocos2d-x debug info"))
            if (l.text.rfind("monitor", 0) == 0) out.push_back(l.text);
        return out;
    }
    std::string lastQuery() const {
        const auto asked = server_.requestsFor(kMonitorPath);
        return asked.empty() ? "none" : asked.back().query;
    }
};

}  // namespace

TEST_F(Monitor, EachStepAsksWithItsTagAndKeysInNameOrder) {
    server_.answerJson(kMonitorPath, "ok");
    DataMonitor* m = DataMonitor::getInstance();
    m->login(7, 123);
    settle();
    EXPECT_EQ(lastQuery(), "tag=0&openId=123&serverId=7");
    // Here the open id comes first and the server second, the other way round from login.
    m->selectServer(123, 8);
    settle();
    EXPECT_EQ(lastQuery(), "tag=1&openId=123&serverId=8");
    // The largest 64-bit value; the 4294967296 further down is 2^32, which would become 0 if cut
    // to 32 bits.
    m->createRole(9, 18446744073709551615ull);
    settle();
    EXPECT_EQ(lastQuery(), "tag=2&playerId=18446744073709551615&serverId=9");
    m->enterGame(9, 4294967296ull);
    settle();
    EXPECT_EQ(lastQuery(), "tag=3&playerId=4294967296&serverId=9");
    // The first argument goes out as the tag, and the & in the value is encoded so that it does
    // not start another key.
    m->uploadData(5, {{"k", "a&b"}});
    settle();
    EXPECT_EQ(lastQuery(), "tag=5&k=a%26b");
}

TEST_F(Monitor, ASilentMonitorIsWaitedForBesideTheFramesAndGivenUpAtItsTimeOut) {
    KitLog log;
    LocalHttpServer::Reply r;
    r.mode = LocalHttpServer::Mode::Hang;
    server_.answer(kMonitorPath, r);
    const auto start = std::chrono::steady_clock::now();
    DataMonitor::getInstance()->login(1, 2);
    // Only a step settles a transfer: one still pending came back before its end.
    EXPECT_EQ(fightNS::SideTransfers::pending(), 1u) << "the report held its caller";
    const int steps = side_steps::stepsUntilSettled([] { fightNS::SideTransfers::poll(); }, 10);
    ASSERT_NE(steps, -1) << "the report outlived its time-out";
    // The check allows 100 ms less than the limit.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4900)) << "the limit is 5 s";
    // A step that waited the report out would settle it in the first.
    EXPECT_GE(steps, 3) << "the steps waited for the report";
    EXPECT_EQ(monitorLines(log), std::vector<std::string>{"monitor: timed out"});
    EXPECT_EQ(server_.requestsFor(kMonitorPath).size(), 1u);
}

TEST_F(Monitor, AnOverlongUrlIsNotSent) {
    server_.answerJson(kMonitorPath, "ok");
    testing::internal::CaptureStderr();
    // The value alone has 1100 characters, so the URL is over 1023 with any host.
    DataMonitor::getInstance()->uploadData(0, {{"k", std::string(1100, 'v')}});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(server_.requestsFor(kMonitorPath).empty());
    EXPECT_NE(log.find("monitor: URL longer than 1023 characters, not sent"), std::string::npos);
}
