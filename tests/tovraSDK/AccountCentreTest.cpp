/*
 * Drives the account centre's screens as a user would, by typing, pressing buttons and moving
 * UIClock, against a local account service. The usual path is login, welcome screen, centre form,
 * then the password change, and openCentre and openChange walk it for the tests. The bind reply
 * decides which centre form opens. The tests then look at the top screen, the alerts, the requests
 * sent and the saved keychain entries. Clock and replies are separate: pumpUntil waits for
 * replies, while UIClock::advance moves animations and countdowns.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "ZVUIKit/ZVAccountCenter.h"
#include "ZVUIKit/ZVResetPwView.h"

namespace {

const std::string kDigest = "e10adc3949ba59abbe56e057f20f883e";     // "123456"
const std::string kNewDigest = "c33367701511b4f6020ec61ded352059";  // "654321"

class AccountCentre : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // The service compares digests, so the account is stored with the digest and the tests
        // type the plain text.
        service_.addAccount("hero01", kDigest);
    }
    // Logs in as hero01 with the bind state `bindReply` and opens the centre.
    ZVScreen* openCentre(const char* bindReply) {
        // Has to be in place before the login, because the welcome screen asks for the bind state
        // by itself.
        service_.http().answerJson("/api/is_bind_mobile.php", bindReply);
        ZVLoginView* login = openLogin();
        login->acInput()->type("hero01");
        login->pwInput()->type("123456");
        login->pwInput()->resignFirstResponder();
        login->clickLogin(nullptr);
        if (!waitReplies(1)) return nullptr;
        welcome_ = dynamic_cast<ZVAccountCenterBinded*>(top());
        // The button is pressed only after the bind reply is in, since that reply chooses the
        // form. A null return means a step was not reached, and callers assert on it.
        if (welcome_ == nullptr || !pumpUntil([&] { return welcome_->isNetBack(); })) return nullptr;
        button(welcome_, "账号中心")->sendAction();
        // Lets the push finish; after 0.3 seconds the screen left behind is hidden.
        UIClock::advance(0.3);
        return top();
    }
    // Returns null when the centre did not open or the top screen is not the password form. The
    // bound mobile in the reply is what makes the way back lead to the form that shows it.
    ZVResetPwView* openChange() {
        ZVScreen* centre = openCentre(R"({"code":0,"mobile":"138-0013-8000"})");
        if (centre == nullptr) return nullptr;
        button(centre, "修改密码")->sendAction();
        UIClock::advance(0.3);
        return dynamic_cast<ZVResetPwView*>(top());
    }
    static void typeInto(ZVResetPwView* s, const std::string& oldText, const std::string& newText) {
        // Both fields are emptied first, because the rule cases reuse one form and old text would
        // mix with the new.
        s->oldpwInput()->setText("");
        s->newpwInput()->setText("");
        s->oldpwInput()->type(oldText);
        s->newpwInput()->type(newText);
        s->newpwInput()->resignFirstResponder();
    }
    size_t sent(const std::string& script) { return service_.http().requestsFor("/api/" + script).size(); }

    // The latest welcome screen, set anew by each openCentre call and not owned here.
    ZVAccountCenterBinded* welcome_ = nullptr;
};

TEST_F(AccountCentre, TheBindStateChoosesTheFormAndTheMobileIsShownAsGiven) {
    auto* shows = dynamic_cast<ZVAccountCenterShowMobile*>(openCentre(R"({"code":0,"mobile":"+86 138-0013-8000"})"));
    ASSERT_NE(shows, nullptr);
    EXPECT_EQ(shows->userMobile(), "+86 138-0013-8000");
    UILabel* phone = nullptr;
    // Looks through the form's direct subviews for a label with exactly this text, so a number
    // with its spaces, plus sign or dashes changed would not be found.
    for (UIView* v : shows->frameView()->subviews())
        if (auto* l = dynamic_cast<UILabel*>(v); l && l->text() == "+86 138-0013-8000") phone = l;
    EXPECT_NE(phone, nullptr) << "phoneNum shows the number as the reply gave it";
    // The welcome screen was pushed away: hidden, still on the root view.
    EXPECT_TRUE(welcome_->screenView()->isHidden());
    EXPECT_EQ(welcome_->screenView()->superview(), root_.get());
}

TEST_F(AccountCentre, BackFromEitherFormIsANewWelcomeScreenThatCountsFromFiveAndAsksAgain) {
    const char* replies[] = {R"({"code":0,"mobile":"13800138000"})", R"({"code":3,"reason":"未绑定手机"})"};
    for (const char* reply : replies) {
        Keychain::remove("account", "ac");  // each round types into empty fields
        // The kit is a singleton, so each round starts it afresh, registers this fixture as its
        // delegate again and empties the root view.
        ZVAppKit::reset();
        ZVAppKit::getInst()->setDelegate(this);
        while (!root_->subviews().empty()) root_->subviews().back()->removeFromSuperview();
        // openCentre waits for one login reply, and one kept from the round before would end that
        // wait too early.
        replies_.clear();
        ZVScreen* centre = openCentre(reply);
        ASSERT_NE(centre, nullptr) << reply;
        ZVAccountCenterBinded* old = welcome_;
        // The request log runs on across rounds, so the new question is counted from here and not
        // from zero.
        const size_t asked = sent("is_bind_mobile.php");
        UIClock::advance(2);  // the old countdown stopped when the centre opened
        button(centre, "返回")->sendAction();
        auto* fresh = dynamic_cast<ZVAccountCenterBinded*>(top());
        ASSERT_NE(fresh, nullptr) << reply;
        EXPECT_NE(fresh, old);
        EXPECT_EQ(fresh->username(), "hero01");
        EXPECT_EQ(fresh->visitorSecond(), 5);
        ASSERT_TRUE(pumpUntil([&] { return sent("is_bind_mobile.php") == asked + 1; })) << reply;
        UIClock::advance(0.3);
        EXPECT_TRUE(centre->screenView()->isHidden()) << "a push, not a return";
        // With the 0.3 seconds above, 1.3 have passed on the new screen's clock: one whole second,
        // so 5 becomes 4.
        UIClock::advance(1);
        EXPECT_EQ(fresh->visitorSecond(), 4);
    }
}

TEST_F(AccountCentre, ThePasswordChangeChecksItsRulesInOrderAndSendsNothingOnAFailure) {
    ZVResetPwView* change = openChange();
    ASSERT_NE(change, nullptr);
    // Several pairs break two rules at once, which fixes the order. "123" with "123" is too short
    // and unchanged, yet the old password's message comes first. "1 2 3" is five characters with
    // spaces, and length is reported before spaces. An old password of three characters is refused
    // and one of four passes.
    const struct {
        const char* oldText;
        const char* newText;
        const char* message;
    } cases[] = {
        {"123", "abcdefg", "原密码输入有误"},
        {"123", "123", "原密码输入有误"},
        {"1234", "12345", "密码需设定6位以上"},
        {"1234", "1 2 3", "密码需设定6位以上"},
        {"123456", "123456", "新密码和旧密码不能一样"},
        {"1234", "abc def", "新密码不能含空格"},
    };
    for (const auto& c : cases) {
        typeInto(change, c.oldText, c.newText);
        expectInputError([change] { change->clickOk(nullptr); }, c.message, std::string(c.oldText) + "/" + c.newText);
        EXPECT_TRUE(change->loading()->isHidden());
    }
    // Gives a request sent late the time to show up before the count is taken.
    settle();
    EXPECT_EQ(sent("security.php"), 0u);
}

TEST_F(AccountCentre, AChangeSendsBothDigestsKeepsTheNewOneAndPushesTheCentreAgainAtOnce) {
    ZVResetPwView* change = openChange();
    ASSERT_NE(change, nullptr);
    ZVLoginView* login = ZVAppKit::getInst()->getLoginView();
    login->pwInput()->setText("");  // as if edited before the centre opened
    typeInto(change, "123456", "654321");
    change->clickOk(nullptr);
    EXPECT_FALSE(change->loading()->isHidden());
    // The fixture records each reset reply together with the number of alerts shown by then, which
    // is how the order of the two is checked.
    ASSERT_TRUE(pumpUntil([&] { return !resetReplies_.empty(); }));
    EXPECT_EQ(alertsAtReset_[0], 0u) << "the receiver hears it before the alert";
    // The JSON travels as the form field "content", so the request body is split into fields
    // before the digests are looked for.
    const std::string content =
        LocalAccountServer::fieldsOf(service_.http().requestsFor("/api/security.php").back()).at("content");
    EXPECT_NE(content.find("\"user_name\":\"hero01\""), std::string::npos) << content;
    EXPECT_NE(content.find("\"passwd\":\"" + kDigest + "\""), std::string::npos) << content;
    EXPECT_NE(content.find("\"new_pwd\":\"" + kNewDigest + "\""), std::string::npos) << content;
    ASSERT_EQ(UIAlertView::shown().size(), 1u);
    EXPECT_EQ(UIAlertView::shown()[0].title, "修改成功");
    EXPECT_EQ(UIAlertView::shown()[0].message, "");
    auto* centre = dynamic_cast<ZVAccountCenterShowMobile*>(top());
    ASSERT_NE(centre, nullptr) << "the centre form, pushed before the alert's button";
    EXPECT_EQ(centre->userMobile(), "138-0013-8000");
    EXPECT_EQ(*ZVAppKit::getInst()->getPw(), kNewDigest);
    std::string saved;
    // The digest must be both in the kit's memory and in the keychain, next to the account name it
    // belongs to.
    ASSERT_TRUE(Keychain::get("account", "pw", saved));
    EXPECT_EQ(saved, kNewDigest);
    ASSERT_TRUE(Keychain::get("account", "ac", saved));
    EXPECT_EQ(saved, "hero01");
    // The login screen behind follows: its field stands for the new saved digest.
    EXPECT_EQ(login->pwInput()->text(), ZVLoginView::kPlaceholder);
    Keychain::remove("account", "pw");
    LocalAccountServer::Account account;
    ASSERT_TRUE(service_.account("hero01", account));
    // The service's own record has changed as well, not only the copies on the client.
    EXPECT_EQ(account.digest, kNewDigest);
}

TEST_F(AccountCentre, ARefusedChangeSaysSoAndSavesNothing) {
    ZVResetPwView* change = openChange();
    ASSERT_NE(change, nullptr);
    // Six characters, no space and different from the old one, so the form's own rules pass and
    // the refusal comes from the service.
    typeInto(change, "999999", "654321");
    change->clickOk(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !resetReplies_.empty(); }));
    settle();
    EXPECT_EQ(alertsAtReset_[0], 0u);
    ASSERT_EQ(UIAlertView::shown().size(), 1u);
    EXPECT_EQ(UIAlertView::shown()[0].title, "修改失败");
    EXPECT_EQ(UIAlertView::shown()[0].message, "账号或密码错误");
    EXPECT_EQ(*ZVAppKit::getInst()->getPw(), kDigest);
    // The form stays on top after a refusal, so the user can try again.
    EXPECT_EQ(top(), change);
}

TEST_F(AccountCentre, BackFromThePasswordChangeIsTheCentreFormPushedAgain) {
    ZVResetPwView* change = openChange();
    ASSERT_NE(change, nullptr);
    button(change, "返回")->sendAction();
    auto* centre = dynamic_cast<ZVAccountCenterShowMobile*>(top());
    ASSERT_NE(centre, nullptr);
    // The number has passed from the centre to the password form and back without a new login.
    EXPECT_EQ(centre->userMobile(), "138-0013-8000");
    UIClock::advance(0.3);
    EXPECT_TRUE(change->screenView()->isHidden());
    // Without a mobile the way back is the other form.
    auto plain = std::make_shared<ZVResetPwView>("hero01", false, "");
    ZVAppKit::getInst()->keep(plain);
    // The view is loaded before it is attached to the root, and the kit holds the screen before
    // its back button is used.
    plain->loadView();
    root_->addSubview(plain->viewRef());
    plain->clickBack(nullptr);
    EXPECT_NE(dynamic_cast<ZVAccountCenterNoBinded*>(top()), nullptr);
}

}  // namespace
