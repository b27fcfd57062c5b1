#pragma once
#include <memory>
#include <string>

#include "ZVUIKit/ZVRecoveryScreen.h"

// Account recovery from the password recovery screen: the mobile and its SMS code give back
// the account name bound to that mobile.
class ZVForgetAccountView : public ZVRecoveryScreen {
public:
    ZVForgetAccountView() : ZVForgetAccountView("ZVForgetAccountView") {}

    void clickSubmit(UIButton*) override;

protected:
    explicit ZVForgetAccountView(std::string className) : ZVRecoveryScreen(std::move(className)) {}
    const char* linkAction() const override { return "clickForgetPassword:"; }
    std::shared_ptr<ZVRecoveryScreen> other() const override;
};
