#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ActivityDevice.h"
#include "LocalHttpServer.h"
#include "engine/Director.h"
#include "engine/PoolManager.h"
#include "modules/active/NDownloader.h"
#include "platform/engine/TempDir.h"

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
    template <class F>
    bool loopUntil(F done) {
        return loopMainUntil(done);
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
