/*
 * Plays one client session against a local game server run in this process and keeps the longest
 * body seen under each message id. playServer starts the server, logs in over a Link, sends the
 * requests and then the notices, and sends the clock stampers last. Link hides the stream: it
 * sends frames, cuts the incoming bytes back into frames and uses a heartbeat as the end mark of
 * each exchange. The order of the calls matters, because the server keeps state between requests.
 * A link failure anywhere discards everything and gives an empty map.
 */
#include "ServedAnswers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "CreatePlayerRequest.pb.h"
#include "EnterGameRequest.pb.h"
#include "LocalGameServer.h"
#include "LoginRequest.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "comm/ProtoPackTool.h"

namespace {

using Frames = std::vector<std::pair<int, std::string>>;

// The smallest length a frame may state, since the length counts the header as well.
constexpr size_t kHeader = 10;
// The loops over the ids start at 1 and collect stops at this id, so a heartbeat never ends up
// among the answers.
constexpr int kHeartbeat = 0;
constexpr int kLogin = 1, kRoleList = 3, kCreate = 5, kEnter = 9;
// Asked after everything else: they stamp the wall clock into later answers (a tower claim,
// the competition's challenge, a worship).
constexpr int kClockStampers[] = {635, 358, 656};
// Never asked: its own answer carries the clock (a boss raid's start).
constexpr int kClockAnswer = 693;

// One client link to the server. Each request goes out with a heartbeat behind it; the server
// answers frames in order, so the heartbeat's answer closes what the request brought.
class Link {
public:
    explicit Link(uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0) return;
        // A server that stops answering fails the run instead of hanging the build.
        timeval limit{10, 0};
        // With this limit a blocked recv returns an error after ten seconds, which nextFrame
        // reports as a failed link.
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
            ::close(m_fd);
            // Marks the link as unusable for ok() and keeps the destructor from closing the same
            // descriptor a second time.
            m_fd = -1;
        }
    }
    ~Link() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // The link owns its descriptor; a copy would close it twice.
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    bool ok() const { return m_fd >= 0; }

    // Appends what came back to `frames`; false when the link failed.
    bool ask(int id, const std::string& body, Frames& frames) {
        // The request and its heartbeat travel in one buffer with consecutive sequence numbers.
        // m_seq is 16 bits wide and wraps to 0 after 65535.
        std::string out = LocalGameServer::makeFrame(static_cast<uint16_t>(id), m_seq++, body);
        out += LocalGameServer::makeFrame(kHeartbeat, m_seq++, std::string());
        return sendAll(out) && collect(frames);
    }

    // Reads up to the answer of a heartbeat sent now: a pushed notice already written lands
    // before it.
    bool drain(Frames& frames) { return sendAll(LocalGameServer::makeFrame(kHeartbeat, m_seq++, std::string())) && collect(frames); }

private:
    // send may take only part of the bytes, so the loop goes on from where it stopped.
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the process.
    bool sendAll(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // Adds frames in the order they arrive until the heartbeat's answer. False means the stream
    // broke off first; frames read before that stay in `frames`.
    bool collect(Frames& frames) {
        for (;;) {
            std::string frame;
            if (!nextFrame(frame)) return false;
            uint16_t id = 0, seq = 0;
            std::string body;
            if (!LocalGameServer::openFrame(frame, id, seq, body)) continue;  // damaged on purpose
            if (id == kHeartbeat) return true;
            frames.emplace_back(id, body);
        }
    }

    // One recv may bring several frames or only part of one, so bytes past the current frame stay
    // in m_input for the next call, and the buffer is checked before reading more.
    bool nextFrame(std::string& frame) {
        for (;;) {
            if (m_input.size() >= 2) {
                // The length is big-endian: bytes 0x01 and 0x2C give 300. Without the casts to
                // uint8_t, a byte above 0x7F could be sign-extended where char is signed.
                const size_t length = static_cast<size_t>(static_cast<uint8_t>(m_input[0]) << 8 | static_cast<uint8_t>(m_input[1]));
                // A length of 0 would take nothing out of the buffer, and the reading would never
                // move on.
                if (length < kHeader) return false;
                if (m_input.size() >= length) {
                    frame = m_input.substr(0, length);
                    m_input.erase(0, length);
                    return true;
                }
            }
            char chunk[16384];
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            // 0 means the server closed the connection; a negative value is an error or the
            // receive time limit.
            if (n <= 0) return false;
            m_input.append(chunk, static_cast<size_t>(n));
        }
    }

    int m_fd = -1;
    uint16_t m_seq = 1;
    std::string m_input;
};

// The four steps build on each other: the role made by the create request is the one that enters,
// and kFirstPlayerId fits it because the server is fresh. True says only that the link held; the
// answers themselves are not examined.
bool playLogin(Link& link, Frames& frames) {
    const std::string account = "seed-account";
    LoginRequest login;
    login.set_channel(1);
    login.set_openid(account);
    login.set_key("seed-key");
    login.set_source("seed");
    login.set_raw_openid(account);
    login.set_raw_sid("seed-sid");
    PlayerInfoRequest roles;
    roles.set_openid(account);
    CreatePlayerRequest create;
    create.set_name("seed");
    create.set_job(1);
    EnterGameRequest enter;
    enter.set_playerid(LocalGameServer::kFirstPlayerId);
    enter.set_platform(1);
    enter.set_ad_channel(1);
    enter.set_open_id(account);
    enter.set_channel("1");
    return link.ask(kLogin, login.SerializeAsString(), frames) && link.ask(kRoleList, roles.SerializeAsString(), frames) &&
           link.ask(kCreate, create.SerializeAsString(), frames) && link.ask(kEnter, enter.SerializeAsString(), frames);
}

bool isClockStamper(int id) { return std::find(std::begin(kClockStampers), std::end(kClockStampers), id) != std::end(kClockStampers); }

bool askOnce(Link& link, int id, const std::string& fallbackBody, Frames& frames) {
    // `frames` grows over the whole session, so a changed size is the sign that the empty body
    // brought something. An id that stays silent for both bodies is no failure.
    const size_t before = frames.size();
    if (!link.ask(id, std::string(), frames)) return false;
    return frames.size() > before || link.ask(id, fallbackBody, frames);
}

std::map<int, std::string> playServer(const std::string& fallbackBody) {
    LocalGameServer server;
    if (!server.start()) {
        std::fprintf(stderr, "make_fuzz_seeds: the local game server cannot listen\n");
        return {};
    }
    Frames frames;
    bool ok = false;
    {
        // The inner block ends the link's life, and so closes its socket, before server.stop() is
        // called.
        Link link(server.port());
        ok = link.ok() && playLogin(link, frames);
        for (int id = 1; ok && id <= ProtoPackTool::kMaxMessageId; ++id) {
            if (id == kLogin || id == kRoleList || id == kCreate || id == kEnter || id == kClockAnswer || isClockStamper(id)) continue;
            ok = askOnce(link, id, fallbackBody, frames);
        }
        for (int id = 1; ok && id <= ProtoPackTool::kMaxMessageId; ++id) {
            // Drains after each accepted notice, so it is read before the next one is pushed; ids
            // for which pushNotice returns false are passed over.
            if (server.pushNotice(static_cast<uint16_t>(id))) ok = link.drain(frames);
        }
        for (int id : kClockStampers) {
            if (ok) ok = askOnce(link, id, fallbackBody, frames);
        }
    }
    server.stop();
    if (!ok) {
        std::fprintf(stderr, "make_fuzz_seeds: the link to the local game server failed\n");
        return {};
    }
    std::map<int, std::string> longest;
    for (const auto& [id, body] : frames) {
        auto it = longest.find(id);
        // Only a strictly longer body replaces the one held, so among equal lengths the first
        // stays: sizes 4, 9 and 9 keep the second body.
        if (it == longest.end() || body.size() > it->second.size()) longest[id] = body;
    }
    return longest;
}

}  // namespace

std::map<int, std::string> servedAnswers(const std::string& fallbackBody) {
    // Empty bodies miss required fields by design, and the parser would say so for each.
    google::protobuf::LogHandler* const before = google::protobuf::SetLogHandler(nullptr);
    // The log handler is global to the process, so it is silenced only for this call and the
    // earlier one is put back before returning, also when the map is empty.
    std::map<int, std::string> answers = playServer(fallbackBody);
    google::protobuf::SetLogHandler(before);
    return answers;
}
