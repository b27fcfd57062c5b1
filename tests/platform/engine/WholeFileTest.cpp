/*
 * Checks that files written by the engine are replaced whole or not at all. A table lists several
 * writers as functions with a common signature, and one parameterised test drives them through the
 * same steps: write a version, fail to write a longer one under a file size limit, then succeed
 * without it. File contents and the directory listing are compared after each stage, so a leftover
 * temporary file shows up as well. Further tests cover refused settings, a writer that is never
 * committed, and file permissions.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/Data.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/UserDefault.h"
#include "engine/WholeFile.h"
#include "support/FileSizeLimit.h"

using namespace cocos2d;

namespace {

// A file that cannot be opened reads as an empty string, which is why the main test first checks
// that the old content is not empty.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Hidden files are included and only the two directory links are left out, so a temporary file
// with a leading dot is noticed. A directory that cannot be opened gives an empty set.
std::set<std::string> namesIn(const std::string& dir) {
    std::set<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
        ::closedir(d);
    }
    return names;
}

// One writer of the engine: it writes a first version of its file, then a longer second one.
struct Writer {
    const char* name;
    // Must be the name the writer really uses: the settings writer ignores the path it is given
    // and writes to its own file.
    const char* file;
    std::function<bool(const std::string& path, int version)> write;
};

bool saveImage(const std::string& path, int version) {
    // Version 1 has 4 x 4 x 4 = 64 bytes of pixels, version 2 has 32 x 32 x 4 = 4096.
    const int side = version == 1 ? 4 : 32;
    std::vector<unsigned char> rgba(static_cast<size_t>(side) * side * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 37 + version);
    Image* image = new Image();
    // Saving is skipped if the pixels are refused, and the image is released either way.
    const bool saved = image->initWithRawData(rgba.data(), static_cast<ssize_t>(rgba.size()), side, side, 8) &&
                       image->saveToFile(path, false);
    image->release();
    return saved;
}

// 5 characters against 300, so the second text goes far past the small limit set in the test.
std::string versionText(int version) { return version == 1 ? "first" : std::string(300, 'x'); }

// Found by GoogleTest through the argument's type, so that failures show the writer's name instead
// of the raw bytes of the struct.
void PrintTo(const Writer& w, std::ostream* out) { *out << w.name; }

const Writer kWriters[] = {
    {"writeStringToFile", "text.txt",
     [](const std::string& path, int version) {
         return FileUtils::getInstance()->writeStringToFile(versionText(version), path);
     }},
    {"writeDataToFile", "data.bin",
     [](const std::string& path, int version) {
         Data data;
         const std::string text = versionText(version);
         data.copy(reinterpret_cast<const unsigned char*>(text.data()), static_cast<ssize_t>(text.size()));
         return FileUtils::getInstance()->writeDataToFile(data, path);
     }},
    {"WholeFileSave", "whole.bin",
     [](const std::string& path, int version) { return WholeFile::save(path, versionText(version)); }},
    {"settings", "UserDefault.txt",
     [](const std::string&, int version) {
         UserDefault* settings = UserDefault::getInstance();
         // The second version uses another key, so "music" stays in the file and the new line
         // comes on top of it.
         settings->setStringForKey(version == 1 ? "music" : "name", versionText(version));
         return settings->flush();
     }},
    {"picture", "shot.png", saveImage},
};

class FullDisk : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    TempDir dir;
};

// The second version meets a disk that takes only a few bytes more: the write says so, the
// first version stays whole and no temporary is left beside it.
TEST_P(FullDisk, AFailedWriteReportsFailureAndKeepsTheOldFile) {
    const Writer& w = GetParam();
    const std::string path = dir.path() + "/" + w.file;
    ASSERT_TRUE(w.write(path, 1));
    const std::string before = readAll(path);
    ASSERT_FALSE(before.empty());
    // Starts as true, so the false expected below can only come from the writer.
    bool written = true;
    {
        // The limit lasts for this block only. The checks and the second attempt below run with it
        // lifted.
        FileSizeLimit disk(7);
        ASSERT_TRUE(disk.ok());
        written = w.write(path, 2);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(path), before);
    // Exactly one name, so neither a partial file nor a temporary one may remain.
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{w.file});
    // With room again the second version is written.
    EXPECT_TRUE(w.write(path, 2));
    EXPECT_NE(readAll(path), before);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{w.file});
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDisk, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// What the next start would read after a change the disk refused: every earlier setting.
TEST(FullDiskSettings, ARefusedChangeLeavesTheEarlierSettingsOnDisk) {
    TempDir dir;
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    FileUtils::getInstance()->setWritablePath(dir.path());
    UserDefault* settings = UserDefault::getInstance();
    settings->setBoolForKey("BGSOUND_SETTING", false);
    settings->setIntegerForKey("level", 12);
    {
        FileSizeLimit disk(0);
        ASSERT_TRUE(disk.ok());
        // The setter returns nothing, so the refusal shows only in the file, which still says 12.
        settings->setIntegerForKey("level", 13);
    }
    EXPECT_EQ(readAll(settings->getFilePath()), "BGSOUND_SETTING\tfalse\nlevel\t12\n");
    EXPECT_EQ(settings->getIntegerForKey("level", 0), 13);  // kept for this run, written when there is room
    // There is no fixture here to do this. Both singletons would otherwise keep pointing into the
    // directory that goes away with dir.
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
}

TEST(WholeFileWriter, AnUncommittedWriterLeavesNothing) {
    TempDir dir;
    const std::string path = dir.path() + "/kept.txt";
    ASSERT_TRUE(WholeFile::save(path, std::string("old")));
    {
        // The inner block makes the destructor run before the checks. The write itself succeeds,
        // yet without a commit the old file must stay as it was.
        WholeFile file(path);
        ASSERT_TRUE(file.good());
        EXPECT_TRUE(file.write("new", 3));
    }
    EXPECT_EQ(readAll(path), "old");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"kept.txt"});
}

TEST(WholeFileWriter, TheFileGetsTheRightsAsked) {
    TempDir dir;
    const std::string path = dir.path() + "/secret";
    WholeFileOptions options;
    options.mode = 0600;
    options.toDisk = true;
    ASSERT_TRUE(WholeFile::save(path, std::string("sealed"), options));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask removes the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readAll(path), "sealed");
}

}  // namespace
