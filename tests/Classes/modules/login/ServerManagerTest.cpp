/*
 * Runs ServerManager against two local HTTP servers, server_ as the first address and second_ as
 * the fallback, and checks what it asks, stores and logs. A test prepares the replies, starts a
 * request, calls settle() to let it finish, and then reads the list, the request guard, the tags
 * or the recorded queries. The guard stays set after a success, so a test that wants another list
 * request clears it first. Other tests cover the used-server record, the commit of the chosen
 * server, the state captions and the recharge setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HttpServiceFixture.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"

using fightNS::ServerData;
using fightNS::ServerManager;

namespace {

const char* kListPath = "/newweb/game_manage/web/server_list.php";

// Deliberately out of id order, with the numbers given as strings. Id 9 has status -1 and is left
// out of the results, and id 7 has no status at all. "0x10" and "010" check that the prefix
// decides the number base.
const char* kThreeServers = R"([
  {"id":"12","serverName":"twelve","channel":"c12","status":"1","opentime":"0x10"},
  {"id":"3","serverName":"three","channel":"c3","status":"2","friendFunc":"010"},
  {"id":"9","serverName":"hidden","status":"-1"},
  {"id":"7","serverName":"seven","channel":"c7","funcode":"5","serverIp":"127.0.0.1","port1":"9000"}
])";

// Keeps the order of the list, so the comparisons also tell sorted from unsorted.
std::vector<uint32_t> idsOf(const std::vector<ServerData>& list) {
    std::vector<uint32_t> ids;
    for (const ServerData& d : list) ids.push_back(d.id);
    return ids;
}

class ServerList : public HttpServiceTest {
protected:
    void SetUp() override {
        HttpServiceTest::SetUp();
        // The manager gets the address of a fixture member, so this copy of the list can be
        // checked without the own player.
        ServerManager::setOwnPlayerCopy(&ownCopy_);
        // The list query takes its version from this file, which is why the tests expect
        // version=1.0.3.
        writeFile("version.manifest", "1.0.3");
    }
    void TearDown() override {
        // The static pointer must be reset before the fixture goes away, or a later request would
        // write into a destroyed vector.
        ServerManager::setOwnPlayerCopy(nullptr);
        HttpServiceTest::TearDown();
    }
    ServerManager* manager() { return ServerManager::getInstance(); }
    std::vector<ServerData> ownCopy_;
};

}  // namespace

TEST_F(ServerList, EntriesComeSortedByIdAndTheOwnCopyKeepsTheReplyOrder) {
    server_.answerJson(kListPath, kThreeServers);
    manager()->connect("default");
    settle();
    EXPECT_EQ(idsOf(manager()->getServerList()), (std::vector<uint32_t>{3, 7, 12}));
    // The hidden id 9 is missing here as well, so entries are filtered before the copy, while
    // sorting affects the manager's own list alone.
    EXPECT_EQ(idsOf(ownCopy_), (std::vector<uint32_t>{12, 3, 7}));
    const std::vector<ServerData>& list = manager()->getServerList();
    // "0x10" is read as hexadecimal, 1 * 16 + 0 = 16. In the same way "010" gives 8 and not 10.
    EXPECT_EQ(list[2].opentime, 16u);
    EXPECT_EQ(list[0].friendFunc, 8u);  // leading 0: octal
    EXPECT_EQ(list[1].friendFunc, 0u);
    EXPECT_EQ(list[1].funcode, 5);
    EXPECT_EQ(list[1].status, "");  // no status: state 0
    EXPECT_EQ(list[1].serverIp, "127.0.0.1");
    EXPECT_EQ(manager()->getChannelByServerId(7), "c7");
    // An id that the list does not hold gets the fixed channel "1000".
    EXPECT_EQ(manager()->getChannelByServerId(99), "1000");
    EXPECT_EQ(tags_, (std::vector<std::string>{"SERVER_LIST/START", "SERVER_LIST/SUCCESSFUL"}));
}

TEST_F(ServerList, WithoutATestVectorTheCopyGoesToTheOwnPlayer) {
    // Undoes what SetUp() set, so the copy takes its normal way into m_serverRecords, again in
    // reply order.
    ServerManager::setOwnPlayerCopy(nullptr);
    server_.answerJson(kListPath, kThreeServers);
    manager()->connect("default");
    settle();
    EXPECT_EQ(idsOf(fightNS::GameServerData::getInstance()->getPlayerMyself()->m_serverRecords),
              (std::vector<uint32_t>{12, 3, 7}));
    EXPECT_TRUE(ownCopy_.empty());
}

TEST_F(ServerList, TheQueryCarriesVersionAndAKeyUnlessThePlatformSaysAll) {
    server_.answerJson(kListPath, "[]");
    manager()->connect("default");
    settle();
    // The first success left the guard set. Without this the second connect() would send nothing
    // and only one query would be recorded.
    manager()->clearRequestGuard();
    manager()->connect("ios_all");
    settle();
    const auto asked = server_.requestsFor(kListPath);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].query, "version=1.0.3&key=default");
    EXPECT_EQ(asked[1].query, "version=1.0.3");
}

// The first reply fills the list and the second, an empty array, replaces it with nothing. The
// third connect() meets the guard, so the count of requests stays at two.
TEST_F(ServerList, AnEmptyArrayIsASuccessAndTheGuardStopsTheNextRequest) {
    server_.answerJson(kListPath, kThreeServers);
    manager()->connect("default");
    settle();
    server_.answerJson(kListPath, "[]");
    manager()->clearRequestGuard();
    manager()->connect("default");
    settle();
    EXPECT_TRUE(manager()->getServerList().empty());
    EXPECT_TRUE(manager()->isRequestGuardSet());
    manager()->connect("default");
    settle();
    EXPECT_EQ(server_.requestsFor(kListPath).size(), 2u);
}

struct FirstAddressCase {
    const char* name;
    int status;
    // When set, the server is stopped so that the connection itself fails, and the status is not
    // used.
    bool refused;
};

class FirstAddressFails : public ServerList, public ::testing::WithParamInterface<FirstAddressCase> {};

// An HTTP error status counts as a failure just like a refused connection. The fallback gets the
// same query, and its success leaves the guard set.
TEST_P(FirstAddressFails, TheListComesFromHostTableRowOne) {
    if (GetParam().refused) {
        server_.stop();
    } else {
        server_.answerJson(kListPath, "{}", GetParam().status);
    }
    second_.answerJson(kListPath, R"([{"id":"5","status":"1"}])");
    manager()->connect("default");
    settle();
    EXPECT_EQ(idsOf(manager()->getServerList()), (std::vector<uint32_t>{5}));
    EXPECT_TRUE(manager()->isRequestGuardSet());
    ASSERT_EQ(second_.requestsFor(kListPath).size(), 1u);
    EXPECT_EQ(second_.requestsFor(kListPath)[0].query, "version=1.0.3&key=default");
}

INSTANTIATE_TEST_SUITE_P(Failures, FirstAddressFails, ::testing::Values(
    FirstAddressCase{"status500", 500, false},
    FirstAddressCase{"status404", 404, false},
    FirstAddressCase{"refused", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed refresh must not cost the player the list already loaded, so the three servers stay.
// Clearing the guard lets a later connect() try again.
TEST_F(ServerList, BothAddressesFailingKeepTheListAndClearTheGuard) {
    server_.answerJson(kListPath, kThreeServers);
    manager()->connect("default");
    settle();
    manager()->clearRequestGuard();
    // Drops the tags of the first, successful request. What remains shows one START and one
    // FAILURE for the whole attempt, although two addresses were tried.
    tags_.clear();
    server_.answerJson(kListPath, "", 500);
    second_.stop();
    // Capturing starts after the first request, so the log holds just the failing one. It has to
    // be ended after settle(), once the error has been written.
    testing::internal::CaptureStderr();
    manager()->connect("default");
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(idsOf(manager()->getServerList()), (std::vector<uint32_t>{3, 7, 12}));
    EXPECT_FALSE(manager()->isRequestGuardSet());
    EXPECT_EQ(tags_, (std::vector<std::string>{"SERVER_LIST/START", "SERVER_LIST/FAILURE"}));
    // Code 7 belongs to the second address, which was stopped; the first one did answer, with
    // status 500.
    EXPECT_NE(log.find("--curl -- get serverList errorCode:7"), std::string::npos) << log;  // could not connect
}

struct BadReplyCase {
    const char* name;
    LocalHttpServer::Mode mode;
    std::string body;
    // Used by the Oversize mode alone and 0 in the other cases.
    size_t oversize;
    bool fallsBack;  // the transfer failed, so row 1 was asked
};

class BadListReply : public ServerList, public ::testing::WithParamInterface<BadReplyCase> {};

// Two kinds of bad reply are told apart. A body that arrives whole but is no usable array ends
// with an empty list, and the second address is not asked. A transfer that breaks off or grows too
// large is a failure, so the second address supplies id 5. Both kinds log a line with "server
// list".
TEST_P(BadListReply, IsLoggedAndEndsWithAnEmptyOrFallbackList) {
    const BadReplyCase& c = GetParam();
    LocalHttpServer::Reply r;
    r.mode = c.mode;
    r.body = c.body;
    r.oversizeBytes = c.oversize;
    server_.answer(kListPath, r);
    second_.answerJson(kListPath, R"([{"id":"5"}])");
    testing::internal::CaptureStderr();
    manager()->connect("default");
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("server list"), std::string::npos);
    EXPECT_EQ(idsOf(manager()->getServerList()), c.fallsBack ? std::vector<uint32_t>{5} : std::vector<uint32_t>{});
    EXPECT_EQ(second_.requestsFor(kListPath).size(), c.fallsBack ? 1u : 0u);
}

// The oversize case sets the extra size to one byte more than kListReplyLimit, so it goes past the
// limit whatever its value is. An empty body is a complete transfer and therefore does not fall
// back.
INSTANTIATE_TEST_SUITE_P(Replies, BadListReply, ::testing::Values(
    BadReplyCase{"damagedJson", LocalHttpServer::Mode::DamagedJson, kThreeServers, 0, false},
    BadReplyCase{"emptyBody", LocalHttpServer::Mode::Whole, "", 0, false},
    BadReplyCase{"notAnArray", LocalHttpServer::Mode::Whole, R"({"id":"1"})", 0, false},
    BadReplyCase{"truncated", LocalHttpServer::Mode::Truncated, kThreeServers, 0, true},
    BadReplyCase{"oversize", LocalHttpServer::Mode::Oversize, "", ServerManager::kListReplyLimit + 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// curl may hand over a body in several parts, so they must be joined before parsing; a single part
// of this JSON would not parse.
TEST_F(ServerList, ABodyInSeveralWritesIsReadWhole) {
    LocalHttpServer::Reply r;
    r.mode = LocalHttpServer::Mode::Split;
    r.pieces = 5;
    r.body = kThreeServers;
    server_.answer(kListPath, r);
    manager()->connect("default");
    settle();
    EXPECT_EQ(idsOf(manager()->getServerList()), (std::vector<uint32_t>{3, 7, 12}));
}

TEST_F(ServerList, ATimeOutSetByOneRequestStaysOnTheSharedHandle) {
    // The login check sets 10 s; a shorter one shows the option living on across requests.
    EXPECT_EQ(manager()->transferTimeout(), 10);
    // The server stalls for 3000 ms, longer than this 1 s limit but well inside the usual 10 s.
    // Getting id 5 instead of 3, 7 and 12 therefore proves that the new limit was in force.
    manager()->setTransferTimeout(1);
    LocalHttpServer::Reply r;
    r.mode = LocalHttpServer::Mode::Stall;
    r.stallMs = 3000;
    r.body = kThreeServers;
    server_.answer(kListPath, r);
    second_.answerJson(kListPath, R"([{"id":"5"}])");
    manager()->connect("default");
    settle();
    EXPECT_EQ(idsOf(manager()->getServerList()), (std::vector<uint32_t>{5}));
    EXPECT_EQ(manager()->transferTimeout(), 1);
}

// States outside 0 to 3, here 4 and -5, mix two rows: they take the caption of state 0, which is
// 83, and the colour of state 1.
TEST_F(ServerList, StatesMapToCaptionsAndColours) {
    struct Row {
        int state, text, r, g, b;
    };
    const Row rows[] = {{0, 83, 106, 104, 102}, {1, 14, 0, 255, 24}, {2, 15, 255, 0, 0},
                        {3, 17, 255, 0, 0},     {4, 83, 0, 255, 24}, {-5, 83, 0, 255, 24}};
    for (const Row& row : rows) {
        const cocos2d::Color3B c = ServerManager::getServerStateColor(row.state);
        EXPECT_EQ(ServerManager::getChineseIdByState(row.state), row.text) << row.state;
        EXPECT_EQ(c.r, row.r) << row.state;
        EXPECT_EQ(c.g, row.g) << row.state;
        EXPECT_EQ(c.b, row.b) << row.state;
    }
}

// The reply [5,3,5] fills two slots, 5 and then 3, because the second 5 is a repeat. Positions
// count from 1.
TEST_F(ServerList, TheUsedServerRecordStoresEachIdOnceInReplyOrder) {
    ServerTool::getInstance()->m_openId = "g1";
    server_.answerJson("/cgi-bin/cgi_game_get_record", R"({"reason":[5,3,5]})");
    manager()->getMyServerByCgi();
    settle();
    ASSERT_EQ(server_.requestsFor("/cgi-bin/cgi_game_get_record").size(), 1u);
    EXPECT_EQ(server_.requestsFor("/cgi-bin/cgi_game_get_record")[0].query, "open_id=g1&platform=IOS");
    // The new instance can know the ids only from the file, so the checks below also prove that
    // they were saved. The pointer is fetched after this call because the old object is gone.
    LoginData::destroyInstance();  // read back from the file
    LoginData* data = LoginData::getInstance();
    EXPECT_EQ(data->getLoginServerNum(), 2);
    EXPECT_EQ(data->getServerIdByPos(1), 5);
    EXPECT_EQ(data->getServerIdByPos(2), 3);
    // A reply without "reason", or one that does not parse, keeps the slots.
    manager()->parseMyServerJson(R"({"code":1})");
    manager()->parseMyServerJson("[5");
    EXPECT_EQ(data->getLoginServerNum(), 2);
    // Entries that are not integers, "x" and 2.5, are skipped without leaving a gap. The new ids
    // replace 5 and 3 instead of being added, so the number stays at two.
    manager()->parseMyServerJson(R"({"reason":[8,"x",2.5,9]})");
    EXPECT_EQ(data->getLoginServerNum(), 2);
    EXPECT_EQ(data->getServerIdByPos(1), 8);
    EXPECT_EQ(data->getServerIdByPos(2), 9);
}

// Both values come from ServerTool, so the open id and the chosen server must be set before
// postMyServer() builds its query.
TEST_F(ServerList, TheCommitNamesTheChosenServer) {
    ServerTool::getInstance()->m_openId = "g1";
    ServerTool::getInstance()->m_serverId = 7;
    server_.answerJson("/cgi-bin/cgi_game_commit_record", "ignored");
    manager()->postMyServer();
    settle();
    ASSERT_EQ(server_.requestsFor("/cgi-bin/cgi_game_commit_record").size(), 1u);
    EXPECT_EQ(server_.requestsFor("/cgi-bin/cgi_game_commit_record")[0].query, "open_id=g1&server_id=7&platform=IOS");
}

// A text without a number of its own, such as "shop", gives kind 2 but is still returned as it is.
// A missing file, a value that is not a string, a root that is not an object and broken JSON give
// kind 2 and an empty text.
TEST_F(ServerList, TheRechargeChannelComesFromTheGameConfiguration) {
    struct Row {
        const char* text;  // null: no file
        int number;
        const char* returned;
    };
    const Row rows[] = {{nullptr, 2, ""},
                        {R"({"recharge":"other4"})", 8, "other4"},
                        {R"({"recharge":"appstore"})", 1, "appstore"},
                        {R"({"recharge":"migo"})", 3, "migo"},
                        {R"({"recharge":"ydmm"})", 4, "ydmm"},
                        {R"({"recharge":"other1"})", 5, "other1"},
                        {R"({"recharge":"other6"})", 10, "other6"},
                        {R"({"recharge":"shop"})", 2, "shop"},
                        {R"({"recharge":3})", 2, ""},
                        {R"(["recharge"])", 2, ""},
                        {"{", 2, ""}};
    for (const Row& row : rows) {
        // Removes the file of the previous row, so the row without a file really finds none. On
        // the first pass there may be nothing to remove, which does no harm.
        std::remove(path("gameConfig.json").c_str());
        if (row.text != nullptr) writeFile("gameConfig.json", row.text);
        // No row expects 0, so a call that failed to set the kind would show up instead of passing
        // on the value of the row before.
        ServerTool::getInstance()->m_rechargeKind = 0;
        EXPECT_EQ(manager()->parser("gameConfig.json"), row.returned) << (row.text ? row.text : "no file");
        EXPECT_EQ(ServerTool::getInstance()->m_rechargeKind, row.number) << (row.text ? row.text : "no file");
    }
}
