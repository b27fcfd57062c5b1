#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The advertising network's app-activation conversion report: a URL the host application may
// call. The device is named by the digest of its advertising identifier; the query is signed
// with the sign key and enciphered with the encrypt key. Neither key is ever logged.
class GDTManager {
public:
    struct Settings {
        std::string conversionHost;  // "http://host", no trailing "/"
        // Unix time in seconds; the system clock unless a test gives its own.
        std::function<int64_t()> now;
    };
    static void setSettings(const Settings& settings);

    // Null when the user has switched advertising tracking off or the encrypt key is empty.
    static std::optional<std::string> createURLWithAppId(const std::string& appId, const std::string& userId,
                                                         const std::string& encryptKey, const std::string& signKey);
};
