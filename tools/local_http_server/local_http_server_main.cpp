// The local HTTP server as a program, for ./run and manual tries.
// Usage: local_http_server_main [--port N] [--root DIR]
//   --port N    the loopback port to listen on (0, the default: any free one)
//   --root DIR  serve the files under DIR
// Prints "local_http_server: listening on port N" once it listens and runs until SIGINT or
// SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "LocalHttpServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    long port = 0;
    const char* root = nullptr;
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
        } else {
            std::fprintf(stderr, "usage: local_http_server_main [--port N] [--root DIR]\n");
            return 2;
        }
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    LocalHttpServer server;
    if (root != nullptr) server.setRoot(root);
    if (!server.start(static_cast<uint16_t>(port))) {
        std::fprintf(stderr, "local_http_server: cannot listen on port %ld\n", port);
        return 1;
    }
    std::printf("local_http_server: listening on port %u\n", server.port());
    std::fflush(stdout);
    while (!g_stop) pause();
    server.stop();
    return 0;
}
