/*
 * Checks which open id the server accepts when a link asks for its role list. Each case starts its
 * own server in the test process, logs in over a plain socket unless the case has no login, and
 * then sends the role list request on that same connection, because the answer depends on the
 * login made there. The client sends one frame and reads one frame back, so an answer is matched
 * to its request by order and by id.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "LocalGameServer.h"
#include "LoginRequest.pb.h"
#include "PlayerInfoAnswer.pb.h"
#include "PlayerInfoRequest.pb.h"

namespace {

// A plain blocking client speaking the server's own framing.
class PlainClient {
public:
    explicit PlainClient(uint16_t port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        // A receive that gets nothing for 3 seconds fails, so a silent server makes ask() return
        // false instead of hanging the test.
        timeval limit{3, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~PlainClient() { close(fd_); }
    bool connected() const { return connected_; }

    // Sends one message and returns the body of the answer under `answerId`, "" on failure.
    bool ask(uint16_t id, const std::string& body, uint16_t answerId, std::string& answer) {
        const std::string frame = LocalGameServer::makeFrame(id, seq_++, body);
        // Without MSG_NOSIGNAL, sending on a connection the server has closed would raise SIGPIPE
        // and end the whole test program.
        if (send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size())) return false;
        std::string in;
        char head[2];
        if (recv(fd_, head, 2, MSG_WAITALL) != 2) return false;
        // The length is big-endian and counts its own two bytes: 0x01 0x2C means 300, so 298 more
        // are read. The casts keep a byte above 0x7F from being sign-extended.
        const size_t len = (static_cast<uint8_t>(head[0]) << 8) | static_cast<uint8_t>(head[1]);
        // The two length bytes stay at the front because openFrame is given the whole frame.
        in.assign(head, 2);
        in.resize(len);
        if (recv(fd_, &in[2], len - 2, MSG_WAITALL) != static_cast<ssize_t>(len - 2)) return false;
        uint16_t gotId = 0, gotSeq = 0;
        return LocalGameServer::openFrame(in, gotId, gotSeq, answer) && gotId == answerId;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    uint16_t seq_ = 0;
};

struct RoleListCase {
    const char* name;
    const char* loginRawOpenId;  // null: no login on the link
    const char* askedOpenId;
    uint32_t result;
};

class RoleListCheck : public ::testing::TestWithParam<RoleListCase> {};

TEST_P(RoleListCheck, AnswersOnlyTheAccountServicesOpenIdOfThisLinksLogin) {
    const RoleListCase& c = GetParam();
    LocalGameServer server;
    ASSERT_TRUE(server.start(0));
    PlainClient client(server.port());
    ASSERT_TRUE(client.connected());
    std::string answer;
    if (c.loginRawOpenId != nullptr) {
        LoginRequest login;
        login.set_channel(1);
        // The two open ids of the login differ, so the cases can tell which one the role list is
        // checked against.
        login.set_openid("web-open-id");
        login.set_key("k");
        login.set_source("");
        login.set_raw_openid(c.loginRawOpenId);
        login.set_raw_sid("");
        ASSERT_TRUE(client.ask(1, login.SerializePartialAsString(), 2, answer));
    }
    PlayerInfoRequest request;
    request.set_openid(c.askedOpenId);
    ASSERT_TRUE(client.ask(3, request.SerializePartialAsString(), 4, answer));
    PlayerInfoAnswer roles;
    ASSERT_TRUE(roles.ParseFromString(answer));
    EXPECT_EQ(roles.result(), c.result);
}

// Only the raw open id of the login gets 0. The last case asks with that same id but without a
// login, and is refused.
INSTANTIATE_TEST_SUITE_P(OpenIds, RoleListCheck, ::testing::Values(
    RoleListCase{"theLoginsRawOpenId", "acct-7", "acct-7", 0},
    RoleListCase{"theLoginAnswersNumber", "acct-7", "4242", LocalGameServer::kUnknownAccount},
    RoleListCase{"theWebCheckOpenId", "acct-7", "web-open-id", LocalGameServer::kUnknownAccount},
    RoleListCase{"noLoginOnTheLink", nullptr, "acct-7", LocalGameServer::kUnknownAccount}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
