#pragma once
#include "shell/NSDictionary.h"

// The receiver of the account screens' replies, each the service's reply as it arrived.
class ZVAppProtocol {
public:
    virtual ~ZVAppProtocol() = default;
    // After every login reply, success or failure, before the screen looks at it.
    virtual void loginEnd(const NSDictionary&) {}
    virtual void regEnd(const NSDictionary&) {}
    virtual void resetpwEnd(const NSDictionary&) {}
};
