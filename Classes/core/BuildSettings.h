#pragma once
#include <string>
#include <utility>
#include <vector>

// The service credentials of this build, read once from the environment when first asked:
//   GAME_CRASH_APP_KEY, GAME_PUSH_APP_ID, GAME_PUSH_APP_KEY, GAME_PUSH_APP_SECRET,
//   GAME_ACCOUNT_APP_KEY, GAME_ACCOUNT_SIGN_SECRET, GAME_ACCOUNT_REG_SECRET,
//   GAME_ACCOUNT_ROOT and GAME_ACCOUNT_SECOND_ROOT (account API roots, ".../api"),
//   GAME_ACCOUNT_SECOND_GAME (the game code that takes the second root), GAME_TRACKING_KEY,
//   GAME_ANALYTICS_APP_ID, and GAME_ACCOUNT_CHANNELS ("key=value;key=value", the
//   distribution channels' settings).
// Unset ones are empty. None has a value in the code, and none may reach a log line.
// GAME_ACCOUNT_GET_TIMEOUT_MS and GAME_ACCOUNT_POST_TIMEOUT_MS are the account service's time
// limits; unset or not a positive number, they keep the account client's defaults.
struct BuildSettings {
    std::string crashReporterKey;
    std::string pushAppId;
    std::string pushAppKey;
    std::string pushAppSecret;
    std::string accountAppKey;
    std::string accountSignSecret;
    std::string accountRegSecret;
    std::string accountRoot;
    std::string accountSecondRoot;
    std::string accountSecondGame;
    std::string trackingKey;
    std::string analyticsAppId;
    std::vector<std::pair<std::string, std::string>> channelSettings;
    long accountGetTimeoutMs = 0;   // 0: the account client's default
    long accountPostTimeoutMs = 0;

    static const BuildSettings& get();
    // Reads the environment again (tests).
    static void reload();
    static std::vector<std::pair<std::string, std::string>> parseChannels(const std::string& text);
    // A positive count of milliseconds (at most an hour), else 0.
    static long parseMilliseconds(const std::string& text);
};
