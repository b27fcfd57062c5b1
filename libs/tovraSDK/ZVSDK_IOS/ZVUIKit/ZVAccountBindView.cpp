#include "ZVUIKit/ZVAccountBindView.h"

#include <regex>

#include "ZVServer.h"
#include "ZVUIKit/ZVEntryScreen.h"
#include "comm/GameDebugger.h"
#include "shell/UIAlertView.h"
#include "shell/UITextField.h"

ZVScreen::Actions ZVAccountBindView::actions() {
    return {{"clickSubmit:", bind(&ZVAccountBindView::clickSubmit)}, {"clickBack:", bind(&ZVAccountBindView::clickBack)}};
}

UITextField* ZVAccountBindView::nextField(UITextField* field) {
    if (field == accountText()) return pwdText();
    if (field == pwdText()) return accountText();
    return nullptr;
}

void ZVAccountBindView::clickBack(UIButton*) { pushNew(std::make_shared<ZVOneKeyRegView>()); }

// A wrong length and a wrong character have messages one character apart; a blank in the
// password is let through here.
bool ZVAccountBindView::checkInput(const std::string& account, const std::string& password) {
    static const std::regex kPattern("^[A-Za-z0-9]{6,12}$");
    const int n = characters(account);
    const char* failed = nullptr;
    if (n < 6 || n > 12)
        failed = "账号格式错误，请输入6到12位英文或者数字";
    else if (!std::regex_match(account, kPattern))
        failed = "账号格式错误，请输入6到12位英文或数字";
    else if (password.empty())
        failed = "密码不能为空";
    else if (characters(password) < 6)
        failed = "密码需设定6位以上";
    if (failed != nullptr) showInputError(failed);
    return failed == nullptr;
}

void ZVAccountBindView::clickSubmit(UIButton*) {
    UITextField* ac = accountText();
    UITextField* pw = pwdText();
    if (ac == nullptr || pw == nullptr || !checkInput(ac->text(), pw->text())) return;
    bindUsername_ = ac->text();
    NSDictionary content;
    content.setString("user_name", bindUsername_).setString("passwd", ZVServer::md5(pw->text()));
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    ZVServer::bindUsername(&content, [weak](const NSDictionary& reply) {
        logReply("bindUsername return:%s", reply);
        auto self = std::static_pointer_cast<ZVAccountBindView>(weak.lock());
        if (!self || self->showFailure("绑定失败", reply)) return;
        std::weak_ptr<ZVScreen> alive = self;
        UIAlertView{"提示", reply.stringForKey("reason"), {"确定"}, [alive](int index) {
                        if (auto screen = std::static_pointer_cast<ZVAccountBindView>(alive.lock())) screen->alertClicked(index);
                    }}
            .show();
    });
}

void ZVAccountBindView::alertClicked(int buttonIndex) {
    if (buttonIndex != 0) return;
    GameDebugger::sendLog("ZVSDK", 0, "username:%s", bindUsername_.c_str());
    pushNew(std::make_shared<ZVAccountCenterBinded>(bindUsername_));
}
