// The city's notices and warnings on the interface's layout, against the local game server:
// the lost link and the login elsewhere with their one reconnect dialog, its confirm and the
// team-copy requests after the re-login, the first top-up offer, the summoned boss, the end
// of a temporary title, the network icon and the invitation marker.
#include <string>
#include <vector>

#include "../common/PopupServerFixture.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossSummonRaidOpenNotify.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "RechargeRewardListAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/AutoLoginManager.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/mainCityUI/MainCityNotices.h"
#include "modules/tower/ui/mainCityUI/MainCityUIModle.h"

namespace {

using fightNS::MainCityNotices;

struct Posts {
    int connect = 0;
    void onConnect(TEvent*) { ++connect; }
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
    if (c.opens) EXPECT_EQ(after->getTarget(), static_cast<void*>(parent_));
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
    if (c.asks) EXPECT_EQ(sentAt<BossRaidInfoRequest>(601, 0).type(), 2u);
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

}  // namespace
