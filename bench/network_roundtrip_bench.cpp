// Loopback round trips of a small request and its answer (PlayerInfoRequest 3 -> answer 4)
// against the local game server, the endpoint and a plain socket side by side in one run.
//   BM_EndpointRoundTrip: through ServerTool::send, the socket thread and the per-frame
//     delivery, stepping the engine's main loop back to back until the answer is dispatched.
//     A queued send wakes the socket thread's input wait, so the request leaves at once.
//   BM_EndpointRoundTripRandomPhase: the same, each request sent at a random moment (a pause
//     of 0 to 20 ms outside the timing first), as a screen's requests are. Both are timed by
//     hand, from the send to the dispatched answer.
//   BM_PlainSocketRoundTrip: the same frames over a plain blocking socket with the server's
//     own framing: the loopback and server cost without the client's machinery.
// The difference of the mean times is the latency the client adds; the goal is at most 1 ms.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "LocalGameServer.h"
#include "LoginRequest.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace {

struct AnswerCounter {
    void onAnswer(TEvent*) { ++answers; }
    void onConnect(TEvent*) { connected = true; }
    long answers = 0;
    bool connected = false;
};

void stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
    }
}

void endpointRoundTrips(benchmark::State& state, bool randomPhase) {
    LocalGameServer server;
    if (!server.start(0)) {
        state.SkipWithError("no loopback port");
        return;
    }
    // The client's tables, as on a device: what the answers and the frames read comes from them.
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    fightNS::GameConfigData::getInstance()->loadData();
    ServerTool* tool = ServerTool::getInstance();
    tool->m_main_thread_id = std::this_thread::get_id();
    tool->m_host = "127.0.0.1";
    tool->m_port = server.port();
    AnswerCounter counter;
    TEventHandle<AnswerCounter> answer(&counter, &AnswerCounter::onAnswer);
    TEventHandle<AnswerCounter> connect(&counter, &AnswerCounter::onConnect);
    tool->listenMsg(2, answer);
    tool->listenMsg(4, answer);
    TMessage::getInstance()->listenMsg(Network::NET_CONNECTED, connect);
    tool->connectServer(0);
    stepUntil([&] { return counter.connected; });
    LoginRequest login;
    login.set_channel(1);
    login.set_raw_openid("bench");
    tool->send(1, login);
    stepUntil([&] { return counter.answers == 1; });
    if (counter.answers != 1) {
        state.SkipWithError("login did not finish");
        return;
    }

    PlayerInfoRequest request;
    request.set_openid("bench");
    unsigned seed = 12345;
    // Timed by hand from the send to the answer: the pause stays out, and pausing the library's
    // timer around it cost two timer reads an iteration.
    for (auto _ : state) {
        if (randomPhase) {
            seed = seed * 1103515245u + 12345u;
            std::this_thread::sleep_for(std::chrono::microseconds((seed >> 8) % 20000));
        }
        const auto start = std::chrono::steady_clock::now();
        const long before = counter.answers;
        tool->send(3, request);
        stepUntil([&] { return counter.answers > before; });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations());
    tool->removeMsg(2, answer);
    tool->removeMsg(4, answer);
    TMessage::getInstance()->removeMsg(Network::NET_CONNECTED, connect);
    server.stop();
    stepUntil([&] { return !tool->getNetwork()->isConnected(); });
    for (int i = 0; i < 3; ++i) cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
}
void BM_EndpointRoundTrip(benchmark::State& state) { endpointRoundTrips(state, false); }
void BM_EndpointRoundTripRandomPhase(benchmark::State& state) { endpointRoundTrips(state, true); }
BENCHMARK(BM_EndpointRoundTrip)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseManualTime();
// A fixed count: the library's minimum time counts only the timed part, so 3 s of round trips
// took some 13,000 pauses (over two minutes) a repetition. 300 take about 3.2 s.
BENCHMARK(BM_EndpointRoundTripRandomPhase)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();

bool readFrame(int fd, std::string& frame) {
    frame.clear();
    char head[2];
    if (recv(fd, head, 2, MSG_WAITALL) != 2) return false;
    const size_t len = (static_cast<uint8_t>(head[0]) << 8) | static_cast<uint8_t>(head[1]);
    frame.assign(head, 2);
    frame.resize(len);
    return len < 2 || recv(fd, &frame[2], len - 2, MSG_WAITALL) == static_cast<ssize_t>(len - 2);
}

void BM_PlainSocketRoundTrip(benchmark::State& state) {
    LocalGameServer server;
    if (!server.start(0)) {
        state.SkipWithError("no loopback port");
        return;
    }
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(server.port());
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        state.SkipWithError("connect failed");
        return;
    }
    PlayerInfoRequest request;
    request.set_openid("bench");
    const std::string frame = LocalGameServer::makeFrame(3, 0, request.SerializeAsString());
    std::string reply;
    for (auto _ : state) {
        send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
        if (!readFrame(fd, reply)) {
            state.SkipWithError("no answer");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    close(fd);
    server.stop();
}
BENCHMARK(BM_PlainSocketRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseRealTime();

}  // namespace
