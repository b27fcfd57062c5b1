/*
 * Drives login screen 1 through bus messages and taps, with a local HTTP server answering for the
 * server list, the version check and the monitor. Each test puts its list, chosen server or
 * announced update in place before it opens the screen, then reads the result from node texts,
 * ServerTool, the saved file and the requests the server took. The last test leaves the login
 * scene and runs town screen 67 against a local game server, recording the order of the bus
 * events.
 */
#include "LoginScreensFixture.h"

#include "comm/PropertyList.h"
#include "modules/tower/TowerMediatorManager.h"
#include "shell/PhoneServices.h"

using namespace login_test;

namespace {

// The start screen (login 1) on paths the login road does not take: a picked server, the
// server area, and an update announced by the version check.
class StartScreenPaths : public LoginScreens {
protected:
    void SetUp() override {
        LoginData::destroyInstance();  // made again in this test's writable folder
        LoginScreens::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so without this
        // check the set-up would go on over a half-made fixture.
        if (HasFatalFailure()) return;
        TMessage::getInstance()->listenMsg(5, showHandle_);
    }
    void TearDown() override {
        // The bus is a singleton that outlives the fixture, while showHandle_ is a member, so the
        // handle must be off the bus before the fixture is destroyed.
        TMessage::getInstance()->removeMsg(5, showHandle_);
        // The network status is static state shared with later tests, and UpdatePrompt changes it.
        Reachability::setStatus(Reachability::ReachableViaWiFi);
        if (GameSceneManage::getInstance()->getCurrentSceneId() != SCENE_LOGIN) keepEnteredScene();
        LoginScreens::TearDown();
    }
    // The version check finds version "2" of `bytes` bytes.
    void announceUpdate(int bytes) {
        // Call this before the screen opens, since the check starts by itself soon afterwards. The
        // local manifest says 1.0.3, so the announced "2" counts as an update, and version_url
        // sends the check to the local server.
        writeBundle("version.manifest", "1.0.3");
        writeBundle("version_url", "http://" + http_.address() + "/version?v=");
        // The size goes in as a bare number and the last two braces close both objects: 1048576
        // gives "filesize":1048576}}.
        http_.answerJson("/version", R"({"result":{"version":"2","url":"http://h/p.zip","filesize":)" + std::to_string(bytes) + "}}");
    }
    // Counts message 5; it is declared before the handle, which keeps its address.
    BusCount shown_;
    TEventHandle<BusCount> showHandle_{&shown_, &BusCount::on};
};

TEST_F(StartScreenPaths, APickedServerBecomesTheShownOneAndTheConnectionsTarget) {
    // The two entries have different ports, so m_port tells which of them the connection would go
    // to.
    list(entry(3, 1, 4003) + "," + entry(5, 2, 4005));
    ServerTool::getInstance()->m_serverId = 3;
    open(1);
    EXPECT_EQ(text("area_name"), "Realm 3");
    // Drops the requests made while opening, so that the counts below belong to the picks alone.
    http_.clearRequests();
    ServerTool::getInstance()->m_serverId = 5;
    // Message 6 carries no server: the pick is taken from m_serverId, which must therefore be set
    // first.
    TMessage::getInstance()->sendMsg(6);
    EXPECT_EQ(text("area_name"), "Realm 5");
    EXPECT_EQ(ServerTool::getInstance()->m_port, 4005);
    PlistMap saved;
    // Read back from disk, so a pick held only in memory would not pass.
    ASSERT_TRUE(PropertyList::readFile(LoginData::getInstance()->getFilePath(), saved));
    EXPECT_EQ(saved["serverId"].asInteger(), 5);
    settle();
    EXPECT_EQ(http_.requestsFor("/newweb/game_manage/web/user_monitor.php").size(), 1u) << "selectServer";
    // 100000 stands for no server: only the monitor hears of it.
    ServerTool::getInstance()->m_serverId = 100000;
    TMessage::getInstance()->sendMsg(6);
    EXPECT_EQ(text("area_name"), "Realm 5");
    EXPECT_EQ(ServerTool::getInstance()->m_port, 4005);
    settle();
    // The count runs on from the first pick: one request for server 5 and one for 100000.
    EXPECT_EQ(http_.requestsFor("/newweb/game_manage/web/user_monitor.php").size(), 2u);
}

TEST_F(StartScreenPaths, TheServerAreaOpensTheServerListOnTheSameTarget) {
    list(entry(2, 2));
    open(1);
    TMessage::getInstance()->sendMsg(10);
    tapNode("switchPic");
    CMediator* servers = LoginMediatorManager::getInstance()->getMediator(5, false);
    ASSERT_NE(servers, nullptr);
    EXPECT_EQ(servers->getTarget(), layer_);
    EXPECT_EQ(shown_.count, 1);
    EXPECT_TRUE(servers->isVisiable());
    // A touch beside the area (more than 30 points above its middle) opens nothing more.
    LoginMediatorManager::getInstance()->releaseMediator(5);
    cocos2d::Node* area = node("switchPic");
    // The list was released first, so finding no screen 5 afterwards shows that this touch opened
    // nothing. The position is in the parent's space and is converted by the parent; 31 is the
    // first whole point past the limit of 30.
    const cocos2d::Vec2 at = area->getParent()->convertToWorldSpace(area->getPosition()) + cocos2d::Vec2(0, 31);
    tap(at.x, at.y);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(5, false), nullptr);
}

struct UpdatePromptCase {
    const char* name;
    Reachability::Status network;
    const char* prompt;
};

class UpdatePrompt : public StartScreenPaths, public ::testing::WithParamInterface<UpdatePromptCase> {};

TEST_P(UpdatePrompt, NamesTheSizeInMegabytesByTheNetwork) {
    Reachability::setStatus(GetParam().network);
    list(entry(2, 2));
    // 3145728 is 3 * 1048576, hence the 3.00MB in both prompts.
    announceUpdate(3145728);
    open(1);
    // Three frames make 0.3 s, which passes the 200 ms without resting on an exact float sum;
    // settle() then lets the reply come in before screen 6 is looked for.
    frames(3, 0.1f);  // the check runs 200 ms after the screen
    settle();
    ASSERT_NE(LoginMediatorManager::getInstance()->getMediator(6, false), nullptr);
    EXPECT_EQ(text("desc"), GetParam().prompt);
}

INSTANTIATE_TEST_SUITE_P(Networks, UpdatePrompt,
                         ::testing::Values(UpdatePromptCase{"wifi", Reachability::ReachableViaWiFi, "发现新版本，大小3.00MB，是否更新？"},
                                           UpdatePromptCase{"mobile", Reachability::ReachableViaWWAN,
                                                            "发现新版本，大小3.00MB，建议在WiFi下更新，是否更新？"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProgressCase {
    const char* name;
    int bytes;
    bool barShown;
};

class UpdateProgress : public StartScreenPaths, public ::testing::WithParamInterface<ProgressCase> {};

// Below the limit the login controls stay up and the percentage keeps its 0%, although the same
// progress of 40 is posted in both cases.
TEST_P(UpdateProgress, ShowsTheBarOnlyFromOneMegabyte) {
    list(entry(2, 2));
    announceUpdate(GetParam().bytes);
    open(1);
    frames(3, 0.1f);
    settle();
    // The bus is handed the address and not the number; static storage keeps it valid after the
    // test body has ended.
    static int percent = 40;
    TMessage::getInstance()->sendMsg(8, &percent);
    EXPECT_EQ(node("loading_node")->isVisible(), GetParam().barShown);
    EXPECT_EQ(node("login_node")->isVisible(), !GetParam().barShown);
    EXPECT_EQ(text("percentage"), GetParam().barShown ? "40%" : "0%");
}

// The two sizes stand on either side of the limit, 1024 * 1024 = 1048576 bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, UpdateProgress,
                         ::testing::Values(ProgressCase{"oneByteBelowAMegabyte", 1048575, false},
                                           ProgressCase{"aMegabyte", 1048576, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The connecting screen as town screen 67: connected outside the login scene it starts the
// automatic re-login and stays until the game is entered again (308), then reports 0.
TEST_F(StartScreenPaths, OutsideTheLoginTheConnectingScreenWaitsForTheRelogin) {
    ASSERT_TRUE(game_.start());
    // No login has run in this test, so the address, account and player that the re-login needs
    // are filled in by hand. The port is known only once the game server has started.
    ServerTool* tool = ServerTool::getInstance();
    tool->m_host = "127.0.0.1";
    tool->m_port = game_.port();
    tool->m_accountIdText = "4242";
    tool->m_playerId = LocalGameServer::kFirstPlayerId;
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
    frame();
    fightNS::TowerMediatorManager* town = fightNS::TowerMediatorManager::getInstance();
    // What happens, in order, and whether the screen is up at each step.
    struct Steps {
        void connected(TEvent*) { seen.push_back(std::string("connected") + (up() ? " up" : "")); }
        void reentered(TEvent*) { seen.push_back("308"); }
        // The number is copied into the text at once, so nothing here depends on the event's data
        // after the call.
        void result(TEvent* e) { seen.push_back("906 " + std::to_string(*static_cast<const int*>(e->data))); }
        bool up() const { return fightNS::TowerMediatorManager::getInstance()->getMediator(67, false) != nullptr; }
        std::vector<std::string> seen;
    } steps;
    TEventHandle<Steps> connectedHandle{&steps, &Steps::connected};
    TEventHandle<Steps> reenteredHandle{&steps, &Steps::reentered};
    TEventHandle<Steps> resultHandle{&steps, &Steps::result};
    TMessage* bus = TMessage::getInstance();
    // The listeners go on before message 7 sets things moving, so that no early event is missed.
    bus->listenMsg(Network::NET_CONNECTED, connectedHandle);
    bus->listenMsg(308, reenteredHandle);
    bus->listenMsg(906, resultHandle);
    CMediator* connecting = town->getMediator(67, true);
    ASSERT_NE(connecting, nullptr);
    connecting->registerTarget(GameSceneManage::getInstance()->getCurrentScene());
    bus->sendMsg(7);
    const bool closed = pumpUntil([&] { return town->getMediator(67, false) == nullptr; });
    // The handles and steps are locals, so they leave the bus before the assertion below, which
    // returns from the test when it fails.
    bus->removeMsg(Network::NET_CONNECTED, connectedHandle);
    bus->removeMsg(308, reenteredHandle);
    bus->removeMsg(906, resultHandle);
    ASSERT_TRUE(closed);
    // The screen is still up when the connection comes, the game is entered next, and the 0 is
    // reported last.
    EXPECT_EQ(steps.seen, (std::vector<std::string>{"connected up", "308", "906 0"}));
    EXPECT_FALSE(game_.receivedWithId(1).empty()) << "the re-login logged in";
    EXPECT_FALSE(game_.receivedWithId(9).empty()) << "and entered the game";
}

}  // namespace
