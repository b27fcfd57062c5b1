/*
 * Records what the shell asks of its crash, push and network services in process-wide state, and
 * hands it back through the getters. Secrets are reduced to a flag on arrival. CrashReporter and
 * PushClient each reset only their own record; the network status is separate and stays until
 * setStatus() changes it.
 */
#include "shell/PhoneServices.h"

namespace {
struct CrashState {
    bool installed = false;
    bool hadKey = false;
} g_crash;

struct PushState {
    bool started = false;
    bool hadCredentials = false;
    // Not owned: the delegate has to outlive its use through delegate(), or be replaced by another
    // start() or dropped by reset().
    PushClientDelegate* delegate = nullptr;
    std::string token;
    int resumes = 0;
    int backgrounds = 0;
    bool backgroundRunning = false;
    bool location = false;
    bool locationAsks = false;
    std::vector<PushClient::Feedback> feedback;
} g_push;

// Reports WiFi until setStatus() says otherwise.
Reachability::Status g_reach = Reachability::ReachableViaWiFi;
}  // namespace

void CrashReporter::install(const std::string& appKey) {
    g_crash.installed = true;
    g_crash.hadKey = !appKey.empty();
}
bool CrashReporter::isInstalled() { return g_crash.installed; }
bool CrashReporter::hadKey() { return g_crash.hadKey; }
void CrashReporter::reset() { g_crash = CrashState(); }

void PushClient::start(const std::string& appId, const std::string& appKey, const std::string& appSecret,
                       PushClientDelegate* delegate) {
    g_push.started = true;
    // True only when all three are non-empty; an empty secret alone makes it false. Another
    // start() works this out afresh but keeps the token, counts and feedback.
    g_push.hadCredentials = !appId.empty() && !appKey.empty() && !appSecret.empty();
    g_push.delegate = delegate;
}
bool PushClient::isStarted() { return g_push.started; }
bool PushClient::hadCredentials() { return g_push.hadCredentials; }
PushClientDelegate* PushClient::delegate() { return g_push.delegate; }
void PushClient::registerDeviceToken(const std::string& token) { g_push.token = token; }
const std::string& PushClient::deviceToken() { return g_push.token; }
void PushClient::resume() { ++g_push.resumes; }
int PushClient::resumeCount() { return g_push.resumes; }
void PushClient::enterBackground() { ++g_push.backgrounds; }
int PushClient::backgroundCount() { return g_push.backgrounds; }
void PushClient::setBackgroundRunning(bool on) { g_push.backgroundRunning = on; }
bool PushClient::backgroundRunning() { return g_push.backgroundRunning; }
void PushClient::setLocationReporting(bool on, bool askUser) {
    g_push.location = on;
    g_push.locationAsks = askUser;
}
bool PushClient::locationReporting() { return g_push.location; }
bool PushClient::locationAsksUser() { return g_push.locationAsks; }
void PushClient::sendFeedback(int action, const std::string& taskId, const std::string& messageId) {
    // Entries keep the order of the calls, and repeats are kept too. Growing the list may move it,
    // so references to single entries do not outlast this call.
    g_push.feedback.push_back({action, taskId, messageId});
}
const std::vector<PushClient::Feedback>& PushClient::feedback() { return g_push.feedback; }
// Assigning a fresh state also clears the token and feedback behind references handed out earlier.
void PushClient::reset() { g_push = PushState(); }

Reachability::Status Reachability::internetConnectionStatus() { return g_reach; }
void Reachability::setStatus(Status s) { g_reach = s; }
