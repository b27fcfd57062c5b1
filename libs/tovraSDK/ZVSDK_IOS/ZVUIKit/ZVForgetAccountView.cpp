#include "ZVUIKit/ZVForgetAccountView.h"

#include "ZVServer.h"
#include "ZVUIKit/ZVForgetPasswordView.h"
#include "comm/GameDebugger.h"
#include "shell/UIAlertView.h"
#include "shell/UITextField.h"

std::shared_ptr<ZVRecoveryScreen> ZVForgetAccountView::other() const { return std::make_shared<ZVForgetPasswordView>(); }

void ZVForgetAccountView::clickSubmit(UIButton*) {
    if (!checkMobileAndCode()) return;
    NSDictionary content;
    content.setString("mobile", mobileText()->text()).setString("rand_code", yzmText()->text());
    // The screen is held until its reply: a late success still shows its alert.
    std::shared_ptr<ZVForgetAccountView> self = std::static_pointer_cast<ZVForgetAccountView>(shared_from_this());
    ZVServer::findUsername(&content, [self](const NSDictionary& reply) {
        logReply("findUsername return:%s", reply);
        if (showFailure("绑定失败", reply)) return;
        if (!reply.has("user_name")) {
            GameDebugger::sendLog("ZVSDK", 0, "findUsername reply without user_name");
            UIAlertView{"绑定失败", "未知错误", {"确定"}, nullptr}.show();
            return;
        }
        UITextField* mobile = self->mobileText();
        self->showSuccess("账号找回成功,您的手机" + (mobile != nullptr ? mobile->text() : std::string()) +
                          "绑定的账号是:" + reply.stringForKey("user_name"));
    });
}
