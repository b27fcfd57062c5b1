#include "comm/Network.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "game/AutoLoginManager.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"

const char* const Network::NET_CONNECTED = "net_connect";
const char* const Network::NET_DATA_BACK = "net_data_back";

namespace {

constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr std::size_t kMaxHostLength = 256;
constexpr int kFirstHeartbeat = 25;
constexpr int kHeartbeatEvery = 5;
constexpr int kDropCount = 100;
constexpr int64_t kDropSeconds = 20;
constexpr int kInputWaitMs = 20;

long long steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::atomic<Network::SecondsClock> g_clock{nullptr};
std::atomic<Network::WriteProbe> g_writeProbe{nullptr};

}  // namespace

Network::QuietStep Network::afterEmptyWait(uint8_t count, int64_t secondsSinceInput) {
    QuietStep step{false, false};
    if (count < kFirstHeartbeat) return step;
    step.heartbeat = count % kHeartbeatEvery == 0;
    step.drop = count >= kDropCount && secondsSinceInput >= kDropSeconds;
    return step;
}

void Network::setClock(SecondsClock clock) { g_clock.store(clock); }

void Network::setWriteProbe(WriteProbe probe) { g_writeProbe.store(probe); }

int64_t Network::nowSeconds() const {
    SecondsClock clock = g_clock.load();
    if (clock != nullptr) return clock();
    return static_cast<int64_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
}

Network::Network(ServerTool* endpoint)
    : m_endpoint(endpoint), m_readArray{}, m_recvBuffer(kReadSize), m_sendBuffer(kReadSize) {
    // Made here, on the main thread, before the socket thread can ask for it. The data hub is
    // not: its models listen on this endpoint, so the socket thread reads the hub only once
    // it is published.
    m_lastRecvTime.store(nowSeconds());
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    m_socket.Init();
    m_enterFrame = EnterFrameManager::createCall();
    m_enterFrame->callBack = [this](float dt) { onEnterFrameUpdate(dt); };
    std::thread([this] { socketThread(); }).detach();
}

int Network::retryDelaySeconds(int failuresInARow) {
    static constexpr int kDelays[] = {1, 2, 4, 8, 16, 30};
    constexpr int kCount = static_cast<int>(sizeof kDelays / sizeof kDelays[0]);
    if (failuresInARow <= 0) return 0;
    return kDelays[failuresInARow < kCount ? failuresInARow - 1 : kCount - 1];
}

void Network::connnectSvr(const char* host, unsigned short port) {
    {
        std::lock_guard<std::mutex> lock(m_addressMutex);
        m_host = host != nullptr ? std::string(host).substr(0, kMaxHostLength) : std::string();
        m_port = port;
        m_justConnected.store(false);
        m_endpoint->m_connectFailed.store(false);
        if (m_host != m_failedHost || m_port != m_failedPort) {
            m_failedInARow.store(0);
            m_failedHost = m_host;
            m_failedPort = m_port;
        }
        const int failures = m_failedInARow.load();
        // A server that is not there is not asked again at every tap.
        m_deferred = failures > 0 && nowSeconds() < m_lastFailureAt.load() + retryDelaySeconds(failures);
        if (!m_deferred) m_connectRequested.store(true);
    }
    m_wake.notify_all();
    m_enterFrame->start();
}

// Socket thread.
void Network::connectFailed(const std::string& host, unsigned short port) {
    m_lastFailureAt.store(nowSeconds());
    int failures;
    {
        std::lock_guard<std::mutex> lock(m_addressMutex);
        // Counted for the address the main thread asks for; an older one's failure is not.
        if (host != m_failedHost || port != m_failedPort) return;
        failures = m_failedInARow.fetch_add(1) + 1;
    }
    GameDebugger::sendLog(kLogTag, 0, "the game server %s:%u could not be reached (%d tries in a row); the next try in %d s",
                          host.c_str(), static_cast<unsigned>(port), failures, retryDelaySeconds(failures));
}

int Network::sendBuf(char* data, int& n) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sendBuffer.WriteData(data, n);
        m_queuedBytes += static_cast<uint64_t>(n);
    }
    wakeSocketThread();
    return n;
}

int Network::sendRequest(int id, uint64_t ticket, const std::string& body, char* data, int n) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const uint64_t written = m_writtenBytes.load();
        while (!m_queued.empty() && m_queued.front().end <= written) m_queued.pop_front();
        m_sendBuffer.WriteData(data, n);
        m_queuedBytes += static_cast<uint64_t>(n);
        m_queued.push_back(Queued{id, body, m_queuedBytes, ticket});
    }
    wakeSocketThread();
    return n;
}

// Under the network mutex. A frame counts as sent only once its last byte was written: the
// server drops a partial one with the link.
void Network::setAsideUnwrittenLocked() {
    const uint64_t written = m_writtenBytes.load();
    for (Queued& q : m_queued) {
        if (q.end > written) m_unwritten.push_back(Unwritten{q.id, std::move(q.body), q.ticket});
    }
    m_queued.clear();
}

std::vector<Network::Unwritten> Network::takeUnwritten() {
    // A write the kernel took is counted before this looks at the count.
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    setAsideUnwrittenLocked();
    std::vector<Unwritten> out;
    out.swap(m_unwritten);
    // Taken and the drop marked reported in one step: a connect on the socket thread either
    // sets the link's frames aside before, or finds them taken.
    m_lost.store(false);
    return out;
}

void Network::discardUnwritten() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Unwritten& u : m_unwritten)
        GameDebugger::sendLog(kLogTag, 0, "request %d of a link given up is dropped with it", u.id);
    m_unwritten.clear();
    // The frames still queued on this link stay in the stream (its sequence numbers run on), but
    // they belong to the session given up: a drop of this link reports none of them.
    m_queued.clear();
}

void Network::wakeSocketThread() {
    if (m_wakeFd >= 0) eventfd_write(m_wakeFd, 1);
}

void Network::ConnectDown() {
    bool wasConnected = true;
    if (!m_connected.compare_exchange_strong(wasConnected, false)) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lost.store(true);
    }
    {
        // The peer sees the close now; the socket thread frees the descriptor at its next pass.
        std::lock_guard<std::mutex> lock(m_socketMutex);
        m_socket.Shutdown();
    }
    wakeSocketThread();
}

int Network::sendBuffIfNeeded() {
    {
        // The bytes are taken out so that a slow peer never holds the main thread's sends.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_sendBuffer.GetDataLen() == 0) return 0;
        m_writing.assign(m_sendBuffer.GetData(), m_sendBuffer.GetData() + m_sendBuffer.GetDataLen());
        m_sendBuffer.ResetData();
    }
    std::size_t done = 0;
    while (done < m_writing.size()) {
        // A peer that stops reading must not hold the thread forever.
        const int ready = m_socket.IsCanWrite(m_writeTimeoutMs.load());
        if (ready != 0) {
            m_writing.clear();
            return ready == 1 ? -2 : ready;
        }
        int r;
        {
            std::lock_guard<std::mutex> writeLock(m_writeMutex);
            r = m_socket.SendSome(m_writing.data() + done, static_cast<int>(m_writing.size() - done));
            if (r > 0) {
                if (WriteProbe probe = g_writeProbe.load()) probe(r);
                m_writtenBytes.fetch_add(static_cast<uint64_t>(r));
            }
        }
        if (r < 0) {
            m_writing.clear();
            return r;
        }
        done += static_cast<std::size_t>(r);
    }
    m_writing.clear();
    return 0;
}

void Network::connectIfRequested() {
    if (!m_connectRequested.exchange(false)) return;
    std::string host;
    unsigned short port;
    {
        std::lock_guard<std::mutex> lock(m_addressMutex);
        host = m_host;
        port = m_port;
    }
    int connected;
    {
        // A connect while connected replaces the link; the old one ends here, unreported.
        std::lock_guard<std::mutex> lock(m_socketMutex);
        m_connected.store(false);
        m_socket.Close();
        connected = m_socket.TimeConnect(host.c_str(), port, kConnectSeconds);
    }
    if (connected == 0) {
        {
            std::lock_guard<std::mutex> sendLock(m_mutex);
            std::lock_guard<std::mutex> bufferLock(g_netbuffer_lock);
            // What a dropped link never wrote whole stays for the re-login to send again, until
            // the drop is reported. A link replaced without a drop, or one whose drop was
            // reported already, was given up with its role: its frames go with it.
            if (m_lost.load()) {
                setAsideUnwrittenLocked();
            } else {
                for (const Queued& q : m_queued)
                    if (q.end > m_writtenBytes.load())
                        GameDebugger::sendLog(kLogTag, 0, "request %d of a replaced link is dropped with it", q.id);
                m_queued.clear();
            }
            m_sendBuffer.ResetData();
            m_queuedBytes = 0;
            m_writtenBytes.store(0);
            m_recvBuffer.ResetData();
        }
        m_watch.reset();
        m_readingPaused = false;
        m_readingPausedSeen.store(false);
        m_endpoint->m_loginGate.store(false);
        m_endpoint->m_connectFailed.store(false);
        m_endpoint->onNewLink();
        m_lastRecvTime.store(nowSeconds());
        m_failedInARow.store(0);
        // In this order: the main thread must never see the link before the buffers are clean.
        m_justConnected.store(true);
        m_connected.store(true);
    } else {
        m_connected.store(false);
        connectFailed(host, port);
        m_endpoint->m_connectFailed.store(true);
    }
}

// Free room in the receive buffer below its cap.
int Network::receiveRoom() {
    std::lock_guard<std::mutex> lock(g_netbuffer_lock);
    return kReceiveCap - m_recvBuffer.GetDataLen();
}

// One input wait of 20 ms. A queued send wakes it and goes out at once; the wait then goes
// on to the end of its 20 ms, so only a wait that saw no input counts as empty and the
// heartbeat and drop rules keep their timing. With the receive buffer full the input is
// left in the socket and the wait counts as empty.
void Network::waitForInput() {
    const int room = receiveRoom();
    // Said once per link: a client in the background fills the buffer again after each frame.
    if (room <= 0 && !m_readingPausedSeen.exchange(true)) {
        GameDebugger::sendLog(kLogTag, 0, "receive buffer full (%d bytes): reading paused until frames are cut",
                              kReceiveCap);
    }
    m_readingPaused = room <= 0;
    const long long deadline = steadyMs() + kInputWaitMs;
    int ready;
    for (;;) {
        const long long left = deadline - steadyMs();
        ready = m_socket.WaitInputOrWake(m_wakeFd, left > 0 ? static_cast<int>(left) : 0, !m_readingPaused);
        if (ready != 2) break;
        const int written = sendBuffIfNeeded();
        if (written < 0) {
            GameDebugger::sendLog(kLogTag, 0, "%s %d: ret = %d, errno = %d", "socketThread", 221, written, errno);
            ConnectDown();
            return;
        }
        if (!m_connected.load()) return;
    }
    if (ready == 1) {
        std::memset(m_readArray, 0, sizeof m_readArray);
        const int n = m_socket.Recv(m_readArray, room < kReadSize ? room : kReadSize, 0);
        if (n < 0 && errno == EINTR) return;
        if (n <= 0) {
            GameDebugger::sendLog(kLogTag, 0, "%s %d: ret = %d, errno = %d", "socketThread", 277, n, errno);
            ConnectDown();
            return;
        }
        onInput(n);
        return;
    }
    if (ready == 0) {
        onEmptyWait();
        return;
    }
    if (errno == EINTR) return;
    GameDebugger::sendLog(kLogTag, 0, "%s %d: ret = %d, errno = %d", "socketThread", 293, ready, errno);
    ConnectDown();
}

// Only a whole frame with a matching CRC shows that the peer still speaks the protocol: a
// trickle of bytes or a stream of garbage keeps the line busy without restarting the watch.
void Network::onInput(int n) {
    m_receiving.store(true);
    m_recvBuffer.WriteData(m_readArray, n);
    m_receiving.store(false);
    if (m_watch.feed(reinterpret_cast<const uint8_t*>(m_readArray), static_cast<size_t>(n)) > 0) {
        m_heartbeatTime.store(0);
        m_lastRecvTime.store(nowSeconds());
        return;
    }
    const int64_t quiet = nowSeconds() - m_lastRecvTime.load();
    if (quiet >= kDropSeconds) dropForSilence(m_heartbeatTime.load(), quiet);
}

void Network::onEmptyWait() {
    uint8_t count = m_heartbeatTime.load();
    if (fightNS::GameServerData::heartbeatSwitchOn()) {
        count = static_cast<uint8_t>(count + 1);  // wraps from 255 to 0
        m_heartbeatTime.store(count);
    }
    const int64_t quiet = nowSeconds() - m_lastRecvTime.load();
    const QuietStep step = afterEmptyWait(count, quiet);
    if (step.heartbeat) m_endpoint->sendHeartbeat();
    if (step.drop) dropForSilence(count, quiet);
}

void Network::dropForSilence(uint8_t count, int64_t quiet) {
    GameDebugger::sendLog(kLogTag, 0, "%s %d: m_heartbeatTime = %d, t - m_lastRecvTime = %d", "socketThread", 254,
                          count, static_cast<int>(quiet));
    VAzoChannel::instance()->heartbeatTimeout(std::to_string(count), std::to_string(quiet));
    ConnectDown();
}

void Network::socketThread() {
    for (;;) {
        if (!m_connected.load() && m_socket.descriptor() >= 0) {
            std::lock_guard<std::mutex> lock(m_socketMutex);
            m_socket.Close();
        }
        connectIfRequested();
        if (!m_connected.load()) {
            std::unique_lock<std::mutex> lock(m_addressMutex);
            m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_connectRequested.load(); });
            continue;
        }
        const int written = sendBuffIfNeeded();
        if (written < 0) {
            GameDebugger::sendLog(kLogTag, 0, "%s %d: ret = %d, errno = %d", "socketThread", 221, written, errno);
            ConnectDown();
            continue;
        }
        if (!m_connected.load()) continue;  // the main thread may have dropped a broken stream
        waitForInput();
    }
}

void Network::onEnterFrameUpdate(float) {
    TMessage* bus = TMessage::getInstance();
    if (m_deferred && nowSeconds() >= m_lastFailureAt.load() + retryDelaySeconds(m_failedInARow.load())) {
        {
            std::lock_guard<std::mutex> lock(m_addressMutex);
            m_deferred = false;
            m_connectRequested.store(true);
        }
        m_wake.notify_all();
    }
    if (m_connected.load()) {
        if (m_justConnected.exchange(false)) bus->sendMsg(NET_CONNECTED);
        if (!m_receiving.load()) bus->sendMsg(NET_DATA_BACK, &m_recvBuffer);
        return;
    }
    if (!m_lost.load()) return;
    // Complete frames still buffered are delivered once before the re-login starts.
    if (!m_receiving.load()) bus->sendMsg(NET_DATA_BACK, &m_recvBuffer);
    fightNS::HeldRequests::instance().onLinkLost(takeUnwritten());
    GameDebugger::sendLog(kLogTag, 0, "reconnnect from Network");
    fightNS::AutoLoginManager::getInstance()->reconnectServer();
}
