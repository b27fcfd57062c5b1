// Screens whose target node goes before them: the view they hold is only detached, the screen
// forgets the target, and releasing the screen afterwards touches no freed node (ASan sees it).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "modules/common/PVPCountingMediator.h"
#include "modules/common/VirtualControlMediator.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/tower/testUI/CCBTestUIMediator.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"
#include "support/ScreenFixture.h"

namespace {

struct GoneCase {
    const char* name;
    std::function<CMediator*()> make;
};

const GoneCase kScreens[] = {
    {"a plain town screen", [] { return new fightNS::PlainLayerMediator(); }},
    {"the guide's talk box", [] { return new fightNS::Guide8Mediator(); }},
    {"the layout test screen", [] { return new fightNS::CCBTestUIMediator(); }},
    {"the duel countdown", [] { return new fightNS::PVPCountingMediator(); }},
    {"the system settings", [] { return new fightNS::SystemSettingUIMediator(); }},
    {"the joystick", [] { return new fightNS::VirtualControlMediator(); }},
};

class TargetGoesFirst : public ScreenTest {};

TEST_F(TargetGoesFirst, TheScreenForgetsItAndIsReleasedAfterwardsCleanly) {
    for (const GoneCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        auto* town = new cocos2d::Node();  // the test's is the one reference
        scene_->addChild(town);
        town->release();
        CMediator* screen = c.make();
        screen->registerTarget(town);
        ASSERT_EQ(screen->getTarget(), town);
        town->removeFromParentAndCleanup(true);  // the town goes: its node is freed here
        EXPECT_EQ(screen->getTarget(), nullptr);
        EXPECT_EQ(screen->getControler()->getTarget(), nullptr);
        EXPECT_FALSE(screen->isVisiable());
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        frame(0.016f);
        screen->dispose();  // purges a view the screen still holds, not a freed one
    }
}

// A held view outlives its target, detached; the screen's release lets the last reference go.
TEST_F(TargetGoesFirst, APlainScreensViewIsDetachedThenFreedWithTheScreen) {
    auto* town = new cocos2d::Node();
    auto* screen = new fightNS::PlainLayerMediator();
    screen->registerTarget(town);
    GUILayer* view = screen->getView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getParent(), town);
    view->retain();  // the test's own look at it
    EXPECT_EQ(view->getReferenceCount(), 3u);  // the town, the screen, the test
    town->release();
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(view->getReferenceCount(), 2u);
    screen->dispose();
    EXPECT_EQ(view->getReferenceCount(), 1u);
    view->release();
}

}  // namespace
