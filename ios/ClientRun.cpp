#include "ClientRun.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "AppController.h"
#include "ZVSDK_delegate_oc.h"
#include "FrameWatch.h"
#include "comm/GLProgramCreator.h"
#include "core/GameGlobal.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "comm/WallClock.h"
#include "core/GameSceneManage.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FrameCapture.h"
#include "engine/FramePacing.h"
#include "engine/Scene.h"
#include "game/GameSceneLoaderMediator.h"
#include "inc/GameConfigData.h"
#include "modules/login/SideTransfers.h"
#include "shell/DispatchQueue.h"
#include "shell/UIClock.h"
#include "shell/UIWindowLayer.h"

namespace {

constexpr int kFramesBeforeScreenshot = 30;

std::string defaultDataDir() {
    if (const char* dir = std::getenv("GAME_DATA_DIR")) return dir;
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0) return "sample_data/";
    exe[n] = '\0';
    std::string path(exe);
    // <build>/ios/game_client -> <build>/sample_data/
    for (int i = 0; i < 2; ++i) {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) return "sample_data/";
        path.erase(slash);
    }
    return path + "/sample_data/";
}

// Why the data folder cannot be the data set, or null when it can. An empty folder would have
// every file refused one by one, and the run would blame the data.
const char* dataFolderFault(const std::string& dir) {
    struct stat folder;
    if (dir.empty() || ::stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return "is missing";
    DIR* entries = ::opendir(dir.c_str());
    if (entries == nullptr) return "cannot be read";
    bool empty = true;
    while (const dirent* e = ::readdir(entries))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            empty = false;
            break;
        }
    ::closedir(entries);
    return empty ? "is empty (no data set was written there)" : nullptr;
}

// Why pictures cannot be written into `dir`, or null when they can. The run's steps wait on
// their pictures, so a run into such a folder would only fail at its wall-time limit.
const char* pictureFolderFault(const std::string& dir) {
    struct stat folder;
    if (::stat(dir.c_str(), &folder) != 0) return errno == ENOTDIR ? "is not a folder" : "does not exist";
    if (!S_ISDIR(folder.st_mode)) return "is not a folder";
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return "cannot be written";
    return nullptr;
}

// The folder a file path names ("." when it names none).
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// False, with the reason on stderr, when the start-up tables or the game's programs failed.
bool startUpDataLoaded() {
    bool ok = true;
    const fightNS::GameConfigData* tables = fightNS::GameConfigData::getInstance();
    if (tables->lastDNSLoadResult() < 0) {
        std::fprintf(stderr, "game_client: the host-name table failed to load (%d); see the log\n", tables->lastDNSLoadResult());
        ok = false;
    }
    if (tables->hasLoaded() && tables->lastLoadResult() < 0) {
        std::fprintf(stderr, "game_client: configuration tables failed to load (first failure %d); see the log\n",
                     tables->lastLoadResult());
        ok = false;
    }
    if (fightNS::st_GameGlobal::inited && !GLProgramCreator::allBuilt()) {
        std::fprintf(stderr, "game_client: the game's GL programs failed to build; see the log\n");
        ok = false;
    }
    return ok;
}

// Says on standard output when the game goes to the background (915) and comes back (916),
// so that the shell's signals can be seen working.
class LifeCycleLines {
public:
    LifeCycleLines() {
        TMessage::getInstance()->listenMsg(kBackground, background_);
        TMessage::getInstance()->listenMsg(kForeground, foreground_);
    }
    ~LifeCycleLines() {
        TMessage::getInstance()->removeMsg(kBackground, background_);
        TMessage::getInstance()->removeMsg(kForeground, foreground_);
    }

private:
    static constexpr int kBackground = 915;
    static constexpr int kForeground = 916;
    void onBackground(TEvent*) { std::printf("game_client: in the background (915): animation, music and frame callbacks stopped\n"); }
    void onForeground(TEvent*) { std::printf("game_client: back in the foreground (916)\n"); }

    TEventHandle<LifeCycleLines> background_{this, &LifeCycleLines::onBackground};
    TEventHandle<LifeCycleLines> foreground_{this, &LifeCycleLines::onForeground};
};

// The device clock of a run ahead of the wall clock: where the wall clock stood at the start,
// plus the game time run since, plus what it was moved on to catch up with the wall clock. A
// loaded machine runs the game slower than real time, and the server stamps what it makes (a
// boss's birth, a competition's end) by its own clock: a device clock left behind would count
// those out for minutes, so each frame it is moved on to the wall clock when it fell behind,
// and runs at the game's pace from there. Read on any thread; the frame loop moves it.
std::atomic<double> g_gameSecondsRun{0};
std::atomic<double> g_caughtUpSeconds{0};
timeval g_clockStart{};

void gameTimeClock(timeval& now) {
    const double run = g_gameSecondsRun.load(std::memory_order_relaxed) + g_caughtUpSeconds.load(std::memory_order_relaxed);
    const auto whole = static_cast<long>(run);
    long usec = g_clockStart.tv_usec + static_cast<long>((run - static_cast<double>(whole)) * 1e6);
    now.tv_sec = g_clockStart.tv_sec + whole + usec / 1000000;
    now.tv_usec = usec % 1000000;
}

// After a frame: the device clock moved on to the wall clock when it fell behind.
void catchUpWithTheWallClock() {
    timeval wall{};
    gettimeofday(&wall, nullptr);
    const double wallRun = static_cast<double>(wall.tv_sec - g_clockStart.tv_sec) +
                           static_cast<double>(wall.tv_usec - g_clockStart.tv_usec) / 1e6;
    const double behind = wallRun - g_gameSecondsRun.load(std::memory_order_relaxed) -
                          g_caughtUpSeconds.load(std::memory_order_relaxed);
    if (behind > 0) g_caughtUpSeconds = g_caughtUpSeconds.load(std::memory_order_relaxed) + behind;
}

}  // namespace

int runClient(int argc, char** argv, const ClientRunOptions& options, const ClientRunHooks& hooks) {
    // Lines reach a pipe as they are printed, in step with the log lines on stderr.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    if (const char* fault = dataFolderFault(dataDir)) {
        std::fprintf(stderr, "game_client: the data folder \"%s\" %s\n", dataDir.c_str(), fault);
        return 2;
    }
    if (dataDir.back() != '/') dataDir += '/';
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    files->setSearchPaths({dataDir});
    const std::string shotPath = options.screenshot.empty() ? files->getWritablePath() + "first_scene.png" : options.screenshot;
    if (const char* fault = pictureFolderFault(folderOf(shotPath))) {
        std::fprintf(stderr, "game_client: the pictures' folder \"%s\" %s\n", folderOf(shotPath).c_str(), fault);
        return 2;
    }
    std::printf("game_client: data from %s\n", dataDir.c_str());
    const int pid = static_cast<int>(getpid());
    std::printf("game_client: pid %d (kill -USR1 %d: to the background, kill -USR2 %d: back)\n", pid, pid, pid);
    LifeCycleLines lifeCycle;

    cocos2d::Director* director = cocos2d::Director::getInstance();
    const double wallLimit = options.seconds + options.wallLimitSeconds;
    const auto wallEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallLimit);
    bool engineStarted = false;
    long frames = 0;
    long firstSceneFrame = -1;
    bool shotTaken = false;
    bool shotWritten = false;
    FrameWatch watch;
    cocos2d::setDrawEveryNthFrame(options.drawEvery);
    // Where the wall clock should stand for the game time run so far; see ClientRunOptions::speed.
    auto paceStart = std::chrono::steady_clock::now();
    double paceGameStart = 0;
    const double speed = options.realtime ? 1.0 : hooks.needsWallTime ? options.speed : 0.0;
    // A game run ahead of the wall clock takes the shell's views along, frame by frame, so that
    // their timers and the game's keep one time.
    const bool shellOnGameTime = hooks.needsWallTime && !options.realtime && speed != 1.0;
    if (shellOnGameTime) {
        UIClock::setManual(true);
        gettimeofday(&g_clockStart, nullptr);
        g_gameSecondsRun = 0;
        g_caughtUpSeconds = 0;
        fightNS::setClockSource(gameTimeClock);
    }

    auto frame = [&]() -> bool {
        if (std::chrono::steady_clock::now() >= wallEnd) {
            std::fprintf(stderr, "game_client: the wall-time limit of %.0f s is reached\n", wallLimit);
            return false;
        }
        // The shell's views (the splash, the account screens) run on their own clock.
        if (shellOnGameTime) {
            g_gameSecondsRun = g_gameSecondsRun + director->getAnimationInterval();
            catchUpWithTheWallClock();
            UIClock::advance(director->getAnimationInterval());
        } else {
            UIClock::tick();
        }
        cocos2d::Application* engine = cocos2d::Application::getInstance();
        if (engine == nullptr || !engine->isRunning()) {
            // The account service has not started it yet: the splash shows alone.
            UIWindowLayer::drawAlone();
            if (hooks.beforeEngine) hooks.beforeEngine();
            std::this_thread::sleep_for(std::chrono::duration<double>(director->getAnimationInterval()));
            return true;
        }
        if (!engineStarted) {
            engineStarted = true;
            std::printf("game_client: the account service started the engine; the game's start-up ran (settings, "
                        "frame interval, endpoint, search paths, design size 960x640, host-name table, first scene)\n");
        }
        const auto workStart = std::chrono::steady_clock::now();
        const double savingBefore = cocos2d::FrameCapture::secondsSaving();
        // The frame that takes the loading screen away builds what it loaded: still loading.
        const bool loaderBefore = fightNS::GameSceneLoaderMediator::liveCount() > 0;
        director->mainLoop();
        ++frames;
        GameSceneManage* scenes = GameSceneManage::getInstance();
        if (firstSceneFrame < 0 && scenes->getCurrentScene() != nullptr &&
            director->getRunningScene() == scenes->getCurrentScene()) {
            firstSceneFrame = frames;
            std::printf("game_client: first scene %d shown after %ld frames\n", scenes->getCurrentSceneId(), frames);
            if (hooks.onFirstScene) hooks.onFirstScene();
        }
        // The first scene is pictured once the company images over it are gone.
        if (!shotTaken && firstSceneFrame >= 0 && frames >= firstSceneFrame + kFramesBeforeScreenshot &&
            !ZVSDK_delegate_oc::splashCovers()) {
            shotTaken = true;
            shotWritten = cocos2d::FrameCapture::saveFrameToFile(shotPath);
            if (shotWritten) {
                std::printf("game_client: screenshot of the first scene: %s\n", shotPath.c_str());
                if (hooks.afterScreenshot) hooks.afterScreenshot();
            } else
                std::fprintf(stderr, "game_client: no screenshot could be written to %s\n", shotPath.c_str());
        }
        if (hooks.eachFrame) hooks.eachFrame();
        const auto workEnd = std::chrono::steady_clock::now();
        // The run's pictures are left out: a player's frame never writes one.
        const double saving = cocos2d::FrameCapture::secondsSaving() - savingBefore;
        watch.add(frames, std::chrono::duration<double>(workEnd - workStart).count() - saving,
                  director->getRunningScene(), loaderBefore || fightNS::GameSceneLoaderMediator::liveCount() > 0);
        if (speed > 0) {
            // Only what the frame's work left of its share of wall time is slept; a frame far
            // behind (a loading screen) starts the count again rather than being made up for.
            const double gameRun = director->getTotalTime() - paceGameStart;
            const auto due = paceStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(gameRun / speed));
            if (workEnd < due)
                std::this_thread::sleep_until(due);
            else if (workEnd - due > std::chrono::milliseconds(100)) {
                paceStart = workEnd;
                paceGameStart = director->getTotalTime();
            }
        }
        const bool timeUp = director->getTotalTime() >= options.seconds;
        const bool callerDone = !hooks.finished || hooks.finished();
        return !(timeUp && shotTaken && callerDone);
    };

    std::unique_ptr<AppController> controller;
    auto factory = [&controller](const char* name) -> UIApplicationDelegate* {
        if (std::strcmp(name, "AppController") != 0) return nullptr;
        controller = std::make_unique<AppController>();
        return controller.get();
    };
    std::printf("game_client: launching the shell: crash reporter, window, GL view, landscape root controller, "
                "account service bridge, push registration\n");
    UIApplicationMain(argc, argv, "AppController", factory, frame);

    if (shellOnGameTime) fightNS::setClockSource(nullptr);
    const bool callerOk = !hooks.succeeded || hooks.succeeded();
    std::printf("game_client: ran %u frames (%.2f s of game time at %.0f fps) in scene %d\n", director->getTotalFrames(),
                director->getTotalTime(), 1.0 / director->getAnimationInterval(),
                GameSceneManage::getInstance()->getCurrentSceneId());
    watch.finish();
    std::printf("game_client: %s\n", watch.summary().c_str());
    const bool dataOk = startUpDataLoaded();
    return firstSceneFrame >= 0 && shotWritten && callerOk && dataOk ? 0 : 1;
}

bool endNetworkAtExit(long waitMs) {
    fightNS::SideTransfers::cancelAll();
    return DispatchQueue::shutDown(waitMs);
}
