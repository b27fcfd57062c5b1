#include <gtest/gtest.h>

#include <string>

#include "FrameWatch.h"

namespace {

// A frame over the limit says what the client was doing; the run's last line keeps the longest.
TEST(FrameWatch, FramesOverTheLimitGetALineAndTheLongestIsKept) {
    int described = 0;
    FrameWatch watch(0.1, [&described] { return "scene 7, screens Bag, transfers " + std::to_string(++described); });
    ::testing::internal::CaptureStderr();
    watch.add(1, 0.020);
    watch.add(2, 0.250);
    watch.add(3, 0.120);
    watch.add(4, 0.100);  // at the limit, not over it
    const std::string lines = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(lines,
              "game_client: frame 2 took 250 ms (scene 7, screens Bag, transfers 2)\n"
              "game_client: frame 3 took 120 ms (scene 7, screens Bag, transfers 3)\n");
    EXPECT_EQ(watch.overLimit(), 2);
    EXPECT_EQ(watch.longestFrame(), 2);
    EXPECT_EQ(watch.summary(),
              "longest frame 250 ms (frame 2, scene 7, screens Bag, transfers 2), 2 frames over 100 ms, 0 of them "
              "loading; outside loading the longest 250 ms (frame 2, scene 7, screens Bag, transfers 2)");
}

// A scene switch makes the frame that builds the next scene, the frame that shows it and any
// frame under a loading screen loading; the others are play, and the summary keeps both.
TEST(FrameWatch, FramesAroundASceneSwitchOrUnderALoadingScreenAreLoading) {
    const int town = 1;
    const int battle = 2;
    FrameWatch watch(0.1, [] { return std::string("x"); });
    ::testing::internal::CaptureStderr();
    watch.add(1, 0.150, &town);           // play
    watch.add(2, 0.300, &town);           // builds the battle scene
    watch.add(3, 0.200, &battle);         // the first frame of the battle
    watch.add(4, 0.110, &battle);         // play again
    watch.add(5, 0.400, &battle, true);   // the loading screen over the battle
    watch.add(6, 0.020, &battle);
    watch.finish();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "game_client: frame 1 took 150 ms (x)\n"
              "game_client: frame 2 took 300 ms while loading (x)\n"
              "game_client: frame 3 took 200 ms while loading (x)\n"
              "game_client: frame 4 took 110 ms (x)\n"
              "game_client: frame 5 took 400 ms while loading (x)\n");
    EXPECT_EQ(watch.overLimit(), 5);
    EXPECT_EQ(watch.overLimitLoading(), 3);
    EXPECT_EQ(watch.longestFrame(), 5);
    EXPECT_DOUBLE_EQ(watch.longestOutsideLoading(), 0.150);
    EXPECT_EQ(watch.summary(),
              "longest frame 400 ms (frame 5, x), 5 frames over 100 ms, 3 of them loading; outside loading the longest "
              "150 ms (frame 1, x)");
}

// The last frame is judged by finish(), with no frame after it.
TEST(FrameWatch, TheLastFrameIsJudgedAtTheEnd) {
    const int town = 1;
    FrameWatch watch(0.1, [] { return std::string("y"); });
    ::testing::internal::CaptureStderr();
    watch.add(1, 0.010, &town);
    watch.add(2, 0.500, &town);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::testing::internal::CaptureStderr();
    watch.finish();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "game_client: frame 2 took 500 ms (y)\n");
    EXPECT_EQ(watch.summary(), "longest frame 500 ms (frame 2, y), 1 frames over 100 ms, 0 of them loading; outside "
                               "loading the longest 500 ms (frame 2, y)");
}

TEST(FrameWatch, ARunOfShortFramesSaysNoneWasOver) {
    FrameWatch watch(0.1, [] { return std::string("scene 1002"); });
    ::testing::internal::CaptureStderr();
    for (long frame = 1; frame <= 100; ++frame) watch.add(frame, frame == 40 ? 0.012 : 0.004);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(watch.summary(), "longest frame 12 ms (frame 40, scene 1002), 0 frames over 100 ms");
}

}  // namespace
