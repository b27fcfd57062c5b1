#pragma once
#include "engine/Types.h"

// The device: screen bounds in points (landscape) and the system version; tests may set both.
class UIScreen {
public:
    static cocos2d::Rect mainBounds();
    static void setMainBounds(const cocos2d::Rect& bounds);
};

class UIDevice {
public:
    static float systemVersion();
    static void setSystemVersion(float version);
};
