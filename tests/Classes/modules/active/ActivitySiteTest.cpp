#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "../common/KitLog.h"
#include "ActivityDevice.h"
#include "ActivitySite.h"
#include "LocalHttpServer.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "modules/active/ActivityConfig.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ActivityParser.h"
#include "modules/active/NDownloader.h"
#include "platform/engine/TempDir.h"

using fightNS::ActivityHelper;

namespace {

struct Count {
    int count = 0;
    void on(TEvent*) { ++count; }
};

// The operator's site on the local HTTP server over the sample files, and the service of a
// device that last chose server 3 fetching from it.
class ActivitySite : public ::testing::Test {
protected:
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        // Only this device's files: a search path an earlier test left would name another site.
        cocos2d::FileUtils::destroyInstance();
        const char* build = std::getenv("GAME_BINARY_DIR");
        ASSERT_NE(build, nullptr);
        samples_ = std::string(build) + "/sample_data";
        server_.setRoot(samples_);
        ASSERT_TRUE(server_.start());
        root_ = dir_.path() + "/";
        writeActivityDevice(root_, "http://" + server_.address() + "/activity/%d/config.json", 3);
        cocos2d::FileUtils::getInstance()->setWritablePath(root_);
        cocos2d::FileUtils::getInstance()->addSearchPath(root_ + "bundle/");
        ActivityHelper::destroyInstance();
        TMessage::getInstance()->listenMsg(ActivityHelper::kMsgActivityResourcesDone, doneHandle_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(ActivityHelper::kMsgActivityResourcesDone, doneHandle_);
        ActivityHelper::destroyInstance();
        server_.stop();
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils::destroyInstance();
    }
    // Frames of 10 ms of the director's clock: retries wait on it.
    template <class F>
    bool loopUntil(F done) {
        return loopMainUntil(done, 0.01f);
    }
    std::string url(const std::string& file) const { return "http://" + server_.address() + "/activity/" + file; }

    TempDir dir_;
    LocalHttpServer server_;
    std::string samples_, root_;
    Count done_;
    TEventHandle<Count> doneHandle_{&done_, &Count::on};
};

TEST_F(ActivitySite, TheChosenServersDocumentAndItsFilesArriveWithTheirDigests) {
    ASSERT_TRUE(publishActivitySite(server_, samples_, {{2, 3}, ""}));
    ActivityHelper* helper = ActivityHelper::getInstance();
    helper->getDownloader()->setRetryDelayMs(30);
    helper->startActivityWork();
    ASSERT_TRUE(loopUntil([&] { return done_.count > 0; })) << "17 never came";
    EXPECT_EQ(done_.count, 1);
    EXPECT_EQ(server_.requestsFor("/activity/3/config.json").size(), 1u);
    EXPECT_TRUE(server_.requestsFor("/activity/2/config.json").empty());
    const auto& entries = helper->getActivityConfig();
    ASSERT_EQ(entries.size(), 6u);
    const struct {
        fightNS::ActivityType type;
        const char* title;
        const char* tab;
        const char* page;
    } expected[] = {{fightNS::TEXT, "News 3", "tab_news.png", "text_tall.ccbi"},
                    {fightNS::YUEKA, "Monthly card 3", "tab_card.png", ""},
                    {fightNS::TEXT, "Event 3", "tab_event.png", "text_short.ccbi"},
                    {fightNS::GOUMAIJINBI, "Gold 3", "tab_gold.png", ""},
                    {fightNS::MAMMON, "God of wealth 3", "tab_mammon.png", ""},
                    {fightNS::DTD_QUANMINAIZHUANZHUAN, "Carnival 3", "tab_event.png", ""}};
    const std::set<std::string> ready = helper->getDownloadedURL();
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(entries[i]->type, expected[i].type);
        EXPECT_EQ(entries[i]->title, expected[i].title);
        EXPECT_EQ(entries[i]->id, 3);
        EXPECT_EQ(entries[i]->tabBgPath, root_ + "activity/3/" + expected[i].tab);
        EXPECT_EQ(ready.count(url(expected[i].tab)), 1u);
        EXPECT_TRUE(std::filesystem::exists(entries[i]->tabBgPath));
        if (*expected[i].page != '\0') { EXPECT_EQ(ready.count(url(expected[i].page)), 1u); }
    }
    EXPECT_EQ(std::filesystem::file_size(root_ + "activity/3/text_tall.ccbi"),
              std::filesystem::file_size(samples_ + "/activity/text_tall.ccbi"));
}

// Seconds since 1970 of a local time.
uint32_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day, t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
    t.tm_isdst = -1;
    return static_cast<uint32_t>(std::mktime(&t));
}

// Published at noon on 3 January 2027, the pages run as the sample world's timed activities
// do: from the first second of 27 December 2026 to the last of 5 January 2027.
TEST_F(ActivitySite, ThePagesRunFromAWeekBeforeTheirPublishingToTwoDaysAfter) {
    ASSERT_TRUE(publishActivitySite(server_, samples_, {{3}, "", localTime(2027, 1, 3, 12, 0, 0)}));
    ActivityHelper* helper = ActivityHelper::getInstance();
    helper->getDownloader()->setRetryDelayMs(30);
    helper->startActivityWork();
    ASSERT_TRUE(loopUntil([&] { return done_.count > 0; })) << "17 never came";
    const auto& entries = helper->getActivityConfig();
    ASSERT_EQ(entries.size(), 6u);
    for (const auto* entry : entries) {
        SCOPED_TRACE(entry->title);
        EXPECT_EQ(entry->date, "2026-12-27 - 2027-01-05");
        EXPECT_EQ(entry->start, localTime(2026, 12, 27, 0, 0, 0));
        EXPECT_EQ(entry->end, localTime(2027, 1, 5, 23, 59, 59));
    }
}

TEST_F(ActivitySite, AFilePublishedWithAWrongDigestNeverCountsReady) {
    ASSERT_TRUE(publishActivitySite(server_, samples_, {{3}, "tab_card.png"}));
    ActivityHelper* helper = ActivityHelper::getInstance();
    helper->getDownloader()->setRetryDelayMs(30);
    helper->startActivityWork();
    // Every other file of the document (four tabs, two pages) has arrived before the count is read.
    ASSERT_TRUE(loopUntil([&] { return helper->getDownloadedURL().size() >= 6; }));
    // The bad file is fetched at least twice (a retry) before the test looks.
    ASSERT_TRUE(loopUntil([&] { return server_.requestsFor("/activity/tab_card.png").size() >= 2; }));
    EXPECT_EQ(helper->getDownloadedURL().count(url("tab_card.png")), 0u);
    EXPECT_EQ(helper->getRemainDownloads(), 1);
    EXPECT_EQ(done_.count, 0);
    EXPECT_FALSE(std::filesystem::exists(root_ + "activity/3/tab_card.png"));
}

// The monthly card's tab is published with a wrong digest, the gold purchase's answers 404 and
// the god of wealth's 500: each is fetched five times, named once, and the three other
// activities come with message 17. The retries wait on the director's clock, driven here in
// frames of a second; the waits of the default downloader take 75 s of it.
TEST_F(ActivitySite, FilesThatNeverArriveAreNamedOnceAndTheOtherActivitiesCome) {
    ASSERT_TRUE(publishActivitySite(server_, samples_, {{3}, "tab_card.png"}));
    server_.answer("/activity/tab_gold.png", LocalHttpServer::Reply{404, "gone"});
    server_.answer("/activity/tab_mammon.png", LocalHttpServer::Reply{500, "busy"});
    KitLog log;
    ActivityHelper* helper = ActivityHelper::getInstance();
    helper->startActivityWork();
    ASSERT_TRUE(loopMainUntil([&] { return done_.count > 0; }, 1.0f)) << "17 never came";
    for (int i = 0; i < 100; ++i) cocos2d::Director::getInstance()->mainLoop(1.0f);
    EXPECT_EQ(done_.count, 1);
    const std::set<std::string> ready = helper->getDownloadedURL();
    for (const char* file : {"tab_card.png", "tab_gold.png", "tab_mammon.png"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(server_.requestsFor(std::string("/activity/") + file).size(), 5u);
        EXPECT_EQ(ready.count(url(file)), 0u);
        size_t named = 0;
        for (const KitLog::Line& line : KitLog::lines())
            if (line.text.find(url(file)) != std::string::npos && line.text.find("could not be fetched") != std::string::npos)
                ++named;
        EXPECT_EQ(named, 1u);
    }
    const auto& entries = helper->getActivityConfig();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->title, "News 3");
    EXPECT_EQ(entries[1]->title, "Event 3");
    EXPECT_EQ(entries[2]->title, "Carnival 3");
    for (const auto* entry : entries) EXPECT_EQ(ready.count(entry->tabBgUrl), 1u) << entry->title;
    EXPECT_TRUE(helper->isActivityResDownloadDone());
}

TEST_F(ActivitySite, AMissingFileIsRefused) {
    EXPECT_FALSE(publishActivitySite(server_, dir_.path(), {}));
}

}  // namespace
