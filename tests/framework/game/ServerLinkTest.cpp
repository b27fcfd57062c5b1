// The client's endpoint and socket thread against the local game server over loopback.
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include "ChatNotify.pb.h"
#include "LoginAnswer.pb.h"
#include "LoginRequest.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "framework/game/LinkFixture.h"

namespace {


// The text is the one field that varies between calls, so a body built here can be told apart from
// another by passing it to chatText.
std::string chatBody(const std::string& text) {
    ChatNotify n;
    n.set_chattype(1);
    n.set_senderid(5);
    n.set_sendername("s");
    n.set_chatcontent(text);
    n.set_viplv(0);
    std::string body;
    n.SerializeToString(&body);
    return body;
}

// ParsePartialFromString accepts a body that lacks required fields, and its result is not looked
// at: the caller gets whatever text was read, or an empty string if there was none.
std::string chatText(const std::string& body) {
    ChatNotify n;
    n.ParsePartialFromString(body);
    return n.chatcontent();
}

// Empty source is still set explicitly, because a proto2 field counts as present once its setter
// has run, whatever the value.
LoginRequest loginRequest() {
    LoginRequest r;
    r.set_channel(1);
    r.set_openid("open");
    r.set_key("k");
    r.set_source("");
    r.set_raw_openid("raw");
    r.set_raw_sid("sid");
    return r;
}

// A loopback port with nothing listening on it.
uint16_t closedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address leaves the port at 0, which makes bind pick a free one; getsockname then
    // reads the choice back in network byte order.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    // The socket was never put into the listening state, and closing it releases the port, so a
    // later connect to that number is refused.
    close(fd);
    return ntohs(a.sin_port);
}

}  // namespace

// The recorder must already listen for id 2, since the pump ends on a recorded login answer. A
// failed ASSERT leaves just this helper, not the test that called it.
void LinkFixture::connectAndLogin(BusRecorder& bus, DispatchRecorder& answers) {
    connect(bus);
    LoginRequest request = loginRequest();
    ASSERT_GT(tool_->send(1, request), 0);
    ASSERT_TRUE(pump([&] { return !answers.withId(2).empty(); })) << "no login answer";
}

using ServerLink = LinkFixture;

TEST_F(ServerLink, ConnectEmptiesBothBuffersAndPostsNetConnectOnce) {
    BusRecorder bus;
    Network* net = tool_->getNetwork();
    {
        std::lock_guard<std::mutex> lock(g_netbuffer_lock);
        net->receiveBuffer().ResetData();
    }
    // Leftovers are planted on both sides before connecting: bytes as if half read from an earlier
    // link, and below them six bytes queued but not yet sent.
    net->receiveBuffer().WriteData("stale bytes", 11);
    char stale[] = "unsent";
    int n = 6;
    net->sendBuf(stale, n);
    connect(bus);
    {
        // The receive buffer is shared with the socket thread, so its length is read under the
        // buffer lock. The inner scope releases the lock before the frames below are stepped.
        std::lock_guard<std::mutex> lock(g_netbuffer_lock);
        EXPECT_EQ(net->receiveBuffer().GetDataLen(), 0);
    }
    // The extra frames give a second NetConnect post time to show up; one that came late would
    // otherwise be missed by the count.
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(bus.netConnects, 1);
    EXPECT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.hasClient(); }, 2000));
    // Connecting alone sends no login request and leaves the login gate closed; both are checked
    // before the explicit send below.
    EXPECT_TRUE(server_.receivedWithId(1).empty());
    EXPECT_FALSE(tool_->m_loginGate.load());
    // Had the stale bytes gone out first, the server could not find this frame's start.
    LoginRequest request = loginRequest();
    ASSERT_GT(tool_->send(1, request), 0);
    EXPECT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return !s.receivedWithId(1).empty(); }, 30000));
}

struct FailedConnectCase {
    const char* name;
    const char* host;
    int port;  // 0: a loopback port with nothing listening
};

class FailedConnects : public LinkFixture, public ::testing::WithParamInterface<FailedConnectCase> {};

TEST_P(FailedConnects, AreReportedAsFailedWithoutNetConnect) {
    BusRecorder bus;
    tool_->m_host = GetParam().host;
    // Port 0 is resolved here, when the test runs, so the closed port is picked just before it is
    // used and not when the parameter table is built.
    tool_->m_port = GetParam().port != 0 ? GetParam().port : closedPort();
    // The flag is cleared first so that the pump below waits for the outcome of this attempt and
    // cannot be satisfied by an older failure.
    tool_->m_connectFailed.store(false);
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return tool_->m_connectFailed.load(); }));
    EXPECT_FALSE(tool_->getNetwork()->isConnected());
    EXPECT_EQ(bus.netConnects, 0);
}

// 65536 + 80 is 65616, whose low 16 bits are 80: a port narrowed without a range check would
// quietly become a valid one. The name of each case becomes part of the test name, so it must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Addresses, FailedConnects, ::testing::Values(
    FailedConnectCase{"refused", "127.0.0.1", 0},
    FailedConnectCase{"portAboveRange", "127.0.0.1", 65536 + 80},
    FailedConnectCase{"emptyHost", "", 80}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused port asked again and again: each try after a failure waits longer, 1, 2, 4, 8 and
// 16 seconds, then 30, on the link's clock; asked sooner, the connect waits in the frame loop
// and nothing reaches the socket. Each failure names the address.
TEST_F(LinkFixture, ConnectsThatKeepFailingBackOffAndNameTheAddress) {
    BusRecorder bus;
    tool_->m_port = closedPort();
    const std::string address = "127.0.0.1:" + std::to_string(tool_->m_port);
    Network* network = tool_->getNetwork();
    ::testing::internal::CaptureStderr();
    tool_->connectServer(0);
    ASSERT_TRUE(pump([&] { return tool_->m_connectFailed.load(); }));
    // Seven delays follow the first failure, giving eight failed tries in total, the number
    // expected in the log. The second 30 shows that the delay stays at its ceiling.
    const int expectedDelays[] = {1, 2, 4, 8, 16, 30, 30};
    int failures = 1;
    for (int delay : expectedDelays) {
        ASSERT_EQ(network->failedConnectsInARow(), failures);
        // Asking again straight after a failure must park the request. With a delay of 8, the
        // clock then moves 7 seconds and three frames pass without a try, and the eighth second
        // releases it in a single frame.
        tool_->connectServer(0);
        EXPECT_TRUE(network->connectDeferred()) << "after " << failures << " failures";
        FakeSeconds::now() += delay - 1;
        for (int i = 0; i < 3; ++i) step();
        EXPECT_TRUE(network->connectDeferred()) << "a second early, after " << failures << " failures";
        // The previous failure's flag has to be down by now, or the pump at the end of this round
        // would return at once without a new try having failed.
        EXPECT_FALSE(tool_->m_connectFailed.load());
        FakeSeconds::now() += 1;
        step();
        EXPECT_FALSE(network->connectDeferred());
        ASSERT_TRUE(pump([&] { return tool_->m_connectFailed.load(); }));
        ++failures;
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the game server " + address + " could not be reached (8 tries in a row)"), std::string::npos) << log;
    EXPECT_EQ(bus.netConnects, 0);
}

struct HostCase {
    const char* name;
    const char* host;
    LocalGameServer::Family family;
};

class ServerHosts : public LinkFixture, public ::testing::WithParamInterface<HostCase> {};

TEST_P(ServerHosts, ReachesTheServerOnEitherFamily) {
    // The fixture's server is replaced by one bound to the family under test, and the port is read
    // back afterwards because the restart can change it.
    server_.stop();
    ASSERT_TRUE(server_.start(0, GetParam().family));
    tool_->m_host = GetParam().host;
    tool_->m_port = server_.port();
    BusRecorder bus;
    connect(bus);
    EXPECT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.hasClient(); }, 2000));
}

// The name localhost can resolve to both ::1 and 127.0.0.1. With a server on IPv4 alone, the
// connect has to move past an IPv6 address that refuses it.
INSTANTIATE_TEST_SUITE_P(Families, ServerHosts, ::testing::Values(
    HostCase{"ipv4Literal", "127.0.0.1", LocalGameServer::Family::V4},
    HostCase{"ipv6Literal", "::1", LocalGameServer::Family::V6},
    HostCase{"nameOnIpv4OnlyServer", "localhost", LocalGameServer::Family::V4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerLink, OnlyTheLoginRequestPassesTheGateThenFramesGoOutInOrder) {
    BusRecorder bus;
    DispatchRecorder answers;
    answers.listen(2);
    connect(bus);
    PlayerInfoRequest roles;
    roles.set_openid("raw");
    // A result of 0 means the gate refused the message; accepted sends return a positive value, as
    // the loop after the login checks.
    EXPECT_EQ(tool_->send(3, roles), 0);
    connectAndLogin(bus, answers);
    for (int i = 0; i < 3; ++i) EXPECT_GT(tool_->send(3, roles), 0);
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(3).size() >= 3; }, 30000));

    const std::vector<LocalGameServer::Received> got = server_.received();
    // This test connects twice, here and inside connectAndLogin, so the server's record may span
    // two connections. The newest frame belongs to the logged-in link, and the filter keeps that
    // link's frames. The wait above guarantees the list is not empty.
    const int link = got.back().connection;
    std::vector<LocalGameServer::Received> mine;
    for (const auto& r : got) {
        if (r.connection == link) mine.push_back(r);
    }
    // The refused request never went out; the login request is the first message frame.
    std::vector<int> messageIds;
    for (const auto& r : mine) {
        // Heartbeats carry id 0 and their number depends on timing, so they are left out of the
        // order check but kept in mine for the sequence check.
        if (r.id != 0) messageIds.push_back(r.id);
    }
    EXPECT_EQ(messageIds, (std::vector<int>{1, 3, 3, 3}));
    // Sequence numbers count every frame, heartbeats included.
    for (size_t i = 1; i < mine.size(); ++i) {
        // The addition is done in int, so the cast back to 16 bits is what lets 65535 be followed
        // by 0.
        EXPECT_EQ(static_cast<uint16_t>(mine[i - 1].seq + 1), mine[i].seq) << "frame " << i;
    }
}

TEST_F(ServerLink, SplitAndMergedFramesAreEachDispatchedOnceInOrder) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(2);
    got.listen(25);
    connectAndLogin(bus, got);
    // The login answer is dropped so that what is recorded from here on comes from the frames this
    // test sends.
    got.entries.clear();

    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(LocalGameServer::makeFrame(25, 100 + i, chatBody("split" + std::to_string(i))));
    ASSERT_TRUE(server_.sendFrames(frames, LocalGameServer::WriteMode::Split));
    frames.clear();
    for (int i = 0; i < 4; ++i) frames.push_back(LocalGameServer::makeFrame(25, 200 + i, chatBody("merged" + std::to_string(i))));
    // The last merged frame is also cut, its second half arriving in a later write.
    const std::string tail = frames.back();
    // Seven bytes is less than the ten a frame has besides its body, so the receiver cannot have a
    // whole frame however short the text is.
    frames.back() = tail.substr(0, 7);
    server_.setWriteMode(LocalGameServer::WriteMode::Merge);
    ASSERT_TRUE(server_.sendFrames(frames, LocalGameServer::WriteMode::Merge));
    // Merge mode may hold frames back until they are flushed, so this must come before the wait
    // for them.
    server_.flushMerged();
    server_.setWriteMode(LocalGameServer::WriteMode::Whole);
    // Six are complete at this point, three split and three merged. The ten frames that follow
    // show that the cut one is held back and not dispatched early.
    ASSERT_TRUE(pump([&] { return got.withId(25).size() >= 6; }));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(got.withId(25).size(), 6u);
    ASSERT_TRUE(server_.sendRaw(tail.substr(7)));
    ASSERT_TRUE(pump([&] { return got.withId(25).size() >= 7; }));
    // More rounds after the seventh dispatch would expose a duplicate, which the exact comparison
    // of texts below would then catch.
    for (int i = 0; i < 10; ++i) step();

    std::vector<std::string> texts;
    for (const auto& e : got.withId(25)) texts.push_back(chatText(e.body));
    EXPECT_EQ(texts, (std::vector<std::string>{"split0", "split1", "split2", "merged0", "merged1", "merged2", "merged3"}));
}

TEST_F(ServerLink, ADamagedFrameIsRemovedAndEndsTheRound) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(2);
    got.listen(25);
    connectAndLogin(bus, got);
    got.entries.clear();

    const std::vector<std::string> frames = {
        LocalGameServer::makeFrame(25, 1, chatBody("before")),
        LocalGameServer::makeFrame(25, 2, chatBody("damaged"), true),
        LocalGameServer::makeFrame(25, 3, chatBody("after")),
    };
    std::string all;
    for (const auto& f : frames) all += f;
    ASSERT_LT(all.size(), 512u);  // one read takes all three
    ASSERT_TRUE(server_.sendRaw(all));
    ASSERT_TRUE(pump([&] { return got.withId(25).size() >= 2; }));
    // Further frames let a late dispatch of the damaged message appear before the count is fixed
    // at two.
    for (int i = 0; i < 5; ++i) step();
    const auto chats = got.withId(25);
    ASSERT_EQ(chats.size(), 2u);
    EXPECT_EQ(chatText(chats[0].body), "before");
    EXPECT_EQ(chatText(chats[1].body), "after");
    EXPECT_GT(chats[1].frame, chats[0].frame);  // the frame behind the damaged one waits a round
    EXPECT_TRUE(tool_->getNetwork()->isConnected());
}

TEST_F(ServerLink, AnIdWithoutAClassIsRemovedWithoutDispatch) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(2);
    got.listen(25);
    // Listening for 816 is what gives the later emptiness check its meaning: without it a dispatch
    // under that id would go unrecorded.
    got.listen(816);
    connectAndLogin(bus, got);
    got.entries.clear();
    // The valid frame sits directly behind the unknown one, so its arrival proves that exactly the
    // unknown frame's bytes were taken out of the buffer.
    std::string all = LocalGameServer::makeFrame(816, 1, chatBody("nobody")) + LocalGameServer::makeFrame(25, 2, chatBody("next"));
    ASSERT_TRUE(server_.sendRaw(all));
    ASSERT_TRUE(pump([&] { return !got.withId(25).empty(); }));
    EXPECT_TRUE(got.withId(816).empty());
    EXPECT_EQ(chatText(got.withId(25)[0].body), "next");
}

TEST_F(ServerLink, AnIncompleteBodyIsDispatchedWithTheFieldsRead) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(2);
    connectAndLogin(bus, got);
    got.entries.clear();
    LoginAnswer partial;
    partial.set_result(38);  // no openid, no pwd: both required
    ASSERT_TRUE(server_.sendMessage(2, partial));
    ASSERT_TRUE(pump([&] { return !got.withId(2).empty(); }));
    LoginAnswer seen;
    // A full parse would report failure here because required fields are missing; the partial one
    // keeps the result that did arrive.
    seen.ParsePartialFromString(got.withId(2)[0].body);
    EXPECT_EQ(seen.result(), 38u);
    EXPECT_FALSE(seen.has_pwd());
}

TEST_F(ServerLink, HeartbeatAnswersReachIdZeroWithoutData) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(0);
    got.listen(2);
    connectAndLogin(bus, got);
    ASSERT_TRUE(pump([&] { return !got.withId(0).empty(); }));
    EXPECT_FALSE(got.withId(0)[0].hasData);
    // A server that answers every heartbeat keeps the count low: it never nears 100.
    for (int i = 0; i < 100; ++i) {
        step();
        EXPECT_LT(tool_->getNetwork()->heartbeatCount(), 100);
    }
}

TEST_F(ServerLink, ASilentLineGetsHeartbeatsAndIsDroppedAfterTwentySeconds) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(2);
    connectAndLogin(bus, got);
    server_.setSilent(true);
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.receivedWithId(0).size() >= 3; }, 30000));
    for (const auto& beat : server_.receivedWithId(0)) EXPECT_TRUE(beat.body.empty());
    // Not yet 20 s: the count passes 100 and the link stays.
    ASSERT_TRUE(pump([&] { return tool_->getNetwork()->heartbeatCount() >= 110; }));
    EXPECT_TRUE(tool_->getNetwork()->isConnected());
    // The jump of 21 seconds crosses the limit without real waiting. The drop must then post the
    // value 1 exactly once and close the link.
    FakeSeconds::now() += 21;
    ASSERT_TRUE(pump([&] { return !bus.linkValues.empty(); }));
    EXPECT_EQ(bus.linkValues, std::vector<int>{1});
    EXPECT_FALSE(tool_->getNetwork()->isConnected());
}

TEST_F(ServerLink, AFrameOfTheLongestLengthIsBufferedWholeAndDispatched) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(2);
    got.listen(25);
    connectAndLogin(bus, got);
    // A body of 65,525 bytes makes a frame of 65,535, the most a length field can say.
    std::string text(65500, 'w');
    while (chatBody(text).size() < 65525) text.push_back('w');
    while (chatBody(text).size() > 65525) text.pop_back();
    // The other fields and the text's length prefix also take space, so the loops find the text
    // length by trial. Around this size the prefix stays three bytes long, so each letter changes
    // the body by one byte and the target is hit exactly.
    ASSERT_EQ(chatBody(text).size(), 65525u);
    ASSERT_TRUE(server_.sendFrames({LocalGameServer::makeFrame(25, 9, chatBody(text))}, LocalGameServer::WriteMode::Whole));
    ASSERT_TRUE(pump([&] { return !got.withId(25).empty(); }));
    EXPECT_EQ(chatText(got.withId(25)[0].body), text);
    EXPECT_TRUE(tool_->getNetwork()->isConnected());
}

TEST_F(ServerLink, AnIncompleteParseIsLoggedOncePerIdWithoutTheBody) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(2);
    got.listen(24);
    connectAndLogin(bus, got);
    // CommonAnswer under 24 with its required result missing, twice.
    std::string all = LocalGameServer::makeFrame(24, 1, "") + LocalGameServer::makeFrame(24, 2, "");
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(server_.sendRaw(all));
    // The outcome is stored and the capture ended before anything is asserted, so a timeout cannot
    // leave the test with stderr still captured.
    const bool dispatched = pump([&] { return got.withId(24).size() >= 2; });
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(dispatched);
    const std::string line = "message 24 parsed incompletely";
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos);
    // Searching again from just past the first hit must find nothing: two incomplete messages with
    // the same id produce one line.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos);
}
