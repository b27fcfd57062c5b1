#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "game/ServerTool.h"

namespace {

// A damaged channel file is said once, however often it is read, and gives the default
// (empty) channel; an intact file read afterwards is taken as it is.
TEST(AdChannelFile, DamagedFileIsLoggedOnceAndTheDefaultChannelUsed) {
    char pattern[] = "/tmp/ad_damaged_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = std::string(pattern) + "/";
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::vector<std::string> saved = files->getSearchPaths();
    files->setSearchPaths({dir});
    ASSERT_TRUE(files->createDirectory(dir + "tovra"));
    ASSERT_TRUE(files->writeStringToFile("\x89PNG not json", dir + "tovra/adChannel.png"));

    ServerTool* tool = ServerTool::getInstance();
    std::string channel = "unchanged";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(tool->getTovraAdChannelId(), "");
    EXPECT_EQ(tool->getTovraAdChannelId(), "");
    EXPECT_FALSE(ServerTool::readAdChannelMember("channel", channel));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(channel, "unchanged");
    const std::string line = "tovra/adChannel.png is damaged";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << log;

    ASSERT_TRUE(files->writeStringToFile("{\"adChannel\": 7, \"channel\": \"x\"}", dir + "tovra/adChannel.png"));
    EXPECT_EQ(tool->getTovraAdChannelId(), "");
    EXPECT_TRUE(ServerTool::readAdChannelMember("channel", channel));
    EXPECT_EQ(channel, "x");

    ASSERT_TRUE(files->writeStringToFile("{\"adChannel\": \"ad-3\"}", dir + "tovra/adChannel.png"));
    // Read through the member reader: the endpoint would keep a found channel for the run.
    EXPECT_TRUE(ServerTool::readAdChannelMember("adChannel", channel));
    EXPECT_EQ(channel, "ad-3");
    files->setSearchPaths(saved);
    EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
}

}  // namespace
