#pragma once
#include <functional>
#include <string>
#include <vector>

#include "AccountServiceFixture.h"
#include "ZVUIKit/ZVAppKit.h"
#include "ZVUIKit/ZVEntryScreen.h"
#include "ZVUIKit/ZVLoginView.h"
#include "shell/Keychain.h"
#include "shell/UIAlertView.h"
#include "shell/UIButton.h"
#include "shell/UIClock.h"
#include "shell/UILabel.h"
#include "shell/UIWindow.h"
#include "support/ViewSearch.h"
#include "support/TestPaths.h"

// The account screens over a 960 x 640 root view, the service on loopback, the clock in the
// test's hand and a receiver that notes each reply with the alerts shown before it.
class KitFixture : public AccountServiceFixture, public ZVAppProtocol {
protected:
    void SetUp() override {
        AccountServiceFixture::SetUp();
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestSourceDir()) + "/tools/sample_data/files/");
        UIClock::reset();
        UIClock::setManual(true);
        UIAlertView::clearShown();
        UIDevice::setUserInterfaceIdiom(UIDevice::Phone);
        window_ = std::make_unique<UIWindow>(cocos2d::Rect(0, 0, 960, 640));
        root_ = std::make_unique<UIView>(nullptr, cocos2d::Rect(0, 0, 960, 640));
        controller_.setView(root_.get());
        window_->setRootViewController(&controller_);
        window_->makeKeyAndVisible();
        ZVAppKit::reset();
        ZVAppKit::getInst()->setDelegate(this);
        initClient();
    }
    void TearDown() override {
        settle();
        ZVAppKit::reset();
        UIClock::reset();
        UIClock::setManual(false);
        UIAlertView::clearShown();
        UIDevice::setUserInterfaceIdiom(UIDevice::Phone);
        AccountServiceFixture::TearDown();
    }

    void loginEnd(const NSDictionary& reply) override {
        replies_.push_back(reply);
        alertsAtReply_.push_back(UIAlertView::shown().size());
    }
    void regEnd(const NSDictionary& reply) override {
        regReplies_.push_back(reply);
        alertsAtReg_.push_back(UIAlertView::shown().size());
    }
    void resetpwEnd(const NSDictionary& reply) override {
        resetReplies_.push_back(reply);
        alertsAtReset_.push_back(UIAlertView::shown().size());
    }

    ZVLoginView* openLogin() {
        EXPECT_TRUE(ZVAppKit::getInst()->showLoginView());
        UIClock::advance(0.5);
        return ZVAppKit::getInst()->getLoginView();
    }
    // The screen pushed last, still kept.
    ZVScreen* top() const {
        const auto& kept = ZVAppKit::getInst()->keptScreens();
        return kept.empty() ? nullptr : kept.back().get();
    }
    static UIButton* button(ZVScreen* s, const std::string& title) { return buttonTitled(s->screenView(), title); }
    // Runs `press` and expects the one input-error alert it shows to say `message`.
    static void expectInputError(const std::function<void()>& press, const std::string& message, const std::string& what) {
        UIAlertView::clearShown();
        press();
        ASSERT_EQ(UIAlertView::shown().size(), 1u) << what;
        EXPECT_EQ(UIAlertView::shown()[0].title, "提示") << what;
        EXPECT_EQ(UIAlertView::shown()[0].message, message) << what;
        EXPECT_EQ(UIAlertView::shown()[0].buttons, (std::vector<std::string>{"确定"})) << what;
    }
    bool waitReplies(size_t n) {
        return pumpUntil([&] { return replies_.size() >= n; });
    }
    size_t loginViewsOnRoot() const {
        size_t n = 0;
        for (UIView* v : root_->subviews()) n += v->tag() == ZVScreen::kLoginTag;
        return n;
    }

    std::unique_ptr<UIWindow> window_;
    std::unique_ptr<UIView> root_;
    UIViewController controller_;
    std::vector<NSDictionary> replies_;
    std::vector<size_t> alertsAtReply_;
    std::vector<NSDictionary> regReplies_;
    std::vector<size_t> alertsAtReg_;
    std::vector<NSDictionary> resetReplies_;
    std::vector<size_t> alertsAtReset_;
};
