// The competition's reward window (town 145) over the local game server: the cells of a place
// (gold, 87300, then the bundle's entries, the job filter and its bounds), the two modes, the
// claim that stands only once the server takes it, and a reward row that is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompetitionFixture.h"
#include "FightGetRewardAnswer.pb.h"
#include "modules/common/CommonRewardTip.h"
#include "../../common/KitLog.h"

namespace {

using fightNS::CompetitionRewardMediator;

// The ids tie the tables together: a notice names the reward row, the row names a bundle for each
// place, and a bundle's entries name the items.
constexpr int kRewardRow = 7, kPlainBundle = 501, kJobBundle = 502;
// Equipment for job 1 (the player's), job 2, and every job.
constexpr int kOwnJobBlade = 10101, kOtherJobBlade = 10102, kAnyJobBlade = 10103, kOwnJobBow = 10104;

// Builds a bundle row from item and amount pairs. The number of entries and the number shown are
// set apart, so a test can give a row more entries than it may show.
tagCommonRewardSet bundle(int id, int jobFiltered, int showCount, std::vector<std::pair<int, int>> entries) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(id);
    r.jobFiltered = jobFiltered;
    r.count = static_cast<int>(entries.size());
    r.showCount = showCount;
    for (size_t i = 0; i < entries.size(); ++i) {
        r.entries[i].itemId = entries[i].first;
        r.entries[i].amount = entries[i].second;
    }
    return r;
}
// The job is what a filtered bundle compares with the player's; 5 stands for equipment that fits
// every job.
tagEquipAttrSet equipment(int id, int job) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    r.job = job;
    r.quality = 2;
    return r;
}

// Lays out one reward row with a different make-up for each place, then opens the window in either
// of its modes and reads back what the cells show. First place has both amounts and an unfiltered
// bundle; second place has gold and a bundle filtered by job. A notice must be stored before
// open(), as it names the reward row and the opponent's capacity.
class CompetitionReward : public CompetitionScreens {
protected:
    void SetUp() override {
        CompetitionScreens::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
        tagFightRewardSet row = tableRow<tagFightRewardSet>(kRewardRow);
        row.firstAmount1 = 50;     // item 87300
        row.firstAmount2 = 20000;  // gold
        row.firstRewardId = kPlainBundle;
        // Zero leaves item 87300 out of second place, so its cells begin with gold and go straight
        // on to the bundle.
        row.secondAmount1 = 0;
        row.secondAmount2 = 8000;
        row.secondRewardId = kJobBundle;
        setRows(t.m_FightRewardSet, {row});
        // The plain bundle: an empty entry among them, and more than the cells hold.
        setRows(t.m_CommonRewardSet,
                {bundle(kPlainBundle, 0, 5, {{70010, 5}, {0, 9}, {70011, 1}, {89999, 2}, {70030, 1}}),
                 bundle(kJobBundle, 1, 4, {{kOtherJobBlade, 1}, {kOwnJobBlade, 2}, {kAnyJobBlade, 3}, {kOwnJobBow, 4}, {70010, 6}})});
        setRows(t.m_EquipAttrSet, {equipment(kOwnJobBlade, 1), equipment(kOtherJobBlade, 2), equipment(kAnyJobBlade, 5),
                                   equipment(kOwnJobBow, 1)});
        setRows(t.m_Chinese, {textRow(310, "Rewards of place %d"), textRow(311, "You won")});
        cocos2d::Node* button = city_->node("competitionFightCapBtn");
        ASSERT_NE(button, nullptr);
        // The button is shown and given two children with the tags 1001 and 1002, so that a test
        // can see whether a claim hides it and removes both effects.
        button->setVisible(true);
        for (int mark : {1001, 1002}) {
            cocos2d::Node* effect = cocos2d::Node::create();
            effect->setTag(mark);
            button->addChild(effect);
        }
    }
    // As the detail opens it: made on the city's target, the place set, then 364.
    CompetitionRewardMediator* open(int place, int mode) {
        auto* s = dynamic_cast<CompetitionRewardMediator*>(townScreens()->getMediator(CompetitionRewardMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        // Place 0 means that none is set, as for a result, where the window works the place out
        // from the capacities.
        if (place != 0) s->setRewardNum(place);
        // The mode travels as a pointer to the parameter, which lives until open() returns: 0 asks
        // for a preview, anything else for the result.
        TMessage::getInstance()->sendMsg(364, &mode);
        return s;
    }
    struct Cell {
        int item;
        std::string count;
        // Needed for EXPECT_EQ to compare whole vectors of cells, order included.
        bool operator==(const Cell& o) const { return item == o.item && count == o.count; }
    };
    // The cells shown, in order, with the icon list agreeing; a hidden cell ends them.
    std::vector<Cell> cells() {
        std::vector<Cell> shown;
        CompetitionRewardMediator* s = reward();
        for (int n = 1; n <= CompetitionRewardMediator::kCells; ++n) {
            cocos2d::Node* icon = s->cellNode("icon", n);
            if (!visible(icon)) {
                // A cell is hidden as a whole: a frame or an amount still visible beside a hidden
                // icon would be a leftover from an earlier fill.
                for (const char* part : {"Diframe", "frame", "Num"}) EXPECT_FALSE(visible(s->cellNode(part, n))) << part << n;
                continue;
            }
            EXPECT_TRUE(visible(s->cellNode("Diframe", n)));
            EXPECT_TRUE(visible(s->cellNode("frame", n)));
            // The icon's tag carries the item id, so the cell can be identified without comparing
            // pictures.
            shown.push_back({icon->getTag(), labelText(s->cellNode("Num", n))});
        }
        EXPECT_EQ(s->icons().size(), shown.size());
        // The loop is bounded by both lists because the EXPECT above does not stop the function
        // when their sizes differ.
        for (size_t i = 0; i < s->icons().size() && i < shown.size(); ++i) EXPECT_EQ(s->icons()[i]->getTag(), shown[i].item);
        return shown;
    }
    fightNS::CommonRewardTipMediator* popup() {
        return dynamic_cast<fightNS::CommonRewardTipMediator*>(townScreens()->getMediator(75, false));
    }
    void claimAnswer(uint32_t result) {
        RankWorld w = server_.ranks().world();
        w.competition.claimResult = result;
        server_.ranks().setWorld(w);
    }
};


TEST_F(CompetitionReward, APlaceShowsGoldThen87300ThenTheBundleInFourCellsAtMost) {
    store(notice(1, -700, 100, kRewardRow));
    ASSERT_NE(open(1, 0), nullptr);
    // Gold and 87300 take two of the four cells. The bundle then gives 70010, its entry with item
    // 0 is passed over, and 70011 fills the last cell, so 89999 and 70030 no longer fit.
    const std::vector<Cell> expected = {{83300, "x20000"}, {87300, "x50"}, {70010, "x5"}, {70011, "x1"}};
    EXPECT_EQ(cells(), expected);
}

TEST_F(CompetitionReward, AByJobBundleShowsOnlyThePlayersJobWithinItsShownCount) {
    store(notice(1, -700, 100, kRewardRow));
    ASSERT_NE(open(2, 0), nullptr);
    // No 87300 for second place; the other job's blade is skipped; the fifth entry lies beyond
    // the row's shown count of four.
    const std::vector<Cell> expected = {{83300, "x8000"}, {kOwnJobBlade, "x2"}, {kAnyJobBlade, "x3"}, {kOwnJobBow, "x4"}};
    EXPECT_EQ(cells(), expected);
}

TEST_F(CompetitionReward, AFillHidesTheCellsOfTheFillBefore) {
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    tagFightRewardSet row = tableRow<tagFightRewardSet>(kRewardRow);
    row.firstAmount2 = 100;
    row.firstRewardId = kPlainBundle;
    row.secondAmount2 = 100;  // gold only
    setRows(t.m_FightRewardSet, {row});
    store(notice(1, -700, 100, kRewardRow));
    CompetitionRewardMediator* s = open(1, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(cells().size(), 4u);
    // The same open window is filled again with one cell in place of four, so cells two to four
    // pass only if the fill hides what it does not use.
    s->setRewardNum(2);
    const std::vector<Cell> expected = {{83300, "x100"}};
    EXPECT_EQ(cells(), expected);
}

TEST_F(CompetitionReward, ResultModeShowsThePlaceReachedAndPreviewModeTheChestsPlace) {
    struct Case {
        const char* name;
        int place, mode;
        uint32_t opponentFc;
        int shownPlace;
        const char* picture;
        const char* label;
    };
    // The first two cases are opened with the opposite place to the one expected, so they pass
    // only if the result ignores it: 5000 against 4999 gives first, 5000 against 5000 second. The
    // preview keeps first place although 5001 would beat the player.
    const Case cases[] = {
        {"resultFirst", 2, 1, kOwnCapacity - 1, 1, "First1.png", "You won"},
        {"resultEqualIsSecond", 1, 1, kOwnCapacity, 2, "Thesecond1.png", "You won"},
        {"previewKeepsTheChest", 1, 0, kOwnCapacity + 1, 1, "First1.png", "Rewards of place 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(notice(1, -700, c.opponentFc, kRewardRow));
        CompetitionRewardMediator* s = open(c.place, c.mode);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getView()->getLocalZOrder(), 30);
        EXPECT_EQ(s->place(), c.shownPlace);
        EXPECT_TRUE(shows(s->node("first"), c.picture));
        EXPECT_EQ(labelText(s->node("label")), c.label);
        // The two modes show opposite parts: the title, its background, the place picture and the
        // reward button for a result, the confirm button for a preview.
        const bool result = c.mode != 0;
        for (const char* part : {"title", "titileBg", "first", "reward"}) EXPECT_EQ(visible(s->node(part)), result) << part;
        EXPECT_EQ(visible(s->node("certain")), !result);
        townScreens()->releaseMediator(CompetitionRewardMediator::kScreen);
    }
}

TEST_F(CompetitionReward, TheClaimWaitsUntouchableForTheServerAndThenEndsTheCompetition) {
    store(notice(1, -700, 100, kRewardRow));
    CompetitionRewardMediator* s = open(0, 1);
    ASSERT_NE(s, nullptr);
    // Listening begins before the press, so the answer cannot arrive unheard.
    heard_.listen(361);
    press(s->getView(), "onCertainClick");
    // These checks run between the request and its answer. The claim is marked and touches are
    // off, but the pending flag and the window stay, since the server may still refuse.
    EXPECT_TRUE(rewardControl()->isClaiming());
    EXPECT_FALSE(s->getView()->isTouchEnabled()) << "no second claim while the first is out";
    EXPECT_TRUE(competitor()->m_competitionOn) << "nothing ends before the answer";
    EXPECT_EQ(popup(), nullptr);
    waitHeard(361, 1);
    // One frame after the answer lets the window close and the popup open before they are checked.
    frame(0);
    EXPECT_EQ(sentCount(360), 1u);
    EXPECT_EQ(reward(), nullptr);
    EXPECT_FALSE(competitor()->m_competitionOn);
    cocos2d::Node* button = city_->node("competitionFightCapBtn");
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->getChildByTag(1001), nullptr);
    EXPECT_EQ(button->getChildByTag(1002), nullptr);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getTarget(), parent_);
    // Diamonds (87300) and gold first, then the bundle's entries up to four rewards in all.
    EXPECT_EQ(popup()->getItemId(0), 87300);
    EXPECT_EQ(popup()->getItemId(1), 83300);
    EXPECT_EQ(popup()->getItemId(2), 70010);
    EXPECT_EQ(popup()->getItemId(3), 70011);
    // The bundle still has 89999 and 70030 to give, so an empty fifth row shows that the popup
    // stops at four rewards.
    EXPECT_FALSE(visible(popup()->getRow(4)));
}

TEST_F(CompetitionReward, ARefusedClaimLeavesTheCompetitionPending) {
    // A result other than 0 is a refusal. The window closes as it does after success, but the
    // flag, the button and its effects stay and no popup opens.
    claimAnswer(9);
    store(notice(1, -700, 100, kRewardRow));
    CompetitionRewardMediator* s = open(0, 1);
    ASSERT_NE(s, nullptr);
    heard_.listen(361);
    press(s->getView(), "onCertainClick");
    waitHeard(361, 1);
    frame(0);
    EXPECT_TRUE(competitor()->m_competitionOn);
    EXPECT_TRUE(city_->node("competitionFightCapBtn")->isVisible()) << "the button brings the result back";
    EXPECT_NE(city_->node("competitionFightCapBtn")->getChildByTag(1001), nullptr);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(reward(), nullptr);
}

TEST_F(CompetitionReward, AClaimWithoutAnAnswerTimesOutAndTakesTouchesAgain) {
    // The request still reaches the server and is counted, but no answer goes out.
    server_.ranks().setMode(360, AnswerMode::Withhold);
    store(notice(1, -700, 100, kRewardRow));
    CompetitionRewardMediator* s = open(0, 1);
    ASSERT_NE(s, nullptr);
    // Created before the press so that the line written when the wait runs out is caught.
    KitLog log;
    press(s->getView(), "onCertainClick");
    flushed();
    ASSERT_EQ(sentCount(360), 1u);
    const float wait = fightNS::CompetitionRewardController::kClaimWaitSeconds;
    // Steps of half a second, one fewer than the wait holds, stop half a second short of its end;
    // the two steps further down go half a second beyond it. A wait of 10 seconds would be checked
    // at 9.5 and 10.5.
    frames(static_cast<int>(wait) * 2 - 1, 0.5f);
    EXPECT_TRUE(rewardControl()->isClaiming()) << "still within the wait";
    EXPECT_FALSE(s->getView()->isTouchEnabled());
    frames(2, 0.5f);
    EXPECT_FALSE(rewardControl()->isClaiming());
    EXPECT_TRUE(s->getView()->isTouchEnabled());
    EXPECT_TRUE(KitLog::has("no answer 361")) << "one line says why";
    EXPECT_TRUE(competitor()->m_competitionOn);
    EXPECT_EQ(reward(), s) << "the window stays for another try";
    // The answer, late: it still counts, once.
    FightGetRewardAnswer late;
    late.set_result(0);
    late.set_rewardid(static_cast<uint32_t>(kRewardRow));
    // The answer is handed over through ServerTool because the local server is holding its own
    // back. It arrives after the wait has run out, so it has to be accepted even when no claim is
    // marked as waiting.
    ServerTool::getInstance()->sendMsg(361, &late);
    frame(0);
    EXPECT_EQ(reward(), nullptr);
    EXPECT_FALSE(competitor()->m_competitionOn);
    EXPECT_NE(popup(), nullptr);
}

TEST_F(CompetitionReward, ConfirmingAPreviewOnlyCloses) {
    store(notice(1, -700, 100, kRewardRow));
    CompetitionRewardMediator* s = open(1, 0);
    ASSERT_NE(s, nullptr);
    // The same handler serves both modes; in a preview it must close the window without sending
    // 360 or touching the pending flag.
    press(s->getView(), "onCertainClick");
    EXPECT_EQ(reward(), nullptr);
    flushed();
    EXPECT_EQ(sentCount(360), 0u);
    EXPECT_TRUE(competitor()->m_competitionOn);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(CompetitionReward, ANoticeNamingNoRewardRowShowsNoCells) {
    // The fixture sets up row 7 and the notice names row 8, so there is nothing to fill the cells
    // from; the window still opens, with all of them hidden.
    store(notice(1, -700, 100, kRewardRow + 1));
    ASSERT_NE(open(0, 1), nullptr);
    EXPECT_TRUE(cells().empty());
}

TEST_F(CompetitionReward, TouchingAnIconOpensItsTipsAboveIt) {
    store(notice(1, -700, 100, kRewardRow));
    CompetitionRewardMediator* s = open(1, 0);
    ASSERT_NE(s, nullptr);
    frames(3);
    cocos2d::Node* holder = s->node("tipsNode");
    ASSERT_NE(holder, nullptr);
    // Checked to be empty first, so that children found after the tap can only be the tips.
    ASSERT_EQ(holder->getChildrenCount(), 0u);
    // Gold and 87300 fill the first two cells, so the third holds the first entry of the bundle.
    cocos2d::Node* icon = s->cellNode("icon", 3);  // item 70010
    tapNode(icon);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.1f);
    // The holder is raised two above the touched icon, so the tips are drawn over it.
    EXPECT_EQ(holder->getLocalZOrder(), icon->getLocalZOrder() + 2);
    EXPECT_GT(holder->getChildrenCount(), 0u);
    if (render()) savePicture("competition_reward_preview");
}

}  // namespace

namespace {

TEST_F(CompetitionReward, AnItemWithoutARecordShowsTheTransparentPlaceholder) {
    constexpr int kUnknownItem = 70999;
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    tagFightRewardSet row = tableRow<tagFightRewardSet>(kRewardRow);
    // The row names a bundle of its own, 503, with a single entry, and sets no amounts. No gold or
    // 87300 comes before it, so the item without a record lands in the first cell.
    row.firstRewardId = kPlainBundle + 2;
    setRows(t.m_FightRewardSet, {row});
    setRows(t.m_CommonRewardSet, {bundle(kPlainBundle + 2, 0, 1, {{kUnknownItem, 3}})});
    store(notice(1, -700, 100, kRewardRow));
    ASSERT_NE(open(1, 0), nullptr);
    const std::vector<Cell> expected = {{kUnknownItem, "x3"}};
    EXPECT_EQ(cells(), expected);
    // The cell keeps its item id and amount; only the picture is replaced by the blank frame.
    EXPECT_TRUE(shows(reward()->cellNode("icon", 1), kBlank));
}

// A claim goes once until its answer: a tap at once or after the wait gives touches back sends
// nothing more, and the late answer still ends the competition.
TEST_F(CompetitionReward, ASecondConfirmBeforeTheAnswerSendsNothing) {
    struct TapCase {
        const char* name;
        bool afterTheWait;
    };
    for (const TapCase& c : {TapCase{"atOnce", false}, TapCase{"afterTheWait", true}}) {
        SCOPED_TRACE(c.name);
        server_.ranks().setMode(360, AnswerMode::Withhold);
        // Storing the notice also sets the pending flag again, which the late answer of the round
        // before has cleared.
        store(notice(1, -700, 100, kRewardRow));
        CompetitionRewardMediator* s = open(0, 1);
        ASSERT_NE(s, nullptr);
        // Requests add up over both rounds, so the count is taken afresh and exactly one more is
        // expected after two presses.
        const size_t before = sentCount(360);
        press(s->getView(), "onCertainClick");
        if (c.afterTheWait) {
            // One half-second step more than the wait holds carries the claim past its end, and
            // touches come back. The second press then finds a window that can be touched but a
            // request still unanswered, and must send nothing.
            frames(static_cast<int>(fightNS::CompetitionRewardController::kClaimWaitSeconds) * 2 + 1, 0.5f);
            ASSERT_TRUE(s->getView()->isTouchEnabled());
        }
        press(s->getView(), "onCertainClick");
        flushed();
        EXPECT_EQ(sentCount(360), before + 1);
        FightGetRewardAnswer late;
        late.set_result(0);
        late.set_rewardid(static_cast<uint32_t>(kRewardRow));
        ServerTool::getInstance()->sendMsg(361, &late);
        frame(0);
        EXPECT_EQ(reward(), nullptr);
        EXPECT_FALSE(competitor()->m_competitionOn);
        // The reward popup of this round is closed so that the next one starts without it.
        townScreens()->releaseMediator(75);
    }
}

}  // namespace
