/*
 * Builds one BuildSettings value from environment variables and keeps it for the process. The
 * first get() triggers the reading, and later calls return the same object without looking at the
 * environment again. The two parsers turn raw text into the channel list and the time limits,
 * dropping what they cannot use instead of reporting it.
 */
#include "core/BuildSettings.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Maps an unset variable to an empty string, since a std::string must not be built from a null
// pointer.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? v : "";
}

BuildSettings read() {
    BuildSettings s;
    s.crashReporterKey = env("GAME_CRASH_APP_KEY");
    s.pushAppId = env("GAME_PUSH_APP_ID");
    s.pushAppKey = env("GAME_PUSH_APP_KEY");
    s.pushAppSecret = env("GAME_PUSH_APP_SECRET");
    s.accountAppKey = env("GAME_ACCOUNT_APP_KEY");
    s.accountSignSecret = env("GAME_ACCOUNT_SIGN_SECRET");
    s.accountRegSecret = env("GAME_ACCOUNT_REG_SECRET");
    s.accountRoot = env("GAME_ACCOUNT_ROOT");
    s.accountSecondRoot = env("GAME_ACCOUNT_SECOND_ROOT");
    s.accountSecondGame = env("GAME_ACCOUNT_SECOND_GAME");
    s.trackingKey = env("GAME_TRACKING_KEY");
    s.analyticsAppId = env("GAME_ANALYTICS_APP_ID");
    s.channelSettings = BuildSettings::parseChannels(env("GAME_ACCOUNT_CHANNELS"));
    s.accountGetTimeoutMs = BuildSettings::parseMilliseconds(env("GAME_ACCOUNT_GET_TIMEOUT_MS"));
    s.accountPostTimeoutMs = BuildSettings::parseMilliseconds(env("GAME_ACCOUNT_POST_TIMEOUT_MS"));
    return s;
}

// reload() assigns into this same object, so a reference obtained earlier from get() shows the new
// values.
BuildSettings& current() {
    static BuildSettings settings = read();
    return settings;
}

}  // namespace

const BuildSettings& BuildSettings::get() { return current(); }
void BuildSettings::reload() { current() = read(); }

// Splits at ';' and then at the first '=', so a value may itself contain '='. Items with no '=' or
// an empty key are skipped: "a=1;=x;b;c=d=e" gives (a, 1) and (c, d=e). Order and duplicate keys
// are kept.
std::vector<std::pair<std::string, std::string>> BuildSettings::parseChannels(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        const size_t eq = item.find('=');
        if (eq != std::string::npos && eq > 0) out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

long BuildSettings::parseMilliseconds(const std::string& text) {
    if (text.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "1500" gives 1500, "1500ms" stops at 'm' and gives 0.
    // 3600000 is still accepted, 3600001 is not.
    if (errno != 0 || *end != '\0' || v <= 0 || v > 3600L * 1000) return 0;
    return v;
}
