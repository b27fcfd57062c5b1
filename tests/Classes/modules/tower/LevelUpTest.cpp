// The level-up: the record and its analytics report, the effect queued at once in a loaded
// town or 30 frames into the next one, nothing during a guide script, both effects on the
// player's figure, the queue handed on when the figure is missing; and the level-up window's
// rows, its stars after the opening animation and its closing by any touch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntityEffect.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "UpgradeAttrNotify.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "MapBehaviorManager.h"
#include "RootInner.h"
#include "modules/common/EnableTouch.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/LevelupAni.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/LevelupUIMediator.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::LevelupAni;
using fightNS::MainCityAniManager;

// Given to both the player's record and hero_, so the two count as the same player.
constexpr uint64_t kMe = 4321;

// Only the levels and the power vary; the other values are fixed so that the expected gains stay
// constant: hp +250, attack +30, and defence falling from 90 to 87 to cover a negative gain. The
// new power is the old one plus 8.
UpgradeAttrNotify levelUp(uint32_t from, uint32_t to, uint32_t power = 50) {
    UpgradeAttrNotify n;
    n.set_result(0);
    n.set_prew_power(power);
    n.set_prew_hp(1000);
    n.set_prew_attack(200);
    n.set_prew_defence(90);
    n.set_cur_power(power + 8);
    n.set_cur_hp(1250);
    n.set_cur_attack(230);
    n.set_cur_defence(87);
    n.set_prew_level(from);
    n.set_cur_level(to);
    return n;
}

// Counts two posts: 357 tells that the effect on the figure has ended, 908 that the animation
// queue has run empty.
struct Heard {
    int done = 0;     // 357
    int refresh = 0;  // 908
    void onDone(TEvent*) { ++done; }
    void onRefresh(TEvent*) { ++refresh; }
};

// The code under test lives in process-wide singletons. The fixture saves and replaces the player
// id and the entity manager, and TearDown puts both back and empties the queues, so that no test
// sees another's leftovers.
class LevelUp : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Makes sure the record exists before the first report, since report() only sends a
        // message and never asks for the instance.
        LevelupAni::getInstance();
        // With both flags true a report plays its effect at once; tests about waiting turn one or
        // both of them off.
        hub()->inTown = true;
        hub()->sceneLoaded = true;
        savedId_ = hub()->getPlayerMyself()->getId();
        hub()->getPlayerMyself()->setId(kMe);
        savedManager_ = fightNS::IBattleInterface::entityManager;
        // A manager of its own starts the test with an empty entity list, so the entities found
        // later are the hero and the effects made for it.
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        figure_ = hero_.getHolder();
        // The figure's node is in the scene from the start, but the entity list doesn't know the
        // hero until placeFigure() is called. A test that skips that call gets the case of the
        // missing figure.
        scene_->addChild(figure_);
        hero_.setEntityId(kMe);
        hero_.m_camp = 1;
        hero_.m_active = 1;
        // Keeps the level from records of type "3" that carry one and passes over all others, so
        // levels_ holds one entry per reported level-up.
        VAzoChannel::setObserver([this](const VAzoChannel::Record& r) {
            auto it = r.find("level");
            if (r.at("type") == "3" && it != r.end()) levels_.push_back(it->second);
        });
        TMessage::getInstance()->listenMsg(357, doneHandle_);
        TMessage::getInstance()->listenMsg(908, refreshHandle_);
        while (!fightNS::EnterTowerCallback::getInstance()->entries().empty()) dropEnterCallbacks();
    }
    void TearDown() override {
        // The listeners go first: the clean-up below may still move the queues, and the handles
        // are members that must not stay registered once the fixture is destroyed.
        TMessage::getInstance()->removeMsg(357, doneHandle_);
        TMessage::getInstance()->removeMsg(908, refreshHandle_);
        // The observer captures this, so it must not outlive the test.
        VAzoChannel::setObserver(nullptr);
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        MainCityAniManager::getInstance()->clearAllMainCityAni();
        fightNS::EnableTouch::getInstance()->Enable();
        dropEnterCallbacks();
        fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
        // Set only by the guide script test; in the others it is null, and deleting null does
        // nothing.
        delete guide->m_mapAI;
        guide->m_mapAI = nullptr;
        // The list holds a plain pointer to hero_, which is a member of the fixture. It is emptied
        // before the manager is destroyed so that the manager no longer refers to the hero.
        manager_->getEntityList().clear();
        // The global pointer is switched back before the reset, so it never points at a destroyed
        // manager.
        fightNS::IBattleInterface::entityManager = savedManager_;
        manager_.reset();
        figure_->removeFromParent();
        hub()->getPlayerMyself()->setId(savedId_);
        hub()->inTown = true;
        hub()->sceneLoaded = false;
        ScreenTest::TearDown();
    }
    static fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }
    // Empties the enter-city queue by running it. The frame number passed, 1 << 20, is far beyond
    // the 30 frames a report waits, so such entries are due at once; the limit of 64 rounds keeps
    // an entry that queues again from looping forever.
    static void dropEnterCallbacks() {
        fightNS::EnterTowerCallback* queue = fightNS::EnterTowerCallback::getInstance();
        std::vector<int> tags;
        for (const auto& e : queue->entries()) tags.push_back(e.tag);
        queue->clearInuseCallback();
        // Waiting ones are started and hand themselves on; none is left.
        for (int i = 0; i < 64 && !queue->entries().empty(); ++i) queue->runEnterTowerCallback(1 << 20);
    }
    void placeFigure() { manager_->getEntityList().push_back(&hero_); }
    // The message takes a non-const pointer, hence the copy. It lives only until this function
    // returns, so the listeners must have finished with it by then; the tests rely on the same
    // thing when they read the record right after a report.
    static void report(const UpgradeAttrNotify& n) {
        UpgradeAttrNotify copy(n);
        TMessage::getInstance()->sendMsg(LevelupAni::kLevelUp, &copy);
    }
    // The figure's effect children by z-order.
    std::vector<int> effectZs() const {
        std::vector<int> zs;
        // Effects are entities and sit on the figure through an EntityHolder, so any other child
        // node is left out of the result.
        for (cocos2d::Node* child : figure_->getChildren())
            if (dynamic_cast<fightNS::EntityHolder*>(child) != nullptr) zs.push_back(child->getLocalZOrder());
        return zs;
    }

    fightNS::EntityMonster hero_;
    cocos2d::Node* figure_ = nullptr;
    std::unique_ptr<fightNS::EntityManager> manager_;
    fightNS::EntityManager* savedManager_ = nullptr;
    uint64_t savedId_ = 0;
    std::vector<std::string> levels_;
    Heard heard_;
    TEventHandle<Heard> doneHandle_{&heard_, &Heard::onDone};
    TEventHandle<Heard> refreshHandle_{&heard_, &Heard::onRefresh};
};

// Follows one report through the whole path: analytics, the record, the animation queue, the two
// effect nodes and finally the end post. The jump from 7 to 9 gives a single analytics record, for
// level 9, and none for level 8.
TEST_F(LevelUp, InALoadedTownTheEffectPlaysAtOnceOnTheFigureAndItsEndPosts357) {
    placeFigure();
    report(levelUp(7, 9));
    EXPECT_EQ(levels_, std::vector<std::string>{"9"});
    const LevelupAni& r = *LevelupAni::getInstance();
    EXPECT_EQ(r.m_playerId, kMe);
    EXPECT_EQ(std::vector<int>({r.m_prewLevel, r.m_prewPower, r.m_prewHp, r.m_prewAttack, r.m_prewDefence}),
              std::vector<int>({7, 50, 1000, 200, 90}));
    EXPECT_EQ(std::vector<int>({r.m_curLevel, r.m_curPower, r.m_curHp, r.m_curAttack, r.m_curDefence}),
              std::vector<int>({9, 58, 1250, 230, 87}));
    // A tag of 0 means that the effect did not come through the enter-city queue; the test that
    // runs that queue expects a tag above 0.
    EXPECT_EQ(r.m_tag, 0);
    // Started at once: the entry has no end of its own, so it is done as it starts.
    EXPECT_EQ(MainCityAniManager::getInstance()->getCurrentAniState(), fightNS::MAINCITY_ANI_ENTRY_STATE_DONE);
    EXPECT_TRUE(fightNS::EnterTowerCallback::getInstance()->entries().empty());
    EXPECT_EQ(effectZs(), std::vector<int>({-1, 1}));
    // Although the queue entry is already done, 357 has to wait for the effect itself to end.
    EXPECT_EQ(heard_.done, 0);
    // The front effect's reset at the end of its play.
    fightNS::EntityEffect* front = nullptr;
    // Finds the front effect as the entity, other than the hero, whose node hangs on the figure at
    // z-order 1. The back effect is at -1 and does not match.
    for (fightNS::Entity* e : manager_->getEntityList())
        if (e != &hero_ && e->getHolder()->getParent() == figure_ && e->getHolder()->getLocalZOrder() == 1)
            front = dynamic_cast<fightNS::EntityEffect*>(e);
    ASSERT_NE(front, nullptr);
    // The reset is dispatched by hand, so the test needs no frames to reach the end of the effect.
    front->getEventDispathcher()->dispatchEventWith(fightNS::EntityEffect::kEventEffectReset, front);
    EXPECT_EQ(heard_.done, 1);
    front->getEventDispathcher()->dispatchEventWith(fightNS::EntityEffect::kEventEffectReset, front);
    EXPECT_EQ(heard_.done, 1);  // heard once
}

// Outside a loaded town: one enter-city callback per report, 30 frames in; the record holds
// the last report.
TEST_F(LevelUp, OutsideTheTownEachReportWaitsThirtyFramesIntoTheNextTown) {
    // Covers both ways of not being in a loaded town; in the second round inTown is true and only
    // sceneLoaded holds the effect back.
    for (bool inTown : {false, true}) {
        SCOPED_TRACE(inTown ? "town still loading" : "in battle");
        // Without this the second round would find the first round's two entries as well, and
        // count four.
        dropEnterCallbacks();
        hub()->inTown = inTown;
        hub()->sceneLoaded = false;
        report(levelUp(3, 4));
        report(levelUp(4, 6));
        // levels_ keeps growing over both rounds, so only its last entry is compared.
        EXPECT_EQ(levels_.back(), "6");
        EXPECT_EQ(LevelupAni::getInstance()->m_curLevel, 6);
        // The second report (4 to 6) has overwritten the first (3 to 4) completely, including the
        // old level.
        EXPECT_EQ(LevelupAni::getInstance()->m_prewLevel, 4);
        const auto& waiting = fightNS::EnterTowerCallback::getInstance()->entries();
        ASSERT_EQ(waiting.size(), 2u);
        for (const auto& e : waiting) {
            EXPECT_EQ(e.callback, &fightNS::showLevelupEffect);
            EXPECT_EQ(e.minFrame, 30);
            // Both entries carry the address of the one shared record, not a copy. When they run,
            // each therefore sees the last report.
            EXPECT_EQ(e.parameter, reinterpret_cast<unsigned long long>(LevelupAni::getInstance()));
        }
        EXPECT_EQ(MainCityAniManager::getInstance()->getCurrentAniState(), 0);
    }
}

// Run as the enter-city queue runs it: the entry's tag is kept and the queue handed on.
TEST_F(LevelUp, TheEnterCityCallbackQueuesTheEffectAndHandsTheQueueOn) {
    placeFigure();
    hub()->sceneLoaded = false;
    report(levelUp(3, 4));
    fightNS::EnterTowerCallback* queue = fightNS::EnterTowerCallback::getInstance();
    ASSERT_EQ(queue->entries().size(), 1u);
    // The entry's minFrame is 30 too, so this also checks that an entry is due at exactly that
    // frame and not only after it.
    queue->runEnterTowerCallback(30);
    EXPECT_GT(LevelupAni::getInstance()->m_tag, 0);
    EXPECT_TRUE(queue->entries().empty());
    EXPECT_EQ(effectZs(), std::vector<int>({-1, 1}));
}

TEST_F(LevelUp, DuringAGuideScriptOnlyTheAnalyticsReportGoes) {
    placeFigure();
    // A non-null m_mapAI is what marks a running guide script; TearDown deletes the object.
    fightNS::NewBieManager::getInstance()->m_mapAI = new fightNS::MapBehaviorManager();
    report(levelUp(11, 12));
    EXPECT_EQ(levels_, std::vector<std::string>{"12"});
    // The record is filled in even though no effect follows, so the level-up window would still
    // find current values.
    EXPECT_EQ(LevelupAni::getInstance()->m_curLevel, 12);
    EXPECT_EQ(MainCityAniManager::getInstance()->getCurrentAniState(), 0);
    EXPECT_TRUE(effectZs().empty());
}

// No figure: nothing plays and no 357 will come, so the queue goes on at once and gives the
// touches back (the queue runs empty: 908).
TEST_F(LevelUp, WithoutThePlayersFigureTheQueueGoesOnAtOnce) {
    // placeFigure() is left out on purpose: the figure is in the scene, but not in the entity
    // list.
    report(levelUp(7, 8));
    EXPECT_EQ(MainCityAniManager::getInstance()->getCurrentAniState(), 0);
    EXPECT_EQ(heard_.refresh, 1);
    EXPECT_EQ(heard_.done, 0);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
}

// ---------------------------------------------------------------- the window

struct WindowCase {
    const char* name;
    uint32_t from, to, power;
    // The three columns are the old value, the new value and the gain, as the exact text of the
    // labels.
    const char* rows[6][3];  // level, stamina, stamina limit, hp, attack, defence
};

// Used by parameterised and plain tests alike. The plain ones have no parameter, so the fixture
// itself must not call GetParam(), which fails outside a TEST_P.
class LevelUpWindow : public LevelUp, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        LevelUp::SetUp();
        std::vector<tagExpSet> rows;
        // Stamina limits by level: 60 + 2 per level from 5 on.
        for (int level = 1; level <= 12; ++level) {
            tagExpSet r{};
            r.id = level;
            // Levels 1 to 5 give 60, level 6 gives 62, level 9 gives 60 + 2 * 4 = 68 and level 12
            // gives 74. There is no row for level 13, which the last window case depends on.
            r.maxStamina = 60 + 2 * (level > 5 ? level - 5 : 0);
            rows.push_back(r);
        }
        exps_ = std::make_unique<TableRows<tagExpSet>>(fightNS::GameConfigData::getInstance()->m_ExpSet, rows);
    }
    void TearDown() override {
        exps_.reset();
        LevelUp::TearDown();
    }
    // A failed cast is only recorded here, since ASSERT can't be used in a function that returns a
    // value. The caller gets null and has to ASSERT before using the window.
    fightNS::LevelupUIMediator* open() {
        auto* window = dynamic_cast<fightNS::LevelupUIMediator*>(
            fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::LevelupUIMediator::kScreen, true));
        EXPECT_NE(window, nullptr);
        if (window) window->registerTarget(scene_);
        return window;
    }
    static std::string text(fightNS::LevelupUIMediator* w, const std::string& name) {
        auto* label = dynamic_cast<cocos2d::Label*>(w->getView()->getRegisterNodeByName(name));
        // The placeholder tells a label that is missing, or is no Label, from one that is there
        // with an empty text.
        return label ? label->getString() : "<none>";
    }
    static bool windowOpen() {
        return fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::LevelupUIMediator::kScreen, false) !=
               nullptr;
    }
    std::unique_ptr<TableRows<tagExpSet>> exps_;
};

TEST_P(LevelUpWindow, ShowsOldNewAndGainOfEachRow) {
    const WindowCase& c = GetParam();
    // Outside the town the report fills the record and leaves a waiting callback, so no effect
    // runs while the window is read.
    hub()->inTown = false;  // the record only
    report(levelUp(c.from, c.to, c.power));
    fightNS::LevelupUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    // The order must match the rows of WindowCase. Each name gets 1, 2 or 3 appended for its
    // column, so "lv_num1" is the old level and "lv_num3" its gain.
    const char* keys[] = {"lv_num", "phy_num", "PhyLimite_num", "life_num", "attack_num", "defense_num"};
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(text(w, keys[row] + std::to_string(col + 1)), c.rows[row][col]) << keys[row] << col + 1;
}

// The gain is the new value minus the old, behind a fixed "(+", so a loss reads "(+-3)". From
// level 2 to 9 the stamina limit goes from 60 to 68. Level 13 has no table row and counts as 0, so
// from level 12 the gain is 0 - 74, shown as "(+-74)".
INSTANTIATE_TEST_SUITE_P(
    Reports, LevelUpWindow,
    ::testing::Values(WindowCase{"oneLevel", 6, 7, 50,
                                 {{"6", "7", "(+1)"}, {"50", "58", "(+8)"}, {"62", "64", "(+2)"},
                                  {"1000", "1250", "(+250)"}, {"200", "230", "(+30)"}, {"90", "87", "(+-3)"}}},
                      WindowCase{"severalLevelsFromBelowTheSteps", 2, 9, 12,
                                 {{"2", "9", "(+7)"}, {"12", "20", "(+8)"}, {"60", "68", "(+8)"},
                                  {"1000", "1250", "(+250)"}, {"200", "230", "(+30)"}, {"90", "87", "(+-3)"}}},
                      WindowCase{"aLevelTheTableLacks", 12, 13, 40,
                                 {{"12", "13", "(+1)"}, {"40", "48", "(+8)"}, {"74", "0", "(+-74)"},
                                  {"1000", "1250", "(+250)"}, {"200", "230", "(+30)"}, {"90", "87", "(+-3)"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// No report is sent first, as only the visibility of the two nodes matters here and not the values
// shown.
TEST_F(LevelUpWindow, StarsAndHintAppearWhenTheOpeningAnimationEnds) {
    fightNS::LevelupUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    cocos2d::Node* cb = w->getView()->getRegisterNodeByName("cb");
    cocos2d::Node* stars = w->getView()->getRegisterNodeByName("xingxing");
    ASSERT_TRUE(cb && stars);
    EXPECT_FALSE(cb->isVisible());
    EXPECT_FALSE(stars->isVisible());
    frames(12);  // 0.2 s of the 0.4 s opening
    EXPECT_FALSE(cb->isVisible());
    EXPECT_FALSE(stars->isVisible());
    // Brings the total to 42 frames, 0.7 s, well past the end of the opening.
    frames(30);
    EXPECT_TRUE(cb->isVisible());
    EXPECT_TRUE(stars->isVisible());
    // The visibility checks have passed by now; where nothing can be drawn, only the picture is
    // skipped.
    if (!render()) GTEST_SKIP() << "drawing is off";
    savePicture("levelup_window");
}

// The close button, a touch on the window, and a touch on the animations' touch blocker over
// the city all close it and let the queue go on (its entry was the last: 908).
TEST_F(LevelUpWindow, AnyTouchClosesItAndRunsTheNextAnimation) {
    for (const char* way : {"close", "touch", "blocker"}) {
        SCOPED_TRACE(way);
        // Each way has to produce exactly one 908, so the count starts again from zero.
        heard_.refresh = 0;
        // The figure has to be there: without it the queue would run empty during the report, and
        // 908 would come before the window was closed.
        placeFigure();
        report(levelUp(6, 7));
        // Confirms that the entry is still in the queue, so the later state of 0 is the result of
        // closing the window.
        ASSERT_EQ(MainCityAniManager::getInstance()->getCurrentAniState(), fightNS::MAINCITY_ANI_ENTRY_STATE_DONE);
        fightNS::LevelupUIMediator* w = open();
        ASSERT_NE(w, nullptr);
        frames(2);
        if (std::string(way) == "close") {
            // The button's event is dispatched directly, so this way doesn't depend on where the
            // button is.
            w->getView()->getDispatcher()->dispatchEventWith("onCloseClick");
        } else if (std::string(way) == "touch") {
            tap(100, 100);
        } else {
            CMediator* city = fightNS::TowerMediatorManager::getInstance()->getMediator(0, true);
            city->registerTarget(scene_);
            // Entered as a town is: what the new level opened is known, not announced.
            fightNS::NewBieManager::getInstance()->initAllOpenedFunc();
            // Disabling touches puts up the blocker that has to receive the tap; the check below
            // makes sure that it exists.
            fightNS::EnableTouch::getInstance()->Disable();
            ASSERT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
            tap(100, 100);
        }
        frames(2);
        EXPECT_FALSE(windowOpen());
        EXPECT_EQ(MainCityAniManager::getInstance()->getCurrentAniState(), 0);
        EXPECT_EQ(heard_.refresh, 1);
        EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
        // placeFigure() adds the hero again in the next round, so the list is emptied to keep it
        // from holding the hero twice, along with the effects of this round.
        manager_->getEntityList().clear();
        // Releases the city opened for the blocker too, so the next way starts with no screens
        // open.
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
    }
}

}  // namespace
