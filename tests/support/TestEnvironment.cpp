// Gives every test program the same environment whether CTest starts it or a person does:
// where the sources and the build lie, a fixed time zone unless one is set, and a writable
// folder of its own. CTest runs tests side by side, each its own process: sharing the player's
// settings folder, they overwrote each other's saved settings (and the real player's).
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "support/TestPaths.h"

const char* gameTestSourceDir() { return GAME_TEST_SOURCE_DIR; }
const char* gameTestBinaryDir() { return GAME_TEST_BINARY_DIR; }

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("GAME_SOURCE_DIR", GAME_TEST_SOURCE_DIR, 0);
        setenv("GAME_BINARY_DIR", GAME_TEST_BINARY_DIR, 0);
        setenv("TZ", "UTC", 0);
        tzset();
        if (std::getenv("GAME_WRITABLE_ROOT") == nullptr) {
            char pattern[] = "/tmp/game-tests-XXXXXX";
            if (mkdtemp(pattern) != nullptr) {
                ownRoot = pattern;
                setenv("GAME_WRITABLE_ROOT", pattern, 1);
            }
        }
    }
    ~TestEnvironment() {
        std::error_code ignored;
        if (!ownRoot.empty()) std::filesystem::remove_all(ownRoot, ignored);
    }
    std::string ownRoot;
};

const TestEnvironment g_environment;

}  // namespace
