/*
 * Declares the calls an application makes into its delegate, each passing the application first.
 * Launch is the one call a delegate has to implement; the other defaults do nothing, answer false
 * or 0, or complete at once.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/NSDictionary.h"

// Declarations are enough for pointers, and UIApplication.h includes this header, so including it
// back would make a cycle.
class UIApplication;
class UIWindow;

// The application's delegate: the system's calls into the app. Defaults do nothing.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    virtual bool didFinishLaunchingWithOptions(UIApplication* app, const NSDictionary& options) = 0;
    virtual void applicationDidBecomeActive(UIApplication*) {}
    virtual void applicationWillResignActive(UIApplication*) {}
    virtual void applicationDidEnterBackground(UIApplication*) {}
    virtual void applicationWillEnterForeground(UIApplication*) {}
    virtual void applicationWillTerminate(UIApplication*) {}
    virtual void applicationDidReceiveMemoryWarning(UIApplication*) {}
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication*, const std::vector<unsigned char>&) {}
    virtual void didReceiveRemoteNotification(UIApplication*, const NSDictionary&) {}
    // An override takes over the duty of calling `done`. It arrives by reference, so an override
    // that finishes later must keep its own copy.
    virtual void didReceiveRemoteNotificationFetch(UIApplication*, const NSDictionary&, const std::function<void(int)>& done) {
        done(0);
    }
    virtual void performFetchWithCompletionHandler(UIApplication*, const std::function<void(int)>& done) { done(0); }
    // openURL with options, and the older handleOpenURL.
    virtual bool openURLWithOptions(UIApplication*, const std::string&) { return false; }
    virtual bool handleOpenURL(UIApplication*, const std::string&) { return false; }
    virtual bool openURLSourceApplication(UIApplication*, const std::string&, const std::string&) { return false; }
    virtual unsigned supportedInterfaceOrientationsForWindow(UIApplication*, UIWindow*) { return 0; }
};
