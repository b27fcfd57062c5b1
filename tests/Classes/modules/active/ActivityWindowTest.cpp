// The activity window over its sample layout: which activities it lists, the tab switch and the
// monthly-card jump, the header, the red dots, the wait for the activity files and the close
// button.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ActivityDevice.h"
#include "AttrIdDefine.h"
#include "FunctionAvailableNotify.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "../common/KitLog.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/ActTextLayer.h"
#include "modules/active/ui/BuyFateCoinLayer.h"
#include "modules/active/ui/BuyGoldLayer.h"
#include "modules/active/ui/BuyMCChipLayer.h"
#include "modules/active/ui/BuyStrengthLayer.h"
#include "modules/active/ui/CumulativeRechargeLayer.h"
#include "modules/active/ui/EverydayRechargeLayer.h"
#include "modules/active/ui/RankActivityLayer.h"
#include "modules/active/ui/DailyRewardLayer.h"
#include "modules/active/ui/MazaiShengxingJiangliLayer.h"
#include "modules/active/ui/MercenaryStarLayer.h"
#include "modules/active/ui/SingleRewardLayer.h"
#include "modules/active/ui/VipRewardLayer.h"
#include "modules/active/ui/MammonLayer.h"
#include "modules/active/ui/YuekaLayer.h"
#include "modules/active/ui/ZhuanzhuanLayer.h"
#include "modules/common/WaitUtil.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActiveNotifyTabNode.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "platform/engine/TempDir.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"

using fightNS::ActiveNotifyTabNode;
using fightNS::ActivityAnnouncementContainerMediator;
using fightNS::ActivityHelper;

namespace {

// Ends in a slash because file names are appended straight to it. The joined text has to match
// exactly on both sides: it is what the document's res_root yields and what the tests report as
// downloaded.
constexpr const char* kRoot = "http://127.0.0.1:9/act/";

// The player hangs off a singleton, so what a test writes here is what the window's header and
// rules read later.
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// One activity of a test document. The start and end are in seconds of server time, the unit now()
// returns, and both file names are relative to the sample folder.
struct Entry {
    int type;
    long long start, end;
    const char* tab;   // a picture of the sample data's activity folder
    const char* page;  // "" for none
};

// The service over a writable folder of its own (server 7), its document written and parsed
// here with the sample pictures and pages copied beside it, and the window opened on the scene
// as the city opens it.
class ActivityWindow : public ScreenTest {
protected:
    // The order matters: the clock and the writable folder are in place before the activity
    // service is created anew, so it starts from this test's folder and not from an earlier one.
    // The player's level and money are fixed numbers that the header test counts on.
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // tested here before going on.
        if (HasFatalFailure()) return;
        clock_.set(1425438000000ull);  // 2015-03-04 03:00 UTC: calendar days of the settings make sense
        root_ = dir_.path() + "/";
        writeActivityDevice(root_, "http://127.0.0.1:9/activity/%d/config.json", 7);
        cocos2d::FileUtils::getInstance()->setWritablePath(root_);
        // The second argument puts the bundle folder at the front of the search order, ahead of
        // paths already registered.
        cocos2d::FileUtils::getInstance()->addSearchPath(root_ + "bundle/", true);
        // Destroying first makes getInstance() build a new service. The pointer kept in helper_ is
        // valid until the next destroyInstance().
        ActivityHelper::destroyInstance();
        helper_ = ActivityHelper::getInstance();
        me()->setAttr(fightNS::ATTR_LEVEL, 2);
        me()->setAttr(fightNS::ATTR_GOLD, 1234567);
        me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
        // Neither card is held at the start, so a stamina bonus appears only where a test switches
        // a card on.
        me()->m_timedCardActive = false;
        me()->m_lifetimeCardOwned = false;
        // The wheel tabs ask their service as they are made: nothing answers there.
        savedSettings_ = fightNS::HttpServiceSettings::get();
        fightNS::HttpServiceSettings::get().wheelHost = "127.0.0.1";
        fightNS::HttpServiceSettings::get().wheelPort = 9;
    }
    // The window goes before the service whose activities it lists. The wait layer is kept in a
    // static, so it is stopped here or a test that ends while waiting would hand it to the next
    // one.
    void TearDown() override {
        fightNS::HttpServiceSettings::get() = savedSettings_;
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(100);
        fightNS::WaitUtil::stopWaiting();
        ActivityHelper::destroyInstance();
        ScreenTest::TearDown();
    }
    // A full copy of the settings taken before SetUp changes the wheel address; TearDown writes it
    // back because the settings object is shared by the process.
    fightNS::HttpServiceSettings savedSettings_;
    static long long now() { return static_cast<long long>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec()); }
    // The document of `entries` arrives; `missing` files are listed as still to come, and only
    // the files in `ready` (all of them when empty) count as downloaded.
    void documentArrives(const std::vector<Entry>& entries, const std::vector<std::string>& missing = {},
                         const std::vector<std::string>& ready = {}) {
        // The address is worked out first, as the json path and the activity address used further
        // down are asked of the helper afterwards. The assertion ends only this helper function on
        // failure, not the calling test.
        ASSERT_TRUE(helper_->getActivityUrlFromConfig());
        // The 7 is the server number given to writeActivityDevice in SetUp; the two have to agree.
        const std::string folder = root_ + "activity/7/";
        std::filesystem::create_directories(folder);
        std::string config, resources;
        std::vector<std::string> files;
        // Builds the config array as text. The comma is written before an entry when something is
        // already there, so one entry gives {..} and two give {..},{..}. Start and end go in as
        // bare numbers, not quoted strings.
        for (const Entry& e : entries) {
            config += std::string(config.empty() ? "" : ",") + "{\"type\":\"" + typeText(e.type) + "\",\"tab-bg\":\"" + e.tab +
                      "\",\"date\":\"d\",\"start\":" + std::to_string(e.start) + ",\"end\":" + std::to_string(e.end);
            // An activity without a page gets no "extra" key at all, rather than an empty one.
            if (*e.page != '\0') config += std::string(",\"extra\":\"") + e.page + "\"";
            config += "}";
            files.push_back(e.tab);
            if (*e.page != '\0') files.push_back(e.page);
        }
        // The same picture may be named by several entries, and a test may call this twice, so
        // copying over an existing file must not be an error.
        for (const std::string& f : files)
            std::filesystem::copy_file(build_ + "/sample_data/activity/" + f, folder + f,
                                       std::filesystem::copy_options::overwrite_existing);
        // These names go into the resource list but are neither copied nor marked as downloaded,
        // which is what keeps the service waiting for them.
        for (const std::string& f : missing) resources += std::string(resources.empty() ? "" : ",") + "{\"r-path\":\"" + f + "\"}";
        // The stream is a temporary, destroyed at the end of this statement. The file is therefore
        // flushed and closed before the next line has the service read it.
        std::ofstream(helper_->getActivityJsonPath())
            << "{\"res_root\":\"" << kRoot << "\",\"resources\":[" << resources << "],\"config\":[" << config << "]}";
        // Handing over the document's own address makes the service parse the file just written.
        // The same call with a resource's address reports that resource as arrived, as the test
        // with late.png does.
        helper_->onDownloadJson(helper_->getActivityUrl());
        // Marks files as downloaded after the parse. Everything is on disk either way, so a test
        // that passes `ready` varies only what the service believes to be present.
        for (const std::string& f : ready.empty() ? files : ready) helper_->insertUrlToDownloadedSet(kRoot + f);
    }
    // The document names a kind by text while the window works with numbers. Just the kinds that
    // tests put into a document are here; a new one needs its own case, or it is written as
    // "none".
    static std::string typeText(int type) {
        switch (type) {
        case 1: return "Recharge";
        case 2: return "Text";
        case 3: return "Image";
        case 6: return "McStarUp";
        case 10: return "Yueka";
        case 16: return "quanminaizhuanzhuan";
        case 31: return "DTD_Text";
        case 32: return "DTD_Image";
        case 35: return "DTD_McStarUp";
        case 40: return "DTD_goumaitili";
        case 44: return "DTD_quanminaizhuanzhuan";
        default: return "none";
        }
    }
    // As the city's notice (or monthly-card) button opens it.
    ActivityAnnouncementContainerMediator* openWindow(bool monthlyCard = false) {
        // The id 100 is the one TearDown releases. The cast gives null when the manager returns
        // nothing or another class, and callers assert on that.
        auto* w = dynamic_cast<ActivityAnnouncementContainerMediator*>(
            fightNS::TowerMediatorManager::getInstance()->getMediator(100, true));
        if (w == nullptr) return nullptr;
        w->registerTarget(scene_);
        w->initPersonalInfo();
        // reset() builds the rows, so the jump to the monthly card has to come after it: it
        // selects one of those rows.
        w->reset();
        if (monthlyCard) w->jumpToYuekaLayer();
        w->setVisible(true);
        frame();
        return w;
    }
    // Gives the open layer only when the tab area holds exactly one child. Null can thus mean no
    // layer or several, which is why the tab switch test also checks the number of children.
    static cocos2d::Node* tabLayer(ActivityAnnouncementContainerMediator* w) {
        cocos2d::Node* area = w->getTabArea();
        return area != nullptr && area->getChildren().size() == 1 ? area->getChildren().front() : nullptr;
    }
    static std::string label(ActivityAnnouncementContainerMediator* w, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(w->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }

    TempDir dir_;
    // The temporary folder's path with a closing slash, since folder and file names are appended
    // directly.
    std::string root_;
    // Not owned: it points at the service singleton made in SetUp.
    ActivityHelper* helper_ = nullptr;
};

// Settings whose days run from `startOffsetDays` to `endOffsetDays` days from the server's today.
TiantianyouliSetAnswer days(long long now, int startOffsetDays, int endOffsetDays) {
    // Shifts by whole days of 86400 seconds and then reads the calendar date in the local zone, so
    // the result depends on the zone in force when days() is called.
    const auto at = [now](int offset) {
        std::time_t t = static_cast<std::time_t>(now + offset * 86400LL);
        std::tm local{};
        localtime_r(&t, &local);
        return local;
    };
    const std::tm a = at(startOffsetDays), b = at(endOffsetDays);
    TiantianyouliSetAnswer m;
    // A tm counts years from 1900 and months from 0, hence the two corrections. 4 March 2015 is
    // held as year 115, month 2, day 4 and stored as 2015, 3, 4.
    m.set_startyear(static_cast<uint32_t>(a.tm_year + 1900));
    m.set_startmonth(static_cast<uint32_t>(a.tm_mon + 1));
    m.set_startday(static_cast<uint32_t>(a.tm_mday));
    m.set_endyear(static_cast<uint32_t>(b.tm_year + 1900));
    m.set_endmonth(static_cast<uint32_t>(b.tm_mon + 1));
    m.set_endday(static_cast<uint32_t>(b.tm_mday));
    return m;
}

// One row of the period table. The two offsets from now are seconds, while the stored ones are
// days; the usual pair 1, 0 is the reversed range that means no settings are sent.
struct PeriodCase {
    const char* name;
    int type;
    long long startFromNow, endFromNow;
    int storedFrom, storedTo;  // days from today of the stored settings; storedFrom > storedTo: none
    bool listed;
};

class ActivityWindowPeriod : public ActivityWindow, public ::testing::WithParamInterface<PeriodCase> {};

// Runs one activity through both filters, the service's on arrival and the window's on opening,
// and looks only at whether a row is left.
TEST_P(ActivityWindowPeriod, ListsAnActivityByTheRuleOfItsKind) {
    const PeriodCase& c = GetParam();
    // The fixed clock reads 03:00 UTC, which is noon in Tokyo, so offsets of a few seconds cannot
    // cross a date line. The guard stays alive for the whole test, so the dates are written and
    // compared in the same zone.
    TzGuard tz("Asia/Tokyo");
    documentArrives({{c.type, now() + c.startFromNow, now() + c.endFromNow, "tab_news.png",
                      c.type == 2 || c.type == 31 ? "text_short.ccbi" : ""}});
    // The server step keeps activities whose period holds now; the window's own rule comes after.
    if (c.storedFrom <= c.storedTo) {
        TiantianyouliSetAnswer stored = days(now(), c.storedFrom, c.storedTo);
        // Kinds 1 and 40 are the ones with stored settings in the table: recharge settings travel
        // as message 432, the others as 520. They are sent before the window opens because its
        // list is built at that point.
        ServerTool::getInstance()->sendMsg(c.type == 1 ? 432 : 520, &stored);
    }
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getValidConfigs().size(), c.listed ? 1u : 0u);
}

// The edges differ by kind. A text with offsets 0 and 100 is refused because its start must lie
// before now, while a henchman day with the same numbers is listed. Recharge and stamina go by
// their stored days instead: with today the 4th, offsets -3 and -1 mean the 1st to the 3rd, so the
// activity is over. Kinds 16, 32, 35 and 44 stay out even inside their period.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActivityWindowPeriod,
    ::testing::Values(PeriodCase{"textInside", 2, -1, 1, 1, 0, true}, PeriodCase{"textStartingNow", 2, 0, 100, 1, 0, false},
                      PeriodCase{"textEndingNow", 2, -100, 0, 1, 0, false},
                      PeriodCase{"secondFamilyTextInside", 31, -1, 1, 1, 0, true},
                      PeriodCase{"imageStartingNow", 3, 0, 100, 1, 0, false},
                      PeriodCase{"henchmanDayAlways", 6, -1, 1, 1, 0, true}, PeriodCase{"monthlyCardAlways", 10, -1, 1, 1, 0, true},
                      // The server step's period holds both its ends.
                      PeriodCase{"henchmanDayEndingNow", 6, -100, 0, 1, 0, true},
                      PeriodCase{"henchmanDayStartingNow", 6, 0, 100, 1, 0, true},
                      PeriodCase{"henchmanDayEnded", 6, -100, -1, 1, 0, false},
                      PeriodCase{"henchmanDayNotYet", 6, 1, 100, 1, 0, false},
                      PeriodCase{"prizeWheelNever", 16, -1, 100, 1, 0, false},
                      PeriodCase{"secondImageNever", 32, -1, 100, 1, 0, false},
                      PeriodCase{"secondHenchmanDayNever", 35, -1, 100, 1, 0, false},
                      PeriodCase{"lotteryWheelNever", 44, -1, 100, 1, 0, false},
                      PeriodCase{"rechargeWithoutSettings", 1, -1, 100, 1, 0, false},
                      PeriodCase{"rechargeInItsDays", 1, -1, 100, 0, 0, true},
                      PeriodCase{"rechargeEndedYesterday", 1, -1, 100, -3, -1, false},
                      PeriodCase{"secondStaminaInItsDays", 40, -1, 100, -1, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// All files are copied to disk, so it is the set of downloaded addresses that decides here. The
// text has its tab but not its page, the henchman day lacks its tab, and the card needs nothing
// beyond its tab.
TEST_F(ActivityWindow, OnlyActivitiesWhosePicturesAreReadyAreListed) {
    documentArrives({{10, now() - 1, now() + 100, "tab_card.png", ""}, {2, now() - 1, now() + 100, "tab_news.png", "text_tall.ccbi"},
                     {6, now() - 1, now() + 100, "tab_event.png", ""}},
                    {}, {"tab_card.png", "tab_news.png"});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->getValidConfigs().size(), 1u) << "the page of the text and the henchman day's tab are not in";
    EXPECT_EQ(w->getValidConfigs()[0]->type, fightNS::YUEKA);
    EXPECT_NE(dynamic_cast<fightNS::YuekaLayer*>(tabLayer(w)), nullptr);
}

// The activity's own picture is ready, yet one outstanding resource holds back the whole list: no
// rows and a selection of -1 until it arrives.
TEST_F(ActivityWindow, OutstandingFilesShowTheWaitUntilTheLastArrives) {
    documentArrives({{6, now() - 1, now() + 100, "tab_event.png", ""}}, {"late.png"});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(fightNS::WaitUtil::_layer, nullptr);
    EXPECT_TRUE(w->getValidConfigs().empty());
    EXPECT_EQ(w->getSelectedIndex(), -1);
    // Reporting the last file is enough. The open window fills its list and opens the first tab
    // without another reset().
    helper_->onDownloadJson(std::string(kRoot) + "late.png");
    EXPECT_EQ(fightNS::WaitUtil::_layer, nullptr);
    ASSERT_EQ(w->getValidConfigs().size(), 1u);
    EXPECT_EQ(w->getSelectedIndex(), 0);
    EXPECT_NE(dynamic_cast<fightNS::MercenaryStarLayer*>(tabLayer(w)), nullptr);
}

// The tab switch by the touched row's kind: the class, its family flag, what else it is told.
TEST_F(ActivityWindow, TheTabSwitchMakesEachKindsLayerWithItsFamilyFlag) {
    // A single listed row suffices, because the touches below use cells made by hand and never
    // rows of this list.
    documentArrives({{6, now() - 1, now() + 100, "tab_event.png", ""}});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    using Check = std::function<bool(cocos2d::Node*)>;
    // Makes a check for one layer class. The probe is a null pointer that is never read; it only
    // carries the type into the generic lambda. A missing layer or one of another class fails the
    // cast and so fails the check.
    const auto family = [](auto* probe, bool dtd) {
        using T = std::remove_pointer_t<decltype(probe)>;
        return Check([dtd](cocos2d::Node* n) {
            auto* t = dynamic_cast<T*>(n);
            return t != nullptr && t->isDTD() == dtd;
        });
    };
    // Four kinds share this one class, so the kind it was told is compared as well. The family
    // flag is expected to be true for all four, 17 and 29 included.
    const auto rank = [](int type) {
        return Check([type](cocos2d::Node* n) {
            auto* t = dynamic_cast<fightNS::RankActivityLayer*>(n);
            return t != nullptr && t->isDTD() && t->getActivityType() == type;
        });
    };
    using namespace fightNS;
    // Pairs of kinds such as 1 and 30 open the same class and differ in the flag. Holding the
    // diamonds is expected for 4 and 33 alone. Kind 3 opens nothing, and standing last it also
    // shows that the layer before it was removed.
    const struct {
        int type;
        Check check;
        bool hold;
    } cases[] = {
        {1, family((CumulativeRechargeLayer*)nullptr, false), false},
        {30, family((CumulativeRechargeLayer*)nullptr, true), false},
        {4, family((MammonLayer*)nullptr, false), true},
        {33, family((MammonLayer*)nullptr, true), true},
        {5, family((DialyRewardLayer*)nullptr, false), false},
        {34, family((DialyRewardLayer*)nullptr, true), false},
        {7, family((SingleRewardLayer*)nullptr, false), false},
        {36, family((SingleRewardLayer*)nullptr, true), false},
        {8, family((EverydayRechargeLayer*)nullptr, false), false},
        {37, family((EverydayRechargeLayer*)nullptr, true), false},
        {9, family((VipRewardLayer*)nullptr, false), false},
        {38, family((VipRewardLayer*)nullptr, true), false},
        {10, family((YuekaLayer*)nullptr, false), false},
        {11, family((MazaiShengxingJiangliLayer*)nullptr, false), false},
        {39, family((MazaiShengxingJiangliLayer*)nullptr, true), false},
        {12, family((BuyStrengthLayer*)nullptr, false), false},
        {40, family((BuyStrengthLayer*)nullptr, true), false},
        {13, family((BuyMCChipLayer*)nullptr, false), false},
        {41, family((BuyMCChipLayer*)nullptr, true), false},
        {14, family((BuyFateCoinLayer*)nullptr, false), false},
        {42, family((BuyFateCoinLayer*)nullptr, true), false},
        {15, family((BuyGoldLayer*)nullptr, false), false},
        {43, family((BuyGoldLayer*)nullptr, true), false},
        {16, family((ZhuanzhuanLayer*)nullptr, false), false},
        {44, family((ZhuanzhuanLayer*)nullptr, true), false},
        {17, rank(17), false},
        {29, rank(29), false},
        {45, rank(45), false},
        {57, rank(57), false},
        {3, [](cocos2d::Node* n) { return n == nullptr; }, false},
    };
    ssize_t index = 10;  // rows the list does not have, so no touch is the selected one's
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The switch is driven by what the cell carries: the node found under kTabTag and the kind
        // set on it. The picture plays no part, so one is used for all kinds.
        auto* cell = cocos2d::extension::TableViewCell::create();
        ActiveNotifyTabNode* tab = ActiveNotifyTabNode::create("activity/tab_news.png");
        ASSERT_NE(tab, nullptr);
        tab->setType(static_cast<ActivityType>(c.type));
        cell->addChild(tab, 0, ActivityAnnouncementContainerMediator::kTabTag);
        // The index moves on after use: the first cell gets 10 and the variable becomes 11, so the
        // selection is compared with index - 1. A repeated index would count as the selected tab
        // and keep the old layer.
        cell->setIdx(index++);
        w->tableCellTouched(w->getTable(), cell);
        EXPECT_EQ(w->getSelectedIndex(), index - 1);
        EXPECT_LE(w->getTabArea()->getChildren().size(), 1u) << "the previous layer went";
        EXPECT_TRUE(c.check(tabLayer(w)));
        EXPECT_EQ(w->isHoldDiamond(), c.hold);
    }
}

TEST_F(ActivityWindow, TheHenchmanDayLearnsTheAreasOriginAndTheSameTabKeepsItsLayer) {
    // The order of the document is the order of the rows: the henchman day is row 0 and opens
    // first, the text is row 1.
    documentArrives({{6, now() - 1, now() + 100, "tab_event.png", ""}, {2, now() - 1, now() + 100, "tab_news.png", "text_tall.ccbi"}});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    auto* day = dynamic_cast<fightNS::MercenaryStarLayer*>(tabLayer(w));
    ASSERT_NE(day, nullptr);
    // The layer is told where the tab area's lower left corner lies in world coordinates, not in
    // those of its parent.
    EXPECT_EQ(day->getPos(), w->getTabArea()->convertToWorldSpace(cocos2d::Vec2::ZERO));
    w->tableCellTouched(w->getTable(), w->getTable()->cellAtIndex(0));
    EXPECT_EQ(tabLayer(w), day) << "touching the selected tab again";
    // Moving to another row replaces the layer and moves the highlight, so both frames are
    // checked: the new one shown, the old one hidden.
    w->tableCellTouched(w->getTable(), w->getTable()->cellAtIndex(1));
    auto* text = dynamic_cast<fightNS::ActTextLayer*>(tabLayer(w));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->getPage(), nullptr);
    EXPECT_TRUE(w->tabAt(1)->getSelectedFrame()->isVisible());
    EXPECT_FALSE(w->tabAt(0)->getSelectedFrame()->isVisible());
}

// A download parsed again (entering the game anew) frees the service's records; the rows built
// before still read what they listed until the next opening rebuilds them.
TEST_F(ActivityWindow, ANewDocumentLeavesTheListedRowsReadable) {
    documentArrives({{6, now() - 1, now() + 100, "tab_event.png", ""}, {2, now() - 1, now() + 100, "tab_news.png", "text_tall.ccbi"}});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    // The service now has one activity, but the window has not been reset and still shows two
    // rows. Row 1 exists only in the old list, so touching it proves that the window does not read
    // the service's freed records.
    documentArrives({{10, now() - 1, now() + 100, "tab_card.png", ""}});
    ASSERT_EQ(helper_->getActivityConfig().size(), 1u);
    w->tableCellTouched(w->getTable(), w->getTable()->cellAtIndex(1));
    auto* text = dynamic_cast<fightNS::ActTextLayer*>(tabLayer(w));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->getPage(), nullptr) << "the page of the entry as it was listed";
    // The next build of the rows takes the service's present list, and the two old entries are
    // gone.
    w->reset();
    ASSERT_EQ(w->getValidConfigs().size(), 1u);
    EXPECT_EQ(w->getValidConfigs()[0]->type, fightNS::YUEKA);
}

TEST_F(ActivityWindow, TheMonthlyCardButtonScrollsItsRowToTheBottomAndOpensIt) {
    // Five henchman days come before the card, which puts it in row 5, out of sight when the table
    // stands at its top.
    std::vector<Entry> entries(6, Entry{6, now() - 1, now() + 100, "tab_event.png", ""});
    entries[5] = Entry{10, now() - 1, now() + 100, "tab_card.png", ""};
    documentArrives(entries);
    ActivityAnnouncementContainerMediator* w = openWindow(true);
    ASSERT_NE(w, nullptr);
    // Guards the offset check below. With six rows and room for fewer than five, the offset at the
    // top is the view height less six rows, so below minus one row height; reaching 0 therefore
    // needs a real scroll.
    ASSERT_LT(w->getTable()->getViewSize().height, 5 * w->rowHeight()) << "the view holds fewer than five rows";
    EXPECT_EQ(w->getSelectedIndex(), 5);
    EXPECT_FLOAT_EQ(w->getTable()->getContentOffset().y, 0) << "row 5 is the lowest in view";
    ASSERT_NE(w->tabAt(5), nullptr);
    EXPECT_TRUE(w->tabAt(5)->getSelectedFrame()->isVisible());
    EXPECT_NE(dynamic_cast<fightNS::YuekaLayer*>(tabLayer(w)), nullptr);
    // Rows scrolled out of view may have no cell, and tabAt() then gives null, so the highlight is
    // judged for the rows that exist.
    for (ssize_t i = 0; i < 5; ++i)
        if (w->tabAt(i) != nullptr) { EXPECT_FALSE(w->tabAt(i)->getSelectedFrame()->isVisible()) << i; }
}

// A jump that finds no monthly card must leave the layer opened by reset() in place and highlight
// nothing.
TEST_F(ActivityWindow, WithoutAMonthlyCardTheFirstTabStays) {
    documentArrives({{6, now() - 1, now() + 100, "tab_event.png", ""}});
    ActivityAnnouncementContainerMediator* w = openWindow(true);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(dynamic_cast<fightNS::MercenaryStarLayer*>(tabLayer(w)), nullptr);
    EXPECT_FALSE(w->tabAt(0)->getSelectedFrame()->isVisible()) << "no row is highlighted";
}

TEST_F(ActivityWindow, TheHeaderShowsMoneyWithCommasAndStaminaWithTheCardsBonus) {
    auto* t = fightNS::GameConfigData::getInstance();
    // Row 2 goes with the player's level of 2 from SetUp. Its limit of 60 is the base of the
    // stamina text checked below.
    tagExpSet exp = tableRow<tagExpSet>(2);
    exp.maxStamina = 60;
    TableRows<tagExpSet> levels(t->m_ExpSet, {exp});
    tagFormulaConstantSet card = tableRow<tagFormulaConstantSet>(29);
    // The field takes the raw bits of a float, so the value is copied byte by byte instead of
    // assigned, which would convert it. The fraction is dropped, not rounded: 60 and 10.7 make 70,
    // not 71.
    const float bonus = 10.7f;
    std::memcpy(&card.value4, &bonus, sizeof(bonus));
    // Both replacements are named objects so that they last until the end of the test; a temporary
    // would be gone before the window opens.
    TableRows<tagFormulaConstantSet> constants(t->m_FormulaConstant, {card});
    me()->m_timedCardActive = true;
    fightNS::GlobalScheduler::getInstance()->setStrength(42);
    documentArrives({{6, now() - 1, now() + 100, "tab_event.png", ""}, {10, now() - 1, now() + 100, "tab_news.png", ""}});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(label(w, "goldNum"), "1,234,567");
    EXPECT_EQ(label(w, "diamondNum"), "1,000");
    EXPECT_EQ(label(w, "phy"), "42/70");
    // The god of wealth holds the diamonds; another tab lets them go again.
    auto* cell = cocos2d::extension::TableViewCell::create();
    ActiveNotifyTabNode* tab = ActiveNotifyTabNode::create("activity/tab_news.png");
    // No such activity is listed. A cell made by hand with an index outside the list brings the
    // window to this kind.
    tab->setType(fightNS::MAMMON);
    cell->addChild(tab, 0, ActivityAnnouncementContainerMediator::kTabTag);
    cell->setIdx(9);
    w->tableCellTouched(w->getTable(), cell);
    me()->setAttr(fightNS::ATTR_GOLD, 5000);
    me()->setAttr(fightNS::ATTR_DIAMOND, 2500);
    // Message 900 makes the header read the player again. The gold follows to 5,000, while the
    // diamonds stay at 1,000 because this tab holds them.
    TMessage::getInstance()->sendMsg(900);
    EXPECT_EQ(label(w, "goldNum"), "5,000");
    EXPECT_EQ(label(w, "diamondNum"), "1,000");
    w->tableCellTouched(w->getTable(), w->getTable()->cellAtIndex(1));
    // The message is sent again after leaving the tab, and now the diamonds move from 1,000 to
    // 2,500.
    TMessage::getInstance()->sendMsg(900);
    EXPECT_EQ(label(w, "diamondNum"), "2,500");
    // The player outlives the test, so the card is switched off again.
    me()->m_timedCardActive = false;
}

TEST_F(ActivityWindow, AMarkChangeRedrawsOnlyTheSelectedRowsDot) {
    // No tab is touched in this test, so row 0 stays the selected one and row 1 is the bystander.
    documentArrives({{6, now() - 1, now() + 100, "tab_event.png", ""}, {10, now() - 1, now() + 100, "tab_card.png", ""}});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->tabAt(0)->getRedDot(), nullptr);
    EXPECT_FALSE(w->tabAt(0)->getRedDot()->isVisible());
    FunctionAvailableNotify marks;  // function 2 is the henchman day's
    marks.set_result(0);
    marks.add_type(2);
    // The service's marks arrive through the server message, and the open window shows the dot on
    // its selected row at once.
    ServerTool::getInstance()->sendMsg(463, &marks);
    EXPECT_TRUE(w->tabAt(0)->getRedDot()->isVisible());
    uint32_t stamp = 1234;
    // Message 370 raises the mark of kind 10. The service reports it straight away, but the dot of
    // row 1 stays hidden until reset() builds the rows from the current marks.
    TMessage::getInstance()->sendMsg(370, &stamp);
    EXPECT_TRUE(helper_->isNeedRedPoint(10));
    EXPECT_FALSE(w->tabAt(1)->getRedDot()->isVisible()) << "not selected: it waits for its rebuild";
    w->reset();
    EXPECT_TRUE(w->tabAt(1)->getRedDot()->isVisible());
}

TEST_F(ActivityWindow, ACloseTouchClosesOnlyWhenItEndsOnTheButton) {
    documentArrives({{6, now() - 1, now() + 100, "tab_event.png", ""}});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    frames(10);
    cocos2d::Node* close = w->node("close");
    ASSERT_NE(close, nullptr);
    const cocos2d::Vec2 at = centreOf(close);
    // Pressing alone enlarges the button to 1.1 and closes nothing; the decision falls when the
    // touch ends.
    began(at.x, at.y);
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    // Ending 200 points away on both axes lands off the button. It must return to its normal size
    // and the window must stay open.
    ended(at.x - 200, at.y - 200);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    frames(10);
    EXPECT_TRUE(w->isVisiable());
    tap(at.x, at.y);
    frames(10);
    EXPECT_FALSE(w->isVisiable());
}

TEST_F(ActivityWindow, IsPicturedWithItsTabsAndTheFirstPage) {
    documentArrives({{2, now() - 1, now() + 100, "tab_news.png", "text_tall.ccbi"}, {10, now() - 1, now() + 100, "tab_card.png", ""}});
    ActivityAnnouncementContainerMediator* w = openWindow();
    ASSERT_NE(w, nullptr);
    frames(10);
    // Without a drawing context there are no pixels to read, so the test stops here; opening the
    // window has been checked by then.
    if (!drawing()) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(render());
    savePicture("activity_window");
    // Each tab's picture is centred on its node, which stands at its row's centre.
    const cocos2d::Vec2 first = w->tabAt(0)->convertToWorldSpace(cocos2d::Vec2::ZERO),
                        second = w->tabAt(1)->convertToWorldSpace(cocos2d::Vec2::ZERO);
    EXPECT_TRUE(near(pixel(static_cast<int>(first.x), static_cast<int>(first.y)), 40, 110, 200)) << "the news tab";
    EXPECT_TRUE(near(pixel(static_cast<int>(second.x), static_cast<int>(second.y)), 200, 150, 30)) << "the card tab";
    // The y axis points up, so the first row has the larger value.
    EXPECT_GT(first.y, second.y) << "top down";
    EXPECT_TRUE(near(pixel(480, 270), 60, 60, 200)) << "the tall page";
}

// A tab's picture sets its size and carries the hidden red dot in its top right corner; a
// picture that does not load leaves the tab bare, with a log line, and its calls do nothing.
TEST_F(ActivityWindow, ATabWithoutItsPictureIsBareAndSaysSo) {
    // Recording covers just the two create() calls: the optional is emptied right after them,
    // which ends it. The lines are read later through a static call, and nothing the bare tab does
    // afterwards can add to them.
    std::optional<KitLog> log(std::in_place);
    ActiveNotifyTabNode* good = ActiveNotifyTabNode::create("activity/tab_news.png");
    ActiveNotifyTabNode* bad = ActiveNotifyTabNode::create("activity/none.png");
    log.reset();
    ASSERT_NE(good, nullptr);
    ASSERT_NE(good->getRedDot(), nullptr);
    EXPECT_EQ(good->getContentSize(), cocos2d::Size(264, 94));
    EXPECT_EQ(good->getRedDot()->getParent(), good->getBackground());
    // The position is relative to the background, the dot's parent. With a picture of 264 by 94
    // the dot's centre stands at 254, 84, and half its size of 20 then reaches exactly to both
    // edges.
    EXPECT_EQ(good->getRedDot()->getPosition(), cocos2d::Vec2(264 - 10, 94 - 10)) << "a 20-point dot inside the corner";
    EXPECT_FALSE(good->getRedDot()->isVisible());
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->getBackground(), nullptr);
    EXPECT_EQ(bad->getRedDot(), nullptr);
    // These calls find neither dot nor frame to work on. They must return quietly, and
    // setSelectedFrame() reports that nothing was set.
    bad->setRedDot(true);
    bad->setSelected(true);
    EXPECT_FALSE(bad->setSelectedFrame(""));
    EXPECT_EQ(bad->getSelectedFrame(), nullptr);
    const std::vector<KitLog::Line> lines = KitLog::lines();
    // One line in all: the good tab logs nothing and the bad one logs once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Warning: Res Not Exist - activity/none.png");
}

}  // namespace
