// The arena's main screen (town 56) against the local game server: what showing asks, the
// places and opponents of 221, the tries and cooldown of 65 and the main button's three states,
// the dialogs and their requests, the challenge and its answer, touches and the figures' lives.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "CommonAnswer.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "game/ServerTool.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/arena/ArenaUIMVC.h"
#include "support/HolderRows.h"
#include "support/KeptScene.h"
#include "support/OverLocalServer.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"
#include "../../common/LocalPosts.h"
#include "../rankUI/FigureEntities.h"

namespace {

using fightNS::ArenaUIController;
using fightNS::ArenaUIMediator;

// kCooldown is in seconds and kResetCost in diamonds. The city is the scene the player must be
// back in when a challenge fails.
constexpr int kCooldown = 600, kResetCost = 20, kFirstArena = 4001, kSecondArena = 4002, kCityScene = 1;
// The purchases left in a day are two minus those already made.
constexpr int kVip = 3, kVipPurchases = 2;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
// The server's clock, not the local one, because cooldown starts in the answers are compared with
// it. Cut to 32 bits to fit the answer's field.
uint32_t now() { return static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec()); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// Price of the n-th purchase of the day: 7n + 3 (row 2 costs 17).
int price(int n) { return 7 * n + 3; }

// Without arenas only the city is left, which is how a test takes away every map a challenge could
// use. Arena maps are the rows of type 4.
std::vector<tagMapSet> arenaMaps(bool withArenas) {
    std::vector<tagMapSet> rows;
    tagMapSet city = tableRow<tagMapSet>(kCityScene);
    rows.push_back(city);
    if (!withArenas) return rows;
    tagMapSet first = tableRow<tagMapSet>(kFirstArena), second = tableRow<tagMapSet>(kSecondArena);
    first.type = second.type = 4;
    first.arenaCooldown = kCooldown;
    second.arenaCooldown = 99;  // only the first arena map's counts
    rows.push_back(first);
    rows.push_back(second);
    return rows;
}

// Counts the answers of one id the endpoint dispatches, for the life of the object.
class AnswerCount {
public:
    // The body runs after all members are set up, so handle_ is ready although it is declared
    // last.
    explicit AnswerCount(int id) : id_(id) { ServerTool::getInstance()->listenMsg(id_, handle_); }
    ~AnswerCount() { ServerTool::getInstance()->removeMsg(id_, handle_); }
    // The handle is bound to this one object and the destructor takes it off again. A copy would
    // carry a handle that still points at the original.
    AnswerCount(const AnswerCount&) = delete;
    AnswerCount& operator=(const AnswerCount&) = delete;
    int count() const { return count_; }

private:
    void heard(TEvent*) { ++count_; }
    int id_;
    int count_ = 0;
    TEventHandle<AnswerCount> handle_{this, &AnswerCount::heard};
};

// Level and score come from the id's last digits, so a mixed-up slot shows at once: 9002 is
// "foe9002" at level 22 with a score of 1002.
ArenaWorld::Opponent opponent(uint64_t id, uint32_t place) {
    ArenaWorld::Opponent o;
    o.playerid = id;
    o.name = "foe" + std::to_string(id);
    o.level = 20 + static_cast<uint32_t>(id % 10);
    o.score = 1000 + static_cast<uint32_t>(id % 100);
    o.place = place;
    o.avatar = 1;
    return o;
}

// Sets up the tables, the player and the server's arena, and counts the two answers the screen
// waits for. Tests change world_, call serve() or withTries(), then open() and read nodes by name.
class ArenaScreen : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        using towntest::text;
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{text(19, "Short"), text(42, "Left"), text(43, "Price"), text(51, "Cooling"),
                                                  text(132, "Clear?"), text(135, "No tries"), text(136, "Buy?"),
                                                  text(183, "Battle short"), text(372, "Best %d!")});
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(t->m_MapSet, arenaMaps(true));
        tagFormulaConstantSet cost = tableRow<tagFormulaConstantSet>(43);
        const float f = static_cast<float>(kResetCost) + 0.7f;  // a float row, cut to 20
        // Writes the float's bytes straight into the row at offset 8. The offset depends on the
        // layout of tagFormulaConstantSet and must follow any change to it.
        std::memcpy(reinterpret_cast<char*>(&cost) + 8, &f, sizeof f);
        formulas_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{cost});
        // The VIP row starts without the privilege, so the cooldown applies unless a test asks
        // otherwise.
        setVip(0);
        std::vector<tagVIPResetSet> prices;
        // Rows 1 to 4 cost 10, 17, 24 and 31. With one purchase made, the next is the second and
        // costs 17.
        for (int n = 1; n <= 4; ++n) {
            tagVIPResetSet r = tableRow<tagVIPResetSet>(n);
            r.arenaBuyPrice = price(n);
            prices.push_back(r);
        }
        resets_ = std::make_unique<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>>(t->m_VIPResetSet, prices);
        // Every opponent uses avatar 1, so its single row is enough to build all the figures, and
        // figures_ tells how many are alive.
        figures_ = std::make_unique<FigureEntities>();
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            t->m_AvatarResSet, std::vector<tagAvatarResSet>{FigureEntities::avatar(1)});
        me()->setAttr(fightNS::ATTR_DIAMOND, 100);
        // Seven digits, to show the grouping as "1,234,567".
        me()->setAttr(fightNS::ATTR_ARENA_GOLD, 1234567);
        me()->setAttr(fightNS::ATTR_LEVEL, 31);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, kVip);
        me()->setSceneId(kCityScene);
        me()->setArenaRecordNotify(false);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        fightNS::GameServerData::getInstance()->inTown = true;
        // Starts from a fresh world, so nothing an earlier change left in it carries over. The
        // three opponents stand just ahead of the player's place 120.
        world_ = ArenaWorld();
        world_.rank = 120;
        world_.highest = 80;
        world_.opponents = {opponent(9001, 117), opponent(9002, 118), opponent(9003, 119)};
        serve();
    }
    void TearDown() override {
        // Releases the screens, and with them their figures, before the figure support and the
        // tables go.
        town()->releaseAll();
        frame(0);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        me()->setAttr(fightNS::ATTR_DIAMOND, 0);
        me()->setAttr(fightNS::ATTR_ARENA_GOLD, 0);
        me()->setRankNum(0);
        avatars_.reset();
        figures_.reset();
        resets_.reset();
        vips_.reset();
        formulas_.reset();
        maps_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
        // Gives back the extra reference that the accepted challenge took on the scene, after the
        // base fixture has finished with it. Null in every other test.
        if (keptScene_ != nullptr) keptScene_->release();
    }
    // VIP level 3's row: two purchases a day, the no-cooldown privilege as given.
    void setVip(float noCooldown) {
        // The old row is taken out before the new one goes in; a plain assignment would destroy
        // the old holder after the new one was built.
        vips_.reset();
        tagVIPSet v = tableRow<tagVIPSet>(kVip);
        v.arenaBuyTimes = kVipPurchases;
        v.noArenaCooldown = noCooldown;
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(
            fightNS::GameConfigData::getInstance()->m_VIPSet, std::vector<tagVIPSet>{v});
    }
    void serve() { server_.arena().setWorld(world_); }

    // As the PvP menu opens it: the screen on a target, then 338; both answers in.
    void open() {
        // Read before the screen is made, so whichever list comes after this call ends the wait.
        const int lists = lists_.count();
        CMediator* s = town()->getMediator(56, true);
        ASSERT_NE(s, nullptr);
        // Only a new screen needs a target. When it is opened again within a test, message 338
        // alone shows it and asks once more.
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        TMessage::getInstance()->sendMsg(338);
        answered(lists);
    }
    // Until a list after `lists` of them has come; the tries came before it.
    void answered(int lists) {
        ASSERT_TRUE(pump([&] { return lists_.count() > lists; }, 30000)) << "no 221";
        // The count runs for the whole test, so this proves only that the tries came at least
        // once, not once for every opening.
        ASSERT_GE(tries_.count(), 1);
        frames(2);
    }
    static ArenaUIMediator* screen() { return dynamic_cast<ArenaUIMediator*>(town()->getMediator(56, false)); }
    static ArenaUIController* controller() { return screen()->controller(); }
    static cocos2d::Node* node(const char* name) { return screen()->node(name); }
    static std::string text(const char* name) { return textOf(node(name)); }
    static bool shown(const char* name) { return node(name) != nullptr && node(name)->isVisible(); }
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // Tells the button's state by the picture it shows: change the opponents, reset the cooldown
    // or buy tries.
    static std::string caption() {
        auto* pic = dynamic_cast<cocos2d::Sprite*>(node("btnPic"));
        cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
        for (const char* f : {"TextChange.png", "TextReset.png", "TextBuaOne.png"})
            if (pic != nullptr && pic->isFrameDisplayed(cache->getSpriteFrameByName(f))) return f;
        return "<other>";
    }
    static fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    // Safe to call without a dialog, unlike pressDialog(), which needs one to be open.
    static std::string dialogLabel(const char* name) {
        fightNS::CommonTipsWindowMediator* d = dialog();
        return d && d->getView() ? textOf(d->getView()->getRegisterNodeByName(name)) : "<no dialog>";
    }
    static void pressDialog(const char* selector) { dialog()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // World point of a node's origin, where the screen measures its touch boxes from.
    static cocos2d::Vec2 originOf(const char* name) {
        cocos2d::Node* n = node(name);
        return n->getParent()->convertToWorldSpace(n->getPosition());
    }
    void waitFor(uint16_t id, size_t before) {
        // `before` has to be read ahead of the press. This waits for the request to arrive; tests
        // that depend on its answer still pump for the state it changes.
        ASSERT_TRUE(pump([&] { return sent(id) > before; }, 30000)) << "no " << id;
        flushed();
        frames(3);
    }
    // `cooling` is the server time at which the cooldown began, not the time that is left.
    void withTries(uint32_t used, uint32_t purchases, uint32_t cooling) {
        world_.used = used;
        world_.purchases = purchases;
        world_.coolingTime = cooling;
        serve();
    }

    ArenaWorld world_;
    // Made with the fixture, so they listen before SetUp runs and until after TearDown has
    // finished.
    AnswerCount lists_{221}, tries_{65};
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> maps_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formulas_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>> resets_;
    std::unique_ptr<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>> avatars_;
    std::unique_ptr<FigureEntities> figures_;
    cocos2d::Scene* keptScene_ = nullptr;
};

TEST_F(ArenaScreen, HiddenUntilShownThenAsksTriesAndOpponents) {
    CMediator* s = town()->getMediator(56, true);
    s->registerTarget(scene_);
    EXPECT_FALSE(screen()->isVisiable());
    // Putting the screen on a target must neither show it nor ask the server anything; both wait
    // for message 338.
    flushed();
    EXPECT_EQ(sent(64) + sent(220), 0u);
    const int lists = lists_.count();
    TMessage::getInstance()->sendMsg(338);
    answered(lists);
    EXPECT_TRUE(screen()->isVisiable());
    std::vector<uint16_t> order;
    // The order matters as well as the presence: tries first, list second. answered() relies on it
    // when it waits only for the list.
    for (const auto& r : server_.received())
        if (r.id == 64 || r.id == 220) order.push_back(r.id);
    EXPECT_EQ(order, (std::vector<uint16_t>{64, 220}));
    RaidRoomSurpluRequest tries;
    ASSERT_TRUE(tries.ParseFromString(server_.receivedWithId(64).front().body));
    EXPECT_EQ(tries.flag(), 4u);
    EXPECT_EQ(tries.id(), 0u);
    EXPECT_EQ(text("diamondNum"), "100");
    EXPECT_EQ(text("goldNum"), "1,234,567");
    EXPECT_EQ(text("level"), "31");
    EXPECT_TRUE(shown("rolePic"));
}

TEST_F(ArenaScreen, OpponentsShowWithFiguresFacingLeft) {
    open();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        // Node names count from 1, the controller's figures from 0. For the second opponent that
        // means id 9002, "Lv 22", 1002 and place 118.
        EXPECT_EQ(text(("figure_name" + n).c_str()), "foe900" + n);
        EXPECT_EQ(text(("lv" + n).c_str()), "Lv 2" + n);
        EXPECT_EQ(text(("figure_fighting" + n).c_str()), "100" + n);
        EXPECT_EQ(text(("figure_ranking" + n).c_str()), std::to_string(116 + i));
        fightNS::Entity* f = controller()->figure(i - 1);
        ASSERT_NE(f, nullptr);
        // The figures stand facing left, against the default that a right-facing check would
        // accept.
        EXPECT_FALSE(f->isFaceRight());
        EXPECT_EQ(controller()->opponentId(i - 1), 9000u + static_cast<unsigned>(i));
    }
    EXPECT_EQ(figures_->active(), 3);
    EXPECT_EQ(text("ranking"), "120");
    EXPECT_EQ(text("highest"), "80");
    EXPECT_TRUE(shown("highestLabel"));
    // The exact colours come from the pictures and the layout, so a change to either must be
    // matched here. Without rendering this part is skipped.
    if (render()) {
        savePicture("arena_screen");
        const cocos2d::Color4B panel = pixel(480 - 300, 320 + 250);
        EXPECT_EQ(panel.r, 52);
        EXPECT_EQ(panel.g, 36);
        EXPECT_EQ(panel.b, 30);
        const cocos2d::Color4B word = pixel(480, 320 - 230);
        EXPECT_EQ(word.r, 64);  // the "change" caption over the main button
        EXPECT_EQ(word.g, 200);
    }
}

TEST_F(ArenaScreen, PlacesFromOneTo5000ShowAndAreStored) {
    const struct {
        uint32_t rank;
        int stored;
    } cases[] = {{0, 0}, {1, 1}, {5000, 5000}, {5001, 0}};
    // 5000 is the last place that counts. 5001 is stored as 0 and shown as not ranked, just like a
    // real 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        world_.rank = c.rank;
        serve();
        open();
        EXPECT_EQ(me()->getRankNum(), c.stored);
        EXPECT_EQ(shown("not"), c.stored == 0);
        EXPECT_EQ(shown("ranking"), c.stored != 0);
        if (c.stored != 0) { EXPECT_EQ(text("ranking"), std::to_string(c.rank)); }
    }
}

TEST_F(ArenaScreen, ANewListFreesTheOldFiguresAndCloseFreesTheRest) {
    open();
    ASSERT_EQ(figures_->active(), 3);
    // A shorter list than the first: the third slot has to lose its figure and its child node, not
    // keep the old ones.
    world_.opponents = {opponent(9011, 5), opponent(9012, 6)};
    serve();
    const int lists = lists_.count();
    press("onExchange1Click");  // tries left, no cooldown: a new list
    answered(lists);
    EXPECT_EQ(figures_->active(), 2);
    EXPECT_EQ(controller()->figure(2), nullptr);
    EXPECT_EQ(node("roleNode3")->getChildrenCount(), 0u);
    controller()->close();
    // Closing frees the figures at once and forgets the opponents, so nothing stays alive behind a
    // hidden screen.
    EXPECT_EQ(figures_->active(), 0);
    EXPECT_EQ(controller()->getOpponentCount(), 0);
    open();  // opened again: fresh figures for the new list
    EXPECT_EQ(figures_->active(), 2);
}

TEST_F(ArenaScreen, ManyOpponentsAndAShortPlaceListShowTheFirstThree) {
    world_.opponents.clear();
    for (uint64_t id = 1; id <= 12; ++id) world_.opponents.push_back(opponent(9100 + id, static_cast<uint32_t>(id)));
    // Twelve opponents but only two places. The third opponent is shown all the same, with place
    // 0, and the nine beyond the slots are left out.
    world_.placesSent = 2;
    serve();
    open();
    EXPECT_EQ(figures_->active(), 3);
    EXPECT_EQ(text("figure_ranking2"), "2");
    EXPECT_EQ(text("figure_ranking3"), "0");
    EXPECT_EQ(controller()->opponentId(2), 9103u);
}

// One answer of the server and what the screen must make of it. priceText and countdownText count
// only where their flags are set.
struct TriesCase {
    const char* name;
    uint32_t used, purchases;
    int coolingAgo;  // seconds before now the cooldown began
    float noCooldown;
    int tries;
    const char* caption;
    bool price, countdown;
    std::string priceText, countdownText;
};

// Adds only the parameter to the fixture, so each case gets its own SetUp, server world and
// screen.
class ArenaTries : public ArenaScreen, public ::testing::WithParamInterface<TriesCase> {};

TEST_P(ArenaTries, TheAnswerSetsTriesCaptionPriceAndCountdown) {
    const TriesCase& c = GetParam();
    // Tables and server state both have to be ready before open(), as the answer is evaluated when
    // it comes in.
    setVip(c.noCooldown);
    withTries(c.used, c.purchases, now() - static_cast<uint32_t>(c.coolingAgo));
    open();
    // Every purchase adds five tries to the day's five: ten used after one purchase leave 0, and
    // seven used without one leave -2, which is shown as it is.
    EXPECT_EQ(controller()->getRestTimes(), c.tries);
    EXPECT_EQ(text("today_rest_times"), std::to_string(c.tries));
    EXPECT_EQ(caption(), c.caption);
    EXPECT_EQ(shown("resetDiamond"), c.price);
    EXPECT_EQ(shown("diamondPic"), c.price);
    EXPECT_EQ(shown("RestTime"), c.countdown);
    EXPECT_EQ(shown("labelTxt"), c.countdown);
    if (c.price) { EXPECT_EQ(text("resetDiamond"), c.priceText); }
    // The countdown has run a few frames since the answer: the seconds may have moved on.
    if (c.countdown) { EXPECT_EQ(text("RestTime").substr(0, 4), c.countdownText); }
    EXPECT_EQ(controller()->isTicking(), c.countdown);
}

// "cooling" began 475 s ago, so 125 s or 02:05 remain; comparing "02:0" leaves room for a few
// seconds. A cooldown of exactly 600 s is over. With all five tries left it doesn't count, even
// one second after it began. Running out shows the price of the next purchase: 17 after one, 10
// after none.
INSTANTIATE_TEST_SUITE_P(
    Answers, ArenaTries,
    ::testing::Values(TriesCase{"fresh", 0, 0, 0, 0, 5, "TextChange.png", false, false, "", ""},
                      TriesCase{"cooling", 1, 0, kCooldown - 125, 0, 4, "TextReset.png", true, true, "20", "02:0"},
                      TriesCase{"cooledAtTheSecond", 1, 0, kCooldown, 0, 4, "TextChange.png", false, false, "", ""},
                      TriesCase{"exactlyFiveNeverCool", 5, 1, 1, 0, 5, "TextChange.png", false, false, "", ""},
                      TriesCase{"vipNeverCools", 1, 0, 1, 1.0f, 4, "TextChange.png", false, false, "", ""},
                      TriesCase{"outAfterAPurchase", 10, 1, 1, 0, 0, "TextBuaOne.png", true, false, std::to_string(price(2)), ""},
                      TriesCase{"overspent", 7, 0, 1, 0, -2, "TextBuaOne.png", true, false, std::to_string(price(1)), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaScreen, TheTriesAnswerOfAnotherFeatureLeavesTheArenasTries) {
    // The start time 0 lies far in the past, so no cooldown disturbs the captions.
    withTries(0, 0, 0);
    open();
    ASSERT_EQ(controller()->getRestTimes(), 5);
    // The same answer id carries the other features' tries; only flag 4 is the arena's.
    RaidRoomSurpluAnswer a;
    a.set_result(0);
    a.set_flag(1);
    a.set_sweepcount(0);
    // Five used would leave no tries if the answer were taken for the arena's.
    a.mutable_activ_raid()->set_activ_count(5);
    ServerTool::getInstance()->sendMsg(65, &a);
    frames(2);
    EXPECT_EQ(controller()->getRestTimes(), 5);
    EXPECT_EQ(text("today_rest_times"), "5");
    EXPECT_EQ(caption(), "TextChange.png");
    // The same content with the arena's flag does change the tries. That proves the first answer
    // was ignored for its flag and not for what it carried.
    a.set_flag(4);
    ServerTool::getInstance()->sendMsg(65, &a);
    frames(2);
    EXPECT_EQ(controller()->getRestTimes(), 0) << "the arena's own answer is taken";
    EXPECT_EQ(caption(), "TextBuaOne.png");
}

TEST_F(ArenaScreen, ALongCooldownCountsDownPastAnHourAndEndsOnTheChangeCaption) {
    // 6000 s left: the minutes are not capped at 59.
    withTries(1, 0, now() + 6000 - kCooldown);
    open();
    const std::string start = text("RestTime");
    EXPECT_TRUE(start == "100:00" || start.substr(0, 4) == "99:5") << start;
    // One frame that takes 3000 s brings the count to just under 50:00, hence "49:5".
    frame(3000.0f);
    EXPECT_EQ(text("RestTime").substr(0, 4), "49:5");
    EXPECT_TRUE(controller()->isTicking());
    // One second more than half of the start, so the count surely ends. The screen then returns to
    // the change state by itself, without a new answer.
    frame(3001.0f);
    EXPECT_TRUE(controller()->isCoolDownOver());
    EXPECT_EQ(caption(), "TextChange.png");
    EXPECT_FALSE(shown("RestTime"));
    EXPECT_FALSE(shown("resetDiamond"));
    EXPECT_FALSE(controller()->isTicking());
}

TEST(ArenaText, CooldownsReadAsMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{125.9f, "02:05"}, {59.0f, "00:59"}, {0.4f, "00:00"}, {6000.0f, "100:00"}};
    for (const auto& c : cases) EXPECT_EQ(fightNS::arenaCooldownText(c.seconds), c.text) << c.seconds;
}

TEST_F(ArenaScreen, ClearingTheCooldownAsksWhenTheDiamondsReach) {
    withTries(1, 0, now() - 10);
    open();
    // One diamond short. The main button checks the purse before it asks, so the recharge prompt
    // comes instead of the question.
    me()->setAttr(fightNS::ATTR_DIAMOND, kResetCost - 1);
    press("onExchange1Click");
    CMediator* prompt = town()->getMediator(94, false);
    ASSERT_NE(prompt, nullptr) << "too few diamonds: the recharge prompt";
    EXPECT_TRUE(prompt->isVisiable());
    EXPECT_EQ(dialog(), nullptr);
    town()->releaseMediator(94);
    me()->setAttr(fightNS::ATTR_DIAMOND, kResetCost);  // equal is enough
    press("onExchange1Click");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogLabel("desc"), "Clear?");
    const size_t resets = sent(66);
    pressDialog("onCertainClick");
    waitFor(66, resets);
    RaidActivitResetRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(66).back().body));
    // Type 4 is the number the tries request carries as its flag.
    EXPECT_EQ(asked.activittype(), 4u);
    EXPECT_EQ(asked.flagid(), 0u);
    // The request has only arrived so far; the cooldown ends when its answer does.
    ASSERT_TRUE(pump([] { return controller()->isCoolDownOver(); }, 30000));
    frames(2);
    EXPECT_EQ(caption(), "TextChange.png");
    EXPECT_FALSE(shown("RestTime"));
    EXPECT_FALSE(controller()->isTicking());
}

TEST_F(ArenaScreen, ARefusedResetKeepsTheCooldown) {
    // A result other than 0 is a refusal. The question and the request go out as usual, and only
    // the answer differs.
    world_.resetResult = 5;
    withTries(1, 0, now() - 10);
    open();
    press("onExchange1Click");
    const size_t resets = sent(66);
    pressDialog("onCertainClick");
    waitFor(66, resets);
    // Gives the refusal time to be handled, so the cooldown still standing is not just an answer
    // that hasn't come yet.
    frames(10);
    EXPECT_FALSE(controller()->isCoolDownOver());
    EXPECT_EQ(caption(), "TextReset.png");
}

TEST_F(ArenaScreen, BuyingTriesShowsWhatIsLeftAndTheNextPriceThenGivesFive) {
    // Ten used after one purchase leave no tries, so the main button offers to buy. One of the two
    // purchases remains, at row 2's price of 17.
    withTries(10, 1, 1);
    open();
    press("onExchange1Click");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogLabel("label1"), "Buy?");
    EXPECT_EQ(dialogLabel("label2"), "Left 1");
    EXPECT_EQ(dialogLabel("label3"), "Price " + std::to_string(price(2)));
    const size_t buys = sent(226);
    pressDialog("onCertainClick");
    waitFor(226, buys);
    ASSERT_TRUE(pump([] { return controller()->getRestTimes() == 5; }, 30000));
    EXPECT_EQ(text("today_rest_times"), "5");
    EXPECT_EQ(caption(), "TextChange.png");
    // The last purchase is spent, yet with tries in hand the button is back to changing opponents
    // and shows no price.
    EXPECT_EQ(controller()->getBuyTimesLeft(), 0);
    EXPECT_FALSE(shown("resetDiamond"));
}

struct PurseCase {
    const char* name;
    // Added to the price of 17, so -1 leaves the player with 16 diamonds.
    int diamondsOverPrice;
    bool buys;
};

class ArenaPurse : public ArenaScreen, public ::testing::WithParamInterface<PurseCase> {};

// One diamond short opens the recharge prompt and sends nothing; exactly the price is enough.
TEST_P(ArenaPurse, TheTriesAreBoughtOnlyWhenTheDiamondsReachThePrice) {
    const PurseCase& c = GetParam();
    withTries(10, 1, 1);
    open();
    me()->setAttr(fightNS::ATTR_DIAMOND, static_cast<double>(price(2) + c.diamondsOverPrice));
    press("onExchange1Click");
    const size_t buys = sent(226);
    // Here the question appears in both cases and the purse is checked on confirming, unlike
    // clearing the cooldown, where it is checked first.
    pressDialog("onCertainClick");
    if (c.buys) waitFor(226, buys);
    // Runs in both cases, so that a request sent by mistake, or twice, has arrived before it is
    // counted.
    flushed();
    EXPECT_EQ(sent(226), buys + (c.buys ? 1u : 0u));
    EXPECT_EQ(town()->getMediator(94, false) != nullptr, !c.buys);
}

INSTANTIATE_TEST_SUITE_P(Diamonds, ArenaPurse,
                         ::testing::Values(PurseCase{"oneShort", -1, false}, PurseCase{"exactlyThePrice", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both ways to spend diamonds on this screen, each with the state that makes the main button offer
// it.
struct SpendCase {
    const char* name;
    uint32_t used, purchases;
    bool cooling;
    uint16_t request;
};

class ArenaSpendingTaps : public ArenaScreen, public ::testing::WithParamInterface<SpendCase> {};

// Two confirms before the answer send one request, and its answer is applied once.
TEST_P(ArenaSpendingTaps, ASecondConfirmBeforeTheAnswerSendsNothing) {
    const SpendCase& c = GetParam();
    // Without cooling the start is second 1, long over, so only the missing tries matter.
    withTries(c.used, c.purchases, c.cooling ? now() - 10 : 1);
    open();
    // Enough for both confirms, so a second request can't fail to go out merely for want of
    // diamonds.
    me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
    const size_t before = sent(c.request);
    // The question may come up again before the answer; what must not go out twice is the request
    // behind it.
    for (int tap = 0; tap < 2; ++tap) {
        press("onExchange1Click");
        ASSERT_NE(dialog(), nullptr) << tap;
        pressDialog("onCertainClick");
    }
    waitFor(c.request, before);
    EXPECT_EQ(sent(c.request), before + 1);
    if (c.cooling) {
        ASSERT_TRUE(pump([] { return controller()->isCoolDownOver(); }, 30000));
    } else {
        ASSERT_TRUE(pump([] { return controller()->getRestTimes() == 5; }, 30000));
        // More frames, so an answer applied a second time would still show in the count below.
        frames(5);
        EXPECT_EQ(controller()->getBuyTimesLeft(), 0);  // one purchase of the one left
    }
}

INSTANTIATE_TEST_SUITE_P(Confirms, ArenaSpendingTaps,
                         ::testing::Values(SpendCase{"BuyTries", 10, 1, false, 226},
                                           SpendCase{"ClearCooldown", 1, 0, true, 66}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaScreen, NoPurchaseLeftGivesTheVipHint) {
    // Three times five tries are all used and both purchases made, so there is nothing left to
    // offer.
    withTries(15, kVipPurchases, 1);
    open();
    EXPECT_EQ(controller()->getBuyTimesLeft(), 0);
    press("onExchange1Click");
    // The hint is the common dialog of the VIP tips, not the purchase dialog.
    ASSERT_NE(dialog(), nullptr);
    EXPECT_NE(dialogLabel("label1"), "Buy?");
    flushed();
    EXPECT_EQ(sent(226), 0u);
}

TEST_F(ArenaScreen, AChallengeGoesOnceWithAnArenaMapAndItsRefusalRearms) {
    world_.challengeResult = 7;
    serve();
    open();
    // Keeps the answer back, so the state between request and answer can be looked at.
    server_.arena().setMode(222, AnswerMode::Withhold);
    press("onChallenge2Click");
    press("onChallenge2Click");  // before the answer: nothing more
    ASSERT_TRUE(pump([&] { return sent(222) == 1; }, 30000));
    flushed();
    EXPECT_EQ(sent(222), 1u);
    CompetitiveStartRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(222).front().body));
    EXPECT_EQ(asked.playerid(), 9002u);
    // Either of the two arena maps will do, so the test doesn't depend on which one was picked.
    EXPECT_TRUE(asked.raid() == static_cast<uint32_t>(kFirstArena) || asked.raid() == static_cast<uint32_t>(kSecondArena)) << asked.raid();
    // The player's scene moves to the arena map as soon as the request goes out. That is why every
    // way a challenge can fail has to set it back.
    EXPECT_EQ(me()->getSceneId(), asked.raid());
    EXPECT_FALSE(controller()->isChallengeArmed());
    // The refusal comes: the challenge may go again and the scene is the city's again.
    server_.arena().setMode(222, AnswerMode::Normal);
    // The first request was withheld, so its refusal is delivered by hand.
    CommonAnswer refusal;
    refusal.set_result(7);
    ASSERT_TRUE(answerHeard(server_, 223, refusal, [this](auto c) { return pump(c, 30000); }));
    EXPECT_TRUE(controller()->isChallengeArmed());
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kCityScene));
    press("onChallenge1Click");
    // This one the server answers itself with result 7, and the challenge is armed again without
    // help.
    ASSERT_TRUE(pump([&] { return sent(222) == 2; }, 30000));
    ASSERT_TRUE(pump([] { return controller()->isChallengeArmed(); }, 30000));
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kCityScene));
}

// A challenge the endpoint refuses (the new link not logged in yet) spends nothing: the player is
// back in the scene before at once, told so, and a later challenge goes.
TEST_F(ArenaScreen, ARefusedChallengePutsThePlayerBackAndALaterOneGoes) {
    serve();
    open();
    {
        // The gate is closed only within these braces, so the challenge further down goes out
        // normally.
        LoginGateClosed refusing;
        press("onChallenge2Click");
        // Checked straight after the press: no answer will come for a request that was never sent,
        // so the state has to be put right at once.
        EXPECT_TRUE(controller()->isChallengeArmed());
        EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kCityScene));
    }
    flushed();
    EXPECT_EQ(sent(222), 0u);
    // Withheld so that the challenge stays out and the armed flag is still down when it is read.
    server_.arena().setMode(222, AnswerMode::Withhold);
    press("onChallenge1Click");
    ASSERT_TRUE(pump([&] { return sent(222) == 1; }, 30000));
    EXPECT_FALSE(controller()->isChallengeArmed());
}

// What happens to a challenge in flight: asked again, reported as failed, or reported as
// superseded by something else.
enum class AfterChallenge { SecondCall, Failed, Superseded };

struct ChallengeCase {
    const char* name;
    AfterChallenge then;  // what comes after the first challenge went out, unanswered
    size_t challenges;  // sent in all after it
    bool armed;  // the screen may challenge again
};

class ArenaChallengeOut : public ArenaScreen, public ::testing::WithParamInterface<ChallengeCase> {};

// A challenge spends a try: nothing asks again before its answer, and its report after a drop
// lets the player challenge again from the city.
TEST_P(ArenaChallengeOut, OneGoesUntilTheAnswerOrTheReportAfterADrop) {
    const ChallengeCase& c = GetParam();
    serve();
    open();
    server_.arena().setMode(222, AnswerMode::Withhold);
    press("onChallenge2Click");
    ASSERT_TRUE(pump([&] { return sent(222) == 1; }, 30000));
    switch (c.then) {
        case AfterChallenge::SecondCall:
            // Goes straight to the model and so past the screen's own armed flag. The model has to
            // hold back a second challenge by itself.
            static_cast<fightNS::ArenaUIModel*>(controller()->getModle())->onChallengeCall(9001, kFirstArena);
            break;
        case AfterChallenge::Failed: reportNoAnswer(222); break;
        case AfterChallenge::Superseded: reportNoAnswer(222, fightNS::HeldRequests::Fate::Superseded); break;
    }
    flushed();
    frames(3);
    // None of the three adds a request: a report frees the challenge but doesn't send it again.
    EXPECT_EQ(sent(222), c.challenges);
    EXPECT_EQ(controller()->isChallengeArmed(), c.armed);
    // With the first challenge still out there is nothing more to try. The other two cases go on
    // to show that a new one really leaves.
    if (!c.armed) return;
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kCityScene));
    server_.arena().setMode(222, AnswerMode::Normal);
    press("onChallenge1Click");
    ASSERT_TRUE(pump([&] { return sent(222) == c.challenges + 1; }, 30000));
}

INSTANTIATE_TEST_SUITE_P(
    Arena, ArenaChallengeOut,
    ::testing::Values(
        ChallengeCase{"ASecondCallBeforeTheAnswer", AfterChallenge::SecondCall, 1, false},
        ChallengeCase{"TheReportAfterADrop", AfterChallenge::Failed, 1, true},
        ChallengeCase{"ASupersededReport", AfterChallenge::Superseded, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaScreen, NoTriesOrACooldownStopTheChallengeWithANotice) {
    const struct {
        const char* name;
        uint32_t used, purchases;
        int coolingAgo;
        const char* notice;
    } cases[] = {{"noTries", 5, 0, 1, "No tries"}, {"cooling", 1, 0, 10, "Cooling"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withTries(c.used, c.purchases, now() - static_cast<uint32_t>(c.coolingAgo));
        open();
        press("onChallenge1Click");
        EXPECT_EQ(towntest::notice(), c.notice);
        flushed();
        EXPECT_EQ(sent(222), 0u);
    }
}

TEST_F(ArenaScreen, WithoutArenaMapsNoChallengeGoes) {
    open();
    // The maps are changed while the screen is open, so they are looked up at the challenge and
    // not remembered from the opening.
    maps_.reset();
    maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet,
                                                                               arenaMaps(false));
    press("onChallenge1Click");
    flushed();
    EXPECT_EQ(sent(222), 0u);
    // With no map to fight on, nothing is sent and nothing changes: the challenge stays armed and
    // the player stays in the city.
    EXPECT_TRUE(controller()->isChallengeArmed());
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kCityScene));
}

TEST_F(ArenaScreen, AnAcceptedChallengeLeavesTheCityForTheArenaFight) {
    GameSceneManage::getInstance()->forgetCurrentScene();
    const bool inTown = fightNS::GameServerData::getInstance()->inTown;
    // Entering the battle replaces the running scene. The extra reference keeps this one alive
    // until TearDown gives it back.
    scene_->retain();
    keptScene_ = scene_;
    open();
    press("onChallenge3Click");
    ASSERT_TRUE(pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }, 30000));
    // Leaving the city takes the arena screen with it, so it is looked up again instead of through
    // an old pointer.
    EXPECT_EQ(screen(), nullptr);
    // Undoes the battle and the scene change in turn, then puts inTown back, so later tests start
    // from the state this one found.
    fightNS::BattleManager::getInstance()->exitBattle();
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
    fightNS::GameServerData::getInstance()->inTown = inTown;
}

TEST_F(ArenaScreen, TheCloseBoxAndTheFigureBoxesTakeTheirTouches) {
    open();
    const cocos2d::Vec2 close = originOf("close");
    const struct {
        const char* name;
        cocos2d::Vec2 at;
        bool closes;
    } cases[] = {{"corner", close + cocos2d::Vec2(65, -35), true}, {"right", close + cocos2d::Vec2(66, 0), false},
                 {"above", close + cocos2d::Vec2(0, 36), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap(c.at.x, c.at.y);
        frames(30);
        EXPECT_EQ(screen()->isVisiable(), !c.closes);
        // A closed screen would leave the cases after it with nothing to touch.
        if (c.closes) open();
    }
    LocalPosts views({355});
    // A figure's box starts at its node's origin, reaches 65 to either side and 250 up. A touch at
    // 251 misses, one at 250 counts.
    const cocos2d::Vec2 first = originOf("roleNode1"), second = originOf("roleNode2");
    // Both points lie inside a box, but not the same one, so neither opponent is opened.
    began(first.x, first.y + 100);
    ended(second.x, second.y + 100);  // begun on one, ended on another
    EXPECT_TRUE(views.all().empty());
    tap(first.x + 65, first.y + 251);  // above the figure's box
    EXPECT_TRUE(views.all().empty());
    tap(second.x - 65, second.y + 250);
    ASSERT_EQ(views.all().size(), 1u);
    // The post points at the screen's own local: only what was read while it was posted holds.
    EXPECT_EQ(views.all().front().value, 9002);
    // Besides the post with the opponent's id, the tap also has to bring up the player view.
    CMediator* view = town()->getMediator(97, false);
    ASSERT_NE(view, nullptr);
}

TEST_F(ArenaScreen, TheSideButtonsOpenHistoryLeaderboardAndStore) {
    me()->setArenaRecordNotify(true);
    open();
    EXPECT_TRUE(shown("recordRedPoint"));
    LocalPosts posts({330, 339, 340, 911});
    // One press does four things: it hides the red point, clears the stored flag, posts 911 for
    // the others that show it, and opens the history.
    press("onFightClick");
    EXPECT_FALSE(shown("recordRedPoint"));
    EXPECT_FALSE(me()->getArenaRecordNotify());
    ASSERT_EQ(posts.of(911).size(), 1u);
    EXPECT_EQ(posts.of(911).front().value, 2);
    EXPECT_EQ(posts.of(339).size(), 1u);
    EXPECT_NE(town()->getMediator(57, false), nullptr);
    press("onFightClick");  // the history exists now: no second red-point post
    EXPECT_EQ(posts.of(911).size(), 1u);
    // The history is still asked to show on every press; only the red-point post depends on it
    // being new.
    EXPECT_EQ(posts.of(339).size(), 2u);
    press("onRankClick");
    ASSERT_EQ(posts.of(330).size(), 1u);
    EXPECT_EQ(posts.of(330).front().value, 1);
    press("onExchangeClick");
    EXPECT_EQ(posts.of(340).size(), 1u);
    EXPECT_NE(town()->getMediator(58, false), nullptr);
}

TEST_F(ArenaScreen, ABestPlaceAfterTheFightCongratulatesWithThePlace) {
    open();
    // The first argument says whether there is a new best place. With 0 no dialog appears,
    // whatever the place.
    screen()->setHighestRankNotify(0, 12);
    EXPECT_EQ(dialog(), nullptr);
    screen()->setHighestRankNotify(1, 12);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogLabel("desc"), "Best 12!");
    pressDialog("onCertainClick");
    frames(30);
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
