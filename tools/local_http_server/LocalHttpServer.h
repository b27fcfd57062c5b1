#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct MHD_Connection;
struct MHD_Daemon;

// A small HTTP/1.1 server on loopback for the tests and ./run, on libmicrohttpd so that nothing
// of the client's HTTP code is shared with it. One polling thread serves every connection at
// once: a connection silent for 10 s is closed, and at most connectionLimit() stay open (a line
// says when that is reached; from then on each new connection closes the oldest one that has not
// begun a request), so no client, slow or idle, holds up another. A head over 16 KiB is dropped without a byte; a body over 1 MiB is
// refused (400 when its length is announced). Each request is answered on its own connection,
// which is then closed. A path answers its canned reply, else a file under the root (a
// "Range: bytes=N-" request gets the tail, status 206), else 404. Every request is recorded.
// A canned reply can misbehave on purpose: a damaged JSON body, a body in several writes, a
// stall before the body, a truncated body (length announced, less sent, then close), an
// oversize body, no answer at all while the client waits (Hang: until it hangs up or the server
// stops) or a close without a byte (Nothing). Every method may be called from any thread.
class LocalHttpServer {
public:
    enum class Mode { Whole, Split, Stall, Truncated, Oversize, DamagedJson, Hang, Nothing };

    struct Reply {
        int status = 200;
        std::string body;
        Mode mode = Mode::Whole;
        int pieces = 3;             // Split: the body goes out in this many writes
        int stallMs = 0;            // Stall: the pause after the headers, before the body
        size_t oversizeBytes = 0;   // Oversize: the body is this many bytes of 'x'
        std::string contentType = "application/json";
    };

    struct Request {
        std::string method;
        std::string path;   // without the query
        std::string query;  // raw, without the "?"; empty when none
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;   // as announced by Content-Length (at most 1 MiB)
    };
    // Makes the reply of a routed path from its request; runs on the server's thread.
    using Handler = std::function<Reply(const Request&)>;
    // Receives the server's lines (the connection bound reached), from the server's thread.
    using Log = std::function<void(const std::string&)>;
    static constexpr unsigned kDefaultConnectionLimit = 4096;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Listens on 127.0.0.1 (`port` 0: any free one). False when it cannot listen; `why` then
    // says so ("port 8080 is in use").
    bool start(uint16_t port = 0);
    bool start(uint16_t port, std::string& why);
    void stop();
    // Takes effect at the next start; lowered there to what the process's open-file limit allows.
    void setConnectionLimit(unsigned limit);
    unsigned connectionLimit() const { return m_limit; }
    // Lines go to standard error, after "local_http_server: ", until another sink is set.
    void setLog(Log log);
    uint16_t port() const { return m_port; }
    // "127.0.0.1:PORT".
    std::string address() const;

    // Files are served from `root` (paths holding ".." are refused with 404).
    void setRoot(const std::string& root);
    void answer(const std::string& path, const Reply& reply);
    void answerJson(const std::string& path, const std::string& body, int status = 200);
    // A canned reply of the same path comes first; `forget` drops only the canned one.
    void route(const std::string& path, Handler handler);
    void forget(const std::string& path);
    // The body of the canned reply of `path`; empty when it has none.
    std::string cannedBody(const std::string& path) const;

    std::vector<Request> requests() const;
    std::vector<Request> requestsFor(const std::string& path) const;
    void clearRequests();

private:
    struct Glue;      // the library's callbacks
    struct Exchange;  // one request and its reply in progress
    // A connection set aside until `wake`, or (`fd` >= 0) until its client hangs up.
    struct Parked {
        MHD_Connection* connection;
        int fd;
        std::chrono::steady_clock::time_point wake;
    };

    Reply replyTo(const Request& request, bool& found, std::string& root);
    // Suspends `connection` (from one of its callbacks); false once the server stops.
    bool park(MHD_Connection* connection, int fd, std::chrono::steady_clock::time_point wake);
    void resumeParked();
    void connectionOpened(MHD_Connection* connection);
    void connectionClosed(MHD_Connection* connection);
    // `connection` began a request: it is no longer idle, so no newcomer closes it.
    void requestBegun(MHD_Connection* connection);

    mutable std::mutex m_lock;
    std::map<std::string, Reply> m_replies;
    std::map<std::string, Handler> m_routes;
    std::vector<Request> m_requests;
    std::string m_root;
    Log m_log;
    unsigned m_limit = kDefaultConnectionLimit;
    std::atomic<bool> m_stop{false};
    MHD_Daemon* m_daemon = nullptr;
    uint16_t m_port = 0;

    std::mutex m_parkLock;
    std::vector<Parked> m_parked;
    bool m_parkClosed = true;
    int m_wakeFd = -1;
    std::thread m_parker;

    // Touched by the polling thread only.
    unsigned m_open = 0;
    unsigned m_openLimit = 0;
    bool m_limitSaid = false;
    // Connections that have not begun a request, oldest first, with their descriptors.
    struct Idle {
        MHD_Connection* connection;
        int fd;
    };
    std::list<Idle> m_idle;
    std::unordered_map<MHD_Connection*, std::list<Idle>::iterator> m_idleAt;
};
