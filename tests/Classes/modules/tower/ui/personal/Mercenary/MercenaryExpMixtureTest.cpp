// The first-generation henchman potion screen (town 85) from its sample layout, over the local
// game server: the refusals before a request, a tap, a hold on the injected frame clock, the
// last potion, the redraws on 1232, the full mark, the bar, closing and the two guide hooks.
#include <gtest/gtest.h>

#include <string>

#include "MaChaiUpgradeRequest.pb.h"
#include "OldHenchmenFixture.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "engine/Sprite.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryExpMixtureMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"

namespace {

using fightNS::MercenaryExpMixtureMediator;
using namespace oldhenchmen;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// The sample layout: the panel fills 240..720 x 110..530, the potions sit at y 250.
const cocos2d::Vec2 kPotion1(340, 250), kPotion2(480, 250), kInsideOffPotions(480, 450), kOutside(100, 600);

tagMaChaiStarUpRequireSet capRow(int id, int star, int cap) {
    tagMaChaiStarUpRequireSet r = tableRow<tagMaChaiStarUpRequireSet>(id);
    r.star = star;
    r.maxLevel = cap;
    return r;
}
tagItemAttrSet potionRow(int id, int exp) {
    tagItemAttrSet r = itemRow(id, 1);
    r.value = exp;
    std::strncpy(r.icon, "merc_potion2.png", sizeof(r.icon) - 1);
    return r;
}

class HenchmanPotionTest : public OverLocalServer<OldHenchmenTest> {
protected:
    void SetUp() override {
        OverLocalServer<OldHenchmenTest>::SetUp();
        if (HasFatalFailure()) return;
        SocialWorld w = server_.social().world();
        w.drinkResult = 1;  // refused: the counts stay as the test set them
        server_.social().setWorld(w);
        // The test's own henchmen stand for the list: the server's list must not replace them.
        server_.social().setMode(163, AnswerMode::Withhold);
    }
    void TearDown() override {
        town()->releaseMediator(85);
        OverLocalServer<OldHenchmenTest>::TearDown();
    }
    fightNS::_MercenaryInfo* aka(int level = 20) {
        fightNS::_MercenaryInfo* h = owned(101101, "Aka", level, 2);
        h->exp = 300;
        h->expToNext = 1200;
        manager()->m_selected = 101101;
        manager()->updateIterator(101101);
        return h;
    }
    MercenaryExpMixtureMediator* open() {
        auto* s = dynamic_cast<MercenaryExpMixtureMediator*>(town()->getMediator(85, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        TMessage::getInstance()->sendMsg(1222, nullptr);
        frames(12);
        return s;
    }
    MercenaryExpMixtureMediator* screen() { return dynamic_cast<MercenaryExpMixtureMediator*>(town()->getMediator(85, false)); }
    static std::string floatingText() {
        GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        auto* desc = notice != nullptr ? dynamic_cast<cocos2d::Label*>(notice->getRegisterNodeByName("desc")) : nullptr;
        return desc != nullptr && notice->isVisible() ? desc->getString() : "";
    }
    void tapAt(cocos2d::Vec2 at) {
        began(at.x, at.y);
        frame(0.1f);
        ended(at.x, at.y);
        frames(6);
    }
    MaChaiUpgradeRequest lastDrink() {
        MaChaiUpgradeRequest r;
        const auto got = server_.receivedWithId(157);
        if (!got.empty()) r.ParseFromString(got.back().body);
        return r;
    }

    TableRows<tagChinese> potionTexts_{store().m_Chinese,
                                       {textRow(153, "No potion"), textRow(491, "Star cap"), textRow(152, "Player cap")}};
    HolderRows<ResMultiMapTempete<tagMaChaiStarUpRequireSet>, tagMaChaiStarUpRequireSet> caps_{
        store().m_MaChaiStarUpRequireSet, {capRow(101101, 2, 40)}};
    TableRows<tagItemAttrSet> potions_{store().m_ItemAttrSet,
                                       {potionRow(91100, 500), potionRow(91200, 1000), potionRow(91300, 2000)}};
};

struct RefusalCase {
    const char* name;
    int potions, level, playerLevel;
    const char* notice;
};

class PotionRefusals : public HenchmanPotionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PotionRefusals, AreToldInOrderAndSendNothing) {
    const RefusalCase& c = GetParam();
    aka(c.level);
    setLevel(c.playerLevel);
    bag({{91100, c.potions, 0}});
    ASSERT_NE(open(), nullptr);
    tapAt(kPotion1);
    EXPECT_EQ(floatingText(), c.notice);
    flushed();
    EXPECT_EQ(sent(157), 0u);
}

// The star's cap is 40.
INSTANTIATE_TEST_SUITE_P(Screen, PotionRefusals,
                         ::testing::Values(RefusalCase{"noPotionFirst", 0, 40, 40, "No potion"},
                                           RefusalCase{"starCapBeforePlayerLevel", 3, 40, 40, "Star cap"},
                                           RefusalCase{"playerLevelNotAbove", 3, 30, 30, "Player cap"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HenchmanPotionTest, ATapUsesOnePotionOnRelease) {
    aka();
    bag({{91200, 3, 0}});
    ASSERT_NE(open(), nullptr);
    began(kPotion2.x, kPotion2.y);
    frame(0.1f);
    flushed();
    EXPECT_EQ(sent(157), 0u) << "nothing before the release";
    ended(kPotion2.x, kPotion2.y);
    flushed();
    ASSERT_EQ(sent(157), 1u);
    EXPECT_EQ(lastDrink().id(), 101101u);
    EXPECT_EQ(lastDrink().propid(), 91200u);
}

TEST_F(HenchmanPotionTest, AHoldUsesOneEveryFifthOfASecond) {
    aka();
    bag({{91100, 5, 0}});
    ASSERT_NE(open(), nullptr);
    // No answer during the hold: whether a refusal lands before the second use would depend on
    // the machine's speed.
    server_.social().setMode(157, AnswerMode::Withhold);
    began(kPotion1.x, kPotion1.y);
    frames(2, 0.07f);
    EXPECT_EQ(sent(157), 0u);
    frames(5, 0.07f);  // 0.49 s: uses at 0.21 s and 0.42 s
    // The finger leaves the potion before it lifts: the release uses none.
    moved(kInsideOffPotions.x, kInsideOffPotions.y);
    ended(kInsideOffPotions.x, kInsideOffPotions.y);
    flushed();
    EXPECT_EQ(sent(157), 2u);
    EXPECT_NE(screen(), nullptr);
}

TEST_F(HenchmanPotionTest, TheLastPotionGoneTheHoldTellsAndStops) {
    aka();
    bag({{91100, 1, 0}});
    ASSERT_NE(open(), nullptr);
    // The refusal's own notice would replace the one looked for whenever it came first.
    server_.social().setMode(157, AnswerMode::Withhold);
    began(kPotion1.x, kPotion1.y);
    frames(3, 0.07f);  // one use at 0.21 s
    bag({});           // as the drink's answer would leave it
    frames(3, 0.07f);
    EXPECT_EQ(floatingText(), "No potion");
    bag({{91100, 4, 0}});
    frames(9, 0.07f);  // stopped: no further use while still held
    ended(kInsideOffPotions.x, kInsideOffPotions.y);
    flushed();
    EXPECT_EQ(sent(157), 1u);
}

TEST_F(HenchmanPotionTest, HeadNameBarCountsGainsAndTheFullMark) {
    fightNS::_MercenaryInfo* h = aka();
    h->quality = 1;
    h->trainLevel = 2;
    bag({{91100, 2, 0}, {91300, 7, 0}});
    MercenaryExpMixtureMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->node("name")), "Aka +2");
    EXPECT_EQ(text(s->node("level")), "20");
    EXPECT_EQ(text(s->node("expNum")), "300/1200");
    cocos2d::Node* bar = s->node("expBar");
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(s->node("light")->getPositionX(), bar->getPositionX() + 0.25f * bar->getContentSize().width);
    EXPECT_EQ(text(s->node("count1")), "2");
    EXPECT_EQ(text(s->node("count2")), "0");
    EXPECT_EQ(text(s->node("count3")), "7");
    EXPECT_EQ(text(s->node("increment2")), "+1000");
    EXPECT_EQ(s->mixture(2)->getTag(), 91300);
    EXPECT_FALSE(shown(s->node("full")));

    h->exp = 0;
    h->level = 30;  // the player's level
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_FALSE(shown(s->node("light")));
    EXPECT_TRUE(shown(s->node("full")));
    EXPECT_EQ(text(s->node("name")), "Aka +2");
    h->trainLevel = 0;
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_EQ(text(s->node("name")), "Aka ");
}

// Star 2 caps Aka at level 40; the player is above it here, so only the cap fills the bar.
TEST_F(HenchmanPotionTest, TheFullMarkShowsAtTheStarsCapToo) {
    setLevel(50);
    fightNS::_MercenaryInfo* h = aka(39);
    bag({{91100, 2, 0}});
    MercenaryExpMixtureMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown(s->node("full")));
    h->level = 40;
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_TRUE(shown(s->node("full")));
}

TEST_F(HenchmanPotionTest, ALevelGainedPlaysTheLevelUpAndOtherwiseHidesIt) {
    aka();
    MercenaryExpMixtureMediator* s = open();
    ASSERT_NE(s, nullptr);
    bool levelled = true;
    TMessage::getInstance()->sendMsg(1232, &levelled);
    EXPECT_TRUE(shown(s->node("shengji")));
    levelled = false;
    TMessage::getInstance()->sendMsg(1232, &levelled);
    EXPECT_FALSE(shown(s->node("shengji")));
}

TEST_F(HenchmanPotionTest, ATouchBeginningAndEndingOutsideCloses) {
    aka();
    ASSERT_NE(open(), nullptr);
    began(kOutside.x, kOutside.y);
    ended(kInsideOffPotions.x, kInsideOffPotions.y);
    frames(6);
    EXPECT_NE(screen(), nullptr);
    tapAt(kOutside);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(HenchmanPotionTest, TheGuideHooksFrameTheFirstPotionAndTheClose) {
    aka();
    bag({{91100, 3, 0}});
    MercenaryExpMixtureMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ClickMixture500Guide(fightNS::GuiPareStruct{}));
    ASSERT_TRUE(s->guides().rectLayer);
    BusLog posted({918});
    tapAt(kPotion1);  // using a potion drops the guide
    EXPECT_FALSE(s->guides().rectLayer);
    EXPECT_EQ(posted.count(918), 1);
    EXPECT_TRUE(s->ClickCloseGuide(fightNS::GuiPareStruct{}));
    EXPECT_TRUE(s->guides().rectLayer);
    TMessage::getInstance()->sendMsg(369, nullptr);
    EXPECT_FALSE(s->guides().rectLayer);
}

}  // namespace
