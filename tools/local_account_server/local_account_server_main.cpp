// The local account service as a program, for ./run and manual tries.
// Usage: local_account_server_main [--port N]
// The shared values come from the environment, as the client reads them: GAME_ACCOUNT_APP_KEY,
// GAME_ACCOUNT_SIGN_SECRET, GAME_ACCOUNT_REG_SECRET; none is printed. An account may be
// seeded with GAME_ACCOUNT_SEED_USER and GAME_ACCOUNT_SEED_DIGEST (the password's MD5).
// Prints "local_account_server: listening on port N" once it listens, a line per request (its
// method, script and game), and runs until SIGINT
// or SIGTERM; a port it cannot listen on stops it at once with a line saying so (exit code 1).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "LocalAccountServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? v : "";
}
}  // namespace

int main(int argc, char** argv) {
    long port = 0;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "local_account_server: --port wants a number from 0 to 65535\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: local_account_server_main [--port N]\n");
            return 2;
        }
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    LocalAccountServer server({env("GAME_ACCOUNT_APP_KEY"), env("GAME_ACCOUNT_SIGN_SECRET"), env("GAME_ACCOUNT_REG_SECRET")});
    if (!env("GAME_ACCOUNT_SEED_USER").empty())
        server.addAccount(env("GAME_ACCOUNT_SEED_USER"), env("GAME_ACCOUNT_SEED_DIGEST"));
    server.setAccessLog(true);
    std::string why;
    if (!server.start(static_cast<uint16_t>(port), why)) {
        std::fprintf(stderr, "local_account_server: %s\n", why.c_str());
        return 1;
    }
    std::printf("local_account_server: listening on port %u\n", static_cast<unsigned>(server.http().port()));
    std::fflush(stdout);
    while (!g_stop) pause();
    server.stop();
    return 0;
}
