#include "ZVUIKit/ZVLoginView.h"

#include "ZVServer.h"
#include "ZVUIKit/ZVAppKit.h"
#include "ZVUIKit/ZVEntryScreen.h"
#include "ZVUIKit/ZVForgetPasswordView.h"
#include "ZVUIKit/ZVRegister.h"
#include "shell/UIButton.h"
#include "shell/UITextField.h"

ZVScreen::Actions ZVLoginView::actions() {
    return {{"clickLogin:", bind(&ZVLoginView::clickLogin)},
            {"clickRegister:", bind(&ZVLoginView::clickRegister)},
            {"clickReset:", bind(&ZVLoginView::clickReset)},
            {"clickOneKeyReg:", bind(&ZVLoginView::clickOneKeyReg)}};
}

void ZVLoginView::updateInput() {
    ZVAppKit* kit = ZVAppKit::getInst();
    UITextField* ac = acInput();
    UITextField* pw = pwInput();
    if (!kit->getAc() || !kit->getPw() || ac == nullptr || pw == nullptr) return;
    ac->setText(*kit->getAc());
    pw->setText(kPlaceholder);
    savedPassword_ = true;
    ac->setTextColor(UIColor::white());
    pw->setTextColor(UIColor::white());
}

void ZVLoginView::didBeginEditing(UITextField* field) {
    // Editing the placeholder starts a new password.
    if (field == pwInput() && savedPassword_) {
        savedPassword_ = false;
        field->setText("");
    }
    ZVScreen::didBeginEditing(field);
}

UITextField* ZVLoginView::nextField(UITextField* field) { return field == acInput() ? pwInput() : nullptr; }

void ZVLoginView::clickLogin(UIButton*) {
    UITextField* ac = acInput();
    UITextField* pw = pwInput();
    if (ac == nullptr || pw == nullptr) return;
    const std::string account = ac->text();
    const std::string password = pw->text();
    if (!checkLoginAccount(account) || !checkPassword(password)) return;
    const std::string digest = savedPassword_ && ZVAppKit::getInst()->getPw() ? *ZVAppKit::getInst()->getPw()
                                                                              : ZVServer::md5(password);
    loading_->setLoadingText("正在加载..");
    loading_->setHidden(false);
    loginWith(account, digest, [](ZVScreen& screen) {
        auto& self = static_cast<ZVLoginView&>(screen);
        self.savedPassword_ = true;
        if (UITextField* a = self.acInput()) a->setTextColor(UIColor::white());
        if (UITextField* p = self.pwInput()) {
            p->setText(kPlaceholder);
            p->setTextColor(UIColor::white());
        }
    });
}

void ZVLoginView::loginSuccess(const std::string& account) { pushNew(std::make_shared<ZVAccountCenterBinded>(account)); }

void ZVLoginView::clickRegister(UIButton*) {
    pushNew(std::make_shared<ZVRegister>());
}

void ZVLoginView::clickReset(UIButton*) {
    pushNew(std::make_shared<ZVForgetPasswordView>());
}

void ZVLoginView::clickOneKeyReg(UIButton* button) {
    if (button != nullptr) button->setEnabled(false);
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    std::weak_ptr<UIView> weakButton;
    if (button != nullptr) weakButton = button->weak_from_this();
    ZVServer::sendVisitorLogin(nullptr, [weak, weakButton](const NSDictionary& reply) {
        auto self = std::static_pointer_cast<ZVLoginView>(weak.lock());
        if (!self) return;
        if (ZVAppProtocol* receiver = ZVAppKit::getInst()->getDelegate()) receiver->loginEnd(reply);
        if (auto b = std::dynamic_pointer_cast<UIButton>(weakButton.lock())) b->setEnabled(true);
        if (self->showFailure("登录失败", reply)) return;
        const std::string name = reply.has("user_name") ? reply.stringForKey("user_name") : "";
        if (!name.empty()) {
            self->loginSuccess(name);
            return;
        }
        auto next = std::make_shared<ZVOneKeyRegView>();
        next->loadView();
        self->push(next);
    });
}
