// Every claim the local game server grants moves the one purse by what the claim gives and
// tells the role its gold and diamonds (48): the login day, the sign-in (twice over on a VIP
// day the role's VIP level reaches), an achievement, the tower's award, a mail's attachment, a
// quest's hand-in, a level gift, the competition's reward, a champion's worship and the god of
// wealth. A reward paid once is refused when claimed again and moves nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "AchievementReceiveRequest.pb.h"
#include "CaishenjiadaoRewardAnswer.pb.h"
#include "CommonAnswer.pb.h"
#include "FightGetRewardAnswer.pb.h"
#include "FrameClient.h"
#include "LevelRewardGiveRequest.pb.h"
#include "LocalGameServer.h"
#include "MailGetAttachRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "QuestFinishRequest.pb.h"
#include "RankFirstRequest.pb.h"

namespace {

// Drives a linked client and server through two parameterized suites, each row holding a setup
// function, a request id and the purse expected afterwards. A test first puts 1000 gold and 100
// diamonds in the role's attributes, then runs the row's setup, sends the request and compares
// both the server's stored attributes and the frames that came back. The setup functions copy a
// world, change it and set it back, so they must run after the purse is written and must keep what
// they do not mean to change. The second suite sends the same request twice and expects the purse
// to stand still the second time.
constexpr uint32_t kGold = 37, kDiamonds = 38;
// Both amounts start above zero and differ from each other, so a price can be taken from the purse
// and a reward booked on the wrong attribute shows in the totals.
constexpr uint32_t kStartGold = 1000, kStartDiamonds = 100;

// One row of the first suite. The two expected values are whole balances, not gains: a reward of
// 50 diamonds is written as 150. A row whose balances equal the starting ones also demands that no
// attributes are pushed.
struct ClaimCase {
    const char* name;
    std::function<void(LocalGameServer&)> world;
    uint16_t request;
    // Kept as a function so that the message is built when the test sends it, not when the table
    // of cases is.
    std::function<std::string()> body;
    uint32_t goldAfter, diamondsAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClaimCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

std::string empty() { return std::string(); }

std::string achievement(uint32_t id) {
    AchievementReceiveRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

std::string champion(uint32_t type) {
    RankFirstRequest r;
    r.set_type(type);
    r.set_num(0);
    r.set_grade(0);
    return r.SerializeAsString();
}

std::string mail(uint64_t id) {
    MailGetAttachRequest r;
    r.set_mailid(id);
    return r.SerializeAsString();
}

std::string quest(uint32_t id) {
    QuestFinishRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

std::string levelGift(uint32_t id) {
    LevelRewardGiveRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

// Today's sign-in pays `count` of `item` on a day of VIP level `dayVip` (0: none).
void signInToday(LocalGameServer& s, uint32_t item, uint32_t count, uint32_t dayVip) {
    // A fresh world replaces the whole daily record, so nothing of an earlier setup survives. The
    // lists cover two days, and the second day's single 83300 must not be paid: 20000 of that item
    // today, paid twice, ends at 41000 gold and not 41001.
    DailyRewardWorld w;
    w.signreceive = 1;
    w.itemid = {item, 83300};
    w.itemnum = {count, 1};
    w.viplist = {dayVip, 0};
    s.dailyRewards().setWorld(w);
}

// The role's VIP level (31) and temporary VIP level (50).
void vipLevels(LocalGameServer& s, uint32_t vip, uint32_t temporary) {
    // Starts from the current world, because the test has already put the purse there and a fresh
    // PlayerWorld would drop it.
    PlayerWorld p = s.playerWorld().world();
    p.attrs[31] = vip;
    p.attrs[50] = temporary;
    s.playerWorld().setWorld(p);
}

class ClaimPurse : public LinkedServerTest, public ::testing::WithParamInterface<ClaimCase> {};

// The row's setup runs after the purse is written, so it can read the player's world and add to
// it. The stored balances and the pushed ones are checked apart, since either could be right
// without the other.
TEST_P(ClaimPurse, MovesThePurseByTheRewardAndPushesTheAttributes) {
    const ClaimCase& c = GetParam();
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[kGold] = kStartGold;
    player.attrs[kDiamonds] = kStartDiamonds;
    server_.playerWorld().setWorld(player);
    c.world(server_);
    const std::vector<Frame> frames = client_->ask(c.request, c.body());
    const std::map<uint32_t, uint32_t> attrs = pushedAttrs(frames);
    // An unchanged purse must bring no attribute push at all. A changed one must bring at least
    // one, and that is asserted first because the lookups below need entries to read.
    if (c.goldAfter == kStartGold && c.diamondsAfter == kStartDiamonds) {
        EXPECT_TRUE(attrs.empty()) << "a claim that gives nothing moves nothing";
    } else {
        ASSERT_FALSE(attrs.empty()) << "no 48 after the claim";
    }
    EXPECT_EQ(server_.playerWorld().world().attrs[kGold], c.goldAfter);
    EXPECT_EQ(server_.playerWorld().world().attrs[kDiamonds], c.diamondsAfter);
    // Each amount is looked up in the push only if it should have changed, as a push need not name
    // an attribute that stayed the same. If a changed one is missing, at() throws and the test
    // fails.
    if (c.goldAfter != kStartGold) {
        EXPECT_EQ(attrs.at(kGold), c.goldAfter);
    }
    if (c.diamondsAfter != kStartDiamonds) {
        EXPECT_EQ(attrs.at(kDiamonds), c.diamondsAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimPurse,
    ::testing::Values(
        ClaimCase{"loginDayOne",
                  [](LocalGameServer& s) {
                      DailyRewardWorld w;
                      w.onlinereceive = 1;
                      // The first entry is the one paid: 1000 + 250000 = 251000 gold and 100 + 50
                      // = 150 diamonds. The second day's 20000 gold stays out.
                      w.loginDayRewards = {{250000, 50}, {20000, 0}};
                      s.dailyRewards().setWorld(w);
                  },
                  214, empty, 251000, 150},
        // The sample third day: its own gold and diamonds beside its job bundle.
        ClaimCase{"sampleLoginDayThree",
                  [](LocalGameServer& s) {
                      DailyRewardWorld w;
                      w.useSampleLoginDays();
                      // Two login days already claimed make the third the open one. The expected
                      // balances mean a gain of 99999 gold and 10 diamonds, the bundle included.
                      w.online = 2;
                      w.onlinereceive = 1;
                      s.dailyRewards().setWorld(w);
                  },
                  214, empty, 100999, 110},
        ClaimCase{"signInDiamondDay",
                  [](LocalGameServer& s) {
                      DailyRewardWorld w;
                      w.signreceive = 1;
                      w.itemid = {87300, 83300};
                      // Only the first day is paid. Its 50 of item 87300 land as diamonds, 100 +
                      // 50 = 150, while the next day's 20000 of item 83300 leave the gold at 1000.
                      w.itemnum = {50, 20000};
                      s.dailyRewards().setWorld(w);
                  },
                  212, empty, 1000, 150},
        ClaimCase{"signInVipDayAtItsLevelPaysTwice",
                  [](LocalGameServer& s) {
                      // The day asks for level 2 and the role has exactly 2, so reaching the level
                      // is enough: 100 + 2 * 50 = 200 diamonds.
                      signInToday(s, 87300, 50, 2);
                      vipLevels(s, 2, 0);
                  },
                  212, empty, 1000, 200},
        ClaimCase{"signInVipDayReachedByTheTemporaryLevelPaysTwice",
                  [](LocalGameServer& s) {
                      signInToday(s, 83300, 20000, 3);
                      // The permanent level 1 falls short of 3 but the temporary level 3 reaches
                      // it, so 20000 gold is paid twice: 1000 + 40000 = 41000.
                      vipLevels(s, 1, 3);
                  },
                  212, empty, 41000, 100},
        ClaimCase{"signInVipDayBelowItsLevelPaysOnce",
                  [](LocalGameServer& s) {
                      signInToday(s, 87300, 50, 2);
                      // Levels 1 and 1 would reach 2 if they were added together. The single
                      // payment of 50 shows that they are not: one of them has to reach the day's
                      // level by itself.
                      vipLevels(s, 1, 1);
                  },
                  212, empty, 1000, 150},
        ClaimCase{"signInPlainDayPaysOnceWhateverTheVip",
                  [](LocalGameServer& s) {
                      // Level 0 marks a day without a VIP bonus. It must not be read as a level
                      // that every role reaches, or the role at level 5 would get 200 diamonds
                      // here instead of 150.
                      signInToday(s, 87300, 50, 0);
                      vipLevels(s, 5, 0);
                  },
                  212, empty, 1000, 150},
        ClaimCase{"achievement",
                  [](LocalGameServer& s) {
                      HoldingsWorld w = s.holdings().world();
                      w.achievements = {{31, 1, 10}};
                      // The reward is tied to the achievement by id 31, the same id the request
                      // carries: 1000 + 150000 gold and 100 + 20 diamonds.
                      w.achievementRewards = {{31, {150000, 20}}};
                      s.holdings().setWorld(w);
                  },
                  218, [] { return achievement(31); }, 151000, 120},
        ClaimCase{"towerAward",
                  [](LocalGameServer& s) {
                      CityWorld w = s.city().world();
                      w.towerRank = 1;  // second place
                      // An award is a first place, a last place and what it pays. The rank counts
                      // from 0, so rank 1 is place 2 and falls in the range 2 to 3: 6000 gold and
                      // 300 diamonds. Taking the rank itself as the place would pay the first
                      // award and end at 10000 and 1000.
                      w.towerAwards = {{1, 1, {9000, 900}}, {2, 3, {5000, 200}}};
                      s.city().setWorld(w);
                  },
                  635, empty, 6000, 300},
        // Rank 0 is first place: the sample award of places 1 to 1.
        ClaimCase{"towerFirstPlaceSampleAward",
                  [](LocalGameServer& s) {
                      CityWorld w = s.city().world();
                      w.towerRank = 0;
                      s.city().setWorld(w);
                  },
                  635, empty, 6000, 300},
        ClaimCase{"towerPastTheLastPlaceGivesNothingButTheAnswer",
                  [](LocalGameServer& s) {
                      CityWorld w = s.city().world();
                      w.towerRank = 10;  // place 11
                      // The boundary of the last range. Rank 10 would still fit 1 to 10 if it were
                      // compared without adding one, and would pay 5000 gold; as place 11 it fits
                      // no award, so the purse stays as it was and nothing is pushed.
                      w.towerAwards = {{1, 10, {5000, 200}}};
                      s.city().setWorld(w);
                  },
                  635, empty, 1000, 100},
        ClaimCase{"mailAttachment",
                  [](LocalGameServer& s) {
                      CityWorld w = s.city().world();
                      CityWorld::Mail m{};
                      m.id = 78;
                      m.attachState = 2;
                      m.gold = 300;
                      m.diamond = 5;
                      // An item in the attachment can be money too. The 20 of item 83300 join the
                      // mail's own 300 gold, 1000 + 300 + 20 = 1320, while the 5 diamonds make
                      // 105.
                      m.items = {{83300, 20}};
                      w.mails = {m};
                      s.city().setWorld(w);
                  },
                  107, [] { return mail(78); }, 1320, 105},
        // The sample healer quest: 1000 gold, 10 diamonds and its bundle's 5 gold.
        ClaimCase{"healerQuestHandIn",
                  [](LocalGameServer& s) {
                      PlayerWorld w = s.playerWorld().world();
                      w.quests = {{1002, 2, 0}};
                      s.playerWorld().setWorld(w);
                  },
                  94, [] { return quest(1002); }, 2005, 110},
        // The sample growth package (2): 5000 gold.
        ClaimCase{"levelGiftGrowthPackage",
                  [](LocalGameServer& s) {
                      HoldingsWorld w = s.holdings().world();
                      w.levelReward = {0, 2, 1};
                      s.holdings().setWorld(w);
                  },
                  299, [] { return levelGift(2); }, 6000, 100},
        ClaimCase{"levelGiftNewcomerPackage",
                  [](LocalGameServer& s) {
                      HoldingsWorld w = s.holdings().world();
                      // In both gift rows the second value equals the gift id requested. This gift
                      // moves only the diamonds, 100 + 50 = 150, so the push is not searched for
                      // gold.
                      w.levelReward = {0, 1, 0};
                      s.holdings().setWorld(w);
                  },
                  299, [] { return levelGift(1); }, 1000, 150},
        ClaimCase{"competitionSecondPlace",
                  [](LocalGameServer& s) {
                      RankWorld w = s.ranks().world();
                      // The capacity to beat. The role's attack of 6000 only equals it, and a tie
                      // earns the second place's reward: 1000 + 8000 = 9000 gold and 120 diamonds.
                      w.competition.fc = 6000;
                      w.competition.firstPlace = {20000, 50};
                      w.competition.secondPlace = {8000, 20};
                      s.ranks().setWorld(w);
                      PlayerWorld p = s.playerWorld().world();
                      p.attrs[2] = 6000;  // attack alone weighs in the capacity
                      s.playerWorld().setWorld(p);
                  },
                  360, empty, 9000, 120},
        ClaimCase{"competitionFirstPlace",
                  [](LocalGameServer& s) {
                      RankWorld w = s.ranks().world();
                      w.competition.fc = 6000;
                      w.competition.firstPlace = {20000, 50};
                      w.competition.secondPlace = {8000, 20};
                      s.ranks().setWorld(w);
                      PlayerWorld p = s.playerWorld().world();
                      // One point above the capacity to beat is enough for first place: 1000 +
                      // 20000 = 21000 gold and 100 + 50 = 150 diamonds.
                      p.attrs[2] = 6001;
                      s.playerWorld().setWorld(p);
                  },
                  360, empty, 21000, 150},
        ClaimCase{"championWorship",
                  [](LocalGameServer& s) {
                      // Replaces the rank world with the sample instead of editing the current
                      // one, then fixes the diamonds so that the expected 100 + 10 = 110 does not
                      // hang on the sample's own amount.
                      RankWorld w = RankWorld::sample();
                      w.worshipDiamond = 10;
                      s.ranks().setWorld(w);
                  },
                  656, [] { return champion(1); }, 1000, 110},
        ClaimCase{"godOfWealthSpendTenGetTwenty",
                  [](LocalGameServer& s) {
                      ActivityWorld w;
                      // The price is taken and the price times the rate is given back: 100 - 10 +
                      // 10 * 2 = 110 diamonds. Checking the balance covers both steps, since
                      // paying without charging would leave 120.
                      w.worshipRates = {2.0f};
                      w.worshipPrices = {10};
                      s.activities().setWorld(w);
                  },
                  420, empty, 1000, 110}),
    [](const auto& info) { return std::string(info.param.name); });

// A reward the world pays once, and the result its answer carries.
struct AgainCase {
    const char* name;
    std::function<void(LocalGameServer&)> world;
    uint16_t request, answer;
    std::function<uint32_t(const std::string&)> resultOf;
    uint32_t goldAfter, diamondsAfter;  // after the first claim, and still after the second
};

void PrintTo(const AgainCase& c, std::ostream* os) { *os << c.name; }

// EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
// function that returns one. A body that does not parse is recorded as a failure and the test goes
// on.
uint32_t commonResult(const std::string& body) {
    CommonAnswer a;
    EXPECT_TRUE(a.ParseFromString(body));
    return a.result();
}

uint32_t fightRewardResult(const std::string& body) {
    FightGetRewardAnswer a;
    EXPECT_TRUE(a.ParseFromString(body));
    return a.result();
}

class ClaimedAgain : public LinkedServerTest, public ::testing::WithParamInterface<AgainCase> {};

// Both rows send an empty body, so the two claims are identical and only the server's memory of
// the first can make the second fail.
TEST_P(ClaimedAgain, IsRefusedAndMovesNothingMore) {
    const AgainCase& c = GetParam();
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[kGold] = kStartGold;
    player.attrs[kDiamonds] = kStartDiamonds;
    server_.playerWorld().setWorld(player);
    c.world(server_);
    const std::vector<Frame> first = client_->ask(c.request, std::string());
    ASSERT_FALSE(first.empty());
    // Only the first frame has to be the answer here, since a paid claim may be followed by pushes
    // about the purse.
    ASSERT_EQ(first.front().id, c.answer);
    EXPECT_EQ(c.resultOf(first.front().body), 0u);
    // Stops the test if nothing was paid, because a refusal that moves nothing would then prove
    // nothing. The diamonds are compared at the end.
    ASSERT_EQ(server_.playerWorld().world().attrs[kGold], c.goldAfter) << "the first claim is paid";

    const std::vector<Frame> second = client_->ask(c.request, std::string());
    // The whole list of ids is compared, so a single extra push after the refusal fails the test.
    ASSERT_EQ(idsOf(second), std::vector<uint16_t>{c.answer}) << "no purse or bag told after a refusal";
    // Any result but 0 counts as a refusal, so the rows need not agree on a code.
    EXPECT_NE(c.resultOf(second.front().body), 0u);
    // A second tower payment would show as 11000 gold and 500 diamonds instead of 6000 and 300.
    EXPECT_EQ(server_.playerWorld().world().attrs[kGold], c.goldAfter);
    EXPECT_EQ(server_.playerWorld().world().attrs[kDiamonds], c.diamondsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    OnceRewards, ClaimedAgain,
    ::testing::Values(
        // The sample award of first place: 5000 gold and 200 diamonds.
        AgainCase{"towerAward",
                  [](LocalGameServer& s) {
                      CityWorld w = s.city().world();
                      w.towerRank = 0;
                      s.city().setWorld(w);
                  },
                  635, 636, commonResult, 6000, 300},
        AgainCase{"competitionReward",
                  [](LocalGameServer& s) {
                      RankWorld w = s.ranks().world();
                      // With first place out of reach the claim pays 8000 gold and 20 diamonds,
                      // 9000 and 120 in all. First place would have left 21000 and 150.
                      w.competition.fc = 1000000;  // out of reach: the second place's
                      w.competition.firstPlace = {20000, 50};
                      w.competition.secondPlace = {8000, 20};
                      s.ranks().setWorld(w);
                  },
                  360, 361, fightRewardResult, 9000, 120}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
