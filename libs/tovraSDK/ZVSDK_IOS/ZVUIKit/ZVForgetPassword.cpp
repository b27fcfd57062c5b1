#include "ZVUIKit/ZVForgetPassword.h"

#include "ZVUIKit/ZVForgetAccount.h"

std::shared_ptr<ZVRecoveryScreen> ZVForgetPassword::other() const { return std::make_shared<ZVForgetAccount>(); }
