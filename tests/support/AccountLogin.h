#pragma once
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalAccountServer.h"
#include "ZVSDK_delegate.h"
#include "ZVUIKit/ZVAppKit.h"
#include "ZVUIKit/ZVLoginView.h"
#include "core/BuildSettings.h"
#include "engine/FileUtils.h"
#include "shell/DispatchQueue.h"
#include "shell/UIApplication.h"
#include "shell/UIButton.h"
#include "shell/UIClock.h"
#include "shell/UIScreen.h"
#include "shell/UIWindow.h"
#include "support/ViewSearch.h"
#include "support/TestPaths.h"

// The local account service on loopback with the build's account settings aimed at it, and a
// key window for the SDK's screens: a game test logs in the way a player does, through the
// login screen the "login" command opens and its guest button.
class AccountLogin {
public:
    static constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kSignSecret = "fedcba9876543210fedcba9876543210";
    static constexpr const char* kRegSecret = "reg-secret12";

    AccountLogin() {
        if (!service.start()) return;
        started_ = true;
        set("GAME_ACCOUNT_APP_KEY", kAppKey);
        set("GAME_ACCOUNT_SIGN_SECRET", kSignSecret);
        set("GAME_ACCOUNT_REG_SECRET", kRegSecret);
        set("GAME_ACCOUNT_ROOT", service.root());
        BuildSettings::reload();
        UIDevice::setAdvertisingIdentifier("6D92078A-8246-4BA4-AE5B-76104861E7DC");
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        savedPaths_ = files->getSearchPaths();
        files->addSearchPath(std::string(gameTestSourceDir()) + "/tools/sample_data/files/");
        window_ = std::make_unique<UIWindow>(cocos2d::Rect(0, 0, 960, 640));
        root_ = std::make_unique<UIView>(nullptr, cocos2d::Rect(0, 0, 960, 640));
        controller_.setView(root_.get());
        window_->setRootViewController(&controller_);
        window_->makeKeyAndVisible();
        ZVAppKit::reset();
    }
    ~AccountLogin() {
        DispatchQueue::waitIdle();
        UIApplication::sharedApplication()->drainMainQueue();
        ZVAppKit::reset();
        while (root_ && !root_->subviews().empty()) root_->subviews().back()->removeFromSuperview();
        window_.reset();
        if (started_) cocos2d::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
        BuildSettings::reload();
        service.stop();
    }
    AccountLogin(const AccountLogin&) = delete;
    AccountLogin& operator=(const AccountLogin&) = delete;

    bool started() const { return started_; }
    // The bridge's "init" with the service as its API root, as the shell sends it at launch;
    // the splash then runs out.
    void startSdk() {
        ZVSDK_delegate::setRoots({service.root(), "", ""});
        NSDictionary init;
        init.setString("type", "init").setString("appkey", kAppKey);
        ZVSDK_delegate::getInst()->call(&init);
        runSplashOut();
    }
    // The sample channel's splash: 1.5 s of logo, whose end starts the game, then two company
    // pictures of a second each over it.
    static void runSplashOut() { UIClock::advance(kSplashSeconds); }
    static constexpr double kLogoSeconds = 1.5;
    static constexpr double kSplashSeconds = 3.5;
    // Presses the guest button of the login screen on show and runs the main queue until the
    // reply has come back (30 s at most); then the guest screen's countdown runs out, as a
    // player waits for it, so the account screens no longer take the game's touches.
    bool pressGuest() {
        ZVLoginView* login = ZVAppKit::getInst()->getLoginView();
        UIButton* guest = login != nullptr ? buttonTitled(login->screenView(), "快速游戏") : nullptr;
        if (guest == nullptr) return false;
        guest->sendAction();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            DispatchQueue::waitIdle();
            UIApplication::sharedApplication()->drainMainQueue();
            if (guest->isEnabled()) {  // disabled while the request runs
                UIClock::advance(5);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    LocalAccountServer service{{kAppKey, kSignSecret, kRegSecret}};

private:
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    bool started_ = false;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    std::vector<std::string> savedPaths_;
    std::unique_ptr<UIWindow> window_;
    std::unique_ptr<UIView> root_;
    UIViewController controller_;
};
