/*
 * Gives each test a running local account service, a client configured to match it and a private
 * folder for its files. `SetUp` saves the process-wide file paths and replaces them, and
 * `TearDown` puts them back. A test calls `initClient` to start the client, then `pumpUntil` or
 * `settle` to let replies through, since completions run when the main queue is drained. Log lines
 * are gathered in a static list that tests can search.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LocalAccountServer.h"
#include "ZVServer.h"
#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "shell/DispatchQueue.h"
#include "shell/PhoneServices.h"
#include "shell/UIApplication.h"
#include "shell/UIScreen.h"
#include "support/ProcessTempDir.h"

// The account service on loopback with the values the client is built with, a bundle folder
// holding "tovra/adChannel.png", a Documents folder of its own and every log line captured.
class AccountServiceFixture : public ::testing::Test {
protected:
    // This key and the two secrets below go both to the local service and to the client's settings
    // or `init` call. Both sides must use the same values.
    static constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kSignSecret = "fedcba9876543210fedcba9876543210";
    static constexpr const char* kRegSecret = "reg-secret12";
    static constexpr const char* kIdfa = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
    static constexpr const char* kConfig =
        R"({"channel":"appstore","adChannel":"ad01","game":"sample_game","gid":"7","tovra_splash":1})";

    void SetUp() override {
        ZVServer::reset();
        // A parameterised test has a slash in its name, such as "AnswerAndEffect/noType", which
        // simply makes a nested folder because `create_directories` builds every level.
        folder_ = processTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::create_directories(folder_ + "bundle/tovra");
        std::filesystem::create_directories(folder_ + "docs");
        writeConfig(kConfig);
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        savedPaths_ = files->getSearchPaths();
        savedWritable_ = files->getWritablePath();
        // Replaces the search paths instead of adding to them, so a lookup through them can't find
        // a file of the real bundle.
        files->setSearchPaths({folder_ + "bundle/"});
        files->setWritablePath(folder_ + "docs/");
        UIDevice::setAdvertisingIdentifier(kIdfa);
        Reachability::setStatus(Reachability::ReachableViaWiFi);
        ZVServer::Settings settings;
        settings.signSecret = kSignSecret;
        settings.registrationSecret = kRegSecret;
        // Three seconds is well under the 30 s of `pumpUntil`, so a request that times out can
        // still report back within the wait.
        settings.getTimeoutMs = 3000;
        settings.postTimeoutMs = 3000;
        ZVServer::setSettings(settings);
        logs().clear();
        GameDebugger::setObserver(&capture);
        // If this fails, the test body is not run, but `TearDown` still is.
        ASSERT_TRUE(service_.start());
    }

    void TearDown() override {
        // The client is reset while the service is still up, and the log observer is removed last
        // of the three.
        ZVServer::reset();
        service_.stop();
        GameDebugger::setObserver(nullptr);
        cocos2d::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        cocos2d::FileUtils::getInstance()->setWritablePath(savedWritable_);
    }

    void writeConfig(const std::string& text) { std::ofstream(folder_ + "bundle/tovra/adChannel.png") << text; }
    std::string markerPath() const { return folder_ + "docs/ZVSDK_save.plist"; }
    void markInstalled() { std::ofstream(markerPath()) << "activated."; }

    // Starts the client against the local service, with the install already reported unless
    // a test asks otherwise.
    void initClient(bool installed = true) {
        // The marker file has to exist before `init`. With `installed` false none is written,
        // which leaves the install report to be made.
        if (installed) markInstalled();
        ZVServer::init(service_.root(), "ios", kAppKey);
    }

    // Runs the main queue until `done` holds or 30 s pass.
    static bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            // Draining comes before the check, because the completions it runs are what usually
            // make `done` true.
            UIApplication::sharedApplication()->drainMainQueue();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Waits for every request to end and every completion to run.
    static void settle() {
        // The order matters: requests finish first, and then the completions they queued for the
        // main thread are run.
        DispatchQueue::waitIdle();
        UIApplication::sharedApplication()->drainMainQueue();
    }

    // A static local in a header gives one list for the whole program. It outlives each fixture,
    // which is why `SetUp` clears it.
    static std::vector<std::string>& logs() {
        static std::vector<std::string> lines;
        return lines;
    }
    static std::mutex& logLock() {
        static std::mutex m;
        return m;
    }
    // Static because the observer is a plain function pointer with no fixture to refer to. The
    // lock lets lines come from worker threads too.
    static void capture(const char*, int, const char* line) {
        std::lock_guard<std::mutex> g(logLock());
        logs().push_back(line);
    }
    static bool anyLogHolds(const std::string& text) {
        std::lock_guard<std::mutex> g(logLock());
        for (const std::string& line : logs())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::string folder_;
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
    LocalAccountServer service_{{kAppKey, kSignSecret, kRegSecret}};
};
