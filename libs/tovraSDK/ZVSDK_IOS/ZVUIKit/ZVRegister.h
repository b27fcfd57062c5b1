#pragma once
#include <string>

#include "ZVUIKit/ZVScreen.h"

class UIButton;
class UITextField;

// Registration: a new account name and password, then a login with them at once and the
// welcome screen under the new name. Only the password's digest is kept between the two
// requests; the second password field of the layout is not read.
class ZVRegister : public ZVScreen {
public:
    ZVRegister() : ZVScreen("ZVRegister") {}

    void clickOk(UIButton*);
    void clickBack(UIButton*) { returnToLogin(); }
    // The success alert's button: index 0 logs in with the kept pair.
    void alertClicked(int buttonIndex);

    UITextField* acInput() const { return outlet<UITextField>("acInput"); }
    UITextField* pwInput() const { return outlet<UITextField>("pwInput"); }
    UITextField* pwInput2() const { return outlet<UITextField>("pwInput2"); }
    const std::string& account() const { return account_; }

protected:
    Actions actions() override;
    void afterOverlay() override;
    float keyboardOffset(UITextField* field) const override { return field == pwInput() ? 100 : 80; }
    UITextField* nextField(UITextField* field) override;

private:
    bool checkRegistrationAccount(const std::string& account);

    std::string account_;
    std::string digest_;
};
