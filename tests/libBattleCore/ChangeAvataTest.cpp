/*
 * Checks the swap of a living fighter's look for that of another avatar. The setup provides avatar
 * rows and two role files and creates a fighter from the first role. changeAvata then finds the
 * model through the avatar's row, takes the animation group from the manager's data cache and
 * requests a stand, which the next onEnterFrame carries out. Where no role can be found, the group
 * and the state stay as they were.
 */
#include "BattleLoopFixture.h"

namespace {

// Avatar rows: 5 "hero2", 6 without a model, 7 a model whose role file does not exist.
class ChangeAvata : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        using table_writer::RecordBytes;
        // The id lies at byte 0 and the model name in 120 bytes from byte 4; row 6 leaves the name
        // unwritten.
        load(fightNS::GameConfigData::getInstance()->m_AvatarResSet, "AvatarResSet", sizeof(tagAvatarResSet),
             {RecordBytes(sizeof(tagAvatarResSet)).i32(0, 5).text(4, 120, "hero2"),
              RecordBytes(sizeof(tagAvatarResSet)).i32(0, 6),
              RecordBytes(sizeof(tagAvatarResSet)).i32(0, 7).text(4, 120, "nobody")});
        writeRole("hero", fighterRole("hero"));
        toolData::ERoleSetD other = fighterRole("hero2");
        other.set_movespeed(9);
        writeRole("hero2", other);
        fighter_ = manager_->CreateMonster(0, rolePath("hero"), 1, 0, false, nullptr);
        ASSERT_NE(fighter_, nullptr);
        before_ = fighter_->getAnimationGroup();
    }

    fightNS::Entity* fighter_ = nullptr;
    fightNS::AnimationGroup* before_ = nullptr;
};

TEST_F(ChangeAvata, TheNewRoleIsCachedAndTheFighterStandsWithoutTheStateChecks) {
    fighter_->m_controller->m_nextState = fightNS::STATE_DIE;  // changeState(1) would keep this
    fighter_->changeAvata(5, false);
    fightNS::AnimationGroup* group = fighter_->getAnimationGroup();
    ASSERT_NE(group, before_);
    // The cache hands out one group per path and flags, so equal pointers show the fighter shares
    // the cached one.
    EXPECT_EQ(group, manager_->getDataCache()->GetRoleAnimation(rolePath("hero2"), false, true));
    EXPECT_FLOAT_EQ(group->m_config.movespeed, 9);
    EXPECT_NE(group->getAnimationDataByName("walk"), nullptr);
    EXPECT_EQ(fighter_->m_controller->m_nextState, fightNS::STATE_STAND);
    fighter_->onEnterFrame();
    EXPECT_EQ(fighter_->getStateName(), fightNS::STATE_STAND);
    EXPECT_EQ(fighter_->getActName(), "stand");
}

TEST_F(ChangeAvata, TheCommonOnlyFlagGoesToTheCache) {
    fighter_->changeAvata(5, true);
    ASSERT_NE(fighter_->getAnimationGroup(), before_);
    EXPECT_TRUE(fighter_->getAnimationGroup()->m_commonActsOnly);
    EXPECT_EQ(fighter_->getAnimationGroup()->getAnimationDataByName("walk"), nullptr);
}

TEST_F(ChangeAvata, AnAvatarWithoutALookKeepsThePresentOne) {
    // After this frame no next state is pending, which the check for 0 below relies on.
    fighter_->onEnterFrame();
    for (int avatar : {99, 6, 7}) {
        fighter_->changeAvata(avatar, false);
        EXPECT_EQ(fighter_->getAnimationGroup(), before_) << avatar;
        EXPECT_EQ(fighter_->m_controller->m_nextState, 0) << avatar;
    }
}

}  // namespace
