// The behaviour-tree families of the sample data, read through the game's own loader.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapBehaviorManager.h"
#include "MapManager.h"
#include "MonsterAI.h"
#include "ProtoBufDataCache.h"
#include "comm/TEventManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "inc/BehaviorTreeCheck.h"
#include "support/TestPaths.h"

namespace {

using toolData::behavior::BehaviorsSetD;

int g_guideCalls = 0;
void guideFinished() { ++g_guideCalls; }

// Opens the built tree for a look at its shape.
class OpenManager : public fightNS::MapBehaviorManager {
public:
    BaseBNode* build(const BehaviorsSetD& file, const std::string& name) { return buildTreeByName(file, name); }
};

std::set<std::string> treeNames(const BehaviorsSetD& file) {
    std::set<std::string> names;
    for (const auto& tree : file.behaviortreesets()) names.insert(tree.behaviorname());
    return names;
}

class SampleTrees : public ::testing::Test {
protected:
    void SetUp() override {
        auto* fu = cocos2d::FileUtils::getInstance();
        saved_ = fu->getSearchPaths();
        fu->setSearchPaths({std::string(gameTestBinaryDir()) + "/sample_data/"});
        if (fightNS::IMapInterFace::loadDataCache == nullptr) fightNS::IMapInterFace::loadDataCache = new fightNS::LoadDataCache();
        if (fightNS::IMapInterFace::mapManager == nullptr) fightNS::IMapInterFace::mapManager = new fightNS::MapManager();
        cache()->clear();
        // No stage-script action class is registered: the sample script must not need one.
        fightNS::MapBehaviorManager::installActionTable(nullptr, 0);
        fightNS::MapBehaviorManager::newBieAIFinish = guideFinished;
        g_guideCalls = 0;
    }
    void TearDown() override {
        fightNS::MapBehaviorManager::newBieAIFinish = nullptr;
        cache()->clear();
        cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        TEventManager::getInstance()->update(0);
    }
    static fightNS::ProtoBufDataCache* cache() { return fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache(); }

    std::vector<std::string> saved_;
};

TEST_F(SampleTrees, BothFamiliesLoadWithTheirCataloguesAndEveryTreePassesTheCheckWithoutActions) {
    const BehaviorsSetD* scripts = cache()->getMapAIData();
    const BehaviorsSetD* monsters = cache()->getMonsterAIData();
    ASSERT_NE(scripts, nullptr);
    ASSERT_NE(monsters, nullptr);
    EXPECT_EQ(treeNames(*scripts), (std::set<std::string>{"guide1", "guide2", "stage1", "stage1_end", "team1", "stage2", "guildboss", "petboss", "bosschallenge", "tutorial"}));
    EXPECT_EQ(treeNames(*monsters), (std::set<std::string>{"idle", "seek", "wander", "fight", "moskbelkor_PVE"}));
    const auto noActions = [](int) { return false; };
    for (const auto& tree : scripts->behaviortreesets()) {
        // The guides', the solo stage's and the bosses' steps are the game's stage-script
        // actions: the game modules' tests check them against their registry.
        if (tree.behaviorname() == "guide1" || tree.behaviorname() == "guide2" || tree.behaviorname() == "stage2" ||
            tree.behaviorname() == "guildboss" || tree.behaviorname() == "petboss" || tree.behaviorname() == "bosschallenge" ||
            tree.behaviorname() == "tutorial")
            continue;
        std::string why;
        EXPECT_TRUE(fightNS::checkBehaviorTree(*scripts, tree, noActions, &why)) << why;
    }
    // Monster trees need only the actions the monster AI registers.
    fightNS::MonsterAI ai;
    const auto monsterActions = [&ai](int id) { return ai.isActionRegistered(id); };
    for (const auto& tree : monsters->behaviortreesets()) {
        std::string why;
        EXPECT_TRUE(fightNS::checkBehaviorTree(*monsters, tree, monsterActions, &why)) << why;
    }
}

TEST_F(SampleTrees, TheSampleStageScriptBuildsItsEndingInItsLastSlot) {
    const BehaviorsSetD* scripts = cache()->getMapAIData();
    ASSERT_NE(scripts, nullptr);
    OpenManager manager;
    BaseBNode* root = manager.build(*scripts, "stage1");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildCount(), 3);
    ASSERT_NE(root->getNode(0), nullptr);
    ASSERT_NE(root->getNode(1), nullptr);
    EXPECT_EQ(root->getNode(1)->getChildCount(), 2);
    ASSERT_NE(root->getNode(2), nullptr);  // the reference to "stage1_end"
    EXPECT_EQ(root->getNode(2)->getChildCount(), 1);
}

TEST_F(SampleTrees, TheSampleStageScriptRunsToItsEndUnderTheMapScriptManager) {
    fightNS::MapBehaviorManager manager;
    std::string name = "stage1";
    manager.runMapAI(name);
    // Node kinds only: the script ends inside the call, the runner is stopped and the guide told.
    EXPECT_EQ(g_guideCalls, 1);
    EXPECT_EQ(manager.getExcuseNode().getRoot(), nullptr);
}

}  // namespace
