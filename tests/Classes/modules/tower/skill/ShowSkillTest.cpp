// The skill preview (town 155): nothing in the game opens it, so the test opens it with a figure
// of the sample role and its attack act, and follows the play, the stand and the replay.
#include <gtest/gtest.h>

#include <memory>

#include "Entity.h"
#include "EntityController.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RootInner.h"
#include "comm/TEventDispathcher.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/skill/ShowSkillMediator.h"
#include "support/ScreenFixture.h"
#include "../../common/KitLog.h"

namespace {

using fightNS::ShowSkillMediator;

constexpr int kAttack = 8;  // the sample role's act "attack"
constexpr int kActEnded = 10;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

class ShowSkillTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        saved_ = fightNS::IBattleInterface::entityManager;
        entities_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = entities_.get();
    }
    void TearDown() override {
        town()->releaseAll();
        fightNS::IBattleInterface::entityManager = saved_;
        entities_.reset();
        ScreenTest::TearDown();
    }
    ShowSkillMediator* open() {
        auto* s = dynamic_cast<ShowSkillMediator*>(town()->getMediator(ShowSkillMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        fightNS::Entity* figure = entities_->CreateMonster(-10, "role/hero1.mobile", 0, 0, false, nullptr);
        EXPECT_NE(figure, nullptr);
        id_ = figure != nullptr ? figure->getEntityId() : 0;
        s->setPreview(figure, kAttack);
        return s;
    }
    // The act the figure takes on its next frame (the town does not step interface figures).
    static int nextAct(fightNS::Entity* e) { return e->m_controller->m_nextActId; }
    size_t actEndListeners(fightNS::Entity* e) const { return e->getEventDispathcher()->liveListenerCount(kActEnded); }

    fightNS::EntityManager* saved_ = nullptr;
    std::unique_ptr<fightNS::EntityManager> entities_;
    uint64_t id_ = 0;
};

TEST_F(ShowSkillTest, TheActPlaysThenTheFigureStandsAndTheActComesAgainAfterTwoHundredMilliseconds) {
    ShowSkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    fightNS::Entity* figure = s->entity();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getHolder()->getParent(), s->previewNode());
    EXPECT_EQ(nextAct(figure), kAttack);
    EXPECT_EQ(actEndListeners(figure), 1u);
    // The sample role stands in its act 0, which the engine takes as "keep the act": the attack
    // is marked as taken, so only a new play sets it again.
    figure->m_controller->m_nextActId = -1;
    figure->getEventDispathcher()->dispatchEventWith(kActEnded);
    EXPECT_EQ(actEndListeners(figure), 0u);
    EXPECT_NE(s->timerId(), -1);
    frames(9, 0.02f);  // 180 ms
    EXPECT_EQ(nextAct(figure), -1);
    frames(2, 0.02f);
    EXPECT_EQ(nextAct(figure), kAttack);
    EXPECT_EQ(actEndListeners(figure), 1u);
}

TEST_F(ShowSkillTest, ClosingWhileStandingCancelsTheReplayAndFreesTheFigure) {
    ShowSkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    s->entity()->getEventDispathcher()->dispatchEventWith(kActEnded);
    KitLog log;
    cocos2d::Node* button = findByName(s->getView(), "closeBtn");
    ASSERT_NE(button, nullptr);
    const cocos2d::Vec2 close = centreOf(button);
    tap(close.x, close.y);
    EXPECT_EQ(town()->getMediator(ShowSkillMediator::kScreen, false), nullptr);
    EXPECT_EQ(entities_->getEntityById(id_), nullptr);
    ASSERT_EQ(log.under("cocos2d-x debug info").size(), 1u);
    EXPECT_EQ(log.under("cocos2d-x debug info")[0].text, "~ShowSkillMediator 129");
    frames(20, 0.02f);  // the time-out would have come: nothing runs on a freed screen
}

TEST_F(ShowSkillTest, ClosingDuringAnActTakesTheListenerOffBeforeTheFigureGoes) {
    ShowSkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    fightNS::Entity* figure = s->entity();
    TEventDispathcher* events = figure->getEventDispathcher();
    ASSERT_EQ(events->liveListenerCount(kActEnded), 1u);
    s->clearUpTimeOut();
    EXPECT_EQ(events->liveListenerCount(kActEnded), 0u);
    s->playSkillAct();
    town()->releaseMediator(ShowSkillMediator::kScreen);
    EXPECT_EQ(entities_->getEntityById(id_), nullptr);
}

}  // namespace
