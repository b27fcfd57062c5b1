/*
 * Walks the login from the account screen (0) over the start screen (1) to the connecting screen
 * (8), against local HTTP and game servers. The account service's answer arrives as message 11 and
 * starts the check request; a good reply replaces screen 0 with screen 1. Message 10 shows the
 * login group there, and its button opens screen 8, whose outcome is posted as 906: 0 for
 * connected, 1 for not. Opening a screen already sends requests, so each test sets up its replies
 * and bundle files before calling open().
 */
#include "LoginScreensFixture.h"

#include "modules/login/CGIUtils.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/HttpTransfer.h"

using namespace login_test;

namespace {

// ---- account login (screen 0)

struct VersionCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    const char* manifest;         // null: none
    const char* updatedManifest;  // in the writable "update" folder; null: none
    const char* channel;          // "version_url"; null: none
    const char* expected;
};

class VersionLabel : public LoginScreens, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionLabel, NamesTheChannelAndTheNewestVersion) {
    const VersionCase& c = GetParam();
    // The sample data carries a manifest of its own: an empty one here stands for none.
    if (c.manifest) writeBundle("version.manifest", c.manifest);
    if (c.channel) writeBundle("version_url", c.channel);
    if (c.updatedManifest) {
        std::filesystem::create_directories(dir_.path() + "/update");
        std::ofstream(dir_.path() + "/update/version.manifest") << c.updatedManifest;
        // Added in front, the update folder is searched before the bundle folder, where the older
        // manifest still lies.
        cocos2d::FileUtils::getInstance()->addSearchPath(dir_.path() + "/update/", true);
    }
    // Plain text in spite of the file's extension; the second label shows it unchanged.
    writeBundle("game_ver.png", "build 77");
    open(0);
    EXPECT_EQ(text("ver_num"), c.expected);
    EXPECT_EQ(text("ver_num1"), "build 77");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionLabel,
    ::testing::Values(VersionCase{"plain", "1.2.3", nullptr, nullptr, "ver:1.2.3"},
                      VersionCase{"beta", "1.2.3", nullptr, "http://x/beta/", "beta:1.2.3"},
                      VersionCase{"alphaWins", "1.2.3", nullptr, "beta-alpha", "alpha:1.2.3"},
                      VersionCase{"updateFolderWins", "1.2.3", "2.0.0", nullptr, "ver:2.0.0"},
                      VersionCase{"noInstalledVersionNamesTheChannelAlone", "", nullptr, "alpha", "alpha:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginScreens, TheListIsAskedAtOpeningAndOnceMoreWithinFiveSeconds) {
    // The list host must be unresolved at opening: an earlier test's cache may have resolved it.
    DnsCacheRenewedAfter renewedAfter;
    fightNS::renew_dns_cache();
    http_.answerJson(kListPath, "oops", 500);  // a failed list leaves the guard open for the next ask
    open(0);
    const size_t first = http_.requestsFor(kListPath).size();
    EXPECT_EQ(first, 2u) << "the list host, then host-table row 1";
    // 52 frames of 0.1 s make 5.2 s, just past the five-second wait. The second ask again tries
    // both hosts, so the total goes from 2 to 4.
    frames(52, 0.1f);
    settle();
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 4u);
    // Two more seconds without a further request show that the second ask is not repeated.
    frames(20, 0.1f);
    settle();
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 4u) << "the wait ends after its second ask";
}

TEST_F(LoginScreens, TheListIsAskedAgainOnTheFirstFrameOnceItsHostHasResolved) {
    http_.answerJson(kListPath, "oops", 500);
    // A new host cache of the game, filled here with the list host, resolved.
    DnsCacheRenewedAfter renewedAfter;
    fightNS::renew_dns_cache();
    fightNS::set_dns_resolver([](const std::string& host) { return host == "127.0.0.1"; });
    add_dns_ip("127.0.0.1", "");
    fightNS::dnsCache().start();
    // The cache is asked with the address of the list request itself; its slot is filled with
    // empty text, as only the host matters here.
    const std::string listUrl = fightNS::HttpTransfer::fillSlots(fightNS::CGIUtils::getServerListCgiPath(), {""});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (fightNS::dnsCache().running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    fightNS::set_dns_resolver(nullptr);
    ASSERT_TRUE(hostname_resolved(listUrl.c_str()));
    // With false no frame runs during opening. A zero-length frame would already let the screen
    // see the resolved host and ask again, and the count of 2 would not be the opening's alone.
    open(0, false);
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 2u);
    frames(1, 0.1f);
    settle();
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 4u) << "a resolved host ends the wait at once, not after 5 s";
    // Six more seconds carry the screen past the five-second mark, where a wait still running
    // would ask a third time.
    frames(60, 0.1f);
    settle();
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 4u);
}

TEST_F(LoginScreens, AGoodCheckInPiecesOpensTheStartScreenOnTheSameTarget) {
    LocalHttpServer::Reply reply{200, "{\"code\":0,\"open_id\":\"o\",\"key\":\"k\"}"};
    // The body arrives in three pieces, none of which is complete JSON by itself, so it has to be
    // joined before it is parsed.
    reply.mode = LocalHttpServer::Mode::Split;
    reply.pieces = 3;
    http_.answer(kCheckPath, reply);
    list(entry(7, 2));
    open(0);
    pressAccountLogin();
    ServerTool* tool = ServerTool::getInstance();
    // The check's own open id replaces the account service's "4242", which travels in the query
    // checked below.
    EXPECT_EQ(tool->m_openId, "o");
    EXPECT_EQ(tool->m_loginKey, "k");
    EXPECT_EQ(tool->m_loginType, "1");
    ASSERT_EQ(http_.requestsFor(kCheckPath).size(), 1u);
    const std::string query = http_.requestsFor(kCheckPath)[0].query;
    EXPECT_NE(query.find("4242"), std::string::npos) << query;
    EXPECT_EQ(http_.requestsFor("/cgi-bin/cgi_game_get_record").size(), 1u) << "the used-server record is read";
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(0, false), nullptr);
    CMediator* start = LoginMediatorManager::getInstance()->getMediator(1, false);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getTarget(), layer_);
}

struct CheckCase {
    const char* name;
    int status;
    // Null selects the over-long reply built in the test.
    const char* body;
    const char* notice;
    bool reopened;  // the account service's login opened again at once
};

class CheckRefusal : public LoginScreens, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckRefusal, ShowsItsNoticeAndKeepsTheScreen) {
    const CheckCase& c = GetParam();
    // Longer than the 1,024 bytes the reply may take.
    const std::string padded = "{\"code\":0,\"open_id\":\"o\",\"key\":\"k\",\"pad\":\"" + std::string(1100, 'x') + "\"}";
    // The padded reply is a good one but for its length, so only the size limit can be what
    // refuses it.
    http_.answerJson(kCheckPath, c.body != nullptr ? c.body : padded, c.status);
    open(0);
    pressAccountLogin();
    EXPECT_EQ(notice(), c.notice);
    EXPECT_NE(LoginMediatorManager::getInstance()->getMediator(0, false), nullptr);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(1, false), nullptr);
    EXPECT_TRUE(ServerTool::getInstance()->m_openId.empty());
    size_t logins = 0;
    // Each comparison adds 0 or 1. The fixture resets the journal, so the count starts with the
    // login this test's button opened, and a refused session adds a second.
    for (const std::string& call : ZVSDK_delegate::getInst()->journal()) logins += call == "login";
    EXPECT_EQ(logins, c.reopened ? 2u : 1u);
}

// Each row breaks one condition of a good check. The code must be the number 0, not the text "0";
// the status counts even when the body is good, as in the 404 row; and code 36 alone also reopens
// the account login.
INSTANTIATE_TEST_SUITE_P(
    Replies, CheckRefusal,
    ::testing::Values(CheckCase{"codeAsText", 200, "{\"code\":\"0\",\"open_id\":\"o\",\"key\":\"k\"}", "服务器维护中，请稍后再试", false},
                      CheckCase{"sessionRefused", 200, "{\"code\":36}", "登录已失效，请重新登录", true},
                      CheckCase{"otherCode", 200, "{\"code\":7}", "服务器维护中，请稍后再试", false},
                      CheckCase{"notJson", 200, "<html>", "服务器维护中，请稍后再试", false},
                      CheckCase{"notFound", 404, "{\"code\":0,\"open_id\":\"o\",\"key\":\"k\"}", "服务器维护中，请稍后再试", false},
                      CheckCase{"serverError", 500, "{\"code\":0}", "服务器维护中，请稍后再试", false},
                      CheckCase{"tooLong", 200, nullptr, "服务器维护中，请稍后再试", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginScreens, OneCheckPerOpeningOfTheAccountLogin) {
    // A refusing reply keeps screen 0 open, so the later messages and the second press still have
    // a screen to act on.
    http_.answerJson(kCheckPath, "{\"code\":7}");
    open(0);
    pressAccountLogin();
    ASSERT_EQ(http_.requestsFor(kCheckPath).size(), 1u);
    // Message 11 carries a pointer to an int, 1 for a login that succeeded and 0 for one that
    // failed. Being static, it stays valid however long a receiver holds the pointer.
    static int ok = 1;
    TMessage::getInstance()->sendMsg(11, &ok);
    EXPECT_EQ(http_.requestsFor(kCheckPath).size(), 1u) << "a second 11 starts no check";
    pressAccountLogin();
    EXPECT_EQ(http_.requestsFor(kCheckPath).size(), 2u) << "the button opens the account login anew";
    static int failed = 0;
    TMessage::getInstance()->sendMsg(11, &failed);
    EXPECT_EQ(http_.requestsFor(kCheckPath).size(), 2u);
}

TEST_F(LoginScreens, ACheckStalledPastTenSecondsFails) {
    LocalHttpServer::Reply reply{200, "{\"code\":0,\"open_id\":\"o\",\"key\":\"k\"}"};
    reply.mode = LocalHttpServer::Mode::Stall;
    // One second more than the limit of ten. The reply would be a good one if it were waited for,
    // so the refusal can come only from the time limit.
    reply.stallMs = 11000;
    http_.answer(kCheckPath, reply);
    open(0);
    const auto start = std::chrono::steady_clock::now();
    pressAccountLogin();
    // pressAccountLogin returns once the request has ended, so this measures the whole wait. It
    // shows that the check was not refused at once; the bound is a second short of the limit to
    // leave some slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(9));
    EXPECT_EQ(notice(), "服务器维护中，请稍后再试");
    EXPECT_TRUE(ServerTool::getInstance()->m_openId.empty());
}

// ---- start screen (screen 1)

TEST_F(LoginScreens, WithoutAChosenServerTheFirstNewOneShowsInItsColour) {
    // State 2 marks a new server. Realm 1 comes first but has state 1, and realm 3 is new but
    // comes later, so realm 2 must be picked.
    list(entry(1, 1) + "," + entry(2, 2) + "," + entry(3, 2));
    open(1);
    EXPECT_EQ(text("area"), "S2");
    EXPECT_EQ(text("area_name"), "Realm 2");
    EXPECT_EQ(text("status"), "新服");
    for (const char* name : {"area", "area_name", "status"}) {
        const cocos2d::Color3B c = node(name)->getColor();
        EXPECT_EQ(c, cocos2d::Color3B(255, 0, 0)) << name;
    }
    // The default shown is also stored as the chosen server, with the text "5" of funcode turned
    // into a number.
    ServerTool* tool = ServerTool::getInstance();
    EXPECT_EQ(tool->m_serverId, 2);
    EXPECT_EQ(tool->m_serverName, "Realm 2");
    EXPECT_EQ(tool->m_host, "127.0.0.1");
    EXPECT_EQ(tool->m_serverFuncCode, 5);
}

struct ServerCase {
    const char* name;
    // The server id chosen earlier, put in place before the screen opens: 9 is in no entry of the
    // list, and 4 is listed with state 0.
    int remembered;
    const char* notice;
};

class LoginRefusedBeforeConnecting : public LoginScreens, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(LoginRefusedBeforeConnecting, ShowsItsNotice) {
    list(entry(1, 1) + "," + entry(4, 0));
    ServerTool::getInstance()->m_serverId = GetParam().remembered;
    open(1);
    TMessage::getInstance()->sendMsg(10);  // the version check's end shows the login group
    tapNode("loginBtn");
    EXPECT_EQ(notice(), GetParam().notice);
    // Counts message 7, which announces a connect. Together with the absent screen 8 it shows that
    // the login stopped before any connection was tried.
    EXPECT_EQ(connect_.count, 0);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(8, false), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Servers, LoginRefusedBeforeConnecting,
                         ::testing::Values(ServerCase{"missingFromTheList", 9, "请选择服务器"},
                                           ServerCase{"closed", 4, "服务器维护中，请稍后再试"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginScreens, TheLoginGroupShowsOnceTheVersionCheckHasRun) {
    list(entry(2, 2));
    // No version address and no installed version: the check asks for an empty address and
    // fails at once.
    writeBundle("version_url", "");
    writeBundle("version.manifest", "");
    open(1);
    EXPECT_FALSE(node("login_node")->isVisible());
    // The frames run while opening have zero length, so the screen's clock starts here: hidden at
    // 150 ms, shown at 210 ms.
    frame(0.15f);
    EXPECT_FALSE(node("login_node")->isVisible());
    frame(0.06f);  // 210 ms: the check has run (it fails here) and posted 10
    EXPECT_TRUE(node("login_node")->isVisible());
    EXPECT_TRUE(node("left")->isVisible());
    EXPECT_FALSE(node("loading_node")->isVisible());
    EXPECT_FALSE(node("zipTips")->isVisible());
}

TEST_F(LoginScreens, PercentHundredDuringTheBarsMoveStopsIt) {
    list(entry(2, 2));
    auto* start = static_cast<fightNS::IndexUIMediator*>(open(1));
    ASSERT_NE(start->getProgressBar(), nullptr);
    start->setProgress(60);
    // The bar moves over time instead of jumping, so after 0.1 s it must stand somewhere between 0
    // and 60.
    frame(0.1f);
    const float partway = start->getProgressBar()->getPercentage();
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 60.0f);
    start->setProgress(30);  // ignored while the move runs
    // 100 stops the bar where it stands and does not fill it; half a second later it still has the
    // same value.
    start->setProgress(100);
    frames(5, 0.1f);
    EXPECT_FLOAT_EQ(start->getProgressBar()->getPercentage(), partway);
    // With the earlier move stopped, a new value is accepted again and reached within half a
    // second.
    start->setProgress(40);
    frames(5, 0.1f);
    EXPECT_FLOAT_EQ(start->getProgressBar()->getPercentage(), 40.0f);
}

// ---- connecting (screen 8) and the game-server login

class GameLogin : public LoginScreens {
protected:
    void SetUp() override {
        LoginScreens::SetUp();
        if (HasFatalFailure()) return;
        // The server has to run before the list is written, because the entry carries the port it
        // got.
        ASSERT_TRUE(game_.start());
        list(entry(2, 2, game_.port()));
        // What a good check would have stored, so these tests can begin at the start screen
        // without the account login.
        ServerTool::getInstance()->m_openId = "o";
        ServerTool::getInstance()->m_loginKey = "k";
        open(1);
        // The message the version check posts at its end. Sent by hand, it shows the login group
        // without waiting for the check.
        TMessage::getInstance()->sendMsg(10);
    }
    void pressLogin() { tapNode("loginBtn"); }
};

TEST_F(GameLogin, AcceptedLoginStoresTheAccountAndLeavesTheStartScreen) {
    pressLogin();
    CMediator* connecting = LoginMediatorManager::getInstance()->getMediator(8, false);
    ASSERT_NE(connecting, nullptr);
    // The connecting screen is placed on the start screen's loading node, not on the scene's layer
    // as screens 0 and 1 are.
    EXPECT_EQ(connecting->getTarget(), node("loading_node"));
    EXPECT_EQ(connect_.count, 1);
    EXPECT_TRUE(connecting->isVisiable());
    // Message 1 marks the accepted login. The answer comes over a real socket, so frames are
    // pumped until it arrives or the time runs out.
    ASSERT_TRUE(pumpUntil([&] { return loggedIn_.count > 0; }));
    EXPECT_EQ(result_.count, 1);
    EXPECT_EQ(result_.last, 0);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(8, false), nullptr);
    const auto sent = game_.receivedWithId(1);
    ASSERT_EQ(sent.size(), 1u);
    LoginRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.channel(), 1u);
    // The request carries both identities: the open id and key from the check, and the account
    // service's own id and session in the raw fields.
    EXPECT_EQ(request.openid(), "o");
    EXPECT_EQ(request.key(), "k");
    EXPECT_EQ(request.raw_openid(), "4242");
    EXPECT_EQ(request.raw_sid(), "sid-1");
    EXPECT_EQ(request.source(), ServerTool::getInstance()->getTovraAdChannelId());
    EXPECT_FALSE(ServerTool::getInstance()->m_accountIdText.empty());
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(1, false), nullptr);
}

struct AnswerCase {
    unsigned result;
    const char* notice;  // empty: nothing shown
};

TEST_F(GameLogin, RefusedLoginsShowTheirNoticeAndKeepTheStartScreen) {
    const AnswerCase cases[] = {{38, "服务器人数已满"}, {39, "该账号登录人数已满"}, {43, "该账号已被封停"},
                                {36, ""},           {37, ""},                 {40, ""},
                                {41, ""},           {42, ""}};
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.result);
        // notice() returns the text as long as the notice is visible, so one left from the case
        // before would be taken for this case's.
        fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
        LoginAnswer answer;
        answer.set_result(c.result);
        answer.set_openid(9);
        answer.set_pwd("p");
        // The answer is handed in directly as message 2, with no login pressed, so every result
        // can be tried without a connection.
        ServerTool::getInstance()->sendMsg(2, &answer);
        EXPECT_EQ(notice(), c.notice);
        EXPECT_NE(LoginMediatorManager::getInstance()->getMediator(1, false), nullptr);
        EXPECT_EQ(loggedIn_.count, 0);
    }
}

TEST_F(GameLogin, ARefusedConnectShowsTheReconnectDialogWhoseConfirmTriesAgain) {
    // The list still names this port, but nothing listens on it any more, so the connect is
    // refused.
    game_.stop();
    pressLogin();
    CMediator* first = LoginMediatorManager::getInstance()->getMediator(8, false);
    ASSERT_NE(first, nullptr);
    // The 8000 ms allow 800 frames with a 10 ms pause after each, so a failure that takes a few
    // seconds to be reported is still seen.
    ASSERT_TRUE(pumpUntil([&] { return result_.count > 0; }, 8000));
    EXPECT_EQ(result_.last, 1);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(8, false), nullptr);
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(LoginMediatorManager::getInstance()->getMediator(15, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text("desc"), "网络连接已断开，请重新连接");
    tapNode("sureBtn");
    // The first press was 1; confirming must send a second connect message, open screen 8 again
    // and close the dialog.
    EXPECT_EQ(connect_.count, 2);
    EXPECT_NE(LoginMediatorManager::getInstance()->getMediator(8, false), nullptr) << "a fresh connecting screen";
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(15, false), nullptr);
}

TEST_F(GameLogin, AnotherPartys906ClosesTheScreenWithItsOwnResult) {
    pressLogin();
    ASSERT_NE(LoginMediatorManager::getInstance()->getMediator(8, false), nullptr);
    static int other = 5;
    TMessage::getInstance()->sendMsg(906, &other);
    // Both are counted: the 5 sent here, then the 1 that the closing screen posts for itself.
    EXPECT_EQ(result_.count, 2);
    EXPECT_EQ(result_.last, 1) << "its own result: not connected yet";
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(8, false), nullptr);
}

}  // namespace
