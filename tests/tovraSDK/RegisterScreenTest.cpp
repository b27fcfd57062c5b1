/*
 * Tests registration from the login screen onwards, with the local account service answering.
 * typed() opens the screen and fills in the account and first password field; registered() also
 * submits and waits for the reply. A success shows an alert whose button logs in with the
 * registered pair, and only an accepted login saves the account and opens the welcome screen. The
 * fixture records replies as they reach the receiver, along with the number of alerts shown by
 * then, which lets the tests check that order.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "ZVUIKit/ZVRegister.h"

namespace {

const std::string kDigest = "e10adc3949ba59abbe56e057f20f883e";  // "123456"

class RegisterScreen : public KitFixture {
protected:
    // The registration screen pushed from the login screen, its entrance ended.
    ZVRegister* openRegister() {
        ZVLoginView* login = openLogin();
        login->clickRegister(nullptr);
        UIClock::advance(0.3);
        return dynamic_cast<ZVRegister*>(top());
    }
    ZVRegister* typed(const std::string& account, const std::string& password) {
        ZVRegister* reg = openRegister();
        if (reg == nullptr) return nullptr;
        reg->acInput()->type(account);
        reg->pwInput()->type(password);
        reg->pwInput()->resignFirstResponder();
        return reg;
    }
    std::string contentOf(const std::string& script) {
        const auto requests = service_.http().requestsFor("/api/" + script);
        // Gives an empty string when nothing was sent, so the search in the caller fails plainly
        // and back() is not called on an empty list.
        if (requests.empty()) return "";
        return LocalAccountServer::fieldsOf(requests.back()).at("content");
    }
    size_t sent(const std::string& script) { return service_.http().requestsFor("/api/" + script).size(); }
    bool waitRegReplies(size_t n) {
        return pumpUntil([&] { return regReplies_.size() >= n; });
    }
    // Registers `account` with "123456" and waits for the success alert.
    ZVRegister* registered(const std::string& account) {
        ZVRegister* reg = typed(account, "123456");
        if (reg == nullptr) return nullptr;
        reg->clickOk(nullptr);
        // A refusal ends this wait too, and the test with a taken name relies on that. Null means
        // that no reply came.
        if (!waitRegReplies(1)) return nullptr;
        return reg;
    }
};

TEST_F(RegisterScreen, TheRulesAreCheckedInOrderAndAFailureSendsNothing) {
    // The table stores pointers into this string, so it has to live as long as the table does.
    const std::string badName = "账号格式错误，请输入6到12位英文或数字";
    // One message covers the name's length and its characters. "a_b123" with an empty password
    // shows that the name goes first, and "12 3", both short and with a blank, that the blank is
    // reported before the length.
    const struct {
        const char* account;
        const char* password;
        const char* message;
    } cases[] = {
        {"a_b123", "123456", badName.c_str()},
        {"abcde", "123456", badName.c_str()},
        {"abcdefghijklm", "123456", badName.c_str()},
        {"abc 123", "123456", badName.c_str()},
        {"英雄好汉", "123456", badName.c_str()},
        {"a_b123", "", badName.c_str()},
        {"hero01", "", "密码不能为空"},
        {"hero01", "12 3", "密码不能含空格"},
        {"hero01", "12345", "密码需设定6位以上"},
    };
    for (const auto& c : cases) {
        // typed() opens a new login screen for each row, so the kit is reset and the root view
        // emptied to keep the previous row's screens out of the way.
        ZVAppKit::reset();
        while (!root_->subviews().empty()) root_->subviews().back()->removeFromSuperview();
        ZVRegister* reg = typed(c.account, c.password);
        ASSERT_NE(reg, nullptr);
        expectInputError([reg] { reg->clickOk(nullptr); }, c.message, std::string(c.account) + "/" + c.password);
        EXPECT_TRUE(reg->loading()->isHidden());
    }
    settle();
    EXPECT_EQ(sent("user_reg.php"), 0u);
}

TEST_F(RegisterScreen, ASentRegistrationShowsItsOverlayAndRedFieldsAndCarriesTheDigest) {
    ZVRegister* reg = typed("Hero2024", "123456");
    ASSERT_NE(reg, nullptr);
    reg->clickOk(nullptr);
    // Checked straight after the press, before any reply is pumped.
    EXPECT_FALSE(reg->loading()->isHidden());
    EXPECT_EQ(reg->loading()->pLoadingMsg()->text(), "正在注册..");
    const UIColor red{1, 0, 0, 1};
    EXPECT_EQ(reg->acInput()->textColor(), red);
    EXPECT_EQ(reg->pwInput()->textColor(), red);
    ASSERT_TRUE(waitRegReplies(1));
    EXPECT_TRUE(reg->loading()->isHidden());
    const std::string content = contentOf("user_reg.php");
    EXPECT_NE(content.find("\"user_name\":\"Hero2024\""), std::string::npos) << content;
    EXPECT_NE(content.find("\"passwd\":\"" + kDigest + "\""), std::string::npos) << content;
    // With its quotes the search matches a whole value, so the same digits inside a longer value
    // would not fail the test.
    EXPECT_EQ(content.find("\"123456\""), std::string::npos) << "only the digest";
}

TEST_F(RegisterScreen, ARefusalReachesTheReceiverBeforeItsAlertAndTheScreenStays) {
    // Taking the name first makes the service refuse the registration.
    service_.addAccount("hero01", kDigest);
    ZVRegister* reg = registered("hero01");
    ASSERT_NE(reg, nullptr);
    settle();
    ASSERT_EQ(alertsAtReg_.size(), 1u);
    // No alert had been shown when the receiver got the reply, so the receiver is told first.
    EXPECT_EQ(alertsAtReg_[0], 0u);
    ASSERT_EQ(UIAlertView::shown().size(), 1u);
    EXPECT_EQ(UIAlertView::shown()[0].title, "注册失败");
    EXPECT_EQ(UIAlertView::shown()[0].message, "账号已存在");
    EXPECT_EQ(top(), reg);
    EXPECT_EQ(sent("login_check.php"), 0u);
    // A refused registration must not lead to a login, neither as a request nor as a reply.
    EXPECT_TRUE(replies_.empty());
}

TEST_F(RegisterScreen, TheSuccessAlertsButtonLogsInWithTheKeptPairAndOpensTheWelcomeScreen) {
    ZVRegister* reg = typed("Newhero1", "123456");
    ASSERT_NE(reg, nullptr);
    reg->pwInput2()->type("zzz zz");  // the second field is not read
    reg->clickOk(nullptr);
    ASSERT_TRUE(waitRegReplies(1));
    EXPECT_EQ(regReplies_[0].integerForKey("code"), 0);
    ASSERT_EQ(UIAlertView::shown().size(), 1u);
    EXPECT_EQ(UIAlertView::shown()[0].title, "注册成功");
    EXPECT_EQ(UIAlertView::shown()[0].message, "");
    EXPECT_EQ(UIAlertView::shown()[0].buttons, (std::vector<std::string>{"确定"}));
    // An edit after the registration changes nothing of what logs in.
    reg->acInput()->type("x");
    EXPECT_EQ(sent("login_check.php"), 0u) << "no login before the button";
    // This press sends the login, which uses the pair kept from the registration and not the
    // edited field.
    ASSERT_TRUE(UIAlertView::press(0, 0));
    ASSERT_TRUE(waitReplies(1));
    EXPECT_EQ(replies_[0].integerForKey("code"), 0);
    const std::string content = contentOf("login_check.php");
    EXPECT_NE(content.find("\"user_name\":\"Newhero1\""), std::string::npos) << content;
    EXPECT_NE(content.find("\"passwd\":\"" + kDigest + "\""), std::string::npos) << content;
    // Asserted first because the value is dereferenced on the next line.
    ASSERT_TRUE(ZVAppKit::getInst()->getAc());
    EXPECT_EQ(*ZVAppKit::getInst()->getAc(), "Newhero1");
    EXPECT_EQ(*ZVAppKit::getInst()->getPw(), kDigest);
    std::string saved;
    // The keychain is read directly, to show that the account was stored there and not just held
    // by the kit.
    ASSERT_TRUE(Keychain::get("account", "ac", saved));
    EXPECT_EQ(saved, "Newhero1");
    auto* welcome = dynamic_cast<ZVAccountCenterBinded*>(top());
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->username(), "Newhero1");
    EXPECT_EQ(UIAlertView::shown().size(), 1u) << "no alert after the login";
}

TEST_F(RegisterScreen, ARefusedLoginAfterTheRegistrationKeepsTheOldAccount) {
    // An older account is saved first, so that an overwrite by the failed login would be visible.
    ZVAppKit::getInst()->setAc("oldhero");
    ZVAppKit::getInst()->setPw(kDigest);
    ZVRegister* reg = registered("Newhero2");
    ASSERT_NE(reg, nullptr);
    // Set before the alert's button is pressed, as that press is what sends the login.
    service_.http().answerJson("/api/login_check.php", R"({"code":1,"reason":"账号或密码错误"})");
    ASSERT_TRUE(UIAlertView::press(0, 0));
    ASSERT_TRUE(waitReplies(1));
    settle();
    // The one alert counted is the registration's success; had the login's failure been shown
    // first, this would be 2.
    EXPECT_EQ(alertsAtReply_[0], 1u) << "the receiver hears it before the alert";
    ASSERT_EQ(UIAlertView::shown().size(), 2u);
    EXPECT_EQ(UIAlertView::shown()[1].title, "登录失败");
    EXPECT_EQ(UIAlertView::shown()[1].message, "账号或密码错误");
    EXPECT_EQ(*ZVAppKit::getInst()->getAc(), "oldhero");
    std::string saved;
    ASSERT_TRUE(Keychain::get("account", "ac", saved));
    // The stored account has to survive as well as the one the kit holds in memory.
    EXPECT_EQ(saved, "oldhero");
    EXPECT_EQ(top(), reg);
}

TEST_F(RegisterScreen, LineBreaksMoveBetweenTheFieldsAndThePasswordLiftsTheScreenHigher) {
    ZVRegister* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    // Typing starts the editing, which lifts the screen by 80 for the account field and, below, by
    // 100 for the password.
    reg->acInput()->type("abc");
    EXPECT_EQ(reg->screenView()->frame().origin.y, -80);
    // The line break acts as the return key: it moves the editing to the other field and is not
    // added to the text.
    reg->acInput()->type("\n");
    EXPECT_TRUE(reg->pwInput()->isEditing());
    EXPECT_EQ(reg->acInput()->text(), "abc");
    EXPECT_EQ(reg->screenView()->frame().origin.y, -100);
    reg->pwInput()->type("\n");
    EXPECT_TRUE(reg->acInput()->isEditing());
    EXPECT_EQ(reg->screenView()->frame().origin.y, -80);
    ZVLoginView* login = ZVAppKit::getInst()->getLoginView();
    // Both pointers are fetched before going back, because that destroys the registration screen
    // and reg must not be used afterwards. The weak pointer only observes that end.
    const std::weak_ptr<ZVScreen> gone = reg->shared_from_this();
    reg->clickBack(nullptr);
    UIClock::advance(0.3);
    EXPECT_TRUE(gone.expired()) << "back returns to the login screen and the registration goes";
    EXPECT_FALSE(login->screenView()->isHidden());
}

}  // namespace
