/*
 * Serves HTTP through libmicrohttpd's polling thread, with a second thread, the parker, that
 * resumes connections set aside for a pause or a hang. A request passes from Glue::begin through
 * Glue::request, which collects head and body, to Glue::answer, which asks replyTo what to send
 * and then queues, paces, parks or drops it; Glue::end frees its Exchange. Callers share replies,
 * routes, root, log and record with the polling thread under m_lock, while the parked list has its
 * own m_parkLock. start resets the connection bookkeeping before the library runs, and stop ends
 * the parker before the library.
 */
#include "LocalHttpServer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kHeaderLimit = 16 * 1024;
constexpr size_t kBodyLimit = 1024 * 1024;
constexpr unsigned kIdleSeconds = 10;
// Room in each connection's pool for a head up to the limit, with the library's own buffers.
constexpr size_t kConnectionMemory = 64 * 1024;
// Descriptors kept for the rest of the process: files served, the listener, the library's own.
constexpr rlim_t kSpareDescriptors = 64;
// Time for one piece of a split body to leave before the next is handed over.
constexpr auto kSplitPause = std::chrono::milliseconds(10);

// The unsigned char parameter matters: std::tolower is undefined for the negative values that a
// plain char may hold.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// What the open-file limit leaves for connections, each of which takes one descriptor. The soft
// limit is raised first as far as the hard one allows: the usual 1024 is below the bound.
unsigned roomForConnections(unsigned wanted) {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return wanted;
    // For the default bound start asks for 4097, so 4161 descriptors are needed.
    const rlim_t need = static_cast<rlim_t>(wanted) + kSpareDescriptors;
    if (r.rlim_cur != RLIM_INFINITY && r.rlim_cur < need) {
        r.rlim_cur = r.rlim_max == RLIM_INFINITY ? need : std::min(need, r.rlim_max);
        setrlimit(RLIMIT_NOFILE, &r);
        // Read back because the raise may have been refused; the room is worked out from the limit
        // actually in force.
        getrlimit(RLIMIT_NOFILE, &r);
    }
    if (r.rlim_cur == RLIM_INFINITY) return wanted;
    // A small limit is halved instead, so subtracting the spare ones cannot use it up: a limit of
    // 1024 leaves 960, a limit of 100 leaves 50.
    const rlim_t room = r.rlim_cur > 2 * kSpareDescriptors ? r.rlim_cur - kSpareDescriptors : r.rlim_cur / 2;
    return static_cast<unsigned>(std::min<rlim_t>(wanted, room));
}

// A loopback listener of our own, so a refusal names its reason.
int listenOn(uint16_t port, std::string& why) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        why = std::string("no socket: ") + std::strerror(errno);
        return -1;
    }
    const int yes = 1;
    // Lets a restarted server bind its port while old connections on it are still in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, SOMAXCONN) != 0) {
        // Saved at once, since building the message and closing the socket may change errno.
        const int e = errno;
        why = e == EADDRINUSE ? "port " + std::to_string(port) + " is in use"
                              : "cannot listen on port " + std::to_string(port) + ": " + std::strerror(e);
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// One request from its first line to its end; made when the target arrives, freed when the
// request completes.
struct LocalHttpServer::Exchange {
    // Head lasts until the first call of Glue::request, Body from then on. Hung marks a request
    // whose connection was parked without a reply, so that the call made after its resumption ends
    // it instead of answering.
    enum class Phase { Head, Body, Hung };
    Exchange(LocalHttpServer* s, MHD_Connection* c, const char* uri) : server(s), connection(c), target(uri) {}
    LocalHttpServer* server;
    MHD_Connection* connection;
    std::string target;  // as sent, query included
    Phase phase = Phase::Head;
    Request request;
    // A paced reply: its body, how it goes out, and where its pauses were taken.
    Reply reply;
    // Kept here because the library asks for the bytes after Glue::answer has returned.
    std::string body;
    bool stalled = false;
    // The offset of the last pause of a split body; 0 means none yet, as no pause is taken at the
    // start.
    uint64_t pausedAt = 0;
};

// Static functions that the C library can call. Each gets the server or the Exchange back through
// its untyped pointer, and being nested gives them access to the server's private members.
struct LocalHttpServer::Glue {
    // Called when the request line arrives, before the headers are handled. The returned Exchange
    // becomes the request's context, which Glue::request and Glue::end receive. From here on the
    // connection is no longer a candidate for closing as idle.
    static void* begin(void* cls, const char* uri, MHD_Connection* connection) {
        static_cast<LocalHttpServer*>(cls)->requestBegun(connection);
        return new Exchange(static_cast<LocalHttpServer*>(cls), connection, uri);
    }

    // Runs however the request ended, so the Exchange is also freed after a refusal or a client
    // that hung up.
    static void end(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(*context);
        *context = nullptr;
    }

    static void connection(void* cls, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto* server = static_cast<LocalHttpServer*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED)
            server->connectionOpened(connection);
        else
            server->connectionClosed(connection);
    }

    // Lower-case keys let the lookups of "content-length" and "range" match any spelling. A header
    // sent twice keeps its last value.
    static MHD_Result header(void* cls, MHD_ValueKind, const char* key, const char* value) {
        auto* x = static_cast<Exchange*>(cls);
        x->request.headers[lower(key)] = value != nullptr ? value : "";
        return MHD_YES;
    }

    // The library calls this once with the head, again for each piece of the body, and a last time
    // with no data when the request is complete; only that last call answers.
    static MHD_Result request(void*, MHD_Connection* connection, const char*, const char* method, const char*,
                              const char* upload, size_t* uploadSize, void** context) {
        auto* x = static_cast<Exchange*>(*context);
        if (x == nullptr || x->phase == Exchange::Phase::Hung) return MHD_NO;
        Request& r = x->request;
        if (x->phase == Exchange::Phase::Head) {
            x->phase = Exchange::Phase::Body;
            r.method = method;
            const size_t q = x->target.find('?');
            r.path = x->target.substr(0, q);
            if (q != std::string::npos) r.query = x->target.substr(q + 1);
            MHD_get_connection_values(connection, MHD_HEADER_KIND, &Glue::header, x);
            // Estimates the head's size from its parsed parts. "GET" for "/a" with "Host: x"
            // counts 3 + 2 + 12 for the line and 4 + 1 + 4 for the header, 26 in all.
            size_t headSize = r.method.size() + x->target.size() + 12;
            for (const auto& [k, v] : r.headers) headSize += k.size() + v.size() + 4;
            // An oversize head is dropped without a byte.
            if (headSize > kHeaderLimit) return MHD_NO;
            // Refuses on the announced length before reading any of the body. A number too large
            // for strtoull becomes its maximum and is refused too; a body without this header is
            // measured as it arrives.
            auto length = r.headers.find("content-length");
            if (length != r.headers.end() && std::strtoull(length->second.c_str(), nullptr, 10) > kBodyLimit)
                return queue(connection, 400, "", "text/plain");
            return MHD_YES;
        }
        // Setting the size to zero tells the library that the piece was consumed; otherwise it
        // would offer the same bytes again.
        if (*uploadSize != 0) {
            // Tested before appending, so the stored body stays within the limit; exactly 1 MiB is
            // still accepted.
            if (r.body.size() + *uploadSize > kBodyLimit) return MHD_NO;
            r.body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        return answer(*x);
    }

    static MHD_Result queue(MHD_Connection* connection, int status, const std::string& body, const std::string& type,
                            const std::string& range = "") {
        // The library must copy, because the callers' strings are gone before the reply has been
        // sent.
        MHD_Response* response =
            MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
        return send(connection, status, response, type, range);
    }

    // Takes over `response`. The library holds its own reference once the response is queued, so
    // the one from its creation is released here whether or not queueing worked. A null response
    // closes the connection.
    static MHD_Result send(MHD_Connection* connection, int status, MHD_Response* response, const std::string& type,
                           const std::string& range = "") {
        if (response == nullptr) return MHD_NO;
        MHD_add_response_header(response, "Content-Type", type.c_str());
        if (!range.empty()) MHD_add_response_header(response, "Content-Range", range.c_str());
        // One request per connection: the idle list relies on it, since a connection that has
        // begun a request is not put back there.
        MHD_add_response_header(response, "Connection", "close");
        const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(status), response);
        MHD_destroy_response(response);
        return queued;
    }

    static MHD_Result answer(Exchange& x) {
        bool found = false;
        std::string root;
        const Reply canned = x.server->replyTo(x.request, found, root);
        MHD_Connection* c = x.connection;
        if (!found) {
            // Files are considered only when no canned reply or route matched and a root is set.
            // The test looks for ".." anywhere, so "/a..b" is refused as well.
            if (!root.empty() && x.request.path.find("..") == std::string::npos)
                return sendFile(c, x.request, root + x.request.path);
            return queue(c, 404, "", "text/plain");
        }
        std::string body = canned.body;
        switch (canned.mode) {
        case Mode::Whole:
            break;
        case Mode::DamagedJson:
            // JSON allows no raw control character, inside a string or out, so the result fails to
            // parse wherever the cut falls. {"a":1} keeps its first three characters, {"a, before
            // the tail.
            body = body.substr(0, body.size() / 2) + "\x01{]";
            break;
        case Mode::Oversize:
            body.assign(canned.oversizeBytes, 'x');
            break;
        case Mode::Nothing:
            // Refusing without a queued response makes the library close the connection with
            // nothing sent.
            return MHD_NO;
        case Mode::Hang: {
            // Set before parking, because the parker may resume the connection at once and the
            // library then calls Glue::request again.
            x.phase = Exchange::Phase::Hung;
            const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
            if (info == nullptr) return MHD_NO;
            // Passing the descriptor makes the parker wait for the client to hang up; the empty
            // wake time is not used then. A suspended connection does not time out in the library,
            // so the hang can outlast the idle limit.
            return x.server->park(c, info->connect_fd, {}) ? MHD_YES : MHD_NO;
        }
        case Mode::Truncated:
        case Mode::Stall:
        case Mode::Split:
            // The Exchange keeps both reply and body, since `paced` reads them through it for as
            // long as the reply is going out.
            x.reply = canned;
            x.body = std::move(body);
            // The full size is announced in each of these modes, so a truncated reply reaches the
            // client as a body shorter than promised.
            return send(c, canned.status, MHD_create_response_from_callback(x.body.size(), 32 * 1024, &paced, &x, nullptr),
                        canned.contentType);
        }
        return queue(c, canned.status, body, canned.contentType);
    }

    // Reads the whole file, then cuts the tail if asked. For a file of 250 bytes, "bytes=100-"
    // gives the last 150 with "bytes 100-249/250". A range in another form gets the whole file.
    static MHD_Result sendFile(MHD_Connection* c, const Request& request, const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return queue(c, 404, "", "text/plain");
        std::ostringstream all;
        all << in.rdbuf();
        const std::string data = all.str();
        auto range = request.headers.find("range");
        if (range == request.headers.end() || range->second.rfind("bytes=", 0) != 0)
            return queue(c, 200, data, "application/octet-stream");
        // Parsing starts after the six characters of "bytes=" and stops at the dash, so only the
        // start of the range counts.
        const size_t from = std::strtoull(range->second.c_str() + 6, nullptr, 10);
        // A start at or past the end has no bytes to give: 250 is refused for a file of 250 bytes,
        // 249 gets the last one.
        if (from >= data.size() && !data.empty()) return queue(c, 416, "", "text/plain");
        const std::string span = "bytes " + std::to_string(from) + "-" + std::to_string(data.size() - 1) + "/" +
                                 std::to_string(data.size());
        return queue(c, 206, data.substr(std::min(from, data.size())), "application/octet-stream", span);
    }

    // The body of a paced reply, with its pauses taken by parking the connection.
    static ssize_t paced(void* cls, uint64_t pos, char* buf, size_t max) {
        auto* x = static_cast<Exchange*>(cls);
        LocalHttpServer& server = *x->server;
        // Ends replies in progress once the server is stopping, before they can ask to be parked
        // again.
        if (server.m_stop) return MHD_CONTENT_READER_END_WITH_ERROR;
        uint64_t end = x->body.size();
        switch (x->reply.mode) {
        case Mode::Truncated:
            // A body of 10 bytes delivers 5; the next call reports an error, which makes the
            // library close the connection with the other 5 still owed.
            end = x->body.size() / 2;
            if (pos >= end) return MHD_CONTENT_READER_END_WITH_ERROR;
            break;
        case Mode::Stall:
            if (!x->stalled) {
                // Marked before parking, so the call after the resumption sends the body instead
                // of pausing again.
                x->stalled = true;
                const auto wake = Clock::now() + std::chrono::milliseconds(std::max(0, x->reply.stallMs));
                // Returning 0 means no data yet. The connection must be suspended when that
                // happens, or the library would keep calling back in a busy loop.
                return server.park(x->connection, -1, wake) ? 0 : MHD_CONTENT_READER_END_WITH_ERROR;
            }
            break;
        case Mode::Split: {
            const uint64_t pieces = static_cast<uint64_t>(std::max(1, x->reply.pieces));
            // Rounded up, so there are no more pieces than asked for: 10 bytes in 3 pieces gives a
            // step of 4 and writes of 4, 4 and 2. A body shorter than the number of pieces goes
            // out byte by byte.
            const uint64_t step = std::max<uint64_t>(1, (x->body.size() + pieces - 1) / pieces);
            // After a pause the library asks for the same offset again; pausedAt lets that second
            // call through. With a step of 4 and 10 bytes the pauses come at 4 and 8.
            if (pos > 0 && pos % step == 0 && x->pausedAt != pos) {
                x->pausedAt = pos;
                return server.park(x->connection, -1, Clock::now() + kSplitPause) ? 0 : MHD_CONTENT_READER_END_WITH_ERROR;
            }
            // Stops at the next piece's boundary, so one call cannot run two pieces together.
            end = std::min(end, (pos / step + 1) * step);
            break;
        }
        default:
            break;
        }
        if (pos >= x->body.size()) return MHD_CONTENT_READER_END_OF_STREAM;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(max, end - pos));
        std::memcpy(buf, x->body.data() + pos, n);
        return static_cast<ssize_t>(n);
    }
};

LocalHttpServer::LocalHttpServer() = default;

LocalHttpServer::~LocalHttpServer() { stop(); }

bool LocalHttpServer::start(uint16_t port) {
    std::string why;
    return start(port, why);
}

// May be called on a running server, which is stopped first; canned replies, routes and the record
// survive the restart.
bool LocalHttpServer::start(uint16_t port, std::string& why) {
    stop();
    const int fd = listenOn(port, why);
    if (fd < 0) return false;
    sockaddr_in a{};
    socklen_t len = sizeof a;
    // Asks the socket for its port, because with `port` 0 the system has chosen one.
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // Non-blocking, because the parker reads it after each poll, including those that ended by
    // timeout with nothing written.
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The polling thread uses this state without a lock, so it is reset while no daemon runs. With
    // room for 4097 connections the bound becomes 4096 and the library is given 4097.
    m_open = 0;
    m_idle.clear();
    m_idleAt.clear();
    // One above the bound, so the newcomer that closes an idle connection is itself taken in.
    m_openLimit = std::max(2u, roomForConnections(m_limit + 1)) - 1;
    m_limitSaid = false;
    m_stop = false;
    {
        // Opened before the daemon starts, as its first request may already need to park.
        std::lock_guard<std::mutex> g(m_parkLock);
        m_parkClosed = false;
    }
    using UriLogger = void* (*)(void*, const char*, MHD_Connection*);
    // Suspending must be allowed here for park to work. The port argument is 0 because the library
    // takes over the socket already listening.
    m_daemon = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
        &Glue::request, this, MHD_OPTION_LISTEN_SOCKET, fd, MHD_OPTION_CONNECTION_LIMIT, m_openLimit + 1,
        MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
        MHD_OPTION_URI_LOG_CALLBACK, static_cast<UriLogger>(&Glue::begin), this, MHD_OPTION_NOTIFY_COMPLETED,
        &Glue::end, this, MHD_OPTION_NOTIFY_CONNECTION, &Glue::connection, this, MHD_OPTION_END);
    if (m_daemon == nullptr || m_wakeFd < 0) {
        why = "the HTTP library did not start on port " + std::to_string(ntohs(a.sin_port));
        // A daemon that did start owns the listening socket and closes it when stopped, so it is
        // closed here only when there is none.
        if (m_daemon == nullptr) close(fd);
        stop();
        return false;
    }
    m_port = ntohs(a.sin_port);
    // A connection parked before this thread runs waits in m_parked and is found on its first
    // pass.
    m_parker = std::thread([this] { resumeParked(); });
    return true;
}

// Can be called repeatedly or before any start: each step checks that there is something to end.
// The flags come first so that nothing new is parked, then the parker is woken and joined, then
// the library stops.
void LocalHttpServer::stop() {
    m_stop = true;
    {
        std::lock_guard<std::mutex> g(m_parkLock);
        m_parkClosed = true;
    }
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        (void)!write(m_wakeFd, &one, sizeof one);
    }
    // The library must not be stopped while it has suspended connections: the parker resumes
    // them all before it ends.
    if (m_parker.joinable()) m_parker.join();
    if (m_daemon != nullptr) MHD_stop_daemon(m_daemon);
    m_daemon = nullptr;
    // Closed last, once both threads that use it have ended.
    if (m_wakeFd >= 0) close(m_wakeFd);
    m_wakeFd = -1;
}

// Zero is raised to one, so there is room for at least one connection.
void LocalHttpServer::setConnectionLimit(unsigned limit) { m_limit = std::max(1u, limit); }

void LocalHttpServer::setLog(Log log) {
    std::lock_guard<std::mutex> g(m_lock);
    m_log = std::move(log);
}

void LocalHttpServer::connectionOpened(MHD_Connection* connection) {
    ++m_open;
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    // New entries go to the back, which keeps the oldest at the front. The stored iterator lets
    // requestBegun remove an entry without a search, and stays valid while others are erased.
    if (info != nullptr) m_idleAt[connection] = m_idle.insert(m_idle.end(), Idle{connection, info->connect_fd});
    // Beyond the bound the oldest idle connection makes room: waiting for it to time out would
    // hold the newcomer for the whole idle limit. Its shutdown wakes the library, which closes it.
    if (m_open > m_openLimit && m_idle.size() > 1) {
        // The newcomer is itself in the list, at the back, so with more than one entry the front
        // is another connection.
        const Idle oldest = m_idle.front();
        m_idleAt.erase(oldest.connection);
        m_idle.pop_front();
        // Shut down but not closed, as the descriptor belongs to the library; m_open falls when
        // connectionClosed is called for it.
        shutdown(oldest.fd, SHUT_RDWR);
    }
    if (m_open < m_openLimit || m_limitSaid) return;
    m_limitSaid = true;
    const std::string line =
        std::to_string(m_openLimit) + " connections open, the most it keeps; each new one closes the oldest idle one";
    // Copied under the lock and called outside it, so a sink may call the server's own methods
    // without deadlock.
    Log log;
    {
        std::lock_guard<std::mutex> g(m_lock);
        log = m_log;
    }
    if (log)
        log(line);
    else
        std::fprintf(stderr, "local_http_server: %s\n", line.c_str());
}

void LocalHttpServer::requestBegun(MHD_Connection* connection) {
    // Nothing is found when the connection was already taken off to make room, or when it closes
    // after having begun a request.
    const auto it = m_idleAt.find(connection);
    if (it == m_idleAt.end()) return;
    m_idle.erase(it->second);
    m_idleAt.erase(it);
}

void LocalHttpServer::connectionClosed(MHD_Connection* connection) {
    // Drops the idle entry of a connection that closes without having asked for anything, so no
    // dangling pointer or reused descriptor stays in the list.
    requestBegun(connection);
    // With a bound of 4096 the line can be said again once 3072 or fewer remain open.
    if (m_open > 0) --m_open;
    // Said again only after the crowd has thinned, not each time one leaves and another comes.
    if (m_open + std::max(1u, m_openLimit / 4) <= m_openLimit) m_limitSaid = false;
}

// On false the connection has not been suspended, and the caller must end the request itself.
bool LocalHttpServer::park(MHD_Connection* connection, int fd, Clock::time_point wake) {
    std::lock_guard<std::mutex> g(m_parkLock);
    if (m_parkClosed) return false;
    // Suspended under the lock, so the parker never resumes a connection not yet suspended.
    MHD_suspend_connection(connection);
    m_parked.push_back(Parked{connection, fd, wake});
    // Wakes the parker so that it takes the new entry into its poll. The eventfd keeps the count,
    // so a write made before the poll begins is not lost.
    const uint64_t one = 1;
    (void)!write(m_wakeFd, &one, sizeof one);
    return true;
}

// Each pass builds the poll set and the nearest deadline under the lock, waits without it, then
// resumes what is due. With no timed entry the wait has no limit and ends by an event.
void LocalHttpServer::resumeParked() {
    std::vector<pollfd> watched;
    std::vector<size_t> owner;
    for (;;) {
        int timeout = -1;
        // Slot 0 is the wake descriptor. From slot 1 on, owner[w] is the index in m_parked of the
        // connection watched in watched[w].
        watched.assign(1, pollfd{m_wakeFd, POLLIN, 0});
        owner.assign(1, 0);
        {
            std::lock_guard<std::mutex> g(m_parkLock);
            if (m_parkClosed) {
                for (const Parked& p : m_parked) MHD_resume_connection(p.connection);
                m_parked.clear();
                return;
            }
            const auto now = Clock::now();
            for (size_t i = 0; i < m_parked.size(); ++i) {
                if (m_parked[i].fd >= 0) {
                    // Asks about hanging up and not about readable data, so a client that merely
                    // sends more stays parked.
                    watched.push_back(pollfd{m_parked[i].fd, POLLRDHUP, 0});
                    owner.push_back(i);
                    continue;
                }
                // Rounded up, so the poll does not return just short of the deadline and spin: 2.3
                // ms left waits 3.
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_parked[i].wake - now).count();
                // A longer pause is waited for in turns of at most a minute, which also keeps the
                // value within an int.
                const int ms = static_cast<int>(std::clamp<long long>(left, 0, 60000));
                timeout = timeout < 0 ? ms : std::min(timeout, ms);
            }
        }
        poll(watched.data(), watched.size(), timeout);
        // Empties the counter; left set, it would make every later poll return at once.
        uint64_t scrap = 0;
        (void)!read(m_wakeFd, &scrap, sizeof scrap);
        std::lock_guard<std::mutex> g(m_parkLock);
        // Goes back to the top, where the closing branch resumes all that is parked.
        if (m_parkClosed) continue;
        // Only this thread removes entries, so the indices taken above still hold.
        std::vector<bool> due(m_parked.size(), false);
        for (size_t w = 1; w < watched.size(); ++w)
            if (watched[w].revents != 0) due[owner[w]] = true;
        const auto now = Clock::now();
        for (size_t i = 0; i < m_parked.size(); ++i)
            if (m_parked[i].fd < 0 && m_parked[i].wake <= now) due[i] = true;
        // Closes the gaps in place and keeps the order: of A, B and C with B due, A and C remain.
        size_t kept = 0;
        for (size_t i = 0; i < m_parked.size(); ++i) {
            if (due[i])
                MHD_resume_connection(m_parked[i].connection);
            else
                m_parked[kept++] = m_parked[i];
        }
        m_parked.resize(kept);
    }
}

std::string LocalHttpServer::address() const { return "127.0.0.1:" + std::to_string(m_port); }

void LocalHttpServer::setRoot(const std::string& root) {
    std::lock_guard<std::mutex> g(m_lock);
    m_root = root;
}

void LocalHttpServer::answer(const std::string& path, const Reply& reply) {
    std::lock_guard<std::mutex> g(m_lock);
    // Replaces an earlier reply for the same path as a whole.
    m_replies[path] = reply;
}

void LocalHttpServer::answerJson(const std::string& path, const std::string& body, int status) {
    Reply r;
    r.status = status;
    r.body = body;
    answer(path, r);
}

std::string LocalHttpServer::cannedBody(const std::string& path) const {
    std::lock_guard<std::mutex> g(m_lock);
    const auto it = m_replies.find(path);
    return it != m_replies.end() ? it->second.body : std::string();
}

void LocalHttpServer::route(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> g(m_lock);
    m_routes[path] = std::move(handler);
}

void LocalHttpServer::forget(const std::string& path) {
    std::lock_guard<std::mutex> g(m_lock);
    m_replies.erase(path);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requestsFor(const std::string& path) const {
    std::vector<Request> out;
    // Works on the copy that requests() returns; taking m_lock here as well would deadlock, as the
    // mutex is not recursive.
    for (const Request& r : requests())
        if (r.path == path) out.push_back(r);
    return out;
}

void LocalHttpServer::clearRequests() {
    std::lock_guard<std::mutex> g(m_lock);
    m_requests.clear();
}

// `found` is set but not cleared, so the caller must pass it in as false. `root` is filled in
// either way, for the fallback to a file.
LocalHttpServer::Reply LocalHttpServer::replyTo(const Request& request, bool& found, std::string& root) {
    Reply canned;
    Handler handler;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Recorded before the lookup, so requests that end in a 404 or a hang are there too.
        m_requests.push_back(request);
        auto it = m_replies.find(request.path);
        if (it != m_replies.end()) {
            canned = it->second;
            found = true;
        } else if (auto routed = m_routes.find(request.path); routed != m_routes.end()) {
            // Copied, so the path can be given another handler while this one runs.
            handler = routed->second;
        }
        root = m_root;
    }
    // Handlers run outside the lock: they may set canned replies or read the record.
    if (handler) {
        canned = handler(request);
        found = true;
    }
    return canned;
}
