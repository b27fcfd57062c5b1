#include "ZVUIKit/ZVEntryScreen.h"

#include <cstdio>

#include "ZVServer.h"
#include "ZVUIKit/ZVAccountBindView.h"
#include "ZVUIKit/ZVAccountCenter.h"
#include "shell/UIButton.h"
#include "shell/UILabel.h"

namespace {
std::string countTitle(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "登录游戏(%d)", n);
    return text;
}
}  // namespace

ZVEntryScreen::~ZVEntryScreen() { stopCountdown(); }

void ZVEntryScreen::startCountdown() {
    if (UIButton* b = outlet<UIButton>(countButton())) {
        b->setTitle(countTitle(5), UIControlState::Normal);
        b->setTitle(countTitle(5), UIControlState::Disabled);
    }
    visitorSecond_ = 5;
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    visitorTimer_ = NSTimer::scheduledTimer(1.0, true, [weak] {
        if (auto self = std::static_pointer_cast<ZVEntryScreen>(weak.lock())) self->tick();
    });
}

void ZVEntryScreen::stopCountdown() {
    if (visitorTimer_) visitorTimer_->invalidate();
    visitorTimer_.reset();
}

void ZVEntryScreen::tick() {
    if (visitorSecond_ > 0) --visitorSecond_;
    if (visitorSecond_ != 0) {
        if (UIButton* b = outlet<UIButton>(countButton())) {
            b->setTitle(countTitle(visitorSecond_), UIControlState::Normal);
            b->setTitle(countTitle(visitorSecond_), UIControlState::Disabled);
        }
        return;
    }
    close();
}

void ZVEntryScreen::close() {
    const std::shared_ptr<ZVScreen> self = shared_from_this();
    if (loading_) loading_->setHidden(true);
    stopCountdown();
    closeAll();
}

void ZVEntryScreen::clickSkip(UIButton*) { close(); }

ZVAccountCenterBinded::ZVAccountCenterBinded(std::string username)
    : ZVEntryScreen("ZVAccountCenterBinded"), username_(std::move(username)) {}

ZVAccountCenterBinded::~ZVAccountCenterBinded() {
    if (visitorTimer2_) visitorTimer2_->invalidate();
}

ZVScreen::Actions ZVAccountCenterBinded::actions() {
    return {{"clickSkip:", bind<ZVEntryScreen>(&ZVEntryScreen::clickSkip)},
            {"clickChangeAccount:", bind(&ZVAccountCenterBinded::clickChangeAccount)},
            {"clickAccountCenter:", bind(&ZVAccountCenterBinded::clickAccountCenter)}};
}

void ZVAccountCenterBinded::ownTexts() {
    startCountdown();
    if (UILabel* name = outlet<UILabel>("usernameText")) name->setText(username_);
}

void ZVAccountCenterBinded::afterOverlay() {
    isNetBack_ = false;
    NSDictionary content;
    content.setString("user_name", username_);
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    ZVServer::isBindMobile(&content, [weak](const NSDictionary& reply) {
        auto self = std::static_pointer_cast<ZVAccountCenterBinded>(weak.lock());
        if (!self) return;
        self->isNetBack_ = true;
        if (reply.has("code") && reply.integerForKey("code") == 0) {
            self->storeMobileNum_ = reply.stringForKey("mobile");
            self->hasMobile_ = true;
        }
    });
}

void ZVAccountCenterBinded::clickChangeAccount(UIButton*) {
    stopCountdown();
    returnToLogin();
}

void ZVAccountCenterBinded::clickAccountCenter(UIButton*) {
    stopCountdown();
    if (!isNetBack_) {
        loading_->setLoadingText("网络异常,请稍后重试..");
        loading_->setHidden(false);
        if (visitorTimer2_) return;  // one fallback, however often it is pressed
        std::weak_ptr<ZVScreen> weak = shared_from_this();
        visitorTimer2_ = NSTimer::scheduledTimer(3.0, false, [weak] {
            if (auto self = std::static_pointer_cast<ZVAccountCenterBinded>(weak.lock())) self->close();
        });
        return;
    }
    pushNew(accountCenterFor(username_, hasMobile_, storeMobileNum_));
}

ZVOneKeyRegView::ZVOneKeyRegView() : ZVEntryScreen("ZVOneKeyRegView") {}

ZVScreen::Actions ZVOneKeyRegView::actions() {
    return {{"clickSkip:", bind<ZVEntryScreen>(&ZVEntryScreen::clickSkip)},
            {"clickBack:", bind(&ZVOneKeyRegView::clickBack)},
            {"accountCenter:", bind(&ZVOneKeyRegView::accountCenter)}};
}

void ZVOneKeyRegView::ownTexts() { startCountdown(); }

void ZVOneKeyRegView::clickBack(UIButton*) {
    stopCountdown();
    returnToLogin();
}

void ZVOneKeyRegView::accountCenter(UIButton*) {
    stopCountdown();
    pushNew(std::make_shared<ZVAccountBindView>());
}
