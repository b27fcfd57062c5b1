// The server's one link against a second connection: another program's client, still dialling
// a port its own server was killed on, reaches whichever test server the port went to next.
// It waits while the link is live and takes it only once the link's client has hung up.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"

namespace {

class OneLink : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.start(0, LocalGameServer::Family::V4));
        client_ = std::make_unique<FrameClient>(server_.port());
        ASSERT_TRUE(client_->connected());
        ASSERT_TRUE(answered(*client_)) << "the link answers its heartbeat";
        stray_ = std::make_unique<FrameClient>(server_.port());
        ASSERT_TRUE(stray_->connected());
        // The stray's heartbeat is in the server's hands before the link is asked again.
        ASSERT_TRUE(stray_->send(0, ""));
    }
    void TearDown() override { server_.stop(); }

    // Whether `c`'s heartbeat is echoed.
    static bool answered(FrameClient& c) { return c.send(0, "") && c.next().id == 0; }

    LocalGameServer server_;
    std::unique_ptr<FrameClient> client_;
    std::unique_ptr<FrameClient> stray_;
};

TEST_P(OneLink, AConnectionFromElsewhereLeavesTheLiveLinkAndTakesItOnceItsClientHangsUp) {
    const bool reading = GetParam();
    EXPECT_TRUE(answered(*client_)) << "the stray took the link";
    EXPECT_EQ(server_.connections(), 1);
    server_.setReading(reading);
    client_.reset();
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.connections() == 2; }, 30000))
        << "the waiting connection never took the link";
    server_.setReading(true);
    EXPECT_EQ(stray_->next().id, 0) << "the heartbeat it sent while waiting is answered";
    EXPECT_TRUE(answered(*stray_));
    const std::vector<LocalGameServer::Received> heard = server_.received();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().connection, 2);
}

INSTANTIATE_TEST_SUITE_P(Server, OneLink, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "reading" : "notReading"); });

}  // namespace
