#pragma once
#include <atomic>
#include <bitset>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "comm/TEventHandle.h"
#include "comm/TMessage.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

class Network;
class TEvent;

// The client's one endpoint towards the game server. Requests go out through send(); every
// received frame is parsed into the prototype of its id and dispatched synchronously on this
// bus under that id (id 0, the heartbeat answer, without data). A dispatched message is valid
// only during the dispatch. On a fresh connection nothing but the login request (id 1) may go
// out. Also holds the session values of the login. Created on first use, never destroyed.
class ServerTool : public TMessage {
public:
    static constexpr int kLoginRequestId = 1;

    ServerTool();
    static ServerTool* getInstance();

    // Main thread only. The frame length when queued (or kept over a drop), 0 when the login
    // gate refused it, -1 when the message does not fit into one frame. Required fields are not
    // checked. A request taken has a ticket, HeldRequests::lastTicket(), that its report names.
    int send(int id, google::protobuf::MessageLite& message);
    // Socket thread: queues a heartbeat (id 0, the next sequence number); returns 10.
    int sendHeartbeat();
    // The "net_data_back" listener: cuts, checks and dispatches every complete frame of the
    // receive buffer in arrival order. A frame with a bad CRC is removed and ends the round;
    // a length below 10, or the third damaged frame in a row (heartbeat answers between them
    // do not break the row), means the stream cannot be resynchronised: the buffer is emptied
    // and the link dropped.
    void onDataBack(TEvent* event);
    // Socket thread, on each new link: the damaged-frame count starts again.
    void onNewLink() { m_damagedInRow.store(0); }

    static constexpr int kDamagedFramesToDrop = 3;
    // Connects to the stored host and port (a port outside 1 to 65535 fails the connect); the
    // argument is not used.
    void connectServer(int);

    // The advertising channel of "tovra/adChannel.png" (member "adChannel"); empty, and read
    // again next time, while the file or member is missing.
    std::string getTovraAdChannelId();
    // The string member `name` of "tovra/adChannel.png"; false when the file or member is
    // missing or the file is damaged. A damaged file is logged once per process.
    static bool readAdChannelMember(const char* name, std::string& out);
    // The login-check program named in "login_cgi_name" (member "login_cgi"), else
    // "cgi_game_login"; read once.
    std::string getLoginCgiName();

    Network* getNetwork() const { return m_network; }

    std::string m_loginType;
    std::string m_channel;
    bool m_loginCheckRunning = false;
    std::atomic<bool> m_loginGate{false};      // true once the login request is queued
    std::atomic<bool> m_connectFailed{false};  // the last connect failed
    std::string m_accountIdText;
    std::string m_rawOpenId;
    std::string m_sessionId;  // never logged, never stored
    int m_serverId = -1;
    std::string m_openId;
    int m_serverOpenTime = 0;
    std::string m_serverName;
    std::string m_host;
    int m_port = 0;
    uint64_t m_playerId = 0;
    std::thread::id m_main_thread_id;
    std::string m_loginAnswerPwd;  // never logged
    std::string m_loginKey;        // never logged
    int m_serverFuncCode = 0;
    int m_rechargeKind = 0;
    std::string m_adChannel;  // once found, kept for the run

private:
    void logIncompleteOnce(int id);

    Network* m_network = nullptr;
    std::mutex sendbuffer_lock;  // the shared frame buffer, the sequence counter, one queuing
    uint16_t m_sequence = 0;
    std::atomic<int> m_damagedInRow{0};  // damaged frames since the last good message frame
    TEventHandle<ServerTool> m_dataBackHandle;
    std::bitset<65536> m_incompleteLogged;
    std::string m_loginCgiName;
    bool m_loginCgiRead = false;
};

#define SERVER_TOOL ServerTool::getInstance()
