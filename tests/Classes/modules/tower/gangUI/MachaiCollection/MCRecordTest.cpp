// The debt-collection records (town 127): its opening from the main screen's history button,
// the three tabs and their requests, the rows each answer shows, revenge on a plunderer or a
// plundering guild, and the close.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "GuildBeHijackListAnswer.pb.h"
#include "GuildHijackListAnswer.pb.h"
#include "GuildZhuizhaiListRequest.pb.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHiajckMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCRecordMVC.h"

namespace {

using fightNS::MCRecordMediator;

// Times in the records are in seconds. As kToday is a whole multiple of kDay, adding or taking
// away seconds shows at once on which day a record falls.
constexpr uint64_t kDay = 86400;
constexpr uint64_t kToday = 20000 * kDay;  // a server day's first second

// Opens the records the way the player does, through the main screen, against a server whose
// plunderers a test fills in beforehand with setDebt().
class MCRecordTest : public MCScreen {
protected:
    void SetUp() override {
        MCScreen::SetUp();
        // The clock is set in milliseconds, hence the factor 1000. At an hour into the day, a
        // record at kToday + 120 already lies in the past.
        clock_.set((kToday + 3600) * 1000);  // an hour into the day
    }
    // The records from the main screen's history button, once their first request went out.
    MCRecordMediator* openRecords() {
        // The main screen is kept in main_, as some tests look at what the records do to it.
        main_ = openMain();
        if (main_ == nullptr) return nullptr;
        // Counted before the click, so that an earlier request for the same list is not taken for
        // the one this opening sends.
        const size_t asked = sentCount(374);
        press(main_->getView(), "onHistoryClick");
        auto* records = live();
        EXPECT_NE(records, nullptr);
        // Only the request is waited for, not its answer. A test that reads rows must still wait
        // until the panel is visible.
        EXPECT_TRUE(pump([&] { return sentCount(374) > asked; }));
        return records;
    }
    static MCRecordMediator* live() { return dynamic_cast<MCRecordMediator*>(townScreens()->getMediator(127, false)); }
    // Takes a copy of the server's state, lets the caller change it and puts it back, so fields
    // the caller leaves alone keep their values.
    void setDebt(const std::function<void(DebtWorld&)>& change) {
        DebtWorld w = server_.debt().world();
        change(w);
        server_.debt().setWorld(w);
    }
    // A panel has its rows as node1 to node10. A name that is not there counts as not shown.
    static size_t rowsShown(GUILayer* panel) {
        size_t n = 0;
        for (int i = 1; i <= 10; ++i)
            if (shown(panel->getRegisterNodeByName("node" + std::to_string(i)))) ++n;
        return n;
    }
    // The pattern holds a %d for the row, counted from 1: "name%d" with row 3 reads the label
    // name3.
    static std::string cell(GUILayer* panel, const char* pattern, int row) {
        char name[24];
        std::snprintf(name, sizeof name, pattern, row);
        return text(panel->getRegisterNodeByName(name));
    }
    // The texts and the gold follow from the id, so a row can be told by its number: id 13 gives
    // p13, guild g13 and 1300 gold. A machai of 0 stands for a plunderer without a henchman.
    static DebtWorld::Plunderer plunderer(uint64_t id, uint32_t time, uint32_t machai = 101001) {
        DebtWorld::Plunderer p;
        p.playerid = id;
        p.name = "p" + std::to_string(id);
        p.guildname = "g" + std::to_string(id);
        p.lostgold = 100 * static_cast<uint32_t>(id);
        p.time = time;
        p.vip = 3;
        p.job = 2;
        p.machai = machai;
        return p;
    }

    fightNS::MCMainMediator* main_ = nullptr;
};

TEST_F(MCRecordTest, OpeningClearsTheRecordDotAndChoosesThePersonalTab) {
    // The flag is raised before opening, since the test is about the opening itself clearing it.
    hub()->setHasNewRecord(true);
    MCRecordMediator* r = openRecords();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(hub()->getHasNewRecord());
    EXPECT_FALSE(shown(r->node("red1")));
    EXPECT_FALSE(shown(main_->node("red1")));  // the main screen hears the hub's flag
    EXPECT_TRUE(r->getView()->isTouchEnabled());
    EXPECT_EQ(r->currentType(), MCRecordMediator::kPersonal);
    // A chosen tab shows its high text and its marker and hides the grey text, and the other two
    // do the opposite. All four nodes are checked for each tab, so two tabs can't appear chosen at
    // once.
    const struct {
        const char *button, *high, *grey, *marker;
        bool on;
    } tabs[] = {{"gold", "high_myrecord", "grey_myrecord", "node1", true},
                {"diamond", "high_tangkou", "grey_tangkou", "node2", false},
                {"vipBtn", "high_jielue", "grey_jielue", "node3", false}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.button);
        EXPECT_EQ(dynamic_cast<cocos2d::MenuItem*>(r->node(t.button))->isSelected(), t.on);
        EXPECT_EQ(shown(r->node(t.high)), t.on);
        EXPECT_EQ(shown(r->node(t.grey)), !t.on);
        EXPECT_EQ(shown(r->node(t.marker)), t.on);
    }
}

// The plunder tab is chosen twice in a row, and the second choice must send its request too rather
// than keep the list it has.
TEST_F(MCRecordTest, EveryTabChoiceAsksForItsListTheCurrentTabToo) {
    MCRecordMediator* r = openRecords();
    ASSERT_NE(r, nullptr);
    const struct {
        const char* selector;
        uint16_t request;
        MCRecordMediator::MCRecordType tab;
    } choices[] = {{"onTangkouClick", 378, MCRecordMediator::kGang},
                   {"onJielueClick", 376, MCRecordMediator::kHijack},
                   {"onJielueClick", 376, MCRecordMediator::kHijack},
                   {"onMyrecordClick", 374, MCRecordMediator::kPersonal}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.selector);
        // The count is taken anew for each choice, so the repeated one needs a further request of
        // its own to pass.
        const size_t asked = sentCount(c.request);
        press(r->getView(), c.selector);
        EXPECT_TRUE(pump([&] { return sentCount(c.request) == asked + 1; }));
        EXPECT_EQ(r->currentType(), c.tab);
        EXPECT_NE(r->panel(c.tab), nullptr);
    }
}

// The rows are sorted by time, newest first, and cut at ten: p13, p12, then p1 to p8, while p9,
// p10 and p11 fall off the end.
TEST_F(MCRecordTest, TwelvePlunderersShowTheTenNewestAgedByServerDay) {
    const uint32_t today = static_cast<uint32_t>(kToday);
    setDebt([&](DebtWorld& w) {
        // Answer order is not age order; the newest two are today's, the next from two minutes
        // before midnight, the rest days older.
        w.plunderers = {plunderer(1, today - 60)};
        // Plunderer 2 is exactly two days before the start of today, 3 is three days before it and
        // so on, so the expected age equals the id.
        for (uint64_t id = 2; id <= 11; ++id) w.plunderers.push_back(plunderer(id, today - static_cast<uint32_t>(id * kDay)));
        w.plunderers.push_back(plunderer(12, today + 60));
        w.plunderers.push_back(plunderer(13, today + 120));
    });
    MCRecordMediator* r = openRecords();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(pump([&] { return r->panel(MCRecordMediator::kPersonal)->isVisible(); }));
    GUILayer* panel = r->panel(MCRecordMediator::kPersonal);
    EXPECT_EQ(rowsShown(panel), 10u);
    // Age goes by the day's boundary and not by hours passed. The record of p1 is little more than
    // an hour old, but it lies before midnight and so reads as one day ago.
    const struct {
        int row;
        const char *name, *coins, *age;
    } rows[] = {{1, "p13", "1300", "today"}, {2, "p12", "1200", "today"}, {3, "p1", "100", "1 days ago"},
                {4, "p2", "200", "2 days ago"}, {10, "p8", "800", "8 days ago"}};
    for (const auto& w : rows) {
        SCOPED_TRACE(w.row);
        EXPECT_EQ(cell(panel, "name%d", w.row), w.name);
        // The name without its leading p is the number, so p13 must stand beside g13. This shows
        // that the columns were sorted together.
        EXPECT_EQ(cell(panel, "tangkou%d", w.row), std::string("g") + (w.name + 1));
        EXPECT_EQ(cell(panel, "coin_num%d", w.row), w.coins);
        EXPECT_EQ(cell(panel, "time%d", w.row), w.age);
    }
    // Every plunderer is given job 2, so the icon of the first row must be that job's.
    EXPECT_TRUE(shows(panel->getRegisterNodeByName("voc1"), fightNS::IconManager::getInstance()->getJobSf(2)));
    // Ten rows of the layout's height fill the content, whose top is in view.
    const float rowHeight = panel->getRegisterNodeByName("node1")->getContentSize().height;
    cocos2d::extension::ScrollView* sv = r->scrollView();
    // The content is never lower than the view, so a short list does not shrink it.
    EXPECT_FLOAT_EQ(sv->getContentSize().height, std::max(10 * rowHeight, sv->getViewSize().height));
    // An offset of 0 would show the bottom of the content. View height less content height is the
    // offset that puts the first row at the top.
    EXPECT_FLOAT_EQ(sv->getContentOffset().y, sv->getViewSize().height - sv->getContentSize().height);
}

TEST_F(MCRecordTest, GuildsByCountAndShortColumnsReadAsEmptyOrZero) {
    // The server keeps back its own answers to these two requests, so the ones made by hand below
    // are the only ones that fill the panels.
    server_.debt().setMode(378, AnswerMode::Withhold);
    server_.debt().setMode(376, AnswerMode::Withhold);
    MCRecordMediator* r = openRecords();
    ASSERT_NE(r, nullptr);
    press(r->getView(), "onTangkouClick");
    GuildBeHijackListAnswer guilds;
    // Three ids but only two names and two counts. The third guild gets an empty name and 0, and
    // by count the order becomes six with 9, five with 1, and the nameless one last.
    for (uint32_t id : {5u, 6u, 7u}) guilds.add_guildid(id);
    guilds.add_guildname("five");
    guilds.add_guildname("six");
    guilds.add_hijackcount(1);
    guilds.add_hijackcount(9);
    // The answer is handled within this call, so the panel can be checked on the next lines
    // without running any frames.
    ServerTool::getInstance()->sendMsg(379, &guilds);
    GUILayer* panel = r->panel(MCRecordMediator::kGang);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(rowsShown(panel), 3u);
    EXPECT_EQ(cell(panel, "tangkou%d", 1), "six");
    EXPECT_EQ(cell(panel, "times%d", 1), "9");
    EXPECT_EQ(cell(panel, "tangkou%d", 2), "five");
    EXPECT_EQ(cell(panel, "times%d", 3), "0");
    EXPECT_EQ(cell(panel, "tangkou%d", 3), "");
    // The guild's own plunders keep answer order; a short column reads 0.
    press(r->getView(), "onJielueClick");
    GuildHijackListAnswer members;
    // The names decide the number of rows: two here, though there is only one donation and one
    // job.
    for (const char* n : {"Ann", "Bo"}) members.add_playername(n);
    members.add_donate(50);
    members.add_job(4);
    ServerTool::getInstance()->sendMsg(377, &members);
    GUILayer* plunders = r->panel(MCRecordMediator::kHijack);
    ASSERT_TRUE(plunders->isVisible());
    // Only the chosen tab's panel is visible, so the guild list gives way once the plunders are
    // shown.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(rowsShown(plunders), 2u);
    EXPECT_EQ(cell(plunders, "munber%d", 1), "Ann");
    EXPECT_EQ(cell(plunders, "donation%d", 1), "50");
    EXPECT_EQ(cell(plunders, "munber%d", 2), "Bo");
    EXPECT_EQ(cell(plunders, "donation%d", 2), "0");
    // Chosen again, an empty answer leaves the panel hidden and the content at the view's size.
    press(r->getView(), "onJielueClick");
    GuildHijackListAnswer none;
    ServerTool::getInstance()->sendMsg(377, &none);
    EXPECT_FALSE(plunders->isVisible());
    // With no rows the content falls back to the height of the view.
    EXPECT_EQ(r->scrollView()->getContentSize().height, r->scrollView()->getViewSize().height);
}

TEST_F(MCRecordTest, PersonalRevengeOpensThePanelOnThePlundererOrTellsThereIsNone) {
    const uint32_t today = static_cast<uint32_t>(kToday);
    // Plunderer 21 is the newer by five seconds and so takes the first row, but has no henchman.
    // Plunderer 22 keeps the default one.
    setDebt([&](DebtWorld& w) { w.plunderers = {plunderer(21, today + 10, 0), plunderer(22, today + 5)}; });
    MCRecordMediator* r = openRecords();
    ASSERT_NE(r, nullptr);
    tellState(2);
    ASSERT_TRUE(pump([&] { return r->panel(MCRecordMediator::kPersonal)->isVisible(); }));
    auto* controller = static_cast<fightNS::MCRecordControllor*>(r->getControler());
    // The index counts from 0 over the rows as sorted, so 0 is plunderer 21 and the layout's btn2
    // stands for index 1.
    controller->revenge(0);  // the newest, without a henchman
    EXPECT_EQ(noticeText(), "no revenge");
    EXPECT_EQ(townScreens()->getMediator(122, false), nullptr);
    // The second row's button, as its selector reports it.
    GUILayer* rows = r->panel(MCRecordMediator::kPersonal);
    cocos2d::Ref* second = rows->getRegisterNodeByName("btn2");
    // The row is told from the sender, so the second button is passed along with the selector.
    rows->getDispatcher()->dispatchEventWith("onRevenge1Click", second);
    auto* panel = dynamic_cast<fightNS::MCHijackMVC_V2Mediator*>(townScreens()->getMediator(122, false));
    ASSERT_NE(panel, nullptr);
    // The plunder panel opens on the same target as the records, over them.
    EXPECT_EQ(panel->getTarget(), r->getTarget());
    // The panel must carry the plunderer of the pressed row: 22, with that plunderer's guild, name
    // and vip level.
    EXPECT_EQ(panel->playerId(), 22u);
    EXPECT_EQ(text(panel->node("gangName2")), "[g22]");
    EXPECT_EQ(text(panel->node("playerName1")), "p22");
    EXPECT_EQ(text(panel->node("vip_num1")), "3");
    EXPECT_TRUE(panel->hasAttackTime());
    // Level 1 is of quality 1.
    EXPECT_TRUE(shows(panel->boxFrame(), fightNS::IconManager::getInstance()->getEquipColorByType(1)));
    EXPECT_NE(live(), nullptr);  // the records stay open
}

TEST_F(MCRecordTest, GuildRevengeTurnsTheMainScreenToAGuildStillCollecting) {
    server_.debt().setMode(378, AnswerMode::Withhold);
    MCRecordMediator* r = openRecords();
    ASSERT_NE(r, nullptr);
    press(r->getView(), "onTangkouClick");
    // The counts 9, 5 and 1 already fall, so sorting keeps this order and the indexes 0, 1 and 2
    // mean the other guild, the own guild and the unknown one.
    GuildBeHijackListAnswer guilds;
    // By count: Pine (two running), Oak (none running), a guild the hub does not list.
    for (auto [id, count] : {std::pair<uint32_t, uint32_t>{kOtherGuild, 9}, {kOwnGuild, 5}, {999, 1}}) {
        guilds.add_guildid(id);
        guilds.add_guildname("x");
        guilds.add_hijackcount(count);
    }
    ServerTool::getInstance()->sendMsg(379, &guilds);
    auto* controller = static_cast<fightNS::MCRecordControllor*>(r->getControler());
    // Serves twice: as the number that must not change during the two vain tries, and then as the
    // index of the first guild list request after them.
    const size_t lists = sentCount(368);
    controller->revenge(2);  // unknown: nothing
    // An unknown guild gives not even a notice, unlike a known one with nothing running.
    EXPECT_EQ(noticeText(), "");
    EXPECT_NE(live(), nullptr);
    controller->revenge(1);  // nothing running there
    EXPECT_EQ(noticeText(), "no revenge");
    EXPECT_NE(live(), nullptr);
    // Whatever is under way goes out first, so a request sent by either of the tries would be
    // counted.
    flushed();
    EXPECT_EQ(sentCount(368), lists);
    controller->revenge(0);
    // Success closes the records, and the main screen underneath turns to the guild and asks for
    // its collections.
    EXPECT_EQ(live(), nullptr);
    EXPECT_EQ(main_->selectedGuildId(), kOtherGuild);
    EXPECT_EQ(sentAt<GuildZhuizhaiListRequest>(368, lists).guildid(), kOtherGuild);
}

TEST_F(MCRecordTest, OnlyATouchBeganAndEndedOnTheCloseClosesIt) {
    MCRecordMediator* r = openRecords();
    ASSERT_NE(r, nullptr);
    // Some frames run before the button's position is read for the touches.
    frames(30);
    cocos2d::Node* close = r->node("close");
    const cocos2d::Vec2 at = centreOf(close);
    began(at.x, at.y);
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    // Ending the touch away from the button gives it back its size and leaves the records open.
    ended(480, 300);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    EXPECT_NE(live(), nullptr);
    tap(at.x, at.y);
    EXPECT_EQ(live(), nullptr);
    // Only the records close. The main screen they were opened from is still there.
    EXPECT_NE(townScreens()->getMediator(116, false), nullptr);
}

}  // namespace
