// The battle exit screen (battle 12) against the local game server on loopback: its build,
// the buttons enabled from the first frame, the arrangement shown on 605, the occupation
// dialog picked by the stage the player occupies (395), the occupier's plate opening that
// player's view, its buttons' requests and a drawn frame.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RaidCreateRequest.pb.h"
#include "RaidOccupyGetSelfAnswer.pb.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/TouchEventData.h"
#include "modules/battle/ui/ExitBattleMediator.h"
#include "Classes/modules/battle/ui/ResultScreenFixture.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace {

using fightNS::ExitBattleMediator;
using fightNS::ViewPlayerMediator;

// SetUp gives this id to the player, so a case whose occupier is 9001 means the player already
// holds the stage, while 42 makes it somebody else's.
constexpr uint64_t kOwnId = 9001;
constexpr uint64_t kOtherId = 42;
// The question dialog writes this stage as 2-15, so the chapter and the id have to agree with the
// text the occupation test expects.
constexpr int kOtherStage = 2015;  // the fifteenth stage of chapter 2
constexpr int kElite = 7002;       // unlocked by passing the current map
// The layout's panel stands at (480, 320) with a 10 x 10 size around its centre, so its
// children's origin is (475, 315); the plate is 130 below it.
constexpr float kPlateX = 475;
// 315 - 130 = 185. This holds for a panel at full size; while the panel is still growing, plate()
// gives a different point.
constexpr float kPlateY = 185;

// The row is value-initialised, so fields not set here are zero. Copying at most size - 1
// characters keeps the last byte zero, and an overlong name is cut but still terminated.
tagMapSet stage(int id, int kind, int chapter, const char* name = "Forest") {
    tagMapSet r{};
    r.id = id;
    r.type = kind;
    r.chapter = chapter;
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

tagChinese chinese(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

// Counts the 395 answers the client has dispatched; listening after the screen, it hears
// each one after the screen did.
class OccupiedAnswers {
public:
    // The constructor body runs after the members are initialised, so handle_ already points at
    // this object when it is registered. The destructor must remove the same handle, or the tool
    // would keep a pointer to a dead counter.
    OccupiedAnswers() { ServerTool::getInstance()->listenMsg(395, handle_); }
    ~OccupiedAnswers() { ServerTool::getInstance()->removeMsg(395, handle_); }
    void onAnswer(TEvent*) { ++count; }
    int count = 0;

private:
    TEventHandle<OccupiedAnswers> handle_{this, &OccupiedAnswers::onAnswer};
};

// The current map 7001 of the case's kind, the normal stages 1001 to 1006 of chapter 1, stage
// 2015 and the elite stage 7002 after 7001; the player 9001 has passed as many stages as a
// case says and has three tries left; no activity holds the maps.
class ExitScreen : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        // Texts 12 and 13 stand before and after the stage's name in the question dialog, so the
        // expected sentence can be spelled out in full.
        texts_ = std::make_unique<TableRows<tagChinese>>(fightNS::GameConfigData::getInstance()->m_Chinese,
                                                         std::vector<tagChinese>{chinese(12, "Occupy "), chinese(13, "?")});
        me()->setId(kOwnId);
        me()->setRaidRestTimes(3);
        // The player object is shared between tests. Records or an occupier left by an earlier one
        // would change which buttons 605 shows or which dialog 395 picks.
        me()->m_raidRecords.clear();
        me()->m_occupier = {};
        savedInTown_ = fightNS::GameServerData::getInstance()->inTown;
        fightNS::GameServerData::getInstance()->inTown = false;  // a battle scene
        maps(1);
    }
    void TearDown() override {
        // The view opened from the main city belongs to the tower manager and not to the battle
        // screens, so it is released separately here.
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        me()->m_raidRecords.clear();
        me()->m_occupier = {};
        me()->setRaidRestTimes(999);
        me()->setId(0);
        fightNS::GameServerData::getInstance()->inTown = savedInTown_;
        texts_.reset();
        ResultTest::TearDown();
    }
    // Builds the map table for one kind of current map. SetUp calls it with 1; a test wanting
    // another kind calls it again before open(), so that the screen is built on the new row.
    void maps(int kind) {
        // Both holders are emptied first. Assigning straight over them would construct the new
        // rows before destroying the old ones, and two holders would overlap on one table.
        maps_.reset();
        activities_.reset();
        std::vector<tagMapSet> rows{stage(kMapId, kind, 1), stage(kOtherStage, 1, 2)};
        for (int i = 1; i <= 6; ++i) rows.push_back(stage(1000 + i, 1, 1));
        tagMapSet next = stage(kElite, 2, 1);
        // One unlock condition that names the current map. It is what gives an elite case a next
        // stage to offer.
        next.unlockCount = 1;
        next.unlock[0] = {3, kMapId};
        rows.push_back(next);
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet, rows);
        // No activity holds the maps: rows an earlier test left in the store would put the
        // current map in one, with its cooldown.
        activities_ = std::make_unique<TableRows<tagActivitySet>>(fightNS::GameConfigData::getInstance()->m_ActivitySet,
                                                                  std::vector<tagActivitySet>{});
    }
    // Marks the stages from 1001 on: passed(5) records 1001 to 1005 and leaves 1006 open. It only
    // adds records and relies on SetUp having cleared them.
    void passed(int count) {
        for (int i = 1; i <= count; ++i) me()->m_raidRecords[1000 + i] = 1;
    }
    ExitBattleMediator* open() {
        // With true the manager builds the screen if there is none; the lookups elsewhere pass
        // false and get null instead. Registering the target then hangs the view under the test's
        // scene.
        screen_ = static_cast<ExitBattleMediator*>(screens()->getMediator(ExitBattleMediator::kScreen, true));
        if (screen_) screen_->registerTarget(scene_);
        return screen_;
    }
    cocos2d::Node* node(const char* name) { return screen_->node(name); }
    // Gives null both for a missing node and for a node that is no menu item, so a test checks the
    // result before using it.
    cocos2d::MenuItem* button(const char* name) { return dynamic_cast<cocos2d::MenuItem*>(node(name)); }
    // Runs at most 40 frames of 0.05 s, two seconds in all, and gives up silently. A test that
    // depends on the finished timeline still has to check aniFinished() itself.
    void waitForTimeline() {
        for (int i = 0; i < 40 && !screen_->controller()->aniFinished(); ++i) frame(0.05f);
    }
    // A touch ending at a world point.
    void touchAt(cocos2d::Vec2 at) {
        cocos2d::Touch touch;
        // Touch positions count y downwards while getLocation() counts it upwards. A touch at y 0
        // therefore reads back as the screen's height, and passing height - y makes the final
        // location equal the wanted point: with a height of 640, y 235 is passed as 405 and read
        // as 235 again.
        touch.setTouchInfo(0, 0, 0);
        const float top = touch.getLocation().y;
        touch.setTouchInfo(0, at.x, top - at.y);
        // The event data points at the local touch, so both exist just for the duration of this
        // dispatch.
        TouchEventData data(&touch, nullptr);
        screen_->getView()->getDispatcher()->dispatchEventWith(kGUITouchEnded, &data);
    }
    // The position is converted through the parent, so it includes the panel's current scale. Ask
    // for it again after the panel has grown.
    cocos2d::Vec2 plate() {
        cocos2d::Node* bg = screen_->occupyBg();
        return bg->getParent()->convertToWorldSpace(bg->getPosition());
    }
    // The server pushes the stage the player occupies; true once the client has handled it.
    bool occupied(uint32_t result, uint32_t raid) {
        // Starts from the server's present settings and changes two fields, so whatever else a
        // test configured stays in force.
        SettlementWorld w = server_.settlement().world();
        w.occupyResult = result;
        w.occupiedRaid = raid;
        server_.settlement().setWorld(w);
        // Taken before the push, so that an answer counted earlier in the same test cannot satisfy
        // the wait.
        const int before = answers_.count;
        if (!server_.pushNotice(395)) return false;
        return pump([&] { return answers_.count > before; });
    }
    // Mediator 10 serves both the question and the occupied notice. Null means that neither was
    // opened, which the cases without a dialog rely on.
    fightNS::CommonTipsWindowMediator* dialog() {
        return static_cast<fightNS::CommonTipsWindowMediator*>(screens()->getMediator(10, false));
    }

    ExitBattleMediator* screen_ = nullptr;
    bool savedInTown_ = true;
    OccupiedAnswers answers_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
};

TEST_F(ExitScreen, BuildsWithTheCityNodeOutlinedLabelsAndNoStarsAndAsksTheRaidRecords) {
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(screen_->isVisiable());
    EXPECT_EQ(screen_->getView()->getParent(), scene_);
    EXPECT_TRUE(screen_->cityNode()->isVisible());  // hidden in the layout
    for (const char* star : {"star1", "star2", "star3"}) EXPECT_FALSE(node(star)->isVisible()) << star;
    for (const char* name : {"label1", "label2"}) {
        auto* label = dynamic_cast<cocos2d::Label*>(node(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getOutlineSize(), 1) << name;
    }
    EXPECT_EQ(screen_->occupierId(), 0u);
    EXPECT_EQ(screen_->ownDamage(), 0u);
    // No frame has run since the screen was built, so the timeline cannot have ended yet; the wait
    // below then brings it to its end.
    EXPECT_FALSE(screen_->controller()->aniFinished());
    // The request travels over the loopback connection, so the test pumps until it arrives.
    // Comparing with exactly 1 also rejects a screen that had already asked twice by then.
    EXPECT_TRUE(pump([this] { return server_.receivedWithId(49).size() == 1; }));
    waitForTimeline();
    EXPECT_TRUE(screen_->controller()->aniFinished());
}

// Enabled state of the three buttons directly after building, before any frame. A normal stage
// starts with them disabled; the elite stage and the team copy have them enabled at once.
struct EnableCase {
    const char* name;
    int kind;
    bool enabledWhenBuilt;
};

class ExitButtonsEnabling : public ExitScreen, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(ExitButtonsEnabling, AreUsableFromTheFirstFrame) {
    // Replaces the rows SetUp made for kind 1 and has to come before open(), as the state when
    // built depends on the kind.
    maps(GetParam().kind);
    ASSERT_NE(open(), nullptr);
    for (const char* name : {"retunpoint_btn", "returncity_btn", "nextRaid_btn"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->isEnabled(), GetParam().enabledWhenBuilt) << name;
    }
    // A single frame is enough to enable the buttons of a normal stage, long before the timeline
    // ends.
    frame();
    for (const char* name : {"retunpoint_btn", "returncity_btn", "nextRaid_btn"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExitButtonsEnabling,
                         ::testing::Values(EnableCase{"normalStage", 1, false}, EnableCase{"eliteStage", 2, true},
                                           EnableCase{"teamCopy", 11, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The buttons 605 is expected to show for a kind and a number of passed stages. cityX applies to
// the city button and its caption alike.
struct ShowCase {
    const char* name;
    int kind;
    int passedStages;
    bool restart, next;
    float cityX, otherX;  // the restart button's x, or the next stage's when it is shown alone
};

class ExitShow : public ExitScreen, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ExitShow, On605ShowsTheScreenWithItsOwnButtonSetAndReportsTheRaidEnd) {
    const ShowCase& c = GetParam();
    maps(c.kind);
    passed(c.passedStages);
    ASSERT_NE(open(), nullptr);
    // The screen and its city node are hidden first. Without this the visibility checks would pass
    // on what building the screen had already shown, and 605 would prove nothing.
    screen_->setVisible(false);
    screen_->cityNode()->setVisible(false);
    TMessage::getInstance()->sendMsg(605);
    EXPECT_TRUE(screen_->isVisiable());
    EXPECT_TRUE(screen_->getView()->isTouchEnabled());
    EXPECT_TRUE(screen_->cityNode()->isVisible());
    EXPECT_EQ(node("retunpoint_btn")->isVisible(), c.restart);
    EXPECT_EQ(node("nextRaid_btn")->isVisible(), c.next);
    EXPECT_FLOAT_EQ(node("returncity_btn")->getPositionX(), c.cityX);
    EXPECT_FLOAT_EQ(node("return_city")->getPositionX(), c.cityX);
    if (c.restart) {
        EXPECT_FLOAT_EQ(node("retunpoint_btn")->getPositionX(), c.otherX);
        EXPECT_FLOAT_EQ(node("return_p")->getPositionX(), c.otherX);
    } else if (c.next) {
        EXPECT_FLOAT_EQ(node("nextRaid_btn")->getPositionX(), c.otherX);
    }
    // Exactly one record is expected, so a second report of the same raid end fails the test as
    // well.
    auto ends = recordsOf("34");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].at("eventId"), "RAID");
}

// Restart needs the sixth passed stage: five leave it hidden. The next button appears on the elite
// map, where 7002 is unlocked by 7001. Two buttons stand at 160 and -160, three spread the outer
// ones to 230 and -230, and the city button alone moves to 0.
INSTANTIATE_TEST_SUITE_P(Sets, ExitShow, ::testing::Values(
    ShowCase{"sixPassedTwoButtons", 1, 6, true, false, 160, -160},
    ShowCase{"fivePassedCityAloneCentred", 1, 5, false, false, 0, 0},
    ShowCase{"eliteWithNextThreeButtons", 2, 6, true, true, 230, -230},
    ShowCase{"eliteFivePassedCityAndNext", 2, 5, false, true, 160, -160}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Dialog { None, Question, Notice };

// One row of the decision. An occupier of 0 means the stage is free; result is the server's code
// in the answer and occupiedRaid the stage the player holds, 0 for none.
struct OccupyCase {
    const char* name;
    int kind;
    uint64_t occupier;
    uint32_t occupierDamage, ownDamage;
    uint32_t result;
    uint32_t occupiedRaid;  // 7001 is this stage
    Dialog dialog;
};

class ExitOccupation : public ExitScreen, public ::testing::WithParamInterface<OccupyCase> {};

TEST_P(ExitOccupation, TheStageThePlayerOccupiesPicksTheDialog) {
    const OccupyCase& c = GetParam();
    maps(c.kind);
    ASSERT_NE(open(), nullptr);
    // The occupier and both damages must be in place before the answer arrives, because the
    // answer's handler decides on the dialog from them.
    screen_->setOccupier(c.occupier, c.occupierDamage, c.ownDamage);
    ASSERT_TRUE(occupied(c.result, c.occupiedRaid));
    // A refused answer leaves the remembered stage at 0, whatever stage it named.
    EXPECT_EQ(screen_->controller()->occupiedStage(), c.result == 0 ? static_cast<int>(c.occupiedRaid) : 0);
    fightNS::CommonTipsWindowMediator* box = dialog();
    if (c.dialog == Dialog::None) {
        EXPECT_EQ(box, nullptr);
        EXPECT_EQ(me()->m_occupier.id, 0u);
        return;
    }
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisiable());
    if (c.dialog == Dialog::Question) {
        // Text 12, the chapter and stage number, the row's name and text 13 joined without further
        // spaces: "Occupy " + "2-15" + "Forest" + "?".
        EXPECT_EQ(text(box->getView()->getRegisterNodeByName("label1")), "Occupy 2-15Forest?");
        EXPECT_EQ(me()->m_occupier.id, 0u);  // written only when the question is confirmed
    } else {
        EXPECT_NE(box->getView()->getRegisterNodeByName("desc"), nullptr);  // the occupied notice's layout
        // The notice has nothing to confirm, so the new occupier and the damage are already
        // written when it appears.
        EXPECT_EQ(me()->m_occupier.id, kOwnId);
        EXPECT_EQ(me()->m_occupier.damage, c.ownDamage);
    }
    // Both dialogs leave the screen's buttons usable.
    EXPECT_TRUE(button("returncity_btn")->isEnabled());
}

// Against an occupier with 400 damage, 500 opens a dialog, while 400 and 300 do not: the player
// must be strictly stronger. 3000000000 does not fit a signed 32-bit integer; read as one it would
// be -1294967296 and lose to 400, so the comparison has to stay unsigned. Holding no stage gives
// the notice on a free stage but nothing against a weaker occupier.
INSTANTIATE_TEST_SUITE_P(Table, ExitOccupation, ::testing::Values(
    OccupyCase{"noOccupierAnotherStage", 1, 0, 0, 0, 0, kOtherStage, Dialog::Question},
    OccupyCase{"noOccupierThisStage", 1, 0, 0, 0, 0, 7001, Dialog::Notice},
    OccupyCase{"noOccupierNoStage", 1, 0, 0, 0, 0, 0, Dialog::Notice},
    OccupyCase{"strongerAnotherStage", 1, kOtherId, 400, 500, 0, kOtherStage, Dialog::Question},
    OccupyCase{"strongerThisStage", 1, kOtherId, 400, 500, 0, 7001, Dialog::Notice},
    OccupyCase{"strongerNoStage", 1, kOtherId, 400, 500, 0, 0, Dialog::None},
    OccupyCase{"strongerBeyondTheSignedRange", 1, kOtherId, 400, 3000000000u, 0, kOtherStage, Dialog::Question},
    OccupyCase{"equalDamage", 1, kOtherId, 400, 400, 0, kOtherStage, Dialog::None},
    OccupyCase{"weaker", 1, kOtherId, 400, 300, 0, 7001, Dialog::None},
    OccupyCase{"ownStage", 1, kOwnId, 0, 500, 0, kOtherStage, Dialog::None},
    OccupyCase{"errorAnswerDropped", 1, 0, 0, 0, 5, kOtherStage, Dialog::None},
    OccupyCase{"eliteStageKeepsTheStageOnly", 2, 0, 0, 0, 0, kOtherStage, Dialog::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitScreen, ConfirmingTheQuestionWritesTheOccupierAndAsksForThisStage) {
    ASSERT_NE(open(), nullptr);
    // The stage is free and the player's damage is 777, a figure that can reach the occupier
    // record only by way of this call.
    screen_->setOccupier(0, 0, 777);
    ASSERT_TRUE(occupied(0, kOtherStage));
    ASSERT_NE(dialog(), nullptr);
    // Sends the event of the confirm button straight to the dialog's view, so no touch position is
    // needed. The occupier is written during this call; request 396 reaches the server later.
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(me()->m_occupier.id, kOwnId);
    EXPECT_EQ(me()->m_occupier.damage, 777u);
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(396).empty(); }));
}

// A touch given as an offset from the plate's centre, together with the conditions that may keep
// it from opening the view.
struct PlateCase {
    const char* name;
    float dx, dy;  // from the plate's centre
    bool redShown, node3Shown;
    int kind;
    bool opens;
};

class ExitPlate : public ExitScreen, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(ExitPlate, ATouchAboveTheOccupiersPlateOpensThatPlayersView) {
    const PlateCase& c = GetParam();
    maps(c.kind);
    ASSERT_NE(open(), nullptr);
    screen_->setOccupier(kOtherId, 400, 0);
    // Waiting matters twice: a touch during the timeline merely ends it, and the plate reaches its
    // final place when the panel has its full size.
    waitForTimeline();
    ASSERT_TRUE(screen_->controller()->aniFinished());
    // Set after the timeline, so that the case's visibility is what the touch meets.
    node("redNode")->setVisible(c.redShown);
    node("node3")->setVisible(c.node3Shown);
    HeardMessages heard({355});
    const cocos2d::Vec2 p = plate();
    touchAt(cocos2d::Vec2(p.x + c.dx, p.y + c.dy));
    auto* view = static_cast<ViewPlayerMediator*>(screens()->getMediator(ViewPlayerMediator::kBattleScreen, false));
    if (!c.opens) {
        EXPECT_EQ(view, nullptr);
        EXPECT_TRUE(heard.heard.empty());
        return;
    }
    ASSERT_NE(view, nullptr);
    // The opened view hangs on the same target as the exit screen, and its order of 25 is part of
    // what is checked.
    EXPECT_EQ(view->getTarget(), screen_->getTarget());
    EXPECT_EQ(view->getView()->getLocalZOrder(), 25);
    EXPECT_EQ(view->controller()->getPlayerId(), 42u);
    EXPECT_TRUE(view->getShowBtn());
    EXPECT_EQ(heard.order(), std::vector<int>{355});
}

// The sensitive area lies above the plate's centre. Sideways it reaches 380 inclusive, as -380
// opens and 381 does not. Upwards 88 still opens and 100 does not, and the centre line itself,
// offset 0, is already outside.
INSTANTIATE_TEST_SUITE_P(Touches, ExitPlate, ::testing::Values(
    PlateCase{"fiftyAboveHundredRight", 100, 50, true, false, 1, true},
    PlateCase{"hundredAbove", 100, 100, true, false, 1, false},
    PlateCase{"theAreasFarCorner", -380, 88, true, false, 1, true},
    PlateCase{"justBeyondTheSide", 381, 50, true, false, 1, false},
    PlateCase{"onThePlatesCentreLine", 0, 0, true, false, 1, false},
    PlateCase{"justBelow", 0, -1, true, false, 1, false},
    PlateCase{"redNodeHidden", 100, 50, false, false, 1, false},
    PlateCase{"node3Shown", 100, 50, true, true, 1, false},
    PlateCase{"eliteStage", 100, 50, true, false, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitScreen, ATouchBeforeTheTimelineEndsOnlyBringsItToItsEnd) {
    ASSERT_NE(open(), nullptr);
    screen_->setOccupier(kOtherId, 400, 0);
    frame();
    ASSERT_FALSE(screen_->controller()->aniFinished());
    // 50 above and 100 right of where the plate stands once the panel has grown to full size.
    const cocos2d::Vec2 above(kPlateX + 100, kPlateY + 50);
    // The fixed point is used because plate() would give the place on the half-grown panel. The
    // same point is touched twice: first it ends the timeline, then it opens the view.
    touchAt(above);
    EXPECT_TRUE(screen_->controller()->aniFinished());
    EXPECT_EQ(screens()->getMediator(ViewPlayerMediator::kBattleScreen, false), nullptr);
    const cocos2d::Vec2 p = plate();
    EXPECT_FLOAT_EQ(p.x, kPlateX);
    EXPECT_FLOAT_EQ(p.y, kPlateY);
    touchAt(above);
    EXPECT_NE(screens()->getMediator(ViewPlayerMediator::kBattleScreen, false), nullptr);
}

TEST_F(ExitScreen, TheOwnPlateInTheMainCityOpensTheTownViewWithoutItsActionButtons) {
    ASSERT_NE(open(), nullptr);
    screen_->setOccupier(kOwnId, 0, 0);
    waitForTimeline();
    // Switched after the screen is built, so it is the touch that reads the flag. TearDown puts
    // the saved value back.
    fightNS::GameServerData::getInstance()->inTown = true;
    const cocos2d::Vec2 p = plate();
    touchAt(cocos2d::Vec2(p.x + 100, p.y + 50));
    EXPECT_EQ(screens()->getMediator(ViewPlayerMediator::kBattleScreen, false), nullptr);
    auto* view = dynamic_cast<ViewPlayerMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(ViewPlayerMediator::kTownScreen, false));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getShowBtn());
    EXPECT_EQ(view->controller()->getPlayerId(), 9001u);
}

// In a team copy the leaving request is 78 too, and request 678 must not appear.
TEST_F(ExitScreen, TheButtonsLeaveWith78EvenInATeamCopyAndRestartWith51) {
    maps(11);
    passed(6);
    ASSERT_NE(open(), nullptr);
    frame();
    TMessage::getInstance()->sendMsg(605);
    TEventDispathcher* d = screen_->getView()->getDispatcher();
    d->dispatchEventWith("onBackCityClick");
    ASSERT_TRUE(pump([this] { return server_.receivedWithId(78).size() == 1; }));
    // The restart hides the screen at once, without waiting for the server; the request is then
    // checked to name the current map.
    d->dispatchEventWith("onBackPointClick");
    EXPECT_FALSE(screen_->isVisiable());
    ASSERT_TRUE(pump([this] { return server_.receivedWithId(51).size() == 1; }));
    EXPECT_EQ(lastReceived<RaidCreateRequest>(51).raidid(), static_cast<uint32_t>(kMapId));
    // An absence can be judged only once everything sent has arrived, so this comes before the
    // check for 678.
    flushed();
    EXPECT_TRUE(server_.receivedWithId(678).empty());
}

TEST_F(ExitScreen, IsDrawnWithThePlateAndTheButtonsAndWithoutStars) {
    passed(6);
    ASSERT_NE(open(), nullptr);
    TMessage::getInstance()->sendMsg(605);
    waitForTimeline();
    // Where no picture can be rendered the test ends here without failing; the pixel checks need a
    // drawn frame.
    if (!render()) return;
    savePicture("battle_exit_screen");
    const cocos2d::Vec2 p = plate();
    EXPECT_TRUE(near(pixel(static_cast<int>(p.x), static_cast<int>(p.y)), 150, 40, 40));
    cocos2d::Node* city = node("returncity_btn");
    const cocos2d::Vec2 c = city->getParent()->convertToWorldSpace(city->getPosition());
    // The children's origin is at 475, and six passed stages give the two-button arrangement with
    // the city button at 160, hence 635.
    EXPECT_FLOAT_EQ(c.x, 475 + 160);
    EXPECT_TRUE(near(pixel(static_cast<int>(c.x), static_cast<int>(c.y) + 20), 40, 120, 200));
    cocos2d::Node* star = node("star2");
    const cocos2d::Vec2 s = star->getParent()->convertToWorldSpace(star->getPosition());
    // The star is hidden, so the point where it would stand shows the background's colour.
    EXPECT_TRUE(near(pixel(static_cast<int>(s.x), static_cast<int>(s.y)), 24, 30, 70));  // the background
}

}  // namespace
