#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "comm/CSocket.h"
#include "comm/FrameCodec.h"
#include "inc/Buffer.h"

class EnterFrameCallSystem;
class ServerTool;

// The one TCP link to the game server. A detached socket thread connects on request, writes
// what the endpoint queued (at once: a queued send wakes the thread's input wait), waits for
// input in 20 ms slices, appends input to the receive buffer, sends heartbeats while the line
// is quiet and drops the link after a long silence or any socket error. A per-frame callback on the main thread turns that into events on the
// global bus: NET_CONNECTED once after each connect, NET_DATA_BACK every frame with the
// receive buffer, and the start of the re-login after a drop. Knows nothing of frames.
// Created once by the endpoint and never destroyed.
class Network {
public:
    static const char* const NET_CONNECTED;  // "net_connect"
    static const char* const NET_DATA_BACK;  // "net_data_back"

    static constexpr int kReadSize = 512;
    static constexpr int kConnectSeconds = 5;
    static constexpr int kDefaultWriteTimeoutMs = 5000;
    // The receive buffer holds at most four of the longest frames. A main thread that does not
    // cut (a client in the background) leaves the rest in the socket, so TCP holds the peer.
    static constexpr int kReceiveCap = 4 * static_cast<int>(FrameCodec::kMaxReceiveFrame);

    // The seconds clock of the input watch; null means the server clock.
    using SecondsClock = int64_t (*)();

    // What the socket thread does after an input wait that ended without a valid frame,
    // given the empty-wait count after it was raised and the seconds since the last valid
    // frame (a heartbeat answer included).
    struct QuietStep {
        bool heartbeat;
        bool drop;
    };
    static QuietStep afterEmptyWait(uint8_t count, int64_t secondsSinceInput);

    // Starts the socket thread. `endpoint` gets the heartbeats and the connect outcome.
    explicit Network(ServerTool* endpoint);
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Main thread. Asks for a connect (host cut at 256 characters); the socket thread picks
    // it up within a second. Clears the endpoint's connect-failed flag and starts the
    // per-frame callback. An address whose connects keep failing is tried again only
    // retryDelaySeconds(failures in a row) after the last failure: a connect asked before waits
    // in the per-frame callback. Another address is tried at once.
    void connnectSvr(const char* host, unsigned short port);
    // 1, 2, 4, 8 and 16 seconds after the first five failures in a row, 30 from then on.
    static int retryDelaySeconds(int failuresInARow);
    // Main thread: a connect waits for its address's next try.
    bool connectDeferred() const { return m_deferred; }
    // Connects in a row to the last address that failed; 0 once one succeeds.
    int failedConnectsInARow() const { return m_failedInARow.load(); }
    // Appends `n` bytes to the send buffer under the network mutex and wakes the socket
    // thread to write them; returns `n`.
    int sendBuf(char* data, int& n);
    // Main thread: queues the sealed frame of request `id` (with its ticket of HeldRequests) like
    // sendBuf and remembers its plain body until the socket thread has written the frame's last
    // byte.
    int sendRequest(int id, uint64_t ticket, const std::string& body, char* data, int n);
    // A request queued but not written whole: it never reached the server.
    struct Unwritten {
        int id;
        std::string body;
        uint64_t ticket = 0;
    };
    // Main thread, reporting a drop: the requests of the lost links that were not written whole,
    // in the order they were queued; forgotten here, and the drop counts as reported.
    std::vector<Unwritten> takeUnwritten();
    // Main thread, going back to the login screens: forgets what links given up left unwritten
    // and the requests queued on this link, so that no later drop hands them back. Bytes already
    // queued still go out.
    void discardUnwritten();
    // Tests: called on the socket thread right after a write the kernel took (with its byte
    // count), before it is counted.
    using WriteProbe = void (*)(int bytes);
    static void setWriteProbe(WriteProbe probe);
    // Socket thread: writes out what is queued. 0, or the negative result of a failed or
    // timed-out write (the queued bytes are then discarded).
    int sendBuffIfNeeded();
    // Drops the link: connected false, lost true (once per link). The socket is shut down at
    // once, so the peer sees the close, and freed by the socket thread. Either thread.
    void ConnectDown();
    // Main thread, once per frame.
    void onEnterFrameUpdate(float dt);

    bool isConnected() const { return m_connected.load(); }
    CBuffer& receiveBuffer() { return m_recvBuffer; }
    CBuffer& sendBuffer() { return m_sendBuffer; }
    uint8_t heartbeatCount() const { return m_heartbeatTime.load(); }

    // Reading stopped at least once on this link because the receive buffer was full.
    bool readingPaused() const { return m_readingPausedSeen.load(); }
    // Tests: the clock of the input watch and the bound on one write.
    static void setClock(SecondsClock clock);
    void setWriteTimeoutMs(int ms) { m_writeTimeoutMs.store(ms); }

private:
    void socketThread();
    void connectIfRequested();
    void waitForInput();
    void wakeSocketThread();
    int receiveRoom();
    void onInput(int n);
    void onEmptyWait();
    void dropForSilence(uint8_t count, int64_t quiet);
    void connectFailed(const std::string& host, unsigned short port);
    int64_t nowSeconds() const;
    void setAsideUnwrittenLocked();

    ServerTool* m_endpoint;
    char m_readArray[kReadSize];
    CBuffer m_recvBuffer;
    CBuffer m_sendBuffer;
    std::mutex m_mutex;  // the network mutex: guards the send buffer
    // Taken before the network mutex: a write and its count, so the unwritten set is never
    // taken between the two.
    std::mutex m_writeMutex;
    CSocket m_socket;
    std::mutex m_socketMutex;  // the descriptor's shutdown (either thread) against its replacement
    int m_wakeFd = -1;         // event descriptor: a queued send or a drop ends the input wait
    EnterFrameCallSystem* m_enterFrame = nullptr;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_lost{false};  // changed under the network mutex once the link was up
    std::atomic<bool> m_connectRequested{false};
    std::atomic<bool> m_justConnected{false};
    std::atomic<bool> m_receiving{false};
    std::mutex m_addressMutex;  // host and port, written by the main thread
    std::string m_host;
    unsigned short m_port = 0;
    std::condition_variable m_wake;  // ends the idle second early on a connect request
    std::atomic<int> m_failedInARow{0};        // failed connects in a row to m_failedHost
    std::atomic<int64_t> m_lastFailureAt{0};   // the seconds clock at the last failure
    std::string m_failedHost;                  // under m_addressMutex
    unsigned short m_failedPort = 0;
    bool m_deferred = false;                   // main thread: a connect waits for its next try
    std::atomic<int64_t> m_lastRecvTime{0};
    std::atomic<uint8_t> m_heartbeatTime{0};
    std::atomic<int> m_writeTimeoutMs{kDefaultWriteTimeoutMs};
    std::atomic<bool> m_readingPausedSeen{false};  // reading paused at least once on this link
    std::vector<char> m_writing;  // socket thread: the bytes of the write under way
    // Under the network mutex: the requests queued since the last confirmed write, each with
    // the stream offset of its end, and those of earlier links that were never written whole.
    struct Queued {
        int id;
        std::string body;
        uint64_t end;
        uint64_t ticket;
    };
    std::deque<Queued> m_queued;
    std::vector<Unwritten> m_unwritten;
    uint64_t m_queuedBytes = 0;             // under the network mutex: bytes queued on this link
    std::atomic<uint64_t> m_writtenBytes{0};  // bytes of this link the socket thread wrote
    FrameCodec::StreamWatch m_watch;  // socket thread: when a valid frame has arrived
    bool m_readingPaused = false;     // socket thread: the receive buffer is full
};
