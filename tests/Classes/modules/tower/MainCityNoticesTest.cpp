// The city's notices and warnings on the interface's layout, against the local game server:
// the lost link and the login elsewhere with their one reconnect dialog, its confirm and the
// team-copy requests after the re-login, the first top-up offer, the summoned boss, the end
// of a temporary title, the network icon and the invitation marker.
#include <string>
#include <vector>

#include "../common/PopupServerFixture.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossSummonRaidOpenNotify.pb.h"
#include "LevelRewardNotify.pb.h"
#include "CarnivalDrawHitNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "PropBuyRequest.pb.h"
#include "RedGiftNotify.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "RechargeRewardListAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "game/HongBaoDataManage.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/active/HongBaoMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"
#include "modules/tower/ui/mainCityUI/MainCityUnlockAni.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "MapBehaviorManager.h"
#include "core/GameSceneManage.h"
#include "engine/UserDefault.h"
#include "game/LevelGiftItemNumManage.h"
#include "modules/login/LoginMediatorManager.h"
#include "support/KeptScene.h"
#include "support/ReloginRefusals.h"
#include "support/RequestReports.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/AutoLoginManager.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/mainCityUI/MainCityNotices.h"
#include "modules/tower/ui/mainCityUI/MainCityUIModle.h"

namespace {

using fightNS::MainCityAniManager;
using fightNS::MainCityNotices;

struct Posts {
    int connect = 0;
    int rainsEnded = 0;
    void onConnect(TEvent*) { ++connect; }
    void onRainEnded(TEvent*) { ++rainsEnded; }
};

class CityNotices : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese,
                {textRow(65, "The link is lost"), textRow(381, "Logged in elsewhere"), textRow(507, "Title over")});
        main_ = new GUILayer();
        main_->loadCCBI("ui/MainInterface/MainInterface.ccbi", "MainCity", parent_,
                        cocos2d::Director::getInstance()->getVisibleSize());
        main_->release();
        notices_ = std::make_unique<MainCityNotices>(main_, parent_, &called_);
        VAzoChannel::setObserver([this](const VAzoChannel::Record& r) {
            if (r.at("type") == "4") tags_.push_back(r.at("nodeTag") + "/" + r.at("subTag"));
        });
        TMessage::getInstance()->listenMsg(7, connectHandle_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(7, connectHandle_);
        VAzoChannel::setObserver(nullptr);
        notices_.reset();
        fightNS::CommonMediatorManager::getInstance()->releaseAll();
        PopupServer::TearDown();
    }
    static void lost(int value) { TMessage::getInstance()->sendMsg(906, &value); }
    static fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(160, false));
    }
    static std::string dialogText() {
        fightNS::CommonTipsWindowMediator* d = dialog();
        return d && d->getView() ? labelText(d->getView()->getRegisterNodeByName("desc")) : "<none>";
    }
    void deliver(uint16_t id, const google::protobuf::MessageLite& m) {
        ASSERT_TRUE(server_.sendMessage(id, m));
        flushed();
        frames(3);
    }

    GUILayer* main_ = nullptr;
    fightNS::CallBossData called_;
    std::unique_ptr<MainCityNotices> notices_;
    std::vector<std::string> tags_;
    Posts posts_;
    TEventHandle<Posts> connectHandle_{&posts_, &Posts::onConnect};
};

TEST_F(CityNotices, ALostLinkInTownShowsTheDialogOnceAndTagsEachTime) {
    lost(0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(tags_.empty());
    for (int i = 0; i < 3; ++i) lost(1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText(), "The link is lost");
    EXPECT_EQ(dialog()->getView()->getLocalZOrder(), 25);
    EXPECT_TRUE(notices_->isReconnectDialogShown());
    EXPECT_EQ(tags_, std::vector<std::string>(3, "DISCONNECT/CITY"));
    // The login elsewhere meanwhile changes nothing.
    ASSERT_TRUE(server_.sendMessage(410, CommonRequest()));
    flushed();
    frames(3);
    EXPECT_EQ(dialogText(), "The link is lost");
}

TEST_F(CityNotices, OutsideTheTownALostLinkIsNotHandledHere) {
    fightNS::GameServerData::getInstance()->inTown = false;
    lost(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(tags_.empty());
}

TEST_F(CityNotices, ALoginElsewhereOutsideAGuideScriptAsksWithItsOwnText) {
    ASSERT_TRUE(server_.sendMessage(410, CommonRequest()));
    flushed();
    frames(3);
    EXPECT_EQ(dialogText(), "Logged in elsewhere");
}

// The confirm: the dialog and the team room go, the connecting screen opens once on
// "connectNode", the re-login raid is none and 7 asks for the link; the team-copy requests
// wait for the re-login's end (308), then go once, in order.
TEST_F(CityNotices, TheReconnectConfirmAsksForTheLinkAndSendsTheTeamRequestsAfterTheRelogin) {
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(3001);
    lost(1);
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(notices_->isReconnectDialogShown());
    CMediator* connecting = townScreens()->getMediator(67, false);
    ASSERT_NE(connecting, nullptr);
    EXPECT_EQ(connecting->getTarget(), static_cast<void*>(main_->getRegisterNodeByName("connectNode")));
    EXPECT_EQ(fightNS::AutoLoginManager::getInstance()->getRestoreRaidId(), 0);
    EXPECT_EQ(posts_.connect, 1);
    // The link comes back; the re-login is this test's part: the gate opens by hand.
    ASSERT_TRUE(pump([&] { return server_.connections() >= 2 && tool_->getNetwork()->isConnected(); }));
    tool_->m_loginGate.store(true);
    flushed();
    for (int id : {678, 662, 676}) EXPECT_EQ(sentCount(static_cast<uint16_t>(id)), 0u) << id;

    TMessage::getInstance()->sendMsg(308);
    TMessage::getInstance()->sendMsg(308);
    flushed();
    const auto got = server_.received();
    std::vector<uint16_t> order;
    for (const auto& r : got)
        if (r.id == 678 || r.id == 662 || r.id == 676) order.push_back(r.id);
    EXPECT_EQ(order, (std::vector<uint16_t>{678, 662, 676}));
}

// The link dropped and the reconnect confirmed, the local server refuses the re-login's login: the city's dialog
// says the refusal's own text, not the lost link's, and keeps the way back to the login
// screens; only a full server offers connecting again.
class CityReloginRefused : public CityNotices, public ::testing::WithParamInterface<ReloginRefusalCase> {
protected:
    void SetUp() override {
        CityNotices::SetUp();
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese, reloginRefusalTexts());
        // Outside the login scene the connecting screen hands its new link to the re-login: the
        // light layout test scene stands for the city's.
        GameSceneManage::getInstance()->goToScene(SCENE_CCBTEST, true);
    }
    void TearDown() override {
        townScreens()->releaseAll();
        keepTheManagersScene();
        CityNotices::TearDown();
    }
};

TEST_P(CityReloginRefused, TheDialogSaysTheRefusalAndOffersTheWayBack) {
    const ReloginRefusalCase& c = GetParam();
    server_.setLoginResult(c.loginResult);
    server_.closeClient();
    ASSERT_TRUE(pump([&] { return dialog() != nullptr; })) << "the drop showed no dialog";
    EXPECT_EQ(dialogText(), "网络连接已断开，请重新连接");
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_NE(townScreens()->getMediator(67, false), nullptr);
    ASSERT_TRUE(pump([&] { return townScreens()->getMediator(67, false) == nullptr; })) << "the connecting screen stayed";
    EXPECT_EQ(server_.receivedWithId(1).size(), 1u);  // the re-login's login, refused
    ASSERT_NE(dialog(), nullptr);
    expectTheRefusalTold(c, dialog()->getView());
    EXPECT_TRUE(notices_->isReconnectDialogShown());
}

INSTANTIATE_TEST_SUITE_P(Refusals, CityReloginRefused, ::testing::ValuesIn(kReloginRefusals), reloginRefusalName);

// Leaving for the login scene: the hub forgotten (its other players gone), the login scene
// current and no reconnect dialog left.
class CityNoticesToLogin : public CityNotices {
protected:
    void SetUp() override {
        CityNotices::SetUp();
        // The scene manager may still name a scene an earlier test's director took along.
        GameSceneManage::getInstance()->forgetCurrentScene();
        scene_->retain();
        auto* other = new fightNS::st_OtherPlayerInfo();
        other->setId(5);
        ASSERT_EQ(fightNS::GameServerData::getInstance()->getPlayerOthers()->AddPlayer(other), 0);
    }
    void TearDown() override {
        fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
        delete guide->m_mapAI;
        guide->m_mapAI = nullptr;
        fightNS::LoginMediatorManager::getInstance()->releaseAll();
        keepTheManagersScene();
        fightNS::GameServerData::getInstance()->getPlayerOthers()->clear();
        cocos2d::Scene* kept = scene_;
        CityNotices::TearDown();
        kept->release();
    }
    static void expectLeftForLogin() {
        EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_LOGIN);
        EXPECT_TRUE(fightNS::GameServerData::getInstance()->getPlayerOthers()->getAllPlayers().empty());
        EXPECT_EQ(dialog(), nullptr);
    }
};

TEST_F(CityNoticesToLogin, ALoginElsewhereDuringAGuideScriptGoesStraightToLogin) {
    fightNS::NewBieManager::getInstance()->m_mapAI = new fightNS::MapBehaviorManager();
    // Straight to the wire's listeners: no frame may run before the tear-down keeps the login
    // scene (the director of this fixture does not hold it).
    CommonRequest elsewhere;
    ServerTool::getInstance()->sendMsg(410, &elsewhere);
    expectLeftForLogin();
    EXPECT_FALSE(notices_->isReconnectDialogShown());
}

// The dialog's other button: the login screen opens on the layer of the scene the city leaves
// for, so that it is seen once that scene runs.
TEST_F(CityNoticesToLogin, LoggingOutFromTheDialogOpensTheLoginScreenOnTheLoginScene) {
    lost(1);
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCancelClick");
    EXPECT_FALSE(notices_->isReconnectDialogShown());
    expectLeftForLogin();
    cocos2d::Scene* login = GameSceneManage::getInstance()->getCurrentScene();
    ASSERT_NE(login, nullptr);
    CMediator* screen = fightNS::LoginMediatorManager::getInstance()->getMediator(0, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTarget(), static_cast<void*>(login->getChildByTag(0xFFFF)));
    EXPECT_NE(screen->getTarget(), nullptr);
}

struct TopUpCase {
    const char* name;
    uint32_t result, total, flag;
    bool alreadyOpen;
    bool opens;
};

class CityTopUp : public CityNotices, public ::testing::WithParamInterface<TopUpCase> {};

TEST_P(CityTopUp, OpensTheOfferOnlyForAPaidUnclaimedFirstTopUp) {
    const TopUpCase& c = GetParam();
    if (c.alreadyOpen) townScreens()->getMediator(153, true)->registerTarget(parent_);
    CMediator* before = townScreens()->getMediator(153, false);
    RechargeRewardListAnswer a;
    a.set_result(c.result);
    a.set_totalrmb(c.total);
    a.set_dayrmb(0);
    a.set_flag(c.flag);
    deliver(403, a);
    CMediator* after = townScreens()->getMediator(153, false);
    EXPECT_EQ(after != nullptr && after != before, c.opens);
    if (c.opens) { EXPECT_EQ(after->getTarget(), static_cast<void*>(parent_)); }
}

INSTANTIATE_TEST_SUITE_P(Answers, CityTopUp,
                         ::testing::Values(TopUpCase{"paidUnclaimed", 0, 6, 0, false, true},
                                           TopUpCase{"nothingPaid", 0, 0, 0, false, false},
                                           TopUpCase{"claimed", 0, 6, 1, false, false},
                                           TopUpCase{"alreadyOpen", 0, 6, 0, true, false},
                                           TopUpCase{"refused", 2, 6, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BossCase {
    const char* name;
    uint32_t type;
    int level;
    bool asks;
};

class CitySummonedBoss : public CityNotices, public ::testing::WithParamInterface<BossCase> {};

TEST_P(CitySummonedBoss, AsksForTheRaidsOnlyForATypeTwoBossThePlayerMayJoin) {
    const BossCase& c = GetParam();
    tagSummonBossSet row = tableRow<tagSummonBossSet>(31);
    row.level = 20;
    setRows(fightNS::GameConfigData::getInstance()->m_SummonBossSet, {row});
    setAttr(fightNS::ATTR_LEVEL, c.level);
    BossSummonRaidOpenNotify n;
    n.set_result(0);
    n.set_bossid(31);
    n.set_bosstype(c.type);
    n.set_name("Gorm");
    deliver(698, n);
    EXPECT_EQ(called_.bossId, 31u);
    EXPECT_EQ(called_.bossType, c.type);
    EXPECT_EQ(called_.name, "Gorm");
    flushed();
    EXPECT_EQ(sentCount(601), c.asks ? 1u : 0u);
    if (c.asks) { EXPECT_EQ(sentAt<BossRaidInfoRequest>(601, 0).type(), 2u); }
}

INSTANTIATE_TEST_SUITE_P(Bosses, CitySummonedBoss,
                         ::testing::Values(BossCase{"joinLevel", 2, 20, true}, BossCase{"above", 2, 35, true},
                                           BossCase{"below", 2, 19, false}, BossCase{"worldKind", 1, 35, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityNotices, ATemporaryTitleEndingTellsAndAsksForTheTitleAttribute) {
    TMessage::getInstance()->sendMsg(932);
    EXPECT_EQ(noticeText(), "Title over");
    const PlayerAttrByIdRequest r = sentAt<PlayerAttrByIdRequest>(47, 0);
    EXPECT_EQ(r.playerid(), fightNS::GameServerData::getInstance()->getPlayerMyself()->getId());
    ASSERT_EQ(r.attrid_size(), 1);
    EXPECT_EQ(r.attrid(0), 47u);
}

TEST_F(CityNotices, TheNetworkStrengthPicksTheIconAndAnInvitationShowsItsMarker) {
    auto* wifi = dynamic_cast<cocos2d::Sprite*>(main_->getRegisterNodeByName("wifi"));
    ASSERT_NE(wifi, nullptr);
    // Frames by where they lie in the sheet.
    auto rectOf = [](const char* name) { return fightNS::IconManager::getInstance()->getSpriteFrameByName(name)->getRect().origin; };
    ASSERT_FALSE(rectOf("WIFI01.png") == rectOf("WIFI03.png"));
    int strength = 1;
    TMessage::getInstance()->sendMsg(365, &strength);
    EXPECT_TRUE(wifi->getSpriteFrame()->getRect().origin == rectOf("WIFI01.png"));
    strength = 3;
    TMessage::getInstance()->sendMsg(365, &strength);
    EXPECT_TRUE(wifi->getSpriteFrame()->getRect().origin == rectOf("WIFI03.png"));
    cocos2d::Node* marker = main_->getRegisterNodeByName("zudui_node");
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
    TMessage::getInstance()->sendMsg(377);
    EXPECT_TRUE(marker->isVisible());
}

// The stamina-reset offer and its refusals: dialog 42 on the interface's target.
class StaminaReset : public CityNotices {
protected:
    void SetUp() override {
        CityNotices::SetUp();
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese,
                {textRow(19, "Too few diamonds"), textRow(26, "No resets left"), textRow(42, "Resets left"),
                 textRow(43, "Price"), textRow(82, "Buy stamina?")});
        tagVIPResetSet first = tableRow<tagVIPResetSet>(1), second = tableRow<tagVIPResetSet>(2);
        first.staminaPrice = 10;
        second.staminaPrice = 30;
        setRows(fightNS::GameConfigData::getInstance()->m_VIPResetSet, {first, second});
        savedResets_ = fightNS::strengthResetTime;
    }
    void TearDown() override {
        fightNS::strengthResetTime = savedResets_;
        CityNotices::TearDown();
    }
    static fightNS::CommonTipsWindowMediator* common() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    static std::string commonText(const char* label) {
        fightNS::CommonTipsWindowMediator* d = common();
        return d && d->getView() ? labelText(d->getView()->getRegisterNodeByName(label)) : "<none>";
    }
    int savedResets_ = 0;
};

// One reset done today: the next is the second, at 30 diamonds.
TEST_F(StaminaReset, TheOfferShowsTheResetsLeftAndTheNextPrice) {
    fightNS::strengthResetTime = 2;
    setAttr(fightNS::ATTR_STRENGTH_RESET_TIME, 1);
    notices_->showWarningDialong(82);
    ASSERT_NE(common(), nullptr);
    EXPECT_EQ(common()->getTarget(), static_cast<void*>(parent_));
    EXPECT_EQ(commonText("label1"), "Buy stamina?");
    EXPECT_EQ(commonText("label2"), "Resets left 2");
    EXPECT_EQ(commonText("label3"), "Price 30");
    // No row for the sixth reset: the price reads 0.
    setAttr(fightNS::ATTR_STRENGTH_RESET_TIME, 5);
    notices_->showWarningDialong(82);
    EXPECT_EQ(commonText("label3"), "Price 0");
    common()->getView()->getDispatcher()->dispatchEventWith("onCancelClick");
    frames(30);
    EXPECT_EQ(common(), nullptr);
    flushed();
    EXPECT_EQ(sentCount(196), 0u);
}

struct ResetCase {
    const char* name;
    int resetsLeft, resetsDone, diamonds;
    const char* refusal;  // null: bought
};

class StaminaResetConfirm : public StaminaReset, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(StaminaResetConfirm, RefusesWithoutResetsThenWithoutDiamondsElseBuysSixty) {
    const ResetCase& c = GetParam();
    fightNS::strengthResetTime = c.resetsLeft;
    setAttr(fightNS::ATTR_STRENGTH_RESET_TIME, c.resetsDone);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    notices_->showWarningDialong(82);
    ASSERT_NE(common(), nullptr);
    common()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    frames(30);
    flushed();
    if (c.refusal == nullptr) {
        EXPECT_EQ(common(), nullptr);
        ASSERT_EQ(sentCount(196), 1u);
        const PropBuyRequest r = sentAt<PropBuyRequest>(196, 0);
        EXPECT_EQ(r.id(), 1u);
        EXPECT_EQ(r.count(), 60u);
        return;
    }
    EXPECT_EQ(sentCount(196), 0u);
    EXPECT_EQ(commonText("desc"), c.refusal);
    // The refusal's one button closes it.
    common()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    frames(30);
    EXPECT_EQ(common(), nullptr);
    flushed();
    EXPECT_EQ(sentCount(196), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Confirms, StaminaResetConfirm,
    ::testing::Values(ResetCase{"noResetsBeforeThePrice", 0, 1, 0, "No resets left"},
                      ResetCase{"noResetsWithDiamonds", 0, 1, 1000, "No resets left"},
                      ResetCase{"oneDiamondShort", 1, 1, 29, "Too few diamonds"},
                      ResetCase{"exactPrice", 1, 1, 30, nullptr},
                      ResetCase{"firstResetAtTen", 3, 0, 10, nullptr},
                      ResetCase{"noPriceRowIsFree", 1, 5, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The purchase goes once until its answer: a second confirm before it sends nothing; a refusal,
// an answer, or the purchase's report after a drop lets the next one go.
TEST_F(StaminaReset, ASecondConfirmBeforeTheAnswerBuysNothing) {
    struct Case {
        const char* name;
        SecondTapAfter after;
        bool answered;  // the server answers the first purchase
        size_t sentAfterTwo;
    };
    const Case cases[] = {
        {"unanswered", SecondTapAfter::Nothing, false, 1u},
        {"answered", SecondTapAfter::Nothing, true, 2u},
        {"refused", SecondTapAfter::Refusal, true, 2u},
        {"failed at a drop", SecondTapAfter::Failed, false, 2u},
        {"superseded at a drop", SecondTapAfter::Superseded, false, 2u},
    };
    heard_.listen(197);
    fightNS::strengthResetTime = 5;
    setAttr(fightNS::ATTR_STRENGTH_RESET_TIME, 0);
    setAttr(fightNS::ATTR_DIAMOND, 1000);
    auto confirm = [this] {
        notices_->showWarningDialong(82);
        ASSERT_NE(common(), nullptr);
        common()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
        frames(30);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CityWorld w = server_.city().world();
        w.staminaBuyResult = c.after == SecondTapAfter::Refusal ? 5 : 0;
        server_.city().setWorld(w);
        server_.city().setMode(196, c.answered ? AnswerMode::Normal : AnswerMode::Withhold);
        const size_t before = sentCount(196), answers = heard_.withId(197).size();
        confirm();
        ASSERT_TRUE(pump([&] { return sentCount(196) == before + 1; }));
        if (c.answered) {
            ASSERT_TRUE(pump([&] { return heard_.withId(197).size() > answers; }));
        }
        reportIfDropped(c.after, 196);
        server_.city().setMode(196, AnswerMode::Normal);
        confirm();
        flushed();
        EXPECT_EQ(sentCount(196), before + c.sentAfterTwo);
        // The next case starts with nothing out: the last purchase's answer is in.
        if (c.sentAfterTwo == 2u) {
            const size_t due = answers + (c.answered ? 2u : 1u);
            ASSERT_TRUE(pump([&] { return heard_.withId(197).size() >= due; }));
        } else {
            CommonAnswer a;
            a.set_result(0);
            ASSERT_TRUE(answerHeard(server_, 197, a, [this](auto done) { return pump(done); }));
        }
    }
}

// One diamond-rain notice plays the rain's sequence twice, then it stops.
TEST_F(CityNotices, ADiamondRainNoticeRainsTwice) {
    auto* rain = dynamic_cast<GUINode*>(main_->getRegisterNodeByName("diamondRain"));
    ASSERT_NE(rain, nullptr);
    TEventHandle<Posts> ended{&posts_, &Posts::onRainEnded};
    rain->getDispatcher()->addEventListener(kGUIAnimationCompleted, ended);
    frames(120, 0.05f);
    EXPECT_EQ(posts_.rainsEnded, 0);
    CarnivalDrawHitNotify n;
    n.set_activityid(1);
    n.set_playerid(9);
    n.set_playername("Ann");
    n.set_rewardpercent(10);
    n.set_rewarddiamond(100);
    deliver(780, n);
    frames(120, 0.05f);  // 6 s: four sequences of 1.5 s would fit
    EXPECT_EQ(posts_.rainsEnded, 2);
    rain->getDispatcher()->removeEventListener(kGUIAnimationCompleted, ended);
}

// Below level 12 each 925 drops the oldest packet unseen; from 12 the packet screen opens on
// "hongbao" and is refreshed after.
TEST_F(CityNotices, RedPacketsBelowLevelTwelveAreDroppedOnePerNotice) {
    fightNS::HongBaoDataManage* packets = fightNS::GameServerData::getInstance()->getHongBaoDataManage();
    packets->clear();
    setAttr(fightNS::ATTR_LEVEL, 12);
    for (uint32_t id : {1u, 2u, 3u}) {
        RedGiftNotify n;
        n.set_result(0);
        n.set_id(id);
        n.set_type(1);
        n.set_name("Bob");
        n.set_msgid(0);
        n.set_viplevel(0);
        deliver(363, n);
    }
    // The first shows at once; the others wait while it has its time.
    ASSERT_EQ(packets->getPackets().size(), 2u);
    auto* screen = dynamic_cast<fightNS::HongBaoMediator*>(townScreens()->getMediator(147, false));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTarget(), static_cast<void*>(main_->getRegisterNodeByName("hongbao")));
    EXPECT_EQ(screen->shownId(), 1u);
    townScreens()->releaseMediator(147);

    setAttr(fightNS::ATTR_LEVEL, 11);
    struct Step { size_t left; int32_t oldest; };
    for (const Step& step : {Step{1, 3}, Step{0, 0}, Step{0, 0}}) {
        TMessage::getInstance()->sendMsg(925);
        ASSERT_EQ(packets->getPackets().size(), step.left);
        if (step.left > 0) { EXPECT_EQ(packets->getPackets().front()->id, step.oldest); }
    }
    EXPECT_EQ(townScreens()->getMediator(147, false), nullptr);
}

// The stamina tick's value over the level's limit (row 30: 80, no privilege cards).
TEST_F(CityNotices, TheStaminaTickShowsTheValueOverTheLevelsLimit) {
    tagExpSet row = tableRow<tagExpSet>(30);
    row.maxStamina = 80;
    setRows(fightNS::GameConfigData::getInstance()->m_ExpSet, {row});
    setAttr(fightNS::ATTR_LEVEL, 30);
    auto* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    me->m_timedCardActive = false;
    me->m_lifetimeCardOwned = false;
    int stamina = 17;
    TMessage::getInstance()->sendMsg(331, &stamina);
    EXPECT_EQ(labelText(main_->getRegisterNodeByName("current_phy")), "17/80");
    TMessage::getInstance()->sendMsg(331);  // without its value: nothing changes
    EXPECT_EQ(labelText(main_->getRegisterNodeByName("current_phy")), "17/80");
}

// 368: "levelReward3" shows the counter's count at each notice. Every hour row draws the same
// fixed count and lowers nothing, so a fresh draw gives exactly that count.
TEST_F(CityNotices, TheLevelGiftCountNoticeShowsTheCountersCount) {
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    const std::string storedTime = store->getStringForKey("LAST_TIME_LOGINTIME", "");
    const int storedCount = store->getIntegerForKey("LAST_TIME_LONGINNUM", 0);
    fightNS::LevelGiftItemNumManage* counter = fightNS::GameServerData::getInstance()->getLevelGiftItemNumManage();
    const int before = counter->getCurItemNum();
    auto drawFixed = [&](int count) {
        std::vector<tagLevelGiftConfigSet> rows;
        for (int hour = 1; hour <= 24; ++hour) {
            tagLevelGiftConfigSet r = tableRow<tagLevelGiftConfigSet>(hour);
            r.countMin = r.countMax = count;
            r.perMinute = 0.0f;
            r.perHour = 0;
            rows.push_back(r);
        }
        setRows(fightNS::GameConfigData::getInstance()->m_LevelGiftConfigSet, rows);
        store->setIntegerForKey("LAST_TIME_LONGINNUM", 0);  // nothing stored: a new draw
        counter->ReadXml();
        counter->iniLoginItemNum();
        counter->upDataCurTime();
    };
    cocos2d::Node* label = main_->getRegisterNodeByName("levelReward3");
    ASSERT_NE(label, nullptr);
    for (int count : {37, 12}) {
        drawFixed(count);
        TMessage::getInstance()->sendMsg(368);
        EXPECT_EQ(labelText(label), std::to_string(count));
    }
    drawFixed(before);
    store->setStringForKey("LAST_TIME_LOGINTIME", storedTime);
    store->setIntegerForKey("LAST_TIME_LONGINNUM", storedCount);
}

// The level gift (922 with reward id 5): its flight and screen for the item of reward 5, then
// the next gift's icon for the item of reward 6, queued behind an entry that holds the queue.
struct GiftCase {
    const char* name;
    bool aniOn, rewardsShown, guideRuns;
    uint32_t lastClaimed;
    bool queued, held;
};

class CityLevelGift : public CityNotices, public ::testing::WithParamInterface<GiftCase> {
protected:
    static void hold(unsigned long long, int) {}
    void TearDown() override {
        MainCityAniManager::getInstance()->clearAllMainCityAni();
        fightNS::EnableTouch::getInstance()->Enable();
        fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
        delete guide->m_mapAI;
        guide->m_mapAI = nullptr;
        guide->m_levelGiftEvents.clear();
        fightNS::GameServerData::getInstance()->levelGiftAniOn = true;
        CityNotices::TearDown();
    }
};

TEST_P(CityLevelGift, QueuesTheGiftAndTheNextOneOrHoldsItForTheGuide) {
    const GiftCase& c = GetParam();
    tagLevelRewardSet five = tableRow<tagLevelRewardSet>(5), six = tableRow<tagLevelRewardSet>(6);
    five.amount83303 = 1;
    six.amount87300 = 2;
    setRows(fightNS::GameConfigData::getInstance()->m_LevelRewardSet, {five, six});
    LevelRewardNotify claimed;
    claimed.set_result(0);
    claimed.set_id(5);
    claimed.set_lastid(c.lastClaimed);
    // Only the claim's record: in a loaded town the claim itself would fly the gift before the
    // case sets what holds it, whatever an earlier test left the town's state at.
    fightNS::GameServerData::getInstance()->sceneLoaded = false;
    deliver(301, claimed);
    fightNS::GameServerData::getInstance()->levelGiftAniOn = c.aniOn;
    if (c.rewardsShown) townScreens()->getMediator(133, true)->registerTarget(parent_);
    fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
    if (c.guideRuns) guide->m_mapAI = new fightNS::MapBehaviorManager();
    MainCityAniManager* queue = MainCityAniManager::getInstance();
    queue->addMainCityAni(hold, 0, 7, nullptr, 0);

    int32_t values[2] = {5, 9};
    TMessage::getInstance()->sendMsg(922, values);
    EXPECT_EQ(queue->isAniExist(1000002, fightNS::startLevelGiftEffect1, 83303, fightNS::runLevelGiftEffect4Back, 0, true),
              c.queued);
    EXPECT_EQ(queue->isAniExist(1000002, fightNS::startLevelGiftFuncAni, 83303, fightNS::endGetLeveGiftFuncAni, 0, true),
              c.queued);
    EXPECT_EQ(queue->isAniExist(0, fightNS::startLevelGiftEffect1, 87300, fightNS::endShowNextLeveGiftFuncAni, 0, true),
              c.queued);
    // Held as one value: the reward id in the low half, its companion in the high half.
    const std::deque<uint64_t> expectedHeld =
        c.held ? std::deque<uint64_t>{(9ull << 32) | 5ull} : std::deque<uint64_t>{};
    EXPECT_EQ(guide->m_levelGiftEvents, expectedHeld);
}

INSTANTIATE_TEST_SUITE_P(
    Gifts, CityLevelGift,
    ::testing::Values(GiftCase{"queued", true, false, false, 1, true, false},
                      GiftCase{"firstClaimNone", true, false, false, 0, true, false},
                      GiftCase{"heldForTheGuide", true, false, true, 1, false, true},
                      GiftCase{"switchedOff", false, false, false, 1, false, false},
                      GiftCase{"rewardsOnScreen", true, true, false, 1, false, false},
                      GiftCase{"laterRewardClaimed", true, false, false, 2, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
