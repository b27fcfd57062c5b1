// The PK match's sign-up (town 157) against the local game server: the player's three figures,
// the sign-up's request and scene, and which raid starts leave the city.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AttrIdDefine.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "core/GameSceneManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/arena/PkMatchLoginUiMVC.h"
#include "support/FightStartDrop.h"
#include "support/HolderRows.h"
#include "support/KeptScene.h"
#include "support/OverLocalServer.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../rankUI/FigureEntities.h"

namespace {

using fightNS::PkMatchLoginUiMediator;

// kMatch plays three parts in these tests: the raid id in the request and the start notice, the id
// of the match's map row, and the scene id the player holds while signing up.
constexpr int kCity = 1, kMatch = 2601;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Runs the sign-up over the local server with small tables of its own: avatar row 1, which the
// player's avatar id selects, and map rows for the city and the match. Listeners on 77 and 52
// count start notices and creation answers, so a test can wait for an answer instead of guessing
// how many frames it takes.
class PkMatchLogin : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the rest would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        fightNS::GameServerData::getInstance()->inTown = true;
        figures_ = std::make_unique<FigureEntities>();
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            fightNS::GameConfigData::getInstance()->m_AvatarResSet, std::vector<tagAvatarResSet>{FigureEntities::avatar(1)});
        setMaps(true);
        me()->setAttr(fightNS::ATTR_AVATAR_ID, 1);
        me()->setSceneId(kCity);
        ServerTool::getInstance()->listenMsg(77, heard_);
        ServerTool::getInstance()->listenMsg(52, created_);
    }
    void TearDown() override {
        ServerTool::getInstance()->removeMsg(77, heard_);
        ServerTool::getInstance()->removeMsg(52, created_);
        // The mediators go first, while the figures and table rows their screens were built from
        // still exist; the rows are reset only after a frame has passed.
        town()->releaseAll();
        frame(0);
        me()->setAttr(fightNS::ATTR_AVATAR_ID, 0);
        maps_.reset();
        avatars_.reset();
        figures_.reset();
        OverLocalServer<ScreenTest>::TearDown();
        // Gives back the reference taken by the one test that leaves the city; in the others the
        // pointer is still null. It comes after the base TearDown, so the scene outlives that too.
        if (keptScene_ != nullptr) keptScene_->release();
    }
    void setMaps(bool withMatch) {
        // The old rows must go before new ones are built over the same table. Assigning alone
        // would construct the new holder first and destroy the old one after it.
        maps_.reset();
        std::vector<tagMapSet> rows = {tableRow<tagMapSet>(kCity)};
        if (withMatch) rows.push_back(tableRow<tagMapSet>(kMatch));
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(fightNS::GameConfigData::getInstance()->m_MapSet, rows);
    }
    // Creates the mediator if needed and attaches it to the test's scene unless it already has a
    // target. A wrong or missing mediator is recorded as a failure and returned as null, so
    // callers assert on the result before pressing anything.
    PkMatchLoginUiMediator* open() {
        auto* s = dynamic_cast<PkMatchLoginUiMediator*>(town()->getMediator(157, true));
        EXPECT_NE(s, nullptr);
        if (s != nullptr && s->getTarget() == nullptr) s->registerTarget(scene_);
        frames(2);
        return s;
    }
    // Passes false so that looking does not create the screen; null therefore serves as the sign
    // that it has closed.
    static PkMatchLoginUiMediator* screen() { return dynamic_cast<PkMatchLoginUiMediator*>(town()->getMediator(157, false)); }
    // Needs an open screen, as the result of screen() is used without a null check.
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // A start notice of `raid` as the server would push it, dispatched on the endpoint.
    static void started(uint32_t raid) {
        RaidStartNotify n;
        n.set_hosttype(0);
        n.set_camp_type(0);
        n.set_raid_id(raid);
        ServerTool::getInstance()->sendMsg(77, &n);
    }
    void heard(TEvent*) { ++starts_; }
    void created(TEvent*) { ++creates_; }

    int starts_ = 0;
    int creates_ = 0;
    // The same handle objects are passed to listenMsg and removeMsg, and they hold a pointer to
    // this fixture, so they have to be removed before it goes away.
    TEventHandle<PkMatchLogin> heard_{this, &PkMatchLogin::heard};
    TEventHandle<PkMatchLogin> created_{this, &PkMatchLogin::created};
    std::unique_ptr<FigureEntities> figures_;
    std::unique_ptr<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>> avatars_;
    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> maps_;
    cocos2d::Scene* keptScene_ = nullptr;
};

TEST_F(PkMatchLogin, ShowsThePlayersFigureThreeTimesFacingRightAndFreesThemOnRelease) {
    ASSERT_NE(open(), nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(screen()->figure(i), nullptr);
        EXPECT_TRUE(screen()->figure(i)->isFaceRight());
    }
    EXPECT_EQ(figures_->active(), 3);
    if (render()) savePicture("pk_match");
    press("onCloseClick");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(figures_->active(), 0);
}

TEST_F(PkMatchLogin, WithoutTheAvatarRowNoFigures) {
    // The avatar table holds row 1 alone, so id 9 finds nothing.
    me()->setAttr(fightNS::ATTR_AVATAR_ID, 9);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen()->figure(0), nullptr);
    EXPECT_EQ(figures_->active(), 0);
}

TEST_F(PkMatchLogin, ASignUpAsksForTheMatchWithTheMatchsScene) {
    // With the answer withheld the sign-up stays pending, so the scene checked at the end is the
    // one set by the press itself. A refusal would have put the city back.
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    press("onBaomingClick");
    ASSERT_TRUE(pump([&] { return sent(51) == 1; }, 30000));
    for (const auto& r : server_.receivedWithId(51)) {
        RaidCreateRequest asked;
        ASSERT_TRUE(asked.ParseFromString(r.body));
        EXPECT_EQ(asked.raidid(), static_cast<uint32_t>(kMatch));
        EXPECT_EQ(asked.playerid(), 0u);
    }
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kMatch));
}

// A sign-up costs a try: a second press before the creation's answer sends nothing; a refusal,
// or the creation's report after a drop, leaves the button usable again.
TEST_F(PkMatchLogin, ASecondSignUpBeforeTheAnswerSendsNothing) {
    BattleWorld refusing = server_.battle().world();
    refusing.raidResult = 5;  // an answered sign-up is refused: no battle starts
    server_.battle().setWorld(refusing);
    ASSERT_NE(open(), nullptr);
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        server_.battle().setMode(51, firstTapMode(c.after));
        // Both counts run on across the cases, so each case measures from its own start. With 3
        // requests already sent and sentAfterTwo at 1, the total expected after both presses is 4.
        const size_t before = sent(51);
        const int heard = creates_;
        press("onBaomingClick");
        ASSERT_TRUE(pump([&] { return sent(51) == before + 1; }, 30000));
        if (c.after == SecondTapAfter::Refusal) {
            // The second press must come after the refusal has been heard; earlier, it would still
            // count as a press before the answer.
            ASSERT_TRUE(pump([&] { return creates_ == heard + 1; }, 30000));
        }
        reportIfDropped(c.after, 51);
        press("onBaomingClick");
        flushed();
        EXPECT_EQ(sent(51), before + c.sentAfterTwo);
        reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        // Lets the second refusal arrive within its own case; arriving later, it would raise
        // creates_ past the next case's starting count.
        if (c.after == SecondTapAfter::Refusal) pump([&] { return creates_ == heard + 2; }, 30000);
    }
}

// The link drops before the sign-up's creation is answered and the re-login completes in the
// city: nothing makes the match anew, so the player is told, stays in their scene, and the
// sign-up takes the next press.
TEST_F(PkMatchLogin, ASignUpCutByADropIsGivenBackWithTheLostLinksText) {
    // Keeps the creation unanswered, so the drop is sure to find the sign-up still pending.
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done, 30000); }, [this] { press("onBaomingClick"); },
        [this] { return sent(51); }, [this] { EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kCity)); });
}

TEST_F(PkMatchLogin, ARefusedSignUpPutsThePlayerBackInTheirScene) {
    BattleWorld refusing = server_.battle().world();
    refusing.raidResult = 5;
    server_.battle().setWorld(refusing);
    ASSERT_NE(open(), nullptr);
    press("onBaomingClick");
    ASSERT_TRUE(pump([&] { return creates_ == 1; }, 30000));
    press("onBaomingClick");  // after a refusal the sign-up starts from the scene given back
    ASSERT_TRUE(pump([&] { return creates_ == 2; }, 30000));
    frames(2);
    // Checked after two refusals: had the second sign-up remembered the match as the scene to
    // return to, this would read 2601 instead of 1.
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kCity));
    started(kMatch);  // a start after the refusal is not this sign-up's
    frames(2);
    EXPECT_NE(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_BATTLE);
    EXPECT_NE(screen(), nullptr);
}

TEST_F(PkMatchLogin, OnlyTheStartOfItsOwnSignUpLeavesTheCity) {
    ASSERT_NE(open(), nullptr);
    started(kMatch);  // no sign-up yet: another feature's raid
    started(3003);
    frames(2);
    EXPECT_NE(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_BATTLE);
    EXPECT_NE(screen(), nullptr);
    // Leaves the city as the only map row. The withheld answer then makes the hand-sent notice the
    // only start that can follow the press, so the missing map alone decides the outcome.
    setMaps(false);
    server_.battle().setMode(51, AnswerMode::Withhold);
    press("onBaomingClick");
    started(kMatch);  // without the match's map: nothing
    frames(2);
    EXPECT_NE(screen(), nullptr);
}

TEST_F(PkMatchLogin, ItsOwnStartLeavesTheCityForTheMatch) {
    GameSceneManage::getInstance()->forgetCurrentScene();
    const bool inTown = fightNS::GameServerData::getInstance()->inTown;
    // Entering the battle replaces the running scene, which drops the director's reference to it.
    // The extra one keeps scene_ valid for the rest of the test and the base TearDown.
    scene_->retain();
    keptScene_ = scene_;
    ASSERT_NE(open(), nullptr);
    press("onBaomingClick");  // 52 and 77 come from the server
    // Nothing is withheld or refused here, so the wait covers the whole path: request, creation
    // answer, start notice and scene change.
    ASSERT_TRUE(pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }, 30000));
    EXPECT_EQ(screen(), nullptr);
    fightNS::BattleManager::getInstance()->exitBattle();
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
    fightNS::GameServerData::getInstance()->inTown = inTown;
}

}  // namespace
