// The tower's rank awards (town 182) against the local game server: the ranges and their
// rewards, the previous place (637/638) with the week's claim state on a pinned clock in two
// zones, the claim (635/636) and its popup, the countdown once claimed, the icon tips.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVAwardNode.h"
#include "modules/tower/ui/thousandTowerUI/SHVAwardUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"
#include "../../common/KitLog.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::SHVAwardUIMediator;

// Tuesday 2023-11-14 22:13:20 UTC, Wednesday 06:13:20 in the game's zone (UTC+8). The week
// began on Monday 05:00 there, Sunday 21:00 UTC on the server's clock.
constexpr uint64_t kTuesdayMs = 1700000000000ull;
constexpr uint32_t kWeekStartEpoch = 1699822800;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}
// A missing node counts as hidden, so a false result does not prove that the node exists.
bool shown(cocos2d::Node* node) { return node != nullptr && node->isVisible(); }

// The count comes from the list and the entries keep its order, which decides the slots in a row:
// the first pair of reward 501 is checked as "num1".
tagCommonRewardSet reward(int id, std::vector<std::pair<int, int>> items) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(id);
    r.count = static_cast<int32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) r.entries[i] = {items[i].first, items[i].second, {}};
    return r;
}
// The first place doubles as the row's key, so two ranges in one table need different first
// places. range(2, 3, 502) covers places 2 and 3 and pays out reward row 502.
tagThousandTowerRankSet range(int first, int last, int rewardId) {
    tagThousandTowerRankSet r = tableRow<tagThousandTowerRankSet>(first);
    r.rankTo = last;
    r.rewardId = rewardId;
    return r;
}

struct Local323 {
    int count = 0;
    void on(TEvent*) { ++count; }
};

// Each test sets the server's state with place() first and then calls open(), since the screen
// asks for its place while opening. The table rows stand in holders that a test can drop and build
// again midway.
class SHVAwardTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base SetUp ends just that function, so the rest must be skipped
        // here by hand. GoogleTest still runs TearDown afterwards, where resetting an empty holder
        // does nothing.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // The formats fix the order of the numbers: 616 names a single place, while 273 takes the
        // last place before the first, so places 2 to 3 read "Top 3 from 2". 564 takes hours,
        // minutes and seconds.
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(616, "Place %d"), towntest::text(273, "Top %d from %d"),
                                                  towntest::text(564, "Next in %d h %d min %d s"),
                                                  towntest::text(605, "No place last week")});
        setAwardRows();
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        TMessage::getInstance()->listenMsg(323, hub_);
        clock_.set(kTuesdayMs);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(323, hub_);
        // The screens are released while the table rows they were built from are still in place.
        // The holders then go in the reverse order of their making.
        town()->releaseAll();
        rewards_.reset();
        ranges_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    void setAwardRows() {
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // Both old holders must be gone before new ones are made. Assigning straight over a holder
        // would construct the new one first and run the old one's destructor after it, on the same
        // table.
        rewards_.reset();
        ranges_.reset();
        ranges_ = std::make_unique<HolderRows<ResMapTempete<tagThousandTowerRankSet>, tagThousandTowerRankSet>>(
            t->m_ThousandTowerRankSet, std::vector<tagThousandTowerRankSet>{range(1, 1, 501), range(2, 3, 502), range(4, 10, 503)});
        // Three, one and five items: a mix of currencies and an item, a single item, and one item
        // more than a row has slots. That makes 3 + 1 + 4 = 8 icons on the screen.
        rewards_ = std::make_unique<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>>(
            t->m_CommonRewardSet,
            std::vector<tagCommonRewardSet>{reward(501, {{83300, 500}, {87300, 20}, {70001, 2}}),
                                            reward(502, {{70001, 1}}),
                                            reward(503, {{70001, 1}, {70002, 2}, {70003, 3}, {70004, 4}, {70005, 5}})});
    }
    // The rank counts from zero, so place(5, ...) shows as "6". ts is the stamp of the last claim,
    // and a nonzero result makes the server refuse the place. The world is read, changed and
    // written back to keep its other fields.
    void place(uint32_t rank, uint32_t ts, uint32_t result = 0) {
        CityWorld w = server_.city().world();
        w.towerRankResult = result;
        w.towerRank = rank;
        w.towerTs = ts;
        server_.city().setWorld(w);
    }
    SHVAwardUIMediator* open() {
        // Counted before the mediator is fetched, so that the wait below needs a new request and
        // is not satisfied by one from an earlier screen in the same test.
        const size_t asked = sent(637);
        auto* screen = dynamic_cast<SHVAwardUIMediator*>(town()->getMediator(SHVAwardUIMediator::kScreen, true));
        EXPECT_NE(screen, nullptr);
        // GoogleTest's ASSERT macros cannot be used in a function that returns a value, hence the
        // check and the return by hand. A wait that times out marks the test failed but still
        // returns the screen.
        if (screen == nullptr) return nullptr;
        if (screen->getTarget() == nullptr) screen->registerTarget(scene_);
        EXPECT_TRUE(pump([&] { return sent(637) > asked && answered(screen); }, 30000));
        frame();
        return screen;
    }
    // The place has come, or its refusal.
    static bool answered(SHVAwardUIMediator* screen) {
        // hasNoPlace() is also true while the answer is still on its way, so it cannot tell a
        // refusal from waiting. The visible "noRank" node marks the refusal.
        return !screen->controller()->hasNoPlace() || shown(screen->node("noRank"));
    }
    // Passing false looks the mediator up without creating it, so this is null once the screen has
    // been released.
    SHVAwardUIMediator* screen() const {
        return dynamic_cast<SHVAwardUIMediator*>(town()->getMediator(SHVAwardUIMediator::kScreen, false));
    }
    // The event goes straight to the view's dispatcher and not through a touch, so it arrives even
    // when the button is disabled. The screen must be open.
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // Gives an empty string when there is no notice or it is hidden. Calling hideNotice() before a
    // press ensures that the text read afterwards belongs to that press.
    std::string noticeText() const {
        GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        return n != nullptr && n->isVisible() ? textOf(n->getRegisterNodeByName("desc")) : "";
    }
    void hideNotice() {
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagThousandTowerRankSet>, tagThousandTowerRankSet>> ranges_;
    std::unique_ptr<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>> rewards_;
    Local323 hubSeen_;
    // Declared after hubSeen_, whose address it holds, so it is also destroyed before it.
    TEventHandle<Local323> hub_{&hubSeen_, &Local323::on};
};

TEST_F(SHVAwardTest, EachRangeIsARowWithItsCaptionAndItsRewardItems) {
    // Set up before the screen opens, because the line about the left-out item is expected while
    // the rows are being built.
    KitLog log;
    place(0, 0);
    ASSERT_NE(open(), nullptr);
    cocos2d::extension::ScrollView* list = screen()->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getViewSize(), cocos2d::Size(790, 380));
    EXPECT_FLOAT_EQ(list->getContentSize().height, 315);
    // The content is shorter than the view, and an offset of 65 puts its top edge at 65 + 315 =
    // 380, level with the top of the view.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 380 - 315);
    std::vector<fightNS::SHVAwardNode*> rows;
    for (cocos2d::Node* child : list->getContainer()->getChildren())
        if (auto* row = dynamic_cast<fightNS::SHVAwardNode*>(child)) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    const char* captions[] = {"Place 1", "Top 3 from 2", "Top 10 from 4"};
    // The first row sits 50 below the content's top, 315 - 50 = 265, and the next ones follow at
    // steps of 100.
    const float ys[] = {265, 165, 65};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(textOf(rows[k]->node("label")), captions[k]);
        EXPECT_FLOAT_EQ(rows[k]->getPositionY(), ys[k]);
        EXPECT_FLOAT_EQ(rows[k]->getPositionX(), 395);
    }
    // Gold, diamonds and an item: three slots, counts as "x%d", the item's id as the icon's tag.
    EXPECT_TRUE(shown(rows[0]->node("node3")));
    EXPECT_FALSE(shown(rows[0]->node("node4")));
    EXPECT_EQ(textOf(rows[0]->node("num1")), "x500");
    EXPECT_EQ(textOf(rows[0]->node("num3")), "x2");
    EXPECT_EQ(rows[0]->node("Icon3")->getTag(), 70001);
    EXPECT_EQ(rows[0]->node("Icon3")->getLocalZOrder(), 100);
    EXPECT_EQ(rows[0]->node("frame1")->getLocalZOrder(), 98);
    EXPECT_EQ(rows[0]->node("frame1")->getChildren().size(), 1u) << "the quality frame on a copy";
    // Five items on four slots: the fifth is left out, with a line saying so.
    EXPECT_TRUE(shown(rows[2]->node("node4")));
    EXPECT_EQ(textOf(rows[2]->node("num4")), "x4");
    ASSERT_EQ(fightNS::rewardVec.size(), 3u + 1u + 4u);
    // The last icon made carries 70004, so the fifth item, 70005, got no icon at all.
    EXPECT_EQ(fightNS::rewardVec.back()->getTag(), 70004);
    bool logged = false;
    for (const KitLog::Line& l : log.under("SHVAward")) logged = logged || l.text.find("more items") != std::string::npos;
    EXPECT_TRUE(logged);
    ASSERT_TRUE(render());
    savePicture("tower_awards");
    // The first row's own background shows inside the list's window.
    const cocos2d::Vec2 row = rows[0]->getParent()->convertToWorldSpace(rows[0]->getPosition());
    // Sampled 150 left of and 35 above the row's position, where its background is expected. Each
    // channel may differ by up to 11.
    const cocos2d::Color4B bg = pixel(static_cast<int>(row.x) - 150, static_cast<int>(row.y) + 35);
    EXPECT_TRUE(std::abs(bg.r - 62) < 12 && std::abs(bg.g - 58) < 12 && std::abs(bg.b - 96) < 12)
        << int(bg.r) << "," << int(bg.g) << "," << int(bg.b);
    press("onReturnClick");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(fightNS::rewardVec.empty()) << "the icons go with the screen";
}

// The week starts on Monday 05:00 of the game's clock; the claim stamp is on the server's:
// the same stamps read the same in either device zone.
TEST_F(SHVAwardTest, ThePlaceAndTheWeeksClaimReadTheSameInAnyZone) {
    struct Case {
        uint32_t ts;
        bool claimed;
    };
    // The boundary is strict: a stamp exactly at the week's start still reads as unclaimed, and
    // one second later it reads as claimed. Zero stands for no claim.
    const Case cases[] = {{0, false}, {kWeekStartEpoch - 1, false}, {kWeekStartEpoch, false}, {kWeekStartEpoch + 1, true}};
    // In POSIX notation the sign is reversed, so "CST-8" is eight hours ahead of UTC, the same as
    // the game's zone.
    for (const char* zone : {"UTC", "CST-8"}) {
        TzGuard tz(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " ts " + std::to_string(c.ts));
            place(5, c.ts);
            ASSERT_NE(open(), nullptr);
            EXPECT_EQ(textOf(screen()->node("Paiming")), "6");
            EXPECT_FALSE(screen()->controller()->hasNoPlace());
            EXPECT_EQ(screen()->controller()->isClaimed(), c.claimed);
            EXPECT_EQ(shown(screen()->node("RecText")), !c.claimed);
            EXPECT_EQ(shown(screen()->node("RecHave")), c.claimed);
            EXPECT_FALSE(shown(screen()->node("noRank")));
            // The button stays enabled after a claim too, since pressing it then shows the
            // countdown.
            EXPECT_TRUE(screen()->getRecButton()->isEnabled());
            // Released so that the next case builds a new screen and asks the server again. A
            // screen left open would still show the previous case.
            town()->releaseMediator(SHVAwardUIMediator::kScreen);
        }
    }
}

TEST_F(SHVAwardTest, ClaimingTheFirstPlaceShowsItsRewardAndTellsTheFloorsAndTheHub) {
    place(0, 0);
    ASSERT_NE(open(), nullptr);
    auto* floors = dynamic_cast<fightNS::SHVMainUIMediator*>(town()->getMediator(fightNS::SHVMainUIMediator::kScreen, true));
    ASSERT_NE(floors, nullptr);
    floors->registerTarget(scene_);
    // Switched on by hand, so that finding it hidden later proves that the claim cleared it.
    floors->node("mark1")->setVisible(true);
    // Opening the screen has already sent a 637, so only a higher count shows that the claim made
    // it ask for the place again.
    const size_t asked = sent(637);
    press("onRecClick");
    ASSERT_TRUE(pump([&] { return town()->getMediator(75, false) != nullptr && sent(637) > asked; }, 30000))
        ;
    EXPECT_EQ(sent(635), 1u);
    auto* popup = dynamic_cast<fightNS::CommonRewardTipMediator*>(town()->getMediator(75, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTarget(), scene_);
    // Diamonds first, then gold, then the item.
    EXPECT_EQ(textOf(popup->getCountLabel(0)), "x20");
    EXPECT_EQ(textOf(popup->getCountLabel(1)), "x500");
    EXPECT_EQ(popup->getItemId(2), 70001);
    EXPECT_EQ(textOf(popup->getCountLabel(2)), "x2");
    EXPECT_FALSE(floors->node("mark1")->isVisible());
    EXPECT_EQ(hubSeen_.count, 1);
    // The server stamped the claim: the place asked again reads claimed.
    ASSERT_TRUE(pump([&] { return screen()->controller()->isClaimed(); }, 30000));
    EXPECT_TRUE(shown(screen()->node("RecHave")));
}

TEST_F(SHVAwardTest, ARefusedClaimChangesNothing) {
    place(0, 0);
    CityWorld w = server_.city().world();
    w.towerClaimResult = 3;
    server_.city().setWorld(w);
    ASSERT_NE(open(), nullptr);
    struct Heard {
        int count = 0;
        void on(TEvent*) { ++count; }
    } refusals;
    TEventHandle<Heard> heard(&refusals, &Heard::on);
    tool_->listenMsg(636, heard);
    press("onRecClick");
    // The refusal answered: a claim goes once until its answer.
    const bool answered = pump([&] { return sent(635) == 1 && refusals.count == 1; }, 30000);
    tool_->removeMsg(636, heard);
    ASSERT_TRUE(answered);
    flushed();
    frame();
    EXPECT_EQ(town()->getMediator(75, false), nullptr);
    EXPECT_EQ(hubSeen_.count, 0);
    EXPECT_FALSE(screen()->controller()->isClaimed());
    press("onRecClick");
    // The count covers both presses, so 2 means that the refusal released the lock on claiming.
    ASSERT_TRUE(pump([&] { return sent(635) == 2; }, 30000)) << "the player may try again";
}

TEST_F(SHVAwardTest, OnceClaimedTheButtonTellsTheTimeToTheNextWeek) {
    TzGuard tz("UTC");
    // One day, two hours, three minutes and four seconds before next Monday 05:00 (UTC+8).
    clock_.set((uint64_t(kWeekStartEpoch) + 604800 - 93784) * 1000);
    // A stamp 60 seconds into the week lies past the strict boundary, so the place reads as
    // claimed.
    place(2, kWeekStartEpoch + 60);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(screen()->controller()->isClaimed());
    hideNotice();
    press("onRecClick");
    // 93784 seconds are 26 x 3600 + 3 x 60 + 4. The text has no field for days, so the full day is
    // counted into the hours.
    EXPECT_EQ(noticeText(), "Next in 26 h 3 min 4 s");
    flushed();
    EXPECT_EQ(sent(635), 0u);
}

TEST_F(SHVAwardTest, WithoutAPlaceTheClaimSaysSoAndSendsNothing) {
    // Before the place has come a claim is refused on the spot.
    auto* early = dynamic_cast<SHVAwardUIMediator*>(town()->getMediator(SHVAwardUIMediator::kScreen, true));
    ASSERT_NE(early, nullptr);
    // open() is not used here because it waits for the answer, and this part needs the moment
    // before it. Nothing is pumped between registering and the press.
    early->registerTarget(scene_);
    hideNotice();
    early->getView()->getDispatcher()->dispatchEventWith("onRecClick");
    EXPECT_EQ(noticeText(), "No place last week");
    // Its place comes before the next screen asks, so that answer cannot reach the next one.
    ASSERT_TRUE(pump([&] { return answered(early); }, 30000));
    town()->releaseMediator(SHVAwardUIMediator::kScreen);
    // A refused place shows "noRank" and turns the button off; the rows stay. The refusal has
    // the tables loaded when they are not, so they are loaded first and the texts put back.
    texts_.reset();
    rewards_.reset();
    ranges_.reset();
    // The holders are off by now, so loading fills the tables first and the test's rows are laid
    // over the result.
    if (!fightNS::GameConfigData::getInstance()->hasLoaded()) fightNS::GameConfigData::getInstance()->loadData();
    texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
        fightNS::GameConfigData::getInstance()->m_Chinese, std::vector<tagChinese>{towntest::text(605, "No place last week")});
    setAwardRows();
    place(0, 0, 1);
    // The refusal also ends the wait in open(), through the visible "noRank" node.
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(shown(screen()->node("noRank")));
    EXPECT_FALSE(screen()->getRecButton()->isEnabled());
    EXPECT_TRUE(screen()->controller()->hasNoPlace());
    EXPECT_EQ(fightNS::rewardVec.size(), 8u);
    hideNotice();
    // The button is disabled, but the dispatched event still reaches the handler, which must
    // refuse the claim itself.
    press("onRecClick");
    EXPECT_EQ(noticeText(), "No place last week");
    flushed();
    EXPECT_EQ(sent(635), 0u);
}

TEST_F(SHVAwardTest, AnIconInsideTheListOpensItsTipsAndATouchOutsideNothing) {
    place(0, 0);
    ASSERT_NE(open(), nullptr);
    ASSERT_FALSE(fightNS::rewardVec.empty());
    cocos2d::Sprite* icon = fightNS::rewardVec[2];  // item 70001 of the first row
    // A node's position is given in its parent's space, so it is the parent that converts it to
    // world coordinates.
    const cocos2d::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());
    cocos2d::Node* tips = screen()->node("tipsNode");
    ASSERT_NE(tips, nullptr);
    const size_t before = tips->getChildren().size();
    // The same x as the icon, so that the height alone decides whether the touch counts.
    tap(at.x, 60);  // below the list
    frame();
    EXPECT_EQ(tips->getChildren().size(), before);
    tap(at.x, at.y);
    frame();
    EXPECT_GT(tips->getChildren().size(), before);
    // The tips node is lifted above the icon it was opened from: an icon at order 100 puts it at
    // 102.
    EXPECT_EQ(tips->getLocalZOrder(), icon->getLocalZOrder() + 2);
}

// Two taps before the answer send one claim.
TEST_F(SHVAwardTest, ASecondClaimBeforeTheAnswerSendsNothing) {
    place(0, 0);
    ASSERT_NE(open(), nullptr);
    press("onRecClick");
    // No frame or pump runs between the two presses, so the answer to the first cannot have been
    // handled yet.
    press("onRecClick");
    ASSERT_TRUE(pump([&] { return town()->getMediator(75, false) != nullptr; }, 30000));
    flushed();
    // Checked after the popup has appeared, when the first claim is answered and a second request
    // would already have been counted.
    EXPECT_EQ(sent(635), 1u);
}

}  // namespace
