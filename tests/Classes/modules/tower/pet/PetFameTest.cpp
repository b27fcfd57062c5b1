// The renown rewards (town 200) and the renown ranking (town 201) from the pet window's tabs,
// over the local game server: the rows of the reward level (744 -> 745), claims (746 -> 747, the
// reward popup, the list again), the ranking (748 -> 749) with medals, stripes and the player's
// own row, and answers that rebind the rows and hide those left over.
#include "CommonAnswer.pb.h"
#include "PetFixture.h"

#include "RenownRankAnswer.pb.h"
#include "RenownRewardGetRewardRequest.pb.h"
#include "RenownRewardInitAnswer.pb.h"
#include "engine/ControlButton.h"
#include "engine/ScrollView.h"
#include "comm/TMessage.h"
#include "framework/game/LinkFixture.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/tower/ui/pet/PetFameAwardNode.h"
#include "modules/tower/ui/pet/PetFameAwardUIMediator.h"
#include "modules/tower/ui/pet/PetFameRankNode.h"
#include "modules/tower/ui/pet/PetFameRankUIMediator.h"
#include "support/RequestReports.h"

namespace {

using namespace pettest;
using fightNS::PetFameAwardNode;
using fightNS::PetFameAwardUIMediator;
using fightNS::PetFameRankNode;
using fightNS::PetFameRankUIMediator;

constexpr int kRenownAttr = 63;

// A reward row for the levels minLevel to maxLevel, claimable from `fame` renown on. The rewards
// are written into the row's own array without a bound, so the list passed in must fit it. By
// default it is two bones.
tagPetFameSet fameRow(int id, int minLevel, int maxLevel, int fame, std::vector<std::pair<int, int>> rewards = {{kBone, 2}}) {
    tagPetFameSet r = tableRow<tagPetFameSet>(id);
    r.minLevel = minLevel;
    r.maxLevel = maxLevel;
    r.fame = fame;
    r.rewardCount = static_cast<int32_t>(rewards.size());
    for (size_t k = 0; k < rewards.size(); ++k) r.rewards[k] = {rewards[k].first, rewards[k].second};
    return r;
}

// Fixture for both renown screens. Its table, the player's renown and the server's reward level
// are set together so that a test starts with three rows listed, two of them claimable and none
// claimed.
class PetFameTest : public PetMainTest {
protected:
    void SetUp() override {
        PetMainTest::SetUp();
        if (HasFatalFailure()) return;
        me()->m_createTime = static_cast<uint32_t>(kNoonDay10) - 4 * 86400;
        // The thresholds 100, 300, 200 are out of order on purpose of the checks: rows sorted by
        // renown would differ from rows in table order. Row 4 covers levels 6 to 9 and stays out
        // at level 1.
        fame_ = std::make_unique<HolderRows<ResMapTempete<tagPetFameSet>, tagPetFameSet>>(
            fightNS::GameConfigData::getInstance()->m_PetFameSet,
            std::vector<tagPetFameSet>{fameRow(1, 1, 5, 100), fameRow(2, 1, 5, 300, {{kBone, 1}, {70001, 1}}),
                                       fameRow(3, 1, 5, 200), fameRow(4, 6, 9, 50)});
        moreTexts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{towntest::text(692, "Not enough renown"), towntest::text(801, "Opens on day %d")});
        // Reaches row 1 with room to spare and row 3 exactly, and falls short of row 2.
        renown(200);
        holdings([](HoldingsWorld& w) {
            w.renownLevel = 1;
            w.renownGot.clear();
        });
    }
    void TearDown() override {
        // The screens go first, while the rows they were drawn from are still in place. The renown
        // is put back to 0 because it was set on the player and not in a table.
        town()->releaseAll();
        renown(0);
        moreTexts_.reset();
        fame_.reset();
        PetMainTest::TearDown();
    }
    void renown(uint32_t n) { me()->setAttr(kRenownAttr, n); }
    // With false the lookup does not make the screen: it is null until the tab has been pressed.
    // The same goes for ranking().
    PetFameAwardUIMediator* award() const { return dynamic_cast<PetFameAwardUIMediator*>(town()->getMediator(200, false)); }
    PetFameRankUIMediator* ranking() const { return dynamic_cast<PetFameRankUIMediator*>(town()->getMediator(201, false)); }
    // 200 from the window's third tab, once its list has drawn the rows.
    PetFameAwardUIMediator* openAward() {
        // One pet is enough for the window to open; the renown screens take nothing from it.
        // catalogue() can fail fatally, hence the check before open().
        catalogue({{301, 1, 0}});
        if (HasFatalFailure() || open() == nullptr) return nullptr;
        const size_t before = sent(744);
        press("onList3");
        EXPECT_NE(award(), nullptr);
        if (award() == nullptr) return nullptr;
        // Waits for a new list request and for drawn rows. At a reward level without rows this
        // would run to its time limit, so a test of that case has to open the screen by itself.
        EXPECT_TRUE(pump([&] { return sent(744) > before && award()->shownRows() > 0; }, 30000));
        flushed();
        frames(2);
        return award();
    }
    // The rows from the top, as placed.
    std::vector<PetFameAwardNode*> placed() const {
        // row(k) counts the row nodes, whose order need not be that on screen once a claimed row
        // has moved. Sorting by height, highest first, gives what the player sees. Hidden rows are
        // left out, as the loop ends at shownRows().
        std::vector<PetFameAwardNode*> rows;
        for (int k = 0; k < award()->shownRows(); ++k) rows.push_back(award()->row(k));
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->getPositionY() > b->getPositionY(); });
        return rows;
    }
    bool claimable(PetFameAwardNode* row) const {
        // The button has to be there, visible and enabled: a claimed row hides it, while a row out
        // of reach must fail here as well.
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(row->node("recBtn"));
        return button != nullptr && button->isVisible() && button->isEnabled();
    }
    // Hands the client a ranking without a request. Places count from 1 in the order given, names
    // are P1, P2 and so on, and the player in place n gets n rewards, at most 5. Two players thus
    // bring 1 + 2 = 3 rewards. The tests read the rows straight after the call, so the answer has
    // to be drawn before sendMsg returns.
    void answerRanks(const std::vector<std::pair<uint64_t, uint32_t>>& players) {
        RenownRankAnswer a;
        uint32_t num = 0;
        for (auto [id, score] : players) {
            RenownRankData* d = a.add_rank_list();
            d->set_playerid(id);
            d->set_num(++num);
            d->set_score(score);
            d->set_name("P" + std::to_string(num));
            d->set_level(10);
            d->set_job(1);
            d->set_viplv(0);
            d->set_guildname("");
            d->set_avatarid(0);
            d->set_wingid(0);
            d->set_fc(1000 + num);
            for (uint32_t k = 0; k < num && k < 5; ++k) {
                ItemData* item = d->add_reward();
                item->set_itemid(kBone);
                item->set_itemnum(k + 1);
            }
        }
        ServerTool::getInstance()->sendMsg(749, &a);
    }
    // The counterpart of openAward() for the fourth tab. The rows belong to the screen's
    // controller here, and the wait needs at least one entry in the server's ranking.
    PetFameRankUIMediator* openRanking() {
        catalogue({{301, 1, 0}});
        if (HasFatalFailure() || open() == nullptr) return nullptr;
        const size_t before = sent(748);
        press("onList4");
        EXPECT_NE(ranking(), nullptr);
        if (ranking() == nullptr) return nullptr;
        EXPECT_TRUE(pump([&] { return sent(748) > before && ranking()->controller()->shownRows() > 0; }, 30000));
        flushed();
        frames(2);
        return ranking();
    }
    std::unique_ptr<HolderRows<ResMapTempete<tagPetFameSet>, tagPetFameSet>> fame_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> moreTexts_;
};

TEST_F(PetFameTest, TheLevelsRowsShowWithTheirThresholdsAndOnlyReachedOnesClaim) {
    ASSERT_NE(openAward(), nullptr);
    EXPECT_TRUE(shown(198)) << "the renown rewards show over the window";
    EXPECT_TRUE(shown(200));
    // The player's own renown, not a threshold: row 3 happens to ask for the same number.
    EXPECT_EQ(textOf(award()->node("currentFame")), "200");
    ASSERT_EQ(award()->shownRows(), 3) << "row 4 is of other levels";
    const std::vector<PetFameAwardNode*> rows = placed();
    ASSERT_EQ(rows.size(), 3u);
    // Table order from the top, 110 apart.
    EXPECT_EQ(textOf(rows[0]->node("Guildname2")), "100");
    EXPECT_EQ(textOf(rows[1]->node("Guildname2")), "300");
    EXPECT_EQ(textOf(rows[2]->node("Guildname2")), "200");
    EXPECT_FLOAT_EQ(rows[0]->getPositionY() - rows[1]->getPositionY(), 110);
    EXPECT_TRUE(claimable(rows[0]));
    EXPECT_FALSE(claimable(rows[1]));
    // The grey of a caption whose row cannot be claimed.
    EXPECT_EQ(rows[1]->node("rec_label")->getColor(), cocos2d::Color3B(106, 104, 102));
    // A threshold equal to the renown claims, in the caption's own colour.
    EXPECT_TRUE(claimable(rows[2]));
    EXPECT_NE(rows[2]->node("rec_label")->getColor(), cocos2d::Color3B(106, 104, 102));
    // Stripes on the first and third row slots; the second row's two rewards.
    EXPECT_TRUE(award()->row(0)->node("Di")->isVisible());
    EXPECT_FALSE(award()->row(1)->node("Di")->isVisible());
    EXPECT_TRUE(award()->row(1)->node("Icon2")->isVisible());
    EXPECT_FALSE(award()->row(1)->node("Icon3")->isVisible());
    EXPECT_EQ(textOf(award()->row(0)->node("number1")), "x2");
    // One entry for each reward drawn: 1 for row 1, 2 for row 2 and 1 for row 3. Row 4's reward is
    // not among them.
    EXPECT_EQ(fightNS::fameRewardVec.size(), 4u);
    if (render()) savePicture("pet_renown_rewards");
}

TEST_F(PetFameTest, AClaimOpensTheRewardPopupAndMovesTheRowBelowTheOthers) {
    ASSERT_NE(openAward(), nullptr);
    // The node is kept over the claim, which works because the list that follows uses the row
    // nodes again instead of making new ones.
    PetFameAwardNode* first = placed()[0];
    ASSERT_EQ(first->getFameId(), 1);
    const size_t lists = sent(744);
    first->onRecClick(nullptr);
    // Three things must have happened: the claim went out once, the list was asked for again, and
    // its answer marked the row. Checking the positions after the claim alone would find the old
    // order.
    ASSERT_TRUE(pump([&] { return sent(746) == 1 && sent(744) > lists && first->isAlreadyReceive(); }, 30000));
    RenownRewardGetRewardRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(746).back().body));
    EXPECT_EQ(asked.index(), 1u);
    EXPECT_TRUE(open(75)) << "the reward popup";
    // One frame before the positions are read again.
    frames(1);
    const std::vector<PetFameAwardNode*> rows = placed();
    EXPECT_EQ(rows.back()->getFameId(), 1);
    EXPECT_TRUE(rows.back()->node("haveRec")->isVisible());
    EXPECT_FALSE(rows.back()->node("recBtn")->isVisible());
    // The unclaimed rows move up and keep their table order, so row 2 now leads although it is out
    // of reach.
    EXPECT_EQ(rows[0]->getFameId(), 2);
}

TEST_F(PetFameTest, ARowBelowItsThresholdIsRefusedOnThisSide) {
    ASSERT_NE(openAward(), nullptr);
    PetFameAwardNode* dear = placed()[1];
    ASSERT_EQ(dear->getFameId(), 2);
    // Called on the node directly, past the button, so it is the handler's own check of 200
    // against 300 that refuses.
    dear->onRecClick(nullptr);
    EXPECT_EQ(towntest::notice(), "Not enough renown");
    flushed();
    EXPECT_EQ(sent(746), 0u);
}

// What reaches the client between two claims, and the row tapped second.
struct BetweenClaims {
    const char* name;
    int secondRow;     // the renown reward row tapped after row 1
    int answerResult;  // the claim's answer (747) with this result, -1 for none
    int reportedId;    // a report after a drop naming this request, 0 for none
    size_t claims;     // what the server has after the second claim
};

// Finds rows by their table id, since a position on screen may change with a new list. rowOf()
// gives null for a row that is not shown.
class PetFameClaimOut : public PetFameTest, public ::testing::WithParamInterface<BetweenClaims> {
protected:
    PetFameAwardNode* rowOf(int rowId) const {
        for (PetFameAwardNode* r : placed())
            if (r->getFameId() == rowId) return r;
        return nullptr;
    }
};

// A claim takes a reward: the row's button stays until the list that follows the answer, so a
// second tap, on it or another reached row, sends nothing until the answer or the request's
// report after a drop.
TEST_P(PetFameClaimOut, ASecondClaimBeforeTheAnswerSendsNothing) {
    const BetweenClaims& c = GetParam();
    ASSERT_NE(openAward(), nullptr);
    // The server takes the claim but keeps its answer back, so what ends the wait is what the case
    // itself delivers and nothing else.
    server_.holdings().setMode(746, AnswerMode::Withhold);
    PetFameAwardNode* first = rowOf(1);
    PetFameAwardNode* second = rowOf(c.secondRow);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->onRecClick(nullptr);
    second->onRecClick(nullptr);
    flushed();
    // Two taps without an answer between them, one claim at the server, whether the second was on
    // the same row or another.
    EXPECT_EQ(sent(746), 1u);
    // The marker for no answer is -1 because 0 can be a result.
    if (c.answerResult >= 0) {
        CommonAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        ASSERT_TRUE(answerHeard(server_, 747, a, [this](auto done) { return pump(done); })) << "no claim answer";
    }
    // The report names the request that went unanswered. Only 746 is the claim's; a report on 744
    // must leave the claim waiting.
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    second->onRecClick(nullptr);
    flushed();
    EXPECT_EQ(sent(746), c.claims);
}

// Row 3 serves as the other row because its threshold of 200 is reached; row 2 would be refused
// for lack of renown and prove nothing. Where the claim is still open the server's count stays at
// 1. After a refusal with result 5, or the claim's own report, the last tap goes out and makes it
// 2.
INSTANTIATE_TEST_SUITE_P(Between, PetFameClaimOut,
                         ::testing::Values(BetweenClaims{"TheSameRow", 1, -1, 0, 1},
                                           BetweenClaims{"AnotherRow", 3, -1, 0, 1},
                                           BetweenClaims{"AnotherRequestsReport", 3, -1, 744, 1},
                                           BetweenClaims{"ARefusal", 3, 5, 0, 2},
                                           BetweenClaims{"ItsReportAfterADrop", 1, -1, 746, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetFameTest, EachListRebindsTheRowsOfItsLevelAndHidesTheRest) {
    ASSERT_NE(openAward(), nullptr);
    ASSERT_EQ(award()->shownRows(), 3);
    // The server's level is changed along with the answer sent by hand, so that a list asked for
    // meanwhile would say the same.
    holdings([](HoldingsWorld& w) { w.renownLevel = 7; });
    const size_t lists = sent(744);
    RenownRewardInitAnswer a;
    a.set_reward_level(7);
    // No wait follows: the rows are rebound by the time the call returns.
    ServerTool::getInstance()->sendMsg(745, &a);
    ASSERT_EQ(award()->shownRows(), 1);
    EXPECT_EQ(award()->row(0)->getFameId(), 4);
    EXPECT_EQ(textOf(award()->row(0)->node("Guildname2")), "50");
    // The two nodes left over still exist and can be asked for, but are hidden.
    EXPECT_FALSE(award()->row(1)->isVisible());
    EXPECT_FALSE(award()->row(2)->isVisible());
    // Rebuilt for the new list: 1, not the 4 from before with one more.
    EXPECT_EQ(fightNS::fameRewardVec.size(), 1u);
    // The content is the view's height with one row.
    EXPECT_FLOAT_EQ(award()->getScroll()->getContentSize().height, award()->getScroll()->getViewSize().height);
    // Taking in a list must not ask for another, or answer and request would chase each other.
    EXPECT_EQ(sent(744), lists);
}

TEST_F(PetFameTest, ALevelOutsideEveryRowListsNothing) {
    // Level 50 is in neither 1 to 5 nor 6 to 9. The screen is opened by hand because openAward()
    // waits for rows that never come here.
    holdings([](HoldingsWorld& w) { w.renownLevel = 50; });
    catalogue({{301, 1, 0}});
    ASSERT_NE(open(), nullptr);
    press("onList3");
    ASSERT_NE(award(), nullptr);
    ASSERT_TRUE(pump([&] { return sent(744) > 0; }, 30000));
    flushed();
    frames(2);
    EXPECT_EQ(award()->shownRows(), 0);
    EXPECT_FLOAT_EQ(award()->getScroll()->getContentSize().height, award()->getScroll()->getViewSize().height);
}

TEST_F(PetFameTest, TheRankingShowsMedalsStripesRewardsAndThePlayersOwnRowInGreen) {
    // Four entries: the player in second place, one entry without rewards and one with more than
    // fit. The player's row is found by id, so it has to carry me()->getId().
    holdings([](HoldingsWorld& w) {
        w.renownRanks = {{90001, 900, "A", 40, 1, 0, "", 900, {{kBone, 1}}},
                         {me()->getId(), 800, "Me", 30, 2, 0, "", 800, {{kBone, 2}, {70001, 1}}},
                         {90003, 700, "C", 20, 3, 0, "", 700, {}},
                         {90004, 600, "D", 10, 1, 0, "", 600, {{kBone, 1}, {kBone, 2}, {kBone, 3}, {kBone, 4}}}};
    });
    ASSERT_NE(openRanking(), nullptr);
    EXPECT_TRUE(shown(201));
    // Unlike the rewards, which show over the pet window, the ranking hides it.
    EXPECT_FALSE(shown(198));
    ASSERT_EQ(ranking()->controller()->shownRows(), 4);
    auto row = [&](int i) { return ranking()->controller()->row(i); };
    // The first three places have a medal in place of the number; the fourth is the first to show
    // its number.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(row(i)->node("rank_pic")->isVisible()) << i;
        EXPECT_FALSE(row(i)->node("rankLabel")->isVisible()) << i;
    }
    EXPECT_EQ(textOf(row(3)->node("rankLabel")), "4");
    EXPECT_TRUE(row(3)->node("rankLabel")->isVisible());
    // The stripe starts on the second row here, not on the first as in the reward list.
    EXPECT_FALSE(row(0)->node("Di")->isVisible());
    EXPECT_TRUE(row(1)->node("Di")->isVisible());
    EXPECT_FALSE(row(2)->node("Di")->isVisible());
    const cocos2d::Color3B green(0, 233, 0);
    for (const char* name : {"wanjianame", "mingwang", "zhanli", "lv"}) {
        EXPECT_EQ(row(1)->node(name)->getColor(), green) << name;
        EXPECT_NE(row(0)->node(name)->getColor(), green) << name;
    }
    EXPECT_EQ(textOf(row(1)->node("mingwang")), "800");
    // Up to three rewards: the fourth entry's fourth item is not drawn.
    EXPECT_TRUE(row(3)->node("Icon3")->isVisible());
    // Drawn without the "x" that the reward list puts before its counts.
    EXPECT_EQ(textOf(row(3)->node("number3")), "3");
    EXPECT_FALSE(row(2)->node("Icon1")->isVisible());
    // The fourth entry counts 3 of its 4 rewards, as the list holds what is drawn: 6 in total.
    EXPECT_EQ(fightNS::fameRankReward.size(), 1u + 2u + 0u + 3u);
    // From the top, 130 apart.
    EXPECT_FLOAT_EQ(row(0)->getPositionY() - row(1)->getPositionY(), 130);
    if (render()) savePicture("pet_renown_ranking");
}

TEST_F(PetFameTest, AShorterRankingRebindsItsRowsAndHidesTheOnesLeftOver) {
    ASSERT_NE(openRanking(), nullptr);
    // Puts the player in second place, so that this row node turns green before it passes to
    // someone else.
    answerRanks({{90001, 10}, {me()->getId(), 9}, {90003, 8}, {90004, 7}, {90005, 6}});
    ASSERT_EQ(ranking()->controller()->shownRows(), 5);
    EXPECT_EQ(ranking()->controller()->row(1)->node("wanjianame")->getColor(), cocos2d::Color3B(0, 233, 0));
    answerRanks({{90007, 10}, {90008, 9}});
    ASSERT_EQ(ranking()->controller()->shownRows(), 2);
    // A rebound row has to get its usual colour back; set for the player alone, the green would
    // stay on the next name.
    EXPECT_NE(ranking()->controller()->row(1)->node("wanjianame")->getColor(), cocos2d::Color3B(0, 233, 0))
        << "another player's row now";
    EXPECT_EQ(textOf(ranking()->controller()->row(1)->node("wanjianame")), "P2");
    // Rows 2 to 4 are still there from the longer list and must be hidden, not left with their old
    // players.
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(ranking()->controller()->row(i)->isVisible()) << i;
    EXPECT_EQ(fightNS::fameRankReward.size(), 1u + 2u);
}

// The cap on drawn rows: of 300 entries 30 are drawn, and the content is 30 * 130 = 3900 high,
// with no empty space for the 270 others.
TEST_F(PetFameTest, ARankingOfHundredsDrawsThirtyRowsAndTheContentHoldsThem) {
    ASSERT_NE(openRanking(), nullptr);
    std::vector<std::pair<uint64_t, uint32_t>> many;
    for (uint64_t i = 0; i < 300; ++i) many.push_back({100000 + i, static_cast<uint32_t>(5000 - i)});
    answerRanks(many);
    EXPECT_EQ(ranking()->controller()->shownRows(), 30);
    EXPECT_FLOAT_EQ(ranking()->getScroll()->getContentSize().height, 30 * 130.0f);
    EXPECT_EQ(textOf(ranking()->controller()->row(29)->node("rankLabel")), "30");
}

TEST_F(PetFameTest, AnEmptyRankingLeavesTheViewsHeight) {
    // Opening with a filled ranking first makes row 0, so there is a node that the empty answer
    // has to hide. With nothing listed the content falls back to the view's height.
    ASSERT_NE(openRanking(), nullptr);
    answerRanks({});
    EXPECT_EQ(ranking()->controller()->shownRows(), 0);
    EXPECT_FLOAT_EQ(ranking()->getScroll()->getContentSize().height, ranking()->getScroll()->getViewSize().height);
    EXPECT_FALSE(ranking()->controller()->row(0)->isVisible());
}

TEST_F(PetFameTest, TheTabsMoveBetweenTheRenownScreensAndCloseReleasesTheWindow) {
    ASSERT_NE(openAward(), nullptr);
    // Sent to the renown screen's own view, since press() reaches the pet window's tabs and not
    // these.
    award()->getView()->getDispatcher()->dispatchEventWith("onList4");
    EXPECT_FALSE(shown(200));
    ASSERT_NE(ranking(), nullptr);
    EXPECT_TRUE(shown(201));
    ranking()->getView()->getDispatcher()->dispatchEventWith("onList3");
    EXPECT_TRUE(shown(200));
    EXPECT_FALSE(shown(201));
    award()->getView()->getDispatcher()->dispatchEventWith("onList1");
    EXPECT_TRUE(shown(198));
    // Screen 200 is out of sight by now but still held, so its view can be used. A return from it
    // has to close the window and both renown screens, which open() checks: shown() would also be
    // false for one merely hidden.
    award()->getView()->getDispatcher()->dispatchEventWith("onReturnClick");
    for (unsigned gone : {198u, 200u, 201u}) EXPECT_FALSE(open(gone)) << gone;
}

}  // namespace
