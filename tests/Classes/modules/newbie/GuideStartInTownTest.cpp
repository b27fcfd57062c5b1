// What starting a guide does to the town before its script runs: the own figure, caught
// running, is stood, and a shown first top-up offer is closed; with the guide switch off or a
// guide already running the town is left as it is.
#include <gtest/gtest.h>

#include <cstring>

#include "../tower/CityFixture.h"
#include "EntityController.h"
#include "MapBehaviorManager.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/TableRows.h"

namespace {

using fightNS::NewBieManager;

class GuideStartInTownTest : public CityTest {
protected:
    void TearDown() override {
        delete guide()->m_mapAI;
        guide()->m_mapAI = nullptr;
        guide()->m_curGuideId = 0;
        hub()->newbieGuideOn = true;
        CityTest::TearDown();
    }
    static NewBieManager* guide() { return NewBieManager::getInstance(); }
    static CMediator* offer() { return fightNS::TowerMediatorManager::getInstance()->getMediator(153, false); }

    // A guide of the main-city screen whose script does not exist: only its start is seen.
    static tagNewBieSet cityGuide() {
        tagNewBieSet r = tableRow<tagNewBieSet>(7140);
        r.minLevel = 0;
        r.trigger = 1;
        r.triggerValue = 21;
        std::strncpy(r.script, "no_such_guide", sizeof(r.script) - 1);
        return r;
    }
};

TEST_F(GuideStartInTownTest, StartingAGuideStandsTheRunningFigureAndClosesTheTopUpOffer) {
    TableRows<tagNewBieSet> rows(fightNS::GameConfigData::getInstance()->m_NewBieSet, {cityGuide()});
    enterTown();
    const struct {
        const char* what;
        int figureBefore;
        bool switchOn, scriptRunning;
        int figureAfter;
        bool offerStays;
    } cases[] = {
        {"running", fightNS::STATE_RUN, true, false, fightNS::STATE_STAND, false},
        {"performing is not running", fightNS::STATE_PERFROM, true, false, fightNS::STATE_PERFROM, false},
        {"guide switch off", fightNS::STATE_RUN, false, false, fightNS::STATE_RUN, true},
        {"a guide already running", fightNS::STATE_RUN, true, true, fightNS::STATE_RUN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hub()->newbieGuideOn = c.switchOn;
        if (c.scriptRunning) guide()->m_mapAI = new fightNS::MapBehaviorManager();
        fightNS::TowerMediatorManager::getInstance()->getMediator(153, true)->registerTarget(layer_);
        ASSERT_NE(offer(), nullptr);
        ASSERT_TRUE(offer()->isVisiable());
        hero_->changeState(c.figureBefore);  // a state change takes effect with the next frame
        frame();
        ASSERT_EQ(hero_->getStateName(), c.figureBefore);
        guide()->m_curGuideId = 0;
        guide()->OnShowMainCity();
        EXPECT_EQ(guide()->m_curGuideId, 7140);  // picked in every case
        // The state the next frame takes (a figure left running without a way stops by itself).
        EXPECT_EQ(hero_->m_controller->getCurrentStateName(), c.figureAfter);
        EXPECT_EQ(offer() != nullptr, c.offerStays);
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(153);
        delete guide()->m_mapAI;
        guide()->m_mapAI = nullptr;
        hub()->newbieGuideOn = true;
    }
}

}  // namespace
