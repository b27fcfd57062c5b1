#include "ZVGetui.h"

#include "comm/GameDebugger.h"

ZVGetui* ZVGetui::delegate() {
    static ZVGetui one;
    return &one;
}

void ZVGetui::startSdkWith(const std::string& appId, const std::string& appKey, const std::string& appSecret) {
    PushClient::start(appId, appKey, appSecret, delegate());
    PushClient::setBackgroundRunning(true);
    PushClient::setLocationReporting(true, true);
}

void ZVGetui::setDeviceToken(const std::string& token) { PushClient::registerDeviceToken(token); }
void ZVGetui::enterBackground() { PushClient::enterBackground(); }
void ZVGetui::resumeSDK() { PushClient::resume(); }

void ZVGetui::pushClientRegistered(const std::string& clientId) {
    GameDebugger::sendLog("ZVSDK", 0, "push client clientId:%s", clientId.c_str());
}
void ZVGetui::pushPayloadReceived(const std::vector<unsigned char>& payload, const std::string& taskId,
                                  const std::string& messageId) {
    GameDebugger::sendLog("ZVSDK", 0, "push client payload of %zu bytes, task %s, message %s", payload.size(),
                          taskId.c_str(), messageId.c_str());
}
void ZVGetui::pushMessageSent(const std::string& messageId, int result) {
    GameDebugger::sendLog("ZVSDK", 0, "push client message %s sent: %d", messageId.c_str(), result);
}
void ZVGetui::pushClientError(const std::string& error) {
    GameDebugger::sendLog("ZVSDK", 0, "push client error: %s", error.c_str());
}
void ZVGetui::pushClientStateChanged(int state) { GameDebugger::sendLog("ZVSDK", 0, "push client state: %d", state); }
void ZVGetui::pushModeSet(bool modeOff, const std::string& error) {
    GameDebugger::sendLog("ZVSDK", 0, "push client push mode %s %s", modeOff ? "off" : "on", error.c_str());
}
