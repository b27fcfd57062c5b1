/*
 * Checks that the game's table store matches a reference catalogue, loads its tables from files,
 * reports failures and answers a few searches. Most tests write table files into a test directory,
 * call loadData or loadDNSData on a store of their own, then compare row counts, record fields and
 * captured log text. Fixture keys are computed from a table's place in the loading order, so a
 * file read into the wrong table shows up as a wrong key. The host-name table is kept apart from
 * the catalogue throughout: it has its own load call, and its rows go out through a callback
 * during loadData.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueReference.h"
#include "TableTestSupport.h"
#include "inc/GameConfigData.h"

using fightNS::GameConfigData;
using fightNS::GameTableEntry;
using table_writer::RecordBytes;
using table_writer::TableFile;

namespace {

// The pointers refer to the catalogue's own entries and keep its order, so an index such as
// builtIn()[3] names the same table in every call and can be used both to damage a file and to
// check the result.
std::vector<const GameTableEntry*> builtIn() {
    std::vector<const GameTableEntry*> out;
    for (size_t i = 0; i < GameConfigData::catalogueSize(); ++i) out.push_back(&GameConfigData::catalogue()[i]);
    return out;
}

// `rows` records of the table's size; the key (offset 0, or 4 for role attributes) is
// order * 1000 + row, so each file is told apart from every other.
TableFile fixtureFor(const GameTableEntry& e, int rows) {
    TableFile f;
    f.unit = static_cast<int32_t>(e.recordSize);
    const size_t keyAt = e.kind == fightNS::TableHolderKind::RoleAttrDataMap ? 4 : 0;
    for (int r = 1; r <= rows; ++r) {
        RecordBytes rec(e.recordSize);
        // Order 13, row 2 gives 13002, which a test below looks up in m_Chinese. Keys of
        // neighbouring tables stay apart as long as rows is below 1000.
        rec.i32(keyAt, e.order * 1000 + r);
        f.addRecord(rec);
    }
    return f;
}

// The path is relative, for example "excelData/ErrorCode.bin"; path() turns it into the full one
// where a test needs the real file.
std::string tablePath(const char* name) { return std::string("excelData/") + name + ".bin"; }

// The table names of the store's failure lines, in the order they were logged.
std::vector<std::string> failedTables(const std::string& log) {
    // A line counts when it holds both markers, and the name is what lies between them. In "table
    // ErrorCode failed to load: -2" the lead is found at 0 and the end marker at 15, so 15 - 0 - 6
    // = 9 characters are taken from position 6. Text before the lead does no harm, since the start
    // position is subtracted.
    std::vector<std::string> names;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const std::string lead = "table ";
        const size_t at = line.find(lead);
        const size_t end = line.find(" failed to load: ");
        if (at != std::string::npos && end != std::string::npos) names.push_back(line.substr(at + lead.size(), end - at - lead.size()));
    }
    return names;
}

// Every test gets a new store of its own rather than the shared instance, so rows loaded in one
// test can't be counted in the next.
class TableStore : public TableDirTest {
protected:
    // Covers the catalogue's tables and no others; DNSSet.bin has to be written by the test that
    // needs it. A second call replaces the files, which the reload test uses to shrink every
    // table.
    void writeAll(int rows) {
        for (const GameTableEntry* e : builtIn()) write(tablePath(e->name), fixtureFor(*e, rows));
    }
    std::unique_ptr<GameConfigData> store_ = std::make_unique<GameConfigData>();
};

TEST(TableCatalogue, EntriesMatchTheFileFormatInLoadingOrder) {
    const auto entries = builtIn();
    ASSERT_EQ(entries.size(), 164u);
    int previous = 0;
    for (const GameTableEntry* e : entries) {
        // Strictly rising orders rule out duplicates. Since previous starts at 0, the first order
        // must be at least 1, which keeps the index order - 1 below from going negative; the check
        // is fatal so that the lookup isn't reached otherwise.
        ASSERT_GT(e->order, previous) << e->name;
        previous = e->order;
        const ReferenceTable& ref = kReferenceCatalogue[e->order - 1];
        EXPECT_STREQ(e->name, ref.name) << "order " << e->order;
        EXPECT_STREQ(e->recordType, ref.recordType) << ref.name;
        EXPECT_EQ(e->kind, ref.kind) << ref.name;
        EXPECT_EQ(e->recordSize, ref.recordSize) << ref.name;
    }
}

TEST_F(TableStore, LoadsEveryCatalogueTableFromItsFile) {
    writeAll(3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store_->loadData(), 0);
    // Checked before the counts, so that a table that failed to load is named here rather than
    // seen just as a wrong count.
    EXPECT_EQ(failedTables(testing::internal::GetCapturedStderr()), std::vector<std::string>{});
    for (const GameTableEntry* e : builtIn()) EXPECT_EQ(e->count(*store_), 3) << e->name;
    ASSERT_NE(store_->m_Chinese.getDataById(13002), nullptr);
    // The unary plus makes a temporary copy of the value. EXPECT_EQ takes its arguments by
    // reference, and a reference can't be bound to a field of a packed record.
    EXPECT_EQ(+store_->m_Chinese.getDataById(13002)->id, 13002);
    // The fixture sets nothing but the key, so reading 104001 (order 104, row 1) from minLevel
    // shows that this table is keyed by its level.
    EXPECT_EQ(+store_->m_RenameSet.getDataById(104001)->minLevel, 104001);
    EXPECT_EQ(store_->m_DNSSet.getCount(), 0);  // not part of the catalogue
}

TEST_F(TableStore, WalksTheCatalogueInLoadingOrder) {
    // With no files at all, every table logs its failure: the lines come in loading order.
    testing::internal::CaptureStderr();
    // A missing file gives -2. The load doesn't stop there: the comparison below expects a line
    // for every table in the catalogue, in order.
    EXPECT_EQ(store_->loadData(), -2);
    const auto failed = failedTables(testing::internal::GetCapturedStderr());
    std::vector<std::string> expected;
    for (const GameTableEntry* e : builtIn()) expected.push_back(e->name);
    EXPECT_EQ(failed, expected);
}

TEST_F(TableStore, AnEarlierFailedTableIsReportedNotHidden) {
    writeAll(2);
    // The first table missing and a later one corrupt; the last table loads fine.
    ASSERT_EQ(std::remove(path("excelData/ErrorCode.bin").c_str()), 0);
    TableFile bad = fixtureFor(*builtIn()[3], 2);
    // Just the magic number is wrong, so this file is found and opened but refused with -3, a
    // different code from the -2 of the missing one. That difference lets the test see which
    // failure loadData returns.
    bad.magic = 7;
    write(tablePath(builtIn()[3]->name), bad);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(store_->loadData(), -2);  // the first failure's code
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failedTables(log), (std::vector<std::string>{"ErrorCode", builtIn()[3]->name}));
    EXPECT_NE(log.find("table ErrorCode failed to load: -2"), std::string::npos);
    EXPECT_NE(log.find(std::string("table ") + builtIn()[3]->name + " failed to load: -3"), std::string::npos);
    // The detail of the magic mismatch goes to standard output while the failure lines go to
    // standard error, hence the two captures.
    EXPECT_EQ(printed, "error: TRES_FILE_MAGIC(1397052237) != pstHead->stResHead.iMagic(7)\n");
    for (size_t i = 0; i < builtIn().size(); ++i) {
        // Index 0 is the removed ErrorCode and index 3 the table with the bad magic; both stay
        // empty, and the tables around and after them still get their two rows.
        const int expected = (i == 0 || i == 3) ? 0 : 2;
        EXPECT_EQ(builtIn()[i]->count(*store_), expected) << builtIn()[i]->name;
    }
}

TEST_F(TableStore, HostNameTableLoadsAloneAtStartUp) {
    writeAll(1);
    // A host-name record is 204 bytes: the id at 0, the host in 100 bytes from 4 and the address
    // in 100 bytes from 104.
    write("excelData/DNSSet.bin",
          table_writer::simpleTable(204, {RecordBytes(204).i32(0, 1).text(4, 100, "list.example.test").text(104, 100, "10.0.0.1"),
                                          RecordBytes(204).i32(0, 2).text(4, 100, "cgi.example.test").text(104, 100, "10.0.0.2")}));
    ASSERT_EQ(store_->loadDNSData(), 0);
    ASSERT_EQ(store_->m_DNSSet.getCount(), 2);
    EXPECT_STREQ(store_->m_DNSSet.getDataById(2)->host, "cgi.example.test");
    EXPECT_STREQ(store_->m_DNSSet.getDataById(1)->ip, "10.0.0.1");
    // Files for the whole catalogue are on disk, so zero rows everywhere proves that loadDNSData
    // opened none of them.
    for (const GameTableEntry* e : builtIn()) EXPECT_EQ(e->count(*store_), 0) << e->name;

    // loadData reads the catalogue only: a replaced host-name file stays unread.
    write("excelData/DNSSet.bin", table_writer::simpleTable(204, {RecordBytes(204).i32(0, 9)}));
    ASSERT_EQ(store_->loadData(), 0);
    EXPECT_EQ(store_->m_DNSSet.getCount(), 2);
    EXPECT_NE(store_->m_DNSSet.getDataById(1), nullptr);
}

TEST_F(TableStore, HostNameRowsAreHandedOverAfterTheTablesLoad) {
    writeAll(1);
    write("excelData/DNSSet.bin",
          table_writer::simpleTable(204, {RecordBytes(204).i32(0, 2).text(4, 100, "cgi.example.test").text(104, 100, "10.0.0.2"),
                                          RecordBytes(204).i32(0, 1).text(4, 100, "list.example.test").text(104, 100, "10.0.0.1")}));
    std::vector<std::string> handed;
    // The callback is set on the class, not on one store, and it refers to this test's locals, so
    // it is cleared again below before they go out of scope.
    GameConfigData::setHostNameHandOver([&](const std::string& host, const std::string& ip) {
        // The tables are already loaded when the rows go over.
        handed.push_back(host + "=" + ip + (store_->m_Chinese.getCount() == 1 ? "" : " early"));
    });
    ASSERT_EQ(store_->loadDNSData(), 0);
    EXPECT_TRUE(handed.empty());  // start-up only loads the table
    ASSERT_EQ(store_->loadData(), 0);
    GameConfigData::setHostNameHandOver(nullptr);
    // Rows are handed over in file order: id 2 was written first and comes first.
    EXPECT_EQ(handed, (std::vector<std::string>{"cgi.example.test=10.0.0.2", "list.example.test=10.0.0.1"}));
    // With the callback cleared, another load hands nothing over, so the size stays at 2.
    ASSERT_EQ(store_->loadData(), 0);
    EXPECT_EQ(handed.size(), 2u);
}

TEST_F(TableStore, TruncatedTableIsOneLogLineWithPathAndReason) {
    writeAll(2);
    TableFile cut = fixtureFor(*builtIn()[5], 2);
    // Keeps 140 bytes plus the size of one record, while two records were written, so the file
    // ends before its second row.
    cut.truncateTo = 140 + static_cast<int>(builtIn()[5]->recordSize);
    write(tablePath(builtIn()[5]->name), cut);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(store_->loadData(), -3);
    // The captured output is dropped; the reason for the failure is expected in the log line
    // itself.
    testing::internal::GetCapturedStdout();
    const std::string log = testing::internal::GetCapturedStderr();
    // Counting newlines over the whole log shows both that this failure takes one line and that no
    // other table added one.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    const std::string line = std::string("table ") + builtIn()[5]->name + " failed to load: -3, head does not match the file "
                             "(truncated or damaged) (" + path(tablePath(builtIn()[5]->name)) + ")";
    EXPECT_NE(log.find(line), std::string::npos) << log;
}

TEST_F(TableStore, MissingHostNameFileIsReported) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(store_->loadDNSData(), -2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("table DNSSet failed to load: -2"), std::string::npos);
    // A lookup in a table that failed to load gives null instead of reading absent rows.
    EXPECT_EQ(store_->m_DNSSet.getDataById(1), nullptr);
}

TEST_F(TableStore, ReloadAfterReplacedFilesServesTheNewRecords) {
    writeAll(3);
    ASSERT_EQ(store_->loadData(), 0);
    ASSERT_NE(store_->m_Chinese.getDataById(13003), nullptr);
    // A resource update: fewer rows everywhere, and new texts.
    writeAll(1);
    write("excelData/Chinese.bin",
          table_writer::simpleTable(154, {RecordBytes(154).i32(0, 5).text(4, 150, "after the update")}));
    ASSERT_EQ(store_->loadData(), 0);
    // Row 3 of the first load is gone, so a reload replaces the old records and doesn't merge new
    // ones into them.
    EXPECT_EQ(store_->m_Chinese.getDataById(13003), nullptr);
    ASSERT_NE(store_->m_Chinese.getDataById(5), nullptr);
    EXPECT_STREQ(store_->m_Chinese.getDataById(5)->text, "after the update");
    for (const GameTableEntry* e : builtIn()) {
        // Chinese has a file of its own making here and was checked by its content above.
        if (std::string(e->name) != "Chinese") {
            EXPECT_EQ(e->count(*store_), 1) << e->name;
        }
    }
}

struct PlatformCase {
    const char* name;
    const char* json;  // null: no file
    const char* platform;
};

// GoogleTest finds this by argument lookup and shows the case name in its messages instead of the
// struct's raw bytes.
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class PlatformName : public TableDirTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformName, ReadFromGameConfig) {
    const PlatformCase& c = GetParam();
    // A null json means that no file is written; building a std::string from a null pointer would
    // be undefined.
    if (c.json) {
        const std::string text = c.json;
        writeRaw("gameConfig.json", std::vector<uint8_t>(text.begin(), text.end()));
    }
    GameConfigData store;
    EXPECT_EQ(store.m_GameConfigJson.getPlatformName(), "default");
    testing::internal::CaptureStderr();
    // No table files exist here, so the result is ignored and the failure lines are captured to
    // keep the output quiet. The platform name is read all the same.
    store.loadData();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.m_GameConfigJson.getPlatformName(), c.platform);
}

// The key is matched exactly as "plamform", so the spelling "platform" leaves the default in
// place. A missing file, broken JSON, a number as value and an array at the top level also end at
// "default" rather than at an error.
INSTANTIATE_TEST_SUITE_P(
    Files, PlatformName,
    ::testing::Values(PlatformCase{"named", R"({"plamform": "abc"})", "abc"},
                      PlatformCase{"otherSpelling", R"({"platform": "abc"})", "default"},
                      PlatformCase{"missing", nullptr, "default"},
                      PlatformCase{"unparsable", R"({"plamform": )", "default"},
                      PlatformCase{"notAString", R"({"plamform": 12})", "default"},
                      PlatformCase{"notAnObject", R"(["plamform", "abc"])", "default"},
                      PlatformCase{"longName", R"({"x": 1, "plamform": "all-channels-2"})", "all-channels-2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tests around this one load stores of their own, so none of them puts a platform name into
// the shared instance.
TEST(TableStoreInstance, OneStoreCreatedEmpty) {
    GameConfigData* a = GameConfigData::getInstance();
    EXPECT_EQ(a, GameConfigData::getInstance());
    EXPECT_EQ(a->m_GameConfigJson.getPlatformName(), "default");
}

}  // namespace

namespace {

TEST_F(TableStore, SkillClassCountOverOneFamilyUpToALevel) {
    // Sets the three fields the search depends on: the id at 0, the needed level at 162 and the
    // class count at 466.
    auto skill = [](int32_t id, int32_t needLevel, int32_t classCount) {
        return RecordBytes(684).i32(0, id).i32(162, needLevel).i32(466, classCount);
    };
    write("excelData/SkillSet.bin",
          table_writer::simpleTable(684, {skill(1, 0, 99), skill(2001, 10, 3), skill(2005, 30, 5), skill(2999, 31, 8),
                                          skill(3001, 1, 7), skill(1999, 1, 6), skill(2500, 20, 4), skill(500, 1, 2)}));
    ASSERT_EQ(store_->m_SkillSet.loadData("excelData/SkillSet.bin"), 0);
    // The family is the id divided by 1000, here 2. At level 30 the rows 2001, 2005 and 2500
    // qualify with counts 3, 5 and 4, and 5 is returned although 2500 comes later in the file. At
    // 29 row 2005 drops out and leaves 4; at 31 row 2999 joins with 8.
    EXPECT_EQ(store_->findSkillClassCountById(2005, 30), 5);
    EXPECT_EQ(store_->findSkillClassCountById(2005, 29), 4);
    EXPECT_EQ(store_->findSkillClassCountById(2005, 31), 8);
    EXPECT_EQ(store_->findSkillClassCountById(2005, 5), 0);
    // Rows 1 and 500 both belong to family 0. Row 1 would bring 99, so the answer 2 shows that it
    // is left out.
    EXPECT_EQ(store_->findSkillClassCountById(1, 100), 2);  // family 0, never id 1 itself
    // No row has the id 1500; the id serves to pick family 1, whose single row 1999 gives 6.
    EXPECT_EQ(store_->findSkillClassCountById(1500, 100), 6);
    EXPECT_EQ(store_->findSkillClassCountById(9000, 100), 0);
}

TEST_F(TableStore, ActivityByRaidIdIsTheFirstListingIt) {
    auto activity = [](int32_t id, std::vector<int32_t> raids, int32_t declared) {
        RecordBytes r(1424);
        // The declared count is passed apart from the list, so a record can claim fewer raids than
        // it holds, or far more.
        r.i32(0, id).i32(628, declared);
        for (size_t i = 0; i < raids.size(); ++i) r.i32(632 + 4 * i, raids[i]);
        return r;
    };
    write("excelData/ActivitySet.bin",
          table_writer::simpleTable(1424, {activity(1, {10, 11}, 2), activity(2, {20, 77}, 2), activity(3, {78}, 0),
                                           activity(4, {30}, 1), activity(5, {77}, 1), activity(6, {}, 100000)}));
    // Entry 128 of a list is past its 127 slots: a damaged count never reaches it.
    auto beyond = activity(7, {}, 100000);
    // Index 127 is the first one past the slots 0 to 126. It still lies inside the 1424-byte
    // record, so a search that went too far would find 555 there.
    beyond.i32(632 + 4 * 127, 555);
    {
        auto f = table_writer::simpleTable(1424, {beyond});
        write("excelData/Beyond.bin", f);
        fightNS::GameConfigData other;
        ASSERT_EQ(other.m_ActivitySet.loadData("excelData/Beyond.bin"), 0);
        EXPECT_EQ(other.findActivityByRaidId(555), 0);
        // The 127 slots were left unset and read as 0, so a search for 0 matches once the declared
        // count covers them.
        EXPECT_EQ(other.findActivityByRaidId(0), 7);
    }
    ASSERT_EQ(store_->m_ActivitySet.loadData("excelData/ActivitySet.bin"), 0);
    // Activities 2 and 5 both list raid 77, and the earlier record wins.
    EXPECT_EQ(store_->findActivityByRaidId(77), 2);
    EXPECT_EQ(store_->findActivityByRaidId(78), 0);  // beyond its record's count
    EXPECT_EQ(store_->findActivityByRaidId(30), 4);
    EXPECT_EQ(store_->findActivityByRaidId(0), 6);   // a huge count stops at the record's end
    EXPECT_EQ(store_->findActivityByRaidId(-4), 0);
}

TEST_F(TableStore, SearchesOnEmptyTablesFindNothing) {
    // Neither table was loaded in this store; both searches must cope with zero rows and give 0.
    EXPECT_EQ(store_->findSkillClassCountById(2005, 30), 0);
    EXPECT_EQ(store_->findActivityByRaidId(77), 0);
}

}  // namespace
