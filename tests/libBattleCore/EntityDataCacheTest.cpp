/*
 * Drives the battle's data cache through a live manager: it builds act groups from role and effect
 * files at once, widened later or step by step, and hands out fighters and effects that use them.
 * The tests write small files, ask for groups or entities by path and compare pointers as much as
 * contents, because sharing one group per path is the rule many of them lean on. An entity made
 * straight through the cache is not in the manager's list, so a test either lists it or frees it
 * by hand.
 */
#include <cstdio>

#include "BattleLoopFixture.h"

namespace {

using fightNS::AnimationGroup;

class DataCache : public BattleLoopTest {
protected:
    fightNS::EntityDataCache& cache() { return *manager_->getDataCache(); }
};

// The second argument asks for the common acts only, the third for the acts to be built at once.
// Widening has to add to the same object, since whoever already holds the group must see the new
// acts too.
TEST_F(DataCache, CommonOnlyThenFullIsOneGroupWidenedInPlace) {
    writeRole("hero", fighterRole("hero"));
    AnimationGroup* group = cache().GetRoleAnimation(rolePath("hero"), true, true);
    ASSERT_NE(group, nullptr);
    EXPECT_NE(group->getAnimationDataByName("stand"), nullptr);
    EXPECT_EQ(group->getAnimationDataByName("walk"), nullptr);
    // Remembered so that the check after widening can tell a kept act from an equal one built
    // anew.
    fightNS::AnimationAct* stand = group->getAnimationDataByName("stand");

    EXPECT_EQ(cache().GetRoleAnimation(rolePath("hero"), false, true), group);
    EXPECT_NE(group->getAnimationDataByName("walk"), nullptr);
    EXPECT_EQ(group->getAnimationDataByName("stand"), stand);  // kept, not rebuilt
    EXPECT_FALSE(group->m_commonActsOnly);

    EXPECT_EQ(cache().GetRoleAnimation(rolePath("hero"), true, true), group);
    EXPECT_NE(group->getAnimationDataByName("walk"), nullptr);  // never narrowed
}

TEST_F(DataCache, FullThenCommonOnlyIsReturnedUnchanged) {
    writeRole("hero", fighterRole("hero"));
    AnimationGroup* group = cache().GetRoleAnimation(rolePath("hero"), false, true);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(cache().GetRoleAnimation(rolePath("hero"), true, true), group);
    EXPECT_FALSE(group->m_commonActsOnly);
    EXPECT_NE(group->getAnimationDataByName("walk"), nullptr);
    // The larger of the two numbers, not their sum, which would be 4.
    EXPECT_EQ(cache().GetRoleAnimationMaxCount(rolePath("hero")), 3);  // three acts, one property
}

// With the third argument false the group comes back with no act built. Build steps count from 0
// while the act ids of this role count from 1: step 0 gives act 1, step 1 gives act 2, and act 3
// still waits for step 2.
TEST_F(DataCache, StepwiseBuildOfARoleLoadedWithoutBuilding) {
    writeRole("hero", fighterRole("hero"));
    AnimationGroup* group = cache().GetRoleAnimation(rolePath("hero"), false, false);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getAnimationDataByActId(2), nullptr);
    cache().initNextRoleAnimation(rolePath("hero"), 0);
    cache().initNextRoleAnimation(rolePath("hero"), 1);
    EXPECT_NE(group->getAnimationDataByActId(1), nullptr);
    EXPECT_NE(group->getAnimationDataByActId(2), nullptr);
    EXPECT_EQ(group->getAnimationDataByActId(3), nullptr);
    EXPECT_NE(group->getHitProperSetD(0), nullptr);
}

TEST_F(DataCache, AutomaticIdsCountFrom10000AndAGivenIdIsKept) {
    writeRole("hero", fighterRole("hero"));
    fightNS::Entity* a = cache().CreateMonster(rolePath("hero"), 2, false, 0);
    fightNS::Entity* b = cache().CreateMonster(rolePath("hero"), 1, false, 0);
    // 4294967298 is 2 to the power 32 plus 2, so an id squeezed into 32 bits on the way would come
    // back as 2.
    fightNS::Entity* c = cache().CreateMonster(rolePath("hero"), 1, false, 4294967298ull);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->getEntityId(), 10000u);
    EXPECT_EQ(b->getEntityId(), 10001u);
    EXPECT_EQ(c->getEntityId(), 4294967298ull);
    EXPECT_EQ(a->m_camp, 2);
    EXPECT_EQ(a->objectType, 1);
    EXPECT_EQ(a->m_active, 1);
    EXPECT_EQ(a->getAnimationGroup(), cache().GetRoleAnimation(rolePath("hero"), false, true));
    EXPECT_EQ(a->m_controller->getCurrentStateName(), fightNS::STATE_STAND);
    // Listing hands the three to the manager, so the clear below covers them.
    for (fightNS::Entity* e : {a, b, c}) manager_->addEntityToList(e);

    manager_->clear();
    // Clearing starts the automatic ids over: the next one is 10000 again, not 10002.
    fightNS::Entity* d = cache().CreateMonster(rolePath("hero"), 2, false, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getEntityId(), 10000u);
    manager_->addEntityToList(d);
}

// A fighter the server named 10001 (the sample's player) is listed before the automatic ids
// reach it: the next monster skips its id, so both are found by their own ids.
TEST_F(DataCache, AnAutomaticIdSkipsTheIdOfAListedFighter) {
    writeRole("hero", fighterRole("hero"));
    // Made by the manager rather than the cache, because only a listed fighter can be found by its
    // id and skipped.
    fightNS::Entity* player = manager_->CreateMonster(0, rolePath("hero"), 1, 10001, false, nullptr);
    ASSERT_NE(player, nullptr);
    fightNS::Entity* first = manager_->CreateMonster(0, rolePath("hero"), 1, 0, false, nullptr);
    fightNS::Entity* second = manager_->CreateMonster(0, rolePath("hero"), 1, 0, false, nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getEntityId(), 10000u);
    EXPECT_EQ(second->getEntityId(), 10002u);
    for (fightNS::Entity* e : {player, first, second}) EXPECT_EQ(manager_->getEntityById(e->getEntityId()), e);
}

TEST_F(DataCache, TwoEffectsOfOnePathParseItOnceAndShareTheGroup) {
    writeAct("role/spark.anm", effectAct(900, "spark"));
    fightNS::EntityEffect* first = cache().CreateEffect("role/spark.anm", 1);
    ASSERT_NE(first, nullptr);
    std::remove(path("role/spark.anm").c_str());  // a second parse would find nothing
    fightNS::EntityEffect* second = cache().CreateEffect("role/spark.anm", 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getAnimationGroup(), second->getAnimationGroup());
    // No act was named, so the effect starts on the act of its file, 900, at frame 1.
    EXPECT_EQ(second->getActId(), 900);
    EXPECT_EQ(second->getFramePlayer()->m_curFrame, 1);
    EXPECT_EQ(second->m_camp, 2);
    EXPECT_EQ(second->objectType, fightNS::ENTITY_EFFECT);
    cache().FreeEnity(first);
    cache().FreeEnity(second);
}

TEST_F(DataCache, EffectOfAGroupNeedsTheAct) {
    writeAct("role/spark.anm", effectAct(900, "spark"));
    AnimationGroup* group = cache().GetEffectAnimation("role/spark.anm");
    ASSERT_NE(group, nullptr);
    // An act id the group lacks gives null, not an effect with nothing to play.
    EXPECT_EQ(cache().CreateEffect(group, 0, 901), nullptr);
    fightNS::EntityEffect* effect = cache().CreateEffect(group, 0, 900);
    ASSERT_NE(effect, nullptr);
    cache().FreeEnity(effect);
}

TEST_F(DataCache, UsedEffectsRiseAndFallAndClearLeavesThem) {
    writeAct("role/spark.anm", effectAct(900, "spark"));
    // Counted from whatever is in use at the start, so the test does not rely on zero.
    const int before = cache().getUsedEffectNum();
    fightNS::EntityEffect* a = cache().CreateEffect("role/spark.anm", 0);
    fightNS::EntityEffect* b = cache().CreateEffect("role/spark.anm", 0);
    EXPECT_EQ(cache().getUsedEffectNum(), before + 2);
    cache().FreeEnity(a);
    EXPECT_EQ(cache().getUsedEffectNum(), before + 1);
    // One effect is still out here. The clear must leave both it and the count alone, or freeing
    // it afterwards would bring the count below where it began.
    cache().clear();
    EXPECT_EQ(cache().getUsedEffectNum(), before + 1);
    cache().FreeEnity(b);
    EXPECT_EQ(cache().getUsedEffectNum(), before);
}

TEST_F(DataCache, FreeingAnEntityThePoolsDidNotMakeLeavesItAlone) {
    // Another kind, and the pools' own kinds on a plain entity made elsewhere.
    for (int kind : {5, 1 /* fighter */, fightNS::ENTITY_EFFECT}) {
        SCOPED_TRACE(kind);
        // This entity lives on the stack. A pool that took it in by its kind alone would keep a
        // pointer to an object that is gone after this turn of the loop.
        fightNS::Entity other;
        other.init();
        other.objectType = kind;
        other.m_entityId = 42;
        other.m_camp = 2;
        const int usedEffects = cache().getUsedEffectNum();
        cache().FreeEnity(&other);
        EXPECT_EQ(other.m_active, 1);
        EXPECT_EQ(other.m_entityId, 42u);
        EXPECT_EQ(other.m_camp, 2);
        EXPECT_EQ(cache().getUsedEffectNum(), usedEffects);
    }
}

TEST_F(DataCache, MissingEmptyOrDamagedFilesCreateNothing) {
    writeRaw("role/empty.mobile", {});
    writeRaw("role/broken.mobile", {0x0a, 0x05, 0x01});
    writeRaw("role/empty.anm", {});
    writeRaw("role/broken.anm", {0xff, 0xff, 0xff});
    for (const char* role : {"role/absent.mobile", "role/empty.mobile", "role/broken.mobile"}) {
        EXPECT_EQ(cache().CreateMonster(role, 1, false, 0), nullptr) << role;
        EXPECT_EQ(manager_->CreateMonster(0, role, 1, 0, false, nullptr), nullptr) << role;
    }
    for (const char* effect : {"role/absent.anm", "role/empty.anm", "role/broken.anm"}) {
        EXPECT_EQ(cache().CreateEffect(effect, 0), nullptr) << effect;
        EXPECT_EQ(manager_->CreateEffect(std::string(effect), 0), nullptr) << effect;
    }
    // The failed calls through the manager must not have listed a null either.
    EXPECT_TRUE(manager_->getEntityList().empty());
    EXPECT_EQ(manager_->getAutoEntityId(), 10000);  // no id was spent
}

// Groups of a cleared battle, and the parsed files their acts point into, go once the last
// entity lets go of them: over several battles nothing piles up.
TEST_F(DataCache, ClearedBattlesLeaveNoGroupBehind) {
    writeRole("hero", fighterRole("hero"));
    writeAct("role/spark.anm", effectAct(900, "spark"));
    for (int battle = 0; battle < 3; ++battle) {
        fightNS::Entity* hero = manager_->CreateMonster(0, rolePath("hero"), 1, 0, false, nullptr);
        fightNS::EntityEffect* spark = manager_->CreateEffect(std::string("role/spark.anm"), 0);
        ASSERT_TRUE(hero && spark);
        AnimationGroup* role = hero->getAnimationGroup();
        AnimationGroup* effect = spark->getAnimationGroup();
        // The test's own reference keeps each group alive past the clear, so that its count can
        // still be read. A count of 1 then means that nobody else holds it.
        role->retain();
        effect->retain();
        manager_->clear();
        EXPECT_EQ(role->getReferenceCount(), 1u) << "battle " << battle;
        EXPECT_EQ(effect->getReferenceCount(), 1u) << "battle " << battle;
        // The last reference goes here, which destroys the group before the next battle asks for
        // the same path.
        role->release();
        effect->release();
    }
}

}  // namespace
