/*
 * Keeps the device's settings as process-wide values that the setters replace for later reads,
 * while the model and system name are fixed. Nothing here restores the starting values, so code
 * that changes one has to put it back itself.
 */
#include "shell/UIScreen.h"

namespace {
cocos2d::Rect g_bounds(0, 0, 960, 640);
float g_systemVersion = 9.0f;
UIDevice::Idiom g_idiom = UIDevice::Phone;
std::string g_idfa = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
bool g_tracking = true;
}  // namespace

// Returned by value: a caller that keeps the result does not see a later setMainBounds.
cocos2d::Rect UIScreen::mainBounds() { return g_bounds; }
void UIScreen::setMainBounds(const cocos2d::Rect& bounds) { g_bounds = bounds; }
float UIDevice::systemVersion() { return g_systemVersion; }
void UIDevice::setSystemVersion(float version) { g_systemVersion = version; }
std::string UIDevice::model() { return "iPhone"; }
std::string UIDevice::systemName() { return "iOS"; }
std::string UIDevice::advertisingIdentifier() { return g_idfa; }
void UIDevice::setAdvertisingIdentifier(const std::string& idfa) { g_idfa = idfa; }
bool UIDevice::isAdvertisingTrackingEnabled() { return g_tracking; }
void UIDevice::setAdvertisingTrackingEnabled(bool enabled) { g_tracking = enabled; }
UIDevice::Idiom UIDevice::userInterfaceIdiom() { return g_idiom; }
void UIDevice::setUserInterfaceIdiom(Idiom idiom) { g_idiom = idiom; }
