/*
 * Runs the built client as a child process on a private copy of the sample data and judges it by
 * its exit status and its stderr. The fixture makes a fresh temporary folder for each case; a case
 * damages a file in the copy first and then calls run(), which goes through the shell and collects
 * the result. The last case builds its own command instead, because it must read stdout while the
 * client is still running and time the end of the process against a local server that hangs.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "LocalHttpServer.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The client program on a copy of the sample data, damaged as a case says: its exit code and
// what it wrote to stderr.
struct RunResult {
    // Stays -1 unless the command ended by a normal exit, so it can't be mistaken for a real exit
    // code, which is 0 to 255.
    int exitCode = -1;
    std::string errors;
};

class ClientExit : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/client_exit_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        // Cases cut and delete files, so they work on this copy; the build's own sample data stays
        // whole for the other tests.
        fs::copy(fs::path(gameTestBinaryDir()) / "sample_data", root_ / "data", fs::copy_options::recursive);
        fs::create_directories(root_ / "home");
    }
    void TearDown() override { fs::remove_all(root_); }

    RunResult run() {
        const fs::path client = fs::path(gameTestBinaryDir()) / "ios" / "game_client";
        const std::string command = "GAME_WRITABLE_ROOT='" + (root_ / "home").string() + "' '" + client.string() +
                                    "' --realtime --seconds 0.5 --data '" + (root_ / "data").string() + "' --screenshot '" +
                                    (root_ / "shot.png").string() + "' >/dev/null 2>'" + (root_ / "err.txt").string() + "'";
        RunResult r;
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code: an exit with 3 typically arrives as
        // 768 (3 << 8), and WEXITSTATUS brings it back to 3.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(root_ / "err.txt");
        r.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return r;
    }
    fs::path data(const char* relative) const { return root_ / "data" / relative; }

    fs::path root_;
};

TEST_F(ClientExit, IntactDataRunsToAZeroExit) {
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 0) << r.errors;
}

TEST_F(ClientExit, ATruncatedTableFailsTheRunWithItsPathAndCodeThree) {
    const fs::path table = data("excelData/Chinese.bin");
    // With more than 140 bytes to start from, the file that loses one byte is short only at its
    // end, not empty.
    ASSERT_GT(fs::file_size(table), 140u);
    fs::resize_file(table, fs::file_size(table) - 1);
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 3) << "a refused data file names the exit";
    EXPECT_NE(r.errors.find("configuration tables failed to load"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("table Chinese failed to load: -3, head does not match the file (truncated or damaged) (" +
                            table.string() + ")"),
              std::string::npos)
        << r.errors;
}

// The client plays on without the bank's sounds, so the run's end says the data was damaged.
TEST_F(ClientExit, ADamagedSoundBankFailsTheRunCountingItOnce) {
    const fs::path bank = data("sound/gameMusic.fev");
    fs::resize_file(bank, fs::file_size(bank) / 2);
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 3) << r.errors;
    EXPECT_NE(r.errors.find("game_client: 1 data files were refused (the first: " + bank.string() +
                            "); the data is damaged"),
              std::string::npos)
        << r.errors;
}

TEST_F(ClientExit, AMissingVertexShaderFailsTheRunNamingTheFile) {
    // remove() returns false when there was no such file, so a renamed shader stops the case here
    // instead of letting it run on undamaged data.
    ASSERT_TRUE(fs::remove(data("shader/CommonVecter.v")));
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errors.find("the game's GL programs failed to build"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("vertex shader shader/CommonVecter.v is missing"), std::string::npos) << r.errors;
    // The missing file must be reported as such, and not also as a shader with empty source.
    EXPECT_EQ(r.errors.find("empty shader source"), std::string::npos) << r.errors;
}

// The account service accepts the install report and never answers (a peer hanging far past
// every limit): the client is still gone soon after its last frame, with its usual exit code.
TEST_F(ClientExit, AnAccountServiceThatNeverAnswersDoesNotHoldTheExit) {
    LocalHttpServer peer;
    ASSERT_TRUE(peer.start());
    LocalHttpServer::Reply hung;
    hung.mode = LocalHttpServer::Mode::Hang;
    peer.answer("/api/record_activate.php", hung);
    const fs::path client = fs::path(gameTestBinaryDir()) / "ios" / "game_client";
    // The 60 s post timeout is far above the 5 s bound checked below, so a client that waited for
    // the reply would fail the case. Stdout is left unredirected for popen to read.
    const std::string command = "GAME_ACCOUNT_POST_TIMEOUT_MS=60000 GAME_ACCOUNT_ROOT='http://" + peer.address() +
                                "/api' GAME_WRITABLE_ROOT='" + (root_ / "home").string() + "' '" + client.string() +
                                "' --realtime --seconds 0.5 --data '" + (root_ / "data").string() + "' --screenshot '" +
                                (root_ / "shot.png").string() + "' 2>'" + (root_ / "err.txt").string() + "'";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[4096];
    bool lastFrame = false;
    std::chrono::steady_clock::time_point lastFrameAt;
    while (std::fgets(line, sizeof line, out) != nullptr)
        if (!lastFrame && std::string(line).rfind("game_client: ran ", 0) == 0) {
            lastFrame = true;
            lastFrameAt = std::chrono::steady_clock::now();
        }
    // The loop ends when stdout closes; pclose then waits for the process itself, so the time
    // taken next covers the whole exit.
    const int status = pclose(out);
    const auto gone = std::chrono::steady_clock::now();
    std::ifstream in(root_ / "err.txt");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string errors((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Without that line lastFrameAt was never set, and the duration below would mean nothing.
    ASSERT_TRUE(lastFrame) << errors;
    EXPECT_FALSE(peer.requestsFor("/api/record_activate.php").empty()) << "the report never reached the peer";
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(gone - lastFrameAt).count(), 5000)
        << "the exit's limit is 2 s; the peer hangs 60 s";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errors;
    peer.stop();
}

}  // namespace
