#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KitFixture.h"

namespace {

const std::string kDigest = "e10adc3949ba59abbe56e057f20f883e";  // "123456"

class LoginScreen : public KitFixture {
protected:
    ZVLoginView* typed(const std::string& account, const std::string& password) {
        ZVLoginView* login = openLogin();
        login->acInput()->type(account);
        login->pwInput()->type(password);
        login->pwInput()->resignFirstResponder();
        return login;
    }
    std::string sentDigest() {
        const auto requests = service_.http().requestsFor("/api/login_check.php");
        if (requests.empty()) return "";
        const std::string content = LocalAccountServer::fieldsOf(requests.back()).at("content");
        const size_t at = content.find("\"passwd\":\"");
        return at == std::string::npos ? "" : content.substr(at + 10, 32);
    }
    static std::string fileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(LoginScreen, TheInputRulesAreCheckedInOrderAndNothingIsSentOnAFailure) {
    const struct {
        const char* account;
        const char* password;
        const char* message;
    } cases[] = {
        {"abc", "123456", "账号格式错误，请输入4到12位英文或数字"},
        {"abcdefghijklm", "123456", "账号格式错误，请输入4到12位英文或数字"},
        {"abc", "", "账号格式错误，请输入4到12位英文或数字"},
        {"hero01", "", "密码不能为空"},
        {"hero01", "12 3", "密码不能含空格"},
        {"hero01", "12 3456", "密码不能含空格"},
        {"hero01", "12345", "密码需设定6位以上"},
        {"英雄好汉", "12345", "密码需设定6位以上"},
    };
    for (const auto& c : cases) {
        ZVAppKit::reset();
        while (!root_->subviews().empty()) root_->subviews().back()->removeFromSuperview();
        UIAlertView::clearShown();
        typed(c.account, c.password)->clickLogin(nullptr);
        ASSERT_EQ(UIAlertView::shown().size(), 1u) << c.account << "/" << c.password;
        EXPECT_EQ(UIAlertView::shown()[0].title, "提示");
        EXPECT_EQ(UIAlertView::shown()[0].message, c.message) << c.account << "/" << c.password;
        EXPECT_EQ(UIAlertView::shown()[0].buttons, (std::vector<std::string>{"确定"}));
    }
    settle();
    EXPECT_TRUE(service_.http().requestsFor("/api/login_check.php").empty());
}

TEST_F(LoginScreen, AFailedLoginReachesTheReceiverBeforeItsAlert) {
    service_.addAccount("hero01", kDigest);
    ZVLoginView* login = typed("hero01", "654321");
    login->clickLogin(nullptr);
    EXPECT_FALSE(login->loading()->isHidden());
    EXPECT_EQ(login->loading()->pLoadingMsg()->text(), "正在加载..");
    ASSERT_TRUE(waitReplies(1));
    EXPECT_TRUE(login->loading()->isHidden());
    EXPECT_EQ(alertsAtReply_[0], 0u);
    ASSERT_EQ(UIAlertView::shown().size(), 1u);
    EXPECT_EQ(UIAlertView::shown()[0].title, "登录失败");
    EXPECT_EQ(UIAlertView::shown()[0].message, "账号或密码错误");
    EXPECT_EQ(sentDigest(), "c33367701511b4f6020ec61ded352059");  // md5("654321")
    EXPECT_FALSE(ZVAppKit::getInst()->getAc());
    EXPECT_TRUE(ZVAppKit::getInst()->keptScreens().empty());
}

TEST_F(LoginScreen, ASuccessKeepsTheAccountAndDigestSealedAndOpensTheWelcomeScreen) {
    service_.addAccount("hero01", kDigest);
    ZVLoginView* login = typed("hero01", "123456");
    login->clickLogin(nullptr);
    ASSERT_TRUE(waitReplies(1));
    EXPECT_EQ(replies_[0].integerForKey("code"), 0);
    EXPECT_EQ(sentDigest(), kDigest);
    EXPECT_EQ(*ZVAppKit::getInst()->getAc(), "hero01");
    EXPECT_EQ(*ZVAppKit::getInst()->getPw(), kDigest);
    EXPECT_TRUE(login->acInput()->textColor() == UIColor::white());
    EXPECT_TRUE(login->pwInput()->textColor() == UIColor::white());
    const std::string sealed = fileText(Keychain::filePath());
    EXPECT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find(kDigest), std::string::npos);
    EXPECT_EQ(sealed.find("123456"), std::string::npos);
    ZVScreen* welcome = top();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->className(), "ZVAccountCenterBinded");
    EXPECT_EQ(static_cast<ZVAccountCenterBinded*>(welcome)->username(), "hero01");
    // The login view went down out of sight at once.
    EXPECT_EQ(login->screenView()->frame().origin.y, 640);
    UIClock::advance(0.3);
    EXPECT_TRUE(login->screenView()->isHidden());
    for (const std::string& secret : {kDigest, replies_[0].stringForKey("sid")}) EXPECT_FALSE(anyLogHolds(secret)) << secret;
}

TEST_F(LoginScreen, ASavedAccountFillsTheFieldsAndLogsInWithTheSavedDigest) {
    service_.addAccount("hero01", kDigest);
    ZVAppKit::getInst()->setAc("hero01");
    ZVAppKit::getInst()->setPw(kDigest);
    ZVAppKit::reset();  // a new start reads the keychain
    ZVAppKit::getInst()->setDelegate(this);
    ZVLoginView* login = openLogin();
    EXPECT_EQ(login->acInput()->text(), "hero01");
    EXPECT_EQ(login->pwInput()->text(), ZVLoginView::kPlaceholder);
    EXPECT_TRUE(login->pwInput()->textColor() == UIColor::white());
    login->clickLogin(nullptr);
    ASSERT_TRUE(waitReplies(1));
    EXPECT_EQ(sentDigest(), kDigest);
    EXPECT_EQ(replies_[0].integerForKey("code"), 0);

    // Typing a new password replaces the placeholder and sends its own digest.
    ZVAppKit::reset();
    ZVAppKit::getInst()->setDelegate(this);
    while (!root_->subviews().empty()) root_->subviews().back()->removeFromSuperview();
    ZVLoginView* again = openLogin();
    again->pwInput()->type("654321");
    EXPECT_EQ(again->pwInput()->text(), "654321");
    again->clickLogin(nullptr);
    ASSERT_TRUE(waitReplies(2));
    EXPECT_EQ(sentDigest(), "c33367701511b4f6020ec61ded352059");
}

TEST_F(LoginScreen, OnlyOneSavedItemLeavesTheFieldsAsTheLayoutHasThem) {
    ZVAppKit::getInst()->setAc("hero01");
    ZVAppKit::reset();
    ZVLoginView* login = openLogin();
    EXPECT_EQ(login->acInput()->text(), "");
    EXPECT_EQ(login->pwInput()->text(), "");
}

TEST_F(LoginScreen, AGuestLoginLeadsByTheReplysNameToTheWelcomeOrTheGuestScreen) {
    const struct {
        const char* reply;
        const char* screen;
    } cases[] = {
        {R"({"code":0,"open_id":"g1","sid":"s","user_name":"guest99"})", "ZVAccountCenterBinded"},
        {R"({"code":0,"open_id":"g1","sid":"s","user_name":""})", "ZVOneKeyRegView"},
        {R"({"code":0,"open_id":"g1","sid":"s"})", "ZVOneKeyRegView"},
        {R"({"code":3,"reason":"稍后再试"})", nullptr},
    };
    for (const auto& c : cases) {
        ZVAppKit::reset();
        ZVAppKit::getInst()->setDelegate(this);
        while (!root_->subviews().empty()) root_->subviews().back()->removeFromSuperview();
        replies_.clear();
        UIAlertView::clearShown();
        service_.http().answerJson("/api/visitor_reg.php", c.reply);
        ZVLoginView* login = openLogin();
        UIButton* guest = button(login, "快速游戏");
        ASSERT_NE(guest, nullptr);
        guest->sendAction();
        EXPECT_FALSE(guest->isEnabled());
        EXPECT_TRUE(login->loading()->isHidden());
        ASSERT_TRUE(waitReplies(1));
        EXPECT_TRUE(guest->isEnabled());
        if (c.screen == nullptr) {
            EXPECT_EQ(top(), nullptr);
            ASSERT_EQ(UIAlertView::shown().size(), 1u);
            EXPECT_EQ(UIAlertView::shown()[0].title, "登录失败");
            EXPECT_EQ(UIAlertView::shown()[0].message, "稍后再试");
            continue;
        }
        ASSERT_NE(top(), nullptr) << c.reply;
        EXPECT_EQ(top()->className(), c.screen) << c.reply;
    }
}

TEST_F(LoginScreen, TheCountdownReadsFiveToOneAndClosesOnTheFifthTick) {
    service_.http().answerJson("/api/visitor_reg.php", R"({"code":0,"open_id":"g1","sid":"s"})");
    ZVLoginView* login = openLogin();
    button(login, "快速游戏")->sendAction();
    ASSERT_TRUE(waitReplies(1));
    ZVScreen* guest = top();
    ASSERT_NE(guest, nullptr);
    UIButton* count = nullptr;
    for (UIView* v : guest->frameView()->subviews())
        if (auto* b = dynamic_cast<UIButton*>(v); b && b->title(UIControlState::Normal).rfind("登录游戏", 0) == 0) count = b;
    ASSERT_NE(count, nullptr);
    const char* titles[] = {"登录游戏(5)", "登录游戏(4)", "登录游戏(3)", "登录游戏(2)", "登录游戏(1)"};
    for (const char* title : titles) {
        EXPECT_EQ(count->title(UIControlState::Normal), title);
        EXPECT_EQ(count->title(UIControlState::Disabled), title);
        EXPECT_FALSE(root_->subviews().empty());
        UIClock::advance(1);
    }
    // The fifth tick closed the login screen and this one; views hidden earlier are gone too.
    EXPECT_TRUE(root_->subviews().empty());
    EXPECT_EQ(top(), nullptr);
    EXPECT_EQ(UIClock::pending(), 0);
}

TEST_F(LoginScreen, TheAccountCentreBeforeTheBindStateSaysSoForThreeSecondsThenClosesOnce) {
    service_.addAccount("hero01", kDigest);
    LocalHttpServer::Reply slow{200, R"({"code":0,"mobile":"13800138000"})", LocalHttpServer::Mode::Hang};
    service_.http().answer("/api/is_bind_mobile.php", slow);
    ZVLoginView* login = typed("hero01", "123456");
    login->clickLogin(nullptr);
    ASSERT_TRUE(waitReplies(1));
    auto* welcome = static_cast<ZVAccountCenterBinded*>(top());
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->isNetBack());
    button(welcome, "账号中心")->sendAction();
    button(welcome, "账号中心")->sendAction();
    EXPECT_FALSE(welcome->loading()->isHidden());
    EXPECT_EQ(welcome->loading()->pLoadingMsg()->text(), "网络异常,请稍后重试..");
    UIClock::advance(2.99);
    EXPECT_FALSE(root_->subviews().empty());
    UIClock::advance(0.01);
    EXPECT_TRUE(root_->subviews().empty());
    EXPECT_EQ(top(), nullptr);
    UIClock::advance(10);
    EXPECT_EQ(UIClock::pending(), 0);
    service_.http().stop();  // ends the held request
}

TEST_F(LoginScreen, TheBindStateChoosesTheAccountCentre) {
    const struct {
        const char* reply;
        const char* centre;
    } cases[] = {
        {R"({"code":0,"mobile":"13800138000"})", "ZVAccountCenterShowMobile"},
        {R"({"code":3,"reason":"未绑定手机"})", "ZVAccountCenterNoBinded"},
    };
    service_.addAccount("hero01", kDigest);
    for (const auto& c : cases) {
        Keychain::remove("account", "ac");  // each round starts with empty fields
        ZVAppKit::reset();
        ZVAppKit::getInst()->setDelegate(this);
        while (!root_->subviews().empty()) root_->subviews().back()->removeFromSuperview();
        replies_.clear();
        service_.http().answerJson("/api/is_bind_mobile.php", c.reply);
        typed("hero01", "123456")->clickLogin(nullptr);
        ASSERT_TRUE(waitReplies(1));
        auto* welcome = dynamic_cast<ZVAccountCenterBinded*>(top());
        ASSERT_NE(welcome, nullptr) << c.reply << " " << replies_[0].stringForKey("code") << (top() ? top()->className() : "");
        ASSERT_TRUE(pumpUntil([&] { return welcome->isNetBack(); }));
        button(welcome, "账号中心")->sendAction();
        ASSERT_NE(top(), welcome);
        EXPECT_EQ(top()->className(), c.centre);
        // The countdown stopped for good.
        UIClock::advance(10);
        EXPECT_FALSE(root_->subviews().empty());
    }
}

}  // namespace
