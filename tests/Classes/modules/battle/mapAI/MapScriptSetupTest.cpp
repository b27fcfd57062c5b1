/*
 * Checks the stage-script action table, the manager that registers it, and who owns a finished
 * script runner. Two tests walk kMapActionRows directly, one for its ids and one against a new
 * manager's registrations. The third writes a one-node script to a temporary folder, runs it
 * through the guide's manager and then through a battle's, and puts the search paths back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapBehaviorManager.h"
#include "ProtoBufDataCache.h"
#include "comm/TEventManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "modules/battle/mapAI/MapScriptSetup.h"
#include "modules/newbie/NewBieManager.h"
#include "support/ProcessTempDir.h"

namespace {

using namespace toolData::behavior;

TEST(MapActionTable, HoldsTheHundredAndSixteenStageScriptIdsOnce) {
    std::set<int> ids;
    // The set folds duplicates together, so a repeated id would leave it smaller than the row
    // count.
    for (size_t i = 0; i < fightNS::kMapActionRowCount; ++i) ids.insert(fightNS::kMapActionRows[i].id);
    EXPECT_EQ(fightNS::kMapActionRowCount, 116u);
    EXPECT_EQ(ids.size(), 116u);
    EXPECT_EQ(*ids.begin(), 100001);
    EXPECT_EQ(*ids.rbegin(), 115975);
    EXPECT_EQ(ids.count(100004), 1u);  // the stage lock, not the monster AI's id of the same number
}

TEST(MapActionTable, AManagerRegistersExactlyTheRowsWhoseClassIsBuilt) {
    fightNS::installMapScriptServices();
    fightNS::MapBehaviorManager manager;
    for (size_t i = 0; i < fightNS::kMapActionRowCount; ++i) {
        const fightNS::MapActionRow& row = fightNS::kMapActionRows[i];
        // Compares both ways: a row with a null create must stay unregistered, and a row with one
        // must be registered.
        EXPECT_EQ(manager.isActionRegistered(row.id), row.create != nullptr) << row.className;
    }
    EXPECT_FALSE(manager.isActionRegistered(100003));
}

// The guide's own script runner, deleted by the guide while the runner's tree ends.
TEST(NewBieScript, TheGuideDeletesItsOwnRunnerWhenItsScriptEnds) {
    const std::string root = processTempDir() + "newbie_script/";
    auto* fu = cocos2d::FileUtils::getInstance();
    fu->createDirectory(root + "MAP_AI");
    const std::vector<std::string> saved = fu->getSearchPaths();
    // Placed in front, so this folder's MAP_AI files win over files of the same name elsewhere.
    fu->addSearchPath(root, true);
    BehaviorsSetD file;
    BehaviorTreeSetD* tree = file.add_behaviortreesets();
    tree->set_behaviorname("guide1");
    tree->mutable_rootnode()->set_nodetype(10009);  // made of node kinds only: ends at once
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // script is looked up.
    std::ofstream(root + "MAP_AI/MAP_AI.airBehaviorD", std::ios::binary | std::ios::trunc) << file.SerializeAsString();
    BehaviorDefineSetD catalogue;
    catalogue.set_curid(3);
    std::ofstream(root + "MAP_AI/MAP_AI.airDefD", std::ios::binary | std::ios::trunc) << catalogue.SerializeAsString();
    if (fightNS::IMapInterFace::loadDataCache == nullptr) fightNS::IMapInterFace::loadDataCache = new fightNS::LoadDataCache();
    // Script data cached by an earlier test would otherwise hide the files just written.
    fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->clear();

    fightNS::installMapScriptServices();
    fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
    guide->m_mapAI = new fightNS::MapBehaviorManager();
    std::string name = "guide1";
    guide->m_mapAI->runMapAI(name);
    // The tree ends inside runMapAI, so the runner is already gone when the call returns and must
    // not be touched.
    EXPECT_EQ(guide->m_mapAI, nullptr);

    // A battle's manager ending tells the guide too, which then has nothing of its own to delete.
    fightNS::MapBehaviorManager battle;
    battle.runMapAI(name);
    // This manager lives on the stack and must outlive its script's end; its root is null because
    // the tree is over.
    EXPECT_EQ(battle.getExcuseNode().getRoot(), nullptr);
    EXPECT_EQ(guide->m_mapAI, nullptr);

    // Keeps guide1 from staying cached for later tests.
    fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->clear();
    fu->setSearchPaths(saved);
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    TEventManager::getInstance()->update(0);
}

}  // namespace
