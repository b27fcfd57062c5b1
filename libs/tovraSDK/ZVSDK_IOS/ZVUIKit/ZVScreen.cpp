/*
 * Gives the account screens their common life: loading from a layout, sliding in and out, input
 * checks, the login request and the shift for the keyboard. loadView has to come first, since the
 * other steps use view_ and loading_ without a check; pushNew keeps that order. Screens are
 * registered with ZVAppKit by push and dropped again when they return to the login or close.
 * Request callbacks hold the screen weakly, while the closing steps hold it strongly until they
 * are done.
 */
#include "ZVUIKit/ZVScreen.h"

#include "ZVJson.h"
#include "ZVServer.h"
#include "ZVUIKit/ZVAppKit.h"
#include "ZVUIKit/ZVEntryScreen.h"
#include "ZVUIKit/ZVLoginView.h"
#include "ZVRootView.h"
#include "comm/GameDebugger.h"
#include "shell/UIAlertView.h"
#include "shell/UIScreen.h"

namespace {

cocos2d::Rect moved(const cocos2d::Rect& f, float dx, float dy) {
    return cocos2d::Rect(f.origin.x + dx, f.origin.y + dy, f.size.width, f.size.height);
}

}  // namespace

ZVScreen::~ZVScreen() {
    // view_ is null when loadView never ran.
    if (view_) view_->removeFromSuperview();
    // The base forgets the view before this screen's own hold on it ends.
    setView(nullptr);
}

void ZVScreen::loadView() {
    // The bound actions call shared_from_this, so a shared_ptr must already own the screen here;
    // for that reason this work cannot move into the constructor.
    view_ = ZVLayout::load(className_, actions(), outlets_);
    setView(view_.get());
    // The leading :: picks the free function over the member template of the same name.
    frameView_ = ::outlet<UIView>(outlets_, className_, "frameView");
    ownTexts();
    entrance();
    loading_ = ZVLoading::initWithParent(view_.get());
    afterOverlay();
    std::weak_ptr<UIView> weakView = view_;
    // Weak, so that the recognizer attached to the view does not keep that view alive.
    auto tap = std::make_shared<UITapGestureRecognizer>([weakView] {
        if (auto v = weakView.lock()) v->endEditing();
    });
    // Touches still reach the buttons and fields, which would otherwise lose a tap to the
    // recognizer.
    tap->setCancelsTouchesInView(false);
    view_->addGestureRecognizer(tap);
    if (UIDevice::userInterfaceIdiom() == UIDevice::Pad && frameView_ != nullptr) frameView_->setScale(2, 2);
    // Every field of the layout reports to its screen.
    std::vector<UIView*> todo{view_.get()};
    // Walks the whole view tree with a stack of its own, starting at the root, so fields nested at
    // any depth are found.
    while (!todo.empty()) {
        UIView* v = todo.back();
        todo.pop_back();
        if (auto* field = dynamic_cast<UITextField*>(v)) field->setDelegate(this);
        for (UIView* child : v->subviews()) todo.push_back(child);
    }
}

// The layout's own frame is where the view ends. With a width of 320 at x = 0, the usual entrance
// starts at x = 320, while the wide one stays at 0 and shrinks from 640 to 320.
void ZVScreen::entrance() {
    if (!slidesIn()) return;
    const cocos2d::Rect home = view_->frame();
    if (wideEntrance()) {
        view_->setFrame(cocos2d::Rect(home.origin.x, home.origin.y, home.size.width * 2, home.size.height));
        UIView::animate(0.5, [&] { view_->setFrame(home); });
    } else {
        view_->setFrame(moved(home, home.size.width, 0));
        UIView::animate(0.3, [&] { view_->setFrame(home); });
    }
}

// `next` must have its view already, as it is added and laid out here.
void ZVScreen::push(const std::shared_ptr<ZVScreen>& next) {
    ZVAppKit::getInst()->keep(next);
    UIView* root = view_->superview() != nullptr ? view_->superview() : ZVRootView();
    if (root != nullptr) root->addSubview(next->viewRef());
    next->view_->layoutIfNeeded();
    std::weak_ptr<UIView> weak = view_;
    const cocos2d::Rect f = view_->frame();
    // At x = 0 and a width of 320 this view ends at -320. The completion runs later, so it takes a
    // weak copy instead of references to locals.
    UIView::animate(0.3, [&] { view_->setFrame(moved(f, -f.size.width, 0)); },
                    [weak](bool) {
                        if (auto v = weak.lock()) v->setHidden(true);
                    });
}

// The login view moves to this screen's frame while this one leaves by its own width, so a login
// view left at x = -320 slides back to 0. Without a login screen only the second movement happens.
void ZVScreen::returnToLogin() {
    const std::shared_ptr<ZVScreen> self = shared_from_this();
    ZVScreen* login = ZVAppKit::getInst()->getLoginView();
    const cocos2d::Rect f = view_->frame();
    UIView::animate(0.3,
                    [&] {
                        if (login != nullptr) {
                            login->screenView()->setHidden(false);
                            login->screenView()->setFrame(f);
                        }
                        view_->setFrame(moved(f, f.size.width, 0));
                    },
                    [self](bool) {
                        // The captured `self` keeps the screen alive through the animation and
                        // past the drop.
                        self->view_->removeFromSuperview();
                        ZVAppKit::getInst()->drop(self.get());
                    });
}

void ZVScreen::closeAll() {
    // Keeps this object alive until the function returns, even if the drop gives up the last other
    // reference.
    const std::shared_ptr<ZVScreen> self = shared_from_this();
    if (ZVScreen* login = ZVAppKit::getInst()->getLoginView()) login->screenView()->removeFromSuperview();
    view_->removeFromSuperview();
    ZVAppKit::getInst()->drop(this);
}

int ZVScreen::characters(const std::string& utf8) {
    int n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped. "é" is the bytes C3 A9: C3
    // counts, A9 does not, so the result is 1.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// Both limits are included: 4 and 12 characters pass, 3 and 13 do not.
bool ZVScreen::checkLoginAccount(const std::string& account) {
    const int n = characters(account);
    if (n >= 4 && n <= 12) return true;
    showInputError("账号格式错误，请输入4到12位英文或数字");
    return false;
}

// The order decides the message: "a b" is also too short, but is reported for its space.
bool ZVScreen::checkPassword(const std::string& password) {
    if (password.empty()) {
        showInputError("密码不能为空");
        return false;
    }
    if (password.find(' ') != std::string::npos) {
        showInputError("密码不能含空格");
        return false;
    }
    if (characters(password) < 6) {
        showInputError("密码需设定6位以上");
        return false;
    }
    return true;
}

// Showing the overlay is left to the caller; the reply hides it in either case. The account and
// digest are copied into the handler because the arguments may be gone when the reply comes.
void ZVScreen::loginWith(const std::string& account, const std::string& digest, std::function<void(ZVScreen&)> done) {
    NSDictionary content;
    content.setString("user_name", account).setString("passwd", digest);
    std::weak_ptr<ZVScreen> weak = shared_from_this();
    ZVServer::sendLogin(&content, [weak, account, digest, done = std::move(done)](const NSDictionary& reply) {
        auto self = weak.lock();
        if (!self) return;
        self->loading_->setHidden(true);
        if (ZVAppProtocol* receiver = ZVAppKit::getInst()->getDelegate()) receiver->loginEnd(reply);
        if (self->showFailure("登录失败", reply)) return;
        ZVAppKit::getInst()->setAc(account);
        ZVAppKit::getInst()->setPw(digest);
        const cocos2d::Rect f = self->view_->frame();
        // At y = 0 and a height of 480 the view goes to y = 480. push reads this frame afterwards,
        // so the slide to the left stays at that height.
        self->view_->setFrame(cocos2d::Rect(f.origin.x, f.origin.y + f.size.height, f.size.width, f.size.height));
        if (done) done(*self);
        self->pushNew(std::make_shared<ZVAccountCenterBinded>(account));
    });
}

void ZVScreen::showInputError(const std::string& message) { UIAlertView{"提示", message, {"确定"}, nullptr}.show(); }

void ZVScreen::logReply(const char* format, const NSDictionary& reply) {
    // Names the keys kept out of the log; a new secret field in a reply has to be added here.
    const std::string text = ZVJson::describe(reply, {"sid", "session_key", "token", "passwd", "password", "pwd", "new_pwd"});
    GameDebugger::sendLog("ZVSDK", 0, format, text.c_str());
}

bool ZVScreen::showFailure(const std::string& title, const NSDictionary& reply) {
    // A reply without a code must not pass as success, so the key's presence is tested besides the
    // value 0.
    if (reply.integerForKey("code") == 0 && reply.has("code")) return false;
    UIAlertView{title, reply.stringForKey("reason"), {"确定"}, nullptr}.show();
    return true;
}

bool ZVScreen::shouldChangeCharacters(UITextField* field, int start, int, const std::string& replacement) {
    // Return is taken as a command and never enters the text. The old field gives up the focus
    // before the next one takes it, so its end of editing cannot undo the new field's shift.
    if (replacement == "\n") {
        field->resignFirstResponder();
        if (UITextField* next = nextField(field)) next->becomeFirstResponder();
        return false;
    }
    // Goes by where the edit begins: index 15 is accepted, 16 is refused.
    return start < 16;
}

// The position is set outright, not added to the present one, so going from field to field does
// not pile up shifts. An offset of 80 puts the view at y = -80.
void ZVScreen::didBeginEditing(UITextField* field) {
    const cocos2d::Size size = view_->frame().size;
    view_->setFrame(cocos2d::Rect(0, -keyboardOffset(field), size.width, size.height));
}

void ZVScreen::didEndEditing(UITextField*) {
    const cocos2d::Size size = view_->frame().size;
    view_->setFrame(cocos2d::Rect(0, 0, size.width, size.height));
}
