#pragma once
#include <memory>
#include <string>

#include "ZVUIKit/ZVRecoveryScreen.h"

// Password recovery from the login screen: the mobile bound to the account, its SMS code and a
// new password, sent as its digest. The keychain keeps the account it held: the player types
// the new password on the login screen.
class ZVForgetPasswordView : public ZVRecoveryScreen {
public:
    ZVForgetPasswordView() : ZVForgetPasswordView("ZVForgetPasswordView") {}

    void clickSubmit(UIButton*) override;
    UITextField* pwdText() const { return outlet<UITextField>("pwdText"); }

protected:
    explicit ZVForgetPasswordView(std::string className) : ZVRecoveryScreen(std::move(className)) {}
    const char* linkAction() const override { return "clickForgetAccount:"; }
    std::shared_ptr<ZVRecoveryScreen> other() const override;
    virtual bool checksBlanks() const { return true; }
    // The new-password checks, the first failing one shown: false when one failed.
    bool checkNewPassword(const std::string& password) const;
};
