// The connect backoff starts again from nothing once a connect succeeds.
#include <gtest/gtest.h>

#include "framework/game/LinkFixture.h"

namespace {

class ConnectBackoff : public LinkFixture {
protected:
    // Asks for a connect `delay` seconds after the last failure and waits for it to fail.
    void failAfter(int delay) {
        tool_->connectServer(0);
        FakeSeconds::now() += delay;
        ASSERT_TRUE(pump([&] { return tool_->m_connectFailed.load(); }));
    }
};

// Four failures in a row would make the next try wait 8 s. A good link between them and a
// single failure after it: the next try is in 1 s, as after a first failure.
TEST_F(ConnectBackoff, AGoodLinkStartsTheFailuresAgain) {
    BusRecorder bus;
    Network* network = tool_->getNetwork();
    const uint16_t port = server_.port();
    server_.stop();
    ASSERT_NO_FATAL_FAILURE(failAfter(0));
    for (int delay : {1, 2, 4}) ASSERT_NO_FATAL_FAILURE(failAfter(delay));
    ASSERT_EQ(network->failedConnectsInARow(), 4);
    ASSERT_TRUE(server_.start(port, LocalGameServer::Family::V4));
    tool_->connectServer(0);
    FakeSeconds::now() += 8;
    ASSERT_TRUE(pump([&] { return bus.netConnects == 1; })) << "no good link";
    EXPECT_EQ(network->failedConnectsInARow(), 0);
    server_.stop();
    ASSERT_TRUE(pump([&] { return !network->isConnected(); }));
    tool_->connectServer(0);
    EXPECT_FALSE(network->connectDeferred()) << "a first try after a good link waits for nothing";
    ASSERT_TRUE(pump([&] { return tool_->m_connectFailed.load(); }));
    ASSERT_EQ(network->failedConnectsInARow(), 1);
    tool_->connectServer(0);
    EXPECT_TRUE(network->connectDeferred());
    FakeSeconds::now() += 1;
    step();
    EXPECT_FALSE(network->connectDeferred()) << "the try after one failure waits 1 s";
    ASSERT_TRUE(pump([&] { return tool_->m_connectFailed.load(); }));
}

}  // namespace
