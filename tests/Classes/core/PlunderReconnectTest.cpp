// A lost link during the debt collection's plunder fight (scene 1006): the fight pauses behind
// the battle's reconnect dialog, which stands on top of the scene with its "重新连接" caption;
// a touch on that caption, or the run's driver a second after the loss, reconnects, and the city
// is entered once the re-login is done.
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "ReconnectPrompt.h"
#include "comm/EnterFrameManager.h"
#include "core/GameGlobal.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "framework/comm/FakeClock.h"
#include "game/AutoLoginManager.h"
#include "game/TimeTickManager.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "support/BusLog.h"

namespace {

constexpr unsigned kReconnectDialog = 48;
constexpr unsigned kConnecting = 11;
constexpr int kReconnect = 7;

class PlunderReconnect : public CoreTest {
protected:
    void SetUp() override {
        fightNS::st_GameGlobal::init();
        scenes()->goToScene(SCENE_LOGIN, true);
        frames(1);
        scenes()->goToScene(SCENE_ZHUIZHAI, true);
        frames(1);
        ASSERT_EQ(scenes()->getCurrentSceneId(), SCENE_ZHUIZHAI);
    }
    void TearDown() override {
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        EnterFrameManager::start();
        scenes()->goToScene(SCENE_LOGIN, true);
        frames(1);
    }
    static GameSceneManage* scenes() { return GameSceneManage::getInstance(); }
    // The fight stays while the re-login runs: a failed connect then must not find the city.
    static void expectTheCityOnceLoggedInAgain() {
        EXPECT_EQ(scenes()->getCurrentSceneId(), SCENE_ZHUIZHAI);
        fightNS::BattleMediatorManager::getInstance()->releaseMediator(kConnecting);
        TMessage::getInstance()->sendMsg(308);
        frames(1);
        EXPECT_EQ(scenes()->getCurrentSceneId(), SCENE_TOWER);
    }
    static fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(
            fightNS::BattleMediatorManager::getInstance()->getMediator(kReconnectDialog, false));
    }
    static void loseLink() {
        int lost = 1;
        TMessage::getInstance()->sendMsg(906, &lost);
    }
    // The shown label reading `text` under `root`; null if none is shown.
    static cocos2d::Label* shownLabel(cocos2d::Node* root, const std::string& text) {
        if (root == nullptr || !root->isVisible()) return nullptr;
        if (auto* label = dynamic_cast<cocos2d::Label*>(root); label != nullptr && label->getString() == text) return label;
        for (cocos2d::Node* child : root->getChildren())
            if (cocos2d::Label* found = shownLabel(child, text)) return found;
        return nullptr;
    }
};

// Seen: in the running scene, every holder shown, above the fight; the caption a player reads
// inside the window; a touch on it reconnects.
TEST_F(PlunderReconnect, TheDialogStandsOnTopAndATouchOnItsCaptionReconnects) {
    loseLink();
    frames(1);
    fightNS::CommonTipsWindowMediator* box = dialog();
    ASSERT_NE(box, nullptr);
    GUILayer* view = box->getView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(EnterFrameManager::isPaused());
    cocos2d::Node* top = view;
    while (top->getParent() != nullptr) top = top->getParent();
    EXPECT_EQ(top, cocos2d::Director::getInstance()->getRunningScene());
    for (cocos2d::Node* n = view; n != nullptr; n = n->getParent()) EXPECT_TRUE(n->isVisible());
    for (cocos2d::Node* sibling : view->getParent()->getChildren()) {
        if (sibling != view) { EXPECT_LT(sibling->getLocalZOrder(), view->getLocalZOrder()); }
    }
    cocos2d::Label* caption = shownLabel(view, "重新连接");
    ASSERT_NE(caption, nullptr);
    const cocos2d::Vec2 at = caption->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    EXPECT_TRUE(at.x > 0 && at.x < window.width && at.y > 0 && at.y < window.height) << at.x << ", " << at.y;

    BusLog log({kReconnect});
    cocos2d::TouchInjector touches;
    const cocos2d::Vec2 w = touches.windowPointFor(at);
    touches.began(0, w.x, w.y);
    touches.ended(0, w.x, w.y);
    frames(1);
    EXPECT_EQ(log.count(kReconnect), 1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_NE(fightNS::BattleMediatorManager::getInstance()->getMediator(kConnecting, false), nullptr);
    EXPECT_FALSE(EnterFrameManager::isPaused());
    expectTheCityOnceLoggedInAgain();
}

// The run's driver answers the plunder fight's dialog as it answers the town's and the battle's.
TEST_F(PlunderReconnect, TheRunConfirmsTheDialogASecondAfterTheLoss) {
    FakeClock clock(1800000000000ull);
    ReconnectPrompt prompt;
    BusLog log({kReconnect});
    loseLink();
    ASSERT_NE(dialog(), nullptr);
    clock.advance(ReconnectPrompt::kConfirmMs - 100);
    frames(2);
    EXPECT_EQ(log.count(kReconnect), 0) << "not before its second";
    clock.advance(200);
    ::testing::internal::CaptureStdout();
    frames(2);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.count(kReconnect), 1);
    EXPECT_NE(out.find("the plunder fight's reconnect dialog (48) confirmed"), std::string::npos) << out;
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(EnterFrameManager::isPaused());
    expectTheCityOnceLoggedInAgain();
}

// A refused re-login: the connecting screen closes with a lost link (906 with 1) and the fight
// asks again. The run's driver answers as a player would, by the dialog's way back to the login
// screens, where the login is played again; asking to reconnect would be refused again.
TEST_F(PlunderReconnect, AfterARefusedReloginTheRunGoesBackToTheLoginScreens) {
    FakeClock clock(1800000000000ull);
    ReconnectPrompt prompt;
    BusLog log({kReconnect});
    loseLink();
    clock.advance(ReconnectPrompt::kConfirmMs + 100);
    frames(2);
    ASSERT_EQ(log.count(kReconnect), 1);
    fightNS::BattleMediatorManager::getInstance()->releaseMediator(kConnecting);
    fightNS::AutoLoginManager::Refusal refusal{2, 38};
    TMessage::getInstance()->sendMsg(fightNS::AutoLoginManager::kMsgReloginRefused, &refusal);
    loseLink();
    ASSERT_NE(dialog(), nullptr) << "the fight asks again";
    clock.advance(ReconnectPrompt::kConfirmMs + 100);
    ::testing::internal::CaptureStdout();
    frames(3);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.count(kReconnect), 1) << "no second reconnect after the refusal";
    EXPECT_NE(out.find("answered by going back to the login screens"), std::string::npos) << out;
    EXPECT_EQ(scenes()->getCurrentSceneId(), SCENE_LOGIN);
    EXPECT_FALSE(EnterFrameManager::isPaused());
}

}  // namespace
