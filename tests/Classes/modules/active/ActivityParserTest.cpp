/*
 * Writes small JSON activity documents into a temporary folder, runs the parser on them and checks
 * the two lists it fills: the activities to show and the files still to download. The fixture
 * clears the engine singletons and the activity service around each test, since a parse also
 * reports files already on disk to that service. Most tests parse one document on a new parser.
 * The last ones parse a second time on the same parser, to show which results of the first parse
 * survive a failure or a missing file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../common/KitLog.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ActivityParser.h"
#include "platform/engine/TempDir.h"

using fightNS::ActivityConfig;
using fightNS::ActivityHelper;
using fightNS::ActivityParser;

namespace {

// The resource test writes these three bytes to disk, so a listed file with this digest counts as
// already present.
constexpr const char* kAbcDigest = "900150983cd24fb0d6963f7d28e17f72";  // md5("abc"), RFC 1321

// The temporary stream closes at the end of the statement, so the text is on disk before a parser
// opens it. Binary mode keeps the bytes unchanged, which the digest comparison relies on. The
// folder has to exist already, because a stream creates none.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool logged(const std::string& text) { return KitLog::has(text); }

// A storage folder of its own, a fresh activity service and the log captured.
class ActivityParsing : public ::testing::Test {
protected:
    // The writable path and storage_ name the same folder, both with a closing slash so that a
    // file name can be appended directly.
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_.path() + "/");
        ActivityHelper::destroyInstance();
        storage_ = dir_.path() + "/";
        // The optional lets the capture begin after the old singletons are gone and end first in
        // TearDown, before they are destroyed again.
        log_.emplace();
    }
    void TearDown() override {
        log_.reset();
        ActivityHelper::destroyInstance();
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils::destroyInstance();
    }
    // Overwrites the same file at each call, so a second call in one test acts as a newer
    // document. The result is the parser's own.
    bool parse(ActivityParser& p, const std::string& json) {
        writeFile(storage_ + "activity.json", json);
        return p.parser("activity.json");
    }
    static std::string document(const std::string& resources, const std::string& config) {
        return "{\"res_root\":\"http://h/act\",\"resources\":" + resources + ",\"config\":" + config + "}";
    }
    // The activities of a document holding only `config`.
    std::vector<ActivityConfig> configs(const std::string& config) {
        // The parser is local and hands out pointers, so the entries are copied out before it
        // goes. A refused document gives an empty list, which the size checks of the callers catch
        // before they index it.
        ActivityParser p(storage_);
        std::vector<ActivityConfig> out;
        if (!parse(p, document("[]", config))) return out;
        for (const ActivityConfig* c : p.getActivityConfig()) out.push_back(*c);
        return out;
    }

    TempDir dir_;
    std::optional<KitLog> log_;
    std::string storage_;
};

// Matching is by whole text and by case: "text" and a bare "DTD_" give 0, as do a number and null.
// The distance to the DTD_ twin is not constant: Recharge goes from 1 to 30, but shengxing from 11
// to 39, because Yueka (10) has no twin.
TEST_F(ActivityParsing, TypeTextsNameTheirKindExactly) {
    const struct {
        // Holds the JSON value with its own quotes, so that the table can also pass values that
        // are not strings.
        const char* json;
        int type;
    } cases[] = {
        {"\"Recharge\"", 1},          {"\"Text\"", 2},
        {"\"McStarUp\"", 6},          {"\"DTD_McStarUp\"", 35},
        {"\"Yueka\"", 10},            {"\"DTD_Yueka\"", 0},
        {"\"shengxing\"", 11},        {"\"DTD_shengxing\"", 39},
        {"\"quanminaizhuanzhuan\"", 16}, {"\"DTD_quanminaizhuanzhuan\"", 44},
        {"\"longzhenghudou\"", 17},   {"\"qunlongzhishou\"", 29},
        {"\"DTD_Recharge\"", 30},     {"\"DTD_Vip\"", 38},
        {"\"DTD_longzhenghudou\"", 45}, {"\"DTD_qunlongzhishou\"", 57},
        {"\"text\"", 0},              {"\"DTD_\"", 0},
        {"2", 0},                     {"null", 0},
    };
    for (const auto& c : cases) {
        const std::vector<ActivityConfig> got = configs(std::string("[{\"type\":") + c.json + "}]");
        // An unknown kind still yields an entry. The check is fatal because the next line reads
        // element 0.
        ASSERT_EQ(got.size(), 1u) << c.json;
        EXPECT_EQ(got[0].type, c.type) << c.json;
    }
}

TEST_F(ActivityParsing, AnEntryTakesEachMemberOfItsTypeAndKeepsTheDocumentOrder) {
    const std::vector<ActivityConfig> got = configs(
        R"([{"type":"Text","title":"开服","date":"3月1日","tab-bg":"tab/a.png","tab-label":"tab/a_l.png",)"
        R"("extra":"page/a.ccbi","start":1425139200,"end":1425398399,"id":"12abc"},)"
        R"(7,{"title":5,"start":"1","end":-3,"id":12,"tab-bg":3},{"id":"abc"},{"start":1.9e10,"id":"-4"},{}])");
    // Six elements go in and five come out: the bare 7 is not an object and is dropped, while the
    // empty object still makes an entry of defaults.
    ASSERT_EQ(got.size(), 5u);
    const ActivityConfig& a = got[0];
    EXPECT_EQ(a.type, 2);
    EXPECT_EQ(a.title, "开服");
    EXPECT_EQ(a.date, "3月1日");
    EXPECT_EQ(a.tabBgPath, storage_ + "tab/a.png");
    EXPECT_EQ(a.tabBgUrl, "http://h/act/tab/a.png");
    EXPECT_EQ(a.tabLabelPath, storage_ + "tab/a_l.png");
    EXPECT_EQ(a.tabLabelUrl, "http://h/act/tab/a_l.png");
    EXPECT_EQ(a.extraPath, storage_ + "page/a.ccbi");
    EXPECT_EQ(a.extraUrl, "http://h/act/page/a.ccbi");
    EXPECT_EQ(a.start, 1425139200u);
    EXPECT_EQ(a.end, 1425398399u);
    // The text "12abc" is read up to its first character that is not a digit.
    EXPECT_EQ(a.id, 12);
    // Members of another JSON type leave their defaults.
    const ActivityConfig& b = got[1];
    EXPECT_EQ(b.title, "");
    EXPECT_EQ(b.start, 0u);
    EXPECT_EQ(b.end, 0u) << "a negative time is none";
    EXPECT_EQ(b.id, 0) << "a numeric id is not read";
    EXPECT_EQ(b.tabBgUrl, "");
    EXPECT_EQ(got[2].id, 0) << "no leading digit";
    // 1.9e10 is larger than 32 unsigned bits can hold. It is clamped to the maximum; wrapping
    // would have given 1820130816.
    EXPECT_EQ(got[3].start, 4294967295u) << "held to the range";
    EXPECT_EQ(got[3].id, -4);
    const ActivityConfig& empty = got[4];
    EXPECT_EQ(empty.type, 0);
    EXPECT_EQ(empty.title, "");
    EXPECT_EQ(empty.extraPath, "");
}

// Three ways out of the folder are covered: a parent step, an absolute path, and parent steps
// written with backslashes. Two dots inside a name, as in ok..png, are no parent step and pass.
TEST_F(ActivityParsing, PagePathsLeavingTheStorageFolderAreRefused) {
    ::testing::internal::CaptureStderr();
    const std::vector<ActivityConfig> got =
        configs(R"([{"tab-bg":"../x.png","extra":"/etc/passwd","tab-label":"a\\..\\..\\b.png"},{"tab-bg":"ok..png"}])");
    const std::string lines = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(got.size(), 2u);
    // A refusal empties both the path and the URL of that one member, and the entry itself stays
    // in the list.
    EXPECT_EQ(got[0].tabBgPath, "");
    EXPECT_EQ(got[0].tabBgUrl, "");
    EXPECT_EQ(got[0].extraUrl, "");
    EXPECT_EQ(got[0].tabLabelUrl, "");
    EXPECT_EQ(got[1].tabBgUrl, "http://h/act/ok..png");
    EXPECT_NE(lines.find("activity.json (activity tab picture): file \"../x.png\" lies outside the data folders"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("activity.json (activity page): file \"/etc/passwd\" lies outside the data folders"),
              std::string::npos)
        << lines;
}

// Of five elements two are left to download. good.png is on disk with a matching digest,
// nodigest.png is on disk but has no digest to prove it, ../up.png is refused, sub/new.png is not
// on disk, and 3 is not an object.
TEST_F(ActivityParsing, OnlyResourcesOnDiskWithTheirDigestAreLeftOffTheDownloadList) {
    writeFile(storage_ + "good.png", "abc");
    writeFile(storage_ + "nodigest.png", "abc");
    ActivityParser p(storage_);
    const std::string resources = std::string("[{\"r-path\":\"good.png\",\"md5\":\"") + kAbcDigest +
                                  "\"},{\"r-path\":\"nodigest.png\"},{\"r-path\":\"../up.png\",\"md5\":\"" + kAbcDigest +
                                  "\"},{\"r-path\":\"sub/new.png\",\"md5\":\"" + kAbcDigest + "\"},3]";
    ::testing::internal::CaptureStderr();
    // The result is kept and tested later, because a fatal check here would leave the test with
    // stderr still captured.
    const bool parsed = parse(p, document(resources, "[]"));
    const std::string lines = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(parsed);
    EXPECT_NE(lines.find("activity.json (activity resources): file \"../up.png\" lies outside the data folders"),
              std::string::npos)
        << lines;
    ASSERT_EQ(p.getDownloadUnits().size(), 2u);
    EXPECT_EQ(p.getDownloadUnits()[0].url, "http://h/act/nodigest.png");
    EXPECT_EQ(p.getDownloadUnits()[1].localPath, storage_ + "sub/new.png");
    EXPECT_EQ(p.getDownloadUnits()[1].fileName, "new.png");
    EXPECT_EQ(p.getDownloadUnits()[1].md5, kAbcDigest);
    EXPECT_TRUE(ActivityHelper::getInstance()->getDownloadedURL().empty()) << "not in the same frame";
    // One frame has to pass before the service lists the file that was already on disk.
    cocos2d::Director::getInstance()->mainLoop(0);
    EXPECT_EQ(ActivityHelper::getInstance()->getDownloadedURL(), (std::set<std::string>{"http://h/act/good.png"}));
}

TEST_F(ActivityParsing, ANewStoragePathServesTheNextParse) {
    ActivityParser p(storage_);
    p.setStoragePath(storage_ + "activity/7/");
    // Written without parse(), which would hand the parser a relative name. The document lies
    // outside the new storage folder, so it is named by its full path.
    writeFile(storage_ + "activity.json", document("[{\"r-path\":\"a.png\"}]", "[{\"tab-bg\":\"a.png\"}]"));
    ASSERT_TRUE(p.parser(storage_ + "activity.json")) << "an absolute path is read as it is";
    ASSERT_EQ(p.getDownloadUnits().size(), 1u);
    EXPECT_EQ(p.getDownloadUnits()[0].localPath, storage_ + "activity/7/a.png");
    EXPECT_EQ(p.getActivityConfig()[0]->tabBgPath, storage_ + "activity/7/a.png");
}

struct BadCase {
    // Becomes the ending of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* json;
    const char* log;
    // True expects exactly one unit after the failure, whichever of the two documents it came
    // from.
    bool keepsUnits;
    bool keepsActivities;
};

class BadActivityDocument : public ActivityParsing, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadActivityDocument, IsRefusedWithItsLogLineAndLeavesWhatTheFailureDidNotReach) {
    ActivityParser p(storage_);
    // This good document leaves one unit and one activity behind, so that a list emptied by the
    // failing parse can be told from one it did not touch.
    ASSERT_TRUE(parse(p, document("[{\"r-path\":\"old.png\"}]", "[{\"title\":\"old\"}]")));
    EXPECT_FALSE(parse(p, GetParam().json));
    EXPECT_TRUE(logged(GetParam().log)) << GetParam().log;
    EXPECT_EQ(p.getDownloadUnits().size(), GetParam().keepsUnits ? 1u : 0u);
    ASSERT_EQ(p.getActivityConfig().size(), GetParam().keepsActivities ? 1u : 0u);
    if (GetParam().keepsActivities) {
        EXPECT_EQ(p.getActivityConfig()[0]->title, "old");
    }
}

// The cases follow the order in which the parser works. A failure up to the root address leaves
// both lists alone, one at the resources has already emptied the units, and one at the config has
// emptied the activities too. In configObject the single unit left is the new n.png, since the
// resources were read before the config failed.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadActivityDocument,
    ::testing::Values(
        BadCase{"notJson", "{\"res_root\": ", "Error: Parser Activity Res Json -- ", true, true},
        BadCase{"array", "[1, 2]", "Error: invalid file content: activity.json", true, true},
        BadCase{"noRoot", "{\"resources\":[],\"config\":[]}", "Error: Can not find ROOT-URL for Activity-Resources", true,
                true},
        BadCase{"noResources", "{\"res_root\":\"r\",\"config\":[]}",
                "Error: Can't find Right 'resources' Element in Res Json!", false, true},
        BadCase{"noConfig", "{\"res_root\":\"r\",\"resources\":[]}", "Error: ActivityParser - activity config syntex wrong",
                false, false},
        BadCase{"configObject", "{\"res_root\":\"r\",\"resources\":[{\"r-path\":\"n.png\"}],\"config\":{}}",
                "Error: ActivityParser - activity config syntex wrong", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The parser returns true here, so a caller cannot tell a missing file from a parsed one by the
// result; the log line is what shows it.
TEST_F(ActivityParsing, AMissingFileIsNoFailureAndChangesNothing) {
    ActivityParser p(storage_);
    ASSERT_TRUE(parse(p, document("[{\"r-path\":\"a.png\"}]", "[{}]")));
    EXPECT_TRUE(p.parser("nothing.json"));
    EXPECT_TRUE(logged("Error: ActivityParser - file not exist: nothing.json"));
    EXPECT_EQ(p.getDownloadUnits().size(), 1u);
    EXPECT_EQ(p.getActivityConfig().size(), 1u);
}

}  // namespace
