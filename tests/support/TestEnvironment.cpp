// Gives every test program the same environment whether CTest starts it or a person does:
// where the sources and the build lie, and a fixed time zone unless one is set.
#include <cstdlib>
#include <ctime>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("GAME_SOURCE_DIR", GAME_TEST_SOURCE_DIR, 0);
        setenv("GAME_BINARY_DIR", GAME_TEST_BINARY_DIR, 0);
        setenv("TZ", "UTC", 0);
        tzset();
    }
};

const TestEnvironment g_environment;

}  // namespace
