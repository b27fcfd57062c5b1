// What monster AI sends to the local game server: the host's buff notices and the path steps on
// shared maps.
#include <gtest/gtest.h>

#include <string>

#include "BattleBufManager.h"
#include "BossRaidEntityBuffNotify.pb.h"
#include "EntityMonster.h"
#include "SyncLinkFixture.h"
#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "inc/ActionBNode.h"
#include "inc/BehaviorTarget.h"
#include "inc/ExcuseNode.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "monsterAI/MonsterEffectActions.h"
#include "monsterAI/MoveToPointBehavior.h"
#include "support/TableRows.h"

namespace {

// Runs monster AI pieces against the sync link and looks at what the local server receives.
// Sending is asynchronous, so tests pump until a message arrives, or flush before claiming that
// none was sent.
class AiBuffNotice : public SyncLink {
protected:
    // Runs one AddBuffAction on `fighter` as a tree of its own.
    static void addBuff(fightNS::EntityMonster& fighter, int buffId, int keepTime) {
        // Target, runner and node form the smallest tree that can execute an action. Target and
        // runner end with this function, so the tests rely on the buff being handled within start.
        BehaviorTarget target;
        target.setValue(*fighter.m_controller);
        ExcuseNode runner;
        ActionBNode* node = ActionBNode::create();
        auto* action = new fightNS::AddBuffAction();
        // The action is made with new and handed to the autorelease pool, which is why the tests
        // clear the current pool at the end.
        action->autorelease();
        // Parameters are attached before configAction passes the action to its node.
        action->addParam<int>("buffId", buffId);
        action->addParam<int>("keepTime", keepTime);
        node->configAction(action);
        runner.start(&target, node);
    }
};

TEST_F(AiBuffNotice, TheHostSends696OnATeamMapAnd694OtherwiseAndAppliesTheBuff) {
    struct Case {
        int hostType, specialMapType;
        uint16_t id;
    };
    // Only the pair of host type 1 and map type 2 leads to 696. The other two change one or both
    // values and must fall back to 694.
    for (const Case& c : {Case{1, 2, 696}, Case{2, 1, 694}, Case{1, 0, 694}}) {
        SCOPED_TRACE(c.id);
        sync_->setMode(c.hostType, c.specialMapType);
        fightNS::EntityMonster fighter;
        fighter.init();
        // An id wider than 32 bits, so a cut to 32 bits on the way would be noticed.
        fighter.setEntityId(0x500000007ull);
        // Two of the cases use 694, so the test compares with the count before the action instead
        // of expecting a total of 1.
        const size_t before = count(c.id);
        addBuff(fighter, 2, 3000);
        ASSERT_TRUE(pump([&] { return count(c.id) > before; }));
        ASSERT_EQ(count(c.id), before + 1);
        BossRaidEntityBuffNotify notice;
        ASSERT_TRUE(notice.ParseFromString(server_.receivedWithId(c.id).back().body));
        EXPECT_EQ(notice.entity_id(), 0x500000007ull);
        EXPECT_EQ(notice.buff_id(), 2u);
        EXPECT_EQ(notice.keep_time(), 3000u);
        EXPECT_EQ(notice.level(), 80u);
        // The host does not wait for an answer: the buff is on its own fighter as well as in the
        // notice.
        EXPECT_NE(fighter.getBufManager()->getBattleBuf(2), nullptr);
        fighter.reset();
    }
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST_F(AiBuffNotice, OffSharedMapsNothingIsSent) {
    sync_->setMode(0, 0);
    fightNS::EntityMonster fighter;
    fighter.init();
    addBuff(fighter, 7, 1000);
    // Gives a wrongly sent notice time to arrive; without it, the zero count below could pass too
    // early.
    flush();
    EXPECT_EQ(count(694) + count(696), 0u);
    // In this mode the action does not put the buff on the fighter either.
    EXPECT_EQ(fighter.getBufManager()->getBattleBuf(7), nullptr);
    fighter.reset();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}


// A walking step on a team copy (map type 11) goes out through the action sender as 686; on a
// map of another type the fighter moves locally and nothing is sent.
TEST_F(AiBuffNotice, PathStepsOnATeamCopyAreSentAsActions) {
    tagMapSet team{};
    team.id = 9011;
    team.type = 11;
    tagMapSet stage{};
    stage.id = 9001;
    stage.type = 1;
    TableRows<tagMapSet> maps(fightNS::GameConfigData::getInstance()->m_MapSet, {team, stage});
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    // The player object is shared by the whole process, so its scene is put back at the end.
    const uint32_t savedScene = me->getSceneId();
    sync_->setMode(1, 2);
    fightNS::EntityMonster fighter;
    fighter.init();
    fighter.setEntityId(0x600000001ull);
    fightNS::MoveToPointBehavior walk;
    walk.m_entity = &fighter;
    cocos2d::Vec2 from(5.5f, 5.5f), to(9, 5);
    // The scene id selects the map row and so its type: 9001 is type 1 and moves locally, 9011 is
    // type 11 and sends. Both steps use the same fighter and link mode.
    me->setSceneId(9001);
    walk.move(from, to);
    flush();
    EXPECT_EQ(count(686), 0u);
    me->setSceneId(9011);
    // From (5.5, 5.5) to (5, 9) both points lie in column 5 once the fraction is dropped, so the
    // step runs along Z and is sent as direction 0.
    cocos2d::Vec2 up(5, 9);
    walk.move(from, up);  // columns agree: +Z
    ASSERT_TRUE(pump([&] { return count(686) > 0; }));
    SyncActionDataRequest sent;
    // The partial parse accepts a message in which required fields are unset; the three fields
    // that matter are compared below.
    ASSERT_TRUE(sent.ParsePartialFromString(server_.receivedWithId(686).back().body));
    EXPECT_EQ(sent.entityid(), 0x600000001ull);
    EXPECT_EQ(sent.tostate(), 2u);
    EXPECT_EQ(sent.dir(), 0u);
    // The behaviour merely borrows the fighter, so the pointer is dropped before the fighter is
    // reset.
    walk.m_entity = nullptr;
    fighter.reset();
    me->setSceneId(savedScene);
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace
