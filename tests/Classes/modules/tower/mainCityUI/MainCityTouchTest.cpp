// The city's interface passing its layer's touches on to the player panel, played by injected
// touches on the built town: a touch beginning in a plus sign's or the VIP arrow's zone opens
// its screen, and a tap whose end reaches the panel opens the level rewards from the reward cell.
#include <gtest/gtest.h>

#include "inc/GUINode.h"
#include "modules/tower/ui/shop/StrengthRechargeMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"

#include <memory>
#include <string>
#include <vector>

#include "../CityFixture.h"
#include "../../common/LocalPosts.h"
#include "LevelRewardNotify.pb.h"
#include "engine/TouchInjector.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"
#include "support/TableRows.h"
#include "support/VipScreenView.h"

namespace {

constexpr unsigned kGoldExchange = 77, kVip = 43, kLevelRewards = 133;
constexpr int kGoldExchangeShown = 353;

class MainCityTouchTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        if (HasFatalFailure()) return;
        enterTown();
        city_ = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
        ASSERT_NE(city_, nullptr);
        ASSERT_NE(city_->getPanel(), nullptr);
        view_ = city_->getView();
        ASSERT_NE(view_, nullptr);
    }
    static fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
    cocos2d::Vec2 worldOf(const char* name) const {
        cocos2d::Node* n = view_->getRegisterNodeByName(name);
        EXPECT_NE(n, nullptr) << name;
        return n != nullptr && n->getParent() != nullptr ? n->getParent()->convertToWorldSpace(n->getPosition())
                                                         : cocos2d::Vec2(-1, -1);
    }
    // One finger down at `down` and up at `up`, in design points.
    void touch(cocos2d::Vec2 down, cocos2d::Vec2 up) {
        const cocos2d::Vec2 d = touches_.windowPointFor(down), u = touches_.windowPointFor(up);
        touches_.began(0, d.x, d.y);
        touches_.ended(0, u.x, u.y);
    }
    // As their own closes do: the VIP screen takes its privileges view (44) along; the closing
    // effects end before the next touch.
    void releaseOpened() {
        for (unsigned id : {kGoldExchange, kVip, 44u, kLevelRewards}) town()->releaseMediator(id);
        // The stamina purchase the city keeps opens on a touch beside "plus3" too.
        if (auto* stamina = dynamic_cast<fightNS::StrengthRechargeMediator*>(town()->getMediator(96, false))) stamina->setVisible(false);
        frames(30);
    }

    fightNS::MainCityUIMediator* city_ = nullptr;
    GUILayer* view_ = nullptr;
    cocos2d::TouchInjector touches_;
};

// In the sample layout "plus1" stands at (380, 610), "plus2" at (510, 610) and "arrow1" at
// (120, 580). The touches go 40 points below the signs, within the zones and off the "plus3"
// button at (260, 610). A plus zone reaches 41 points right of its sign and 120 left of it, so
// (421, 570) lies in both plus zones and (422, 570) in the second one only.
TEST_F(MainCityTouchTest, ATouchBeganInAZoneOpensItsScreen) {
    ASSERT_EQ(worldOf("plus1"), cocos2d::Vec2(380, 610));
    ASSERT_EQ(worldOf("plus2"), cocos2d::Vec2(510, 610));
    ASSERT_EQ(worldOf("arrow1"), cocos2d::Vec2(120, 580));
    const struct {
        const char* what;
        cocos2d::Vec2 at;
        bool exchange;
        const char* vip;  // the VIP screen's view, null: not opened
    } cases[] = {
        {"41 right of plus1", {421, 570}, true, "recharge"},
        {"42 right of plus1", {422, 570}, false, "recharge"},
        {"120 left of plus1", {260, 570}, true, nullptr},
        {"121 left of plus1", {259, 570}, false, nullptr},
        {"plus2 itself", {510, 570}, false, "recharge"},
        {"60 right of and below arrow1", {180, 520}, false, "privileges"},
        {"61 right of arrow1", {181, 580}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalPosts posts({kGoldExchangeShown});
        touch(c.at, c.at);
        EXPECT_EQ(posts.of(kGoldExchangeShown).size(), c.exchange ? 1u : 0u);
        CMediator* exchange = town()->getMediator(kGoldExchange, false);
        EXPECT_EQ(exchange != nullptr, c.exchange);
        if (exchange != nullptr) {
            EXPECT_EQ(exchange->getTarget(), city_->getTarget());
        }
        auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(kVip, false));
        if (c.vip == nullptr) {
            EXPECT_EQ(vip, nullptr);
        } else {
            ASSERT_NE(vip, nullptr);
            EXPECT_EQ(townVipShows(), c.vip);
        }
        releaseOpened();
    }
}

// The reward cell over "levelRewardBg11" (60 x 60 around (800, 240)) taps only when the touch
// both begins and ends on it; the sample's "levelPackageBtn" on the same spot opens the same
// screen, so it is hidden here and only the panel can open the rewards.
TEST_F(MainCityTouchTest, ATapEndingOnTheRewardCellOpensTheLevelRewards) {
    auto reward = [](int id, int level) {
        tagLevelRewardSet r = tableRow<tagLevelRewardSet>(id);
        r.level = level;
        r.amount83300 = 1;
        return r;
    };
    TableRows<tagLevelRewardSet> rewards(fightNS::GameConfigData::getInstance()->m_LevelRewardSet,
                                         {reward(1, 5), reward(2, 10)});
    player()->setAttr(fightNS::ATTR_LEVEL, 3);
    // Nothing claimed yet, told out of town so no announcement is queued.
    hub()->inTown = false;
    LevelRewardNotify n;
    n.set_result(0);
    n.set_id(0);
    n.set_lastid(0);
    ServerTool::getInstance()->sendMsg(301, &n);
    hub()->inTown = true;
    city_->getPanel()->checkIsShowTheLevelRewardBtn();
    ASSERT_NE(city_->getPanel()->levelRewardIcon(), nullptr);
    ASSERT_TRUE(city_->getPanel()->levelRewardIcon()->isVisible());
    ASSERT_EQ(worldOf("levelRewardBg11"), cocos2d::Vec2(800, 240));
    view_->getRegisterNodeByName("levelPackageBtn")->setVisible(false);

    const struct {
        const char* what;
        cocos2d::Vec2 down, up;
        bool opened;
    } cases[] = {
        {"on the cell", {800, 240}, {800, 240}, true},
        {"at its upper right corner", {829, 269}, {829, 269}, true},
        {"ended off it", {800, 240}, {800, 300}, false},
        {"began off it", {800, 320}, {800, 240}, false},
        {"past its right edge", {831, 240}, {831, 240}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        touch(c.down, c.up);
        CMediator* screen = town()->getMediator(kLevelRewards, false);
        EXPECT_EQ(screen != nullptr, c.opened);
        if (screen != nullptr) {
            EXPECT_EQ(screen->getTarget(), city_->getTarget());
        }
        releaseOpened();
    }
}

}  // namespace
