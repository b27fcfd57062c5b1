#pragma once
#include <memory>

#include "ZVUIKit/ZVScreen.h"
#include "shell/NSTimer.h"

class UIButton;

// The two screens after a login: they count "登录游戏(5)" down to 1 and close the account
// screens on the fifth second, unless the player leaves them first.
class ZVEntryScreen : public ZVScreen {
public:
    using ZVScreen::ZVScreen;
    ~ZVEntryScreen() override;
    void clickSkip(UIButton*);
    int visitorSecond() const { return visitorSecond_; }

protected:
    // The count button's outlet name.
    virtual const char* countButton() const = 0;
    void startCountdown();
    void stopCountdown();
    void close();

private:
    void tick();
    int visitorSecond_ = 0;
    std::shared_ptr<NSTimer> visitorTimer_;
};

// The welcome screen after a login with an account name; it also asks whether a mobile is
// bound, for the account centre.
class ZVAccountCenterBinded : public ZVEntryScreen {
public:
    explicit ZVAccountCenterBinded(std::string username);
    ~ZVAccountCenterBinded() override;
    void clickChangeAccount(UIButton*);
    void clickAccountCenter(UIButton*);
    bool isNetBack() const { return isNetBack_; }
    const std::string& username() const { return username_; }

protected:
    const char* countButton() const override { return "enterGameText"; }
    Actions actions() override;
    void ownTexts() override;
    void afterOverlay() override;

private:
    std::string username_;
    bool isNetBack_ = false;
    std::string storeMobileNum_;
    bool hasMobile_ = false;
    std::shared_ptr<NSTimer> visitorTimer2_;
};

// The guest screen after a guest login without an account name.
class ZVOneKeyRegView : public ZVEntryScreen {
public:
    ZVOneKeyRegView();
    void clickBack(UIButton*);
    void accountCenter(UIButton*);

protected:
    const char* countButton() const override { return "loginOutlet"; }
    Actions actions() override;
    void ownTexts() override;
};
