/*
 * Checks how names are resolved through the search paths, which names from data files are
 * accepted, and how missing or broken files read. The fixture puts a.txt in two folders with
 * different text and b.txt in one, so the text read back tells which folder answered. FileUtils is
 * a singleton, so it is destroyed before and after each fixture test to keep search paths from
 * carrying over. The DataNames tests look only at the name and the logged line, so they need no
 * files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TempDir.h"
#include "engine/DataFiles.h"
#include "engine/FileUtils.h"

using namespace cocos2d;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        for (const char* sub : {"/update", "/bundle"}) ASSERT_TRUE(files->createDirectory(dir.path() + sub));
        put("/bundle/a.txt", "bundle a");
        put("/bundle/b.txt", "bundle b");
        put("/update/a.txt", "update a");
    }
    void TearDown() override { FileUtils::destroyInstance(); }
    // A failed ASSERT here leaves only this helper; the calling test is marked failed but runs on.
    void put(const std::string& rel, const std::string& text) {
        ASSERT_TRUE(files->writeStringToFile(text, dir.path() + rel));
    }
    TempDir dir;
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, EarlierSearchPathWinsAndFrontInsertTakesPrecedence) {
    files->setSearchPaths({dir.path() + "/bundle"});
    EXPECT_EQ(files->getStringFromFile("a.txt"), "bundle a");

    files->addSearchPath(dir.path() + "/update", true);
    // Paths are stored with a closing slash, whether or not the caller gave one.
    EXPECT_EQ(files->getSearchPaths().front(), dir.path() + "/update/");
    EXPECT_EQ(files->getStringFromFile("a.txt"), "update a");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "bundle b");  // falls through
    EXPECT_EQ(files->fullPathForFilename("b.txt"), dir.path() + "/bundle/b.txt");

    // Adding a known path again moves it rather than listing it twice.
    files->addSearchPath(dir.path() + "/update/", false);
    // The added path matched the stored one and, with false, went to the back, so the bundle's
    // a.txt is found first again.
    ASSERT_EQ(files->getSearchPaths().size(), 2u);
    EXPECT_EQ(files->getStringFromFile("a.txt"), "bundle a");
}

// Names read from data files stay in the data folders: relative, with no ".." segment.
TEST(DataNames, RelativeNamesWithoutParentSegmentsOnly) {
    struct Case { const char* name; bool inside; };
    // Two dots count only as a whole segment, so "a..b" and "..png" pass. Backslashes separate
    // segments too, and a drive prefix is refused even without a slash after it. "ui/.." is
    // refused although it would lead no higher than the root: the segment itself is what matters.
    const Case cases[] = {{"ui/allplist/Guide.png", true},
                          {"Guide.png", true},
                          {"a..b/c.png", true},
                          {"..png", true},
                          {"ui/./x.png", true},
                          {"../../../outside.png", false},
                          {"..", false},
                          {"ui/../../x.png", false},
                          {"ui/..", false},
                          {"ui\\..\\x.png", false},
                          {"/etc/passwd", false},
                          {"\\share\\x.png", false},
                          {"C:/x.png", false},
                          {"c:x.png", false},
                          {"", false}};
    for (const Case& c : cases) EXPECT_EQ(isDataName(c.name), c.inside) << c.name;
}

// A refused name is said in one line that names what named it; an accepted one says nothing.
TEST(DataNames, ARefusedNameIsSaidWithTheFileThatNamedIt) {
    struct Case { const char* name; bool inside; };
    const Case cases[] = {{"ui/a.png", true}, {"../a.png", false}, {"/a.png", false}};
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        // The first argument is just the label that opens the logged line; no such file is created
        // here.
        EXPECT_EQ(acceptDataName("ui/list.plist", c.name), c.inside) << c.name;
        const std::string logged = ::testing::internal::GetCapturedStderr();
        if (c.inside)
            EXPECT_EQ(logged, "") << c.name;
        else
            EXPECT_EQ(logged, "ui/list.plist: file \"" + std::string(c.name) + "\" lies outside the data folders; refused\n")
                << c.name;
    }
}

TEST_F(FileUtilsTest, APropertyListThatDoesNotParseIsNamedInTheLine) {
    // The text stops with dict and plist still open, so the parse fails.
    put("/bundle/cut.plist", "<?xml version=\"1.0\"?><plist><dict><key>a</key>");
    files->addSearchPath(dir.path() + "/bundle");
    ::testing::internal::CaptureStderr();
    const ValueMap map = files->getValueMapFromFile("cut.plist");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(map.empty());
    EXPECT_NE(log.find("\"cut.plist\""), std::string::npos) << log;
    // Exactly one newline: a second message about the same failure would break this.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(FileUtilsTest, MissingFilesReadAsEmpty) {
    files->setSearchPaths({dir.path() + "/bundle"});
    EXPECT_FALSE(files->isFileExist("nothing.txt"));
    EXPECT_TRUE(files->getDataFromFile("nothing.txt").isNull());
    // An empty name stays empty instead of resolving to the search folder itself.
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_EQ(files->fullPathForFilename(dir.path() + "/bundle"), "");  // a directory is no file
    EXPECT_TRUE(files->isFileExist(dir.path() + "/bundle/a.txt"));      // absolute names as they are
}

TEST_F(FileUtilsTest, WritablePathFollowsTheRootAndIsCreated) {
    // Neither "state" nor "deep" exists yet; both must be made for the write below to succeed.
    files->setWritablePath(dir.path() + "/state/deep");
    EXPECT_EQ(files->getWritablePath(), dir.path() + "/state/deep/");
    EXPECT_TRUE(files->writeStringToFile("x", files->getWritablePath() + "f"));
}

}  // namespace
