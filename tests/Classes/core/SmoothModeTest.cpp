/*
 * Launches the application in a child process with a stored SMOOTH_MODE and gets the chosen frame
 * rate back as the child's exit code, which EXPECT_EXIT compares with the expected one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/AppDelegate.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/UserDefault.h"

namespace {

struct StoredMode {
    const char* name;
    int stored;
    int framesPerSecond;
};

class SmoothModeAtLaunch : public ::testing::TestWithParam<StoredMode> {};

// The whole launch runs once per process, so each stored value gets a fresh process; it exits
// with the frame rate the launch chose.
[[noreturn]] void launchWithStoredSmoothMode(int stored) {
    char tmpl[] = "/tmp/smooth_mode_XXXXXX";
    // 1 is no frame rate in the table, so a failed set-up can't pass.
    if (mkdtemp(tmpl) == nullptr) std::_Exit(1);
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    files->setWritablePath(tmpl);
    files->setSearchPaths({std::string(std::getenv("GAME_BINARY_DIR")) + "/sample_data/"});
    cocos2d::UserDefault::getInstance()->setIntegerForKey("SMOOTH_MODE", stored);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setOpenGLView(cocos2d::GLView::create("smooth mode"));
    director->setDrawingEnabled(false);
    AppDelegate app;
    app.applicationDidFinishLaunching();
    // A quotient just under 60 would be cut to 59 by the cast alone.
    const int framesPerSecond = static_cast<int>(std::lround(1.0 / director->getAnimationInterval()));
    std::error_code ignored;
    std::filesystem::remove_all(tmpl, ignored);
    // _Exit runs no destructors or exit handlers, hence the directory is removed first.
    std::_Exit(framesPerSecond);
}

TEST_P(SmoothModeAtLaunch, AStoredNonZeroIntegerRunsAtThirty) {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    // With the threadsafe style the child is the test binary started afresh, so it inherits none
    // of this process's singletons.
    EXPECT_EXIT(launchWithStoredSmoothMode(GetParam().stored), ::testing::ExitedWithCode(GetParam().framesPerSecond),
                "");
}

INSTANTIATE_TEST_SUITE_P(Stored, SmoothModeAtLaunch, ::testing::Values(
    StoredMode{"one", 1, 30}, StoredMode{"zero", 0, 60}, StoredMode{"two", 2, 30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
