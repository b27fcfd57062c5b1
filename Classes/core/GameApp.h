#pragma once
#include <functional>
#include <map>
#include <string>

namespace cocos2d {
class Director;
class GLView;
}  // namespace cocos2d

// The game's one-time start-up, the frame rate and the reaction to the background. Static
// functions only; main thread only.
class GameApp {
public:
    static constexpr const char* kOpacityImage = "/cc_2x2_Opacity_image";
    static constexpr const char* kFontFile = "DroidSansFallback.ttf";
    static constexpr int kMsgEnterBackground = 915;
    static constexpr int kMsgEnterForeground = 916;
    static constexpr float kAnnouncementWaitSeconds = 5.0f;

    // Endpoint and main thread, update search path, the transparent 2x2 frame, protobuf
    // check, design size, announcement configuration name, glyph widths, host-name table,
    // the announcement wait, then the login scene.
    static void init(cocos2d::Director* director);
    // Told the name of each step of init once it is done, in order; unset tells nothing.
    using StartUpStepWatch = std::function<void(const char* step)>;
    static void setStartUpStepWatch(StartUpStepWatch watch);
    static void setViewSize(cocos2d::GLView*) {}
    // The director's frame interval in seconds.
    static void setPlayRate(double seconds);
    // Stops the background music and posts 915.
    static void gameEnterBackground();
    // Plays the scene's music again and posts 916.
    static void gameEnterEnterForeground();
    // Measures one character a frame, codes 127 down to 1, then the wide character under 128.
    static void delayCachefontWidth(int fontSize);

    // The announcement configuration name built from "notify/notify.config" and the platform.
    static std::string announcementConfigName(const std::string& announcement, const std::string& platform);
    static const std::string& getAnnouncementConfigName() { return s_announcementConfigName; }

    static std::map<unsigned char, float> fontWidthCache;

private:
    static void registerOpacityImage();
    static void startAnnouncementWait();
    static std::string s_announcementConfigName;
};
