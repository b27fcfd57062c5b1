#pragma once
#include <memory>
#include <string>

class NSTimer;
class UIButton;

// The verification-code button of the mobile screens: a request for an SMS code to an
// 11-character mobile, then a countdown on the button from "已发送(60)" to "已发送(1)", one a
// second, after which it is usable again as "获取验证码". One countdown at a time: a second
// success starts it again at 60. It runs out even on a hidden screen.
class ZVCodeButton {
public:
    ZVCodeButton();
    ~ZVCodeButton();
    ZVCodeButton(const ZVCodeButton&) = delete;
    ZVCodeButton& operator=(const ZVCodeButton&) = delete;

    // `pressed` is the button touched; `button` the one that counts (the same on every screen).
    void request(UIButton* pressed, UIButton* button, const std::string& mobile);
    int visitorSecond() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
