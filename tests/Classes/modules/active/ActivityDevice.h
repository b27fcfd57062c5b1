#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Director.h"

// The device of the activity service's tests, under `root`: a shipped notify file (in
// "bundle/") naming the activity address, "%d" included, and saved login data that chose
// server `serverId`.
inline void writeActivityDevice(const std::string& root, const std::string& activityAddress, int serverId) {
    std::filesystem::create_directories(root + "bundle/notify");
    std::ofstream(root + "bundle/notify/notify.config")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "  <key>activity</key>\n  <string>" << activityAddress << "</string>\n</dict>\n</plist>\n";
    std::ofstream(root + "loginData.plist") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                            << "  <key>serverId</key>\n  <integer>" << serverId
                                            << "</integer>\n</dict>\n</plist>\n";
}

// Runs the director's main loop, frames of `frameSeconds` on its clock, until `done` holds or
// 3000 frames pass (a loaded machine is slow, a good run quick); the downloads end on that loop
// and wait for their next try on its clock.
template <class F>
bool loopMainUntil(F done, float frameSeconds = 0) {
    for (int i = 0; i < 3000; ++i) {
        cocos2d::Director::getInstance()->mainLoop(frameSeconds);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
