// The items a claim gives join the player's bags on the local game server, and the bag they
// joined is told whole (27) after the claim's answer, as the client keeps its bags: the sign-in
// (twice over on a VIP day the role reaches) and login days (the sample days' own items and
// bundles), an achievement (and of a job bundle, of an achievement or a login day, the entry of
// the role's job), the tower's award, the competition, a mail's attachment,
// a quest's hand-in, the first-recharge gift.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AchievementReceiveRequest.pb.h"
#include "CommonRequest.pb.h"
#include "FrameClient.h"
#include "ListBagAnswer.pb.h"
#include "LocalGameServer.h"
#include "MailGetAttachRequest.pb.h"
#include "QuestFinishRequest.pb.h"
#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "ThousandTowerRaidSweepRequest.pb.h"

namespace {

struct Held {
    uint32_t bag, id, count;
};

struct BagCase {
    const char* name;
    std::function<void(LocalGameServer&)> world;
    uint16_t request, answer;
    std::function<std::string()> body;
    std::vector<Held> after;  // what the bags hold of those ids after the claim
};

void PrintTo(const BagCase& c, std::ostream* os) { *os << c.name; }

std::string common() { return CommonRequest().SerializeAsString(); }

std::string goldPassOneToThree() {
    ThousandTowerRaidSweepRequest r;
    r.set_start_serial_num(1), r.set_end_serial_num(3);
    return r.SerializeAsString();
}

std::string achievement(uint32_t id) {
    AchievementReceiveRequest r;
    r.set_id(id);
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

// The sample login days with day `day` open to claim.
void sampleLoginDay(LocalGameServer& s, uint32_t day) {
    DailyRewardWorld w;
    w.useSampleLoginDays();
    w.online = day - 1;
    w.onlinereceive = 1;
    s.dailyRewards().setWorld(w);
}

class BagTest : public LinkedServerTest {
protected:
    // Bag 1 holds three of 70010 before every claim, bags 3 and 12 nothing.
    void holdStart() {
        HoldingsWorld w = server_.holdings().world();
        w.bags[1].items = {{0, 70010, 3}};
        w.bags[3].equips.clear();
        w.bags[12].items.clear();
        server_.holdings().setWorld(w);
    }
    uint32_t heldInWorld(uint32_t bag, uint32_t id) {
        const HoldingsWorld w = server_.holdings().world();
        const auto part = w.bags.find(bag);
        if (part == w.bags.end()) return 0;
        uint32_t n = 0;
        for (const HoldingsWorld::Item& i : part->second.items) n += i.id == id ? i.num : 0;
        for (const HoldingsWorld::Equip& e : part->second.equips) n += e.id == id ? 1 : 0;
        return n;
    }
    // What the last list of `bag` pushed after the answer holds of `id`; -1 when none came.
    static int heldInPush(const std::vector<Frame>& frames, uint16_t answer, uint32_t bag, uint32_t id) {
        const auto at = std::find_if(frames.begin(), frames.end(), [answer](const Frame& f) { return f.id == answer; });
        int held = -1;
        for (auto f = at; f != frames.end(); ++f) {
            if (f->id != 27) continue;
            ListBagAnswer a;
            EXPECT_TRUE(a.ParseFromString(f->body)) << "every required field present";
            if (a.bagtype() != bag) continue;
            held = 0;
            for (const auto& i : a.item()) held += i.id() == id ? static_cast<int>(i.num()) : 0;
            for (const auto& e : a.equip()) held += e.equipprop().id() == id ? 1 : 0;
        }
        return held;
    }
};

class ClaimBag : public BagTest, public ::testing::WithParamInterface<BagCase> {};

TEST_P(ClaimBag, PutsTheItemsInTheirBagsAndTellsTheBagAfterTheAnswer) {
    const BagCase& c = GetParam();
    holdStart();
    c.world(server_);
    const std::vector<Frame> frames = client_->ask(c.request, c.body());
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().id, c.answer);
    for (const Held& h : c.after) {
        EXPECT_EQ(heldInWorld(h.bag, h.id), h.count) << "bag " << h.bag << " item " << h.id;
        EXPECT_EQ(heldInPush(frames, c.answer, h.bag, h.id), static_cast<int>(h.count)) << "bag " << h.bag << " item " << h.id;
    }
}

TEST_P(ClaimBag, AClaimAskedAgainPutsNothingMore) {
    const BagCase& c = GetParam();
    holdStart();
    c.world(server_);
    client_->ask(c.request, c.body());
    client_->ask(c.request, c.body());
    for (const Held& h : c.after) EXPECT_EQ(heldInWorld(h.bag, h.id), h.count) << "bag " << h.bag << " item " << h.id;
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimBag,
    ::testing::Values(
        BagCase{"signInItemDay",
                [](LocalGameServer& s) {
                    DailyRewardWorld w;
                    w.signreceive = 1;
                    w.itemid = {70010, 87300};
                    w.itemnum = {2, 50};
                    s.dailyRewards().setWorld(w);
                },
                212, 213, common, {{1, 70010, 5}}},
        BagCase{"signInVipDayItemsTwice",
                [](LocalGameServer& s) {
                    DailyRewardWorld w;
                    w.signreceive = 1;
                    w.itemid = {70010, 87300};
                    w.itemnum = {2, 50};
                    w.viplist = {1, 0};
                    s.dailyRewards().setWorld(w);
                    PlayerWorld p = s.playerWorld().world();
                    p.attrs[31] = 1;
                    s.playerWorld().setWorld(p);
                },
                212, 213, common, {{1, 70010, 7}}},
        BagCase{"loginDayItems",
                [](LocalGameServer& s) {
                    DailyRewardWorld w;
                    w.onlinereceive = 1;
                    w.loginDayRewards = {{100, 0, {{70011, 4}}}};
                    s.dailyRewards().setWorld(w);
                },
                214, 215, common, {{1, 70011, 4}, {1, 70010, 3}}},
        // The sample login days: day 2's own henchman and fate stone, day 1's bundle 9401 whole,
        // day 7's stones beside that bundle.
        BagCase{"sampleLoginDayTwoOwnItems", [](LocalGameServer& s) { sampleLoginDay(s, 2); }, 214, 215, common,
                {{1, 101001, 1}, {1, 8110, 1}, {1, 70010, 3}}},
        BagCase{"sampleLoginDayOneBundle", [](LocalGameServer& s) { sampleLoginDay(s, 1); }, 214, 215, common,
                {{1, 70010, 8}, {1, 89999, 2}}},
        BagCase{"sampleLoginDaySevenItemsAndBundle", [](LocalGameServer& s) { sampleLoginDay(s, 7); }, 214, 215, common,
                {{1, 8110, 2}, {1, 70010, 8}, {1, 89999, 2}}},
        BagCase{"achievementBundle",
                [](LocalGameServer& s) {
                    HoldingsWorld w = s.holdings().world();
                    w.achievements = {{31, 1, 10}};
                    w.achievementRewards = {{31, {0, 0, {{70010, 5}, {89999, 2}}}}};
                    s.holdings().setWorld(w);
                },
                218, 219, [] { return achievement(31); }, {{1, 70010, 8}, {1, 89999, 2}}},
        // The sample award of first place (rank 0): five fragments with its gold and diamonds.
        BagCase{"towerFirstPlace",
                [](LocalGameServer& s) {
                    CityWorld w = s.city().world();
                    w.towerRank = 0;
                    s.city().setWorld(w);
                },
                635, 636, common, {{1, 70010, 8}}},
        BagCase{"competitionFirstPlace",
                [](LocalGameServer& s) {
                    RankWorld w = s.ranks().world();
                    w.competition.fc = 1;
                    w.competition.firstPlace = {0, 0, {{70011, 1}}};
                    s.ranks().setWorld(w);
                },
                360, 361, common, {{1, 70011, 1}}},
        BagCase{"mailAttachment",
                [](LocalGameServer& s) {
                    CityWorld w = s.city().world();
                    CityWorld::Mail m{};
                    m.id = 77;
                    m.attachState = 2;
                    m.items = {{70012, 3}, {105002, 2}};
                    w.mails = {m};
                    s.city().setWorld(w);
                },
                107, 108, [] { return mail(77); }, {{1, 70012, 3}, {12, 105002, 2}}},
        // The sample healer quest's bundle: two fragments.
        BagCase{"healerQuestHandIn",
                [](LocalGameServer& s) {
                    PlayerWorld w = s.playerWorld().world();
                    w.quests = {{1002, 2, 0}};
                    s.playerWorld().setWorld(w);
                },
                94, 95, [] { return quest(1002); }, {{1, 70010, 5}}},
        // The sample first-recharge gift: fragments, a sword into the equipment bag.
        BagCase{"firstTopUpGift",
                [](LocalGameServer& s) {
                    HoldingsWorld w = s.holdings().world();
                    w.recharge = {0, 60, 0, 0};
                    s.holdings().setWorld(w);
                },
                406, 407, common, {{1, 70010, 13}, {1, 70011, 5}, {3, 10004, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Achievement 34's and the sample third login day's bundle is chosen by job: entry j of it is
// what job j gets.
const std::vector<std::pair<uint32_t, uint32_t>> kJobBundle = {{10004, 1}, {10002, 1}, {70011, 1}, {70010, 3}};

struct JobCase {
    const char* name;
    uint32_t job;
    Held given;               // bag 0: nothing of the bundle
    std::vector<Held> after;  // every id of the bundle, as the bags hold it after the claim
};

void PrintTo(const JobCase& c, std::ostream* os) { *os << c.name; }

class JobBundle : public BagTest, public ::testing::WithParamInterface<JobCase> {
protected:
    void SetUp() override {
        BagTest::SetUp();
        if (HasFatalFailure()) return;
        holdStart();
        PlayerWorld p = server_.playerWorld().world();
        p.attrs[42] = GetParam().job;
        server_.playerWorld().setWorld(p);
        goldBefore_ = p.attrs[37];
        diamondsBefore_ = p.attrs[38];
    }
    // The bags after the claim answered by `answer`, and the one bag told after it.
    void expectTheJobsEntry(const std::vector<Frame>& frames, uint16_t answer) {
        const JobCase& c = GetParam();
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front().id, answer);
        for (const Held& h : c.after) EXPECT_EQ(heldInWorld(h.bag, h.id), h.count) << "bag " << h.bag << " item " << h.id;
        if (c.given.bag != 0) {
            EXPECT_EQ(heldInPush(frames, answer, c.given.bag, c.given.id), static_cast<int>(c.given.count));
        } else {
            EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == 27; }), 0);
        }
    }
    uint32_t goldBefore_ = 0, diamondsBefore_ = 0;
};

TEST_P(JobBundle, GivesTheRoleTheEntryOfItsJobAlone) {
    HoldingsWorld w = server_.holdings().world();
    w.achievements = {{34, 1, 3}};
    w.achievementRewards = {{34, {5000, 0}}};
    w.achievementJobBundles = {{34, kJobBundle}};
    server_.holdings().setWorld(w);

    expectTheJobsEntry(client_->ask(218, achievement(34)), 219);
    EXPECT_EQ(server_.playerWorld().world().attrs[37], goldBefore_ + 5000) << "the achievement's own gold beside it";
}

TEST_P(JobBundle, TheSampleThirdLoginDayGivesTheEntryOfItsJobAlone) {
    sampleLoginDay(server_, 3);

    expectTheJobsEntry(client_->ask(214, common()), 215);
    EXPECT_EQ(server_.playerWorld().world().attrs[37], goldBefore_ + 99999) << "the day's own gold beside it";
    EXPECT_EQ(server_.playerWorld().world().attrs[38], diamondsBefore_ + 10) << "the day's own diamonds beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, JobBundle,
    ::testing::Values(
        JobCase{"job1TakesTheFirstEquipment", 1, {3, 10004, 1}, {{3, 10004, 1}, {3, 10002, 0}, {1, 70011, 0}, {1, 70010, 3}}},
        JobCase{"job2TakesTheSecondEquipment", 2, {3, 10002, 1}, {{3, 10004, 0}, {3, 10002, 1}, {1, 70011, 0}, {1, 70010, 3}}},
        JobCase{"job3TakesTheScroll", 3, {1, 70011, 1}, {{3, 10004, 0}, {3, 10002, 0}, {1, 70011, 1}, {1, 70010, 3}}},
        JobCase{"job4TakesTheFragments", 4, {1, 70010, 6}, {{3, 10004, 0}, {3, 10002, 0}, {1, 70011, 0}, {1, 70010, 6}}},
        JobCase{"noJobTakesNone", 0, {0, 0, 0}, {{3, 10004, 0}, {3, 10002, 0}, {1, 70011, 0}, {1, 70010, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A tower pass puts in the bag what its answer lists floor by floor, no more and no less: the
// gold pass of floors 1 to 3 and the dice's four floors from the first.
struct PassCase {
    const char* name;
    uint16_t request, answer;
    std::function<std::string()> body;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class TowerPassBag : public BagTest, public ::testing::WithParamInterface<PassCase> {
protected:
    // What the answer lists of `id` over all its floors.
    static uint32_t listed(const std::vector<Frame>& frames, uint16_t answer, uint32_t id) {
        uint32_t n = 0;
        for (const Frame& f : frames) {
            if (f.id != answer) continue;
            ThousandTowerRaidSweepAnswer a;
            EXPECT_TRUE(a.ParseFromString(f.body));
            for (const auto& floor : a.data())
                for (int k = 0; k < floor.id_size() && k < floor.num_size(); ++k) n += floor.id(k) == id ? floor.num(k) : 0;
        }
        return n;
    }
};

TEST_P(TowerPassBag, PutsWhatTheFloorsListInTheBag) {
    const PassCase& c = GetParam();
    holdStart();
    const uint32_t item = server_.results().world().towerSweepItem;
    ASSERT_EQ(item, 70010u);
    const std::vector<Frame> frames = client_->ask(c.request, c.body());
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.front().id, c.answer);
    // Floors 1 and 3 list one and three of the sweep item.
    EXPECT_EQ(listed(frames, c.answer, item), 4u);
    EXPECT_EQ(heldInWorld(1, item), 3u + 4u);
    EXPECT_EQ(heldInPush(frames, c.answer, 1, item), 3 + 4);
}

INSTANTIATE_TEST_SUITE_P(Passes, TowerPassBag,
                         ::testing::Values(PassCase{"goldPassFloorsOneToThree", 633, 634, [] { return goldPassOneToThree(); }},
                                           PassCase{"diceFourFloors", 625, 626, common}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
