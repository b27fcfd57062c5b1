// The carnival's remaining buttons (bag, help, recharge, gold) and the tips of its item icons by
// the id's range, over the local game server.
#include "CarnivalFixture.h"
#include "comm/TEvent.h"
#include "engine/Director.h"
#include "modules/active/ui/LotteryItemTips.h"
#include "modules/active/ui/TempBagUI/TempBagLayer.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"
#include "support/VipScreenView.h"
#include "../../common/KitSounds.h"
#include "../../common/TipsRangeRows.h"

namespace {

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

fightNS::TipsNode* tips() {
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(town()->getMediator(74, false));
    return layer != nullptr ? layer->getTips() : nullptr;
}

// The ids a henchman card was asked to show (1230).
struct HenchmanAsks {
    HenchmanAsks() { TMessage::getInstance()->listenMsg(1230, handle_); }
    ~HenchmanAsks() { TMessage::getInstance()->removeMsg(1230, handle_); }
    void on(TEvent* e) { ids.push_back(e != nullptr && e->data != nullptr ? *static_cast<int*>(e->data) : -1); }
    std::vector<int> ids;
    TEventHandle<HenchmanAsks> handle_{this, &HenchmanAsks::on};
};

}  // namespace

class CarnivalButtons : public CarnivalScreen {
protected:
    void SetUp() override {
        CarnivalScreen::SetUp();
        if (HasFatalFailure()) return;
        storeConfig();
        setWorld(0, 0, {});
    }
    void TearDown() override {
        for (unsigned id : {74u, 134u}) town()->releaseMediator(id);
        fightNS::GameServerData::getInstance()->getBagItems()->ClearTempItem();
        CarnivalScreen::TearDown();
    }
    static fightNS::TempBagLayer* tempBag() {
        for (cocos2d::Node* child : cocos2d::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* bag = dynamic_cast<fightNS::TempBagLayer*>(child)) return bag;
        return nullptr;
    }
};

TEST_F(CarnivalButtons, TheBagButtonOpensTheTemporaryBagOnTheRunningScene) {
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    const size_t asks = sent(26);
    tap(860, 400);
    ASSERT_NE(tempBag(), nullptr);
    EXPECT_EQ(tempBag()->getParent(), cocos2d::Director::getInstance()->getRunningScene());
    ASSERT_TRUE(pump([&] { return sent(26) > asks; }, 30000));
}

TEST_F(CarnivalButtons, TheHelpButtonOpensHelpTopic18OnTheScreen) {
    KitSounds sounds(build_);
    sounds.give(22, "fx/tap");
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    sounds.clear();
    tap(860, 340);
    EXPECT_EQ(sounds.started("fx/tap"), 1);
    auto* help = dynamic_cast<fightNS::CommonHelpMediator*>(town()->getMediator(134, false));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getTarget(), layer);
    EXPECT_EQ(help->getHelpDataId(), 18);
}

// Each plus button opens its screen on the carnival: recharge on its recharge view, the gold
// exchange by 353. A screen that already has a target keeps it.
TEST_F(CarnivalButtons, ThePlusButtonsOpenRechargeAndTheGoldExchange) {
    for (bool bound : {false, true}) {
        SCOPED_TRACE(bound);
        ZhuanzhuanLayer1* layer = openCarnival();
        ASSERT_NE(layer, nullptr);
        cocos2d::Node* other = cocos2d::Node::create();
        scene_->addChild(other);
        cocos2d::Node* expected = bound ? other : static_cast<cocos2d::Node*>(layer);
        if (bound) {
            town()->getMediator(43, true)->registerTarget(other);
            town()->getMediator(77, true)->registerTarget(other);
        }
        // A bound screen's view may lie over the buttons: its case calls the handlers.
        if (bound) layer->onPlus01Click(nullptr);
        else tap(780, 610);
        auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(43, false));
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->getTarget(), expected);
        EXPECT_EQ(townVipShows(), "recharge");
        town()->releaseMediator(43);
        frame();

        struct Count {
            int n = 0;
            void on(TEvent*) { ++n; }
        } shown;
        TEventHandle<Count> handle(&shown, &Count::on);
        TMessage::getInstance()->listenMsg(353, handle);
        if (bound) layer->onPlus02Click(nullptr);
        else tap(630, 610);
        TMessage::getInstance()->removeMsg(353, handle);
        EXPECT_EQ(shown.n, 1);
        CMediator* gold = town()->getMediator(77, false);
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->getTarget(), expected);
        town()->releaseMediator(77);
        layer->removeFromParent();
        other->removeFromParent();
        frame();
    }
}

// The tips of an item icon by the id's range: the lottery's own routine (equipment without
// its bag levels, recipes as plain items, fashion and jewels without tips).
class CarnivalIconTips : public CarnivalButtons, public ::testing::WithParamInterface<TipsRangeCase> {
protected:
    TipsRangeRows rows_;
};

TEST_P(CarnivalIconTips, ATouchOnAnIconShowsTheTipsOfItsRange) {
    const TipsRangeCase& c = GetParam();
    storeConfig(8, [&c](CarnivalConfigAnswer& config) { config.set_fixeditemrewardid(c.id); });
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->itemIcon(0)->getTag(), static_cast<int>(c.id));
    const cocos2d::Vec2 at = centreOf(layer->itemIcon(0));
    tap(at.x, at.y);
    frames(2);
    expectTipsPanel(c, cocos2d::Director::getInstance()->getRunningScene());
}

INSTANTIATE_TEST_SUITE_P(Ids, CarnivalIconTips, ::testing::Values(
    TipsRangeCase{"item", 70001, "Potion", 0},
    TipsRangeCase{"recipeAsAPlainItem", 70002, "Recipe", 0},
    TipsRangeCase{"equipment", 10001, "Sword", 10001},
    TipsRangeCase{"henchmanEquipment", 92001, "Saddle", 0},
    TipsRangeCase{"fateStone", 8001, "Stone", 0},
    TipsRangeCase{"petItem", 105001, "Bone", 0},
    TipsRangeCase{"fashionHasNone", 3000001, nullptr, 0},
    TipsRangeCase{"jewelHasNone", 60001, nullptr, 0},
    TipsRangeCase{"outsideEveryRange", 57000, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A henchman's card opens on the activity window's target, or on the running scene while the
// window has none, and is asked to show the id.
TEST_F(CarnivalIconTips, AHenchmanIconOpensItsCard) {
    for (bool window : {true, false}) {
        SCOPED_TRACE(window);
        cocos2d::Node* host = cocos2d::Node::create();
        scene_->addChild(host);
        if (window) town()->getMediator(100, true)->registerTarget(host);
        storeConfig(8, [](CarnivalConfigAnswer& config) { config.set_fixeditemrewardid(101001); });
        ZhuanzhuanLayer1* layer = openCarnival();
        ASSERT_NE(layer, nullptr);
        HenchmanAsks asks;
        const cocos2d::Vec2 at = centreOf(layer->itemIcon(0));
        tap(at.x, at.y);
        auto* card = dynamic_cast<fightNS::MercenaryTipsMediator*>(town()->getMediator(91, false));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getTarget(), window ? host : static_cast<cocos2d::Node*>(scene_));
        EXPECT_EQ(asks.ids, std::vector<int>{101001});
        EXPECT_EQ(tips(), nullptr);
        for (unsigned id : {91u, 100u}) town()->releaseMediator(id);
        layer->removeFromParent();
        host->removeFromParent();
        frame();
    }
}

// The routine the prize-pool wheel shares: pet items only when asked for, nothing for a
// detached or missing icon.
TEST_F(CarnivalIconTips, PetTipsOnlyWhenAskedFor) {
    cocos2d::Sprite* icon = cocos2d::Sprite::create();
    icon->setTag(105001);
    icon->setContentSize(cocos2d::Size(64, 64));
    icon->setPosition(cocos2d::Vec2(300, 300));
    fightNS::showLotteryItemTips(icon, true);  // not on any node yet
    EXPECT_EQ(tips(), nullptr);
    fightNS::showLotteryItemTips(nullptr, true);
    EXPECT_EQ(tips(), nullptr);
    scene_->addChild(icon);
    fightNS::showLotteryItemTips(icon, false);
    EXPECT_EQ(tips(), nullptr);
    fightNS::showLotteryItemTips(icon, true);
    ASSERT_NE(tips(), nullptr);
    EXPECT_TRUE(hasLabelText(tips()->uiNode, "Bone"));
}
