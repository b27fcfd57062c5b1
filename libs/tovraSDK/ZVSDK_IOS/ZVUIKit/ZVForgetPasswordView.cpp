#include "ZVUIKit/ZVForgetPasswordView.h"

#include "ZVServer.h"
#include "ZVUIKit/ZVForgetAccountView.h"
#include "shell/UITextField.h"

std::shared_ptr<ZVRecoveryScreen> ZVForgetPasswordView::other() const { return std::make_shared<ZVForgetAccountView>(); }

bool ZVForgetPasswordView::checkNewPassword(const std::string& password) const {
    if (characters(password) < 6) {
        showInputError("密码位数需设定6位以上");
        return false;
    }
    if (checksBlanks() && password.find(' ') != std::string::npos) {
        showInputError("新密码不能含空格");
        return false;
    }
    return true;
}

void ZVForgetPasswordView::clickSubmit(UIButton*) {
    UITextField* password = pwdText();
    if (password == nullptr || !checkMobileAndCode() || !checkNewPassword(password->text())) return;
    NSDictionary content;
    content.setString("mobile", mobileText()->text())
        .setString("rand_code", yzmText()->text())
        .setString("new_pwd", ZVServer::md5(password->text()));
    // The screen is held until its reply: a late success still shows its alert.
    std::shared_ptr<ZVForgetPasswordView> self = std::static_pointer_cast<ZVForgetPasswordView>(shared_from_this());
    ZVServer::findPassword(&content, [self](const NSDictionary& reply) {
        logReply("findPassword return:%s", reply);
        if (showFailure("绑定失败", reply)) return;
        self->showSuccess("密码重置成功,请用新密码登陆");
    });
}
