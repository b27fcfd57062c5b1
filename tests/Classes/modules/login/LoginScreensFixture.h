#pragma once
#include <gtest/gtest.h>


#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LocalGameServer.h"
#include "LocalHttpServer.h"
#include "LoginAnswer.pb.h"
#include "LoginRequest.pb.h"
#include "ZVSDK_delegate.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "modules/login/HostNameCache.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginScene.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"
#include "modules/login/loginUI/ConnectLoadingMediator.h"
#include "modules/login/loginUI/IndexUIMediator.h"
#include "modules/login/loginUI/SDKLoginMediator.h"
#include "platform/engine/TempDir.h"
#include "shell/NSDictionary.h"
#include "shell/UIApplication.h"
#include "support/AccountLogin.h"
#include "support/KeptScene.h"
#include "support/ScreenFixture.h"
#include "support/StillLinkClock.h"

using fightNS::LoginMediatorManager;

namespace login_test {

constexpr const char* kCheckPath = "/cgi-bin/cgi_game_login";
constexpr const char* kListPath = "/newweb/game_manage/web/server_list.php";

struct BusCount {
    void on(TEvent* event) {
        ++count;
        last = event->data != nullptr ? *static_cast<const int*>(event->data) : -99;
    }
    int count = 0;
    int last = -99;
};

// The game's host cache is filled once per process; a test that needs it empty or filled its
// own way renews it, and holds one of these so that later tests find a new one again, as a new
// process would.
struct DnsCacheRenewedAfter {
    ~DnsCacheRenewedAfter() { fightNS::renew_dns_cache(); }
};

// The login scene (a later one: only its layer) over the sample data, the side services on a
// local HTTP server (list host, host-table rows 1 and 2) and the local account service, whose
// guest login answers open id "4242" and session "sid-1".
class LoginScreens : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_.path() + "/");
        cocos2d::FileUtils::getInstance()->addSearchPath(dir_.path() + "/bundle/", true);
        std::filesystem::create_directories(dir_.path() + "/bundle");
        ASSERT_TRUE(http_.start());
        fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
        saved_ = s;
        s.cgiHost = s.feedbackHost = s.listHost = "127.0.0.1";
        s.cgiPort = s.feedbackPort = s.listPort = s.hostRow1Port = s.hostRow2Port = http_.port();
        fightNS::GameConfigData::getInstance()->loadData();
        fightNS::GameConfigData::getInstance()->loadDNSData();  // rows 1 and 2: "127.0.0.1"
        ServerTool* tool = ServerTool::getInstance();
        tool->m_serverId = -1;
        tool->m_openId.clear();
        tool->m_loginKey.clear();
        tool->m_loginType.clear();
        tool->m_loginCheckRunning = false;
        // The login data copies its saved values into the endpoint when first made.
        LoginData::getInstance()->setOpenId("4242");
        LoginData::getInstance()->setSKey("sid-1");
        fightNS::ServerManager* servers = fightNS::ServerManager::getInstance();
        servers->clearRequestGuard();
        servers->parseJson("[]");
        ZVSDK_delegate::getInst()->reset();
        ASSERT_TRUE(account_.started());
        account_.startSdk();
        account_.service.http().answerJson("/api/visitor_reg.php", R"({"code":0,"open_id":"4242","sid":"sid-1"})");
        fightNS::isInited = true;
        GameSceneManage::getInstance()->goToScene(SCENE_LOGIN, true);
        cocos2d::Scene* login = GameSceneManage::getInstance()->getCurrentScene();
        ASSERT_NE(login, nullptr);
        if (director()->getRunningScene() != login) director()->replaceScene(login);
        // The scene manager keeps its last scene: it must outlive this test's director, so
        // that the next switch can empty it.
        static cocos2d::Scene* kept = nullptr;
        login->retain();
        if (kept != nullptr) kept->release();
        kept = login;
        scene_ = login;
        frame(0);
        layer_ = scene_->getChildByTag(fightNS::LoginScene::kScreenLayerTag);
        ASSERT_NE(layer_, nullptr);
        TMessage::getInstance()->listenMsg(1, loggedInHandle_);
        TMessage::getInstance()->listenMsg(7, connectHandle_);
        TMessage::getInstance()->listenMsg(906, resultHandle_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(1, loggedInHandle_);
        TMessage::getInstance()->removeMsg(7, connectHandle_);
        TMessage::getInstance()->removeMsg(906, resultHandle_);
        LoginMediatorManager::getInstance()->releaseAll();
        fightNS::SideTransfers::cancelAll();
        ServerTool::getInstance()->getNetwork()->ConnectDown();
        // A drop outside the login (a town still loading) switches back to the login scene:
        // whatever scene the manager ends on must outlive this test's director too.
        frame();
        keepTheManagersScene();
        game_.stop();
        http_.stop();
        fightNS::HttpServiceSettings::get() = saved_;
        fightNS::ServerManager::getInstance()->clearRequestGuard();
        ScreenTest::TearDown();
    }

    // A scene a test entered must outlive the test's director, as the login scene does: the
    // link is closed first (what its end leads to happens now), then the current scene is kept.
    void keepEnteredScene() {
        ServerTool::getInstance()->getNetwork()->ConnectDown();
        frame();
        // The drop opens the battle interface's reconnect dialog on this director's layers: the
        // battle screens go now, while their views live, not with the kept scene later.
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        // A battle entered is left, its load (which may end in these last frames) and stage
        // script with it: the battle manager outlives the test.
        if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE)
            fightNS::BattleManager::getInstance()->exitBattle();
        keepTheManagersScene();
    }
    // Opens the screen and lets the side-service requests its opening started end; without
    // `frames`, no frame runs meanwhile (for tests of what the first frame does).
    CMediator* open(unsigned id, bool frames = true) {
        CMediator* screen = LoginMediatorManager::getInstance()->getMediator(id, true);
        screen->registerTarget(layer_);
        settle(15000, frames);
        return screen;
    }
    // Frames of no time until every side-service request has ended (their callbacks run);
    // without `frames`, only the requests are stepped.
    void settle(int ms = 15000, bool frames = true) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (fightNS::SideTransfers::pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            if (frames)
                frame(0);
            else
                fightNS::SideTransfers::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(fightNS::SideTransfers::pending(), 0u) << "a side-service request outlived " << ms << " ms";
    }
    cocos2d::Node* node(const char* name) { return findByName(scene_, name); }
    std::string text(const char* name) {
        auto* label = dynamic_cast<cocos2d::Label*>(node(name));
        return label != nullptr ? label->getString() : "<none>";
    }
    // The floating notice's text while it shows, else empty.
    std::string notice() {
        GUINode* tips = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        if (tips == nullptr || !tips->isVisible()) return "";
        auto* label = dynamic_cast<cocos2d::Label*>(tips->getRegisterNodeByName("desc"));
        return label != nullptr ? label->getString() : "";
    }
    void tapNode(const char* name) {
        cocos2d::Node* n = node(name);
        ASSERT_NE(n, nullptr) << name;
        const cocos2d::Vec2 at = centreOf(n);
        tap(at.x, at.y);
    }
    // The account button pressed: the account service answers on the main queue (local 11).
    void pressAccountLogin() {
        tapNode("loginBtn");
        // The SDK's login screen is up; its guest button logs in.
        EXPECT_TRUE(account_.pressGuest());
        UIApplication::sharedApplication()->drainMainQueue();
        frame();
        frame();
        settle();
    }
    void list(const std::string& entries) { http_.answerJson(kListPath, "[" + entries + "]"); }
    static std::string entry(int id, int state, int port = 1) {
        return "{\"id\":\"" + std::to_string(id) + "\",\"serverId\":\"S" + std::to_string(id) + "\",\"serverName\":\"Realm " +
               std::to_string(id) + "\",\"serverIp\":\"127.0.0.1\",\"port1\":\"" + std::to_string(port) +
               "\",\"status\":\"" + std::to_string(state) + "\",\"funcode\":\"5\"}";
    }
    template <class F>
    bool pumpUntil(F done, int ms = 30000) {
        for (int i = 0; i < ms / 10; ++i) {
            frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void writeBundle(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(dir_.path() + "/bundle/" + name).parent_path());
        std::ofstream(dir_.path() + "/bundle/" + name) << content;
    }

    TempDir dir_;
    AccountLogin account_;
    LocalHttpServer http_;
    StillLinkClock linkClock_;
    LocalGameServer game_;
    fightNS::HttpServiceSettings saved_;
    cocos2d::Node* layer_ = nullptr;
    BusCount loggedIn_, connect_, result_;
    TEventHandle<BusCount> loggedInHandle_{&loggedIn_, &BusCount::on};
    TEventHandle<BusCount> connectHandle_{&connect_, &BusCount::on};
    TEventHandle<BusCount> resultHandle_{&result_, &BusCount::on};
};

}  // namespace login_test
