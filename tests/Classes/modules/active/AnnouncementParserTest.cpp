/*
 * Writes small JSON documents into a temporary storage folder, has the announcement parser read
 * them, and checks the lists of downloads and pages that result. A resource whose digest matches
 * the file on disk stays out of the download list and is reported to the activity service on a
 * later frame. Broken documents are parsed over a good one to show which lists survive. The
 * service, the director and the file utilities are singletons, so the fixture destroys them around
 * each test. The helpers for file names and digests are tested on their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/AnnouncementParser.h"
#include "modules/active/ResourceCheck.h"
#include "platform/engine/TempDir.h"

using fightNS::ActivityHelper;
using fightNS::AnnouncementParser;

namespace {

// md5("abc"), the RFC 1321 test value.
constexpr const char* kAbcDigest = "900150983cd24fb0d6963f7d28e17f72";
// The same digest in capitals, to show that the letter case of a document's digest does not
// matter.
constexpr const char* kAbcDigestUpper = "900150983CD24FB0D6963F7D28E17F72";

// Binary mode keeps the bytes as given, which matters because digests are taken over them. The
// stream closes on return, so the reader finds the complete file.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A storage folder of its own and a fresh activity service, whose set of present addresses
// the parser fills.
class AnnouncementParsing : public ::testing::Test {
protected:
    // Dropping the director and the pool discards callbacks and objects left by an earlier test; a
    // leftover callback could otherwise report addresses to the new service.
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_.path() + "/");
        ActivityHelper::destroyInstance();
        storage_ = dir_.path() + "/";
    }
    // The file utilities go last, and with them the writable path that points into the temporary
    // folder.
    void TearDown() override {
        ActivityHelper::destroyInstance();
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils::destroyInstance();
    }
    // Each call overwrites the same file, so a second document can be given to the same parser.
    // The parser gets the bare name and looks in its storage folder.
    bool parse(AnnouncementParser& p, const std::string& json) {
        writeFile(storage_ + "config.json", json);
        return p.parser("config.json");
    }
    // Resources and config are pasted in as JSON text, so a caller can pass arrays, objects or
    // nonsense. The root lands between quotes, so a backslash in it must already be escaped for
    // JSON.
    static std::string document(const std::string& root, const std::string& resources, const std::string& config) {
        return "{\"res_root\":\"" + root + "\",\"resources\":" + resources + ",\"config\":" + config + "}";
    }

    TempDir dir_;
    std::string storage_;
};

struct RootCase {
    const char* name;
    const char* root;
    const char* url;  // of the resource "a.png"
};

class ResourceRoot : public AnnouncementParsing, public ::testing::WithParamInterface<RootCase> {};

// A slash is added unless the root already ends in a slash or a backslash. The local path does not
// depend on the root at all: it is the storage folder plus the resource's path.
TEST_P(ResourceRoot, GetsOneSeparatorBeforeThePath) {
    AnnouncementParser p(storage_);
    ASSERT_TRUE(parse(p, document(GetParam().root, "[{\"r-path\":\"a.png\"}]", "[]")));
    ASSERT_EQ(p.getDownloadUnits().size(), 1u);
    EXPECT_EQ(p.getDownloadUnits()[0].url, GetParam().url);
    EXPECT_EQ(p.getDownloadUnits()[0].localPath, storage_ + "a.png");
    EXPECT_EQ(p.getDownloadUnits()[0].fileName, "a.png");
}

// The four backslashes are two in the JSON text and one after parsing, and that one is kept as the
// separator. An empty root has no separator, so the path gets a leading slash.
INSTANTIATE_TEST_SUITE_P(Roots, ResourceRoot,
                         ::testing::Values(RootCase{"noSlash", "http://h/r", "http://h/r/a.png"},
                                           RootCase{"slash", "http://h/r/", "http://h/r/a.png"},
                                           RootCase{"backslash", "http://h/r\\\\", "http://h/r\\a.png"},
                                           RootCase{"empty", "", "/a.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnnouncementParsing, ResourcesOnDiskWithTheirDigestArePresentOnALaterFrame) {
    // Three files for three outcomes: matching content, content that differs from its digest, and
    // right content whose entry names no digest.
    writeFile(storage_ + "good.xml", "abc");
    writeFile(storage_ + "stale.xml", "abd");
    writeFile(storage_ + "nodigest.xml", "abc");
    AnnouncementParser p(storage_);
    // The entry without a path, the number and the string are skipped without failing the
    // document. The unlisted good file is the one with the capital digest.
    const std::string resources = std::string("[") + "{\"r-path\":\"good.xml\",\"md5\":\"" + kAbcDigestUpper + "\"}," +
                                  "{\"r-path\":\"stale.xml\",\"md5\":\"" + kAbcDigest + "\"}," +
                                  "{\"r-path\":\"nodigest.xml\"}," + "{\"r-path\":\"missing.xml\",\"md5\":\"" +
                                  kAbcDigest + "\"}," + "{\"md5\":\"x\"}, 7, \"text\"]";
    ASSERT_TRUE(parse(p, document("http://h/", resources, "[]")));
    std::vector<std::string> listed;
    for (const auto& unit : p.getDownloadUnits()) listed.push_back(unit.url);
    EXPECT_EQ(listed, (std::vector<std::string>{"http://h/stale.xml", "http://h/nodigest.xml", "http://h/missing.xml"}));
    EXPECT_TRUE(ActivityHelper::getInstance()->getDownloadedURL().empty()) << "not in the same frame";
    // One turn of the main loop runs the postponed report; before it the set of present addresses
    // is empty.
    cocos2d::Director::getInstance()->mainLoop(0);
    EXPECT_EQ(ActivityHelper::getInstance()->getDownloadedURL(), (std::set<std::string>{"http://h/good.xml"}));
}

TEST_F(AnnouncementParsing, PathsLeavingTheStorageFolderAreRefused) {
    AnnouncementParser p(storage_);
    // Refused are an absolute path, climbing out at the start or in the middle, the same with
    // backslashes, and a drive letter. Two dots inside a name, as in ok..png, are fine: they count
    // only as a whole path part.
    const std::string resources =
        "[{\"r-path\":\"/etc/passwd\"},{\"r-path\":\"../x.png\"},{\"r-path\":\"a/../../x.png\"},"
        "{\"r-path\":\"a\\\\..\\\\x.png\"},{\"r-path\":\"C:x.png\"},{\"r-path\":\"sub/ok..png\"}]";
    const std::string config = "[{\"res-type\":\"xml\",\"res\":\"../../etc/hosts\"},{\"res-type\":\"xml\",\"res\":\"sub/p.xml\"}]";
    ASSERT_TRUE(parse(p, document("http://h/", resources, config)));
    ASSERT_EQ(p.getDownloadUnits().size(), 1u);
    EXPECT_EQ(p.getDownloadUnits()[0].localPath, storage_ + "sub/ok..png");
    // A refused page path does not remove the page, unlike a resource, which is dropped. The page
    // stays with both its path and its address empty, so the order of the pages holds.
    ASSERT_EQ(p.getAnnouncememtConfig().size(), 2u);
    EXPECT_EQ(p.getAnnouncememtConfig()[0]->resPath, "");
    EXPECT_EQ(p.getAnnouncememtConfig()[0]->resUrl, "");
    EXPECT_EQ(p.getAnnouncememtConfig()[1]->resPath, storage_ + "sub/p.xml");
    EXPECT_EQ(p.getAnnouncememtConfig()[1]->resUrl, "http://h/sub/p.xml");
}

TEST_F(AnnouncementParsing, PagesKeepTheDocumentOrderAndTheirKinds) {
    AnnouncementParser p(storage_);
    // Seven elements make six pages, as the bare 5 is skipped. The kind is matched by exact case:
    // "xml" gives 1, while "XML", a number or no kind at all gives 0 and still makes a page.
    const std::string config =
        "[{\"res-type\":\"xml\",\"title\":\"A\",\"res\":\"a.xml\"},5,{\"res-type\":\"img\",\"res\":\"b.png\"},"
        "{\"res-type\":\"ccbi\",\"title\":\"C\"},{\"res-type\":\"XML\"},{\"res-type\":3},{}]";
    ASSERT_TRUE(parse(p, document("http://h", "[]", config)));
    const auto& pages = p.getAnnouncememtConfig();
    ASSERT_EQ(pages.size(), 6u);
    const int kinds[] = {1, 2, 3, 0, 0, 0};
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i]->type, kinds[i]) << i;
    EXPECT_EQ(pages[0]->title, "A");
    EXPECT_EQ(pages[0]->resUrl, "http://h/a.xml");
    EXPECT_EQ(pages[1]->resPath, storage_ + "b.png");
    EXPECT_EQ(pages[2]->title, "C");
    EXPECT_EQ(pages[2]->resPath, "");
}

// One refused document, with what should remain of the good document parsed before it.
struct BadCase {
    const char* name;
    const char* json;
    bool keepsUnits;
    bool keepsPages;
};

class BadDocument : public AnnouncementParsing, public ::testing::WithParamInterface<BadCase> {};

// The same parser reads a good document first, so leftovers can be told from fresh results by the
// word "old".
TEST_P(BadDocument, IsRefusedAndLeavesWhatTheFailureDidNotReach) {
    AnnouncementParser p(storage_);
    ASSERT_TRUE(parse(p, document("http://old/", "[{\"r-path\":\"old.png\"}]", "[{\"title\":\"old\"}]")));
    EXPECT_FALSE(parse(p, GetParam().json));
    ASSERT_EQ(p.getDownloadUnits().size(), GetParam().keepsUnits ? 1u : 0u);
    // The list may be empty here, and then there is no first element to look at.
    if (GetParam().keepsUnits) {
        EXPECT_EQ(p.getDownloadUnits()[0].url, "http://old/old.png");
    }
    ASSERT_EQ(p.getAnnouncememtConfig().size(), 1u);
    EXPECT_EQ(p.getAnnouncememtConfig()[0]->title, GetParam().keepsPages ? "old" : "");
}

// The last case shows the order of work: root and resources are valid, so the old downloads are
// already replaced by an empty list when the missing config is noticed. The earlier failures come
// before that point and leave both lists alone.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadDocument,
    ::testing::Values(BadCase{"notJson", "{\"res_root\": ", true, true}, BadCase{"array", "[1, 2]", true, true},
                      BadCase{"noRoot", "{\"resources\":[],\"config\":[]}", true, true},
                      BadCase{"rootNumber", "{\"res_root\":3,\"resources\":[],\"config\":[]}", true, true},
                      BadCase{"noResources", "{\"res_root\":\"r\",\"config\":[]}", true, true},
                      BadCase{"resourcesObject", "{\"res_root\":\"r\",\"resources\":{},\"config\":[]}", true, true},
                      BadCase{"noConfig", "{\"res_root\":\"r\",\"resources\":[]}", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls the parser directly, since parse() would create a file. A file that is not there counts as
// success with no pages, in contrast to one that cannot be read as a document.
TEST_F(AnnouncementParsing, AMissingFileIsNoFailure) {
    AnnouncementParser p(storage_);
    EXPECT_TRUE(p.parser("nothing.json"));
    EXPECT_TRUE(p.getAnnouncememtConfig().empty());
}

struct NameCase {
    const char* path;
    const char* name;
};

// Both kinds of slash separate. A path that ends in a separator gives an empty name, and so does
// one without a separator: plain.png yields nothing, not itself.
TEST(AnnouncementFileName, IsTheTextAfterTheLastSeparator) {
    const NameCase cases[] = {{"a/b.png", "b.png"}, {"http://h/x\\c.png", "c.png"}, {"a/", ""}, {"plain.png", ""}};
    for (const NameCase& c : cases) EXPECT_EQ(AnnouncementParser::getFileNameFromPath(c.path), c.name) << c.path;
}

TEST(ResourceCheck, MatchesTheDigestInEitherCaseAndNeverAnEmptyOne) {
    TempDir dir;
    const std::string path = dir.path() + "/f";
    writeFile(path, "abc");
    EXPECT_TRUE(fightNS::isResExist(path, kAbcDigest));
    EXPECT_TRUE(fightNS::isResExist(path, kAbcDigestUpper));
    EXPECT_FALSE(fightNS::isResExist(path, ""));
    // One character short: a matching beginning is not enough.
    EXPECT_FALSE(fightNS::isResExist(path, "900150983cd24fb0d6963f7d28e17f7"));
    EXPECT_FALSE(fightNS::isResExist(path, "d41d8cd98f00b204e9800998ecf8427e"));
    // The right digest cannot make up for a file that does not exist.
    EXPECT_FALSE(fightNS::isResExist(dir.path() + "/none", kAbcDigest));
}

}  // namespace
