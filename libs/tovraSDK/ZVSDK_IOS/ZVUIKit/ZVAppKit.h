#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZVUIKit/ZVAppProtocol.h"

class ZVScreen;
class ZVLoginView;

// The account screens' controller, one for the process: it puts the login screen on the root
// view, keeps the last account name and its password's digest in the keychain (service
// "account", items "ac" and "pw") and hands every login, registration and password-change
// reply to one receiver. Main thread only.
class ZVAppKit {
public:
    static ZVAppKit* getInst();

    // NO while a login screen (tag 99999998) is on the root view; else a fresh one, YES.
    bool showLoginView();
    bool hideLoginView();
    ZVLoginView* getLoginView() const { return lv_.get(); }

    void setDelegate(ZVAppProtocol* d) { delegate_ = d; }
    ZVAppProtocol* getDelegate() const { return delegate_; }

    void setAc(const std::string& account);
    // Only ever the password's MD5 digest: it is all any request sends.
    void setPw(const std::string& digest);
    const std::optional<std::string>& getAc() const { return ac_; }
    const std::optional<std::string>& getPw() const { return pw_; }

    // Screens other than the login screen live while they are kept (pushed, not yet gone).
    void keep(const std::shared_ptr<ZVScreen>& screen);
    void drop(ZVScreen* screen);
    const std::vector<std::shared_ptr<ZVScreen>>& keptScreens() const { return screens_; }

    // A fresh controller that reads the keychain again (tests).
    static void reset();

private:
    ZVAppKit();

    std::shared_ptr<ZVLoginView> lv_;
    std::optional<std::string> ac_, pw_;
    ZVAppProtocol* delegate_ = nullptr;
    std::vector<std::shared_ptr<ZVScreen>> screens_;
};
