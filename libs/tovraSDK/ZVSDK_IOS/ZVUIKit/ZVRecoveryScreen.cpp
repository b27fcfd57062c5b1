#include "ZVUIKit/ZVRecoveryScreen.h"

#include "ZVUIKit/ZVAppKit.h"
#include "comm/GameDebugger.h"
#include "shell/UIAlertView.h"
#include "shell/UIButton.h"
#include "shell/UITextField.h"

ZVScreen::Actions ZVRecoveryScreen::actions() {
    return {{"clickYZM:", bind(&ZVRecoveryScreen::clickYZM)},
            {"clickSubmit:", bind(&ZVRecoveryScreen::clickSubmit)},
            {"clickBack:", bind(&ZVRecoveryScreen::clickBack)},
            {linkAction(), bind(&ZVRecoveryScreen::clickLink)}};
}

UITextField* ZVRecoveryScreen::nextField(UITextField* field) {
    if (field == mobileText()) return yzmText();
    return field != nullptr ? mobileText() : nullptr;
}

void ZVRecoveryScreen::didBeginEditing(UITextField* field) {
    if (logsEditing()) GameDebugger::sendLog("ZVSDK", 0, "[mird] textFieldDidBeginEditing");
    ZVScreen::didBeginEditing(field);
}

void ZVRecoveryScreen::didEndEditing(UITextField* field) {
    if (logsEditing()) GameDebugger::sendLog("ZVSDK", 0, "[mird] textFieldDidEndEditing");
    ZVScreen::didEndEditing(field);
}

void ZVRecoveryScreen::clickYZM(UIButton* button) {
    if (UITextField* mobile = mobileText()) code_.request(button, yzmBtn(), mobile->text());
}

void ZVRecoveryScreen::clickBack(UIButton*) {
    if (returned_) return;
    returned_ = true;
    returnToLogin();
}

bool ZVRecoveryScreen::isShown() const {
    UIView* v = screenView();
    return !returned_ && v != nullptr && !v->isHidden() && v->superview() != nullptr;
}

void ZVRecoveryScreen::alertClicked(int buttonIndex) {
    if (buttonIndex == 0 && isShown()) clickBack(nullptr);
}

void ZVRecoveryScreen::clickLink(UIButton*) {
    UIView* root = screenView()->superview();
    if (root == nullptr) return;
    std::shared_ptr<ZVRecoveryScreen> next = other();
    ZVAppKit::getInst()->keep(next);
    next->loadView();
    root->addSubview(next->viewRef());
    const cocos2d::Rect f = screenView()->frame();
    screenView()->setFrame(cocos2d::Rect(f.origin.x - f.size.width, f.origin.y, f.size.width, f.size.height));
    screenView()->setHidden(true);
}

bool ZVRecoveryScreen::checkMobileAndCode() {
    UITextField* mobile = mobileText();
    UITextField* code = yzmText();
    if (mobile == nullptr || code == nullptr) return false;
    if (characters(mobile->text()) != 11) {
        showInputError("手机号码有误，请重新输入");
        return false;
    }
    const int codeLength = characters(code->text());
    if (codeLength < 4 || codeLength > 6) {
        showInputError("你输入的验证码有误，请重新获取");
        return false;
    }
    return true;
}

void ZVRecoveryScreen::showSuccess(const std::string& message) {
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    UIAlertView{"提示", message, {"确定"}, [weak](int index) {
                    if (auto self = std::static_pointer_cast<ZVRecoveryScreen>(weak.lock())) self->alertClicked(index);
                }}
        .show();
}
