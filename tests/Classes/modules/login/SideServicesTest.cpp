// The side services never hold the frames: a service that does not answer lets the frames go
// on until its time-out, and every failure leaves one line that names the service and what
// went wrong, with nothing of the URL's secrets.
#include "LoginScreensFixture.h"

#include <algorithm>

#include "../common/KitLog.h"
#include "modules/login/SideTransfers.h"

using namespace login_test;

namespace {

constexpr const char* kTag = "cocos2d-x debug info";

// The lines that begin with `prefix`.
std::vector<std::string> linesOf(const KitLog& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const KitLog::Line& l : log.under(kTag))
        if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    return out;
}

class SideServices : public LoginScreens {
protected:
    void TearDown() override {
        fightNS::ServerManager::getInstance()->setTransferTimeout(fightNS::ServerManager::kDefaultTimeoutSeconds);
        LoginScreens::TearDown();
    }
    // Frames of a sixtieth of a second, with a little real time between them, until `done`;
    // false when `done` did not come within `seconds`. `longest` gets the longest real time one
    // frame took: a frame that waited on a transfer takes the transfer's whole time-out, while
    // a busy machine makes each frame longer by a fraction of it, however few frames then fit.
    template <class F>
    bool framesUntil(F done, double seconds, std::chrono::steady_clock::duration* longest = nullptr) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        Clock::duration most{};
        while (!done()) {
            if (Clock::now() > deadline) return false;
            const auto began = Clock::now();
            frame();
            most = std::max(most, Clock::now() - began);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (longest != nullptr) *longest = most;
        return true;
    }
};

TEST_F(SideServices, AHungServerListLetsTheFramesGoOnThenFailsAndAnotherAskGetsTheList) {
    KitLog log;
    LocalHttpServer::Reply hung;
    hung.mode = LocalHttpServer::Mode::Hang;
    http_.answer(kListPath, hung);  // the list host and host-table row 1 alike
    fightNS::ServerManager* servers = fightNS::ServerManager::getInstance();
    servers->setTransferTimeout(1);
    bool ended = false;
    const auto asked = std::chrono::steady_clock::now();
    servers->connect("all", [&] { ended = true; });
    EXPECT_FALSE(ended) << "the ask returned only once the list had come or failed";
    std::chrono::steady_clock::duration longest;
    ASSERT_TRUE(framesUntil([&] { return ended; }, 8, &longest)) << "the list's ask never ended";
    // Both tries waited out their second, and no frame waited with them.
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1900));
    EXPECT_LT(longest, std::chrono::seconds(1)) << "a frame stood still while a try waited";
    EXPECT_EQ(linesOf(log, "server list: t"), (std::vector<std::string>{"server list: timed out", "server list: timed out"}));
    EXPECT_TRUE(servers->getServerList().empty());
    EXPECT_FALSE(servers->isRequestGuardSet()) << "a failed list leaves the next ask free";

    list(entry(3, 2));
    ended = false;
    servers->connect("all", [&] { ended = true; });
    ASSERT_TRUE(framesUntil([&] { return ended; }, 8));
    ASSERT_EQ(servers->getServerList().size(), 1u);
    EXPECT_EQ(servers->getServerList()[0].id, 3u);
}

TEST_F(SideServices, AHungCheckLetsTheFramesGoOnThenShowsItsFailureAndThePlayerTriesAgain) {
    KitLog log;
    LocalHttpServer::Reply hung;
    hung.mode = LocalHttpServer::Mode::Hang;
    http_.answer(kCheckPath, hung);
    list(entry(7, 2));
    open(0);
    tapNode("loginBtn");
    ASSERT_TRUE(account_.pressGuest());
    const auto pressed = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration longest;
    ASSERT_TRUE(framesUntil([&] { return !linesOf(log, "account check").empty(); }, 14, &longest))
        << "the check never ended";
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(9)) << "the check's limit is 10 s";
    EXPECT_LT(longest, std::chrono::seconds(9)) << "the frames stood still while the check waited";
    EXPECT_EQ(linesOf(log, "account check"), std::vector<std::string>{"account check: timed out"});
    EXPECT_EQ(notice(), "服务器维护中，请稍后再试");
    ASSERT_NE(LoginMediatorManager::getInstance()->getMediator(0, false), nullptr) << "the screen stays for a retry";

    http_.answerJson(kCheckPath, "{\"code\":0,\"open_id\":\"o\",\"key\":\"k\"}");
    pressAccountLogin();
    EXPECT_EQ(ServerTool::getInstance()->m_openId, "o");
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(0, false), nullptr);
    EXPECT_NE(LoginMediatorManager::getInstance()->getMediator(1, false), nullptr);
}

TEST_F(SideServices, ACallbackThatCallsOffATransferEndedInTheSameStepKeepsItsCallbackFromRunning) {
    KitLog log;
    // Without a handle a transfer has ended before the first step: both are handed over in one.
    std::vector<int> heard;
    unsigned second = 0;
    fightNS::SideTransfers::start(nullptr, "http://127.0.0.1:1/", 16, "first", [&](const fightNS::SideTransfers::Result& r) {
        heard.push_back(1);
        EXPECT_EQ(r.why, "no HTTP handle");
        fightNS::SideTransfers::cancel(second);
    });
    second = fightNS::SideTransfers::start(nullptr, "http://127.0.0.1:1/", 16, "second",
                                           [&](const fightNS::SideTransfers::Result&) { heard.push_back(2); });
    ASSERT_EQ(fightNS::SideTransfers::pending(), 2u);
    fightNS::SideTransfers::poll();
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(fightNS::SideTransfers::pending(), 0u);
    EXPECT_EQ(linesOf(log, "first"), std::vector<std::string>{"first: no HTTP handle"});
}

struct FailedCheckCase {
    const char* name;
    LocalHttpServer::Mode mode;
    int status;
    size_t oversize;
    const char* line;  // the one line naming the service
};

class FailedCheck : public SideServices, public ::testing::WithParamInterface<FailedCheckCase> {};

TEST_P(FailedCheck, LeavesOneLineNamingTheServiceAndWhyAndShowsTheFailure) {
    const FailedCheckCase& c = GetParam();
    KitLog log;
    LocalHttpServer::Reply reply{c.status, "{\"code\":0,\"open_id\":\"o\",\"key\":\"k\"}"};
    reply.mode = c.mode;
    reply.oversizeBytes = c.oversize;
    http_.answer(kCheckPath, reply);
    open(0);
    pressAccountLogin();
    const std::vector<std::string> lines = linesOf(log, "account check");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.line);
    EXPECT_EQ(notice(), "服务器维护中，请稍后再试");
    EXPECT_NE(LoginMediatorManager::getInstance()->getMediator(0, false), nullptr);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(1, false), nullptr);
    EXPECT_TRUE(ServerTool::getInstance()->m_openId.empty());
    // The check's address carries the account's open id and session.
    for (const KitLog::Line& l : log.under(kTag)) {
        if (l.text.find("account check") == std::string::npos) continue;
        EXPECT_EQ(l.text.find("sid-1"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("cgi_game_login"), std::string::npos) << l.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailedCheck,
    ::testing::Values(
        FailedCheckCase{"notFound", LocalHttpServer::Mode::Whole, 404, 0, "account check: HTTP status 404"},
        FailedCheckCase{"serverError", LocalHttpServer::Mode::Whole, 500, 0, "account check: HTTP status 500"},
        FailedCheckCase{"garbage", LocalHttpServer::Mode::DamagedJson, 200, 0,
                        "account check: reply refused (no JSON object with an integer code)"},
        FailedCheckCase{"halfABody", LocalHttpServer::Mode::Truncated, 200, 0,
                        "account check: failed (Transferred a partial file), status 200"},
        FailedCheckCase{"tenMegabytes", LocalHttpServer::Mode::Oversize, 200, 10u << 20,
                        "account check: reply longer than 1023 bytes refused"},
        FailedCheckCase{"nothing", LocalHttpServer::Mode::Nothing, 200, 0,
                        "account check: failed (Server returned nothing (no headers, no data)), status 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
