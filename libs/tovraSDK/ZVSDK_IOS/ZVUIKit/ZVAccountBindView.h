#pragma once
#include <string>

#include "ZVUIKit/ZVScreen.h"

class UIButton;
class UITextField;

// Name binding from the guest screen: the device's guest account gets an account name and a
// password (sent as its digest), then the welcome screen under the name as it was sent. Every
// tap of submit sends; the overlay stays hidden and the keychain is left as it was.
class ZVAccountBindView : public ZVScreen {
public:
    ZVAccountBindView() : ZVScreen("ZVAccountBindView") {}

    void clickSubmit(UIButton*);
    void clickBack(UIButton*);
    // The success alert's button: index 0 opens the welcome screen.
    void alertClicked(int buttonIndex);

    UITextField* accountText() const { return outlet<UITextField>("accountText"); }
    UITextField* pwdText() const { return outlet<UITextField>("pwdText"); }
    const std::string& bindUsername() const { return bindUsername_; }

protected:
    Actions actions() override;
    float keyboardOffset(UITextField*) const override { return 100; }
    UITextField* nextField(UITextField* field) override;

private:
    bool checkInput(const std::string& account, const std::string& password);

    std::string bindUsername_;
};
