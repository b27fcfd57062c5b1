#include "ZVTrack.h"

#include "shell/TrackingClient.h"

void ZVTrack::initWithAppKey(const std::string& appKey, const std::string& channelId) {
    TrackingClient::start(appKey, channelId);
}
void ZVTrack::setRegisterWithAccountID(const std::string& accountId) { TrackingClient::setRegister(accountId); }
void ZVTrack::setLoginWithAccountID(const std::string& accountId) { TrackingClient::setLogin(accountId); }
void ZVTrack::setEvent(const std::string& name) { TrackingClient::setEvent(name); }
