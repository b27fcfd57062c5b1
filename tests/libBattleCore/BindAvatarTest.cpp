/*
 * Checks how a fighter's wing effect is made, placed, replaced and let go. The wing id on the
 * fighter's judge leads to a wing row, that row to an avatar row, and the avatar's name together
 * with the running act's name to an animation file. The resulting effect is kept in m_binds under
 * the bind id until the fighter changes its act. A gap anywhere along that path leaves nothing
 * bound.
 */
#include "BattleLoopFixture.h"
#include "BindAvatar.h"
#include "EntityAction.h"
#include "RootInner.h"

namespace {

namespace kfs = toolData::actionDataSet::actions;

// Wings: 7 shows avatar 70 "wingA", 8 avatar 80 without a name, 9 avatar 99 without a row.
class WingBinding : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        using table_writer::RecordBytes;
        auto& tables = *fightNS::GameConfigData::getInstance();
        // In i32(70, 70) the first number is the byte offset of the avatar id within the row and
        // the second is the id itself.
        load(tables.m_WingSet, "WingSet", sizeof(tagWingSet),
             {RecordBytes(sizeof(tagWingSet)).i32(0, 7).i32(70, 70), RecordBytes(sizeof(tagWingSet)).i32(0, 8).i32(70, 80),
              RecordBytes(sizeof(tagWingSet)).i32(0, 9).i32(70, 99)});
        load(tables.m_AvatarResSet, "AvatarResSet", sizeof(tagAvatarResSet),
             {RecordBytes(sizeof(tagAvatarResSet)).i32(0, 70).text(4, 120, "wingA"),
              RecordBytes(sizeof(tagAvatarResSet)).i32(0, 80)});
        writeRole("hero", fighterRole("hero"));
        // The attack act is the only one with a wing file, which the missing file test relies on.
        writeAct("role/wingA_attack.anm", effectAct(950, "wingA_attack"));
        fighter_ = manager_->CreateMonster(0, rolePath("hero"), 1, 0, false, nullptr);
        ASSERT_NE(fighter_, nullptr);
        // The act must be running before a bind, since its name picks the wing file.
        fighter_->m_controller->setActName("attack", 1);
        // Facing left makes it visible that a wing takes over its owner's facing.
        fighter_->turnFaceRight(false);
    }
    // The fixture keeps both the data record and the set built on it until the test ends; moving
    // the unique_ptr leaves the record at the same address.
    fightNS::BindEffectSet* bind(int managerId, int x, int y, int startFrame) {
        auto d = std::make_unique<kfs::BindEffectSetD>();
        d->set_managerid(managerId);
        d->set_posx(x);
        d->set_posy(y);
        d->set_startframe(startFrame);
        sets_.push_back(std::make_unique<fightNS::BindEffectSet>(*d));
        datas_.push_back(std::move(d));
        return sets_.back().get();
    }
    fightNS::BindAvatar& avatar() { return *fighter_->getFramePlayer()->m_avatar; }
    // Freed effects can stay listed until the next cleanup, so inactive ones are left out of the
    // count.
    size_t effects() const {
        size_t n = 0;
        for (fightNS::Entity* e : manager_->getEntityList())
            if (e->objectType == fightNS::ENTITY_EFFECT && e->m_active != 0) ++n;
        return n;
    }

    fightNS::Entity* fighter_ = nullptr;
    std::vector<std::unique_ptr<kfs::BindEffectSetD>> datas_;
    // Declared after datas_, so the sets are destroyed before the records they were built from.
    std::vector<std::unique_ptr<fightNS::BindEffectSet>> sets_;
};

TEST_F(WingBinding, OneLoopingEffectPerBindIdBehindTheBodyReplacedWhenEnteredAgain) {
    fighter_->m_judge->m_wingId = 7;
    avatar().setBindEffect(bind(1, 5, 7, 3), fighter_->m_controller);
    ASSERT_EQ(avatar().m_binds.size(), 1u);
    fightNS::EntityEffect* wing = avatar().m_binds[1];
    EXPECT_EQ(wing->getActId(), 950);
    EXPECT_EQ(wing->getFramePlayer()->m_playType, 1);
    EXPECT_EQ(wing->getHolder()->getParent(), fighter_->getHolder()->m_root->m_body);
    // In cocos2d a child with a negative z order is drawn before its parent, which puts the wing
    // behind the body.
    EXPECT_EQ(wing->getHolder()->getLocalZOrder(), -1);
    EXPECT_EQ(wing->getHolder()->getPosition(), cocos2d::Vec2(5, 7));
    EXPECT_FALSE(wing->isFaceRight());  // the owner's facing
    EXPECT_EQ(wing->getFramePlayer()->m_curFrame, 3);
    EXPECT_EQ(wing->m_layer, fighter_->m_layer);

    avatar().setBindEffect(bind(1, 9, 11, 6), fighter_->m_controller);  // the same key frame again
    EXPECT_EQ(avatar().m_binds.size(), 1u);
    // The same object ends up bound, with the new position and start frame, so entering a key
    // frame repeatedly does not pile up effects.
    EXPECT_EQ(avatar().m_binds[1], wing);
    EXPECT_EQ(wing->getHolder()->getPosition(), cocos2d::Vec2(9, 11));
    EXPECT_EQ(wing->getFramePlayer()->m_curFrame, 6);
    EXPECT_EQ(effects(), 1u);

    avatar().setBindEffect(bind(2, 0, 0, 1), fighter_->m_controller);  // another bind id
    EXPECT_EQ(effects(), 2u);

    fighter_->m_controller->setActName("stand", 1);  // the next act frees them
    EXPECT_TRUE(avatar().m_binds.empty());
    EXPECT_EQ(effects(), 0u);
}

// A wing effect freed elsewhere (the battle's end frees every entity) whose pooled object is
// then another effect's: the next act forgets the bind and leaves that other effect alone.
TEST_F(WingBinding, AWingFreedElsewhereIsForgottenAndTheEffectMadeAfterItLivesOn) {
    fighter_->m_judge->m_wingId = 7;
    avatar().setBindEffect(bind(1, 5, 7, 3), fighter_->m_controller);
    ASSERT_EQ(avatar().m_binds.size(), 1u);
    manager_->freeEnity(avatar().m_binds[1]);
    // The cleanup takes the freed wing off the list, so its object can be handed out again by the
    // next creation, while m_binds still holds the old pointer.
    manager_->checkEntityClean();
    fightNS::EntityEffect* other = manager_->CreateEffect(std::string("role/wingA_attack.anm"), 0);
    ASSERT_NE(other, nullptr);
    other->setPlayType(1);
    fighter_->m_controller->setActName("stand", 1);  // the next act lets the binds go
    EXPECT_TRUE(avatar().m_binds.empty());
    // Freeing whatever the remembered pointer leads to would have deactivated this effect.
    EXPECT_EQ(other->m_active, 1);
    EXPECT_EQ(effects(), 1u);
}

TEST_F(WingBinding, WingsWithoutAnAvatarBindNothing) {
    // The attack act is running and its wing file exists, so only the table lookup can stop these
    // binds.
    for (int wing : {8, 9, 12}) {  // empty name, no avatar row, no wing row
        fighter_->m_judge->m_wingId = wing;
        avatar().setBindEffect(bind(1, 5, 7, 3), fighter_->m_controller);
        EXPECT_TRUE(avatar().m_binds.empty()) << wing;
        EXPECT_EQ(effects(), 0u) << wing;
    }
}

TEST_F(WingBinding, AMissingWingFileBindsNothing) {
    fighter_->m_judge->m_wingId = 7;
    // Wing 7 resolves through both tables here, which leaves the absent file as the one reason for
    // no bind.
    fighter_->m_controller->setActName("stand", 1);  // "role/wingA_stand.anm" does not exist
    avatar().setBindEffect(bind(1, 5, 7, 3), fighter_->m_controller);
    EXPECT_TRUE(avatar().m_binds.empty());
}

}  // namespace
