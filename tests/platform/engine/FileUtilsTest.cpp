#include <gtest/gtest.h>

#include "TempDir.h"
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
    EXPECT_EQ(files->getSearchPaths().front(), dir.path() + "/update/");
    EXPECT_EQ(files->getStringFromFile("a.txt"), "update a");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "bundle b");  // falls through
    EXPECT_EQ(files->fullPathForFilename("b.txt"), dir.path() + "/bundle/b.txt");

    // Adding a known path again moves it rather than listing it twice.
    files->addSearchPath(dir.path() + "/update/", false);
    ASSERT_EQ(files->getSearchPaths().size(), 2u);
    EXPECT_EQ(files->getStringFromFile("a.txt"), "bundle a");
}

TEST_F(FileUtilsTest, MissingFilesReadAsEmpty) {
    files->setSearchPaths({dir.path() + "/bundle"});
    EXPECT_FALSE(files->isFileExist("nothing.txt"));
    EXPECT_TRUE(files->getDataFromFile("nothing.txt").isNull());
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_EQ(files->fullPathForFilename(dir.path() + "/bundle"), "");  // a directory is no file
    EXPECT_TRUE(files->isFileExist(dir.path() + "/bundle/a.txt"));      // absolute names as they are
}

TEST_F(FileUtilsTest, WritablePathFollowsTheRootAndIsCreated) {
    files->setWritablePath(dir.path() + "/state/deep");
    EXPECT_EQ(files->getWritablePath(), dir.path() + "/state/deep/");
    EXPECT_TRUE(files->writeStringToFile("x", files->getWritablePath() + "f"));
}

}  // namespace
