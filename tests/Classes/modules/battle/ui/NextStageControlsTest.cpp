// The next-stage controls shared by the result and exit screens: which buttons are offered and
// where, the restart and next-stage checks with their notices and dialogs, what is sent, the
// refused restart and the new battle's tries.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "CommonAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "comm/TEvent.h"
#include "game/EnterTowerCallback.h"
#include "game/GlobalScheduler.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/ui/NextStageControls.h"
#include "Classes/modules/battle/ui/ResultScreenFixture.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"

namespace {

using fightNS::NextStageControls;
using fightNS::NextStageProfile;

constexpr int kElite = 7002;  // the elite stage unlocked by passing the current map

// The row starts zeroed and the copy leaves out the last byte, so the name stays terminated. All
// stages share one name, and tests tell them apart by id.
tagMapSet stage(int id, int kind, int chapter, int stamina = 0) {
    tagMapSet r{};
    r.id = id;
    r.type = kind;
    r.chapter = chapter;
    r.stamina = stamina;
    std::strncpy(r.name, "Forest", sizeof(r.name) - 1);
    return r;
}

tagChinese chinese(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

// The result screen's layout on the running scene with the controls bound to it; the current
// map 7001 of the case's kind, nine normal stages 1001 to 1009 of chapter 1 and, for the
// "elite with next" cases, stage 7002 unlocked by level 30 and by passing 7001.
class NextStage : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        view_ = new GUILayer();
        view_->loadCCBI("ui/TheBattleOfSettlement/TheBattleOFSettlement1.ccbi", "GUILayer", scene_,
                        cocos2d::Size(960, 640));
        // Gives up the reference from new. The pointer stays usable because the running scene
        // holds the layer, so the fixture must not release it again.
        view_->release();
        // Texts 118, 36 and 91 build the level notice, and 12 and 13 enclose the stage in the
        // occupation question. The tests compare complete strings, spaces included.
        texts_ = std::make_unique<TableRows<tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{chinese(118, "Reach level "), chinese(36, " to enter"), chinese(91, "!"),
                                    chinese(86, "No entries left"), chinese(28, "Too little strength"),
                                    chinese(12, "Occupy "), chinese(13, "?")});
        // The starting point for the cases: three tries, no stage passed and strength 100. A test
        // changes just what it is about, such as a stage that costs 120.
        me()->setRaidRestTimes(3);
        me()->m_raidRecords.clear();
        fightNS::GlobalScheduler::getInstance()->setStrength(100);
    }
    // The controls go before the texts and the view they were bound to. Records, entries and tries
    // sit in the shared player object, so they are reset here to keep them from reaching later
    // tests.
    void TearDown() override {
        controls_.reset();
        me()->m_raidRecords.clear();
        me()->m_activityEntriesLeft.clear();
        me()->setRaidRestTimes(999);
        texts_.reset();
        ResultTest::TearDown();
    }
    // The maps: the current one of `kind`, the chapter-1 stages and, with `elite`, 7002.
    void maps(int kind, int activity, bool elite, int stamina = 0) {
        // Dropped before the new rows are built. With a plain assignment the new object would be
        // constructed first and the old one destroyed after it, with both on the same table in
        // between.
        maps_.reset();
        activities_.reset();
        std::vector<tagMapSet> rows{stage(kMapId, kind, 1, stamina)};
        for (int i = 1; i <= 9; ++i) rows.push_back(stage(1000 + i, 1, 1));
        if (elite) {
            tagMapSet next = stage(kElite, 2, 1);
            next.unlockCount = 2;
            // A condition is a kind and a value: kind 1 wants a level, kind 3 a passed map. Their
            // order matters, because the first one not met is the one reported.
            next.unlock[0] = {1, 30};
            next.unlock[1] = {3, kMapId};
            rows.push_back(next);
        }
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet, rows);
        tagActivitySet act{};
        // With activity 0 the row lists no maps, so the current map belongs to no activity;
        // otherwise it is the activity's one map.
        act.id = activity;
        act.raidCount = activity != 0 ? 1 : 0;
        act.raidIds[0] = kMapId;
        activities_ = std::make_unique<TableRows<tagActivitySet>>(
            fightNS::GameConfigData::getInstance()->m_ActivitySet, std::vector<tagActivitySet>{act});
    }
    void passed(int count) {
        // Marks stages 1001 upwards as passed, at most the nine that maps creates.
        for (int i = 1; i <= count; ++i) me()->m_raidRecords[1000 + i] = 1;
    }
    // The reference returned is valid until the next call, which replaces the controls, or until
    // TearDown.
    NextStageControls& controls(const NextStageProfile& profile = NextStageProfile::resultScreen()) {
        controls_ = std::make_unique<NextStageControls>(profile);
        // Records the show and hide requests in order, so a test can check the sequence as well as
        // the last state. An empty list means the screen was never touched.
        controls_->bind(view_, scene_, [this](bool shown) { visibility_.push_back(shown); });
        return *controls_;
    }
    cocos2d::Node* node(const char* name) { return view_->getRegisterNodeByName(name); }

    GUILayer* view_ = nullptr;
    std::unique_ptr<NextStageControls> controls_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::vector<bool> visibility_;
};

// The expected places of hidden buttons are written as 0 and are not compared.
struct ArrangeCase {
    const char* name;
    bool exitScreen;
    int kind;
    int activity;
    bool elite;
    int passedStages;
    int tries;
    bool restart, next;  // shown
    float cityX, restartX, nextX;  // NaN: not checked
};

class Arrangement : public NextStage, public ::testing::WithParamInterface<ArrangeCase> {};

TEST_P(Arrangement, OffersTheButtonsOfTheSetAtTheirPlaces) {
    const ArrangeCase& c = GetParam();
    maps(c.kind, c.activity, c.elite);
    passed(c.passedStages);
    me()->setRaidRestTimes(c.tries);
    // Called last, since the arrangement depends on the maps, the passed stages and the tries set
    // above.
    controls(c.exitScreen ? NextStageProfile::exitScreen() : NextStageProfile::resultScreen()).initRaidRecord();
    EXPECT_EQ(node("retunpoint_btn")->isVisible(), c.restart);
    EXPECT_EQ(node("return_p")->isVisible(), c.restart);
    EXPECT_EQ(node("nextRaid_btn")->isVisible(), c.next);
    EXPECT_FLOAT_EQ(node("returncity_btn")->getPositionX(), c.cityX);
    EXPECT_FLOAT_EQ(node("return_city")->getPositionX(), c.cityX);
    if (c.restart) {
        EXPECT_FLOAT_EQ(node("retunpoint_btn")->getPositionX(), c.restartX);
    }
    // NaN is not equal to itself, so this comparison skips the position check for a case marked
    // with kLayoutX.
    if (c.next && c.nextX == c.nextX) {
        EXPECT_FLOAT_EQ(node("nextRaid_btn")->getPositionX(), c.nextX);
    }
}

constexpr float kLayoutX = std::numeric_limits<float>::quiet_NaN();

// The pairs mark the thresholds: the result screen offers the restart with nine passed stages but
// not with eight, the exit screen with six but not with five. Kind 11 loses the restart on the
// result screen yet keeps it on the exit screen. Having no tries left gives the same layout as too
// few passed stages.
INSTANTIATE_TEST_SUITE_P(Sets, Arrangement, ::testing::Values(
    ArrangeCase{"eightPassedCityAlone", false, 1, 0, false, 8, 3, false, false, 300, 0, 0},
    ArrangeCase{"eightPassedEliteWithNext", false, 2, 0, true, 8, 3, false, true, 200, 0, -200},
    ArrangeCase{"ninePassedRestartToo", false, 1, 0, false, 9, 3, true, false, 200, -200, 0},
    ArrangeCase{"ninePassedEliteWithNext", false, 2, 0, true, 9, 3, true, true, 300, -300, kLayoutX},
    ArrangeCase{"ninePassedEliteWithoutNext", false, 2, 0, false, 9, 3, true, false, 200, -200, 0},
    ArrangeCase{"noTriesLeftRestricts", false, 1, 0, false, 9, 0, false, false, 300, 0, 0},
    ArrangeCase{"activityFourCityCentred", false, 1, 4, false, 9, 3, false, false, 0, 0, 0},
    ArrangeCase{"teamCopyRestricted", false, 11, 0, false, 9, 3, false, false, 300, 0, 0},
    ArrangeCase{"exitScreenSixPassed", true, 1, 0, false, 6, 3, true, false, 160, -160, 0},
    ArrangeCase{"exitScreenFivePassed", true, 1, 0, false, 5, 3, false, false, 0, 0, 0},
    ArrangeCase{"exitScreenTeamCopyFull", true, 11, 0, false, 6, 3, true, false, 160, -160, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NextStage, RestartWithoutEntriesShowsNotice86AndSendsNothing) {
    maps(1, 6, false);
    // Activity 6 contains the current map, so its entry count applies to the restart although
    // three tries are left.
    me()->m_activityEntriesLeft[6] = 0;
    controls().onRestartClick();
    EXPECT_EQ(notice(), "No entries left");
    flushed();
    EXPECT_TRUE(server_.receivedWithId(51).empty());
    // The screen was never hidden, so the check comes before anything is changed or sent.
    EXPECT_TRUE(visibility_.empty());
}

TEST_F(NextStage, TooLittleStrengthOpensTheDialogWhoseConfirmationOpensThePurchase) {
    // The stage costs 120 and SetUp gives 100, so the restart stops at the strength check.
    maps(1, 0, false, 120);
    HeardMessages heard({913});
    controls().onRestartClick();
    auto* dialog = static_cast<fightNS::CommonTipsWindowMediator*>(screens()->getMediator(10, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->getView()->getRegisterNodeByName("desc")), "Too little strength");
    // Stands in for a tap on the confirm button. It has to open screen 19 and post 913 once,
    // without sending the restart.
    dialog->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_NE(screens()->getMediator(19, false), nullptr);
    EXPECT_EQ(heard.heard.size(), 1u);
    flushed();
    EXPECT_TRUE(server_.receivedWithId(51).empty());
}

TEST_F(NextStage, RestartHidesTheScreenSends51AndARefusalShowsItAgain) {
    maps(1, 0, false);
    ResultWorld w;
    server_.results().setWorld(w);
    BattleWorld b;
    // Makes the server refuse the creation.
    b.raidResult = 9;
    server_.battle().setWorld(b);
    NextStageControls& c = controls();
    c.onRestartClick();
    // The screen hides at the click, before any answer; that is why a refusal has to bring it
    // back.
    ASSERT_EQ(visibility_, std::vector<bool>{false});
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(51).empty(); }));
    RaidCreateRequest sent = lastReceived<RaidCreateRequest>(51);
    EXPECT_EQ(sent.raidid(), static_cast<uint32_t>(kMapId));
    EXPECT_EQ(sent.playerid(), 0u);
    CommonAnswer refused;
    refused.set_result(9);
    TEvent answer(nullptr, &refused);
    // The test hands over the answer itself. The event carries the address of refused, which must
    // outlive the call.
    c.onRaidCreateBack(&answer);
    EXPECT_EQ(visibility_, (std::vector<bool>{false, true}));
    CommonAnswer fine;
    fine.set_result(0);
    TEvent ok(nullptr, &fine);
    c.onRaidCreateBack(&ok);
    // A result of 0 adds no entry: after a success the screen stays as it was.
    EXPECT_EQ(visibility_.size(), 2u);
}

// A restart costs strength or a try: a second restart before the creation's answer sends
// nothing; a refusal, or the creation's report after a drop, shows the screen again and leaves
// the restart usable.
TEST_F(NextStage, ASecondRestartBeforeTheAnswerSendsNothing) {
    maps(1, 0, false);
    ResultWorld w;
    server_.results().setWorld(w);
    // The server records 51 but gives no answer, so the first restart is still open when the
    // second tap comes.
    server_.battle().setMode(51, AnswerMode::Withhold);
    // One set of controls serves all the cases, so a lock left behind by one case would make the
    // next one's first tap fail.
    NextStageControls& c = controls();
    for (const SecondTapCase& k : kSecondTapCases) {
        SCOPED_TRACE(k.name);
        // The server's list grows over the cases, so the counts are taken relative to its size at
        // the start of the case.
        const size_t before = server_.receivedWithId(51).size();
        c.onRestartClick();
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(51).size() == before + 1; }));
        if (k.after == SecondTapAfter::Refusal) {
            CommonAnswer refused;
            refused.set_result(9);
            TEvent answer(nullptr, &refused);
            c.onRaidCreateBack(&answer);  // the owning screen forwards its 52
        }
        reportIfDropped(k.after, 51);
        // A refusal or a reported drop must have shown the screen again before the second tap.
        if (k.after != SecondTapAfter::Nothing) {
            EXPECT_EQ(visibility_.back(), true);
        }
        c.onRestartClick();
        flushed();
        EXPECT_EQ(server_.receivedWithId(51).size(), before + k.sentAfterTwo);
        reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
    }
}

// The link drops before the restart's creation is answered and the re-login completes: nothing
// makes the stage anew, so the result screen shows again, says so and takes the next restart.
TEST_F(NextStage, ARestartCutByADropIsGivenBackWithTheLostLinksText) {
    maps(1, 0, false);
    ResultWorld w;
    server_.results().setWorld(w);
    server_.battle().setMode(51, AnswerMode::Withhold);
    NextStageControls& c = controls();
    // The helper gets the restart as an action, a count of the 51 requests received and a closing
    // check: the screen was hidden once and shown once, in that order.
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done); }, [&c] { c.onRestartClick(); },
        [this] { return server_.receivedWithId(51).size(); },
        [this] { EXPECT_EQ(visibility_, (std::vector<bool>{false, true})); });
}

TEST_F(NextStage, ALevelConditionNoticeReadsTheTextsAroundTheLevel) {
    maps(1, 0, true);
    // At level 25, with 7001 not passed, both conditions fail. Index 0 and kind 1 show that the
    // first one is reported.
    me()->setAttr(fightNS::ATTR_LEVEL, 25);
    NextStageControls& c = controls();
    EXPECT_EQ(c.findNextRaid(kMapId), kElite);
    const tagMapSet* next = fightNS::GameConfigData::getInstance()->m_MapSet.getDataById(kElite);
    EXPECT_EQ(c.unLock(next->unlock), 0);
    EXPECT_EQ(c.failedIndex(), 0);
    EXPECT_EQ(c.failedKind(), 1);
    // The notice is text 118, the level from the condition, then texts 36 and 91; it names the
    // required 30, not the player's 25.
    c.showUnlockWarning(kElite);
    EXPECT_EQ(notice(), "Reach level 30 to enter!");
    // Level 30 exactly is enough, so the failure moves on to the second condition, kind 3.
    me()->setAttr(fightNS::ATTR_LEVEL, 30);
    EXPECT_EQ(c.unLock(next->unlock), 0);
    EXPECT_EQ(c.failedKind(), 3);
    // With the record added both conditions hold, and unLock changes from 0 to 1.
    me()->m_raidRecords[kMapId] = 1;
    EXPECT_EQ(c.unLock(next->unlock), 1);
}

TEST_F(NextStage, TheOccupationQuestionNamesTheStageWithinItsChapter) {
    maps(1, 0, false);
    std::vector<tagMapSet> rows{stage(kMapId, 1, 1), stage(2015, 1, 2)};
    maps_.reset();
    maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet, rows);
    NextStageControls& c = controls(NextStageProfile::exitScreen());
    // Must be set before the dialog opens, as the question is about this stage. Stage 2015 of
    // chapter 2 reads 2-15, its number being the id less 2000.
    c.setOccupiedStage(2015);
    // No row has the id 9999, so the name in the question can come only from the occupied stage.
    c.showWarningDialog(9999);
    auto* dialog = static_cast<fightNS::CommonTipsWindowMediator*>(screens()->getMediator(10, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->getView()->getRegisterNodeByName("label1")), "Occupy 2-15Forest?");
}

TEST_F(NextStage, ANewBattleOnAnEliteStageTakesOneTryAndRestarts) {
    maps(2, 0, false);
    me()->setRaidRestTimes(3);
    controls().onRaidStartNotify(nullptr);
    // The elite stage, kind 2, uses up one try: 3 becomes 2. The ordinary stage further down
    // leaves it at 2.
    EXPECT_EQ(me()->getRaidRestTimes(), 2);
    // The restart asks the battle's data again; the loading it starts is ended here.
    ASSERT_TRUE(pump([this] { return server_.receivedWithId(86).size() == 1; }));
    fightNS::BattleManager::getInstance()->exitBattle();
    maps(1, 0, false);
    controls().onRaidStartNotify(nullptr);
    EXPECT_EQ(me()->getRaidRestTimes(), 2);
    // Requests add up over the test, so the second battle is recognised by a count of two.
    ASSERT_TRUE(pump([this] { return server_.receivedWithId(86).size() == 2; }));
    fightNS::BattleManager::getInstance()->exitBattle();
}

}  // namespace

namespace {

int g_afterCompetition = 0;
// Queued behind the callback under test and counts its own runs. It passes the queue on as well,
// which an entry has to do for the next one to get its turn.
void afterCompetition(unsigned long long, int tag) {
    ++g_afterCompetition;
    fightNS::EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

// The enter-city callback the leave buttons queue: with a pending competition notice it posts
// its status (362 running, 361 over); with none or with it, the queue goes on to the next entry.
TEST(CompetitionCallback, HandsTheQueueOnWithOrWithoutAPendingNotice) {
    fightNS::EnterTowerCallback* queue = fightNS::EnterTowerCallback::getInstance();
    fightNS::PlayerMyself* player = fightNS::GameServerData::getInstance()->getPlayerMyself();
    HeardMessages heard({361, 362});
    struct Case {
        bool pending;
        uint32_t status;
        std::vector<int> posted;
    };
    // The first case has status 1 but no pending notice and expects no message, so the flag is
    // checked ahead of the status.
    const Case cases[] = {{false, 1, {}}, {true, 1, {362}}, {true, 0, {361}}};
    for (const Case& c : cases) {
        // The recorder lives through all the cases, so what it heard in the last one is cleared.
        heard.heard.clear();
        player->m_competitionOn = c.pending;
        player->m_fightInfo.set_status(c.status);
        g_afterCompetition = 0;
        // The order matters: the counter can reach 1 only if the competition callback hands the
        // queue on.
        queue->addEnterTowerCallback(&fightNS::onCompetitionFightCapOpen, 0, 0);
        queue->addEnterTowerCallback(&afterCompetition, 0, 0);
        // Four frames are more than two entries need, so a count of exactly 1 also shows that an
        // entry does not run twice.
        for (int frame = 1; frame <= 4; ++frame) queue->runEnterTowerCallback(frame);
        EXPECT_EQ(g_afterCompetition, 1) << c.pending;
        EXPECT_EQ(heard.order(), c.posted) << c.pending << c.status;
        EXPECT_TRUE(queue->entries().empty());
    }
    // The player object is shared beyond this test, so the pending flag is not left set.
    player->m_competitionOn = false;
}

}  // namespace
