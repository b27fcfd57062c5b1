#pragma once
#include <memory>
#include <string>

#include "ZVUIKit/ZVCodeButton.h"
#include "ZVUIKit/ZVScreen.h"
#include "shell/UIButton.h"
#include "shell/UITextField.h"

// What the password and account recovery screens share: a mobile number and an SMS code, the
// code button, the way back to the login screen and the link that swaps one screen for the
// other at once. They appear at their own place; only the login screen slides when it pushes one.
// A success alert's button returns to the login screen only while its screen is the one shown:
// a reply that comes after the player went back, or moved to the other screen, leaves the login
// screen where it is.
class ZVRecoveryScreen : public ZVScreen {
public:
    void clickYZM(UIButton* button);
    virtual void clickSubmit(UIButton*) = 0;
    void clickBack(UIButton*);
    // The link to the other screen: it is built fresh and shown in place, this one is hidden
    // to the left and stays in the root view.
    void clickLink(UIButton*);
    // The success alert's button: index 0 returns to the login screen.
    void alertClicked(int buttonIndex);

    UITextField* mobileText() const { return outlet<UITextField>("mobileText"); }
    UITextField* yzmText() const { return outlet<UITextField>("yzmText"); }
    UIButton* yzmBtn() const { return outlet<UIButton>("yzmBtn"); }
    int visitorSecond() const { return code_.visitorSecond(); }

    void didBeginEditing(UITextField* field) override;
    void didEndEditing(UITextField* field) override;

protected:
    using ZVScreen::ZVScreen;
    Actions actions() override;
    bool slidesIn() const override { return false; }
    float keyboardOffset(UITextField*) const override { return 100; }
    UITextField* nextField(UITextField* field) override;

    // The selector of the link to the other screen, and that screen, unbuilt.
    virtual const char* linkAction() const = 0;
    virtual std::shared_ptr<ZVRecoveryScreen> other() const = 0;
    virtual bool logsEditing() const { return true; }

    // The mobile and code checks, the first failing one shown: false when one failed.
    bool checkMobileAndCode();
    // The success alert: `message` and one button, which returns to the login screen.
    void showSuccess(const std::string& message);

private:
    bool isShown() const;

    ZVCodeButton code_;
    bool returned_ = false;
};
