// The chapter gift popup (town 138) against the local game server: the stars a chest needs, the
// one reward it shows, the three states, the claim (346) and closing by a touch outside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RaidSectionStarGiftGetRequest.pb.h"
#include "comm/Network.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidGiftMediator.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::RaidGiftMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// Builds the row of one chest. `chest` (1 to 3) goes into the `stars` field, so that field picks
// the chest and is no star count; an amount of 0 means the chest has none of that kind.
tagRaidStarRewardSet reward(int id, int kind, int chapter, int chest, int gold, int diamonds, int item, int count) {
    tagRaidStarRewardSet r = tableRow<tagRaidStarRewardSet>(id);
    r.difficulty = kind;
    r.chapter = chapter;
    r.stars = chest;
    r.amount1 = gold;
    r.amount2 = diamonds;
    r.itemId = item;
    r.itemCount = count;
    return r;
}

class RaidGiftTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here. TearDown copes with the early return, as reset() on an empty unique_ptr
        // does nothing.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        if (!t->hasLoaded()) t->loadData();
        std::vector<tagMapSet> maps;  // chapter 2 has eight ordinary stages
        // The number of stages sets the stars asked: 8 stages of 3 stars make 24, and the chests
        // stand at thirds of that, 8, 16 and 24.
        for (int n = 1; n <= 8; ++n) {
            tagMapSet m = tableRow<tagMapSet>(2000 + n);
            m.type = 1;
            m.chapter = 2;
            maps.push_back(m);
        }
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(t->m_MapSet, maps);
        // Chest 1: an item and diamonds (the diamonds show); chest 2: an item and gold (gold);
        // chest 3: only an item.
        rewards_ = std::make_unique<HolderRows<ResMapTempete<tagRaidStarRewardSet>, tagRaidStarRewardSet>>(
            t->m_RaidStarRewardSet,
            std::vector<tagRaidStarRewardSet>{reward(1, 1, 2, 1, 0, 40, 70001, 2), reward(2, 1, 2, 2, 300, 0, 70001, 2),
                                              reward(3, 1, 2, 3, 0, 0, 70002, 5)});
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(267, "Claim"), towntest::text(268, "Claimed")});
    }
    // The mediators go first and get some frames to finish, so no popup is left when the rows it
    // was built from are dropped.
    void TearDown() override {
        town()->releaseAll();
        frames(20, 0.02f);
        texts_.reset();
        rewards_.reset();
        maps_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Creates the popup, puts it into the scene and only then hands it the chest code. The failure
    // is an EXPECT plus a null return because ASSERT_* can't be used in a function that returns a
    // value; callers assert on the result.
    RaidGiftMediator* open(int code) {
        auto* gift = dynamic_cast<RaidGiftMediator*>(town()->getMediator(138, true));
        EXPECT_NE(gift, nullptr);
        if (gift == nullptr) return nullptr;
        gift->registerTarget(scene_);
        gift->setItemData(code);
        frames(20, 0.02f);
        return gift;
    }
    // Looks the popup up afresh without creating it, so after a close it gives null where a kept
    // pointer would dangle.
    RaidGiftMediator* gift() const { return dynamic_cast<RaidGiftMediator*>(town()->getMediator(138, false)); }
    // Needs an open popup. A node that isn't a Control counts as disabled.
    bool buttonOn() const {
        auto* b = dynamic_cast<cocos2d::extension::Control*>(gift()->node("returnBtn"));
        return b != nullptr && b->isEnabled();
    }
    // A node's position is in its parent's space, so the parent does the conversion to the world
    // point that a tap needs.
    cocos2d::Vec2 iconAt() const {
        cocos2d::Node* icon = gift()->node("icon");
        return icon->getParent()->convertToWorldSpace(icon->getPosition());
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> maps_;
    std::unique_ptr<HolderRows<ResMapTempete<tagRaidStarRewardSet>, tagRaidStarRewardSet>> rewards_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
};

struct GiftCase {
    const char* name;
    // The digits are chapter, kind, a two-digit chest number and state: 21011 is chapter 2,
    // ordinary, chest 1, state 1 (claimable). State 0 is locked, 2 is claimed, and 3 is shown as
    // claimed too.
    int code;
    const char* stars;  // "label2"; "" when the claimed group shows
    int icon;
    const char* count;
    bool claimable, claimedShown;
    const char* caption;
};
class RaidGiftCases : public RaidGiftTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(RaidGiftCases, ShowsTheStarsNeededOneRewardAndTheState) {
    const GiftCase& c = GetParam();
    ASSERT_NE(open(c.code), nullptr);
    // Claimed rows carry no star text, because the group that replaces the star line is up; the
    // label is then left unchecked.
    if (c.stars[0] != '\0') {
        EXPECT_EQ(textOf(gift()->node("label2")), c.stars);
    }
    EXPECT_EQ(gift()->node("icon")->getTag(), c.icon);
    EXPECT_EQ(textOf(gift()->node("num")), c.count);
    EXPECT_EQ(buttonOn(), c.claimable);
    EXPECT_EQ(gift()->node("node2")->isVisible(), c.claimedShown);
    // The two groups exclude each other, so one expected flag settles both.
    EXPECT_EQ(gift()->node("node1")->isVisible(), !c.claimedShown);
    EXPECT_EQ(textOf(gift()->node("returnLabel")), c.caption);
    // The grey caption goes with the disabled button, whether the chest is locked or already
    // claimed.
    if (!c.claimable) {
        EXPECT_TRUE(gift()->node("returnLabel")->getColor() == cocos2d::Color3B(107, 106, 103));
    }
}

// The shown reward is an amount when there is one: chest 1 holds 2 of item 70001 and 40 diamonds
// and shows x40. Chest 3 has neither gold nor diamonds, so its item 70002 appears with x5.
INSTANTIATE_TEST_SUITE_P(
    Codes, RaidGiftCases,
    ::testing::Values(GiftCase{"firstClaimableDiamondsWin", 21011, "8", 87300, "x40", true, false, "Claim"},
                      GiftCase{"secondLockedGoldWins", 21020, "16", 83300, "x300", false, false, "Claim"},
                      GiftCase{"thirdItemOnly", 21031, "24", 70002, "x5", true, false, "Claim"},
                      GiftCase{"claimed", 21012, "", 87300, "x40", false, true, "Claimed"},
                      GiftCase{"stateThreeReadsClaimed", 21033, "", 70002, "x5", false, true, "Claimed"}),
    [](const auto& info) { return std::string(info.param.name); });

// The map is opened first because the claim reaches back into it: its chests are switched off as
// the claim starts.
TEST_F(RaidGiftTest, ClaimSendsTheChestClearsTheMapsChestsAndCloses) {
    auto* map = dynamic_cast<fightNS::RaidMediator*>(town()->getMediator(12, true));
    ASSERT_NE(map, nullptr);
    map->registerTarget(scene_);
    ASSERT_NE(open(21021), nullptr);
    gift()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_FALSE(map->getRaidController()->isChestEnabled());
    EXPECT_EQ(gift(), nullptr);
    // The popup is gone at once, while the request still has to cross to the server, hence the
    // wait here and not above.
    ASSERT_TRUE(pump([&] { return sent(346) == 1; }, 30000));
    RaidSectionStarGiftGetRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(346).front().body));
    // Code 21021 is taken apart for the request: chapter 2, kind 1, chest 2. The state digit isn't
    // sent.
    EXPECT_EQ(asked.sectionid(), 2u);
    EXPECT_EQ(asked.maptype(), 1u);
    EXPECT_EQ(asked.num(), 2u);
}

TEST_F(RaidGiftTest, ATouchOutsideTheBoxClosesWithoutARequestAndTheIconOpensItsTips) {
    auto* map = dynamic_cast<fightNS::RaidMediator*>(town()->getMediator(12, true));
    ASSERT_NE(map, nullptr);
    map->registerTarget(scene_);
    // With the map's own layer deaf to touches, the taps below are answered by the popup.
    map->getView()->setTouchEnabled(false);
    ASSERT_NE(open(21011), nullptr);
    // Inside the box (149 across, 199 up from its centre at (480, 370)) keeps it.
    tap(480 + 149, 370 + 199);
    ASSERT_NE(gift(), nullptr);
    // On the icon: its tips (a modal panel over the popup).
    const cocos2d::Vec2 icon = iconAt();
    tap(icon.x, icon.y);
    EXPECT_NE(static_cast<fightNS::RaidGiftController*>(gift()->getControler())->getTips(), nullptr);
    // Releasing the popup drops the open tips with it, so the second half starts from a fresh one.
    // The icon's point stays valid because the same code gives the same layout.
    town()->releaseMediator(138);
    frames(20, 0.02f);
    // Begun on the icon, ended 150 across: closed, nothing sent, the map's chests as they were.
    ASSERT_NE(open(21011), nullptr);
    // The touch starts inside the box and ends outside, which shows that the end point decides
    // about closing.
    began(icon.x, icon.y);
    ended(480 - 150, icon.y);
    EXPECT_EQ(gift(), nullptr);
    flushed();
    EXPECT_EQ(sent(346), 0u);
    // Chests still enabled mean that no claim was begun; a claim would have switched them off.
    EXPECT_TRUE(map->getRaidController()->isChestEnabled());
}

}  // namespace
