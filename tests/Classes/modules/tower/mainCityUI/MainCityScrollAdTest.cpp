// The city interface's strip on the interface's own layout: the city's boss countdown and
// its boss tips, the boss marker, the return from the background and the strip mid-scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityScrollAd.h"
#include "modules/tower/ui/ChallengeBoss/BossTips2.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"

#include "NoticeTextNotify.pb.h"

namespace {

using fightNS::MainCityScrollAd;

// 11:59:10 UTC is 19:59:10 on the display clock (UTC+8); the boss fights at 20:00:00.
constexpr uint64_t kAt195910 = 1798372750ull * 1000;

// strncpy stops at sizeof - 1 characters, so the last byte of the text is never written here and
// stays as tableRow left it.
tagNoticeText noticeRow(int id, const char* text) {
    tagNoticeText r = tableRow<tagNoticeText>(id);
    std::strncpy(r.text, text, sizeof(r.text) - 1);
    return r;
}

tagChinese textRow(int id, const char* t) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, t, sizeof(r.text) - 1);
    return r;
}

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
// Passes false so that asking does not open the tip: the cases below read null as no tip. The cast
// also gives null for a mediator of another type.
fightNS::BossTips2Mediator* bossTip() {
    return dynamic_cast<fightNS::BossTips2Mediator*>(town()->getMediator(MainCityScrollAd::kBossTipScreen, false));
}

class CityStrip : public ScreenTest {
protected:
    // The clock and the table rows are in place before the strip is built, so whatever it reads
    // from its constructor on is the fixture's own data.
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        clock_.set(kAt195910);
        auto& store = *fightNS::GameConfigData::getInstance();
        // The three %s of 1802 take the boss's name, a number and a unit, as in "Ragnar comes in
        // 30 seconds"; the unit is text 317 or 545 from the rows below. 1803 is the line at the
        // start, and 902 comes only through serverNotice.
        notices_ = std::make_unique<TableRows<tagNoticeText>>(
            store.m_NoticeTextSet, std::vector<tagNoticeText>{noticeRow(1802, "%s comes in %s %s"),
                                                              noticeRow(1803, "The boss is here"),
                                                              noticeRow(902, "Double gold today")});
        texts_ = std::make_unique<TableRows<tagChinese>>(
            store.m_Chinese, std::vector<tagChinese>{textRow(317, "minutes"), textRow(545, "seconds")});
        tagWorldBossSet b = tableRow<tagWorldBossSet>(4);
        std::strncpy(b.name, "Ragnar", sizeof(b.name) - 1);
        std::strncpy(b.startTime, "20:00:00", sizeof(b.startTime) - 1);
        bosses_ = std::make_unique<TableRows<tagWorldBossSet>>(store.m_WorldBossSet, std::vector<tagWorldBossSet>{b});
        worldBossOpens(true);
        main_ = new GUILayer();
        main_->loadCCBI("ui/MainInterface/MainInterface.ccbi", "MainCity", scene_, cocos2d::Size(960, 640));
        // Gives up the reference from new. main_ is then a borrowed pointer, good as long as the
        // scene holds the layer.
        main_->release();
        target_ = cocos2d::Node::create();
        scene_->addChild(target_, 5);
        ad_ = std::make_unique<MainCityScrollAd>(main_, target_);
    }
    void TearDown() override {
        // The strip goes first, while the layer and target it was built on still stand in the
        // scene. Then come the town's screens, an open boss tip among them, and then the rows in
        // the reverse of the order they were put in.
        ad_.reset();
        town()->releaseAll();
        ui_.reset();
        bosses_.reset();
        texts_.reset();
        notices_.reset();
        ScreenTest::TearDown();
    }
    // Function 50 opens at level 0 or at a level nobody has.
    void worldBossOpens(bool open) {
        tagUISet row = tableRow<tagUISet>(MainCityScrollAd::kWorldBossFunction);
        row.openLevel = open ? 0 : 1000;
        ui_ = std::make_unique<TableRows<tagUISet>>(fightNS::GameConfigData::getInstance()->m_UISet,
                                                    std::vector<tagUISet>{row});
    }
    // The countdown's timers hang on the interface layer under string keys, so a lead can be seen
    // here before it fires.
    bool scheduled(const std::string& key) const { return main_->isScheduled(key); }
    // Gives the texts in child order, and an empty list when nothing is on the strip. The
    // static_cast relies on the strip putting nothing but labels under this node.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (cocos2d::Node* n : ad_->scrollAdAniData().ad->getChildren())
            out.push_back(static_cast<cocos2d::Label*>(n)->getString());
        return out;
    }
    // The message is local to this call, so the strip has to take what it needs from it before
    // ShowScrollAd returns.
    void serverNotice(int id) {
        NoticeTextNotify n;
        n.set_result(0);
        n.add_data()->set_id(static_cast<uint32_t>(id));
        ad_->ShowScrollAd(&n);
    }
    cocos2d::Node* container() const { return ad_->scrollAdAniData().container; }
    cocos2d::Node* bossMarker() const { return main_->getRegisterNodeByName("boss"); }

    // Built with the fixture, so it is in force before SetUp runs: the 19:59:10 has to come from
    // the display clock's own UTC+8 and not from the machine's time zone.
    TzGuard zone_{"UTC"};
    std::unique_ptr<TableRows<tagNoticeText>> notices_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagWorldBossSet>> bosses_;
    std::unique_ptr<TableRows<tagUISet>> ui_;
    GUILayer* main_ = nullptr;
    cocos2d::Node* target_ = nullptr;
    std::unique_ptr<MainCityScrollAd> ad_;
};

TEST_F(CityStrip, TheStripComesFromTheInterfaceLayoutHidden) {
    ASSERT_NE(container(), nullptr);
    ASSERT_NE(ad_->scrollAdAniData().uiRootAd, nullptr);
    ASSERT_NE(ad_->scrollAdAniData().ad, nullptr);
    EXPECT_FALSE(container()->isVisible());
}

struct LeadCase {
    const char* name;
    int secondsBefore;  // the interface opens this long before 20:00:00
    std::vector<std::string> on;
};

class CityBossLeads : public CityStrip, public ::testing::WithParamInterface<LeadCase> {};

// Five of these, the 30-second notify and the 50, 40, 20 and 10 second timers, stand in no case
// below, so listing them checks that the city leaves them unscheduled.
const std::vector<std::string> kAllKeys = {
    "worldBoss4AdTimer5min",      "worldBoss4AdTimer5minNotify", "worldBoss4AdTimer60sec",
    "worldBoss4AdTimer60secNotify", "worldBoss4AdTimer30sec",    "worldBoss4AdTimer30secNotify",
    "worldBoss4AdTimerStart",     "worldBoss4AdTimer50sec",      "worldBoss4AdTimer40sec",
    "worldBoss4AdTimer20sec",     "worldBoss4AdTimer10sec"};

TEST_P(CityBossLeads, SchedulesOnlyTheCitysLeadsStillToCome) {
    const LeadCase& c = GetParam();
    // The base is 50 s before the fight, so 301 gives 50 - 301 = -251 s, 19:54:59, and 0 gives +50
    // s, 20:00:00. A negative step wraps when converted to uint64_t, and the sum still comes out
    // earlier.
    clock_.set(kAt195910 + (50 - c.secondsBefore) * 1000ll);
    ad_->CheckBossAd();
    for (const std::string& key : kAllKeys) {
        const bool expected = std::find(c.on.begin(), c.on.end(), key) != c.on.end();
        EXPECT_EQ(scheduled(key), expected) << key;
    }
}

// A lead is still to come only when more time than the lead is left: with 301 s the five-minute
// pair is there, with exactly 300 s it is gone. The same edge drops the 30-second notice at 30 s
// and the start at 0 s.
INSTANTIATE_TEST_SUITE_P(
    Leads, CityBossLeads,
    ::testing::Values(
        LeadCase{"fiveMinutesAndOneSecond", 301,
                 {"worldBoss4AdTimer5min", "worldBoss4AdTimer5minNotify", "worldBoss4AdTimer60sec",
                  "worldBoss4AdTimer60secNotify", "worldBoss4AdTimer30sec", "worldBoss4AdTimerStart"}},
        LeadCase{"exactlyFiveMinutes", 300,
                 {"worldBoss4AdTimer60sec", "worldBoss4AdTimer60secNotify", "worldBoss4AdTimer30sec",
                  "worldBoss4AdTimerStart"}},
        LeadCase{"fiftySeconds", 50, {"worldBoss4AdTimer30sec", "worldBoss4AdTimerStart"}},
        LeadCase{"exactlyThirtySeconds", 30, {"worldBoss4AdTimerStart"}},
        LeadCase{"atTheFight", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened at 19:59:10: the 30-second notice 20 s later, the start 50 s later, no tip at all.
TEST_F(CityStrip, ABossAtEightWithTheInterfaceBuiltAt195910GivesTheThirtySecondAndStartNoticesOnly) {
    ad_->CheckBossAd();
    // The 30-second notice is due 50 - 30 = 20 s after the build: 19.9 s is just short of it, 20.1
    // s just past.
    frame(19.9f);
    EXPECT_FALSE(container()->isVisible());
    frame(0.2f);
    ASSERT_TRUE(container()->isVisible());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ragnar comes in 30 seconds"}));
    // Takes the first notice off, so that the strip showing again can only be the start notice.
    ad_->FinishScrollAd();
    frame(29.7f);  // 49.8 s after the build
    EXPECT_FALSE(container()->isVisible());
    frame(0.4f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"The boss is here"}));
    EXPECT_EQ(bossTip(), nullptr);
}

// Five minutes ahead the tip announces the world boss without a countdown; a minute ahead a
// fresh tip counts down.
TEST_F(CityStrip, TheBossTipComesFiveMinutesAndOneMinuteAheadCountingOnlyTheLastMinute) {
    clock_.set(kAt195910 - 251 * 1000);  // 19:54:59
    ad_->CheckBossAd();
    frame(0.9f);
    EXPECT_EQ(bossTip(), nullptr);
    frame(0.2f);
    fightNS::BossTips2Mediator* tip = bossTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTarget(), target_);
    EXPECT_EQ(tip->kind(), 1);
    EXPECT_EQ(tip->name(), "Ragnar");
    EXPECT_EQ(tip->bossId(), 0u);
    EXPECT_FALSE(tip->isCounting());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ragnar comes in 5 minutes"}));
    // The one-minute lead falls 301 - 60 = 241 s after CheckBossAd; the frames reach 240.9 s here
    // and 241.1 s with the next. bossTip() is asked again each time, because the tip in the
    // pointer above gets replaced.
    frame(239.8f);
    EXPECT_FALSE(bossTip()->isCounting());
    frame(0.2f);
    ASSERT_NE(bossTip(), nullptr);
    EXPECT_TRUE(bossTip()->isCounting());
}

// An open tip is released before the next one: a counting tip does not carry over.
TEST_F(CityStrip, ABossTipReplacesTheOneOpen) {
    // The arguments are the seconds left, the kind, the name and the boss id. 60 s makes a
    // counting tip and 300 s one that does not count.
    ad_->worldBossAdNotify(60, 2, "Summoned", 77);
    ASSERT_TRUE(bossTip()->isCounting());
    ad_->worldBossAdNotify(300, 1, "Ragnar", 0);
    ASSERT_NE(bossTip(), nullptr);
    EXPECT_FALSE(bossTip()->isCounting());
    EXPECT_EQ(bossTip()->kind(), 1);
    EXPECT_EQ(bossTip()->name(), "Ragnar");
}

struct MarkerCase {
    const char* name;
    bool open;
    bool scheduled;  // a boss notice by its timer rather than a server notice
    bool lit;
};

class BossMarker : public CityStrip, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(BossMarker, LitWhenAScheduledNoticeStartsTheStripWithTheWorldBossOpen) {
    const MarkerCase& c = GetParam();
    worldBossOpens(c.open);
    ASSERT_FALSE(bossMarker()->isVisible());
    if (c.scheduled) {
        ad_->CheckBossAd();
        frame(20.1f);
    } else {
        serverNotice(902);
    }
    ASSERT_TRUE(container()->isVisible());
    EXPECT_EQ(bossMarker()->isVisible(), c.lit);
}

// The second and third cases each change one condition of the first, so the marker needs both the
// timer's notice and the open function. With the function closed the notice still plays and only
// the marker stays dark.
INSTANTIATE_TEST_SUITE_P(Markers, BossMarker,
                         ::testing::Values(MarkerCase{"bossNoticeOpen", true, true, true},
                                           MarkerCase{"bossNoticeClosed", false, true, false},
                                           MarkerCase{"serverNotice", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Back from the background the waiting notices go; the one on the strip runs out and the strip
// hides, and the next notice plays.
TEST_F(CityStrip, TheReturnFromTheBackgroundDropsTheWaitingNotices) {
    // The first notice starts at once and stays in the queue while it plays, so three calls make a
    // queue of 3 and the return leaves the 1 on the strip.
    serverNotice(902);
    serverNotice(1803);
    serverNotice(1803);
    ASSERT_EQ(ad_->scrollAdAniData().queue.size(), 3u);
    TMessage::getInstance()->sendMsg(MainCityScrollAd::kEnterForeground);
    EXPECT_EQ(ad_->scrollAdAniData().queue.size(), 1u);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Double gold today"}));
    frames(110, 0.1f);  // the timeline carries it off within 10 s
    EXPECT_FALSE(container()->isVisible());
    EXPECT_TRUE(ad_->scrollAdAniData().queue.empty());
    serverNotice(1803);
    ASSERT_TRUE(container()->isVisible());
    EXPECT_EQ(shown(), (std::vector<std::string>{"The boss is here"}));
}

TEST_F(CityStrip, TheReturnFromTheBackgroundWithTheStripHiddenLeavesNothing) {
    TMessage::getInstance()->sendMsg(MainCityScrollAd::kEnterForeground);
    EXPECT_TRUE(ad_->scrollAdAniData().queue.empty());
    serverNotice(902);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Double gold today"}));
}

// Mid-scroll: the strip's band (sheet colour 20, 20, 20 at alpha 200 over the black clear,
// 20 * 200 / 255 = 16) with the text moving across it from the right.
TEST_F(CityStrip, PicturedMidScroll) {
    if (!drawing()) GTEST_SKIP() << "no drawing";
    serverNotice(902);
    frames(20, 0.1f);  // 2 s of the 10 s from x 860 to -2100: 860 - 592 = 268 in the strip at x 100
    EXPECT_NEAR(ad_->scrollAdAniData().ad->getPositionX(), 268.0f, 1.0f);
    ASSERT_TRUE(render());
    savePicture("city_scroll_notice");
    // The band is 40 high at y 505 from x 100; the text starts at x 368.
    EXPECT_TRUE(near(pixel(150, 525), 16, 16, 16));
    // These points lie just outside the band, which covers y 505 to 545: 500 is under it, 550 over
    // it, and x 50 is left of its edge at 100.
    EXPECT_TRUE(near(pixel(150, 500), 0, 0, 0));
    EXPECT_TRUE(near(pixel(150, 550), 0, 0, 0));
    EXPECT_TRUE(near(pixel(50, 525), 0, 0, 0));
    auto* first = static_cast<cocos2d::Label*>(ad_->scrollAdAniData().ad->getChildren().at(0));
    const cocos2d::Vec2 at = first->convertToWorldSpace(cocos2d::Vec2(0, 0));
    const cocos2d::Size size = first->getContentSize();
    // The band is only 16 bright, so a red value over 100 has to come from the letters.
    int bright = 0;
    for (int x = static_cast<int>(at.x); x < static_cast<int>(at.x + size.width); ++x)
        for (int y = static_cast<int>(at.y); y < static_cast<int>(at.y + size.height); ++y)
            bright += pixel(x, y).r > 100 ? 1 : 0;
    EXPECT_GT(bright, 20);
    EXPECT_NEAR(at.x, 368.0f, 1.0f);
}

}  // namespace
