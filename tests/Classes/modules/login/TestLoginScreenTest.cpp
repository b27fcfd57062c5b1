/*
 * Takes the testers' login, screen 2, from opening to the role screen against local HTTP and game
 * servers. Most tests first use openAndWait() to get past the wait for the list's host, then type
 * a name or tap the login button. A reported connection starts the login check, and its reply
 * supplies the open id and key of the game login. The answer to that login either replaces the
 * screen with screen 3 or leaves it up, with a notice for some results.
 */
#include "LoginScreensFixture.h"

#include "engine/EditBox.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/testLoginUI/LoginUIController.h"
#include "modules/login/testLoginUI/LoginUIMediator.h"

using namespace login_test;
using fightNS::LoginUIController;
using fightNS::LoginUIMediator;

namespace {

// The testers' login (screen 2) over the local servers: the list names the game server as
// entry 2, the login check answers open id "tester" with key "tk".
class TestLogin : public LoginScreens {
protected:
    void SetUp() override {
        LoginData::destroyInstance();  // made again in this test's writable folder
        LoginScreens::SetUp();
        if (HasFatalFailure()) return;
        // The game server must be running before the list is written, because entry 2 carries its
        // port.
        ASSERT_TRUE(game_.start());
        list(entry(2, 2, game_.port()));
        http_.answerJson(kCheckPath, "{\"code\":0,\"open_id\":\"tester\",\"key\":\"tk\"}");
        ServerTool::getInstance()->m_serverId = 2;
    }
    // Gives null when screen 2 is not open, since the lookup is told not to make it. control() and
    // typeName() go straight through the pointer, so they need the screen open.
    LoginUIMediator* screen() { return static_cast<LoginUIMediator*>(LoginMediatorManager::getInstance()->getMediator(2, false)); }
    LoginUIController* control() { return static_cast<LoginUIController*>(screen()->getControler()); }
    // The list is fetched once the wait for its host ends (at the latest after 5 s).
    void openAndWait() {
        open(2);
        // 52 frames of 0.1 s make 5.2 s, just past the longest wait.
        frames(52, 0.1f);
        settle();
        ASSERT_FALSE(control()->waiting());
    }
    void typeName(const std::string& text) {
        cocos2d::ui::EditBox* box = screen()->getNameBox();
        box->openKeyboard();
        // Deletes until nothing is left, so the new text replaces the old name instead of being
        // added to it and counted against the box's limit.
        while (box->deleteBackward()) {
        }
        box->insertText(text);
        box->closeKeyboard();
    }
    static std::string listHostUrl() { return fightNS::HttpTransfer::fillSlots(fightNS::CGIUtils::getServerListCgiPath(), {""}); }
};

TEST_F(TestLogin, AListHostThatNeverResolvesStillGivesTheListAfterFiveSeconds) {
    DnsCacheRenewedAfter renewedAfter;
    fightNS::renew_dns_cache();  // empty: the list host is in no table, so it never resolves
    // With a host that is already resolved the wait would end early, and the checks at 4.9 s would
    // fail.
    ASSERT_FALSE(hostname_resolved(listHostUrl().c_str()));
    open(2);
    EXPECT_EQ(screen()->getNameBox()->getMaxLength(), 8);
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 0u);
    frames(49, 0.1f);
    EXPECT_EQ(http_.requestsFor(kListPath).size(), 0u) << "4.9 s: still waiting";
    // Brings the time to 5.1 s; fifty float steps of 0.1 might fall just short of 5.
    frames(2, 0.1f);
    settle();
    EXPECT_GE(http_.requestsFor(kListPath).size(), 1u);
    EXPECT_EQ(text("userServer"), "Realm 2");
    EXPECT_EQ(ServerTool::getInstance()->m_port, game_.port());
    EXPECT_EQ(text("ver_num"), "wait updating");
}

TEST_F(TestLogin, TheTypedNameIsTheAccountsIdCutToEightCharacters) {
    openAndWait();
    http_.clearRequests();
    // Eleven characters go in and the first eight, "tester12", are kept.
    typeName("tester12345");
    settle();
    EXPECT_EQ(ServerTool::getInstance()->m_rawOpenId, "tester12");
    EXPECT_EQ(LoginData::getInstance()->getUserName(), "tester12");
    EXPECT_EQ(http_.requestsFor("/cgi-bin/cgi_game_get_record").size(), 1u) << "another account than the stored one";
    // Makes the name the stored account. The requests are not cleared in between, so a count still
    // at 1 means the second typing read no record.
    LoginData::getInstance()->setLoginOpenId("tester12");
    typeName("tester12");
    settle();
    EXPECT_EQ(http_.requestsFor("/cgi-bin/cgi_game_get_record").size(), 1u) << "the same account: no record read";
}

TEST_F(TestLogin, AConnectionStartsTheCheckAndTheGameLoginGoesOutAsWinTest) {
    openAndWait();
    typeName("tester");
    tapNode("loginBtn");
    EXPECT_EQ(connect_.count, 1);
    // The game login needs both the connection and the check's reply, so the frames are pumped
    // until it reaches the server.
    ASSERT_TRUE(pumpUntil([&] { return !game_.receivedWithId(1).empty(); }));
    EXPECT_EQ(http_.requestsFor(kCheckPath).size(), 1u);
    LoginRequest request;
    ASSERT_TRUE(request.ParseFromString(game_.receivedWithId(1)[0].body));
    EXPECT_EQ(request.source(), "winTest");
    EXPECT_EQ(request.channel(), 65535u);
    EXPECT_EQ(request.openid(), "tester");
    EXPECT_EQ(request.raw_openid(), "tester");
    // The key comes from the check's reply, which shows that the login waited for it.
    EXPECT_EQ(request.key(), "tk");
    EXPECT_EQ(request.raw_sid(), "");
    EXPECT_EQ(ServerTool::getInstance()->m_loginType, "65535");
    ASSERT_TRUE(pumpUntil([&] { return loggedIn_.count > 0; }));
    // A successful login closes screen 2 and opens screen 3 on the same layer.
    EXPECT_EQ(screen(), nullptr);
    CMediator* roles = LoginMediatorManager::getInstance()->getMediator(3, false);
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(roles->getTarget(), layer_);
}

TEST_F(TestLogin, RefusedGameLoginsShowTheirNoticesAndKeepTheScreen) {
    openAndWait();
    struct Refusal {
        unsigned result;
        const char* notice;
    };
    // Results 36 and 40 are refused without a notice of their own; the screen stays for them too.
    const Refusal cases[] = {{38, "服务器人数已满"}, {39, "该账号登录人数已满"}, {43, "该账号已被封停"}, {36, ""}, {40, ""}};
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.result);
        // Hides the notice of the case before: 36 expects none right after 43 has shown one.
        fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
        LoginAnswer answer;
        answer.set_result(c.result);
        answer.set_openid(9);
        answer.set_pwd("p");
        // Hands the answer straight to the listeners without the network, so the notice can be
        // read on the next line.
        ServerTool::getInstance()->sendMsg(2, &answer);
        EXPECT_EQ(notice(), c.notice);
        EXPECT_NE(screen(), nullptr);
        EXPECT_EQ(loggedIn_.count, 0);
    }
}

TEST_F(TestLogin, TheRememberBoxTogglesItsTick) {
    openAndWait();
    EXPECT_TRUE(screen()->rememberPassword());
    // The pixels are checked only when a picture can be drawn; the state of the box is tested
    // either way.
    if (render()) {
        EXPECT_TRUE(near(pixel(700, 350), 255, 240, 150, 8)) << "the tick shows";
        savePicture("test_login");
    }
    tapNode("rememberBtn");
    EXPECT_FALSE(screen()->rememberPassword());
    EXPECT_FALSE(node("Check")->isVisible());
    if (render()) { EXPECT_FALSE(near(pixel(700, 350), 255, 240, 150, 8)) << "the tick is gone"; }
}

TEST_F(TestLogin, ARefusedCheckAndNoServerShowTheirNotices) {
    // Replaces the 2 from SetUp before the screen opens; the list holds entry 2 alone, so 77
    // matches nothing.
    ServerTool::getInstance()->m_serverId = 77;  // not listed: no server shown
    openAndWait();
    tapNode("loginBtn");
    EXPECT_EQ(notice(), "请选择服务器");
    EXPECT_EQ(connect_.count, 0);
    http_.answerJson(kCheckPath, "{\"code\":1}");
    static int connected = 0;
    // Posts by hand the 0 that reports a connection, so the check runs although no server was
    // chosen.
    TMessage::getInstance()->sendMsg(906, &connected);
    settle();
    EXPECT_EQ(notice(), "服务器维护中，请稍后再试");
    // A code other than 0 ends the login at the check, and nothing is sent to the game server.
    EXPECT_TRUE(game_.receivedWithId(1).empty());
}

}  // namespace
