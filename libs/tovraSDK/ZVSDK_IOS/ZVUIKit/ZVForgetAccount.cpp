#include "ZVUIKit/ZVForgetAccount.h"

#include "ZVUIKit/ZVForgetPassword.h"

std::shared_ptr<ZVRecoveryScreen> ZVForgetAccount::other() const { return std::make_shared<ZVForgetPassword>(); }
