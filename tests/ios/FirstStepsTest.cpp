// A new user's first runs of the client by hand: the option list, a data or picture folder the
// run cannot use, a login play without an account service, and where its pictures go.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out, errors;
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The client in a folder of its own (the current one of the run), with a writable root inside.
class FirstSteps : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/first_steps_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        fs::create_directories(root_ / "cwd");
        fs::create_directories(root_ / "home");
    }
    void TearDown() override { fs::remove_all(root_); }

    Outcome run(const std::string& arguments, const std::string& environment = "") {
        const fs::path client = fs::path(gameTestBinaryDir()) / "ios" / "game_client";
        const std::string command = "cd '" + (root_ / "cwd").string() + "' && env -u GAME_ACCOUNT_ROOT " + environment +
                                    " GAME_WRITABLE_ROOT='" + (root_ / "home").string() + "' '" + client.string() + "' " +
                                    arguments + " >'" + (root_ / "out.txt").string() + "' 2>'" +
                                    (root_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        Outcome r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readAll(root_ / "out.txt");
        r.errors = readAll(root_ / "err.txt");
        return r;
    }
    std::vector<std::string> picturesUnder(const fs::path& folder) const {
        std::vector<std::string> found;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.path().extension() == ".png") found.push_back(e.path().filename().string());
        return found;
    }

    fs::path root_;
};

// The options of the program's header, each on a line of its own with what it does.
TEST_F(FirstSteps, HelpListsEveryOptionOnALineOfItsOwnAndEndsWell) {
    const Outcome r = run("--help");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    const char* const options[] = {"--seconds N",   "--realtime",          "--speed N",          "--draw-every N",
                                   "--server HOST:PORT", "--data DIR",     "--screenshot FILE",  "--battle FILE",
                                   "--town",        "--walk",              "--server-pid N",     "--server-pid-file F",
                                   "--city-tour",   "--city-guide",        "--help"};
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (const char* option : options) {
        int found = 0;
        for (const std::string& line : lines) {
            const size_t at = line.find_first_not_of(' ');
            if (at == std::string::npos || line.compare(at, std::string(option).size() + 1, std::string(option) + " ") != 0)
                continue;
            ++found;
            // The option's words are followed by what it does.
            EXPECT_GT(line.find_first_not_of(' ', at + std::string(option).size()), at + std::string(option).size())
                << line;
        }
        EXPECT_EQ(found, 1) << option << " in\n" << r.out;
    }
}

TEST_F(FirstSteps, AnUnknownOptionIsNamedAndTheListShownWithCodeTwo) {
    const Outcome r = run("--sever 127.0.0.1:1");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("unknown option or missing value: --sever"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("--server-pid-file F"), std::string::npos) << r.errors;
}

// A folder the run cannot use stops it before the shell launches, with one line naming the
// folder and what is wrong with it, and code 2. Under the case's root, "empty" is an empty
// folder and "file" a plain file; the data is the build's sample data unless a case names one.
struct StartUpRefusal {
    const char* name;
    const char* arguments;  // "@" stands for the case's root
    const char* line;       // the one line on stderr, "@" for the root
};

class StartUpRefusals : public FirstSteps, public ::testing::WithParamInterface<StartUpRefusal> {
protected:
    std::string rooted(std::string text) const {
        for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
            text.replace(at, 1, root_.string());
        return text;
    }
};

TEST_P(StartUpRefusals, StopAtOnceWithOneLineAndCodeTwo) {
    fs::create_directories(root_ / "empty");
    std::ofstream(root_ / "file") << "not a folder";
    const Outcome r = run(rooted(GetParam().arguments));
    EXPECT_EQ(r.exitCode, 2) << r.errors;
    EXPECT_EQ(r.errors, rooted(GetParam().line) + "\n");
    EXPECT_EQ(r.out.find("launching the shell"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    FirstSteps, StartUpRefusals,
    ::testing::Values(
        StartUpRefusal{"missingData", "--seconds 0 --data '@/no-such-data'",
                       "game_client: the data folder \"@/no-such-data\" is missing"},
        StartUpRefusal{"emptyData", "--seconds 0 --data '@/empty'",
                       "game_client: the data folder \"@/empty\" is empty (no data set was written there)"},
        StartUpRefusal{"screenshotIntoAMissingFolder", "--seconds 0 --screenshot '@/no-such-folder/shot.png'",
                       "game_client: the pictures' folder \"@/no-such-folder\" does not exist"},
        StartUpRefusal{"screenshotUnderAFile", "--seconds 0 --screenshot '@/file/shot.png'",
                       "game_client: the pictures' folder \"@/file\" is not a folder"},
        // The login play waited on its pictures to its wall-time limit.
        StartUpRefusal{"loginPlayIntoAMissingFolder",
                       "--seconds 0 --server 127.0.0.1:1 --screenshot '@/no-such-folder/shot.png'",
                       "game_client: the pictures' folder \"@/no-such-folder\" does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an account service nothing is asked, so nothing is called a refusal; and without
// --screenshot the login's pictures go under the writable root, never into the current folder.
TEST_F(FirstSteps, ALoginPlayWithoutAnAccountServiceSaysItIsNotSetAndPicturesOnlyUnderTheWritableRoot) {
    const Outcome r = run("--seconds 0 --server 127.0.0.1:1");
    EXPECT_EQ(r.exitCode, 1) << r.errors;
    EXPECT_NE(r.errors.find("login play: the account service is not set"), std::string::npos) << r.errors;
    EXPECT_EQ(r.errors.find("refused the registration"), std::string::npos) << r.errors;
    EXPECT_TRUE(picturesUnder(root_ / "cwd").empty()) << r.out;
    const std::vector<std::string> kept = picturesUnder(root_ / "home");
    EXPECT_NE(std::find(kept.begin(), kept.end(), "login_account.png"), kept.end()) << r.out;
}

}  // namespace
