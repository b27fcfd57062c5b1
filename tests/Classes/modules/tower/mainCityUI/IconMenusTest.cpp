// The main city's two icon menus, the package menu (town 68) and the PvP menu (town 69): which
// buttons and red points they show, the touch that closes them, the online count of the daily
// rewards, the guide hooks on their buttons, and what their buttons do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonRequest.pb.h"
#include "GetDailyRewardAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "core/GameSceneManage.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/KitScene.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/mainCityUI/IconMenus.h"
#include "modules/battle/BattleManager.h"
#include "support/KeptScene.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"

#include "../../common/PopupServerFixture.h"

namespace {

using fightNS::HideMenu2Mediator;
using fightNS::HideMenuMediator;
using fightNS::IconMenuMediator;

constexpr unsigned kPackageMenu = 68, kPvpMenu = 69;
// Where the layouts put the backgrounds (the views fill the 960 x 640 screen from its origin).
const cocos2d::Vec2 kPackageBg(450, 200), kPvpBg(500, 300);

tagUISet fn(int id, int level) {
    tagUISet r = tableRow<tagUISet>(id);
    r.openLevel = level;
    return r;
}

struct Counter {
    int count = 0;
    void on(TEvent*) { ++count; }
};

class IconMenusTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // The overlays go on the scene the manager runs: this test's scene.
        GameSceneManage::getInstance()->forgetCurrentScene();
        setAttr(41, 10);
        setAttr(31, 0);
        setAttr(32, 1002);
        auto& t = *fightNS::GameConfigData::getInstance();
        // Open at level 10: online reward 24, achievements 25, arena 13, training 38.
        setRows(t.m_UISet, {fn(24, 5), fn(18, 15), fn(25, 5), fn(35, 15), fn(13, 5), fn(38, 5), fn(40, 15), fn(39, 15)});
        setRows(t.m_Chinese, {textRow(349, "Join a guild first"), textRow(78, "Not open yet")});
        savedFuncCode_ = tool_->m_serverFuncCode;
        savedMask_ = me()->m_redPointMask;
        me()->m_redPointMask = 0;
        TMessage::getInstance()->listenMsg(918, finishedHandle_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(918, finishedHandle_);
        tool_->m_serverFuncCode = savedFuncCode_;
        me()->m_redPointMask = savedMask_;
        me()->setArenaRecordNotify(false);
        fightNS::GangManager::getInstance()->setHasNewRecord(false);
        fightNS::GangManager::getInstance()->setIsMCDone(false);
        PopupServer::TearDown();
        if (keptScene_ != nullptr) keptScene_->release();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    template <class M>
    M* open(unsigned id) {
        auto* menu = dynamic_cast<M*>(townScreens()->getMediator(id, true));
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr) return nullptr;
        menu->registerTarget(scene_);
        menu->setVisible(true);
        return menu;
    }
    // The visible ones among `names`, space separated.
    static std::string shown(const IconMenuMediator* menu, std::vector<const char*> names) {
        std::string out;
        for (const char* n : names)
            if (menu->isShown(n)) out += std::string(out.empty() ? "" : " ") + n;
        return out;
    }
    // Overlays go on the scene the scene manager runs.
    static size_t overlaysOnScene() {
        size_t n = 0;
        for (cocos2d::Node* child : fightNS::currentSceneNode()->getChildren())
            if (child->getLocalZOrder() == 20) ++n;
        return n;
    }

    // A round-mask step and a rectangle step, without offset or talk.
    const fightNS::GuiPareStruct circle_ = [] {
        fightNS::GuiPareStruct s;
        s.circle = true;
        return s;
    }();
    int savedFuncCode_ = 0;
    uint64_t savedMask_ = 0;
    cocos2d::Scene* keptScene_ = nullptr;  // a test that leaves for another scene keeps its own
    Counter finished_;
    TEventHandle<Counter> finishedHandle_{&finished_, &Counter::on};
};

TEST_F(IconMenusTest, OnlyOpenFunctionsShowTheirButtonsAndTheirRedPoints) {
    for (int type : {0, 1, 2, 6, 27}) me()->setRedPointType(type, true);
    const struct {
        const char* what;
        int level, funcCode;
        const char* package;
        const char* packageReds;
        const char* pvp;
        const char* pvpReds;
    } cases[] = {
        // Sign-in (18) is closed, so type 1 lights nothing; escort's point needs a record.
        {"level 10", 10, 0, "button311 button313", "red1 red3", "button312 button313", "red2 red3"},
        {"the gift code follows bit 0", 10, 3, "button311 button313 button314", "red1 red3", "button312 button313",
         "red2 red3"},
        {"bit 1 alone is not the gift code", 10, 2, "button311 button313", "red1 red3", "button312 button313",
         "red2 red3"},
        {"below every unlock", 1, 0, "", "", "", ""},
        {"every function open", 20, 1, "button311 button312 button313 button314", "red1 red2 red3",
         "button311 button312 button313 button314 button315", "red2 red3"},
    };
    auto* package = open<HideMenuMediator>(kPackageMenu);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_TRUE(package && pvp);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        me()->setAttr(41, c.level);
        tool_->m_serverFuncCode = c.funcCode;
        package->setVisible(true);
        pvp->setVisible(true);
        EXPECT_EQ(shown(package, {"button311", "button312", "button313", "button314"}), c.package);
        EXPECT_EQ(shown(package, {"red1", "red2", "red3", "red4"}), c.packageReds);
        EXPECT_EQ(shown(pvp, {"button311", "button312", "button313", "button314", "button315"}), c.pvp);
        EXPECT_EQ(shown(pvp, {"red1", "red2", "red3"}), c.pvpReds);
    }
}

TEST_F(IconMenusTest, ThePvpMenusOwnRedPoints) {
    me()->setAttr(41, 20);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(shown(pvp, {"red1", "red2", "red3"}), "");
    me()->setArenaRecordNotify(true);
    TMessage::getInstance()->sendMsg(910, nullptr);
    EXPECT_EQ(shown(pvp, {"red1", "red2", "red3"}), "red2");
    // A new debt-collection record, then the end of the collection, light the escort's point;
    // the hub's flags post their own message and the red-point refresh (908).
    fightNS::GangManager::getInstance()->setHasNewRecord(true);
    EXPECT_EQ(shown(pvp, {"red1", "red2", "red3"}), "red1 red2");
    TMessage::getInstance()->sendMsg(1549, nullptr);
    EXPECT_TRUE(pvp->isShown("red1")) << "kept once lit";
    fightNS::GangManager::getInstance()->setHasNewRecord(false);
    EXPECT_EQ(shown(pvp, {"red1", "red2", "red3"}), "red2");
    fightNS::GangManager::getInstance()->setIsMCDone(true);
    EXPECT_EQ(shown(pvp, {"red1", "red2", "red3"}), "red1 red2");
}

// Only the vertical distance from the background counts: 150 points closes, 149 keeps.
TEST_F(IconMenusTest, ATouchFarAboveOrBelowTheBackgroundClosesTheMenu) {
    const struct {
        unsigned menu;
        cocos2d::Vec2 bg;
    } menus[] = {{kPackageMenu, kPackageBg}, {kPvpMenu, kPvpBg}};
    const struct {
        float dx, dy;
        bool closes;
    } touches[] = {{0, 149, false}, {400, -149, false}, {-300, 150, true}, {0, -150, true}, {450, 0, false}};
    for (const auto& m : menus) {
        auto* menu = dynamic_cast<IconMenuMediator*>(townScreens()->getMediator(m.menu, true));
        ASSERT_NE(menu, nullptr);
        menu->registerTarget(scene_);
        for (const auto& t : touches) {
            SCOPED_TRACE(std::to_string(m.menu) + ": " + std::to_string(t.dx) + ", " + std::to_string(t.dy));
            menu->setVisible(true);
            tap(m.bg.x + t.dx, m.bg.y + t.dy);
            EXPECT_EQ(menu->isVisiable(), !t.closes);
        }
    }
}

TEST_F(IconMenusTest, SevenOnlineRewardsHideTheOnlineIconUntilTheNextOpening) {
    me()->setRedPointType(0, true);
    auto* package = open<HideMenuMediator>(kPackageMenu);
    ASSERT_NE(package, nullptr);
    const struct {
        uint32_t taken;
        bool shown;
    } answers[] = {{6, true}, {7, false}, {9, false}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.taken);
        package->setVisible(true);
        GetDailyRewardAnswer answer;
        answer.set_result(0);
        answer.set_sign(0);
        answer.set_online(0);
        answer.set_signreceive(0);
        answer.set_onlinereceive(a.taken);
        tool_->sendMsg(211, &answer);
        EXPECT_EQ(package->isShown("button311"), a.shown);
        EXPECT_EQ(package->isShown("red1"), a.shown);
    }
    package->setVisible(true);
    EXPECT_TRUE(package->isShown("button311"));
}

// The reward status asked for over the link (210) comes back from the server as 211: seven
// online rewards hide the icon and its point, a failed answer changes nothing, and the next
// opening shows the icon again.
TEST_F(IconMenusTest, TheServersRewardStatusHidesTheOnlineIconUntilTheMenuOpensAgain) {
    me()->setRedPointType(0, true);
    auto* package = open<HideMenuMediator>(kPackageMenu);
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(package->isShown("button311") && package->isShown("red1"));
    // Heard after the menu's own listener, which registered when the menu was made.
    Counter answered;
    TEventHandle<Counter> heard(&answered, &Counter::on);
    tool_->listenMsg(211, heard);
    const struct {
        uint32_t result, onlineTaken;
        bool shown;
    } steps[] = {{3, 7, true}, {0, 6, true}, {0, 7, false}, {9, 0, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.result) + " / " + std::to_string(s.onlineTaken));
        DailyRewardWorld w;
        w.result = s.result;
        w.online = s.onlineTaken;
        w.onlinereceive = s.onlineTaken;
        w.itemid = {3001, 3002};
        w.itemnum = {1, 2};
        w.viplist = {0, 0};
        server_.dailyRewards().setWorld(w);
        const int before = answered.count;
        CommonRequest ask;
        tool_->send(210, ask);
        ASSERT_TRUE(pump([&] { return answered.count == before + 1; }));
        EXPECT_EQ(package->isShown("button311"), s.shown);
        EXPECT_EQ(package->isShown("red1"), s.shown);
    }
    tool_->removeMsg(211, heard);
    EXPECT_EQ(sentCount(210), 4u);
    EXPECT_TRUE(package->isShown("button313")) << "the other icons stay";
    static_cast<fightNS::IconMenuController*>(package->getControler())->close();
    EXPECT_FALSE(package->isVisiable());
    // The test's functions again: the opening finds function 24 open as before.
    setRows(fightNS::GameConfigData::getInstance()->m_UISet, {fn(24, 5), fn(25, 5)});
    package->setVisible(true);
    EXPECT_TRUE(package->isShown("button311"));
    EXPECT_TRUE(package->isShown("red1"));
}

// Closing reports the guide step finished once whenever a guide of either kind was up, and
// not at all with none, on both menus.
TEST_F(IconMenusTest, ClosingReportsTheGuideStepOnceForAnyOverlayAndNeverWithout) {
    const struct {
        const char* what;
        bool mask, rect;
        int reports;
    } cases[] = {{"none", false, false, 0}, {"mask", true, false, 1}, {"rectangle", false, true, 1}, {"both", true, true, 1}};
    auto* package = open<HideMenuMediator>(kPackageMenu);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_TRUE(package && pvp);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fightNS::GuiPareStruct circle = circle_, rect;
        for (IconMenuMediator* menu : {static_cast<IconMenuMediator*>(package), static_cast<IconMenuMediator*>(pvp)}) {
            menu->setVisible(true);
            const bool isPackage = menu == package;
            auto place = [&](fightNS::GuiPareStruct* step) {
                return isPackage ? package->guideClickAchieveBtn(step) : pvp->guideClickTrainBtn(step);
            };
            if (c.mask) {
                ASSERT_EQ(place(&circle), 1);
            }
            if (c.rect) {
                ASSERT_EQ(place(&rect), 1);
            }
            const int before = finished_.count;
            static_cast<fightNS::IconMenuController*>(menu->getControler())->close();
            EXPECT_EQ(finished_.count - before, c.reports) << (isPackage ? "package" : "pvp");
            EXPECT_EQ(overlaysOnScene(), 0u);
            EXPECT_EQ(menu->guides().layer, nullptr);
            EXPECT_EQ(menu->guides().rectLayer, nullptr);
        }
    }
}

// The hooks frame the achievements icon and the training button, both at (position, size) of
// the layout: (500, 200) and (550, 300), 120 by 48.
TEST_F(IconMenusTest, EachGuideHookPlacesOneOverlayOfItsKind) {
    auto* package = open<HideMenuMediator>(kPackageMenu);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_TRUE(package && pvp);
    EXPECT_EQ(pvp->getTrainBtnPosiont(), cocos2d::Rect(550, 300, 120, 48));
    EXPECT_EQ(package->guideClickAchieveBtn(nullptr), 1);
    EXPECT_EQ(overlaysOnScene(), 0u);

    fightNS::GuiPareStruct circle = circle_;
    circle.offset = cocos2d::Vec2(-40, -40);
    fightNS::GuiPareStruct rect;
    EXPECT_EQ(package->guideClickAchieveBtn(&circle), 1);
    EXPECT_EQ(package->guideClickAchieveBtn(&circle), 0);
    EXPECT_EQ(package->guideClickAchieveBtn(&rect), 1);
    EXPECT_EQ(package->guideClickAchieveBtn(&rect), 0);
    EXPECT_EQ(overlaysOnScene(), 2u);
    ASSERT_NE(package->guides().layer, nullptr);
    EXPECT_EQ(package->guides().layer->getObRect(), cocos2d::Rect(460, 160, 120, 48));

    // Through the guide position table, as the stage script asks.
    fightNS::GuidePosition* train = fightNS::findGuidePosition(100);
    ASSERT_TRUE(train != nullptr && train->call != nullptr);
    EXPECT_TRUE(train->call(pvp, circle, 100));
    EXPECT_FALSE(train->call(pvp, circle, 100));
    ASSERT_NE(pvp->guides().layer, nullptr);
    EXPECT_EQ(pvp->guides().layer->getObRect(), cocos2d::Rect(510, 260, 120, 48));
    fightNS::GuidePosition* achieve = fightNS::findGuidePosition(74);
    ASSERT_TRUE(achieve != nullptr && achieve->call != nullptr);
    EXPECT_FALSE(achieve->call(package, rect, 74));
    EXPECT_EQ(overlaysOnScene(), 3u);
}

TEST_F(IconMenusTest, ClosingAMenuRemovesItsGuidesAndReportsOnce) {
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_NE(pvp, nullptr);
    fightNS::GuiPareStruct circle = circle_, rect;
    pvp->guideClickTrainBtn(&circle);
    pvp->guideClickTrainBtn(&rect);
    ASSERT_EQ(overlaysOnScene(), 2u);
    // The overlays take the touches now; the menu closes as a touch far off would close it.
    static_cast<fightNS::IconMenuController*>(pvp->getControler())->close();
    EXPECT_FALSE(pvp->isVisiable());
    EXPECT_EQ(overlaysOnScene(), 0u);
    EXPECT_EQ(finished_.count, 1);
    // Closed again with nothing placed: nothing to report.
    pvp->setVisible(true);
    tap(kPvpBg.x, kPvpBg.y + 200);
    EXPECT_EQ(finished_.count, 1);

    // The tutorial stopped its step (369) and takes the overlays away itself.
    pvp->setVisible(true);
    pvp->guideClickTrainBtn(&circle);
    TMessage::getInstance()->sendMsg(369, nullptr);
    EXPECT_EQ(pvp->guides().layer, nullptr);
    EXPECT_EQ(pvp->guideClickTrainBtn(&circle), 1) << "a new step may place one again";
}

TEST_F(IconMenusTest, TheAchievementsIconOpensItsScreenAndEndsTheGuideStep) {
    auto* package = open<HideMenuMediator>(kPackageMenu);
    ASSERT_NE(package, nullptr);
    fightNS::GuiPareStruct circle = circle_, rect;
    package->guideClickAchieveBtn(&circle);
    package->guideClickAchieveBtn(&rect);
    press(package->getView(), "onChengClick");
    CMediator* achievements = townScreens()->getMediator(55, false);
    ASSERT_NE(achievements, nullptr);
    EXPECT_TRUE(achievements->isVisiable());
    EXPECT_EQ(overlaysOnScene(), 0u);
    EXPECT_EQ(finished_.count, 1);
    EXPECT_TRUE(package->isVisiable()) << "the menu stays";
}

TEST_F(IconMenusTest, PackageButtonsOpenTheirScreensAndClose) {
    const struct {
        const char* selector;
        unsigned screen;
        int posted;
    } cases[] = {{"onSignClick", 50, 336}, {"onOnlineClick", 52, 337}, {"onJihuoClick", 154, 0}};
    townScreens()->getMediator(0, true)->registerTarget(scene_);
    auto* package = open<HideMenuMediator>(kPackageMenu);
    ASSERT_NE(package, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        package->setVisible(true);
        Counter posted;
        TEventHandle<Counter> h(&posted, &Counter::on);
        if (c.posted != 0) TMessage::getInstance()->listenMsg(c.posted, h);
        press(package->getView(), c.selector);
        if (c.posted != 0) TMessage::getInstance()->removeMsg(c.posted, h);
        CMediator* screen = townScreens()->getMediator(c.screen, false);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getTarget(), scene_);
        EXPECT_EQ(posted.count, c.posted != 0 ? 1 : 0);
        EXPECT_FALSE(package->isVisiable());
    }
}

TEST_F(IconMenusTest, TrainingCreatesItsRaidAndTheOtherPvpButtons) {
    me()->setAttr(41, 20);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_NE(pvp, nullptr);

    // Escort without a guild: the guild is asked for, the notice shows, the menu stays.
    ASSERT_EQ(fightNS::GangManager::getInstance()->getCurrentGang(), nullptr);
    press(pvp->getView(), "onYabiaoClick");
    flushed();
    EXPECT_EQ(sentCount(304), 1u);
    EXPECT_EQ(noticeText(), "Join a guild first");
    EXPECT_TRUE(pvp->isVisiable());

    press(pvp->getView(), "onZhengbaClick");
    EXPECT_EQ(noticeText(), "Not open yet");
    EXPECT_TRUE(pvp->isVisiable());

    press(pvp->getView(), "onLeitaiClick");
    CMediator* arena = townScreens()->getMediator(56, false);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getTarget(), scene_);
    EXPECT_FALSE(pvp->isVisiable());

    // Training: the raid 2601 for no other player; the answer is not waited for.
    server_.battle().setMode(51, AnswerMode::Withhold);
    pvp->setVisible(true);
    press(pvp->getView(), "onLianClick");
    const RaidCreateRequest sent = sentAt<RaidCreateRequest>(51, 0);
    EXPECT_EQ(sent.raidid(), 2601u);
    EXPECT_EQ(sent.playerid(), 0u);
    EXPECT_EQ(me()->getSceneId(), 2601u);
    EXPECT_FALSE(pvp->isVisiable());
}

// The link drops before the training's creation is answered and the re-login completes in the
// city: nothing makes the fight anew, so the player is told and the training takes the next press.
TEST_F(IconMenusTest, ATrainingCutByADropIsGivenBackWithTheLostLinksText) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    me()->setAttr(41, 20);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_NE(pvp, nullptr);
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done); },
        [&] {
            pvp->setVisible(true);
            press(pvp->getView(), "onLianClick");
        },
        [this] { return sentCount(51); });
}

// Training costs a try: a second press before the creation's answer sends nothing; the
// creation's report after a drop leaves the button usable again.
TEST_F(IconMenusTest, ASecondTrainingBeforeTheAnswerSendsNothing) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    me()->setAttr(41, 20);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_NE(pvp, nullptr);
    for (const SecondTapCase& c : kSecondTapCases) {
        if (c.after == SecondTapAfter::Refusal) continue;  // the local server grants every creation
        SCOPED_TRACE(c.name);
        const size_t before = sentCount(51);
        pvp->setVisible(true);
        press(pvp->getView(), "onLianClick");
        ASSERT_TRUE(pump([&] { return sentCount(51) == before + 1; }));
        reportIfDropped(c.after, 51);
        pvp->setVisible(true);
        press(pvp->getView(), "onLianClick");
        flushed();
        EXPECT_EQ(sentCount(51), before + c.sentAfterTwo);
        reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
    }
}

}  // namespace

namespace {

// The training raid, once created and started (52, then 77), leaves the town as a whole for the
// battle scene: the menu goes with the town's screens.
TEST_F(IconMenusTest, AStartedTrainingRaidLeavesTheTownForTheBattle) {
    scene_->retain();  // the battle's scene replaces this test's
    keptScene_ = scene_;
    me()->setAttr(41, 20);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_NE(pvp, nullptr);
    press(pvp->getView(), "onLianClick");
    EXPECT_EQ(sentAt<RaidCreateRequest>(51, 0).raidid(), 2601u);
    ASSERT_TRUE(pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }));
    EXPECT_EQ(townScreens()->getMediator(kPvpMenu, false), nullptr);
    fightNS::BattleManager::getInstance()->exitBattle();
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
}

// The hidden menu lives on; another screen's raid starting (a pet boss's) is not its training.
TEST_F(IconMenusTest, AnotherRaidsStartLeavesTheTownToItsOwnScreen) {
    me()->setAttr(41, 20);
    auto* pvp = open<HideMenu2Mediator>(kPvpMenu);
    ASSERT_NE(pvp, nullptr);
    pvp->setVisible(false);
    const int scene = GameSceneManage::getInstance()->getCurrentSceneId();
    RaidStartNotify start;
    start.set_hosttype(0);
    start.set_camp_type(0);
    start.set_raid_id(3301);
    tool_->sendMsg(77, &start);
    frames(5);
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), scene);
    EXPECT_EQ(townScreens()->getMediator(kPvpMenu, false), pvp);
}

}  // namespace
