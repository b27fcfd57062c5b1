#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on loopback for the tests and ./run, written on plain sockets so that
// nothing of the client's HTTP code is shared with it. Each request is answered on its own
// connection, which is then closed. A path answers its canned reply, else a file under the root
// (a "Range: bytes=N-" request gets the tail, status 206), else 404. Every request is recorded.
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

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Listens on 127.0.0.1 (`port` 0: any free one). False when no socket could be bound.
    bool start(uint16_t port = 0);
    void stop();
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
    void serve();
    void handle(int fd);
    void reply(int fd, const Request& request);
    void sendFile(int fd, const Request& request, const std::string& file);
    bool sleepUnlessStopped(int ms) const;
    void holdUntilHungUp(int fd) const;

    mutable std::mutex m_lock;
    std::map<std::string, Reply> m_replies;
    std::map<std::string, Handler> m_routes;
    std::vector<Request> m_requests;
    std::string m_root;
    std::atomic<bool> m_stop{false};
    int m_listener = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
};
