// The prompts the city opens by itself, over the sample interface layout and a local game
// server: the VIP recommendation by the free and level gifts due, the equipment suggestion with
// the bag it asks for, the first top-up offer by level, flag and roll, the old man's mystery
// shop and the chat strip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "EquipBetterNotify.pb.h"
#include "ListBagRequest.pb.h"
#include "RechargeRewardListAnswer.pb.h"
#include "VipGetFlagAnswer.pb.h"
#include "game/FirstTopUpManage.h"
#include "game/ItemSuggestManage.h"
#include "game/VipDataManage.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityPrompts.h"
#include "modules/tower/ui/vip/VipRecommendMVC.h"

namespace {

using fightNS::MainCityPrompts;

// memcpy keeps the bit pattern of each float whatever type the row declares for the field, where a
// plain assignment could convert the number. A test that needs other limits should build its row
// through this helper too.
tagFormulaConstantSet topUpRow(float fromLevel, float percent) {
    tagFormulaConstantSet c = tableRow<tagFormulaConstantSet>(MainCityPrompts::kTopUpRow);
    std::memcpy(&c.value2, &fromLevel, sizeof(fromLevel));
    std::memcpy(&c.value3, &percent, sizeof(percent));
    return c;
}

// Puts a MainCityPrompts over a loaded city layout and feeds it through messages of the local
// server, so each test sets the state, calls one check and looks at which mediators exist. The hub
// and the player are singletons that outlive a test, so whatever a test changes in them has to be
// put back in TearDown.
class MainCityPromptsTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // A fatal assertion in the base set-up returns from that function alone; without this
        // check the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        main_ = new GUILayer();
        main_->loadCCBI("ui/MainInterface/MainInterface.ccbi", "MainCity", parent_, cocos2d::Size(960, 640));
        // Gives up the reference that new created. From here main_ is a borrowed pointer that
        // lives as long as the scene holds the layer, so it must not be released again.
        main_->release();
        prompts_ = std::make_unique<MainCityPrompts>(main_, parent_);
        for (int& v : me()->m_screenValues) v = 0;
        setRows(fightNS::GameConfigData::getInstance()->m_FormulaConstant, {topUpRow(10, 30)});
    }
    // The prompts go first because they were built on main_ and parent_, which the base class may
    // take down. The top-up answer is sent before the base TearDown, while the server link still
    // stands.
    void TearDown() override {
        prompts_.reset();
        for (int& v : me()->m_screenValues) v = 0;
        // An offer that opens clears this flag on the shared player, so it is set again for the
        // next test.
        me()->m_autoShowTopUp = true;
        hub()->chatButtonAlways = false;
        hub()->getVipDataManage()->clear();
        hub()->getItemSuggestManage()->clear();
        topUpState(0, 0);
        PopupServer::TearDown();
    }
    static fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }
    static fightNS::PlayerMyself* me() { return hub()->getPlayerMyself(); }
    // The false argument asks for a lookup without creating the mediator; with true, as some tests
    // use to put a screen in place, the check would make the very thing it looks for.
    static bool exists(unsigned id) { return townScreens()->getMediator(id, false) != nullptr; }
    // The taken gifts as the server reports them: bit n-1 for VIP level n.
    static void giftsTaken(uint32_t freeGifts, uint32_t levelGifts) {
        // With 0b01 the gift of VIP level 1 is taken and that of level 2 is still due. The two
        // masks are independent, so a level can have its free gift taken and its level gift open.
        VipGetFlagAnswer a;
        a.set_result(0);
        a.set_flag(freeGifts);
        a.set_totaldiamond(0);
        a.set_rewardflag(levelGifts);
        a.set_ts(0);
        ServerTool::getInstance()->sendMsg(191, &a);
    }
    static void topUpState(uint32_t total, uint32_t flag) {
        RechargeRewardListAnswer a;
        a.set_result(0);
        a.set_totalrmb(total);
        a.set_dayrmb(0);
        a.set_flag(flag);
        ServerTool::getInstance()->sendMsg(403, &a);
    }
    static void suggest(uint32_t id, uint32_t pos, uint32_t inherit, uint32_t bag) {
        EquipBetterNotify n;
        // The bag type given here is the suggestion's own and is kept with it. It is not the bag
        // the city asks the server for, which is why the tests send 7 and expect a request for 3
        // or 1.
        n.set_result(0);
        n.set_id(id);
        n.set_pos(pos);
        n.set_inherit(inherit);
        n.set_bagtype(bag);
        ServerTool::getInstance()->sendMsg(46, &n);
    }
    static fightNS::EquipRecommendMediator* recommendation() {
        // Null both when nothing is open under this id and when the mediator there is of another
        // class, so one null check covers both.
        return dynamic_cast<fightNS::EquipRecommendMediator*>(townScreens()->getMediator(MainCityPrompts::kEquipRecommend, false));
    }
    static fightNS::VipRecommendMediator* vipBubble() {
        return dynamic_cast<fightNS::VipRecommendMediator*>(townScreens()->getMediator(MainCityPrompts::kVipRecommend, false));
    }
    // The bubble's message variants on show, by node name.
    static std::vector<std::string> variantsShown() {
        // With no bubble open, or a node absent from the layout, the list just stays shorter. The
        // comparison then fails and prints the names instead of crashing on a null node.
        std::vector<std::string> on;
        for (const char* n : {"node1", "node2", "node3", "node4"})
            if (vipBubble() != nullptr && vipBubble()->node(n) != nullptr && vipBubble()->node(n)->isVisible()) on.push_back(n);
        return on;
    }

    GUILayer* main_ = nullptr;
    std::unique_ptr<MainCityPrompts> prompts_;
};

TEST_F(MainCityPromptsTest, TheVipRecommendationOpensOnceForAFreeGiftDue) {
    struct Case {
        const char* name;
        int vipLevel;
        uint32_t freeTaken, levelTaken;
        int counterBefore;
        bool tipOpen;
        bool recommended;
        int counterAfter;
    };
    // The counter and the bubble part ways in the second row: a level gift alone raises the
    // counter from 0 to 1 but opens nothing. In the first row both kinds are due at level 2 and
    // the free one decides. With the VIP tip open the counter stays at 0, so that visit does not
    // use up the prompt.
    const Case cases[] = {
        {"freeGiftOfLevelTwoDue", 2, 0b01, 0b00, 0, false, true, 1},
        {"onlyALevelGiftDue", 2, 0b11, 0b01, 0, false, false, 1},
        {"everythingTaken", 2, 0b11, 0b11, 0, false, false, 0},
        {"noVipLevel", 0, 0, 0, 0, false, false, 0},
        {"alreadyPrompted", 2, 0, 0, 1, false, false, 1},
        {"theVipTipIsOpen", 2, 0, 0, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setAttr(fightNS::ATTR_VIP_LEVEL, c.vipLevel);
        giftsTaken(c.freeTaken, c.levelTaken);
        // A value no case uses as its VIP level, so the check below proves that the call wrote the
        // slot; a leftover 0 would pass unnoticed in the case without a VIP level.
        me()->m_screenValues[3] = -1;
        me()->m_screenValues[4] = c.counterBefore;
        if (c.tipOpen) townScreens()->getMediator(MainCityPrompts::kVipTip, true)->registerTarget(parent_);
        prompts_->checkIsNeedShowVipTips();
        EXPECT_EQ(me()->m_screenValues[3], c.vipLevel);
        EXPECT_EQ(me()->m_screenValues[4], c.counterAfter);
        EXPECT_EQ(exists(MainCityPrompts::kVipRecommend), c.recommended);
        if (c.recommended) {
            ASSERT_NE(vipBubble(), nullptr);
            EXPECT_EQ(variantsShown(), (std::vector<std::string>{"node4"})) << "the free-gift message";
            EXPECT_EQ(vipBubble()->getView()->getParent(), main_->getRegisterNodeByName("vip_node"));
            EXPECT_TRUE(vipBubble()->isVisiable());
        }
        // Mediators stay registered until released. Without this the bubble of the first case
        // would still be found in the second, which expects none.
        townScreens()->releaseAll();
    }
}

// The city stands the hero, as it starts, with its VIP badge, level and name from (316, 330) to
// (439, 365): the bubble and its close keep clear of them, and of the button row from x 385 up
// and the button at the screen's left up to x 95.
TEST_F(MainCityPromptsTest, TheVipBubbleLeavesTheHerosNameClear) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 2);
    giftsTaken(0b01, 0b00);
    me()->m_screenValues[3] = -1;
    me()->m_screenValues[4] = 0;
    prompts_->checkIsNeedShowVipTips();
    ASSERT_NE(vipBubble(), nullptr);
    const cocos2d::Rect heroName(316, 330, 123, 35);
    // The view's whole tree is walked with an explicit stack. Visibility is not asked about, so
    // the hidden message variants have to keep clear as well as the one on show.
    std::vector<cocos2d::Node*> todo{vipBubble()->getView()};
    size_t drawn = 0;
    while (!todo.empty()) {
        cocos2d::Node* n = todo.back();
        todo.pop_back();
        // Children are queued before the size test, since a container without a size of its own
        // can still hold nodes that draw.
        for (cocos2d::Node* child : n->getChildren()) todo.push_back(child);
        const cocos2d::Size size = n->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        ++drawn;
        // Two opposite corners are converted through all the parents, so their offsets and scales
        // are in the box and it compares directly with the world coordinates of the name and the
        // buttons.
        const cocos2d::Vec2 low = n->convertToWorldSpace(cocos2d::Vec2(0, 0));
        const cocos2d::Vec2 high = n->convertToWorldSpace(cocos2d::Vec2(size.width, size.height));
        const cocos2d::Rect box(low.x, low.y, high.x - low.x, high.y - low.y);
        SCOPED_TRACE(n->getName());
        // intersectsRect counts touching edges as an overlap, so a box whose top lies exactly at y
        // 330 within the name's width fails too.
        EXPECT_FALSE(box.intersectsRect(heroName)) << box.getMinX() << "," << box.getMinY() << " - " << box.getMaxX() << ","
                                                   << box.getMaxY();
        EXPECT_LE(box.getMaxX(), 385);
        EXPECT_GE(box.getMinX(), 95);
    }
    // Guards against an empty pass: if the view had loaded without its content, the loop would
    // have checked next to nothing and still succeeded.
    EXPECT_GT(drawn, 3u);
}

TEST_F(MainCityPromptsTest, TheFirstSuggestionAsksForItsBagAndOpensFromLevelFour) {
    struct Case {
        const char* name;
        int level;
        uint32_t item;
        uint32_t bag;
        bool opens;
    };
    // The bag follows from the item id: 10000, 20001 and 56999 ask for bag 3, 80001 for bag 1. At
    // level 3 the request still goes out and just the tip is held back, so asking and opening are
    // separate decisions.
    const Case cases[] = {
        {"equipment", 4, 20001, 3, true},
        {"lastEquipmentId", 4, 56999, 3, true},
        {"anItem", 4, 80001, 1, true},
        {"firstOfTheEquipmentIds", 30, 10000, 3, true},
        {"belowLevelFour", 3, 20001, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setAttr(fightNS::ATTR_LEVEL, c.level);
        // The list is shared and the first entry counts, so a suggestion left from the previous
        // case would be taken in place of this one.
        hub()->getItemSuggestManage()->clear();
        suggest(c.item, 2, 1, 7);
        suggest(30002, 5, 0, 3);  // a later one waits
        // The number of requests sent so far is also the index of the next one, so sentAt reads
        // the request this case causes and not one of an earlier case.
        const size_t asked = sentCount(26);
        prompts_->checkIsNeedShowSuggestTip();
        ListBagRequest request = sentAt<ListBagRequest>(26, asked);
        EXPECT_EQ(request.bagtype(), c.bag);
        EXPECT_EQ(exists(MainCityPrompts::kEquipRecommend), c.opens);
        if (c.opens) {
            auto* tip = recommendation();
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->getcurItemId(), c.item);
            EXPECT_EQ(tip->getcurPos(), 2);
            EXPECT_EQ(tip->getInherit(), 1);
            EXPECT_EQ(tip->getBagType(), 7);
            ASSERT_NE(tip->getView(), nullptr);
            EXPECT_EQ(tip->getView()->getParent(), main_->getRegisterNodeByName("equipRecommendNode"));
            EXPECT_TRUE(tip->getView()->isVisible());
        }
        townScreens()->releaseAll();
    }
}

TEST_F(MainCityPromptsTest, NoSuggestionAsksForNothing) {
    setAttr(fightNS::ATTR_LEVEL, 20);
    prompts_->checkIsNeedShowSuggestTip();
    // The zero count means something only after pending traffic has gone through; a request still
    // on its way would otherwise be missed.
    flushed();
    EXPECT_EQ(sentCount(26), 0u);
    EXPECT_FALSE(exists(MainCityPrompts::kEquipRecommend));
}

TEST_F(MainCityPromptsTest, AnOpenSuggestionIsNotOpenedAgain) {
    setAttr(fightNS::ATTR_LEVEL, 20);
    suggest(20001, 2, 1, 7);
    prompts_->checkIsNeedShowSuggestTip();
    // Another suggestion in front now: the one on show is not loaded again.
    hub()->getItemSuggestManage()->clear();
    // Item 30002 is now the first entry, so a check that reloaded the tip would show 30002 at
    // position 5; finding 20001 at position 2 proves that it was left alone.
    suggest(30002, 5, 0, 3);
    prompts_->checkIsNeedShowSuggestTip();
    ASSERT_NE(recommendation(), nullptr);
    EXPECT_EQ(recommendation()->getcurItemId(), 20001u);
    EXPECT_EQ(recommendation()->getcurPos(), 2);
}

TEST_F(MainCityPromptsTest, TheFirstTopUpOfferByLevelFlagAndRoll) {
    struct Case {
        const char* name;
        int level;
        bool autoShow;
        uint32_t totalRecharged, rewardFlag;
        double roll;
        bool opens;
    };
    // Row 46: from level 10, 30 percent.
    const Case cases[] = {
        {"flagSetWhateverTheRoll", 10, true, 0, 0, 0.99, true},
        {"belowTheLevel", 9, true, 0, 0, 0.0, false},
        {"rollOfThirty", 10, false, 0, 0, 0.30, true},
        {"rollOfThirtyOne", 10, false, 0, 0, 0.31, false},
        {"rollOfNothing", 10, false, 0, 0, 0.0, true},
        {"alreadyRechargedAndRewarded", 40, true, 6, 1, 0.0, false},
        {"rechargedNotRewarded", 40, true, 6, 0, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setAttr(fightNS::ATTR_LEVEL, c.level);
        me()->m_autoShowTopUp = c.autoShow;
        topUpState(c.totalRecharged, c.rewardFlag);
        // The lambda refers to the table on this test's stack, so the prompts must not roll again
        // once the test body has returned.
        prompts_->setRandom([&] { return c.roll; });
        prompts_->isAutoShowTheTopUp();
        EXPECT_EQ(exists(MainCityPrompts::kFirstTopUp), c.opens);
        // Opening uses the flag up, while a refused offer leaves it set: at level 9 it stays true,
        // and the offer can still come at level 10.
        EXPECT_EQ(me()->m_autoShowTopUp, c.autoShow && !c.opens);
        townScreens()->releaseAll();
    }
}

TEST_F(MainCityPromptsTest, TheMysteryShopTipOpensUnlessTheStoreOrTheTipStands) {
    struct Case {
        const char* name;
        unsigned standing;  // 0 for none
        bool opens;
    };
    const Case cases[] = {{"nothingOpen", 0, true}, {"theStore", MainCityPrompts::kStore, false},
                          {"theTipItself", MainCityPrompts::kMysteryTip, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because a tip that opens turns the state back to 0.
        setAttr(fightNS::ATTR_OLD_MAN_MYSTERY_SHOP_STATE, 1);
        if (c.standing != 0) townScreens()->getMediator(c.standing, true)->registerTarget(parent_);
        // When the tip itself is the standing screen it is found both before and after the call.
        // Comparing the two pointers tells a new tip from the old one, which a null check could
        // not.
        CMediator* before = townScreens()->getMediator(MainCityPrompts::kMysteryTip, false);
        prompts_->showMysteryShop();
        CMediator* tip = townScreens()->getMediator(MainCityPrompts::kMysteryTip, false);
        EXPECT_EQ(tip != nullptr && tip != before, c.opens);
        if (c.opens) { EXPECT_EQ(tip->getTarget(), parent_); }
        // The state is consumed only by a tip that opens. Behind the store it stays 1, so the
        // shop's news is not lost.
        EXPECT_EQ(me()->getOldManMysteryShopState(), c.opens ? 0u : 1u);
        townScreens()->releaseAll();
    }
}

TEST_F(MainCityPromptsTest, TheChatStripStandsOnItsNodeWhenAlwaysShown) {
    EXPECT_FALSE(prompts_->checkIshowChatBtn());
    EXPECT_FALSE(exists(MainCityPrompts::kChat));
    hub()->chatButtonAlways = true;
    EXPECT_TRUE(prompts_->checkIshowChatBtn());
    CMediator* chat = townScreens()->getMediator(MainCityPrompts::kChat, false);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getTarget(), main_->getRegisterNodeByName("chatNode"));
    // A repeated check still answers true but keeps the same mediator, so calling it again does
    // not stack strips on the node.
    EXPECT_TRUE(prompts_->checkIshowChatBtn());
    EXPECT_EQ(townScreens()->getMediator(MainCityPrompts::kChat, false), chat);
}

}  // namespace
