#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "ActivityDevice.h"
#include "LocalHttpServer.h"
#include "engine/Director.h"
#include "engine/PoolManager.h"
#include "modules/active/NDownloader.h"
#include "platform/engine/TempDir.h"
#include "support/FileSizeLimit.h"

using fightNS::NDownloader;

namespace {

// md5("abc") and md5("abd"), worked out by an independent tool.
constexpr const char* kAbc = "900150983cd24fb0d6963f7d28e17f72";
constexpr const char* kAbd = "4911e516e5aa21d327512e0c8b197616";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A downloader against the local HTTP server, its finished addresses collected on the main
// loop of a fresh director.
class Downloading : public ::testing::Test {
protected:
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        ASSERT_TRUE(server_.start());
        downloader_ = std::make_unique<NDownloader>();
        downloader_->setRetryDelayMs(30);
        downloader_->setSuccessCallback([this](const std::string& url) {
            finished_.push_back(url);
            mainThread_ = std::this_thread::get_id() == testThread_;
        });
        path_ = dir_.path() + "/sub/file.bin";
    }
    void TearDown() override {
        downloader_.reset();
        server_.stop();
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
    }
    std::string url(const std::string& path) const { return "http://" + server_.address() + path; }
    // Frames of 10 ms of the director's clock: retries wait on it.
    template <class F>
    bool loopUntil(F done) {
        return loopMainUntil(done, 0.01f);
    }
    void seedGoodFile() {
        std::system(("mkdir -p '" + dir_.path() + "/sub'").c_str());
        std::ofstream(path_, std::ios::binary) << "good";
    }
    size_t tries(const std::string& path) const { return server_.requestsFor(path).size(); }

    TempDir dir_;
    LocalHttpServer server_;
    std::unique_ptr<NDownloader> downloader_;
    std::vector<std::string> finished_;
    std::thread::id testThread_ = std::this_thread::get_id();
    bool mainThread_ = false;
    std::string path_;
};

TEST_F(Downloading, AWholeReplyWithItsDigestReplacesTheFileAndEndsOnTheMainLoop) {
    seedGoodFile();
    server_.answer("/f.bin", LocalHttpServer::Reply{200, "abc"});
    downloader_->downloadAsync(path_, url("/f.bin"), kAbc);
    ASSERT_TRUE(loopUntil([&] { return !finished_.empty(); }));
    EXPECT_EQ(finished_, (std::vector<std::string>{url("/f.bin")}));
    EXPECT_TRUE(mainThread_);
    EXPECT_EQ(readAll(path_), "abc");
    EXPECT_EQ(tries("/f.bin"), 1u);
}

TEST_F(Downloading, ADocumentWithoutDigestNeedsOnlyAWhole2xxReplyAndMakesItsFolder) {
    server_.answer("/doc.json", LocalHttpServer::Reply{200, "{}"});
    downloader_->downloadAsync(path_, url("/doc.json"));
    ASSERT_TRUE(loopUntil([&] { return !finished_.empty(); }));
    EXPECT_EQ(readAll(path_), "{}");
}

struct BadReplyCase {
    const char* name;
    int status;
    LocalHttpServer::Mode mode;
    const char* body;
};

class BadReply : public Downloading, public ::testing::WithParamInterface<BadReplyCase> {};

TEST_P(BadReply, IsTriedAgainAndNeverReplacesTheGoodFile) {
    seedGoodFile();
    LocalHttpServer::Reply reply{GetParam().status, GetParam().body};
    reply.mode = GetParam().mode;
    server_.answer("/f.bin", reply);
    downloader_->downloadAsync(path_, url("/f.bin"), kAbc);
    ASSERT_TRUE(loopUntil([&] { return tries("/f.bin") >= 3; })) << "retried";
    EXPECT_TRUE(finished_.empty());
    EXPECT_EQ(readAll(path_), "good");
    // Once the server mends the file, the next try takes it.
    server_.answer("/f.bin", LocalHttpServer::Reply{200, "abc"});
    ASSERT_TRUE(loopUntil([&] { return !finished_.empty(); }));
    EXPECT_EQ(readAll(path_), "abc");
    EXPECT_EQ(finished_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, BadReply,
    ::testing::Values(BadReplyCase{"notFound", 404, LocalHttpServer::Mode::Whole, "abc"},
                      BadReplyCase{"serverError", 500, LocalHttpServer::Mode::Whole, "abc"},
                      BadReplyCase{"wrongBytes", 200, LocalHttpServer::Mode::Whole, "abd"},
                      BadReplyCase{"truncated", 200, LocalHttpServer::Mode::Truncated, "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole reply that the disk cannot hold is a failed try: the good file stays and nothing is
// reported done until there is room again.
TEST_F(Downloading, AReplyTheDiskCannotHoldNeverReplacesTheGoodFile) {
    seedGoodFile();
    const std::string body(100, 'x');
    server_.answer("/doc.json", LocalHttpServer::Reply{200, body});
    {
        FileSizeLimit disk(10);
        ASSERT_TRUE(disk.ok());
        downloader_->downloadAsync(path_, url("/doc.json"));
        ASSERT_TRUE(loopUntil([&] { return tries("/doc.json") >= 2; }));
        EXPECT_TRUE(finished_.empty());
        EXPECT_EQ(readAll(path_), "good");
    }
    ASSERT_TRUE(loopUntil([&] { return !finished_.empty(); }));
    EXPECT_EQ(readAll(path_), body);
    std::ifstream part(path_ + ".part");
    EXPECT_FALSE(part.good());
}

TEST_F(Downloading, TheDigestMayComeInUpperCase) {
    server_.answer("/f.bin", LocalHttpServer::Reply{200, "abd"});
    std::string upper = kAbd;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    downloader_->downloadAsync(path_, url("/f.bin"), upper);
    ASSERT_TRUE(loopUntil([&] { return !finished_.empty(); }));
    EXPECT_EQ(readAll(path_), "abd");
}

TEST_F(Downloading, EndingTheDownloaderStopsItsRetriesAndDropsItsCallbacks) {
    server_.answer("/f.bin", LocalHttpServer::Reply{404, ""});
    downloader_->downloadAsync(path_, url("/f.bin"), kAbc);
    ASSERT_TRUE(loopUntil([&] { return tries("/f.bin") >= 1; }));
    downloader_.reset();
    const size_t seen = tries("/f.bin");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_LE(tries("/f.bin"), seen + 1);
    cocos2d::Director::getInstance()->mainLoop(0);
    EXPECT_TRUE(finished_.empty());
}

}  // namespace

namespace {

TEST_F(Downloading, ASecondDownloadOfTheSamePathTakesOverFromTheOneStillRetrying) {
    server_.answer("/doc.json", LocalHttpServer::Reply{500, "busy"});
    downloader_->downloadAsync(path_, url("/doc.json"));
    ASSERT_TRUE(loopUntil([&] { return tries("/doc.json") >= 2; }));
    downloader_->downloadAsync(path_, url("/doc.json"));
    server_.answer("/doc.json", LocalHttpServer::Reply{200, "{\"n\":2}"});
    ASSERT_TRUE(loopUntil([&] { return !finished_.empty() && downloader_->runningCount() == 0; }));
    // Give a second writer's callback its frames, had there been one.
    for (int i = 0; i < 20; ++i) {
        cocos2d::Director::getInstance()->mainLoop(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(finished_.size(), 1u) << "one job for the path";
    EXPECT_EQ(readAll(path_), "{\"n\":2}");
}

}  // namespace

namespace {

struct RefusedCase {
    const char* name;
    int status;
    const char* body;
};

class RefusedEveryTime : public Downloading, public ::testing::WithParamInterface<RefusedCase> {};

// Each wait doubles from the first, and the fifth failed try is the last: 1, 2, 4 and 8 s of
// the director's clock between the five tries, with a first wait of 1 s.
TEST_P(RefusedEveryTime, WaitsTwiceAsLongBeforeEachTryAndGivesUpAfterTheFifth) {
    std::vector<std::string> failed;
    downloader_->setFailureCallback([&](const std::string& u) { failed.push_back(u); });
    downloader_->setRetryDelayMs(1000);
    server_.answer("/f.bin", LocalHttpServer::Reply{GetParam().status, GetParam().body});
    downloader_->downloadAsync(path_, url("/f.bin"), kAbc);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const float waits[] = {1, 2, 4, 8};
    for (size_t i = 0; i < std::size(waits); ++i) {
        const int tried = static_cast<int>(i) + 1;
        SCOPED_TRACE("after try " + std::to_string(tried));
        // The try ends on its worker; the frame after takes its end and starts the wait.
        ASSERT_TRUE(loopMainUntil([&] { return tries("/f.bin") == i + 1 && downloader_->runningCount() == 0; }));
        director->mainLoop(0);
        director->mainLoop(waits[i] - 0.05f);
        EXPECT_EQ(downloader_->startedTries(path_), tried) << "tried again too early";
        director->mainLoop(0.05f);
        EXPECT_EQ(downloader_->startedTries(path_), tried + 1);
    }
    ASSERT_TRUE(loopMainUntil([&] { return tries("/f.bin") == 5 && downloader_->runningCount() == 0; }));
    director->mainLoop(0);
    EXPECT_EQ(failed, (std::vector<std::string>{url("/f.bin")}));
    director->mainLoop(1000);
    EXPECT_EQ(downloader_->runningCount(), 0) << "a sixth try";
    EXPECT_EQ(downloader_->startedTries(path_), 0);
    director->mainLoop(0);
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_TRUE(finished_.empty());
}

INSTANTIATE_TEST_SUITE_P(Downloads, RefusedEveryTime,
                         ::testing::Values(RefusedCase{"notFound", 404, "abc"}, RefusedCase{"serverError", 500, "abc"},
                                           RefusedCase{"wrongDigest", 200, "abd"}),
                         [](const auto& info) { return std::string(info.param.name); });

// libcurl's own entry points, counted for the whole program; the calls go on to the library.
std::atomic<int> g_curlStarts{0};
std::atomic<int> g_curlEnds{0};

}  // namespace

extern "C" CURLcode curl_global_init(long flags) {
    using Start = CURLcode (*)(long);
    static const Start real = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "curl_global_init"));
    g_curlStarts.fetch_add(1);
    return real(flags);
}

extern "C" void curl_global_cleanup(void) {
    using End = void (*)();
    static const End real = reinterpret_cast<End>(dlsym(RTLD_NEXT, "curl_global_cleanup"));
    g_curlEnds.fetch_add(1);
    real();
}

namespace {

TEST_F(Downloading, LibcurlIsStartedOnceForTheProcessAndNotEndedWhileADownloaderWorks) {
    server_.answer("/a.bin", LocalHttpServer::Reply{200, "abc"});
    auto second = std::make_unique<NDownloader>();
    std::vector<std::string> secondFinished;
    second->setSuccessCallback([&](const std::string& u) { secondFinished.push_back(u); });
    second->downloadAsync(dir_.path() + "/second.bin", url("/a.bin"), kAbc);
    ASSERT_TRUE(loopUntil([&] { return !secondFinished.empty(); }));
    // The first downloader's transfer is under way while the second one ends.
    LocalHttpServer::Reply slow{200, "abc"};
    slow.mode = LocalHttpServer::Mode::Stall;
    slow.stallMs = 200;
    server_.answer("/slow.bin", slow);
    downloader_->downloadAsync(path_, url("/slow.bin"), kAbc);
    second.reset();
    ASSERT_TRUE(loopUntil([&] { return !finished_.empty(); }));
    EXPECT_EQ(readAll(path_), "abc");
    EXPECT_EQ(g_curlStarts.load(), 1) << "started by the program's owner alone";
    EXPECT_EQ(g_curlEnds.load(), 0);
}

std::atomic<bool> g_directorMadeOffMain{false};
std::thread::id g_testThread;

TEST_F(Downloading, ATransferEndingAfterTheDirectorsEndMakesNoDirectorOnItsWorker) {
    g_testThread = std::this_thread::get_id();
    static bool listening = false;
    if (!listening) {
        listening = true;
        cocos2d::Director::addRebuildListener(
            [] { if (std::this_thread::get_id() != g_testThread) g_directorMadeOffMain.store(true); });
    }
    LocalHttpServer::Reply slow{200, "abc"};
    slow.mode = LocalHttpServer::Mode::Stall;
    slow.stallMs = 200;
    server_.answer("/slow.bin", slow);
    cocos2d::Director::getInstance()->mainLoop(0);
    downloader_->downloadAsync(path_, url("/slow.bin"), kAbc);
    cocos2d::Director::destroyInstance();
    for (int i = 0; i < 3000 && downloader_->runningCount() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(downloader_->runningCount(), 0);
    EXPECT_FALSE(g_directorMadeOffMain.load());
}

}  // namespace
