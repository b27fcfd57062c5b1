#include "ZVUIKit/ZVAccountMobileBindView.h"

#include "ZVServer.h"
#include "ZVUIKit/ZVAccountCenter.h"
#include "shell/UIAlertView.h"
#include "shell/UIButton.h"
#include "shell/UITextField.h"

ZVScreen::Actions ZVAccountMobileBindView::actions() {
    return {{"sendYZM:", bind(&ZVAccountMobileBindView::sendYZM)},
            {"clickSubmit:", bind(&ZVAccountMobileBindView::clickSubmit)},
            {"clickBack:", bind(&ZVAccountMobileBindView::clickBack)}};
}

UITextField* ZVAccountMobileBindView::nextField(UITextField* field) {
    if (field == mobileText()) return yzmText();
    if (field == yzmText()) return mobileText();
    return nullptr;
}

void ZVAccountMobileBindView::sendYZM(UIButton* button) {
    if (UITextField* mobile = mobileText()) code_.request(button, yzmBtn(), mobile->text());
}

void ZVAccountMobileBindView::clickBack(UIButton*) { pushNew(std::make_shared<ZVAccountCenterNoBinded>(username_)); }

void ZVAccountMobileBindView::clickSubmit(UIButton*) {
    UITextField* mobile = mobileText();
    UITextField* code = yzmText();
    if (mobile == nullptr || code == nullptr) return;
    const int codeLength = characters(code->text());
    if (characters(mobile->text()) != 11) return showInputError("手机号码有误，请重新输入");
    if (codeLength < 4 || codeLength > 6) return showInputError("验证码错误");
    NSDictionary content;
    content.setString("mobile", mobile->text()).setString("rand_code", code->text()).setString("user_name", username_);
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    ZVServer::bindMobile(&content, [weak](const NSDictionary& reply) {
        logReply("bindMobile return:%s", reply);
        auto self = std::static_pointer_cast<ZVAccountMobileBindView>(weak.lock());
        if (!self || showFailure("绑定失败", reply)) return;
        std::weak_ptr<ZVScreen> alive = self;
        UIAlertView{"提示", reply.stringForKey("reason"), {"确定"}, [alive](int index) {
                        if (auto screen = std::static_pointer_cast<ZVAccountMobileBindView>(alive.lock()))
                            screen->alertClicked(index);
                    }}
            .show();
    });
}

void ZVAccountMobileBindView::alertClicked(int buttonIndex) {
    if (buttonIndex != 0) return;
    UITextField* mobile = mobileText();
    pushNew(std::make_shared<ZVAccountCenterShowMobile>(username_, mobile != nullptr ? mobile->text() : ""));
}
