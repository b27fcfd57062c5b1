#include "LocalHttpServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr size_t kHeaderLimit = 16 * 1024;
constexpr size_t kBodyLimit = 1024 * 1024;

const char* reasonOf(int status) {
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool sendAll(int fd, const std::string& text) { return sendAll(fd, text.data(), text.size()); }

std::string head(int status, size_t length, const std::string& type, const std::string& extra = "") {
    std::ostringstream out;
    out << "HTTP/1.1 " << status << ' ' << reasonOf(status) << "\r\n"
        << "Content-Type: " << type << "\r\n"
        << "Content-Length: " << length << "\r\n"
        << extra << "Connection: close\r\n\r\n";
    return out.str();
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Reads up to the blank line that ends the headers; false on a closed link or oversize head.
bool readHead(int fd, std::string& text) {
    char buffer[2048];
    while (text.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > kHeaderLimit) return false;
    }
    return true;
}

bool parseRequest(const std::string& text, LocalHttpServer::Request& r) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) return false;
    std::istringstream first(line);
    std::string target, version;
    if (!(first >> r.method >> target >> version)) return false;
    const size_t q = target.find('?');
    r.path = target.substr(0, q);
    if (q != std::string::npos) r.query = target.substr(q + 1);
    while (std::getline(in, line)) {
        if (line == "\r" || line.empty()) break;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        r.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
    }
    return true;
}

// The body announced by Content-Length, of which `text` may already hold the start; false on a
// closed link, an oversize body or one that never comes.
bool readBody(int fd, std::string text, LocalHttpServer::Request& r) {
    auto it = r.headers.find("content-length");
    const size_t want = it == r.headers.end() ? 0 : std::strtoul(it->second.c_str(), nullptr, 10);
    if (want > kBodyLimit) return false;
    char buffer[2048];
    while (text.size() < want) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        text.append(buffer, static_cast<size_t>(n));
    }
    r.body = text.substr(0, want);
    return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer() = default;

LocalHttpServer::~LocalHttpServer() { stop(); }

bool LocalHttpServer::start(uint16_t port) {
    stop();
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return false;
    }
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_listener = fd;
    m_stop = false;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void LocalHttpServer::stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_listener >= 0) close(m_listener);
    m_listener = -1;
}

std::string LocalHttpServer::address() const { return "127.0.0.1:" + std::to_string(m_port); }

void LocalHttpServer::setRoot(const std::string& root) {
    std::lock_guard<std::mutex> g(m_lock);
    m_root = root;
}

void LocalHttpServer::answer(const std::string& path, const Reply& reply) {
    std::lock_guard<std::mutex> g(m_lock);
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
    for (const Request& r : requests())
        if (r.path == path) out.push_back(r);
    return out;
}

void LocalHttpServer::clearRequests() {
    std::lock_guard<std::mutex> g(m_lock);
    m_requests.clear();
}

bool LocalHttpServer::sleepUnlessStopped(int ms) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (m_stop) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void LocalHttpServer::holdUntilHungUp(int fd) const {
    char scrap[256];
    while (!m_stop) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        if (recv(fd, scrap, sizeof scrap, 0) <= 0) return;
    }
}

void LocalHttpServer::serve() {
    while (!m_stop) {
        pollfd p{m_listener, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        const int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        handle(fd);
        close(fd);
    }
}

void LocalHttpServer::handle(int fd) {
    std::string text;
    if (!readHead(fd, text)) return;
    Request r;
    if (!parseRequest(text, r) || !readBody(fd, text.substr(text.find("\r\n\r\n") + 4), r)) {
        sendAll(fd, head(400, 0, "text/plain"));
        return;
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_requests.push_back(r);
    }
    reply(fd, r);
}

void LocalHttpServer::reply(int fd, const Request& request) {
    Reply canned;
    bool found = false;
    std::string root;
    Handler handler;
    {
        std::lock_guard<std::mutex> g(m_lock);
        auto it = m_replies.find(request.path);
        if (it != m_replies.end()) {
            canned = it->second;
            found = true;
        } else if (auto routed = m_routes.find(request.path); routed != m_routes.end()) {
            handler = routed->second;
        }
        root = m_root;
    }
    // Handlers run outside the lock: they may set canned replies or read the record.
    if (handler) {
        canned = handler(request);
        found = true;
    }
    if (!found) {
        if (!root.empty() && request.path.find("..") == std::string::npos) {
            sendFile(fd, request, root + request.path);
            return;
        }
        sendAll(fd, head(404, 0, "text/plain"));
        return;
    }
    std::string body = canned.body;
    switch (canned.mode) {
    case Mode::Whole:
        sendAll(fd, head(canned.status, body.size(), canned.contentType) + body);
        return;
    case Mode::DamagedJson:
        body = body.substr(0, body.size() / 2) + "\x01{]";
        sendAll(fd, head(canned.status, body.size(), canned.contentType) + body);
        return;
    case Mode::Oversize:
        body.assign(canned.oversizeBytes, 'x');
        sendAll(fd, head(canned.status, body.size(), canned.contentType) + body);
        return;
    case Mode::Truncated:
        sendAll(fd, head(canned.status, body.size(), canned.contentType) + body.substr(0, body.size() / 2));
        return;
    case Mode::Stall:
        if (!sendAll(fd, head(canned.status, body.size(), canned.contentType))) return;
        if (!sleepUnlessStopped(canned.stallMs)) return;
        sendAll(fd, body);
        return;
    case Mode::Hang:
        holdUntilHungUp(fd);
        return;
    case Mode::Nothing:
        return;
    case Mode::Split: {
        if (!sendAll(fd, head(canned.status, body.size(), canned.contentType))) return;
        const int pieces = std::max(1, canned.pieces);
        const size_t step = (body.size() + pieces - 1) / pieces;
        for (size_t at = 0; at < body.size(); at += std::max<size_t>(step, 1)) {
            if (!sendAll(fd, body.substr(at, step))) return;
            if (!sleepUnlessStopped(10)) return;
        }
        return;
    }
    }
}

void LocalHttpServer::sendFile(int fd, const Request& request, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        sendAll(fd, head(404, 0, "text/plain"));
        return;
    }
    std::ostringstream all;
    all << in.rdbuf();
    const std::string data = all.str();
    auto range = request.headers.find("range");
    size_t from = 0;
    if (range != request.headers.end() && range->second.rfind("bytes=", 0) == 0) {
        from = std::strtoull(range->second.c_str() + 6, nullptr, 10);
        if (from >= data.size() && !data.empty()) {
            sendAll(fd, head(416, 0, "text/plain"));
            return;
        }
        const std::string extra = "Content-Range: bytes " + std::to_string(from) + "-" +
                                  std::to_string(data.size() - 1) + "/" + std::to_string(data.size()) + "\r\n";
        sendAll(fd, head(206, data.size() - from, "application/octet-stream", extra) + data.substr(from));
        return;
    }
    sendAll(fd, head(200, data.size(), "application/octet-stream") + data);
}
