/*
 * Drives a delegate through launch, background, foreground and termination on the thread that
 * calls run(). The signal handler leaves counts and dispatchMain leaves queued work;
 * drainMainQueue turns both into calls at the start of a tick. UIApplicationMain gets the delegate
 * from the factory and hands it to run() on the shared instance.
 */
#include "shell/UIApplication.h"

#include <csignal>

std::atomic<int> UIApplication::pendingBackground{0};
std::atomic<int> UIApplication::pendingForeground{0};

namespace {
UIApplication* g_app = nullptr;

// Does no more than count, because delegate calls and locks have no place inside a signal handler.
void onSignal(int sig) {
    if (sig == SIGUSR1) UIApplication::pendingBackground.fetch_add(1);
    if (sig == SIGUSR2) UIApplication::pendingForeground.fetch_add(1);
}
}  // namespace

UIApplication* UIApplication::sharedApplication() {
    if (g_app == nullptr) g_app = new UIApplication();
    return g_app;
}

void UIApplication::reset() {
    UIApplication* app = sharedApplication();
    // The same lock as dispatchMain takes, since the queue is emptied here too.
    std::lock_guard<std::mutex> lock(app->queueMutex_);
    app->delegate_ = nullptr;
    app->badge_ = 0;
    app->statusBarHidden_ = app->idleTimerDisabled_ = app->registeredRemote_ = app->hasSettings_ = false;
    app->background_ = app->quit_ = false;
    app->remoteTypes_ = 0;
    app->settings_ = UIUserNotificationSettings();
    app->openedURLs_.clear();
    app->queue_.clear();
    pendingBackground = 0;
    pendingForeground = 0;
}

bool UIApplication::openURL(const std::string& url) {
    openedURLs_.push_back(url);
    return true;
}

void UIApplication::sendLaunch(const NSDictionary& options) {
    if (delegate_ != nullptr) delegate_->didFinishLaunchingWithOptions(this, options);
    // Tested again because the launch call may have changed the delegate. The launch result is not
    // looked at.
    if (delegate_ != nullptr) delegate_->applicationDidBecomeActive(this);
}

void UIApplication::sendBackground() {
    if (background_ || delegate_ == nullptr) return;
    // Set before the calls, so the delegate already sees isInBackground() as true, and a repeated
    // request returns above.
    background_ = true;
    delegate_->applicationWillResignActive(this);
    delegate_->applicationDidEnterBackground(this);
}

void UIApplication::sendForeground() {
    if (!background_ || delegate_ == nullptr) return;
    background_ = false;
    delegate_->applicationWillEnterForeground(this);
    delegate_->applicationDidBecomeActive(this);
}

void UIApplication::sendDeviceToken(const std::vector<unsigned char>& token) {
    if (delegate_ != nullptr) delegate_->didRegisterForRemoteNotificationsWithDeviceToken(this, token);
}

void UIApplication::dispatchMain(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(work));
}

void UIApplication::drainMainQueue() {
    // Two SIGUSR1 in one tick give a foreground app one pair of background calls: the second finds
    // background_ set. Background counts are used up before foreground ones, whichever signal came
    // first.
    for (; pendingBackground > 0; --pendingBackground) sendBackground();
    for (; pendingForeground > 0; --pendingForeground) sendForeground();
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Taken out under the lock but run without it, so work may call dispatchMain itself; what
        // it adds waits for the next drain.
        work.swap(queue_);
    }
    for (auto& w : work) w();
}

int UIApplication::run(UIApplicationDelegate* delegate, const std::function<bool()>& frame) {
    std::signal(SIGUSR1, onSignal);
    std::signal(SIGUSR2, onSignal);
    setDelegate(delegate);
    sendLaunch();
    while (!quit_) {
        drainMainQueue();
        // Work just drained may have called terminate(); no further frame runs then.
        if (quit_) break;
        if (frame && !frame()) break;
    }
    if (delegate_ != nullptr) delegate_->applicationWillTerminate(this);
    return 0;
}

int UIApplicationMain(int, char**, const char* delegateClassName,
                      const std::function<UIApplicationDelegate*(const char*)>& factory,
                      const std::function<bool()>& frame) {
    UIApplicationDelegate* delegate = factory ? factory(delegateClassName) : nullptr;
    // Without a factory or a delegate the exit code is 1, and no handler is installed.
    if (delegate == nullptr) return 1;
    const int rc = UIApplication::sharedApplication()->run(delegate, frame);
    return rc;
}
