#include "comm/CSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kReceiveBufferBytes = 8192;
constexpr int kInputWaitMs = 20;

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Address {
    int family;
    sockaddr_storage storage;
    socklen_t length;
};

void collect(const char* host, unsigned short port, int family, std::vector<Address>& out) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    const std::string service = std::to_string(port);
    addrinfo* found = nullptr;
    if (getaddrinfo(host, service.c_str(), &hints, &found) != 0) return;
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_family != family || a->ai_addrlen > sizeof(sockaddr_storage)) continue;
        Address entry{};
        entry.family = a->ai_family;
        std::memcpy(&entry.storage, a->ai_addr, a->ai_addrlen);
        entry.length = a->ai_addrlen;
        out.push_back(entry);
    }
    freeaddrinfo(found);
}

// Waits for `events` on `fd` for at most `timeoutMs` (-1 without limit), retrying after EINTR
// with the time that is left. 1 ready, 0 time passed, -1 failed.
int waitFor(int fd, short events, int timeoutMs) {
    const long long deadline = timeoutMs < 0 ? 0 : nowMs() + timeoutMs;
    for (;;) {
        pollfd p{fd, events, 0};
        int left = timeoutMs < 0 ? -1 : static_cast<int>(std::max(0LL, deadline - nowMs()));
        const int r = poll(&p, 1, left);
        if (r > 0) return 1;
        if (r == 0) return 0;
        if (errno != EINTR) return -1;
    }
}

}  // namespace

CSocket::~CSocket() { Close(); }

int CSocket::CreateSocket(int family, int type, int protocol) {
    Close();
    fd_ = ::socket(family, type | SOCK_CLOEXEC, protocol);
    if (fd_ < 0) {
        fd_ = -1;
        return 0;
    }
    int size = kReceiveBufferBytes;
    setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    return 1;
}

void CSocket::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int CSocket::SetSocketNBlock(int on) {
    if (fd_ < 0) return -1;
    const int flags = fcntl(fd_, F_GETFL, 0);
    if (flags < 0) return -1;
    const int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(fd_, F_SETFL, wanted) < 0 ? -1 : 0;
}

int CSocket::connectOne(const void* address, unsigned length, int family, long long deadlineMs) {
    if (CreateSocket(family, SOCK_STREAM, 0) != 1) return -1;
    if (SetSocketNBlock(1) != 0) return -1;
    int result = -1;
    if (::connect(fd_, static_cast<const sockaddr*>(address), length) == 0) {
        result = 0;
    } else if (errno == EINPROGRESS || errno == ETIMEDOUT || errno == EINTR) {
        const long long left = deadlineMs - nowMs();
        if (left > 0 && waitFor(fd_, POLLOUT, static_cast<int>(left)) == 1) {
            // Readiness alone also reports a refused connect; the socket error tells them apart.
            int error = 0;
            socklen_t size = sizeof error;
            if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) result = 0;
        }
    }
    SetSocketNBlock(0);
    if (result != 0) Close();
    return result;
}

int CSocket::TimeConnect(const char* host, unsigned short port, int seconds) {
    if (host == nullptr || host[0] == '\0' || port == 0 || seconds < 0) return -1;
    const long long deadline = nowMs() + seconds * 1000LL;
    std::vector<Address> addresses;
    collect(host, port, AF_INET6, addresses);
    collect(host, port, AF_INET, addresses);
    for (const Address& a : addresses) {
        if (nowMs() >= deadline) break;
        if (connectOne(&a.storage, a.length, a.family, deadline) == 0) return 0;
    }
    return -1;
}

int CSocket::Send(const char* data, int n, int flags) {
    if (fd_ < 0 || n <= 0 || data == nullptr) return 0;
    int sent = 0;
    while (sent < n) {
        const ssize_t r = ::send(fd_, data + sent, n - sent, flags | MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return static_cast<int>(r);
        sent += static_cast<int>(r);
    }
    return n;
}

int CSocket::SendSome(const char* data, int n) {
    if (fd_ < 0 || n <= 0 || data == nullptr) return 0;
    for (;;) {
        const ssize_t r = ::send(fd_, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r >= 0) return static_cast<int>(r);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        return -1;
    }
}

int CSocket::Recv(char* buf, int n, int flags) {
    if (fd_ < 0) return 0;
    return static_cast<int>(::recv(fd_, buf, n, flags));
}

int CSocket::IsCanRecv() {
    if (fd_ < 0) return -10;
    pollfd p{fd_, POLLIN, 0};
    const int r = poll(&p, 1, kInputWaitMs);
    if (r > 0) return 1;
    return r == 0 ? 0 : -1;
}

int CSocket::WaitInputOrWake(int wakeFd, int timeoutMs, bool input) {
    if (fd_ < 0) return -10;
    // poll skips an entry with a negative descriptor.
    pollfd p[2] = {{input ? fd_ : -1, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int r = poll(p, wakeFd >= 0 ? 2 : 1, timeoutMs);
    if (r < 0) return -1;
    if (r == 0) return 0;
    if (p[0].revents != 0) return 1;
    eventfd_t count = 0;
    eventfd_read(wakeFd, &count);
    return 2;
}

void CSocket::Shutdown() {
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

int CSocket::IsCanWrite(int timeoutMs) {
    if (fd_ < 0) return -10;
    const int r = waitFor(fd_, POLLOUT, timeoutMs);
    if (r == 1) return 0;
    return r == 0 ? 1 : -1;
}
