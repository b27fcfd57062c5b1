/*
 * Changes the password of a logged-in account: the typed pair is checked, both passwords are sent
 * as digests and the reply decides what follows. On success the keychain pair is replaced first,
 * then the account centre is pushed again and the login screen is told to update its fields. The
 * name, binding flag and mobile number given at construction are kept only to send the request and
 * to build that account centre.
 */
#include "ZVUIKit/ZVResetPwView.h"

#include "ZVServer.h"
#include "ZVUIKit/ZVAccountCenter.h"
#include "ZVUIKit/ZVAppKit.h"
#include "ZVUIKit/ZVLoginView.h"
#include "shell/UIAlertView.h"
#include "shell/UITextField.h"

ZVScreen::Actions ZVResetPwView::actions() {
    return {{"clickOk:", bind(&ZVResetPwView::clickOk)}, {"clickBack:", bind(&ZVResetPwView::clickBack)}};
}

UITextField* ZVResetPwView::nextField(UITextField* field) {
    if (field == oldpwInput()) return newpwInput();
    if (field == newpwInput()) return oldpwInput();
    return nullptr;
}

// Builds a new account centre instead of looking for the earlier one. The button is not used, so
// clickOk can call this with null.
void ZVResetPwView::clickBack(UIButton*) { pushNew(accountCenterFor(username_, isBindMobile_, mobileNum_)); }

// The first failing rule gives the one message shown. Lengths are counted in characters: a new
// password of "abcde" has 5 and is refused. Two equal passwords with a space in them get the
// message about equality, since that rule comes before the one about spaces.
bool ZVResetPwView::checkChange(const std::string& oldPassword, const std::string& newPassword) {
    const char* failed = nullptr;
    if (characters(oldPassword) < 4)
        failed = "原密码输入有误";
    else if (characters(newPassword) < 6)
        failed = "密码需设定6位以上";
    else if (newPassword == oldPassword)
        failed = "新密码和旧密码不能一样";
    else if (newPassword.find(' ') != std::string::npos)
        failed = "新密码不能含空格";
    if (failed != nullptr) showInputError(failed);
    return failed == nullptr;
}

void ZVResetPwView::clickOk(UIButton*) {
    UITextField* oldField = oldpwInput();
    UITextField* newField = newpwInput();
    if (oldField == nullptr || newField == nullptr) return;
    if (!checkChange(oldField->text(), newField->text())) return;
    const std::string newDigest = ZVServer::md5(newField->text());
    loading_->setHidden(false);
    NSDictionary content;
    content.setString("user_name", username_)
        .setString("passwd", ZVServer::md5(oldField->text()))
        .setString("new_pwd", newDigest);
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    // The new digest is captured, so the keychain later gets exactly what was sent, even if the
    // field has been edited since.
    ZVServer::sendResetPW(&content, [weak, newDigest](const NSDictionary& reply) {
        auto self = std::static_pointer_cast<ZVResetPwView>(weak.lock());
        if (!self) return;
        self->loading_->setHidden(true);
        if (ZVAppProtocol* receiver = ZVAppKit::getInst()->getDelegate()) receiver->resetpwEnd(reply);
        if (self->showFailure("修改失败", reply)) return;
        // Reached only after code 0; a refused change leaves the stored pair as it was.
        ZVAppKit::getInst()->setAc(self->username_);
        ZVAppKit::getInst()->setPw(newDigest);
        UIAlertView{"修改成功", "", {"确定"}, nullptr}.show();
        self->clickBack(nullptr);
        if (ZVLoginView* login = ZVAppKit::getInst()->getLoginView()) login->updateInput();
    });
}
