// The town's hero and the wing list over the local game server: a wing worn from the list is
// drawn on the hero by the battle receiver (local 341 after the server's own record), and taking
// it off takes it from the hero.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleReceiver.h"
#include "EnterGameRequest.pb.h"
#include "EntityJudge.h"
#include "LocalGameServer.h"
#include "game/WingDataManage.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"
#include "support/OverLocalServer.h"
#include "support/TableRows.h"
#include "../CityFixture.h"

namespace {

constexpr int kWing = 57001;

class WingHero : public OverLocalServer<CityTest> {
protected:
    void SetUp() override {
        OverLocalServer<CityTest>::SetUp();
        if (HasFatalFailure()) return;
        tagWingSet first = tableRow<tagWingSet>(kWing), named = tableRow<tagWingSet>(kWing);
        named.star = named.step = 1;
        wingRows_ = std::make_unique<TableRows<tagWingSet, ResMultiMapTempete>>(
            fightNS::GameConfigData::getInstance()->m_WingSet, std::vector<tagWingSet>{first, named});
        savedWing_ = player()->getAttr(fightNS::ATTR_WING_ID);
        player()->setAttr(fightNS::ATTR_WING_ID, 0);
        HoldingsWorld w = server_.holdings().world();
        w.wings = {{kWing, 0, 0, 0}};
        server_.holdings().setWorld(w);
        // The server tells the role it entered with; the own record takes only its own id.
        EnterGameRequest enter;
        enter.set_playerid(player()->getId());
        tool_->send(9, enter);
        ASSERT_TRUE(pump([this] { return sent(9) == 1; }));
    }
    void TearDown() override {
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        receiver_.reset();
        hub()->getWingDataManage()->clear();
        player()->setAttr(fightNS::ATTR_WING_ID, savedWing_);
        wingRows_.reset();
        OverLocalServer<CityTest>::TearDown();
    }
    int heroWing() const { return hero_->m_judge != nullptr ? hero_->m_judge->m_wingId : -1; }

    std::unique_ptr<fightNS::BattleReceiver> receiver_;
    std::unique_ptr<TableRows<tagWingSet, ResMultiMapTempete>> wingRows_;
    double savedWing_ = 0;
};

TEST_F(WingHero, TheHeroWearsTheWingFromTheListAndLosesItOnTakeOff) {
    enterTown();
    receiver_ = std::make_unique<fightNS::BattleReceiver>(brains_);
    ASSERT_EQ(heroWing(), 0);
    auto* list = dynamic_cast<fightNS::WingShowUiMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::WingShowUiMediator::kTownScreen, true));
    ASSERT_NE(list, nullptr);
    list->registerTarget(layer_);
    ASSERT_TRUE(pump([&] { return list->isHaveThisWing(kWing) && list->currentWingId() == kWing; })) << "no wing list";
    list->onWearClick();
    ASSERT_TRUE(pump([&] { return heroWing() == kWing; })) << "the hero did not take the wing; role wing "
                                                           << player()->getWingId() << ", worn "
                                                           << list->getTheWingState(kWing) << ", sent " << sent(147);
    list->onWearClick();
    ASSERT_TRUE(pump([&] { return heroWing() == 0; })) << "the hero kept the wing";
}

}  // namespace
