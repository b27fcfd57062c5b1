#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapBehaviorManager.h"
#include "comm/TMessage.h"
#include "core/GameGlobal.h"
#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "inc/CMediator.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/RequestsOut.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/newbie/NewBieManager.h"

namespace {


class SceneSwitch : public CoreTest {
protected:
    void SetUp() override {
        fightNS::st_GameGlobal::init();
        manager()->goToScene(SCENE_LOGIN, true);
        frames(1);
    }
    static fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }
    static GameSceneManage* manager() { return GameSceneManage::getInstance(); }
    static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
    static void backToLogin() {
        int flag = 1;
        TMessage::getInstance()->sendMsg(930, &flag);
        frames(1);
    }
};

TEST_F(SceneSwitch, SameNumberWithoutForceDoesNothingAndForceBuildsAgain) {
    cocos2d::Scene* login = manager()->getCurrentScene();
    manager()->goToScene(SCENE_LOGIN, false);
    EXPECT_EQ(manager()->getCurrentScene(), login);
    manager()->goToScene(SCENE_LOGIN, true);
    EXPECT_NE(manager()->getCurrentScene(), login);
    frames(1);
    EXPECT_EQ(running(), manager()->getCurrentScene());
}

TEST_F(SceneSwitch, LaterSwitchesReplaceTheRunningSceneAndClearTheOld) {
    cocos2d::Scene* login = manager()->getCurrentScene();
    ASSERT_GT(login->getChildrenCount(), 0u);
    manager()->goToScene(SCENE_BATTLE);
    EXPECT_EQ(login->getChildrenCount(), 0u);
    EXPECT_EQ(manager()->getCurrentSceneId(), SCENE_BATTLE);
    frames(1);
    EXPECT_EQ(running(), manager()->getCurrentScene());
}

// A first switch while another scene runs: the director refuses the new scene and the manager
// keeps it whole through the frames after, so the next switch can clear it and replace the
// scene that runs.
TEST_F(SceneSwitch, ASceneTheDirectorRefusedStaysWholeForTheNextSwitch) {
    cocos2d::Scene* login = running();
    manager()->forgetCurrentScene();
    manager()->goToScene(SCENE_CCBTEST);
    cocos2d::Scene* refused = manager()->getCurrentScene();
    ASSERT_NE(refused, nullptr);
    frames(2);
    EXPECT_EQ(running(), login);
    EXPECT_EQ(refused->getChildrenCount(), 1u);  // the layout test's layer
    manager()->goToScene(SCENE_BATTLE);  // lets go of the refused scene: not read from here on
    frames(1);
    EXPECT_EQ(running(), manager()->getCurrentScene());
    EXPECT_EQ(manager()->getCurrentSceneId(), SCENE_BATTLE);
}

TEST_F(SceneSwitch, PlayRateIsResetOnEverySwitch) {
    ASSERT_NE(fightNS::IMapInterFace::gameFrameManager, nullptr);
    fightNS::IMapInterFace::gameFrameManager->playRateChange(2.5f);
    manager()->goToScene(SCENE_TOWER);
    EXPECT_FLOAT_EQ(fightNS::IMapInterFace::gameFrameManager->getPlayRate(), 1.0f);
}

TEST_F(SceneSwitch, TownFlagsFollowTheScenes) {
    hub()->sceneLoaded = true;
    manager()->goToScene(SCENE_TOWER);
    EXPECT_FALSE(hub()->sceneLoaded);
    manager()->goToScene(SCENE_BATTLE);
    EXPECT_TRUE(hub()->wasInTown);
    EXPECT_FALSE(hub()->inTown);
    manager()->goToScene(SCENE_TOWER);
    EXPECT_FALSE(hub()->wasInTown);
    EXPECT_TRUE(hub()->inTown);
    manager()->goToScene(SCENE_CCBTEST);  // the layout test leaves both alone
    EXPECT_FALSE(hub()->wasInTown);
    EXPECT_TRUE(hub()->inTown);
}

// The children of the login layer other than the floating notices' root.
std::vector<cocos2d::Node*> screenViews(cocos2d::Node* layer) {
    std::vector<cocos2d::Node*> views;
    for (cocos2d::Node* child : layer->getChildren())
        if (child != fightNS::CommonTipsManage::getInstance()->getRootNode()) views.push_back(child);
    return views;
}

TEST_F(SceneSwitch, BackToLoginInTheLoginSceneRecreatesTheAccountScreen) {
    backToLogin();
    fightNS::LoginMediatorManager* login = fightNS::LoginMediatorManager::getInstance();
    ASSERT_NE(login->getMediator(0, false), nullptr);
    CMediator* first = login->getMediator(0, false);
    cocos2d::Node* layer = manager()->getCurrentScene()->getChildByTag(0xFFFF);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(first->getTarget(), layer);
    EXPECT_TRUE(first->isVisiable());
    // The first screen's view: released with its screen, so it leaves the layer (where the
    // floating notices hang too).
    ASSERT_EQ(screenViews(layer).size(), 1u);
    cocos2d::Node* firstView = screenViews(layer)[0];
    firstView->retain();
    backToLogin();
    CMediator* second = login->getMediator(0, false);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisiable());
    EXPECT_EQ(login->count(), 1u);
    EXPECT_EQ(firstView->getParent(), nullptr);
    ASSERT_EQ(screenViews(layer).size(), 1u);
    EXPECT_NE(screenViews(layer)[0], firstView);
    firstView->release();
}

struct TeardownCase {
    const char* name;
    ScnenNameEnum from;
    int sceneAfter;
};
class BackToLogin : public SceneSwitch, public ::testing::WithParamInterface<TeardownCase> {};

// Deleted by the way back to login.
class CountedRunner : public fightNS::MapBehaviorManager {
public:
    explicit CountedRunner(int& deleted) : deleted_(deleted) {}
    ~CountedRunner() override { ++deleted_; }
    int& deleted_;
};

TEST_P(BackToLogin, TearsDownEachSceneKind) {
    const TeardownCase& c = GetParam();
    fightNS::LoginMediatorManager::getInstance()->releaseAll();
    manager()->goToScene(c.from);
    frames(1);
    int deleted = 0;
    fightNS::NewBieManager::getInstance()->m_mapAI = new CountedRunner(deleted);
    fightNS::AnnouncementMediator::isEnterGame = true;
    backToLogin();
    EXPECT_EQ(manager()->getCurrentSceneId(), c.sceneAfter);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(fightNS::NewBieManager::getInstance()->m_mapAI, nullptr);
    fightNS::LoginMediatorManager* login = fightNS::LoginMediatorManager::getInstance();
    ASSERT_NE(login->getMediator(0, false), nullptr);
    // Shown only where the scene has the screen layer, which only the login scene has.
    EXPECT_EQ(login->getMediator(0, false)->isVisiable(), c.sceneAfter == SCENE_LOGIN);
    if (c.from == SCENE_TOWER) {
        EXPECT_FALSE(fightNS::AnnouncementMediator::isEnterGame);
        EXPECT_TRUE(hub()->inTown);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackToLogin, ::testing::Values(
    TeardownCase{"battle", SCENE_BATTLE, SCENE_LOGIN},
    TeardownCase{"mainCity", SCENE_TOWER, SCENE_LOGIN},
    TeardownCase{"layoutTest", SCENE_CCBTEST, SCENE_CCBTEST},
    TeardownCase{"debtCollection", SCENE_ZHUIZHAI, SCENE_ZHUIZHAI}),
    [](const auto& info) { return std::string(info.param.name); });

// A request still out when the player goes back to the login screens fails, reported to what
// outlives the scene (a process-wide holder's lock) once the scene's screens are gone, so no
// report reaches a screen freed with its scene.
class BackToLoginWithARequestOut : public BackToLogin {};

TEST_P(BackToLoginWithARequestOut, ItFailsOnceTheScenesScreensAreGone) {
    const TeardownCase& c = GetParam();
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    held.dropAll("a test of its own");
    manager()->goToScene(c.from);
    frames(1);
    // A screen of the scene: the settings in the city, the leave dialog in a battle.
    CMediator* screen = c.from == SCENE_TOWER ? fightNS::TowerMediatorManager::getInstance()->getMediator(26, true)
                                              : fightNS::BattleMediatorManager::getInstance()->getMediator(12, true);
    ASSERT_NE(screen, nullptr);
    screen->registerTarget(manager()->getCurrentScene());
    const size_t screensBefore = fightNS::TowerMediatorManager::getInstance()->count() +
                                 fightNS::BattleMediatorManager::getInstance()->count();
    ASSERT_GT(screensBefore, 0u);
    constexpr int kStarUp = 159;
    held.sent(kStarUp, std::string());  // written on the link, no answer yet
    std::vector<int> failed;
    size_t screensAtReport = 0;
    fightNS::RequestsOut out(kStarUp);
    out.sent(1, 7);
    out.onNoAnswer([&](const fightNS::HeldRequests::NoAnswer& report, int value) {
        if (report.fate == fightNS::HeldRequests::Fate::Failed) failed.push_back(value);
        screensAtReport = fightNS::TowerMediatorManager::getInstance()->count() +
                          fightNS::BattleMediatorManager::getInstance()->count();
    });
    backToLogin();
    ASSERT_EQ(manager()->getCurrentSceneId(), SCENE_LOGIN);
    EXPECT_EQ(failed, std::vector<int>{7});
    EXPECT_EQ(screensAtReport, 0u);
    EXPECT_EQ(out.size(), 0u);
    backToLogin();  // once: a second way back finds nothing out
    EXPECT_EQ(failed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackToLoginWithARequestOut, ::testing::Values(
    TeardownCase{"battle", SCENE_BATTLE, SCENE_LOGIN},
    TeardownCase{"mainCity", SCENE_TOWER, SCENE_LOGIN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneSwitch, BattleServicesAreCreatedOnce) {
    fightNS::GameFrameManager* first = fightNS::IMapInterFace::gameFrameManager;
    fightNS::BattleServerData* pools = fightNS::IBattleInterface::battleSyncStruct;
    fightNS::MapManager* map = fightNS::IMapInterFace::mapManager;
    ASSERT_NE(pools, nullptr);
    ASSERT_NE(map, nullptr);
    fightNS::st_GameGlobal::init();
    EXPECT_EQ(fightNS::IMapInterFace::gameFrameManager, first);
    EXPECT_EQ(fightNS::IBattleInterface::battleSyncStruct, pools);
    EXPECT_EQ(fightNS::IMapInterFace::mapManager, map);
}

}  // namespace
