// The boss-health sync of the monster panel, against the local game server on loopback.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "GuildBossSyncHpRequest.pb.h"
#include "IBattleInterface.h"
#include "LoginRequest.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "framework/game/LinkFixture.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/battle/ui/MonsterUIMediator.h"
#include "support/TableRows.h"

namespace {

// A logged-in link with one boss of 1000 HP in an entity manager of the test's own. SetUp ends
// with the login answered, so a test has only to open the map, hit the boss and look at what the
// server received.
class MonsterSync : public LinkFixture {
protected:
    static constexpr int kMapId = 7101;
    static constexpr int kBossRow = 30002;
    static constexpr uint64_t kBossEntity = 71;

    void SetUp() override {
        LinkFixture::SetUp();
        // Listening starts before the login is sent, so its answer, message 2, cannot slip by
        // unrecorded.
        answers_.listen(2);
        connect(bus_);
        LoginRequest login;
        login.set_channel(1);
        login.set_openid("open");
        login.set_key("k");
        login.set_source("");
        login.set_raw_openid("raw");
        login.set_raw_sid("sid");
        ASSERT_GT(tool_->send(1, login), 0);
        ASSERT_TRUE(pump([&] { return !answers_.withId(2).empty(); })) << "no login answer";
        // The entity manager is a global pointer; the old value is kept so that TearDown can put
        // it back.
        savedManager_ = fightNS::IBattleInterface::entityManager;
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        me()->setSceneId(kMapId);
    }
    // The panel goes first, while the manager and the table rows it was opened with still exist.
    // The global pointer is restored before the manager it pointed to is destroyed.
    void TearDown() override {
        panel_.reset();
        manager_->getEntityList().clear();
        fightNS::IBattleInterface::entityManager = savedManager_;
        manager_.reset();
        maps_.reset();
        monsters_.reset();
        me()->setSceneId(0);
        fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 1;
        if (root_ != nullptr) root_->release();
        LinkFixture::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    // Message 614 must come last: by then the map row, the monster row, the boss in the entity
    // list and the registered panel are all in place.
    void openOnMapOfKind(int kind) {
        tagMapSet map{};
        map.id = kMapId;
        map.type = kind;
        maps_ = std::make_unique<TableRows<tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                       std::vector<tagMapSet>{map});
        tagMonsterSet row{};
        row.id = kBossRow;
        row.hpBars = 1;
        monsters_ = std::make_unique<TableRows<tagMonsterSet>>(fightNS::GameConfigData::getInstance()->m_MonsterSet,
                                                               std::vector<tagMonsterSet>{row});
        boss_.m_judge->m_tableId = kBossRow;
        boss_.m_judge->m_hp = boss_.m_judge->m_maxHp = 1000;
        boss_.setEntityId(kBossEntity);
        boss_.m_active = 1;
        // The list holds the address of a fixture member, so the fixture keeps ownership and
        // TearDown empties the list.
        manager_->getEntityList().push_back(&boss_);
        root_ = new cocos2d::Node();
        panel_ = std::make_unique<fightNS::MonsterUIMediator>();
        panel_->registerTarget(root_);
        // The entity id travels as the pointer value itself, not as the address of a variable.
        TMessage::getInstance()->sendMsg(614, reinterpret_cast<void*>(static_cast<uintptr_t>(kBossEntity)));
    }
    // The message goes out while the judge still has its old HP, so the HP left is that value less
    // the amount: 1000 and a hit of 300 give 700.
    void hit(int amount) {
        fightNS::HitPointsChange change{amount, boss_.m_judge, 1};
        TMessage::getInstance()->sendMsg(613, &change);
        boss_.m_judge->m_hp -= static_cast<float>(amount);
    }
    template <class M>
    std::vector<M> sent(uint16_t id, size_t count) {
        // The result of pump is ignored: on a timeout the requests that did arrive are returned,
        // which is why callers assert the size before indexing.
        pump([&] { return server_.receivedWithId(id).size() >= count; }, 30000);
        std::vector<M> out;
        for (const auto& frame : server_.receivedWithId(id)) {
            M m;
            m.ParsePartialFromString(frame.body);
            out.push_back(m);
        }
        return out;
    }

    BusRecorder bus_;
    DispatchRecorder answers_;
    fightNS::EntityMonster boss_;
    std::unique_ptr<fightNS::EntityManager> manager_;
    fightNS::EntityManager* savedManager_ = nullptr;
    std::unique_ptr<TableRows<tagMapSet>> maps_;
    std::unique_ptr<TableRows<tagMonsterSet>> monsters_;
    std::unique_ptr<fightNS::MonsterUIMediator> panel_;
    cocos2d::Node* root_ = nullptr;
};

TEST_F(MonsterSync, GuildBossHitsSendTheHpLeftNeverBelowZero) {
    fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 3;
    openOnMapOfKind(14);
    hit(300);
    // 700 HP less 900 would be -200; the request carries 0, as curhp is compared as an unsigned
    // number.
    hit(900);  // overkill
    const auto requests = sent<GuildBossSyncHpRequest>(789, 2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].domainid(), 3u);
    EXPECT_EQ(requests[0].curhp(), 700u);
    EXPECT_EQ(requests[1].curhp(), 0u);
    // Kind 14 reports with 789 and kind 13 with 737, so each of the two tests also checks that the
    // other request stays away.
    EXPECT_TRUE(server_.receivedWithId(737).empty());
}

TEST_F(MonsterSync, PetBossHitsSendTheHpLeft) {
    openOnMapOfKind(13);
    hit(250);
    const auto requests = sent<PetDealerSyncHpRequest>(737, 1);
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(requests[0].curhp(), 750u);
    EXPECT_TRUE(server_.receivedWithId(789).empty());
}

TEST_F(MonsterSync, OtherMapsSendNothing) {
    openOnMapOfKind(1);
    hit(250);
    // The condition is never true, so this waits out the whole limit and gives an unwanted request
    // time to arrive before the lists are checked.
    pump([] { return false; }, 200);
    EXPECT_TRUE(server_.receivedWithId(789).empty());
    EXPECT_TRUE(server_.receivedWithId(737).empty());
}

}  // namespace
