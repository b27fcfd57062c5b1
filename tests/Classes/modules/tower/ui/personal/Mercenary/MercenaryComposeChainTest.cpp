// A player's compose chain over the local game server, played by touches from the henchmen
// screen: a card opens the detail, its first slot the equipment slot, whose compose opens the
// recipe; the material is composed first, then the piece, and the slot comes back to wear it.
#include <gtest/gtest.h>

#include <vector>

#include "MaChaiComposeRequest.pb.h"
#include "MaChaiInstallEquipRequest.pb.h"
#include "OldHenchmenFixture.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryComposeEqMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEquipmentMediator.h"
#include "modules/tower/ui/upFightNum/FightNumGrades.h"
#include "support/OverLocalServer.h"

namespace {

using namespace oldhenchmen;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// World points of the sample layouts.
const cocos2d::Vec2 kFirstCard(195, 400), kFirstSlot(520, 240), kSlotButton(480, 170), kMaterial(480, 280),
    kComposeButton(480, 150);

class ComposeChainTest : public OverLocalServer<OldHenchmenTest> {
protected:
    void SetUp() override {
        OverLocalServer<OldHenchmenTest>::SetUp();
        if (HasFatalFailure()) return;
        // The test's own henchmen stand for the list: the server's list must not replace them.
        server_.social().setMode(163, AnswerMode::Withhold);
        TMessage::getInstance()->sendMsg(4, nullptr);  // a new game entry: the bag is asked for again
    }
    void TearDown() override {
        for (unsigned id : {84u, 87u, 86u, 79u, 78u}) town()->releaseMediator(id);
        manager()->m_composeTrail.clear();
        OverLocalServer<OldHenchmenTest>::TearDown();
    }
    void tapAt(cocos2d::Vec2 at) {
        began(at.x, at.y);
        ended(at.x, at.y);
        frames(12);
    }
    std::vector<uint32_t> composed() {
        std::vector<uint32_t> ids;
        for (const auto& f : server_.receivedWithId(175)) {
            MaChaiComposeRequest r;
            if (r.ParseFromString(f.body)) ids.push_back(r.id());
        }
        return ids;
    }
    fightNS::MercenaryEquipmentMediator* slot() {
        return dynamic_cast<fightNS::MercenaryEquipmentMediator*>(town()->getMediator(86, false));
    }
    fightNS::MercenaryComposeEqMediator* compose() {
        return dynamic_cast<fightNS::MercenaryComposeEqMediator*>(town()->getMediator(87, false));
    }

    // 92002 is made of one 92101, which is made of three 92201 pieces.
    TableRows<tagMaChaiEquipSet> equips_{store().m_MaChaiEquipSet,
                                         {equipRow(92002, 2, 20, {{92101, 1}}), equipRow(92101, 1, 1, {{92201, 3}}),
                                          equipRow(92201, 0, 1)}};
};

TEST_F(ComposeChainTest, TwoComposesMakeThePieceAndTheSlotWearsIt) {
    fightNS::_MercenaryInfo* h = owned(101101, "Aka", 30, 2);
    h->ownership = 0;
    manager()->m_equipments2.insert({101101, {0, 92002}});
    BusLog counts({1218});
    fightNS::openHenchmanEntry(scene_);
    // The screen asks for the henchman bag; the test's bag follows the server's answer.
    ASSERT_TRUE(pump([&] { return counts.count(1218) >= 1; }, 30000));
    bag({{92201, 3, 0}});
    frames(12);
    tapAt(kFirstCard);
    ASSERT_NE(town()->getMediator(79, false), nullptr);
    tapAt(kFirstSlot);
    ASSERT_NE(slot(), nullptr);
    EXPECT_EQ(slot()->controller()->state(), fightNS::MercenaryEquipmentControllor::kCompose);
    tapAt(kSlotButton);
    ASSERT_NE(compose(), nullptr);
    tapAt(kMaterial);  // 92101 is itself composed: its recipe opens
    ASSERT_EQ(static_cast<fightNS::MercenaryComposeEqControllor*>(compose()->getControler())->targetId(), 92101);
    tapAt(kComposeButton);
    ASSERT_TRUE(pump([&] {
        auto* c = compose();
        return c != nullptr && static_cast<fightNS::MercenaryComposeEqControllor*>(c->getControler())->targetId() == 92002;
    }, 30000));
    tapAt(kComposeButton);
    ASSERT_TRUE(pump([&] { return compose() == nullptr; }, 30000));
    EXPECT_EQ(composed(), (std::vector<uint32_t>{92101, 92002}));
    ASSERT_NE(slot(), nullptr);
    EXPECT_EQ(slot()->controller()->state(), fightNS::MercenaryEquipmentControllor::kWear);
    EXPECT_EQ(slot()->controller()->count(), 1);
    tapAt(kSlotButton);
    ASSERT_TRUE(pump([&] { return sent(165) == 1; }, 30000));
    MaChaiInstallEquipRequest r;
    ASSERT_TRUE(r.ParseFromString(server_.receivedWithId(165).back().body));
    EXPECT_EQ(r.id(), 101101u);
    EXPECT_EQ(r.pos(), 0u);
}

}  // namespace
