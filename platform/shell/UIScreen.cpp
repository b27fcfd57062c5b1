#include "shell/UIScreen.h"

namespace {
cocos2d::Rect g_bounds(0, 0, 960, 640);
float g_systemVersion = 9.0f;
}  // namespace

cocos2d::Rect UIScreen::mainBounds() { return g_bounds; }
void UIScreen::setMainBounds(const cocos2d::Rect& bounds) { g_bounds = bounds; }
float UIDevice::systemVersion() { return g_systemVersion; }
void UIDevice::setSystemVersion(float version) { g_systemVersion = version; }
