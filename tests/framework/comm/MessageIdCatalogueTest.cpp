// The message-id table against the complete list of ids and classes: every group lists its
// classes under exactly their ids, the joined table holds every id from 1 to 815 but the gaps,
// once, with its class, and a fully set body of each id's class parses under that id into the
// one shared prototype and writes back byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/common.h>

#include "MallListAnswer.pb.h"
#include "comm/MessageIdTable.h"
#include "comm/ProtoPackTool.h"
#include "framework/comm/MessageIdRowsExpected.h"
#include "proto/netproto/WireSample.h"

namespace {

using google::protobuf::MessageLite;

// Pairs a group's name with the function that yields its rows. The rows are fetched when a test
// asks for them, not when this table is set up.
struct GroupRef {
    const char* name;
    MessageIdGroup (*rows)();
};

// Positions matter: the per-group suite below is instantiated with entries 3 and 4, so a group
// inserted before them would change which groups it runs on. The names must equal the group
// strings of the expected rows, since the two are compared as text.
const GroupRef kGroups[] = {{"login", loginMessageIds},
                            {"battleSocial", battleSocialMessageIds},
                            {"raidGuild", raidGuildMessageIds},
                            {"itemGrowth", itemGrowthMessageIds},
                            {"questActivity", questActivityMessageIds}};

struct Entry {
    MessageLite* prototype;
    std::string group;
};

// byId holds the first row seen for an id; duplicates holds one line of text for each later row
// under the same id.
struct Joined {
    std::map<int, Entry> byId;
    std::vector<std::string> duplicates;
};

// emplace leaves an existing entry alone, so when two groups list an id the earlier one in kGroups
// keeps it and the later one is only reported. If login and raidGuild both listed 5, byId[5] would
// stay with login and duplicates would gain "5 in login and raidGuild". A repeat within one group
// is caught the same way.
Joined joinGroups() {
    Joined j;
    for (const GroupRef& g : kGroups) {
        const MessageIdGroup group = g.rows();
        for (size_t i = 0; i < group.count; ++i) {
            const MessageIdRow& row = group.rows[i];
            auto [it, fresh] = j.byId.emplace(row.id, Entry{row.prototype(), g.name});
            if (!fresh) j.duplicates.push_back(std::to_string(row.id) + " in " + it->second.group + " and " + g.name);
        }
    }
    return j;
}

struct Expected {
    std::string cls;
    std::string group;
};

// Built once and returned by reference, so iterators from separate find and end calls belong to
// the same map and may be compared. An id written under two classes would keep the last one and
// leave the map short of the 790 entries checked below.
const std::map<int, Expected>& expectedById() {
    static const std::map<int, Expected> m = [] {
        std::map<int, Expected> out;
        for (const expected::ClassIds& row : expected::messageIdRows()) {
            for (int id : row.ids) out[id] = {row.cls, row.group};
        }
        return out;
    }();
    return m;
}

class OwnGroup : public ::testing::TestWithParam<GroupRef> {};

// Works in both directions: the first loop rejects rows that are repeated, unknown or in the wrong
// group, the second finds expected ids that the group does not list.
TEST_P(OwnGroup, ListsExactlyItsClassesUnderTheirIds) {
    const MessageIdGroup group = GetParam().rows();
    std::set<int> listed;
    std::map<std::string, MessageLite*> objectOf;
    for (size_t i = 0; i < group.count; ++i) {
        const MessageIdRow& row = group.rows[i];
        EXPECT_TRUE(listed.insert(row.id).second) << "id " << row.id << " listed twice";
        auto e = expectedById().find(row.id);
        // Has to end the test, because e is dereferenced in the checks that follow.
        ASSERT_NE(e, expectedById().end()) << "id " << row.id << " has no class";
        MessageLite* p = row.prototype();
        EXPECT_EQ(p->GetTypeName(), e->second.cls) << "id " << row.id;
        EXPECT_EQ(e->second.group, GetParam().name) << "id " << row.id;
        auto [it, fresh] = objectOf.emplace(p->GetTypeName(), p);
        if (!fresh) {
            EXPECT_EQ(it->second, p) << p->GetTypeName() << " has two prototypes";
        }
    }
    for (const auto& [id, e] : expectedById()) {
        if (e.group == GetParam().name) {
            EXPECT_TRUE(listed.count(id)) << "id " << id << " (" << e.cls << ") missing";
        }
    }
}

// Runs for itemGrowth and questActivity; the rows of the other groups are checked through the
// joined map further down.
INSTANTIATE_TEST_SUITE_P(Groups, OwnGroup, ::testing::Values(kGroups[3], kGroups[4]),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the expected list against itself before the table is measured by it: one row per class,
// no gap that also has a class, and 790 ids plus 25 gaps making 815.
TEST(MessageIdCatalogue, ExpectedListHolds790IdsOf356Classes) {
    std::set<std::string> classes;
    for (const expected::ClassIds& row : expected::messageIdRows()) EXPECT_TRUE(classes.insert(row.cls).second) << row.cls;
    EXPECT_EQ(classes.size(), 356u);
    EXPECT_EQ(expectedById().size(), 790u);
    for (int gap : expected::idsWithoutClass()) EXPECT_EQ(expectedById().count(gap), 0u) << gap;
    EXPECT_EQ(expectedById().size() + expected::idsWithoutClass().size(), 815u);
}

// Fails, naming each missing id with its class and the group expected to list it, until every
// group of rows is filled in.
TEST(MessageIdCatalogue, EveryIdFromOneTo815ButTheGapsHasItsClass) {
    const Joined j = joinGroups();
    EXPECT_TRUE(j.duplicates.empty()) << ::testing::PrintToString(j.duplicates);
    std::map<std::string, std::vector<int>> missing;
    std::set<MessageLite*> objects;
    std::map<std::string, MessageLite*> objectOf;
    for (int id = 1; id <= ProtoPackTool::kMaxMessageId; ++id) {
        auto e = expectedById().find(id);
        auto row = j.byId.find(id);
        // A gap has to be absent from the joined rows and from the lookup that ProtoPackTool
        // offers, so both are asked.
        if (e == expectedById().end()) {
            EXPECT_EQ(row, j.byId.end()) << "gap " << id << " has a class";
            EXPECT_EQ(ProtoPackTool::getPrototype(id), nullptr) << "gap " << id;
            continue;
        }
        if (row == j.byId.end()) {
            // Collected rather than failed on the spot, so one report lists the absent ids by
            // group and class. The continue also keeps row, which is the end iterator here, from
            // being dereferenced.
            missing[e->second.group + " (" + e->second.cls + ")"].push_back(id);
            continue;
        }
        EXPECT_EQ(row->second.prototype->GetTypeName(), e->second.cls) << "id " << id;
        EXPECT_EQ(ProtoPackTool::getPrototype(id), row->second.prototype) << "id " << id;
        objects.insert(row->second.prototype);
        auto [it, fresh] = objectOf.emplace(e->second.cls, row->second.prototype);
        if (!fresh) {
            EXPECT_EQ(it->second, row->second.prototype) << e->second.cls << " has two prototypes";
        }
    }
    std::ostringstream report;
    for (const auto& [where, ids] : missing) report << "\n  " << where << ": " << ::testing::PrintToString(ids);
    EXPECT_TRUE(missing.empty()) << "ids without their class:" << report.str();
    EXPECT_EQ(j.byId.size(), 790u);
    // Counts distinct addresses: 790 ids sharing 356 objects means one prototype per class, not
    // one per id.
    EXPECT_EQ(objects.size(), 356u);
    EXPECT_EQ(ProtoPackTool::getPrototype(0), nullptr);
    EXPECT_EQ(ProtoPackTool::getPrototype(816), nullptr);
}

// Without GAME_SOURCE_DIR the path is relative, so the tests that load the proto folder then have
// to be started from the source root.
std::string sourceDir() {
    const char* dir = std::getenv("GAME_SOURCE_DIR");
    return dir ? dir : ".";
}

TEST(MessageIdCatalogue, AFullySetBodyRoundTripsUnderEveryListedId) {
    std::vector<std::string> errors;
    const wiresample::Schema schema = wiresample::loadProtoFolder(sourceDir() + "/libs/proto/netproto", errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    // The range binds to a member of the temporary Joined, which keeps the whole object alive for
    // the loop. An accessor returning a reference to the map would not do that.
    for (const auto& [id, entry] : joinGroups().byId) {
        const std::string name = entry.prototype->GetTypeName();
        std::string sample, error;
        if (!wiresample::encode(schema, name, sample, error)) {
            ADD_FAILURE() << "id " << id << ": " << error;
            continue;
        }
        char* message = nullptr;
        ASSERT_TRUE(ProtoPackTool::getProtoFromByte(id, sample.data(), static_cast<int>(sample.size()), &message))
            << "id " << id << " " << name;
        EXPECT_EQ(reinterpret_cast<MessageLite*>(message), entry.prototype) << "id " << id;
        // Compared before the next id is parsed, because another id of the same class would
        // overwrite this prototype.
        EXPECT_EQ(wiresample::hex(entry.prototype->SerializeAsString()), wiresample::hex(sample)) << "id " << id;
    }
}

TEST(MessageIdCatalogue, TheMessageFolderDeclares433Types) {
    std::vector<std::string> errors;
    const wiresample::Schema schema = wiresample::loadProtoFolder(sourceDir() + "/libs/proto/netproto", errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    // That is 77 more than the 356 classes that have ids.
    EXPECT_EQ(schema.size(), 433u);
}

TEST(MessageIdCatalogue, AClassUnderSeveralIdsParsesIntoItsOnePrototype) {
    const int ids[] = {205, 207, 209, 233, 235, 237};
    MessageLite* first = ProtoPackTool::getPrototype(ids[0]);
    ASSERT_NE(first, nullptr);
    for (int id : ids) {
        MallListAnswer list;
        list.set_result(0);
        // The flag carries the id, so each pass leaves a different value in the shared object.
        // After 207 is parsed, first must read 207 and no longer 205.
        list.set_flag(static_cast<uint32_t>(id));
        list.set_refreshcount(0);
        list.set_prevtime(0);
        const std::string body = list.SerializeAsString();
        char* message = nullptr;
        ASSERT_TRUE(ProtoPackTool::getProtoFromByte(id, body.data(), static_cast<int>(body.size()), &message));
        ASSERT_EQ(reinterpret_cast<MessageLite*>(message), first) << id;
        EXPECT_EQ(first->GetTypeName(), "MallListAnswer");
        EXPECT_EQ(static_cast<MallListAnswer*>(first)->flag(), static_cast<uint32_t>(id));
    }
}

TEST(MessageIdCatalogue, ABodyLackingARequiredFieldKeepsWhatWasRead) {
    google::protobuf::LogSilencer quiet;
    // The length is given because the second byte is zero and would end a plain C string after one
    // byte. 08 00 sets field 1 to 0, and 10 07 sets field 2 to 7.
    const std::string body("\x08\x00\x10\x07", 4);  // result and flag of a store list, no more
    char* message = nullptr;
    EXPECT_FALSE(ProtoPackTool::getProtoFromByte(233, body.data(), static_cast<int>(body.size()), &message));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(reinterpret_cast<MallListAnswer*>(message)->flag(), 7u);
}

}  // namespace
