// The reward row: what each claim state shows, which items it shows and keeps, and the claim
// effects (the reward popup on the activity window, one reveal per henchman, then 929).
#include <gtest/gtest.h>

#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/MercenaryManager.h"
#include "modules/active/ui/ActiveRewardCell.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"

using fightNS::ActiveRewardCell;

namespace {

struct StateCase {
    const char* name;
    ActiveRewardCell::RecvState state;
    bool button, enabled, caption, mark;
};

class RewardRow : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        row_ = ActiveRewardCell::create();
        ASSERT_NE(row_, nullptr);
        row_->setPosition(cocos2d::Vec2(480, 320));
        scene_->addChild(row_);
    }
    void TearDown() override {
        for (unsigned id : {75u, 89u, 100u}) fightNS::TowerMediatorManager::getInstance()->releaseMediator(id);
        ScreenTest::TearDown();
    }
    bool shown(const char* name) const { return row_->node(name) != nullptr && row_->node(name)->isVisible(); }
    std::string count(int place) const {
        auto* l = dynamic_cast<cocos2d::Label*>(row_->node("num" + std::to_string(place)));
        return l != nullptr ? l->getString() : "<none>";
    }
    ActiveRewardCell* row_ = nullptr;
};

// What the claim effects post, in order, with the henchman of each reveal read while it is posted.
struct EffectLog {
    EffectLog() {
        TMessage::getInstance()->listenMsg(1221, handle);
        TMessage::getInstance()->listenMsg(929, handle);
    }
    ~EffectLog() {
        TMessage::getInstance()->removeMsg(1221, handle);
        TMessage::getInstance()->removeMsg(929, handle);
    }
    void on(TEvent* e) {
        int id = 0;
        e->getType(id);
        heard.push_back(id == 1221 ? static_cast<fightNS::_ObtainEffectMsg*>(e->data)->id : -id);
    }
    std::vector<int> heard;  // henchman ids of reveals, -929 for the end
    TEventHandle<EffectLog> handle{this, &EffectLog::on};
};

}  // namespace

class RewardRowStates : public RewardRow, public ::testing::WithParamInterface<StateCase> {};

TEST_P(RewardRowStates, ShowTheButtonCaptionAndMarkOfTheState) {
    const StateCase& c = GetParam();
    row_->setRecvState(c.state);
    auto* btn = dynamic_cast<cocos2d::extension::ControlButton*>(row_->node("btn"));
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->isVisible(), c.button);
    EXPECT_EQ(btn->isEnabled(), c.enabled);
    EXPECT_EQ(shown("rcvLb"), c.caption);
    EXPECT_EQ(shown("have_rec1"), c.mark);
}

INSTANTIATE_TEST_SUITE_P(States, RewardRowStates,
                         ::testing::Values(StateCase{"claimable", ActiveRewardCell::Claimable, true, true, true, false},
                                           StateCase{"notEarned", ActiveRewardCell::NotEarned, true, false, true, false},
                                           StateCase{"claimed", ActiveRewardCell::Claimed, false, false, false, true},
                                           StateCase{"noClaim", ActiveRewardCell::NoClaim, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardRow, ShowsTheFirstFourItemsAndKeepsThemAll) {
    const std::vector<ActiveRewardCell::ItemInfo> six = {{70010, 1}, {89999, 2}, {70011, 3}, {70010, 4}, {89999, 5}, {70011, 6}};
    row_->setItems(six);
    EXPECT_EQ(row_->getItems(), six);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(shown(("icon1_" + std::to_string(k)).c_str())) << k;
        EXPECT_EQ(count(k), std::to_string(k)) << k;
        EXPECT_EQ(row_->node("icon_frame1_" + std::to_string(k))->getTag(), six[static_cast<size_t>(k - 1)].itemId) << k;
    }
    row_->setItems({{70011, 9}});
    EXPECT_EQ(count(1), "9");
    for (int k = 2; k <= 4; ++k) {
        EXPECT_FALSE(shown(("icon1_" + std::to_string(k)).c_str())) << k;
        EXPECT_FALSE(shown(("icon_frame1_" + std::to_string(k)).c_str())) << k;
        EXPECT_FALSE(shown(("num" + std::to_string(k)).c_str())) << k;
    }
}

TEST_F(RewardRow, TheButtonCallsBackWithItsTag) {
    std::vector<int> calls;
    row_->setButtonCallback([&](ActiveRewardCell* r, int id) {
        EXPECT_EQ(r, row_);
        calls.push_back(id);
    });
    row_->setBtnTag(42);
    row_->setRecvState(ActiveRewardCell::Claimable);
    const cocos2d::Vec2 at = centreOf(row_->node("btn"));
    tap(at.x, at.y);
    EXPECT_EQ(calls, std::vector<int>{42});
    row_->setRecvState(ActiveRewardCell::NotEarned);
    tap(at.x, at.y);
    EXPECT_EQ(calls, std::vector<int>{42});
}

// Two henchmen among the items: the popup lists the others, a reveal goes out for each
// henchman in item order, and 929 ends it.
TEST_F(RewardRow, ClaimEffectsSplitTheHenchmenFromThePopup) {
    CMediator* window = fightNS::TowerMediatorManager::getInstance()->getMediator(100, true);
    ASSERT_NE(window, nullptr);
    window->registerTarget(scene_);
    row_->setItems({{101002, 1}, {70010, 5}, {101001, 1}, {89999, 2}});
    EffectLog log;
    row_->onGetReward();
    EXPECT_EQ(row_->getRecvState(), ActiveRewardCell::Claimed);
    EXPECT_EQ(log.heard, (std::vector<int>{101002, 101001, -929}));
    auto* popup = dynamic_cast<fightNS::CommonRewardTipMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getTarget(), nullptr);
    EXPECT_EQ(popup->getItemId(0), 70010);
    EXPECT_EQ(popup->getItemId(1), 89999);
    EXPECT_EQ(popup->getItemId(2), 0);
}

TEST_F(RewardRow, WithoutTheActivityWindowNoPopupOpens) {
    row_->setItems({{70010, 5}});
    EffectLog log;
    row_->onGetReward();
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false), nullptr);
    EXPECT_EQ(log.heard, std::vector<int>{-929});
}
