// Stage-script steps that talk to the game server, against the local game server on loopback.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "AchievementReceiveRequest.pb.h"
#include "CommonRequest.pb.h"
#include "Classes/modules/battle/mapAI/mapAction/OneStepRun.h"
#include "GuideSaveProcessRequest.pb.h"
#include "ListBagRequest.pb.h"
#include "LoginRequest.pb.h"
#include "framework/game/LinkFixture.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/BagItems.h"
#include "game/PlayerMyself.h"
#include "modules/battle/mapAI/mapAction/GuideGestureActions.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/PlayerConditionActions.h"

namespace {

using fightNS::createMapAction;

// A logged-in link with the data hub made before any answer.
class GuideServerLink : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        hub_ = fightNS::GameServerData::getInstance();
        // The older henchman manager lives for the process once any screen asked it, as in the
        // game; made here, the test does not depend on which ran before.
        fightNS::MercenaryManager::getInstance();
        answers_.listen(2);
        connect(bus_);
        LoginRequest login;
        login.set_channel(1);
        login.set_openid("open");
        login.set_key("k");
        login.set_source("");
        login.set_raw_openid("raw");
        login.set_raw_sid("sid");
        ASSERT_GT(tool_->send(1, login), 0);
        ASSERT_TRUE(pump([&] { return !answers_.withId(2).empty(); })) << "no login answer";
    }
    // Sends with `send` and waits until `answerId` has been dispatched once more.
    bool ask(int answerId, const std::function<void()>& send) {
        if (listened_.insert(answerId).second) answers_.listen(answerId);
        const size_t before = answers_.withId(answerId).size();
        send();
        return pump([&] { return answers_.withId(answerId).size() > before; });
    }
    size_t sent(uint16_t id) const { return server_.receivedWithId(id).size(); }
    bool waitSent(uint16_t id, size_t count) {
        return server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(id).size() >= count; }, 30000);
    }
    template <class M>
    M lastSent(uint16_t id) const {
        M m;
        const auto frames = server_.receivedWithId(id);
        if (!frames.empty()) m.ParsePartialFromString(frames.back().body);
        return m;
    }
    void sendCommon(uint16_t id) {
        CommonRequest r;
        tool_->send(id, r);
    }
    void setHoldings(const std::function<void(HoldingsWorld&)>& change) {
        HoldingsWorld w = server_.holdings().world();
        change(w);
        server_.holdings().setWorld(w);
    }

    fightNS::GameServerData* hub_ = nullptr;
    BusRecorder bus_;
    DispatchRecorder answers_;
    std::set<int> listened_;
};

TEST_F(GuideServerLink, WornEquipmentWaitsThroughAnErrorAnswerForAGoodOne) {
    setHoldings([](HoldingsWorld& w) { w.bags[4].result = 27; });
    std::unique_ptr<OneStepRun> run;
    ASSERT_TRUE(ask(27, [&] { run = std::make_unique<OneStepRun>(createMapAction<fightNS::IsHaveEquip>(), std::vector<std::pair<const char*, int>>{{"id", 20101}}); }));
    EXPECT_EQ(lastSent<ListBagRequest>(26).bagtype(), 4u);
    EXPECT_TRUE(run->running());
    setHoldings([](HoldingsWorld& w) {
        w.bags[4].result = 0;
        w.bags[4].equips = {{2, 20101, 88, 0, 0}};
    });
    ASSERT_TRUE(ask(27, [&] { hub_->getBagItems()->RequestBagData(4); }));
    EXPECT_TRUE(run->succeeded());
}

TEST_F(GuideServerLink, TheAchievementClaimGoesOutAndTheStepSucceedsAtOnce) {
    const size_t before = sent(411);
    OneStepRun run(createMapAction<fightNS::FinishAchievement>(), {{"id", 31}});
    EXPECT_TRUE(run.succeeded());
    ASSERT_TRUE(waitSent(411, before + 1));
    EXPECT_EQ(lastSent<AchievementReceiveRequest>(411).id(), 31u);
}

TEST_F(GuideServerLink, TheAchievementListWaitEndsOnItsAnswerAndFillsTheChecks) {
    std::unique_ptr<OneStepRun> wait;
    ASSERT_TRUE(ask(217, [&] { wait = std::make_unique<OneStepRun>(createMapAction<fightNS::WaitGetAchievementList>(), std::vector<std::pair<const char*, int>>{}); }));
    EXPECT_TRUE(wait->succeeded());
    OneStepRun finished(createMapAction<fightNS::CheckAchievementFinished>(), {{"id", 31}});
    EXPECT_TRUE(finished.succeeded());  // state 1
    OneStepRun open(createMapAction<fightNS::CheckAchievementFinished>(), {{"id", 32}});
    EXPECT_TRUE(open.failed());  // state 2
}

TEST_F(GuideServerLink, TheHenchmanWaitEndsOnceTheListHasBeenRebuilt) {
    const size_t lists = sent(163);
    OneStepRun wait(createMapAction<fightNS::WaitMachaiInfo>(), {});
    ASSERT_TRUE(pump([&] { return !wait.running(); }));
    EXPECT_TRUE(wait.succeeded());
    // The wait's own list request, and the older manager's that follows the chip bag's answer.
    ASSERT_TRUE(waitSent(163, lists + 2));
    EXPECT_EQ(sent(163), lists + 2);
    EXPECT_EQ(lastSent<ListBagRequest>(26).bagtype(), 9u);  // the henchman chip bag (12 is the pets)
}

TEST_F(GuideServerLink, AFinishedGuideIsSavedOnceOnly) {
    const size_t before = sent(192);
    OneStepRun first(createMapAction<fightNS::SaveGuideAction>(), {{"guideId", 4711}});
    EXPECT_TRUE(first.succeeded());
    ASSERT_TRUE(waitSent(192, before + 1));
    EXPECT_EQ(lastSent<GuideSaveProcessRequest>(192).guide(), 4711u);
    OneStepRun again(createMapAction<fightNS::SaveGuideAction>(), {{"guideId", 4711}});
    EXPECT_TRUE(again.succeeded());
    // A later frame has reached the server, so a second save would have too.
    const size_t marks = sent(216);
    sendCommon(216);
    ASSERT_TRUE(waitSent(216, marks + 1));
    EXPECT_EQ(sent(192), before + 1);
}

}  // namespace
