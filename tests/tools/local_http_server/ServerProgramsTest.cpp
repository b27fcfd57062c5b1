// The local HTTP server and account service as programs, started as a person starts them with
// a bad setting: each stops at once with a line naming it and a non-zero exit code.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestPaths.h"

namespace {

struct Ran {
    int code;
    std::string output;
};

// Runs a program of the build with `args`; one that does not stop is ended after 20 s (code 124).
Ran runProgram(const std::string& program, const std::string& args) {
    const std::string command = "timeout 20 " + std::string(gameTestBinaryDir()) + "/tools/" + program + " " + args + " 2>&1";
    Ran ran{-1, ""};
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) return ran;
    char buffer[512];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, out)) > 0) ran.output.append(buffer, n);
    const int status = pclose(out);
    ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// A loopback port that another socket listens on while the holder lives.
class HeldPort {
public:
    HeldPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd_, 1) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~HeldPort() { close(fd_); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;
    uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

struct BadStartCase {
    const char* name;
    const char* program;
    bool heldPort;       // the port given is one another socket listens on
    const char* args;    // after "--port N" when heldPort
    const char* line;    // PORT stands for the held port
};

class ServerPrograms : public ::testing::TestWithParam<BadStartCase> {};

}  // namespace

TEST_P(ServerPrograms, StopAtOnceWithALineNamingTheBadSetting) {
    const BadStartCase& c = GetParam();
    HeldPort held;
    ASSERT_NE(held.port(), 0);
    std::string args = c.args;
    std::string line = c.line;
    if (c.heldPort) {
        args = "--port " + std::to_string(held.port()) + " " + args;
        line.replace(line.find("PORT"), 4, std::to_string(held.port()));
    }
    const Ran ran = runProgram(c.program, args);
    EXPECT_NE(ran.code, 0) << ran.output;
    EXPECT_NE(ran.code, 124) << "still running after 20 s: " << ran.output;
    EXPECT_EQ(ran.output, line + "\n");
}

INSTANTIATE_TEST_SUITE_P(Starts, ServerPrograms, ::testing::Values(
    BadStartCase{"httpMissingRoot", "local_http_server/local_http_server_main", false, "--port 0 --root /nonexistent-http-root",
                 "local_http_server: --root /nonexistent-http-root is not a folder"},
    BadStartCase{"httpPortInUse", "local_http_server/local_http_server_main", true, "", "local_http_server: port PORT is in use"},
    BadStartCase{"accountPortInUse", "local_account_server/local_account_server_main", true, "",
                 "local_account_server: port PORT is in use"}),
    [](const auto& info) { return std::string(info.param.name); });
