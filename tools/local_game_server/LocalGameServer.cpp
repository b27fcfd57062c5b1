/*
 * Runs a game server on the loopback addresses that speaks the client's framed protocol over TCP
 * and keeps its player's world in memory. One thread polls the listeners, a separate back-office
 * port and a single client link; bytes become frames in readClient, and handleFrame records each
 * one, stores it if a state file is in use, and answers it. Requests beyond login, role list,
 * creation, entry and guides run past a chain of component objects that each add frames, after
 * which purse moves, items, level-ups and stamina are settled. State is kept as the list of
 * requests taken, so useState rebuilds the world by replaying them. m_mutex guards the link and
 * the settings, m_writeMutex keeps one writer on the socket at a time, and m_stateMutex guards the
 * request list.
 */
#include "LocalGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>

#include "CommonAnswer.pb.h"
#include "CreatePlayerAnswer.pb.h"
#include "CreatePlayerRequest.pb.h"
#include "EnterGameAnswer.pb.h"
#include "EnterGameRequest.pb.h"
#include "GuideSaveProcessRequest.pb.h"
#include "HoldingsFashions.h"
#include "HoldingsWings.h"
#include "LoginAnswer.pb.h"
#include "LoginRequest.pb.h"
#include "PlayerAddItemListRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PlayerInfoAnswer.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "SampleRoleLevels.h"
#include "StaminaRegeneration.h"
#include "comm/FrameKey.h"

namespace {

// Length, id and sequence take two bytes each and the body's CRC four, all high byte first. The
// length counts the header too, so a frame with an empty body is 10 bytes long.
constexpr size_t kHeader = 10;
constexpr uint32_t kGoldAttr = 37;     // the player attribute holding gold
constexpr uint32_t kDiamondAttr = 38;  // and the one holding diamonds
constexpr uint32_t kLevelAttr = 41, kJobAttr = 42;
constexpr uint32_t kVipAttr = 31, kTempVipAttr = 50;  // the VIP level and the temporary one
constexpr uint32_t kWingAttr = 36;     // the wing the role wears
constexpr uint32_t kAvatarAttr = 35;   // the figure the role shows
constexpr uint32_t kSkinAttr = 65;     // the fashion the role wears
constexpr uint16_t kRename = 442;
constexpr uint16_t kLevelUpNotice = 353;
constexpr uint16_t kArenaChallenge = 222;
constexpr uint32_t kStaminaAttr = 39, kCapacityAttr = 43;
constexpr uint32_t kExpAttr = 40;  // the role's experience total

// An attribute the world does not hold reads as 0 and is not added. Callers lean on that: a level
// of 0 means the world has none to offer.
uint32_t attrOf(const PlayerWorld& world, uint32_t id) {
    const auto it = world.attrs.find(id);
    return it == world.attrs.end() ? 0u : it->second;
}

// --- The server's own framing: written apart from the client's on purpose. ---

void put16(std::string& s, size_t at, uint16_t v) {
    // High byte first, as are the other header fields. The bytes must already exist, since
    // indexing does not grow the string.
    s[at] = static_cast<char>(v >> 8);
    s[at + 1] = static_cast<char>(v & 0xFF);
}

// Shifts by 24, 16, 8 and 0, so the highest byte lands first.
void put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

uint16_t get16(const std::string& s, size_t at) {
    // Each byte goes through uint8_t first, because a plain char may be signed and would smear its
    // sign over the high bits. Bytes 01 2C read as 300.
    return static_cast<uint16_t>((static_cast<uint8_t>(s[at]) << 8) | static_cast<uint8_t>(s[at + 1]));
}

uint32_t get32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
    return v;
}

// Low byte first, unlike the header fields: the cipher takes its words this way. Bytes 01 02 03 04
// give 0x04030201 here and 0x01020304 from get32.
uint32_t word(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
    return v;
}

// The inverse of word(); both must use the same byte order or a block would not decipher to what
// was enciphered.
void setWord(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Every whole 8-byte block from offset 2 on, TEA with 32 rounds.
void teaBlocks(std::string& frame, bool encipher) {
    const uint32_t* k = FrameKey::words();
    const uint32_t delta = 0x9E3779B9u;
    // The two length bytes stay plain so that a reader can cut the stream before deciphering. A
    // tail shorter than 8 bytes stays plain as well: a 15-byte frame has its block at 2 to 9
    // enciphered and its last 5 bytes left alone. The shortest frame holds exactly one block, made
    // of id, sequence and CRC.
    for (size_t at = 2; at + 8 <= frame.size(); at += 8) {
        uint32_t y = word(frame, at), z = word(frame, at + 4);
        if (encipher) {
            uint32_t sum = 0;
            for (int r = 0; r < 32; ++r) {
                sum += delta;
                y += ((z << 4) + k[0]) ^ (z + sum) ^ ((z >> 5) + k[1]);
                z += ((y << 4) + k[2]) ^ (y + sum) ^ ((y >> 5) + k[3]);
            }
        } else {
            // Deciphering starts from the sum enciphering ended with, 0xC6EF3720 after wrapping to
            // 32 bits, and undoes each round backwards: z before y, and the sum lowered last.
            uint32_t sum = delta * 32u;
            for (int r = 0; r < 32; ++r) {
                z -= ((y << 4) + k[2]) ^ (y + sum) ^ ((y >> 5) + k[3]);
                y -= ((z << 4) + k[0]) ^ (z + sum) ^ ((z >> 5) + k[1]);
                sum -= delta;
            }
        }
        setWord(frame, at, y);
        setWord(frame, at + 4, z);
    }
}

// The inner call with Z_NULL yields zlib's starting value, so an empty body has a CRC of 0.
uint32_t bodyCrc(const std::string& body) {
    return static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

// The partial form does not insist on required fields, so an answer with some of them unset still
// gives bytes.
std::string serialize(const google::protobuf::MessageLite& message) {
    std::string body;
    message.SerializePartialToString(&body);
    return body;
}

// Listens on the loopback address of the family only. Port 0 lets the system pick one, which
// boundPort then reads back. Gives -1 on failure, with the socket already closed.
int listenOn(int family, uint16_t port) {
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int on = 1;
    // Lets a restarted server bind its port again while connections of the previous run are still
    // in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    int ok;
    if (family == AF_INET6) {
        // Keeps this socket to IPv6 alone, as the IPv4 listener may hold the same port number.
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        a.sin6_port = htons(port);
        ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    if (ok != 0 || listen(fd, 8) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Asks the socket itself, so the answer is right for port 0 too. The storage type has room for
// either family's address.
uint16_t boundPort(int fd) {
    sockaddr_storage s{};
    socklen_t n = sizeof s;
    getsockname(fd, reinterpret_cast<sockaddr*>(&s), &n);
    if (s.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&s)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&s)->sin_port);
}

// The moves of one answer by attribute, in the order each first moved: a sweep's rounds or a
// pass's floors tell the role their attribute once.
std::vector<std::pair<uint32_t, int64_t>> summed(const std::vector<std::pair<uint32_t, int64_t>>& moves) {
    // Moves of (37, +100), (40, +30), (37, +20) come out as (37, +120), (40, +30).
    std::vector<std::pair<uint32_t, int64_t>> out;
    for (const auto& [attr, change] : moves) {
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding by its name.
        auto it = std::find_if(out.begin(), out.end(), [attr = attr](const auto& m) { return m.first == attr; });
        if (it == out.end())
            out.emplace_back(attr, change);
        else
            it->second += change;
    }
    // Moves that cancel out are dropped, so the role is not told of an attribute that ends where
    // it began.
    out.erase(std::remove_if(out.begin(), out.end(), [](const auto& m) { return m.second == 0; }), out.end());
    return out;
}

// Sets one attribute of the role in the world and tells the role (48).
PlayerWorldAnswers::Frame setRoleAttr(PlayerWorldAnswers& players, uint32_t attrId, uint32_t value, uint64_t role) {
    // The world is copied, changed and put back whole. A caller holding an older copy must not
    // store it after this, or the new value would be lost.
    PlayerWorld world = players.world();
    world.attrs[attrId] = value;
    players.setWorld(world);
    PlayerAttrByIdAnswer a;
    a.set_result(0);
    a.set_playerid(role);
    PlayerAttr* attr = a.add_attr();
    attr->set_id(attrId);
    // The world keeps the exact integer, while the message carries a float, which holds whole
    // numbers exactly up to 16777216.
    attr->set_value(static_cast<float>(value));
    return {48, serialize(a), false};
}

}  // namespace

// Builds the header around the plain body and enciphers last, since the CRC is taken over the
// plain body and is itself inside the enciphered part. A damaged frame has its CRC XORed with a
// non-zero constant, so it can never match, while length, id and sequence stay right.
std::string LocalGameServer::makeFrame(uint16_t id, uint16_t seq, const std::string& body, bool damageCrc) {
    std::string frame(kHeader, '\0');
    frame += body;
    // The two-byte length limits a frame to 65535 bytes, so a body has to stay within 65525.
    put16(frame, 0, static_cast<uint16_t>(frame.size()));
    put16(frame, 2, id);
    put16(frame, 4, seq);
    put32(frame, 6, bodyCrc(body) ^ (damageCrc ? 0x5A5A5A5Au : 0u));
    teaBlocks(frame, true);
    return frame;
}

// Checks the plain length first, then deciphers a copy and compares the CRC. The id and sequence
// are written only on success, but the body is filled before the CRC check, so a caller must
// ignore it when this returns false.
bool LocalGameServer::openFrame(const std::string& frame, uint16_t& id, uint16_t& seq, std::string& body) {
    if (frame.size() < kHeader || get16(frame, 0) != frame.size()) return false;
    std::string plain = frame;
    teaBlocks(plain, false);
    body = plain.substr(kHeader);
    if (bodyCrc(body) != get32(plain, 6)) return false;
    id = get16(plain, 2);
    seq = get16(plain, 4);
    return true;
}

// Gives the ranks and the arena their sample worlds before any request can reach them.
LocalGameServer::LocalGameServer() {
    m_ranks.setWorld(RankWorld::sample());
    m_arena.setWorld(ArenaWorld::sample());
}

// The thread runs on this object, and destroying a std::thread that is still joinable ends the
// program, so it is joined here.
LocalGameServer::~LocalGameServer() { stop(); }

// Opens the game listeners, the back-office listener and the wake pipe, then starts the thread.
// Returns false when already running or when any of these cannot be opened; what was opened before
// the failure is closed again.
bool LocalGameServer::start(uint16_t port, Family family) {
    if (m_running.load()) return false;
    if (family == Family::V4 || family == Family::Both) {
        const int fd = listenOn(AF_INET, port);
        if (fd < 0) return false;
        m_listeners.push_back(fd);
        // Carried on to the IPv6 listener, so with Family::Both and port 0 both families share the
        // number the system picked for IPv4. If IPv6 cannot have that number, the whole start
        // fails.
        port = boundPort(fd);
    }
    if (family == Family::V6 || family == Family::Both) {
        const int fd = listenOn(AF_INET6, port);
        if (fd < 0) {
            stop();
            return false;
        }
        m_listeners.push_back(fd);
        port = boundPort(fd);
    }
    m_officeListener = listenOn(AF_INET, m_officePort);
    // The pipe is non-blocking so that the write in stop() cannot hang.
    if (m_officeListener < 0 || pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        stop();
        return false;
    }
    // Overwrites the wished port with the real one, so a later start on this object asks for the
    // same back-office port again.
    m_officePort = boundPort(m_officeListener);
    m_port = port;
    // Must come before the thread starts: run() loops on this flag and would leave at once if it
    // were still false.
    m_running.store(true);
    m_thread = std::thread([this] { run(); });
    return true;
}

// The exchange lets just one caller wake and join the thread. The cleanup below runs either way,
// because start() also calls this after a partial failure, when no thread exists. Descriptors are
// closed only after the join, when the loop no longer polls them.
void LocalGameServer::stop() {
    if (m_running.exchange(false)) {
        const char c = 0;
        if (write(m_wakePipe[1], &c, 1) < 0) {
            // The thread also notices within its poll interval.
        }
        m_thread.join();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Closed before the client is dropped; otherwise dropClientLocked would promote the waiting
    // connection to be the new client.
    if (m_waiting >= 0) close(m_waiting);
    m_waiting = -1;
    dropClientLocked();
    for (int fd : m_listeners) close(fd);
    m_listeners.clear();
    if (m_officeListener >= 0) close(m_officeListener);
    m_officeListener = -1;
    for (int& fd : m_wakePipe) {
        if (fd >= 0) close(fd);
        // Marked as closed so that a second stop(), such as the destructor's, does not close a
        // descriptor number that may belong to something else by then.
        fd = -1;
    }
}

// Ends the current link and hands its place to the waiting connection, if there is one. The caller
// holds m_mutex.
void LocalGameServer::dropClientLocked() {
    if (m_client >= 0) {
        shutdown(m_client, SHUT_RDWR);
        close(m_client);
    }
    m_client = -1;
    // Part of a frame from the old link must not be joined to the next link's first bytes.
    m_input.clear();
    if (m_waiting >= 0) {
        const int next = m_waiting;
        m_waiting = -1;
        takeLinkLocked(next);
    }
    m_changed.notify_all();
}

// Makes the connection the served link; the caller holds m_mutex. The open id is forgotten, so a
// new link must log in before it is shown roles. The counter rises when a connection is taken up,
// not when it is accepted, so a waiting one is not yet counted.
void LocalGameServer::takeLinkLocked(int fd) {
    m_client = fd;
    m_loginRawOpenId.clear();
    ++m_connections;
    m_changed.notify_all();
}

// The server thread's loop. The poll list is rebuilt on each pass in a fixed order: game
// listeners, back office, wake pipe, and the client last when it is watched. The index and back()
// lookups below depend on that order.
void LocalGameServer::run() {
    while (m_running.load()) {
        std::vector<pollfd> fds;
        for (int fd : m_listeners) fds.push_back({fd, POLLIN, 0});
        fds.push_back({m_officeListener, POLLIN, 0});
        // Never read: its one byte only makes poll return, after which the loop condition sees
        // that the server has stopped.
        fds.push_back({m_wakePipe[0], POLLIN, 0});
        int client;
        bool reading;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            client = m_client;
            reading = m_reading;
        }
        int waiting;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            waiting = m_waiting;
        }
        // Unread, the link is still watched for its client hanging up while another waits.
        const bool watched = client >= 0 && (reading || waiting >= 0);
        // While reading is off, POLLRDHUP reports a hang-up without taking any data from the
        // socket, so what the client sent stays queued for later.
        if (watched) fds.push_back({client, static_cast<short>(reading ? POLLIN : POLLRDHUP), 0});
        // The 20 ms limit is how soon a change made from another thread, such as setReading(true)
        // or a new link, gets into the poll list.
        if (poll(fds.data(), fds.size(), 20) <= 0) continue;
        for (size_t i = 0; i < m_listeners.size(); ++i) {
            if (fds[i].revents & POLLIN) acceptOne(fds[i].fd);
        }
        if (fds[m_listeners.size()].revents & POLLIN) serveOffice(m_officeListener);
        if (watched && (fds.back().revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR))) {
            if (reading) {
                readClient();
            } else {
                // m_writeMutex is taken before m_mutex wherever both are held; the reverse order
                // could deadlock with a writer, which looks up the client under m_mutex.
                std::lock_guard<std::mutex> writing(m_writeMutex);
                std::lock_guard<std::mutex> lock(m_mutex);
                // Compared again because another thread may have closed this client since the poll
                // list was built, and the link now in its place must not be dropped for it.
                if (m_client == client) dropClientLocked();
            }
        }
    }
}

// One link is served at a time. A connection that finds a client in place waits for it to end, and
// a newer one pushes out the one that was waiting, so at most one waits.
void LocalGameServer::acceptOne(int listener) {
    const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    int on = 1;
    // Small frames leave at once instead of being gathered, which also lets the two halves of a
    // split frame travel apart.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A client that stops reading can hold a send for two seconds at most; then it fails and the
    // server thread moves on.
    timeval limit{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    std::lock_guard<std::mutex> writing(m_writeMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_client < 0) {
        takeLinkLocked(fd);
        return;
    }
    if (m_waiting >= 0) close(m_waiting);
    m_waiting = fd;
}

// Takes what has arrived, cuts whole frames off the front of m_input and handles them after the
// lock is released, since handleFrame takes m_mutex itself.
void LocalGameServer::readClient() {
    char chunk[4096];
    int client;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        client = m_client;
    }
    if (client < 0) return;
    const ssize_t n = recv(client, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    std::vector<std::string> frames;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The receive ran without the lock, so the link may have changed meanwhile. Its bytes must
        // not enter the input of another link.
        if (client != m_client) return;
        // Zero means the client closed its side, and a negative value here is a real error, as the
        // harmless ones returned above. Both end the link.
        if (n <= 0) {
            dropClientLocked();
            return;
        }
        m_input.append(chunk, static_cast<size_t>(n));
        while (m_input.size() >= 2) {
            const uint16_t len = get16(m_input, 0);
            if (len < kHeader) {  // the client broke the stream; a real server hangs up
                dropClientLocked();
                return;
            }
            // The rest of this frame is still on its way. With 25 bytes held and a first length of
            // 15, one frame is cut and 10 bytes stay; if those announce a length of 12, they wait
            // for 2 more.
            if (m_input.size() < len) break;
            frames.push_back(m_input.substr(0, len));
            m_input.erase(0, len);
        }
    }
    for (const std::string& f : frames) {
        uint16_t id = 0, seq = 0;
        std::string body;
        // A frame whose CRC does not match is skipped without being recorded, and the link stays
        // up.
        if (!openFrame(f, id, seq, body)) continue;
        handleFrame(id, seq, body);
    }
}

// Takes one request from record to answer. The server thread calls it for frames from the link,
// and useState calls it for stored ones with m_replaying set. The lock is held just long enough to
// record the request and copy the settings, as the answering code below locks again.
void LocalGameServer::handleFrame(uint16_t id, uint16_t seq, const std::string& body) {
    uint32_t loginResult, enterResult;
    bool kept;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back({m_connections, id, seq, body});
        m_changed.notify_all();
        if (m_silentFrom != 0 && id == m_silentFrom) {
            m_silent = true;
            m_silentFrom = 0;  // the first such request only: answering again answers it too
        }
        // Recorded above, yet neither stored nor answered: a request met with silence leaves no
        // trace in the state file.
        if (m_silent) return;
        loginResult = m_loginResult;
        enterResult = m_enterGameResult;
        // A claim from the back office is kept by its payment, never one from the game link.
        kept = id != 0 && id != kOfficeMailClaim && !m_replaying;
    }
    // Kept before it is answered: what the client saw answered, a restarted server knows.
    if (kept) keepTaken(id, body);
    switch (id) {
        // A heartbeat is returned as an empty frame 0. It still uses up a sequence number, like
        // other frames built from m_sequence.
        case 0: {
            std::vector<std::string> beat;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                beat.push_back(makeFrame(0, m_sequence++, std::string()));
            }
            writeFrames(beat, WriteMode::Whole);
            break;
        }
        // Remembers the raw open id even if the login is set to fail; it is the key under which
        // the role list and role creation find the account.
        case 1: {
            LoginRequest request;
            request.ParsePartialFromString(body);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_loginRawOpenId = request.raw_openid();
            }
            LoginAnswer a;
            a.set_result(loginResult);
            a.set_openid(loginResult == 0 ? kAccountId : 0);
            a.set_pwd(loginResult == 0 ? "local-pwd" : "");
            answer(2, a);
            break;
        }
        case 3: {
            PlayerInfoRequest request;
            request.ParsePartialFromString(body);
            PlayerInfoAnswer a;
            std::vector<Role> roles;
            bool known;
            uint64_t worldRole;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                worldRole = m_worldRole;
                // The role list belongs to the account service's open id of this link's login.
                known = !m_loginRawOpenId.empty() && request.openid() == m_loginRawOpenId;
                // Indexing creates an empty list for an account seen for the first time, so it
                // gets a result of 0 and no roles rather than an error.
                if (known) roles = m_roles[m_loginRawOpenId];
            }
            a.set_result(known ? 0 : kUnknownAccount);
            const uint32_t worldLevel = attrOf(m_world.world(), kLevelAttr);
            for (Role& r : roles) {
                // The stored role's level is brought up to date only when a game is entered, so
                // for the role the world stands for, the world's own level is shown.
                if (r.id == worldRole && worldLevel != 0) r.level = worldLevel;
                PlayerBaseInfo* p = a.add_playerinfo();
                p->set_playerid(r.id);
                p->set_name(r.name);
                // Ids and values are parallel lists: 41 pairs with the level and 42 with the job,
                // the same numbers as kLevelAttr and kJobAttr.
                p->add_attrid(41);
                p->add_attrval(r.level);
                p->add_attrid(42);
                p->add_attrval(r.job);
                p->set_camptype(1);
                p->set_master(0);
            }
            answer(4, a);
            break;
        }
        case 5: {
            CreatePlayerRequest request;
            request.ParsePartialFromString(body);
            CreatePlayerAnswer a;
            uint32_t result;
            Role role{0, request.name(), request.job(), 1};
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Recorded before the result is known, so the record has id 0 and includes
                // requests that are then refused.
                m_createRequests.push_back(role);
                result = m_createResult;
                if (result == 0) {
                    // An id is used up only by a creation that succeeds. The role joins the
                    // account of this link's login.
                    role.id = m_nextRole++;
                    m_roles[m_loginRawOpenId].push_back(role);
                }
            }
            a.set_result(result);
            if (result == 0) {
                PlayerBaseInfo* p = a.add_playerinfo();
                p->set_playerid(role.id);
                p->set_name(request.name());
                p->add_attrid(42);
                p->add_attrval(request.job());
                p->set_camptype(1);
                p->set_master(0);
            }
            answer(6, a);
            break;
        }
        case 9: {
            EnterGameRequest request;
            request.ParsePartialFromString(body);
            std::optional<std::string> roleName;
            const uint32_t worldLevel = attrOf(m_world.world(), kLevelAttr);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // The role the world stood for keeps the level it reached.
                keepRoleLevelLocked(m_worldRole, worldLevel);
                // The entered role is the one answers are addressed to; the world role is the one
                // whose figures the world holds. They part after a replay, which clears the first
                // and keeps the second.
                m_enteredRole = request.playerid();
                m_worldRole = request.playerid();
                roleName = nameOfRoleLocked(request.playerid());
            }
            // The role entered is the world's player: its name is the one it was created with.
            if (roleName) {
                PlayerWorld world = m_world.world();
                world.name = *roleName;
                m_world.setWorld(world);
                m_guild.nameRole(request.playerid(), *roleName);
            }
            m_activities.nameRole(request.playerid(), m_world.world().name);
            m_battle.enteredGame();
            EnterGameAnswer a;
            a.ParsePartialFromString(m_world.enterGameBody(request.playerid(), enterResult));
            answer(10, a);
            break;
        }
        case 192: {
            // A finished guide: kept for the next enter-game answer (a re-login must not play it again).
            GuideSaveProcessRequest save;
            // Guide 0 is treated like an unreadable body. Neither case sends the client anything,
            // and nor does a saved guide.
            if (!save.ParseFromString(body) || save.guide() == 0) {
                std::fprintf(stderr, "local_game_server: guide save refused (bad body)\n");
                break;
            }
            PlayerWorld world = m_world.world();
            // A guide is listed once, however often the client reports it.
            if (std::find(world.guideSteps.begin(), world.guideSteps.end(), save.guide()) == world.guideSteps.end())
                world.guideSteps.push_back(save.guide());
            m_world.setWorld(world);
            std::printf("local_game_server: guide %u saved\n", save.guide());
            std::fflush(stdout);
            break;
        }
        // Any other request is offered to the components in turn, each adding frames for what it
        // answers. The order matters: values needed from before the request are read first, the
        // answers follow, and then come the moves of purse, items, experience and stamina that
        // they caused.
        default: {
            uint64_t role;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                role = m_enteredRole;
            }
            std::vector<std::string> frames;
            const RoleTraits traits = roleTraits();
            // The points that came since the last request go out before the answer that may move them.
            std::vector<PlayerWorldAnswers::Frame> counted;
            regenerateStamina(counted, role, TellStamina::Points);
            // Compared at the end, so that experience from any of the components below leads to
            // level-ups in one place.
            const uint32_t expBefore = attrOf(m_world.world(), kExpAttr);
            // Both prices are worked out before the holdings answer, against the purse as it
            // stands now, and are deducted only after that answer has been added.
            const uint32_t charge = m_holdings.apply(id, body, m_world.world().attrs[kGoldAttr]);
            const uint32_t diamondCharge = m_holdings.buy(id, body, m_world.world().attrs[kDiamondAttr]);
            // A purchase that the holdings accepted is reported to the shop before the shop gets
            // its own turn at the request.
            if (id == 196 && m_holdings.world().lastPurchaseResult == 0) m_shop.purchased(body);
            std::vector<PlayerWorldAnswers::Frame> answers = m_world.answer(id, body, role);
            // Stamina gained while waiting goes in front, ahead of the world's answer to this
            // request.
            answers.insert(answers.begin(), counted.begin(), counted.end());
            if (id == kRename && !m_world.world().name.empty()) {
                // The name is kept in three places besides the world: the account's role list, the
                // guild and the activities. Leaving one out would show the old name there.
                keepRoleName(role, m_world.world().name);
                m_guild.nameRole(role, m_world.world().name);
                m_activities.nameRole(role, m_world.world().name);
            }
            for (uint32_t amount : m_world.takeDiamondCharges()) answers.push_back(spend(kDiamondAttr, amount, role));
            // The role's own record goes out before the answer that changed it.
            if (holdings_wings::handles(id))
                if (std::optional<uint32_t> wing = holdings_wings::wornWingAfter(m_holdings.world(), id, body))
                    answers.push_back(setRoleAttr(m_world, kWingAttr, *wing, role));
            if (std::optional<holdings_fashions::Look> look = holdings_fashions::lookAfter(m_holdings.world(), id, body)) {
                answers.push_back(setRoleAttr(m_world, kSkinAttr, look->skin, role));
                answers.push_back(setRoleAttr(m_world, kAvatarAttr, look->avatar, role));
            }
            for (PlayerWorldAnswers::Frame& f : m_holdings.answer(id, body, traits.job)) answers.push_back(f);
            if (charge > 0) answers.push_back(spendGold(charge, role));
            if (diamondCharge > 0) answers.push_back(spend(kDiamondAttr, diamondCharge, role));
            if (id == 157 || id == 175) {
                // An accepted potion or equipment compose changes the henchman bag a later 26 reads.
                const SocialWorld social = m_social.world();
                if ((id == 157 ? social.drinkResult : social.equipComposeResult) == 0) m_holdings.applyHenchmanBag(id, body);
            }
            for (PlayerWorldAnswers::Frame& f : m_social.answer(id, body)) answers.push_back(f);
            for (PlayerWorldAnswers::Frame& f : m_city.answer(id, body)) answers.push_back(f);
            // The arena and the battle never both answer: what the arena handles, including by its
            // body, is kept from the battle.
            if (ArenaAnswers::handles(id, body)) {
                for (PlayerWorldAnswers::Frame& f : m_arena.answer(id, body)) answers.push_back(f);
                // An accepted challenge is passed on before the settlement's turn below, so it
                // knows that the fight now under way is an arena one.
                if (id == kArenaChallenge && m_arena.world().challengeResult == 0) m_settlement.arenaFightStarted();
                for (const auto& [attr, amount] : m_arena.takeCharges()) answers.push_back(spend(attr, amount, role));
            } else {
                for (PlayerWorldAnswers::Frame& f : m_battle.answer(id, body, role)) answers.push_back(f);
            }
            for (uint32_t amount : m_battle.takeCharges()) answers.push_back(spendGold(amount, role));
            for (PlayerWorldAnswers::Frame& f : m_settlement.answer(id, body)) answers.push_back(f);
            for (PlayerWorldAnswers::Frame& f : m_results.answer(id, body)) answers.push_back(f);
            for (PlayerWorldAnswers::Frame& f : m_town.answer(id, body)) answers.push_back(f);
            // The guild keeps its own copy of the role's level and capacity, so both are refreshed
            // before each answer it gives.
            m_guild.levelRole(attrOf(m_world.world(), kLevelAttr));
            m_guild.rateRole(PlayerWorldAnswers::capacityOf(m_world.world()));
            for (PlayerWorldAnswers::Frame& f : m_guild.answer(id, body, role)) answers.push_back(f);
            for (const auto& [attr, amount] : m_guild.takeCharges()) answers.push_back(spend(attr, amount, role));
            for (PlayerWorldAnswers::Frame& f : m_dailyRewards.answer(id, body, traits.vipLevel, traits.job)) answers.push_back(f);
            for (PlayerWorldAnswers::Frame& f : m_activities.answer(id, body)) answers.push_back(f);
            carnivalTempBag(id);
            // The ranked entry is built afresh here, so a rename or a change of wing or fashion
            // made earlier in this same request already shows in it.
            for (PlayerWorldAnswers::Frame& f : m_ranks.answer(id, body, rankedPlayer(role))) answers.push_back(f);
            for (PlayerWorldAnswers::Frame& f : m_teams.answer(id, body)) answers.push_back(f);
            for (const auto& [attr, amount] : m_teams.takeCharges()) answers.push_back(spend(attr, amount, role));
            for (PlayerWorldAnswers::Frame& f : m_debt.answer(id, body)) answers.push_back(f);
            for (const auto& [attr, amount] : m_debt.takeCharges()) answers.push_back(spend(attr, amount, role));
            for (PlayerWorldAnswers::Frame& f : m_shop.answer(id, body, attrOf(m_world.world(), kLevelAttr))) answers.push_back(f);
            for (const auto& [attr, amount] : m_shop.takeCharges()) answers.push_back(spend(attr, amount, role));
            // Gains are positive amounts and go to movePurse directly, while the charges pass
            // through spend, which turns the sign.
            for (const auto& [attr, amount] : m_shop.takeGains()) answers.push_back(movePurse(attr, amount, role));
            // What the claims and rewards answered above give or take.
            for (const auto& [attr, change] : m_dailyRewards.takePurseMoves()) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : m_holdings.takePurseMoves()) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : m_city.takePurseMoves()) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : m_social.takePurseMoves()) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : m_ranks.takePurseMoves()) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : m_activities.takePurseMoves()) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : m_world.takePurseMoves()) answers.push_back(movePurse(attr, change, role));
            // And what the fights' ends pay: a stage, a sweep, the tower's passes, the arena, the
            // pet dealer and the debt collection.
            for (const auto& [attr, change] : summed(m_results.takePurseMoves())) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : summed(m_battle.takePurseMoves())) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : summed(m_settlement.takePurseMoves())) answers.push_back(movePurse(attr, change, role));
            for (const auto& [attr, change] : summed(m_debt.takePurseMoves())) answers.push_back(movePurse(attr, change, role));
            if (const uint32_t coins = m_settlement.takeGuildCoins()) m_guild.addContribution(coins);
            giveClaimedItems(answers);
            // Levels are checked only when this request raised the experience, after the purse
            // moves above have all been applied.
            if (attrOf(m_world.world(), kExpAttr) > expBefore) levelUpsByExperience(answers);
            // A spend below the cap starts the count, a gain up to it stops it: the role hears when.
            regenerateStamina(answers, role, TellStamina::PointsOrCount);
            std::string players;
            if (m_town.pushesPlayersAfter(id) && m_social.notice(11, players)) answers.push_back({11, players, false});
            // Sequence numbers are given out last, in the order the frames are written, so frames
            // put in front of others still number correctly. A frame marked damaged gets its wrong
            // CRC here.
            for (const PlayerWorldAnswers::Frame& f : answers) {
                std::lock_guard<std::mutex> lock(m_mutex);
                frames.push_back(makeFrame(f.id, m_sequence++, f.body, f.damaged));
            }
            // A request that no component answered writes nothing.
            if (!frames.empty()) writeFrames(frames, WriteMode::Whole);
            break;
        }
    }
}

// Replays the stored requests to rebuild the world. A missing file counts as a fresh start and
// returns true; only a file that is there but cannot be read or decoded returns false. Call it
// before a client is linked: replayed requests build their answers as usual, and writeAll gives up
// on them while there is no client.
bool LocalGameServer::useState(const std::string& path) {
    std::string bytes, why;
    bool missing = false;
    std::vector<ServerState::Request> requests;
    bool refused = false;
    if (!ServerState::read(path, bytes, missing)) {
        refused = !missing;
        why = "cannot be read";
    } else if (!ServerState::decode(bytes, requests, why)) {
        refused = true;
    }
    if (refused) {
        std::fprintf(stderr, "local_game_server: state file %s refused (%s); starting fresh\n", path.c_str(), why.c_str());
        // Decoding may have filled part of the list before it failed, and half a history must not
        // be replayed.
        requests.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Keeps the replayed requests from being stored a second time; they are already in the
        // list that becomes m_taken.
        m_replaying = true;
    }
    for (const ServerState::Request& r : requests) {
        // Mail claims came in through the back office, not the game link, so they are paid
        // directly again. This also refills the list of paid mails.
        if (r.id == kOfficeMailClaim)
            payMailClaim(r.body);
        else
            handleFrame(r.id, 0, r.body);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replaying = false;
        // What a test asserts the client sent starts with the client.
        m_received.clear();
        m_createRequests.clear();
        m_loginRawOpenId.clear();
        // Nobody has entered since the restart. m_worldRole is left as it is, so the role list
        // still shows that role with the level the world reached.
        m_enteredRole = 0;
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_statePath = path;
        // New requests are added behind the replayed ones, so the next save writes the full
        // history. After a refusal the list is empty, and the next stored request replaces the
        // file's contents.
        m_taken = std::move(requests);
    }
    if (!refused && !missing)
        std::printf("local_game_server: state from %s, %zu requests taken again\n", path.c_str(), stateRequests());
    std::fflush(stdout);
    return !refused;
}

size_t LocalGameServer::stateRequests() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_taken.size();
}

// Writes the complete list each time rather than adding to the file. With no path set there is
// nothing to keep, and that counts as success.
bool LocalGameServer::saveState() {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_statePath.empty()) return true;
    std::string why;
    if (ServerState::writeAtomically(m_statePath, ServerState::encode(m_taken), why)) return true;
    std::fprintf(stderr, "local_game_server: state not kept: %s\n", why.c_str());
    return false;
}

// Without a state file the request is not collected at all. The lock ends before saveState, which
// takes the same non-recursive mutex.
void LocalGameServer::keepTaken(uint16_t id, const std::string& body) {
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_statePath.empty()) return;
        m_taken.push_back({id, body});
    }
    saveState();
}

// The carnival's prizes wait in the holdings' temporary bag, which the client asks for after
// both answers.
void LocalGameServer::carnivalTempBag(uint16_t id) {
    constexpr uint16_t kDraw = 771, kMove = 763;
    if (id != kDraw && id != kMove) return;
    // Reads the results the activities left behind, so it has to run after their answer to this
    // request. A refused draw or move leaves the temporary bag alone.
    const ActivityWorld activity = m_activities.world();
    if (id == kDraw && activity.carnivalDrawResult == 0) m_holdings.addTempItems(activity.carnivalDrawItems);
    if (id == kMove && activity.tempBagMoveResult == 0) m_holdings.emptyTempBag();
}

RankWorld::Entry LocalGameServer::rankedPlayer(uint64_t role) const {
    const PlayerWorld world = m_world.world();
    auto attr = [&world](uint32_t id) { return attrOf(world, id); };
    RankWorld::Entry e;
    e.playerid = role;
    e.name = PlayerWorldAnswers::nameOf(world, role);
    // The ranking goes by capacity, worked out from the current world.
    e.score = PlayerWorldAnswers::capacityOf(world);
    e.level = attr(kLevelAttr);
    e.job = attr(kJobAttr);
    e.avatarid = attr(kAvatarAttr);
    e.wingid = attr(kWingAttr);
    return e;
}

LocalGameServer::RoleTraits LocalGameServer::roleTraits() const {
    const PlayerWorld world = m_world.world();
    // The higher of the permanent and the temporary VIP level counts: 3 and 5 give 5.
    return {attrOf(world, kJobAttr), std::max(attrOf(world, kVipAttr), attrOf(world, kTempVipAttr))};
}

// The items the claims answered above gave join the bags, each bag told once after the answers
// by its whole list, which is how the client keeps it.
void LocalGameServer::giveClaimedItems(std::vector<PlayerWorldAnswers::Frame>& answers) {
    // Gathers the gains of each source first, so a bag that two of them add to is told in one
    // frame instead of two.
    std::vector<std::pair<uint32_t, uint32_t>> items;
    auto take = [&items](std::vector<std::pair<uint32_t, uint32_t>> gains) { items.insert(items.end(), gains.begin(), gains.end()); };
    take(m_dailyRewards.takeItemGains());
    take(m_holdings.takeItemGains());
    take(m_city.takeItemGains());
    take(m_ranks.takeItemGains());
    take(m_activities.takeItemGains());
    take(m_world.takeItemGains());
    take(m_results.takeItemGains());
    take(m_settlement.takeItemGains());
    take(m_debt.takeItemGains());
    if (items.empty()) return;
    for (uint32_t bag : m_holdings.giveItems(items)) answers.push_back({27, m_holdings.bagAnswer(bag), false});
}

// A fixed time other than 0 replaces the system clock, letting stamina and deadlines run at a
// chosen moment.
uint32_t LocalGameServer::now() const {
    const uint32_t fixed = m_fixedNow.load();
    return fixed != 0 ? fixed : static_cast<uint32_t>(std::time(nullptr));
}

// Brings stamina up to the present, stores it, and adds a frame if the role should hear. With
// Points only a change in the points is told; with PointsOrCount the start or end of the count is
// told too. A spend that drops stamina below the cap, for instance, changes no points here but
// starts the count.
void LocalGameServer::regenerateStamina(std::vector<PlayerWorldAnswers::Frame>& answers, uint64_t role, TellStamina tell) {
    PlayerWorld world = m_world.world();
    const SocialWorld& social = m_social.world();
    const uint32_t at = now();
    // The cap is the level's own plus a bonus for each card in force: the timed one until its
    // deadline, the lifetime one for good.
    uint32_t cap = sample_data::levelStaminaCap(attrOf(world, kLevelAttr));
    if (at < social.monthDeadline) cap += sample_data::kTimedCardStamina;
    if (social.lifetimeFlag != 0) cap += sample_data::kLifetimeCardStamina;
    const uint32_t staminaBefore = attrOf(world, kStaminaAttr);
    const bool countingBefore = world.staminaDue != 0;
    // Works on the local copy; when nothing changed it is neither stored nor told. A non-zero
    // staminaDue afterwards means that a count is running.
    if (!stamina_regeneration::regenerate(world.attrs, world.staminaDue, cap, sample_data::kStaminaInterval, at)) return;
    m_world.setWorld(world);
    const bool points = attrOf(world, kStaminaAttr) != staminaBefore;
    const bool countChanged = countingBefore != (world.staminaDue != 0);
    if (!points && !(tell == TellStamina::PointsOrCount && countChanged)) return;
    PlayerAttrByIdAnswer a;
    a.set_result(0);
    a.set_playerid(role);
    // Points and refresh time go together, even if just one of them changed, so the client's
    // countdown matches its points.
    const uint32_t told[][2] = {{stamina_regeneration::kStaminaAttr, attrOf(world, kStaminaAttr)},
                                {stamina_regeneration::kRefreshAttr,
                                 stamina_regeneration::refreshTime(world.staminaDue, sample_data::kStaminaInterval)}};
    for (const auto& [id, value] : told) {
        PlayerAttr* attr = a.add_attr();
        attr->set_id(id);
        attr->set_value(static_cast<float>(value));
    }
    answers.push_back({48, serialize(a), false});
}

PlayerWorldAnswers::Frame LocalGameServer::spendGold(uint32_t amount, uint64_t role) { return spend(kGoldAttr, amount, role); }

PlayerWorldAnswers::Frame LocalGameServer::spend(uint32_t attrId, uint32_t amount, uint64_t role) {
    return movePurse(attrId, -static_cast<int64_t>(amount), role);
}

PlayerWorldAnswers::Frame LocalGameServer::movePurse(uint32_t attrId, int64_t change, uint64_t role) {
    // Worked out in 64 bits and clamped, so a spend of 150 from a purse of 100 leaves 0 instead of
    // wrapping to a huge amount.
    const int64_t after = static_cast<int64_t>(m_world.world().attrs[attrId]) + change;
    return setRoleAttr(m_world, attrId, static_cast<uint32_t>(std::clamp<int64_t>(after, 0, UINT32_MAX)), role);
}

// Sends the answers to login, role list, creation and entry. Only these follow the chosen write
// mode and the one-time damage; answers from the component chain are written whole.
void LocalGameServer::answer(uint16_t id, const google::protobuf::MessageLite& message) {
    std::vector<std::string> frames;
    WriteMode mode;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        frames.push_back(makeFrame(id, m_sequence++, serialize(message), m_damageNext));
        m_damageNext = false;
        mode = m_mode;
    }
    writeFrames(frames, mode);
}

// Asks the components in turn, and the first that knows the notice fills the body. False means
// that none did, or that the write failed. The level-up is apart because it changes the role as
// well as telling it.
bool LocalGameServer::pushNotice(uint16_t id) {
    if (id == kLevelUpNotice) return pushLevelUp();
    std::string body;
    if (!m_holdings.notice(id, body) && !m_social.notice(id, body) && !m_battle.notice(id, body) &&
        !m_settlement.notice(id, body) && !m_city.notice(id, body) && !m_guild.notice(id, body) &&
        !m_activities.notice(id, body) && !m_ranks.notice(id, body))
        return false;
    std::vector<std::string> frames;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        frames.push_back(makeFrame(id, m_sequence++, body));
    }
    return writeFrames(frames, WriteMode::Whole);
}

// A level-up asked for from outside is the experience the next level begins at, earned: the
// role's experience is told first and the rise follows from it, as a reward's would.
bool LocalGameServer::pushLevelUp() {
    uint64_t role;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        role = m_enteredRole;
    }
    std::vector<PlayerWorldAnswers::Frame> answers;
    const PlayerWorld world = m_world.world();
    const uint32_t level = attrOf(world, kLevelAttr);
    // At the top level there is nothing to gain: no frame is made, and the empty write returns
    // true.
    if (level < sample_data::kTopSampleLevel) {
        const uint32_t next = sample_data::levelStartExp(level + 1);
        // Experience already past the next level's start is left alone, so this never lowers it.
        if (attrOf(world, kExpAttr) < next) answers.push_back(setRoleAttr(m_world, kExpAttr, next, role));
        levelUpsByExperience(answers);
    }
    std::vector<std::string> frames;
    for (const PlayerWorldAnswers::Frame& f : answers) {
        std::lock_guard<std::mutex> lock(m_mutex);
        frames.push_back(makeFrame(f.id, m_sequence++, f.body));
    }
    return writeFrames(frames, WriteMode::Whole);
}

// One large gain can pass several levels, and each gives its own notice and attributes. The world
// is read anew each round, as levelUp stores it, and the loop cannot run more often than there are
// levels.
void LocalGameServer::levelUpsByExperience(std::vector<PlayerWorldAnswers::Frame>& answers) {
    for (uint32_t rises = 0; rises < sample_data::kTopSampleLevel; ++rises) {
        const PlayerWorld world = m_world.world();
        const uint32_t level = attrOf(world, kLevelAttr);
        if (level >= sample_data::kTopSampleLevel || attrOf(world, kExpAttr) < sample_data::levelStartExp(level + 1)) return;
        for (const PlayerWorldAnswers::Frame& f : levelUp()) answers.push_back(f);
        if (attrOf(m_world.world(), kLevelAttr) <= level) return;  // a world that gains no level
    }
}

// The player rises a level: the notice says its figures before and after, and the attributes
// that follow say the same after, with the capacity they make.
std::vector<PlayerWorldAnswers::Frame> LocalGameServer::levelUp() {
    PlayerWorld world = m_world.world();
    // The rise changes the attributes of this copy, which is why it is stored straight afterwards
    // and the frame below reads from it.
    const std::string notice = m_city.levelUp(world.attrs);
    m_world.setWorld(world);
    PlayerAttrByIdAnswer attrs;
    attrs.set_result(0);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        attrs.set_playerid(m_enteredRole);
    }
    for (uint32_t attrId : {kLevelAttr, 1u, 2u, 3u, kStaminaAttr}) {
        PlayerAttr* a = attrs.add_attr();
        a->set_id(attrId);
        a->set_value(static_cast<float>(world.attrs[attrId]));
    }
    PlayerAttr* capacity = attrs.add_attr();
    capacity->set_id(kCapacityAttr);
    // Worked out from the raised attributes, so the client's capacity agrees with the others in
    // this frame.
    capacity->set_value(static_cast<float>(PlayerWorldAnswers::capacityOf(world)));
    return {{kLevelUpNotice, notice, false}, {48, serialize(attrs), false}};
}

// The caller picks the write mode here, and a pending damageNextFrame is left for the next
// answer().
bool LocalGameServer::sendMessage(uint16_t id, const google::protobuf::MessageLite& message, WriteMode mode) {
    std::vector<std::string> frames;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        frames.push_back(makeFrame(id, m_sequence++, serialize(message)));
    }
    return writeFrames(frames, mode);
}

// Sends ready-made frames as they are, without drawing on m_sequence; the caller chose their
// numbers.
bool LocalGameServer::sendFrames(const std::vector<std::string>& frames, WriteMode mode) {
    return writeFrames(frames, mode);
}

// The bytes go out unframed, so a test can send a stream that is cut or malformed. The mutex keeps
// them from landing inside another thread's frame.
bool LocalGameServer::sendRaw(const std::string& bytes) {
    std::lock_guard<std::mutex> writing(m_writeMutex);
    return writeAll(bytes);
}

// Holds m_writeMutex for the whole group, so frames from two threads do not mix. Merge only queues
// the frames until flushMerged, and its result says whether a client is linked, not that anything
// was sent.
bool LocalGameServer::writeFrames(const std::vector<std::string>& frames, WriteMode mode) {
    std::lock_guard<std::mutex> writing(m_writeMutex);
    if (mode == WriteMode::Merge) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_merged.insert(m_merged.end(), frames.begin(), frames.end());
        return m_client >= 0;
    }
    for (const std::string& f : frames) {
        if (mode == WriteMode::Whole) {
            if (!writeAll(f)) return false;
            continue;
        }
        // Two writes with a pause between, so the client reads the frame in two pieces.
        const size_t cut = f.size() / 2 > 0 ? f.size() / 2 : 1;
        if (!writeAll(f.substr(0, cut))) return false;
        // The write mutex stays held through the pause, so nothing can slip between the two
        // halves.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        if (cut < f.size() && !writeAll(f.substr(cut))) return false;
    }
    return true;
}

// Joins the queued frames into one string, so the client can receive several in one read. The
// queue is emptied either way: with no client linked, its frames are lost.
void LocalGameServer::flushMerged() {
    std::lock_guard<std::mutex> writing(m_writeMutex);
    std::string all;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& f : m_merged) all += f;
        m_merged.clear();
    }
    writeAll(all);
}

// Expects m_writeMutex to be held. m_mutex is held only to read the descriptor, so a slow send
// does not stop others from using the server's state.
bool LocalGameServer::writeAll(const std::string& bytes) {
    int client;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        client = m_client;
    }
    if (client < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A waiting connection takes the place at once, so hasClient() can still be true afterwards.
void LocalGameServer::closeClient() {
    std::lock_guard<std::mutex> writing(m_writeMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    dropClientLocked();
}

// Applies from the next login on. Any result but 0 also blanks the open id and password in the
// answer.
void LocalGameServer::setLoginResult(uint32_t result) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginResult = result;
}

// Searches all accounts, which works because ids come from one counter and no two roles share one.
// The caller holds m_mutex.
std::optional<std::string> LocalGameServer::nameOfRoleLocked(uint64_t id) const {
    for (const auto& [account, roles] : m_roles)
        for (const Role& r : roles)
            if (r.id == id) return r.name;
    return std::nullopt;
}

void LocalGameServer::keepRoleLevelLocked(uint64_t id, uint32_t level) {
    // A world without a level must not wipe the one the role has.
    if (level == 0) return;
    for (auto& [account, roles] : m_roles)
        for (Role& r : roles)
            if (r.id == id) r.level = level;
}

// Takes m_mutex itself, unlike the two helpers above, so it must not be called with it held.
void LocalGameServer::keepRoleName(uint64_t id, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& [account, roles] : m_roles)
        for (Role& r : roles)
            if (r.id == id && !name.empty()) r.name = name;
}

// Replaces the account's roles with new ones. A count of 5 gives jobs 1, 2, 3, 4, 1 and levels 10
// to 14. Ids go on from the shared counter, so those of replaced roles are not used again.
void LocalGameServer::setRoles(const std::string& account, int count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Role>& roles = m_roles[account];
    roles.clear();
    for (int i = 0; i < count; ++i) {
        const uint64_t id = m_nextRole++;
        roles.push_back(Role{id, "role" + std::to_string(id), static_cast<uint32_t>(i % 4 + 1), static_cast<uint32_t>(10 + i)});
    }
}

std::vector<LocalGameServer::Role> LocalGameServer::roles(const std::string& account) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looked up with find, so asking about an unknown account does not create it.
    auto it = m_roles.find(account);
    return it != m_roles.end() ? it->second : std::vector<Role>();
}

// Any result but 0 makes creation fail: no role is stored, though the request is still recorded.
void LocalGameServer::setCreateResult(uint32_t result) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_createResult = result;
}

std::vector<LocalGameServer::Role> LocalGameServer::createRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_createRequests;
}

void LocalGameServer::setEnterGameResult(uint32_t result) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_enterGameResult = result;
}

// Setting false also ends a silence that setSilentFrom began. Requests that came in meanwhile stay
// recorded but are not answered later.
void LocalGameServer::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

// Arms the silence for the first request with this id, which itself goes unanswered. An id of 0
// disarms it.
void LocalGameServer::setSilentFrom(uint16_t id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silentFrom = id;
}

bool LocalGameServer::isSilent() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_silent;
}

// With reading off, the client's bytes stay in the socket, and once its buffers fill up the
// client's own sends stall.
void LocalGameServer::setReading(bool reading) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reading = reading;
}

void LocalGameServer::setWriteMode(WriteMode mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mode = mode;
}

// Spoils the CRC of one frame only: answer() clears the flag as it uses it.
void LocalGameServer::damageNextFrame() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_damageNext = true;
}

std::vector<LocalGameServer::Received> LocalGameServer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::vector<LocalGameServer::Received> LocalGameServer::receivedWithId(uint16_t id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Received> out;
    for (const Received& r : m_received) {
        if (r.id == id) out.push_back(r);
    }
    return out;
}

// Counts the links that have been served, which is also the number each received request is
// stamped with.
int LocalGameServer::connections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

bool LocalGameServer::hasClient() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client >= 0;
}

// The condition is called without the lock, because it will use methods such as received() that
// take it. A change can therefore fall between the check and the wait, and some setters do not
// notify, so each wait lasts 10 ms at most. It is checked at least once, even with a timeout of 0.
bool LocalGameServer::waitUntil(const std::function<bool(const LocalGameServer&)>& condition, int timeoutMs) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition(*this)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(10));
    }
    return true;
}

namespace {

// Reads exactly `n` bytes before `deadline`; false when the peer ends or the time runs out.
bool readFully(int fd, char* to, size_t n, std::chrono::steady_clock::time_point deadline) {
    size_t done = 0;
    while (done < n) {
        // The time left is worked out again for each piece, so a slow peer cannot stretch the
        // limit: if the first bytes take 700 ms of 1000, the rest has 300.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return false;
        const ssize_t got = recv(fd, to + done, n - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

// One whole frame of the server's framing from `fd`; false when none came in time.
bool readFrame(int fd, std::string& frame, int timeoutMs) {
    // One deadline covers both reads: the plain length, then the rest of the frame it announces.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    frame.assign(2, '\0');
    if (!readFully(fd, &frame[0], 2, deadline)) return false;
    const uint16_t len = get16(frame, 0);
    if (len < kHeader) return false;
    frame.resize(len);
    return readFully(fd, &frame[2], len - 2u, deadline);
}

// Does for a socket the caller owns alone what writeAll does for the client link, so it needs no
// lock.
bool sendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

constexpr int kOfficeWaitMs = 1000;  // an office peer that says nothing in this long is dropped

}  // namespace

// Serves one back-office connection: one request, one answer, then it is closed. It uses the same
// framing as the game link and runs on the server thread, so a silent peer holds up the game for
// up to kOfficeWaitMs.
void LocalGameServer::serveOffice(int listener) {
    const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    std::string frame, body;
    uint16_t id = 0, seq = 0;
    if (!readFrame(fd, frame, kOfficeWaitMs) || !openFrame(frame, id, seq, body)) {
        std::fprintf(stderr, "local_game_server: back office: no whole frame; dropped\n");
        close(fd);
        return;
    }
    const uint32_t result = id == kOfficeMailClaim ? payMailClaim(body) : kOfficeRefused;
    if (id != kOfficeMailClaim) std::fprintf(stderr, "local_game_server: back office: request %u refused\n", id);
    CommonAnswer answer;
    answer.set_result(result);
    // The answer's id is the request's plus one and its sequence is the request's own; tellOffice
    // checks that id.
    sendAll(fd, makeFrame(static_cast<uint16_t>(id + 1), seq, serialize(answer)));
    close(fd);
}

// Pays a reward mail into the world once. Returns 0 when paid, kMailClaimedBefore for a mail id
// already seen, and kOfficeRefused for a body it cannot use. Stored claims come through here again
// during a replay.
uint32_t LocalGameServer::payMailClaim(const std::string& body) {
    PlayerAddItemListRequest claim;
    // Item ids and amounts are parallel lists, so unequal lengths leave an entry without its
    // partner.
    if (!claim.ParseFromString(body) || claim.ids_size() != claim.nums_size()) {
        std::fprintf(stderr, "local_game_server: mail claim refused (bad body)\n");
        return kOfficeRefused;
    }
    uint64_t role;
    bool replaying;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Looked up and marked under one lock, so two claims of the same mail cannot both be paid.
        if (std::find(m_paidMails.begin(), m_paidMails.end(), claim.rewardid()) != m_paidMails.end()) return kMailClaimedBefore;
        m_paidMails.push_back(claim.rewardid());
        role = m_enteredRole;
        replaying = m_replaying;
    }
    // Stored before anything is paid, so a restarted server knows the claim. A replayed one is
    // already in the list.
    if (!replaying) {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!m_statePath.empty()) m_taken.push_back({kOfficeMailClaim, body});
    }
    if (!replaying) saveState();
    PurseReward mail;
    // The reward splits the entries into gold, diamonds and items, as the purse and the bags are
    // filled by different calls.
    for (int k = 0; k < claim.ids_size(); ++k) mail.add(claim.ids(k), claim.nums(k));
    std::vector<PlayerWorldAnswers::Frame> told;
    if (mail.gold != 0) told.push_back(movePurse(kGoldAttr, mail.gold, role));
    if (mail.diamonds != 0) told.push_back(movePurse(kDiamondAttr, mail.diamonds, role));
    if (!mail.items.empty())
        for (uint32_t bag : m_holdings.giveItems(mail.items)) told.push_back({27, m_holdings.bagAnswer(bag), false});
    if (!replaying) {
        std::printf("local_game_server: reward mail %u paid\n", claim.rewardid());
        std::fflush(stdout);
    }
    std::vector<std::string> frames;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const PlayerWorldAnswers::Frame& f : told) frames.push_back(makeFrame(f.id, m_sequence++, f.body));
    }
    // With no role in the game the world has still been paid, but there is nobody to tell.
    if (!replaying && role != 0) writeFrames(frames, WriteMode::Whole);
    return 0;
}

// The back office's side of the exchange, over the IPv4 loopback. No connection, no answer in
// time, a wrong answer id and an unreadable body all give kOfficeRefused, so the caller cannot
// tell them from a real refusal.
uint32_t LocalGameServer::tellOffice(uint16_t port, uint16_t id, const std::string& body, int timeoutMs) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return kOfficeRefused;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    std::string frame, answerBody;
    uint16_t answerId = 0, seq = 0;
    CommonAnswer answer;
    const bool answered = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && sendAll(fd, makeFrame(id, 0, body)) &&
                          readFrame(fd, frame, timeoutMs) && openFrame(frame, answerId, seq, answerBody) &&
                          answerId == static_cast<uint16_t>(id + 1) && answer.ParseFromString(answerBody);
    close(fd);
    return answered ? answer.result() : kOfficeRefused;
}
