#pragma once
#include <memory>
#include <string>

#include "ZVUIKit/ZVScreen.h"

class UIButton;

// The two forms of the account centre after a login with an account name: one for an account
// with a bound mobile (shown as the service gave it), one without. Every way on is a push; back
// is a new welcome screen, which counts from 5 again and asks for the bind state again.
class ZVAccountCenterNoBinded : public ZVScreen {
public:
    explicit ZVAccountCenterNoBinded(std::string username)
        : ZVScreen("ZVAccountCenterNoBinded"), username_(std::move(username)) {}
    void clickBack(UIButton*);
    void resetPassword(UIButton*);
    void bindMobile(UIButton*);
    const std::string& username() const { return username_; }

protected:
    Actions actions() override;

private:
    std::string username_;
};

class ZVAccountCenterShowMobile : public ZVScreen {
public:
    ZVAccountCenterShowMobile(std::string username, std::string userMobile)
        : ZVScreen("ZVAccountCenterShowMobile"), username_(std::move(username)), userMobile_(std::move(userMobile)) {}
    void clickBack(UIButton*);
    void clickChangePassword(UIButton*);
    const std::string& username() const { return username_; }
    const std::string& userMobile() const { return userMobile_; }

protected:
    Actions actions() override;
    void ownTexts() override;

private:
    std::string username_;
    std::string userMobile_;
};

// The centre form for the bind state: with the mobile when one is bound.
std::shared_ptr<ZVScreen> accountCenterFor(const std::string& username, bool hasMobile, const std::string& mobile);
