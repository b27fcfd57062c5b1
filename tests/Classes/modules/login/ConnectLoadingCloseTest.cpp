/*
 * Drives the connecting screen through the message bus and checks how it ends. A test takes the
 * screen from a mediator registry, puts it on the scene, listens to 906 and then sends either 308
 * or a refused re-login. Both ways must give exactly one 906 with the value 1 and leave the
 * registry without the screen. The refusal tests also look for the matching notice text in the
 * scene's node tree. Registries and message bus are shared by all tests, so the fixture's teardown
 * empties them again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/AutoLoginManager.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "support/TableRows.h"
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
    // Stays -1 when 906 comes without data, which keeps that case apart from a real result.
    int last = -1;
    void onResult(TEvent* event) {
        ++heard;
        if (event && event->data) last = *static_cast<int*>(event->data);
        // This runs while 906 is still being sent, so the screen can be gone before the code that
        // closes it carries on.
        if (releases) registry->releaseMediator(screen);
    }
};

struct CloseCase {
    const char* name;
    // A function rather than a pointer to the registry, so the instance is fetched when the test
    // runs and not when the cases are registered.
    MediatorManager* (*registry)();
    unsigned screen;
    bool listenerReleases;
};

class ConnectingScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The connecting view goes on the scene manager's scene: the light layout test scene.
        GameSceneManage::getInstance()->goToScene(SCENE_CCBTEST, true);
    }
    void TearDown() override {
        // The handle points into this fixture while the message bus lives on, so it has to be
        // taken off before the fixture goes.
        TMessage::getInstance()->removeMsg(906, handle_);
        // A failed test can leave its screen in a registry, so all of them are emptied, whichever
        // one the case used.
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

class ConnectingClose : public ConnectingScreen, public ::testing::WithParamInterface<CloseCase> {};

// 308 closes the screen: its 906 goes out once with "not connected" and the screen is gone,
// whether the listener of 906 released it first or the close did.
TEST_P(ConnectingClose, TheResultGoesOutOnceAndTheScreenIsGone) {
    const CloseCase& c = GetParam();
    MediatorManager* registry = c.registry();
    // With true a missing screen is created; with false, as in the last check, the registry is
    // only asked.
    CMediator* screen = registry->getMediator(c.screen, true);
    ASSERT_NE(screen, nullptr);
    screen->registerTarget(scene_);
    listener_.registry = registry;
    listener_.screen = c.screen;
    listener_.releases = c.listenerReleases;
    TMessage::getInstance()->listenMsg(906, handle_);

    // The checks follow without a frame in between, so 906 and the removal must both happen inside
    // this call.
    TMessage::getInstance()->sendMsg(308, nullptr);
    EXPECT_EQ(listener_.heard, 1);
    EXPECT_EQ(listener_.last, 1);
    EXPECT_EQ(registry->getMediator(c.screen, false), nullptr);
}

// These return the base type so that their addresses fit CloseCase::registry; the getInstance
// functions of the managers return their own types.
MediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
MediatorManager* battle() { return fightNS::BattleMediatorManager::getInstance(); }
MediatorManager* login() { return fightNS::LoginMediatorManager::getInstance(); }

// The first three cases release the screen from inside the listener, once for each registry. The
// last one leaves it to the close itself.
INSTANTIATE_TEST_SUITE_P(Registries, ConnectingClose,
                         ::testing::Values(CloseCase{"townReleasedByTheListener", &town, 67, true},
                                           CloseCase{"battleReleasedByTheListener", &battle, 11, true},
                                           CloseCase{"loginReleasedByTheListener", &login, 8, true},
                                           CloseCase{"townReleasedByTheClose", &town, 67, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    int answerId;
    int result;
    const char* text;  // the notice shown
};

tagChinese textRow(int id, const char* text) {
    tagChinese r = tableRow<tagChinese>(id);
    // At most size - 1 bytes are copied, so the last byte of the field keeps the value tableRow
    // gave it.
    std::strncpy(r.text, text, sizeof(r.text) - 1);
    return r;
}

// Searches depth first for a label with exactly this text. An invisible node ends the search in
// its branch, so a label under a hidden parent does not count as shown.
bool textShown(cocos2d::Node* node, const std::string& text) {
    if (node == nullptr || !node->isVisible()) return false;
    if (auto* label = dynamic_cast<cocos2d::Label*>(node))
        if (label->getString() == text) return true;
    for (cocos2d::Node* child : node->getChildren())
        if (textShown(child, text)) return true;
    return false;
}

class RefusedRelogin : public ConnectingScreen, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // The rows are keyed by text id, which is not the result code: result 38 shows text 469,
    // result 39 shows text 38, result 43 shows text 505, and the other refusals show text 500.
    TableRows<tagChinese> texts_{fightNS::GameConfigData::getInstance()->m_Chinese,
                                 {textRow(469, "server full"), textRow(38, "account full"), textRow(505, "account banned"),
                                  textRow(500, "log in again")}};
};

// The server refuses the re-login: the connecting screen closes as a failed connect does (906
// with 1, so the scene's lost-link dialog offers the way back to the login screens) and shows
// the refusal's text.
TEST_P(RefusedRelogin, ClosesWithTheRefusalsText) {
    const RefusalCase& c = GetParam();
    // Gives the notices the scene that textShown searches at the end.
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    MediatorManager* registry = fightNS::TowerMediatorManager::getInstance();
    CMediator* screen = registry->getMediator(67, true);
    ASSERT_NE(screen, nullptr);
    screen->registerTarget(scene_);
    TMessage::getInstance()->listenMsg(906, handle_);
    fightNS::AutoLoginManager::Refusal refusal{c.answerId, c.result};
    TMessage::getInstance()->sendMsg(fightNS::AutoLoginManager::kMsgReloginRefused, &refusal);
    frame();
    EXPECT_EQ(listener_.heard, 1);
    EXPECT_EQ(listener_.last, 1);
    EXPECT_EQ(registry->getMediator(67, false), nullptr);
    EXPECT_TRUE(textShown(scene_, c.text)) << c.text;
}

// A result has its own text only together with answer 2: 38 means "server full" there, but with
// answer 10 it gives the general text. An unlisted result such as 7 gives the general text too.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusedRelogin, ::testing::Values(
    RefusalCase{"sessionInvalid", 2, 36, "log in again"},
    RefusalCase{"serverFull", 2, 38, "server full"},
    RefusalCase{"accountFull", 2, 39, "account full"},
    RefusalCase{"accountBanned", 2, 43, "account banned"},
    RefusalCase{"anotherLoginRefusal", 2, 7, "log in again"},
    RefusalCase{"enterGameRefused", 10, 38, "log in again"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
