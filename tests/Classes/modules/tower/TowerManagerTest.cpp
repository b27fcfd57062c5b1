#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CityFixture.h"
#include "EntityMonster.h"
#include "TransferSceneAnswer.pb.h"
#include "engine/Sprite.h"
#include "game/GameSceneLoaderMediator.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerScene.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "support/KeptScene.h"

namespace {

class Town : public CityTest {
protected:
    CMediator* town(unsigned id) { return fightNS::TowerMediatorManager::getInstance()->getMediator(id, false); }
    void addRecords(int n, uint64_t firstId = 500) {
        for (int i = 0; i < n; ++i) {
            auto* info = new fightNS::st_OtherPlayerInfo();
            info->setId(firstId + static_cast<uint64_t>(i));
            hub()->getPlayerOthers()->AddPlayer(info);
        }
    }
};

TEST_F(Town, TheLoaderIsGivenTheMapTheMusicAndTheTownsAvatars) {
    fightNS::st_GameLoaderStruct list;
    tower()->buildLoaderList(list);
    EXPECT_EQ(list.mapId, kScene);
    EXPECT_STREQ(list.soundFev, "zhuchengMusic.fev");
    EXPECT_STREQ(list.soundFsb, "zhuchengMusic.fsb");
    ASSERT_EQ(list.roles.size(), 2u);  // the hero's and the characters' one avatar
    EXPECT_EQ(list.roles.at(kHeroAvatar), "role/hero1.mobile");
    EXPECT_EQ(list.roles.at(kNpcAvatar), "role/npc1.mobile");
}

TEST_F(Town, EnteringBuildsMapCharactersInterfaceAndClockAndPosts908Once) {
    BusLog log({908});
    const int entered = fightNS::NewBieManager::getInstance()->m_enterGames;
    tower()->initTower(layer_);
    EXPECT_NE(tower()->getLoader(), nullptr);
    EXPECT_FALSE(battleClock_->isRunning());
    tower()->onResLoaded(nullptr);
    EXPECT_EQ(tower()->getLoader(), nullptr);
    EXPECT_EQ(map_->getBattleHolder()->getParent(), layer_);
    EXPECT_TRUE(battleClock_->isRunning());
    EXPECT_TRUE(hub()->sceneLoaded);
    EXPECT_EQ(log.count(908), 1);
    EXPECT_EQ(fightNS::NewBieManager::getInstance()->m_enterGames, entered + 1);
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town(0));
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->getTarget(), layer_);
    EXPECT_EQ(town(1), nullptr);
    const auto& npcs = fightNS::NpcManager::getInstance()->getNpcList();
    ASSERT_EQ(npcs.size(), 3u);  // the row of scene 2 stays out
    int id = 101;
    for (const fightNS::NpcUnit* npc : npcs) {
        EXPECT_EQ(npc->m_npcId, id++);
        ASSERT_NE(npc->m_entity, nullptr);
        EXPECT_EQ(npc->m_entity->m_checkWalk, 0);
        EXPECT_EQ(npc->m_entity->getPixPosX(), npc->m_pos.x);
        EXPECT_EQ(npc->m_entity->getHolder()->getParent(), fightNS::IMapInterFace::entityHolder);
    }
    // The sample portal sheet: 11 frames at 1/11 s, scale 2, standing on the portal point.
    cocos2d::Sprite* portal = tower()->getGoRaidSprite();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->getScale(), 2.0f);
    EXPECT_EQ(portal->getAnchorPoint(), cocos2d::Vec2(0.5f, 0));
    EXPECT_EQ(portal->getPosition(), cocos2d::Vec2(kRight, 200));
    EXPECT_EQ(portal->getParent(), map_->getBattleHolder());
    cocos2d::Sprite* arrow = tower()->getGoMapSprite();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getLocalZOrder(), 100);
    EXPECT_EQ(arrow->getParent(), fightNS::IMapInterFace::entityHolder);
}

TEST_F(Town, AWaitingCityOpensItsOwnInterfaceAndRunsNoBorderOrCallbacks) {
    writeTownTables(9, kRight);
    BusLog log({908});
    enterTown();
    EXPECT_NE(town(1), nullptr);
    EXPECT_EQ(town(0), nullptr);
    EXPECT_EQ(log.count(908), 0);
    hero_->setPixPosXZ(1200, 300);
    frames(2);
    EXPECT_EQ(hero_->getPixPosX(), 1200);
    EXPECT_EQ(tower()->getFrameCount(), 0);
}

// The left portal stands at x 100 (kLeft): its line is 230.
struct BorderCase {
    const char* name;
    int right;
    float x;
    float after;
    unsigned opened;  // town screen the rule opens, 0 for none
};

class Borders : public Town, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(Borders, MoveTheHeroBackAndOpenTheirMap) {
    const BorderCase& c = GetParam();
    writeTownTables(0, c.right);
    BusLog log({304});
    enterTown();
    hero_->setPixPosXZ(c.x, 300);
    frame();
    EXPECT_EQ(hero_->getPixPosX(), c.after);
    EXPECT_EQ(town(12) != nullptr, c.opened == 12);
    EXPECT_EQ(log.count(304), c.opened == 12 ? 1 : 0);
    EXPECT_EQ(town(11) != nullptr, c.opened == 11);
}

INSTANTIATE_TEST_SUITE_P(Rules, Borders,
                         ::testing::Values(BorderCase{"pastTheRightLine", 1000, 931, 930, 12},
                                           BorderCase{"onTheRightLine", 1000, 930, 930, 0},
                                           BorderCase{"pastTheLeftLine", 1000, 229, 250, 11},
                                           BorderCase{"onTheLeftLine", 1000, 230, 230, 0},
                                           BorderCase{"noRightPortal", 0, 1500, 1500, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Town, SceneFiftyWithTwelvePlayersGetsEighteenRobotsFromConsecutiveRows) {
    writeTownTables(0, kRight, 20);
    player()->setSceneId(fightNS::TowerManager::kRobotScene);
    addRecords(12);
    BusLog log({602});
    tower()->addRobotPlayers();
    EXPECT_EQ(log.count(602), 18);
    EXPECT_EQ(hub()->getPlayerOthers()->getAllPlayers().size(), 30u);
    std::set<uint64_t> robots;
    for (const auto& p : hub()->getPlayerOthers()->getAllPlayers())
        if (p.first >= 9001) robots.insert(p.first);
    ASSERT_EQ(robots.size(), 18u);
    // 18 of 20 rows taken in a row (wrapping): the two left out follow each other.
    std::vector<uint64_t> missing;
    for (uint64_t id = 9001; id <= 9020; ++id)
        if (!robots.count(id)) missing.push_back(id);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_TRUE(missing[1] == missing[0] + 1 || (missing[0] == 9001 && missing[1] == 9020));
}

TEST_F(Town, SceneFiftyWithThirtyPlayersOrWithoutRobotRowsGetsNone) {
    writeTownTables(0, kRight, 20);
    addRecords(30);
    BusLog log({602});
    tower()->addRobotPlayers();
    EXPECT_EQ(log.count(602), 0);
    hub()->getPlayerOthers()->clear();
    writeTownTables(0, kRight, 0);
    addRecords(2);
    tower()->addRobotPlayers();  // an empty robot table would divide by zero
    EXPECT_EQ(log.count(602), 0);
    EXPECT_EQ(hub()->getPlayerOthers()->getAllPlayers().size(), 2u);
}

TEST_F(Town, ARefusedTransferChangesNothing) {
    enterTown();
    TransferSceneAnswer answer;
    answer.set_result(3);
    answer.set_sceneid(2);
    TEvent event;
    event.data = &answer;
    tower()->onTransferAnswer(&event);
    EXPECT_EQ(player()->getSceneId(), static_cast<uint32_t>(kScene));
    EXPECT_EQ(fightNS::NpcManager::getInstance()->getNpcList().size(), 3u);
    EXPECT_NE(town(0), nullptr);
}

int g_runs = 0;
void countingCallback(unsigned long long, int tag) {
    ++g_runs;
    fightNS::EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

TEST_F(Town, AnAcceptedTransferTearsTheTownDownAndKeepsWaitingCallbacks) {
    enterTown();
    addOther(42, 500, 300);
    g_runs = 0;
    fightNS::EnterTowerCallback::getInstance()->addEnterTowerCallback(&countingCallback, 0, 1000);
    ASSERT_NE(tower()->getGoRaidSprite(), nullptr);
    TransferSceneAnswer answer;
    answer.set_result(0);
    answer.set_sceneid(2);
    TEvent event;
    event.data = &answer;
    tower()->onTransferAnswer(&event);
    EXPECT_EQ(player()->getSceneId(), 2u);
    EXPECT_TRUE(fightNS::NpcManager::getInstance()->getNpcList().empty());
    EXPECT_TRUE(hub()->getPlayerOthers()->getAllPlayers().empty());
    EXPECT_EQ(tower()->getGoRaidSprite(), nullptr);
    EXPECT_EQ(town(0), nullptr);
    EXPECT_EQ(g_runs, 0);
    bool waiting = false;
    for (const auto& e : fightNS::EnterTowerCallback::getInstance()->entries())
        waiting = waiting || e.callback == &countingCallback;
    EXPECT_TRUE(waiting);
    // The second town is loading on the new scene.
    EXPECT_NE(tower()->getLoader(), nullptr);
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
    // The scene manager keeps its last scene: it must outlive this test's director.
    keepTheManagersScene();
    tower()->onResLoaded(nullptr);  // the second town is built
    EXPECT_EQ(tower()->getLoader(), nullptr);
    ASSERT_EQ(fightNS::NpcManager::getInstance()->getNpcList().size(), 1u);  // scene 2's own character
    EXPECT_EQ(fightNS::NpcManager::getInstance()->getNpcList().front()->m_npcId, 201);
    EXPECT_NE(town(0), nullptr);
    // Out the way a dropped link leaves: a manager left on the town would send a later test's
    // drop through the town's exit, replacing that test's own scene under it.
    fightNS::TowerManager::exitTowerBackToLogin();
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_LOGIN);
    keepTheManagersScene();
}

// A battle started from the city switches the scene without the town's exit: the switch drops
// the town's layer, and the town's screens go with it, a closed (only hidden) one too. One kept
// would show its view on the dead scene the next time the new town fetches it.
TEST_F(Town, TheTownsLayerDroppedBySceneSwitchTakesEveryTownScreenWithIt) {
    cocos2d::Scene* scene = fightNS::TowerScene::scene();
    scene->retain();
    cocos2d::Node* layer = nullptr;
    for (cocos2d::Node* child : scene->getChildren())
        if (dynamic_cast<fightNS::TowerScene*>(child) != nullptr) layer = child;
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(tower()->getLoader() != nullptr ? tower()->getLoader()->getTarget() : nullptr, layer);
    tower()->onResLoaded(nullptr);
    ASSERT_NE(town(0), nullptr);
    auto* settings = dynamic_cast<fightNS::SystemSettingUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(26, true));
    ASSERT_NE(settings, nullptr);
    settings->registerTarget(layer);
    settings->setVisible(true);
    settings->setVisible(false);  // closed: hidden, still registered
    ASSERT_NE(town(26), nullptr);
    frames(2);  // the autoreleased layer now lives by its scene alone
    scene->removeAllChildren();  // what a scene switch does to the scene it leaves
    EXPECT_EQ(town(26), nullptr);
    EXPECT_EQ(town(0), nullptr);
    scene->release();
}

TEST_F(Town, ASceneWithoutAMapRowLoadsNothingAndDoesNotCrash) {
    player()->setSceneId(777);
    tower()->initTower(layer_);
    EXPECT_EQ(tower()->getMapConfig(), nullptr);
    EXPECT_EQ(town(0), nullptr);
    tower()->ShowGoRaid();
    tower()->ShowGoMap();
    EXPECT_EQ(tower()->getGoRaidSprite(), nullptr);
    frames(2);
}

}  // namespace
