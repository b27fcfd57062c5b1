#include "modules/active/ActivityHelper.h"

#include <filesystem>

#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "inc/GameConfigData.h"
#include "modules/active/AnnouncementParser.h"
#include "modules/active/NDownloader.h"
#include "modules/login/HttpServiceSettings.h"

namespace fightNS {
namespace {

int g_starts = 0;
ActivityHelper* g_instance = nullptr;

}  // namespace

ActivityHelper* ActivityHelper::getInstance() {
    if (g_instance == nullptr) g_instance = new ActivityHelper();
    return g_instance;
}

void ActivityHelper::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

ActivityHelper::ActivityHelper() {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    std::string writable = files->getWritablePath();
    if (!writable.empty() && writable.back() != '/') writable += '/';
    _storagePath = writable + "activity/";
    std::error_code ec;
    std::filesystem::create_directories(_storagePath, ec);
    files->addSearchPath(_storagePath, true);
    _announcementJsonPath = _storagePath + "config.json";
    m_announcementParser = std::make_unique<AnnouncementParser>(_storagePath);
    m_downloader = std::make_unique<NDownloader>();
}

ActivityHelper::~ActivityHelper() = default;

int ActivityHelper::startCount() { return g_starts; }

bool ActivityHelper::getAnnouncementUrlFromConfig() {
    const cocos2d::ValueMap notify = cocos2d::FileUtils::getInstance()->getValueMapFromFile("notify/notify.config");
    auto it = notify.find("announcement");
    const std::string base = it != notify.end() ? it->second.asString() : "";
    const std::string& platform = GameConfigData::getInstance()->m_GameConfigJson.getPlatformName();
    const std::string name = platform.find("all") != std::string::npos ? "config-inside.json" : "config-" + platform + ".json";
    _announcementUrl = HttpServiceSettings::withNoticePort(base) + name;
    return true;
}

void ActivityHelper::startAnnouncementWork() {
    ++g_starts;
    getAnnouncementUrlFromConfig();
    m_downloader->setSuccessCallback([this](const std::string& url) { onDownloadJson(url); });
    m_downloader->downloadAsync(_announcementJsonPath, _announcementUrl);
}

void ActivityHelper::onDownloadJson(const std::string& url) {
    if (url == _announcementUrl) {
        if (!m_announcementParser->parser(_announcementJsonPath)) return;
        _isConfigParseDone = true;
        m_downloader->multiDownloadAsync(m_announcementParser->getDownloadUnits());
        return;
    }
    insertUrlToDownloadedSet(url);
}

void ActivityHelper::insertUrlToDownloadedSet(const std::string& url) { _downloadedUrls.insert(url); }

const std::vector<AnnouncementConfig*>& ActivityHelper::getAnnouncementConfig() const {
    return m_announcementParser->getAnnouncememtConfig();
}

}  // namespace fightNS
