#pragma once

namespace cocos2d {

// What the game asks of the device it runs on. The screen's dots per inch is a setting here
// (a phone reports its panel's); tests fix it to make distances in inches exact.
class Device {
public:
    static constexpr int kDefaultDPI = 160;

    static int getDPI();
    // A value of 0 or below restores the default.
    static void setDPI(int dpi);
};

}  // namespace cocos2d
