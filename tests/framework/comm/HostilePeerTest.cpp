// The socket thread against a peer that floods, trickles or keeps sending damaged frames, over
// loopback against the local game server.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ChatNotify.pb.h"
#include "framework/game/LinkFixture.h"

namespace {

// Four frames of the longest length, 4 x 65,535 bytes.
constexpr int kCap = 262140;

std::string chat(uint16_t seq, const std::string& text, bool damaged = false) {
    ChatNotify n;
    n.set_chattype(1);
    n.set_senderid(5);
    n.set_sendername("s");
    n.set_chatcontent(text);
    n.set_viplv(0);
    return LocalGameServer::makeFrame(25, seq, n.SerializeAsString(), damaged);
}

int bufferedBytes() {
    std::lock_guard<std::mutex> lock(g_netbuffer_lock);
    return ServerTool::getInstance()->getNetwork()->receiveBuffer().GetDataLen();
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The link fixture with a connect that also waits until the server has taken the link: its
// accept may come later than the client's connect.
class PeerLink : public LinkFixture {
protected:
    void connectToPeer(BusRecorder& bus) {
        connect(bus);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.hasClient(); }, 30000));
    }
};

// Writes `pieces` on the link from a thread of its own; the writes block while the client
// leaves them unread. The link is given up before the thread is joined, so it never hangs.
class Flood {
public:
    Flood(LocalGameServer& server, std::vector<std::string> pieces)
        : thread_([&server, pieces = std::move(pieces), this] {
              for (const std::string& p : pieces) {
                  if (!server.sendRaw(p)) break;
                  ++written_;
              }
          }) {}
    ~Flood() {
        ServerTool::getInstance()->getNetwork()->ConnectDown();
        thread_.join();
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    int written() const { return written_.load(); }

private:
    std::atomic<int> written_{0};
    std::thread thread_;
};

struct FloodCase {
    const char* name;
    bool validFrames;  // chat frames of 60,000 bytes; else random bytes
};

class FloodWhilePaused : public PeerLink, public ::testing::WithParamInterface<FloodCase> {};

// 8 MiB is more than the peer's socket and the client's can hold together (4 MiB and 8 KiB
// here), so the client must stop reading for the writes to block.
TEST_P(FloodWhilePaused, TheReceiveBufferStopsAtItsCapAndTheSocketHoldsThePeer) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(25);
    connectToPeer(bus);
    if (HasFatalFailure()) return;
    server_.setSilent(true);
    std::vector<std::string> pieces;
    std::mt19937 random(7);
    for (int i = 0; i < 140; ++i) {
        if (GetParam().validFrames) {
            pieces.push_back(chat(static_cast<uint16_t>(i), std::string(60000, static_cast<char>('a' + i % 26))));
        } else {
            std::string bytes(60000, '\0');
            for (char& c : bytes) c = static_cast<char>(random());
            pieces.push_back(bytes);
        }
    }
    const int total = static_cast<int>(pieces.size());
    Flood flood(server_, std::move(pieces));

    // No frames run: the client is in the background.
    int most = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!tool_->getNetwork()->readingPaused() && std::chrono::steady_clock::now() < deadline) {
        most = std::max(most, bufferedBytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(tool_->getNetwork()->readingPaused()) << "the buffer holds " << bufferedBytes();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    most = std::max(most, bufferedBytes());
    EXPECT_LE(most, kCap);
    EXPECT_GT(bufferedBytes(), kCap - 512);
    EXPECT_LT(flood.written(), total);
    EXPECT_TRUE(tool_->getNetwork()->isConnected());

    // Back in front: what was held in the socket arrives, or the garbage is given up.
    if (GetParam().validFrames) {
        ASSERT_TRUE(pump([&] { return static_cast<int>(got.withId(25).size()) == total; }, 30000));
        EXPECT_TRUE(tool_->getNetwork()->isConnected());
    } else {
        ASSERT_TRUE(pump([&] { return !bus.linkValues.empty(); }));
        EXPECT_TRUE(got.withId(25).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Peers, FloodWhilePaused, ::testing::Values(
    FloodCase{"validFrames", true},
    FloodCase{"randomBytes", false}),
    [](const auto& info) { return std::string(info.param.name); });

using HostilePeer = PeerLink;

// Bytes that never make a whole frame keep the line busy but do not keep it alive: the link
// goes once 20 s have passed since the last valid frame, although a byte came a moment ago.
TEST_F(HostilePeer, ATrickleOfBytesIsDroppedWithinTheSilenceLimit) {
    BusRecorder bus;
    connectToPeer(bus);
    if (HasFatalFailure()) return;
    server_.setSilent(true);
    auto lastByte = std::chrono::steady_clock::now();
    const auto trickle = [&] {
        if (std::chrono::steady_clock::now() - lastByte < std::chrono::milliseconds(40)) return;
        lastByte = std::chrono::steady_clock::now();
        server_.sendRaw(std::string(1, '\x7f'));
    };
    // 19 s of the watch's clock: the link stays.
    FakeSeconds::now() += 19;
    EXPECT_FALSE(pump([&] {
        trickle();
        return !bus.linkValues.empty();
    }, 1500));
    EXPECT_TRUE(tool_->getNetwork()->isConnected());
    FakeSeconds::now() += 2;
    ASSERT_TRUE(pump([&] {
        trickle();
        return !bus.linkValues.empty();
    }, 3000));
    EXPECT_EQ(bus.linkValues, std::vector<int>{1});
    EXPECT_FALSE(tool_->getNetwork()->isConnected());
}

// A peer that answers every heartbeat but sends nothing else whole: the heartbeat answers
// between its damaged frames do not break the row, and the third drops the link.
TEST_F(HostilePeer, SlowDamagedFramesDropTheLinkAtTheThird) {
    BusRecorder bus;
    DispatchRecorder got;
    got.listen(0);
    connectToPeer(bus);
    if (HasFatalFailure()) return;
    ::testing::internal::CaptureStderr();
    for (uint16_t i = 1; i <= 3; ++i) {
        const size_t beats = got.withId(0).size();
        ASSERT_TRUE(server_.sendRaw(chat(i, "bad", true)));
        if (i == 3) break;
        // At most one answer was on its way before the damaged frame: the second came behind it.
        ASSERT_TRUE(pump([&] { return got.withId(0).size() >= beats + 2; })) << "no heartbeat answer";
        EXPECT_TRUE(bus.linkValues.empty()) << "after damaged frame " << i;
    }
    const bool dropped = pump([&] { return !bus.linkValues.empty(); }, 3000);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(bus.linkValues, std::vector<int>{1});
    EXPECT_EQ(occurrences(log, "failed its CRC"), 2u);
    EXPECT_EQ(occurrences(log, "in a row failed their CRC"), 1u);
}

}  // namespace
