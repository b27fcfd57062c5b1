// The client's exit never waits on the network: with a peer that accepts and never answers,
// a side service's download and an account-service fetch on the worker queue are both under
// way, and the exit still ends them at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "ClientRun.h"
#include "LocalHttpServer.h"
#include "ZVServer.h"
#include "engine/Director.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/SideTransfers.h"
#include "shell/DispatchQueue.h"

namespace {

using Clock = std::chrono::steady_clock;

class NetworkExit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer_.start());
        LocalHttpServer::Reply hung;
        hung.mode = LocalHttpServer::Mode::Hang;
        peer_.answer("/announcement.png", hung);
        peer_.answer("/api/login_check.php", hung);
    }
    void TearDown() override {
        fightNS::SideTransfers::cancelAll();
        DispatchQueue::waitIdle();
        DispatchQueue::resume();
        peer_.stop();
    }
    std::string url(const char* path) const { return "http://" + peer_.address() + path; }

    // Steps the side transfers until the peer holds a request or 5 s pass.
    bool peerHolds(size_t requests) {
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (peer_.requests().size() < requests) {
            if (Clock::now() > end) return false;
            fightNS::SideTransfers::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    LocalHttpServer peer_;
};

TEST_F(NetworkExit, EndsWithinABoundWhileThePeerNeverAnswers) {
    bool sideHeard = false;
    fightNS::SideTransfers::start(fightNS::HttpTransfer::newHandle(60), url("/announcement.png"), 1 << 20,
                                  "announcement", [&](const fightNS::SideTransfers::Result&) { sideHeard = true; });
    ASSERT_TRUE(peerHolds(1)) << "the download never reached the peer";
    // The peer serves one connection at a time: the fetch connects and waits behind the first.
    auto fetched = std::make_shared<std::atomic<bool>>(false);
    DispatchQueue::global([fetched, u = url("/api/login_check.php")] {
        ZVServer::download(u, 60000);
        fetched->store(true);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_FALSE(fetched->load()) << "the fetch should still be waiting on the peer";

    const auto exiting = Clock::now();
    const bool allEnded = endNetworkAtExit(10000);
    const auto tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - exiting).count();
    EXPECT_TRUE(allEnded);
    EXPECT_LT(tookMs, 3000) << "the peers' limits are 60 s; the exit waits on none of them";
    EXPECT_EQ(DispatchQueue::pending(), 0);
    EXPECT_TRUE(fetched->load());
    EXPECT_EQ(fightNS::SideTransfers::pending(), 0u);
    fightNS::SideTransfers::poll();
    EXPECT_FALSE(sideHeard) << "a transfer the exit called off has nobody to tell";
}

}  // namespace
