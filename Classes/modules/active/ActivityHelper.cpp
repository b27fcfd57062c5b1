/*
 * Drives the activity feature from entering the game to the data its tabs show. A good enter
 * answer starts the download of the server's activity document; once that is parsed, its resource
 * files are queued, activities outside their period are dropped and the server is asked for the
 * settings of those left. One downloader serves both documents, so every finished or failed
 * address comes back to the same two handlers, which tell by the address what it was. Answers are
 * stored by message id and read through typed getters, so the id tables and the stored types must
 * agree.
 */
#include "modules/active/ActivityHelper.h"

#include <filesystem>

#include "comm/GameDebugger.h"
#include "ActivityRules.h"
#include "CarnivalCommonRequest.pb.h"
#include "CommonRequest.pb.h"
#include "EnterGameAnswer.pb.h"
#include "RankRules.h"
#include "RankSetRequest.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/MercenaryManagerEx.h"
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
// Kept outside the service object, so the count survives destroyInstance.
int g_starts = 0;

// These are server message ids except for kMonthlyCardMark, which is a local message and is
// registered with TMessage.
constexpr int kFunctionNotify = 463, kRateRequest = 517, kRateAnswer = 518, kMonthlyCardMark = 370;
constexpr int kMonthlyCard = 10;
constexpr int kEnterGame = 10, kRankRequest = 709, kRankAnswer = 710, kCarnivalRequest = 765, kCarnivalAnswer = 766;
constexpr int kLotteryWheel = 44, kCarnivalBag = 13;

// Each kind with settings of its own: its request and the answer kept for its tab.
struct SettingsKind {
    int type;
    int request;
    int answer;
};
// The constructor, the destructor and sendSettingsRequest all walk this table, so one row is
// enough to register, unregister and request a kind. Kinds must stay unique, since the search
// stops at the first match. A row whose answer is not a TiantianyouliSetAnswer also needs a case
// in emptyAnswer.
constexpr SettingsKind kSettings[] = {
    {1, 431, 432},  {30, 477, 478}, {4, 433, 434},  {33, 479, 480}, {5, 435, 436},  {34, 481, 482},
    {6, 451, 452},  {7, 457, 458},  {36, 483, 484}, {8, 489, 490},  {37, 495, 496}, {9, 501, 502},
    {38, 507, 508}, {11, 573, 574}, {39, 567, 568}, {12, 525, 526}, {40, 519, 520}, {13, 537, 538},
    {41, 531, 532}, {14, 549, 550}, {42, 543, 544}, {15, 561, 562}, {43, 555, 556}};

// Fixes the concrete type behind each answer id. The getters cast to their type without a check,
// so the type made here must be the one the getter for that id names: 452 is read as
// MachaiShengxingriSetAnswer and has to be created as one.
std::unique_ptr<google::protobuf::MessageLite> emptyAnswer(int answer) {
    switch (answer) {
    case 434: case 480: return std::make_unique<CaishenjiadaoSetAnswer>();
    case 452: return std::make_unique<MachaiShengxingriSetAnswer>();
    case 458: case 484: return std::make_unique<DanbichongzhiSetAnswer>();
    case 574: case 568: case 538: case 532: return std::make_unique<HuodesuipianSetAnswer>();
    default: return std::make_unique<TiantianyouliSetAnswer>();
    }
}

// The activity kind each function number of the notification marks.
const std::map<uint32_t, int>& functionKinds() {
    // Function numbers and activity kinds are numbered differently: function 5 marks kind 34,
    // while kind 5 is marked by function 0.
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
    // Without the separator a writable path of "data" would give "dataactivity/" instead of
    // "data/activity/".
    if (!writable.empty() && writable.back() != '/') writable += '/';
    _storagePath = writable + "activity/";
    std::error_code ec;
    // With the error code overload a failure does not throw, and a folder that already exists is
    // no error.
    std::filesystem::create_directories(_storagePath, ec);
    // Last, so that no download shadows a shipped file or the hot update.
    files->addSearchPath(_storagePath);
    _announcementJsonPath = _storagePath + "config.json";
    m_announcementParser = std::make_unique<AnnouncementParser>(_storagePath);
    // The storage folder depends on the server id, so it stays empty here until
    // getActivityUrlFromConfig sets it.
    m_activityParser = std::make_unique<ActivityParser>("");
    // Declared as the last member, the downloader is destroyed first, while the parsers its
    // callbacks use still exist.
    m_downloader = std::make_unique<NDownloader>();
    m_downloader->setFailureCallback([this](const std::string& url) { onDownloadFailed(url); });
    ServerTool* server = ServerTool::getInstance();
    for (const SettingsKind& k : kSettings) {
        // Each id gets an empty message up front, because the getters use at(), which throws for
        // an id that is not in the map.
        _answers[k.answer] = emptyAnswer(k.answer);
        server->listenMsg(k.answer, m_settingsHandle);
    }
    // The carnival answer has no row in kSettings and a handler of its own, so its slot is filled
    // separately.
    _answers[kCarnivalAnswer] = std::make_unique<CarnivalConfigAnswer>();
    server->listenMsg(kEnterGame, m_enterHandle);
    server->listenMsg(kCarnivalAnswer, m_carnivalHandle);
    server->listenMsg(kFunctionNotify, m_redPointHandle);
    server->listenMsg(kRateAnswer, m_rateHandle);
    server->listenMsg(kRankAnswer, m_rankHandle);
    TMessage::getInstance()->listenMsg(kMonthlyCardMark, m_yuekaHandle);
}

// Takes back each registration made in the constructor. The handles are members and point to this
// object, so none may stay registered after it is gone. A new listenMsg there needs its removeMsg
// here.
ActivityHelper::~ActivityHelper() {
    ServerTool* server = ServerTool::getInstance();
    for (const SettingsKind& k : kSettings) server->removeMsg(k.answer, m_settingsHandle);
    server->removeMsg(kEnterGame, m_enterHandle);
    server->removeMsg(kCarnivalAnswer, m_carnivalHandle);
    server->removeMsg(kFunctionNotify, m_redPointHandle);
    server->removeMsg(kRateAnswer, m_rateHandle);
    server->removeMsg(kRankAnswer, m_rankHandle);
    TMessage::getInstance()->removeMsg(kMonthlyCardMark, m_yuekaHandle);
}

const std::vector<ActivityConfig*>& ActivityHelper::getActivityConfig() const {
    return m_activityParser->getActivityConfig();
}

// An event without data or with a result other than 0 starts nothing. The settings are not asked
// for here: that waits until the activity document has been downloaded and parsed, as it tells
// which activities there are.
void ActivityHelper::onConnectServer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const EnterGameAnswer*>(event->data) : nullptr;
    if (answer == nullptr || answer->result() != 0) return;
    startActivityWork();
    getRateData();
    MercenaryManagerEx::getInstance()->updateDatas();
}

// The request carries no fields; its message id alone names the kind. Kind 4 sends 433 and its
// reply, 434, is stored by onSettingsAnswer. The result tells getActiveDataFromServer whether to
// go on and try the kind as a rank activity or the lottery wheel.
bool ActivityHelper::sendSettingsRequest(int type) {
    for (const SettingsKind& k : kSettings) {
        if (k.type != type) continue;
        CommonRequest request;
        ServerTool::getInstance()->send(k.request, request);
        return true;
    }
    return false;
}

void ActivityHelper::sendZhuanzhuanData_DTD(int activityId) {
    CarnivalCommonRequest request;
    request.set_activityid(static_cast<uint32_t>(activityId));
    ServerTool::getInstance()->send(kCarnivalRequest, request);
}

void ActivityHelper::onRankActivityDataCall(int rankIndex) {
    RankSetRequest request;
    request.set_type(static_cast<uint32_t>(rankIndex));
    ServerTool::getInstance()->send(kRankRequest, request);
}

int ActivityHelper::getRankMappingType(int rankIndex) {
    // A negative index is caught before the cast, which would turn -1 into 4294967295.
    return rankIndex < 0 ? 17 : rankSetActivityType(static_cast<uint32_t>(rankIndex));
}

// Returns a copy, so a later answer or the clearing before the next round does not change what the
// caller holds.
RankSetAnswer ActivityHelper::getActivityData(int type) const {
    auto it = _rankActivityData.find(type);
    return it != _rankActivityData.end() ? it->second : RankSetAnswer();
}

void ActivityHelper::getActiveDataFromServer() {
    // Rank answers of the previous round go, so a rank activity that has ended leaves no settings
    // behind. The answers in `_answers` stay until a new one replaces them.
    _rankActivityData.clear();
    // Read once, so that all activities are judged against the same second. With a period of 100
    // to 200, an activity stays at 100 and at 200 and goes at 201.
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    m_activityParser->keepActivities([now](const ActivityConfig& a) { return a.start <= now && now <= a.end; });
    for (const ActivityConfig* a : m_activityParser->getActivityConfig()) {
        const int type = a->type;
        // The kinds are tried in order: a settings row, a rank request, then the lottery wheel. A
        // kind that matches none of them stays in the list and sends nothing.
        if (sendSettingsRequest(type)) continue;
        const int rank = rankSetRequestType(type);
        if (rank >= 0) {
            onRankActivityDataCall(rank);
        } else if (type == kLotteryWheel) {
            sendZhuanzhuanData_DTD(a->id);
            // A new event's records start empty; the one it replaces goes with it. The same
            // event fetched again (the activities are asked anew after a re-login) keeps the
            // winners an open carnival lists: nothing asks for them again.
            if (_zhuanzhuanManage == nullptr || _zhuanzhuanEventId != a->id) {
                _zhuanzhuanManage = std::make_unique<ZhuanzhuanManage>();
                _zhuanzhuanManage->clear();
                _zhuanzhuanEventId = a->id;
            }
        }
    }
}

// One handler serves every answer id in kSettings, so the id is taken from the event to find the
// slot. The object in the slot is refilled, not replaced, so references handed out by the getters
// stay valid and show the new content.
void ActivityHelper::onSettingsAnswer(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    int id = 0;
    event->getType(id);
    auto it = _answers.find(id);
    if (it == _answers.end()) return;
    // Merging appends to repeated fields, so without Clear the entries of the previous answer
    // would remain in front of the new ones.
    it->second->Clear();
    // CheckTypeAndMergeFrom needs both messages to be of the same concrete type, which emptyAnswer
    // settled for this id.
    it->second->CheckTypeAndMergeFrom(*static_cast<const google::protobuf::MessageLite*>(event->data));
}

void ActivityHelper::onRankActivityDataBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RankSetAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // The answer carries the server's rank index, while getActivityData looks up by activity kind,
    // so the index is translated before storing.
    _rankActivityData[getRankMappingType(static_cast<int>(answer->type()))] = *answer;
}

void ActivityHelper::onGetZhuanzhuanData_DTD(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CarnivalConfigAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // A refused answer is logged and leaves both the flag and the configuration stored earlier as
    // they were.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    hasCarnivalConfig = true;
    // The cast holds because the constructor put a CarnivalConfigAnswer into this slot. The
    // configuration is stored before the bag is requested.
    static_cast<CarnivalConfigAnswer&>(*_answers[kCarnivalAnswer]) = *answer;
    GameServerData::getInstance()->getBagItems()->RequestBagData(kCarnivalBag);
}

bool ActivityHelper::isNeedRedPoint(int type) const {
    // The monthly card's mark is kept apart from `_redPoints`, which every function notification
    // clears.
    if (type == kMonthlyCard) return _yuekaRedPoint;
    auto it = _redPoints.find(type);
    return it != _redPoints.end() && it->second;
}

void ActivityHelper::onRedPointNotify(TEvent* event) {
    const auto* notify = event != nullptr ? static_cast<const FunctionAvailableNotify*>(event->data) : nullptr;
    // A notification replaces the earlier marks rather than adding to them. If one lists functions
    // 0 and 5, kinds 5 and 34 are marked and all others are off.
    _redPoints.clear();
    if (notify == nullptr) return;
    if (notify->result() != 0) {
        UtilTool::logOutError(static_cast<int>(notify->result()));
        return;
    }
    for (uint32_t function : notify->type()) {
        auto it = functionKinds().find(function);
        // A function number without a kind, such as 23, is passed over.
        if (it != functionKinds().end()) _redPoints[it->second] = true;
    }
    // Entries are added to the map with true alone, so a map that is not empty means at least one
    // mark.
    _needMaincityRedPoint = !_redPoints.empty() || _yuekaRedPoint;
    TMessage::getInstance()->sendMsg(kMsgActivityMarks);
}

void ActivityHelper::onYuekaRedPotinNotify(TEvent* event) {
    const auto* stamp = event != nullptr ? static_cast<const uint32_t*>(event->data) : nullptr;
    // The event's data points to a number: any value but 0 sets the mark, while 0 or missing data
    // takes it away.
    _yuekaRedPoint = stamp != nullptr && *stamp != 0;
    _needMaincityRedPoint = _yuekaRedPoint || !_redPoints.empty();
    TMessage::getInstance()->sendMsg(kMsgActivityMarks);
}

// The new answer replaces all rates; an event without data keeps the last ones.
void ActivityHelper::onGetRaceData(TEvent* event) {
    if (event != nullptr && event->data != nullptr) _rates = *static_cast<const GetActRateSetAnswer*>(event->data);
}

void ActivityHelper::getRateData() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRateRequest, request);
}

double ActivityHelper::getRateDataByType(int type) {
    // Tests the pointer instead of calling getInstance, so asking for a rate never builds the
    // service with its folder and registrations. A negative kind would wrap around in the cast
    // below.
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
    // The test matches "all" anywhere in the platform name and then takes the shared
    // "config-inside.json"; a platform "ios" gives "config-ios.json".
    const std::string name = platform.find("all") != std::string::npos ? "config-inside.json" : "config-" + platform + ".json";
    _announcementUrl = HttpServiceSettings::withNoticePort(base) + name;
    return true;
}

void ActivityHelper::startAnnouncementWork() {
    ++g_starts;
    // The address has to be set before the download starts, since onDownloadJson recognises the
    // document by comparing with it.
    getAnnouncementUrlFromConfig();
    m_downloader->setSuccessCallback([this](const std::string& url) { onDownloadJson(url); });
    m_downloader->downloadAsync(_announcementJsonPath, _announcementUrl);
}

// The members change only after both files have given their entry, so a false result leaves the
// previous address, path and parser folder untouched.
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
    // Replaces the first "%d" alone: with server 7, "x/%d/c.json" becomes "x/7/c.json". An address
    // without the mark is used as it is.
    if (mark != std::string::npos) address.replace(mark, 2, id);
    _activityUrl = HttpServiceSettings::withNoticePort(address);
    _activityJsonPath = _storagePath + id + "/config.json";
    // Set before the document is parsed, so that its resources land beside it in the server's own
    // folder and servers do not share files.
    m_activityParser->setStoragePath(_storagePath + id + "/");
    return true;
}

void ActivityHelper::startActivityWork() {
    if (!getActivityUrlFromConfig()) return;
    // Both starts install the same handler, so either may run last without cutting off the other's
    // downloads.
    m_downloader->setSuccessCallback([this](const std::string& url) { onDownloadJson(url); });
    m_downloader->downloadAsync(_activityJsonPath, _activityUrl);
}

// Sorts a finished address into announcement document, activity document or resource file. A
// document that does not parse ends the step there: no files are queued, and for the activities
// the awaited addresses and the count stay as they were.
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
        // The addresses are awaited before the downloads start, so that each one is known when it
        // ends.
        _awaitedActivityUrls.clear();
        for (const ActivityDownloadUnit& unit : units) _awaitedActivityUrls.insert(unit.url);
        // Counts distinct addresses, not units: three units of which two share an address make 2.
        // Each address is erased once, so counting units would never reach 0.
        _remainDownloads = static_cast<int>(_awaitedActivityUrls.size());
        m_downloader->multiDownloadAsync(units);
        // The units were handed over before this period filter, so it does not shorten the
        // downloads or the count.
        getActiveDataFromServer();
        return;
    }
    insertUrlToDownloadedSet(url);
    // An announcement file is recorded as present too, but it is not among the awaited addresses,
    // so erase returns 0 and the count stays.
    if (_awaitedActivityUrls.erase(url) != 0) countDownActivityFile();
}

void ActivityHelper::onDownloadFailed(const std::string& url) {
    // Documents are not part of the count, so a failed one returns before the countdown.
    if (url == _announcementUrl || (!_activityUrl.empty() && url == _activityUrl)) {
        GameDebugger::sendLog(kTag, 0, "Error: configuration %s could not be fetched, kept what was there", url.c_str());
        return;
    }
    if (_awaitedActivityUrls.erase(url) == 0) {
        GameDebugger::sendLog(kTag, 0, "Error: announcement file %s could not be fetched", url.c_str());
        return;
    }
    GameDebugger::sendLog(kTag, 0, "Error: activity file %s could not be fetched, its activities are left out", url.c_str());
    // The activities are dropped before the countdown: if this was the last file, whoever receives
    // message 17 already finds the shortened list.
    m_activityParser->keepActivities([&url](const ActivityConfig& a) { return a.tabBgUrl != url && a.extraUrl != url; });
    countDownActivityFile();
}

void ActivityHelper::countDownActivityFile() {
    --_remainDownloads;
    // The count starts at the number of awaited addresses and drops once for each, so the message
    // is posted when the last one ends, whether it arrived or failed.
    if (_remainDownloads != 0) return;
    GameDebugger::sendLog(kTag, 0, "Download All Activity Resources Done!");
    TMessage::getInstance()->sendMsg(kMsgActivityResourcesDone);
}

// Also called by ActivityDocument::readUnits for files already on disk. Those were never awaited,
// so recording them does not touch the count.
void ActivityHelper::insertUrlToDownloadedSet(const std::string& url) { _downloadedUrls.insert(url); }

const std::vector<AnnouncementConfig*>& ActivityHelper::getAnnouncementConfig() const {
    return m_announcementParser->getAnnouncememtConfig();
}

}  // namespace fightNS
