#include "ZVUIKit/ZVCodeButton.h"

#include "ZVServer.h"
#include "ZVUIKit/ZVScreen.h"
#include "shell/NSTimer.h"
#include "shell/UIButton.h"

namespace {
constexpr int kSeconds = 60;

std::string sentTitle(int seconds) { return "已发送(" + std::to_string(seconds) + ")"; }

void setCountTitle(UIButton* b, int seconds) {
    b->setTitle(sentTitle(seconds), UIControlState::Normal);
    b->setTitle(sentTitle(seconds), UIControlState::Disabled);
}
}  // namespace

struct ZVCodeButton::State : std::enable_shared_from_this<State> {
    std::weak_ptr<UIView> button;
    int visitorSecond = 0;
    std::shared_ptr<NSTimer> timer;

    void start() {
        if (timer) timer->invalidate();
        auto* b = dynamic_cast<UIButton*>(button.lock().get());
        if (b == nullptr) return;
        setCountTitle(b, kSeconds);
        b->setEnabled(false);
        visitorSecond = kSeconds;
        std::weak_ptr<State> weak = shared_from_this();
        timer = NSTimer::scheduledTimer(1.0, true, [weak] {
            if (auto self = weak.lock()) self->tick();
        });
    }
    void tick() {
        if (visitorSecond > 0) --visitorSecond;
        auto* b = dynamic_cast<UIButton*>(button.lock().get());
        if (visitorSecond != 0) {
            if (b != nullptr) setCountTitle(b, visitorSecond);
            return;
        }
        if (timer) timer->invalidate();
        if (b == nullptr) return;
        b->setEnabled(true);
        b->setTitle("获取验证码", UIControlState::Normal);
    }
};

ZVCodeButton::ZVCodeButton() : state_(std::make_shared<State>()) {}

ZVCodeButton::~ZVCodeButton() {
    if (state_->timer) state_->timer->invalidate();
}

int ZVCodeButton::visitorSecond() const { return state_->visitorSecond; }

void ZVCodeButton::request(UIButton* pressed, UIButton* button, const std::string& mobile) {
    if (ZVScreen::characters(mobile) != 11) {
        ZVScreen::showInputError("请输入正确格式的手机号码");
        return;
    }
    if (button != nullptr) state_->button = button->weak_from_this();
    std::weak_ptr<UIView> weakPressed;
    if (pressed != nullptr) weakPressed = pressed->weak_from_this();
    NSDictionary content;
    content.setString("mobile", mobile);
    std::weak_ptr<State> weak = state_;
    ZVServer::sendYZM(&content, [weak, weakPressed](const NSDictionary& reply) {
        ZVScreen::logReply("yzm return:%s", reply);
        auto self = weak.lock();
        if (!self) return;
        if (ZVScreen::showFailure("获取失败", reply)) {
            if (auto* b = dynamic_cast<UIButton*>(weakPressed.lock().get())) b->setEnabled(true);
            return;
        }
        self->start();
    });
}
