// The god-of-wealth tab over the local game server: the sectors' multipliers and badges, the
// worships a VIP level has, a shortage of diamonds, one worship spun to its sector, the gap
// between worships, the lucky list and the countdown.
#include <ctime>
#include <list>

#include "CaishenjiadaoRewardNotify.pb.h"
#include "CaishenjiadaoSetAnswer.pb.h"
#include "RewardTabFixture.h"
#include "engine/Sprite.h"
#include "game/HeldRequests.h"
#include "modules/active/ui/MammonLayer.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "support/TzGuard.h"

using fightNS::MammonLayer;

class GodOfWealth : public RewardTabTest {
protected:
    void SetUp() override {
        RewardTabTest::SetUp();
        if (HasFatalFailure()) return;
        useTexts({{515, "%s倍"}, {516, "%s拜出%s倍"}, {461, "花费%d钻石获得%d钻石"}, {19, "钻石不足"}});
        for (int attr : {fightNS::ATTR_DIAMOND, fightNS::ATTR_VIP_LEVEL}) saved_.emplace_back(attr, me()->getAttr(attr));
        me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
        // The lucky list is the player's; worships of one test must not show in the next.
        savedRecords_ = me()->m_mammonList;
        savedFull_ = me()->m_mammonFull;
        me()->m_mammonList.clear();
        me()->m_mammonFull = false;
    }
    void TearDown() override {
        for (unsigned id : {42u, 94u}) fightNS::TowerMediatorManager::getInstance()->releaseMediator(id);
        for (const auto& [attr, value] : saved_) me()->setAttr(attr, value);
        me()->m_mammonList = savedRecords_;
        me()->m_mammonFull = savedFull_;
        RewardTabTest::TearDown();
    }
    std::vector<std::pair<int, double>> saved_;  // the player's attributes the tests change
    std::list<CaishenjiadaoRewardNotify> savedRecords_;
    bool savedFull_ = false;
    // Rows for worships 1 to `times` at `vip`, each priced 10 x its worship.
    static void row(CaishenjiadaoSetAnswer& m, uint32_t vip, uint32_t times) {
        for (uint32_t t = 1; t <= times; ++t) {
            auto* e = m.add_data();
            e->set_id(vip * 10 + t), e->set_vip(vip), e->set_times(t), e->set_price(10 * t);
            e->set_rate1(1.5f), e->set_rate2(2.0f), e->set_rate3(1.25f), e->set_rate4(10.0f), e->set_rate5(0.0f), e->set_rate6(1.0f);
            for (auto set : {&CaishenjiadaoSetEntry::set_pro1, &CaishenjiadaoSetEntry::set_pro2, &CaishenjiadaoSetEntry::set_pro3,
                             &CaishenjiadaoSetEntry::set_pro4, &CaishenjiadaoSetEntry::set_pro5, &CaishenjiadaoSetEntry::set_pro6})
                (e->*set)(0);
        }
    }
    static void storeConfig() {
        CaishenjiadaoSetAnswer m;
        m.set_content("mammon");
        m.set_startyear(2001), m.set_startmonth(1), m.set_startday(1);
        m.set_endyear(2096), m.set_endmonth(1), m.set_endday(1);
        row(m, 0, 3);
        row(m, 5, 5);
        ServerTool::getInstance()->sendMsg(434, &m);
    }
    void setDone(uint32_t done) {
        ActivityWorld w = server_.activities().world();
        w.worshipsDone[418] = done;
        server_.activities().setWorld(w);
    }
    // The tab once the worship count has come.
    MammonLayer* openMammon() {
        Heard counts(419);
        MammonLayer* tab = MammonLayer::create(false);
        if (tab == nullptr) return nullptr;
        scene_->addChild(tab);
        EXPECT_TRUE(pump([&] { return counts.count > 0; }, 30000));
        return tab;
    }
    static std::string label(MammonLayer* tab, const std::string& name) {
        auto* l = dynamic_cast<cocos2d::Label*>(tab->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    static bool enabled(MammonLayer* tab) {
        auto* b = dynamic_cast<cocos2d::extension::ControlButton*>(tab->node("btn"));
        return b != nullptr && b->isEnabled();
    }
    // Whether sector n's badge shows the sheet's frame `name`.
    static bool badgeIs(MammonLayer* tab, int n, const char* name) {
        auto* s = dynamic_cast<cocos2d::Sprite*>(tab->node("dia" + std::to_string(n))->getChildByTag(1));
        cocos2d::SpriteFrame* f = fightNS::IconManager::getInstance()->getSpriteFrameByName(name);
        return s != nullptr && sameFrame(s->getSpriteFrame(), f);
    }
};

TEST_F(GodOfWealth, SectorsShowTheirMultipliersAndBadges) {
    storeConfig();
    setDone(0);
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    const char* texts[] = {"1.5倍", "2倍", "1.25倍", "10倍", "0倍", "1倍"};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(label(tab, "Label" + std::to_string(n)), texts[n - 1]) << n;
    EXPECT_TRUE(badgeIs(tab, 1, "12301.png"));
    EXPECT_TRUE(badgeIs(tab, 2, "12302.png"));
    EXPECT_TRUE(badgeIs(tab, 3, "12301.png"));
    EXPECT_TRUE(badgeIs(tab, 4, "12303.png"));
    for (int n : {5, 6})  // 0 and 1 keep the empty badge
        for (const char* f : {"12301.png", "12302.png", "12303.png"}) EXPECT_FALSE(badgeIs(tab, n, f)) << n << f;
    EXPECT_EQ(label(tab, "DiaNum"), "10");
    EXPECT_EQ(label(tab, "chance"), "5");
    EXPECT_TRUE(enabled(tab));
}

// The largest worship count of any level bounds the chances; a level without a row for the
// next worship has none.
TEST_F(GodOfWealth, WorshipsLeftByVipLevel) {
    storeConfig();
    struct Case {
        int vip;
        uint32_t done;
        const char* chances;
        const char* price;
        bool on;
    };
    for (const Case& c : {Case{0, 0, "5", "10", true}, Case{0, 2, "3", "30", true}, Case{0, 3, "0", "0", false},
                          Case{5, 3, "2", "40", true}, Case{5, 5, "0", "0", false}}) {
        SCOPED_TRACE(testing::Message() << c.vip << "/" << c.done);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, c.vip);
        setDone(c.done);
        MammonLayer* tab = openMammon();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(label(tab, "chance"), c.chances);
        EXPECT_EQ(label(tab, "DiaNum"), c.price);
        EXPECT_EQ(enabled(tab), c.on);
        tab->removeFromParent();
    }
}

TEST_F(GodOfWealth, TooFewDiamondsOpenTheShortagePrompt) {
    storeConfig();
    setDone(0);
    me()->setAttr(fightNS::ATTR_DIAMOND, 9);
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    const size_t worships = sent(420);
    tapNode(tab->node("btn"));
    auto* prompt = dynamic_cast<fightNS::DiamondRechargeMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(94, false));
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisiable());
    flushed();
    EXPECT_EQ(sent(420), worships);
}

// One worship: a second tap at once sends nothing; the wheel stops on the sector of the drawn
// multiplier (sector 2 of 2), then the result shows the price and the winnings and the next
// worship's price.
TEST_F(GodOfWealth, AWorshipSpinsToItsSectorThenShowsTheResult) {
    storeConfig();
    setDone(0);
    {
        ActivityWorld w = server_.activities().world();
        w.worshipRates = {2.0f};
        w.worshipperId = me()->getId();
        w.worshipper = "财神客";
        server_.activities().setWorld(w);
    }
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    const size_t worships = sent(420);
    tapNode(tab->node("btn"));
    tapNode(tab->node("btn"));
    ASSERT_TRUE(pump([&] { return tab->wheel()->getNumberOfRunningActions() != 0; }, 30000));
    EXPECT_EQ(sent(420), worships + 1);
    EXPECT_FALSE(enabled(tab));
    ASSERT_TRUE(pump([&] { return tab->wheel()->getNumberOfRunningActions() == 0; }, 30000));
    const float angle = tab->wheel()->getRotation();
    EXPECT_GE(angle, 2880.0f - 90.0f - 25.0f);
    EXPECT_LE(angle, 2880.0f - 90.0f + 25.0f);
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    auto* desc = dynamic_cast<cocos2d::Label*>(dialog->getView()->getRegisterNodeByName("desc"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getString(), "花费10钻石获得20钻石");
    EXPECT_EQ(label(tab, "DiaNum"), "20");
    EXPECT_EQ(label(tab, "chance"), "4");
    EXPECT_TRUE(enabled(tab));
    // The own notice shows once the wheel has stopped.
    EXPECT_TRUE(tab->record(0).node->isVisible());
    EXPECT_EQ(tab->record(0).text->getString(), "财神客拜出2倍");
}

// A worship spends diamonds: past the five seconds a tap still sends nothing until the answer,
// and the worship's report after a drop opens the button again.
TEST_F(GodOfWealth, AWorshipUnansweredPastTheGapSendsNoSecond) {
    storeConfig();
    setDone(0);
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    server_.activities().setMode(420, AnswerMode::Withhold);
    const size_t worships = sent(420);
    const uint64_t start = clock_.now();
    tapNode(tab->node("btn"));
    clock_.set(start + 6000);
    frame(0);
    tapNode(tab->node("btn"));
    flushed();
    EXPECT_EQ(sent(420), worships + 1);
    fightNS::HeldRequests::NoAnswer report{420, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(420)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &report);
    tapNode(tab->node("btn"));
    flushed();
    EXPECT_EQ(sent(420), worships + 2);
}

TEST(GodOfWealthGap, AWorshipWaitsFiveSecondsAfterTheLastRequest) {
    const struct {
        uint64_t sinceMs;
        bool due;
    } cases[] = {{0, false}, {4999, false}, {5000, true}, {60000, true}};
    const uint64_t sent = 1425000000000ull;
    for (const auto& c : cases) EXPECT_EQ(MammonLayer::worshipDue(sent + c.sinceMs, sent), c.due) << c.sinceMs;
}

// Only the lucky worships of others reach the list: 1.49 stays out, 1.5 comes in.
TEST_F(GodOfWealth, OnlyNoticesOfOneAndAHalfOrMoreAreListed) {
    storeConfig();
    setDone(0);
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    const struct {
        float rate;
        bool listed;
    } cases[] = {{1.49f, false}, {1.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        CaishenjiadaoRewardNotify n;
        n.set_vip(1), n.set_name("路人"), n.set_rate(c.rate), n.set_playerid(me()->getId() + 1);
        ServerTool::getInstance()->sendMsg(422, &n);
        tab->update(0.0f);
        EXPECT_EQ(tab->pendingRecords(), 0u);
        EXPECT_EQ(tab->record(0).node->isVisible(), c.listed);
    }
    EXPECT_EQ(tab->record(0).text->getString(), "路人拜出1.5倍");
}

// The records the player already knows fill the rows from the top; the twelfth stays free.
TEST_F(GodOfWealth, ElevenKnownRecordsFillRowsOneToEleven) {
    storeConfig();
    setDone(0);
    for (int i = 1; i <= 11; ++i) {
        CaishenjiadaoRewardNotify n;
        n.set_vip(0), n.set_name("客" + std::to_string(i)), n.set_rate(2.0f), n.set_playerid(static_cast<uint64_t>(i));
        me()->m_mammonList.push_back(n);
    }
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_TRUE(tab->record(i).node->isVisible()) << i;
        EXPECT_EQ(tab->record(i).text->getString(), "客" + std::to_string(i + 1) + "拜出2倍");
    }
    EXPECT_FALSE(tab->record(11).node->isVisible());
}

// The countdown runs to 23:59:59 of the last day, shown as days, hours and whole minutes, however
// far off that day is.
TEST_F(GodOfWealth, TheCountdownShowsDaysHoursAndMinutesToTheLastSecond) {
    TzGuard tz("Asia/Shanghai");
    storeConfig();  // ends on 2096-01-01
    setDone(0);
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    auto at = [](int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
        t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
        t.tm_isdst = -1;
        return std::mktime(&t);
    };
    const struct {
        std::time_t now;
        const char *days, *hours, *minutes;
    } cases[] = {{at(2096, 1, 1, 23, 0, 0), "0", "0", "59"},
                 {at(2096, 1, 1, 23, 59, 0), "0", "0", "0"},
                 {at(2095, 12, 30, 21, 58, 59), "2", "2", "1"},
                 // 70 years of 365 days and 17 leap days: more seconds than an int holds
                 {at(2026, 1, 1, 0, 0, 0), "25567", "23", "59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        tab->showRemainTime(c.now);
        EXPECT_EQ(label(tab, "day"), c.days);
        EXPECT_EQ(label(tab, "hours"), c.hours);
        EXPECT_EQ(label(tab, "minute"), c.minutes);
    }
}

// The window's header keeps the diamonds it shows from the worship until the wheel stops.
TEST_F(GodOfWealth, TheHeaderHoldsItsDiamondsWhileTheWheelTurns) {
    storeConfig();
    setDone(0);
    openWindow();
    auto* w = dynamic_cast<fightNS::ActivityAnnouncementContainerMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(100, false));
    ASSERT_NE(w, nullptr);
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(w->isHoldDiamond());
    tapNode(tab->node("btn"));
    EXPECT_TRUE(w->isHoldDiamond()) << "from the worship on";
    ASSERT_TRUE(pump([&] { return tab->wheel()->getNumberOfRunningActions() != 0; }, 30000));
    EXPECT_TRUE(w->isHoldDiamond());
    ASSERT_TRUE(pump([&] { return tab->wheel()->getNumberOfRunningActions() == 0; }, 30000));
    EXPECT_FALSE(w->isHoldDiamond()) << "given back with the result";
}

// The winnings held back while the wheel turned show in the header once it has stopped: 1,000
// diamonds less the price of 10 and with the 20 won.
TEST_F(GodOfWealth, TheHeaderShowsTheWorshipsDiamondsOnceTheWheelStops) {
    storeConfig();
    setDone(0);
    {
        ActivityWorld w = server_.activities().world();
        w.worshipRates = {2.0f};
        w.worshipPrices = {10};
        server_.activities().setWorld(w);
        PlayerWorld p = server_.playerWorld().world();
        p.attrs[fightNS::ATTR_DIAMOND] = 1000;
        server_.playerWorld().setWorld(p);
    }
    openWindow();
    auto* w = dynamic_cast<fightNS::ActivityAnnouncementContainerMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(100, false));
    ASSERT_NE(w, nullptr);
    auto* header = dynamic_cast<cocos2d::Label*>(w->node("diamondNum"));
    ASSERT_NE(header, nullptr);
    MammonLayer* tab = openMammon();
    ASSERT_NE(tab, nullptr);
    const std::string before = header->getString();
    tapNode(tab->node("btn"));
    ASSERT_TRUE(pump([&] { return tab->wheel()->getNumberOfRunningActions() != 0; }, 30000));
    ASSERT_TRUE(pump([&] { return me()->getDiamond() == 1010u; }, 30000)) << "the server's purse told";
    EXPECT_EQ(header->getString(), before) << "held while the wheel turns";
    ASSERT_TRUE(pump([&] { return tab->wheel()->getNumberOfRunningActions() == 0; }, 30000));
    EXPECT_EQ(header->getString(), "1,010");
}
