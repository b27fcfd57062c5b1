// The city's quest tracker in a test town: below level 15 a tap walks the player to the main
// quest's character (here or in another town) or to the raid portal, one walk at a time; from
// level 15 it opens the quest screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "../../common/KitSounds.h"
#include "../CityFixture.h"
#include "AttrIdDefine.h"
#include "comm/TMessage.h"
#include "engine/TouchInjector.h"
#include "inc/GUILayer.h"
#include "modules/common/EntityMove.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityQuestTracker.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "support/TableRows.h"

namespace {

using fightNS::EntityMove;
using fightNS::MainCityQuestTracker;

constexpr int kQuest = 501;
constexpr int kRaid = 2101;
// Serves two checks: it is the type in the quest's row and also the raid channel expected on the
// player when the quest leads to a raid.
constexpr int kQuestType = 1;

// The row carries a target for each stage of the quest: the accepting character for state 0, the
// raid for state 1 and the finishing character for state 2.
tagQuestSet quest(int id, int accept, int finish) {
    tagQuestSet q = tableRow<tagQuestSet>(id);
    q.questType = kQuestType;
    q.acceptNpc = accept;
    q.finishNpc = finish;
    q.targetId = kRaid;
    return q;
}

// Drives a tracker of its own, apart from the one in the city's interface, so a test can read its
// current walk and count its clean-ups. Ends of walks are sent by hand, which lets a test order
// them without running frames.
class QuestTrackerTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        if (HasFatalFailure()) return;
        // 102 stands in this town at (800, 250), 201 in town 2 whose left portal is at x 100.
        quests_ = std::make_unique<TableRows<tagQuestSet>>(fightNS::GameConfigData::getInstance()->m_QuestSet,
                                                            std::vector<tagQuestSet>{quest(kQuest, 102, 201)});
        enterTown();
        // The highest level that still walks; one more and the tap opens the quest screen.
        player()->setAttr(fightNS::ATTR_LEVEL, 14);
        player()->m_mainQuestId = kQuest;
        player()->m_mainQuestState = 0;
        player()->setCurrentTask(0);
        player()->setRaidId(0);
        player()->setRaidChannel(0);
        tracker_ = std::make_unique<MainCityQuestTracker>(layer_, [this] { ++cleanUps_; });
    }
    // The tracker goes first: its callback captures this fixture, and the quest row should outlast
    // it. The player is shared between tests, so the main quest is cleared as well.
    void TearDown() override {
        tracker_.reset();
        quests_.reset();
        player()->m_mainQuestId = 0;
        player()->m_mainQuestState = 0;
        CityTest::TearDown();
    }
    // The null event will do for a tap that walks. The quest screen's branch passes on the event's
    // data, so its test calls the handler with a real one.
    void tap() { tracker_->onSecrectaryClick(nullptr); }
    // This only announces an end. The walk object itself keeps going and keeps its place in the
    // pool, which matters wherever a test counts used objects.
    void walkEnded(fightNS::Entity* walker) { TMessage::getInstance()->sendMsg(MainCityQuestTracker::kWalkEnded, walker); }

    std::unique_ptr<TableRows<tagQuestSet>> quests_;
    std::unique_ptr<MainCityQuestTracker> tracker_;
    int cleanUps_ = 0;
};

TEST_F(QuestTrackerTest, TheQuestStateChoosesTheTarget) {
    struct Case {
        const char* name;
        int state;
        bool journey;          // to another town's portal
        cocos2d::Vec2 end;     // the end cell: the target 100 pixels back towards the hero, / 20
        int npc;               // of a journey
    };
    // Dividing by the 20-pixel cell gives the values in the table: 700.77 / 20 = 35.04 and 262.40
    // / 20 = 13.12 for the first row, 333.21 / 20 = 16.66 and 255.47 / 20 = 12.77 for the second.
    const Case cases[] = {
        // (800, 250) from (400, 300): less 100 along (-400, 50) / 403.11, (700.77, 262.40).
        {"toAcceptHere", 0, false, {35.04f, 13.12f}, 0},
        // The left portal (100, 200) + 150: (250, 200) less 100 along (150, 100) / 180.28, (333.21, 255.47).
        {"toHandInElsewhere", 2, true, {16.66f, 12.77f}, 201},
    };
    const char* build = std::getenv("GAME_BINARY_DIR");
    ASSERT_NE(build, nullptr);
    KitSounds sounds(build);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player()->m_mainQuestState = c.state;
        sounds.clear();
        tap();
        EXPECT_EQ(sounds.started("fx/tap"), 1);
        const EntityMove* walk = tracker_->getWalk();
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(walk->getWalker(), hero_);
        EXPECT_TRUE(walk->isWalking());
        // typeid compares the exact class. RoleMoveToTown is itself an EntityMove, so a
        // dynamic_cast to the base would succeed for both kinds and could not tell a plain walk
        // from a journey.
        EXPECT_EQ(typeid(*walk) == typeid(fightNS::RoleMoveToTown), c.journey);
        EXPECT_EQ(typeid(*walk) == typeid(EntityMove), !c.journey);
        EXPECT_NEAR(walk->getEndPoint().x, c.end.x, 1.0f);  // within the cell the map keeps
        EXPECT_NEAR(walk->getEndPoint().y, c.end.y, 1.0f);
        if (c.journey) { EXPECT_EQ(static_cast<const fightNS::RoleMoveToTown*>(walk)->m_npcId, c.npc); }
        EXPECT_TRUE(tracker_->isWalking());
        EXPECT_EQ(player()->getCurrentTask(), kQuest);
        // Frees the tracker for the next case; with the first walk still under way the second tap
        // would be ignored.
        walkEnded(hero_);
        EXPECT_FALSE(tracker_->isWalking());
    }
    EXPECT_EQ(cleanUps_, 2);
}

TEST_F(QuestTrackerTest, AQuestUnderWayWalksToTheRightPortalWithItsRaid) {
    player()->m_mainQuestState = 1;
    tap();
    const fightNS::EntityMove* walk = tracker_->getWalk();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(typeid(*walk), typeid(fightNS::RoleMoveToRaid));
    // The town's right portal at (1000, 200), 130 higher: (1000, 330), cell (50, 16) of 20 pixels.
    EXPECT_EQ(walk->getEndPoint(), cocos2d::Vec2(50, 16));
    // Both values come from the quest's row, the raid from its targetId and the channel from its
    // questType.
    EXPECT_EQ(player()->getRaidId(), kRaid);
    EXPECT_EQ(player()->getRaidChannel(), kQuestType);
}

TEST_F(QuestTrackerTest, AWalkUnderWayBlocksUntilThePlayersOwnWalkEnds) {
    fightNS::Entity* other = addOther(700, 600, 300);
    ASSERT_NE(other, nullptr);
    tap();
    const EntityMove* first = tracker_->getWalk();
    ASSERT_NE(first, nullptr);
    // Taken after the first walk has started, so an unchanged count shows that a blocked tap took
    // no second object from the pool, even for a moment that getWalk would not reveal.
    const int going = EntityMove::moveObjPool.getUsedCount();
    tap();
    EXPECT_EQ(tracker_->getWalk(), first);
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), going);
    // The end message is heard for any walker. The tracker has to compare the entity with the
    // hero, or another player's arrival would unlock it in the middle of the walk.
    walkEnded(other);
    tap();
    EXPECT_EQ(tracker_->getWalk(), first);
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), going);
    walkEnded(hero_);
    EXPECT_EQ(tracker_->getWalk(), nullptr);
    tap();
    EXPECT_NE(tracker_->getWalk(), nullptr);
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), going + 1);  // the first still walks: 919 was ours
}

TEST_F(QuestTrackerTest, NoQuestOrAQuestWithoutItsRowWalksNowhere) {
    // The table holds a row for 501 alone, so neither id can be looked up. The tap must then leave
    // everything as it was, including the current task, which a started walk would have set.
    for (int id : {9999, 777}) {
        SCOPED_TRACE(id);
        player()->m_mainQuestId = id;
        const int going = EntityMove::moveObjPool.getUsedCount();
        tap();
        EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), going);
        EXPECT_FALSE(tracker_->isWalking());
        EXPECT_NE(hero_->getStateName(), fightNS::STATE_RUN);
        EXPECT_EQ(player()->getCurrentTask(), 0);
    }
}

TEST_F(QuestTrackerTest, FromLevelFifteenTheQuestScreenOpensInstead) {
    player()->setAttr(fightNS::ATTR_LEVEL, 15);
    BusLog posts({MainCityQuestTracker::kQuestScreenOpened});
    int data = 5;
    TEvent click;
    // The address of a local stands in for the click's data, so the later check shows that the
    // same pointer was passed on with the message, not merely an equal value.
    click.data = &data;
    const int going = EntityMove::moveObjPool.getUsedCount();
    tracker_->onSecrectaryClick(&click);
    EXPECT_FALSE(tracker_->isWalking());
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), going);
    auto* screen = dynamic_cast<fightNS::TaskMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(MainCityQuestTracker::kQuestScreen, false));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTarget(), layer_);
    ASSERT_EQ(posts.heard.size(), 1u);
    EXPECT_EQ(posts.heard[0].second, &data);
    // The clean-up runs on this branch too, although no walk began or ended.
    EXPECT_EQ(cleanUps_, 1);
}

// The city's own interface: a tap on its quest tracker's button ("secretary" at (60, 400) in
// the sample layout) starts the walk to the quest's accepting character, 102 at (800, 250).
class QuestTrackerButton : public CityTest {
protected:
    // The quest and the level are in place before enterTown, so the interface that comes up with
    // the town finds them already set. No tracker is built here; the one under test belongs to the
    // city.
    void SetUp() override {
        CityTest::SetUp();
        if (HasFatalFailure()) return;
        quests_ = std::make_unique<TableRows<tagQuestSet>>(fightNS::GameConfigData::getInstance()->m_QuestSet,
                                                            std::vector<tagQuestSet>{quest(kQuest, 102, 201)});
        player()->setAttr(fightNS::ATTR_LEVEL, 14);
        player()->m_mainQuestId = kQuest;
        player()->m_mainQuestState = 0;
        player()->setCurrentTask(0);
        enterTown();
    }
    void TearDown() override {
        quests_.reset();
        player()->m_mainQuestId = 0;
        player()->m_mainQuestState = 0;
        CityTest::TearDown();
    }
    std::unique_ptr<TableRows<tagQuestSet>> quests_;
};

TEST_F(QuestTrackerButton, ATapOnTheInterfacesTrackerWalksToTheQuestsCharacter) {
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(0, false));
    ASSERT_NE(city, nullptr);
    cocos2d::Node* button = city->getView()->getRegisterNodeByName("secretary");
    ASSERT_NE(button, nullptr);
    // The tap below uses these literal coordinates, so a moved button in the layout fails here
    // with a clear cause and not later as a walk that never starts.
    ASSERT_EQ(button->getParent()->convertToWorldSpace(button->getPosition()), cocos2d::Vec2(60, 400));
    BusLog log({919});
    const int going = EntityMove::moveObjPool.getUsedCount();
    cocos2d::TouchInjector touches;
    // Touches are given in window points and the button's place in world coordinates, so the point
    // is converted first.
    const cocos2d::Vec2 at = touches.windowPointFor(cocos2d::Vec2(60, 400));
    touches.tap(at.x, at.y);
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), going + 1);
    EXPECT_EQ(player()->getCurrentTask(), kQuest);
    // A second tap while the walk runs starts none.
    touches.tap(at.x, at.y);
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), going + 1);
    // The hero walks to within a hundred pixels of the character.
    for (int i = 0; i < 600 && log.count(919) == 0; ++i) frame();
    // The loop gives up after 600 frames, so a hero who never arrives fails here instead of
    // hanging the test.
    ASSERT_EQ(log.count(919), 1);
    // The walk aims 100 pixels short of the character, and its end is kept as a map cell; the
    // further 20 pixels allow for one cell of rounding.
    EXPECT_LE(hero_->getPixPosXZ().distance(cocos2d::Vec2(800, 250)), 100.0f + 20.0f);
    // This walk really finished, so its object is back in the pool, in contrast to an end that is
    // merely announced by message.
    EXPECT_EQ(EntityMove::moveObjPool.getUsedCount(), going);
}

}  // namespace
