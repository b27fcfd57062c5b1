#pragma once
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"

// One frame the server wrote.
struct Frame {
    uint16_t id;
    std::string body;
};

// A plain blocking client speaking the server's own framing.
class FrameClient {
public:
    explicit FrameClient(uint16_t port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        timeval limit{3, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~FrameClient() { close(fd_); }
    bool connected() const { return connected_; }

    bool send(uint16_t id, const std::string& body) {
        const std::string frame = LocalGameServer::makeFrame(id, seq_++, body);
        return ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }
    // The next frame the server writes; id 0xFFFF when none came.
    Frame next() {
        char head[2];
        if (recv(fd_, head, 2, MSG_WAITALL) != 2) return {0xFFFF, ""};
        const size_t len = (static_cast<uint8_t>(head[0]) << 8) | static_cast<uint8_t>(head[1]);
        std::string in(head, 2);
        in.resize(len);
        if (len < 2 || recv(fd_, &in[2], len - 2, MSG_WAITALL) != static_cast<ssize_t>(len - 2)) return {0xFFFF, ""};
        Frame f{0xFFFF, ""};
        uint16_t seq = 0;
        if (!LocalGameServer::openFrame(in, f.id, seq, f.body)) return {0xFFFF, ""};
        return f;
    }
    // Sends one message, then a heartbeat, and gives every frame written before the heartbeat's
    // echo: exactly the answers to that message.
    std::vector<Frame> ask(uint16_t id, const std::string& body) {
        std::vector<Frame> out;
        if (!send(id, body) || !send(0, "")) return out;
        for (int i = 0; i < 20; ++i) {
            Frame f = next();
            if (f.id == 0 || f.id == 0xFFFF) break;
            out.push_back(f);
        }
        return out;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    uint16_t seq_ = 0;
};

inline std::vector<uint16_t> idsOf(const std::vector<Frame>& frames) {
    std::vector<uint16_t> ids;
    for (const Frame& f : frames) ids.push_back(f.id);
    return ids;
}

// The attributes the pushes (48) among `frames` set, last value winning.
inline std::map<uint32_t, uint32_t> pushedAttrs(const std::vector<Frame>& frames) {
    std::map<uint32_t, uint32_t> attrs;
    for (const Frame& f : frames) {
        if (f.id != 48) continue;
        PlayerAttrByIdAnswer a;
        EXPECT_TRUE(a.ParseFromString(f.body));
        for (const auto& attr : a.attr()) attrs[attr.id()] = static_cast<uint32_t>(attr.value());
    }
    return attrs;
}

// A local game server on a free loopback port with one FrameClient linked to it.
class LinkedServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.start(0));
        client_ = std::make_unique<FrameClient>(server_.port());
        ASSERT_TRUE(client_->connected());
        ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) { return s.hasClient(); }, 3000));
    }
    LocalGameServer server_;
    std::unique_ptr<FrameClient> client_;
};
