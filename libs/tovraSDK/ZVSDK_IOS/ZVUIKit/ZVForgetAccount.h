#pragma once
#include "ZVUIKit/ZVForgetAccountView.h"

// The second account recovery screen: its link opens `ZVForgetPassword`.
class ZVForgetAccount : public ZVForgetAccountView {
public:
    ZVForgetAccount() : ZVForgetAccountView("ZVForgetAccount") {}

protected:
    std::shared_ptr<ZVRecoveryScreen> other() const override;
};
