/*
 * Drives the update helper and its manager against a local HTTP server: version check, package
 * download, unpacking and the messages posted on the way. A shared fixture writes the installed
 * version and the service addresses to disk and registers a recorder on the message bus, so
 * message order can be compared with the files left behind. A download test first serves a package
 * and runs a check, because the manager takes the package URL and size from the check's reply.
 * Transfers run beside the caller, so results are read only after the transfer has been settled or
 * stepped to its end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/modules/ModuleTestFiles.h"
#include "Classes/modules/common/KitLog.h"
#include "Classes/modules/login/HttpServiceFixture.h"
#include "Classes/modules/login/SideTransferSteps.h"
#include "ZipWriter.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "modules/upgrade/TovraUpdateManager.h"
#include "modules/upgrade/UpdateHelper.h"
#include "shell/UIApplication.h"
#include "support/FileSizeLimit.h"

using fightNS::GDownloader;
using fightNS::TovraUpdateManager;
using fightNS::UpdateHelper;

namespace {

// Matching with rfind at position 0 accepts the prefix only at the start of a line. Callers
// compare the whole returned list, so a second line of the same kind fails them as well as a
// missing one.
std::vector<std::string> linesOf(const KitLog& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const KitLog::Line& l : log.under("cocos2d-x debug info"))
        if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    return out;
}

// Records the local messages 8 and 10 and the manager's events, with the number of Chinese
// table rows at the moment 10 arrives.
struct BusRecord {
    void on8(TEvent* e) { percents.push_back(*static_cast<int*>(e->data)); }
    void on10(TEvent*) {
        order.push_back(10);
        // The count is taken inside the handler because a later reading could not tell whether the
        // tables were reloaded before or after message 10.
        chineseRowsAt10 = fightNS::GameConfigData::getInstance()->m_Chinese.getCount();
    }
    void on200(TEvent*) { order.push_back(200); }
    void on201(TEvent* e) {
        order.push_back(201);
        // The text is copied while the event is being delivered, so the record does not depend on
        // how long the sender keeps its info.
        failures.push_back(static_cast<TovraUpdateManager::UpdateInfo*>(e->data)->message);
    }
    std::vector<int> order;
    std::vector<int> percents;
    std::vector<std::string> failures;
    // Staying at -1 means message 10 never came, which a table with 0 rows could not be mistaken
    // for.
    int chineseRowsAt10 = -1;
};

// Gives the bytes of a table file with rows numbered from 1, each with its number at offset 0 and
// a text at offset 4. The table writer works on a named file, hence the detour through a temporary
// one that is read back and removed.
std::string chineseTable(int rows) {
    std::vector<table_writer::RecordBytes> records;
    for (int i = 1; i <= rows; ++i) {
        table_writer::RecordBytes r(sizeof(tagChinese));
        r.i32(0, i).text(4, 150, "row");
        records.push_back(r);
    }
    char name[] = "/tmp/chinese_XXXXXX";
    const int fd = mkstemp(name);
    // Only the unique name is wanted: the writer opens the file again by that name.
    close(fd);
    table_writer::writeTableFile(name, table_writer::simpleTable(sizeof(tagChinese), records));
    std::string bytes = readAll(name);
    std::remove(name);
    return bytes;
}

class VersionCheck : public HttpServiceTest {
protected:
    void SetUp() override {
        HttpServiceTest::SetUp();
        writeFile("version.manifest", "1.0.3");
        // The address ends in an open query, to which the check appends the installed version:
        // with the manifest above, the server sees "v=1.0.3".
        writeFile("version_url", "http://" + server_.address() + "/version?v=");
        writeFile("appstore_url", "https://store.example.test/app");
        server_.setRoot(dir_ + "/served");
        ASSERT_TRUE(cocos2d::FileUtils::getInstance()->createDirectory(dir_ + "/served"));
        TMessage* bus = TMessage::getInstance();
        bus->listenMsg(8, h8_);
        bus->listenMsg(10, h10_);
        bus->listenMsg(200, h200_);
        bus->listenMsg(201, h201_);
    }
    void TearDown() override {
        // The bus outlives the fixture while the handles and the record they point to are its
        // members, so a handle left registered would be called on a destroyed object.
        TMessage* bus = TMessage::getInstance();
        bus->removeMsg(8, h8_);
        bus->removeMsg(10, h10_);
        bus->removeMsg(200, h200_);
        bus->removeMsg(201, h201_);
        HttpServiceTest::TearDown();
    }
    std::string storage() const { return dir_ + "/update/"; }
    // The check's outcome once its transfer has ended; -1 when none came.
    int check(UpdateHelper& helper) {
        int result = -1;
        // The callback writes to a local of this method. Settling before the return ends the
        // transfer, so no late callback can reach that local. The outcomes are 0 for a failed
        // check, 1 for no update and 2 for an announced version.
        helper.checkUpdate([&result](int r) { result = r; });
        settle();
        return result;
    }
    void download(TovraUpdateManager* m, const std::string& customId = "") {
        // The URL is the one stored by an earlier check, so a test must have had outcome 2 before
        // it calls this.
        m->getDownloader()->download(m->getPackageUrl(), m->getStoragePath() + "pack.zip", customId);
        settle();
    }
    // Serves `entries` as "pack.zip" and announces it as version "2" of its true size (or `size`).
    std::string servePackage(const std::vector<zip_writer::Entry>& entries, int size = -1) {
        const std::string bytes = zip_writer::zipBytes(entries);
        std::ofstream(dir_ + "/served/pack.zip", std::ios::binary) << bytes;
        const std::string url = "http://" + server_.address() + "/pack.zip";
        // The size goes in as a bare number, since a quoted one is taken for no announcement. A
        // size of 0 or more replaces the true one, so 5 announces five bytes whatever the archive
        // holds.
        server_.answerJson("/version", R"({"result":{"version":"2","url":")" + url + R"(","filesize":)" +
                                            std::to_string(size < 0 ? static_cast<int>(bytes.size()) : size) + "}}");
        return bytes;
    }

    BusRecord bus_;
    TEventHandle<BusRecord> h8_{&bus_, &BusRecord::on8};
    TEventHandle<BusRecord> h10_{&bus_, &BusRecord::on10};
    TEventHandle<BusRecord> h200_{&bus_, &BusRecord::on200};
    TEventHandle<BusRecord> h201_{&bus_, &BusRecord::on201};
};

}  // namespace

TEST_F(VersionCheck, AReplyWithoutAnAnnouncementMeansNoUpdateAndPostsTenBeforeTheOutcome) {
    // Each reply lacks one thing: an object as result, any result, the file size, a numeric file
    // size, and an object at the top. Incomplete data counts as no update, not as a failure.
    const char* replies[] = {R"({"result":"latest"})", R"({"code":0})", R"({"result":{"version":"2","url":"u"}})",
                             R"({"result":{"version":"2","url":"u","filesize":"3"}})", "[1]"};
    for (const char* reply : replies) {
        server_.answerJson("/version", reply);
        bus_.order.clear();
        UpdateHelper helper;
        // The outcome is stored negated among the message numbers, so that one list shows the
        // order of both: outcome 1 appears as -1, after 200 and 10.
        helper.checkUpdate([this](int result) { bus_.order.push_back(-result); });
        settle();
        EXPECT_EQ(bus_.order, (std::vector<int>{200, 10, -1})) << reply;
    }
    const auto asked = server_.requestsFor("/version");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].query, "v=1.0.3");
}

TEST_F(VersionCheck, AnAnnouncedVersionIsKeptAndItsSizeShownInMegabytes) {
    server_.answerJson("/version", R"({"result":{"version":"2","url":"http://h/p.zip","filesize":3145728}})");
    UpdateHelper helper;
    EXPECT_EQ(check(helper), 2);
    EXPECT_EQ(helper.getRemoteVersion(), "2");
    // 3145728 bytes are 3 times 1048576, so the division gives exactly 3.0.
    EXPECT_DOUBLE_EQ(helper.getUpdateFileSize() / 1048576.0, 3.0);
    // The announced version waits in a temporary manifest and becomes the installed one only after
    // its package is unpacked.
    EXPECT_EQ(readAll(storage() + "version.manifest.temp"), "2");
    EXPECT_FALSE(helper.getManager()->getDownloader()->isResume());
    EXPECT_EQ(helper.getManager()->getDownloader()->getConnectionTimeout(), 5);
    // With a version announced the check posts nothing; 200 and 10 follow only when the package
    // has been installed.
    EXPECT_TRUE(bus_.order.empty());
    // The same version once more, from this helper or the next one: the download resumes.
    EXPECT_EQ(check(helper), 2);
    EXPECT_TRUE(helper.getManager()->getDownloader()->isResume());
    // A fresh helper still resumes, so the version it compares with has to outlive the helper that
    // wrote it.
    UpdateHelper next;
    EXPECT_EQ(check(next), 2);
    EXPECT_TRUE(next.getManager()->getDownloader()->isResume());
    // Another version turns resuming off, because bytes kept from package 2 must not be continued
    // with those of package 3.
    server_.answerJson("/version", R"({"result":{"version":"3","url":"http://h/p.zip","filesize":1}})");
    EXPECT_EQ(check(next), 2);
    EXPECT_FALSE(next.getManager()->getDownloader()->isResume());
}

TEST_F(VersionCheck, AFailedCheckGivesZeroAndNoEvent) {
    struct Case {
        const char* name;
        LocalHttpServer::Mode mode;
        int status;
        size_t oversize;
    };
    // The oversized reply is 2048 bytes, one more than the 2047 the check accepts. One helper
    // serves every case, so a failed check must also leave it able to start the next.
    const Case cases[] = {{"notFound", LocalHttpServer::Mode::Whole, 404, 0},
                          {"serverError", LocalHttpServer::Mode::Whole, 500, 0},
                          {"truncated", LocalHttpServer::Mode::Truncated, 200, 0},
                          {"over2047Bytes", LocalHttpServer::Mode::Oversize, 200, 2048}};
    UpdateHelper helper;
    for (const Case& c : cases) {
        LocalHttpServer::Reply r;
        r.mode = c.mode;
        r.status = c.status;
        // Delivered whole with status 200 this body would give outcome 1, so the expected 0 can
        // only come from the status or the broken transfer.
        r.body = R"({"result":"latest"})";
        r.oversizeBytes = c.oversize;
        server_.answer("/version", r);
        testing::internal::CaptureStderr();
        EXPECT_EQ(check(helper), 0) << c.name;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("version check:"), std::string::npos) << c.name;
    }
    // With the server stopped the check fails at the connection itself, and the outcome is the
    // same 0.
    server_.stop();
    EXPECT_EQ(check(helper), 0);
    // The record was not cleared in between, so this covers all the failed checks above.
    EXPECT_TRUE(bus_.order.empty());
}

// The version check's time limit for one scope.
struct CheckLimit {
    explicit CheckLimit(long seconds) { TovraUpdateManager::setTransferTimeout(seconds); }
    // The limit is static and would carry over into later tests, so the end of the scope puts the
    // default back.
    ~CheckLimit() { TovraUpdateManager::setTransferTimeout(TovraUpdateManager::kTimeoutSeconds); }
};

// The version check against a service that takes the request and never answers: the caller
// gets control back before any answer, the steps go on while the service holds the request,
// and the check ends with 0 and one line once its limit has passed. Nothing here is timed: a
// busy machine only makes the steps slower, and the limit is the check's own.
TEST_F(VersionCheck, AHungVersionServiceIsWaitedForBesideTheFramesAndGivesZero) {
    KitLog log;
    LocalHttpServer::Reply hung;
    hung.mode = LocalHttpServer::Mode::Hang;
    server_.answer("/version", hung);
    UpdateHelper helper;
    int result = -1;
    auto poll = [] { fightNS::SideTransfers::poll(); };
    {
        // With so distant a limit, a result inside this block cannot be a timeout.
        CheckLimit farAway(300);
        helper.checkUpdate([&result](int r) { result = r; });
        EXPECT_EQ(result, -1) << "the check held its caller";
        EXPECT_EQ(fightNS::SideTransfers::pending(), 1u);
        EXPECT_TRUE(side_steps::stepsGoOnWhileHeld(
            poll, [this] { return !server_.requestsFor("/version").empty(); }, [&result] { return result != -1; }, 30))
            << "the steps waited for the hung service";
    }
    // A second check replaces the first, which says nothing.
    CheckLimit oneSecond(1);
    // Both checks write to the same variable, and it must still be -1 until the second one reaches
    // its limit.
    helper.checkUpdate([&result](int r) { result = r; });
    ASSERT_NE(side_steps::stepsUntil(poll, [&result] { return result != -1; }, 60), -1) << "the check outlived its limit";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(server_.requestsFor("/version").size(), 2u);
    // Both requests reached the server but only one line was logged: the replaced check leaves
    // none.
    EXPECT_EQ(linesOf(log, "version check:"), std::vector<std::string>{"version check: timed out"});
    EXPECT_TRUE(bus_.order.empty());
}

// The package download against a service that never answers: the caller gets control back
// before any answer, the steps go on while the service holds the request, and the failure
// comes at the stall limit with one line. Untimed, as the version check's.
TEST_F(VersionCheck, AHungPackageDownloadIsGivenUpAndPostsTheFailure) {
    servePackage({{"a.txt", "A"}});
    UpdateHelper helper;
    ASSERT_EQ(check(helper), 2);
    KitLog log;
    LocalHttpServer::Reply hung;
    hung.mode = LocalHttpServer::Mode::Hang;
    // The hanging reply is set only after the check, which needs the served package's size and URL
    // to give outcome 2.
    server_.answer("/pack.zip", hung);
    TovraUpdateManager* m = helper.getManager();
    GDownloader* downloader = m->getDownloader().get();
    auto poll = [] { fightNS::SideTransfers::poll(); };
    downloader->setStallSeconds(300);
    // Started directly instead of through the fixture's download, which would settle the transfer
    // and so wait for the hung service.
    downloader->download(m->getPackageUrl(), m->getStoragePath() + "pack.zip", "id9");
    EXPECT_TRUE(downloader->downloading()) << "the download held its caller";
    EXPECT_TRUE(bus_.order.empty());
    EXPECT_TRUE(side_steps::stepsGoOnWhileHeld(
        poll, [this] { return !server_.requestsFor("/pack.zip").empty(); },
        [&] { return !downloader->downloading() || !bus_.order.empty(); }, 30))
        << "the steps waited for the hung service";
    // A new download calls the first off, which says nothing.
    downloader->setStallSeconds(1);
    downloader->download(m->getPackageUrl(), m->getStoragePath() + "pack.zip", "id9");
    ASSERT_NE(side_steps::stepsUntilSettled(poll, 60), -1) << "the download outlived its limit";
    EXPECT_EQ(server_.requestsFor("/pack.zip").size(), 2u);
    // Two downloads were started and one failure is posted, which shows that the one called off
    // stayed silent.
    EXPECT_EQ(bus_.order, (std::vector<int>{201}));
    ASSERT_EQ(bus_.failures.size(), 1u);
    EXPECT_EQ(bus_.failures[0], "download failed: timed out");
    EXPECT_EQ(linesOf(log, "update download:"), std::vector<std::string>{"update download: timed out"});
    EXPECT_FALSE(exists(storage() + "a.txt"));
}

TEST_F(VersionCheck, AHelperGoneBeforeItsCheckEndedHearsNothing) {
    LocalHttpServer::Reply slow{200, R"({"result":"latest"})"};
    slow.mode = LocalHttpServer::Mode::Stall;
    // The reply is held back for 300 ms, so that the helper is destroyed while its check is still
    // under way.
    slow.stallMs = 300;
    server_.answer("/version", slow);
    bool called = false;
    {
        UpdateHelper helper;
        helper.checkUpdate([&called](int) { called = true; });
        fightNS::SideTransfers::poll();
    }
    EXPECT_EQ(fightNS::SideTransfers::pending(), 0u) << "the helper's end called the check off";
    // Settling gives a late answer its chance to call back; the flag lives outside the helper's
    // block, so such a call would be seen.
    settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(bus_.order.empty());
}

TEST_F(VersionCheck, ThePromptOpensTheStorePage) {
    UpdateHelper helper;
    // The application object is shared and keeps its list of opened pages, so only the growth by
    // one is checked.
    const size_t before = UIApplication::sharedApplication()->openedURLs().size();
    helper.StartUpdate();
    ASSERT_EQ(UIApplication::sharedApplication()->openedURLs().size(), before + 1);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "https://store.example.test/app");
}

TEST_F(VersionCheck, ADownloadedPackageWithTablesReloadsThemBeforeTen) {
    fightNS::GameConfigData::getInstance()->m_Chinese.loadData("excelData/Chinese.bin");
    // The archive has a folder entry without content and a file two folders deep, so unpacking
    // must cope with the first and create the folders for the second.
    servePackage({{"excelData/", ""},
                  {"excelData/DNSSet.bin", "not read by this test"},
                  {"excelData/Chinese.bin", chineseTable(3)},
                  {"ui/deep/a.txt", "A"}});
    UpdateHelper helper;
    ASSERT_EQ(check(helper), 2);
    TovraUpdateManager* m = helper.getManager();
    download(m, "pack");
    EXPECT_EQ(bus_.order, (std::vector<int>{200, 10}));
    EXPECT_EQ(bus_.chineseRowsAt10, 3);
    EXPECT_TRUE(m->hasTableFiles());
    ASSERT_FALSE(bus_.percents.empty());
    EXPECT_EQ(bus_.percents.back(), 100);
    EXPECT_EQ(readAll(storage() + "ui/deep/a.txt"), "A");
    EXPECT_EQ(readAll(storage() + "version.manifest"), "2");
    EXPECT_FALSE(exists(storage() + "version.manifest.temp"));
}

TEST_F(VersionCheck, APackageOfAnotherSizeIsNotUnpacked) {
    // The archive is far longer than the announced 5 bytes. The mismatch stops the installation
    // before anything is unpacked, and neither the success messages nor 201 are posted.
    servePackage({{"a.txt", "A"}}, 5);
    UpdateHelper helper;
    ASSERT_EQ(check(helper), 2);
    TovraUpdateManager* m = helper.getManager();
    download(m);
    EXPECT_FALSE(exists(storage() + "a.txt"));
    EXPECT_FALSE(exists(storage() + "version.manifest"));
    EXPECT_TRUE(bus_.order.empty());
}

TEST_F(VersionCheck, AResumedDownloadAsksForTheRestOnly) {
    const std::string bytes = servePackage({{"a.txt", std::string(5000, 'a')}, {"b.txt", "B"}});
    UpdateHelper helper;
    ASSERT_EQ(check(helper), 2);
    ASSERT_EQ(check(helper), 2);  // same version: resume
    TovraUpdateManager* m = helper.getManager();
    // The first 100 bytes, offsets 0 to 99, are laid down as the partial file, so the request has
    // to start at offset 100.
    std::ofstream(storage() + "pack.zip.part", std::ios::binary) << bytes.substr(0, 100);
    bus_.order.clear();
    download(m);
    const auto asked = server_.requestsFor("/pack.zip");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].headers.at("range"), "bytes=100-");
    // The second entry lies behind the first in the archive, so reading it back shows that the
    // kept bytes and the fetched rest were joined properly.
    EXPECT_EQ(readAll(storage() + "b.txt"), "B");
    EXPECT_EQ(bus_.order, (std::vector<int>{200, 10}));
}

// A package the disk cannot hold is a failed download: nothing is unpacked or stored and the
// version stays the one installed.
TEST_F(VersionCheck, APackageTheDiskCannotHoldPostsTheFailureAndKeepsTheVersion) {
    std::string noise(6000, ' ');
    unsigned seed = 7;
    // Pseudo-random letters keep the archive large even if it is compressed: 26 letters carry
    // about 4.7 bits each, so 6000 of them need some 3500 bytes, well over the limit of 1000 set
    // below.
    for (char& c : noise) c = static_cast<char>('a' + (seed = seed * 1103515245u + 12345u) % 26);
    servePackage({{"a.txt", noise}});
    UpdateHelper helper;
    ASSERT_EQ(check(helper), 2);
    TovraUpdateManager* m = helper.getManager();
    const std::string installed = readAll(storage() + "version.manifest");
    {
        // The limit covers the download alone and is lifted before the files are looked at.
        FileSizeLimit disk(1000);
        ASSERT_TRUE(disk.ok());
        download(m);
    }
    EXPECT_EQ(bus_.order, (std::vector<int>{201}));
    EXPECT_FALSE(exists(storage() + "a.txt"));
    EXPECT_FALSE(exists(storage() + "pack.zip"));
    EXPECT_EQ(readAll(storage() + "version.manifest"), installed);
}

TEST_F(VersionCheck, AFailedDownloadPostsTheFailure) {
    UpdateHelper helper;
    server_.answerJson("/version", R"({"result":{"version":"2","url":"http://)" + server_.address() +
                                       R"(/missing.zip","filesize":10}})");
    ASSERT_EQ(check(helper), 2);
    TovraUpdateManager* m = helper.getManager();
    download(m, "id7");
    EXPECT_EQ(bus_.order, (std::vector<int>{201}));
    ASSERT_EQ(bus_.failures.size(), 1u);
    EXPECT_NE(bus_.failures[0].find("status 404"), std::string::npos);
}

TEST_F(VersionCheck, UnpackingRefusesNamesThatLeaveTheFolderAndKeepsWhatWasWritten) {
    // The names climb out directly, start at the root, use a backslash, and climb out after
    // entering a folder: "x/../../evil.txt" ends one level above the storage folder.
    const char* bad[] = {"../evil.txt", "/abs.txt", "a\\b.txt", "x/../../evil.txt"};
    UpdateHelper helper;
    for (const char* name : bad) {
        std::string error;
        const std::string zip = dir_ + "/bad.zip";
        // The good entry comes first, so it is already written when the second name is refused,
        // and it stays although the whole call returns false.
        ASSERT_TRUE(zip_writer::writeZip(zip, {{"good.txt", "G"}, {name, "E"}}, error)) << error;
        EXPECT_FALSE(helper.getManager()->decompress(zip)) << name;
        EXPECT_EQ(readAll(storage() + "good.txt"), "G") << name;
        EXPECT_FALSE(exists(dir_ + "/evil.txt")) << name;
        EXPECT_FALSE(exists("/abs.txt")) << name;
        // Removed so that the next round has to write it again; a leftover would satisfy the check
        // without any unpacking.
        std::remove((storage() + "good.txt").c_str());
    }
    // The bytes begin with a zip entry's signature but hold no archive, so looking at the start
    // alone would not be enough to refuse them.
    std::ofstream(dir_ + "/damaged.zip", std::ios::binary) << "PK\x03\x04 not a zip";
    EXPECT_FALSE(helper.getManager()->decompress(dir_ + "/damaged.zip"));
    std::string error;
    ASSERT_TRUE(zip_writer::writeZip(dir_ + "/empty.zip", {}, error));
    // An archive without entries is valid and counts as unpacked, unlike the damaged one.
    EXPECT_TRUE(helper.getManager()->decompress(dir_ + "/empty.zip"));
}

TEST(UpdatePaths, AdjustPathEndsWithOneSlash) {
    EXPECT_EQ(TovraUpdateManager::adjustPath("/w/update"), "/w/update/");
    EXPECT_EQ(TovraUpdateManager::adjustPath("/w/update/"), "/w/update/");
    // An empty path stays empty, since a slash added to it would turn it into the root folder.
    EXPECT_EQ(TovraUpdateManager::adjustPath(""), "");
}
