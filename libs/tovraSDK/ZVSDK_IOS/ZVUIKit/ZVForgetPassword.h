#pragma once
#include "ZVUIKit/ZVForgetPasswordView.h"

// The second password recovery screen, reached only from `ZVForgetAccount`: a new password may
// hold blanks, editing writes no log line, and its link opens `ZVForgetAccount`.
class ZVForgetPassword : public ZVForgetPasswordView {
public:
    ZVForgetPassword() : ZVForgetPasswordView("ZVForgetPassword") {}

protected:
    std::shared_ptr<ZVRecoveryScreen> other() const override;
    bool checksBlanks() const override { return false; }
    bool logsEditing() const override { return false; }
};
