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
    EXPECT_EQ(watch.summary(), "longest frame 250 ms (frame 2, scene 7, screens Bag, transfers 2), 2 frames over 100 ms");
}

TEST(FrameWatch, ARunOfShortFramesSaysNoneWasOver) {
    FrameWatch watch(0.1, [] { return std::string("scene 1002"); });
    ::testing::internal::CaptureStderr();
    for (long frame = 1; frame <= 100; ++frame) watch.add(frame, frame == 40 ? 0.012 : 0.004);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(watch.summary(), "longest frame 12 ms (frame 40, scene 1002), 0 frames over 100 ms");
}

}  // namespace
