#include "ZVUIKit/ZVAccountCenter.h"

#include "ZVUIKit/ZVAccountMobileBindView.h"
#include "ZVUIKit/ZVEntryScreen.h"
#include "ZVUIKit/ZVResetPwView.h"
#include "shell/UILabel.h"

std::shared_ptr<ZVScreen> accountCenterFor(const std::string& username, bool hasMobile, const std::string& mobile) {
    if (hasMobile) return std::make_shared<ZVAccountCenterShowMobile>(username, mobile);
    return std::make_shared<ZVAccountCenterNoBinded>(username);
}

ZVScreen::Actions ZVAccountCenterNoBinded::actions() {
    return {{"clickBack:", bind(&ZVAccountCenterNoBinded::clickBack)},
            {"resetPassword:", bind(&ZVAccountCenterNoBinded::resetPassword)},
            {"bindMobile:", bind(&ZVAccountCenterNoBinded::bindMobile)}};
}

void ZVAccountCenterNoBinded::clickBack(UIButton*) { pushNew(std::make_shared<ZVAccountCenterBinded>(username_)); }

void ZVAccountCenterNoBinded::resetPassword(UIButton*) { pushNew(std::make_shared<ZVResetPwView>(username_, false, "")); }

void ZVAccountCenterNoBinded::bindMobile(UIButton*) { pushNew(std::make_shared<ZVAccountMobileBindView>(username_)); }

ZVScreen::Actions ZVAccountCenterShowMobile::actions() {
    return {{"clickBack:", bind(&ZVAccountCenterShowMobile::clickBack)},
            {"clickChangePassword:", bind(&ZVAccountCenterShowMobile::clickChangePassword)}};
}

void ZVAccountCenterShowMobile::ownTexts() {
    if (UILabel* phone = outlet<UILabel>("phoneNum")) phone->setText(userMobile_);
}

void ZVAccountCenterShowMobile::clickBack(UIButton*) { pushNew(std::make_shared<ZVAccountCenterBinded>(username_)); }

void ZVAccountCenterShowMobile::clickChangePassword(UIButton*) {
    pushNew(std::make_shared<ZVResetPwView>(username_, true, userMobile_));
}
