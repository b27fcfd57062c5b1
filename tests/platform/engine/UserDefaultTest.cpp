/*
 * Checks that settings written through UserDefault come back unchanged from their text file, and
 * that bad input or a failed write is handled without losing the defaults or the values in memory.
 * The file holds one key, a tab and a value per line. Tests imitate a new process by destroying
 * the singleton and creating it again, which forces a fresh read.
 */
#include <gtest/gtest.h>

#include <climits>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

using namespace cocos2d;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        // Both singletons go before the new path is set, so no settings loaded from an earlier
        // directory carry over.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    // What a new process would see: nothing kept in memory.
    static UserDefault* restart() {
        // Pointers obtained earlier are dead after this, so callers must take the returned one.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    static void writeFile(const std::string& text) {
        // Asking for the path creates the settings object before the new text is on disk. A test
        // must therefore call restart() before it reads values.
        FileUtils::getInstance()->writeStringToFile(text, UserDefault::getInstance()->getFilePath());
    }
    TempDir dir;
};

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getFilePath(), dir.path() + "/UserDefault.txt");
    ud->setBoolForKey("BGSOUND_SETTING", false);
    ud->setIntegerForKey("level", INT_MIN);
    // Neither 0.1f nor 1/3 is a short decimal, so the exact comparisons below need enough digits
    // in the file.
    ud->setFloatForKey("volume", 0.1f);
    ud->setDoubleForKey("ratio", 1.0 / 3.0);
    // Tab and newline separate the fields of the file, so they must be escaped. The final
    // backslash followed by a t must come back as two characters, not as a tab.
    ud->setStringForKey("name", "tab\there\nnew line \\ back\\t");
    ud->setStringForKey("empty", "");
    // Written at once: a process killed now keeps them.
    EXPECT_NE(FileUtils::getInstance()->getStringFromFile(ud->getFilePath()).find("BGSOUND_SETTING\tfalse\n"),
              std::string::npos);

    ud = restart();
    EXPECT_FALSE(ud->getBoolForKey("BGSOUND_SETTING", true));
    EXPECT_EQ(ud->getIntegerForKey("level", 5), INT_MIN);
    EXPECT_EQ(ud->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("name"), "tab\there\nnew line \\ back\\t");
    // A stored empty string is a value and must not fall back to the default.
    EXPECT_EQ(ud->getStringForKey("empty", "default"), "");

    ud->deleteValueForKey("level");
    ud = restart();
    EXPECT_EQ(ud->getIntegerForKey("level", 5), 5);
}

TEST_F(UserDefaultTest, MissingKeysAndUnreadableValuesGiveTheDefault) {
    writeFile(
        "count\tnot a number\n"
        "flag\tyes\n"
        "big\t99999999999\n"
        "no tab on this line\n"
        "bad\\qescape\tx\n"
        "good\t12\n"
        "\tvalue without key\n");
    UserDefault* ud = restart();
    EXPECT_EQ(ud->getIntegerForKey("count", 7), 7);
    // Asked with both defaults, so a fixed answer for "yes" would fail one of the two.
    EXPECT_TRUE(ud->getBoolForKey("flag", true));
    EXPECT_FALSE(ud->getBoolForKey("flag", false));
    EXPECT_EQ(ud->getIntegerForKey("big", -1), -1);
    // Sits after the malformed lines, so one bad line must not end the reading.
    EXPECT_EQ(ud->getIntegerForKey("good", 0), 12);
    EXPECT_EQ(ud->getStringForKey("absent", "dflt"), "dflt");
    EXPECT_TRUE(ud->getBoolForKey("absent", true));
    EXPECT_EQ(ud->getDoubleForKey("absent", 2.5), 2.5);
    EXPECT_EQ(ud->getIntegerForKey("", 3), 3);
}

TEST_F(UserDefaultTest, UnwritableFileReportsFailure) {
    UserDefault* ud = UserDefault::getInstance();
    // A directory where the file should be makes every write fail.
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(ud->getFilePath()));
    ud->setIntegerForKey("k", 1);
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(ud->getIntegerForKey("k"), 1);  // still there for this process
}

}  // namespace
