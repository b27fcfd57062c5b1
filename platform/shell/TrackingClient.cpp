/*
 * Appends each tracking call to one process-wide list, in call order and with repeats kept, for
 * calls() to return.
 */
#include "shell/TrackingClient.h"

namespace {
std::vector<TrackingClient::Call> g_calls;
bool g_hadKey = false;
}  // namespace

void TrackingClient::start(const std::string& appKey, const std::string& channelId) {
    // Reflects the latest start() only; the key itself does not enter the list, just the channel
    // id.
    g_hadKey = !appKey.empty();
    g_calls.push_back({"start", channelId});
}
void TrackingClient::setRegister(const std::string& accountId) { g_calls.push_back({"register", accountId}); }
void TrackingClient::setLogin(const std::string& accountId) { g_calls.push_back({"login", accountId}); }
void TrackingClient::setEvent(const std::string& name) { g_calls.push_back({"event", name}); }
const std::vector<TrackingClient::Call>& TrackingClient::calls() { return g_calls; }
bool TrackingClient::hadKey() { return g_hadKey; }
void TrackingClient::reset() {
    g_calls.clear();
    g_hadKey = false;
}
