/*
 * Walks one account through registration, binding a mobile, changing the password, recovering it
 * by SMS and logging in again, in a single test against the local service. Each stage starts from
 * what the previous one left behind: the account on the service, the screen on top and the replies
 * collected so far, so the stages can't be reordered. Taps drive the screens, `pumpUntil` lets
 * network replies arrive, and `UIClock::advance` moves the animations on.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "ZVUIKit/ZVAccountCenter.h"
#include "ZVUIKit/ZVAccountMobileBindView.h"
#include "ZVUIKit/ZVForgetPasswordView.h"
#include "ZVUIKit/ZVRegister.h"
#include "ZVUIKit/ZVResetPwView.h"
#include "shell/UITextField.h"

namespace {

constexpr const char* kMobile = "13912345678";

// One player's whole road through the account screens against the local service, every step
// by a tap on the screen's own button.
class AccountJourney : public KitFixture {
protected:
    // Taps the button of the top screen titled `title` and lets its animation end.
    void tap(const std::string& title, ZVScreen* on = nullptr) {
        // An explicit `on` wins, then the top screen, then the login view, so a tap still has a
        // target when no screen is on top.
        ZVScreen* screen = on != nullptr ? on : top() != nullptr ? top() : ZVAppKit::getInst()->getLoginView();
        UIButton* b = button(screen, title);
        // A fatal assertion in a helper leaves only the helper. The test body goes on, so the
        // check of the next screen after a tap is what stops the journey.
        ASSERT_NE(b, nullptr) << title << " on " << screen->className();
        b->sendAction();
        UIClock::advance(0.3);
    }
    // Presses button 0 of the newest alert. The test for zero comes first because `n - 1` would
    // wrap round for a `size_t`.
    bool pressLastAlert() {
        const size_t n = UIAlertView::shown().size();
        return n > 0 && UIAlertView::press(n - 1, 0);
    }
    // `before` has to be counted ahead of the tap that raises the alert; counted later, it could
    // already include that alert and the wait would run out.
    bool waitAlert(size_t before) {
        return pumpUntil([&] { return UIAlertView::shown().size() > before; });
    }
    // Clears the field before typing, so the text replaces what an earlier stage left there, as
    // when "newpass9" follows "654321" in the login form.
    static void typeInto(UITextField* field, const std::string& text) {
        field->becomeFirstResponder();
        field->setText("");
        field->type(text);
        field->resignFirstResponder();
    }
    // Gives null both when no screen is on top and when the top one is of another type, so one
    // null check covers both.
    template <class T>
    T* topAs() {
        return dynamic_cast<T*>(top());
    }
};

TEST_F(AccountJourney, RegisterBindChangeRecoverAndLogInWithTheRecoveredPassword) {
    ZVLoginView* login = openLogin();
    ASSERT_NE(login, nullptr);

    // Registration, whose alert logs in and opens the welcome screen.
    tap("注册账号", login);
    auto* reg = topAs<ZVRegister>();
    ASSERT_NE(reg, nullptr);
    typeInto(reg->acInput(), "Journey01");
    typeInto(reg->pwInput(), "123456");
    tap("注册");
    ASSERT_TRUE(pumpUntil([&] { return !regReplies_.empty(); }));
    ASSERT_EQ(regReplies_[0].integerForKey("code"), 0);
    ASSERT_TRUE(pressLastAlert());
    // Pressing the alert's button starts the login, and its reply is the first one in `replies_`.
    ASSERT_TRUE(waitReplies(1));
    UIClock::advance(0.3);
    auto* welcome = topAs<ZVAccountCenterBinded>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->username(), "Journey01");
    ASSERT_TRUE(pumpUntil([&] { return welcome->isNetBack(); }));

    // The centre of an account without a mobile, and the binding with the served code.
    tap("账号中心");
    ASSERT_NE(topAs<ZVAccountCenterNoBinded>(), nullptr);
    tap("绑定手机");
    auto* bind = topAs<ZVAccountMobileBindView>();
    ASSERT_NE(bind, nullptr);
    typeInto(bind->mobileText(), kMobile);
    tap("获取验证码");
    // The counter standing at 60 marks the code request as answered, so the code is read from the
    // service only after that. `pumpUntil` doesn't advance `UIClock` itself.
    ASSERT_TRUE(pumpUntil([&] { return bind->visitorSecond() == 60; }));
    typeInto(bind->yzmText(), service_.lastCode(kMobile));
    size_t alerts = UIAlertView::shown().size();
    tap("提交");
    ASSERT_TRUE(waitAlert(alerts));
    ASSERT_TRUE(pressLastAlert());
    UIClock::advance(0.3);
    auto* centre = topAs<ZVAccountCenterShowMobile>();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->userMobile(), kMobile);

    // The password change.
    tap("修改密码");
    auto* change = topAs<ZVResetPwView>();
    ASSERT_NE(change, nullptr);
    typeInto(change->oldpwInput(), "123456");
    typeInto(change->newpwInput(), "654321");
    tap("确定");
    ASSERT_TRUE(pumpUntil([&] { return !resetReplies_.empty(); }));
    ASSERT_EQ(resetReplies_[0].integerForKey("code"), 0);
    UIClock::advance(0.3);
    // Reads the account from the service itself, so the change is proved there and not just on the
    // screen. The service keeps the MD5 digest of the password, and the binding must have survived
    // the change.
    LocalAccountServer::Account account;
    ASSERT_TRUE(service_.account("Journey01", account));
    EXPECT_EQ(account.digest, LocalAccountServer::md5("654321"));
    EXPECT_EQ(account.mobile, kMobile);

    // Back to the login screen, and the password recovered by SMS.
    ASSERT_NE(topAs<ZVAccountCenterShowMobile>(), nullptr);
    tap("返回");
    auto* again = topAs<ZVAccountCenterBinded>();
    ASSERT_NE(again, nullptr);
    tap("切换账号");
    EXPECT_FALSE(login->screenView()->isHidden());
    // Names the login view outright instead of leaving the choice to whatever screen is on top.
    tap("忘记密码", login);
    auto* recovery = topAs<ZVForgetPasswordView>();
    ASSERT_NE(recovery, nullptr);
    typeInto(recovery->mobileText(), kMobile);
    tap("获取验证码");
    ASSERT_TRUE(pumpUntil([&] { return recovery->visitorSecond() == 60; }));
    typeInto(recovery->yzmText(), service_.lastCode(kMobile));
    typeInto(recovery->pwdText(), "newpass9");
    alerts = UIAlertView::shown().size();
    tap("提交");
    ASSERT_TRUE(waitAlert(alerts));
    EXPECT_EQ(UIAlertView::shown().back().message, "密码重置成功,请用新密码登陆");
    ASSERT_TRUE(pressLastAlert());
    UIClock::advance(0.3);
    EXPECT_FALSE(login->screenView()->isHidden());
    EXPECT_EQ(login->acInput()->text(), "Journey01");

    // The old password is refused now; the recovered one logs in.
    const size_t before = replies_.size();
    typeInto(login->pwInput(), "654321");
    tap("登录", login);
    ASSERT_TRUE(waitReplies(before + 1));
    EXPECT_NE(replies_.back().integerForKey("code"), 0);
    typeInto(login->pwInput(), "newpass9");
    tap("登录", login);
    ASSERT_TRUE(waitReplies(before + 2));
    EXPECT_EQ(replies_.back().integerForKey("code"), 0);
    UIClock::advance(0.3);
    auto* entered = topAs<ZVAccountCenterBinded>();
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->username(), "Journey01");
    // The kit holds the digest of the password, not the typed text.
    EXPECT_EQ(*ZVAppKit::getInst()->getPw(), LocalAccountServer::md5("newpass9"));
}

}  // namespace
