// The client program against the local game server program, both run as a person runs them:
// the login of a new player through the tutorial raid, the server killed and started again, the
// server gone silent, a key setting that is refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Image.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A child program whose standard output and error go to one file.
class Program {
public:
    Program(const fs::path& exe, const std::vector<std::string>& args, const fs::path& output,
            const std::vector<std::string>& extraEnv = {})
        : output_(output) {
        std::vector<std::string> argv{exe.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargs;
        for (std::string& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        // A setting given here replaces the inherited one: the first of two is the one read, and
        // this program's own writable root would otherwise be every child's.
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string inherited = *e;
            const std::string name = inherited.substr(0, inherited.find('=') + 1);
            bool replaced = false;
            for (const std::string& given : extraEnv) replaced = replaced || given.rfind(name, 0) == 0;
            if (!replaced) env.push_back(inherited);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> cenv;
        for (std::string& e : env) cenv.push_back(e.data());
        cenv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, exe.c_str(), &files, nullptr, cargs.data(), cenv.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void signal(int sig) const { kill(pid_, sig); }
    std::string output() const {
        std::ifstream in(output_);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Waits until the output holds `text` `times` times; false after `seconds`.
    bool waitFor(const std::string& text, double seconds, size_t times = 1) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (count(output(), text) >= times) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // Waits until the output holds `text`, for as long as a new `progress` line comes within
    // each `idleSeconds`: a loaded machine or a sanitizer build slows a long run's steps, while
    // a run that stopped going on still fails. False once the program has exited without it.
    bool waitWhileGoing(const std::string& text, const std::string& progress, double idleSeconds) {
        size_t seen = 0;
        auto idleUntil = std::chrono::steady_clock::now() + std::chrono::duration<double>(idleSeconds);
        while (std::chrono::steady_clock::now() < idleUntil) {
            const std::string out = output();
            if (out.find(text) != std::string::npos) return true;
            const size_t now = count(out, progress);
            if (now > seen) {
                seen = now;
                idleUntil = std::chrono::steady_clock::now() + std::chrono::duration<double>(idleSeconds);
            }
            if (reaped()) return output().find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // The exit code, -1 when killed by a signal or still running after `seconds`.
    int exitCode(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (reaped()) return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    void killHard() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        exited_ = true;
    }

    // True once the program has ended; its status is kept.
    bool reaped() {
        if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
        return exited_;
    }

    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

private:
    fs::path output_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
};

class ClientRun : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/client_run_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        fs::create_directories(root_ / "home");
    }
    void TearDown() override {
        client_.reset();
        server_.reset();
        http_.reset();
        account_.reset();
        fs::remove_all(root_);
    }

    static fs::path build() { return fs::path(gameTestBinaryDir()); }

    // Starts the server (port 0: any free one) and returns the port it listens on, 0 on failure.
    // With a pid file set, its process id is written there at once: the run's steps signal the
    // server by it, the new one from its first moment.
    uint16_t startServer(uint16_t port, const std::string& name, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"--port", std::to_string(port)};
        // The tutorial raid done, unless the run plays a new player's.
        if (!newPlayer_) args.insert(args.end(), {"--guide-done", "1"});
        args.insert(args.end(), extra.begin(), extra.end());
        // A server started again keeps the back office the side services were told of.
        if (office_ != 0) args.insert(args.end(), {"--office-port", std::to_string(office_)});
        server_ = std::make_unique<Program>(build() / "tools" / "local_game_server" / "local_game_server_main", args,
                                            root_ / name);
        if (!pidFile_.empty()) std::ofstream(pidFile_) << server_->pid() << "\n";
        if (!server_->waitFor("back office on port", 20)) return 0;
        const std::string out = server_->output();
        office_ = static_cast<uint16_t>(std::stoi(out.substr(out.find("back office on port") + 20)));
        return static_cast<uint16_t>(std::stoi(out.substr(out.find("listening on port") + 18)));
    }
    // Fails naming what did not start: the test stops there instead of reaching for a client
    // that is not there.
    ::testing::AssertionResult startClient(uint16_t port, double seconds, const std::vector<std::string>& extra = {}) {
        // On the wall clock, as a player's device runs: the link's silence rules count real seconds.
        std::vector<std::string> args{"--server", "127.0.0.1:" + std::to_string(port), "--seconds", std::to_string(seconds),
                                      "--speed", "1", "--screenshot", (root_ / "shot.png").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        if (port == 0) return ::testing::AssertionFailure() << "no game server to connect to";
        const uint16_t http = startSideServices(port);
        if (http == 0) return ::testing::AssertionFailure() << "the side services did not start: " << http_->output();
        const uint16_t account = startAccountService();
        if (account == 0) return ::testing::AssertionFailure() << "the account service did not start: " << account_->output();
        const std::string h = std::to_string(http);
        client_ = std::make_unique<Program>(
            build() / "ios" / "game_client", args, root_ / "client.txt",
            std::vector<std::string>{"GAME_WRITABLE_ROOT=" + (root_ / "home").string(), "GAME_CGI_HOST=127.0.0.1",
                                     "GAME_FEEDBACK_HOST=127.0.0.1", "GAME_LIST_HOST=127.0.0.1", "GAME_CGI_PORT=" + h,
                                     "GAME_FEEDBACK_PORT=" + h, "GAME_LIST_PORT=" + h, "GAME_HOST_ROW1_PORT=" + h,
                                     "GAME_HOST_ROW2_PORT=" + h, "GAME_NOTICE_PORT=" + h, "GAME_UPDATE_PORT=" + h,
                                     kAccountKey, kAccountSign, kAccountReg,
                                     "GAME_ACCOUNT_ROOT=http://127.0.0.1:" + std::to_string(account) + "/api"});
        if (!client_->started()) return ::testing::AssertionFailure() << "the client program could not be started";
        return ::testing::AssertionSuccess();
    }
    // The account service the SDK's login screen asks, with the client's sample settings.
    static constexpr const char* kAccountKey = "GAME_ACCOUNT_APP_KEY=0123456789abcdef0123456789abcdef";
    static constexpr const char* kAccountSign = "GAME_ACCOUNT_SIGN_SECRET=fedcba9876543210fedcba9876543210";
    static constexpr const char* kAccountReg = "GAME_ACCOUNT_REG_SECRET=run-reg-secret";
    uint16_t startAccountService() {
        std::vector<std::string> env{kAccountKey, kAccountSign, kAccountReg};
        env.insert(env.end(), accountSeed_.begin(), accountSeed_.end());
        account_ = std::make_unique<Program>(build() / "tools" / "local_account_server" / "local_account_server_main",
                                             std::vector<std::string>{"--port", "0"}, root_ / "account.txt", env);
        if (!account_->waitFor("listening on port", 20)) return 0;
        const std::string out = account_->output();
        return static_cast<uint16_t>(std::stoi(out.substr(out.find("listening on port") + 18)));
    }
    // The side services the login screens ask (announcements, login check, a server list naming
    // the game server at `port`); the port they listen on, 0 on failure.
    uint16_t startSideServices(uint16_t port) {
        http_ = std::make_unique<Program>(build() / "tools" / "local_http_server" / "local_http_server_main",
                                          std::vector<std::string>{"--port", "0", "--root", (build() / "sample_data").string(),
                                                                   "--login-site", "127.0.0.1:" + std::to_string(port),
                                                                   "--game-office", std::to_string(office_)},
                                          root_ / "http.txt");
        if (!http_->waitFor("listening on port", 20)) return 0;
        const std::string out = http_->output();
        return static_cast<uint16_t>(std::stoi(out.substr(out.find("listening on port") + 18)));
    }
    // The client has logged in and left the login scene for the main city.
    // The city is in once its town is built: a drop while it still loads goes back to login.
    void awaitTheCity() {
        ASSERT_TRUE(client_->waitFor("game_client: entering the main city", 40)) << client_->output();
        ASSERT_TRUE(client_->waitFor("town of scene 1 built", 40)) << client_->output();
    }

    fs::path root_;
    fs::path pidFile_;
    bool newPlayer_ = false;
    std::vector<std::string> accountSeed_;  // settings that seed the account service with an account
    std::unique_ptr<Program> server_;
    uint16_t office_ = 0;  // the game server's back office, kept across its restarts
    std::unique_ptr<Program> client_;
    std::unique_ptr<Program> http_;
    std::unique_ptr<Program> account_;
};

// Pixels of light text (the labels are white, cream or gold on the sample's dark windows); the
// company images that play over the game's start are flat, without any.
int lightTextPixels(const fs::path& picture) {
    cocos2d::Image image;
    if (!image.initWithImageFile(picture.string())) return -1;
    const unsigned char* p = image.getData();
    const int stride = image.hasAlpha() ? 4 : 3;
    int n = 0;
    for (int i = 0; i < image.getWidth() * image.getHeight(); ++i, p += stride)
        if (p[0] >= 200 && p[1] >= 180) ++n;
    return n;
}

// A new player, the server's own defaults: entering the game leads into the tutorial raid,
// whose talk, wave and end screen are played by touches into the main city.
TEST_F(ClientRun, ANewPlayerPlaysTheTutorialRaidIntoTheCity) {
    newPlayer_ = true;
    const uint16_t port = startServer(0, "server.txt");
    ASSERT_NE(port, 0);
    ASSERT_TRUE(startClient(port, 1));
    ASSERT_TRUE(client_->waitFor("a new player's entry led into the tutorial raid", 60)) << client_->output();
    ASSERT_NO_FATAL_FAILURE(awaitTheCity());
    EXPECT_EQ(client_->exitCode(90), 0) << client_->output();
    const std::string out = client_->output();
    for (const char* step : {"touching \"the talk\"", "fighting the raid's wave", "touching \"returnBtn\"",
                             "the tutorial raid led to the main city", "in the game, scene 1002"})
        EXPECT_NE(out.find(step), std::string::npos) << step << "\n" << out;
    for (const char* picture : {"tutorial_talk.png", "tutorial_end.png", "login_city.png"})
        EXPECT_TRUE(fs::exists(root_ / picture)) << picture;
}

TEST_F(ClientRun, TheLoginIsPlayedThroughItsScreensByTouches) {
    const uint16_t port = startServer(0, "server.txt");
    ASSERT_NE(port, 0);
    ASSERT_TRUE(startClient(port, 1));
    ASSERT_NO_FATAL_FAILURE(awaitTheCity());
    EXPECT_EQ(client_->exitCode(90), 0) << client_->output();
    const std::string out = client_->output();
    EXPECT_NE(out.find("the announcements show 3 pages"), std::string::npos) << out;
    for (const char* touched : {"\"next\"", "\"skipover\"", "\"loginBtn\""})
        EXPECT_NE(out.find(std::string("touching ") + touched), std::string::npos) << touched;
    EXPECT_NE(out.find("the start screen shows server \"Sample Realm\" (127.0.0.1:" + std::to_string(port) + ")"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("login play: LoginAnswer result 0"), std::string::npos);
    // The sample's channel configuration names its game: the account requests carry it.
    const std::string asked = account_->output();
    EXPECT_NE(asked.find("POST login_check.php, game \"sample\""), std::string::npos) << asked;
    EXPECT_EQ(asked.find("game \"(null)\""), std::string::npos) << asked;
    // A fresh account has no role: one is created with a random name, the dice and a typed name.
    for (const char* touched : {"\"switchPic\"", "\"area_name\"", "\"left\"", "\"createRoleBtn\"", "\"diceBtn\"",
                                "\"name box\"", "\"certainBtn\""})
        EXPECT_NE(out.find(std::string("touching ") + touched), std::string::npos) << touched;
    // The dice asks the name service again and gets another name.
    EXPECT_NE(out.find("the random name is \"星辰客\""), std::string::npos) << out;
    EXPECT_NE(out.find("the dice gave \"踏雪行\""), std::string::npos) << out;
    EXPECT_NE(out.find("typed the name \"旅人甲\""), std::string::npos) << out;
    EXPECT_NE(out.find("in the game, scene 1002"), std::string::npos) << out;
    for (const char* picture : {"login_announcements.png", "login_announcements_page2.png", "login_account.png", "login_start.png",
                                "login_server_list.png", "login_role_creation.png", "login_naming.png", "login_city.png"})
        EXPECT_TRUE(fs::exists(root_ / picture)) << picture;
    // The first pictures show the windows and their text, not what covered them.
    for (const char* picture : {"shot.png", "login_announcements.png", "login_announcements_page2.png", "login_account.png"})
        EXPECT_GT(lightTextPixels(root_ / picture), 200) << picture;
}

// A second start against the same account service: the account the run registers is known
// there already, so the refused registration leads back to the login screen, which logs in.
TEST_F(ClientRun, AnAccountTheServiceAlreadyKnowsLogsInInsteadOfRegistering) {
    // "pass1234", the run's password, as its MD5 digest.
    accountSeed_ = {"GAME_ACCOUNT_SEED_USER=Runner01", "GAME_ACCOUNT_SEED_DIGEST=b4af804009cb036a4ccdc33431ef9ac9"};
    const uint16_t port = startServer(0, "server.txt");
    ASSERT_NE(port, 0);
    ASSERT_TRUE(startClient(port, 1));
    ASSERT_NO_FATAL_FAILURE(awaitTheCity());
    EXPECT_EQ(client_->exitCode(90), 0) << client_->output();
    const std::string out = client_->output();
    EXPECT_EQ(out.find("refused the registration"), std::string::npos) << out;
    EXPECT_NE(out.find("the account service already knows \"Runner01\""), std::string::npos) << out;
    EXPECT_NE(out.find("in the game, scene 1002"), std::string::npos) << out;
    const std::string asked = account_->output();
    EXPECT_NE(asked.find("POST user_reg.php"), std::string::npos) << asked;
    EXPECT_NE(asked.find("POST login_check.php"), std::string::npos) << asked;
}

TEST_F(ClientRun, TheCitysScreensAreTouredAndTheRunEndsLoggedOut) {
    const uint16_t port = startServer(0, "server.txt");
    ASSERT_NE(port, 0);
    ASSERT_TRUE(startClient(port, 1, {"--town"}));
    ASSERT_NO_FATAL_FAILURE(awaitTheCity());
    // The tour plays some twenty city steps, four fights among them: a loaded machine or a
    // sanitizer build needs minutes of wall time for it.
    EXPECT_EQ(client_->exitCode(600), 0) << client_->output();
    const std::string out = client_->output();
    // The sample server reports daily quest 5001 finished; the feedback counts only on the
    // service's {"code":0}.
    // Each screen opens by a touch on its button of the city's interface.
    for (const char* line : {"touching \"the quest button\"", "touching \"strongBtn\"", "touching \"the settings button\"",
                             "touching \"menuDaily\"", "daily quest 5001 handed in (241), the list rebuilt (242)",
                             "touching \"returnBtn\"", "the music switched off", "the music is on again",
                             "typed the feedback", "the feedback sent", "the city's screens toured",
                             "touching \"logOutBtn\"", "logged out, the account login"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("the link is lost"), std::string::npos) << out;
    // The run's settings (the day's feedback count among them) are its own, not the test
    // program's: a journey after five others may still send its feedback.
    EXPECT_TRUE(fs::exists(root_ / "home" / "UserDefault.txt"));
    for (const char* picture : {"town_quests.png", "town_quests_daily.png", "town_quest_claimed.png", "town_guide.png",
                                "town_settings.png", "town_settings_music_off.png", "town_feedback.png",
                                "town_logged_out.png"})
        EXPECT_TRUE(fs::exists(root_ / picture)) << picture;
}

TEST_F(ClientRun, AServerKilledAndStartedAgainOnItsPortIsLoggedIntoAgain) {
    const uint16_t port = startServer(0, "server1.txt");
    ASSERT_NE(port, 0);
    ASSERT_TRUE(startClient(port, 8));
    ASSERT_NO_FATAL_FAILURE(awaitTheCity());
    server_->killHard();
    ASSERT_TRUE(client_->waitFor("the link is lost (906)", 20)) << client_->output();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(startServer(port, "server2.txt"), port);
    EXPECT_TRUE(client_->waitFor("logged in again (308)", 20)) << client_->output();
    EXPECT_EQ(client_->exitCode(90), 0) << client_->output();
    const std::string out = client_->output();
    EXPECT_EQ(Program::count(out, "AUTO_LOGIN_INITMSG"), 1u);
    EXPECT_EQ(Program::count(out, "A=========== onEnterGameAnswer"), 1u);
}

// The whole scripted journey of ./run, the game server killed when the city step `killAt`
// starts and started again 3 s later on its port with the state file the first one kept (its
// process id rewritten for the steps that signal it): the new server knows the player as the
// first left it, and what the step asked while the link was down reaches it after the
// re-login. At step 8 the first server takes in the daily-quest ask and goes without answering
// it; at 21 the guild boss needs the guild the player joined at 20; at 41 the level rewards
// are touched in the first frames after the re-login.
// scripts/kill-every-step.sh plays the kill at every city step.
class KilledAtACityStep : public ClientRun, public ::testing::WithParamInterface<int> {};

TEST_P(KilledAtACityStep, TheRunGoesOnAfterTheReloginAndEndsWell) {
    const std::vector<std::string> world{"--town-players", "3", "--main-quest", "1002:0", "--state",
                                         (root_ / "world.state").string()};
    std::vector<std::string> first = world;
    if (GetParam() == 8) first.insert(first.end(), {"--silent-at", "239"});
    pidFile_ = root_ / "server.pid";
    const fs::path pidFile = pidFile_;
    const uint16_t port = startServer(0, "server1.txt", first);
    ASSERT_NE(port, 0);
    // The drop is a closed link, not a silence: the journey may run at ./run's pace.
    ASSERT_TRUE(startClient(port, 1, {"--town", "--city-tour", "--walk", "--city-guide", "--server-pid-file", pidFile.string(),
                                      "--battle", (root_ / "battle.png").string(), "--speed", "4", "--draw-every", "4"}));
    const std::string step = "game_client: city step " + std::to_string(GetParam()) + " of ";
    // Each city step comes within two minutes even under the sanitizers on a loaded machine.
    ASSERT_TRUE(client_->waitWhileGoing(step, "game_client: city step ", 120)) << client_->output();
    if (GetParam() == 8) {
        ASSERT_TRUE(server_->waitFor("local_game_server: silent", 20)) << client_->output();
    }
    server_->killHard();
    ASSERT_TRUE(client_->waitFor("the link is lost (906)", 20)) << client_->output();
    const size_t lostAt = Program::count(client_->output(), "the link is lost (906)");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_EQ(startServer(port, "server2.txt", world), port);
    ASSERT_TRUE(server_->waitFor("local_game_server: state from", 1)) << server_->output();
    ASSERT_TRUE(client_->waitFor("logged in again (308)", 30, lostAt)) << client_->output();
    EXPECT_EQ(client_->exitCode(600), 0) << client_->output();
    const std::string out = client_->output();
    // The journey's steps find every row, bank and setting they read in the sample data.
    for (const char* missing : {"Assert failed: ui is Null", "sound bank zhandouMusic.fev / zhandouMusic.fsb not found",
                                "formula constant 2 missing", "formula constant 3 missing", "formula constant 36 missing",
                                "version check: failed", "version check: no version_url", "version check failed",
                                "Error: Can not find recharge", "no formula row 46"})
        EXPECT_EQ(out.find(missing), std::string::npos) << missing;
    if (GetParam() == 8) {
        // The quests screen's daily tab, asked of the server that went, fills from the new one.
        const size_t back = out.find("logged in again (308)", out.find(step));
        ASSERT_NE(back, std::string::npos);
        EXPECT_NE(out.find("daily quest 5001 handed in (241), the list rebuilt (242)", back), std::string::npos) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledAtACityStep, ::testing::Values(8, 21, 23, 41, 44));

// The whole journey with the link lost inside one of its fights, `after` seconds after the
// client's line `line` of city step `step`: the server killed and started again 3 s later on
// its port with its state file, or made to close the link itself. Each fight ends by its rule
// for a drop and the journey goes on to its end: one drop, one re-login, no way back to the
// login screens.
struct FightDrop {
    const char* name;
    int step;
    const char* line;
    double after;
    bool kill;
    const char* ended;  // the picture of the fight's end the journey takes after the drop
};

void PrintTo(const FightDrop& c, std::ostream* os) { *os << c.name; }

class LostInAFight : public ClientRun, public ::testing::WithParamInterface<FightDrop> {};

TEST_P(LostInAFight, TheFightEndsByItsRuleAndTheRunEndsWell) {
    const FightDrop& c = GetParam();
    const std::vector<std::string> world{"--town-players", "3", "--main-quest", "1002:0", "--state",
                                         (root_ / "world.state").string()};
    pidFile_ = root_ / "server.pid";
    const uint16_t port = startServer(0, "server1.txt", world);
    ASSERT_NE(port, 0);
    ASSERT_TRUE(startClient(port, 1, {"--town", "--city-tour", "--walk", "--city-guide", "--server-pid-file", pidFile_.string(),
                                      "--battle", (root_ / "battle.png").string(), "--speed", "4", "--draw-every", "4"}));
    const std::string step = "game_client: city step " + std::to_string(c.step) + " of ";
    ASSERT_TRUE(client_->waitWhileGoing(step, "game_client: city step ", 120)) << client_->output();
    const size_t stepAt = client_->output().find(step);
    ASSERT_TRUE(client_->waitWhileGoing(c.line, "game_client: ", 120)) << client_->output();
    ASSERT_NE(client_->output().find(c.line, stepAt), std::string::npos) << client_->output();
    std::this_thread::sleep_for(std::chrono::duration<double>(c.after));
    const size_t relogins = Program::count(client_->output(), "logged in again (308)");
    if (c.kill) {
        server_->killHard();
        ASSERT_TRUE(client_->waitFor("the link is lost (906)", 20, relogins + 1)) << client_->output();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        ASSERT_EQ(startServer(port, "server2.txt", world), port);
    } else {
        server_->signal(SIGRTMIN + 4);
    }
    ASSERT_TRUE(client_->waitFor("logged in again (308)", 60, relogins + 1)) << client_->output();
    EXPECT_EQ(client_->exitCode(600), 0) << client_->output();
    const std::string out = client_->output();
    // The step's own lines: the journey's log out at its end goes back to the login screens.
    const size_t next = out.find("game_client: city step " + std::to_string(c.step + 1) + " of ", stepAt);
    ASSERT_NE(next, std::string::npos) << out;
    const std::string after = out.substr(stepAt, next - stepAt);
    EXPECT_EQ(after.find("back to the login screens"), std::string::npos) << out;
    EXPECT_EQ(after.find("back at the login screens"), std::string::npos) << out;
    EXPECT_NE(after.find(c.ended, after.find("logged in again (308)")), std::string::npos) << c.ended << "\n" << out;
}

INSTANTIATE_TEST_SUITE_P(
    Fights, LostInAFight,
    ::testing::Values(FightDrop{"arenaKilled", 46, "touching \"the first challenge\"", 1.55, true, "arena_result.png"},
                      FightDrop{"arenaDropped", 46, "touching \"the first challenge\"", 1.55, false, "arena_result.png"},
                      FightDrop{"plunderDropped", 22, "plundering with henchman", 5.2, false, "city_debt_won.png"},
                      FightDrop{"plunderKilled", 22, "plundering with henchman", 5.2, true, "city_debt_won.png"}),
    [](const ::testing::TestParamInfo<FightDrop>& info) { return std::string(info.param.name); });

// The silence must last the real 20 s before the client gives the link up.
TEST_F(ClientRun, AServerSilentForMoreThanTwentySecondsIsLoggedIntoAgain) {
    const uint16_t port = startServer(0, "server.txt");
    ASSERT_NE(port, 0);
    // The run's game time must outlast the login road (logo, account screens and their
    // countdown) plus 20 s of silence even when a loaded machine slows the road's waits.
    ASSERT_TRUE(startClient(port, 40));
    ASSERT_NO_FATAL_FAILURE(awaitTheCity());
    const auto silentFrom = std::chrono::steady_clock::now();
    server_->signal(SIGUSR1);
    ASSERT_TRUE(server_->waitFor("local_game_server: silent", 20));
    ASSERT_TRUE(client_->waitFor("the link is lost (906)", 60)) << client_->output();
    // The rule counts whole seconds from the last input, and on a quiet line the last heartbeat
    // answer may have come up to half a second before the silence: at least 18.5 s pass.
    EXPECT_GE(std::chrono::steady_clock::now() - silentFrom, std::chrono::milliseconds(18500));
    EXPECT_NE(client_->output().find("m_heartbeatTime ="), std::string::npos);
    server_->signal(SIGUSR2);
    EXPECT_TRUE(client_->waitFor("logged in again (308)", 20)) << client_->output();
    EXPECT_EQ(client_->exitCode(90), 0) << client_->output();
}

TEST_F(ClientRun, ADropWithoutACompletedReloginFailsTheRun) {
    const uint16_t port = startServer(0, "server.txt");
    ASSERT_NE(port, 0);
    // Long enough that the run is still on when the server goes, after the login's screens.
    ASSERT_TRUE(startClient(port, 8));
    ASSERT_NO_FATAL_FAILURE(awaitTheCity());
    server_->killHard();
    EXPECT_EQ(client_->exitCode(90), 1) << client_->output();
    EXPECT_NE(client_->output().find("the link dropped and the re-login did not complete"), std::string::npos)
        << client_->output();
}

TEST_F(ClientRun, AMalformedFrameKeyIsRefusedWithoutShowingIt) {
    const std::string key = "not-a-key-but-a-secret";
    Program client(build() / "ios" / "game_client", {"--seconds", "0"}, root_ / "client.txt",
                   {"GAME_FRAME_KEY=" + key, "GAME_WRITABLE_ROOT=" + (root_ / "home").string()});
    ASSERT_TRUE(client.started());
    EXPECT_EQ(client.exitCode(10), 2);
    const std::string out = client.output();
    EXPECT_NE(out.find("GAME_FRAME_KEY is set but is not 32 hex digits"), std::string::npos) << out;
    EXPECT_EQ(out.find(key), std::string::npos);
}

}  // namespace

namespace {

// Pixels of the battle picture by what shows them: the solo stage's dusk (112, 64, 128) and
// road (96, 96, 96), and the sample roles, whose every act is one colour (40 + 20a, G,
// 200 - 20a) with G 60 for the hero and 150 for the monster, and the normal damage digits
// (250, 20 + 20d, 0); of the result screen's picture: its stars (255, 215, 0) and the
// experience icon (60, 220, 90).
struct BattlePixels {
    int map = 0, hero = 0, monster = 0, marks = 0, stars = 0, experience = 0;
};

BattlePixels countBattlePixels(const cocos2d::Image& image) {
    BattlePixels n;
    const unsigned char* p = image.getData();
    const int stride = image.hasAlpha() ? 4 : 3;
    for (int i = 0; i < image.getWidth() * image.getHeight(); ++i, p += stride) {
        const int r = p[0], g = p[1], b = p[2];
        if ((r == 112 && g == 64 && b == 128) || (r == 96 && g == 96 && b == 96)) ++n.map;
        if (r == 255 && g == 215 && b == 0) ++n.stars;
        if (r == 60 && g == 220 && b == 90) ++n.experience;
        const bool roleColour = r >= 40 && r + b == 240 && (r - 40) % 20 == 0;
        if (roleColour && g == 60) ++n.hero;
        if (roleColour && g == 150) ++n.monster;
        if (r == 250 && b == 0 && g >= 20 && g <= 200 && g % 20 == 0) ++n.marks;
    }
    return n;
}

TEST_F(ClientRun, TheBattleStepWinsTheEliteStagePicturesItsResultAndOpensTheNextStageBeforeTheCity) {
    const uint16_t port = startServer(0, "server.txt");
    ASSERT_NE(port, 0);
    const fs::path picture = root_ / "battle.png";
    ASSERT_TRUE(startClient(port, 3, {"--battle", picture.string()}));
    ASSERT_EQ(client_->exitCode(120), 0) << client_->output();
    const std::string out = client_->output();
    EXPECT_EQ(Program::count(out, "the raid starts (77)"), 1u) << out;
    EXPECT_EQ(Program::count(out, "raider 7101 died (636)"), 1u) << out;
    EXPECT_EQ(Program::count(out, "raider 7102 died (636)"), 1u) << out;
    EXPECT_EQ(Program::count(out, "the stage is won (619)"), 1u) << out;
    EXPECT_EQ(Program::count(out, "the reward answer (83) reached the result screen"), 1u) << out;
    // The local game server's reward: 120 experience and 300 gold.
    EXPECT_EQ(Program::count(out, "the result screen shows +120 and +300"), 1u) << out;
    // The won elite stage names the next one as unlocked by it: the result offers it, its detail
    // opens over the battle's stage map and the closes leave the stage for the city.
    EXPECT_EQ(Program::count(out, "the next stage's detail shows (stage 3203"), 1u) << out;
    EXPECT_EQ(Program::count(out, "the stage left (78, answered by 79), back in the city"), 1u) << out;
    EXPECT_TRUE(fs::exists(root_ / "stage_detail_next.png"));
    cocos2d::Image image;
    ASSERT_TRUE(image.initWithImageFile(picture.string()));
    const BattlePixels n = countBattlePixels(image);
    // Each role is 32 x 48 pixels, partly under the rising numbers (12 x 16 a digit); the map
    // covers the rest of the view in part.
    EXPECT_GT(n.hero, 500);
    EXPECT_GT(n.monster, 500);
    EXPECT_GT(n.map, 500);
    if (out.find("(0 damage marks rising)") == std::string::npos) { EXPECT_GT(n.marks, 0) << "no damage number"; }

    cocos2d::Image result;
    ASSERT_TRUE(result.initWithImageFile((root_ / "battle_result.png").string()));
    const BattlePixels r = countBattlePixels(result);
    // Three stars of 48 x 48 and a 36 x 36 experience icon, all in view.
    EXPECT_GT(r.stars, 3 * 48 * 48 * 9 / 10);
    EXPECT_GT(r.experience, 36 * 36 * 9 / 10);
}

}  // namespace

namespace {

// The battle's own reconnect dialog is confirmed as the player would: its rule writes the
// played elite stage as the raid to restore, the re-login keeps the player in the battle scene, and
// the fight goes on there to its win and reward, after which the run ends as it does unbroken.
TEST_F(ClientRun, AServerKilledMidBattleIsLoggedIntoAgainWithTheBattleToRestore) {
    // The world is kept across the kill, as a real server keeps what it paid: the run's purse
    // check reads the sweep's gold, paid before the kill, in the city after the fight.
    const std::vector<std::string> world{"--state", (root_ / "world.state").string()};
    const uint16_t port = startServer(0, "server1.txt", world);
    ASSERT_NE(port, 0);
    ASSERT_TRUE(startClient(port, 3, {"--battle", (root_ / "battle.png").string()}));
    ASSERT_TRUE(client_->waitFor("in the battle: hero at", 60)) << client_->output();
    server_->killHard();
    ASSERT_TRUE(client_->waitFor("the link is lost (906)", 20)) << client_->output();
    EXPECT_TRUE(client_->waitFor("the battle's reconnect dialog (48) confirmed; raid to restore 3202", 10))
        << client_->output();
    ASSERT_EQ(startServer(port, "server2.txt", world), port);
    ASSERT_TRUE(client_->waitFor("logged in again (308)", 20)) << client_->output();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::string out = client_->output();
    EXPECT_EQ(Program::count(out, "A=========== onEnterGameAnswer"), 1u) << out;
    EXPECT_EQ(Program::count(out, "logged in again (308)"), 1u) << out;
    EXPECT_EQ(out.find("entering the main city", out.find("logged in again (308)")), std::string::npos)
        << "the battle was given up for the city\n" << out;

    ASSERT_EQ(client_->exitCode(90), 0) << client_->output();
    const std::string end = client_->output();
    const size_t back = end.find("logged in again (308)");
    ASSERT_NE(back, std::string::npos);
    const std::string after = end.substr(back);
    EXPECT_EQ(Program::count(after, "raider 7101 died (636)") + Program::count(after, "raider 7102 died (636)"), 2u)
        << "both raiders fall after the re-login\n" << end;
    EXPECT_EQ(Program::count(after, "the stage is won (619)"), 1u) << end;
    // The restarted server knows the restored raid: it answers the reward request.
    EXPECT_EQ(Program::count(after, "the result screen shows +120 and +300"), 1u) << end;
}

}  // namespace
