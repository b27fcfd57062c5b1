/*
 * Drives the mobile-binding screen against the fixture's local account service, from asking for a
 * code to the bound account. open() reaches the screen through a centre form for "hero01",
 * askCode() presses the code button and waits for an outcome, and sent() counts the requests that
 * reached a script, so a test can show that a refused input sent nothing. Replies are awaited by
 * pumping, while the countdown and the screen changes follow UIClock, so the tests advance the
 * clock separately.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "ZVUIKit/ZVAccountCenter.h"
#include "ZVUIKit/ZVAccountMobileBindView.h"

namespace {

class MobileBinding : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        service_.addAccount("hero01", "e10adc3949ba59abbe56e057f20f883e");
    }
    // The binding screen as the centre form without a mobile pushes it.
    ZVAccountMobileBindView* open() {
        // The kit is given the centre to keep because this local pointer ends with the function,
        // while the screen it pushes stays in use.
        auto centre = std::make_shared<ZVAccountCenterNoBinded>("hero01");
        ZVAppKit::getInst()->keep(centre);
        centre->loadView();
        root_->addSubview(centre->viewRef());
        centre->bindMobile(nullptr);
        UIClock::advance(0.3);
        // The cast gives null when another screen is on top, so each test asserts the result
        // before using it.
        return dynamic_cast<ZVAccountMobileBindView*>(top());
    }
    size_t sent(const std::string& script) { return service_.http().requestsFor("/api/" + script).size(); }
    // Presses the code button and waits for the reply (an alert or a countdown).
    bool askCode(ZVAccountMobileBindView* s) {
        // Both counts are taken before the press, so alerts and requests of an earlier press
        // cannot satisfy the waits below.
        const size_t alerts = UIAlertView::shown().size();
        const size_t before = sent("send_rand_code.php");
        s->sendYZM(s->yzmBtn());
        if (!pumpUntil([&] { return sent("send_rand_code.php") > before; })) return false;
        settle();
        // A countdown already at 50 does not end this wait: it takes a restart at 60 or a new
        // alert.
        return pumpUntil([&] { return UIAlertView::shown().size() > alerts || s->visitorSecond() == 60; });
    }
    static std::string title(UIButton* b) { return b->title(UIControlState::Normal); }
};

TEST_F(MobileBinding, TheCodeButtonWantsElevenCharactersOfAnyKind) {
    ZVAccountMobileBindView* bind = open();
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->username(), "hero01");
    // Ten and twelve characters are refused and eleven letters pass, so the length alone decides
    // here.
    const struct {
        const char* mobile;
        bool sent;
    } cases[] = {{"1380013800", false}, {"138001380001", false}, {"abcdefghijk", true}, {"13800138000", true}};
    // Running total over the rows: 0, 0, 1, 2.
    size_t expected = 0;
    for (const auto& c : cases) {
        bind->mobileText()->setText(c.mobile);
        if (!c.sent)
            expectInputError([bind] { bind->sendYZM(bind->yzmBtn()); }, "请输入正确格式的手机号码", c.mobile);
        else
            bind->sendYZM(bind->yzmBtn());
        settle();
        expected += c.sent;
        EXPECT_EQ(sent("send_rand_code.php"), expected) << c.mobile;
    }
}

TEST_F(MobileBinding, ARefusedCodeSaysSoAndLeavesTheButtonUsable) {
    ZVAccountMobileBindView* bind = open();
    ASSERT_NE(bind, nullptr);
    // Any press in this test now gets this refusal in place of the service's own reply.
    service_.http().answerJson("/api/send_rand_code.php", R"({"code":5,"reason":"发送太频繁"})");
    bind->mobileText()->setText("13800138000");
    ASSERT_TRUE(askCode(bind));
    ASSERT_EQ(UIAlertView::shown().size(), 1u);
    EXPECT_EQ(UIAlertView::shown()[0].title, "获取失败");
    EXPECT_EQ(UIAlertView::shown()[0].message, "发送太频繁");
    EXPECT_TRUE(bind->yzmBtn()->isEnabled());
    EXPECT_EQ(title(bind->yzmBtn()), "获取验证码");
    EXPECT_EQ(bind->visitorSecond(), 0);
}

TEST_F(MobileBinding, ASentCodeCountsSixtyDownToOneAndASecondSuccessStartsAgainAtSixty) {
    ZVAccountMobileBindView* bind = open();
    ASSERT_NE(bind, nullptr);
    UIButton* button = bind->yzmBtn();
    bind->mobileText()->setText("13800138000");
    ASSERT_TRUE(askCode(bind));
    EXPECT_FALSE(button->isEnabled());
    // currentTitle() reads the title of the state the button is in, here disabled; title() above
    // reads the normal one.
    EXPECT_EQ(button->currentTitle(), "已发送(60)");
    UIClock::advance(1);
    EXPECT_EQ(button->currentTitle(), "已发送(59)");
    // Ten seconds have passed since the reply: 60 - 10 = 50.
    UIClock::advance(9);
    EXPECT_EQ(button->currentTitle(), "已发送(50)");
    // askCode() calls the handler directly, so the disabled button does not stop the second
    // request.
    ASSERT_TRUE(askCode(bind));  // the second success
    EXPECT_EQ(button->currentTitle(), "已发送(60)");
    // Counted from the restart, 59 seconds leave 1, and the button is still disabled.
    UIClock::advance(59);
    EXPECT_EQ(button->currentTitle(), "已发送(1)");
    EXPECT_FALSE(button->isEnabled());
    // It runs out on a hidden screen as well.
    bind->clickBack(nullptr);
    UIClock::advance(0.3);
    EXPECT_TRUE(bind->screenView()->isHidden());
    // 0.3 and 0.7 make up the sixtieth second, which ends the countdown.
    UIClock::advance(0.7);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(title(button), "获取验证码");
    EXPECT_EQ(bind->visitorSecond(), 0);
    UIClock::advance(5);
    EXPECT_EQ(title(button), "获取验证码") << "one countdown only";
}

TEST_F(MobileBinding, TheBindingChecksTheMobileThenTheCode) {
    ZVAccountMobileBindView* bind = open();
    ASSERT_NE(bind, nullptr);
    // The second row breaks both rules and gets the mobile's message, which proves the order.
    // Codes of 3 and 7 characters fall just outside the accepted 4 to 6.
    const struct {
        const char* mobile;
        const char* code;
        const char* message;
    } cases[] = {
        {"1380013800", "1234", "手机号码有误，请重新输入"},
        {"1380013800", "12", "手机号码有误，请重新输入"},
        {"13800138000", "123", "验证码错误"},
        {"13800138000", "1234567", "验证码错误"},
    };
    for (const auto& c : cases) {
        bind->mobileText()->setText(c.mobile);
        bind->yzmText()->setText(c.code);
        expectInputError([bind] { bind->clickSubmit(nullptr); }, c.message, std::string(c.mobile) + "/" + c.code);
    }
    settle();
    EXPECT_EQ(sent("bind_mobile.php"), 0u);
}

TEST_F(MobileBinding, TheServedCodeBindsAndTheCentreShowsTheFieldAsItIsAtThePress) {
    ZVAccountMobileBindView* bind = open();
    ASSERT_NE(bind, nullptr);
    bind->mobileText()->setText("13800138000");
    ASSERT_TRUE(askCode(bind));
    const std::string code = service_.lastCode("13800138000");
    ASSERT_EQ(code.size(), 6u);
    bind->yzmText()->setText(code);
    bind->clickSubmit(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !UIAlertView::shown().empty(); }));
    EXPECT_EQ(UIAlertView::shown()[0].title, "提示");
    LocalAccountServer::Account account;
    ASSERT_TRUE(service_.account("hero01", account));
    EXPECT_EQ(account.mobile, "13800138000");
    // The request's "content" field is JSON text, so the checks search it for quoted name and
    // value pairs.
    const std::string content =
        LocalAccountServer::fieldsOf(service_.http().requestsFor("/api/bind_mobile.php").back()).at("content");
    EXPECT_NE(content.find("\"user_name\":\"hero01\""), std::string::npos) << content;
    EXPECT_TRUE(anyLogHolds("yzm return:{code=0"));
    EXPECT_TRUE(anyLogHolds("bindMobile return:{code=0"));
    // The service has already stored 13800138000. This edit comes between the reply and the
    // alert's button, and the centre takes the text the field holds at that press.
    bind->mobileText()->setText("138-0013-8000");
    ASSERT_TRUE(UIAlertView::press(0, 0));
    auto* centre = dynamic_cast<ZVAccountCenterShowMobile*>(top());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->userMobile(), "138-0013-8000");
    EXPECT_EQ(centre->username(), "hero01");
}

TEST_F(MobileBinding, AWrongCodeIsRefusedWithTheServicesReason) {
    ZVAccountMobileBindView* bind = open();
    ASSERT_NE(bind, nullptr);
    bind->mobileText()->setText("13800138000");
    ASSERT_TRUE(askCode(bind));
    // Four characters pass the screen's length check, so the refusal comes from the service.
    bind->yzmText()->setText("0000");
    bind->clickSubmit(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !UIAlertView::shown().empty(); }));
    EXPECT_EQ(UIAlertView::shown()[0].title, "绑定失败");
    EXPECT_EQ(UIAlertView::shown()[0].message, "验证码错误");
    EXPECT_EQ(top(), bind);
    EXPECT_EQ(bind->yzmBtn()->currentTitle(), "已发送(60)") << "the countdown goes on";
}

}  // namespace
