#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ZVUIKit/ZVLayout.h"
#include "ZVUIKit/ZVLoading.h"
#include "shell/NSDictionary.h"
#include "shell/UITextField.h"
#include "shell/UIViewController.h"

// What every account screen shares: it is built from its layout file, slides in from the
// right, covers itself with its overlay during a request, closes the keyboard on a tap, doubles
// its form on a pad, goes on to the next screen, returns to the login screen or closes the
// account screens, lifts itself while a field is edited and checks what is typed.
class ZVScreen : public UIViewController, public UITextFieldDelegate, public std::enable_shared_from_this<ZVScreen> {
public:
    explicit ZVScreen(std::string className) : className_(std::move(className)) {}
    ~ZVScreen() override;

    // Builds the view and runs the screen's own steps; call once, on a shared screen.
    void loadView();
    UIView* screenView() const { return view_.get(); }
    const std::shared_ptr<UIView>& viewRef() const { return view_; }
    const std::string& className() const { return className_; }
    ZVLoading* loading() const { return loading_.get(); }
    UIView* frameView() const { return frameView_; }

    // Builds `next`, adds its view beside this one (it makes its own entrance) and slides this
    // one out to the left, hidden at the end.
    void push(const std::shared_ptr<ZVScreen>& next);
    // Builds `next` from its layout, then pushes it.
    void pushNew(const std::shared_ptr<ZVScreen>& next) {
        next->loadView();
        push(next);
    }
    // The login screen takes this screen's place; this one leaves to the right and goes.
    void returnToLogin();
    // The login screen's view and this one leave the root view at once.
    void closeAll();

    // Input rules, the first failing one shown: false when one failed.
    bool checkLoginAccount(const std::string& account);
    bool checkPassword(const std::string& password);
    static void showInputError(const std::string& message);
    // A reply whose code is not 0 is shown under `title` with its reason; true when it was.
    static bool showFailure(const std::string& title, const NSDictionary& reply);
    // The reply of a request for the log, `format` taking it as its one %s; session values and
    // passwords are left out.
    static void logReply(const char* format, const NSDictionary& reply);
    // Logs in with the name and password digest. The reply goes to the receiver, a refusal to
    // its alert; on success the keychain keeps the pair, this view drops by its own height, `done`
    // runs and the welcome screen under the name is pushed.
    void loginWith(const std::string& account, const std::string& digest, std::function<void(ZVScreen&)> done = nullptr);

    bool shouldChangeCharacters(UITextField* field, int start, int length, const std::string& replacement) override;
    void didBeginEditing(UITextField* field) override;
    void didEndEditing(UITextField* field) override;

    static constexpr int kLoginTag = 99999998;
    // Characters of UTF-8 text, as the input rules count them.
    static int characters(const std::string& utf8);

protected:
    using Actions = std::map<std::string, ZVLayout::Action>;
    // The selectors its layout may name, bound to this screen.
    virtual Actions actions() { return {}; }
    virtual void ownTexts() {}
    // Runs after the overlay is made, before the tap recognizer.
    virtual void afterOverlay() {}
    virtual bool wideEntrance() const { return false; }
    // False for a screen that appears at its own place while the one before it slides away.
    virtual bool slidesIn() const { return true; }
    virtual float keyboardOffset(UITextField*) const { return 80; }
    virtual UITextField* nextField(UITextField*) { return nullptr; }
    template <class T>
    T* outlet(const std::string& name) const {
        return ::outlet<T>(outlets_, className_, name);
    }
    // An action that calls `method` on this screen while it lives.
    template <class T>
    ZVLayout::Action bind(void (T::*method)(UIButton*)) {
        std::weak_ptr<ZVScreen> weak = shared_from_this();
        return [weak, method](UIButton* b) {
            if (auto self = std::static_pointer_cast<T>(weak.lock())) (self.get()->*method)(b);
        };
    }

    std::shared_ptr<ZVLoading> loading_;

private:
    void entrance();

    std::string className_;
    std::shared_ptr<UIView> view_;
    std::map<std::string, UIView*> outlets_;
    UIView* frameView_ = nullptr;
};
