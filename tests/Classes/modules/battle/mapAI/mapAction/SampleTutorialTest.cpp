// The sample data's tutorial script, run by the game's stage-script manager.
#include <gtest/gtest.h>

#include "Classes/modules/battle/mapAI/mapAction/StageScriptFixture.h"
#include "comm/TMessage.h"
#include "inc/BehaviorTreeCheck.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/newbie/GuideScreens.h"

namespace {

// Adds the talk table to the stage-script battle and takes down what a tutorial leaves behind. The
// screens and the guide lock are reached through a singleton and a static, so they would outlast
// the runner.
class SampleTutorial : public StageScriptTest {
protected:
    void SetUp() override {
        StageScriptTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for again here.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(fightNS::GameConfigData::getInstance()->m_TalkList.loadData("excelData/TalkList.bin"), 0);
    }
    void TearDown() override {
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::LockForGuide::removeLock();
        StageScriptTest::TearDown();
    }
    // Finds the tutorial by its behaviour name; null when the data has none, which callers must
    // assert before dereferencing.
    const toolData::behavior::BehaviorTreeSetD* guide() const {
        for (const auto& tree : scripts_->behaviortreesets())
            if (tree.behaviorname() == "guide1") return &tree;
        return nullptr;
    }
};

TEST_F(SampleTutorial, NamesOnlyRegisteredStageScriptActions) {
    const toolData::behavior::BehaviorTreeSetD* tree = guide();
    ASSERT_NE(tree, nullptr);
    std::string why;
    // The runner itself answers which action ids exist, so the check follows the registrations the
    // script would really run with.
    EXPECT_TRUE(fightNS::checkBehaviorTree(*scripts_, *tree, [this](int id) { return runner_->isActionRegistered(id); }, &why))
        << why;
}

TEST_F(SampleTutorial, LocksTheScreenAndTalksUntilThePortraitIsClosedThenShowsTheWay) {
    player(100, 100);
    std::string name = "guide1";
    runner_->runMapAI(name);
    ASSERT_NE(runner_->getExcuseNode().getRoot(), nullptr);
    EXPECT_NE(fightNS::LockForGuide::m_layer, nullptr);
    auto* portrait = dynamic_cast<fightNS::Guide5Mediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(5, false));
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getText(), "跟我来，打倒前面的怪物！");
    EXPECT_EQ(portrait->getIcon(), "TurvikVoca.png");
    // Releasing screen 5 stands for the player closing the portrait; the next frame lets the
    // waiting script move on.
    fightNS::BattleMediatorManager::getInstance()->releaseMediator(5);
    frame();
    // The way right: battle screen 3 shows until the player passes x 400.
    EXPECT_TRUE(fightNS::BattleMediatorManager::getInstance()->isMediatorShow(3));
    // 420 lies past the limit of 400, so one more frame swaps screen 3 for screen 7.
    manager_->getPlayer()->setPixPosXZ(420, 100);
    frame();
    EXPECT_FALSE(fightNS::BattleMediatorManager::getInstance()->isMediatorShow(3));
    EXPECT_TRUE(fightNS::BattleMediatorManager::getInstance()->isMediatorShow(7));  // the skill mark
    // No frame runs between this message and the lookup, so screen 47 must come up while the
    // message is being delivered.
    TMessage::getInstance()->sendMsg(620);
    auto* tap = dynamic_cast<fightNS::Guide10Mediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(47, false));
    ASSERT_NE(tap, nullptr);
    EXPECT_NE(tap->getText(), "");
}

}  // namespace
