/*
 * Drives SDKCaller from both sides: the tests call its entry points, let AccountLogin answer the
 * SDK's login screen, then read the account, the alerts, the ZVSDK_delegate journal and the
 * analytics calls. A login or log-out changes the stored account at once, while local messages 11
 * and 930 wait for the engine's next frame, so the tests run frames(1) before counting them. This
 * state is shared by the process, which is why Bridge cleans up around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "ZVSDK_delegate.h"
#include "support/AccountLogin.h"
#include "core/SDKCaller.h"
#include "game/LoginData.h"
#include "shell/UIAlertView.h"
#include "shell/TrackingClient.h"
#include "shell/UIApplication.h"

namespace {

// Counts local messages 11 and 930 with their int data.
struct BridgeMessages {
    int logins = 0;
    // -1 stands for no message yet or a message without data, so it can't be mistaken for the 1
    // that both messages carry.
    int loginData = -1;
    int backs = 0;
    int backData = -1;
    void onLogin(TEvent* e) {
        ++logins;
        loginData = e->data ? *static_cast<int*>(e->data) : -1;
    }
    void onBack(TEvent* e) {
        ++backs;
        backData = e->data ? *static_cast<int*>(e->data) : -1;
    }
};

class Bridge : public CoreTest {
protected:
    void SetUp() override {
        ZVSDK_delegate::getInst()->reset();
        UIAlertView::clearShown();
        TMessage::getInstance()->listenMsg(11, login_);
        TMessage::getInstance()->listenMsg(930, back_);
    }
    // The bridge keeps the account of a login for the process: each test ends logged out, as
    // the service's log-out leaves it, and hears the way back to the login itself.
    void TearDown() override {
        // The order matters: the log-out queues its 930, the frame delivers it, and only then are
        // the handles removed. Without the frame the message could still be waiting when the next
        // test starts to listen.
        SDKCaller::onLogout();
        frames(1);
        TMessage::getInstance()->removeMsg(11, login_);
        TMessage::getInstance()->removeMsg(930, back_);
        ZVSDK_delegate::getInst()->reset();
    }
    // The service's thread, then the engine's next frame.
    static void serviceTurn() { UIApplication::sharedApplication()->drainMainQueue(); }

    // A login through the SDK's screen: the "login" command opens it, the guest button answers.
    bool logInAsGuest() {
        SDKCaller::login();
        // True does not mean that the login was accepted: RefusedLogin asserts it for refused
        // codes too.
        return account_.pressGuest();
    }

    AccountLogin account_;
    BridgeMessages m;
    TEventHandle<BridgeMessages> login_{&m, &BridgeMessages::onLogin};
    TEventHandle<BridgeMessages> back_{&m, &BridgeMessages::onBack};
};

TEST_F(Bridge, StartBlockRunsOnlyOnceTheServiceIsConfigured) {
    std::vector<size_t> journalAtStart;
    TrackingClient::reset();
    // Each run of the block adds the journal's length at that moment, so the one vector shows both
    // how often and how late it ran: {3} is a single run after callCocos2D, init and
    // setLogoutCallback.
    SDKCaller::init([&journalAtStart] { journalAtStart.push_back(ZVSDK_delegate::journal().size()); });
    // The sample channel's logo runs first: the game starts at its end.
    EXPECT_TRUE(journalAtStart.empty());
    UIClock::advance(AccountLogin::kLogoSeconds);
    EXPECT_EQ(journalAtStart, (std::vector<size_t>{3}));
    const auto& journal = ZVSDK_delegate::getInst()->journal();
    EXPECT_EQ(journal, (std::vector<std::string>{"callCocos2D", "init", "setLogoutCallback"}));
    ASSERT_FALSE(TrackingClient::calls().empty());
    EXPECT_EQ(TrackingClient::calls().front().operation, "start");
    EXPECT_EQ(TrackingClient::calls().front().value, "_");
    ASSERT_EQ(ZVSDK_delegate::getInst()->dataEyeCalls().size(), 1u);
    EXPECT_NE(ZVSDK_delegate::getInst()->dataEyeCalls()[0].find("\"channelId\":\"sample\""), std::string::npos);
    serviceTurn();
    EXPECT_EQ(journalAtStart.size(), 1u);
}

TEST_F(Bridge, LoginCodeZeroStoresTheAccountAndPostsElevenOnTheEngineThread) {
    SDKCaller::init([] {});
    AccountLogin::runSplashOut();
    EXPECT_EQ(SDKCaller::openID(), "");
    ASSERT_TRUE(logInAsGuest());
    // The service numbers its first guest 10001 and that login's session 10002.
    EXPECT_EQ(SDKCaller::openID(), "open-10001");
    EXPECT_EQ(SDKCaller::skey(), "sid-10002");
    EXPECT_EQ(m.logins, 0);  // queued onto the engine thread
    frames(1);
    EXPECT_EQ(m.logins, 1);
    EXPECT_EQ(m.loginData, 1);
    EXPECT_EQ(LoginData::getInstance()->getMap().at("openId").asString(), "open-10001");
    EXPECT_TRUE(UIAlertView::shown().empty());
}

struct RefusedCase {
    const char* name;
    const char* code;
    bool alert;
};
class RefusedLogin : public Bridge, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLogin, ChangesNothingAndAlertsOnlyFor999) {
    // With an account already in place, the test shows that a refusal neither overwrites it with
    // the reply's "other" nor empties it.
    NSDictionary seed;
    seed.setString("code", "0").setString("open_id", "kept").setString("sid", "kept-sid");
    SDKCaller::onLoginResult(seed);
    frames(1);
    // Taken after the frame, so an 11 queued by the seeding login is already counted.
    const int loginsBefore = m.logins;

    SDKCaller::init([] {});
    AccountLogin::runSplashOut();
    account_.service.http().answerJson("/api/visitor_reg.php", std::string("{\"code\":") + GetParam().code +
                                                                   ",\"reason\":\"账号被冻结\",\"open_id\":\"other\"}");
    ASSERT_TRUE(logInAsGuest());
    frames(1);
    EXPECT_EQ(m.logins, loginsBefore);
    EXPECT_EQ(SDKCaller::openID(), "kept");
    // The SDK's own screen says "登录失败" after the game has heard the reply.
    ASSERT_FALSE(UIAlertView::shown().empty());
    EXPECT_EQ(UIAlertView::shown().back().title, "登录失败");
    // Dropping the last alert, the SDK's own, leaves the game's: code 999 shows two alerts and
    // leaves one, codes 1 and 42 show one and leave none.
    const std::vector<UIAlertView> game(UIAlertView::shown().begin(), UIAlertView::shown().end() - 1);
    ASSERT_EQ(game.size(), GetParam().alert ? 1u : 0u);
    if (GetParam().alert) {
        EXPECT_EQ(game[0].title, "温馨提示");
        EXPECT_EQ(game[0].message, "账号被冻结");
        EXPECT_EQ(game[0].buttons, (std::vector<std::string>{"确定"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, RefusedLogin, ::testing::Values(
    RefusedCase{"failure", "999", true}, RefusedCase{"one", "1", false}, RefusedCase{"other", "42", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bridge, LogoutEmptiesTheAccountAndGoesBackToLogin) {
    SDKCaller::init([] {});
    AccountLogin::runSplashOut();
    serviceTurn();
    NSDictionary seed;
    seed.setString("code", "0").setString("open_id", "p").setString("sid", "s");
    SDKCaller::onLoginResult(seed);
    frames(1);
    const int backsBefore = m.backs;
    NSDictionary logout;
    logout.setString("type", "logout");
    // The log-out comes in through the delegate, so the way from there to SDKCaller is tested too.
    // The account is empty on return, but 930 still needs the frame below.
    ASSERT_EQ(ZVSDK_delegate::getInst()->call(&logout), "ok");
    EXPECT_EQ(SDKCaller::openID(), "");
    EXPECT_EQ(SDKCaller::skey(), "");
    frames(1);
    EXPECT_EQ(m.backs, backsBefore + 1);
    EXPECT_EQ(m.backData, 1);
}

TEST_F(Bridge, EnterGameSendsTheAnalyticsLoginAndTheCommand) {
    // The id needs more than 32 bits (their limit is 4294967295), so a narrowing on the way to the
    // JSON text would change the digits looked for.
    SDKCaller::onEnterGame(1234567890123LL, 7, 30, 1, 1);
    ASSERT_EQ(ZVSDK_delegate::getInst()->dataEyeCalls().size(), 1u);
    const std::string& json = ZVSDK_delegate::getInst()->dataEyeCalls()[0];
    EXPECT_NE(json.find("\"accountId\":\"1234567890123\""), std::string::npos);
    EXPECT_NE(json.find("\"accountLevel\":\"30\""), std::string::npos);
    EXPECT_EQ(ZVSDK_delegate::getInst()->journal().back(), "onEnterGame");
}

}  // namespace
