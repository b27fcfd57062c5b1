#pragma once
#include <string>

#include "ZVUIKit/ZVScreen.h"

class UIButton;
class UITextField;

// The login screen: account login with the saved account, guest login, and the ways to
// registration and password recovery. The keychain keeps only the password's digest: a saved
// account fills the password field with a placeholder that meets the password rules, and a
// login sends the saved digest unless the field was edited.
class ZVLoginView : public ZVScreen {
public:
    ZVLoginView() : ZVScreen("ZVLoginView") {}

    void updateInput();
    void clickLogin(UIButton*);
    void loginSuccess(const std::string& account);
    void clickRegister(UIButton*);
    void clickReset(UIButton*);
    void clickOneKeyReg(UIButton* button);

    UITextField* acInput() const { return outlet<UITextField>("acInput"); }
    UITextField* pwInput() const { return outlet<UITextField>("pwInput"); }

    static constexpr const char* kPlaceholder = "********";

    void didBeginEditing(UITextField* field) override;

protected:
    Actions actions() override;
    void afterOverlay() override { updateInput(); }
    bool wideEntrance() const override { return true; }
    UITextField* nextField(UITextField* field) override;

private:
    // The field shows the placeholder for the saved digest.
    bool savedPassword_ = false;
};
