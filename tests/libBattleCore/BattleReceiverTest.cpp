// Relayed notifications from the local game server over loopback: what the receiver applies,
// and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "AnimationAct.h"
#include "BattleBufKinds.h"
#include "BattleBufManager.h"
#include "BattleBufSuperArrom.h"
#include "AnimationGroup.h"
#include "EntityHpNode.h"
#include "EntityMonster.h"
#include "FramePlayer.h"
#include "SyncLinkFixture.h"
#include "ToolDataWriter.h"

#include "BossRaidEntityBuffNotify.pb.h"
#include "EntityRemoveNotify.pb.h"
#include "SyncActionDataNotify.pb.h"
#include "SyncDamageDataNotify.pb.h"

namespace {

using fightNS::STATE_SKILL;
using fightNS::STATE_STAND;

constexpr uint64_t kOtherId = 200;
constexpr int kAct = 21;

class Receiving : public SyncLink {
protected:
    void SetUp() override {
        SyncLink::SetUp();
        // Both fighters' roles: act 21 and hit property 0.
        act_ = tooldata_writer::act(kAct, "skill");
        group_ = new fightNS::AnimationGroup();
        group_->createAnimationDataByData(act_);
        property_.set_name("hit");
        group_->createHitPropers(property_);
        for (fightNS::Entity* e : {sync_->hero_, other_}) e->m_controller->m_animationGroup = group_;
        otherJudge_.m_hp = 500;
        other_->m_judge = &otherJudge_;
    }
    void TearDown() override {
        for (fightNS::Entity* e : {sync_->hero_, other_}) e->m_controller->m_animationGroup = nullptr;
        other_->m_judge = nullptr;
        SyncLink::TearDown();
        group_->release();
    }

    static SyncActionDataNotify action(uint64_t entity, uint32_t toState, uint32_t fromState, uint32_t act) {
        SyncActionDataNotify n;
        n.set_entityid(entity);
        n.set_actid(act);
        n.set_dir(7);
        n.set_fromstate(fromState);
        n.set_tostate(toState);
        n.set_pieposx(300);
        n.set_pieposy(40);
        n.set_timestamp(0);
        return n;
    }
    static SyncDamageDataNotify damage(uint64_t sufferer, int32_t result, int32_t curState = 5, int32_t act = kAct) {
        SyncDamageDataNotify n;
        n.set_actid(act);
        n.set_attackentityid(BattleSync::kHeroId);
        n.set_sufferentityid(sufferer);
        n.set_hitproperid(0);
        n.set_damageresult(result);
        n.set_stateflag(0);
        n.mutable_hitpoint()->set_x(1);
        n.mutable_hitpoint()->set_y(2);
        n.set_curstate(curState);
        n.mutable_sufferpoint()->set_x(77);
        n.mutable_sufferpoint()->set_y(0);
        n.mutable_sufferpoint()->set_z(33);
        n.set_timestamp(0);
        n.set_curframe(1);
        return n;
    }
    bool atPoint(const fightNS::Entity& e, float x, float z) const { return e.getPixPosX() == x && e.getPixPosZ() == z; }

    toolData::actionDataSet::ActSetD act_;
    toolData::actionDataSet::HitRectProperSetD property_;
    fightNS::AnimationGroup* group_ = nullptr;
    fightNS::EntityJudge otherJudge_;
};

TEST_F(Receiving, AnActionIsPlacedThenAppliedAndOneOutOfRangeIsDropped) {
    BattleSync::setMode(2, 2);
    deliver(687, action(kOtherId, STATE_SKILL, STATE_STAND, kAct));
    EXPECT_TRUE(atPoint(*other_, 300, 40));
    EXPECT_EQ(other_->m_controller->m_skillActId, kAct);

    // The receiver places the fighter itself: these records move nobody when applied.
    const struct {
        const char* name;
        uint32_t toState, fromState;
        int state;  // the fighter's own
    } placedOnly[] = {
        {"a stand after a skill", STATE_STAND, STATE_SKILL, STATE_STAND},
        {"a skill while hurt", STATE_SKILL, STATE_STAND, fightNS::STATE_HURT},
    };
    for (const auto& c : placedOnly) {
        SCOPED_TRACE(c.name);
        other_->setPixPosXZ(0, 0);
        other_->m_controller->m_curState = c.state;
        other_->m_controller->m_nextState = 0;
        deliver(687, action(kOtherId, c.toState, c.fromState, kAct));
        EXPECT_TRUE(atPoint(*other_, 300, 40));
    }
    other_->m_controller->m_curState = STATE_STAND;

    other_->m_controller->m_skillActId = -1;
    other_->setPixPosXZ(0, 0);
    deliver(687, action(kOtherId, 7, STATE_STAND, kAct));            // no such state
    deliver(687, action(kOtherId, STATE_STAND, 0, 4294967295u));      // nor this one
    deliver(687, action(kOtherId, STATE_SKILL, STATE_STAND, 99));    // an act the role lacks
    deliver(687, action(BattleSync::kHeroId, STATE_SKILL, STATE_STAND, kAct));  // the own hero, on a team map
    deliver(687, action(999, STATE_SKILL, STATE_STAND, kAct));       // nobody
    EXPECT_TRUE(atPoint(*other_, 0, 0));
    EXPECT_EQ(other_->m_controller->m_skillActId, -1);
    EXPECT_TRUE(atPoint(*sync_->hero_, 0, 0));
    EXPECT_EQ(sync_->hero_->m_controller->m_skillActId, -1);
}

TEST_F(Receiving, ARemovalFreesTheFighterButNeverTheOwnHero) {
    EntityRemoveNotify n;
    n.set_entityid(BattleSync::kHeroId);
    deliver(22, n);
    EXPECT_EQ(sync_->manager_.getEntityById(BattleSync::kHeroId), sync_->hero_);
    n.set_entityid(999);
    deliver(22, n);
    n.set_entityid(kOtherId);
    deliver(22, n);
    EXPECT_EQ(sync_->manager_.getEntityById(kOtherId), nullptr);
    EXPECT_NE(sync_->manager_.getEntityById(BattleSync::kHeroId), nullptr);
}

TEST_F(Receiving, ADamageIsReplayedOnOrdinaryMapsAndSetsTheRemainingHpOnABossRaid) {
    BattleSync::setMode(2, 2);
    deliver(439, damage(kOtherId, 50));
    EXPECT_TRUE(atPoint(*other_, 77, 33));  // placed at the suffer point before the hit plays
    other_->setPixPosXZ(0, 0);
    deliver(685, damage(kOtherId, -1));                 // negative damage
    deliver(685, damage(kOtherId, 50, 9));              // no such state
    deliver(685, damage(kOtherId, 50, 5, 99));          // an act the sufferer lacks
    deliver(685, damage(BattleSync::kHeroId, 50));      // the own hero, on a team map
    EXPECT_TRUE(atPoint(*other_, 0, 0));
    EXPECT_TRUE(atPoint(*sync_->hero_, 0, 0));

    BattleSync::setMode(2, 1);
    deliver(439, damage(kOtherId, 120));  // the remaining hit points
    EXPECT_EQ(otherJudge_.m_hp, 120.0f);
}

// On a boss raid the server's remaining HP fills the overhead bar; reaching 0 kills a fighter
// once (marked, facing away from the attacker's side, state 6) and plays a building's "die".
TEST_F(Receiving, ABossRaidDamageFillsTheBarAndEndsAFighterOrABuilding) {
    BattleSync::setMode(2, 1);
    toolData::actionDataSet::ActSetD die = tooldata_writer::act(kAct + 1, "die");
    tooldata_writer::addImage(die, 0, "", 0, 10, {10, 10, 5, 5});
    group_->createAnimationDataByData(die);
    const struct {
        const char* name;
        uint64_t id;
        bool building;
    } cases[] = {{"fighter", 300, false}, {"building", 301, true}};
    sync_->hero_->turnFaceRight(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fightNS::EntityJudge judge;
        judge.m_hp = judge.m_maxHp = 500;
        fightNS::EntityMonster monster;
        monster.init();
        monster.objectType = BattleSync::kUnpooled;
        monster.m_entityId = c.id;
        fightNS::EntityJudge* own = monster.m_judge;  // given back for the monster to free
        monster.m_judge = &judge;
        monster.m_isBuilding = c.building ? 1 : 0;
        monster.m_controller->m_animationGroup = group_;
        monster.m_controller->m_curState = fightNS::STATE_STAND;
        monster.hpEnable(true);
        monster.turnFaceRight(true);
        sync_->manager_.m_entityList.push_back(&monster);

        deliver(439, damage(c.id, 200));
        EXPECT_EQ(judge.m_hp, 200.0f);
        ASSERT_NE(monster.m_hpNode, nullptr);
        EXPECT_EQ(monster.m_hpNode->m_curHp, 200);
        EXPECT_NE(monster.m_controller->m_nextState, fightNS::STATE_DIE);

        deliver(439, damage(c.id, 0));
        EXPECT_EQ(monster.m_hpNode->m_curHp, 0);
        if (c.building) {
            EXPECT_EQ(monster.getActName(), "die");
            EXPECT_NE(monster.m_controller->m_nextState, fightNS::STATE_DIE);
            EXPECT_EQ(monster.m_inAir, 0);
        } else {
            EXPECT_EQ(monster.m_controller->m_nextState, fightNS::STATE_DIE);  // taken at its next frame
            EXPECT_EQ(monster.m_inAir, 1);
            EXPECT_FALSE(monster.isFaceRight());  // the attacker faces right
        }
        auto& list = sync_->manager_.m_entityList;
        list.remove(&monster);
        monster.m_controller->m_animationGroup = nullptr;
        monster.m_judge = own;
    }
}

// Numbers at the ends of their wire types: a frame outside the act is refused with a log line,
// HP is held within the int range, nothing overflows (UBSan) and play goes on.
TEST_F(Receiving, ExtremeFramesAndHitPointsAreRefusedOrHeldWithinRange) {
    const struct {
        const char* name;
        int special;     // 2 a team map, 1 a boss raid
        int32_t frame;
        int32_t result;
        float hp;        // the sufferer's HP before
        bool applied;
        float hpAfter;   // on the boss raid, where the result is the HP left
    } cases[] = {
        {"the last frame of the int range", 2, INT32_MAX, 50, 500, false, 0},
        {"a frame below zero", 2, INT32_MIN, 50, 500, false, 0},
        {"one past the act's ten frames", 2, 11, 50, 500, false, 0},
        {"the act's last frame", 2, 10, 50, 500, true, 0},
        {"remaining HP at the int limit", 1, 1, INT32_MAX, 500, true, 2147483648.0f},
        {"HP beyond the int range", 1, 1, 10, 3.0e38f, true, 10},
    };
    // A ten-frame hurt act for the replayed hits.
    constexpr int kHurt = kAct + 2;
    toolData::actionDataSet::ActSetD hurt = tooldata_writer::act(kHurt, "hurt");
    tooldata_writer::addImage(hurt, 0, "", 0, 10, {10, 10, 5, 5});
    group_->createAnimationDataByData(hurt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleSync::setMode(2, c.special);
        otherJudge_.m_hp = otherJudge_.m_maxHp = c.hp;
        other_->setPixPosXZ(0, 0);
        ::testing::internal::CaptureStderr();
        SyncDamageDataNotify n = damage(kOtherId, c.result, 5, kHurt);
        n.set_curframe(c.frame);
        deliver(c.special == 1 ? 439 : 685, n);
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (c.special == 1) {
            EXPECT_EQ(otherJudge_.m_hp, c.hpAfter);
        } else {
            EXPECT_EQ(atPoint(*other_, 77, 33), c.applied);
            EXPECT_EQ(err.find("frame outside the act") != std::string::npos, !c.applied) << err;
        }
        for (int i = 0; i < 5; ++i) sync_->manager_.onEnterFrame(1.0f / 60);
    }
}

// A buff relayed under 695 or 697 goes to the named fighter by its id: 1 invincibility, 2 super
// armour of the level, 21 super armour without the colour; any other id gives nothing.
TEST_F(Receiving, RelayedBuffsAreGivenByTheirId) {
    constexpr uint64_t kFighterId = 300;
    const struct {
        const char* name;
        uint32_t buffId;
        int type;  // the buff the fighter holds after, 0 none
        const std::type_info* kind;
        int value;
    } cases[] = {
        {"invincibility", 1, 1, &typeid(fightNS::BattleBufInvincibility), 0},
        {"superArmour", 2, 2, &typeid(fightNS::BattleBufSuperArrom), 70},
        {"superArmourWithoutColour", 21, 21, &typeid(fightNS::BattleBufSuperArromNoColor), 70},
        {"unknown", 5, 0, nullptr, 0},
    };
    fightNS::EntityMonster monster;
    monster.init();
    monster.objectType = BattleSync::kUnpooled;
    monster.m_entityId = kFighterId;
    sync_->manager_.m_entityList.push_back(&monster);
    fightNS::BattleBufManager* buffs = monster.getBufManager();
    ASSERT_NE(buffs, nullptr);
    for (uint16_t id : {695, 697}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " under " + std::to_string(id));
            buffs->clearBuf();
            BossRaidEntityBuffNotify n;
            n.set_entity_id(kFighterId);
            n.set_buff_id(c.buffId);
            n.set_keep_time(2500);
            n.set_level(70);
            deliver(id, n);
            for (int type : {1, 2, 5, 21}) {
                const fightNS::BattleBuf* held = buffs->getBattleBuf(type);
                ASSERT_EQ(held != nullptr, type == c.type) << type;
                if (held == nullptr) continue;
                EXPECT_EQ(typeid(*held), *c.kind);
                EXPECT_EQ(held->m_value, c.value);
                EXPECT_EQ(held->m_endTime, BattleSync::kStartMs + 2500);
            }
        }
    }
    buffs->clearBuf();
    sync_->manager_.m_entityList.remove(&monster);
}

// A play head far past the act's end ends the act at the next step instead of running on.
TEST(FramePlayerBounds, APlayHeadAtTheIntLimitWrapsIntoTheAct) {
    fightNS::Entity entity;
    entity.init();
    toolData::actionDataSet::ActSetD data = tooldata_writer::act(1, "run");
    tooldata_writer::addImage(data, 0, "", 0, 10, {10, 10, 5, 5});
    auto* group = new fightNS::AnimationGroup();
    group->createAnimationDataByData(data);
    fightNS::FramePlayer* player = entity.getFramePlayer();
    ASSERT_NE(player, nullptr);
    player->playTarget(group->getAnimationDataByActId(1));
    player->setCurFrame(INT32_MAX);
    player->syncRunFrameCount(1);  // past the only key frame: the act has ended once
    EXPECT_EQ(player->m_loopCount, 1);
    EXPECT_GE(player->m_curFrame, 0);
    EXPECT_LT(player->m_curFrame, 10);
    group->release();
}

}  // namespace
