// The world map (town 11) over its sample layout with a local game server: the arrow over the
// player's city, the locks of cities 2 to 4, the cities' conditions and their refusals, the
// transfer request, the close button's press box and the stage records' refresh.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../common/KitSounds.h"
#include "../../common/PopupServerFixture.h"
#include "RaidRecordAnswer.pb.h"
#include "TransferSceneRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/ui/worldMap/WorldMapMVC.h"
#include "support/KeptScene.h"

namespace {

using fightNS::WorldMapController;
using fightNS::WorldMapMediator;

struct Cond {
    int kind, value;
};

tagMapSet city(int id, int type, int cityIndex, const char* name, int locked, Cond a = {0, 0}, Cond b = {0, 0},
               int chapter = 0) {
    tagMapSet m = tableRow<tagMapSet>(id);
    m.type = type;
    m.cityId = cityIndex;
    m.chapter = chapter;
    std::strncpy(m.name, name, sizeof(m.name) - 1);
    m.unlockCount = locked;
    m.unlock[0] = {a.kind, a.value};
    m.unlock[1] = {b.kind, b.value};
    return m;
}

tagQuestSet quest(int id, const char* name) {
    tagQuestSet q = tableRow<tagQuestSet>(id);
    std::strncpy(q.name, name, sizeof(q.name) - 1);
    q.questType = 1;
    return q;
}

class WorldMapTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        auto* t = fightNS::GameConfigData::getInstance();
        // City numbers: 1 (map 10), 2 (map 20, level 30), 3 (map 30, quest 105 then level 30),
        // 4 (map 40, kinds 0 and 5), 5 (map 50, stage 3001), 6 (map 60, VIP 3, no lock shown);
        // map 3001 is a stage (kind 1) numbered 7, which is no city.
        setRows(t->m_MapSet, {city(10, 0, 1, "Home", 1, {1, 90}), city(20, 0, 2, "Hill", 1, {1, 30}),
                              city(30, 0, 3, "Gate", 1, {4, 105}, {1, 30}), city(40, 0, 4, "Port", 1, {0, 99}, {5, 99}),
                              city(50, 0, 5, "Lake", 1, {3, 3001}), city(60, 0, 6, "Peak", 0, {2, 3}),
                              city(3001, 1, 7, "Woods", 0, {}, {}, 2), city(1, 1, 0, "Start", 0, {1, 200})});
        setRows(t->m_QuestSet, {quest(101, "First Steps"), quest(105, "Dragon Gate")});
        setRows(t->m_Chinese, {textRow(118, "Level "), textRow(36, " needed"), textRow(91, "!"),
                               textRow(193, "Finish the quest "), textRow(206, "Clear%sfirst"),
                               textRow(94, "Chapter two")});
        setAttr(fightNS::ATTR_LEVEL, 40);
        me()->m_mainQuestId = 101;
        me()->m_mainQuestState = 1;
        me()->m_raidRecords.clear();
        me()->setSceneId(30);
    }
    void TearDown() override {
        me()->m_mainQuestId = 0;
        me()->m_mainQuestState = 0;
        me()->m_raidRecords.clear();
        PopupServer::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    WorldMapMediator* open() {
        auto* map = townScreens()->screen<WorldMapMediator>(11);
        map->registerTarget(parent_);
        TMessage::getInstance()->sendMsg(305);
        frame();
        return map;
    }
    WorldMapController* control(WorldMapMediator* map) { return static_cast<WorldMapController*>(map->getControler()); }
    bool lockShown(WorldMapMediator* map, int n) {
        cocos2d::Node* lock = map->node(("lock" + std::to_string(n)).c_str());
        return lock != nullptr && lock->isVisible();
    }
    // Presses city n's button and waits for the request a marker behind it; the scene asked for, 0 for none.
    int pressCity(WorldMapMediator* map, int n) {
        char selector[24];
        std::snprintf(selector, sizeof(selector), "onCity%02dClick", n);
        const size_t before = sentCount(13);
        press(map->getView(), selector);
        flushed();
        if (sentCount(13) == before) return 0;
        return static_cast<int>(sentAt<TransferSceneRequest>(13, before).sceneid());
    }
};

TEST_F(WorldMapTest, TheArrowStandsAboveTheCurrentCityAndLocksFollowTheConditions) {
    WorldMapMediator* map = open();
    ASSERT_TRUE(map->isVisiable());
    ASSERT_NE(map->getContentLayer(), nullptr);
    const cocos2d::Vec2 gate = map->node("city3")->getPosition();
    EXPECT_EQ(map->node("red")->getPosition(), gate + cocos2d::Vec2(0, 60));
    EXPECT_FALSE(lockShown(map, 2));  // level 30 is passed at 40
    EXPECT_TRUE(lockShown(map, 3));   // quest 105 is not finished
    EXPECT_FALSE(lockShown(map, 4));  // kinds 0 and 5 pass
}

TEST_F(WorldMapTest, WithoutACityRowForTheSceneTheArrowStays) {
    me()->setSceneId(999);  // no map row
    auto* map = townScreens()->screen<WorldMapMediator>(11);
    map->registerTarget(parent_);
    const cocos2d::Vec2 before = map->node("red")->getPosition();
    TMessage::getInstance()->sendMsg(305);
    EXPECT_TRUE(map->isVisiable());
    EXPECT_EQ(map->node("red")->getPosition(), before);
}

TEST_F(WorldMapTest, CityClicksSendTheTransferOrRefuseWithTheFirstFailingCondition) {
    KitSounds sounds(build_);
    sounds.give(5, "fx/kill");  // the city buttons' sound
    WorldMapMediator* map = open();
    const struct {
        int city;
        int sent;  // 0: refused
        const char* notice;  // null: the notice does not change
        int failedIndex, failedKind;
    } cases[] = {
        {1, 10, nullptr, -1, 0},  // city 1 goes without its level 90
        {2, 20, nullptr, -1, 0},
        {3, 0, "Finish the quest Dragon Gate", 0, 4},
        {4, 40, nullptr, -1, 0},
        {5, 0, "Clear Chapter two Woods first", 0, 3},
        {6, 0, nullptr, 0, 2},  // no text for a VIP level
        {7, 0, "Level 200 needed!", 0, 1},  // no city 7: map 1 and its level 200
        {8, 0, "Level 200 needed!", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("city " + std::to_string(c.city));
        auto* control = static_cast<WorldMapController*>(map->getControler());
        const std::string before = noticeText();
        sounds.clear();
        EXPECT_EQ(pressCity(map, c.city), c.sent);
        EXPECT_EQ(sounds.started("fx/kill"), 1);  // sent or refused
        EXPECT_EQ(noticeText(), c.notice != nullptr ? std::string(c.notice) : before);
        if (c.sent == 0) {
            EXPECT_EQ(control->failedIndex(), c.failedIndex);
            EXPECT_EQ(control->failedKind(), c.failedKind);
        }
    }
}

TEST_F(WorldMapTest, ASecondFailingConditionIsNamedWhenTheFirstPasses) {
    me()->m_mainQuestState = 2;
    me()->m_mainQuestId = 105;  // handed in: finished
    setAttr(fightNS::ATTR_LEVEL, 20);
    WorldMapMediator* map = open();
    EXPECT_TRUE(lockShown(map, 3));
    EXPECT_EQ(pressCity(map, 3), 0);
    EXPECT_EQ(control(map)->failedIndex(), 1);
    EXPECT_EQ(noticeText(), "Level 30 needed!");
    setAttr(fightNS::ATTR_LEVEL, 30);
    EXPECT_EQ(pressCity(map, 3), 30);
}

TEST_F(WorldMapTest, AClearedStageOpensItsCityAndTheRecordsAnswerRefreshesTheLocks) {
    setAttr(fightNS::ATTR_LEVEL, 10);
    WorldMapMediator* map = open();
    EXPECT_TRUE(lockShown(map, 2));
    setAttr(fightNS::ATTR_LEVEL, 35);
    RaidRecordAnswer records;
    records.set_result(0);
    records.set_sweepcount(0);
    ServerTool::getInstance()->sendMsg(50, &records);
    EXPECT_FALSE(lockShown(map, 2));
    me()->m_raidRecords[3001] = 3;
    EXPECT_EQ(pressCity(map, 5), 50);
}

// The transfer answers (14) that reached the client, after the town manager's own handler: the
// scene it switched to is kept past the frame, as the test's director does not own it.
struct TransferAnswers {
    TransferAnswers() { ServerTool::getInstance()->listenMsg(14, handle); }
    ~TransferAnswers() { ServerTool::getInstance()->removeMsg(14, handle); }
    void onAnswer(TEvent*) {
        ++count;
        keepTheManagersScene();
    }
    int count = 0;
    TEventHandle<TransferAnswers> handle{this, &TransferAnswers::onAnswer};
};

TEST_F(WorldMapTest, TheWorldBossGateIsAskedForAndTheServerLeadsIntoTheWaitingCity) {
    auto* t = fightNS::GameConfigData::getInstance();
    // The gate is a city of the map; the waiting city (type 9) is none.
    setRows(t->m_MapSet, {city(10, 0, 1, "Home", 0), city(3, 0, 3, "Gate", 0), city(60, 9, 3, "Waiting", 0)});
    TownWorld world;
    world.answersTransfer = true;
    world.bossGateScene = 3;
    world.bossWaitingScene = 60;
    server_.town().setWorld(world);
    me()->setSceneId(10);
    fightNS::TowerManager::getInstance();  // its handler of 14 comes first
    TransferAnswers answers;
    WorldMapMediator* map = open();
    EXPECT_EQ(pressCity(map, 3), 3);
    ASSERT_TRUE(pump([&answers] { return answers.count == 1; }));
    EXPECT_EQ(me()->getSceneId(), 60u);
    // The town was left to be built anew on that scene: its screens, the map among them, went.
    EXPECT_EQ(townScreens()->getMediator(11, false), nullptr);
    // Out the way a dropped link leaves, so that no later test goes through this town.
    fightNS::TowerManager::exitTowerBackToLogin();
    keepTheManagersScene();
}

TEST_F(WorldMapTest, TheCloseButtonClosesOnlyWhenTheTouchStaysInItsBox) {
    KitSounds sounds(build_);
    WorldMapMediator* map = open();
    cocos2d::Node* close = map->node("close");
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    const struct {
        float downDx, downDy, upDx, upDy;
        bool closes;
    } cases[] = {
        {0, 0, 66, 0, false},   // slid out sideways
        {0, 0, 0, 36, false},   // slid out upwards
        {70, 0, 0, 0, false},   // began outside
        {0, 0, 65, 35, true},   // the box's corner
        {-65, -35, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.upDx) + "," + std::to_string(c.upDy));
        map->setVisible(true);
        sounds.clear();
        began(at.x + c.downDx, at.y + c.downDy);
        const bool inside = c.downDx == 0 || (c.downDx == -65 && c.downDy == -35);
        EXPECT_FLOAT_EQ(close->getScale(), inside ? 1.1f : 1.0f);
        EXPECT_EQ(control(map)->pressedMarker(), inside ? 99999 : 0);
        ended(at.x + c.upDx, at.y + c.upDy);
        frames(20);
        EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
        EXPECT_EQ(control(map)->pressedMarker(), 0);
        EXPECT_EQ(map->isVisiable(), !c.closes);
        EXPECT_EQ(sounds.started("fx/close"), c.closes ? 1 : 0);
    }
    // Shown again without a second show message: the same screen, its first child at full scale.
    map->setVisible(true);
    EXPECT_TRUE(map->isVisiable());
    EXPECT_FLOAT_EQ(map->getView()->getChildren().at(0)->getScale(), 1.0f);
}

}  // namespace
