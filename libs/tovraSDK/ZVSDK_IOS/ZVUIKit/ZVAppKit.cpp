#include "ZVUIKit/ZVAppKit.h"

#include <algorithm>

#include "ZVRootView.h"
#include "ZVUIKit/ZVLoginView.h"
#include "shell/Keychain.h"

namespace {
constexpr const char* kService = "account";
std::unique_ptr<ZVAppKit>& instance() {
    static std::unique_ptr<ZVAppKit> kit;
    return kit;
}
std::optional<std::string> readItem(const char* account) {
    std::string value;
    if (!Keychain::get(kService, account, value)) return std::nullopt;
    return value;
}
}  // namespace

ZVAppKit::ZVAppKit() : ac_(readItem("ac")), pw_(readItem("pw")) {}

ZVAppKit* ZVAppKit::getInst() {
    if (!instance()) instance().reset(new ZVAppKit());
    return instance().get();
}

void ZVAppKit::reset() {
    if (!instance()) return;
    std::unique_ptr<ZVAppKit> old = std::move(instance());
    old->screens_.clear();
    old->lv_.reset();
}

bool ZVAppKit::showLoginView() {
    UIView* root = ZVRootView();
    if (root != nullptr && root->viewWithTag(ZVScreen::kLoginTag) != nullptr) return false;
    if (lv_) lv_->screenView()->removeFromSuperview();
    lv_ = std::make_shared<ZVLoginView>();
    lv_->loadView();
    lv_->screenView()->setTag(ZVScreen::kLoginTag);
    if (root != nullptr) root->addSubview(lv_->viewRef());
    return true;
}

bool ZVAppKit::hideLoginView() {
    if (lv_) {
        lv_->screenView()->removeFromSuperview();
        lv_.reset();
    }
    return true;
}

void ZVAppKit::setAc(const std::string& account) {
    ac_ = account;
    Keychain::set(kService, "ac", account);
}

void ZVAppKit::setPw(const std::string& digest) {
    pw_ = digest;
    Keychain::set(kService, "pw", digest);
}

void ZVAppKit::keep(const std::shared_ptr<ZVScreen>& screen) { screens_.push_back(screen); }

void ZVAppKit::drop(ZVScreen* screen) {
    auto it = std::find_if(screens_.begin(), screens_.end(), [screen](const auto& s) { return s.get() == screen; });
    if (it == screens_.end()) return;
    // The screen may be running its own action: let it end after the list is right.
    std::shared_ptr<ZVScreen> last = std::move(*it);
    screens_.erase(it);
}
