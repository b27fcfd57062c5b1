#include "ZVShare.h"

#include <memory>

#include "shell/UIAlertView.h"
#include "shell/UIButton.h"

namespace ZVShare {

void toWeChat(UIView* host, const ShareClient::Content& content) {
    if (host != nullptr) {
        const cocos2d::Rect f = host->frame();
        auto anchor = std::make_shared<UIButton>(nullptr, cocos2d::Rect(f.size.width / 2, f.size.height, 1, 1));
        host->addSubview(anchor);
        ShareClient::setPopoverAnchor(anchor.get(), 1);
    }
    ShareClient::share(kWeChatTarget, content, true, [](int state, const std::string& error) {
        if (state == ShareClient::Success) UIAlertView{"分享提示", "分享成功", {"确定"}, nullptr}.show();
        if (state == ShareClient::Fail) UIAlertView{"错误提示", error, {"确定"}, nullptr}.show();
    });
}

}  // namespace ZVShare
