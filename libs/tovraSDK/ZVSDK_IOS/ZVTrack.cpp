#include "ZVTrack.h"

namespace {
std::string g_channel;
int g_registrations = 0;
int g_logins = 0;
}  // namespace

void ZVTrack::initWithAppKey(const std::string&, const std::string& channelId) { g_channel = channelId; }
void ZVTrack::setRegisterWithAccountID(const std::string&) { ++g_registrations; }
void ZVTrack::setLoginWithAccountID(const std::string&) { ++g_logins; }
const std::string& ZVTrack::channelId() { return g_channel; }
int ZVTrack::registrations() { return g_registrations; }
int ZVTrack::logins() { return g_logins; }
void ZVTrack::reset() {
    g_channel.clear();
    g_registrations = g_logins = 0;
}
