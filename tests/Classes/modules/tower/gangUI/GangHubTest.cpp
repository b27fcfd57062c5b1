// The guild hub against the local game server: what each request carries, how the list and
// the current guild are rebuilt, which local messages the answers post and in what order
// against the refresh requests, the join cooldown, the debt-collection countdown and the red
// points.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../common/LocalPosts.h"
#include "../../common/PopupServerFixture.h"
#include "../TownTestSupport.h"
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "GuildAddApplyRequest.pb.h"
#include "GuildAddRequest.pb.h"
#include "GuildBossInfoAnswer.pb.h"
#include "GuildBoxingUpgradeRequest.pb.h"
#include "GuildCreateRequest.pb.h"
#include "GuildDescRequest.pb.h"
#include "GuildDonationRequest.pb.h"
#include "GuildExpelRequest.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "GuildOfficeRequest.pb.h"
#include "GuildSetRequest.pb.h"
#include "GuildSkillUpgradeRequest.pb.h"
#include "GuildStoreListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEventHandle.h"
#include "game/HeldRequests.h"
#include "inc/GameConfigData.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace {

using fightNS::GangManager;
using fightNS::GangMemberInfo;

GangManager* hub() { return GangManager::getInstance(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::GameConfigData& tables() { return *fightNS::GameConfigData::getInstance(); }

// SetUp gives this id to the player, so a member record carrying it is the player's own.
constexpr uint64_t kOwnId = 5001;
constexpr uint16_t kOrderMarker = 65001;  // sent by a listener while its message is posted

// Serialises a message so that a test can compare a whole request body at once; a wrong, missing
// or extra field changes the bytes.
std::string bytes(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializeToString(&s);
    return s;
}

// Builds a member named after its id, 7001 becoming "m7001". Office 1 is the president and 2 a
// vice president; the tests below treat 0 and 3 as ordinary members.
GuildWorld::Member member(uint64_t id, uint32_t office, uint32_t fightCap) {
    GuildWorld::Member m;
    m.playerid = id;
    m.name = "m" + std::to_string(id);
    m.office = office;
    m.fightCap = fightCap;
    return m;
}

// The hub is a singleton that outlives a test, so this fixture puts the player's id, guild,
// pending requests and cooldown back around each one. Tests edit world_, pass it on with serve()
// and then ask through the hub.
class GangHub : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        savedId_ = me()->getId();
        me()->setId(kOwnId);
        towntest::leaveGuild();
        world_.answers = true;
        server_.guild().setWorld(world_);
    }
    void TearDown() override {
        towntest::leaveGuild();  // no later answer may open screens on this test's nodes
        // A spending request left unanswered is reported failed: it shuts no later test's send.
        fightNS::HeldRequests::instance().dropAll("the test ends");
        hub()->toggleMCTimer(true);
        // The join cooldown lasts more than 120 seconds, so 121 take the clock past it. Time alone
        // does not clear it: the hub drops the cooldown when it is asked after the end, which is
        // why the next line asks.
        clock_.advance(121000);
        hub()->isJoinCooldownRunning();  // a cooldown this test began ends with it
        me()->setId(savedId_);
        PopupServer::TearDown();
    }
    // Edits to world_ are handed to the server here, so this has to come after the edit and before
    // the request that depends on it.
    void serve() { server_.guild().setWorld(world_); }
    // Until every answer to what was sent before is in: the server answers in order, so once
    // the guild list asked now is taken, so is everything before it.
    void answered() {
        // The listener is set up before the request goes out, so the answer's message cannot be
        // missed.
        LocalPosts lists({1503});
        hub()->sendGetGangListRequest();
        ASSERT_TRUE(pump([&] { return !lists.all().empty(); })) << "no 303";
    }
    // Asks for the current guild and waits until the hub has the answer.
    void refresh() {
        // The hub posts one of these three depending on the guild and on whether a parent is set,
        // so the first to come means that the answer has been taken.
        LocalPosts shown({1500, 1501, 1502});
        hub()->sendGetCurrentGangInfo();
        ASSERT_TRUE(pump([&] { return !shown.all().empty(); })) << "no 305";
    }
    // The own guild 40 with the members given, the player first among them.
    void inGuild(std::vector<GuildWorld::Member> members) {
        // Replaces whatever guilds a test had set with this single one. refresh() at the end
        // waits, so on a normal return the hub already holds the guild.
        world_.guilds = {GuildWorld::Guild{}};
        world_.guilds[0].id = 40;
        world_.guilds[0].name = "Oak";
        world_.myGuild = 40;
        world_.members = std::move(members);
        serve();
        refresh();
    }
    GuildWorld world_;
    uint64_t savedId_ = 0;
};

// ---------------------------------------------------------------- requests

struct SendCase {
    const char* name;
    // The table holds functions, not results, because it is built before any test runs; the hub is
    // first touched when the test body calls send.
    void (*send)();
    uint16_t id;
    std::string (*expected)();
};

class GangHubSends : public GangHub, public ::testing::WithParamInterface<SendCase> {};

TEST_P(GangHubSends, ReachTheServerWithTheirFields) {
    const SendCase& c = GetParam();
    // Some answers make the hub send more requests, such as a donation's, which asks for the guild
    // and the chances again. With the server silent, the count below stays at what send() itself
    // sent.
    world_.answers = false;  // only what goes out counts here
    serve();
    c.send();
    flushed();
    const auto got = server_.receivedWithId(c.id);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, c.expected());
}

std::string common() { return bytes(CommonRequest()); }

// Where arguments could be mixed up the values differ: the join takes 99 and 12, and 12 alone must
// go out as the id.
INSTANTIATE_TEST_SUITE_P(Requests, GangHubSends, ::testing::Values(
    SendCase{"list", [] { hub()->sendGetGangListRequest(); }, 302, common},
    SendCase{"current", [] { hub()->sendGetCurrentGangInfo(); }, 304, common},
    SendCase{"create", [] { hub()->sendCreateGangRequest("Oak", 7); }, 306, [] {
        GuildCreateRequest r;
        r.set_guildname("Oak");
        r.set_iconid(7);
        return bytes(r);
    }},
    SendCase{"dissolve", [] { hub()->sendDetachGangRequest(); }, 308, common},
    SendCase{"join", [] { hub()->sendJoinRequest(99, 12); }, 310, [] {
        GuildAddRequest r;
        r.set_id(12);
        return bytes(r);
    }},
    SendCase{"applicants", [] { hub()->sendGetApplyList(); }, 312, common},
    SendCase{"handleApply", [] { hub()->sendHandlingApply(4294967301ull, 2); }, 314, [] {
        // 4294967301 is 2 to the power of 32 plus 5, so a player id cut to 32 bits anywhere on the
        // way would arrive as 5.
        GuildAddApplyRequest r;
        r.set_playerid(4294967301ull);
        r.set_oper(2);
        return bytes(r);
    }},
    SendCase{"quit", [] { hub()->sendQuitRequest(); }, 316, common},
    SendCase{"expel", [] { hub()->sendBanMember(6001); }, 318, [] {
        GuildExpelRequest r;
        r.set_playerid(6001);
        return bytes(r);
    }},
    SendCase{"office", [] { hub()->sendUpgradePost(6002, 3); }, 320, [] {
        GuildOfficeRequest r;
        r.set_playerid(6002);
        r.set_position(3);
        return bytes(r);
    }},
    SendCase{"raiseLevel", [] { hub()->sendGangUpdateReq(); }, 322, common},
    SendCase{"donate", [] { hub()->sendDonate(2); }, 324, [] {
        GuildDonationRequest r;
        r.set_id(2);
        return bytes(r);
    }},
    SendCase{"useSkill", [] { hub()->sendUseSkill(31); }, 328, [] {
        GuildSkillUpgradeRequest r;
        r.set_skillid(31);
        return bytes(r);
    }},
    SendCase{"summary", [] { hub()->sendPublishSummary("hello"); }, 332, [] {
        GuildDescRequest r;
        r.set_desc("hello");
        return bytes(r);
    }},
    SendCase{"settings", [] { hub()->sendConfigReq(1, 4, 30); }, 334, [] {
        GuildSetRequest r;
        r.set_needapply(1);
        r.set_iconid(4);
        r.set_levellimit(30);
        return bytes(r);
    }},
    SendCase{"donateChances", [] { hub()->sendGetDonateChances(); }, 336, common},
    SendCase{"boxingHall", [] { hub()->sendUpdateSchool(); }, 701, [] {
        GuildBoxingUpgradeRequest r;
        r.set_id(0);
        return bytes(r);
    }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- spending requests

// What each spending request of the hub is sent by, and the answer that lets it go again.
struct SpendCase {
    const char* name;  // the screen that sends it
    void (*send)();
    // The hub holds back a further request of this id until the answer of the second id comes or
    // the request is reported failed.
    uint16_t request, answer;
    int message;  // posted by a successful answer
};

// Shared by the suite that takes the requests one by one and by the test that leaves all five
// unanswered together.
const SpendCase kSpending[] = {
    {"createScreen", [] { hub()->sendCreateGangRequest("Oak", 7); }, 306, 307, 1507},
    {"guildHallUpgrade", [] { hub()->sendGangUpdateReq(); }, 322, 323, 1516},
    {"donateScreen", [] { hub()->sendDonate(2); }, 324, 325, 1525},
    {"skillSwitch", [] { hub()->sendUseSkill(31); }, 328, 329, 1528},
    {"boxingHallUpgrade", [] { hub()->sendUpdateSchool(); }, 701, 702, 1552},
};

// Posts the report that HeldRequests gives for a request that will get no answer, without dropping
// a connection. It carries the newest ticket of that id, so it speaks of the send that is out now
// and not of an earlier one.
void reportNoAnswer(int id) {
    fightNS::HeldRequests::NoAnswer failed{id, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(id)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &failed);
}

class GangHubSpending : public GangHub, public ::testing::WithParamInterface<SpendCase> {
protected:
    void SetUp() override {
        GangHub::SetUp();
        // A successful donation shows text 238, so the row has to be in the table when the
        // donation's answer arrives.
        setRows(tables().m_Chinese, {textRow(238, "donated")});
        // The server takes the request and keeps silent, which leaves it pending until the test
        // sends the answer or the report itself.
        server_.guild().setMode(GetParam().request, AnswerMode::Withhold);
    }
};

// A second send before the answer sends nothing; the answer lets the next one go.
TEST_P(GangHubSpending, ASecondSendBeforeTheAnswerSendsNothing) {
    const SpendCase& c = GetParam();
    c.send();
    // Nothing has come back for the first send yet, so the hub must swallow this one; the count of
    // 1 below covers both calls.
    c.send();
    flushed();
    ASSERT_EQ(sentCount(c.request), 1u);
    LocalPosts done({c.message});
    CommonAnswer answer;
    answer.set_result(0);
    ASSERT_TRUE(server_.sendMessage(c.answer, answer));
    // Waiting for the success message makes sure that the hub has handled the answer before the
    // next send; a send made too early would still be held back.
    ASSERT_TRUE(pump([&] { return !done.all().empty(); })) << "no answer " << c.answer;
    c.send();
    flushed();
    EXPECT_EQ(sentCount(c.request), 2u);
}

// Only the request's own report after a drop lets it go again; another request's does not.
TEST_P(GangHubSpending, OnlyItsOwnReportAfterADropLetsItGoAgain) {
    const SpendCase& c = GetParam();
    c.send();
    flushed();
    // Any request other than the one under test will do here: creation gets the report for 322,
    // the others get the one for 306.
    reportNoAnswer(c.request == 306 ? 322 : 306);
    c.send();
    flushed();
    EXPECT_EQ(sentCount(c.request), 1u);
    reportNoAnswer(c.request);
    c.send();
    flushed();
    EXPECT_EQ(sentCount(c.request), 2u);
}

INSTANTIATE_TEST_SUITE_P(Requests, GangHubSpending, ::testing::ValuesIn(kSpending),
                         [](const auto& info) { return std::string(info.param.name); });

// The hub outlives the session: what the last one left unanswered (the player going back to the
// login screens with the link up) is reported failed, and the next session's buttons send again
// before any login.
TEST_F(GangHub, GoingBackToTheLoginScreensLetsEverySpendingRequestLeftOutGoAgain) {
    for (const SpendCase& c : kSpending) server_.guild().setMode(c.request, AnswerMode::Withhold);
    for (const SpendCase& c : kSpending) c.send();
    flushed();
    // Shows that all five are really held before the drop; otherwise the later count of 2 could
    // come from this round.
    for (const SpendCase& c : kSpending) c.send();
    flushed();
    for (const SpendCase& c : kSpending) ASSERT_EQ(sentCount(c.request), 1u) << c.name;
    // Reports each pending request failed, which opens all five again without a login in between.
    fightNS::HeldRequests::instance().dropAll("back to the login screens");
    for (const SpendCase& c : kSpending) c.send();
    flushed();
    for (const SpendCase& c : kSpending) EXPECT_EQ(sentCount(c.request), 2u) << c.name;
    // Reported once: the second send is out now, and a third waits for its answer.
    for (const SpendCase& c : kSpending) c.send();
    flushed();
    for (const SpendCase& c : kSpending) EXPECT_EQ(sentCount(c.request), 2u) << c.name;
}

// ---------------------------------------------------------------- the guild list

TEST_F(GangHub, TheListPutsSystemGuildsFirstThenLevelAndKeepsTheAppliedIdsAndOwnGuild) {
    auto guild = [](uint32_t id, uint32_t level, uint64_t president) {
        GuildWorld::Guild g;
        g.id = id;
        g.level = level;
        g.presidentId = president;
        return g;
    };
    // Guilds 3 and 5 have the president 10086 and go first, by falling level: 5 at level 3, then 3
    // at level 1. The rest follow the same way: 2 at level 9, 4 at level 5, 1 at level 2.
    world_.guilds = {guild(1, 2, 7), guild(2, 9, 8), guild(3, 1, 10086), guild(4, 5, 9), guild(5, 3, 10086)};
    // Listed out of order on purpose of the check: being applied to is looked up by guild id and
    // does not depend on the place in either list.
    world_.applied = {4, 1};
    world_.myGuild = 0;
    serve();
    LocalPosts posts({1503});
    hub()->sendGetGangListRequest();
    ASSERT_TRUE(pump([&] { return !posts.all().empty(); }));
    std::vector<uint32_t> order;
    for (const auto& g : hub()->getGangList()) order.push_back(g->GangId);
    EXPECT_EQ(order, (std::vector<uint32_t>{5, 3, 2, 4, 1}));
    EXPECT_TRUE(hub()->getGangList()[0]->IsSystemGang);
    EXPECT_FALSE(hub()->getGangList()[2]->IsSystemGang);
    EXPECT_TRUE(hub()->isGangApplyed(hub()->searchGang(4)));
    EXPECT_TRUE(hub()->isGangApplyed(hub()->searchGang(1)));
    EXPECT_FALSE(hub()->isGangApplyed(hub()->searchGang(2)));
    EXPECT_EQ(hub()->getCurrentGangID(), 0u);
    EXPECT_EQ(hub()->searchGang(6), nullptr);
}

// ---------------------------------------------------------------- the current guild

TEST_F(GangHub, NoGuildWithAParentOpensTheEntryScreenShown) {
    LocalPosts posts({1500, 1501, 1502});
    hub()->setLayerParent(parent_);
    hub()->sendGetCurrentGangInfo();
    ASSERT_TRUE(pump([&] { return !posts.all().empty(); }));
    // Exactly one of the three messages may come; a second would make the listening screens handle
    // the same answer twice.
    ASSERT_EQ(posts.all().size(), 1u);
    EXPECT_EQ(posts.all()[0].id, 1500);
    // Asked with false, so the lookup itself does not make the screen; finding one means that the
    // hub opened it.
    CMediator* entry = townScreens()->getMediator(101, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getTarget(), parent_);
    EXPECT_TRUE(entry->isVisiable());
    EXPECT_EQ(hub()->getCurrentGang(), nullptr);
}

TEST_F(GangHub, AMemberAnswerOrdersTheMembersAndOpensTheMainScreen) {
    world_.usedSkill = 31;
    world_.freeSetSkillTimes = 2;
    // The parent has to be set before the guild answer comes, since it decides whether the hub
    // opens a screen.
    hub()->setLayerParent(parent_);
    LocalPosts posts({1500, 1501, 1502});
    // Server order: an ordinary member, a vice president, the president, the player (a vice
    // president too), another vice president, two more ordinary members.
    inGuild({member(7001, 0, 50), member(7002, 2, 10), member(7003, 1, 5), member(kOwnId, 2, 1),
             member(7004, 2, 99), member(7005, 0, 80), member(7006, 3, 60)});
    ASSERT_NE(hub()->getCurrentGang(), nullptr);
    std::vector<uint64_t> ids;
    for (const auto& m : hub()->getCurrentGang()->MembersList) ids.push_back(m->playerId);
    // The player comes first whatever the office, then the president, 7003. The vice presidents
    // 7002 and 7004 keep the server's order although 7004 is far stronger. The others go by
    // falling fighting power: 7005 with 80, 7006 with 60, 7001 with 50.
    EXPECT_EQ(ids, (std::vector<uint64_t>{kOwnId, 7003, 7002, 7004, 7005, 7006, 7001}));
    GangMemberInfo* own = hub()->getMyselfGangMemberInfo();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->usedSkill, 31u);
    EXPECT_EQ(own->freeSetSkillTimes, 2u);
    EXPECT_EQ(hub()->getCurrentGang()->MembersList[1]->usedSkill, 0u);  // only the own record
    ASSERT_EQ(posts.all().size(), 1u);
    EXPECT_EQ(posts.all()[0].id, 1502);
    CMediator* main = townScreens()->getMediator(102, false);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getTarget(), parent_);
    EXPECT_TRUE(main->isVisiable());
}

TEST_F(GangHub, ASystemGuildListsNoPresident) {
    // The president 10086 is sent like any member, but it marks the guild as a system guild and is
    // left out of the list. The player still precedes 7001 despite the lower fighting power.
    inGuild({member(10086, 1, 5), member(kOwnId, 0, 1), member(7001, 0, 9)});
    ASSERT_NE(hub()->getCurrentGang(), nullptr);
    EXPECT_TRUE(hub()->getCurrentGang()->IsSystemGang);
    std::vector<uint64_t> ids;
    for (const auto& m : hub()->getCurrentGang()->MembersList) ids.push_back(m->playerId);
    EXPECT_EQ(ids, (std::vector<uint64_t>{kOwnId, 7001}));
}

TEST_F(GangHub, ARefusedRefreshKeepsTheGuildHeld) {
    inGuild({member(kOwnId, 1, 1)});
    ASSERT_NE(hub()->getCurrentGang(), nullptr);
    world_.currentResult = 5;
    serve();
    hub()->sendGetCurrentGangInfo();
    // Waits on the guild list's answer instead of the guild messages, because a refusal is not
    // expected to post any of them. Once the list is in, the refused answer has been handled too.
    answered();
    ASSERT_NE(hub()->getCurrentGang(), nullptr);
    EXPECT_EQ(hub()->getCurrentGang()->GangName, "Oak");
}

TEST_F(GangHub, AnAnswerWithoutFiguresOrMembersIsAnEmptyGuild) {
    GuildListNumberAnswer bare;
    bare.set_result(0);
    // Handed straight to the handler. Result 0 makes it a success, so a guild is held, but with id
    // 0, no members and therefore no own record.
    ServerTool::getInstance()->sendMsg(GangManager::kAnswerCurrentGang, &bare);
    ASSERT_NE(hub()->getCurrentGang(), nullptr);
    EXPECT_EQ(hub()->getCurrentGang()->GangId, 0u);
    EXPECT_TRUE(hub()->getCurrentGang()->MembersList.empty());
    EXPECT_EQ(hub()->getMyselfGangMemberInfo(), nullptr);
}

// ---------------------------------------------------------------- messages before refreshes

struct OrderCase {
    const char* name;
    uint16_t request;
    void (*send)();
    int message;
    std::vector<uint16_t> afterMessage;  // the requests the answer sends, in order
};

class GangHubOrder : public GangHub, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(GangHubOrder, PostTheMessageBeforeTheRefreshRequests) {
    const OrderCase& c = GetParam();
    // The donation's answer shows text 238, which the test compares at its end; the other cases do
    // not use it.
    setRows(tables().m_Chinese, {textRow(238, "donated")});
    inGuild({member(kOwnId, 1, 1)});
    // Marks the moment of the message in the server's own record. The listener sends 65001 while
    // the message is being posted, so its place among the received requests shows whether the
    // refreshes went out before or after.
    struct Marker {
        void heard(TEvent*) {
            CommonRequest r;
            ServerTool::getInstance()->send(kOrderMarker, r);
        }
    } marker;
    TEventHandle<Marker> handle(&marker, &Marker::heard);
    TMessage::getInstance()->listenMsg(c.message, handle);
    // Requests that inGuild sent to set things up lie before this point and must not count, as 304
    // is among them.
    const size_t before = server_.received().size();
    c.send();
    // The marker leads, so for a donation the expected order is 65001, 304, 336.
    std::vector<uint16_t> ids = {kOrderMarker};
    ids.insert(ids.end(), c.afterMessage.begin(), c.afterMessage.end());
    // Picks the expected ids out of what came since the start, in order of arrival. The request
    // under test is passed over, while a repeated refresh is kept and would break the comparison.
    auto later = [&] {
        std::vector<uint16_t> out;
        const auto all = server_.received();
        for (size_t i = before; i < all.size(); ++i)
            if (std::find(ids.begin(), ids.end(), all[i].id) != ids.end()) out.push_back(all[i].id);
        return out;
    };
    const bool arrived = pump([&] { return later().size() >= ids.size(); });
    // Removed before the ASSERT, which returns from the test on failure: the handle points at a
    // local marker that would be gone while the message could still be posted.
    TMessage::getInstance()->removeMsg(c.message, handle);
    ASSERT_TRUE(arrived) << "got " << later().size() << " of " << ids.size();
    EXPECT_EQ(later(), ids);
    if (c.request == 324) {
        EXPECT_EQ(towntest::notice(), "donated");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, GangHubOrder, ::testing::Values(
    OrderCase{"donation", 324, [] { hub()->sendDonate(1); }, 1525, {304, 336}},
    OrderCase{"application", 314, [] { hub()->sendHandlingApply(7001, 1); }, 1514, {304, 312}},
    OrderCase{"expel", 318, [] { hub()->sendBanMember(7001); }, 1517, {304}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- refusals

struct RefusalCase {
    const char* name;
    uint16_t answer;
    // Set in world_ under the answer's id, not the request's, so the server gives this code in
    // place of its usual result.
    uint32_t result;
    void (*send)();
    int message;
    int value;  // LocalPosts::kNoData without data; 0: the message must not come
};

class GangHubRefusals : public GangHub, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GangHubRefusals, PostWhatTheirResultNames) {
    const RefusalCase& c = GetParam();
    world_.results[c.answer] = c.result;
    serve();
    LocalPosts posts({c.message});
    c.send();
    // Lets every earlier answer in, which the cases with value 0 depend on: without it a message
    // that must not come might merely be late.
    answered();
    const auto got = posts.of(c.message);
    if (c.value == 0) {
        EXPECT_TRUE(got.empty());
    } else {
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].value, c.value);
    }
}

// A refused office change carries a value that depends on the code: 21 gives 2 and 71 gives 3,
// both with message 1524, while code 5 posts nothing there. Creation and joining post a message
// without data instead.
INSTANTIATE_TEST_SUITE_P(Results, GangHubRefusals, ::testing::Values(
    RefusalCase{"officeRefused21", 321, 21, [] { hub()->sendUpgradePost(7001, 2); }, 1524, 2},
    RefusalCase{"officeRefused71", 321, 71, [] { hub()->sendUpgradePost(7001, 2); }, 1524, 3},
    RefusalCase{"officeOtherCode", 321, 5, [] { hub()->sendUpgradePost(7001, 2); }, 1524, 0},
    RefusalCase{"officeDone", 321, 0, [] { hub()->sendUpgradePost(7001, 2); }, 1523, LocalPosts::kNoData},
    RefusalCase{"dissolveDone", 309, 0, [] { hub()->sendDetachGangRequest(); }, 1508, LocalPosts::kNoData},
    RefusalCase{"dissolveRefused", 309, 5, [] { hub()->sendDetachGangRequest(); }, 1508, 0},
    RefusalCase{"createRefused", 307, 20, [] { hub()->sendCreateGangRequest("Oak", 1); }, 1506, LocalPosts::kNoData},
    RefusalCase{"createInAGuild", 307, 27, [] { hub()->sendCreateGangRequest("Oak", 1); }, 1538, LocalPosts::kNoData},
    RefusalCase{"joinCooldown", 311, 22, [] { hub()->sendJoinRequest(0, 1); }, 1535, LocalPosts::kNoData}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- join cooldown

TEST_F(GangHub, ARefusedJoinBlocksForMoreThan120WallSeconds) {
    // Epoch seconds of 2026 lie between a float's steps of 128: this one rounds 28 s later.
    clock_.set(1798000100000ull);
    world_.results[311] = 22;
    world_.guilds = {GuildWorld::Guild{}};
    serve();
    LocalPosts posts({1535});
    hub()->sendJoinRequest(0, 1);
    ASSERT_TRUE(pump([&] { return !posts.all().empty(); }));
    // Cut to the whole second, the unit in which the cooldown is counted, so that the limits below
    // fall exactly 120 and 121 seconds later.
    const uint64_t refusedAt = clock_.now() / 1000 * 1000;
    clock_.set(refusedAt + 120000);
    EXPECT_TRUE(hub()->isJoinCooldownRunning());
    // A start kept as a float would be 1798000128 instead of 1798000100. At 121 seconds just 93
    // would seem to have passed and the block would still hold, so this line needs the start kept
    // exactly.
    clock_.set(refusedAt + 121000);
    EXPECT_FALSE(hub()->isJoinCooldownRunning());
    clock_.set(refusedAt + 1000);
    EXPECT_FALSE(hub()->isJoinCooldownRunning());  // cleared by the first ask after it ran out
}

// ---------------------------------------------------------------- donation chances

TEST_F(GangHub, DonationChancesReadTimesAtTheKindsIdAndNeverGoBelowNone) {
    // Takes a row for the id and overrides the daily count, the number of donations of that kind
    // allowed in a day.
    auto kind = [](int id, int daily) {
        tagGuildDonateSet r = tableRow<tagGuildDonateSet>(id);
        r.dailyCount = daily;
        return r;
    };
    setRows(tables().m_GuildDonateSet, {kind(1, 5), kind(2, 5), kind(3, 5), kind(0, 1), kind(1, 9)});
    inGuild({member(kOwnId, 0, 1)});
    // The times are found by the kind's id, not by the row's place. Kind 1 has 1 of 5 made and
    // keeps 4. Kind 2 has 9 of 5 and must stop at 0, since the chances are unsigned and 5 minus 9
    // would wrap to a huge number.
    world_.donateTimes = {7, 1, 9};  // position 3 is beyond the list: kind 3 made none
    world_.contribution = 444;
    serve();
    LocalPosts posts({1532, 1536});
    hub()->sendGetDonateChances();
    ASSERT_TRUE(pump([&] { return !posts.all().empty(); }));
    EXPECT_EQ(posts.all()[0].id, 1532);
    GangMemberInfo* own = hub()->getMyselfGangMemberInfo();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->contribute, 444u);
    // Kind 0 reads position 0 (7 made of 1 allowed: none left); the second row of kind 1 is not
    // taken.
    EXPECT_EQ(own->donateChances, (std::map<int32_t, uint32_t>{{0, 0}, {1, 4}, {2, 0}, {3, 5}}));
}

TEST_F(GangHub, DonationChancesWithoutTheOwnRecordDoNothing) {
    // The player is not among the members, so the hub has no own record into which the chances
    // could go.
    inGuild({member(7001, 1, 1)});
    world_.donateTimes = {1};
    serve();
    LocalPosts posts({1532});
    hub()->sendGetDonateChances();
    // The absence of 1532 counts for something once the chances' answer has surely been handled.
    answered();
    EXPECT_TRUE(posts.all().empty());
    EXPECT_EQ(hub()->getMyselfGangMemberInfo(), nullptr);
}

// ---------------------------------------------------------------- notices and red points

TEST_F(GangHub, ANewRecordNoticeLightsTheRecordAndRefreshesRedPoints) {
    // The flag lives in the singleton and could be left over from another test, so it starts out
    // cleared and is cleared again at the end.
    hub()->setHasNewRecord(false);
    // Both ids go to one recorder, which keeps them in the order posted: the record's own message
    // has to precede the general red-point refresh.
    LocalPosts posts({1550, 908});
    ASSERT_TRUE(server_.pushNotice(412));
    ASSERT_TRUE(pump([&] { return posts.all().size() >= 2; }));
    EXPECT_EQ(posts.all()[0].id, 1550);
    EXPECT_EQ(posts.all()[1].id, 908);
    EXPECT_TRUE(hub()->getHasNewRecord());
    hub()->setHasNewRecord(false);
}

TEST_F(GangHub, StorageRedPointAsksWithThePresidentsName) {
    GuildStoreListAnswer store;
    store.add_list()->set_pos(1);  // one item, and no demands left
    ServerTool::getInstance()->sendMsg(793, &store);
    EXPECT_FALSE(hub()->isNeddShowStoreRed());  // no guild
    world_.guilds = {GuildWorld::Guild{}};
    world_.guilds[0].id = 40;
    // One letter more makes the president someone else. The storage is unchanged between the two
    // refreshes, so the name alone switches the red point on.
    world_.guilds[0].president = me()->getName() + "x";
    world_.myGuild = 40;
    serve();
    refresh();
    EXPECT_FALSE(hub()->isNeddShowStoreRed());
    world_.guilds[0].president = me()->getName();
    serve();
    refresh();
    EXPECT_TRUE(hub()->isNeddShowStoreRed());
    GuildStoreListAnswer none;
    // An empty list takes the item out of the stored data again, which would otherwise reach the
    // tests that follow.
    ServerTool::getInstance()->sendMsg(793, &none);
}

TEST_F(GangHub, BossRedPointAsksWithTheGuildsLevel) {
    tagGangLevelSet level3 = tableRow<tagGangLevelSet>(3);
    level3.bossTimes = 5;
    // Only level 3 has a row. A guild of level 4 finds no number of boss fights and stays unlit,
    // although the boss data is the same.
    setRows(tables().m_GangLevelSet, {level3});
    tagGangBossPlaceSet place = tableRow<tagGangBossPlaceSet>(1);
    // The place is open from day 0 through day 6, so the result should not hang on the day on
    // which the test runs.
    place.openDayFrom = 0;
    place.openDayTo = 6;
    setRows(tables().m_GangBossPlaceSet, {place});
    GuildBossInfoAnswer boss;
    GuildBossDomainData* d = boss.add_list();
    d->set_domainid(1);
    d->set_openedboss(11);
    d->set_guildattackedbosscount(0);
    d->set_attackedbosscount(1);
    ServerTool::getInstance()->sendMsg(784, &boss);
    EXPECT_FALSE(hub()->isNeedShowGangBossRed());  // no guild
    struct Case {
        uint32_t level;
        bool lit;
    };
    for (const Case& c : {Case{3, true}, Case{4, false}}) {
        world_.guilds = {GuildWorld::Guild{}};
        world_.guilds[0].id = 40;
        world_.guilds[0].level = c.level;
        world_.myGuild = 40;
        serve();
        refresh();
        EXPECT_EQ(hub()->isNeedShowGangBossRed(), c.lit) << c.level;
    }
    // Replaces the boss data with none, as it is kept outside the guild and would last into later
    // tests.
    GuildBossInfoAnswer none;
    ServerTool::getInstance()->sendMsg(784, &none);
}

// ---------------------------------------------------------------- debt-collection countdown

std::vector<std::string>& debugLines() {
    // Kept for the whole program because the observer is a plain function and cannot carry a
    // test's own list; SetUp empties it before use.
    static std::vector<std::string> lines;
    return lines;
}
void noteLine(const char* tag, int, const char* line) { debugLines().push_back(std::string(tag) + "|" + line); }

// Runs the countdown with a known cooldown of 600 seconds and records debug lines, one of which
// marks the end. Tests choose the start through startedAt and then step frames by hand.
class GangCountdown : public GangHub {
protected:
    void SetUp() override {
        GangHub::SetUp();
        tagFormulaConstantSet row = tableRow<tagFormulaConstantSet>(18);
        const float cooldown = 600.9f;  // the whole seconds count
        // Written as raw bytes at offset 32 of the row, so this depends on the layout of
        // tagFormulaConstantSet: a field added, removed or resized ahead of that place would put
        // the value elsewhere.
        std::memcpy(reinterpret_cast<char*>(&row) + 32, &cooldown, sizeof cooldown);
        setRows(tables().m_FormulaConstant, {row});
        hub()->toggleMCTimer(true);
        hub()->setIsMCDone(false);
        debugLines().clear();
        GameDebugger::setObserver(&noteLine);
    }
    void TearDown() override {
        // Unhooked before the closing frames, so that an end of countdown reached there does not
        // add a line.
        GameDebugger::setObserver(nullptr);
        frames(2);  // a countdown left running ends or is let go
        hub()->setIsMCDone(false);
        GangHub::TearDown();
    }
    // The guild's debt collection began `offsetFromNow` seconds from now; the countdown left
    // when the answer was taken is noted (its enterLayer posts 1501, no parent being set).
    void startedAt(int64_t offsetFromNow) {
        // The clock gives milliseconds and the server sends seconds. An offset of -700 means a
        // start 700 seconds ago, and +100 one that is still to come.
        const int64_t now = static_cast<int64_t>(clock_.now() / 1000);
        world_.zhuizhaiStart = static_cast<uint32_t>(now + offsetFromNow);
        // Reads the remaining time inside the message, before later frames can run it down; once
        // inGuild has returned, the figure might already have changed.
        struct Note {
            double* into;
            void heard(TEvent*) { *into = hub()->getMCRemaining(); }
        } note{&remainingAtAnswer_};
        TEventHandle<Note> handle(&note, &Note::heard);
        TMessage::getInstance()->listenMsg(1501, handle);
        inGuild({member(kOwnId, 0, 1)});
        // The handle points at the local note, so it must be gone from the listeners before this
        // method returns.
        TMessage::getInstance()->removeMsg(1501, handle);
    }
    // Far from any value a test expects, so a missing 1501 shows up as a failed comparison and not
    // as a plausible time.
    double remainingAtAnswer_ = -1e9;
    bool doneLogged() const {
        return std::find(debugLines().begin(), debugLines().end(), "cocos2d-x debug info|Zhuizhai Done") !=
               debugLines().end();
    }
};

TEST_F(GangCountdown, AStartOfZeroNeverRuns) {
    LocalPosts posts({1549});
    world_.zhuizhaiStart = 0;
    inGuild({member(kOwnId, 0, 1)});
    // Time 0 stands for no debt collection. Treated as a real start it would be long past, and the
    // end would be announced on the first of these frames.
    frames(3);
    EXPECT_FALSE(hub()->isMCTimerBlocked());
    EXPECT_TRUE(posts.all().empty());
    EXPECT_FALSE(hub()->getIsMCDone());
}

TEST_F(GangCountdown, AStartOlderThanTheCooldownEndsOnTheFirstFrame) {
    LocalPosts posts({1549, 908});
    startedAt(-700);
    EXPECT_EQ(remainingAtAnswer_, -100.0);  // 600 whole seconds from 700 s ago
    // The remaining time is already negative, yet the end is not announced while the answer is
    // taken; it comes with the first frame, which posts 1549 and then 908.
    frame();
    EXPECT_TRUE(hub()->getIsMCDone());
    EXPECT_FALSE(hub()->isMCTimerBlocked());
    ASSERT_EQ(posts.all().size(), 2u);
    EXPECT_EQ(posts.all()[0].id, 1549);
    EXPECT_EQ(posts.all()[1].id, 908);
    EXPECT_TRUE(doneLogged());
}

TEST_F(GangCountdown, AServerTimeBeforeTheStartRunsTheWholeCooldown) {
    // Counting from a start 100 seconds ahead would give 700 seconds, more than the cooldown
    // itself, so the remaining time is held at 600.
    startedAt(+100);
    EXPECT_EQ(remainingAtAnswer_, 600.0);
    EXPECT_TRUE(hub()->isMCTimerBlocked());
    // 599 of the 600 seconds pass here and leave the countdown running; the two further frames
    // bring the total to 601, past its end.
    frames(599, 1.0f);
    EXPECT_FALSE(hub()->getIsMCDone());
    frames(2, 1.0f);
    EXPECT_TRUE(hub()->getIsMCDone());
}

}  // namespace
