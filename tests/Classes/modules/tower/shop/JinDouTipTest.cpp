// The gold-bean tip (town 159): its notice by type, the go button to the VIP screen's recharge
// view and the cancel, each closing the tip.
#include <gtest/gtest.h>

#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/shop/JinDouTipMVCMediator.h"
#include "support/ScreenFixture.h"
#include "support/VipScreenView.h"

namespace {

using fightNS::JinDouTipMVCMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

class JinDouTip : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::GameServerData::getInstance()->inTown = true;
    }
    void TearDown() override {
        // The manager is shared between tests, and the tip is released while scene_, its target,
        // still stands.
        town()->releaseAll();
        frame(0);
        ScreenTest::TearDown();
    }
    // A tip still standing would be handed back again, so the last one has to be closed or
    // released before a call that wants a new one.
    JinDouTipMVCMediator* open(int type) {
        auto* tip = dynamic_cast<JinDouTipMVCMediator*>(town()->getMediator(159, true));
        EXPECT_NE(tip, nullptr);
        if (tip == nullptr) return nullptr;
        tip->registerTarget(scene_);
        tip->setType(type);
        return tip;
    }
    static JinDouTipMVCMediator* tip() { return dynamic_cast<JinDouTipMVCMediator*>(town()->getMediator(159, false)); }
};

TEST_F(JinDouTip, TheTypeChoosesTheNotice) {
    // Types 1 and 2 show the bean notice, while 0 and -1 show the other; in each case exactly one
    // of the two nodes is visible.
    const struct {
        int type;
        bool beans;
    } cases[] = {{1, true}, {2, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        JinDouTipMVCMediator* t = open(c.type);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->node("jindou1")->isVisible(), c.beans);
        EXPECT_EQ(t->node("MingGe1")->isVisible(), !c.beans);
        town()->releaseMediator(159);
    }
}

TEST_F(JinDouTip, GoOpensTheRechargeViewAndCancelOnlyCloses) {
    // Cancel is tried first, before anything has opened the VIP screen, so finding none afterwards
    // shows that cancel opens nothing.
    open(1)->getView()->getDispatcher()->dispatchEventWith("onCancelClick");
    EXPECT_EQ(tip(), nullptr);
    EXPECT_EQ(town()->getMediator(43, false), nullptr);
    open(1)->getView()->getDispatcher()->dispatchEventWith("onGoClick");
    EXPECT_EQ(tip(), nullptr);
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
    // The VIP screen stands on the same node the tip was registered to.
    EXPECT_EQ(vip->getTarget(), scene_);
}

}  // namespace
