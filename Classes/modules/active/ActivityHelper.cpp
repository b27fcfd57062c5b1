#include "modules/active/ActivityHelper.h"

#include <filesystem>

#include "comm/GameDebugger.h"
#include "ActivityRules.h"
#include "CommonRequest.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "engine/FileUtils.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityParser.h"
#include "modules/active/AnnouncementParser.h"
#include "modules/active/NDownloader.h"
#include "modules/login/HttpServiceSettings.h"

namespace fightNS {
namespace {

const char* kTag = "cocos2d-x debug info";
int g_starts = 0;

constexpr int kFunctionNotify = 463, kRateRequest = 517, kRateAnswer = 518, kMonthlyCardMark = 370;
constexpr int kMonthlyCard = 10;

// The activity kind each function number of the notification marks.
const std::map<uint32_t, int>& functionKinds() {
    static const std::map<uint32_t, int> kinds = {
        {0, 5},   {1, 1},   {2, 6},   {3, 7},   {4, 4},   {5, 34},  {6, 30},  {7, 36},  {8, 33},  {9, 9},   {10, 8},
        {11, 38}, {12, 37}, {13, 12}, {14, 14}, {15, 15}, {16, 13}, {17, 11}, {18, 40}, {19, 42}, {20, 43}, {21, 41},
        {22, 39}};
    return kinds;
}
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
    m_activityParser = std::make_unique<ActivityParser>("");
    m_downloader = std::make_unique<NDownloader>();
    ServerTool::getInstance()->listenMsg(kFunctionNotify, m_redPointHandle);
    ServerTool::getInstance()->listenMsg(kRateAnswer, m_rateHandle);
    TMessage::getInstance()->listenMsg(kMonthlyCardMark, m_yuekaHandle);
}

ActivityHelper::~ActivityHelper() {
    ServerTool::getInstance()->removeMsg(kFunctionNotify, m_redPointHandle);
    ServerTool::getInstance()->removeMsg(kRateAnswer, m_rateHandle);
    TMessage::getInstance()->removeMsg(kMonthlyCardMark, m_yuekaHandle);
}

bool ActivityHelper::isNeedRedPoint(int type) const {
    if (type == kMonthlyCard) return _yuekaRedPoint;
    auto it = _redPoints.find(type);
    return it != _redPoints.end() && it->second;
}

void ActivityHelper::onRedPointNotify(TEvent* event) {
    const auto* notify = event != nullptr ? static_cast<const FunctionAvailableNotify*>(event->data) : nullptr;
    _redPoints.clear();
    if (notify == nullptr) return;
    if (notify->result() != 0) {
        UtilTool::logOutError(static_cast<int>(notify->result()));
        return;
    }
    for (uint32_t function : notify->type()) {
        auto it = functionKinds().find(function);
        if (it != functionKinds().end()) _redPoints[it->second] = true;
    }
    _needMaincityRedPoint = !_redPoints.empty() || _yuekaRedPoint;
    TMessage::getInstance()->sendMsg(kMsgActivityMarks);
}

void ActivityHelper::onYuekaRedPotinNotify(TEvent* event) {
    const auto* stamp = event != nullptr ? static_cast<const uint32_t*>(event->data) : nullptr;
    _yuekaRedPoint = stamp != nullptr && *stamp != 0;
    _needMaincityRedPoint = _yuekaRedPoint || !_redPoints.empty();
    TMessage::getInstance()->sendMsg(kMsgActivityMarks);
}

void ActivityHelper::onGetRaceData(TEvent* event) {
    if (event != nullptr && event->data != nullptr) _rates = *static_cast<const GetActRateSetAnswer*>(event->data);
}

void ActivityHelper::getRateData() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRateRequest, request);
}

double ActivityHelper::getRateDataByType(int type) {
    if (g_instance == nullptr || type < 0) return 1.0;
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    return actRateFor(g_instance->_rates, static_cast<uint32_t>(type), now);
}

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

bool ActivityHelper::getActivityUrlFromConfig() {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const cocos2d::ValueMap notify = files->getValueMapFromFile("notify/notify.config");
    auto activity = notify.find("activity");
    if (activity == notify.end()) {
        GameDebugger::sendLog(kTag, 0, "notify.config has wrong content");
        return false;
    }
    std::string writable = files->getWritablePath();
    if (!writable.empty() && writable.back() != '/') writable += '/';
    const cocos2d::ValueMap login = files->getValueMapFromFile(writable + "loginData.plist");
    auto server = login.find("serverId");
    if (server == login.end()) {
        GameDebugger::sendLog(kTag, 0, "loginData.plist has wrong content");
        return false;
    }
    const std::string id = std::to_string(server->second.asInt());
    // The one placeholder is filled as text: the notify file is outside input, never a format.
    std::string address = activity->second.asString();
    const size_t mark = address.find("%d");
    if (mark != std::string::npos) address.replace(mark, 2, id);
    _activityUrl = address;
    _activityJsonPath = _storagePath + id + "/config.json";
    m_activityParser->setStoragePath(_storagePath + id + "/");
    return true;
}

void ActivityHelper::startActivityWork() {
    if (!getActivityUrlFromConfig()) return;
    m_downloader->setSuccessCallback([this](const std::string& url) { onDownloadJson(url); });
    m_downloader->downloadAsync(_activityJsonPath, _activityUrl);
}

void ActivityHelper::onDownloadJson(const std::string& url) {
    if (url == _announcementUrl) {
        if (!m_announcementParser->parser(_announcementJsonPath)) return;
        _isConfigParseDone = true;
        m_downloader->multiDownloadAsync(m_announcementParser->getDownloadUnits());
        return;
    }
    if (!_activityUrl.empty() && url == _activityUrl) {
        if (!m_activityParser->parser(_activityJsonPath)) return;
        const std::vector<ActivityDownloadUnit>& units = m_activityParser->getDownloadUnits();
        _awaitedActivityUrls.clear();
        for (const ActivityDownloadUnit& unit : units) _awaitedActivityUrls.insert(unit.url);
        _remainDownloads = static_cast<int>(_awaitedActivityUrls.size());
        m_downloader->multiDownloadAsync(units);
        return;
    }
    insertUrlToDownloadedSet(url);
    if (_awaitedActivityUrls.erase(url) == 0) return;
    --_remainDownloads;
    if (_remainDownloads != 0) return;
    GameDebugger::sendLog(kTag, 0, "Download All Activity Resources Done!");
    TMessage::getInstance()->sendMsg(kMsgActivityResourcesDone);
}

void ActivityHelper::insertUrlToDownloadedSet(const std::string& url) { _downloadedUrls.insert(url); }

const std::vector<AnnouncementConfig*>& ActivityHelper::getAnnouncementConfig() const {
    return m_announcementParser->getAnnouncememtConfig();
}

}  // namespace fightNS
