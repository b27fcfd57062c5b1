/*
 * Reads the addresses of the HTTP services from the environment over built-in defaults, and puts
 * configured ports into URLs. The settings live in one static object, filled on first use and
 * overwritten by reload(); the URL helpers take their ports from it at each call.
 */
#include "modules/login/HttpServiceSettings.h"

#include <cstdlib>

#include "comm/GameDebugger.h"

namespace fightNS {
namespace {

void readHost(const char* name, std::string& host) {
    const char* v = std::getenv(name);
    // An unset or empty variable leaves the default in place.
    if (v != nullptr && *v != '\0') host = v;
}

void readPort(const char* name, int& port) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    // The whole value must be a number from 0 to 65535: "80a" stops at the "a" and "70000" is out
    // of range, so both keep the default. 0 is accepted and means no port.
    if (*end != '\0' || n < 0 || n > 65535) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "setting %s is no port, default kept", name);
        return;
    }
    port = static_cast<int>(n);
}

HttpServiceSettings read() {
    HttpServiceSettings s;
    readHost("GAME_CGI_HOST", s.cgiHost);
    readPort("GAME_CGI_PORT", s.cgiPort);
    readHost("GAME_FEEDBACK_HOST", s.feedbackHost);
    readPort("GAME_FEEDBACK_PORT", s.feedbackPort);
    readHost("GAME_LIST_HOST", s.listHost);
    readPort("GAME_LIST_PORT", s.listPort);
    readHost("GAME_WHEEL_HOST", s.wheelHost);
    readPort("GAME_WHEEL_PORT", s.wheelPort);
    readPort("GAME_HOST_ROW1_PORT", s.hostRow1Port);
    readPort("GAME_HOST_ROW2_PORT", s.hostRow2Port);
    readPort("GAME_NOTICE_PORT", s.noticePort);
    readPort("GAME_UPDATE_PORT", s.updatePort);
    return s;
}

// `url` with `port` after its host when the port is set and the host has none.
std::string withPort(const std::string& url, int port) {
    if (port <= 0) return url;
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t hostEnd = url.find_first_of("/?", hostStart);
    const std::string host = url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // A port already in the URL wins over the configured one.
    if (host.empty() || host.find(':') != std::string::npos) return url;
    std::string out = url;
    out.insert(hostStart + host.size(), ":" + std::to_string(port));
    return out;
}

}  // namespace

HttpServiceSettings& HttpServiceSettings::get() {
    static HttpServiceSettings settings = read();
    return settings;
}

// Assigns into the existing object, so references held from get() stay valid and see the new
// values.
void HttpServiceSettings::reload() { get() = read(); }

std::string HttpServiceSettings::hostWithPort(const std::string& host, int port) {
    return port > 0 ? host + ":" + std::to_string(port) : host;
}

std::string HttpServiceSettings::withNoticePort(const std::string& url) { return withPort(url, get().noticePort); }

std::string HttpServiceSettings::withUpdatePort(const std::string& url) { return withPort(url, get().updatePort); }

}  // namespace fightNS
