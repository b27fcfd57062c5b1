#pragma once
#include <string>

#include "ZVUIKit/ZVCodeButton.h"
#include "ZVUIKit/ZVScreen.h"
#include "shell/UIButton.h"

class UITextField;

// Mobile binding from the account centre: a code sent by SMS to the mobile, then the mobile, the
// code and the account name to the service; on success the centre form with the mobile as the
// field holds it when the alert's button is pressed. The keychain is left as it was.
class ZVAccountMobileBindView : public ZVScreen {
public:
    explicit ZVAccountMobileBindView(std::string username)
        : ZVScreen("ZVAccountMobileBindView"), username_(std::move(username)) {}

    void sendYZM(UIButton* button);
    void clickSubmit(UIButton*);
    void clickBack(UIButton*);
    // The success alert's button: index 0 opens the centre form with the mobile.
    void alertClicked(int buttonIndex);

    UITextField* mobileText() const { return outlet<UITextField>("mobileText"); }
    UITextField* yzmText() const { return outlet<UITextField>("yzmText"); }
    UIButton* yzmBtn() const { return outlet<UIButton>("yzmBtn"); }
    const std::string& username() const { return username_; }
    int visitorSecond() const { return code_.visitorSecond(); }

protected:
    Actions actions() override;
    float keyboardOffset(UITextField*) const override { return 100; }
    UITextField* nextField(UITextField* field) override;

private:
    std::string username_;
    ZVCodeButton code_;
};
