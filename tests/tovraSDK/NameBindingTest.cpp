/*
 * Tests the screen on which a guest binds a name and password, reached as a player would: guest
 * login, guest screen, binding button. openBinding() walks that path and leaves one login reply in
 * replies_, against which a test can show that binding adds none. typeInto() fills the fields and
 * sent() lists the binding requests that arrived. A successful binding goes on to the welcome
 * screen once its alert's button is pressed.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "ZVUIKit/ZVAccountBindView.h"

namespace {

const std::string kBlankDigest = "a8f52e6253698e3fe01df7a79d87c246";  // "12 345"

class NameBinding : public KitFixture {
protected:
    // The guest login's guest screen, then its binding action.
    ZVAccountBindView* openBinding() {
        ZVLoginView* login = openLogin();
        button(login, "快速游戏")->sendAction();
        if (!waitReplies(1)) return nullptr;
        // Remembered so that a test can tell a newly built guest screen from this one.
        guest_ = dynamic_cast<ZVOneKeyRegView*>(top());
        if (guest_ == nullptr) return nullptr;
        UIClock::advance(0.3);
        button(guest_, "绑定账号")->sendAction();
        UIClock::advance(0.3);
        return dynamic_cast<ZVAccountBindView*>(top());
    }
    static void typeInto(ZVAccountBindView* s, const std::string& account, const std::string& password) {
        // type() adds to the text already in a field, so both are emptied first; the rule table
        // reuses one screen for all its rows.
        s->accountText()->setText("");
        s->pwdText()->setText("");
        s->accountText()->type(account);
        s->pwdText()->type(password);
        s->pwdText()->resignFirstResponder();
    }
    std::vector<LocalHttpServer::Request> sent() { return service_.http().requestsFor("/api/bind_username.php"); }

    ZVOneKeyRegView* guest_ = nullptr;
};

TEST_F(NameBinding, TheRulesAreCheckedInOrderAndAFailureSendsNothing) {
    ZVAccountBindView* bind = openBinding();
    ASSERT_NE(bind, nullptr);
    // The two messages differ only in 或者 against 或, which shows whether the length rule or the
    // character rule refused the name.
    const std::string length = "账号格式错误，请输入6到12位英文或者数字";
    const std::string chars = "账号格式错误，请输入6到12位英文或数字";
    // Names of 5 and 13 characters miss the range of 6 to 12. "abcde" with an empty password gets
    // the length message, so the name is checked first. Counting bytes would make the Chinese name
    // too long at fifteen; its message shows that it passed the length rule and failed on its
    // characters.
    const struct {
        const char* account;
        const char* password;
        std::string message;
    } cases[] = {
        {"abcde", "123456", length},
        {"abcdefghijklm", "123456", length},
        {"abcde", "", length},
        {"abc_defg", "123456", chars},
        {"abc defg", "123456", chars},
        {"英雄好汉abc", "123456", chars},  // seven characters, though fifteen bytes
        {"abcdef", "", "密码不能为空"},
        {"abcdef", "12345", "密码需设定6位以上"},
    };
    for (const auto& c : cases) {
        typeInto(bind, c.account, c.password);
        expectInputError([bind] { bind->clickSubmit(nullptr); }, c.message, std::string(c.account) + "/" + c.password);
    }
    settle();
    EXPECT_TRUE(sent().empty());
}

TEST_F(NameBinding, ABlankInThePasswordIsSentAsItsDigestAndEveryTapSends) {
    ZVAccountBindView* bind = openBinding();
    ASSERT_NE(bind, nullptr);
    // Six characters including the blank satisfy the length rule, and this screen has no rule
    // against blanks.
    typeInto(bind, "Guest001", "12 345");
    bind->clickSubmit(nullptr);
    bind->clickSubmit(nullptr);
    // No loading overlay appears after a send here, unlike on the registration screen.
    EXPECT_TRUE(bind->loading()->isHidden());
    settle();
    ASSERT_TRUE(pumpUntil([&] { return sent().size() == 2u; }));
    // Only the first of the two requests is examined; the typed password must appear nowhere in
    // its content.
    const std::string content = LocalAccountServer::fieldsOf(sent()[0]).at("content");
    EXPECT_NE(content.find("\"user_name\":\"Guest001\""), std::string::npos) << content;
    EXPECT_NE(content.find("\"passwd\":\"" + kBlankDigest + "\""), std::string::npos) << content;
    EXPECT_EQ(content.find("12 345"), std::string::npos);
}

TEST_F(NameBinding, ARefusalShowsItsReasonAndTheScreenStays) {
    // The name is taken before the guest tries it, so the refusal is the service's own.
    service_.addAccount("Taken001", "e10adc3949ba59abbe56e057f20f883e");
    ZVAccountBindView* bind = openBinding();
    ASSERT_NE(bind, nullptr);
    typeInto(bind, "Taken001", "123456");
    bind->clickSubmit(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !UIAlertView::shown().empty(); }));
    EXPECT_EQ(UIAlertView::shown()[0].title, "绑定失败");
    EXPECT_EQ(UIAlertView::shown()[0].message, "账号已存在");
    EXPECT_EQ(top(), bind);
    EXPECT_EQ(bind->accountText()->text(), "Taken001");
}

TEST_F(NameBinding, SuccessOpensTheWelcomeScreenUnderTheNameAsSentAndReportsNothing) {
    ZVAccountBindView* bind = openBinding();
    ASSERT_NE(bind, nullptr);
    // The canned success is enough for the screen to go on, whatever accounts the service holds.
    service_.http().answerJson("/api/bind_username.php", R"({"code":0,"reason":"绑定成功"})");
    typeInto(bind, "Guest002", "123456");
    bind->clickSubmit(nullptr);
    bind->accountText()->type("x");  // after the send: not the name bound
    ASSERT_TRUE(pumpUntil([&] { return !UIAlertView::shown().empty(); }));
    EXPECT_EQ(UIAlertView::shown()[0].title, "提示");
    EXPECT_EQ(UIAlertView::shown()[0].message, "绑定成功");
    EXPECT_EQ(top(), bind) << "the welcome screen waits for the alert's button";
    ASSERT_TRUE(UIAlertView::press(0, 0));
    auto* welcome = dynamic_cast<ZVAccountCenterBinded*>(top());
    ASSERT_NE(welcome, nullptr);
    // The field reads "Guest002x" by now, yet the screen carries the name that was sent.
    EXPECT_EQ(welcome->username(), "Guest002");
    UIClock::advance(0.3);
    EXPECT_TRUE(bind->screenView()->isHidden());
    EXPECT_EQ(replies_.size(), 1u) << "only the guest login reached the receiver";
    // Binding does not save the new name as the kit's account.
    EXPECT_FALSE(ZVAppKit::getInst()->getAc());
}

// The reply is logged as it comes, its session value left out, and the welcome screen's name.
TEST_F(NameBinding, TheReplyAndTheBoundNameAreLoggedWithoutTheSession) {
    ZVAccountBindView* bind = openBinding();
    ASSERT_NE(bind, nullptr);
    service_.http().answerJson("/api/bind_username.php", R"({"code":0,"reason":"ok","sid":"S3CRET"})");
    typeInto(bind, "Guest002", "123456");
    bind->clickSubmit(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !UIAlertView::shown().empty(); }));
    // The closing brace right after the reason shows that the session entry is dropped whole, not
    // masked.
    EXPECT_TRUE(anyLogHolds("bindUsername return:{code=0, reason=ok}"));
    EXPECT_FALSE(anyLogHolds("S3CRET"));
    ASSERT_TRUE(UIAlertView::press(0, 0));
    EXPECT_TRUE(anyLogHolds("username:Guest002"));
}

TEST_F(NameBinding, BackIsAFreshGuestScreenCountingFromFive) {
    ZVAccountBindView* bind = openBinding();
    ASSERT_NE(bind, nullptr);
    // Time passes on the binding screen so that a count carried over from the old guest screen
    // would not read 5.
    UIClock::advance(2);
    bind->clickBack(nullptr);
    auto* fresh = dynamic_cast<ZVOneKeyRegView*>(top());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, guest_);
    EXPECT_EQ(fresh->visitorSecond(), 5);
    // One more second shows that the new count is running, not merely set.
    UIClock::advance(1);
    EXPECT_EQ(fresh->visitorSecond(), 4);
}

}  // namespace
