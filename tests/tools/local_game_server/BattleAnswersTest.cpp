// The local game server's battles: raid creation (51 -> 52, 77) with the stage's stamina, a boss raid's creation
// (597 -> 598, the boss of a granted one after 693), the battle data (86 -> 87, 605 -> 606) with a result a test sets, the team
// stage's announcements after 693, the chapter gift claims (346 -> 347), the player's own stage
// (394 -> 395), and the battle and occupier notices it pushes on request.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "BossRaidRankAnswer.pb.h"
#include "BossRaidRefreshMonsterNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "EnterGameRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "RaidAiCommandNotify.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidOccupyGetSelfAnswer.pb.h"
#include "RaidOccupyListAnswer.pb.h"
#include "RaidSectionStarGiftGetRequest.pb.h"
#include "RaidSectionStarGiftQueryAnswer.pb.h"
#include "RaidStartNotify.pb.h"
#include "SyncCreateEntityNotify.pb.h"

namespace {

// The partial form of serialising does not insist on required fields, so a request can be sent
// with only the fields a test cares about.
std::string raidRequest(uint32_t raid) {
    RaidCreateRequest r;
    r.set_raidid(raid);
    r.set_playerid(0);
    return r.SerializePartialAsString();
}

// 9999 marks a body that does not parse and differs from every result these tests expect.
uint32_t resultOf(const Frame& f) {
    CommonAnswer a;
    return a.ParseFromString(f.body) ? a.result() : 9999;
}

class BattleAnswersTest : public LinkedServerTest {};

TEST_F(BattleAnswersTest, ACreatedRaidIsAnsweredThenStartedUnderItsId) {
    const std::vector<Frame> frames = client_->ask(51, raidRequest(3001));
    // The order matters: the answer to the request comes first, then the start notice.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{52, 77}));
    EXPECT_EQ(resultOf(frames[0]), 0u);
    RaidStartNotify start;
    ASSERT_TRUE(start.ParseFromString(frames[1].body));
    EXPECT_EQ(start.raid_id(), 3001u);
    EXPECT_EQ(start.hosttype(), 2u);
    EXPECT_EQ(start.camp_type(), 1u);
    EXPECT_EQ(server_.battle().currentRaid(), 3001u);
}

TEST_F(BattleAnswersTest, ARefusedRaidGetsItsResultAndNoStart) {
    // A default-made world replaces the whole battle world here, where other tests copy the
    // current one and change a field.
    BattleWorld w;
    w.raidResult = 12;
    server_.battle().setWorld(w);
    const std::vector<Frame> frames = client_->ask(51, raidRequest(3001));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{52}));
    EXPECT_EQ(resultOf(frames[0]), 12u);
    // A refused raid is not taken as the current one, so later battle requests have nothing to act
    // on.
    EXPECT_EQ(server_.battle().currentRaid(), 0u);
}

// Entering a stage's battle takes the stamina its row costs (the sample rows: 6 the solo stage,
// 12 its elite twins), told with the role's attributes after the start; a stage of no cost and a
// refused raid take none.
struct StaminaCase {
    const char* name;
    uint32_t raid, refusal;
    uint32_t staminaAfter;  // from 60
};

// gtest finds this through the type's own namespace and prints the case's name in place of its raw
// bytes, so it must stay beside the struct.
void PrintTo(const StaminaCase& c, std::ostream* os) { *os << c.name; }

class StageStamina : public LinkedServerTest, public ::testing::WithParamInterface<StaminaCase> {};

TEST_P(StageStamina, IsTakenByTheStagesBattle) {
    // The same id is the key in the world's attributes and the id inside the attribute answer
    // (48).
    constexpr uint32_t kStamina = 39;
    const StaminaCase& c = GetParam();
    PlayerWorld p = server_.playerWorld().world();
    p.attrs[kStamina] = 60;
    server_.playerWorld().setWorld(p);
    BattleWorld w;
    w.raidResult = c.refusal;
    server_.battle().setWorld(w);
    const std::vector<Frame> frames = client_->ask(51, raidRequest(c.raid));
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().id, 52);
    // 0 means that no frame told the stamina. The frames are searched, not compared as a list,
    // because 48 is expected only when something was paid.
    uint32_t told = 0;
    for (const Frame& f : frames) {
        PlayerAttrByIdAnswer a;
        if (f.id == 48 && a.ParseFromString(f.body))
            for (const auto& attr : a.attr())
                if (attr.id() == kStamina) told = static_cast<uint32_t>(attr.value());
    }
    // A stage that cost nothing must not send the stamina at all: with 60 left the expected value
    // is 0, while a cost of 6 must be told as 54.
    EXPECT_EQ(told, c.staminaAfter == 60 ? 0u : c.staminaAfter);
    EXPECT_EQ(server_.playerWorld().world().attrs.at(kStamina), c.staminaAfter);
}

// From 60, the solo stage leaves 60 - 6 = 54 and the elite ones 60 - 12 = 48. The refused case
// uses the elite stage 3202 again, so only the refusal can explain why its 60 is untouched.
INSTANTIATE_TEST_SUITE_P(Stages, StageStamina, ::testing::Values(
    StaminaCase{"soloStage", 3002, 0, 54},
    StaminaCase{"eliteStage", 3202, 0, 48},
    StaminaCase{"nextEliteStage", 3203, 0, 48},
    StaminaCase{"teamStageCostsNone", 3001, 0, 60},
    StaminaCase{"refusedRaid", 3202, 12, 60}),
    [](const auto& info) { return std::string(info.param.name); });

// A re-login puts the role back into the fight it was in with a 51 naming that raid: that one is
// paid already. A raid ended by its reward or a leave, another stage, or a retry on the same link
// is a new fight and pays again.
struct RestoreCase {
    const char* name;
    std::vector<uint16_t> asks;  // 9 enters, 51 and 52 create 3002 and 3202, 82 and 78 end
    uint32_t staminaAfter;       // from 60
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

// Each case plays a sequence of requests on one link and looks only at the stamina left at the
// end.
class RestoredRaid : public LinkedServerTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoredRaid, PaysOnlyForANewFight) {
    constexpr uint32_t kStamina = 39;
    PlayerWorld p = server_.playerWorld().world();
    p.attrs[kStamina] = 60;
    server_.playerWorld().setWorld(p);
    ResultWorld results = server_.results().world();
    results.exp = 0;  // no level-up moves the stamina
    server_.results().setWorld(results);
    EnterGameRequest enter;
    enter.set_playerid(10001);
    for (uint16_t ask : GetParam().asks) {
        // Entering again on the same connection serves as the re-login; there is no real
        // disconnect.
        if (ask == 9) client_->ask(9, enter.SerializePartialAsString());
        else if (ask == 51 || ask == 52) client_->ask(51, raidRequest(ask == 51 ? 3002 : 3202));
        else client_->ask(ask, "");
    }
    EXPECT_EQ(server_.playerWorld().world().attrs.at(kStamina), GetParam().staminaAfter);
}

// The first 51 pays 6, leaving 54. A re-login allows one free 51 for the same raid, so {9, 51, 9,
// 51, 51} pays twice and ends at 48. After an 82 or a 78 there is no fight to restore, and the
// next 51 pays. Going to 3202 after the re-login costs 12 more: 60 - 6 - 12 = 42.
INSTANTIATE_TEST_SUITE_P(Journeys, RestoredRaid, ::testing::Values(
    RestoreCase{"reloginRestoresTheFightFree", {9, 51, 9, 51}, 54},
    RestoreCase{"aSecondReloginStillFree", {9, 51, 9, 51, 9, 51}, 54},
    RestoreCase{"retryAfterTheRestorePays", {9, 51, 9, 51, 51}, 48},
    RestoreCase{"retryOnTheSameLinkPays", {9, 51, 51}, 48},
    RestoreCase{"afterTheRewardPays", {9, 51, 82, 9, 51}, 48},
    RestoreCase{"afterTheLeavePays", {9, 51, 78, 9, 51}, 48},
    RestoreCase{"anotherStageAfterReloginPays", {9, 51, 9, 52}, 42}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleAnswersTest, TheBattleDataAnswersCarryTheResultATestSets) {
    // The two results are separate fields in the world; the request id decides which of them is
    // sent.
    struct Case {
        uint32_t data87, data606;
        uint16_t request, answer;
        uint32_t expected;
    };
    // The last case sets both, 3 and 41, so an answer taken from the wrong field would show.
    const Case cases[] = {
        {0, 0, 86, 87, 0}, {3, 0, 86, 87, 3}, {0, 0, 605, 606, 0}, {3, 41, 605, 606, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        BattleWorld w;
        w.battleDataResult = c.data87;
        w.bossDataResult = c.data606;
        server_.battle().setWorld(w);
        const std::vector<Frame> frames = client_->ask(c.request, "");
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{c.answer}));
        EXPECT_EQ(resultOf(frames[0]), c.expected);
    }
}

TEST_F(BattleAnswersTest, ABossRaidCreationIsAnsweredWithTheSetResultForTheAskedBoss) {
    struct Case {
        uint32_t result, id, type;
    };
    // The third case changes both id and type, so fixed values in the answer would fail. The
    // refused one still names the boss that was asked for.
    const Case cases[] = {{0, 1, 1}, {17, 1, 1}, {0, 4, 2}};
    for (const Case& c : cases) {
        // Joins result and id into one readable number: 17 and 1 give 1701.
        SCOPED_TRACE(c.result * 100 + c.id);
        BattleWorld w;
        w.bossCreateResult = c.result;
        server_.battle().setWorld(w);
        BossRaidCreateRequest request;
        request.set_id(c.id);
        request.set_type(c.type);
        const std::vector<Frame> frames = client_->ask(597, request.SerializePartialAsString());
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{598}));
        BossRaidCreateAnswer answer;
        ASSERT_TRUE(answer.ParseFromString(frames[0].body));
        EXPECT_EQ(answer.result(), c.result);
        EXPECT_EQ(answer.id(), c.id);
        EXPECT_EQ(answer.type(), c.type);
    }
}

TEST_F(BattleAnswersTest, AStartedTeamStageBringsItsMonsterThenTheHostNotice) {
    // Before any raid, and on another stage, a started battle brings nothing.
    EXPECT_TRUE(client_->ask(693, "").empty());
    // Raid 1010 is really started, with its answer and notice, yet it is not a stage whose 693
    // brings a monster.
    ASSERT_EQ(client_->ask(51, raidRequest(1010)).size(), 2u);
    EXPECT_TRUE(client_->ask(693, "").empty());

    ASSERT_EQ(client_->ask(51, raidRequest(3001)).size(), 2u);
    const std::vector<Frame> frames = client_->ask(693, "");
    // The monster's creation must come before the host notice.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{18, 609}));
    SyncCreateEntityNotify monster;
    ASSERT_TRUE(monster.ParseFromString(frames[0].body));
    EXPECT_EQ(monster.entityid(), 500011u);
    EXPECT_EQ(monster.monsterid(), 2001);
    EXPECT_EQ(monster.posx(), 420);
    EXPECT_EQ(monster.posy(), 300);
    EXPECT_EQ(monster.camptype(), 2u);
    EXPECT_FLOAT_EQ(monster.hpdegree(), 1.0f);
    // Every 693 is recorded.
    EXPECT_EQ(server_.receivedWithId(693).size(), 3u);
}

std::string bossRaidRequest(uint32_t id) {
    BossRaidCreateRequest r;
    r.set_id(id);
    r.set_type(1);
    return r.SerializePartialAsString();
}

TEST_F(BattleAnswersTest, AGrantedBossRaidsStartBringsItsBossMadeTheWorldsAgeAgo) {
    BattleWorld w;
    // The stage named here becomes the current raid once the creation is granted; the request
    // itself names only the boss.
    w.bossRaidStage = 4004;
    w.bossAge = 100;
    // The second value is over 32 bits: 4294967296 + 9 = 4294967305, which would read 9 if it were
    // cut. The last value, 1, is the fixed stamp that must not appear after a 693.
    w.boss = {0, 4294967296ull + 9, 7002, 3000, 640, 280, 9000, 1};
    server_.battle().setWorld(w);
    // Before the raid is made, a started battle brings nothing.
    EXPECT_TRUE(client_->ask(693, "").empty());
    ASSERT_EQ(idsOf(client_->ask(597, bossRaidRequest(2))), (std::vector<uint16_t>{598}));
    EXPECT_EQ(server_.battle().currentRaid(), 4004u);
    // The clock is read on both sides of the request, so the boss's stamp is held between before -
    // 100 and after - 100 even if the second changes in between.
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    const std::vector<Frame> frames = client_->ask(693, "");
    const auto after = static_cast<uint32_t>(std::time(nullptr));
    // A boss raid brings its boss alone, without the 18 and 609 of the team stage.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{612}));
    BossRaidRefreshMonsterNotify boss;
    ASSERT_TRUE(boss.ParseFromString(frames[0].body));
    EXPECT_EQ(boss.uuid(), 4294967305u);
    EXPECT_EQ(boss.id(), 7002u);
    EXPECT_EQ(boss.hp(), 3000u);
    EXPECT_EQ(boss.maxhp(), 9000u);
    EXPECT_EQ(boss.pointx(), 640u);
    EXPECT_EQ(boss.pointy(), 280u);
    // Made 100 s before the battle began, not at the world's fixed stamp.
    EXPECT_GE(boss.timestamp(), before - 100);
    EXPECT_LE(boss.timestamp(), after - 100);
    // Another raid made afterwards ends the boss raid's announcements.
    ASSERT_EQ(client_->ask(51, raidRequest(1010)).size(), 2u);
    EXPECT_TRUE(client_->ask(693, "").empty());
}

TEST_F(BattleAnswersTest, ARefusedBossRaidStartsNoBossBattle) {
    BattleWorld w;
    w.bossCreateResult = 17;
    server_.battle().setWorld(w);
    // A refusal is still answered with a 598, but it leaves no current raid and so no boss for the
    // 693.
    ASSERT_EQ(idsOf(client_->ask(597, bossRaidRequest(2))), (std::vector<uint16_t>{598}));
    EXPECT_EQ(server_.battle().currentRaid(), 0u);
    EXPECT_TRUE(client_->ask(693, "").empty());
}

TEST_F(BattleAnswersTest, BattleNoticesGoOutOnRequestFromTheWorld) {
    BattleWorld w;
    // A notice pushed on request sends the fixed stamp 1700000123 as it stands, unlike the one
    // after a 693, which is worked out from the boss's age.
    w.boss = {0, 4294967303ull, 7002, 900, 640, 280, 1800, 1700000123};
    w.rank = {0, 7002, 2, 15};
    w.command = {3, {4, -5}};
    server_.battle().setWorld(w);
    // All four are pushed before any is read, so the reads below must follow this same order.
    for (uint16_t id : {609, 612, 613, 692}) ASSERT_TRUE(server_.pushNotice(id)) << id;
    // An id that has no notice is reported as false.
    EXPECT_FALSE(server_.pushNotice(610));

    Frame host = client_->next();
    EXPECT_EQ(host.id, 609);
    // The host notice consists of its id alone.
    EXPECT_TRUE(host.body.empty());
    Frame boss = client_->next();
    ASSERT_EQ(boss.id, 612);
    BossRaidRefreshMonsterNotify b;
    ASSERT_TRUE(b.ParseFromString(boss.body));
    EXPECT_EQ(b.uuid(), 4294967303ull);
    EXPECT_EQ(b.id(), 7002u);
    EXPECT_EQ(b.hp(), 900u);
    EXPECT_EQ(b.maxhp(), 1800u);
    EXPECT_EQ(b.pointx(), 640u);
    EXPECT_EQ(b.timestamp(), 1700000123u);
    Frame rank = client_->next();
    ASSERT_EQ(rank.id, 613);
    BossRaidRankAnswer r;
    ASSERT_TRUE(r.ParseFromString(rank.body));
    EXPECT_EQ(r.type(), 2u);
    EXPECT_EQ(r.bosshp(), 15u);
    Frame command = client_->next();
    ASSERT_EQ(command.id, 692);
    RaidAiCommandNotify c;
    ASSERT_TRUE(c.ParseFromString(command.body));
    EXPECT_EQ(c.id(), 3u);
    ASSERT_EQ(c.param_size(), 2);
    EXPECT_EQ(c.param(0), 4);
    // The parameters are signed, so a negative one must come through unchanged.
    EXPECT_EQ(c.param(1), -5);
}

// Chests are numbered from 1, while their claimed marks are bits counted from 0.
std::string giftClaim(uint32_t kind, uint32_t chapter, uint32_t chest) {
    RaidSectionStarGiftGetRequest r;
    r.set_maptype(kind);
    r.set_sectionid(chapter);
    r.set_num(chest);
    return r.SerializePartialAsString();
}

struct GiftClaimCase {
    const char* name;
    uint32_t giftResult, kind, chapter, chest;
    uint32_t result;
    // Holds the claimed bits expected in the first row, whichever row the case claims from.
    uint32_t chapterOneClaimed;  // chapter 1 of kind 1, after the claim
    int rows;
};

class StarGiftClaims : public LinkedServerTest, public ::testing::WithParamInterface<GiftClaimCase> {};

// Each claim is checked twice, in the answer and in the server's own world, so the answer cannot
// report a bit that was not stored.
TEST_P(StarGiftClaims, AClaimSetsItsChestsBitOrChangesNothing) {
    const GiftClaimCase& c = GetParam();
    BattleWorld w;
    // A row is the kind, the chapter, its stars and the claimed bits. In the first, 0b010 means
    // that chest 2 is taken already.
    w.starGifts = {{1, 1, 27, 0b010}, {2, 1, 9, 0}};
    w.giftResult = c.giftResult;
    server_.battle().setWorld(w);
    const std::vector<Frame> frames = client_->ask(346, giftClaim(c.kind, c.chapter, c.chest));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{347}));
    RaidSectionStarGiftQueryAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), c.result);
    // The answer keeps its rows as parallel lists, so their sizes must agree and one index reads
    // the same row in each.
    ASSERT_EQ(a.maptype_size(), c.rows);
    ASSERT_EQ(a.rewardnum_size(), c.rows);
    EXPECT_EQ(a.maptype(0), 1u);
    EXPECT_EQ(a.star(0), 27u);
    EXPECT_EQ(a.rewardnum(0), c.chapterOneClaimed);
    EXPECT_EQ(server_.battle().world().starGifts[0].claimed, c.chapterOneClaimed);
}

// Chest n sets bit n - 1: chest 1 turns 0b010 into 0b011 and chest 3 into 0b110, while chest 2 is
// set already and gets 1. The set result 7 refuses a claim that would otherwise pass. Chapter 2
// has no row yet, so the claim adds a third and leaves chapter 1 at 0b010.
INSTANTIATE_TEST_SUITE_P(Gifts, StarGiftClaims,
                         ::testing::Values(GiftClaimCase{"firstChest", 0, 1, 1, 1, 0, 0b011, 2},
                                           GiftClaimCase{"thirdChest", 0, 1, 1, 3, 0, 0b110, 2},
                                           GiftClaimCase{"claimedAlready", 0, 1, 1, 2, 1, 0b010, 2},
                                           GiftClaimCase{"refused", 7, 1, 1, 1, 7, 0b010, 2},
                                           GiftClaimCase{"newChapter", 0, 1, 2, 1, 0, 0b010, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleAnswersTest, MyStagesAreAnsweredAndTheOccupiersArePushed) {
    BattleWorld w;
    w.ownStage = 1001;
    // A row begins with the stage, the holder's id, name and damage, and ends with the VIP level;
    // the checks below read these.
    w.occupiers = {{1001, 77, "Holder", 1234, 2, 30, 0}, {1002, 78, "Other", 99, 1, 20, 3}};
    server_.battle().setWorld(w);
    const std::vector<Frame> mine = client_->ask(394, "");
    // Asking for one's own stage does not bring the occupiers along; their list goes out only when
    // it is pushed.
    ASSERT_EQ(idsOf(mine), (std::vector<uint16_t>{395}));
    RaidOccupyGetSelfAnswer self;
    ASSERT_TRUE(self.ParseFromString(mine[0].body));
    EXPECT_EQ(self.raidid(), 1001u);
    EXPECT_EQ(server_.receivedWithId(394).size(), 1u);

    ASSERT_TRUE(server_.pushNotice(393));
    Frame pushed = client_->next();
    ASSERT_EQ(pushed.id, 393);
    RaidOccupyListAnswer list;
    ASSERT_TRUE(list.ParseFromString(pushed.body));
    EXPECT_EQ(list.result(), 0u);
    ASSERT_EQ(list.raid_size(), 2);
    // The occupiers too are sent as parallel lists. The checks alternate between rows 0 and 1, so
    // a list filled from one row only would be noticed.
    ASSERT_EQ(list.name_size(), 2);
    EXPECT_EQ(list.raid(1), 1002u);
    EXPECT_EQ(list.playerid(0), 77u);
    EXPECT_EQ(list.name(1), "Other");
    EXPECT_EQ(list.hurt(0), 1234u);
    EXPECT_EQ(list.viplevel(1), 3u);
}

}  // namespace
