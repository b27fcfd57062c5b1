#pragma once
#include "shell/ShareClient.h"

class UIView;

// Shares to WeChat through the sharing client, anchored on a 1 x 1 button at the middle of the
// host view's bottom edge (the client's popover on a pad), and shows the result: "分享成功", or
// the client's error text.
namespace ZVShare {
constexpr int kWeChatTarget = 23;
void toWeChat(UIView* host, const ShareClient::Content& content);
}  // namespace ZVShare
