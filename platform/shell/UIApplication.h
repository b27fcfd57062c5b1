#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "shell/NSDictionary.h"
#include "shell/UIApplicationDelegate.h"

// Notification actions, categories and settings as the app registers them.
struct UIUserNotificationAction {
    std::string identifier;
    std::string title;
    bool activationBackground = true;
    bool destructive = false;
    bool authenticationRequired = false;
};
struct UIUserNotificationCategory {
    std::string identifier;
    std::vector<UIUserNotificationAction> actions;
    int context = 0;  // 0 default
};
struct UIUserNotificationSettings {
    unsigned types = 0;  // 1 badge, 2 sound, 4 alert
    std::vector<UIUserNotificationCategory> categories;
};

// The running application: its delegate, the state the app sets on it (badge, status bar,
// idle timer, notification registration, opened URLs, all recorded for tests) and the run
// loop. Work for the platform's main thread is queued with dispatchMain from any thread; the
// run loop runs it between frames. SIGUSR1 sends the app to the background, SIGUSR2 back.
class UIApplication {
public:
    static UIApplication* sharedApplication();
    // Forgets every recorded value and the delegate (tests).
    static void reset();

    void setDelegate(UIApplicationDelegate* d) { delegate_ = d; }
    UIApplicationDelegate* delegate() const { return delegate_; }

    void setApplicationIconBadgeNumber(int n) { badge_ = n; }
    int applicationIconBadgeNumber() const { return badge_; }
    void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
    bool isStatusBarHidden() const { return statusBarHidden_; }
    void setIdleTimerDisabled(bool disabled) { idleTimerDisabled_ = disabled; }
    bool isIdleTimerDisabled() const { return idleTimerDisabled_; }

    void registerForRemoteNotifications() { registeredRemote_ = true; }
    void registerUserNotificationSettings(const UIUserNotificationSettings& s) { settings_ = s; hasSettings_ = true; }
    void registerForRemoteNotificationTypes(unsigned types) { remoteTypes_ = types; registeredRemote_ = true; }
    bool isRegisteredForRemoteNotifications() const { return registeredRemote_; }
    bool hasNotificationSettings() const { return hasSettings_; }
    const UIUserNotificationSettings& notificationSettings() const { return settings_; }
    unsigned remoteNotificationTypes() const { return remoteTypes_; }

    // Records the URL; true.
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

    // Life-cycle signals as the system sends them.
    void sendLaunch(const NSDictionary& options = NSDictionary());
    void sendBackground();
    void sendForeground();
    void sendDeviceToken(const std::vector<unsigned char>& token);
    bool isInBackground() const { return background_; }

    // Thread-safe; the queued work runs on the run loop's thread.
    void dispatchMain(std::function<void()> work);
    // Runs the queued work and the pending signals; the run loop calls it every tick.
    void drainMainQueue();

    // Makes run() return after the current tick.
    void terminate() { quit_ = true; }
    bool isTerminating() const { return quit_; }

    // Installs the signal handlers, launches the delegate and then ticks: pending signals,
    // queued work, then `frame` (the engine's frame) until terminate() or `frame` returns false.
    int run(UIApplicationDelegate* delegate, const std::function<bool()>& frame);

    // Set by the signal handlers; the run loop turns them into sendBackground/Foreground.
    static std::atomic<int> pendingBackground;
    static std::atomic<int> pendingForeground;

private:
    UIApplication() = default;

    UIApplicationDelegate* delegate_ = nullptr;
    int badge_ = 0;
    bool statusBarHidden_ = false;
    bool idleTimerDisabled_ = false;
    bool registeredRemote_ = false;
    bool hasSettings_ = false;
    bool background_ = false;
    bool quit_ = false;
    unsigned remoteTypes_ = 0;
    UIUserNotificationSettings settings_;
    std::vector<std::string> openedURLs_;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

// The program entry of a phone app: creates the delegate by class name through `factory`,
// then UIApplication::run. Returns the process exit code.
int UIApplicationMain(int argc, char** argv, const char* delegateClassName,
                      const std::function<UIApplicationDelegate*(const char*)>& factory,
                      const std::function<bool()>& frame);
