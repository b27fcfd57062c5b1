#pragma once
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GetActRateSetAnswer.pb.h"
#include "comm/TEventDispathcher.h"
#include "modules/active/AnnouncementConfig.h"

namespace fightNS {

class ActivityParser;
class AnnouncementParser;
class NDownloader;

// The activity service, its download side: the announcement document's address from
// "notify/notify.config" and the platform, the activity document's from the same file and the
// saved server id, their downloads into the writable "activity/" folder (the activity's under
// "activity/<server>/"), their parses and then their resource files, each counted present once
// it is on disk with its digest. The activity document's own resources count down to local
// message 17; the announcement's never do. Main thread only; the downloads run on threads of
// their own and end here.
class ActivityHelper {
public:
    static ActivityHelper* getInstance();
    // Forgets the service (tests); the next getInstance builds a new one.
    static void destroyInstance();

    // Builds the address and starts the configuration's download.
    void startAnnouncementWork();
    // How often the work was started in this process (the start-up must start it once).
    static int startCount();

    bool getAnnouncementUrlFromConfig();
    // Builds the activity address and, when it can, starts the document's download; at every
    // entering of the game.
    void startActivityWork();
    // False, with a log line, without "activity" in the notify file or a saved server id.
    bool getActivityUrlFromConfig();
    // Every resource the last activity parse listed has arrived.
    bool isActivityResDownloadDone() const { return _remainDownloads == 0; }
    int getRemainDownloads() const { return _remainDownloads; }
    const std::string& getActivityUrl() const { return _activityUrl; }
    const std::string& getActivityJsonPath() const { return _activityJsonPath; }
    ActivityParser* getActivityParser() const { return m_activityParser.get(); }
    static constexpr int kMsgActivityResourcesDone = 17;
    // A download of the configuration or of one of its resources has ended well.
    void onDownloadJson(const std::string& url);
    void insertUrlToDownloadedSet(const std::string& url);

    std::set<std::string> getDownloadedURL() const { return _downloadedUrls; }
    bool getIsConfigParseDone() const { return _isConfigParseDone; }
    const std::vector<AnnouncementConfig*>& getAnnouncementConfig() const;

    const std::string& getStoragePath() const { return _storagePath; }
    const std::string& getAnnouncementUrl() const { return _announcementUrl; }
    NDownloader* getDownloader() const { return m_downloader.get(); }

    ~ActivityHelper();

    // The multiplier of rate kind `type` in force at the server time now: the first entry of
    // that kind in the last rate answer decides; 1 without one (or before the service exists).
    static double getRateDataByType(int type);
    // Asks for the rates (517).
    void getRateData();

    // Whether the lottery wheel's configuration has arrived; forgotten when the session ends.
    bool hasCarnivalConfig = false;

    // Activity kinds with something to claim, from the server's function notification (463);
    // kind 10 is the monthly card's own mark, from local message 370. The main city's point is
    // on while any is. Each change posts local message 931.
    bool isNeedRedPoint(int type) const;
    bool isNeedMaincityRedPoint() const { return _needMaincityRedPoint; }
    void onRedPointNotify(TEvent* event);
    void onYuekaRedPotinNotify(TEvent* event);
    void onGetRaceData(TEvent* event);
    static constexpr int kMsgActivityMarks = 931;

private:
    ActivityHelper();

    std::string _storagePath;
    std::string _announcementUrl;
    std::string _announcementJsonPath;
    std::string _activityUrl;
    std::string _activityJsonPath;
    bool _isConfigParseDone = false;
    int _remainDownloads = -1;
    // The addresses the last activity parse sent for; only these count the activity down.
    std::set<std::string> _awaitedActivityUrls;
    std::set<std::string> _downloadedUrls;
    std::map<int, bool> _redPoints;
    bool _yuekaRedPoint = false;
    bool _needMaincityRedPoint = false;
    GetActRateSetAnswer _rates;
    TEventHandle<ActivityHelper> m_redPointHandle{this, &ActivityHelper::onRedPointNotify};
    TEventHandle<ActivityHelper> m_yuekaHandle{this, &ActivityHelper::onYuekaRedPotinNotify};
    TEventHandle<ActivityHelper> m_rateHandle{this, &ActivityHelper::onGetRaceData};
    std::unique_ptr<AnnouncementParser> m_announcementParser;
    std::unique_ptr<ActivityParser> m_activityParser;
    std::unique_ptr<NDownloader> m_downloader;
};

}  // namespace fightNS
