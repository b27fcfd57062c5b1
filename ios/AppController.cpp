/*
 * Brings the app up on iOS: it builds the window and GL view, gives the view to the Director and
 * lets the SDK's callback start the engine. After launch it hands system events on to
 * ZVSDK_delegate, the engine and PushClient. The engine is looked up through
 * Application::getInstance() at each use, and background and foreground events reach it only once
 * it runs. The window and views are owned here and passed on as raw pointers, so this object has
 * to outlive their use.
 */
#include "AppController.h"

#include <cstdio>

#include "ZVSDK_delegate.h"
#include "comm/GameDebugger.h"
#include "core/AppDelegate.h"
#include "core/BuildSettings.h"
#include "core/SDKCaller.h"
#include "engine/CCEAGLView.h"
#include "engine/Director.h"
#include "engine/GLViewImpl.h"
#include "shell/UIScreen.h"

namespace {
// 7 is 1 + 2 + 4, UIKit's badge, sound and alert bits. They have the same values in the older and
// the newer registration calls, so one constant serves both branches.
constexpr unsigned kBadgeSoundAlert = 7;
constexpr int kPushFeedbackAction = 90001;
}  // namespace

AppController::AppController() = default;
AppController::~AppController() = default;

bool AppController::didFinishLaunchingWithOptions(UIApplication* app, const NSDictionary&) {
    const BuildSettings& settings = BuildSettings::get();
    // Installed before any view or engine work, so a crash later in the launch happens with the
    // reporter already in place.
    CrashReporter::install(settings.crashReporterKey);

    m_window = std::make_unique<UIWindow>(UIScreen::mainBounds());
    m_eaglView = std::make_unique<cocos2d::CCEAGLView>(m_window->bounds(), "RGBA8", cocos2d::CCEAGLView::kDepth24Stencil8,
                                                       false, nullptr, false, 0);
    m_eaglView->setMultipleTouchEnabled(true);
    // The GL view sits inside a plain holder view, and the controller below is given the holder,
    // not the GL view itself.
    m_glHolder = std::make_unique<UIView>(m_eaglView.get(), m_window->bounds());

    m_viewController = std::make_unique<RootViewController>();
    m_viewController->setWantsFullScreenLayout(true);
    m_viewController->setView(m_glHolder.get());

    // Below iOS 6 the controller's view is added straight to the window; 6.0 and later make it the
    // root view controller.
    if (UIDevice::systemVersion() < 6.0f)
        m_window->addSubview(m_viewController->view());
    else
        m_window->setRootViewController(m_viewController.get());
    m_window->makeKeyAndVisible();
    app->setStatusBarHidden(true);
    app->setIdleTimerDisabled(true);

    // Must come before SDKCaller::init: its callback runs the engine, which needs a view to draw
    // into by then.
    cocos2d::Director::getInstance()->setOpenGLView(cocos2d::GLViewImpl::createWithEAGLView(m_eaglView.get()));

    // The engine starts from this callback and nowhere else in the launch, so until it fires
    // isRunning() guards the background and foreground handlers.
    SDKCaller::init([] {
        if (cocos2d::Application* engine = cocos2d::Application::getInstance()) engine->run();
    });

    app->setApplicationIconBadgeNumber(0);
    // The push client is given this object as a bare pointer, so it must stay alive while push
    // events can arrive.
    PushClient::start(settings.pushAppId, settings.pushAppKey, settings.pushAppSecret, this);
    registerRemoteNotification();
    return true;
}

// From iOS 8 asking for a device token and asking to show alerts are two separate requests, so
// both calls are needed. Before that, one call carrying the type bits did both.
void AppController::registerRemoteNotification() {
    UIApplication* app = UIApplication::sharedApplication();
    if (UIDevice::systemVersion() >= 8.0f) {
        UIUserNotificationAction one{"ACTION_ONE", "取消", true, false, false};
        UIUserNotificationAction two{"ACTION_TWO", "回复", true, false, false};
        UIUserNotificationCategory category{"ACTIONABLE", {one, two}, 0};
        app->registerForRemoteNotifications();
        app->registerUserNotificationSettings(UIUserNotificationSettings{kBadgeSoundAlert, {category}});
    } else {
        app->registerForRemoteNotificationTypes(kBadgeSoundAlert);
    }
}

void AppController::applicationDidBecomeActive(UIApplication*) { ZVSDK_delegate::getInst()->applicationDidBecomeActive(); }

void AppController::applicationDidEnterBackground(UIApplication*) {
    // Going to the background before the SDK callback has started the engine skips this step, but
    // the delegate below is told either way.
    if (cocos2d::Application* engine = cocos2d::Application::getInstance())
        if (engine->isRunning()) engine->applicationDidEnterBackground();
    ZVSDK_delegate::getInst()->applicationWillBackground();
}

void AppController::applicationWillEnterForeground(UIApplication*) {
    if (cocos2d::Application* engine = cocos2d::Application::getInstance())
        if (engine->isRunning()) engine->applicationWillEnterForeground();
    ZVSDK_delegate::getInst()->applicationWillEnterForeground();
}

// Writes each byte as two lowercase hex digits with no separators: bytes 0x0A and 0xFF give
// "0aff", and an empty token gives an empty string.
std::string AppController::tokenText(const std::vector<unsigned char>& token) {
    std::string text;
    // Two digits and the closing zero that snprintf writes.
    char hex[3];
    for (unsigned char b : token) {
        std::snprintf(hex, sizeof(hex), "%02x", b);
        text += hex;
    }
    return text;
}

// The push client takes the token as hex text, while the delegate gets the raw bytes.
void AppController::didRegisterForRemoteNotificationsWithDeviceToken(UIApplication*, const std::vector<unsigned char>& token) {
    PushClient::registerDeviceToken(tokenText(token));
    ZVSDK_delegate::getInst()->didRegisterForRemoteNotificationsWithDeviceToken(token);
}

void AppController::didReceiveRemoteNotification(UIApplication*, const NSDictionary& notification) {
    ZVSDK_delegate::getInst()->didReceiveRemoteNotification(notification);
}

void AppController::didReceiveRemoteNotificationFetch(UIApplication* app, const NSDictionary&,
                                                      const std::function<void(int)>& done) {
    // iOS waits for done to be called, so each path has to reach it; 0 is UIKit's "new data"
    // result.
    app->setApplicationIconBadgeNumber(0);
    done(0);
}

void AppController::performFetchWithCompletionHandler(UIApplication*, const std::function<void(int)>& done) {
    // The fetch is reported as finished right after this call, without looking at what resuming
    // brought in.
    PushClient::resume();
    done(0);
}

// Both URL handlers without a source app end in the same delegate call. They return true whatever
// the delegate makes of the URL, so iOS is told it was handled.
bool AppController::openURLWithOptions(UIApplication*, const std::string& url) {
    ZVSDK_delegate::getInst()->handleOpenURL(url.c_str());
    return true;
}

bool AppController::handleOpenURL(UIApplication*, const std::string& url) {
    ZVSDK_delegate::getInst()->handleOpenURL(url.c_str());
    return true;
}

bool AppController::openURLSourceApplication(UIApplication*, const std::string& source, const std::string& url) {
    ZVSDK_delegate::getInst()->openURL(source.c_str(), url.c_str());
    return true;
}

void AppController::pushClientRegistered(const std::string&) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "push client registered");
}

void AppController::pushClientError(const std::string& error) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "push client error: %s", error.c_str());
}

void AppController::pushPayloadReceived(const std::vector<unsigned char>& payload, const std::string& taskId,
                                        const std::string& messageId) {
    const std::string text(payload.begin(), payload.end());
    // Only the payload's size is logged, not its content; the task and message ids then go back as
    // feedback.
    GameDebugger::sendLog("cocos2d-x debug info", 0, "push payload of %zu bytes", text.size());
    PushClient::sendFeedback(kPushFeedbackAction, taskId, messageId);
}

// The engine application: one instance for the whole process, made before main() runs.
static AppDelegate s_sharedApplication;
