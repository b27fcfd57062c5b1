#pragma once
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CaishenjiadaoSetAnswer.pb.h"
#include "CarnivalConfigAnswer.pb.h"
#include "DanbichongzhiSetAnswer.pb.h"
#include "GetActRateSetAnswer.pb.h"
#include "HuodesuipianSetAnswer.pb.h"
#include "MachaiShengxingriSetAnswer.pb.h"
#include "RankSetAnswer.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "comm/TEventDispathcher.h"
#include "modules/active/ActivityConfig.h"
#include "modules/active/AnnouncementConfig.h"
#include "modules/active/ZhuanzhuanManage.h"

namespace fightNS {

class ActivityParser;
class AnnouncementParser;
class NDownloader;

// The activity service. At every entering of the game it fetches the activity document, keeps
// the activities whose period holds the server time, asks the server for each one's settings
// and keeps the latest answer of every kind (and the rank activities' by kind) for the tabs;
// it also keeps the activity marks and the rate multipliers. Its download side: the
// announcement document's address from
// "notify/notify.config" and the platform, the activity document's from the same file and the
// saved server id, their downloads into the writable "activity/" folder (the activity's under
// "activity/<server>/"), their parses and then their resource files, each counted present once
// it is on disk with its digest. The activity document's own resources count down to local
// message 17; the announcement's never do; a file whose last try failed counts down too, and
// the activities that need it are left out. Main thread only; the downloads run on threads of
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
    // A download's last try has failed: one line names the file. A resource of the activity
    // document then counts down like an arrived one, and the activities that need it are left
    // out; a document that never came leaves the previous data as it is.
    void onDownloadFailed(const std::string& url);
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

    // Whether the lottery wheel's configuration has arrived (766 with result 0); the settings'
    // log-out and account switch set it back.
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

    // The server step after each parse of the activity document: the activities whose period
    // holds the server time now stay (both ends included), and each asks for its settings.
    void getActiveDataFromServer();
    // The current activities, after the server step.
    const std::vector<ActivityConfig*>& getActivityConfig() const;

    // The settings of each kind, the latest answer as it came; empty before one.
    const TiantianyouliSetAnswer& getCumData() const { return stored<TiantianyouliSetAnswer>(432); }
    const TiantianyouliSetAnswer& getCumData_DTD() const { return stored<TiantianyouliSetAnswer>(478); }
    const CaishenjiadaoSetAnswer& getMammonData() const { return stored<CaishenjiadaoSetAnswer>(434); }
    const CaishenjiadaoSetAnswer& getMammonData_DTD() const { return stored<CaishenjiadaoSetAnswer>(480); }
    const TiantianyouliSetAnswer& getDialyData() const { return stored<TiantianyouliSetAnswer>(436); }
    const TiantianyouliSetAnswer& getDialyData_DTD() const { return stored<TiantianyouliSetAnswer>(482); }
    const MachaiShengxingriSetAnswer& getMazaiStarUpDat() const { return stored<MachaiShengxingriSetAnswer>(452); }
    const DanbichongzhiSetAnswer& getSingleRewardData() const { return stored<DanbichongzhiSetAnswer>(458); }
    const DanbichongzhiSetAnswer& getSingleRewardData_DTD() const { return stored<DanbichongzhiSetAnswer>(484); }
    const TiantianyouliSetAnswer& getEveryRewardData() const { return stored<TiantianyouliSetAnswer>(490); }
    const TiantianyouliSetAnswer& getEveryRewardData_DTD() const { return stored<TiantianyouliSetAnswer>(496); }
    const TiantianyouliSetAnswer& getVipRewardData() const { return stored<TiantianyouliSetAnswer>(502); }
    const TiantianyouliSetAnswer& getVipRewardData_DTD() const { return stored<TiantianyouliSetAnswer>(508); }
    const HuodesuipianSetAnswer& getMCStarUpRewardData() const { return stored<HuodesuipianSetAnswer>(574); }
    const HuodesuipianSetAnswer& getMCStarUpRewardData_DTD() const { return stored<HuodesuipianSetAnswer>(568); }
    const TiantianyouliSetAnswer& getBuyStrengthData() const { return stored<TiantianyouliSetAnswer>(526); }
    const TiantianyouliSetAnswer& getBuyStrengthData_DTD() const { return stored<TiantianyouliSetAnswer>(520); }
    const HuodesuipianSetAnswer& getBuyMCChipData() const { return stored<HuodesuipianSetAnswer>(538); }
    const HuodesuipianSetAnswer& getBuyMCChipData_DTD() const { return stored<HuodesuipianSetAnswer>(532); }
    const TiantianyouliSetAnswer& getBuyFateCoinData() const { return stored<TiantianyouliSetAnswer>(550); }
    const TiantianyouliSetAnswer& getBuyFateCoinData_DTD() const { return stored<TiantianyouliSetAnswer>(544); }
    const TiantianyouliSetAnswer& getBuyGoldData() const { return stored<TiantianyouliSetAnswer>(562); }
    const TiantianyouliSetAnswer& getBuyGoldData_DTD() const { return stored<TiantianyouliSetAnswer>(556); }
    const CarnivalConfigAnswer& getZhuanzhuanData_DTD() const { return stored<CarnivalConfigAnswer>(766); }

    // The settings request of an activity kind (431 for kind 1 and so on); false for a kind
    // without one.
    bool sendSettingsRequest(int type);
    void sendZhuanzhuanData_DTD(int activityId);
    // Asks for the settings of rank activity `rankIndex` (709).
    void onRankActivityDataCall(int rankIndex);
    // The latest rank settings of an activity kind, empty before one.
    RankSetAnswer getActivityData(int type) const;
    std::map<int, RankSetAnswer> getRankActivityData() const { return _rankActivityData; }
    static int getRankMappingType(int rankIndex);

    void onSettingsAnswer(TEvent* event);
    void onRankActivityDataBack(TEvent* event);
    void onGetZhuanzhuanData_DTD(TEvent* event);
    // Entering the game (10): with result 0 the activity download, the rates and the henchmen.
    void onConnectServer(TEvent* event);

    // The lottery-wheel event of the current activity, null before one.
    std::unique_ptr<ZhuanzhuanManage> _zhuanzhuanManage;
    int _zhuanzhuanEventId = 0;  // the lottery wheel event the records are of

private:
    ActivityHelper();
    // One file of the last activity parse has ended, fetched or not: 17 after the last.
    void countDownActivityFile();
    template <class M>
    const M& stored(int answerId) const {
        return static_cast<const M&>(*_answers.at(answerId));
    }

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
    std::map<int, std::unique_ptr<google::protobuf::MessageLite>> _answers;  // by answer id
    std::map<int, RankSetAnswer> _rankActivityData;
    TEventHandle<ActivityHelper> m_settingsHandle{this, &ActivityHelper::onSettingsAnswer};
    TEventHandle<ActivityHelper> m_rankHandle{this, &ActivityHelper::onRankActivityDataBack};
    TEventHandle<ActivityHelper> m_carnivalHandle{this, &ActivityHelper::onGetZhuanzhuanData_DTD};
    TEventHandle<ActivityHelper> m_enterHandle{this, &ActivityHelper::onConnectServer};
    TEventHandle<ActivityHelper> m_redPointHandle{this, &ActivityHelper::onRedPointNotify};
    TEventHandle<ActivityHelper> m_yuekaHandle{this, &ActivityHelper::onYuekaRedPotinNotify};
    TEventHandle<ActivityHelper> m_rateHandle{this, &ActivityHelper::onGetRaceData};
    std::unique_ptr<AnnouncementParser> m_announcementParser;
    std::unique_ptr<ActivityParser> m_activityParser;
    std::unique_ptr<NDownloader> m_downloader;
};

}  // namespace fightNS
