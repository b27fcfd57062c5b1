/*
 * Draws ten account screens one after another and checks three pixels of each: a corner of the
 * form, a corner of its first button and a point outside the form. The fixture sets up a
 * phone-sized window with one host view and a hand-driven clock. Each round makes a screen, hands
 * it to the kit, loads its view, hangs it on the host, renders, saves the picture and takes the
 * view away again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ZVUIKit/ZVAccountBindView.h"
#include "ZVUIKit/ZVAccountCenter.h"
#include "ZVUIKit/ZVAccountMobileBindView.h"
#include "ZVUIKit/ZVAppKit.h"
#include "ZVUIKit/ZVForgetAccount.h"
#include "ZVUIKit/ZVForgetAccountView.h"
#include "ZVUIKit/ZVForgetPassword.h"
#include "ZVUIKit/ZVForgetPasswordView.h"
#include "ZVUIKit/ZVRegister.h"
#include "ZVUIKit/ZVResetPwView.h"
#include "shell/UIClock.h"
#include "shell/UIScreen.h"
#include "shell/UIWindow.h"
#include "support/ScreenFixture.h"
#include "support/TestPaths.h"

namespace {

// Each account screen from its sample layout, drawn over a black scene on a 960 x 640 window.
class AccountScreensPictured : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestSourceDir()) + "/tools/sample_data/files/");
        // The clock is put in manual mode before any screen exists, so an entrance animation moves
        // only when the test advances it.
        UIClock::reset();
        UIClock::setManual(true);
        UIDevice::setUserInterfaceIdiom(UIDevice::Phone);
        window_ = std::make_unique<UIWindow>(cocos2d::Rect(0, 0, 960, 640));
        host_ = std::make_shared<UIView>(&surface_, cocos2d::Rect(0, 0, 960, 640));
        controller_.setView(host_.get());
        window_->setRootViewController(&controller_);
        window_->makeKeyAndVisible();
        ZVAppKit::reset();
    }
    void TearDown() override {
        // The kit drops its screens before the window goes, and the clock is handed back to
        // automatic running for the tests that follow.
        ZVAppKit::reset();
        window_.reset();
        UIClock::reset();
        UIClock::setManual(false);
        ScreenTest::TearDown();
    }
    // Window points, y down, to the frame's pixels, y up.
    cocos2d::Color4B at(int x, int y) const { return pixel(x, 640 - y); }

    int surface_ = 0;
    std::unique_ptr<UIWindow> window_;
    std::shared_ptr<UIView> host_;
    UIViewController controller_;
};

// One row of the table. `name` is both the name of the saved picture and the label in failure
// messages. `make` is a factory rather than a finished screen, so that each screen is built after
// the kit has been reset for its round.
struct Picture {
    const char* name;
    std::function<std::shared_ptr<ZVScreen>()> make;
    int panelX, panelY, panelR, panelG, panelB;     // an empty corner of the form
    int buttonX, buttonY, buttonR, buttonG, buttonB;  // the corner of its first button
};

TEST_F(AccountScreensPictured, EachScreenDrawsItsFormAndButtons) {
    // The checks read rendered pixels, so without a GL context there is nothing to compare and the
    // test is skipped.
    if (!drawing()) GTEST_SKIP() << "no GL context";
    const Picture cases[] = {
        {"sdk_register", [] { return std::make_shared<ZVRegister>(); }, 235, 515, 245, 245, 240, 294, 434, 242, 140, 26},
        {"sdk_centre", [] { return std::make_shared<ZVAccountCenterNoBinded>("hero01"); }, 235, 475, 245, 245, 240, 294,
         304, 242, 140, 26},
        {"sdk_centre_mobile", [] { return std::make_shared<ZVAccountCenterShowMobile>("hero01", "13800138000"); }, 235,
         475, 245, 245, 240, 294, 304, 242, 140, 26},
        {"sdk_change_password", [] { return std::make_shared<ZVResetPwView>("hero01", false, ""); }, 235, 495, 245, 245,
         240, 294, 394, 242, 140, 26},
        {"sdk_bind_name", [] { return std::make_shared<ZVAccountBindView>(); }, 235, 495, 245, 245, 240, 294, 394, 242,
         140, 26},
        {"sdk_bind_mobile", [] { return std::make_shared<ZVAccountMobileBindView>("hero01"); }, 235, 495, 245, 245, 240,
         524, 304, 51, 153, 230},
        {"sdk_forget_password", [] { return std::make_shared<ZVForgetPasswordView>(); }, 235, 495, 245, 245, 240, 524, 264,
         51, 153, 230},
        {"sdk_forget_account", [] { return std::make_shared<ZVForgetAccountView>(); }, 235, 495, 240, 245, 250, 524, 264,
         51, 153, 230},
        {"sdk_forget_password_2", [] { return std::make_shared<ZVForgetPassword>(); }, 235, 495, 250, 240, 240, 524, 264,
         51, 153, 230},
        {"sdk_forget_account_2", [] { return std::make_shared<ZVForgetAccount>(); }, 235, 495, 240, 250, 240, 524, 264, 51,
         153, 230},
    };
    for (const Picture& c : cases) {
        ZVAppKit::reset();
        std::shared_ptr<ZVScreen> screen = c.make();
        // Shares ownership with the kit before the view is loaded and attached.
        ZVAppKit::getInst()->keep(screen);
        screen->loadView();
        host_->addSubview(screen->viewRef());
        UIClock::advance(0.5);  // any entrance has ended
        ASSERT_TRUE(render()) << c.name;
        savePicture(c.name);
        EXPECT_TRUE(near(at(c.panelX, c.panelY), c.panelR, c.panelG, c.panelB)) << c.name << ": the form";
        EXPECT_TRUE(near(at(c.buttonX, c.buttonY), c.buttonR, c.buttonG, c.buttonB)) << c.name << ": the button";
        // The scene is black, so the shade laid over it must leave this point black as well.
        EXPECT_TRUE(near(at(100, 100), 0, 0, 0)) << c.name << ": the shade over the black scene";
        // Several rows probe the same points, such as (235, 495). A view left on the host could
        // answer for the next screen.
        screen->screenView()->removeFromSuperview();
    }
}

}  // namespace
