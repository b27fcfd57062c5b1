/*
 * Exercises password and account recovery against the local account service, including replies
 * that arrive after the player has moved on. The login screen's reset button opens
 * ZVForgetPasswordView, whose link leads to ZVForgetAccountView and back; ZVForgetPassword and
 * ZVForgetAccount form a second pair that the tests build by hand. A test fills the fields,
 * usually through typeServedCode(), submits, and calls waitAlert(). Pressing the alert's button
 * after a success returns to the login screen, which expectLoginBack() verifies together with the
 * saved account.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "KitFixture.h"
#include "ZVUIKit/ZVForgetAccount.h"
#include "ZVUIKit/ZVForgetAccountView.h"
#include "ZVUIKit/ZVForgetPassword.h"
#include "ZVUIKit/ZVForgetPasswordView.h"
#include "shell/UITextField.h"

namespace {

constexpr const char* kMobile = "13800138000";
constexpr const char* kOldDigest = "e10adc3949ba59abbe56e057f20f883e";  // "123456"

// The recovery screens as the login screen's reset button opens them, over an account whose
// mobile is bound and whose pair the keychain holds.
class Recovery : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        service_.addAccount("hero01", kOldDigest, kMobile);
        // The saved pair is what expectLoginBack() later compares with, so a recovery that altered
        // it would be noticed.
        ZVAppKit::getInst()->setAc("hero01");
        ZVAppKit::getInst()->setPw(kOldDigest);
    }
    ZVForgetPasswordView* openPassword() {
        // Remembered for expectLoginBack(), which may only be called once this has run.
        login_ = openLogin();
        if (login_ == nullptr) return nullptr;
        login_->clickReset(nullptr);
        UIClock::advance(0.3);
        return dynamic_cast<ZVForgetPasswordView*>(top());
    }
    size_t sent(const std::string& script) { return service_.http().requestsFor("/api/" + script).size(); }
    std::string lastContent(const std::string& script) {
        // Needs at least one request to the script, since back() on an empty list is undefined.
        return LocalAccountServer::fieldsOf(service_.http().requestsFor("/api/" + script).back()).at("content");
    }
    // Asks for a code and types the one the service sent.
    bool typeServedCode(ZVRecoveryScreen* s) {
        // Taking the common base class lets one helper serve both kinds of recovery screen.
        s->mobileText()->setText(kMobile);
        s->clickYZM(s->yzmBtn());
        // A countdown at 60 marks a successful request, after which the service has a code to
        // read. Call this on a screen whose countdown is not already at 60, or the wait ends at
        // once.
        if (!pumpUntil([&] { return s->visitorSecond() == 60; })) return false;
        s->yzmText()->setText(service_.lastCode(kMobile));
        return true;
    }
    bool waitAlert() {
        // Counts from the moment of the call, so call it before the expected alert can appear; one
        // that is already shown does not end the wait.
        const size_t before = UIAlertView::shown().size();
        return pumpUntil([&] { return UIAlertView::shown().size() > before; });
    }
    bool onRoot(ZVScreen* s) const { return onRoot(s->screenView()); }
    // Compares addresses and never reads through the pointer, so it can be asked about a view
    // whose screen is already gone.
    bool onRoot(const UIView* v) const {
        const auto& views = root_->subviews();
        return std::find(views.begin(), views.end(), v) != views.end();
    }
    // The login screen shown at its place, with the saved account.
    void expectLoginBack() {
        UIView* v = login_->screenView();
        EXPECT_FALSE(v->isHidden());
        // Opening recovery moves the login screen to x = -960, so being visible is not enough: it
        // must also be back at the origin.
        EXPECT_EQ(v->frame().origin.x, 0);
        EXPECT_EQ(v->frame().origin.y, 0);
        EXPECT_EQ(login_->acInput()->text(), "hero01");
        // Holds even after a password reset: the service then has the new digest, while the kit
        // keeps the old one until the player logs in again.
        EXPECT_EQ(*ZVAppKit::getInst()->getPw(), kOldDigest);
    }

    ZVLoginView* login_ = nullptr;
};

TEST_F(Recovery, TheResetButtonPushesThePasswordScreenWhichAppearsInPlace) {
    ZVForgetPasswordView* screen = openPassword();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->className(), "ZVForgetPasswordView");
    EXPECT_EQ(screen->screenView()->frame().origin.x, 0);
    EXPECT_TRUE(login_->screenView()->isHidden());
    EXPECT_EQ(login_->screenView()->frame().origin.x, -960) << "only the login screen slides";
}

TEST_F(Recovery, PasswordRecoveryChecksMobileCodeLengthAndBlanksInThatOrder) {
    ZVForgetPasswordView* screen = openPassword();
    ASSERT_NE(screen, nullptr);
    // Most rows break a later rule too, which proves the order. The first has a ten-character
    // mobile and a short password and gets the mobile's message. "abcdefghijk" passes as a mobile,
    // being eleven characters, so its three-character code is reported. Six blanks are long enough
    // for a password and so reach the last rule.
    const struct {
        const char* mobile;
        const char* code;
        const char* password;
        const char* message;
    } cases[] = {
        {"1380013800", "1234", "12", "手机号码有误，请重新输入"},
        {"138001380001", "1234", "abcdefg", "手机号码有误，请重新输入"},
        {"abcdefghijk", "123", "12", "你输入的验证码有误，请重新获取"},
        {kMobile, "1234567", "12", "你输入的验证码有误，请重新获取"},
        {kMobile, "1234", "12345", "密码位数需设定6位以上"},
        {kMobile, "123456", "new pass", "新密码不能含空格"},
        {kMobile, "123456", "      ", "新密码不能含空格"},
    };
    for (const auto& c : cases) {
        screen->mobileText()->setText(c.mobile);
        screen->yzmText()->setText(c.code);
        screen->pwdText()->setText(c.password);
        expectInputError([screen] { screen->clickSubmit(nullptr); }, c.message,
                         std::string(c.mobile) + "/" + c.code + "/" + c.password);
    }
    settle();
    EXPECT_EQ(sent("find_pwd.php"), 0u);
}

TEST_F(Recovery, TheSecondPasswordScreenTakesBlanksAndLogsNoEditing) {
    // Built by hand, because the login screen's reset button opens the other password screen.
    auto twin = std::make_shared<ZVForgetPassword>();
    ZVAppKit::getInst()->keep(twin);
    twin->loadView();
    root_->addSubview(twin->viewRef());
    twin->mobileText()->setText(kMobile);
    twin->yzmText()->setText("1234");
    // The table above shows the first screen refusing this password; here it must reach the
    // service. The code need not be valid, as only the request is awaited.
    twin->pwdText()->setText("new pass");
    twin->clickSubmit(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return sent("find_pwd.php") == 1; }));
    twin->didBeginEditing(twin->mobileText());
    twin->didEndEditing(twin->mobileText());
    // Checked before the first screen is edited below, because that screen writes this very line
    // to the log.
    EXPECT_FALSE(anyLogHolds("[mird] textFieldDidBeginEditing"));
    auto first = std::make_shared<ZVForgetPasswordView>();
    ZVAppKit::getInst()->keep(first);
    first->loadView();
    root_->addSubview(first->viewRef());
    first->didBeginEditing(first->mobileText());
    // Editing lifts the screen by 100, and the end of editing must bring it back to 0.
    EXPECT_EQ(first->screenView()->frame().origin.y, -100);
    first->didEndEditing(first->mobileText());
    EXPECT_TRUE(anyLogHolds("[mird] textFieldDidBeginEditing"));
    EXPECT_TRUE(anyLogHolds("[mird] textFieldDidEndEditing"));
    EXPECT_EQ(first->screenView()->frame().origin.y, 0);
}

TEST_F(Recovery, TheNewPasswordGoesAsItsDigestAndSuccessReturnsToTheLoginScreenAsItWas) {
    ZVForgetPasswordView* screen = openPassword();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(typeServedCode(screen));
    // Read back from the field, since the code is chosen by the service and differs from any fixed
    // text.
    const std::string code = screen->yzmText()->text();
    screen->pwdText()->setText("654321");
    screen->clickSubmit(nullptr);
    ASSERT_TRUE(waitAlert());
    const std::string content = lastContent("find_pwd.php");
    EXPECT_NE(content.find("\"new_pwd\":\"c33367701511b4f6020ec61ded352059\""), std::string::npos) << content;
    EXPECT_NE(content.find("\"rand_code\":\"" + code + "\""), std::string::npos) << content;
    EXPECT_NE(content.find(std::string("\"mobile\":\"") + kMobile + "\""), std::string::npos) << content;
    EXPECT_EQ(content.find("654321"), std::string::npos) << "never the typed text";
    EXPECT_TRUE(anyLogHolds("findPassword return:{code=0"));
    LocalAccountServer::Account account;
    ASSERT_TRUE(service_.account("hero01", account));
    // The service has really changed the password, beyond answering with a success.
    EXPECT_EQ(account.digest, "c33367701511b4f6020ec61ded352059");
    const UIAlertView& alert = UIAlertView::shown().back();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "密码重置成功,请用新密码登陆");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"确定"}));
    // Taken before the press, which removes the screen; afterwards the pointer is only compared,
    // by onRoot().
    const UIView* view = screen->screenView();
    // The last alert is the newest one, and 0 is its single button.
    EXPECT_TRUE(UIAlertView::press(UIAlertView::shown().size() - 1, 0));
    UIClock::advance(0.3);
    expectLoginBack();
    EXPECT_FALSE(onRoot(view));
    EXPECT_TRUE(ZVAppKit::getInst()->keptScreens().empty()) << "the recovery screen is gone";
}

TEST_F(Recovery, AccountRecoveryNamesTheFieldAsItIsAtTheReplyAndTheRepliedName) {
    ZVForgetPasswordView* password = openPassword();
    ASSERT_NE(password, nullptr);
    // The link switches screens without an animation, so top() is the new screen before the clock
    // moves.
    password->clickLink(nullptr);
    auto* screen = dynamic_cast<ZVForgetAccountView*>(top());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(typeServedCode(screen));
    screen->clickSubmit(nullptr);
    // The request has already left with the bound number, so the account is still found. The
    // message, however, is built from the field when the reply arrives, and so shows the spaced
    // form.
    screen->mobileText()->setText("138 0013 8000");  // typed before the reply comes
    ASSERT_TRUE(waitAlert());
    // Account recovery asks for a name, so its request must carry no password entry.
    EXPECT_EQ(lastContent("find_user_name.php").find("new_pwd"), std::string::npos);
    const UIAlertView& alert = UIAlertView::shown().back();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "账号找回成功,您的手机138 0013 8000绑定的账号是:hero01");
    EXPECT_TRUE(anyLogHolds("findUsername return:{code=0"));
    const UIView* view = screen->screenView();
    EXPECT_TRUE(UIAlertView::press(UIAlertView::shown().size() - 1, 0));
    UIClock::advance(0.3);
    expectLoginBack();
    EXPECT_FALSE(onRoot(view));
}

TEST_F(Recovery, AccountRecoveryChecksTheMobileThenTheCode) {
    ZVForgetPasswordView* password = openPassword();
    ASSERT_NE(password, nullptr);
    password->clickLink(nullptr);
    auto* screen = dynamic_cast<ZVForgetAccountView*>(top());
    ASSERT_NE(screen, nullptr);
    // In the first row both fields are wrong and the mobile's message wins; the other two put the
    // code just below and just above the 4 to 6 characters allowed.
    const struct {
        const char* mobile;
        const char* code;
        const char* message;
    } cases[] = {{"1380013800", "12", "手机号码有误，请重新输入"},
                 {kMobile, "123", "你输入的验证码有误，请重新获取"},
                 {kMobile, "1234567", "你输入的验证码有误，请重新获取"}};
    for (const auto& c : cases) {
        screen->mobileText()->setText(c.mobile);
        screen->yzmText()->setText(c.code);
        expectInputError([screen] { screen->clickSubmit(nullptr); }, c.message, std::string(c.mobile) + "/" + c.code);
    }
    settle();
    EXPECT_EQ(sent("find_user_name.php"), 0u);
}

// Refusals, and a success reply without the name, for both screens.
TEST_F(Recovery, RefusalsAndRepliesWithoutTheNameSayBindingFailedAndTheScreenStays) {
    ZVForgetPasswordView* password = openPassword();
    ASSERT_NE(password, nullptr);
    password->mobileText()->setText(kMobile);
    // Long enough to pass the screen's own check, so the service is the one to refuse it.
    password->yzmText()->setText("0000");
    password->pwdText()->setText("654321");
    password->clickSubmit(nullptr);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(UIAlertView::shown().back().title, "绑定失败");
    EXPECT_EQ(UIAlertView::shown().back().message, "验证码错误");
    LocalAccountServer::Account account;
    ASSERT_TRUE(service_.account("hero01", account));
    // A refused code must leave the account's password as it was.
    EXPECT_EQ(account.digest, kOldDigest);
    // The typed password stays in the field after the refusal.
    EXPECT_EQ(password->pwdText()->text(), "654321");

    password->clickLink(nullptr);
    auto* screen = dynamic_cast<ZVForgetAccountView*>(top());
    ASSERT_NE(screen, nullptr);
    // The reply's code says success but the name is missing, and the screen must treat that as a
    // failure. Being canned, it also makes the code typed below irrelevant.
    service_.http().answerJson("/api/find_user_name.php", R"({"code":0})");
    screen->mobileText()->setText(kMobile);
    screen->yzmText()->setText("1234");
    screen->clickSubmit(nullptr);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(UIAlertView::shown().back().title, "绑定失败");
    EXPECT_TRUE(anyLogHolds("findUsername reply without user_name"));
    EXPECT_TRUE(onRoot(screen));
    EXPECT_FALSE(screen->screenView()->isHidden());
}

TEST_F(Recovery, SwitchingBuildsAFreshScreenAtOnceWithAnIdleCodeButton) {
    ZVForgetPasswordView* password = openPassword();
    ASSERT_NE(password, nullptr);
    ASSERT_TRUE(typeServedCode(password));
    // The first button has to be disabled here, or the enabled one on the next screen would prove
    // nothing.
    ASSERT_FALSE(password->yzmBtn()->isEnabled());
    password->clickLink(nullptr);
    auto* account = dynamic_cast<ZVForgetAccountView*>(top());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->className(), "ZVForgetAccountView");
    // No animation: both are in place before the clock moves.
    EXPECT_EQ(account->screenView()->frame().origin.x, 0);
    EXPECT_TRUE(password->screenView()->isHidden());
    EXPECT_EQ(password->screenView()->frame().origin.x, -960);
    EXPECT_TRUE(onRoot(password)) << "it stays hidden in the root view";
    EXPECT_TRUE(account->yzmBtn()->isEnabled());
    EXPECT_EQ(account->yzmBtn()->title(UIControlState::Normal), "获取验证码");
    EXPECT_EQ(account->mobileText()->text(), "");
    account->clickLink(nullptr);
    auto* again = dynamic_cast<ZVForgetPasswordView*>(top());
    ASSERT_NE(again, nullptr);
    // Going back over the link builds another screen; the first one still exists, hidden, which is
    // why its pointer can be used below.
    EXPECT_NE(again, password);
    EXPECT_TRUE(again->yzmBtn()->isEnabled());
    EXPECT_EQ(again->visitorSecond(), 0);
    // The first one's countdown runs on while it is hidden.
    UIClock::advance(60);
    // Sixty seconds end the countdown that began on the first screen, although two other screens
    // have been opened over it.
    EXPECT_TRUE(password->yzmBtn()->isEnabled());
}

TEST_F(Recovery, TheTwinScreensLinkOnlyToEachOther) {
    auto twin = std::make_shared<ZVForgetAccount>();
    ZVAppKit::getInst()->keep(twin);
    twin->loadView();
    root_->addSubview(twin->viewRef());
    twin->clickLink(nullptr);
    auto* password = dynamic_cast<ZVForgetPassword*>(top());
    ASSERT_NE(password, nullptr);
    // The class name is checked besides the cast, because a cast would accept a derived class as
    // well.
    EXPECT_EQ(password->className(), "ZVForgetPassword");
    password->clickLink(nullptr);
    ASSERT_NE(dynamic_cast<ZVForgetAccount*>(top()), nullptr);
    EXPECT_EQ(top()->className(), "ZVForgetAccount");
}

TEST_F(Recovery, BackEndsOnTheLoginScreenWithTheRecoveryViewRemoved) {
    ZVForgetPasswordView* password = openPassword();
    ASSERT_NE(password, nullptr);
    password->clickLink(nullptr);
    ZVScreen* account = top();
    // A weak pointer watches the view without keeping it alive.
    std::weak_ptr<UIView> view = account->viewRef();
    UIButton* back = button(account, "返回");
    ASSERT_NE(back, nullptr);
    back->sendAction();
    UIClock::advance(0.3);
    expectLoginBack();
    // Either outcome will do: the view is destroyed, or something still holds it but it hangs in
    // no parent. The order matters, as lock() gives null for an expired view.
    EXPECT_TRUE(view.expired() || view.lock()->superview() == nullptr);
}

// A success that comes after the player left the screen shows its alert, whose button leaves
// the login screen where it is: after the way back, and on a screen switched away from.
TEST_F(Recovery, ALateSuccessLeavesTheLoginScreenWhereItIs) {
    ZVForgetPasswordView* password = openPassword();
    ASSERT_NE(password, nullptr);
    // With the served code the reset is accepted, so the late reply is a success.
    ASSERT_TRUE(typeServedCode(password));
    password->pwdText()->setText("654321");
    password->clickSubmit(nullptr);
    password->clickLink(nullptr);  // to account recovery before the reply
    auto* account = dynamic_cast<ZVForgetAccountView*>(top());
    ASSERT_NE(account, nullptr);
    // The reply is handled by a screen that is hidden but still exists, and its alert appears over
    // account recovery.
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(UIAlertView::shown().back().message, "密码重置成功,请用新密码登陆");
    EXPECT_TRUE(UIAlertView::press(UIAlertView::shown().size() - 1, 0));
    UIClock::advance(0.3);
    EXPECT_TRUE(login_->screenView()->isHidden()) << "the shown screen is account recovery";
    EXPECT_FALSE(account->screenView()->isHidden());
    EXPECT_EQ(account->screenView()->frame().origin.x, 0);

    // The second half repeats the late success, this time after the way back to the login screen.
    ASSERT_TRUE(typeServedCode(account));
    account->clickSubmit(nullptr);
    // Leaves before any pumping for the reply, so the success finds its screen already closed.
    account->clickBack(nullptr);
    UIClock::advance(0.3);
    expectLoginBack();
    ASSERT_TRUE(waitAlert());
    // rfind() with position 0 matches at the start alone, so this tests the prefix; the mobile and
    // the name follow it.
    EXPECT_EQ(UIAlertView::shown().back().message.rfind("账号找回成功", 0), 0u) << "its alert is still shown";
    EXPECT_TRUE(UIAlertView::press(UIAlertView::shown().size() - 1, 0));
    UIClock::advance(0.3);
    // The button of the late alert must not move or hide a login screen that is already in place.
    expectLoginBack();
}

}  // namespace
