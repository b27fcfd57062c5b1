// The client's main program: the shell's launch, the game's start-up and its first scene on
// the stand-in phone services (see ClientRun.h), and on request the login played through its
// screens, the main city, a battle, and a new login whenever the link drops.
// Usage: game_client [options] (--help lists them, one line each)
//   --seconds N        how long to run at least, in game seconds (default 3)
//   --realtime         sleep out each frame's interval instead of stepping as fast as possible
//   --speed N          with --server: game seconds per wall second at most (default 4; 0: as fast
//                      as the frames go); the device clock and the shell's views follow the game
//   --draw-every N     draw only every Nth frame (default 4 with --server, else 1); every frame's
//                      logic runs, and a picture is always of the frame it is taken in
//   --server H:P       once the first scene shows, play the login through its screens by touches
//                      (announcements, account login with its login check, start screen, server
//                      list, connecting, the role list or role creation with a random name, the
//                      dice and a typed name; a new player's tutorial raid on the way, its talk
//                      tapped, its wave fought and its end screen's return touched, pictured as
//                      tutorial_talk.png and tutorial_end.png) against the side services of the HTTP settings,
//                      whose server list should name the game server at H:P, picturing each
//                      screen beside the screenshot, into the main city (pictured as
//                      login_city.png); a dropped link is followed by the automatic re-login
//                      (connect, login, enter game, 308); the run fails when a step fails or a
//                      drop is not followed by a completed re-login within 10 s
//   --data DIR         the data set (default GAME_DATA_DIR, else <build>/sample_data)
//   --screenshot FILE  where the picture of the first scene goes (default: the writable path);
//                      the run's other pictures go beside it, into a folder that must exist
//   --battle FILE      with --server: from the main city, ask for the sample solo stage (51),
//                      enter its battle on 77, load it and play the hero with a fixed script
//                      of touches on the battle interface's joystick and attack button against
//                      the stage script's raiders until the script wins the stage; the battle's
//                      picture (map, hero, raider and the interface) goes to FILE, the result
//                      screen's, with the server's reward counted up, beside it as
//                      <FILE without .png>_result.png; the run fails when the stage is not won
//                      and its reward shown within 60 s of frames
//   --town             with --server: in the main city, tour its screens before the battle
//                      (quests with the claim of a finished daily quest, the get-stronger
//                      guide, the settings' music switch, one feedback sent to the feedback
//                      service), pictured as town_*.png beside the screenshot; after the battle,
//                      back in the city (by the result screen's back-to-city button), log out
//                      from the settings to the account login (left out, with a line saying so,
//                      when no way back shows within 10 s); the run fails when the tour does
//                      not complete
//   --walk             with --server: in the main city, after the tour, once the game server's
//                      other players stand in the town picture them (city_wanderers.png), then
//                      drag the city's joystick to the right until the hero reaches the right
//                      portal and the raid map opens (pictured as city_raid_map.png); the run
//                      fails when the players do not come within 15 s or the raid map within 40 s
//   --server-pid N     with --server: the game server runs as process N (the local game server,
//                      which takes real-time signals): in the main city, before the tour, ask
//                      it to push the red-point list (the package's and the draw's points lit,
//                      city_red_points.png), a scrolling notice (on the city's strip while it
//                      scrolls, city_scroll_notice_run.png) and a level-up (the effect, then the
//                      level-up window, city_level_up.png, closed by a tap), then to drop the
//                      link (the city's reconnect dialog, city_reconnect_dialog.png, confirmed
//                      by a tap, the re-login and the city again, city_reconnected.png); the
//                      run fails when one of them does not come in time
//   --server-pid-file F  as --server-pid, the process id read from F at each ask (a server
//                      started again rewrites it)
//   --city-guide       with --server: first in the main city, wait for the city guide's round
//                      mask over the bag button (city_guide_mask.png), touch its hole, see the
//                      guide end saved and the mask gone (city_guide_done.png)
//   --city-tour        with --server: in the main city, after the tour, touch the quest tracker
//                      and picture the hero once it walked beside its main quest's character
//                      (city_quest_walk.png), then the player panel's arrow and picture the VIP
//                      screen it opens (city_vip.png), its recharge cards (city_vip_recharge.png)
//                      and its free gift claimed (city_vip_free_gift.png), then hold the joystick
//                      to the left until the city's left border opens the world map
//                      (city_world_map.png), touch its second city and picture the town built
//                      for it (city_second_town.png), and come back the same way to the first
//                      city (city_world_map_back.png, city_first_town_again.png), then touch the
//                      city's boss button and picture the world bosses (world_boss.png) and
//                      their summoned tab (world_boss_summoned.png), whose waited boss's enter
//                      button leads into its waiting city, pictured once the countdown moved
//                      (city_waiting_city.png), the boss raid's battle it leads into once the
//                      boss stands there (city_boss_battle.png) and the city the battle's leave
//                      button brings the hero back to (city_after_boss.png); the run fails when
//                      one of them does not come within 20 s (the world map's journeys: 40 s)
// Exits 0 once the first scene was shown and pictured (and the login, if asked, completed);
// never runs longer than 600 s of wall time beyond --seconds. Exits 2 at once on a bad option, a
// missing or empty data folder, a screenshot folder that cannot be written or a malformed
// GAME_FRAME_KEY; --help lists the options and exits 0. Exits 3 when data files were refused
// (whatever else failed); else 1 when the run failed, and 4 when it succeeded but a picture
// showed a text crossing another, lying under a picture or leaving the screen or its clip (a
// line each, naming the picture and the nodes).
#include <malloc.h>

#include <chrono>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "comm/CurlGlobal.h"
#include "comm/FrameKey.h"
#include "comm/Network.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "CityNoticesRun.h"
#include "CityRun.h"
#include "CityTourRun.h"
#include "ClientRun.h"
#include "FrameWatch.h"
#include "LoginDriver.h"
#include "core/GameSceneManage.h"
#include "engine/DataFiles.h"
#include "engine/FrameCapture.h"
#include "engine/cocos2d.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "ReconnectPrompt.h"
#include "RunScene.h"
#include "shell/UIClock.h"

namespace {

constexpr int kMsgLinkResult = 906;

constexpr int kMsgReentered = 308;

constexpr double kScriptedPlaySpeed = 4.0;
constexpr unsigned kScriptedPlayDrawEvery = 4;

// A worker's transfer notices the exit within a progress tick (about a second when idle).
constexpr long kNetworkExitWaitMs = 1500;

// After the login: a dropped link (906 with 1) must be followed by a completed re-login (308).
class LinkWatch {
public:
    LinkWatch() {
        TMessage::getInstance()->listenMsg(kMsgLinkResult, link_);
        TMessage::getInstance()->listenMsg(kMsgReentered, reentered_);
    }
    ~LinkWatch() {
        TMessage::getInstance()->removeMsg(kMsgLinkResult, link_);
        TMessage::getInstance()->removeMsg(kMsgReentered, reentered_);
    }
    bool reloginPending() const { return pending_; }
    // A re-login that has not completed this long after the drop has failed.
    bool reloginOverdue() const {
        return pending_ && std::chrono::steady_clock::now() - lostAt_ > std::chrono::seconds(reloginWaitSeconds());
    }
    int relogins() const { return relogins_; }
    // The drop sent the game back to the login screens, and the login played there again
    // entered the game: no re-login is to come.
    void enteredThroughTheLoginScreens() {
        if (!pending_) return;
        pending_ = false;
        std::printf("game_client: logged in again through the login screens\n");
    }

private:
    void onLink(TEvent* event) {
        const int* value = static_cast<const int*>(event->data);
        if (value == nullptr || *value != 1) return;
        // In the login scene a refused connect is the start screen's to show.
        if (pending_ || GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_LOGIN) return;
        std::printf("game_client: the link is lost (906); logging in again\n");
        pending_ = true;
        lostAt_ = std::chrono::steady_clock::now();
    }
    void onReentered(TEvent*) {
        ++relogins_;
        pending_ = false;
        std::printf("game_client: logged in again (308), re-login %d\n", relogins_);
    }

    // A server back within kServerBackSeconds of the drop is reached at the client's first
    // connect try after that (its backoff waits 1, 2, 4, 8 ... s between tries), and the
    // reconnect's confirmation and the login then have kLoginSeconds: a wait of 10 s alone
    // counted a restart that just missed the try at about 7 s as a failed re-login.
    static constexpr int kServerBackSeconds = 10, kLoginSeconds = 10;
    static int reloginWaitSeconds() {
        int tryAt = 0;
        for (int failures = 1; tryAt < kServerBackSeconds; ++failures) tryAt += Network::retryDelaySeconds(failures);
        return tryAt + kLoginSeconds;
    }
    bool pending_ = false;
    std::chrono::steady_clock::time_point lostAt_;
    int relogins_ = 0;
    TEventHandle<LinkWatch> link_{this, &LinkWatch::onLink};
    TEventHandle<LinkWatch> reentered_{this, &LinkWatch::onReentered};
};

// Every option, one line each, for --help and a bad option.
const struct {
    const char* name;
    const char* what;
} kOptions[] = {
    {"--seconds N", "how long to run at least, in game seconds (default 3)"},
    {"--realtime", "sleep out each frame's interval instead of stepping as fast as possible"},
    {"--speed N", "with --server: game seconds per wall second at most (default 4; 0: as fast as the frames go)"},
    {"--draw-every N", "draw only every Nth frame (default 4 with --server, else 1)"},
    {"--server HOST:PORT", "play the login through its screens into the main city against the game server at HOST:PORT"},
    {"--data DIR", "the data set (default GAME_DATA_DIR, else <build>/sample_data)"},
    {"--screenshot FILE", "where the first scene's picture goes, in a folder that exists; the run's other pictures go beside it (default: the writable root)"},
    {"--battle FILE", "with --server: play the sample solo stage from the main city, its picture to FILE"},
    {"--town", "with --server: tour the main city's screens before the battle, log out after it"},
    {"--walk", "with --server: picture the town's other players, then walk to the raid map"},
    {"--server-pid N", "with --server: the game server's process id, asked for pushes and a dropped link in the city"},
    {"--server-pid-file F", "as --server-pid, the process id read from F at each ask"},
    {"--city-tour", "with --server: the quest walk, the VIP screen, the world map, a second town and the world boss"},
    {"--city-guide", "with --server: first in the main city, follow the city guide's mask"},
    {"--help", "this list"},
};

void printOptions(std::FILE* to) {
    std::fprintf(to, "usage: game_client [options]\n");
    for (const auto& o : kOptions) std::fprintf(to, "  %-20s %s\n", o.name, o.what);
}

// "host:port" with the port after the last colon; false when malformed.
bool splitAddress(const char* text, std::string& host, int& port) {
    const std::string s(text);
    const size_t colon = s.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    char* end = nullptr;
    const long p = std::strtol(s.c_str() + colon + 1, &end, 10);
    if (*end != '\0' || p < 1 || p > 65535) return false;
    host = s.substr(0, colon);
    port = static_cast<int>(p);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A sheet is decoded into one large buffer that is freed once the texture holds it. glibc's
    // sliding mmap threshold would keep such buffers in the heap after the first one, and the
    // peak would grow by a scene's sheets at each switch; a fixed threshold hands them back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    // Before any thread; ended last, once endNetworkAtExit has seen every network worker end.
    const CurlGlobal curl;
    if (const char* refusal = FrameKey::settingError()) {
        std::fprintf(stderr, "game_client: %s\n", refusal);
        return 2;
    }
    ClientRunOptions options;
    bool speedGiven = false, drawEveryGiven = false;
    const char* server = nullptr;
    const char* battlePicture = nullptr;
    bool townTour = false;
    bool cityWalk = false;
    long serverPid = 0;
    bool cityTour = false;
    bool cityGuide = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printOptions(stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--server") == 0 && i + 1 < argc) {
            server = argv[++i];
        } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--battle") == 0 && i + 1 < argc) {
            battlePicture = argv[++i];
        } else if (std::strcmp(argv[i], "--town") == 0) {
            townTour = true;
        } else if (std::strcmp(argv[i], "--walk") == 0) {
            cityWalk = true;
        } else if (std::strcmp(argv[i], "--server-pid") == 0 && i + 1 < argc) {
            char* end = nullptr;
            serverPid = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || serverPid < 1 || serverPid > 4194304) {
                std::fprintf(stderr, "game_client: --server-pid wants a process id\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--server-pid-file") == 0 && i + 1 < argc) {
            // A server started again under a new process id rewrites the file.
            ServerNudge::setPidFile(argv[++i]);
            serverPid = ServerNudge(0).pid();
            if (serverPid < 1) {
                std::fprintf(stderr, "game_client: --server-pid-file wants a file holding a process id\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--city-tour") == 0) {
            cityTour = true;
        } else if (std::strcmp(argv[i], "--city-guide") == 0) {
            cityGuide = true;
        } else if (std::strcmp(argv[i], "--realtime") == 0) {
            options.realtime = true;
        } else if (std::strcmp(argv[i], "--speed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            options.speed = std::strtod(argv[++i], &end);
            speedGiven = true;
            if (*end != '\0' || !(options.speed >= 0) || options.speed > 1000) {
                std::fprintf(stderr, "game_client: --speed wants a number from 0 (no pacing) to 1000\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--draw-every") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || n < 1 || n > 600) {
                std::fprintf(stderr, "game_client: --draw-every wants a frame count from 1 to 600\n");
                return 2;
            }
            options.drawEvery = static_cast<unsigned>(n);
            drawEveryGiven = true;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            options.seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(options.seconds >= 0) || options.seconds > 3600) {
                std::fprintf(stderr, "game_client: --seconds wants a number from 0 to 3600\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "game_client: unknown option or missing value: %s\n", argv[i]);
            printOptions(stderr);
            return 2;
        }
    }

    if (battlePicture != nullptr && server == nullptr) {
        std::fprintf(stderr, "game_client: --battle needs --server\n");
        return 2;
    }
    if (townTour && server == nullptr) {
        std::fprintf(stderr, "game_client: --town needs --server\n");
        return 2;
    }
    if (serverPid != 0 && server == nullptr) {
        std::fprintf(stderr, "game_client: --server-pid needs --server\n");
        return 2;
    }
    if (cityWalk && server == nullptr) {
        std::fprintf(stderr, "game_client: --walk needs --server\n");
        return 2;
    }
    if (cityGuide && server == nullptr) {
        std::fprintf(stderr, "game_client: --city-guide needs --server\n");
        return 2;
    }
    if (cityTour && server == nullptr) {
        std::fprintf(stderr, "game_client: --city-tour needs --server\n");
        return 2;
    }
    std::unique_ptr<LoginDriver> player;
    std::unique_ptr<CityRun> city;
    std::unique_ptr<ReconnectPrompt> connecting;
    std::unique_ptr<LinkWatch> watch;
    bool pictured = false;
    bool inCity = false;
    ClientRunHooks hooks;
    std::string host;
    int port = 0;
    if (server != nullptr) {
        if (!splitAddress(server, host, port)) {
            std::fprintf(stderr, "game_client: --server wants HOST:PORT\n");
            return 2;
        }
        hooks.needsWallTime = true;
        // The local peers answer within milliseconds and nobody watches the frames between the
        // pictures: the scripted play runs ahead of the wall clock and draws a frame in four.
        if (!speedGiven && !options.realtime) options.speed = kScriptedPlaySpeed;
        if (!drawEveryGiven) options.drawEvery = kScriptedPlayDrawEvery;
        // Beside the screenshot, or without one under the writable root, never the current folder.
        const size_t cut = options.screenshot.find_last_of('/');
        std::string pictureDir = options.screenshot.empty() ? cocos2d::FileUtils::getInstance()->getWritablePath()
                                 : cut == std::string::npos ? "."
                                                            : options.screenshot.substr(0, cut);
        if (pictureDir.size() > 1 && pictureDir.back() == '/') pictureDir.pop_back();
        // The account SDK's splash, alone on the screen, once its logo has run 0.7 s.
        hooks.beforeEngine = [pictureDir, splashStart = -1.0, splashPictured = false]() mutable {
            if (splashPictured) return;
            if (splashStart < 0) splashStart = UIClock::now();
            if (UIClock::now() - splashStart < 0.7) return;
            splashPictured = true;
            runscene::picture(pictureDir, "sdk_splash.png", "the account SDK's splash", "login play");
        };
        hooks.onFirstScene = [&, pictureDir] {
            CityRunSettings settings;
            settings.pictureDir = pictureDir;
            settings.townTour = townTour;
            settings.cityWalk = cityWalk;
            settings.serverPid = static_cast<int>(serverPid);
            settings.cityTour = cityTour;
            settings.cityGuide = cityGuide;
            if (battlePicture != nullptr) settings.battlePicture = battlePicture;
            player = std::make_unique<LoginDriver>(settings.pictureDir);
            city = std::make_unique<CityRun>(settings);
            connecting = std::make_unique<ReconnectPrompt>();
            watch = std::make_unique<LinkWatch>();
            std::printf("game_client: playing the login through its screens; the server list should name %s:%d\n",
                        host.c_str(), port);
        };
        hooks.eachFrame = [&, pictureDir] {
            // A drop while the city still loads sends the game back to the login screens, by
            // design: the login is played there again, and the city step under way starts anew.
            // The log out's own way to the login screens is the journey's end, not a drop.
            if (inCity && watch->reloginPending() && player && player->step() == LoginDriver::Step::Done &&
                GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_LOGIN) {
                std::printf("game_client: back at the login screens; the login is played again\n");
                inCity = false;
                player = std::make_unique<LoginDriver>(pictureDir, true);
                if (city) city->restartCurrent();
            }
            if (player) player->eachFrame();
            if (pictured && !inCity && player && player->step() == LoginDriver::Step::Done) {
                inCity = true;
                watch->enteredThroughTheLoginScreens();
                std::printf("game_client: entering the main city (scene %d)\n", SCENE_TOWER);
                // Before the city reads the openings for its boss notices.
                auto& bosses = fightNS::GameConfigData::getInstance()->m_WorldBossSet;
                holdWorldBossesPastTheRun(
                    bosses.getData(), bosses.getCount(),
                    static_cast<time_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSecWithTimezone()));
            }
            // The city's steps in their order; none starts while a re-login is under way.
            if (inCity && city) city->eachFrame(!watch->reloginPending(), watch->reloginOverdue());
        };
        hooks.afterScreenshot = [&pictured, &options] {
            pictured = true;
            runscene::checkShownTexts(options.screenshot, "login play");
        };
        hooks.finished = [&] {
            if (player && player->step() == LoginDriver::Step::Failed) return true;
            if (!city || !city->finished()) return false;
            return inCity && (!watch->reloginPending() || watch->reloginOverdue());
        };
        hooks.succeeded = [&] {
            if (player && player->step() != LoginDriver::Step::Done) {
                std::fprintf(stderr, "game_client: the login through the screens did not complete\n");
                return false;
            }
            if (watch->reloginPending()) {
                std::fprintf(stderr, "game_client: the link dropped and the re-login did not complete\n");
                return false;
            }
            return city && city->succeeded();
        };
    }
    int rc = runClient(argc, argv, options, hooks);
    // The client goes on past damaged data, so the run says so itself; what failed after a
    // refused file most likely failed for it, so the refusal names the exit.
    if (cocos2d::dataFaultCount() > 0) {
        std::fprintf(stderr, "game_client: %d data files were refused (the first: %s); the data is damaged\n",
                     cocos2d::dataFaultCount(), cocos2d::firstDataFault().c_str());
        rc = 3;
    }
    std::printf("game_client: the pictures' texts checked in %.2f s\n", runscene::shownTextSeconds());
    if (runscene::shownTextFaultCount() > 0) {
        std::fprintf(stderr, "game_client: %d texts of the pictures cross, lie under or leave what shows them\n",
                     runscene::shownTextFaultCount());
        if (rc == 0) rc = 4;
    }
    player.reset();
    city.reset();
    watch.reset();
    connecting.reset();
    std::printf("game_client: peak RSS %ld MB\n", peakResidentMegabytes());
    if (!endNetworkAtExit(kNetworkExitWaitMs)) {
        std::fprintf(stderr, "game_client: a network worker did not give up in time; exiting without it\n");
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
