// The local HTTP server as a program, for ./run and manual tries.
// Usage: local_http_server_main [--port N] [--root DIR] [--login-site HOST:PORT] [--game-office PORT]
//   --port N                the loopback port to listen on (0, the default: any free one)
//   --root DIR              serve the files under DIR
//   --login-site HOST:PORT  also answer what the client's login asks (see LoginSite.h), with a
//                           server list naming the game server at HOST:PORT, and the
//                           activity documents (see ActivitySite.h) and the prize-pool
//                           wheel's service (see WheelSite.h); needs --root
//   --game-office PORT      the game server's back office on loopback (its "back office on
//                           port N" line), which pays the reward mails claimed here
// Prints "local_http_server: listening on port N" once it listens and runs until SIGINT or
// SIGTERM. A root that is not a folder (exit code 2) or a port it cannot listen on (exit code
// 1) stops it at once with a line saying so.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "LocalHttpServer.h"
#include "ActivitySite.h"
#include "LoginSite.h"
#include "WheelSite.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    long port = 0;
    const char* root = nullptr;
    const char* site = nullptr;
    long office = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "local_http_server: --port wants a number from 0 to 65535\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
            root = argv[++i];
        } else if (std::strcmp(argv[i], "--login-site") == 0 && i + 1 < argc) {
            site = argv[++i];
        } else if (std::strcmp(argv[i], "--game-office") == 0 && i + 1 < argc) {
            char* end = nullptr;
            office = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || office < 1 || office > 65535) {
                std::fprintf(stderr, "local_http_server: --game-office wants a port from 1 to 65535\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: local_http_server_main [--port N] [--root DIR] [--login-site HOST:PORT] [--game-office PORT]\n");
            return 2;
        }
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    struct stat folder {};
    if (root != nullptr && (stat(root, &folder) != 0 || !S_ISDIR(folder.st_mode))) {
        std::fprintf(stderr, "local_http_server: --root %s is not a folder\n", root);
        return 2;
    }
    LocalHttpServer server;
    if (root != nullptr) server.setRoot(root);
    std::string why;
    if (!server.start(static_cast<uint16_t>(port), why)) {
        std::fprintf(stderr, "local_http_server: %s\n", why.c_str());
        return 1;
    }
    if (site != nullptr) {
        const std::string address(site);
        const size_t colon = address.rfind(':');
        const long gamePort = colon == std::string::npos ? -1 : std::strtol(address.c_str() + colon + 1, nullptr, 10);
        if (root == nullptr || colon == std::string::npos || gamePort < 1 || gamePort > 65535 ||
            !publishLoginSite(server, root, "appstore", address.substr(0, colon), static_cast<uint16_t>(gamePort),
                              "run-account", static_cast<uint16_t>(office)) ||
            !publishActivitySite(server, root)) {
            std::fprintf(stderr, "local_http_server: --login-site wants HOST:PORT, --root and the notice and activity files under it\n");
            return 2;
        }
        publishWheelSite(server, runWheelReplies());
    }
    std::printf("local_http_server: listening on port %u\n", server.port());
    std::fflush(stdout);
    while (!g_stop) pause();
    server.stop();
    return 0;
}
