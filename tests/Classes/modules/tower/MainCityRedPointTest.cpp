// The main city's red points over a layout of named nodes: the type-to-button table, the
// refresh and its extra sources, clearing and delayed types, the friends' value, the menu's
// own point, the listeners; and the interface's model against the local game server: its two
// requests, the mail list and the boss indicator.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../common/PopupServerFixture.h"
#include "BossRaidInfoAnswer.pb.h"
#include "CommonAnswer.pb.h"
#include "MailListAnswer.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "GuildStoreListAnswer.pb.h"
#include "TownTestSupport.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "game/PetManage.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/mainCityUI/MainCityRedPoint.h"
#include "modules/tower/ui/mainCityUI/MainCityUIModle.h"
#include "support/TzGuard.h"

namespace {

using fightNS::MainCityRedPoint;

// Slots: three on the main layer, the rest in the menu; the pets (54) have none.
const std::map<int, std::string> kSlots = {
    {17, "button022"}, {19, "button024"}, {27, "button023"},                                        // main layer
    {36, "button121"}, {10, "button122"}, {4, "button123"},  {7, "button124"}, {11, "button125"},  // menu row 2
    {2, "button126"},  {8, "button211"},  {6, "button212"},  {1, "button213"}, {12, "button221"},  // menu
    {9, "button222"},  {32, "button223"}, {5, "button111"}};
// SetUp puts the buttons named here on main_ and every other slot on panel_, so this set has to
// stay in step with the first row of kSlots.
const std::set<std::string> kMainSlots = {"button022", "button024", "button023"};

// lit() looks only at these names: the sixteen slots' points plus "Email_red" and "main_red",
// which belong to no slot. A point left out here could light by mistake and no test would notice,
// so a new slot needs its name added to this list too.
const char* const kAllReds[] = {"red_button022", "red_button024", "red_button023", "Email_red", "red_button121",
                                "red_button122", "red_button123", "red_button124", "red_button125", "red_button126",
                                "red_button211", "red_button212", "red_button213", "red_button221", "red_button222",
                                "red_button223", "red_button111", "main_red"};

// The player is a singleton that outlives each test, which is why SetUp and TearDown both clear
// the flags the tests set on it.
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// The guild storage as its answer fills it: `items` stored items, none asked for.
void fillGuildStorage(int items) {
    // Positions run from 1, so two items get 1 and 2. With `items` 0 the answer carries an empty
    // list, which TearDown uses to undo an earlier fill.
    GuildStoreListAnswer a;
    for (int i = 0; i < items; ++i) a.add_list()->set_pos(static_cast<uint32_t>(i + 1));
    ServerTool::getInstance()->sendMsg(793, &a);
}
// The player presides the current guild (the storage's red point then counts every item).
void presideAGuild() {
    fightNS::GangManager::getInstance()->setLayerParent(nullptr);
    GuildListNumberAnswer a;
    a.set_result(0);
    a.mutable_extra()->set_id(77);
    // The president is given by name, so sending the player's own name is what makes him the
    // president here.
    a.mutable_extra()->set_president(me()->getName());
    ServerTool::getInstance()->sendMsg(fightNS::GangManager::kAnswerCurrentGang, &a);
}

// Builds the two layers with a button and a red node per slot, all unlit, and binds a
// MainCityRedPoint to them. The callbacks passed to bind() read unplaced_ and menuOpen_ at each
// call, so a test can change the layout or open the menu after SetUp and the next refresh sees it.
class RedPoints : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        main_ = cocos2d::Node::create();
        panel_ = cocos2d::Node::create();
        parent_->addChild(main_);
        parent_->addChild(panel_);
        for (const auto& [func, name] : kSlots) {
            cocos2d::Node* layer = kMainSlots.count(name) ? main_ : panel_;
            add(layer, name);
            // The point sits on its button's own layer under a derived name: slot 17 gives
            // "button022" and "red_button022", both on main_.
            add(layer, "red_" + name);
        }
        add(main_, "Email_red");
        // The marker starts hidden, so a visible "boss" node can only come from the code under
        // test.
        add(main_, "boss")->setVisible(false);
        add(panel_, "main_red");
        me()->setRedPointType(0, false);
        for (int t = 0; t < 64; ++t) me()->setRedPointType(t, false);
        me()->setUnReadMail(false);
        // An earlier test's answers may have left these on.
        me()->setRecSHVAward(false);
        me()->setNeedPower(false);
        me()->setArenaRecordNotify(false);
        red_ = std::make_unique<MainCityRedPoint>();
        red_->bind(
            main_, panel_,
            [this](int func) {
                // An empty name stands for a function without a button. It covers both functions
                // that kSlots doesn't list and those a test has put in unplaced_, even though the
                // nodes of the latter exist.
                auto it = kSlots.find(func);
                return it == kSlots.end() || unplaced_.count(func) ? std::string() : it->second;
            },
            [this] { return menuOpen_; });
        // The red points ask this before they draw delayed types; any state of the animation queue
        // other than 0 counts as running.
        red_->setAnimationRunning([] { return fightNS::MainCityAniManager::getInstance()->getCurrentAniState() != 0; });
        red_->resetAllRedPointNotify();
        // Opacity 0 is the unlit state that lit() reads. "main_red" was added to the panel only,
        // so the call for main_ finds no node and does nothing.
        putOut(main_, "main_red");
        putOut(panel_, "main_red");
    }
    void TearDown() override {
        // The red points go first: their listeners leave with them, so the clearing and the
        // answers sent below no longer reach an object that draws on these nodes.
        red_.reset();
        for (int t = 0; t < 64; ++t) me()->setRedPointType(t, false);
        me()->setUnReadMail(false);
        me()->setRecSHVAward(false);
        me()->setNeedPower(false);
        me()->setArenaRecordNotify(false);
        fightNS::GangManager* guild = fightNS::GangManager::getInstance();
        guild->setHasNewRecord(false);
        guild->setIsMCDone(false);
        fillGuildStorage(0);
        towntest::leaveGuild();
        fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
        PopupServer::TearDown();
    }
    static cocos2d::Node* add(cocos2d::Node* layer, const std::string& name) {
        cocos2d::Node* n = cocos2d::Node::create();
        n->setName(name);
        // Nodes are created visible and opaque, so without this every point would count as lit
        // from the start.
        n->setOpacity(0);
        layer->addChild(n);
        return n;
    }
    static void putOut(cocos2d::Node* layer, const std::string& name) {
        if (cocos2d::Node* n = layer->getChildByName(name)) n->setOpacity(0);
    }
    // Searches the main layer first, then the panel, and returns null when neither has the name;
    // isLit() and lit() both accept that null.
    cocos2d::Node* node(const std::string& name) const {
        cocos2d::Node* n = main_->getChildByName(name);
        return n ? n : panel_->getChildByName(name);
    }
    // A lit point needs three things at once: it is visible, fully opaque and raised to kLitZ.
    static bool isLit(cocos2d::Node* n) {
        return n && n->isVisible() && n->getOpacity() == 255 && n->getLocalZOrder() == MainCityRedPoint::kLitZ;
    }
    // The red nodes lit now.
    std::set<std::string> lit() const {
        std::set<std::string> out;
        // Opacity alone decides whether a name enters the set. A node at 255 that is hidden or at
        // the wrong z order is still listed, but fails the expectation as half lit, so a drawing
        // that is only partly done can't pass unseen.
        for (const char* name : kAllReds)
            if (node(name) && node(name)->getOpacity() == 255) {
                EXPECT_TRUE(isLit(node(name))) << name << " half lit";
                out.insert(name);
            }
        return out;
    }
    // Sends the address of the local `type`, which is valid only until sendMsg returns, so the
    // listener has to read the number during the call. Message 924 is different: there the
    // pointer's own value is the data.
    static void post(int id, int type) { TMessage::getInstance()->sendMsg(id, &type); }

    cocos2d::Node* main_ = nullptr;
    cocos2d::Node* panel_ = nullptr;
    std::unique_ptr<MainCityRedPoint> red_;
    // Functions the name lookup reports as having no button, as if the layout had not placed them.
    std::set<int> unplaced_;
    bool menuOpen_ = false;
};

using Lit = std::set<std::string>;

// Each type from 0 to 63 shown alone.
TEST_F(RedPoints, EachTypeLightsTheButtonOfItsRow) {
    // Types with no entry, namely 18, 20, 28 and 33 to 63, must light nothing. Several types share
    // one button, so clearing one of them can concern a point that another type lit.
    std::map<int, std::string> expected;
    for (int t : {0, 1, 6}) expected[t] = "red_button022";
    for (int t : {2, 27}) expected[t] = "red_button121";
    expected[3] = "Email_red";
    expected[4] = "red_button122";
    for (int t : {5, 23, 24, 25, 31}) expected[t] = "red_button123";
    for (int t : {7, 8}) expected[t] = "red_button124";
    expected[9] = "red_button125";
    for (int t : {10, 11, 12, 13, 14, 15, 16, 17, 32}) expected[t] = "red_button126";
    expected[19] = "red_button211";
    expected[21] = "red_button024";
    expected[22] = "red_button212";
    expected[26] = "red_button023";
    for (int t : {29, 30}) expected[t] = "red_button213";
    for (int type = 0; type < 64; ++type) {
        // Unlights the previous type's button, since the sets are compared whole. Showing a type
        // directly does not bring up "main_red"; only the message-driven tests expect it.
        red_->resetAllRedPointNotify();
        red_->showRedPointNotify(type);
        auto it = expected.find(type);
        EXPECT_EQ(lit(), it == expected.end() ? Lit{} : Lit{it->second}) << "type " << type;
    }
}

// 908 draws every set type; 911 clears the bit and the button, but type 23's point stays.
TEST_F(RedPoints, ClearingTwentyThreeLeavesTheTaskPointThatFiveClears) {
    me()->setRedPointType(23, true);
    TMessage::getInstance()->sendMsg(908);
    EXPECT_EQ(lit(), (Lit{"red_button123", "main_red"}));  // the shut menu hides the task button
    post(911, 23);
    EXPECT_FALSE(me()->checkRedPointType(23));
    EXPECT_EQ(lit(), (Lit{"red_button123", "main_red"}));
    // Types 5 and 23 share "red_button123". Bit 5 was never set here, so it is the cleared type,
    // not its bit, that puts the button out.
    post(911, 5);
    EXPECT_EQ(lit(), Lit{"main_red"});  // the menu's point waits for the next refresh
    TMessage::getInstance()->sendMsg(908);
    EXPECT_EQ(lit(), Lit{});
}

TEST_F(RedPoints, StrengthenWaitsWhileACityAnimationRunsAndComesWithTheRefreshAtItsEnd) {
    // The ending callback takes no capture: a static, counted afresh at each run of the test.
    static int ended;
    ended = 0;
    fightNS::MainCityAniManager* queue = fightNS::MainCityAniManager::getInstance();
    queue->addMainCityAni([](unsigned long long, int) {}, 0, 0, [](unsigned long long, int) { ++ended; }, 0);
    // The added animation has to be running already, otherwise the points below would be drawn at
    // once and the test would show nothing about waiting.
    ASSERT_NE(queue->getCurrentAniState(), 0);
    for (int type : {7, 8}) {
        me()->setRedPointType(type, true);
        post(910, type);  // a delayed point falls due
        // The bit is kept while the drawing is held back; the refresh at the end of the queue
        // needs it to know what to draw.
        EXPECT_TRUE(me()->checkRedPointType(type));
        EXPECT_EQ(lit(), Lit{}) << type;
    }
    queue->runNextMainCityAni();  // the animation ends
    queue->runNextMainCityAni();  // the queue runs empty: 908
    EXPECT_EQ(ended, 1);
    // Types 7 and 8 both belong to "button124", so the two waiting bits end in a single lit point.
    EXPECT_EQ(lit(), (Lit{"red_button124", "main_red"}));
}

// A hidden slot or a function not placed draws nothing; the bit waits for the next refresh.
TEST_F(RedPoints, AHiddenOrMissingSlotDrawsNothingAndKeepsTheBit) {
    me()->setRedPointType(9, true);
    me()->setRedPointType(19, true);
    // Type 9 draws on function 11's "button125", which is hidden here, and type 19 on function 8's
    // "button211", which the lookup now denies.
    node("button125")->setVisible(false);
    unplaced_.insert(8);
    // Lighting function 11 directly, without going through a type, must respect the hidden button
    // as well.
    red_->setButtonRedPointNotify(11, MainCityRedPoint::kPanel, true);
    TMessage::getInstance()->sendMsg(908);
    // "main_red" stays out too: a point that could not be drawn does not count as one hidden by
    // the menu.
    EXPECT_EQ(lit(), Lit{});
    EXPECT_TRUE(me()->checkRedPointType(9));
    EXPECT_TRUE(me()->checkRedPointType(19));
    node("button125")->setVisible(true);
    unplaced_.clear();
    TMessage::getInstance()->sendMsg(908);
    EXPECT_EQ(lit(), (Lit{"red_button125", "red_button211", "main_red"}));
}

// The refresh's own sources, each alone.
struct SourceCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases can't capture and have to reach their
    // state through the singletons and the helpers above.
    void (*set)();
    Lit lit;  // with the menu shut
};

class RedPointSources : public RedPoints, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(RedPointSources, LightTheirButtonsOnTheRefresh) {
    GetParam().set();
    TMessage::getInstance()->sendMsg(908);
    EXPECT_EQ(lit(), GetParam().lit);
}

// The sources differ in whether they also raise the menu's point. The debt record and the arena
// record light the same "red_button121", but only the debt record brings "main_red" with it.
// Friends and guild storage light their own button alone.
INSTANTIATE_TEST_SUITE_P(
    Refresh, RedPointSources,
    ::testing::Values(
        SourceCase{"unreadMail", [] { me()->setUnReadMail(true); }, {"Email_red"}},
        SourceCase{"towerAward", [] { me()->setRecSHVAward(true); }, {"red_button126", "main_red"}},
        SourceCase{"stamina", [] { me()->setNeedPower(true); }, {"red_button123", "main_red"}},
        SourceCase{"friends", [] { me()->setRedPointType(20, true); }, {"red_button221"}},
        SourceCase{"debtRecord", [] { fightNS::GangManager::getInstance()->setHasNewRecord(true); },
                   {"red_button121", "main_red"}},
        SourceCase{"arenaRecord", [] { me()->setArenaRecordNotify(true); }, {"red_button121"}},
        SourceCase{"guildStorageForThePresident", [] {
                       // Presiding is what makes the stored item count: the next case stores the
                       // same single item without a guild and expects nothing lit.
                       presideAGuild();
                       fillGuildStorage(1);
                   }, {"red_button222"}},
        SourceCase{"guildStorageWithoutAGuild", [] { fillGuildStorage(1); }, {}},
        SourceCase{"nothing", [] {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The draw's ticket in the bag lights the draw button on the refresh; any other item does not.
TEST_F(RedPoints, ADrawTicketInTheBagLightsTheDrawButton) {
    // Both items get a table row, so a case can't come out dark merely because its item is unknown
    // to the table.
    setRows(fightNS::GameConfigData::getInstance()->m_ItemAttrSet,
            {tableRow<tagItemAttrSet>(83304), tableRow<tagItemAttrSet>(83303)});
    struct Case {
        const char* name;
        uint32_t item, count;
        Lit lit;
    };
    // The other item comes five times and the ticket once, which shows that the item's id decides
    // and that one ticket is enough.
    const Case cases[] = {{"otherItem", 83303, 5, {}}, {"oneTicket", 83304, 1, {"red_button024"}}};
    for (const Case& c : cases) {
        serveItems({{0, c.item, c.count}});
        red_->resetAllRedPointNotify();
        TMessage::getInstance()->sendMsg(908);
        EXPECT_EQ(lit(), c.lit) << c.name;
    }
}

TEST_F(RedPoints, UnreadMailSetsTypeThreeOnEachRefreshAndClearingItClearsTheFlag) {
    me()->setUnReadMail(true);
    TMessage::getInstance()->sendMsg(908);
    // The refresh turns the unread flag into bit 3, so the flag outranks the bit: as long as it is
    // set, each refresh would set the bit again.
    EXPECT_TRUE(me()->checkRedPointType(3));
    post(911, 3);
    EXPECT_FALSE(me()->checkRedPointType(3));
    // Clearing type 3 has to drop the flag along with the bit. If only the bit went, the 908 below
    // would light the mail again.
    EXPECT_FALSE(me()->isUnReadMail());
    EXPECT_EQ(lit(), Lit{});
    TMessage::getInstance()->sendMsg(908);
    EXPECT_FALSE(me()->checkRedPointType(3));
}

TEST_F(RedPoints, ClearingTheArenaKeepsItsPointWhileTheGuildHasNews) {
    // Types 2 and 27 share "red_button121" with the guild's new record, so clearing either may put
    // the point out only when the guild has nothing to show.
    for (int type : {2, 27}) {
        SCOPED_TRACE(type);
        fightNS::GangManager::getInstance()->setHasNewRecord(true);
        me()->setRedPointType(type, true);
        TMessage::getInstance()->sendMsg(908);
        post(911, type);
        EXPECT_FALSE(me()->checkRedPointType(type));
        EXPECT_TRUE(isLit(node("red_button121")));
        // The same steps again without the guild's record: now nothing else holds the point, and
        // it goes out.
        fightNS::GangManager::getInstance()->setHasNewRecord(false);
        me()->setRedPointType(type, true);
        TMessage::getInstance()->sendMsg(908);
        post(911, type);
        EXPECT_EQ(node("red_button121")->getOpacity(), 0);
    }
}

TEST_F(RedPoints, ADelayedTypeIsShownAndSet) {
    // No animation runs here, so 910 sets the bit and draws the point at once, without waiting for
    // a 908.
    post(910, 22);
    EXPECT_TRUE(me()->checkRedPointType(22));
    EXPECT_EQ(lit(), Lit{"red_button212"});
}

TEST_F(RedPoints, TheFriendsValueIsTheDataItself) {
    menuOpen_ = true;  // the friends' button is in the first row
    // The number travels in the pointer itself: 1 sets type 20 and 2 clears it. Nothing may
    // dereference it, as address 1 is no object. The menu's point follows at once, with no 908 in
    // between.
    TMessage::getInstance()->sendMsg(924, reinterpret_cast<void*>(intptr_t{1}));
    EXPECT_TRUE(me()->checkRedPointType(20));
    EXPECT_EQ(lit(), (Lit{"red_button221", "main_red"}));
    TMessage::getInstance()->sendMsg(924, reinterpret_cast<void*>(intptr_t{2}));
    EXPECT_FALSE(me()->checkRedPointType(20));
    EXPECT_EQ(lit(), Lit{});
}

// With the menu shut, the second row's hunting shows through "main_red"; open, it does not.
TEST_F(RedPoints, TheMenusPointFollowsTheButtonsItHides) {
    me()->setRedPointType(9, true);
    TMessage::getInstance()->sendMsg(908);
    EXPECT_TRUE(isLit(node("main_red")));
    EXPECT_TRUE(red_->hasHiddenRedPoint());
    // Bit 9 is still set; only the answer of the menu callback changes, and the next refresh drops
    // the menu's point because the second row is no longer hidden.
    menuOpen_ = true;
    TMessage::getInstance()->sendMsg(908);
    EXPECT_EQ(node("main_red")->getOpacity(), 0);
    EXPECT_FALSE(red_->hasHiddenRedPoint());
    me()->setRedPointType(30, true);  // the bag's, in the first row
    TMessage::getInstance()->sendMsg(908);
    EXPECT_TRUE(isLit(node("main_red")));
}

TEST_F(RedPoints, TypesOutOfRangeAndMissingDataChangeNothing) {
    me()->setRedPointType(9, true);
    TMessage::getInstance()->sendMsg(908);
    const Lit before = lit();
    // 64 is the first number past the last type, 63, and -1 lies below the first. Neither may
    // touch another type's bit or button.
    for (int type : {64, 99, -1}) {
        post(911, type);
        post(910, type);
        red_->showRedPointNotify(type);
    }
    // Sent without data, so the handlers have no number to read and must leave the state as it is.
    TMessage::getInstance()->sendMsg(911);
    TMessage::getInstance()->sendMsg(910);
    EXPECT_EQ(lit(), before);
    EXPECT_TRUE(me()->checkRedPointType(9));
}

TEST_F(RedPoints, EveryListenerGoesWithIt) {
    const int ids[] = {907, 908, 909, 910, 911, 912, 924, 931};
    TEventDispathcher* bus = TMessage::getInstance()->getDispatcher();
    std::map<int, size_t> with;
    // The counts are taken while the object lives, and exactly one fewer is expected after it is
    // gone. Zero would be wrong to ask for, since other objects may listen to the same messages.
    for (int id : ids) with[id] = bus->liveListenerCount(id);
    red_.reset();
    for (int id : ids) EXPECT_EQ(bus->liveListenerCount(id), with[id] - 1) << id;
}

// ---------------------------------------------------------------- the model

class CityModel : public RedPoints {
protected:
    void SetUp() override {
        RedPoints::SetUp();
        // All start times in the boss cases are measured from this moment, and it has to be set
        // before start() creates the model.
        clock_.set(kDisplay195935);
    }
    void TearDown() override {
        // The model holds a raw pointer to red_, which RedPoints::TearDown destroys, so the model
        // has to go first. It also goes before the table rows that its answers are judged by.
        model_.reset();
        bosses_.reset();
        summons_.reset();
        RedPoints::TearDown();
    }
    void start() {
        // The display callbacks stand in for the screen: each announcement becomes one line of
        // text in notices_, with its arguments in order, such as "60 2 Gorm 31".
        fightNS::MainCityUIModle::Display display;
        display.worldBossAdNotify = [this](int s, int type, const std::string& name, unsigned id) {
            notices_.push_back(std::to_string(s) + " " + std::to_string(type) + " " + name + " " + std::to_string(id));
        };
        // The written return type keeps this a reference to called_. Without it the lambda would
        // return a copy, and the callback would no longer refer to the fixture's own data.
        display.calledBoss = [this]() -> const fightNS::CallBossData& { return called_; };
        model_ = std::make_unique<fightNS::MainCityUIModle>(red_.get(), display);
        model_->inited();
    }
    // Replaces the world boss table by a single row whose start is a time of day such as
    // "20:03:35".
    void worldBoss(int id, const char* start) {
        tagWorldBossSet r = tableRow<tagWorldBossSet>(id);
        std::strncpy(r.startTime, start, sizeof(r.startTime) - 1);
        bosses_ = std::make_unique<TableRows<tagWorldBossSet>>(fightNS::GameConfigData::getInstance()->m_WorldBossSet,
                                                                std::vector<tagWorldBossSet>{r});
    }
    void deliver(uint16_t id, const google::protobuf::MessageLite& m) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later expectations still run and may fail as well.
        ASSERT_TRUE(server_.sendMessage(id, m));
        flushed();
        // The answer comes over the connection, so a few frames have to pass before the tests look
        // at its effect.
        frames(3);
    }
    static BossRaidInfoAnswer bosses(uint32_t type, std::vector<std::vector<uint32_t>> rows) {
        BossRaidInfoAnswer a;
        a.set_result(0);
        a.set_type(type);
        // Each row must have all three values, as they are read by index without a check. They go
        // into three parallel lists that belong together by position: {31, 0, 4} is boss 31 in
        // state 0 with 4 players joined.
        for (const auto& r : rows) {  // id, state, join count
            a.add_id(r[0]);
            a.add_state(r[1]);
            a.add_playerjoinnum(r[2]);
        }
        return a;
    }
    bool bossShown() const { return node("boss")->isVisible(); }

    static constexpr uint64_t kDisplay195935 = 1798372775ull * 1000;  // 19:59:35 at UTC+8
    // Keeps the process's zone apart from the UTC+8 in which the boss times are written. Were
    // "20:03:35" read as UTC, it would lie over eight hours ahead instead of four minutes, and the
    // marker cases would fail.
    TzGuard zone_{"UTC"};
    std::unique_ptr<fightNS::MainCityUIModle> model_;
    std::unique_ptr<TableRows<tagWorldBossSet>> bosses_;
    std::unique_ptr<TableRows<tagSummonBossSet>> summons_;
    fightNS::CallBossData called_;
    std::vector<std::string> notices_;
};

TEST_F(CityModel, AsksForTheFriendsAndTheTowerRankingOnce) {
    start();
    // Requests have to be sent out before sentCount() can find them.
    flushed();
    EXPECT_EQ(sentCount(274), 1u);
    EXPECT_EQ(sentCount(637), 1u);
}

struct MailCase {
    const char* name;
    // One value per mail, in list order; 0 is an unread mail.
    std::vector<uint32_t> readed;
    uint32_t result;
    bool lit;
};

class CityMail : public CityModel, public ::testing::WithParamInterface<MailCase> {};

TEST_P(CityMail, OneUnreadMailLightsTheMail) {
    start();
    MailListAnswer a;
    a.set_result(GetParam().result);
    for (size_t i = 0; i < GetParam().readed.size(); ++i) {
        MailEntry* e = a.add_mailentry();
        e->set_mailid(i + 1);
        e->set_sendtime(0);
        e->set_attachreceived(0);
        e->set_readed(GetParam().readed[i]);
        MailData* d = e->mutable_maildata();
        d->set_sendername("GM");
        d->set_content("hello");
        d->set_title("news");
        d->set_mailid(i + 1);
        // The braced list compiles only while all seven setters have the same signature, so a
        // field of another type needs a call of its own.
        for (auto set : {&MailData::set_type, &MailData::set_gold, &MailData::set_exp, &MailData::set_diamond,
                         &MailData::set_power, &MailData::set_competitivegold, &MailData::set_dragonsoul})
            (d->*set)(0);
    }
    deliver(106, a);
    EXPECT_EQ(isLit(node("Email_red")), GetParam().lit);
    // The node, bit 3 and the unread flag have to agree, because later refreshes draw from the
    // flag and the bit and not from the list.
    EXPECT_EQ(me()->checkRedPointType(3), GetParam().lit);
    EXPECT_EQ(me()->isUnReadMail(), GetParam().lit);
}

// The unread mail comes last in its list, so looking at the first mail alone would miss it. The
// refused answer does carry an unread mail, so only its result of 4 keeps the point dark.
INSTANTIATE_TEST_SUITE_P(Lists, CityMail,
                         ::testing::Values(MailCase{"oneUnreadLast", {1, 1, 0}, 0, true},
                                           MailCase{"allRead", {1, 1}, 0, false},
                                           MailCase{"empty", {}, 0, false},
                                           MailCase{"refused", {0}, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityModel, NewMailLightsTheMail) {
    start();
    CommonAnswer a;
    a.set_result(0);
    // This answer holds no mail at all, only a result of 0, and its arrival is enough to light the
    // mail.
    deliver(109, a);
    EXPECT_TRUE(isLit(node("Email_red")));
    EXPECT_TRUE(me()->checkRedPointType(3));
}

struct WorldBossCase {
    const char* name;
    const char* start;
    // Rows in the order that bosses() takes: id, state, join count. An empty list means that the
    // server does not mention the boss.
    std::vector<std::vector<uint32_t>> listed;
    bool shown;
};

class CityWorldBoss : public CityModel, public ::testing::WithParamInterface<WorldBossCase> {};

TEST_P(CityWorldBoss, ShowsTheBossMarkerWithinFiveMinutes) {
    const WorldBossCase& c = GetParam();
    worldBoss(7, c.start);
    start();
    deliver(602, bosses(1, c.listed));
    EXPECT_EQ(bossShown(), c.shown);
    EXPECT_EQ(model_->bossEffectShown, c.shown);
}

// From 19:59:35, "20:03:35" is 240 seconds away and inside the 300, while "20:05:35" is 360 away
// and outside. State 1 keeps the marker hidden even inside the window; states 0 and 2 allow it. A
// boss already started is shown only if the server lists it.
INSTANTIATE_TEST_SUITE_P(
    Starts, CityWorldBoss,
    ::testing::Values(WorldBossCase{"inFourMinutesUnlisted", "20:03:35", {}, true},
                      WorldBossCase{"inSixMinutesUnlisted", "20:05:35", {}, false},
                      WorldBossCase{"inFourMinutesListedDone", "20:03:35", {{7, 1, 0}}, false},
                      WorldBossCase{"inFourMinutesListedOpen", "20:03:35", {{7, 2, 0}}, true},
                      WorldBossCase{"startedUnlisted", "19:50:00", {}, false},
                      WorldBossCase{"startedListedOpen", "19:50:00", {{7, 0, 0}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityModel, ASecondBossAnswerChangesNothingOnceShown) {
    worldBoss(7, "20:03:35");
    start();
    deliver(602, bosses(1, {}));
    ASSERT_TRUE(bossShown());
    // Hidden by hand so that any redraw would be noticed. The second answer lists the boss as
    // done, so if it were judged afresh the flag would turn false.
    node("boss")->setVisible(false);
    deliver(602, bosses(1, {{7, 1, 0}}));
    EXPECT_FALSE(bossShown());  // not even redrawn
    EXPECT_TRUE(model_->bossEffectShown);
}

// A summoned boss announces itself while players may still join and its screen is closed.
TEST_F(CityModel, ASummonedBossIsAnnouncedWhileItHasRoom) {
    tagSummonBossSet row = tableRow<tagSummonBossSet>(31);
    // With a limit of 5, 4 joined players leave room and 5 do not; the two answers below sit on
    // either side of that edge.
    row.joinLimit = 5;
    summons_ = std::make_unique<TableRows<tagSummonBossSet>>(fightNS::GameConfigData::getInstance()->m_SummonBossSet,
                                                             std::vector<tagSummonBossSet>{row});
    called_ = {31, 2, "Gorm"};
    start();
    // Boss 30 is listed as well but is not the one in called_, so only 31 may be announced. In
    // state 0 a summoned boss gets the notice and no marker, unlike a world boss.
    deliver(602, bosses(2, {{30, 0, 0}, {31, 0, 4}}));
    EXPECT_EQ(notices_, std::vector<std::string>{"60 2 Gorm 31"});
    EXPECT_FALSE(bossShown());
    deliver(602, bosses(2, {{31, 2, 5}}));  // full now, and running
    // Still the one notice from the first answer: a full boss is not announced again, while its
    // state 2 now brings up the marker.
    EXPECT_EQ(notices_.size(), 1u);
    EXPECT_TRUE(bossShown());
}

TEST_F(CityModel, ASummonedBossIsNotAnnouncedOverItsOwnScreen) {
    tagSummonBossSet row = tableRow<tagSummonBossSet>(31);
    row.joinLimit = 5;
    summons_ = std::make_unique<TableRows<tagSummonBossSet>>(fightNS::GameConfigData::getInstance()->m_SummonBossSet,
                                                             std::vector<tagSummonBossSet>{row});
    called_ = {31, 2, "Gorm"};
    start();
    CMediator* screen = townScreens()->getMediator(fightNS::MainCityUIModle::kCallBossScreen, true);
    ASSERT_NE(screen, nullptr);
    // Giving the screen's mediator a target is what makes it count as open. With 1 of 5 joined
    // there is room, so the open screen is the only reason for silence.
    screen->registerTarget(parent_);
    deliver(602, bosses(2, {{31, 0, 1}}));
    EXPECT_TRUE(notices_.empty());
}

TEST_F(CityModel, TheDayChangeRunsTheGuidesChecksOnce) {
    start();
    const uint64_t started = model_->lastDayCheck;
    TMessage::getInstance()->sendMsg(904);
    // A 904 on the day already checked leaves the stored time alone.
    EXPECT_EQ(model_->lastDayCheck, started);
    // The clock counts milliseconds and lastDayCheck seconds, so the same day is 86400000 here and
    // 86400 in the expectation below.
    clock_.advance(24 * 3600 * 1000);
    TMessage::getInstance()->sendMsg(904);
    EXPECT_EQ(model_->lastDayCheck, started + 24 * 3600);
    TMessage::getInstance()->sendMsg(904);
    EXPECT_EQ(model_->lastDayCheck, started + 24 * 3600);
}

}  // namespace
