// The id rows of the battle, social, raid and guild families against the protocol's list:
// each group holds exactly its classes under exactly their ids, the ids of one class share one
// prototype (also through the joined table), and a fully set body of each id's class goes
// out in a sealed frame and comes back into that prototype byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "comm/FrameCodec.h"
#include "comm/MessageIdTable.h"
#include "comm/ProtoPackTool.h"
#include "proto/netproto/WireBuilder.h"

namespace {

using google::protobuf::MessageLite;

// One class of the protocol's list with the ids it travels under. `cls` is compared with
// GetTypeName() and also tells WireBuilder which body to build, so it must be the exact message
// type name.
struct ClassIds {
    const char* cls;
    // Must not be empty: the prototype of front() is the reference that the other ids of the class
    // are compared with.
    std::vector<int> ids;
};

// The order of entries does not matter, because the tests look ids up in a map. A class must have
// a single entry with all its ids: a second entry for it would meet the same prototype again and
// fail the sharing test. An id written twice raises the expected count above the number of
// distinct rows and fails too.
const std::vector<ClassIds> kBattleSocial = {
        {"SyncActionDataRequest", {15, 686}},
        {"SyncActionDataNotify", {16, 687}},
        {"SyncCreateEntityRequest", {17}},
        {"SyncCreateEntityNotify", {18}},
        {"SyncCreateRoleNotify", {19}},
        {"SyncHitDataNotify", {21, 689}},
        {"EntityRemoveNotify", {22}},
        {"ChatRequest", {23, 390}},
        {"ChatNotify", {25}},
        {"ReliveRequest", {88}},
        {"ReliveAnswer", {89}},
        {"MailListAnswer", {106}},
        {"MailGetAttachRequest", {107}},
        {"MailGetAttachAnswer", {108}},
        {"MailReadRequest", {110}},
        {"MailDelRequest", {111}},
        {"RankListRequest", {137}},
        {"RankListAnswer", {138}},
        {"CompetitiveNumberListAnswer", {221, 266}},
        {"CompetitiveStartRequest", {222, 267}},
        {"CompetitiveCompleteRequest", {224}},
        {"CompetitiveHistoryListAnswer", {229}},
        {"FriendListAnswer", {275, 292, 294, 296, 298}},
        {"FriendOperatorRequest", {276, 278, 280, 282, 287, 289}},
        {"FriendOperatorAnswer", {277, 279, 281, 283, 286, 288, 290}},
        {"FriendStateNotify", {284, 285}},
        {"FriendSearchRequest", {295}},
        {"RankMachaiListAnswer", {416}},
        {"SyncDamageDataRequest", {438, 684}},
        {"SyncDamageDataNotify", {439, 685}},
        {"SyncCallMazaiEntityRequest", {440}},
        {"SyncCallMazaiEntityNotify", {441}},
        {"RankListBaseAnswer", {655}},
        {"RankFirstRequest", {656, 658}},
        {"RankFirstAnswer", {657}},
        {"RaidAiCommandNotify", {692}},
        {"RankSetRequest", {709}},
        {"RankSetAnswer", {710}},
        {"RenownRankAnswer", {749}},
};

// Same rules as for the table above, checked against the rows of raidGuildMessageIds(). A new id
// has to be added both there and here: a row without an entry here makes the id count differ, and
// an entry without a row fails the lookup.
const std::vector<ClassIds> kRaidGuild = {
        {"SyncHitDataRequest", {20, 688}},
        {"RaidRecordAnswer", {50}},
        {"RaidCreateRequest", {51, 660}},
        {"RaidRoomJoinRequest", {55}},
        {"RaidRoomJoinAnswer", {56}},
        {"RaidRoomJoinNotify", {57}},
        {"RaidRoomLeaveNotify", {60}},
        {"RaidRoomSurpluRequest", {64}},
        {"RaidRoomSurpluAnswer", {65}},
        {"RaidActivitResetRequest", {66}},
        {"RaidCommitNotify", {75}},
        {"RaidStartNotify", {77}},
        {"RaidLeaveAnswer", {79}},
        {"RaidSweepRequest", {80}},
        {"RaidSweepAnswer", {81, 683}},
        {"RaidGetRewardRequest", {82}},
        {"RaidGetRewardAnswer", {83, 248}},
        {"CompetitiveRankNotify", {238}},
        {"RaidSurpluNotify", {264}},
        {"GuildListAnswer", {303}},
        {"GuildListNumberAnswer", {305}},
        {"GuildCreateRequest", {306}},
        {"GuildAddRequest", {310}},
        {"GuildPlayerList", {313}},
        {"GuildAddApplyRequest", {314}},
        {"GuildExpelRequest", {318}},
        {"GuildOfficeRequest", {320}},
        {"GuildDonationRequest", {324}},
        {"GuildSkillUpgradeRequest", {326, 328}},
        {"GuildDescRequest", {332}},
        {"GuildSetRequest", {334}},
        {"GuildDonateTimesAnswer", {337}},
        {"GuildShopListAnswer", {339}},
        {"GuildShopBuyRequest", {340}},
        {"RaidSectionStarGiftQueryAnswer", {345, 347}},
        {"RaidSectionStarGiftGetRequest", {346}},
        {"FightInfoNotify", {355}},
        {"GuildZhuizhaiInfoAnswer", {367}},
        {"GuildZhuizhaiListRequest", {368}},
        {"GuildZhuizhaiListAnswer", {369}},
        {"ZhuizhaiRequest", {370}},
        {"ZhuizhaiRewardAnswer", {373}},
        {"MyBeHijackListAnswer", {375}},
        {"GuildHijackListAnswer", {377}},
        {"GuildBeHijackListAnswer", {379}},
        {"HijackAnswer", {385}},
        {"RaidHelperAnswer", {389}},
        {"RaidOccupyRequest", {392, 396}},
        {"RaidOccupyListAnswer", {393}},
        {"RaidOccupyGetSelfAnswer", {395}},
        {"RaidOccupyGetRewardRequest", {398}},
        {"RaidOccupyGetRewardAnswer", {399}},
        {"SweepRaidOpenFlagNotify", {417}},
        {"FightCheckData", {437}},
        {"BossSummonRequest", {595}},
        {"BossRaidCreateRequest", {597, 614}},
        {"BossRaidCreateAnswer", {598}},
        {"BossRaidLeaveRequest", {599}},
        {"BossRaidInfoRequest", {601}},
        {"BossRaidInfoAnswer", {602}},
        {"BossRaidRankRequest", {603, 607}},
        {"BossRaidRankAnswer", {604, 608, 613}},
        {"BossRaidRefreshMonsterNotify", {612}},
        {"ThousandTowerRaidRandGetAnswer", {624, 628}},
        {"ThousandTowerRaidSweepAnswer", {626, 634}},
        {"ThousandTowerGetInfoAnswer", {630}},
        {"ThousandTowerRaidRankAnswer", {632}},
        {"ThousandTowerRaidSweepRequest", {633}},
        {"ThousandTowerPrevRankAnswer", {638}},
        {"ThousandTowerHistoryRecordRequest", {639}},
        {"ThousandTowerHistoryRecordAnswer", {640}},
        {"BossRaidPlayerReliveNotify", {653}},
        {"RaidRoomListExAnswer", {663}},
        {"RaidRoomQuickJoinRequest", {664}},
        {"RaidRoomQuickJoinAnswer", {665}},
        {"RaidRoomInviteRequest", {666}},
        {"RaidRoomInviteNotify", {668}},
        {"RaidRoomTirenRequest", {671}},
        {"RaidRoomTirenNotify", {673}},
        {"RaidRoomLockRequest", {674}},
        {"RaidRoomLockAnswer", {675}},
        {"RaidRoomRecordAnswer", {677}},
        {"RaidRoomStatusNotify", {680, 681}},
        {"RaidRoomSweepRequest", {682}},
        {"RaidRoomCountBuyRequest", {690}},
        {"BossRaidEntityBuffNotify", {694, 695, 696, 697}},
        {"BossSummonRaidOpenNotify", {698}},
        {"GuildBoxingListAnswer", {700}},
        {"GuildBoxingUpgradeRequest", {701}},
        {"GuildBoxingSkillListRequest", {703}},
        {"GuildBoxingSkillListAnswer", {704}},
        {"GuildBoxingSkillUpgradeRequest", {705}},
        {"GuildSelfBarAnswer", {712}},
        {"GuildSelfBarUpgradeRequest", {713}},
        {"GuildSelfBarGetRewardRequest", {715}},
        {"GuildSelfBarGetRewardAnswer", {716}},
        {"GuildSelfBarAccRequest", {717}},
        {"GuildSelfBarMachaiMaintainRequest", {721}},
        {"GuildSelfBarMachaiRewardRequest", {723}},
        {"PetDealerFightAnswer", {736}},
        {"PetDealerFightRewardAnswer", {739}},
        {"GuildSelfBarHelpListAnswer", {751}},
        {"GuildSelfBarHelpAcceRequest", {752}},
        {"GuildSelfBarHelpAcceAnswer", {753}},
        {"GuildSelfBarHelpAcceNotify", {754}},
        {"GuildSelfBarRankAnswer", {756}},
        {"GuildSelfBarLevelRewardRequest", {757}},
        {"GuildSelfBarLevelRewardAnswer", {758}},
        {"GuildSelfBarDelegateInitRequest", {759}},
        {"GuildSelfBarDelegateInitAnswer", {760}},
        {"GuildSelfBarDelegateRewardRequest", {761}},
        {"GuildBossInfoAnswer", {784}},
        {"GuildBossCommonRequest", {785, 787, 802}},
        {"GuildEncourageAnswer", {786}},
        {"GuildBossAttackAnswer", {788}},
        {"GuildBossSyncHpRequest", {789, 790}},
        {"GuildBossFightRewardAnswer", {791}},
        {"GuildStoreListAnswer", {793}},
        {"GuildStoreDemandRequest", {794}},
        {"GuildStoreDemandListRequest", {796}},
        {"GuildStoreDemandListAnswer", {797}},
        {"GuildStoreDistributeRequest", {798}},
        {"GuildBossAttackListAnswer", {803}},
};

// `rows` is a function pointer, so a group's rows are fetched while a test runs and not when the
// cases are registered. `expected` points at one of the tables above, which live as long as the
// program, so copying a case copies no table.
struct GroupCase {
    const char* name;
    MessageIdGroup (*rows)();
    const std::vector<ClassIds>* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GroupCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class FamilyIdRows : public ::testing::TestWithParam<GroupCase> {
protected:
    // Indexes the group's rows by id. The first row of an id wins and a later one is reported
    // through `duplicates`, since a map alone would hide the repetition. The map does not own the
    // prototypes, and no test may delete them.
    std::map<int, MessageLite*> rowsById(std::vector<int>* duplicates) const {
        std::map<int, MessageLite*> byId;
        MessageIdGroup g = GetParam().rows();
        for (size_t i = 0; i < g.count; ++i) {
            // emplace() returns false in `second` when the id is already a key and leaves the
            // earlier entry as it was. With rows 15, 16, 15 the map ends with two entries and
            // `duplicates` holds 15.
            if (!byId.emplace(g.rows[i].id, g.rows[i].prototype()).second) duplicates->push_back(g.rows[i].id);
        }
        return byId;
    }
};

// Checks both directions: the loop proves that the expected ids are present with the right class,
// and the count at the end proves that the group holds nothing more.
TEST_P(FamilyIdRows, HoldExactlyTheProtocolsIdsAndClasses) {
    std::vector<int> duplicates;
    auto byId = rowsById(&duplicates);
    EXPECT_TRUE(duplicates.empty());
    size_t expectedIds = 0;
    for (const ClassIds& c : *GetParam().expected) {
        for (int id : c.ids) {
            ++expectedIds;
            auto it = byId.find(id);
            // Fatal, because the next lines dereference the iterator and then the prototype.
            ASSERT_NE(it, byId.end()) << "id " << id << " of " << c.cls;
            ASSERT_NE(it->second, nullptr);
            EXPECT_EQ(it->second->GetTypeName(), c.cls) << "id " << id;
        }
    }
    // All expected ids were found by now, so equal sizes leave no room for a surplus row. One
    // extra row under a new id would make the map larger by one.
    EXPECT_EQ(byId.size(), expectedIds);
}

// Compares addresses, not type names: two separate prototypes of one class would pass the test
// above but fail here. Receiving relies on this sharing, as a frame is parsed into the prototype
// itself.
TEST_P(FamilyIdRows, IdsOfOneClassShareOnePrototype) {
    std::vector<int> duplicates;
    auto byId = rowsById(&duplicates);
    std::set<MessageLite*> seen;
    for (const ClassIds& c : *GetParam().expected) {
        // operator[] adds a null entry for an id the group lacks instead of failing. Such an id is
        // reported by name in the test before this one.
        MessageLite* first = byId[c.ids.front()];
        for (int id : c.ids) {
            EXPECT_EQ(byId[id], first) << c.cls << " under " << id;
            EXPECT_EQ(ProtoPackTool::getPrototype(id), first) << "joined table, id " << id;
        }
        // insert() returns false when the pointer is already in the set, which means that two
        // entries of the expected list lead to one prototype.
        EXPECT_TRUE(seen.insert(first).second) << c.cls << " shares its prototype with another class";
    }
}

// Walks each id through the whole path: parse a body, pack it, seal it, cut it and parse it into
// the prototype. The assertions are fatal where a later step would otherwise work on a bad pointer
// or length.
TEST_P(FamilyIdRows, FullBodyTravelsInAFrameUnderEveryId) {
    for (const ClassIds& c : *GetParam().expected) {
        const std::string body = WireBuilder::body(c.cls);
        for (int id : c.ids) {
            SCOPED_TRACE(std::string(c.cls) + " under " + std::to_string(id));
            MessageLite* prototype = ProtoPackTool::getPrototype(id);
            ASSERT_NE(prototype, nullptr);
            // New() gives an empty message of the same class that the caller owns. Filling this
            // one instead of the prototype keeps the sending half apart from the object that the
            // receiving half is checked on.
            MessageLite* outgoing = prototype->New();
            ASSERT_TRUE(outgoing->ParseFromString(body));
            char* frame = nullptr;
            int length = 0;
            ASSERT_EQ(ProtoPackTool::getByteFromProto(id, outgoing, &frame, length), 1);
            // The frame is still read after this, so its bytes must not live inside the message.
            delete outgoing;
            // The packed length is the header plus the body, so a field dropped or added while
            // packing shows up here before any sealing.
            ASSERT_EQ(size_t(length), body.size() + FrameCodec::kHeaderSize);
            // Sealed (sequence, CRC, cipher) as it goes out, cut as it comes in.
            std::vector<uint8_t> wire(frame, frame + length);
            // Sealing works in place, hence the copy in `wire`: the packer's own buffer keeps its
            // unsealed bytes. The length must come back unchanged.
            ASSERT_EQ(FrameCodec::sealFrame(wire.data(), 7), size_t(length));
            FrameCodec::CutFrame cut;
            // Given exactly one whole frame, the cutter must report a frame. The id is then read
            // back from the cut and not assumed, which shows that it survived the sealing.
            ASSERT_EQ(FrameCodec::cutFrame(wire.data(), wire.size(), cut), FrameCodec::Cut::Frame);
            EXPECT_EQ(cut.id, id);
            EXPECT_EQ(cut.length, size_t(length));
            ASSERT_EQ(cut.bodyLength, body.size());

            // The ids of a class share this object, so it still holds the same body after the
            // previous id. Without the Clear(), the comparison below could pass for 686 on what 15
            // had left behind.
            prototype->Clear();
            char* received = nullptr;
            // `received` comes back as the address of the prototype, not of a new message, so
            // there is nothing to delete and the next frame of the class overwrites it.
            ASSERT_TRUE(ProtoPackTool::getProtoFromByte(id, cut.body, int(cut.bodyLength), &received));
            EXPECT_EQ(reinterpret_cast<MessageLite*>(received), prototype);
            // Byte equality also needs the built body to list its fields in the order the
            // serializer writes them; equal content in another order would fail.
            EXPECT_EQ(prototype->SerializeAsString(), body);
        }
    }
}

// The last argument builds the suffix of the test name from the case's name. GoogleTest accepts
// only letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Groups, FamilyIdRows,
                         ::testing::Values(GroupCase{"battleSocial", battleSocialMessageIds, &kBattleSocial},
                                           GroupCase{"raidGuild", raidGuildMessageIds, &kRaidGuild}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shows what sharing a prototype means for a receiver: the second frame replaces the content of
// the first, although it arrived under another id.
TEST(FamilyIdRowsShared, AFrameUnderEitherActionIdReplacesTheOther) {
    MessageLite* a = ProtoPackTool::getPrototype(15);
    ASSERT_EQ(a, ProtoPackTool::getPrototype(686));
    std::string body15 = WireBuilder::body("SyncActionDataRequest");
    // This body lacks a required field, so parsing it reports false. If the second parse merged
    // into the content left by 15, `dir` would still be set and the call would succeed.
    std::string body686 = WireBuilder::body("SyncActionDataRequest", 3);  // without `dir`
    char* out = nullptr;
    EXPECT_TRUE(ProtoPackTool::getProtoFromByte(15, body15.data(), int(body15.size()), &out));
    EXPECT_FALSE(ProtoPackTool::getProtoFromByte(686, body686.data(), int(body686.size()), &out));
    EXPECT_EQ(reinterpret_cast<MessageLite*>(out), a);
    // The partial form is needed because the message is incomplete. A false result therefore does
    // not mean that the prototype was left untouched: the fields that could be read are in it.
    EXPECT_EQ(a->SerializePartialAsString(), body686);  // what 15 left is gone, what 686 read stays
}

// Spot checks on the joined table. The chat request and the chat notify stay apart, while 23 and
// 390 lead to one object. 412 belongs to neither list above, so it shows that the joined table
// also answers for ids outside these two groups.
TEST(FamilyIdRowsShared, ChatIdsKeepTheirOwnClasses) {
    EXPECT_EQ(ProtoPackTool::getPrototype(25)->GetTypeName(), "ChatNotify");
    EXPECT_EQ(ProtoPackTool::getPrototype(390)->GetTypeName(), "ChatRequest");
    EXPECT_EQ(ProtoPackTool::getPrototype(23), ProtoPackTool::getPrototype(390));
    EXPECT_EQ(ProtoPackTool::getPrototype(785), ProtoPackTool::getPrototype(802));
    EXPECT_EQ(ProtoPackTool::getPrototype(787)->GetTypeName(), "GuildBossCommonRequest");
    EXPECT_EQ(ProtoPackTool::getPrototype(412)->GetTypeName(), "CommonRequest");
}

}  // namespace
