#pragma once
#include <string>

#include "ZVUIKit/ZVScreen.h"

class UIButton;
class UITextField;

// The password change of the account centre: the old and the new password leave the device as
// digests; on success the keychain keeps the new digest, the centre form is pushed again at
// once under the success alert and the login screen's fields follow the new password.
class ZVResetPwView : public ZVScreen {
public:
    ZVResetPwView(std::string username, bool isBindMobile, std::string mobileNum)
        : ZVScreen("ZVResetPwView"), username_(std::move(username)), isBindMobile_(isBindMobile), mobileNum_(std::move(mobileNum)) {}

    void clickOk(UIButton*);
    void clickBack(UIButton*);

    UITextField* oldpwInput() const { return outlet<UITextField>("oldpwInput"); }
    UITextField* newpwInput() const { return outlet<UITextField>("newpwInput"); }

protected:
    Actions actions() override;
    float keyboardOffset(UITextField*) const override { return 100; }
    UITextField* nextField(UITextField* field) override;

private:
    bool checkChange(const std::string& oldPassword, const std::string& newPassword);

    std::string username_;
    bool isBindMobile_;
    std::string mobileNum_;
};
