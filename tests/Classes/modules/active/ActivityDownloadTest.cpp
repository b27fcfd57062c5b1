/*
 * Drives the activity service from its two configuration files to the message that says all
 * resources are there. The fixture writes a notify file and saved login data into a temporary
 * folder, and the service builds its address and storage path from them. A test then writes the
 * activity document to disk and calls onDownloadJson with an address, as if that download had
 * ended, so no server is needed. The service, the file utilities and the director are
 * process-wide, so they are dropped before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../common/KitLog.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ActivityParser.h"
#include "modules/active/NDownloader.h"
#include "platform/engine/TempDir.h"

using fightNS::ActivityHelper;

namespace {

// Nothing listens on the discard port, so the service's own downloads of the listed files fail
// and retry while the test reports their ends itself.
constexpr const char* kRoot = "http://127.0.0.1:9/act/";

bool logged(const std::string& text) { return KitLog::has(text); }

// Counts how often the service posts its message that the resources are done, so that a test can
// tell one post from none or two.
struct Seventeen {
    int count = 0;
    void on(TEvent*) { ++count; }
};

// Each value brings its own tags, such as "<integer>7</integer>", so one helper writes strings and
// numbers alike. Nothing is escaped: keys and values must already be valid XML.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries) text += "  <key>" + key + "</key>\n  " + value + "\n";
    return text + "</dict>\n</plist>\n";
}

// The service over a writable folder of its own, a notify file naming the activity address
// and saved login data with server 7 unless a test writes its own.
class ActivityDownload : public ::testing::Test {
protected:
    // The order matters. The configuration files and search paths are in place before a test first
    // asks for the service, which adds its own folder behind them. The old service is destroyed
    // before the listener is added, so the count starts with this test's service.
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        // Search paths an earlier test left would come before this test's folder.
        cocos2d::FileUtils::destroyInstance();
        root_ = dir_.path() + "/";
        std::filesystem::create_directories(root_ + "bundle/notify");
        writeNotify(true);
        writeLogin(true);
        cocos2d::FileUtils::getInstance()->setWritablePath(root_);
        cocos2d::FileUtils::getInstance()->addSearchPath(root_ + "bundle/");
        ActivityHelper::destroyInstance();
        log_.emplace();
        TMessage::getInstance()->listenMsg(ActivityHelper::kMsgActivityResourcesDone, done_);
    }
    // The listener goes first, because the handle and its counter are members that die with the
    // fixture while the message hub lives on.
    void TearDown() override {
        TMessage::getInstance()->removeMsg(ActivityHelper::kMsgActivityResourcesDone, done_);
        log_.reset();
        ActivityHelper::destroyInstance();
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils::destroyInstance();
    }
    // Without the activity entry the file is still a readable plist with an announcement address,
    // so the test meets a missing key and not a broken file. The "%d" in the address is where the
    // server id goes.
    void writeNotify(bool withActivity) {
        std::vector<std::pair<std::string, std::string>> entries = {
            {"announcement", "<string>http://127.0.0.1:9/notice/</string>"}};
        if (withActivity) entries.push_back({"activity", "<string>http://127.0.0.1:9/activity/%d/config.json</string>"});
        std::ofstream(root_ + "bundle/notify/notify.config") << plist(entries);
    }
    // Leaves the user name in place when the server id is left out, so the login data is readable
    // but names no server.
    void writeLogin(bool withServer) {
        std::vector<std::pair<std::string, std::string>> entries = {{"userName", "<string>hero</string>"}};
        if (withServer) entries.push_back({"serverId", "<integer>7</integer>"});
        std::ofstream(root_ + "loginData.plist") << plist(entries);
    }
    // The activity document arrives listing `files`, none of them on the device.
    void activityArrives(const std::vector<std::string>& files) {
        ActivityHelper* helper = ActivityHelper::getInstance();
        // Must come before the paths and the address are used: it reads server id 7 and fills in
        // both. A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(helper->getActivityUrlFromConfig());
        std::string resources;
        // Joins the entries with commas but puts none in front of the first: a.png and b.png give
        // {"r-path":"a.png"},{"r-path":"b.png"}, and an empty list gives an empty array.
        for (const std::string& f : files) resources += std::string(resources.empty() ? "" : ",") + "{\"r-path\":\"" + f + "\"}";
        // An output stream does not create folders, so the server's folder has to exist before the
        // document is written.
        std::filesystem::create_directories(helper->getStoragePath() + "7");
        std::ofstream(helper->getActivityJsonPath())
            << "{\"res_root\":\"" << kRoot << "\",\"resources\":[" << resources << "],\"config\":[{\"type\":\"Text\",\"start\":0,\"end\":4000000000}]}";
        // The address passed in tells the service which download ended. For the activity's own
        // address it reads the document just written and counts the files that are missing.
        helper->onDownloadJson(helper->getActivityUrl());
    }

    TempDir dir_;
    std::optional<KitLog> log_;
    std::string root_;
    Seventeen seventeen_;
    // Declared after the counter whose address it takes, since members are built in the order they
    // are declared.
    TEventHandle<Seventeen> done_{&seventeen_, &Seventeen::on};
};

TEST_F(ActivityDownload, TheServerIdNamesTheAddressAndTheFolder) {
    ActivityHelper* helper = ActivityHelper::getInstance();
    ASSERT_TRUE(helper->getActivityUrlFromConfig());
    EXPECT_EQ(helper->getActivityUrl(), "http://127.0.0.1:9/activity/7/config.json");
    EXPECT_EQ(helper->getActivityJsonPath(), root_ + "activity/7/config.json");
    EXPECT_EQ(helper->getActivityParser()->getStoragePath(), root_ + "activity/7/");
}

// Two halves with one piece missing in each: first the server id, then the activity address. The
// service is destroyed in between, so the second half reads the files afresh and keeps nothing
// from the first.
TEST_F(ActivityDownload, WithoutAServerIdOrAnActivityAddressNothingStarts) {
    writeLogin(false);
    ActivityHelper::getInstance()->startActivityWork();
    EXPECT_TRUE(logged("loginData.plist has wrong content"));
    EXPECT_EQ(ActivityHelper::getInstance()->getActivityUrl(), "");
    EXPECT_EQ(ActivityHelper::getInstance()->getDownloader()->runningCount(), 0);
    writeLogin(true);
    writeNotify(false);
    ActivityHelper::destroyInstance();
    EXPECT_FALSE(ActivityHelper::getInstance()->getActivityUrlFromConfig());
    EXPECT_TRUE(logged("notify.config has wrong content"));
}

// The count is -1 before any document, 3 once the document is read, 1 after a.png and b.png, and 0
// after c.png, which posts the message. The end of c.png reported again neither posts a second
// time nor takes the count below 0.
TEST_F(ActivityDownload, TheLastOfItsOwnResourcesPostsSeventeenOnce) {
    ActivityHelper* helper = ActivityHelper::getInstance();
    EXPECT_EQ(helper->getRemainDownloads(), -1);
    EXPECT_FALSE(helper->isActivityResDownloadDone());
    activityArrives({"a.png", "b.png", "c.png"});
    ASSERT_EQ(helper->getActivityParser()->getActivityConfig().size(), 1u);
    EXPECT_EQ(helper->getRemainDownloads(), 3);
    helper->onDownloadJson(std::string(kRoot) + "a.png");
    helper->onDownloadJson(std::string(kRoot) + "b.png");
    // A file of the announcement document, or one the activity did not list, counts nothing.
    helper->onDownloadJson("http://127.0.0.1:9/notice/page.png");
    EXPECT_EQ(helper->getRemainDownloads(), 1);
    EXPECT_EQ(seventeen_.count, 0);
    helper->onDownloadJson(std::string(kRoot) + "c.png");
    EXPECT_EQ(seventeen_.count, 1);
    EXPECT_TRUE(helper->isActivityResDownloadDone());
    EXPECT_TRUE(logged("Download All Activity Resources Done!"));
    helper->onDownloadJson(std::string(kRoot) + "c.png");
    EXPECT_EQ(seventeen_.count, 1) << "a second end of the same file";
    EXPECT_EQ(helper->getRemainDownloads(), 0);
    EXPECT_EQ(helper->getDownloadedURL().count(std::string(kRoot) + "b.png"), 1u);
    // The notice page is remembered as downloaded although it did not lower the count: the set of
    // addresses and the count are kept apart.
    EXPECT_EQ(helper->getDownloadedURL().count("http://127.0.0.1:9/notice/page.png"), 1u);
}

// With an empty list no download ends later that could post the message, so a screen has to ask
// isActivityResDownloadDone and not just wait for it.
TEST_F(ActivityDownload, NothingMissingIsDoneAtOnceWithoutSeventeen) {
    activityArrives({});
    EXPECT_TRUE(ActivityHelper::getInstance()->isActivityResDownloadDone());
    EXPECT_EQ(seventeen_.count, 0);
}

// The broken text replaces the document on disk, yet the one file still awaited from the good
// document stays awaited, and its end still posts the message.
TEST_F(ActivityDownload, AnUnreadableDocumentKeepsThePreviousCount) {
    activityArrives({"a.png"});
    ActivityHelper* helper = ActivityHelper::getInstance();
    std::ofstream(helper->getActivityJsonPath()) << "{broken";
    helper->onDownloadJson(helper->getActivityUrl());
    EXPECT_EQ(helper->getRemainDownloads(), 1);
    helper->onDownloadJson(std::string(kRoot) + "a.png");
    EXPECT_EQ(seventeen_.count, 1);
}

}  // namespace

namespace {

// The same relative name exists in the bundle and in the activity folder. A lookup takes the first
// search path that has the file, so the activity folder must stay at the back for the shipped text
// to win.
TEST_F(ActivityDownload, TheActivityFolderIsSearchedLastSoNoDownloadShadowsAShippedFile) {
    std::ofstream(root_ + "bundle/notify/shipped.txt") << "shipped";
    ActivityHelper* helper = ActivityHelper::getInstance();
    std::filesystem::create_directories(helper->getStoragePath() + "notify");
    std::ofstream(helper->getStoragePath() + "notify/shipped.txt") << "downloaded";
    const std::vector<std::string>& paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back(), helper->getStoragePath());
    EXPECT_EQ(cocos2d::FileUtils::getInstance()->getStringFromFile("notify/shipped.txt"), "shipped");
}

}  // namespace
