#include <gtest/gtest.h>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "inc/CMediator.h"
#include "inc/MediatorManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/tower/TestMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/KeptScene.h"
#include "support/ScreenFixture.h"

namespace {

// Hears the connecting screen's result; with `releases` set it takes the screen from its
// registry on hearing it, as leaving the town or the battle on a lost link does.
struct ResultListener {
    MediatorManager* registry = nullptr;
    unsigned screen = 0;
    bool releases = false;
    int heard = 0;
    int last = -1;
    void onResult(TEvent* event) {
        ++heard;
        if (event && event->data) last = *static_cast<int*>(event->data);
        if (releases) registry->releaseMediator(screen);
    }
};

struct CloseCase {
    const char* name;
    MediatorManager* (*registry)();
    unsigned screen;
    bool listenerReleases;
};

class ConnectingClose : public ScreenTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The connecting view goes on the scene manager's scene: the light layout test scene.
        GameSceneManage::getInstance()->goToScene(SCENE_CCBTEST, true);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(906, handle_);
        for (MediatorManager* r : {static_cast<MediatorManager*>(fightNS::TowerMediatorManager::getInstance()),
                                   static_cast<MediatorManager*>(fightNS::BattleMediatorManager::getInstance()),
                                   static_cast<MediatorManager*>(fightNS::LoginMediatorManager::getInstance()),
                                   static_cast<MediatorManager*>(fightNS::TestMediatorManager::getInstance())})
            r->releaseAll();
        keepTheManagersScene();
        ScreenTest::TearDown();
    }
    ResultListener listener_;
    TEventHandle<ResultListener> handle_{&listener_, &ResultListener::onResult};
};

// 308 closes the screen: its 906 goes out once with "not connected" and the screen is gone,
// whether the listener of 906 released it first or the close did.
TEST_P(ConnectingClose, TheResultGoesOutOnceAndTheScreenIsGone) {
    const CloseCase& c = GetParam();
    MediatorManager* registry = c.registry();
    CMediator* screen = registry->getMediator(c.screen, true);
    ASSERT_NE(screen, nullptr);
    screen->registerTarget(scene_);
    listener_.registry = registry;
    listener_.screen = c.screen;
    listener_.releases = c.listenerReleases;
    TMessage::getInstance()->listenMsg(906, handle_);

    TMessage::getInstance()->sendMsg(308, nullptr);
    EXPECT_EQ(listener_.heard, 1);
    EXPECT_EQ(listener_.last, 1);
    EXPECT_EQ(registry->getMediator(c.screen, false), nullptr);
}

MediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
MediatorManager* battle() { return fightNS::BattleMediatorManager::getInstance(); }
MediatorManager* login() { return fightNS::LoginMediatorManager::getInstance(); }

INSTANTIATE_TEST_SUITE_P(Registries, ConnectingClose,
                         ::testing::Values(CloseCase{"townReleasedByTheListener", &town, 67, true},
                                           CloseCase{"battleReleasedByTheListener", &battle, 11, true},
                                           CloseCase{"loginReleasedByTheListener", &login, 8, true},
                                           CloseCase{"townReleasedByTheClose", &town, 67, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
