// The developer test screens: the factory's numbers, the layout test scene, the countdown
// node, and the mock battle HUD's bars, deaths, resurrections and leave, against the local
// game server.
#include <string>

#include "../common/PopupServerFixture.h"
#include "RaidLeaveAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/MessageBox.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "modules/tower/CCBTestUI.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TestMediatorManager.h"
#include "modules/tower/testUI/BattleTestMediator.h"
#include "modules/tower/testUI/CCBTestUIMediator.h"
#include "modules/tower/testUI/CountTimer.h"
#include "support/KeptScene.h"

namespace {

using fightNS::BattleTestController;
using fightNS::BattleTestMediator;
using fightNS::CountTimer;
using fightNS::TestMediatorManager;

constexpr uint16_t kLeave = 78;

TEST(TestMediatorManager, MakesTheLayoutTestAndTheBattleMockOnly) {
    TestMediatorManager factory;
    for (unsigned id : {0u, 1u, 2u, 137u}) {
        CMediator* screen = factory.createMediator(id);
        EXPECT_EQ(dynamic_cast<fightNS::CCBTestUIMediator*>(screen) != nullptr, id == 0) << id;
        EXPECT_EQ(dynamic_cast<BattleTestMediator*>(screen) != nullptr, id == 1) << id;
        if (id > 1) { EXPECT_EQ(screen, nullptr) << id; }
        delete screen;
    }
}

class TestScreens : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // Leaves are refused unless a test grants them: a granted one switches scenes.
        setLeave(5);
        cocos2d::takeMessageBoxes();
        TMessage::getInstance()->listenMsg(601, shownHandle_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(601, shownHandle_);
        TestMediatorManager::getInstance()->releaseAll();
        cocos2d::takeMessageBoxes();
        cocos2d::Scene* kept = keptScene_;
        PopupServer::TearDown();
        if (kept != nullptr) kept->release();
    }
    void setLeave(uint32_t result) {
        auto r = server_.results().world();
        r.leaveResult = result;
        server_.results().setWorld(r);
    }
    BattleTestMediator* openMock() {
        auto* mock = dynamic_cast<BattleTestMediator*>(TestMediatorManager::getInstance()->getMediator(1, true));
        EXPECT_NE(mock, nullptr);
        if (mock) mock->registerTarget(parent_);
        return mock;
    }
    BattleTestController* controller(BattleTestMediator* mock) {
        return dynamic_cast<BattleTestController*>(mock->getControler());
    }
    // A selector of the layout, as its button sends it.
    static void press(GUILayer* view, const char* selector) { view->getDispatcher()->dispatchEventWith(selector); }
    // Lets the bars' trailing halves finish.
    void settle() { frames(40); }
    static int percent(cocos2d::ProgressTimer* bar) { return static_cast<int>(bar->getPercentage() + 0.5f); }
    // Attacks until the player's blood is gone (ten attacks from full).
    void die(BattleTestMediator* mock) {
        for (int i = 0; i < 10; ++i) {
            press(mock->getView(), "onAttackNormalClick");
            frame();
        }
        settle();
    }
    void onShown(TEvent* e) {
        ++shown_;
        // Only read while the answer is dispatched.
        if (e->data != nullptr) shownResult_ = static_cast<int>(static_cast<RaidLeaveAnswer*>(e->data)->result());
        shownScene_ = GameSceneManage::getInstance()->getCurrentSceneId();
        shownMockGone_ = TestMediatorManager::getInstance()->getMediator(1, false) == nullptr;
        // This fixture's director does not hold the scene the answer switched to.
        keepTheManagersScene();
    }

    int shown_ = 0;
    int shownResult_ = -1;
    int shownScene_ = 0;
    bool shownMockGone_ = false;
    cocos2d::Scene* keptScene_ = nullptr;  // a test that switches scenes keeps the fixture's
    TEventHandle<TestScreens> shownHandle_{this, &TestScreens::onShown};
};

TEST_F(TestScreens, TheLayoutTestSceneHoldsTestScreenZeroOnItsLayer) {
    cocos2d::Scene* scene = fightNS::CCBTestUI::scene();
    ASSERT_NE(scene, nullptr);
    scene->retain();
    auto* layout = dynamic_cast<fightNS::CCBTestUIMediator*>(TestMediatorManager::getInstance()->getMediator(0, false));
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->getView(), nullptr);
    EXPECT_EQ(layout->getView()->getParent(), scene->getChildren().front());
    EXPECT_NE(layout->getView()->getRegisterNodeByName("title"), nullptr);
    TestMediatorManager::getInstance()->releaseAll();
    scene->release();
}

// Leaving the scene takes test screen 0 along, so entering it again builds a new view instead of
// purging the one the old layer freed.
TEST_F(TestScreens, LeavingTheLayoutTestSceneReleasesItsScreen) {
    for (int visit = 0; visit < 2; ++visit) {
        cocos2d::Scene* scene = fightNS::CCBTestUI::scene();
        scene->retain();
        auto* layout = dynamic_cast<fightNS::CCBTestUIMediator*>(TestMediatorManager::getInstance()->getMediator(0, false));
        ASSERT_NE(layout, nullptr);
        ASSERT_NE(layout->getView(), nullptr);
        EXPECT_EQ(layout->getView()->getParent(), scene->getChildren().front());
        scene->removeAllChildren();
        frame();  // the frame's pool lets the layer go
        EXPECT_EQ(TestMediatorManager::getInstance()->getMediator(0, false), nullptr) << "visit " << visit;
        scene->release();
    }
}

// Five steps of one second: the whole seconds left after each, the callback after each step's
// flash (counted here through the hit counter, which the heal callback moves), then the
// node takes itself off.
TEST_F(TestScreens, ACountTimerCountsFiveSecondsCallsBackFiveTimesAndRemovesItself) {
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    CountTimer* timer = CountTimer::create();
    ASSERT_NE(timer, nullptr);
    timer->retain();
    timer->regist_callback(&BattleTestController::resetBloodPlayer, controller(mock));
    parent_->addChild(timer);
    auto* label = dynamic_cast<cocos2d::Label*>(timer->getChildByTag(CountTimer::kLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "");
    const char* expected[] = {"4", "3", "2", "1", "0"};
    frames(2, 0.25f);
    for (int step = 0; step < 5; ++step) {
        frames(4, 0.25f);  // half a second into the flash of this step
        EXPECT_EQ(label->getString(), expected[step]) << "after step " << step + 1;
        EXPECT_EQ(mock->hitCount, step) << "callbacks before the flash of step " << step + 1 << " ends";
    }
    EXPECT_TRUE(timer->timeout());
    EXPECT_EQ(timer->getParent(), parent_);
    frames(4, 0.25f);
    EXPECT_EQ(mock->hitCount, 5);
    EXPECT_EQ(timer->getParent(), nullptr);
    frames(8, 0.25f);
    EXPECT_EQ(mock->hitCount, 5);
    timer->release();
}

// Ten attacks empty the blood; three free resurrections, then the paid dialog asks 30 and,
// after one paid resurrection, 50.
TEST_F(TestScreens, AFourthDeathAfterThreeFreeResurrectionsAsksThirtyThenFiftyDiamonds) {
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    GUILayer* normal = mock->dialog(BattleTestController::kNormalDialog);
    GUILayer* paid = mock->dialog(BattleTestController::kDiamondDialog);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(paid, nullptr);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_FALSE(paid->isVisible());
    const char* freeLeft[] = {"3", "2", "1"};
    for (const char* left : freeLeft) {
        die(mock);
        EXPECT_EQ(mock->playerBlood, 0);
        EXPECT_TRUE(normal->isVisible());
        EXPECT_FALSE(paid->isVisible());
        EXPECT_EQ(labelText(normal->getRegisterNodeByName("count_time")), left);
        ASSERT_NE(controller(mock)->getCountTimer(), nullptr);
        EXPECT_EQ(controller(mock)->getCountTimer()->getParent(), mock->resurrect_normal);
        press(normal, "onResurrectClick");
        settle();
        EXPECT_FALSE(normal->isVisible());
        EXPECT_EQ(mock->playerBlood, 100);
        EXPECT_EQ(percent(mock->bloodBar), 100);
        EXPECT_EQ(controller(mock)->getCountTimer(), nullptr);
    }
    EXPECT_EQ(mock->normalResurrects, 0);
    for (const char* price : {"30", "50"}) {
        die(mock);
        EXPECT_FALSE(normal->isVisible());
        EXPECT_TRUE(paid->isVisible());
        EXPECT_EQ(labelText(paid->getRegisterNodeByName("diamond_count")), price);
        press(paid, "onResurrectDiamondClick");
        settle();
        EXPECT_FALSE(paid->isVisible());
        EXPECT_EQ(mock->playerBlood, 100);
    }
    EXPECT_EQ(mock->diamondResurrects, 2);
    EXPECT_EQ(mock->hitCount, 50);
    EXPECT_EQ(labelText(mock->count_hits), "50");
    // A resurrection taken in time: its countdown never ends the battle.
    frames(40, 0.25f);
    flushed();
    EXPECT_EQ(sentCount(kLeave), 0u);
    EXPECT_EQ(cocos2d::takeMessageBoxes().count, 0);
}

struct BarCase {
    const char* name;
    const char* selector;
    int presses;
    int monster, blood, mana;  // percentages after the presses
    int hits;
};

class TestScreenBars : public TestScreens, public ::testing::WithParamInterface<BarCase> {};

TEST_P(TestScreenBars, MoveByTheButtonsWithinNoughtAndAHundred) {
    const BarCase& c = GetParam();
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    for (int i = 0; i < c.presses; ++i) {
        press(mock->getView(), c.selector);
        frame();
    }
    // The bar is there at once, its trailing twin half a second later.
    EXPECT_EQ(percent(mock->monsterBar), c.monster);
    EXPECT_EQ(percent(mock->bloodBar), c.blood);
    settle();
    EXPECT_EQ(percent(mock->monsterBarBg), c.monster);
    EXPECT_EQ(percent(mock->bloodBarBg), c.blood);
    EXPECT_EQ(percent(mock->manaBar), c.mana);
    EXPECT_EQ(percent(mock->manaBarBg), c.mana);
    EXPECT_EQ(mock->playerBlood, c.blood);
    EXPECT_EQ(mock->hitCount, c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TestScreenBars,
    ::testing::Values(BarCase{"attack", "onAttackNormalClick", 3, 97, 70, 70, 3},
                      BarCase{"skillOne", "onSkill01Click", 2, 40, 100, 100, 0},
                      BarCase{"skillTwo", "onSkill02Click", 1, 60, 100, 100, 0},
                      BarCase{"skillThree", "onSkill03Click", 1, 50, 100, 100, 0},
                      BarCase{"healAtFull", "onHealClick", 2, 100, 100, 100, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Healing at full keeps the bar at 100 %: the next attack takes it to 90, not back to full.
TEST_F(TestScreens, HealingAtFullBanksNothing) {
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    press(mock->getView(), "onHealClick");
    settle();
    press(mock->getView(), "onAttackNormalClick");
    settle();
    EXPECT_EQ(percent(mock->bloodBar), 90);
    EXPECT_EQ(mock->playerBlood, 90);
}

// The layout's own buttons reach the controller: a tap on the attack button.
TEST_F(TestScreens, TheAttackButtonOfTheLayoutHits) {
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    tap(860, 80);
    settle();
    EXPECT_EQ(mock->hitCount, 1);
    EXPECT_EQ(percent(mock->monsterBar), 99);
}

struct LeaveCase {
    const char* name;
    const char* selector;  // on the main view, or the free dialog when `dialog`
    bool dialog;
    int skills;            // third-skill presses first (the monster's bar)
    const char* text;
    const char* title;
};

class TestScreenLeaves : public TestScreens, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TestScreenLeaves, AskTheServerToLeaveWithOneMessageBox) {
    const LeaveCase& c = GetParam();
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    for (int i = 0; i < c.skills; ++i) {
        press(mock->getView(), "onSkill03Click");
        frame();
    }
    if (c.dialog) {
        die(mock);
        press(mock->dialog(BattleTestController::kNormalDialog), c.selector);
    } else if (c.selector != nullptr) {
        press(mock->getView(), c.selector);
    }
    flushed();
    EXPECT_EQ(sentCount(kLeave), 1u);
    const cocos2d::MessageBoxShown box = cocos2d::takeMessageBoxes();
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.message, c.text);
    EXPECT_EQ(box.title, c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TestScreenLeaves,
    ::testing::Values(LeaveCase{"monsterKilled", nullptr, false, 2, "Win!", "Info"},
                      LeaveCase{"pause", "onPauseClick", false, 0, "Are you sure to leave the battle?", "Alert"},
                      LeaveCase{"freeDeclined", "onResurrectCancelClick", true, 0, "Fail", "Info"}),
    [](const auto& info) { return std::string(info.param.name); });

// Letting the free dialog's countdown run out fails the battle once.
TEST_F(TestScreens, TheCountdownRunningOutFailsTheBattle) {
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    die(mock);
    frames(28, 0.25f);
    flushed();
    EXPECT_EQ(sentCount(kLeave), 1u);
    const cocos2d::MessageBoxShown box = cocos2d::takeMessageBoxes();
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.message, "Failed");
    EXPECT_EQ(controller(mock)->getCountTimer()->getParent(), nullptr);
}

// A refused leave keeps the screen; nothing is posted.
TEST_F(TestScreens, ARefusedLeaveKeepsTheMock) {
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    RaidLeaveAnswer refused;
    refused.set_result(3);
    ASSERT_TRUE(server_.sendMessage(79, refused));
    flushed();
    frames(3);
    EXPECT_EQ(TestMediatorManager::getInstance()->getMediator(1, false), mock);
    EXPECT_EQ(shown_, 0);
}

// A granted leave: the test screens go, the city scene is asked for and the answer is posted
// as 601 once the city is the current scene.
TEST_F(TestScreens, AGrantedLeaveGoesBackToTheCityAndPostsTheAnswer) {
    GameSceneManage::getInstance()->forgetCurrentScene();
    scene_->retain();
    keptScene_ = scene_;
    setLeave(0);
    BattleTestMediator* mock = openMock();
    ASSERT_NE(mock, nullptr);
    press(mock->getView(), "onPauseClick");
    ASSERT_TRUE(pump([this] { return shown_ > 0; }));
    // Out again at once, so that no later test finds this town.
    fightNS::TowerManager::exitTowerBackToLogin();
    keepTheManagersScene();
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(shownResult_, 0);
    EXPECT_EQ(shownScene_, SCENE_TOWER);
    EXPECT_TRUE(shownMockGone_);
    EXPECT_EQ(cocos2d::takeMessageBoxes().count, 1);
}

}  // namespace
