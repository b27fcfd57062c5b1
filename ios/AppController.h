#pragma once
#include <memory>

#include "RootViewController.h"
#include "shell/PhoneServices.h"
#include "shell/UIApplication.h"
#include "shell/UIWindow.h"

namespace cocos2d {
class CCEAGLView;
}

// The application delegate: builds the window, the GL view and the landscape root controller,
// hands the view to the engine, starts the account service (which starts the engine through
// the start block), the push client and the remote-notification registration, and forwards
// the life cycle to the engine first and the account service second.
class AppController : public UIApplicationDelegate, public PushClientDelegate {
public:
    AppController();
    ~AppController() override;

    bool didFinishLaunchingWithOptions(UIApplication* app, const NSDictionary& options) override;
    void registerRemoteNotification();

    void applicationDidBecomeActive(UIApplication*) override;
    void applicationDidEnterBackground(UIApplication*) override;
    void applicationWillEnterForeground(UIApplication*) override;
    void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication*, const std::vector<unsigned char>& token) override;
    void didReceiveRemoteNotification(UIApplication*, const NSDictionary& notification) override;
    void didReceiveRemoteNotificationFetch(UIApplication*, const NSDictionary&, const std::function<void(int)>& done) override;
    void performFetchWithCompletionHandler(UIApplication*, const std::function<void(int)>& done) override;
    bool openURLWithOptions(UIApplication*, const std::string& url) override;
    bool handleOpenURL(UIApplication*, const std::string& url) override;
    bool openURLSourceApplication(UIApplication*, const std::string& source, const std::string& url) override;
    unsigned supportedInterfaceOrientationsForWindow(UIApplication*, UIWindow*) override { return UIInterfaceOrientationMaskAll; }

    void pushClientRegistered(const std::string& clientId) override;
    void pushClientError(const std::string& error) override;
    void pushPayloadReceived(const std::vector<unsigned char>& payload, const std::string& taskId,
                             const std::string& messageId) override;

    RootViewController* viewController() const { return m_viewController.get(); }
    UIWindow* window() const { return m_window.get(); }
    cocos2d::CCEAGLView* eaglView() const { return m_eaglView.get(); }

    // The device token as the push client wants it: its hex text without "<", ">" and blanks.
    static std::string tokenText(const std::vector<unsigned char>& token);

private:
    std::unique_ptr<UIWindow> m_window;
    std::unique_ptr<cocos2d::CCEAGLView> m_eaglView;
    std::unique_ptr<UIView> m_glHolder;
    std::unique_ptr<RootViewController> m_viewController;
};
