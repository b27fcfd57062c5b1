// Byte-exact bodies of representative messages, worked out by hand from the wire format:
// field order, packed lists, 64-bit ids beyond 32 bits, -1 in an unsigned field, negative
// int32 in ten bytes, optional fields present only when set, empty bodies.
#include <gtest/gtest.h>
#include <google/protobuf/stubs/logging.h>

#include <functional>

#include "BossRaidLeaveRequest.pb.h"
#include "ChatRequest.pb.h"
#include "CommonRequest.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "GuildBossCommonRequest.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "GuildSelfBarAnswer.pb.h"
#include "GuildSelfBarDelegateInitRequest.pb.h"
#include "GuildSelfBarHelpListAnswer.pb.h"
#include "GuildSelfBarRankAnswer.pb.h"
#include "GuildZhuizhaiListRequest.pb.h"
#include "MailDelRequest.pb.h"
#include "RaidAiCommandNotify.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "ReliveRequest.pb.h"
#include "SyncActionDataRequest.pb.h"
#include "SyncDamageDataNotify.pb.h"

#include "DebtCollectionRules.h"
#include "RaidRules.h"
#include "StageCommand.h"

namespace {

// Formats each byte as two uppercase digits with one space between bytes and none at the ends, the
// same form as the expected strings, so a mismatch prints as readable bytes. The loop variable is
// unsigned because a negative char shifted right by 4 would index before the start of the digit
// table. An empty body gives an empty string.
std::string hex(const std::string& s) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// Reverses hex(): spaces are skipped and each pair of digits becomes one byte, so "08 13" gives
// the bytes 8 and 19. Only 0-9 and uppercase A-F are converted correctly, and an odd last digit is
// dropped silently, so keep the literals in whole pairs.
std::string bytes(const char* hexText) {
    std::string out;
    unsigned v = 0;
    int digits = 0;
    for (const char* p = hexText; *p; ++p) {
        if (*p == ' ') continue;
        v = v * 16 + unsigned(*p <= '9' ? *p - '0' : *p - 'A' + 10);
        if (++digits == 2) {
            out += char(v);
            v = 0;
            digits = 0;
        }
    }
    return out;
}

// The message is built inside a callable, so it is created when its test runs and not while the
// static table is initialised.
struct EncodingCase {
    const char* name;
    std::function<std::string()> encode;
    const char* expected;
};

// Serializes without the check that required fields are set, which lets the table hold messages
// that are deliberately left incomplete or empty.
std::string partial(const google::protobuf::MessageLite& m) { return m.SerializePartialAsString(); }

// Each key byte in the expected text is the field number times 8 plus the wire type: 08 is field 1
// as a varint, 12 is field 2 with a length. Varints carry seven bits per byte, lowest first, so
// 1010 = 7 * 128 + 114 becomes F2 07. A field set to zero is still written, which is why the first
// case ends in 10 00.
const EncodingCase kCases[] = {
    {"raidCreateNewbie", [] { return partial(makeRaidCreateRequest(1010)); }, "08 F2 07 10 00"},
    {"raidCreateWithHelperCarriesCost0",
     [] { return partial(makeHelperRaidCreateRequest(1010, 0, 0)); }, "08 F2 07 10 00 18 00"},
    {"quickPlunderList",
     [] {
         GuildZhuizhaiListRequest r;
         // The expected body shows this constant going out as 4294967295: five varint bytes, where
         // a sign-extended -1 would take ten.
         r.set_guildid(kQuickPlunderList);
         return partial(r);
     },
     "08 FF FF FF FF 0F"},
    {"standActionWith64BitEntity",
     [] {
         SyncActionDataRequest r;
         // The last varint byte, 10, holds 2^32 (16 shifted left by 28) and the first, 82, holds
         // the 2. An id cut to 32 bits would be encoded as the single byte 02.
         r.set_entityid(4294967298ull);  // 2^32 + 2
         r.set_actid(4294967295u);       // -1: a stand has no act
         r.set_dir(6);
         r.set_fromstate(2);
         r.set_tostate(1);
         // 300 = 2 * 128 + 44, hence AC 02, while 120 below fits in the single byte 78.
         r.set_pieposx(300);
         r.set_pieposy(120);
         // Five bytes of 80 carry 35 zero bits, and the final 20 is 2^5, which together make 2^40.
         r.set_timestamp(1099511627776ull);  // 2^40 ms
         return partial(r);
     },
     "08 82 80 80 80 10 10 FF FF FF FF 0F 18 06 20 02 28 01 30 AC 02 38 78 40 80 80 80 80 80 20"},
    {"friendOperationPackedIds",
     [] {
         FriendOperatorRequest r;
         // A packed list has one key (0A) and one byte length for the whole list: one byte for the
         // id 1 plus six for 2^40 gives 07.
         r.add_playerid(1);
         r.add_playerid(1099511627776ull);
         return partial(r);
     },
     "0A 07 01 80 80 80 80 80 20"},
    {"reliveChosenHasNoAutorelive", [] { return partial(makeReliveRequest(2, false)); }, "08 02"},
    {"reliveAutomatic", [] { return partial(makeReliveRequest(1, true)); }, "08 01 10 01"},
    {"bossRaidLeaveGoesOutEmpty", [] { return partial(CommonRequest()); }, ""},
    {"bossRaidLeaveClassUnsetIsEmpty", [] { return partial(BossRaidLeaveRequest()); }, ""},
    {"delegateInitWithoutIds", [] { return partial(GuildSelfBarDelegateInitRequest()); }, ""},
    {"negativeMaintainPositionTakesTenBytes",
     [] {
         GuildSelfBarAnswer a;
         // A negative int32 is sign-extended to 64 bits before it is written, so this single
         // element fills ten bytes, and the packed length is 0A. The key 6A is field 13 with a
         // length.
         a.add_maintain_machai_pos(-1);
         return partial(a);
     },
     "6A 0A FF FF FF FF FF FF FF FF FF 01"},
    {"stageLockCommand",
     [] {
         RaidAiCommandNotify n;
         n.set_id(1);
         n.add_param(3);
         // Zeros inside a repeated field are elements like the others and take one byte each, so
         // the list length stays 03.
         n.add_param(0);
         n.add_param(0);
         return partial(n);
     },
     "08 01 12 03 03 00 00"},
    {"heroChallengeKeeps64BitOpponent",
     [] {
         CompetitiveStartRequest r;
         // The opponent id needs its fifth varint byte to survive, and 2601 = 20 * 128 + 41
         // follows as A9 14.
         r.set_playerid(4294967301ull);  // 2^32 + 5
         r.set_raid(2601);
         return partial(r);
     },
     "08 85 80 80 80 10 10 A9 14"},
    {"guildChatLine",
     [] {
         ChatRequest r;
         r.set_chattype(1);
         // The zero target is set explicitly and therefore appears as 10 00. The text after it is
         // a length-prefixed field: 1A, two bytes, then the characters themselves.
         r.set_chattarget(0);
         r.set_chatcontent("hi");
         return partial(r);
     },
     "08 01 10 00 1A 02 68 69"},
    {"towerRewardWithComboOnly",
     [] { return partial(makeTowerRewardRequest({3, 500, 5001, 42, true, false})); },
     "08 03 10 F4 03 18 89 27 28 2A 30 01"},
    {"deleteAllMail",
     [] {
         MailDelRequest r;
         // Setting the id to zero makes the field present, so the body is 08 00. Without this call
         // the partial body would be empty.
         r.set_mailid(0);
         return partial(r);
     },
     "08 00"},
    {"guildBossDomain", [] {
         GuildBossCommonRequest r;
         r.set_domainid(2);
         return partial(r);
     },
     "08 02"},
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of EncodingCase. Without it a failing case would be shown as a dump of the struct's raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class RaidSocialEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(RaidSocialEncoding, MatchesHandWorkedBytes) { EXPECT_EQ(hex(GetParam().encode()), GetParam().expected); }

// The case name becomes part of the test name, so it must be unique in the table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Requests, RaidSocialEncoding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Received bodies that lack a required record: the parse reports incomplete, and the fields
// that were there are read all the same (the endpoint dispatches them).
TEST(RaidSocialIncompleteBodies, GuildAnswerWithoutItsGuildKeepsResult19) {
    // Mutes the error that protobuf logs for missing required fields until the end of the scope;
    // the failed parse is what the test expects.
    google::protobuf::LogSilencer quiet;
    GuildListNumberAnswer a;
    EXPECT_FALSE(a.ParseFromString(bytes("08 13")));
    EXPECT_EQ(a.result(), 19u);
    EXPECT_FALSE(a.has_player());
    EXPECT_FALSE(a.has_extra());
}

TEST(RaidSocialIncompleteBodies, HitWithoutPointsKeepsItsNumbers) {
    google::protobuf::LogSilencer quiet;
    SyncDamageDataNotify n;
    // actid 7, attacker 5, sufferer 6, damage 0
    EXPECT_FALSE(n.ParseFromString(bytes("08 07 10 05 18 06 28 00")));
    EXPECT_EQ(n.actid(), 7);
    EXPECT_EQ(n.attackentityid(), 5u);
    EXPECT_EQ(n.sufferentityid(), 6u);
    EXPECT_FALSE(n.has_hitpoint());
}

TEST(RaidSocialIncompleteBodies, RemainingCountsWithOnlyTheirFlag) {
    google::protobuf::LogSilencer quiet;
    RaidRoomSurpluAnswer a;
    // result 0, flag 4, sweepcount 0, and none of the three records
    EXPECT_FALSE(a.ParseFromString(bytes("08 00 10 04 18 00")));
    EXPECT_EQ(a.flag(), 4u);
    // Reading an absent submessage yields its default instance, so the count is 0 and no null
    // check is needed.
    EXPECT_EQ(a.activ_raid().activ_count(), 0u);
}

TEST(RaidSocialIncompleteBodies, UnpackedListIsAcceptedToo) {
    FriendOperatorRequest r;
    // Here each element has its own key 08, unlike the packed form that the encoder writes. The
    // parser appends both, and the size is asserted first because playerid(1) requires a second
    // element.
    ASSERT_TRUE(r.ParseFromString(bytes("08 01 08 02")));
    ASSERT_EQ(r.playerid_size(), 2);
    EXPECT_EQ(r.playerid(1), 2u);
}

TEST(RaidSocialIncompleteBodies, NestedEntryWithoutARequiredFieldFailsTheWhole) {
    google::protobuf::LogSilencer quiet;
    GuildSelfBarHelpListAnswer a;
    a.set_result(0);
    a.set_curcoin(10);
    GuildSelfBarHelpData* help = a.add_helplist();
    help->set_playerid(4294967296ull);
    help->set_name("m");
    help->set_level(1);
    help->set_job(1);
    help->set_offlinetime(0);
    help->set_curcount(0);
    help->set_maxcount(3);
    GuildSelfBarAcceData* acc = help->mutable_accedata();
    acc->set_barid(1);
    acc->set_acctype(2);
    acc->set_accpos(3);  // no accparam
    GuildSelfBarHelpListAnswer back;
    // The outer answer has its own required fields; the gap is two levels down, in the record
    // inside the list entry. The completeness check descends into submessages, so it fails the
    // whole parse, yet the entry read so far stays accessible.
    EXPECT_FALSE(back.ParseFromString(a.SerializePartialAsString()));
    EXPECT_EQ(back.helplist(0).playerid(), 4294967296ull);
    // acc still points into the answer that owns it, so this completes the original message in
    // place. The next parse clears its target first, and no second list entry is left over from
    // the failed one.
    acc->set_accparam(0);
    EXPECT_TRUE(back.ParseFromString(a.SerializeAsString()));
}

TEST(RaidSocialIncompleteBodies, EmptyListsLeaveARankAnswerComplete) {
    GuildSelfBarRankAnswer a;
    a.set_result(0);
    a.set_totalbarlevel(0);
    a.set_selfnum(0);
    // Repeated fields cannot be required, so three set numbers are enough. The body then goes
    // straight from field 2 (10) to field 5 (28), with nothing written for the empty lists.
    EXPECT_TRUE(a.IsInitialized());
    EXPECT_EQ(hex(a.SerializeAsString()), "08 00 10 00 28 00");
}

}  // namespace
