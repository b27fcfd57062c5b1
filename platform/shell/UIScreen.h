#pragma once
#include <string>

#include "engine/Types.h"

// The device: screen bounds in points (landscape) and the system version; tests may set both.
class UIScreen {
public:
    static cocos2d::Rect mainBounds();
    static void setMainBounds(const cocos2d::Rect& bounds);
};

// The device's names and its advertising identifier (upper-case UUID text; empty when the
// system gives none). Tests may set each.
class UIDevice {
public:
    static float systemVersion();
    static void setSystemVersion(float version);
    static std::string model();
    static std::string systemName();
    static std::string advertisingIdentifier();
    static void setAdvertisingIdentifier(const std::string& idfa);
    // The user's switch for advertising tracking; on unless set off.
    static bool isAdvertisingTrackingEnabled();
    static void setAdvertisingTrackingEnabled(bool enabled);
    // The interface idiom; a device that cannot tell counts as a phone.
    enum Idiom { Phone = 0, Pad = 1 };
    static Idiom userInterfaceIdiom();
    static void setUserInterfaceIdiom(Idiom idiom);
};
