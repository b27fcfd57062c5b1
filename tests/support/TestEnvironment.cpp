// Gives every test program the same environment whether CTest starts it or a person does:
// where the sources and the build lie, a fixed time zone unless one is set, the software GL
// driver drawing on the calling thread, and a writable folder of its own. CTest runs tests side
// by side, each its own process: sharing the player's settings folder, they overwrote each
// other's saved settings (and the real player's). The
// keychain's key, kept outside the writable root, gets a folder of its own for the same reason.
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
        // The software GL driver draws on a thread per core by default: a test's few small
        // frames spent more on waking and joining those threads than on drawing, and CTest's
        // side-by-side processes each kept a core's worth of them. The frames are drawn on the
        // drawing thread instead, pixel for pixel the same; the client runs the tests start
        // inherit it.
        setenv("LP_NUM_THREADS", "0", 0);
        if (std::getenv("GAME_WRITABLE_ROOT") == nullptr) {
            char pattern[] = "/tmp/game-tests-XXXXXX";
            if (mkdtemp(pattern) != nullptr) {
                ownRoot = pattern;
                setenv("GAME_WRITABLE_ROOT", pattern, 1);
            }
        }
        if (std::getenv("GAME_KEYCHAIN_KEY_FILE") == nullptr) {
            char pattern[] = "/tmp/game-tests-key-XXXXXX";
            if (mkdtemp(pattern) != nullptr) {
                ownKeyFolder = pattern;
                setenv("GAME_KEYCHAIN_KEY_FILE", (ownKeyFolder + "/keychain.key").c_str(), 1);
            }
        }
    }
    ~TestEnvironment() {
        std::error_code ignored;
        if (!ownRoot.empty()) std::filesystem::remove_all(ownRoot, ignored);
        if (!ownKeyFolder.empty()) std::filesystem::remove_all(ownKeyFolder, ignored);
    }
    std::string ownRoot;
    std::string ownKeyFolder;
};

const TestEnvironment g_environment;

}  // namespace
