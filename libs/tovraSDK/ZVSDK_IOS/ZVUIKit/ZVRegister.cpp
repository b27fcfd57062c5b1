/*
 * Checks a new account name and password, sends them for registration and, once the success alert
 * is answered, logs in with the same pair. The reply handler carries the name and the digest
 * itself and puts them into the members only after a reply with code 0. alertClicked then reads
 * the members, so an empty account_ means that no registration has succeeded.
 */
#include "ZVUIKit/ZVRegister.h"

#include <regex>

#include "ZVServer.h"
#include "ZVUIKit/ZVAppKit.h"
#include "shell/UIAlertView.h"
#include "shell/UITextField.h"

namespace {
const UIColor kRed{1, 0, 0, 1};
}  // namespace

ZVScreen::Actions ZVRegister::actions() {
    return {{"clickOk:", bind(&ZVRegister::clickOk)}, {"clickBack:", bind(&ZVRegister::clickBack)}};
}

void ZVRegister::afterOverlay() { loading_->setLoadingText("正在注册.."); }

// Return moves between the two fields in a circle. For another field, such as pwInput2, null is
// returned and only the keyboard closes.
UITextField* ZVRegister::nextField(UITextField* field) {
    if (field == acInput()) return pwInput();
    if (field == pwInput()) return acInput();
    return nullptr;
}

// The pattern holds the length rule as well: both give the one message.
bool ZVRegister::checkRegistrationAccount(const std::string& account) {
    // Static, so the pattern is compiled once. "abc12" has five characters and fails, "abc123"
    // passes.
    static const std::regex kPattern("^[A-Za-z0-9]{6,12}$");
    const bool fits = std::regex_match(account, kPattern);
    if (!fits) showInputError("账号格式错误，请输入6到12位英文或数字");
    return fits;
}

void ZVRegister::clickOk(UIButton*) {
    UITextField* ac = acInput();
    UITextField* pw = pwInput();
    if (ac == nullptr || pw == nullptr) return;
    const std::string account = ac->text();
    const std::string password = pw->text();
    // The second check runs only when the first passes, so one alert is shown at a time.
    if (!checkRegistrationAccount(account) || !checkPassword(password)) return;
    const std::string digest = ZVServer::md5(password);
    loading_->setHidden(false);
    ac->setTextColor(kRed);
    pw->setTextColor(kRed);
    NSDictionary content;
    content.setString("user_name", account).setString("passwd", digest);
    // Held weakly, so a reply that comes after the screen is gone ends without any effect.
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    ZVServer::sendReg(&content, [weak, account, digest](const NSDictionary& reply) {
        auto self = std::static_pointer_cast<ZVRegister>(weak.lock());
        if (!self) return;
        self->loading_->setHidden(true);
        if (ZVAppProtocol* receiver = ZVAppKit::getInst()->getDelegate()) receiver->regEnd(reply);
        // The receiver has already been given the reply by now, failed ones included.
        if (self->showFailure("注册失败", reply)) return;
        // Stored before the alert is shown, because its button reads them.
        self->account_ = account;
        self->digest_ = digest;
        std::weak_ptr<ZVScreen> alive = self;
        UIAlertView{"注册成功", "", {"确定"}, [alive](int index) {
                        if (auto screen = std::static_pointer_cast<ZVRegister>(alive.lock())) screen->alertClicked(index);
                    }}
            .show();
    });
}

// The login after a registration runs without the overlay.
void ZVRegister::alertClicked(int buttonIndex) {
    if (buttonIndex == 0 && !account_.empty()) loginWith(account_, digest_);
}
