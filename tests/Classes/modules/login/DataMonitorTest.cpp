#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "HttpServiceFixture.h"
#include "modules/login/DataMonitor.h"

using fightNS::DataMonitor;

namespace {

const char* kMonitorPath = "/newweb/game_manage/web/user_monitor.php";

class Monitor : public HttpServiceTest {
protected:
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
    EXPECT_EQ(lastQuery(), "tag=0&openId=123&serverId=7");
    m->selectServer(123, 8);
    EXPECT_EQ(lastQuery(), "tag=1&openId=123&serverId=8");
    m->createRole(9, 18446744073709551615ull);
    EXPECT_EQ(lastQuery(), "tag=2&playerId=18446744073709551615&serverId=9");
    m->enterGame(9, 4294967296ull);
    EXPECT_EQ(lastQuery(), "tag=3&playerId=4294967296&serverId=9");
    m->uploadData(5, {{"k", "a&b"}});
    EXPECT_EQ(lastQuery(), "tag=5&k=a%26b");
}

TEST_F(Monitor, ASilentMonitorCostsAtMostItsTimeOut) {
    LocalHttpServer::Reply r;
    r.mode = LocalHttpServer::Mode::Stall;
    r.stallMs = 20000;
    r.body = "ok";
    server_.answer(kMonitorPath, r);
    const auto start = std::chrono::steady_clock::now();
    DataMonitor::getInstance()->login(1, 2);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(15));  // 5 s time-out, far from the 20 s stall
    EXPECT_EQ(server_.requestsFor(kMonitorPath).size(), 1u);
}

TEST_F(Monitor, AnOverlongUrlIsNotSent) {
    server_.answerJson(kMonitorPath, "ok");
    testing::internal::CaptureStderr();
    DataMonitor::getInstance()->uploadData(0, {{"k", std::string(1100, 'v')}});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(server_.requestsFor(kMonitorPath).empty());
    EXPECT_NE(log.find("monitor: URL longer than 1023 characters, not sent"), std::string::npos);
}
