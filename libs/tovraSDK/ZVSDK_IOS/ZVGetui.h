#pragma once
#include <string>
#include <vector>

#include "shell/PhoneServices.h"

// The push wrapper: its class calls go to the push client as they are; the one instance is the
// client's delegate and only logs what the client reports.
class ZVGetui : public PushClientDelegate {
public:
    // Starts the client with this class's delegate, then runs it in the background and has it
    // report the location once the user agrees. The credentials are settings, never logged.
    static void startSdkWith(const std::string& appId, const std::string& appKey, const std::string& appSecret);
    static void setDeviceToken(const std::string& token);
    static void enterBackground();
    static void resumeSDK();
    static ZVGetui* delegate();

    void pushClientRegistered(const std::string& clientId) override;
    void pushPayloadReceived(const std::vector<unsigned char>& payload, const std::string& taskId,
                             const std::string& messageId) override;
    void pushMessageSent(const std::string& messageId, int result) override;
    void pushClientError(const std::string& error) override;
    void pushClientStateChanged(int state) override;
    void pushModeSet(bool modeOff, const std::string& error) override;
};
