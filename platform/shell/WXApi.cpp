/*
 * Records WeChat registrations and share requests in one process-wide state and sends nothing out;
 * sendReq() answers with the value last given to setAccepts(), true by default.
 */
#include "shell/WXApi.h"

#include <cctype>
#include <mutex>

namespace {
struct State {
    int registrations = 0;
    bool wellFormed = false;
    std::string title;
    std::vector<SendMessageToWXReq> requests;
    bool accepts = true;
};
std::mutex g_lock;
State g_state;

bool wellFormed(const std::string& id) {
    // The length is checked first, so the loop covers exactly the 16 characters after the prefix.
    if (id.size() != 18 || id.compare(0, 2, "wx") != 0) return false;
    for (size_t i = 2; i < id.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    return true;
}
}  // namespace

bool WXApi::registerApp(const std::string& appId, const std::string& displayTitle) {
    std::lock_guard<std::mutex> g(g_lock);
    // Repeated calls and malformed ids count too, while the verdict and title below describe the
    // latest call only.
    ++g_state.registrations;
    g_state.wellFormed = wellFormed(appId);
    g_state.title = displayTitle;
    return true;
}

bool WXApi::sendReq(const SendMessageToWXReq& req) {
    std::lock_guard<std::mutex> g(g_lock);
    // The request is kept even when the answer is false.
    g_state.requests.push_back(req);
    return g_state.accepts;
}

int WXApi::registrations() {
    std::lock_guard<std::mutex> g(g_lock);
    return g_state.registrations;
}
bool WXApi::appIdWellFormed() {
    std::lock_guard<std::mutex> g(g_lock);
    return g_state.wellFormed;
}
const std::string& WXApi::displayTitle() { return g_state.title; }
const std::vector<SendMessageToWXReq>& WXApi::requests() { return g_state.requests; }
void WXApi::setAccepts(bool accepts) {
    std::lock_guard<std::mutex> g(g_lock);
    g_state.accepts = accepts;
}
void WXApi::reset() {
    std::lock_guard<std::mutex> g(g_lock);
    // This also puts the answer of sendReq() back to true.
    g_state = State();
}
