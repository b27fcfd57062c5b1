/*
 * Runs the activity service against a game server in the same process and checks what it asks for
 * and what it keeps. An activity document is put on disk and announced as downloaded; the service
 * then drops entries outside their period and sends requests for the kinds that remain. Answers
 * come in two ways: handed straight to the message tool, where their effect is checked at once, or
 * sent by the local server, where the test pumps until they show. Requests are counted after
 * flushed().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "ActivityDevice.h"
#include "CarnivalCommonRequest.pb.h"
#include "CarnivalConfigAnswer.pb.h"
#include "CarnivalInitAnswer.pb.h"
#include "EnterGameAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "MaChaiListRequest.pb.h"
#include "RankSetAnswer.pb.h"
#include "RankSetRequest.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "comm/Network.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "comm/ServerTimeManager.h"
#include "engine/FileUtils.h"
#include "modules/active/ActivityHelper.h"
#include "platform/engine/TempDir.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"

using fightNS::ActivityHelper;

namespace {

// The service over the local game server, a writable folder of its own, a notify file naming
// the activity address and saved login data with server 7.
class ActivityService : public OverLocalServer<ScreenTest> {
protected:
    // The helper is created last, once the device files, the writable path and the search path are
    // in place, so that what it reads comes from this folder.
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal check inside the base SetUp leaves that function only, so without this line the
        // set-up would go on without its base.
        if (HasFatalFailure()) return;
        root_ = dir_.path() + "/";
        writeActivityDevice(root_, "http://127.0.0.1:9/activity/%d/config.json", 7);
        cocos2d::FileUtils::getInstance()->setWritablePath(root_);
        // The second argument puts the folder ahead of the other search paths, so its files are
        // found first.
        cocos2d::FileUtils::getInstance()->addSearchPath(root_ + "bundle/", true);
        ActivityHelper::destroyInstance();
        helper_ = ActivityHelper::getInstance();
    }
    // The helper goes while the base's server and screen still stand, the reverse of SetUp.
    void TearDown() override {
        ActivityHelper::destroyInstance();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // The activity document with `config` arrives and is parsed.
    void activityArrives(const std::string& config) {
        // Comes first because the address passed to onDownloadJson below is empty until it has
        // been worked out.
        ASSERT_TRUE(helper_->getActivityUrlFromConfig());
        std::filesystem::create_directories(root_ + "activity/7");
        std::ofstream(helper_->getActivityJsonPath())
            << "{\"res_root\":\"http://127.0.0.1:9/act/\",\"resources\":[],\"config\":[" << config << "]}";
        helper_->onDownloadJson(helper_->getActivityUrl());
        flushed();
    }
    // The carnival's state answer (768) with one winner of each list, as the open carnival hears it.
    void carnivalWinnersArrive() {
        CarnivalInitAnswer a;
        a.set_result(0);
        // The add_ calls return pointers into the answer, which keeps ownership, so nothing is
        // freed here.
        CarnivalDiamondRecordData* jackpot = a.add_diamondrecordlist();
        jackpot->set_playername("Ada");
        jackpot->set_diamondnum(500);
        CarnivalItemRecordData* item = a.add_itemrecordlist();
        item->set_playername("Bo");
        item->set_itemid(70011);
        item->set_itemnum(2);
        tool_->sendMsg(768, &a);
    }
    // The id is written as text because the parser does not read a numeric one. For example
    // entry(1, 100, 200, "7") gives type "Recharge", start 100, end 200 and id "7".
    static std::string entry(int type, long long start, long long end, const char* id = "0") {
        return "{\"type\":\"" + typeText(type) + "\",\"start\":" + std::to_string(start) + ",\"end\":" +
               std::to_string(end) + ",\"id\":\"" + id + "\"}";
    }
    // The document's text of each kind, written here from the activity list.
    static std::string typeText(int type) {
        static const char* const first[] = {
            "", "Recharge", "Text", "Image", "Mammon", "DailyReward", "McStarUp", "SingleRD", "EveryDayReward", "Vip",
            "Yueka", "shengxing", "goumaitili", "leijisuipian", "goumaimingyunbi", "goumaijinbi", "quanminaizhuanzhuan",
            "longzhenghudou", "zhongyiwushuang", "shanyaozhiyi", "baqiwenshen", "shengjidaren", "leitaizhiba",
            "zuiqiangbazhu", "junhuokuangren", "shishangdaren", "baoshidaheng", "wujintiaozhan", "yumantianxia",
            "qunlongzhishou"};
        if (type < 30) return first[type];
        static const int twin[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
        if (type < 45) return std::string("DTD_") + first[twin[type - 30]];
        return std::string("DTD_") + first[type - 45 + 17];
    }
    // The server clock, which the screen fixture drives.
    static long long now() { return static_cast<long long>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec()); }
    // Gives a default message when no such request came, whose fields then read as zero or empty.
    // The callers therefore check the number of requests as well.
    template <class M>
    M lastBody(uint16_t id) {
        M m;
        const auto frames = server_.receivedWithId(id);
        if (!frames.empty()) m.ParseFromString(frames.back().body);
        return m;
    }

    TempDir dir_;
    std::string root_;
    ActivityHelper* helper_ = nullptr;
};

TEST_F(ActivityService, TheServerStepKeepsCurrentActivitiesAndAsksEachKindForItsSettings) {
    std::string config;
    for (int type = 0; type <= 57; ++type) config += (type ? "," : "") + entry(type, now() - 5, now() + 3600, "7");
    // The three extra entries repeat kinds 1, 4 and 5, whose requests must still go out once each.
    config += "," + entry(1, now() + 3600, now() + 7200) + "," + entry(4, now() - 7200, now() - 1) + "," + entry(5, 0, 0);
    activityArrives(config);
    EXPECT_EQ(helper_->getActivityConfig().size(), 58u) << "the future, past and empty periods are gone";
    // Maps the request number to the kind that sends it; the kind serves only the failure message.
    const std::map<int, int> settings = {{431, 1}, {433, 4}, {435, 5}, {451, 6}, {457, 7}, {489, 8}, {501, 9},
                                         {573, 11}, {525, 12}, {537, 13}, {549, 14}, {561, 15}, {477, 30},
                                         {479, 33}, {481, 34}, {483, 36}, {495, 37}, {507, 38}, {567, 39},
                                         {519, 40}, {531, 41}, {543, 42}, {555, 43}};
    for (const auto& [request, type] : settings) EXPECT_EQ(sent(request), 1u) << "kind " << type << " request " << request;
    // Kinds 17 to 29 and 45 to 57 share request 709 and differ in its type field, 0 to 12 and 13
    // to 25. With 26 distinct values between 0 and 25 and 26 requests in all, each type was asked
    // for exactly once.
    std::set<uint32_t> ranks;
    for (const auto& f : server_.receivedWithId(709)) {
        RankSetRequest r;
        ASSERT_TRUE(r.ParseFromString(f.body));
        ranks.insert(r.type());
    }
    EXPECT_EQ(ranks.size(), 26u);
    EXPECT_EQ(*ranks.begin(), 0u);
    EXPECT_EQ(*ranks.rbegin(), 25u);
    EXPECT_EQ(sent(709), 26u);
    // Kinds 16 and 44 are both in the document, yet one such request goes out. It carries the
    // entry's text id "7" as a number.
    ASSERT_EQ(sent(765), 1u);
    EXPECT_EQ(lastBody<CarnivalCommonRequest>(765).activityid(), 7u);
    EXPECT_NE(helper_->_zhuanzhuanManage, nullptr);
}

// A period that starts at this very second counts as running, and one whose last second has passed
// does not. The dropped entry's kind must send no request either.
TEST_F(ActivityService, ABoundaryStartStaysAndAnEndASecondAgoGoes) {
    activityArrives(entry(1, now(), now() + 100) + "," + entry(4, now() - 100, now() - 1));
    ASSERT_EQ(helper_->getActivityConfig().size(), 1u);
    EXPECT_EQ(helper_->getActivityConfig()[0]->type, 1);
    EXPECT_EQ(sent(431), 1u);
    EXPECT_EQ(sent(433), 0u);
}

TEST_F(ActivityService, ASecondLotteryWheelReplacesTheEventWithAFreshOne) {
    activityArrives(entry(44, now() - 5, now() + 100, "7"));
    // Checked before the second arrival and not used after it, since the object may be gone by
    // then. The empty winner list, not the address, shows that the event is a fresh one.
    const fightNS::ZhuanzhuanManage* first = helper_->_zhuanzhuanManage.get();
    ASSERT_NE(first, nullptr);
    carnivalWinnersArrive();
    activityArrives(entry(44, now() - 5, now() + 100, "8"));
    EXPECT_EQ(sent(765), 2u);
    EXPECT_EQ(lastBody<CarnivalCommonRequest>(765).activityid(), 8u);
    ASSERT_NE(helper_->_zhuanzhuanManage, nullptr);
    EXPECT_TRUE(helper_->_zhuanzhuanManage->crossServerRecords().empty()) << "the other event's winners go";
}

// The activities are asked anew after a re-login: the same event keeps the winners an open
// carnival lists, which nothing asks for again.
TEST_F(ActivityService, TheSameLotteryWheelFetchedAgainKeepsItsWinners) {
    activityArrives(entry(44, now() - 5, now() + 100, "7"));
    ASSERT_NE(helper_->_zhuanzhuanManage, nullptr);
    carnivalWinnersArrive();
    // Fixes the starting count, so the same 1 after the second arrival shows that the winner was
    // neither lost nor doubled.
    ASSERT_EQ(helper_->_zhuanzhuanManage->crossServerRecords().size(), 1u);
    activityArrives(entry(44, now() - 5, now() + 100, "7"));
    EXPECT_EQ(sent(765), 2u) << "the event is asked for again";
    ASSERT_NE(helper_->_zhuanzhuanManage, nullptr);
    EXPECT_EQ(helper_->_zhuanzhuanManage->crossServerRecords().size(), 1u);
    EXPECT_EQ(helper_->_zhuanzhuanManage->localServerRecords().size(), 1u);
}

TEST_F(ActivityService, AnswersAreStoredAsTheyComeAndReplacedInPlace) {
    // The reference is held across both answers: the getter must go on returning the same object,
    // so that a holder sees the new content without asking again.
    const TiantianyouliSetAnswer& kept = helper_->getCumData();
    EXPECT_EQ(kept.content(), "");
    TiantianyouliSetAnswer a;
    a.set_content("first");
    a.set_startyear(2015);
    tool_->sendMsg(432, &a);
    EXPECT_EQ(kept.content(), "first");
    a.set_content("second");
    // Leaves the year out of the second answer. A merge would keep 2015 from the first; a
    // replacement leaves the field unset.
    a.clear_startyear();
    tool_->sendMsg(432, &a);
    EXPECT_EQ(&helper_->getCumData(), &kept);
    EXPECT_EQ(kept.content(), "second");
    EXPECT_FALSE(kept.has_startyear()) << "the whole answer, not a merge";
    EXPECT_EQ(helper_->getCumData_DTD().content(), "") << "the other family keeps its own";
    // The same message under another number goes to the DTD store. Request and answer numbers are
    // neighbours here: 431 is answered by 432, and 477 by 478.
    tool_->sendMsg(478, &a);
    EXPECT_EQ(helper_->getCumData_DTD().content(), "second");
}

TEST_F(ActivityService, RankAnswersAreKeptByTheirActivityKind) {
    EXPECT_EQ(helper_->getActivityData(20).startyear(), 0u) << "none yet";
    const struct {
        uint32_t type;
        int kind;
    } cases[] = {{0, 17}, {12, 29}, {13, 45}, {25, 57}, {26, 17}};
    // Types 0 to 12 map to kind 17 + type and 13 to 25 to kind 32 + type, so 13 gives 45 and 25
    // gives 57. A type outside that range falls back to 17.
    for (const auto& c : cases) {
        RankSetAnswer a;
        a.set_type(c.type);
        a.set_startyear(2000 + c.type);
        tool_->sendMsg(710, &a);
        EXPECT_EQ(helper_->getActivityData(c.kind).startyear(), 2000 + c.type) << c.type;
    }
    // Five answers leave four entries, because type 26 falls back to kind 17 and replaces the
    // answer of type 0.
    EXPECT_EQ(helper_->getRankActivityData().size(), 4u);
    EXPECT_EQ(ActivityHelper::getRankMappingType(-1), 17);
    // Even a document without activities runs the server step, which is what empties the store.
    activityArrives("");
    EXPECT_TRUE(helper_->getRankActivityData().empty()) << "emptied at every server step";
}

TEST_F(ActivityService, ALotteryWheelConfigurationOpensTheWheelAndAsksForItsBag) {
    CarnivalConfigAnswer refused;
    refused.set_result(4);
    tool_->sendMsg(766, &refused);
    EXPECT_FALSE(helper_->hasCarnivalConfig);
    // The refused answer carried 4, so reading 0 here shows that it was not stored.
    EXPECT_EQ(helper_->getZhuanzhuanData_DTD().result(), 0u);
    flushed();
    EXPECT_EQ(sent(26), 0u);
    CarnivalConfigAnswer good;
    good.set_result(0);
    tool_->sendMsg(766, &good);
    EXPECT_TRUE(helper_->hasCarnivalConfig);
    // A stored result of 0 and an unset one read the same, so presence is what tells that the
    // answer was kept.
    EXPECT_TRUE(helper_->getZhuanzhuanData_DTD().has_result());
    flushed();
    ASSERT_EQ(sent(26), 1u);
    EXPECT_EQ(lastBody<ListBagRequest>(26).bagtype(), 13u);
}

TEST_F(ActivityService, TheServersAnswersOverLoopbackReachTheGetters) {
    activityArrives(entry(1, now() - 5, now() + 100) + "," + entry(37, now() - 5, now() + 100) + "," +
                    entry(19, now() - 5, now() + 100) + "," + entry(44, now() - 5, now() + 100, "3"));
    // Waits for one sign from each of the four entries, since their answers may come in any order.
    ASSERT_TRUE(pump([this] {
        return helper_->getCumData().content() == "activity 432" && helper_->getEveryRewardData_DTD().has_content() &&
               helper_->getActivityData(19).startyear() != 0 && helper_->hasCarnivalConfig;
    }));
    EXPECT_EQ(helper_->getEveryRewardData_DTD().content(), "activity 496");
    // Kind 19 is asked for as rank type 19 - 17 = 2.
    EXPECT_EQ(helper_->getActivityData(19).type(), 2u);
    // Kind 37 is the twin of kind 8, and its answer must not fill the store of kind 8.
    EXPECT_EQ(helper_->getEveryRewardData().content(), "") << "not asked";
}

TEST_F(ActivityService, EnteringTheGameStartsTheDownloadTheRatesAndTheHenchmen) {
    // Other managers hear 10 too and ask for bags, and the older henchman manager asks for its
    // own list (163 naming no section) once the henchman bag's answer comes, whenever that is;
    // the newer generation's whole list (163 of every section) is this refresh's own.
    const auto wholeLists = [this] {
        size_t n = 0;
        for (const auto& f : server_.receivedWithId(163)) {
            MaChaiListRequest r;
            if (r.ParseFromString(f.body) && r.has_section() && r.section() == 0xFFFFFFFFu) ++n;
        }
        return n;
    };
    // A result other than 0 means the game was not entered, so nothing may be requested and the
    // activity address stays empty.
    EnterGameAnswer refused;
    refused.set_result(2);
    tool_->sendMsg(10, &refused);
    flushed();
    EXPECT_EQ(sent(517), 0u);
    EXPECT_EQ(wholeLists(), 0u);
    EXPECT_EQ(helper_->getActivityUrl(), "");
    EnterGameAnswer entered;
    entered.set_result(0);
    tool_->sendMsg(10, &entered);
    flushed();
    EXPECT_EQ(sent(517), 1u);
    EXPECT_EQ(wholeLists(), 1u);
    // The %d of the notify file's address is filled with the saved server number 7.
    EXPECT_EQ(helper_->getActivityUrl(), "http://127.0.0.1:9/activity/7/config.json");
}

// The server's function notice marks the kinds of its function numbers (0 is the daily reward,
// kind 5; 23 is none), and an empty one takes the city's mark away again.
TEST_F(ActivityService, TheServersFunctionNoticeMarksItsKindsOverLoopback) {
    int marks = 0;
    struct Count {
        int* n;
        void on(TEvent*) { ++*n; }
    } count{&marks};
    TEventHandle<Count> handle{&count, &Count::on};
    TMessage::getInstance()->listenMsg(ActivityHelper::kMsgActivityMarks, handle);
    // A copy: changes to it reach the server only through setWorld, and the client only with the
    // notice pushed after that.
    ActivityWorld w = server_.activities().world();
    // Function 0 is named twice to show that a duplicate does no harm: the notice still raises one
    // message, and kind 5 is simply marked.
    w.functions = {0, 0, 23};
    server_.activities().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(463));
    ASSERT_TRUE(pump([this] { return helper_->isNeedMaincityRedPoint(); }));
    EXPECT_EQ(marks, 1);
    for (int kind = 0; kind <= 57; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(helper_->isNeedRedPoint(kind), kind == 5);
    }
    w.functions.clear();
    server_.activities().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(463));
    // Waits for the second message and not for the marks to vanish, so the checks below run once
    // the empty notice has been handled.
    ASSERT_TRUE(pump([&] { return marks == 2; }));
    EXPECT_FALSE(helper_->isNeedMaincityRedPoint());
    EXPECT_FALSE(helper_->isNeedRedPoint(5));
    // The handle points at locals of this test, so it is taken off the message centre before they
    // go out of scope.
    TMessage::getInstance()->removeMsg(ActivityHelper::kMsgActivityMarks, handle);
}

}  // namespace
