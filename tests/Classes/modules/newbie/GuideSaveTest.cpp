// Saving a finished guide over a real link: the save (192) reaches the game server once per
// guide id, carrying that id; an id already recorded sends nothing. The tutorial raid leaves the
// town for the battle once it starts.
#include <gtest/gtest.h>

#include "GuideSaveProcessRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "core/GameSceneManage.h"
#include "modules/battle/BattleManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "support/KeptScene.h"
#include "../common/PopupServerFixture.h"
#include "modules/newbie/NewBieManager.h"
#include "support/RequestReports.h"

namespace {

using GuideSaveTest = PopupServer;

TEST_F(GuideSaveTest, EachGuideIsSavedOnTheServerOnce) {
    fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
    fightNS::GameServerData::getInstance()->getPlayerMyself()->addGuideInfo(7391);  // from the enter-game answer
    for (int id : {7301, 7301, 7391, 7302, 7301}) guide->setNewGuideID(id);
    flushed();
    ASSERT_EQ(sentCount(192), 2u);
    EXPECT_EQ(sentAt<GuideSaveProcessRequest>(192, 0).guide(), 7301u);
    EXPECT_EQ(sentAt<GuideSaveProcessRequest>(192, 1).guide(), 7302u);
    EXPECT_EQ(guide->isGuideFinished(7302), 1);
}

// Leaving a guide saves the current one on the server; before any pick that is guide 0.
TEST_F(GuideSaveTest, LeavingAGuideSavesTheCurrentOne) {
    fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
    guide->m_curGuideId = 7310;
    guide->exitCurGuide();
    guide->m_curGuideId = 0;
    const bool zeroKnown = guide->isGuideFinished(0) != 0;  // another test may have left before a pick
    guide->exitCurGuide();
    flushed();
    ASSERT_EQ(sentCount(192), zeroKnown ? 1u : 2u);
    EXPECT_EQ(sentAt<GuideSaveProcessRequest>(192, 0).guide(), 7310u);
    if (!zeroKnown) { EXPECT_EQ(sentAt<GuideSaveProcessRequest>(192, 1).guide(), 0u); }
    EXPECT_EQ(guide->isGuideFinished(7310), 1);
    EXPECT_EQ(guide->isGuideFinished(0), 1);
}

}  // namespace

namespace {

class TutorialRaidTest : public PopupServer {
protected:
    void TearDown() override {
        PopupServer::TearDown();
        if (kept_ != nullptr) kept_->release();
    }
    cocos2d::Scene* kept_ = nullptr;
};

// The first tutorial raid asked for from the city: once the raid starts (77) the town is left
// as a whole (its screens and queued animations go) and the battle scene runs.
TEST_F(TutorialRaidTest, TheStartedRaidLeavesTheTownForTheBattle) {
    scene_->retain();  // the battle's scene replaces this test's
    kept_ = scene_;
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    setAttr(32, 1002);
    townScreens()->getMediator(48, true)->registerTarget(scene_);
    fightNS::MainCityAniManager::getInstance()->addMainCityAni([](unsigned long long, int) {}, 0, 7, nullptr, 0);
    fightNS::NewBieManager::getInstance()->GotoNewBieRaid();
    EXPECT_EQ(me->getSceneId(), 1010u);
    const RaidCreateRequest sent = sentAt<RaidCreateRequest>(51, 0);
    EXPECT_EQ(sent.raidid(), 1010u);
    EXPECT_EQ(sent.playerid(), 0u);
    ASSERT_TRUE(pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }));
    EXPECT_EQ(townScreens()->getMediator(48, false), nullptr);
    EXPECT_EQ(fightNS::MainCityAniManager::getInstance()->getCurrentAniState(), 0);
    fightNS::BattleManager::getInstance()->exitBattle();
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
}

// The tutorial raid's creation is the first fight: asked for again before its answer it sends
// nothing; a refusal, or its report after a drop, lets the next go, and no longer waits for the
// raid's start, so another stage's start leaves the town for nothing.
TEST_F(TutorialRaidTest, ASecondAskBeforeTheCreationsAnswerSendsNothing) {
    scene_->retain();  // a start taken for the tutorial's would replace this test's scene
    kept_ = scene_;
    BattleWorld w = server_.battle().world();
    w.raidResult = 9;  // refused: no start follows
    server_.battle().setWorld(w);
    fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
    DispatchRecorder answers;
    answers.listen(52);
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        server_.battle().setMode(51, firstTapMode(c.after));
        const size_t before = sentCount(51), heard = answers.withId(52).size();
        guide->GotoNewBieRaid();
        ASSERT_TRUE(pump([&] { return sentCount(51) == before + 1; }));
        if (c.after == SecondTapAfter::Refusal) {
            ASSERT_TRUE(pump([&] { return answers.withId(52).size() == heard + 1; }));
        }
        reportIfDropped(c.after, 51);
        guide->GotoNewBieRaid();
        flushed();
        EXPECT_EQ(sentCount(51), before + c.sentAfterTwo);
        if (c.after == SecondTapAfter::Refusal) {
            ASSERT_TRUE(pump([&] { return answers.withId(52).size() == heard + 2; }));
        }
        reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
    }
    server_.battle().setMode(51, AnswerMode::Normal);
    townScreens()->getMediator(48, true)->registerTarget(scene_);
    RaidStartNotify other;
    other.set_hosttype(2);
    other.set_camp_type(1);
    other.set_raid_id(992);
    ServerTool::getInstance()->sendMsg(77, &other);
    EXPECT_NE(townScreens()->getMediator(48, false), nullptr);
    EXPECT_NE(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_BATTLE);
}

}  // namespace
