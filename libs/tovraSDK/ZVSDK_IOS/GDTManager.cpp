#include "GDTManager.h"

#include <cctype>
#include <ctime>
#include <mutex>

#include "GDTHelper.h"
#include "shell/UIScreen.h"

namespace {

std::mutex g_lock;
GDTManager::Settings g_settings;

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void GDTManager::setSettings(const Settings& settings) {
    std::lock_guard<std::mutex> g(g_lock);
    g_settings = settings;
}

std::optional<std::string> GDTManager::createURLWithAppId(const std::string& appId, const std::string& userId,
                                                          const std::string& encryptKey, const std::string& signKey) {
    if (!UIDevice::isAdvertisingTrackingEnabled() || encryptKey.empty()) return std::nullopt;
    Settings s;
    {
        std::lock_guard<std::mutex> g(g_lock);
        s = g_settings;
    }
    const int64_t seconds = s.now ? s.now() : static_cast<int64_t>(std::time(nullptr));
    const std::string muid = lower(GDTHelper::MD5(upper(UIDevice::advertisingIdentifier())));
    const std::string convTime = std::to_string(static_cast<int32_t>(seconds));
    const std::string query = "muid=" + GDTHelper::URLEncode(muid) + "&conv_time=" + GDTHelper::URLEncode(convTime);
    const std::string base = s.conversionHost + "/conv/app/" + appId + "/conv";
    const std::string page = base + "?" + query;
    const std::string signature =
        GDTHelper::URLEncode(lower(GDTHelper::MD5(signKey + "&GET&" + GDTHelper::URLEncode(page))));
    const std::string data = GDTHelper::Base64(GDTHelper::XOR(query + "&sign=" + signature, encryptKey));
    return base + "?v=" + data + "&conv_type=MOBILEAPP_ACTIVITE&app_type=IOS&advertiser_id=" + userId;
}
