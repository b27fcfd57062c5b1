// Monsters the server announces (18) and henchmen called on a solo map, made from role files
// and table rows written into the test's own search path.
#include <gtest/gtest.h>

#include "engine/Label.h"

#include <cstring>
#include <functional>
#include <ctime>
#include <typeinfo>

#include "BattleBufKinds.h"
#include "BattleBufManager.h"
#include "BattleLoopFixture.h"
#include "BattleServerData.h"
#include "BrainGroup.h"
#include "EntityContainer.h"
#include "EntityHeaderNode.h"
#include "EntityHpNode.h"
#include "EntityJudge.h"
#include "support/HeapChecked.h"
#include "FightCompressData.h"
#include "MonsterAI.h"
#include "MonsterAiPolicy.h"
#include "RootInner.h"
#include "SyncCreateFightMachai.h"
#include "SyncCreateRole.h"
#include "SyncCreateZhuizhaiMachai.h"
#include "comm/ServerTimeManager.h"
#include "framework/comm/FakeClock.h"
#include "AttrIdDefine.h"
#include "game/PlayerOthers.h"
#include "game/ServerTool.h"
#include "game/st_OtherPlayerInfo.h"

#include "SyncCreateEntityNotify.pb.h"

namespace {

constexpr int kAvatar = 1;
constexpr int kHenchman = 50;
constexpr int kBuffBase = 900;

class Creation : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        toolData::ERoleSetD role = fighterRole("mob");
        auto& call = tooldata_writer::addAct(role, 9, "mazai");
        tooldata_writer::addImage(call, 1, "", 1, 6, {});
        tooldata_writer::addImage(tooldata_writer::addAct(role, 10, "die"), 1, "", 1, 6, {});
        writeRole("mob", role);
        using table_writer::RecordBytes;
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        RecordBytes avatar(sizeof(tagAvatarResSet));
        avatar.i32(0, kAvatar).text(4, 120, "mob");
        load(store.m_AvatarResSet, "AvatarResSet", sizeof(tagAvatarResSet), {avatar});
        std::vector<RecordBytes> monsters;
        // Rows 1 to 6 of the kind of their id, row 7 of kind 0.
        for (int id = 1; id <= 7; ++id) {
            RecordBytes m(sizeof(tagMonsterSet));
            m.i32(0, id).text(4, 100, "boss").i32(104, kAvatar).i32(108, 400).i32(276, id % 7)
                .f32(offsetof(tagMonsterSet, modelScale), 1.5f);
            monsters.push_back(m);
        }
        load(store.m_MonsterSet, "MonsterSet", sizeof(tagMonsterSet), monsters);
        RecordBytes henchman(sizeof(tagMaChaiSet));
        henchman.i32(0, kHenchman).text(4, 46, "helper").i32(50, kAvatar).i32(358, kBuffBase).f32(370, 0.8f);
        load(store.m_MaChaiSet, "MaChaiSet", sizeof(tagMaChaiSet), {henchman});
        // Quality level 4 takes row base + 1: super armour (kind 2) of 60 for 3 s.
        RecordBytes buff(sizeof(tagMaChaiBuffSet));
        buff.i32(0, kBuffBase + 1).i32(286, 2).f32(290, 60.0f).f32(294, 3.0f);
        load(store.m_MaChaiBuffSet, "MaChaiBuffSet", sizeof(tagMaChaiBuffSet), {buff});

        fightNS::IBattleInterface::battleSyncStruct = &pools_;
        fightNS::IBattleInterface::brainGroup = &brains_;
        fightNS::IBattleInterface::fightCompressData = &record_;
        fightNS::GameServerData::getInstance()->inTown = false;
        TMessage::getInstance()->listenMsg(614, bossHandle_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(614, bossHandle_);
        brains_.clear();
        fightNS::GameServerData::getInstance()->inTown = true;
        BattleLoopTest::TearDown();
        fightNS::IBattleInterface::battleSyncStruct = nullptr;
        fightNS::IBattleInterface::brainGroup = nullptr;
        fightNS::IBattleInterface::fightCompressData = nullptr;
    }

    static SyncCreateEntityNotify notice(uint64_t id, int monster) {
        SyncCreateEntityNotify n;
        n.set_entityid(id);
        n.set_monsterid(monster);
        n.set_posx(120);
        n.set_posy(60);
        n.set_camptype(2);
        n.set_showtype(0);
        n.set_timestamp(0);
        n.set_seed(4321);
        n.set_hpdegree(2.0f);
        n.set_defencedegree(1.0f);
        n.set_attackdegree(1.0f);
        return n;
    }
    // The id travels as the pointer value itself.
    void onBoss(TEvent* event) { bosses.push_back(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(event->data))); }

    fightNS::BattleServerData pools_;
    fightNS::BrainGroup brains_;
    fightNS::FightCompressData record_;
    std::vector<uint64_t> bosses;
    TEventHandle<Creation> bossHandle_{this, &Creation::onBoss};
};

TEST_F(Creation, AnnouncedMonstersArePlacedScaledAndSeededAndNamedBossesAnnounced) {
    const uint64_t bossId = 0x100000005ull;
    SyncCreateEntityNotify announced = notice(bossId, 3);
    ServerTool::getInstance()->sendMsg(18, &announced, false);
    for (int kind : {1, 5}) {
        SyncCreateEntityNotify n = notice(300 + kind, kind);
        ServerTool::getInstance()->sendMsg(18, &n, false);
    }
    fightNS::Entity* boss = manager_->getEntityById(bossId);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getPixPosX(), 120.0f);
    EXPECT_EQ(boss->getPixPosZ(), 60.0f);
    EXPECT_EQ(boss->m_camp, 2);
    EXPECT_FLOAT_EQ(boss->getModeSize(), 1.5f);
    ASSERT_NE(boss->m_judge, nullptr);
    EXPECT_EQ(boss->m_judge->m_hp, 800.0f);  // row HP 400 x degree 2
    EXPECT_EQ(bosses, (std::vector<uint64_t>{0x100000005ull}));  // only the kind-3 monster, its whole id
    EXPECT_NE(manager_->getEntityById(301), nullptr);
    EXPECT_NE(manager_->getEntityById(305), nullptr);
    SyncCreateEntityNotify missing = notice(400, 77);  // no such monster row
    ServerTool::getInstance()->sendMsg(18, &missing, false);
    EXPECT_EQ(manager_->getEntityById(400), nullptr);
}

bool nameShown(const fightNS::EntityMonster* m) { return m->m_headNode != nullptr && m->m_headNode->isVisible(); }
bool barShown(const fightNS::EntityMonster* m) { return m->m_hpNode != nullptr && m->m_hpNode->isVisible(); }

// By the row's kind: 1-2 a bar of the row's HP (not the scaled 800) and no name, 3-4 the row's
// name in yellow and no bar, 5-6 neither, 0 as the pool left it (neither). Every one's AI is born
// where it was placed.
TEST_F(Creation, AnnouncedMonstersShowTheirNameOrHpBarByKindAndAreBornWhereTheyStand) {
    struct Case {
        int row;
        bool name;
        bool bar;
    };
    const Case cases[] = {{1, false, true}, {2, false, true}, {3, true, false}, {4, true, false},
                          {5, false, false}, {6, false, false}, {7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SyncCreateEntityNotify n = notice(500 + c.row, c.row);
        n.set_posx(130 + c.row);
        n.set_posy(40 + c.row);
        ServerTool::getInstance()->sendMsg(18, &n, false);
        auto* monster = dynamic_cast<fightNS::EntityMonster*>(manager_->getEntityById(500 + c.row));
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(nameShown(monster), c.name);
        EXPECT_EQ(barShown(monster), c.bar);
        if (c.name) {
            EXPECT_EQ(monster->m_headNode->m_nameLabel->getString(), "boss");
            EXPECT_EQ(monster->m_headNode->m_nameLabel->getTextColor(), cocos2d::Color4B(255, 255, 0, 255));
        }
        if (c.bar) {
            EXPECT_EQ(monster->m_hpNode->m_curHp, 400.0f);
            EXPECT_EQ(monster->m_hpNode->m_maxHp, 400.0f);
        }
        ASSERT_NE(monster->m_aiPolicy, nullptr);
        EXPECT_EQ(monster->m_aiPolicy->getBornPosX(), 130 + c.row);
        EXPECT_EQ(monster->m_aiPolicy->getBornPosZ(), 40 + c.row);
    }
}

// A henchman walking the debt-collection screen: in the second container, the record's name in
// white, no bar, shown even when its pooled object was last a hidden town role; asked again
// under its id, the same.
TEST_F(Creation, ADebtHenchmanWalksTheSecondContainerNamedAndAskedAgainIsTheSame) {
    fightNS::GameServerData::getInstance()->hideCityRoles = true;
    fightNS::SyncCreateRole townRole;
    townRole.entityid = 900;
    townRole.avatarid = kAvatar;
    fightNS::Entity* hidden = brains_.createRoleEntity(townRole);
    fightNS::GameServerData::getInstance()->hideCityRoles = false;
    ASSERT_NE(hidden, nullptr);
    ASSERT_FALSE(hidden->getHolder()->isVisible());
    manager_->freeEnity(hidden);
    manager_->checkEntityClean();
    fightNS::SyncCreateZhuizhaiMachai record;
    record.avatarid = kAvatar;
    record.posx = 150;
    record.posy = 90;
    record.camptype = 1;
    record.name = "Ann";
    auto* walker = dynamic_cast<fightNS::EntityMonster*>(brains_.createZhuizhaiMazai(record));
    ASSERT_NE(walker, nullptr);
#ifndef GAME_CHUNKS_POISON
    ASSERT_EQ(walker, hidden);  // the pool gives the freed object back
#endif
    EXPECT_NE(walker->getEntityId(), 0u);
    EXPECT_EQ(manager_->getEntityById(walker->getEntityId()), walker);
    EXPECT_EQ(walker->m_layer, manager_->getZhuizhaiEntityHolder());
    EXPECT_EQ(walker->getHolder()->getParent(), manager_->getZhuizhaiEntityHolder());
    EXPECT_TRUE(walker->getHolder()->isVisible());
    EXPECT_EQ(walker->getPixPosX(), 150.0f);
    EXPECT_EQ(walker->getPixPosZ(), 90.0f);
    EXPECT_EQ(walker->m_camp, 1);
    ASSERT_TRUE(nameShown(walker));
    EXPECT_EQ(walker->m_headNode->m_nameLabel->getString(), "Ann");
    EXPECT_EQ(walker->m_headNode->m_nameLabel->getTextColor(), cocos2d::Color4B(255, 255, 255, 255));
    EXPECT_FALSE(barShown(walker));
    ASSERT_NE(walker->m_aiPolicy, nullptr);
    EXPECT_EQ(walker->m_aiPolicy->getJob(), -3);

    record.entityid = walker->getEntityId();
    record.name = "Bob";
    EXPECT_EQ(brains_.createZhuizhaiMazai(record), walker);
    EXPECT_EQ(walker->m_headNode->m_nameLabel->getString(), "Ann");
    record.entityid = 0;
    record.avatarid = kAvatar + 1;  // no avatar row
    EXPECT_EQ(brains_.createZhuizhaiMazai(record), nullptr);
}

// A plunder fighter takes its numbers from the record alone, level 1 and nothing else, its tree
// and interval, and seed 100; bar (HP, HP), no name; its AI is born where it stands.
TEST_F(Creation, APlunderFighterTakesTheRecordsNumbersAndIsBornWhereItStands) {
    fightNS::SyncCreateFightMachai record;
    record.avatarid = kAvatar;
    record.posx = 300;
    record.posy = 120;
    record.camptype = 2;
    record.hp = 5000;
    record.defence = 40;
    record.attack = 300;
    record.aiinterval = 80;
    record.name = "machai_AI";
    auto* fighter = dynamic_cast<fightNS::EntityMonster*>(brains_.createFightMazai(record));
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->m_camp, 2);
    EXPECT_EQ(fighter->getPixPosX(), 300.0f);
    EXPECT_EQ(fighter->getPixPosZ(), 120.0f);
    ASSERT_NE(fighter->m_aiPolicy, nullptr);
    EXPECT_EQ(fighter->m_aiPolicy->getBornPosX(), 300);
    EXPECT_EQ(fighter->m_aiPolicy->getBornPosZ(), 120);
    EXPECT_EQ(fighter->m_aiPolicy->getJob(), -4);
    fightNS::EntityJudge* judge = fighter->m_judge;
    ASSERT_NE(judge, nullptr);
    EXPECT_EQ(judge->m_hp, 5000.0f);
    EXPECT_EQ(judge->m_maxHp, 5000.0f);
    EXPECT_EQ(judge->m_attack, 300.0f);
    EXPECT_EQ(judge->m_defence, 40.0f);
    EXPECT_EQ(judge->m_level, 1.0f);
    EXPECT_EQ(judge->m_aiInterval, 80);
    EXPECT_EQ(judge->m_aiName, "machai_AI");
    for (float value : {judge->m_crit, judge->m_critResist, judge->m_hit, judge->m_dodge, judge->m_damageAddPecent,
                        judge->m_damagReducePercent, judge->m_critDamage})
        EXPECT_EQ(value, 0.0f);
    ReferenceRand expected(100);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(judge->m_rand.getRand(), expected.next()) << i;
    EXPECT_FALSE(nameShown(fighter));
    ASSERT_TRUE(barShown(fighter));
    EXPECT_EQ(fighter->m_hpNode->m_curHp, 5000.0f);
    EXPECT_EQ(fighter->m_hpNode->m_maxHp, 5000.0f);
    record.avatarid = kAvatar + 1;
    EXPECT_EQ(brains_.createFightMazai(record), nullptr);
}

TEST_F(Creation, TwoBrainGroupsFedTheSameNoticeMakeMonstersThatDrawAlike) {
    fightNS::BrainGroup second;
    SyncCreateEntityNotify n = notice(700, 1);
    fightNS::SyncCreateEntity a, b, c;
    for (auto* r : {&a, &b, &c}) {
        r->entityid = n.entityid();
        r->monsterid = n.monsterid();
        r->seed = n.seed();
        r->hpdegree = r->attackdegree = r->defencedegree = 1.0f;
    }
    b.entityid = 701;
    c.entityid = 702;
    c.seed = 99;
    fightNS::Entity* first = brains_.createMonsterEntity(a);
    fightNS::Entity* other = second.createMonsterEntity(b);
    fightNS::Entity* third = second.createMonsterEntity(c);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(third, nullptr);
    // Both follow the generator's sequence from the notice's seed; another seed its own.
    ReferenceRand alike(4321), apart(99);
    for (int i = 0; i < 5; ++i) {
        const double expected = alike.next();
        EXPECT_DOUBLE_EQ(first->m_judge->m_rand.getRand(), expected) << i;
        EXPECT_DOUBLE_EQ(other->m_judge->m_rand.getRand(), expected) << i;
        EXPECT_DOUBLE_EQ(third->m_judge->m_rand.getRand(), apart.next()) << i;
    }
}

TEST_F(Creation, AHenchmanCalledOnASoloMapAppearsAtTheNextPassBuffsItsOwnerAndLeavesAfterItsAct) {
    fightNS::Entity* owner = manager_->CreateMonster(1, rolePath("mob"), 1, 100, false, nullptr);
    ASSERT_NE(owner, nullptr);
    owner->setPixPosXZ(200, 50);
    brains_.getSender().sendCallMazai(kHenchman, 1, 2, 4, 10, 555, 30, 100);
    EXPECT_EQ(manager_->getEntityById(555), nullptr);  // queued, not yet made
    EXPECT_EQ(brains_.getQueuedMazaiCount(), 1u);
    manager_->onEnterFrame(1.0f / 60);
    fightNS::Entity* henchman = manager_->getEntityById(555);
    ASSERT_NE(henchman, nullptr);
    EXPECT_EQ(henchman->getPixPosX(), 200.0f);
    EXPECT_FLOAT_EQ(henchman->getModeSize(), 0.8f);
    EXPECT_EQ(henchman->getActName(), "mazai");
    auto* named = dynamic_cast<fightNS::EntityMonster*>(henchman);
    ASSERT_NE(named, nullptr);
    ASSERT_TRUE(nameShown(named));
    EXPECT_EQ(named->m_headNode->m_nameLabel->getString(), "helper");
    EXPECT_EQ(named->m_headNode->m_nameLabel->getTextColor(), cocos2d::Color4B(255, 255, 255, 255));
    ASSERT_NE(owner->getBufManager(), nullptr);
    EXPECT_NE(owner->getBufManager()->getBattleBuf(2), nullptr);
    // The buff is noted in the fight record: kind 2, 3 s, value 60.
    ASSERT_EQ(record_.getRecord().fightactioninfos_size(), 1);
    for (int i = 0; i < 20 && manager_->getEntityById(555) != nullptr; ++i) manager_->onEnterFrame(1.0f / 60);
    EXPECT_EQ(manager_->getEntityById(555), nullptr);
}

TEST_F(Creation, AHenchmanCallWithoutItsRowsIsDroppedWithALogLine) {
    fightNS::Entity* owner = manager_->CreateMonster(1, rolePath("mob"), 1, 100, false, nullptr);
    ASSERT_NE(owner, nullptr);
    brains_.getSender().sendCallMazai(kHenchman + 1, 1, 2, 4, 10, 556, 30, 100);
    ::testing::internal::CaptureStderr();
    manager_->onEnterFrame(1.0f / 60);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Assert failed: can't find tagAvatarResSet int BrainGroup::createEntity"), std::string::npos) << err;
    EXPECT_EQ(manager_->getEntityById(556), nullptr);
    EXPECT_EQ(brains_.getQueuedMazaiCount(), 0u);
}

// An announcement (18) naming the id of a living fighter makes nothing: the living one stays
// and no second fighter is taken from the pool, announced or drawn.
TEST_F(Creation, AnAnnouncementUnderALivingIdMakesNothingAndLeavesNothingBehind) {
    SyncCreateEntityNotify first = notice(700, 1);
    ServerTool::getInstance()->sendMsg(18, &first, false);
    fightNS::Entity* living = manager_->getEntityById(700);
    ASSERT_NE(living, nullptr);
    const size_t listed = manager_->getEntityList().size();
    bosses.clear();
    ::testing::internal::CaptureStderr();
    SyncCreateEntityNotify again = notice(700, 3);  // a boss under the same id
    ServerTool::getInstance()->sendMsg(18, &again, false);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("entity 700: id taken"), std::string::npos) << err;
    EXPECT_EQ(manager_->getEntityById(700), living);
    EXPECT_EQ(manager_->getEntityList().size(), listed);
    EXPECT_TRUE(bosses.empty()) << "no boss bar for a monster that was not made";
    EXPECT_EQ(brains_.getSender().sendCreateEntity(3, 2, 0, 0, 0, 700, 1.0f, 1.0f, 1.0f, -1), 0u);
}

// The fighters the server named 10000 and 10001 (the sample's hero after a re-login) stand
// before a stage script's monster or a pet takes an automatic id: each skips the held ids and
// is made and found under its own, as the pet boss fight for a player without a pet needs.
TEST_F(Creation, AnAutomaticIdSkipsTheIdsOfListedFighters) {
    struct Case {
        const char* name;
        std::function<uint64_t(fightNS::BrainGroup&)> make;
    };
    const Case cases[] = {
        {"scriptMonster", [](fightNS::BrainGroup& b) { return b.getSender().sendCreateEntity(1, 2, 0, 0, 0, 0, 1.0f, 1.0f, 1.0f, -1); }},
        {"pet", [](fightNS::BrainGroup& b) {
             fightNS::Entity* pet = b.getReceiver().createPetByAvatarId(kAvatar);
             return pet != nullptr ? pet->getEntityId() : 0u;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager_->clear();
        for (uint64_t held : {10000u, 10001u}) {
            SyncCreateEntityNotify n = notice(held, 1);
            ServerTool::getInstance()->sendMsg(18, &n, false);
            ASSERT_NE(manager_->getEntityById(held), nullptr);
        }
        ::testing::internal::CaptureStderr();
        const uint64_t id = c.make(brains_);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(id, 10002u);
        EXPECT_NE(manager_->getEntityById(10002), nullptr);
        EXPECT_EQ(err.find("id taken"), std::string::npos) << err;
    }
}

// The own hero and the other players of the scene: map 10 (an ordinary stage, birth points
// (11, 12) and (21, 22)) and map 5 (a boss raid).
class Players : public Creation {
protected:
    void SetUp() override {
        Creation::SetUp();
        using table_writer::RecordBytes;
        std::vector<RecordBytes> maps;
        for (auto [id, type] : {std::pair{10, 1}, std::pair{5, 5}, std::pair{12, 2}, std::pair{11, 11},
                                 std::pair{14, 4}, std::pair{15, 2}, std::pair{16, 2}}) {
            RecordBytes m(sizeof(tagMapSet));
            m.i32(0, id).i32(4, type).text(offsetof(tagMapSet, name), 40, id == 15 ? "arena" : "field").i32(180, 11).i32(184, 12).i32(188, 21).i32(192, 22);
            maps.push_back(m);
        }
        load(fightNS::GameConfigData::getInstance()->m_MapSet, "MapSet", sizeof(tagMapSet), maps);
        me()->setAttr(fightNS::ATTR_AVATAR_ID, kAvatar);
        me()->setAttr(fightNS::ATTR_JOB, 1);
    }
    void TearDown() override {
        me()->setAttr(fightNS::ATTR_SCENE_ID, 0);
        fightNS::GameServerData::getInstance()->wasInTown = true;
        for (auto& p : players_) TMessage::getInstance()->sendMsg(603, p.get(), false);
        for (auto& p : players_) fightNS::GameServerData::getInstance()->getPlayerOthers()->DelPlayer(p->getId());
        Creation::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    void enterScene(int sceneId) {
        me()->setAttr(fightNS::ATTR_SCENE_ID, sceneId);
        TMessage::getInstance()->sendMsg(300, nullptr, false);
    }
    fightNS::st_OtherPlayerInfo* player(uint64_t id) {
        players_.push_back(std::make_unique<fightNS::st_OtherPlayerInfo>());
        players_.back()->setId(id);
        players_.back()->setAttr(fightNS::ATTR_AVATAR_ID, kAvatar);
        players_.back()->setAttr(fightNS::ATTR_JOB, 2);
        return players_.back().get();
    }
    std::vector<std::unique_ptr<fightNS::st_OtherPlayerInfo>> players_;
};

TEST_F(Players, TheHeroIsBornAtTheFirstPointInABattleAndAtTheSecondBackInTown) {
    enterScene(10);
    fightNS::Entity* hero = manager_->getPlayer();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getEntityId(), kOwnId);
    EXPECT_EQ(hero->getPixPosX(), 11.0f);
    EXPECT_EQ(hero->getPixPosZ(), 12.0f);
    manager_->clear();
    fightNS::GameServerData::getInstance()->inTown = true;
    fightNS::GameServerData::getInstance()->wasInTown = false;  // back from a battle
    enterScene(10);
    ASSERT_NE(manager_->getPlayer(), nullptr);
    EXPECT_EQ(manager_->getPlayer()->getPixPosX(), 21.0f);
    EXPECT_EQ(manager_->getPlayer()->getPixPosZ(), 22.0f);
}

TEST_F(Players, OnABossRaidTheHeroGetsSuperArmourWithoutColourAndASceneWithoutRowMakesNothing) {
    enterScene(5);
    ASSERT_NE(manager_->getPlayer(), nullptr);
    ASSERT_NE(manager_->getPlayer()->getBufManager(), nullptr);
    EXPECT_NE(manager_->getPlayer()->getBufManager()->getBattleBuf(21), nullptr);
    manager_->clear();
    manager_->deathPlayer();
    ::testing::internal::CaptureStderr();
    enterScene(99);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("scene 99 has no map row"), std::string::npos) << err;
    EXPECT_EQ(manager_->getPlayer(), nullptr);
}

TEST_F(Players, PlayersEnteringAreShownWhileAtMostThirtyAreAndTheNextAfterOneLeaves) {
    me()->setAttr(fightNS::ATTR_SCENE_ID, 12);
    for (uint64_t id = 1; id <= 32; ++id) TMessage::getInstance()->sendMsg(602, player(20000 + id), false);
    // Shown while the count was at most 30: the 1st to the 31st.
    EXPECT_NE(manager_->getEntityById(20031), nullptr);
    EXPECT_EQ(manager_->getEntityById(20032), nullptr);
    EXPECT_EQ(brains_.getReceiver().getOtherShowCount(), 31);
    TMessage::getInstance()->sendMsg(603, players_[0].get(), false);
    EXPECT_EQ(manager_->getEntityById(20001), nullptr);
    TMessage::getInstance()->sendMsg(602, player(20033), false);
    EXPECT_NE(manager_->getEntityById(20033), nullptr);
}

TEST_F(Players, ASkillListChangeRelearnsTheSkillsThatHaveARowAndAnAttributeChangeReloadsTheJudge) {
    skills_ = {{3001, 100, 0, 0, 800, 0}};
    loadTables();
    me()->setAttr(fightNS::ATTR_SCENE_ID, 12);
    fightNS::st_OtherPlayerInfo* other = player(20001);
    TMessage::getInstance()->sendMsg(602, other, false);
    fightNS::Entity* entity = manager_->getEntityById(20001);
    ASSERT_NE(entity, nullptr);
    ASSERT_NE(entity->m_judge, nullptr);
    other->m_skills[0] = 3001;
    other->m_skills[1] = 4001;  // no row: not learned
    TMessage::getInstance()->sendMsg(659, other, false);
    EXPECT_EQ(entity->m_judge->m_learnedSkills, (std::map<int, int>{{3000, 3001}}));
    other->setAttr(fightNS::ATTR_MAX_HP, 900);
    TMessage::getInstance()->sendMsg(660, other, false);
    EXPECT_EQ(entity->m_judge->m_maxHp, 900.0f);
}

// A player with a pet brings it under a new id, with the owner's job, camp and place, noted in
// the owner's record; the own player's pet also sets when it first speaks (30 s on). A pet
// without its row stays away; a player leaving takes its pet along; the pet screen's own pet
// is job 1, camp 1 at (0, 0).
TEST_F(Players, APlayerBringsItsPetAndTheOwnPetSetsItsFirstLine) {
    using table_writer::RecordBytes;
    fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    RecordBytes pet(sizeof(tagPetSet));
    pet.i32(0, 301).i32(offsetof(tagPetSet, monsterId), kAvatar);
    load(store.m_PetSet, "PetSet", sizeof(tagPetSet), {pet});
    me()->setAttr(fightNS::ATTR_SCENE_ID, 12);
    fightNS::st_OtherPlayerInfo* owner = player(20001);
    owner->setAttr(fightNS::ATTR_PET, 301);
    owner->setAttr(fightNS::ATTR_POS_X, 70);
    owner->setAttr(fightNS::ATTR_POS_Y, 80);
    owner->m_campType = 2;
    fightNS::st_OtherPlayerInfo* strayed = player(20002);
    strayed->setAttr(fightNS::ATTR_PET, 302);  // no row
    me()->m_ownPetTimer = 0;
    TMessage::getInstance()->sendMsg(602, owner, false);
    TMessage::getInstance()->sendMsg(602, strayed, false);
    EXPECT_EQ(strayed->m_petEntityId, 0u);
    ASSERT_NE(owner->m_petEntityId, 0u);
    EXPECT_NE(owner->m_petEntityId, owner->getId());
    fightNS::Entity* follower = manager_->getEntityById(owner->m_petEntityId);
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->getPixPosX(), 70.0f);
    EXPECT_EQ(follower->getPixPosZ(), 80.0f);
    EXPECT_EQ(follower->m_camp, 2);
    ASSERT_NE(follower->m_aiPolicy, nullptr);
    EXPECT_EQ(follower->m_aiPolicy->getJob(), 2);
    EXPECT_EQ(me()->m_ownPetTimer, 0u);  // another player's pet says nothing of the own one
    TMessage::getInstance()->sendMsg(603, owner, false);
    EXPECT_EQ(manager_->getEntityById(owner->m_petEntityId), nullptr);

    me()->setAttr(fightNS::ATTR_PET, 301);
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    enterScene(10);
    const auto after = static_cast<uint32_t>(std::time(nullptr));
    ASSERT_NE(me()->m_petEntityId, 0u);
    fightNS::Entity* own = manager_->getEntityById(me()->m_petEntityId);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, manager_->getPlayer());
    EXPECT_EQ(own->getPixPosX(), 11.0f);  // beside the hero at the first birth point
    EXPECT_GE(me()->m_ownPetTimer, before + 30);
    EXPECT_LE(me()->m_ownPetTimer, after + 30);

    fightNS::Entity* shown = brains_.createPetEntity(kAvatar);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->getEntityId(), me()->m_petEntityId);
    EXPECT_EQ(shown->getPixPosX(), 0.0f);
    EXPECT_EQ(shown->getPixPosZ(), 0.0f);
    EXPECT_EQ(shown->m_camp, 1);
    EXPECT_EQ(shown->m_aiPolicy->getJob(), 1);
    EXPECT_EQ(brains_.createPetEntity(kAvatar + 1), nullptr);  // no avatar row

    me()->setAttr(fightNS::ATTR_PET, 0);
    me()->m_petEntityId = 0;
    me()->m_ownPetTimer = 0;
    load(store.m_PetSet, "PetSet", sizeof(tagPetSet), {});
}

// On a pet-boss map the hero's attack and maximum HP take the factor of the challenge mode and
// its HP the new maximum; a mode without its row, or another map, leaves them.
TEST_F(Players, OnAPetBossMapTheHeroFightsWithTheChallengeModesFactor) {
    using table_writer::RecordBytes;
    fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    RecordBytes mode(sizeof(tagPetBossCostSet));
    mode.i32(0, 2).i32(offsetof(tagPetBossCostSet, strength), 3).i32(offsetof(tagPetBossCostSet, actionCost), 12);
    load(store.m_PetBossCostSet, "PetBossCostSet", sizeof(tagPetBossCostSet), {mode});
    std::vector<RecordBytes> maps;
    for (auto [id, type] : {std::pair{13, 13}, std::pair{12, 2}}) {
        RecordBytes m(sizeof(tagMapSet));
        m.i32(0, id).i32(4, type).i32(180, 11).i32(184, 12).i32(188, 21).i32(192, 22);
        maps.push_back(m);
    }
    load(store.m_MapSet, "MapSet", sizeof(tagMapSet), maps);
    me()->setAttr(fightNS::ATTR_ATTACK, 100);
    me()->setAttr(fightNS::ATTR_MAX_HP, 900);
    struct Case {
        int scene;
        int mode;
        float attack, maxHp;
    };
    const Case cases[] = {{13, 2, 300, 2700}, {13, 3, 100, 900}, {12, 2, 100, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene * 10 + c.mode);
        fightNS::GameServerData::getInstance()->getPetManage()->setBattleMode(c.mode);
        enterScene(c.scene);
        fightNS::Entity* hero = manager_->getPlayer();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(hero->m_judge, nullptr);
        EXPECT_EQ(hero->m_judge->m_attack, c.attack);
        EXPECT_EQ(hero->m_judge->m_maxHp, c.maxHp);
        EXPECT_EQ(hero->m_judge->m_hp, c.maxHp);
        manager_->clear();
        manager_->deathPlayer();
    }
    fightNS::GameServerData::getInstance()->getPetManage()->setBattleMode(0);
    me()->setAttr(fightNS::ATTR_ATTACK, 0);
    me()->setAttr(fightNS::ATTR_MAX_HP, 0);
    load(store.m_PetBossCostSet, "PetBossCostSet", sizeof(tagPetBossCostSet), {});
}

// A player entering a map where fights go on across arrivals keeps the HP its record gives; the
// bar shows the judge's HP; one that arrives dead lies dead in a battle, not in town. On a boss
// raid it fights on with the stage tree of its job.
TEST_F(Players, AnEnteringPlayerShowsItsHpAndOneArrivingDeadPlaysDieInABattleOnly) {
    struct Case {
        int scene;
        int recordHp;
        bool town;
        float hp;  // the judge's, and the bar's current value in a battle
        bool dies;
    };
    const Case cases[] = {
        {11, 300, false, 300, false},  // type 11: the record's HP
        {5, 250, false, 250, false},   // boss raid: the record's HP
        {12, 300, false, 900, false},  // other maps: full from the attributes
        {11, 0, false, 0, true},
        {11, 0, true, 0, false},       // in town nobody lies dead
    };
    uint64_t id = 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene * 1000 + c.recordHp + (c.town ? 1 : 0));
        fightNS::GameServerData::getInstance()->inTown = c.town;
        me()->setAttr(fightNS::ATTR_SCENE_ID, c.scene);
        fightNS::st_OtherPlayerInfo* other = player(++id);
        other->setAttr(fightNS::ATTR_MAX_HP, 900);
        other->m_curHp = c.recordHp;
        ASSERT_EQ(fightNS::GameServerData::getInstance()->getPlayerOthers()->AddPlayer(other), 0);
        TMessage::getInstance()->sendMsg(602, other, false);
        auto* fighter = dynamic_cast<fightNS::EntityMonster*>(manager_->getEntityById(id));
        ASSERT_NE(fighter, nullptr);
        ASSERT_NE(fighter->m_judge, nullptr);
        EXPECT_EQ(fighter->m_judge->m_hp, c.hp);
        EXPECT_EQ(fighter->m_judge->m_maxHp, 900.0f);
        if (!c.town) {
            ASSERT_NE(fighter->m_hpNode, nullptr);
            EXPECT_EQ(fighter->m_hpNode->m_curHp, c.hp);
            EXPECT_EQ(fighter->m_hpNode->m_maxHp, 900.0f);
        }
        ASSERT_NE(fighter->m_controller, nullptr);
        EXPECT_EQ(fighter->m_controller->m_nextState == fightNS::STATE_DIE, c.dies);
        EXPECT_EQ(fighter->getActName() == "die", c.dies) << fighter->getActName();
        // On a boss raid the entering player fights on with the stage tree of its job.
        ASSERT_NE(fighter->m_monsterAI, nullptr);
        EXPECT_EQ(fighter->m_monsterAI->m_treeName, c.scene == 5 ? "turvik_PVE" : "");
    }
    fightNS::GameServerData::getInstance()->inTown = false;
}

// The players already in a scene when it loads: on a boss raid and where the raid's activity
// is of kind 4 they fight on their own with the stage tree of their job, the boss raid at an
// interval of 500; arenas prepare the arena tree; elsewhere the AI is cleared.
TEST_F(Players, PlayersInALoadedSceneGetTheAiOfTheirMap) {
    using table_writer::RecordBytes;
    fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    RecordBytes activity(sizeof(*store.m_ActivitySet.m_pData));
    activity.i32(0, 4).i32(628, 1).i32(632, 16);  // activity 4 lists raid 16
    load(store.m_ActivitySet, "ActivitySet", sizeof(*store.m_ActivitySet.m_pData), {activity});
    struct Case {
        int scene;
        const char* judgeTree;  // job 2's
        int judgeInterval;
        const char* running;    // the tree the fighter's AI runs
        int runInterval;  // of a running tree
    };
    const Case cases[] = {
        {5, "turvik_PVE", 500, "turvik_PVE", 500},  // boss raid
        {16, "turvik_PVE", 50, "turvik_PVE", 50},   // activity of kind 4
        {14, "turvik_PVP1", 50, "", 0},             // type 4
        {15, "turvik_PVP1", 50, "", 0},             // named "arena"
        {12, "", 200, "", 0},                       // anything else
    };
    uint64_t id = 40000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        fightNS::st_OtherPlayerInfo* other = player(++id);
        ASSERT_EQ(fightNS::GameServerData::getInstance()->getPlayerOthers()->AddPlayer(other), 0);
        enterScene(c.scene);
        auto* fighter = dynamic_cast<fightNS::EntityMonster*>(manager_->getEntityById(id));
        ASSERT_NE(fighter, nullptr);
        ASSERT_NE(fighter->m_judge, nullptr);
        ASSERT_NE(fighter->m_monsterAI, nullptr);
        EXPECT_EQ(fighter->m_judge->m_aiName, c.judgeTree);
        EXPECT_EQ(fighter->m_judge->m_aiInterval, c.judgeInterval);
        EXPECT_EQ(fighter->m_monsterAI->m_treeName, c.running);
        if (*c.running != 0) {
            EXPECT_EQ(fighter->m_monsterAI->m_interval, c.runInterval);
        }
        EXPECT_EQ(fighter->m_monsterAI->m_active, *c.running != 0);
        fightNS::GameServerData::getInstance()->getPlayerOthers()->DelPlayer(id);
        manager_->clear();
        manager_->deathPlayer();
    }
    load(store.m_ActivitySet, "ActivitySet", sizeof(*store.m_ActivitySet.m_pData), {});
}

// The quality buff a henchman gives its owner, kind by kind (kind 2 is the test above): a row of
// value v for 3 s on quality level 4. The owner has HP 100 of 400, attack 80 and defence 30 (an
// HP bonus adds to its HP); an enemy of camp 2 has attack 200, defence 40 and hit 80.
struct HenchmanBuffCase {
    const char* name;
    int kind;
    float value;
    const std::type_info* ownerBuf;  // the buff the owner holds under the kind, or none
    int ownerValue;
    const std::type_info* enemyBuf;
    int enemyValue;
    float ownerHp;
    float ownerSize;
    bool clearsCoolDowns;
};

class HenchmanBuffs : public Creation, public ::testing::WithParamInterface<HenchmanBuffCase> {
public:
    void onClear(TEvent*) { ++cleared; }

protected:
    int cleared = 0;
};

TEST_P(HenchmanBuffs, GoToTheOwnerOrItsEnemiesByKind) {
    const HenchmanBuffCase& c = GetParam();
    constexpr uint64_t kNowMs = 1700000000000ull;
    FakeClock clock(kNowMs);
    using table_writer::RecordBytes;
    RecordBytes buff(sizeof(tagMaChaiBuffSet));
    buff.i32(0, kBuffBase + 1).i32(286, c.kind).f32(290, c.value).f32(294, 3.0f);
    load(fightNS::GameConfigData::getInstance()->m_MaChaiBuffSet, "MaChaiBuffSet", sizeof(tagMaChaiBuffSet), {buff});
    fightNS::Entity* owner = manager_->CreateMonster(1, rolePath("mob"), 1, 100, false, nullptr);
    fightNS::Entity* enemy = manager_->CreateMonster(1, rolePath("mob"), 2, 101, false, nullptr);
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(enemy, nullptr);
    owner->m_judge->m_hp = 100;
    owner->m_judge->m_maxHp = 400;
    owner->m_judge->m_attack = 80;
    owner->m_judge->m_defence = 30;
    enemy->m_judge->m_attack = 200;
    enemy->m_judge->m_defence = 40;
    enemy->m_judge->m_hit = 80;
    constexpr int kEnemysOwn = 99;
    enemy->getBufManager()->addInvincibility(5000, kEnemysOwn);  // what kind 14 takes away
    TEventHandle<HenchmanBuffs> handle(this, &HenchmanBuffs::onClear);
    TMessage::getInstance()->listenMsg(612, handle);
    brains_.getSender().sendCallMazai(kHenchman, 1, 2, 4, 10, 555, 30, 100);
    manager_->onEnterFrame(1.0f / 60);
    TMessage::getInstance()->removeMsg(612, handle);
    ASSERT_NE(manager_->getEntityById(555), nullptr);

    const fightNS::BattleBuf* own = owner->getBufManager()->getBattleBuf(c.kind);
    ASSERT_EQ(own != nullptr, c.ownerBuf != nullptr);
    if (own != nullptr) {
        EXPECT_EQ(typeid(*own), *c.ownerBuf);
        EXPECT_EQ(own->m_value, c.ownerValue);
        EXPECT_EQ(own->m_endTime, kNowMs + 3000);
    }
    const fightNS::BattleBuf* theirs = enemy->getBufManager()->getBattleBuf(c.kind);
    ASSERT_EQ(theirs != nullptr, c.enemyBuf != nullptr);
    if (theirs != nullptr) {
        EXPECT_EQ(typeid(*theirs), *c.enemyBuf);
        EXPECT_EQ(theirs->m_value, c.enemyValue);
    }
    EXPECT_EQ(enemy->getBufManager()->getBattleBuf(kEnemysOwn) != nullptr, c.kind != 14);
    EXPECT_FLOAT_EQ(owner->m_judge->m_hp, c.ownerHp);
    EXPECT_FLOAT_EQ(owner->getModeSize(), c.ownerSize);
    EXPECT_EQ(cleared, c.clearsCoolDowns ? 1 : 0);
}

using namespace fightNS;
INSTANTIATE_TEST_SUITE_P(Kinds, HenchmanBuffs, ::testing::Values(
    HenchmanBuffCase{"invincible1", 1, 0, &typeid(BattleBufInvincibility), 0, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"hpRecover3", 3, 0.5f, nullptr, 0, nullptr, 0, 300, 1, false},  // 400 x 0.5 healed
    HenchmanBuffCase{"hpTimesCurrent4", 4, 0.5f, &typeid(BattleBufHPAdd), 50, nullptr, 0, 150, 1, false},
    HenchmanBuffCase{"attackTimes5", 5, 0.5f, &typeid(BattleBufAttackAdd), 40, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"defenceTimes6", 6, 0.5f, &typeid(BattleBufDefenceAdd), 15, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"critMul7", 7, 60, &typeid(BattleBufCritMul), 60, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"crit8", 8, 60, &typeid(BattleBufCrit), 60, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"hp9", 9, 60, &typeid(BattleBufHPAdd), 60, nullptr, 0, 160, 1, false},
    HenchmanBuffCase{"attack10", 10, 60, &typeid(BattleBufAttackAdd), 60, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"defence11", 11, 60, &typeid(BattleBufDefenceAdd), 60, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"damage12", 12, 60, &typeid(BattleBufDamageAdd), 60, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"damageTaken13", 13, 60, &typeid(BattleBufDamageSub), 60, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"clearEnemies14", 14, 0, nullptr, 0, nullptr, 0, 100, 1, false},
    HenchmanBuffCase{"enemyAttack15", 15, 0.25f, nullptr, 0, &typeid(BattleBufAttackAdd), -50, 100, 1, false},
    HenchmanBuffCase{"enemyDefence16", 16, 0.25f, nullptr, 0, &typeid(BattleBufDefenceAdd), -10, 100, 1, false},
    HenchmanBuffCase{"enemyHit17", 17, 0.25f, nullptr, 0, &typeid(BattleBufHit), -20, 100, 1, false},
    HenchmanBuffCase{"clearCoolDowns18", 18, 0, nullptr, 0, nullptr, 0, 100, 1, true},
    HenchmanBuffCase{"size19", 19, 0.5f, &typeid(BattleBufModleSize), 0, nullptr, 0, 100, 1.65f, false},
    HenchmanBuffCase{"enemySize20", 20, 0.5f, nullptr, 0, &typeid(BattleBufModleSize), 0, 100, 1, false},
    HenchmanBuffCase{"unknown21", 21, 60, nullptr, 0, nullptr, 0, 100, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
