// The sample armour's chain of two levels played over the local game server with the sample
// equipment rows as the sample data's file holds them: the server's henchman bag holds five scraps; the detail's slot opens the
// armour's recipe, its mirror is composed from three scraps, then the armour from the mirror
// and two scraps; the slot comes back to wear it, and the bag asked for again answers with the
// server's counts after both composes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MaChaiComposeRequest.pb.h"
#include "OldHenchmenFixture.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryComposeEqMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEquipmentMediator.h"
#include "modules/tower/ui/upFightNum/FightNumGrades.h"
#include "support/OverLocalServer.h"

namespace {

using namespace oldhenchmen;

constexpr int kArmour = 92010, kMirror = 92011, kScrap = 92012;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// World points of the sample layouts.
const cocos2d::Vec2 kFirstCard(195, 400), kFirstSlot(520, 240), kSlotButton(480, 170), kLeftMaterial(340, 280),
    kComposeButton(480, 150);

class SampleChainTest : public OverLocalServer<OldHenchmenTest> {
protected:
    void SetUp() override {
        OverLocalServer<OldHenchmenTest>::SetUp();
        if (HasFatalFailure()) return;
        // The test's own henchman stands for the list: the server's list must not replace it.
        server_.social().setMode(163, AnswerMode::Withhold);
        ResMapTempete<tagMaChaiEquipSet> file;
        ASSERT_EQ(file.loadData("excelData/MaChaiEquipSet.bin"), 0);
        const tagMaChaiEquipSet* rows = file.getData();
        sampleEquips_ = std::make_unique<TableRows<tagMaChaiEquipSet>>(
            store().m_MaChaiEquipSet, std::vector<tagMaChaiEquipSet>(rows, rows + file.getCount()));
        HoldingsWorld w = server_.holdings().world();
        w.bags[9].chips = {{static_cast<uint32_t>(kScrap), 5, 0, 0}};
        server_.holdings().setWorld(w);
        manager()->m_composeTrail.clear();  // an earlier screen's trail would hide the root
        TMessage::getInstance()->sendMsg(4, nullptr);  // a new game entry: the bag is asked for again
    }
    void TearDown() override {
        for (unsigned id : {84u, 87u, 86u, 79u, 78u}) town()->releaseMediator(id);
        manager()->m_composeTrail.clear();
        sampleEquips_.reset();
        OverLocalServer<OldHenchmenTest>::TearDown();
    }
    void tapAt(cocos2d::Vec2 at) {
        began(at.x, at.y);
        ended(at.x, at.y);
        frames(12);
    }
    fightNS::MercenaryEquipmentMediator* slot() {
        return dynamic_cast<fightNS::MercenaryEquipmentMediator*>(town()->getMediator(86, false));
    }
    fightNS::MercenaryComposeEqMediator* compose() {
        return dynamic_cast<fightNS::MercenaryComposeEqMediator*>(town()->getMediator(87, false));
    }
    int target() {
        fightNS::MercenaryComposeEqMediator* c = compose();
        return c != nullptr ? static_cast<fightNS::MercenaryComposeEqControllor*>(c->getControler())->targetId() : 0;
    }
    std::unique_ptr<TableRows<tagMaChaiEquipSet>> sampleEquips_;

    uint32_t served(int id) {
        // The world comes back as a copy: keep it while its chips are read.
        const HoldingsWorld world = server_.holdings().world();
        for (const HoldingsWorld::Chip& c : world.bags.at(9).chips)
            if (c.id == static_cast<uint32_t>(id)) return c.num;
        return 0;
    }
};

TEST_F(SampleChainTest, FiveScrapsMakeTheArmourAndTheBagAnswersTheCountsAfter) {
    const tagMaChaiEquipSet* armour = store().m_MaChaiEquipSet.getDataById(kArmour);
    ASSERT_NE(armour, nullptr) << "the sample armour's row";
    fightNS::_MercenaryInfo* h = owned(101101, "Aka", armour->level, 2);
    h->ownership = 0;
    manager()->m_equipments2.insert({101101, {0, kArmour}});  // nothing in play fills the slot list
    BusLog counts({1218});
    fightNS::openHenchmanEntry(scene_);
    ASSERT_TRUE(pump([&] { return counts.count(1218) >= 1; }, 30000));
    ASSERT_EQ(manager()->getChipCount(kScrap), 5);

    tapAt(kFirstCard);
    tapAt(kFirstSlot);
    ASSERT_NE(slot(), nullptr);
    EXPECT_EQ(slot()->controller()->state(), fightNS::MercenaryEquipmentControllor::kCompose);
    tapAt(kSlotButton);
    ASSERT_EQ(target(), kArmour);
    tapAt(kLeftMaterial);  // the mirror is itself composed: its recipe opens
    ASSERT_EQ(target(), kMirror);
    const size_t before = sent(175);
    tapAt(kComposeButton);
    ASSERT_TRUE(pump([&] { return target() == kArmour; }, 30000));
    tapAt(kComposeButton);
    ASSERT_TRUE(pump([&] { return compose() == nullptr; }, 30000));
    ASSERT_EQ(sent(175), before + 2);
    ASSERT_NE(slot(), nullptr);
    EXPECT_EQ(slot()->controller()->state(), fightNS::MercenaryEquipmentControllor::kWear);

    EXPECT_EQ(served(kScrap), 0u);
    EXPECT_EQ(served(kMirror), 0u);
    EXPECT_EQ(served(kArmour), 1u);
    const int answers = counts.count(1218);
    manager()->sendGetBagItemsReq();
    ASSERT_TRUE(pump([&] { return counts.count(1218) > answers; }, 30000));
    EXPECT_EQ(manager()->getChipCount(kScrap), 0);
    EXPECT_EQ(manager()->getChipCount(kMirror), 0);
    EXPECT_EQ(manager()->getChipCount(kArmour), 1);
}

}  // namespace
