// The gold activity (town 98) against the local game server: the request on 325 (64 with flag
// 3), the raids of the answer (65), the tries and the cool-down, locked raids, the pick that
// opens the raid detail (310), a slide that cancels and the return.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/goldActivity/GoldActivityMVC.h"
#include "support/BusLog.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/WallClockGuard.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::GoldActivityController;
using fightNS::GoldActivityMediator;

// Plays the gold screen against a local server whose battle world each test fills with record()
// before open() sends message 325 and waits for the answer. The clock stands at this second, so
// cool-downs are exact and move only when a test sets wall_. SetUp puts small tables in place of
// the game's and fixes the player's level, VIP level and raid records; TearDown releases the
// screen before it takes these away. The tests then read labels, visibility, bus messages and the
// controller's state.
constexpr time_t kNow = 1767268800;
constexpr int kActivity = 1;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

class GoldTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // Leaving here keeps saved_ empty, which TearDown checks before it restores the
        // attributes.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // Three pieces that the locked notice joins around the level, as in "需要45级开启".
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(118, "需要"), towntest::text(36, "级"), towntest::text(91, "开启")});
        tagActivitySet row = tableRow<tagActivitySet>(kActivity);
        // Each reset adds another 5 tries: with 1 reset and 7 used, 5 * (1 + 1) - 7 leaves 3.
        row.timesPerReset = 5;
        activity_ = std::make_unique<TableRows<tagActivitySet>>(t->m_ActivitySet, std::vector<tagActivitySet>{row});
        std::vector<tagVIPSet> vips;
        for (int level = 0; level <= 1; ++level) {
            tagVIPSet v = tableRow<tagVIPSet>(level);
            // Only VIP level 1 waives the cool-down, so a test can switch it through the player's
            // attribute alone.
            v.noRaidCooldown = level == 1 ? 1.0f : 0.0f;
            vips.push_back(v);
        }
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(t->m_VIPSet, vips);
        std::vector<tagMapSet> maps;
        for (int raid = 5001; raid <= 5008; ++raid) {
            tagMapSet m = tableRow<tagMapSet>(raid);
            std::snprintf(m.name, sizeof m.name, "gold%d", raid);
            std::snprintf(m.icon, sizeof m.icon, "fb2.png");
            // 5002 is the one raid given a condition here. Its level 45 is above the 30 set for
            // the player below, so it shows as locked.
            if (raid == 5002) m.unlock[0] = tagUnLockCond{1, 45};
            maps.push_back(m);
        }
        maps_ = std::make_unique<TableRows<tagMapSet>>(t->m_MapSet, maps);
        // Both values must be saved before the next lines overwrite them, in the order in which
        // TearDown reads them back.
        saved_ = {me()->getAttr(fightNS::ATTR_LEVEL), me()->getAttr(fightNS::ATTR_VIP_LEVEL)};
        me()->setAttr(fightNS::ATTR_LEVEL, 30);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        me()->m_raidRecords.clear();
        // This record of 2 gives raid 5001 two yellow stars and leaves the third grey.
        me()->m_raidRecords[5001] = 2;
        // Gives notices a place in the scene; the locked raid test reads one after its tap.
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    void TearDown() override {
        // The screen goes while the tables it was built from are still in place.
        town()->releaseAll();
        me()->m_raidRecords.clear();
        if (saved_.size() == 2) {
            me()->setAttr(fightNS::ATTR_LEVEL, saved_[0]);
            me()->setAttr(fightNS::ATTR_VIP_LEVEL, saved_[1]);
        }
        // The holders are dropped in the reverse order of their creation.
        maps_.reset();
        vips_.reset();
        activity_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    void record(std::vector<uint32_t> raids, uint32_t used, uint32_t resets, uint32_t cooling) {
        // Works on a copy of the server's world and writes it back whole, so other fields keep
        // their values and nothing changes until setWorld. Call it before open(), as the screen
        // takes the world's state from the answer. cooling is the second of the last try, or 0 for
        // none.
        BattleWorld w = server_.battle().world();
        w.activityRaids = std::move(raids);
        w.activityUsed = used;
        w.activityResets = resets;
        w.coolingTime = cooling;
        server_.battle().setWorld(w);
    }
    // Opens 98 as the hub does and waits for the screen to take its answer.
    GoldActivityMediator* open() {
        auto* s = dynamic_cast<GoldActivityMediator*>(town()->getMediator(GoldActivityMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        // Counted before the message goes out, so the wait below needs a new request even when an
        // earlier opening already sent one.
        const size_t asked = sent(64);
        int id = kActivity;
        TMessage::getInstance()->sendMsg(325, &id);
        EXPECT_TRUE(pump([&] { return sent(64) > asked; }, 30000));
        // A sent request does not mean an arrived answer, so this also waits until raids are known
        // or the tries label has text.
        EXPECT_TRUE(pump([&] { return s->controller()->getRaidCount() > 0 || textOf(s->node("restTime")) != ""; }, 30000));
        frames(2);
        return s;
    }
    GoldActivityMediator* screen() const {
        return dynamic_cast<GoldActivityMediator*>(town()->getMediator(GoldActivityMediator::kScreen, false));
    }
    // Reads through screen(), so it may be used only while the screen is open.
    cocos2d::Node* node(const std::string& name) const { return screen()->node(name.c_str()); }
    // Entries count from 1. The centre of the black cover marks the touch point even where the
    // cover is hidden, as on an open raid.
    cocos2d::Vec2 entryPoint(int n) const { return centreOf(node("black" + std::to_string(n))); }

    // Declared first, so the clock is fixed before the other members are built and released after
    // they are gone.
    WallClockGuard wall_{kNow};
    std::vector<double> saved_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagActivitySet>> activity_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<TableRows<tagMapSet>> maps_;
};

TEST_F(GoldTest, TheRequestNamesTheActivityAndEightRaidsShowSix) {
    record({5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008}, 0, 0, 0);
    ASSERT_NE(open(), nullptr);
    RaidRoomSurpluRequest request;
    // Takes the newest request with id 64, the one open() has just waited for.
    ASSERT_TRUE(request.ParseFromString(server_.receivedWithId(64).back().body));
    EXPECT_EQ(request.flag(), 3u);
    EXPECT_EQ(request.id(), static_cast<uint64_t>(kActivity));
    // The controller keeps all 8 raids, although the screen has only 6 entries to show them.
    EXPECT_EQ(screen()->controller()->getRaidCount(), 8);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(node("frame" + std::to_string(n))->isVisible());
        // raidOf counts from 0 while the nodes count from 1, so entry 1 asks for raidOf(0) and
        // gets 5001.
        EXPECT_EQ(screen()->controller()->raidOf(n - 1), 5000 + n);
        EXPECT_EQ(textOf(node("label" + std::to_string(n) + "_3")), "gold" + std::to_string(5000 + n));
    }
    auto* picture = dynamic_cast<cocos2d::Sprite*>(node("pic1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureRect().size, cocos2d::Size(261, 112));
}

TEST_F(GoldTest, TriesAreThePerResetTriesTimesTheResetsLessTheUsed) {
    record({5001}, 7, 1, 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(textOf(node("restTime")), "3");
}

TEST_F(GoldTest, ALastTryTwoMinutesAgoCountsDownThreeMinutes) {
    // The cool-down lasts 300 seconds from the last try. 120 have passed, so 180 remain and it
    // ends at kNow + 180.
    record({5001}, 1, 0, static_cast<uint32_t>(kNow - 120));
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(node("time")->isVisible());
    EXPECT_TRUE(node("cdTimeLabel")->isVisible());
    EXPECT_TRUE(screen()->controller()->isCounting());
    // The answer's own showing, before a frame counts a step.
    RaidRoomSurpluAnswer again;
    again.set_result(0);
    again.set_flag(3);
    ActivDataInfo* data = again.mutable_activ_raid();
    data->set_activ_id(kActivity);
    data->set_activ_count(1);
    data->set_reset_count(0);
    data->set_cooling_time(static_cast<uint32_t>(kNow - 120));
    data->add_raid()->set_raid_id(5001);
    // Handing the answer straight to the controller shows the starting text at once; the frames
    // run inside open() may already have counted.
    screen()->controller()->initData(again);
    EXPECT_EQ(textOf(node("time")), "03:00");
    // One second before the end the countdown still shows; at exactly kNow + 180 it is hidden.
    wall_.set(kNow + 179);
    frames(2);
    EXPECT_TRUE(node("time")->isVisible());
    wall_.set(kNow + 180);
    frames(2);
    EXPECT_FALSE(node("time")->isVisible());
    EXPECT_FALSE(node("cdTimeLabel")->isVisible());
}

TEST_F(GoldTest, NoTriesOrAVipWaiverShowNoCountdown) {
    for (int vip : {0, 1}) {
        SCOPED_TRACE(vip);
        // The second pass needs a new screen, built after the VIP level and the record have
        // changed.
        town()->releaseAll();
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, static_cast<uint32_t>(vip));
        // Each pass has one reason only: at VIP 0 all 5 tries are used, at VIP 1 tries remain and
        // the waiver alone stops the countdown.
        record({5001}, vip == 0 ? 5 : 1, 0, static_cast<uint32_t>(kNow - 120));
        ASSERT_NE(open(), nullptr);
        EXPECT_FALSE(node("time")->isVisible());
        EXPECT_FALSE(screen()->controller()->isCounting());
    }
}

TEST_F(GoldTest, StarsShowOnOpenRaidsAndALockedRaidNamesItsLevel) {
    record({5001, 5002}, 0, 0, 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(node("grey1_3")->isVisible());
    EXPECT_TRUE(node("yellow1_2")->isVisible());
    EXPECT_FALSE(node("yellow1_3")->isVisible());
    EXPECT_FALSE(node("black1")->isVisible());
    EXPECT_TRUE(node("black2")->isVisible());
    EXPECT_TRUE(node("label2_2")->isVisible());
    EXPECT_EQ(textOf(node("label2_2")), "需要45级开启");
    // Listens from here on, so an empty log proves that the tap on the locked raid sent no 310.
    BusIntLog detail(310);
    const cocos2d::Vec2 locked = entryPoint(2);
    tap(locked.x, locked.y);
    EXPECT_EQ(towntest::notice(), "需要45级开启");
    EXPECT_TRUE(detail.values.empty());
    EXPECT_EQ(town()->getMediator(13, false), nullptr);
}

TEST_F(GoldTest, PickingAnOpenRaidOpensItsDetail) {
    // Leaves out 5002, so entry 2 holds 5003 and the test shows that a pick follows the order of
    // the answer, not the entry's number.
    record({5001, 5003}, 0, 0, 0);
    ASSERT_NE(open(), nullptr);
    BusIntLog detail(310);
    const cocos2d::Vec2 second = entryPoint(2);
    tap(second.x, second.y);
    // Compares the whole list, so a second message for the same tap would fail too.
    EXPECT_EQ(detail.values, std::vector<int>{5003});
    EXPECT_NE(town()->getMediator(13, false), nullptr);
    EXPECT_EQ(screen()->controller()->getPickedRaid(), 5003);
}

TEST_F(GoldTest, ASlideOfMoreThanAHundredPointsCancelsThePick) {
    record({5001}, 0, 0, 0);
    ASSERT_NE(open(), nullptr);
    BusIntLog detail(310);
    const cocos2d::Vec2 at = entryPoint(1);
    began(at.x, at.y);
    EXPECT_TRUE(node("light1")->isVisible());
    // 101 points is just past the limit of 100. The light goes out at once, before the finger is
    // lifted.
    moved(at.x + 101, at.y);
    EXPECT_FALSE(node("light1")->isVisible());
    // Coming back to the starting point does not revive the pick, so the release there sends
    // nothing.
    moved(at.x, at.y);
    ended(at.x, at.y);
    EXPECT_TRUE(detail.values.empty());
}

TEST_F(GoldTest, AnAnswerOfAnotherFlagOrNotAskedForChangesNothing) {
    record({5001}, 0, 0, 0);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(textOf(node("restTime")), "5");
    // If the screen took this record, it would show 5 - 3 = 2 tries.
    record({5001}, 3, 0, 0);
    RaidRoomSurpluRequest request;
    request.set_flag(3);
    request.set_id(kActivity);
    ServerTool::getInstance()->send(64, request);  // not the screen's own request
    // The answer needs time to come back before the label is read, or the check would pass without
    // having tested anything.
    flushed();
    frames(3);
    EXPECT_EQ(textOf(node("restTime")), "5");
}

TEST_F(GoldTest, TheReturnInTheCityReleasesTheScreen) {
    record({5001}, 0, 0, 0);
    ASSERT_NE(open(), nullptr);
    // Raises the view's own event instead of touching a button; after one frame the town manager
    // no longer holds the screen.
    screen()->getView()->getDispatcher()->dispatchEventWith("onReturnClick");
    frames(1);
    EXPECT_EQ(screen(), nullptr);
}

}  // namespace
