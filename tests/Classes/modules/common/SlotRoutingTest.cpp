#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inc/FModManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameMusicTool.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/common/Slot.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/GemUiMediator.h"
#include "TipsFixture.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/ui/email/EmailSysUIMediator.h"
#include "support/HolderRows.h"
#include "FriendListAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"
#include "WingGetAnswer.pb.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"
#include "modules/tower/ui/personal/wing/WingStrengthenUiMVC.h"
#include "support/TableRows.h"
#include "modules/tower/ui/vip/VIPInfoMVC.h"
#include "modules/tower/ui/mainCityUI/FirstTopUp.h"
#include "modules/tower/ui/shop/LevelRwardMediator.h"
#include "inc/GUILayer.h"
#include "../tower/TownTestSupport.h"

using fightNS::Slot;

namespace {

// A cell over a 64 x 64 placeholder centred at (200, 300): P = (232, 268), P' = (232, 300).
// Its touches are forwarded the way the screens forward them.
class SlotTaps : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        auto* store = fightNS::GameConfigData::getInstance();
        ASSERT_EQ(store->m_MusicResSet.loadData((build_ + "/sample_data/excelData/MusicResSet.bin").c_str()), 0);
        fightNS::GameMusicTool::loadCommonEffect();
        fightNS::GameMusicTool::effectOpen = true;
        for (auto& slot : fightNS::GameMusicTool::MusicVec) slot = nullptr;
        placeholder_ = cocos2d::Sprite::createWithSpriteFrameName("GreyFrame1.png");
        ASSERT_NE(placeholder_, nullptr);
        placeholder_->setPosition(cocos2d::Vec2(200, 300));
        parent_->addChild(placeholder_);
        slot_ = new Slot(placeholder_);
        forward(slot_, false);
        journal().clear();
    }
    void TearDown() override {
        drop(slot_);
        if (fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems()) {
            bag->ClearEquipItem();
            bag->ClearUsedEquipItem();
            bag->ClearJewelyItem();
            bag->ClearTitle();
        }
        TipsTest::TearDown();
    }
    void forward(Slot* slot, bool fireNow) {
        auto* listener = cocos2d::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [slot](cocos2d::Touch* t, cocos2d::Event*) {
            slot->m_mediator->isinTheSlot(t->getLocation(), false, false);
            return true;
        };
        listener->onTouchEnded = [slot, fireNow](cocos2d::Touch* t, cocos2d::Event*) {
            slot->m_mediator->isinTheSlot(t->getLocation(), true, fireNow);
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, slot->m_mediator->m_baseNode);
    }
    // The forwarding goes with the cell: its listener names the cell, which a later touch on
    // the same node would otherwise reach after the release.
    static void drop(Slot* slot) {
        director()->getEventDispatcher()->removeEventListenersForTarget(slot->m_mediator->m_baseNode);
        slot->release();
    }
    static sound::Journal& journal() { return FModManager::getInstance()->getEventSystem()->journal(); }
    int taps() const { return journal().count("start", "fx/tap"); }
    void set(int type, int index) {
        slot_->m_mediator->m_slotType = type;
        slot_->m_mediator->m_index = index;
    }
    bool lit() const { return slot_->m_mediator->m_lightSprite->isVisible(); }
    // The position the gem panel (town 173) selected; -1 without the panel.
    int gemPosition() {
        auto* gems = dynamic_cast<fightNS::GemUiMediator*>(screens()->getMediator(173, false));
        return gems ? gems->selectedPosition() : -1;
    }
    // Four owned titles, 59001 to 59004: the title screen's selection at index i is 59001 + i.
    static void ownFourTitles() {
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        bag->ClearTitle();
        for (uint32_t id = 59001; id <= 59004; ++id) {
            fightNS::PlayerTitle title;
            title.id = id;
            bag->AddTitleItem(title);
        }
    }
    // The title the title screen (town 10) selected; -1 without the screen.
    int selectedTitle() {
        auto* titles = dynamic_cast<fightNS::PersonalTitleUIMediator*>(screens()->getMediator(10, false));
        return titles ? titles->m_selectedTitleId : -1;
    }

    cocos2d::Sprite* placeholder_ = nullptr;
    Slot* slot_ = nullptr;
};

// The hunting screen is a real screen: its field cell's tap reaches it, which ends its guide
// step before anything else; stone cells make no sound.
TEST_F(SlotTaps, AHuntingFieldCellTapReachesTheHuntingScreen) {
    auto* hunting = dynamic_cast<fightNS::GetLifeGridUIMediator*>(screens()->getMediator(25, true));
    ASSERT_NE(hunting, nullptr);
    hunting->registerTarget(parent_);
    hunting->setVisible(false);  // its own touches off: the test's cell takes the tap
    fightNS::GuiPareStruct step;
    hunting->guideMingGeBtn(&step);
    ASSERT_NE(hunting->getGuideOverlays().rectLayer, nullptr);
    hunting->getGuideOverlays().rectLayer->removeFromParent();  // so that it takes no touch here
    set(16, 3);
    tap(200, 300);
    EXPECT_EQ(hunting->getGuideOverlays().rectLayer, nullptr);
    EXPECT_EQ(taps(), 0);
}

// The recommendation is a real screen: its cell's tap shows the recommended item's tips.
TEST_F(SlotTaps, ARecommendationCellShowsTheRecommendedItemsTips) {
    auto* popup = dynamic_cast<fightNS::EquipRecommendMediator*>(screens()->getMediator(62, true));
    ASSERT_NE(popup, nullptr);
    popup->registerTarget(scene_);
    popup->loadId(10001, 1, 0, 3);
    set(38, 3);
    EXPECT_EQ(screens()->getMediator(74, false), nullptr);
    tap(200, 300);
    EXPECT_NE(screens()->getMediator(74, false), nullptr) << "no tips";
    EXPECT_EQ(taps(), 1);
}

// The privileges view is real: a gift cell's tap shows the tips of that cell's item (the free
// gift's two, the VIP gift's one), an index past the gift's items none.
TEST_F(SlotTaps, AVipGiftCellShowsItsItemsTips) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagVIPSet level1 = tableRow<tagVIPSet>(1);
    level1.dailyGiftReward = 501;
    level1.buyGiftReward = 502;
    TableRows<tagVIPSet> levels(t.m_VIPSet, {tableRow<tagVIPSet>(0), level1});
    tagCommonRewardSet free = tableRow<tagCommonRewardSet>(501), gift = tableRow<tagCommonRewardSet>(502);
    free.count = free.showCount = 2;
    free.entries[0] = {70010, 2, {}};
    free.entries[1] = {70011, 1, {}};
    gift.count = gift.showCount = 1;
    gift.entries[0] = {10002, 1, {}};
    TableRows<tagCommonRewardSet> rewards(t.m_CommonRewardSet, {free, gift});
    const struct {
        int type, index;
        bool tips;
    } cases[] = {{31, 0, true}, {31, 1, true}, {31, 2, false}, {32, 0, true}, {32, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.index));
        auto* info = dynamic_cast<fightNS::VIPInfoMediator*>(screens()->getMediator(44, true));
        ASSERT_NE(info, nullptr);
        info->registerTarget(parent_);
        info->updateInfo(1);
        info->setVisible(false);  // its list would take the touch
        set(c.type, c.index);
        tap(200, 300);
        EXPECT_EQ(screens()->getMediator(74, false) != nullptr, c.tips);
        EXPECT_EQ(taps(), 1);
        screens()->releaseAll();
        journal().clear();
    }
}

// The first-recharge gift is real: a cell's tap shows the tips of that reward (an item's panel,
// a henchman's own screen), an index past the rewards none.
TEST_F(SlotTaps, AFirstRechargeCellShowsItsRewardsTips) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagFirstTopUpSet item = tableRow<tagFirstTopUpSet>(1), henchman = tableRow<tagFirstTopUpSet>(2);
    item.itemId = 70010;
    item.count = 2;
    henchman.itemId = 101002;
    henchman.count = 1;
    TableRows<tagFirstTopUpSet> gift(t.m_FirstTopUpSet, {item, henchman});
    const struct {
        int index;
        bool tips, henchmanTips;
    } cases[] = {{0, true, false}, {2, false, false}, {1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto* screen = dynamic_cast<fightNS::FirstTopUpMediator*>(screens()->getMediator(153, true));
        ASSERT_NE(screen, nullptr);
        screen->registerTarget(parent_);
        screen->getView()->setTouchEnabled(false);  // its layer would take the touch
        set(39, c.index);
        tap(200, 300);
        EXPECT_EQ(screens()->getMediator(74, false) != nullptr, c.tips);
        EXPECT_EQ(screens()->getMediator(91, false) != nullptr, c.henchmanTips);
        EXPECT_EQ(taps(), 1);
        screens()->releaseAll();
        journal().clear();
    }
}

// The level rewards are real: the cell's tap shows the tips of the featured item, and nothing
// while a fixed amount is featured.
TEST_F(SlotTaps, ALevelRewardCellShowsTheFeaturedItemsTips) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagLevelRewardSet withItem = tableRow<tagLevelRewardSet>(1), withAmount = tableRow<tagLevelRewardSet>(1);
    withItem.rewardId = 801;
    withAmount.amount87300 = 50;
    tagCommonRewardSet bundle = tableRow<tagCommonRewardSet>(801);
    bundle.count = bundle.showCount = 1;
    bundle.entries[0] = {70010, 2, {}};
    TableRows<tagCommonRewardSet> sets(t.m_CommonRewardSet, {bundle});
    TableRows<tagItemAttrSet> items(t.m_ItemAttrSet, {tableRow<tagItemAttrSet>(70010)});
    const struct {
        const char* name;
        tagLevelRewardSet row;
        bool tips;
    } cases[] = {{"an item", withItem, true}, {"a fixed amount", withAmount, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableRows<tagLevelRewardSet> packages(t.m_LevelRewardSet, {c.row});
        auto* screen = dynamic_cast<fightNS::LevelRwardMediator*>(screens()->getMediator(133, true));
        ASSERT_NE(screen, nullptr);
        screen->registerTarget(parent_);
        screen->getView()->setTouchEnabled(false);  // its layer would take the touch
        set(30, 3);
        tap(200, 300);
        EXPECT_EQ(screens()->getMediator(74, false) != nullptr, c.tips);
        EXPECT_EQ(taps(), 1);
        screens()->releaseAll();
        journal().clear();
    }
}



// The star-up and evolution screens are real: their material cells open the tip of the best
// wing's material (the star-up one at star 9, the evolution one at the evolution point).
struct WingCellCase {
    const char* name;
    int type;
    unsigned screen;
    int star, step;
};

class WingCells : public SlotTaps, public ::testing::WithParamInterface<WingCellCase> {};

TEST_P(WingCells, TheCellOpensItsMaterialTip) {
    const WingCellCase& c = GetParam();
    auto& t = *fightNS::GameConfigData::getInstance();
    tagWingSet level = tableRow<tagWingSet>(57000);
    level.star = c.star;
    level.step = c.step;
    level.starItem = c.star < 10 ? 70101 : 0;
    level.evolveItem = c.star == 10 ? 70103 : 0;
    tagWingSet point = level;
    point.star = 10;
    point.step = 5;
    point.evolveItem = 70103;
    TableRows<tagWingSet, ResMultiMapTempete> wings(t.m_WingSet, {level, point});
    TableRows<tagItemAttrSet> items(t.m_ItemAttrSet, {tableRow<tagItemAttrSet>(70101), tableRow<tagItemAttrSet>(70103)});
    // The wing manager hears the list from the data hub's making on: the hub must stand before
    // the answer, or the first test of a program that makes it no earlier finds no wing.
    ASSERT_NE(fightNS::GameServerData::getInstance()->getWingDataManage(), nullptr);
    WingGetAnswer owned;
    owned.set_result(0);
    owned.set_playerid(0);
    WingData* w = owned.add_data();
    w->set_id(57000);
    w->set_state(0);
    w->set_star_lv(static_cast<uint32_t>(c.star));
    w->set_quality_lv(static_cast<uint32_t>(c.step));
    ServerTool::getInstance()->sendMsg(146, &owned);
    CMediator* screen = screens()->getMediator(c.screen, true);
    ASSERT_NE(screen, nullptr);
    screen->registerTarget(parent_);
    cocos2d::Node* holder = nullptr;
    // Their own layers would take the touch.
    if (auto* evolution = dynamic_cast<fightNS::WingEvolutionUiMediator*>(screen)) {
        evolution->setvisible(false);
        holder = evolution->tipHolder();
    }
    if (auto* starUp = dynamic_cast<fightNS::WingStrengthenUiMediator*>(screen)) {
        starUp->setvisible(false);
        holder = starUp->tipHolder();
    }
    ASSERT_NE(holder, nullptr);
    set(c.type, 3);
    tap(200, 300);
    EXPECT_GT(holder->getChildrenCount(), 0u);
    EXPECT_EQ(taps(), 1);
    EXPECT_FALSE(lit());
    screens()->releaseAll();
    WingGetAnswer none;
    none.set_result(0);
    none.set_playerid(0);
    ServerTool::getInstance()->sendMsg(146, &none);
}

INSTANTIATE_TEST_SUITE_P(Screens, WingCells,
                         ::testing::Values(WingCellCase{"starUp", 35, 165, 9, 5}, WingCellCase{"evolution", 36, 166, 10, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotTaps, AJewelCellSelectsItsPositionOnTheGemPanel) {
    set(40, 3);
    tap(200, 300);
    EXPECT_EQ(gemPosition(), 3);
    EXPECT_EQ(taps(), 1);
    EXPECT_FALSE(lit());
}

TEST_F(SlotTaps, TypesThatRouteNowhereDoNothing) {
    for (int type : {0, 1, 9, 12, 24, 25, 45, 60}) {
        SCOPED_TRACE(type);
        set(type, 3);
        tap(200, 300);
        EXPECT_EQ(screens()->count(), 0u);
        EXPECT_EQ(taps(), 0);
        EXPECT_FALSE(lit());
    }
    EXPECT_EQ(slot_->m_mediator->m_downCount, 8);  // every tap reached the cell
}

TEST_F(SlotTaps, AnEmptyCellOfATypeThatNeedsAnItemDoesNothingAndPlaysNothing) {
    for (int type : {2, 10, 11, 13, 14, 15, 16, 19, 26, 27, 28, 29, 30, 31, 32, 33, 34}) {
        SCOPED_TRACE(type);
        set(type, -1);
        tap(200, 300);
        EXPECT_EQ(screens()->count(), 0u);
        EXPECT_EQ(taps(), 0);
    }
    // Types that need no item still act on an empty cell: the recipe tip's product (its tips
    // are drawn in the recipe tip's own tests).
    set(20, -1);
    tap(200, 300);
    EXPECT_NE(screens()->getMediator(60, false), nullptr);
    EXPECT_EQ(taps(), 1);
}

// A worn cell (10) or a bag cell (11) of the workshop selects its index on that side.
TEST_F(SlotTaps, TheWorkshopsCellsSelectTheirPieceOnTheirSide) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        journal().clear();
        set(10 + side, 3);
        tap(200, 300);
        auto* workshop = dynamic_cast<fightNS::EquipStrengthenUIMediator*>(screens()->getMediator(18, false));
        ASSERT_NE(workshop, nullptr);
        EXPECT_EQ(workshop->getCurSelectBagOrSelf(), side);
        EXPECT_EQ(workshop->getCurIndex(), 3);
        EXPECT_EQ(taps(), 1);
        EXPECT_TRUE(lit());
        workshop->setCurSelectBagOrSelf(1 - side);
    }
}

// A mail cell holds its item's id: the mail box shows that item's tip, here the notice of its range.
TEST_F(SlotTaps, AMailCellShowsItsItemsTipOnTheMailBox) {
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts(fightNS::GameConfigData::getInstance()->m_Chinese,
                                                            {towntest::text(666, "not here")});
    set(28, 65000);
    tap(200, 300);
    EXPECT_NE(dynamic_cast<fightNS::EmailSysUIMediator*>(screens()->getMediator(16, false)), nullptr);
    EXPECT_EQ(towntest::notice(), "not here");
    EXPECT_EQ(taps(), 1);
}

struct ShownPlayers {
    std::vector<uint64_t> ids;
    void onShow(TEvent* e) { ids.push_back(*static_cast<uint64_t*>(e->data)); }
};

// A friend cell (33) stands for a friend of the list's page, a sent-application badge (34) for a
// sent application: either opens the player view on that player.
TEST_F(SlotTaps, FriendCellsOpenThePlayerViewOnTheirPlayer) {
    const struct {
        int type;
        uint16_t answer;  // the store's list the cell stands for
        uint64_t first;
    } cases[] = {{33, 275, 800}, {34, 292, 900}};
    // The data hub's friend store hears the lists once the hub exists.
    ASSERT_NE(fightNS::GameServerData::getInstance()->getFriendDataManage(), nullptr);
    ShownPlayers shown;
    TEventHandle<ShownPlayers> handle(&shown, &ShownPlayers::onShow);
    TMessage::getInstance()->listenMsg(355, handle);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FriendListAnswer list;
        list.set_result(0);
        for (uint64_t i = 0; i < 5; ++i) {
            list.add_playerid(c.first + i);
            list.add_name("p");
            list.add_fc(static_cast<uint32_t>(100 - i));
            list.add_lv(1);
            list.add_state(0);
            list.add_exp(0);
            list.add_power_send(0);
            list.add_power_recv(0);
            list.add_job(1);
            list.add_viplevel(0);
        }
        list.set_power_send_count(0);
        list.set_power_recv_count(0);
        ServerTool::getInstance()->sendMsg(c.answer, &list);
        shown.ids.clear();
        set(c.type, 3);
        tap(200, 300);
        EXPECT_EQ(shown.ids, std::vector<uint64_t>{c.first + 3});
        EXPECT_NE(screens()->getMediator(97, false), nullptr);
        EXPECT_EQ(taps(), 1);
        screens()->releaseAll();
        journal().clear();
    }
    TMessage::getInstance()->removeMsg(355, handle);
    FriendListAnswer none;
    none.set_result(0);
    ServerTool::getInstance()->sendMsg(275, &none);
    ServerTool::getInstance()->sendMsg(292, &none);
}

TEST_F(SlotTaps, TheWorkshopsComposeCellsShowTheRecipesMaterialOrProduct) {
    tagEquipComposeSet recipe = tableRow<tagEquipComposeSet>(9);
    recipe.material1Id = 70005;
    recipe.productId = 10002;
    auto* workshop = dynamic_cast<fightNS::EquipStrengthenUIMediator*>(screens()->getMediator(18, true));
    workshop->registerTarget(parent_);
    workshop->setVisiable(false);  // its layer would take the touches meant for the cell
    TableRows<tagEquipComposeSet> recipes(fightNS::GameConfigData::getInstance()->m_EquipComposeSet, {recipe});
    workshop->m_composeList = {1, 2, 3, 9};  // only the fourth has its row
    set(27, 4);  // past the list
    tap(200, 300);
    EXPECT_EQ(screens()->getMediator(74, false), nullptr);
    for (int type : {26, 27}) {
        SCOPED_TRACE(type);
        screens()->releaseMediator(74);
        set(type, 3);
        tap(200, 300);
        EXPECT_NE(screens()->getMediator(74, false), nullptr) << "no tips";
        EXPECT_NE(workshop->node("tipNode")->getChildrenCount(), 0u);
    }
}

TEST_F(SlotTaps, TheMainCityCellRegistersTheLevelRewardsOnTheCitysNode) {
    set(37, -1);
    tap(200, 300);  // no main city yet: no screen without a place to stand
    EXPECT_EQ(screens()->getMediator(133, false), nullptr);
    CMediator* city = screens()->getMediator(0, true);
    city->registerTarget(parent_);
    tap(200, 300);
    CMediator* rewards = screens()->getMediator(133, false);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getTarget(), parent_);
}

TEST_F(SlotTaps, ATitleCellSelectsTheTitleAtItsIndexOnTheTitleScreen) {
    ownFourTitles();
    set(19, 3);
    tap(200, 300);
    EXPECT_EQ(selectedTitle(), 59004);
    EXPECT_EQ(taps(), 1);
    EXPECT_FALSE(lit());
}

TEST_F(SlotTaps, ATouchFromOneCellToAnotherFiresNeitherAndTheGridsFireNowFiresOnce) {
    cocos2d::Sprite* other = cocos2d::Sprite::createWithSpriteFrameName("GreyFrame1.png");
    other->setPosition(cocos2d::Vec2(400, 300));
    parent_->addChild(other);
    Slot* second = new Slot(other);
    forward(second, false);
    set(19, 3);
    second->m_mediator->m_slotType = 19;
    second->m_mediator->m_index = 4;
    began(200, 300);
    ended(400, 300);
    EXPECT_EQ(screens()->count(), 0u);
    EXPECT_EQ(slot_->m_mediator->m_state, 0);
    ownFourTitles();
    tap(200, 300);
    EXPECT_EQ(selectedTitle(), 59004);
    drop(second);

    cocos2d::Sprite* gridCell = cocos2d::Sprite::createWithSpriteFrameName("GreyFrame1.png");
    gridCell->setPosition(cocos2d::Vec2(600, 300));
    parent_->addChild(gridCell);
    Slot* grid = new Slot(gridCell);
    forward(grid, true);
    grid->m_mediator->m_slotType = 40;
    grid->m_mediator->m_index = 5;
    tap(600, 300);
    EXPECT_EQ(gemPosition(), 5);
    drop(grid);
}


}  // namespace
