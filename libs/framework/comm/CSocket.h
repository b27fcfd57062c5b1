#pragma once

// The BSD socket of the game-server link. One descriptor at a time; -1 while there is none.
// Used by the socket thread only. Writes never raise SIGPIPE: a closed peer is an error result.
class CSocket {
public:
    CSocket() = default;
    ~CSocket();
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    // Nothing to set up on this platform; returns 0.
    int Init() { return 0; }
    // Closes the current descriptor, opens a new socket with an 8,192-byte receive buffer;
    // 1 on success, 0 when no socket could be opened.
    int CreateSocket(int family, int type, int protocol);
    void Close();
    // Sets or clears O_NONBLOCK; 0, or -1 without a descriptor or when it cannot be set.
    int SetSocketNBlock(int on);

    // Connects within `seconds`: every IPv6 address of `host` first, then every IPv4 one, until
    // one accepts. 0 when connected (the socket error is read, so a refused connect is a
    // failure), -1 otherwise; -1 at once for a null host, port 0 or a negative time. The socket
    // is left in blocking mode. An empty host fails at once, as a null one does.
    int TimeConnect(const char* host, unsigned short port, int seconds);

    // Writes until all `n` bytes are out; returns `n`, or the 0 or -1 a write returned; 0
    // without a descriptor, with n <= 0 or null data.
    int Send(const char* data, int n, int flags);
    // Writes what the socket takes now without waiting: the bytes written (>= 0, 0 when the
    // socket is full), or -1 on an error; 0 without a descriptor, with n <= 0 or null data.
    int SendSome(const char* data, int n);
    // One read of at most `n` bytes; its result, or 0 without a descriptor.
    int Recv(char* buf, int n, int flags);

    // Waits at most 20 ms for input: 1 ready, 0 time passed, -1 the wait failed, -10 no socket.
    int IsCanRecv();
    // Waits at most `timeoutMs` for input or for `wakeFd` (an event descriptor) to be
    // signalled: 1 input ready, 2 woken (the descriptor's count is read back to zero), 0 time
    // passed, -1 the wait failed, -10 no socket. Input wins over a wake-up. With `input` false
    // only the wake-up ends the wait early: the input stays in the socket.
    int WaitInputOrWake(int wakeFd, int timeoutMs, bool input = true);
    // Ends both directions of the link at once (the peer sees the close) but keeps the
    // descriptor until Close(). Safe while another thread waits on the socket.
    void Shutdown();
    // Waits at most `timeoutMs` (-1: without limit) until the socket can be written: 0
    // writable, 1 the time passed, -1 the wait failed, -10 no socket.
    int IsCanWrite(int timeoutMs = -1);

    int descriptor() const { return fd_; }

private:
    int connectOne(const void* address, unsigned length, int family, long long deadlineMs);

    int fd_ = -1;
};
