// The stage detail (town 13) from its layout against the local game server: the capacity
// colour, the job-filtered rewards and their strip, the enemies, the start gate in its order,
// the occupier and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RaidCreateRequest.pb.h"
#include "RaidOccupyListAnswer.pb.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../common/LocalPosts.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::RaidDetailController;
using fightNS::RaidDetailMediator;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

constexpr int kOrdinaryStage = 1001, kEliteStage = 1201, kLockedStage = 1002, kFiveRewards = 1003, kNoBoss = 1004;

tagMapSet stageRow(int id, int kind, int reward, int boss, std::vector<int> monsters) {
    tagMapSet r = tableRow<tagMapSet>(id);
    r.type = kind;
    r.chapter = 1;
    std::snprintf(r.name, sizeof(r.name), "Stage %d", id);
    r.stamina = 6;
    r.recommendPower = 500;
    r.raidRewardId = reward;
    r.bossId = boss;
    r.iconCount = static_cast<int>(monsters.size());
    for (size_t i = 0; i < monsters.size(); ++i) r.iconIds[i] = monsters[i];
    return r;
}

class RaidDetailTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        if (!t->hasLoaded()) t->loadData();
        tagMapSet locked = stageRow(kLockedStage, 1, 0, 0, {});
        locked.unlockCount = 1;
        locked.unlock[0] = {1, 99};
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(
            t->m_MapSet, std::vector<tagMapSet>{stageRow(kOrdinaryStage, 1, 1, 501, {502, 503, 504, 505, 506}),
                                                stageRow(kEliteStage, 2, 1, 0, {}), locked,
                                                stageRow(kFiveRewards, 1, 2, 0, {}), stageRow(kNoBoss, 1, 0, 0, {502, 503})});
        // Common reward 11: job filter, 12 entries, 5 to show; 70001 to 70008 are for job 2.
        tagCommonRewardSet filtered = tableRow<tagCommonRewardSet>(11);
        filtered.jobFiltered = 1;
        filtered.count = 12;
        filtered.showCount = 5;
        for (int i = 0; i < 12; ++i) filtered.entries[i].itemId = 70001 + i;
        tagCommonRewardSet plain = tableRow<tagCommonRewardSet>(12);
        plain.count = 6;
        plain.showCount = 6;
        for (int i = 0; i < 6; ++i) plain.entries[i].itemId = i == 2 ? 70020 : 70020 + i;  // one repeated
        common_ = std::make_unique<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>>(
            t->m_CommonRewardSet, std::vector<tagCommonRewardSet>{filtered, plain});
        tagRaidRewardSet r1 = tableRow<tagRaidRewardSet>(1), r2 = tableRow<tagRaidRewardSet>(2);
        r1.rewardId = 11;
        r2.rewardId = 12;
        raidRewards_ = std::make_unique<HolderRows<ResMapTempete<tagRaidRewardSet>, tagRaidRewardSet>>(
            t->m_RaidRewardSet, std::vector<tagRaidRewardSet>{r1, r2});
        std::vector<tagItemAttrSet> items;
        for (int i = 0; i < 8; ++i) {
            tagItemAttrSet item = tableRow<tagItemAttrSet>(70001 + i);
            item.useRule = 3;
            item.param = 2;
            items.push_back(item);
        }
        items_ = std::make_unique<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>>(t->m_ItemAttrSet, items);
        tagVIPSet vip = tableRow<tagVIPSet>(0);
        vip.raidResetTimes = 1;
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(t->m_VIPSet, std::vector<tagVIPSet>{vip});
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(468, "Locked"), towntest::text(28, "Stamina short"),
                                                  towntest::text(41, "Buy tries?"), towntest::text(26, "VIP needed")});
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        me()->setAttr(fightNS::ATTR_JOB, 1);
        me()->setAttr(fightNS::ATTR_POWER, 50);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
    }
    void TearDown() override {
        town()->releaseAll();
        frames(20, 0.02f);
        me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, 0);
        texts_.reset();
        vips_.reset();
        items_.reset();
        raidRewards_.reset();
        common_.reset();
        maps_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    RaidDetailMediator* open(int stage) {
        auto* detail = dynamic_cast<RaidDetailMediator*>(town()->getMediator(13, true));
        EXPECT_NE(detail, nullptr);
        if (detail == nullptr) return nullptr;
        detail->registerTarget(scene_);
        int id = stage;
        TMessage::getInstance()->sendMsg(310, &id);
        frames(20, 0.02f);
        return detail;
    }
    RaidDetailMediator* detail() const { return dynamic_cast<RaidDetailMediator*>(town()->getMediator(13, false)); }
    RaidDetailController* control() const { return detail()->getRaidDetailController(); }
    std::string notice() const {
        GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        return n != nullptr && n->isVisible() ? textOf(n->getRegisterNodeByName("desc")) : "";
    }
    std::string dialogText(const char* label) const {
        auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        return box != nullptr && box->getView() != nullptr ? textOf(box->getView()->getRegisterNodeByName(label)) : "<none>";
    }
    bool shown(const std::string& name) const {
        cocos2d::Node* n = detail()->node(name.c_str());
        return n != nullptr && n->isVisible();
    }
    cocos2d::Vec2 worldOf(cocos2d::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> maps_;
    std::unique_ptr<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>> common_;
    std::unique_ptr<HolderRows<ResMapTempete<tagRaidRewardSet>, tagRaidRewardSet>> raidRewards_;
    std::unique_ptr<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>> items_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
};

TEST_F(RaidDetailTest, TheOwnCapacityIsRedOnlyBelowTheRecommendedOne) {
    me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, 500);
    ASSERT_NE(open(kOrdinaryStage), nullptr);
    const cocos2d::Color3B recommended = detail()->node("fight_num1")->getColor();
    EXPECT_EQ(textOf(detail()->node("fight_num2")), "500");
    EXPECT_TRUE(detail()->node("fight_num2")->getColor() == recommended);
    me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, 499);
    open(kOrdinaryStage);
    EXPECT_TRUE(detail()->node("fight_num2")->getColor() == cocos2d::Color3B(255, 0, 0));
    EXPECT_EQ(textOf(detail()->node("raid_title")), "Stage 1001");
    EXPECT_EQ(textOf(detail()->node("strength")), "6");
}

TEST_F(RaidDetailTest, JobFilteredRewardsShowTheFourThatSuitAndTheStripFitsThem) {
    ASSERT_NE(open(kOrdinaryStage), nullptr);
    EXPECT_EQ(control()->getShownRewards(), 4);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(control()->getRewardItem(slot), 70009 + slot);
    EXPECT_TRUE(shown("item4"));
    EXPECT_FALSE(shown("item5"));
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(detail()->node("scroll"));
    EXPECT_FLOAT_EQ(scroll->getContentSize().width, 415.0f);
    // Five different items (one entry repeats) widen it to 5 x 90 + 55.
    open(kFiveRewards);
    EXPECT_EQ(control()->getShownRewards(), 5);
    EXPECT_FLOAT_EQ(scroll->getContentSize().width, 505.0f);
}

TEST_F(RaidDetailTest, ABossAndFiveMonstersFillFiveSlotsAndTheNextStageClearsThem) {
    ASSERT_NE(open(kOrdinaryStage), nullptr);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(shown("enemy" + std::to_string(n))) << n;
    open(kNoBoss);
    EXPECT_TRUE(shown("enemy1"));
    EXPECT_TRUE(shown("enemy2"));
    for (int n = 3; n <= 5; ++n) EXPECT_FALSE(shown("enemy" + std::to_string(n))) << n;
    // And its rewards: the earlier stage's are gone.
    EXPECT_EQ(control()->getShownRewards(), 0);
    EXPECT_FALSE(shown("item1"));
}

TEST_F(RaidDetailTest, TheStartGateStopsAtTheFirstFailingRuleInOrder) {
    struct Case {
        const char* name;
        int stage, stamina, triesLeft, resetsUsed;
        const char* notice;
        const char* dialog;
    };
    const Case cases[] = {
        {"conditions", kLockedStage, 50, 10, 0, "Locked", "<none>"},
        {"eliteNoTriesResetsLeft", kEliteStage, 0, 0, 0, "", "Buy tries?"},
        {"staminaShort", kOrdinaryStage, 5, 10, 0, "", "Stamina short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        me()->setAttr(fightNS::ATTR_POWER, static_cast<uint32_t>(c.stamina));
        ASSERT_NE(open(c.stage), nullptr);
        control()->setTries(c.triesLeft, 0, c.resetsUsed);
        detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick");
        EXPECT_EQ(notice(), c.notice);
        EXPECT_EQ(dialogText(c.stage == kEliteStage ? "label1" : "desc"), c.dialog);
        town()->releaseMediator(42);
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
        frames(20, 0.02f);
    }
    flushed();
    EXPECT_EQ(sent(51), 0u);
}

TEST_F(RaidDetailTest, AnOpenStageWithStaminaSendsItsCreationAndAnotherStagesStartIsIgnored) {
    me()->setAttr(fightNS::ATTR_POWER, 6);
    ASSERT_NE(open(kEliteStage), nullptr);
    detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick");
    ASSERT_TRUE(pump([&] { return sent(51) == 1; }, 30000));
    RaidCreateRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(51).front().body));
    EXPECT_EQ(asked.raidid(), static_cast<uint32_t>(kEliteStage));
    EXPECT_EQ(asked.playerid(), 0u);
    EXPECT_FALSE(asked.has_cost());
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kEliteStage));
    me()->setRaidRestTimes(999);
    control()->onRaidStartNotify(kOrdinaryStage);
    EXPECT_EQ(me()->getRaidRestTimes(), 999);
}

TEST_F(RaidDetailTest, TheOccupierOfAnOrdinaryStageOpensThePlayerViewInTheCity) {
    for (int stage : {kEliteStage, kOrdinaryStage}) {
        SCOPED_TRACE(stage);
        ASSERT_NE(open(stage), nullptr);
        RaidOccupyListAnswer answer;
        answer.set_result(0);
        answer.add_raid(static_cast<uint32_t>(stage));
        answer.add_playerid(777);
        answer.add_name("Holder");
        answer.add_hurt(1234);
        answer.add_job(0);
        answer.add_level(30);
        answer.add_viplevel(0);
        TEvent event(nullptr, &answer);
        static_cast<fightNS::RaidDetailModle*>(control()->getModle())->onRaidOccupationBack(&event);
        EXPECT_EQ(textOf(detail()->node("name")), "Holder");
        EXPECT_EQ(textOf(detail()->node("highest_num")), "1234");
        EXPECT_FALSE(shown("vip"));
        EXPECT_EQ(me()->m_occupier.id, 777u);
        LocalPosts posts({355});
        const cocos2d::Vec2 head = worldOf(detail()->node("playerPic"));
        tap(head.x + 100, head.y + 20);
        EXPECT_EQ(posts.of(355).size(), stage == kOrdinaryStage ? 1u : 0u);
        EXPECT_EQ(town()->getMediator(97, false) != nullptr, stage == kOrdinaryStage);
        town()->releaseMediator(97);
    }
}

TEST_F(RaidDetailTest, CloseInTheCityPostsTheKindAndReleasesTheDetail) {
    ASSERT_NE(open(kEliteStage), nullptr);
    LocalPosts posts({316, 325});
    const cocos2d::Vec2 at = worldOf(detail()->node("rotary"));
    tap(at.x, at.y);
    ASSERT_EQ(posts.of(316).size(), 1u);
    EXPECT_EQ(posts.of(316)[0].value, 2);
    EXPECT_TRUE(posts.of(325).empty());
    EXPECT_EQ(town()->getMediator(13, false), nullptr);
}

TEST_F(RaidDetailTest, TheStartGuideFramesTheStartButtonAndStartingEndsTheStep) {
    ASSERT_NE(open(kLockedStage), nullptr);
    fightNS::GuiPareStruct step;
    ASSERT_TRUE(detail()->enterBattleGuide(step));
    cocos2d::Node* start = detail()->node("startBattle");
    const cocos2d::Vec2 origin = start->convertToWorldSpace(cocos2d::Vec2(0, 0));
    fightNS::GuideRectLayer* overlay = detail()->guides().rectLayer;
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(overlay->getObRect().origin.x, origin.x);
    EXPECT_FLOAT_EQ(overlay->getObRect().size.width, start->getContentSize().width);
    LocalPosts posts({918});
    detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick");
    EXPECT_EQ(detail()->guides().rectLayer.get(), nullptr);
    EXPECT_EQ(posts.of(918).size(), 1u);
}

}  // namespace
